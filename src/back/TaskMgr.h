#pragma once

#include "src/back/DblEvent.h"
#include "src/back/Singleton.h"
#include "src/back/TaskError.h"
#include "src/back/TaskStatus.h"
#include "src/back/WaitEvent.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class QGLContext;
class TaskBase;

// The one worker thread that runs every long operation, one task at a time.
// It owns an OpenGL context that shares display lists and textures with the
// 3-D view's, so models loaded here can be drawn by the view.
//
// Threads: init, doTask, isBusy, runningTask, waitTask, canAbortTask,
// abortTask and exit are called on the GUI thread (doTask also from a receiver
// of the result signals, on either thread); run() and the slots run on the
// worker. The busy flag is the hand-over between them. All signals are
// emitted on the worker; receivers on the GUI thread get them queued.
//
// Made on first use (by the first task object, possibly before the
// application object exists) and never destroyed.
class TaskMgr : public QThread, public Singleton<TaskMgr> {
    Q_OBJECT
public:
    using Singleton<TaskMgr>::instance;

    // Once, by the 3-D view, with its context before it is made current.
    // Starts the worker; when a shared context cannot be made, the worker
    // runs without one.
    void init(QGLContext* ctx);

    // False, and nothing stored, while a task is queued or running.
    [[nodiscard]] bool doTask(TaskBase* task);
    bool isBusy() const;
    // The task accepted last while it is queued or running, else null; the
    // task and the busy flag are read together.
    TaskBase* runningTask() const;
    // How many tasks doTask has accepted since the program began: a caller
    // tells by it whether what it did started a task, however soon that task
    // ended.
    quint64 acceptedTasks() const { return m_accepted.load(); }
    // One wait of at most ms milliseconds for the running task to end.
    void waitTask(unsigned long ms);
    bool canAbortTask() const;
    void abortTask();
    // Asks the worker to end once the running task is done and waits at most
    // ms milliseconds; true when it has ended. Hides QThread::exit.
    bool exit(int ms);

signals:
    void taskStarted(TaskBase* task);
    void taskUpdated(TaskBase* task, TaskStatus status);
    void taskErrored(TaskBase* task, TaskError error);
    void taskAborted(TaskBase* task);
    void taskFinished(TaskBase* task);
    void taskStoped(TaskBase* task);

protected:
    void run() override;

private slots:
    void onTaskAborted();
    void onTaskErrored(TaskError error);
    void onTaskUpdated(TaskStatus status);

private:
    friend class Singleton<TaskMgr>;
    TaskMgr();
    ~TaskMgr() override;

    void runOne(TaskBase* task);

    QGLContext* m_context = nullptr;
    WaitEvent m_contextReady{false};
    DblEvent m_busy{false};
    // Guards m_task together with the busy flag's changes, so a reader never
    // pairs one run's task with another run's flag.
    mutable QMutex m_taskLock;
    TaskBase* m_task = nullptr;
    bool m_pending = false; // m_task was accepted and has not been taken yet
    // Worker-thread state of the running task.
    bool m_aborted = false;
    int m_errorCode = TaskError::None;
    QString m_errorText;
    TaskBase* m_current = nullptr;
    std::atomic<bool> m_exit{false};
    std::atomic<quint64> m_accepted{0};
};
