// Loading lists of files on the task thread into the document and the
// preview, as the open dialog and the slicing aid start it.

#include "src/back/TaskLoadFile.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include "graph/src/Color.h"
#include "graph/src/ColorManager.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <QFile>
#include <QGLWidget>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLFramebufferObject>
#include <QTemporaryDir>
#include <QVector3D>

#include <gtest/gtest.h>

using qxtest::TaskRecorder;

namespace {

// Each test gets a fresh document in model-edit mode, a temporary folder removed with the fixture,
// and one task named "load", so events read as "started load" and the like.
class TaskLoadFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = qxtest::viewFacade();
        m_graph->setRenderMode(graph::RM_MODEL_EDIT);
        m_graph->newProj();
        m_task.setObjectName(QStringLiteral("load"));
    }

    QString file(const QString& name) const { return m_tmp.filePath(name); }

    // Runs the load and waits until its results are in the document.
    std::vector<std::string> load(const QStringList& files, bool sceneName = false) {
        // The same task object is reused, so every call sets its arguments anew, including the
        // extruder ET_RIGHT and the scene-name flag.
        m_task.setArgs(files, graph::GTimeParam(), graph::ET_RIGHT, sceneName);
        m_recorder.clear();
        EXPECT_TRUE(TaskMgr::instance()->doTask(&m_task));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void; the result holds every recorded event, progress updates included.
        EXPECT_TRUE(m_recorder.waitStoped(m_task));
        return m_recorder.events;
    }

    GraphMgr* m_graph = nullptr;
    QTemporaryDir m_tmp;
    TaskLoadFile m_task;
    TaskRecorder m_recorder;
};

TEST_F(TaskLoadFileTest, AMixedListLoadsModelsAndGcodeSkipsTextAndReportsTheMissingFile) {
    // The list mixes two STL files (one with an upper-case suffix), a G-code file of 10 layers, a
    // text file and a file that does not exist.
    ASSERT_TRUE(qxtest::writeCubeStl(file("cube.stl"), 20.0f));
    ASSERT_TRUE(qxtest::writeCubeStl(file("MODEL.STL"), 10.0f));
    ASSERT_TRUE(qxtest::writeGcode(file("part.gcode"), 10));
    QFile notes(file("notes.txt"));
    // The text file is given content so it is skipped as text, not reported as an empty file.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a model\n") > 0);
    notes.close();
    const QStringList files = {file("cube.stl"), file("MODEL.STL"), file("part.gcode"),
                               file("notes.txt"), file("missing.stl")};

    // Emitted on the task thread, where the list is kept under its lock.
    QMutex openedLock;
    QStringList announced;
    // The connection is kept so it can be cut after the load; the lambda refers to locals of this
    // test and must not outlive them.
    const QMetaObject::Connection watch =
        QObject::connect(&m_task, &TaskLoadFile::fileOpened, [&](const QString& path) {
            QMutexLocker lock(&openedLock);
            announced << path;
        });
    const std::vector<std::string> events = load(files);
    QObject::disconnect(watch);
    const std::string loading = TextMgr::get(TextId::TaskLoadingFile).toStdString();
    const std::string failed = TextMgr::get(TextId::MsgLoadFileFailed).toStdString();
    std::vector<std::string> ends;
    std::vector<std::string> firstUpdates; // the -1 report of each file
    for (const std::string& e : events) {
        // rfind(prefix, 0) == 0 is a prefix test; substr(16) drops "updated load -1 ", which is 7
        // + 1 + 4 + 1 + 2 + 1 = 16 characters, leaving the message.
        if (e.rfind("updated load -1 ", 0) == 0) {
            firstUpdates.push_back(e.substr(16));
        } else if (e.rfind("updated", 0) != 0) {
            ends.push_back(e);
        }
    }
    // The reader's reason under the message.
    EXPECT_EQ(ends, (std::vector<std::string>{"started load",
                                              "errored load 5 " + failed + " " +
                                                  file("missing.stl").toStdString() +
                                                  "\nthe file cannot be opened: No such file "
                                                  "or directory",
                                              "stoped load"}));
    // Only the files that opened are announced.
    QMutexLocker lock(&openedLock);
    // The text file and the missing file are never announced.
    EXPECT_EQ(announced, (QStringList{file("cube.stl"), file("MODEL.STL"), file("part.gcode")}));
    std::vector<std::string> expectedUpdates;
    // Every file in the list, the text file and the missing one included, gets its "loading"
    // report, in list order.
    for (const QString& f : files) {
        expectedUpdates.push_back(loading + " " + f.toStdString());
    }
    EXPECT_EQ(firstUpdates, expectedUpdates);

    // Two models from the two STL files, and the G-code's 10 layers in the preview.
    EXPECT_EQ(m_graph->getModelCnt(), 2);
    EXPECT_EQ(m_graph->getGcodeLayerCnt(), 10);
    GraphMgr::Models models;
    m_graph->getModelList(models);
    for (const auto& model : models) {
        EXPECT_EQ(m_graph->getModelExtruder(model), graph::ET_RIGHT);
    }
    // One undo takes each file's models out again.
    m_graph->undoEdit();
    // After one undo, one of the two models is left.
    EXPECT_EQ(m_graph->getModelCnt(), 1);
}

// A file no reader can read fails with the reader's reason under the
// message, in the STEP import's words as in the mesh readers'.
TEST_F(TaskLoadFileTest, AFileNoReaderCanReadFailsWithTheReadersReason) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // 5000 pseudo-random bytes from a fixed seed, the same on every run, each taken from the top
    // byte of the state.
    QByteArray noise(5000, '\0');
    quint32 seed = 109;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    // Random bytes behind a STEP suffix get the STEP reason, and a zero-byte OBJ gets the
    // empty-file reason.
    const Case cases[] = {
        {"random.stp", noise, "the STEP file cannot be read or holds no shapes"},
        {"empty.obj", QByteArray(), "the file is empty"},
    };
    const std::string failed = TextMgr::get(TextId::MsgLoadFileFailed).toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(file(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        std::vector<std::string> errors;
        // Only error events are kept, and exactly one is expected for the single-file list.
        for (const std::string& e : load({file(c.name)})) {
            if (e.rfind("errored", 0) == 0) {
                errors.push_back(e);
            }
        }
        EXPECT_EQ(errors, std::vector<std::string>{"errored load 5 " + failed + " " +
                                                   file(c.name).toStdString() + "\n" + c.reason});
    }
}

// Several files of one list that fail are all told, each with its reason, in
// the one error the run ends with; the file between them still loads.
TEST_F(TaskLoadFileTest, EveryFileOfAListThatFailsIsToldNotOnlyTheLast) {
    // A zero-byte STL, then a text STL whose facet line cannot be parsed, with a valid cube
    // between them.
    QFile empty(file("empty.stl"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile garbage(file("garbage.stl"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) &&
                garbage.write("solid x\nfacet garbage\n") > 0);
    garbage.close();
    ASSERT_TRUE(qxtest::writeCubeStl(file("cube.stl"), 20.0f));

    std::vector<std::string> errors;
    for (const std::string& e : load({file("empty.stl"), file("cube.stl"), file("garbage.stl")})) {
        if (e.rfind("errored", 0) == 0) {
            errors.push_back(e);
        }
    }
    const std::string failed = TextMgr::get(TextId::MsgLoadFileFailed).toStdString();
    // Both failures, in list order, each written as "message path\nreason", are joined by a blank
    // line into the one error; the cube loads, so one model remains.
    EXPECT_EQ(errors,
              std::vector<std::string>{"errored load 5 " + failed + " " +
                                       file("empty.stl").toStdString() + "\nthe file is empty\n\n" +
                                       failed + " " + file("garbage.stl").toStdString() +
                                       "\nno triangle could be read from the file"});
    EXPECT_EQ(m_graph->getModelCnt(), 1);
}

TEST_F(TaskLoadFileTest, WithTheSceneNameFlagASlicedFileShowsUnderTheDocumentsName) {
    ASSERT_TRUE(qxtest::writeCubeStl(file("part.stl"), 10.0f));
    // The first load sets the scene name to the loaded file's path.
    load({file("part.stl")});
    ASSERT_EQ(m_graph->getSceneName(), file("part.stl"));

    const QStringList files = {file("preview_123.gx"), file("PREVIEW_124.GCODE"),
                               file("other.stl")};
    m_task.setArgs(files, graph::GTimeParam(), graph::ET_NONE, true);
    // With the flag, names starting with preview_ in either case show as the scene's base name
    // plus their suffix in lower case (PREVIEW_124.GCODE becomes part.gcode); other files keep
    // their full path.
    EXPECT_EQ(m_task.showNames(), (QStringList{"part.gx", "part.gcode", file("other.stl")}));
    m_task.setArgs(files, graph::GTimeParam(), graph::ET_NONE, false);
    EXPECT_EQ(m_task.showNames(), files);
}

TEST_F(TaskLoadFileTest, AnEmptyListFinishesAtOnce) {
    // No update events are expected either: the run starts, finishes and stops.
    EXPECT_EQ(load({}), (std::vector<std::string>{"started load", "finished load", "stoped load"}));
    EXPECT_EQ(m_graph->getModelCnt(), 0);
}

// The model's display lists are made on the task thread, in its context; the
// view's context draws them.
TEST_F(TaskLoadFileTest, ACubeLoadedOnTheWorkerIsDrawnByTheView) {
    const graph::Color green(0.0f, 1.0f, 0.0f);
    // The right extruder's model colour is set to pure green before the load, so the drawn cube
    // can be told apart by colour.
    graph::Singleton<graph::ColorManager>::instance()->setModelColor(graph::ET_RIGHT, green);
    ASSERT_TRUE(qxtest::writeCubeStl(file("cube.stl"), 20.0f));
    QGLWidget* view = qxtest::startTaskThread();
    const int width = 400;
    const int height = 300;

    // Renders the scene from the top into a 400 × 300 offscreen framebuffer with the view's
    // context current, and returns the picture.
    auto draw = [&] {
        view->makeCurrent();
        QOpenGLFramebufferObject fbo(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
        fbo.bind();
        m_graph->setViewport(0, 0, width, height);
        m_graph->setTopView();
        m_graph->render();
        QImage picture = fbo.toImage();
        fbo.release();
        return picture;
    };
    // The picture of the empty scene, kept for comparison.
    const QImage empty = draw();

    load({file("cube.stl")});
    ASSERT_EQ(m_graph->getModelCnt(), 1);
    // With the pick cleared, the cube is drawn as an unpicked model.
    m_graph->clearPickedModel();
    const QImage picture = draw();
    // Saved in the working folder for inspection.
    picture.save(QStringLiteral("TaskLoadFileTest-cube.png"));

    QVector3D min, max;
    m_graph->getModelAabb(min, max, false);
    // The centre of the top face of the model's box is projected to a viewport position.
    const qxmesh::Vector3 top((min.x() + max.x()) / 2, (min.y() + max.y()) / 2, max.z());
    const qxmesh::Vector3 at = graph::Singleton<graph::Scene>::instance()->sceneToViewport(top);
    const int x = static_cast<int>(at.x);
    // The viewport's y grows upward from the bottom, so y = 0 maps to image row 299.
    const int y = height - 1 - static_cast<int>(at.y); // image rows run top down
    ASSERT_TRUE(picture.rect().contains(x, y));
    const QColor seen = picture.pixelColor(x, y);
    const QColor before = empty.pixelColor(x, y);
    EXPECT_NE(seen, before);
    // Lit, but green: the model's colour.
    EXPECT_GT(seen.green(), 100) << seen.name().toStdString();
    EXPECT_LT(seen.red(), seen.green() / 2) << seen.name().toStdString();
    EXPECT_LT(seen.blue(), seen.green() / 2) << seen.name().toStdString();
    // Far from the cube the picture is what it was.
    EXPECT_EQ(picture.pixelColor(2, 2), empty.pixelColor(2, 2));
}

} // namespace
