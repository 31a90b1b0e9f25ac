// The scene with a G-code preview: the scene manager's hand-over, the
// printable-area tests of a job, and the drawing pass in preview mode.

#include "support/SceneGl.h"

#include "gcode/src/GcodeStructure.h"
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeLayer.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/RenderMode.h"

#include "graph/src/ModelLoader.h"

#include "gcode/tests/GcodeTestFiles.h"
#include "qxmesh/src/MeshLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace graph;
using namespace gcodetest;
using qxmesh::Vector3;

namespace {

// A square outer shell of 40 mm at z 0.2 around (cx, cy), 3 mm wide, on the
// right extruder (or, with `left`, the left one).
std::string squareJob(float cx, float cy, bool left = false) {
    char text[640];
    std::snprintf(text, sizeof text,
                  ";right_extruder_material:PLA\n;left_extruder_material:PVA\n%s"
                  ";layer:0.2\nG1 X%.1f Y%.1f Z0.2 F1200\n;structure:shell-outer\n"
                  "G1 X%.1f Y%.1f E9.978\nG1 X%.1f Y%.1f E19.956\n"
                  "G1 X%.1f Y%.1f E29.934\nG1 X%.1f Y%.1f E39.912\n",
                  left ? "M108 T1\n" : "", cx - 20, cy - 20, cx + 20, cy - 20, cx + 20, cy + 20,
                  cx - 20, cy + 20, cx - 20, cy - 20);
    return text;
}

bool shadeOf(const QColor& pixel, const Color& color) {
    // Lit, the colour keeps its hue: its strongest channel stays strongest.
    const int r = pixel.red(), g = pixel.green(), b = pixel.blue();
    const bool redFirst = color.r >= color.g && color.r >= color.b;
    return redFirst ? r > g && r > b && r > 60 : !(r > g && r > b);
}

class SceneGcodePreview : public test::SceneGlTest {
protected:
    void SetUp() override {
        test::SceneGlTest::SetUp();
        testing::internal::CaptureStdout();
        ShaderManager::instance()->initialize();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        m_manager.clearGcodeModel(); // its buffers go while the context is current
        test::SceneGlTest::TearDown();
    }

    // A job loaded and handed to the scene as the model manager does it.
    std::shared_ptr<GcodeModel> show(const std::string& text, int frameMode = FM_NORMAL) {
        GcodeId id;
        int declared = 0;
        id.gcodeModel.reset(ModelLoader::getGcodeModel(declared, writeIn(m_dir, "job.gcode", text),
                                                       GTimeParam(), nullptr, nullptr,
                                                       CCT_PLANNED));
        id.frameMode = frameMode;
        m_manager.addGcodeModel(id);
        return id.gcodeModel;
    }

    // Whether a shade of the colour shows within two pixels of where the
    // point shows: a line a few pixels wide is not hit by rounding alone.
    bool showsNear(const QImage& image, const Vector3& point, const Color& color) const {
        int x = 0, y = 0;
        screenOf(point, x, y);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && px < kWidth && py >= 0 && py < kHeight &&
                    shadeOf(at(image, px, py), color))
                    return true;
            }
        }
        return false;
    }

    // The pixel where a point of the first copy shows.
    QColor shownAt(const QImage& image, const Vector3& point) const {
        int x = 0, y = 0;
        screenOf(point, x, y);
        return at(image, x, y);
    }

    TempDir m_dir;
};

} // namespace

// The preview brings its frame mode and gives the editing's back when it goes.
TEST_F(SceneGcodePreview, HandOverKeepsTheEditingFrameMode) {
    EXPECT_EQ(m_manager.getGcodeModelType(), 1);
    show(squareJob(0, 0), FM_MIRROR);
    EXPECT_EQ(m_manager.getGcodeModelType(), 0);
    EXPECT_EQ(m_scene->frameMode(), FM_MIRROR);
    EXPECT_EQ(m_scene->cachedFrameMode(), FM_NORMAL);

    // Ids of another kind, or without a model, change nothing.
    GcodeId other;
    other.kind = 1;
    other.frameMode = FM_DUPLICATE;
    m_manager.addGcodeModel(other);
    GcodeId empty;
    empty.frameMode = FM_DUPLICATE;
    m_manager.addGcodeModel(empty);
    EXPECT_EQ(m_scene->frameMode(), FM_MIRROR);
    ASSERT_NE(m_scene->gcodeModel(), nullptr);

    GcodeCommentValue values;
    EXPECT_TRUE(m_manager.getGcodeCommentValues(values));
    EXPECT_EQ(values.rightExtruderMaterial, "PLA");
    std::string first = "x", second = "y";
    m_manager.getGcodeMaterial(first, second);
    EXPECT_EQ(first, "PLA");
    EXPECT_EQ(second, "PVA");

    EXPECT_TRUE(m_manager.clearGcodeModel());
    EXPECT_EQ(m_scene->frameMode(), FM_NORMAL);
    EXPECT_FALSE(m_manager.getGcodeCommentValues(values));
    m_manager.getGcodeMaterial(first, second);
    EXPECT_EQ(first, "PLA"); // untouched without a job
}

TEST_F(SceneGcodePreview, TellsWhetherAJobFitsThePlate) {
    const struct {
        const char* name;
        float cx, cy;
        bool left;
        float sideSpace;
        bool inFrame, centred;
    } cases[] = {
        {"centred", 0, 0, false, 0, true, true},
        {"off centre", 30, 0, false, 0, true, false},
        {"over the edge", 85, 0, false, 0, false, false},
        {"right extruder loses the left side", -70, 0, false, 20, false, false},
        {"left extruder keeps it", -70, 0, true, 20, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager.clearGcodeModel();
        m_scene->setFrameExtruderSideSpace(c.sideSpace);
        const std::shared_ptr<GcodeModel> model = show(squareJob(c.cx, c.cy, c.left));
        bool centred = !c.centred;
        EXPECT_EQ(m_manager.isGcodeInFrame(centred), c.inFrame);
        EXPECT_EQ(centred, c.centred);
        GcodeId id;
        id.gcodeModel = model;
        centred = !c.centred;
        EXPECT_EQ(m_manager.isGcodeInFrame(centred, id), c.inFrame);
        EXPECT_EQ(centred, c.centred);
    }
    m_manager.clearGcodeModel();
    bool centred = true;
    EXPECT_FALSE(m_manager.isGcodeInFrame(centred));
    EXPECT_FALSE(centred);
}

// Jobs of other slicers joined into one file, homing between them, are sent
// when they stand on the plate; a file that truly leaves it is refused.
TEST_F(SceneGcodePreview, TellsWhetherJoinedJobsFitThePlate) {
    const struct {
        const char* name;
        std::string text;
        bool inFrame;
    } cases[] = {
        {"homed between", otherSlicersJob(-30, kHomeAll) + otherSlicersJob(30, kHomeAll), true},
        {"homed across between", otherSlicersJob(-30, kHomeAll) + otherSlicersJob(30, kHomeAcross),
         true},
        {"the second over the edge", otherSlicersJob(-30, kHomeAll) + otherSlicersJob(95, kHomeAll),
         false},
        {"the second into the plate",
         otherSlicersJob(-30, kHomeAll) + "G1 Z0.2\nG92 Z0.5\n" + otherSlicersJob(30, "G92 E0\n"),
         false},
        {"the second above the top",
         otherSlicersJob(0, kHomeAll) + "G92 Z0\nG1 Z200\nG92 Z0\n" +
             otherSlicersJob(0, "G92 E0\n"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager.clearGcodeModel();
        show(c.text);
        bool centred = false;
        EXPECT_EQ(m_manager.isGcodeInFrame(centred), c.inFrame);
    }
}

// In preview mode the scene draws the job, not the models, and its box is
// the job's.
TEST_F(SceneGcodePreview, DrawsTheJobInPreviewMode) {
    addBox(Vector3(-5, -5, 0), Vector3(5, 5, 10));
    ColorManager::instance()->setModelColor(ET_NONE, Color(0, 0, 1));
    const std::shared_ptr<GcodeModel> job = show(squareJob(0, 0));
    job->setCurrentLayerItem(-1);

    const Vector3 edge(0, -20, 0.2f); // the middle of the first side
    const Vector3 centre(0, 0, 10);   // the box's top, inside the square
    QImage image = draw();
    const Color& shell = ColorManager::instance()->gcodeStructureColor(GS_OUTER_SHELL);
    EXPECT_FALSE(showsNear(image, edge, shell)) << "no job drawn in editing mode";
    const QColor editing = shownAt(image, centre);
    EXPECT_GT(editing.blue(), editing.red()) << "the model in editing mode";

    m_manager.setRenderMode(RM_GCODE_PREVIEW, true);
    EXPECT_EQ(m_scene->getBoundingBox(true).min.x, job->aabb().min.x);
    image = draw();
    EXPECT_TRUE(showsNear(image, edge, shell));
    const QColor inside = shownAt(image, centre);
    EXPECT_FALSE(inside.blue() > inside.red() && inside.blue() > 100) << "no model drawn";
}

// Duplicate printing draws the job a second time at the second copy's place.
TEST_F(SceneGcodePreview, DrawsTheSecondCopyOfADuplicatePrint) {
    m_manager.setRenderMode(RM_GCODE_PREVIEW, true);
    show(squareJob(0, 0), FM_NORMAL)->setCurrentLayerItem(-1);
    const QImage single = draw();
    m_manager.clearGcodeModel();
    show(squareJob(0, 0), FM_DUPLICATE)->setCurrentLayerItem(-1);
    const QImage twice = draw();
    const qxmesh::Vector3 second = m_scene->secondCopyMatrix() * Vector3(0, -20, 0.2f);
    int x = 0, y = 0;
    screenOf(second, x, y);
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    EXPECT_NE(at(twice, x, y), at(single, x, y));
}

// The nozzle stands where the shown steps end, in the colour of their
// extruder.
TEST_F(SceneGcodePreview, DrawsTheNozzleAtTheCurrentPosition) {
    const std::string stl = m_dir.file("nozzle.stl");
    ASSERT_EQ(
        qxmesh::MeshLoader::saveMesh(
            stl,
            {{test::makeBoxMesh(Vector3(-4, -4, 0), Vector3(4, 4, 8)), qxmesh::Matrix4::identity}},
            true, nullptr, nullptr),
        0);
    m_manager.setRenderMode(RM_GCODE_PREVIEW, true);
    // In a duplicate print it stands over the first copy, as the job's first
    // copy is drawn.
    const int modes[2] = {FM_NORMAL, FM_DUPLICATE};
    auto drawJob = [&](int mode) {
        m_manager.clearGcodeModel();
        show(squareJob(0, 0), mode)->setCurrentLayerItem(-1);
        return draw();
    };
    QImage without[2];
    for (int m = 0; m < 2; ++m)
        without[m] = drawJob(modes[m]);
    m_scene->initialize(Vector3(200, 200, 200), stl);
    ASSERT_TRUE(m_scene->nozzle().mesh());
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(modes[m]);
        const QImage with = drawJob(modes[m]);
        // The last step ends at the square's first corner, (-20, -20).
        const QColor before = shownAt(without[m], Vector3(-20, -20, 2.5f));
        const QColor after = shownAt(with, Vector3(-20, -20, 2.5f));
        EXPECT_NE(before, after);
        // Far from it nothing changes.
        EXPECT_EQ(shownAt(without[m], Vector3(20, 20, 0.2f)), shownAt(with, Vector3(20, 20, 0.2f)));
    }
}

// The preview's picture is kept from frame to frame; every change of what
// the job shows draws it anew, and going back gives the first picture again,
// also where going back adds paths to the picture kept. So does another job
// put where the last one lay.
TEST_F(SceneGcodePreview, DrawsTheJobAfreshWhenWhatItShowsChanges) {
    m_manager.setRenderMode(RM_GCODE_PREVIEW, true);
    // A second layer, a square of its own right of the first one, its
    // filament counted from zero again.
    std::string two = squareJob(0, 0);
    const std::string second = squareJob(50, 0);
    two += ";layer:0.2\nG92 E0\n" + second.substr(second.find(";layer:0.2\n") + 11);
    const Vector3 right(50, -20, 0.2f); // the middle of the second square's first side
    const Color& shell = ColorManager::instance()->gcodeStructureColor(GS_OUTER_SHELL);
    const struct {
        const char* name;
        std::function<void(GcodeModel&)> change, back;
    } changes[] = {
        {"one layer shown", [](GcodeModel& m) { m.setCurrentLayer(1); },
         [](GcodeModel& m) { m.setCurrentLayer(-1); }},
        {"the top layer only", [](GcodeModel& m) { m.setCurrentLayerOnly(true); },
         [](GcodeModel& m) { m.setCurrentLayerOnly(false); }},
        {"coloured by extruder", [](GcodeModel& m) { m.setRenderMode(GRM_EXTRUDER); },
         [](GcodeModel& m) { m.setRenderMode(GRM_STRUCTURE); }},
        // Back, these add to the picture kept: it must be the whole one.
        {"two steps of the top layer", [](GcodeModel& m) { m.setCurrentLayerItem(2); },
         [](GcodeModel& m) { m.setCurrentLayerItem(-1); }},
        {"no layer shown", [](GcodeModel& m) { m.setCurrentLayer(0); },
         [](GcodeModel& m) {
             m.setCurrentLayer(-1);
             m.setCurrentLayerItem(-1);
         }},
    };
    // Also with the duplicate print's second copy, drawn after the first.
    for (int frameMode : {FM_NORMAL, FM_DUPLICATE}) {
        SCOPED_TRACE(frameMode);
        m_manager.clearGcodeModel();
        const std::shared_ptr<GcodeModel> job = show(two, frameMode);
        ASSERT_EQ(job->layerCount(), 2);
        job->setCurrentLayerItem(-1);
        const QImage both = draw();
        ASSERT_TRUE(showsNear(both, right, shell));
        EXPECT_EQ(draw(), both);
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            c.change(*job);
            EXPECT_NE(draw(), both);
            c.back(*job);
            EXPECT_EQ(draw(), both);
        }
    }

    // The same job again, read anew: the first picture, not one kept from
    // a job that is gone.
    m_manager.clearGcodeModel();
    show(squareJob(0, 0))->setCurrentLayerItem(-1);
    const QImage one = draw();
    EXPECT_FALSE(showsNear(one, right, shell));
}

// A preview dropped while the view's context is not current (the window's
// thread outside a frame) leaves its buffers to the next frame, which frees
// them also when it draws the models for editing.
TEST_F(SceneGcodePreview, FreesTheBuffersOfALeftPreviewAtTheNextFrame) {
    m_manager.setRenderMode(RM_GCODE_PREVIEW, true);
    std::shared_ptr<GcodeModel> job = show(squareJob(0, 0));
    if (job->renderer() != GcodeLayer::R_BUFFER_3_3)
        GTEST_SKIP() << "no OpenGL 3.3 renderer here";
    draw();
    ASSERT_EQ(GcodeLayer_3_3::pendingCount(), 0u);

    // Back to editing, the job dropped outside a frame.
    m_manager.setRenderMode(RM_MODEL_EDIT, true);
    m_manager.clearGcodeModel();
    ASSERT_EQ(job.use_count(), 1);
    m_gl.doneCurrent();
    job.reset();
    EXPECT_GT(GcodeLayer_3_3::pendingCount(), 0u);
    ASSERT_TRUE(m_gl.makeCurrent());
    m_fbo->bind();
    draw();
    EXPECT_EQ(GcodeLayer_3_3::pendingCount(), 0u);
}
