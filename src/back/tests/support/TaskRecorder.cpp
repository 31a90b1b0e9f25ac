/*
 * Starts the task thread once per process over a hidden GL widget's context, and records the task
 * manager's signals as text lines so tests can wait for and inspect them. The signals reach the
 * recorder's lambdas only while the GUI thread runs its event loop, which waitFor does while it
 * polls. Each recorder connects through its own QObject member, so its connections end when it is
 * destroyed. ScriptTask counts its runs and calls the test's body on the task thread.
 */
#include "support/TaskRecorder.h"

#include "src/back/TaskMgr.h"

#include "support/QtApp.h"

#include <QGLWidget>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace qxtest {

QGLWidget* startTaskThread() {
    // The static initializer runs once, so TaskMgr::init is never called twice however many tests
    // ask for the thread.
    static QGLWidget* widget = [] {
        ensureGlQtApp();
        auto* w = new QGLWidget; // lives as long as the process, as the view does
        w->resize(64, 64);
        TaskMgr::instance()->init(w->context());
        return w;
    }();
    return widget;
}

bool waitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        // The condition is checked before each pump, so the result is false only once the time has
        // passed with the condition still unmet. Pumping events delivers the queued task signals
        // that the condition usually waits on.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

namespace {

// A null task still yields a name word, so every event line keeps its "kind name" shape.
std::string nameOf(TaskBase* task) {
    return task ? task->objectName().toStdString() : std::string("(null)");
}

} // namespace

TaskRecorder::TaskRecorder() {
    TaskMgr* mgr = TaskMgr::instance();
    QObject::connect(mgr, &TaskMgr::taskStarted, &m_context,
                     [this](TaskBase* t) { events.push_back("started " + nameOf(t)); });
    QObject::connect(mgr, &TaskMgr::taskUpdated, &m_context, [this](TaskBase* t, TaskStatus s) {
        events.push_back("updated " + nameOf(t) + " " + std::to_string(s.percent) + " " +
                         s.text.toStdString());
    });
    QObject::connect(mgr, &TaskMgr::taskErrored, &m_context, [this](TaskBase* t, TaskError e) {
        events.push_back("errored " + nameOf(t) + " " + std::to_string(e.code) + " " +
                         e.text.toStdString());
    });
    QObject::connect(mgr, &TaskMgr::taskAborted, &m_context,
                     [this](TaskBase* t) { events.push_back("aborted " + nameOf(t)); });
    QObject::connect(mgr, &TaskMgr::taskFinished, &m_context,
                     [this](TaskBase* t) { events.push_back("finished " + nameOf(t)); });
    QObject::connect(mgr, &TaskMgr::taskStoped, &m_context,
                     [this](TaskBase* t) { events.push_back("stoped " + nameOf(t)); });
}

TaskRecorder::~TaskRecorder() = default;

bool TaskRecorder::waitStoped(const TaskBase& task, int count, int ms) {
    const std::string stoped = "stoped " + task.objectName().toStdString();
    // Exact string equality, so a task whose name is a prefix of another's is not counted.
    return waitFor([&] { return std::count(events.begin(), events.end(), stoped) >= count; }, ms);
}

std::vector<std::string> TaskRecorder::of(const TaskBase& task) const {
    const std::string name = task.objectName().toStdString();
    std::vector<std::string> out;
    for (const std::string& e : events) {
        // For "updated load 50 text", space is 7 and end is 12, so the 4 characters "load" are
        // compared. For "started load", end is npos and the whole rest is compared.
        const auto space = e.find(' ');
        const auto end = e.find(' ', space + 1);
        if (e.compare(space + 1, end == std::string::npos ? std::string::npos : end - space - 1,
                      name) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

ScriptTask::ScriptTask(const QString& name, std::function<void(ScriptTask&)> b)
    : body(std::move(b)) {
    setObjectName(name);
}

void ScriptTask::run() {
    // Counted before the body runs, so a body sees its own run already included.
    ++runs;
    if (body) {
        body(*this);
    }
}

} // namespace qxtest
