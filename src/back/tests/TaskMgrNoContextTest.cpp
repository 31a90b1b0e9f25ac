// The task thread when it gets no OpenGL context: it says so once in the log
// and runs its tasks all the same. A process of its own, as the thread is
// started once per process.

#include "src/back/TaskMgr.h"

#include "support/QtApp.h"
#include "support/TaskRecorder.h"

#include "qxmesh/src/Log.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <string>

namespace {

// The application's tasks are static objects: the first one makes the task
// thread's object before the application object exists.
qxtest::ScriptTask g_static(QStringLiteral("static"));

void capture(qxmesh::LogLevel, const char* text, void* user) {
    *static_cast<std::string*>(user) += text;
}

TEST(TaskMgrNoContextTest, WithoutAContextTheWorkerSaysSoAndStillRunsTasks) {
    ensureQtApp();
    qxtest::TaskRecorder recorder;
    // Stored before the thread starts, run once it has.
    ASSERT_TRUE(TaskMgr::instance()->doTask(&g_static));
    EXPECT_FALSE(TaskMgr::instance()->doTask(&g_static));
    std::string log;
    qxmesh::setLogSink(&capture, &log);
    TaskMgr::instance()->init(nullptr);
    qxmesh::setLogSink(nullptr, nullptr);
    // The stored task may already be running and logging its start.
    EXPECT_NE(
        log.find("Task thread: no OpenGL context shared with the view; tasks run without one\n"),
        std::string::npos)
        << log;
    ASSERT_TRUE(recorder.waitStoped(g_static));
    EXPECT_EQ(g_static.runs, 1);

    bool current = true;
    qxtest::ScriptTask task(QStringLiteral("plain"), [&](qxtest::ScriptTask&) {
        current = QOpenGLContext::currentContext() != nullptr;
    });
    recorder.clear();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    ASSERT_TRUE(recorder.waitStoped(task));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"started plain", "finished plain", "stoped plain"}));
    EXPECT_FALSE(current);
}

} // namespace
