/*
 * Tests the G-code side of ModelManagerImpl: loading preview files by their extension, reading
 * print time and material, summarising a file without showing it, answering preview queries with
 * and without a shown job, and rendering thumbnails. Each test writes its job into a temporary
 * directory and loads it through the manager. The show helper then hands the resulting GcodeModel
 * to the Scene singleton, where the manager's preview getters look for it. TearDown resets the
 * graph singletons, so no scene or shader state carries over from one test into the next.
 */
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"

#include "gcode/tests/GcodeTestFiles.h"
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"

#include "qxmesh/src/MeshLoader.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>

using namespace graph;
using namespace gcodetest;

namespace {

// Ten layers, two tool changes, a declared range and mirror mode.
std::string tenLayers() {
    // The four header lines give getGcodeInformation a declared box, centred in X and Y
    // (-100..100, -75..75, 0..150). The M108 T1 / M108 T0 pair counts as two tool changes, and
    // each change is charged the per-change time passed to getGcodePrintTime.
    std::string text = "M118 X100 Y75 Z150\nM109 S210 T1\nM108 T1\nM108 T0\n";
    char line[96];
    for (int l = 1; l <= 10; ++l) {
        std::snprintf(line, sizeof line, ";layer:0.2\nG1 X0 Y0 Z%.1f F3000\nG1 X20 Y0 E%d\n",
                      0.2 * l, l);
        text += line;
    }
    return text;
}

std::string x3gJob() {
    // Three moves at Z 0.2; the second and third extrude to 1.0 and 2.0.
    return x3gMoveMm(0, 0, 0.2f) + x3gMoveMm(30, 0, 0.2f, 1.0) + x3gMoveMm(30, 30, 0.2f, 2.0);
}

class ModelManagerGcode : public testing::Test {
protected:
    // Clears the scene and other singletons that show() and the manager filled, so the next test
    // starts empty.
    void TearDown() override { test::resetGraphSingletons(); }

    QString write(const std::string& name, const std::string& bytes) {
        return QString::fromStdString(writeIn(m_dir, name, bytes));
    }

    // Loads the file and shows it in the scene.
    void show(const QString& path, const QString& displayName = QString()) {
        GcodeId id;
        ASSERT_EQ(m_manager.loadGcode(id, path, GTimeParam(), displayName, nullptr, nullptr), 0);
        // The preview getters answer from the scene's G-code model, so a loaded job must be added
        // here before they return anything.
        Singleton<Scene>::instance()->addGcodeModel(id.gcodeModel);
    }

    TempDir m_dir;
    ModelManagerImpl m_manager;
};

} // namespace

TEST_F(ModelManagerGcode, LoadsPreviewsByTheirExtension) {
    // One stray byte after an otherwise valid X3G job makes the X3G load fail with result 1.
    const std::string bad = x3gJob() + std::string(1, static_cast<char>(146));
    struct Case {
        const char* name;
        std::string bytes; // none: the file is not written
        int result;
        const char* message; // %s: the path, or the extension
        int frameMode;       // after loading, from 7
    };
    const Case cases[] = {
        {"job.gcode", tenLayers(), 0, "", 2},
        {"job.G", tenLayers(), 0, "", 2},
        {"job.gx", gxBytes(600, 1000, 0, tenLayers()), 0, "", 2},
        {"job.x3g", x3gJob(), 0, "", 7},
        {"missing.gcode", "", 1, "Fail To Load Gcode Model(%s)!\n", 7},
        {"bad.x3g", bad, 1, "Fail To Load X3G Model(%s)!\n", 7},
        {"notes.txt", "text", 4, "Unknown File Type(txt)\n", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            c.bytes.empty() ? QString::fromStdString(m_dir.file(c.name)) : write(c.name, c.bytes);
        GcodeId id;
        // These are sentinels. A successful load sets kind to 0 and sets frameMode to 2 for text
        // and gx jobs. An X3G load and every failure leave frameMode at 7.
        id.frameMode = 7;
        id.kind = 5;
        // The failure messages go to stdout, so they are captured and searched below.
        testing::internal::CaptureStdout();
        const int result = m_manager.loadGcode(id, path, GTimeParam(), QString(), nullptr, nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        const std::shared_ptr<GcodeModel> model = id.gcodeModel;
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(id.frameMode, c.frameMode);
        if (c.result == 0) {
            ASSERT_TRUE(model);
            EXPECT_EQ(id.kind, 0);
            // With an empty display name, the model is named by its full path.
            EXPECT_EQ(model->name(), path.toStdString());
            EXPECT_GT(model->layerCount(), 0);
        } else {
            EXPECT_FALSE(model);
            char expected[512];
            // The unknown-type message has no %s, so snprintf copies it unchanged.
            std::snprintf(expected, sizeof expected, c.message, path.toUtf8().constData());
            EXPECT_NE(log.find(expected), std::string::npos) << log;
        }
    }
}

// A "gx" header's time already holds the extruder changes; a display name
// other than "gx" makes them count again, while the file path stays the file's.
TEST_F(ModelManagerGcode, PrintTimeFollowsTheNameShown) {
    // The header values 600, 1000 and 500 read back as a print time of 10 (600 / 60), 1.0 right
    // material and 0.5 left material.
    const QString gx = write("job.gx", gxBytes(600, 1000, 500, tenLayers()));
    show(gx);
    // Under its own "gx" name, the header time is returned as it is: the 30 per tool change is not
    // added.
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintTime(30.0f), 10.0f);
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintMaterial(ET_RIGHT), 1.0f);
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintMaterial(ET_LEFT), 0.5f);

    Singleton<Scene>::instance()->clearGcodeModel();
    show(gx, QString::fromUtf8("part\xC3\xA9.gcode"));
    // Shown under another name, the two tool changes add 2 × 30 / 60 = 1 to the header's 10, yet
    // the manager still reports the real file path.
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintTime(30.0f), 10.0f + 2 * 30.0f / 60.0f);
    EXPECT_EQ(m_manager.getGcodeFilePath(), gx);
    EXPECT_EQ(Singleton<Scene>::instance()->gcodeModel()->name(), "part\xC3\xA9.gcode");

    // A G-code file's planned time gets the changes too.
    Singleton<Scene>::instance()->clearGcodeModel();
    show(write("job.gcode", tenLayers()));
    const float planned = Singleton<Scene>::instance()->gcodeModel()->getTimeConsume();
    EXPECT_GT(planned, 0.0f);
    // A planned G-code time also gets the two changes: 2 × 30 / 60 = 1.
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintTime(30.0f), planned + 1.0f);
}

TEST_F(ModelManagerGcode, SummarisesAFileWithoutShowingIt) {
    GcodeInfo info;
    // Planned even for "gx"; both extruders print the mirrored job.
    ASSERT_EQ(m_manager.getGcodeInformation(write("job.gx", gxBytes(600, 1000, 0, tenLayers())),
                                            GTimeParam(), 45.0f, info),
              0);
    EXPECT_EQ(info.frameMode, 2);
    // The job's final E10 reads as 0.010, and the mirror mode copies it to the left extruder.
    EXPECT_NEAR(info.filamentR, 0.010f, 1e-6f);
    EXPECT_FLOAT_EQ(info.filamentL, info.filamentR);
    EXPECT_GT(info.printTime, 1.5f);        // two changes of 45 s
    EXPECT_LT(info.printTime, 1.5f + 1.0f); // and under a minute of moves
    // The box comes from the M118 range, centred in X and Y, not from the moves themselves.
    EXPECT_EQ(info.box.min, qxmesh::Vector3(-100, -75, 0));
    EXPECT_EQ(info.box.max, qxmesh::Vector3(100, 75, 150));
    EXPECT_EQ(Singleton<Scene>::instance()->gcodeModel(), nullptr);

    // It is preset to a non-zero value so that the X3G summary is seen to write 0 back.
    info.frameMode = 1;
    ASSERT_EQ(m_manager.getGcodeInformation(write("job.x3g", x3gJob()), GTimeParam(), 45.0f, info),
              0);
    EXPECT_EQ(info.frameMode, 0);
    EXPECT_NEAR(info.filamentR, 0.002f, 1e-5f); // whole steps
    EXPECT_FLOAT_EQ(info.filamentL, 0.0f);

    // A failing call must leave its output alone; -5 is a value no real summary produces.
    GcodeInfo untouched;
    untouched.printTime = -5.0f;
    testing::internal::CaptureStdout();
    // A missing file returns 1 and an unknown extension returns 4, and neither writes into the
    // GcodeInfo.
    EXPECT_EQ(m_manager.getGcodeInformation(QString::fromStdString(m_dir.file("gone.gcode")),
                                            GTimeParam(), 45.0f, untouched),
              1);
    EXPECT_EQ(
        m_manager.getGcodeInformation(write("notes.txt", "x"), GTimeParam(), 45.0f, untouched), 4);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Unknown File Type(txt)\n"), std::string::npos) << log;
    EXPECT_FLOAT_EQ(untouched.printTime, -5.0f);
}

TEST_F(ModelManagerGcode, PreviewQuestionsWithoutAJobAnswerNothing) {
    EXPECT_EQ(m_manager.getGcodeLayerCount(), 0);
    // With no job, the current layer is -1, while every count is 0.
    EXPECT_EQ(m_manager.getGcodeCurrentLayer(), -1);
    EXPECT_EQ(m_manager.getGcodeCurrentLayerItemCount(), 0);
    EXPECT_EQ(m_manager.getGcodeCurrentLayerItem(), 0);
    EXPECT_EQ(m_manager.getGcodeLayerItemCount(0), 0);
    EXPECT_EQ(m_manager.getGcodeRenderMode(), GRM_STRUCTURE);
    EXPECT_FLOAT_EQ(m_manager.getGcodeCurrentHeight(), 0.0f);
    EXPECT_FALSE(m_manager.isGcodeCurrentLayerOnly());
    EXPECT_FALSE(m_manager.isGcodeRetractionVisible());
    EXPECT_FALSE(m_manager.isGcodeTravelVisible());
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintTime(30.0f), 0.0f);
    EXPECT_FLOAT_EQ(m_manager.getGcodePrintMaterial(ET_RIGHT), 0.0f);
    EXPECT_TRUE(m_manager.getGcodeFilePath().isEmpty());
    float x = 1, y = 1, z = 1;
    m_manager.getGcodeCurrentPos(x, y, z);
    // All three coordinates are zeroed rather than left at 1.
    EXPECT_EQ(x + y + z, 0.0f);
    std::string text = "old";
    int line = 3;
    m_manager.getGcodeText(0, 0, text, line);
    EXPECT_TRUE(text.empty());
    // The text is cleared and the line is set to -1 when there is nothing to read.
    EXPECT_EQ(line, -1);
    float low = 7, high = 8;
    // Without a job the range call returns false and leaves both outputs as they were.
    EXPECT_FALSE(m_manager.getGcodeLayerHeightRange(low, high));
    EXPECT_EQ(low, 7.0f);
    EXPECT_EQ(high, 8.0f);
    m_manager.setGcodeCurrentLayer(3); // nothing to set, nothing breaks
    m_manager.setGcodeRenderMode(GRM_SPEED);
    // The render-mode setter is ignored with no job, so the default GRM_STRUCTURE stays.
    EXPECT_EQ(m_manager.getGcodeRenderMode(), GRM_STRUCTURE);
}

TEST_F(ModelManagerGcode, PreviewQuestionsReachTheJobShown) {
    show(write("job.gcode", tenLayers()));
    EXPECT_EQ(m_manager.getGcodeLayerCount(), 10);
    // A freshly shown job starts on its last layer, index 9 of 10.
    EXPECT_EQ(m_manager.getGcodeCurrentLayer(), 9);
    // The setter takes a one-based layer and the getter answers zero-based: 5 reads back as 4,
    // whose height is 0.2 × 5 = 1.0.
    m_manager.setGcodeCurrentLayer(5);
    EXPECT_EQ(m_manager.getGcodeCurrentLayer(), 4);
    EXPECT_FLOAT_EQ(m_manager.getGcodeCurrentHeight(), 1.0f);
    EXPECT_EQ(m_manager.getGcodeCurrentLayerItemCount(), 3);
    // The item index is likewise one-based in and zero-based out. Item 1 is the layer's "G1 X0 Y0
    // Z1.0" move, hence x 0 and z 1.0.
    m_manager.setGcodeCurrentLayerItem(2);
    EXPECT_EQ(m_manager.getGcodeCurrentLayerItem(), 1);
    float x = 0, y = 0, z = 0;
    m_manager.getGcodeCurrentPos(x, y, z);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    // A layer of -1 selects the last layer again.
    m_manager.setGcodeCurrentLayer(-1);
    EXPECT_EQ(m_manager.getGcodeCurrentLayer(), 9);

    m_manager.setGcodeRenderMode(GRM_HEIGHT);
    EXPECT_EQ(m_manager.getGcodeRenderMode(), GRM_HEIGHT);
    m_manager.setGcodeCurrentLayerOnly(true);
    m_manager.setGcodeRetractionVisible(true);
    m_manager.setGcodeTravelVisible(true);
    EXPECT_TRUE(m_manager.isGcodeCurrentLayerOnly());
    EXPECT_TRUE(m_manager.isGcodeRetractionVisible());
    EXPECT_TRUE(m_manager.isGcodeTravelVisible());

    EXPECT_EQ(m_manager.getGcodeLayerItemCount(9), 3);
    std::string text;
    int line = 0;
    // Layer index 9, item 2 is the third line of layer 10. It comes back without its newline, and
    // 34 is its one-based file line.
    m_manager.getGcodeText(9, 2, text, line);
    EXPECT_EQ(text, "G1 X20 Y0 E10");
    EXPECT_EQ(line, 34);
    float low = 0, high = 0;
    // Every ";layer:0.2" marker declares the same thickness, so the low and high ends are both
    // 0.2.
    EXPECT_TRUE(m_manager.getGcodeLayerHeightRange(low, high));
    EXPECT_FLOAT_EQ(low, 0.2f);
    EXPECT_FLOAT_EQ(high, 0.2f);
    EXPECT_NEAR(m_manager.getGcodePrintMaterial(ET_RIGHT), 0.010f, 1e-6f);
}

// Thumbnails draw, so they need a context.
class ModelManagerThumbnail : public ModelManagerGcode {
protected:
    void SetUp() override {
        // Shaders can only be built with a current GL context. Their initialisation output is
        // captured only to keep it out of the test log.
        ASSERT_TRUE(m_gl.makeCurrent());
        testing::internal::CaptureStdout();
        ShaderManager::instance()->initialize();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        // The scene and manager state is reset before the shaders it may still refer to.
        ModelManagerGcode::TearDown();
        ShaderManager::resetForTests();
    }

    graphtest::GlContext m_gl;
};

TEST_F(ModelManagerThumbnail, PicturesTheSceneOnlyWhenItHoldsModels) {
    QImage image(7, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    // With an empty scene the call fails, and the image is neither resized nor repainted.
    EXPECT_FALSE(m_manager.getModelImage(image, 64, 48, false, 0.1f, true));
    EXPECT_EQ(image.size(), QSize(7, 7));
    EXPECT_EQ(image.pixel(3, 3), QColor(Qt::red).rgb());

    Singleton<Scene>::instance()->addModel(std::make_shared<MeshModel>(
        test::makeBoxMesh(qxmesh::Vector3(0, 0, 0), qxmesh::Vector3(10, 10, 10))));
    ASSERT_TRUE(m_manager.getModelImage(image, 64, 48, false, 0.1f, true));
    EXPECT_EQ(image.size(), QSize(64, 48));
    // The background comes back fully transparent, while the box at the centre is opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(32, 24)), 255);
}

TEST_F(ModelManagerThumbnail, PicturesAModelFileWithoutAddingItToTheScene) {
    // Far off the origin: the picture centres it all the same.
    const std::string stl = m_dir.file("part.stl");
    // The box spans 300..310, 300..320 and 40..60.
    ASSERT_EQ(qxmesh::MeshLoader::saveMesh(
                  stl,
                  {{test::makeBoxMesh(qxmesh::Vector3(300, 300, 40), qxmesh::Vector3(310, 320, 60)),
                    qxmesh::Matrix4::identity}},
                  true, nullptr, nullptr),
              0);
    QImage image;
    ASSERT_TRUE(
        m_manager.getModelFileImage(QString::fromStdString(stl), image, 80, 80, 0.2f, false));
    EXPECT_EQ(image.size(), QSize(80, 80));
    // This picture has an opaque black background, and the centre pixel shows the model.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(40, 40), qRgb(0, 0, 0));
    // The picture is taken without adding the model to the scene.
    EXPECT_TRUE(Singleton<Scene>::instance()->getModels().empty());

    testing::internal::CaptureStdout();
    // A file of unknown type yields no picture; the loader's message is captured and dropped.
    EXPECT_FALSE(m_manager.getModelFileImage(write("notes.txt", "x"), image, 80, 80, 0.2f, false));
    testing::internal::GetCapturedStdout();
}
