#pragma once

#include "src/back/TaskBase.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

class QGLWidget;
class TaskMgr;

namespace qxtest {

// The process's view widget with the task thread started over its context
// (TaskMgr::init runs once per process): the application on the X display,
// so run under xvfb-run.
QGLWidget* startTaskThread();

// Spins the GUI thread's event loop until the condition holds or the time is
// up; whether it holds.
bool waitFor(const std::function<bool()>& condition, int ms = 20000);

// Every signal of the task thread as the GUI thread receives it (queued), as
// "started A", "updated A 50 text", "errored A 5 text", "aborted A",
// "finished A", "stoped A" with the tasks' object names.
class TaskRecorder {
public:
    TaskRecorder();
    ~TaskRecorder();

    std::vector<std::string> events;
    // Waits until `count` runs of the task have sent taskStoped.
    bool waitStoped(const TaskBase& task, int count = 1, int ms = 60000);
    // The events of one task, in order.
    std::vector<std::string> of(const TaskBase& task) const;
    // How many events of this kind ("started", "aborted", ...) came, of any task.
    long count(const std::string& kind) const {
        return std::count_if(events.begin(), events.end(), [&kind](const std::string& e) {
            return e.compare(0, kind.size(), kind) == 0 && e.size() > kind.size() &&
                   e[kind.size()] == ' ';
        });
    }
    void clear() { events.clear(); }

private:
    QObject m_context; // on the GUI thread, so every call is queued there
};

// A task whose work a test writes: it runs `body` on the task thread.
class ScriptTask : public TaskBase {
public:
    explicit ScriptTask(const QString& name, std::function<void(ScriptTask&)> body = nullptr);

    QString description() const override { return QStringLiteral("Script"); }
    bool canAbort() const override { return abortable; }
    void abort() override { abortRequested = true; }
    void run() override;

    void progress(int percent) { report(percent, objectName() + QStringLiteral(" step")); }

    std::function<void(ScriptTask&)> body;
    bool abortable = false;
    std::atomic<bool> abortRequested{false};
    std::atomic<int> runs{0};
};

} // namespace qxtest
