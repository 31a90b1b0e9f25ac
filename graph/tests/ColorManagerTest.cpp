/*
 * Checks the ColorManager singleton's colour tables: the speed and height ramps, g-code colour
 * lists per render mode, per-extruder model, support and tower colours, the current-height line,
 * the background, and the one-dimensional layer texture sent to OpenGL. The singleton keeps its
 * state across tests, so TearDown restores the defaults with resetForTests. Expected colours are
 * written as bytes through rgb, so they match defaults given in 0..255. The texture test needs a
 * current GL context from the test support.
 */
#include "graph/src/ColorManager.h"
#include "support/GlTestContext.h"
#include "support/GraphPrinters.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <iterator>
#include <vector>

namespace {

using graph::Color;
using graph::ColorManager;

// Scales bytes to 0..1 with alpha 1. For example, rgb(0, 95, 225) gives (0, 0.3725, 0.8824, 1).
Color rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// The ramp palette of the speed and height colourings.
const Color kRamp[11] = {rgb(0, 95, 225),  rgb(0, 127, 225), rgb(0, 192, 172), rgb(0, 192, 99),
                         rgb(0, 192, 0),   rgb(88, 220, 0),  rgb(164, 233, 0), rgb(233, 230, 0),
                         rgb(233, 170, 0), rgb(233, 115, 0), rgb(233, 55, 0)};

class ColorTable : public testing::Test {
protected:
    // Undoes the setters of each test, since the singleton outlives it.
    void TearDown() override { ColorManager::resetForTests(); }
    ColorManager* colors() { return ColorManager::instance(); }
};

// Reaching a threshold takes that threshold's colour: 900 gives 1 and 899 stays at 0. Speeds at or
// below 60, including 0 and negative ones, give 0. Speeds from 10000 upward stay at the last
// entry, 10.
TEST_F(ColorTable, SpeedRampTakesTheLastThresholdReached) {
    struct Case {
        int speed;
        int index;
    };
    // Thresholds 60, 900, 1800, ... 8100, 10000 mm/min; below the first one
    // the first colour.
    const Case cases[] = {{59, 0},   {0, 0},      {-5, 0},    {60, 0},   {899, 0},
                          {900, 1},  {901, 1},    {1800, 2},  {8099, 8}, {8100, 9},
                          {9999, 9}, {10000, 10}, {20000, 10}};
    // Checks both the index and that the colour read is the ramp entry at that index.
    for (const Case& c : cases) {
        EXPECT_EQ(colors()->gcodeSpeedColorIndex(c.speed), c.index) << c.speed;
        EXPECT_EQ(colors()->gcodeSpeedColor(c.speed), kRamp[c.index]) << c.speed;
    }
}

TEST_F(ColorTable, HeightRampSpansTheRangeInTenths) {
    colors()->setGcodeLayerHeightRange(0.0f, 1.0f);
    struct Case {
        float z;
        int index;
    };
    // Within 0.001 below a threshold already takes its colour.
    const Case cases[] = {{-1.0f, 0},    {0.0f, 0},  {0.0985f, 0}, {0.0995f, 1},
                          {0.1f, 1},     {0.55f, 5}, {0.9f, 9},    {0.998f, 9},
                          {0.9995f, 10}, {1.0f, 10}, {50.0f, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(colors()->gcodeHeightColorIndex(c.z), c.index) << c.z;
        EXPECT_EQ(colors()->gcodeHeightColor(c.z), kRamp[c.index]) << c.z;
    }

    // The default range is 0.2 to 0.5 mm; the top is the range's end itself.
    ColorManager::resetForTests();
    // The default range 0.2..0.5 puts thresholds 0.03 apart: 0.23 reaches the first one, 0.19 is
    // below the range, and 0.5 is the top.
    EXPECT_EQ(colors()->gcodeHeightColorIndex(0.19f), 0);
    EXPECT_EQ(colors()->gcodeHeightColorIndex(0.23f), 1);
    EXPECT_EQ(colors()->gcodeHeightColorIndex(0.5f), 10);
}

TEST_F(ColorTable, GcodeColoursFillThirteenEntriesByMode) {
    struct Case {
        graph::GcodeRenderMode mode;
        size_t startSize;
    };
    // Start sizes of 0, 3 and 20 show the list growing or shrinking to 13 whatever it held.
    const Case cases[] = {{graph::GRM_STRUCTURE, 0},
                          {graph::GRM_EXTRUDER, 0},
                          {graph::GRM_HEIGHT, 20},
                          {graph::GRM_SPEED, 3}};
    // A colour no table holds, so entries kept from the input list can be told apart.
    const Color marker(0.5f, 0.25f, 0.125f, 0.75f);
    for (const Case& c : cases) {
        std::vector<Color> list(c.startSize, marker);
        colors()->gcodeColors(c.mode, list);
        ASSERT_EQ(list.size(), 13u) << c.mode;
        for (size_t i = 0; i < 13; ++i) {
            Color expected;
            switch (c.mode) {
            case graph::GRM_STRUCTURE:
                expected = colors()->gcodeStructureColor(static_cast<int>(i));
                break;
            case graph::GRM_EXTRUDER: // two extruder colours, new entries white
                // Entry 0 holds extruder 2's colour and entry 1 holds extruder 1's; the rest are
                // default-constructed Color values.
                expected = i < 2 ? colors()->gcodeExtruderColor(i == 0 ? 2 : 1) : Color();
                break;
            default: // eleven ramp colours, the rest left as it was
                // The height list started with 20 entries, so its entries 11 and 12 keep the
                // marker; the speed list started with 3, so its entries 11 and 12 are new default
                // colours.
                expected = i < 11 ? kRamp[i] : (i < c.startSize ? marker : Color());
            }
            EXPECT_EQ(list[i], expected) << c.mode << " entry " << i;
        }
    }
    EXPECT_EQ(colors()->gcodeStructureColor(0), rgb(255, 213, 16));
    EXPECT_EQ(colors()->gcodeStructureColor(12), rgb(139, 34, 34));
    EXPECT_EQ(colors()->gcodeExtruderColor(1), rgb(33, 177, 40));
    EXPECT_EQ(colors()->gcodeExtruderColor(0), rgb(217, 175, 0));
}

TEST_F(ColorTable, ExtruderEntriesAndTheTowerFollowingTheModel) {
    // Extruder 1 has its own entry; 0 and 2 share the other one.
    EXPECT_EQ(colors()->getModelColor(1), rgb(33, 177, 40));
    // Extruders 0 and 2 read the same entry, so setting extruder 0 to blue below also changes
    // extruder 2.
    EXPECT_EQ(colors()->getModelColor(2), rgb(217, 175, 0));
    EXPECT_EQ(colors()->getModelColor(0), rgb(217, 175, 0));
    EXPECT_EQ(colors()->towerColor(0), rgb(28, 162, 194));
    EXPECT_EQ(colors()->towerEditColor(2), rgb(181, 67, 15));
    EXPECT_EQ(colors()->towerHoverColor(1), rgb(13, 162, 179));

    const Color red(1, 0, 0);
    const Color blue(0, 0, 1);
    colors()->setModelColor(1, red);
    colors()->setModelColor(0, blue);
    EXPECT_EQ(colors()->getModelColor(1), red);
    // Tower types 1 and 2 follow the model colour of their extruder, but towerEditColor(1) keeps
    // its default.
    EXPECT_EQ(colors()->towerColor(1), red);
    EXPECT_EQ(colors()->getModelColor(2), blue);
    EXPECT_EQ(colors()->towerColor(2), blue);
    EXPECT_EQ(colors()->towerColor(0), rgb(28, 162, 194)); // type 0 keeps its own
    EXPECT_EQ(colors()->towerEditColor(1), rgb(0, 126, 128));

    // A picked colour changes alone, for its extruder only.
    const Color green(0, 1, 0, 0.5f);
    // Setting the picked support colour of extruder 2 leaves extruder 1's picked colour and
    // extruder 2's plain and hover support colours at their defaults.
    colors()->setPickedSupportColor(2, green);
    EXPECT_EQ(colors()->getPickedSupportColor(2), green);
    EXPECT_EQ(colors()->getPickedSupportColor(1), rgb(4, 199, 198));
    EXPECT_EQ(colors()->getSupportColor(2), rgb(181, 67, 15));
    EXPECT_EQ(colors()->getPickedSupportHoverColor(2), rgb(255, 130, 74));

    // Values outside 0..1 are stored as given.
    const Color odd(2.0f, -1.0f, 0.5f, 3.0f);
    // No clamping: the colour read back equals the one given, channels outside 0..1 included.
    colors()->setSteepSurfaceColor(odd);
    EXPECT_EQ(colors()->getSteepSurfaceColor(), odd);
}

// Each pick and hover state of a model or a support reads its own entry.
TEST_F(ColorTable, StateColoursTellPickAndHoverApart) {
    struct Case {
        bool picked, hover;
        void (ColorManager::*setModel)(int, const Color&);
        void (ColorManager::*setSupport)(int, const Color&);
    };
    // Each row pairs a pick and hover state with the setters for its model and support entries,
    // called through member pointers.
    const Case cases[] = {
        {false, false, &ColorManager::setModelColor, &ColorManager::setSupportColor},
        {true, false, &ColorManager::setPickedModelColor, &ColorManager::setPickedSupportColor},
        {false, true, &ColorManager::setModelHoverColor, &ColorManager::setSupportHoverColor},
        {true, true, &ColorManager::setPickedModelHoverColor,
         &ColorManager::setPickedSupportHoverColor},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The values vary with i, so each row writes colours no earlier row wrote.
        const Color model(0.1f * float(i), 0.5f, 0.0f), support(0.0f, 0.1f * float(i), 0.5f);
        (colors()->*c.setModel)(1, model);
        (colors()->*c.setSupport)(1, support);
        EXPECT_EQ(colors()->modelStateColor(1, c.picked, c.hover), model) << i;
        EXPECT_EQ(colors()->supportStateColor(1, c.picked, c.hover), support) << i;
        // The other extruder's entry is not the one set.
        EXPECT_NE(colors()->modelStateColor(2, c.picked, c.hover), model) << i;
    }
}

TEST_F(ColorTable, CurrentHeightAndBackground) {
    float height = 0.0f;
    Color color;
    // Before anything is set, the height is -FLT_MAX and the colour is dark red. After the set,
    // the height reads back as 12.5 and the colour as the support's current colour, white.
    colors()->modelCurrentHeightColor(height, color);
    EXPECT_EQ(height, -FLT_MAX); // no line
    EXPECT_EQ(color, Color(0.7f, 0.0f, 0.0f, 1.0f));
    colors()->setModelCurrentHeightColor(12.5f, colors()->modelCurrentColorForSupport());
    colors()->modelCurrentHeightColor(height, color);
    EXPECT_EQ(height, 12.5f);
    EXPECT_EQ(color, Color(1, 1, 1, 1));

    Color first;
    Color second;
    // The background comes as two colours, filled through the out parameters.
    colors()->getBackgroundColor(first, second);
    EXPECT_EQ(first, rgb(37, 40, 51));
    EXPECT_EQ(second, rgb(17, 19, 26));
    EXPECT_EQ(colors()->getRotationBallRadius(), 0.5f);
    EXPECT_EQ(ColorManager::makeColor(255, 0, 51), rgb(255, 0, 51));
}

// The layer colours go to the layer-height program as one float texel per
// layer: red the layer height, alpha where it applies.
TEST_F(ColorTable, GradualLayersBecomeAOneDimensionalTexture) {
    // The texture needs a current GL context, and none exists before the first layer list is set:
    // its name is 0.
    graphtest::GlContext gl;
    ASSERT_TRUE(gl.makeCurrent());
    EXPECT_EQ(colors()->gradualTexture(), 0u);

    // Each layer gives a layer height and a relative height; 1.25 tests a value above 1.
    const std::vector<graph::GradualLayer> layers = {{0.1f, 0.0f}, {0.15f, 0.4f}, {1.25f, 1.0f}};
    colors()->setModelGradualColors(layers);
    const unsigned texture = colors()->gradualTexture();
    ASSERT_NE(texture, 0u);
    ASSERT_TRUE(glIsTexture(texture));

    glBindTexture(GL_TEXTURE_1D, texture);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    // One texel per layer, so the width is 3; the 12 floats hold three RGBA texels.
    ASSERT_EQ(width, 3);
    float texels[12] = {};
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_FLOAT, texels);
    for (size_t i = 0; i < layers.size(); ++i) {
        // Red keeps 1.25 as given, so the texture stores floats rather than values clamped to
        // 0..1. Green is 0 and alpha is the relative height; blue is not checked.
        EXPECT_FLOAT_EQ(texels[i * 4 + 0], layers[i].layerHeight); // beyond 1 and unrounded
        EXPECT_FLOAT_EQ(texels[i * 4 + 1], 0.0f);
        EXPECT_FLOAT_EQ(texels[i * 4 + 3], layers[i].relativeHeight);
    }
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, &filter);
    // Nearest filtering returns one layer's texel without blending it with its neighbours.
    EXPECT_EQ(filter, GL_NEAREST);

    // A new list reuses the texture; an empty one leaves it zero wide.
    glBindTexture(GL_TEXTURE_1D, 0);
    // An empty list keeps the same texture name but uploads it with width 0.
    colors()->setModelGradualColors({});
    EXPECT_EQ(colors()->gradualTexture(), texture);
    glBindTexture(GL_TEXTURE_1D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0);

    // Deleting frees the GL name and resets the stored name to 0, so a later set makes a new
    // texture.
    colors()->deleteGradualTexture();
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(colors()->gradualTexture(), 0u);
}

} // namespace
