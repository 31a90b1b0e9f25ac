// Closing while the task thread works: a real slice, a real save of a large
// model and other tasks, with the question answered as a user would.

#include "src/ui/dialogs/TaskAbortMgr.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"

#include "src/back/TaskExportJob.h"
#include "src/ui/frame/WaitBox.h"
#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"
#include "tasks/DefaultSlice.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

using qxtest::TaskRecorder;
using qxtest::waitFor;

namespace {

QString text(TextId id) {
    return TextMgr::get(id);
}

// A save that starts writing only once the question has been answered, so
// the question always meets a running save, however fast the disk.
class HeldSave : public TaskSaveFile {
public:
    void run() override {
        while (!released) {
            QThread::msleep(5);
        }
        TaskSaveFile::run();
    }
    std::atomic<bool> released{false};
};

// An export that starts copying only once it is released or asked to stop.
class HeldExport : public TaskExportJob {
public:
    void abort() override {
        stopAsked = true;
        TaskExportJob::abort();
    }
    void run() override {
        while (!released && !stopAsked) {
            QThread::msleep(5);
        }
        TaskExportJob::run();
    }
    std::atomic<bool> released{false};
    std::atomic<bool> stopAsked{false};
};

class TaskAbortMgrTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = qxtest::viewFacade();
        ensureUiApp();
        ASSERT_TRUE(m_tmp.isValid());
        m_graph->newProj();
        m_abort = TaskAbortMgr::instance();
    }

    void TearDown() override {
        EXPECT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 180000));
        QCoreApplication::processEvents();
    }

    // A step that records whether the task thread still worked when the user
    // answered, then clicks.
    BoxScript::Step answer(const char* button, HeldSave* held = nullptr) {
        return [this, button, held](QWidget* box) {
            m_busyWhenAnswered = TaskMgr::instance()->isBusy();
            if (held) {
                held->released = true;
            }
            BoxScript::click(QString::fromLatin1(button))(box);
        };
    }

    // Starts slicing a 20 mm cube with the build's slicer program.
    void startSlice() {
        const QString cube = m_tmp.filePath(QStringLiteral("cube.stl"));
        ASSERT_TRUE(qxtest::writeCubeStl(cube, 20.0f));
        const auto models = qxtest::loadOnWorker(cube);
        ASSERT_EQ(models.size(), 1u);
        m_slice.setObjectName(QStringLiteral("slice"));
        ASSERT_TRUE(slicetest::armDefaultSlice(m_slice, models, m_tmp.path()));
        m_recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(&m_slice));
    }

    GraphMgr* m_graph = nullptr;
    TaskAbortMgr* m_abort = nullptr;
    QTemporaryDir m_tmp;
    TaskRecorder m_recorder;
    TaskSlice m_slice;
    std::atomic<bool> m_busyWhenAnswered{false};
};

TEST_F(TaskAbortMgrTest, AnIdleThreadOrAnotherTaskLetsTheCallerGoOnUnasked) {
    BoxScript script;
    EXPECT_TRUE(m_abort->abortAll());
    EXPECT_TRUE(m_abort->abortCom(3));

    BlockingTask load;
    ASSERT_TRUE(load.start());
    EXPECT_TRUE(m_abort->abortAll());
    EXPECT_TRUE(m_abort->abortCom(-1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(script.seen.empty());
    // Not aborted: it runs on.
    EXPECT_TRUE(TaskMgr::instance()->isBusy());
    EXPECT_FALSE(load.abortRequested());
}

TEST_F(TaskAbortMgrTest, NoKeepsASliceRunning) {
    startSlice();
    BoxScript script({answer("No")});
    EXPECT_FALSE(m_abort->abortAll());
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, text(TextId::TitleInformation));
    EXPECT_EQ(script.seen[0].text, text(TextId::MsgSliceTaskProgressAbort));
    ASSERT_TRUE(m_busyWhenAnswered) << "the slice ended before the question was answered";
    EXPECT_TRUE(TaskMgr::instance()->isBusy());
    TaskMgr::instance()->abortTask();
    EXPECT_TRUE(m_recorder.waitStoped(m_slice, 1, 180000));
}

// The wait for the stop lets the window draw: its box shows, and the GUI
// thread never goes without events for long.
TEST_F(TaskAbortMgrTest, YesAbortsASliceAndReturnsOnceItHasStopped) {
    startSlice();
    BoxScript script({answer("Yes")});
    GuiWatchdog dog;
    dog.start();
    EXPECT_TRUE(m_abort->abortAll());
    dog.stop();
    ASSERT_TRUE(m_busyWhenAnswered) << "the slice ended before the question was answered";
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    ASSERT_TRUE(m_recorder.waitStoped(m_slice));
    std::vector<std::string> ends;
    for (const std::string& e : m_recorder.events) {
        if (e.rfind("updated", 0) != 0) {
            ends.push_back(e);
        }
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"started slice", "aborted slice", "stoped slice"}));
}

// A save cannot be aborted: "Yes" waits until the file is complete, so a
// close that follows never cuts it short.
TEST_F(TaskAbortMgrTest, YesDuringASaveReturnsOnlyOnceTheFileIsComplete) {
    // Large enough that writing it takes a while after the answer.
    std::shared_ptr<qxmesh::Mesh> torus = qxmesh::Simple3DObject::makeTorus(40, 10, 400, 400);
    const size_t faces = torus->faceCount();
    qxmesh::MeshList meshes;
    meshes.emplace_back(torus, qxmesh::Matrix4::identity);
    const QString big = m_tmp.filePath(QStringLiteral("torus.stl"));
    ASSERT_EQ(
        qxmesh::STLParser().saveMesh(QFile::encodeName(big).toStdString(), meshes, true, nullptr),
        0);
    ASSERT_EQ(m_graph->loadModel(big, graph::ET_RIGHT, nullptr, nullptr), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_graph->getModelCnt(), 1);

    HeldSave save;
    save.setObjectName(QStringLiteral("save"));
    const QString out = m_tmp.filePath(QStringLiteral("out.stl"));
    QImage none;
    save.setFileName(none, out, true);
    // The save writes only once the waiting box has shown: the box is what
    // the user sees while the file is completed.
    QString waitingText;
    BoxScript script({answer("Yes"), [&](QWidget* w) {
                          if (auto* box = qobject_cast<WaitBox*>(w)) {
                              waitingText = box->label()->text();
                          }
                          save.released = true;
                      }});
    ASSERT_TRUE(TaskMgr::instance()->doTask(&save));
    GuiWatchdog dog;
    dog.start();
    EXPECT_TRUE(m_abort->abortAll());
    dog.stop();
    // The recorder names the task as its queued stop arrives: taken while
    // the save still lives.
    EXPECT_TRUE(m_recorder.waitStoped(save));
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text, text(TextId::MsgSavingFileTaskProgress));
    EXPECT_EQ(script.seen[1].className, "WaitBox");
    EXPECT_TRUE(waitingText.startsWith(text(TextId::TaskSavingFile))) << waitingText.toStdString();
    ASSERT_TRUE(m_busyWhenAnswered) << "the save ended before the question was answered";
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    // A binary STL: header, count and 50 bytes a face.
    EXPECT_EQ(QFileInfo(out).size(), qint64(84 + 50 * faces));
}

// A question about a task that ends while it is open stays open: only the
// user answers it. Answered "No" a while after the stop, the caller does not
// go on, and the task ran to its end.
TEST_F(TaskAbortMgrTest, AQuestionWhoseTaskEndsWaitsForTheUsersAnswer) {
    struct Case {
        const char* name;
        TextId question;
    };
    for (const Case& c : {Case{"slice", TextId::MsgSliceTaskProgressAbort},
                          Case{"save", TextId::MsgSavingFileTaskProgress}}) {
        SCOPED_TRACE(c.name);
        const bool slice = std::string(c.name) == "slice";
        HeldSave save;
        save.setObjectName(QStringLiteral("save"));
        const TaskBase& task = slice ? static_cast<const TaskBase&>(m_slice) : save;
        if (slice) {
            startSlice(); // ends by itself a few seconds on
        } else {
            ASSERT_TRUE(qxtest::writeCubeStl(m_tmp.filePath(QStringLiteral("in.stl")), 20.0f));
            m_graph->newProj();
            ASSERT_EQ(m_graph->loadModel(m_tmp.filePath(QStringLiteral("in.stl")), graph::ET_RIGHT,
                                         nullptr, nullptr),
                      0);
            QCoreApplication::processEvents();
            QImage none;
            save.setFileName(none, m_tmp.filePath(QStringLiteral("out.stl")), true);
            m_recorder.clear();
            ASSERT_TRUE(TaskMgr::instance()->doTask(&save));
        }
        // The question is left open; the save goes on once it shows.
        LeftOpenQuestion question([] { return !TaskMgr::instance()->isBusy(); });
        BoxScript script({question.take([&save] { save.released = true; })});
        EXPECT_FALSE(m_abort->abortAll()) << "the answer was not the user's";
        save.released = true;
        ASSERT_TRUE(m_recorder.waitStoped(task, 1, 180000));
        ASSERT_EQ(script.seen.size(), 1u) << "the task ended before it was asked about";
        EXPECT_EQ(script.seen[0].text, text(c.question));
        EXPECT_TRUE(question.outlived()) << "the task's end closed the question";
        EXPECT_FALSE(question.open());
        const auto events = m_recorder.of(task);
        EXPECT_NE(std::find(events.begin(), events.end(), "finished " + std::string(c.name)),
                  events.end());
    }
}

// The slice button's own question, asked without waiting, is the user's too:
// the slice's end leaves it open, and the next task is not aborted by it.
TEST_F(TaskAbortMgrTest, TheSliceButtonsQuestionOutlivesTheSlice) {
    startSlice(); // ends by itself a few seconds on
    LeftOpenQuestion question([] { return !TaskMgr::instance()->isBusy(); });
    BoxScript script({question.take()});
    m_abort->askAbortSlice();
    ASSERT_TRUE(m_recorder.waitStoped(m_slice, 1, 180000));
    ASSERT_TRUE(waitFor([&] { return script.done() && !question.open(); }, 60000));
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].text, text(TextId::MsgSliceTaskProgressAbort));
    EXPECT_TRUE(question.outlived()) << "the slice's end closed the question";
    const auto events = m_recorder.of(m_slice);
    EXPECT_NE(std::find(events.begin(), events.end(), "finished slice"), events.end());
}

// The user may stop waiting for a save that cannot be aborted: the caller
// does not go on, and the save still completes its file.
TEST_F(TaskAbortMgrTest, StoppingTheWaitForASaveKeepsTheCallerBack) {
    HeldSave save;
    save.setObjectName(QStringLiteral("save"));
    const QString out = m_tmp.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(m_tmp.filePath(QStringLiteral("in.stl")), 20.0f));
    ASSERT_EQ(m_graph->loadModel(m_tmp.filePath(QStringLiteral("in.stl")), graph::ET_RIGHT, nullptr,
                                 nullptr),
              0);
    QCoreApplication::processEvents();
    QImage none;
    save.setFileName(none, out, true);
    BoxScript script({answer("Yes"), [](QWidget* w) {
                          if (auto* box = qobject_cast<WaitBox*>(w)) {
                              box->stopButton()->click();
                          }
                      }});
    ASSERT_TRUE(TaskMgr::instance()->doTask(&save));
    EXPECT_FALSE(m_abort->abortAll());
    EXPECT_TRUE(TaskMgr::instance()->isBusy()) << "the save goes on";
    save.released = true;
    ASSERT_TRUE(m_recorder.waitStoped(save));
    EXPECT_EQ(QFileInfo(out).size(), qint64(84 + 50 * 12));
}

// An export is a save of the user's too: closing asks about it. "Yes" stops
// it and the chosen file keeps what it held; "No" lets it complete.
TEST_F(TaskAbortMgrTest, ClosingDuringAnExportAsksAndAStoppedOneLeavesTheFileAsItWas) {
    const QString source = m_tmp.filePath(QStringLiteral("job.gx"));
    QFile job(source);
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    job.write(QByteArray(1 << 20, ';'));
    job.close();
    struct Case {
        const char* answer;
        bool goesOn;
        QByteArray left;
    };
    for (const Case& c :
         {Case{"Yes", true, "earlier"}, Case{"No", false, QByteArray(1 << 20, ';')}}) {
        SCOPED_TRACE(c.answer);
        const QString target = m_tmp.filePath(QStringLiteral("out.gx"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        HeldExport task;
        task.setObjectName(QStringLiteral("export"));
        task.setArgs(source, target, false);
        m_recorder.clear();
        ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
        BoxScript script({answer(c.answer)});
        EXPECT_EQ(m_abort->abortAll(), c.goesOn);
        ASSERT_FALSE(script.seen.empty());
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgSavingFileTaskProgress));
        task.released = true;
        ASSERT_TRUE(m_recorder.waitStoped(task));
        const auto events = m_recorder.of(task);
        const std::string end = c.goesOn ? "aborted export" : "finished export";
        EXPECT_NE(std::find(events.begin(), events.end(), end), events.end());
        QFile left(target);
        ASSERT_TRUE(left.open(QIODevice::ReadOnly));
        EXPECT_EQ(left.readAll(), c.left);
    }
}

} // namespace
