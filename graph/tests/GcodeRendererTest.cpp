#include "gcode/src/GcodeStructure.h"
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeLayer_1_4.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/ShaderManager.h"

#include "GcodePreviewGl.h"
#include "GcodePreviewJobs.h"
#include "support/EyeLight.h"
#include "support/GlTestContext.h"
#include "support/PictureAgreement.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QThread>
#include <QVector3D>

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

constexpr int kSize = 128;

// One layer at z 0.2 on a 40 mm square: four 1 mm wide extrusions of four
// kinds, joined by travel moves, and a retraction where the last one ends.
//   A outer shell (5, 5) to (15, 5)     B sparse infill (15, 15) to (25, 15)
//   C inner shell (25, 25) to (35, 25)  D support (35, 35) to (25, 35)
const char* const kJob = ";layer:0.2\n"
                         "G1 X5 Y5 Z0.2 F1200\n"
                         ";structure:shell-outer\n"
                         "G1 X15 Y5 E0.8315\n"
                         "G1 X15 Y15\n"
                         ";structure:infill-sparse\n"
                         "G1 X25 Y15 E1.6630\n"
                         "G1 X25 Y25\n"
                         ";structure:shell-inner\n"
                         "G1 X35 Y25 E2.4945\n"
                         "G1 X35 Y35\n"
                         ";structure:tree-support\n"
                         "G1 X25 Y35 E3.3260\n"
                         "G1 E2.5\n";

struct Spot {
    const char* name;
    float x, y;
    int structure;
};
const Spot kPaths[] = {{"A", 10, 5, GS_OUTER_SHELL},
                       {"B", 20, 15, GS_SPARSE_INFILL},
                       {"C", 30, 25, GS_INNER_SHELL},
                       {"D", 30, 35, GS_SUPPORT}};
const Spot kTravel[] = {
    {"A to B", 15, 10, GS_TRAVEL}, {"B to C", 25, 20, GS_TRAVEL}, {"C to D", 35, 30, GS_TRAVEL}};
// On the retraction cross's arm beyond path D.
const Spot kRetraction = {"retraction", 25, 35.8f, GS_RETRACTION};

QColor toQColor(const Color& c) {
    return graphtest::rgbF(c.r, c.g, c.b);
}

// How far a pixel is from the colour under its best brightness: lighting
// scales a path's colour, it does not change its hue.
int shadeDistance(const QColor& pixel, const QColor& color) {
    const double p[3] = {double(pixel.red()), double(pixel.green()), double(pixel.blue())};
    const double c[3] = {double(color.red()), double(color.green()), double(color.blue())};
    double pc = 0, cc = 0;
    for (int i = 0; i < 3; ++i) {
        pc += p[i] * c[i];
        cc += c[i] * c[i];
    }
    const double k = cc > 0 ? pc / cc : 0;
    if (k < 0.15 || k > 1.3)
        return 255;
    double worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, std::fabs(std::min(255.0, k * c[i]) - p[i]));
    return static_cast<int>(worst);
}

testing::AssertionResult shows(const QColor& pixel, const Color& expected) {
    const int distance = shadeDistance(pixel, toQColor(expected));
    if (distance <= 10)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "pixel (" << pixel.red() << ", " << pixel.green() << ", " << pixel.blue()
           << ") is no shade of (" << expected.r * 255 << ", " << expected.g * 255 << ", "
           << expected.b * 255 << "), off by " << distance;
}

bool isBackground(const QColor& pixel) {
    return graphtest::sameRgb(pixel, QColor(0, 0, 0), 0);
}

// A 3.3-capable context with the programs built, drawing into a framebuffer
// from straight above: plate x and y are window x and y.
class GcodeRenderGl : public gcodetest::PreviewGlTest {
protected:
    GcodeRenderGl() : PreviewGlTest(kSize) {}
    void SetUp() override {
        m_jobs.reserve(8); // load() hands out references into it
        PreviewGlTest::SetUp();
    }
    void TearDown() override {
        m_jobs.clear(); // their OpenGL objects go while the context is current
        PreviewGlTest::TearDown();
    }

    GcodeModel& load(GcodeLayer::Renderer renderer, const char* text = kJob) {
        m_jobs.push_back(buildPreview(text, renderer));
        GcodeModel& model = *m_jobs.back().model;
        model.setCurrentLayerItem(-1);
        return model;
    }

    // Looks down on the square of `size` mm from (x0, y0) in the eye light.
    void view(float x0, float y0, float size) {
        m_x0 = x0;
        m_y0 = y0;
        m_mmSize = size;
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(x0, x0 + size, y0, y0 + size, -10.0, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        graphtest::setEyeLight();
    }

    // After view(): in perspective from `eye` to the middle of the plate's
    // 40 mm square, in the same light.
    void lookFrom(const float eye[3]) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40.0, 1.0, 1.0, 500.0);
        glMatrixMode(GL_MODELVIEW);
        gluLookAt(eye[0], eye[1], eye[2], 20, 20, 0, 0, 0, 1);
    }

    QColor at(float x, float y) const {
        const int px = static_cast<int>((x - m_x0) / m_mmSize * kSize);
        const int py = static_cast<int>((y - m_y0) / m_mmSize * kSize);
        return m_fbo->pixel(std::clamp(px, 0, kSize - 1), std::clamp(py, 0, kSize - 1));
    }

    // The job drawn from above, whole.
    void drawWhole(GcodeModel& model, bool secondCopy = false) {
        view(0, 0, 40);
        model.render(1.0f, secondCopy);
        glFinish();
    }

    // Zoomed in to 2 mm around a spot, where thin travel and retraction
    // lines cover many pixels.
    QColor drawnAround(GcodeModel& model, const Spot& spot) {
        view(spot.x - 1.0f, spot.y - 1.0f, 2.0f);
        model.render(1.0f, false);
        glFinish();
        return at(spot.x, spot.y);
    }

    std::vector<unsigned char> readAll() const {
        std::vector<unsigned char> rgba(size_t(kSize) * kSize * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    static const Color& structureColor(int structure) {
        return ColorManager::instance()->gcodeStructureColor(structure);
    }

    std::vector<PreviewJob> m_jobs;
    float m_x0 = 0, m_y0 = 0, m_mmSize = 40;
};

class GcodeRenderers : public GcodeRenderGl,
                       public testing::WithParamInterface<GcodeLayer::Renderer> {};

std::string rendererName(const testing::TestParamInfo<GcodeLayer::Renderer>& info) {
    return info.param == GcodeLayer::R_BUFFER_3_3 ? "Buffer33" : "DisplayList14";
}

} // namespace

TEST_P(GcodeRenderers, DrawsEachPathInTheColourOfItsKindAndHidesTravel) {
    GcodeModel& model = load(GetParam());
    ASSERT_EQ(model.layerCount(), 1);
    drawWhole(model);
    for (const Spot& spot : kPaths)
        EXPECT_TRUE(shows(at(spot.x, spot.y), structureColor(spot.structure))) << spot.name;
    for (const Spot& spot : kTravel)
        EXPECT_TRUE(isBackground(at(spot.x, spot.y))) << spot.name;
    EXPECT_TRUE(isBackground(at(5, 35))) << "nothing drawn off the paths";

    for (const Spot& spot : kTravel) {
        EXPECT_TRUE(isBackground(drawnAround(model, spot))) << spot.name;
        model.setTravelVisible(true);
        EXPECT_TRUE(shows(drawnAround(model, spot), structureColor(GS_TRAVEL))) << spot.name;
        model.setTravelVisible(false);
    }
    EXPECT_TRUE(isBackground(drawnAround(model, kRetraction)));
    model.setRetractionVisible(true);
    EXPECT_TRUE(shows(drawnAround(model, kRetraction), structureColor(GS_RETRACTION)));
}

// Items: 0 marker, 1 first move, 2 structure, 3 A, 4 travel, 5 structure,
// 6 B, ...
TEST_P(GcodeRenderers, DrawsOnlyTheStepsShown) {
    GcodeModel& model = load(GetParam());
    const struct {
        int steps;
        bool a;
        bool b;
    } cases[] = {{3, false, false}, {4, true, false}, {6, true, false}, {7, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        model.setCurrentLayerItem(c.steps);
        drawWhole(model);
        EXPECT_EQ(!isBackground(at(10, 5)), c.a);
        EXPECT_EQ(!isBackground(at(20, 15)), c.b);
    }
    model.setCurrentLayer(0);
    drawWhole(model);
    EXPECT_EQ(m_fbo->countPixelsNot(QColor(0, 0, 0), 0), 0);
}

TEST_P(GcodeRenderers, ColoursByTheChosenMode) {
    GcodeModel& model = load(GetParam());
    const ColorManager* colors = ColorManager::instance();
    const struct {
        GcodeRenderMode mode;
        Color expected; // of path A: right extruder, height 0.2, F1200
    } cases[] = {
        {GRM_EXTRUDER, colors->gcodeExtruderColor(2)},
        {GRM_HEIGHT, colors->gcodeHeightColor(0.2f)},
        {GRM_SPEED, colors->gcodeSpeedColor(1200)},
        {GRM_STRUCTURE, structureColor(GS_OUTER_SHELL)},
    };
    drawWhole(model); // colour data of the structure colouring made
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        model.setRenderMode(c.mode);
        drawWhole(model);
        EXPECT_TRUE(shows(at(10, 5), c.expected));
    }
    // The ramps tell these apart.
    EXPECT_FALSE(shows(toQColor(colors->gcodeSpeedColor(1200)), colors->gcodeHeightColor(0.2f)));

    // The second copy of a duplicate print shows every path in the colour of
    // extruder 1 when coloured by extruder.
    model.setRenderMode(GRM_EXTRUDER);
    drawWhole(model, true);
    for (const Spot& spot : kPaths)
        EXPECT_TRUE(shows(at(spot.x, spot.y), colors->gcodeExtruderColor(1))) << spot.name;
    drawWhole(model, false);
    EXPECT_TRUE(shows(at(10, 5), colors->gcodeExtruderColor(2)));
}

INSTANTIATE_TEST_SUITE_P(, GcodeRenderers,
                         testing::Values(GcodeLayer::R_DISPLAY_LIST, GcodeLayer::R_BUFFER_3_3),
                         rendererName);

// Four layers of 60,000 short extrusions each, zigzagging over the 40 mm
// square, every layer shifted and in a kind of its own: more paths than one
// step of a drawing in steps takes, so that the colours tell which layer
// lies on top where.
std::string manyPathLayers() {
    static const char* const kinds[4] = {"shell-outer", "shell-inner", "infill-sparse",
                                         "infill-solid"};
    std::string job;
    job.reserve(4u * 60000u * 32u);
    char line[96];
    double e = 0;
    for (int layer = 0; layer < 4; ++layer) {
        job += ";layer:0.2\n;structure:";
        job += kinds[layer];
        std::snprintf(line, sizeof line, "\nG1 X2 Y%d Z%.1f F1200\n", 2 + layer, 0.2 * (layer + 1));
        job += line;
        for (int i = 1; i <= 60000; ++i) {
            e += 0.01;
            const double x = 2.0 + (i % 600) * 0.06;
            const double y = 2.0 + layer + (i / 600) * 0.3 + (i % 2) * 0.1;
            std::snprintf(line, sizeof line, "G1 X%.2f Y%.2f E%.3f\n", x, y, e);
            job += line;
        }
    }
    return job;
}

// A job drawn in steps, stopped after each, gives the picture it gives drawn
// whole, with each renderer, all layers shown and some; each call draws one
// step of layers and says where the next goes on.
TEST_P(GcodeRenderers, ADrawingInStepsGivesThePictureDrawnWhole) {
    const std::string text = manyPathLayers();
    GcodeModel& model = load(GetParam(), text.c_str());
    ASSERT_EQ(model.layerCount(), 4);
    ASSERT_GT(model.layer(0)->pathTotal() * 2, GcodeModel::kStepPaths);
    for (int shown : {4, 3}) {
        SCOPED_TRACE(shown);
        model.setCurrentLayer(shown);
        drawWhole(model);
        const std::vector<unsigned char> whole = readAll();
        view(0, 0, 40);
        int next = 0, calls = 0;
        std::vector<int> stops;
        while (!model.renderSteps(1.0f, false, next, [] { return true; }) && calls < 10) {
            stops.push_back(next);
            ++calls;
        }
        glFinish();
        EXPECT_EQ(next, shown);
        ASSERT_FALSE(stops.empty()) << "drawn in one step";
        for (int stop : stops)
            EXPECT_TRUE(stop > 0 && stop < shown) << stop;
        EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
        EXPECT_TRUE(readAll() == whole) << "the picture drawn in steps differs";
        // Once every layer shown is drawn, there is nothing left to draw.
        EXPECT_TRUE(model.renderSteps(1.0f, false, next, [] { return true; }));
    }
}

// Three layers of a square ring with a diagonal across it, so that paths
// run in every direction and each layer lies on the one below.
std::string stackedRings() {
    std::string job;
    double e = 0;
    for (int layer = 1; layer <= 3; ++layer) {
        const double z = 0.2 * layer;
        job += ";layer:0.2\n;structure:shell-outer\n";
        job += "G1 X10 Y10 Z" + std::to_string(z) + " F1200\n";
        const int corners[][2] = {{30, 10}, {30, 30}, {10, 30}, {10, 10}, {30, 30}};
        int x = 10, y = 10;
        for (const auto& c : corners) {
            e += 0.083 * std::hypot(c[0] - x, c[1] - y); // 1 mm wide
            x = c[0];
            y = c[1];
            job += "G1 X" + std::to_string(x) + " Y" + std::to_string(y) + " E" +
                   std::to_string(e) + "\n";
        }
    }
    return job;
}

// The same jobs drawn by both renderers cover the same pixels in the same
// shades, from straight above and at an angle from every side and from
// below: the 3.3 program sends only the sides of each box that face the eye,
// and a wrong choice leaves a side out.
TEST_F(GcodeRenderGl, BothRenderersDrawTheSamePicture) {
    const struct {
        const char* name;
        const char* job;
        bool perspective;
        float eye[3]; // looking at the middle of the plate's 40 mm square
    } views[] = {
        {"job from above", kJob, false, {}},
        {"rings from above", nullptr, false, {}},
        {"rings from the front left", nullptr, true, {-5, -15, 35}},
        {"rings from the back right", nullptr, true, {40, 50, 30}},
        {"rings from the right, low", nullptr, true, {55, 20, 6}},
        {"rings from below", nullptr, true, {10, 0, -35}},
    };
    const std::string rings = stackedRings();
    const GcodeLayer::Renderer renderers[2] = {GcodeLayer::R_DISPLAY_LIST,
                                               GcodeLayer::R_BUFFER_3_3};
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        std::vector<unsigned char> pictures[2];
        for (int r = 0; r < 2; ++r) {
            GcodeModel& model = load(renderers[r], v.job ? v.job : rings.c_str());
            model.setRetractionVisible(true);
            view(0, 0, 40);
            if (v.perspective)
                lookFrom(v.eye);
            model.render(1.0f, false);
            glFinish();
            pictures[r] = readAll();
        }
        const graphtest::PictureAgreement agreement =
            graphtest::comparePictures(pictures[0], pictures[1]);
        ASSERT_GT(agreement.either, 300u);
        EXPECT_GT(agreement.covered(), 0.98) << agreement.both << " of " << agreement.either;
        EXPECT_GT(agreement.shaded(), 0.97) << agreement.sameShade << " of " << agreement.both;
    }
}

// Three layers of a 40-sided ring of radius 8 mm round the middle of the
// plate, 0.8 mm wide and 0.4 mm high, each with an infill line across it:
// every side of the ring is short enough to be drawn as a point, the infill
// line is not.
static std::string shortSegmentRings() {
    std::string job;
    double e = 0;
    auto extrude = [&](double x, double y, double length) {
        e += 0.133 * length; // 0.8 mm wide at 0.4 mm
        job +=
            "G1 X" + std::to_string(x) + " Y" + std::to_string(y) + " E" + std::to_string(e) + "\n";
    };
    for (int layer = 1; layer <= 3; ++layer) {
        job += ";layer:0.4\n;structure:shell-outer\n";
        job += "G1 X28 Y20 Z" + std::to_string(0.4 * layer) + " F1200\n";
        const double side = 16.0 * std::sin(M_PI / 40.0);
        for (int i = 1; i <= 40; ++i) {
            const double a = 2.0 * M_PI * i / 40.0;
            extrude(20.0 + 8.0 * std::cos(a), 20.0 + 8.0 * std::sin(a), side);
        }
        job += ";structure:infill-sparse\n";
        extrude(12.0, 20.0, 16.0);
    }
    return job;
}

// The projection times the view of the current OpenGL state, column-major.
static std::vector<float> currentToClip() {
    float view[16], project[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    glGetFloatv(GL_PROJECTION_MATRIX, project);
    std::vector<float> toClip(16, 0.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                toClip[size_t(c * 4 + r)] += project[k * 4 + r] * view[c * 4 + k];
    return toClip;
}

// Short opaque extrusions drawn as points give the picture "Gcode 3.3" gives
// when it draws every path, from every side, for a layer shown in part, and
// a translucent preview, which keeps the boxes, is left exactly as it was.
TEST_F(GcodeRenderGl, PointsDrawTheSamePictureAsTheBoxes) {
    const std::string rings = shortSegmentRings();
    GcodeModel& model = load(GcodeLayer::R_BUFFER_3_3, rings.c_str());
    ASSERT_EQ(model.layerCount(), 3);
    for (int l = 0; l < 3; ++l) {
        const auto* layer = static_cast<const GcodeLayer_3_3*>(model.layer(l));
        EXPECT_EQ(layer->pointCount(), 40) << l; // the ring's sides, not the infill line
    }
    const struct {
        const char* name;
        bool perspective;
        float eye[3]; // looking at the middle of the plate's 40 mm square
        int items;    // of the top layer, -1 for all
        float alpha;
        bool mirrored;    // as the duplicate print's mirrored copy is drawn
        bool offViewport; // a viewport that does not start at the corner
    } views[] = {
        {"from above", false, {}, -1, 1.0f, false, false},
        {"from the front left", true, {-5, -15, 35}, -1, 1.0f, false, false},
        {"from the back right", true, {40, 50, 30}, -1, 1.0f, false, false},
        {"from the right, low", true, {55, 20, 6}, -1, 1.0f, false, false},
        {"from below", true, {10, 0, -35}, -1, 1.0f, false, false},
        {"top layer in part", true, {-5, -15, 35}, 20, 1.0f, false, false},
        {"mirrored", true, {-5, -15, 35}, -1, 1.0f, true, false},
        {"viewport off the corner", true, {40, 50, 30}, -1, 1.0f, false, true},
        {"translucent", true, {-5, -15, 35}, -1, 0.5f, false, false},
    };
    GcodeModel& lists = load(GcodeLayer::R_DISPLAY_LIST, rings.c_str());
    auto draw = [&](const auto& v, bool checkFit, GcodeModel& drawn) {
        drawn.setCurrentLayer(3);
        drawn.setCurrentLayerItem(v.items);
        view(0, 0, 40);
        if (v.perspective)
            lookFrom(v.eye);
        if (v.mirrored) {
            glTranslatef(40.0f, 0.0f, 0.0f);
            glScalef(-1.0f, 1.0f, 1.0f);
        }
        if (v.offViewport)
            glViewport(28, 12, 96, 96);
        else
            glViewport(0, 0, kSize, kSize);
        if (checkFit) {
            // Else the points would not be drawn, and the pictures would
            // agree for want of them.
            const std::vector<float> toClip = currentToClip();
            for (int l = 0; l < 3; ++l) {
                EXPECT_TRUE(static_cast<const GcodeLayer_3_3*>(model.layer(l))
                                ->pointsFit(toClip.data(), kSize, kSize, 64.0f))
                    << l;
            }
        }
        drawn.render(v.alpha, false);
        glFinish();
        return readAll();
    };
    ASSERT_TRUE(ShaderManager::instance()->gcodePointShaderReady());
    std::vector<std::vector<unsigned char>> withPoints;
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        withPoints.push_back(draw(v, true, model));
        // The display lists cover the same pixels: the steps shown are
        // chosen apart from the 3.3 renderer's parts.
        const graphtest::PictureAgreement agreement =
            graphtest::comparePictures(withPoints.back(), draw(v, false, lists));
        EXPECT_GT(agreement.covered(), 0.98) << agreement.both << " of " << agreement.either;
    }

    // Without the point program, "Gcode 3.3" draws every path.
    ShaderManager::resetForTests();
    ShaderManager::overrideShaderSourceForTests("gcode33points.frag", "#version 330 core\nnone");
    testing::internal::CaptureStdout();
    ShaderManager::instance()->initialize();
    testing::internal::GetCapturedStdout();
    ShaderManager::overrideShaderSourceForTests("gcode33points.frag", QString());
    ASSERT_TRUE(ShaderManager::instance()->gcodeShaderReady());
    ASSERT_FALSE(ShaderManager::instance()->gcodePointShaderReady());
    for (size_t i = 0; i < std::size(views); ++i) {
        SCOPED_TRACE(views[i].name);
        const std::vector<unsigned char> boxes = draw(views[i], false, model);
        const graphtest::PictureAgreement agreement =
            graphtest::comparePictures(withPoints[i], boxes);
        ASSERT_GT(agreement.either, 300u);
        if (views[i].alpha < 1.0f) {
            EXPECT_EQ(withPoints[i], boxes);
            continue;
        }
        EXPECT_GT(agreement.covered(), 0.99) << agreement.both << " of " << agreement.either;
        // Neighbouring boxes overlap where they join, their tops at one
        // depth, lit for their own directions: which wins such a pixel
        // rests on the last bit of its depth. A side drawn the wrong way
        // round, or the wrong side, would take far more.
        EXPECT_GT(agreement.shaded(), 0.94) << agreement.sameShade << " of " << agreement.both;
    }
}

TEST(GcodeLayer33, DrawsShortOpaqueExtrusionsAsPoints) {
    auto path = [](float x1, float y1, float z1, float width, int structure = GS_OUTER_SHELL) {
        GcodePath p;
        p.start = qxmesh::Vector3(0.0f, 0.0f, 1.0f);
        p.end = qxmesh::Vector3(x1, y1, z1);
        p.width = width;
        p.height = 0.2f;
        p.structure = static_cast<uint8_t>(structure);
        return p;
    };
    const struct {
        const char* name;
        GcodePath path;
        bool point;
    } cases[] = {
        {"short extrusion", path(0.5f, 0.5f, 1.0f, 0.4f), true},
        {"as long as four widths with its ends", path(1.2f, 0.0f, 1.0f, 0.4f), true},
        {"longer than that", path(1.3f, 0.0f, 1.0f, 0.4f), false},
        {"wide, and too big a box", path(1.0f, 0.0f, 1.0f, 3.0f), false},
        {"sloped", path(0.5f, 0.0f, 1.2f, 0.4f), true},
        {"vertical", path(0.0f, 0.0f, 1.5f, 0.4f), false},
        {"no length", path(0.0f, 0.0f, 1.0f, 0.4f), false},
        {"travel", path(0.5f, 0.0f, 1.0f, 0.1f, GS_TRAVEL), false},
        {"retraction", path(0.5f, 0.0f, 1.0f, 0.1f, GS_RETRACTION), false},
        {"no width", path(0.5f, 0.0f, 1.0f, 0.0f), false},
        {"not a number", path(NAN, 0.0f, 1.0f, 0.4f), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GcodeLayer_3_3::drawnAsPoint(c.path), c.point) << c.name;
}

// A point covers its box on the screen only while the box lies before the
// eye and its picture is no larger than the points the driver draws.
TEST(GcodeLayer33, PointsFitOnlyWhereTheViewLetsThemCoverTheirBoxes) {
    const std::string rings = shortSegmentRings();
    PreviewJob job = buildPreview(rings, GcodeLayer::R_BUFFER_3_3);
    const auto& layer = *static_cast<const GcodeLayer_3_3*>(job.model->layer(0));
    auto perspective = [](QVector3D eye) {
        QMatrix4x4 m;
        m.perspective(40.0f, 1.0f, 1.0f, 500.0f);
        m.lookAt(eye, QVector3D(20, 20, 0), QVector3D(0, 0, 1));
        return m;
    };
    auto orthographic = [](float size) {
        QMatrix4x4 m;
        m.ortho(20 - size / 2, 20 + size / 2, 20 - size / 2, 20 + size / 2, -10, 10);
        return m;
    };
    const struct {
        const char* name;
        QMatrix4x4 toClip;
        float maxPointSize;
        bool fits;
    } cases[] = {
        {"whole plate in view", perspective(QVector3D(-5, -15, 35)), 64.0f, true},
        {"eye close over the ring", perspective(QVector3D(20, 14, 6)), 64.0f, false},
        {"eye within the ring", perspective(QVector3D(20, 18, 0.2f)), 1e9f, false},
        {"eye level with the layer, far off", perspective(QVector3D(60, 60, 0.2f)), 1e9f, true},
        {"40 mm from above", orthographic(40), 64.0f, true},
        {"2 mm from above", orthographic(2), 64.0f, false},
        {"2 mm with large points", orthographic(2), 2000.0f, true},
        {"points of one pixel", orthographic(40), 1.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer.pointsFit(c.toClip.constData(), kSize, kSize, c.maxPointSize), c.fits)
            << c.name;
}

// A layer without items, or whose items draw nothing, makes no draw call.
TEST_F(GcodeRenderGl, EmptyLayersDrawNothing) {
    view(0, 0, 40);
    std::unique_ptr<GcodeLayer> empty(GcodeLayer::newGcodeLayer(GcodeLayer::R_BUFFER_3_3));
    empty->update(GRM_STRUCTURE, false);
    empty->render(GRM_STRUCTURE, true, true, -1, false);
    empty->render(GRM_STRUCTURE, true, true, 5, false);

    GcodeModel& comments = load(GcodeLayer::R_BUFFER_3_3, ";layer:0.2\nM104 S200\n");
    ASSERT_EQ(comments.layerCount(), 1);
    drawWhole(comments);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(m_fbo->countPixelsNot(QColor(0, 0, 0), 0), 0);
}

// Without a linked "Gcode 3.3" program the preview builds display-list
// layers, which draw with the fixed-function pipeline.
TEST_F(GcodeRenderGl, TakesTheDisplayListsWhenTheGcodeProgramFails) {
    EXPECT_EQ(GcodeLayer::availableRenderer(), GcodeLayer::R_BUFFER_3_3);
    ShaderManager::resetForTests();
    ShaderManager::overrideShaderSourceForTests("gcode33.geom", "#version 330 core\nnonsense");
    testing::internal::CaptureStdout();
    ShaderManager::instance()->initialize();
    testing::internal::GetCapturedStdout();
    ShaderManager::overrideShaderSourceForTests("gcode33.geom", QString());
    ASSERT_FALSE(ShaderManager::instance()->gcodeShaderReady());

    EXPECT_EQ(GcodeLayer::availableRenderer(), GcodeLayer::R_DISPLAY_LIST);
    GcodeModel& model = load(GcodeLayer::R_AUTO);
    EXPECT_EQ(model.renderer(), GcodeLayer::R_DISPLAY_LIST);
    drawWhole(model);
    EXPECT_TRUE(shows(at(10, 5), structureColor(GS_OUTER_SHELL)));
}

// The shared lists of the display-list renderer go only with a preview
// dropped on the drawing thread; one dropped on the task thread, whose
// context shares them, leaves them to the window, which may be drawing.
TEST_F(GcodeRenderGl, ReleasesSharedListsOnTheDrawingThreadOnly) {
    GcodeModel& shown = load(GcodeLayer::R_DISPLAY_LIST);
    drawWhole(shown);
    const unsigned box = GcodeDrawUnit_1_4::s_displayListId;
    ASSERT_NE(box, 0u);
    ASSERT_TRUE(glIsList(box));

    graphtest::GlContext task(QSurfaceFormat(), &m_gl);
    ASSERT_TRUE(task.isValid());
    PreviewJob temporary = buildPreview(kJob, GcodeLayer::R_DISPLAY_LIST);
    QThread* gui = QThread::currentThread();
    bool current = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        current = task.makeCurrent();
        temporary.model.reset(); // as the summary of a sliced file ends
        task.doneCurrent();
        task.context()->moveToThread(gui);
    }));
    task.context()->moveToThread(thread.get());
    thread->start();
    ASSERT_TRUE(thread->wait(10000));
    ASSERT_TRUE(m_gl.makeCurrent());
    m_fbo->bind();
    EXPECT_TRUE(current);
    EXPECT_FALSE(temporary.model);
    EXPECT_EQ(GcodeDrawUnit_1_4::s_displayListId, box);
    EXPECT_TRUE(glIsList(box));
    drawWhole(shown);
    EXPECT_TRUE(shows(at(10, 5), structureColor(GS_OUTER_SHELL)));

    // Dropped on the drawing thread, the lists go, and come back at the next
    // drawing.
    m_jobs.push_back(buildPreview(kJob, GcodeLayer::R_DISPLAY_LIST));
    m_jobs.pop_back();
    EXPECT_EQ(GcodeDrawUnit_1_4::s_displayListId, 0u);
    EXPECT_FALSE(glIsList(box));
    drawWhole(shown);
    EXPECT_NE(GcodeDrawUnit_1_4::s_displayListId, 0u);
    EXPECT_TRUE(shows(at(10, 5), structureColor(GS_OUTER_SHELL)));
}

// Vertex arrays live in the context that made them. A preview dropped while
// that context is not current leaves its objects for the next release there
// (the scene's frame) rather than leaking them; one dropped with it current
// releases them at once.
TEST_F(GcodeRenderGl, ReleasesBuffersOfAPreviewDroppedOutsideItsContext) {
    ASSERT_EQ(GcodeLayer_3_3::pendingCount(), 0u);
    GcodeModel& first = load(GcodeLayer::R_BUFFER_3_3);
    drawWhole(first);
    m_jobs.clear();
    EXPECT_EQ(GcodeLayer_3_3::pendingCount(), 0u);

    GcodeModel& dropped = load(GcodeLayer::R_BUFFER_3_3);
    drawWhole(dropped);
    m_gl.doneCurrent();
    m_jobs.clear();
    EXPECT_EQ(GcodeLayer_3_3::pendingCount(), 1u);

    // Another context's drawing leaves them alone.
    {
        graphtest::GlContext other;
        ASSERT_TRUE(other.makeCurrent());
        GcodeLayer_3_3::deletePending();
        EXPECT_EQ(GcodeLayer_3_3::pendingCount(), 1u);
    }

    ASSERT_TRUE(m_gl.makeCurrent());
    m_fbo->bind();
    GcodeLayer_3_3::deletePending();
    EXPECT_EQ(GcodeLayer_3_3::pendingCount(), 0u);
    GcodeModel& next = load(GcodeLayer::R_BUFFER_3_3);
    drawWhole(next);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(shows(at(10, 5), structureColor(GS_OUTER_SHELL)));
}
