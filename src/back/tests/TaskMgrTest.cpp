// The task thread: one task at a time on a worker that shares OpenGL objects
// with the view, its signal order, its error codes and the hand-over of the
// busy flag to the receivers of the result signals.

#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "graph/src/MeshModel.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/Simple3DObject.h"

#include "support/QtApp.h"
#include "support/TaskRecorder.h"

#include <QGLWidget>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QThread>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using qxtest::ScriptTask;
using qxtest::TaskRecorder;
using qxtest::waitFor;

namespace {

// A model that tells whether its box still waits to be computed.
class ProbeModel : public graph::MeshModel {
public:
    using MeshModel::MeshModel;
    bool boxPending() const { return isAABBDirty(); }
};

QGLWidget* view() {
    return qxtest::startTaskThread();
}

class TaskMgrTest : public testing::Test {
protected:
    void SetUp() override { view(); }

    // Runs the task and waits for its taskStoped; the events it caused.
    std::vector<std::string> runToEnd(ScriptTask& task) {
        recorder.clear();
        EXPECT_TRUE(mgr->doTask(&task));
        EXPECT_TRUE(recorder.waitStoped(task));
        return recorder.events;
    }

    TaskMgr* mgr = TaskMgr::instance();
    TaskRecorder recorder;
};

TEST_F(TaskMgrTest, EachRunEndsWithOneResultThenStopedAndTheNextTaskRunsNormally) {
    const std::string oom = TextMgr::get(TextId::MsgOutOfMemoryAdvice).toStdString();
    struct Case {
        const char* name;
        std::function<void(ScriptTask&)> body;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"finished",
         [](ScriptTask& t) {
             t.progress(10);
             t.progress(90);
         },
         {"started finished", "updated finished 10 finished step",
          "updated finished 90 finished step", "finished finished", "stoped finished"}},
        {"twice",
         [](ScriptTask& t) {
             emit t.errored(TaskError{5, "first"});
             emit t.errored(TaskError{7, "second"});
         },
         {"started twice", "errored twice 7 second", "stoped twice"}},
        {"abortError",
         [](ScriptTask& t) {
             emit t.errored(TaskError{8, "failed"});
             emit t.aborted();
         },
         {"started abortError", "aborted abortError", "stoped abortError"}},
        {"badAlloc",
         [](ScriptTask&) { throw std::bad_alloc(); },
         {"started badAlloc", "errored badAlloc 3 " + oom, "stoped badAlloc"}},
        {"runtime",
         [](ScriptTask&) { throw std::runtime_error("x"); },
         {"started runtime", "errored runtime 2 x", "stoped runtime"}},
        {"int",
         [](ScriptTask&) { throw 1; },
         {"started int", "errored int 1 Unknown error!", "stoped int"}},
        // An exception overrides what the task reported before it.
        {"emitThenThrow",
         [](ScriptTask& t) {
             emit t.errored(TaskError{4, "reported"});
             throw std::runtime_error("thrown");
         },
         {"started emitThenThrow", "errored emitThenThrow 2 thrown", "stoped emitThenThrow"}},
    };
    ScriptTask next("next");
    for (const Case& c : cases) {
        ScriptTask task(c.name, c.body);
        EXPECT_EQ(runToEnd(task), c.expected) << c.name;
        EXPECT_EQ(runToEnd(next),
                  (std::vector<std::string>{"started next", "finished next", "stoped next"}))
            << "after " << c.name;
    }
}

TEST_F(TaskMgrTest, AReceiverOfTaskFinishedFindsTheThreadIdleAndStartsTheNextTask) {
    ScriptTask first("first");
    ScriptTask second("second");
    bool busyInside = true;
    bool accepted = false;
    QObject context;
    QObject::connect(mgr, &TaskMgr::taskFinished, &context, [&](TaskBase* t) {
        if (t == &first) {
            busyInside = mgr->isBusy();
            accepted = mgr->doTask(&second);
        }
    });
    ASSERT_TRUE(mgr->doTask(&first));
    ASSERT_TRUE(recorder.waitStoped(second));
    EXPECT_FALSE(busyInside);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(second.runs, 1);
}

TEST_F(TaskMgrTest, DoTaskWhileBusyIsRefusedAndTheRefusedTaskNeverRuns) {
    std::atomic<bool> release{false};
    ScriptTask blocking("blocking", [&](ScriptTask&) {
        while (!release) {
            QThread::msleep(1);
        }
    });
    ScriptTask refused("refused");
    ASSERT_TRUE(mgr->doTask(&blocking));
    EXPECT_TRUE(mgr->isBusy());
    EXPECT_EQ(mgr->runningTask(), &blocking);
    EXPECT_FALSE(mgr->doTask(&refused));
    EXPECT_EQ(mgr->runningTask(), &blocking);
    release = true;
    ASSERT_TRUE(recorder.waitStoped(blocking));
    EXPECT_EQ(mgr->runningTask(), nullptr);
    // A later run of another task must not pick the refused one up.
    ScriptTask later("later");
    ASSERT_TRUE(mgr->doTask(&later));
    ASSERT_TRUE(recorder.waitStoped(later));
    EXPECT_EQ(refused.runs, 0);
    EXPECT_TRUE(recorder.of(refused).empty());
}

TEST_F(TaskMgrTest, ATaskStartedByADirectReceiverDoesNotRenameTheEndedRun) {
    ScriptTask a("A");
    ScriptTask b("B");
    // Runs on the task thread, between the result signal and taskStoped.
    QObject::connect(
        mgr, &TaskMgr::taskFinished, mgr,
        [&](TaskBase* t) {
            if (t == &a) {
                EXPECT_TRUE(mgr->doTask(&b));
            }
        },
        Qt::DirectConnection);
    ASSERT_TRUE(mgr->doTask(&a));
    ASSERT_TRUE(recorder.waitStoped(b));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started A", "finished A", "stoped A",
                                                         "started B", "finished B", "stoped B"}));
    QObject::disconnect(mgr, &TaskMgr::taskFinished, mgr, nullptr);
}

TEST_F(TaskMgrTest, AbortReachesOnlyATaskThatCanBeAborted) {
    EXPECT_FALSE(mgr->canAbortTask());
    mgr->abortTask(); // idle: nothing to reach

    for (bool abortable : {false, true}) {
        std::atomic<bool> release{false};
        ScriptTask task("task", [&](ScriptTask& t) {
            while (!release && !t.abortRequested) {
                QThread::msleep(1);
            }
            if (t.abortRequested) {
                emit t.aborted();
            }
        });
        task.abortable = abortable;
        recorder.clear();
        ASSERT_TRUE(mgr->doTask(&task));
        EXPECT_EQ(mgr->canAbortTask(), abortable);
        mgr->abortTask();
        EXPECT_EQ(task.abortRequested, abortable);
        release = true;
        ASSERT_TRUE(recorder.waitStoped(task));
        EXPECT_EQ(recorder.events[1], abortable ? "aborted task" : "finished task");
        EXPECT_FALSE(mgr->canAbortTask());
    }
}

TEST_F(TaskMgrTest, WaitTaskReturnsOnceTheRunHasEnded) {
    ScriptTask task("slow", [](ScriptTask&) { QThread::msleep(30); });
    ASSERT_TRUE(mgr->doTask(&task));
    while (mgr->isBusy()) {
        mgr->waitTask(ULONG_MAX);
    }
    EXPECT_EQ(task.runs, 1);
    EXPECT_TRUE(recorder.waitStoped(task));
}

// The worker's context shares display lists with the view's: a list compiled
// by a task is drawn by the view's context.
TEST_F(TaskMgrTest, OpenGLObjectsMadeOnTheWorkerAreDrawnByTheView) {
    QGLWidget* widget = view();
    QOpenGLContext* viewContext = widget->context()->contextHandle();
    ASSERT_NE(viewContext, nullptr);

    GLuint list = 0;
    bool current = false;
    bool sharing = false;
    ScriptTask task("compile", [&](ScriptTask&) {
        QOpenGLContext* own = QOpenGLContext::currentContext();
        current = own != nullptr;
        sharing = own && QOpenGLContext::areSharing(own, viewContext);
        list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        glColor3f(0.0f, 1.0f, 0.0f);
        glBegin(GL_QUADS);
        glVertex2f(0.0f, 0.0f);
        glVertex2f(1.0f, 0.0f);
        glVertex2f(1.0f, 1.0f);
        glVertex2f(0.0f, 1.0f);
        glEnd();
        glEndList();
        glFinish();
    });
    ASSERT_TRUE(mgr->doTask(&task));
    ASSERT_TRUE(recorder.waitStoped(task));
    ASSERT_TRUE(current);
    EXPECT_TRUE(sharing);
    ASSERT_NE(list, 0u);

    widget->makeCurrent();
    QImage picture;
    {
        QOpenGLFramebufferObject fbo(32, 32);
        ASSERT_TRUE(fbo.bind());
        glViewport(0, 0, 32, 32);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glCallList(list);
        glFinish();
        picture = fbo.toImage();
        fbo.release();
    }
    glDeleteLists(list, 1);
    widget->doneCurrent();
    picture.save(QStringLiteral("TaskMgrTest-worker-list.png"));

    // The quad covers the upper right quarter (image rows run top down).
    EXPECT_EQ(picture.pixelColor(24, 8), QColor(0, 255, 0));
    EXPECT_EQ(picture.pixelColor(8, 24), QColor(0, 0, 0));
}

// The view draws on while a task reads the document: a box computed on
// demand by both at once would be a data race, so the start settles them.
TEST_F(TaskMgrTest, AStartFromTheGuiThreadSettlesTheDocumentsBoxesFirst) {
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    auto model = std::make_shared<ProbeModel>(qxmesh::Simple3DObject::makeCube(4.0f));
    scene->addModel(model);
    model->translate(qxmesh::Vector3(5, 0, 0), true);
    ASSERT_TRUE(model->boxPending());
    bool pendingInRun = true;
    ScriptTask task("reader", [&](ScriptTask&) { pendingInRun = model->boxPending(); });
    runToEnd(task);
    EXPECT_FALSE(pendingInRun);
    scene->removeModel(model);
}

// Last: the worker does not come back after it has ended.
TEST_F(TaskMgrTest, ExitDuringATaskTimesOutAndTheTaskStillCompletes) {
    std::atomic<bool> release{false};
    ScriptTask task("long", [&](ScriptTask&) {
        while (!release) {
            QThread::msleep(1);
        }
    });
    ASSERT_TRUE(mgr->doTask(&task));
    EXPECT_FALSE(mgr->exit(50));
    release = true;
    ASSERT_TRUE(recorder.waitStoped(task));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"started long", "finished long", "stoped long"}));
    EXPECT_TRUE(mgr->wait(10000));
    // Nothing would run a task now: it is refused, not silently kept.
    EXPECT_FALSE(mgr->doTask(&task));
}

} // namespace
