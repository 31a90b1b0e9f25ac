#include "gcode/src/SplitGcodeCmdLayer.h"

#include "GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// The single run of an unmarked G-code text.
GcodeCommandSpan parseRun(const std::string& text) {
    const std::vector<LayerCommand> layers = parseGcode(text);
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].size(), 1u);
    return layers[0][0].commands;
}

std::vector<LayerCommand> split(const std::string& text) {
    std::vector<LayerCommand> layers;
    SplitGcodeCmdLayer().splitCmds(parseRun(text), layers);
    return layers;
}

std::string line(const char* format, double a, double b = 0, double c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// A layer at z: a travel to its start, then `segments` extruding moves of
// 10 mm along x whose filament gives paths `width` mm wide at 0.2 mm height.
std::string layerAt(float z, float width, double& e, int segments = 20) {
    std::string text = line("G1 X0 Y%.0f Z%.2f\n", z * 10, z);
    for (int j = 1; j <= segments; ++j) {
        e += width * 10.0 * 0.2 / 2.4052875;
        text += line("G1 X%.0f Y%.0f E%.5f\n", 10.0 * j, z * 10, e);
    }
    return text;
}

} // namespace

TEST(SplitGcodeCmdLayer, CutsAtTheFirstExtrusionOfEachHeight) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<float> heights;
        std::vector<size_t> counts; // records per layer
    };
    const Case cases[] = {
        {"no moves", "G28\nM104 S200\n", {FLT_MAX}, {2}},
        {"start code joins the first layer",
         "G28\nG1 Z0.3 F600\nG1 X10 Y10\nG1 X20 Y10 E1\nG1 X20 Y20 E2\n",
         {0.3f},
         {5}},
        {"rising layers",
         "G1 X0 Y0 Z0.3\nG1 X10 E1\nG1 Z0.5\nG1 X0 E2\nG1 Z0.7\nG1 X10 E3\n",
         {0.3f, 0.2f, 0.2f},
         {3, 2, 1}},
        {"a small job of even layers keeps its heights",
         "G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 X0 Z0.4 E2\nG1 X10 E3\n",
         {0.2f, 0.2f},
         {2, 2}},
        {"a travel up stays in the layer below",
         "G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 Z0.4\nG1 X20 Y5\nG1 X30 Y5 E2\n",
         {0.2f, 0.2f},
         {4, 1}},
        {"retractions and travel at the layer height",
         "G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 E0\nG1 X20 Y5\nG1 E1\nG1 X30 Y5 E2\n",
         {0.2f},
         {6}},
        {"down to a thin height",
         "G1 X0 Y0 Z5\nG1 X10 E1\nG1 X0 Z0.15 E2\n",
         {5.0f, 0.15f},
         {2, 1}},
        {"down to a thick height", "G1 X0 Y0 Z5\nG1 X10 E1\nG1 X0 Z3 E2\n", {5.0f, 0.2f}, {2, 1}},
        {"same height again", "G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 X0 Z0.2005 E2\n", {0.2f}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LayerCommand> layers = split(c.text);
        ASSERT_EQ(layers.size(), c.heights.size());
        for (size_t l = 0; l < layers.size(); ++l) {
            ASSERT_EQ(layers[l].size(), 1u);
            EXPECT_NEAR(layers[l][0].height, c.heights[l], 1e-5f) << "layer " << l;
            EXPECT_EQ(layers[l][0].commands.size(), c.counts[l]) << "layer " << l;
        }
    }
}

TEST(SplitGcodeCmdLayer, LayersShareTheRecordsInOrder) {
    double e = 0;
    std::string text = "G28\n";
    for (int i = 1; i <= 5; ++i)
        text += layerAt(0.2f * float(i), 0.4f, e);
    const GcodeCommandSpan run = parseRun(text);
    std::vector<LayerCommand> layers;
    SplitGcodeCmdLayer().splitCmds(run, layers);
    ASSERT_EQ(layers.size(), 5u);
    size_t next = run.first();
    for (const LayerCommand& layer : layers) {
        EXPECT_EQ(layer[0].commands.store(), run.store());
        EXPECT_EQ(layer[0].commands.first(), next);
        next = layer[0].commands.last();
    }
    EXPECT_EQ(next, run.last());
}

TEST(SplitGcodeCmdLayer, GivesTooWideLayersTheHeightBelowToo) {
    // Ten layers 0.4 mm wide, one of them wider: a ratio r to the mean width
    // of the layers above the first of 1.6 takes the height below as well,
    // 1.4 not.
    struct Case {
        float ratio;
        float height;
    };
    const Case cases[] = {{1.4f, 0.2f}, {1.6f, 0.4f}, {2.5f, 0.4f}};
    const int layerCount = 10, wide = 6;
    const float base = 0.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const float width =
            c.ratio * float(layerCount - 2) * base / (float(layerCount - 1) - c.ratio);
        double e = 0;
        std::string text;
        for (int i = 0; i < layerCount; ++i)
            text += layerAt(0.2f * float(i + 1), i == wide ? width : base, e);
        const std::vector<LayerCommand> layers = split(text);
        ASSERT_EQ(layers.size(), size_t(layerCount));
        for (int i = 0; i < layerCount; ++i)
            EXPECT_NEAR(layers[i][0].height, i == wide ? c.height : 0.2f, 1e-4f) << "layer " << i;
    }
}

TEST(SplitGcodeCmdLayer, WidensALayerWhosePathStartsInTheLayersBefore) {
    // Forty layers of one 10 mm path each, back and forth: a layer's only
    // width is measured from the last move of the layers before it. Layer 17
    // is 2.5 times as wide as the rest, and the layer before it holds no
    // move, so its path starts two layers down; measured from nowhere it
    // would have no width and keep its height.
    const int layerCount = 40, wide = 17, empty = 16;
    double e = 0;
    int moves = 0;
    std::string text = "G1 X0 Y0 Z0.2\n";
    for (int i = 1; i < layerCount; ++i) {
        if (i == empty) {
            text += "M106 S255\n";
            continue;
        }
        e += (i == wide ? 1.0 : 0.4) * 10.0 * 0.2 / 2.4052875;
        text += line("G1 X%.0f E%.5f\n", 10.0 * (++moves % 2), e);
    }
    const GcodeCommandSpan run = parseRun(text);
    ASSERT_EQ(run.size(), size_t(layerCount));
    std::vector<LayerCommand> layers;
    for (int i = 0; i < layerCount; ++i)
        layers.push_back(LayerCommand{PathCommand{0.2f, GcodeCommandSpan(run.store(), i, i + 1)}});
    SplitGcodeCmdLayer().procUnnormalPathWidthLayer(layers);
    for (int i = 0; i < layerCount; ++i)
        EXPECT_NEAR(layers[i][0].height, i == wide ? 0.4f : 0.2f, 1e-4f) << "layer " << i;
}

TEST(SplitGcodeCmdLayer, ReferenceWidthIsTheCommonWidth) {
    // 16 paths 0.4 wide, 3 of 0.8 and one of 2.0: the common width wins over
    // the mean and the widest.
    double e = 0;
    std::string text = "G1 X0 Y0 Z0.2\n";
    const float widths[] = {0.4f, 0.8f, 0.4f, 0.4f, 2.0f, 0.4f, 0.8f, 0.4f, 0.4f, 0.4f,
                            0.4f, 0.8f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f};
    float x = 0;
    for (float width : widths) {
        e += width * 10.0 * 0.2 / 2.4052875;
        x += 10;
        text += line("G1 X%.0f E%.5f\n", x, e);
    }
    const GcodeCommandSpan run = parseRun(text);
    LayerCommand layer{PathCommand{0.2f, run}};
    SplitGcodeCmdLayer splitter;
    G1Command previous;
    bool hasPrevious = false;
    EXPECT_NEAR(splitter.getRefPathWidth(layer, previous, hasPrevious), 0.4f, 1e-4f);
    EXPECT_TRUE(hasPrevious);
    EXPECT_FLOAT_EQ(previous.x, 200.0f);

    // Without a common width (twelve widths 5 % apart) the widest is taken;
    // without paths, none.
    e = 0;
    text = "G1 X0 Y0 Z0.2\n";
    for (int i = 0; i < 12; ++i) {
        e += 0.3 * (1.0 + 0.05 * i) * 10.0 * 0.2 / 2.4052875;
        text += line("G1 X%.0f E%.5f\n", 10.0 * (i + 1), e);
    }
    LayerCommand spread{PathCommand{0.2f, parseRun(text)}};
    G1Command none;
    bool noPrevious = false;
    const std::vector<float> set = splitter.getPathWidthSet(spread, none, noPrevious);
    ASSERT_EQ(set.size(), 12u);
    EXPECT_NEAR(set.back(), 0.3f * 1.55f, 1e-4f);
    noPrevious = false;
    EXPECT_FLOAT_EQ(splitter.getRefPathWidth(spread, none, noPrevious), set.back());
    noPrevious = false;
    LayerCommand travel{PathCommand{0.2f, parseRun("G1 X0 Y0 Z0.2\nG1 X10\n")}};
    EXPECT_EQ(splitter.getRefPathWidth(travel, none, noPrevious), 0.0f);
}

TEST(SplitGcodeCmdLayer, SortsTheWidthsOfALargeLayerAsAComparisonSortDoes) {
    // Enough paths that the widths are sorted by their bits; the set must be
    // the one a plain sort and grouping give.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> width(0.2, 0.9);
    for (int paths : {200, 3000}) {
        SCOPED_TRACE(paths);
        double e = 0;
        std::string text = "G1 X0 Y0 Z0.2\n";
        for (int i = 1; i <= paths; ++i) {
            e += width(rng) * 10.0 * 0.2 / 2.4052875;
            text += line("G1 X%.0f Y%.0f E%.5f\n", 10.0 * (i % 2), 0.0 + i, e);
        }
        LayerCommand layer{PathCommand{0.2f, parseRun(text)}};
        SplitGcodeCmdLayer splitter;
        G1Command previous;
        bool hasPrevious = false;
        std::vector<float> expected = splitter.getPathWidths(layer, previous, hasPrevious);
        ASSERT_EQ(expected.size(), size_t(paths));
        std::sort(expected.begin(), expected.end());
        size_t first = 0;
        for (size_t i = 1; i < expected.size(); ++i) {
            if (expected[i] / expected[first] < 1.01f)
                expected[i] = expected[first];
            else
                first = i;
        }
        hasPrevious = false;
        EXPECT_EQ(splitter.getPathWidthSet(layer, previous, hasPrevious), expected);
    }
}

TEST(SplitGcodeCmdLayer, CutsASpiralByItsLayerCommentsOrByOneLayerHeight) {
    // Two flat layers, then a vase wall climbing 0.2 mm per turn for 5 turns
    // of 40 moves each: 7 layers, never a layer per move.
    struct Case {
        const char* name;
        const char* comment;             // written before each layer, or null
        std::vector<size_t> spiralMoves; // extruding moves of each spiral layer
    };
    const Case cases[] = {
        // The first turn climbs within the second flat layer's band.
        {"by height", nullptr, {40, 40, 40, 40, 1}},
        {"by Cura-style comments", ";LAYER:%.0f\n", {40, 40, 40, 40, 40}},
        {"by layer-change comments", ";LAYER_CHANGE\n", {40, 40, 40, 40, 40}},
    };
    const double pi = 3.14159265358979323846;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "G28\nG92 E0\n";
        double e = 0.0;
        int layer = 0;
        for (float z : {0.2f, 0.4f}) {
            if (c.comment)
                text += line(c.comment, layer++);
            text += layerAt(z, 0.4f, e);
        }
        for (int turn = 0; turn < 5; ++turn) {
            if (c.comment)
                text += line(c.comment, layer++);
            for (int k = 1; k <= 40; ++k) {
                const double angle = 2.0 * pi * k / 40.0;
                e += 0.05;
                text += line("G1 X%.4f Y%.4f ", 10.0 * std::cos(angle), 10.0 * std::sin(angle)) +
                        line("Z%.4f E%.5f\n", 0.4 + 0.2 * turn + 0.2 * k / 40.0, e);
            }
        }
        const std::vector<LayerCommand> layers = split(text);
        ASSERT_EQ(layers.size(), 2 + c.spiralMoves.size());
        for (size_t l = 0; l < c.spiralMoves.size(); ++l) {
            SCOPED_TRACE(l);
            size_t climbing = 0;
            for (const GcodeCommand& command : layers[2 + l][0].commands)
                climbing += command.isG1() && command.g1().z > 0.4001f;
            EXPECT_EQ(climbing, c.spiralMoves[l]);
            if (l > 0 && l + 1 < c.spiralMoves.size()) {
                EXPECT_NEAR(layers[2 + l][0].height, 0.2f, 0.01f);
            }
        }
    }
}

TEST(SplitGcodeCmdLayer, CutsASpiralWhoseHeightRepeatsOnlyWhereItsLayersBegin) {
    // Slicers write a spiral's Z with few decimals, so short moves of the wall
    // keep the Z of the move before. Two flat layers, then 5 turns of 40
    // moves climbing 0.2 mm a turn, Z written to 0.01 mm: every other move
    // repeats its Z. Such a level move goes on with the spiral; it must not
    // start a layer of its own.
    struct Case {
        const char* name;
        const char* comment; // written before each layer, or null
        bool relative;       // filament written as steps (M83)
    };
    const Case cases[] = {
        {"layer-change comments", ";LAYER_CHANGE\n", false},
        {"layer-change comments, relative filament", ";LAYER_CHANGE\n", true},
        {"Cura-style comments", ";LAYER:%.0f\n", false},
        {"no comments: one layer height a layer", nullptr, false},
    };
    const double pi = 3.14159265358979323846;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.relative ? "G28\nM83\n" : "G28\nG92 E0\n";
        double e = 0.0;
        int layer = 0;
        for (float z : {0.2f, 0.4f}) {
            if (c.comment)
                text += line(c.comment, layer++);
            text += line("G1 X0 Y0 Z%.2f\n", z);
            for (int k = 1; k <= 20; ++k)
                text += line("G1 X%.0f Y0 E%.5f\n", 10.0 * k, c.relative ? 0.33 : (e += 0.33));
        }
        for (int turn = 0; turn < 5; ++turn) {
            if (c.comment)
                text += line(c.comment, layer++);
            for (int k = 1; k <= 40; ++k) {
                const double angle = 2.0 * pi * k / 40.0;
                const double z = 0.4 + 0.2 * turn + 0.2 * k / 40.0;
                text += line("G1 X%.4f Y%.4f Z%.2f", 10.0 * std::cos(angle), 10.0 * std::sin(angle),
                             z) +
                        line(" E%.5f\n", c.relative ? 0.05 : (e += 0.05));
            }
        }
        const std::vector<LayerCommand> layers = split(text);
        ASSERT_EQ(layers.size(), 7u);
        if (!c.comment)
            continue;
        for (size_t l = 2; l < layers.size(); ++l) {
            SCOPED_TRACE(l);
            size_t moves = 0;
            for (const GcodeCommand& command : layers[l][0].commands)
                moves += command.isG1();
            EXPECT_EQ(moves, 40u);
        }
    }
}
