#include "src/back/TaskMgr.h"

#include "src/back/TaskBase.h"
#include "src/back/TextMgr.h"
#include "src/back/WorkerGlContext.h"

#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGLContext>
#include <QMutexLocker>

#include <climits>
#include <exception>
#include <new>

TaskMgr::TaskMgr() = default;

TaskMgr::~TaskMgr() = default;

void TaskMgr::init(QGLContext* ctx) {
    if (isRunning()) {
        return;
    }
    {
        // A task stored before the start runs once the worker is up; an
        // earlier exit's wake-up must not look like one.
        QMutexLocker lock(&m_taskLock);
        m_exit = false;
        if (!m_pending) {
            m_busy.set(false);
        }
    }
    qRegisterMetaType<TaskError>("TaskError");
    qRegisterMetaType<TaskStatus>("TaskStatus");
    // The slots must run on the worker, inside the task's run().
    moveToThread(this);

    m_context = WorkerGlContext::make(ctx, this);
    if (m_context) {
        start(QThread::InheritPriority);
        while (!m_contextReady.get()) {
            m_contextReady.waitTrue(ULONG_MAX);
        }
        return;
    }
    qxmesh::logAt(qxmesh::LogLevel::Warning,
                  "Task thread: no OpenGL context shared with the view; tasks run without one\n");
    start(QThread::InheritPriority);
}

bool TaskMgr::doTask(TaskBase* task) {
    QX_ASSERT(task, return false);
    QMutexLocker lock(&m_taskLock);
    // After exit nothing would run the task: refuse it.
    if (m_busy.get() || m_exit) {
        return false;
    }
    // The task may read the document under a lease while the view draws on;
    // what the models compute on demand is settled first, by the thread that
    // owns them (graph/THREADS.md).
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        graph::Singleton<graph::Scene>::instance()->prepareForReaders();
    }
    m_task = task;
    m_pending = true;
    ++m_accepted;
    m_busy.set(true);
    return true;
}

bool TaskMgr::isBusy() const {
    return m_busy.get();
}

TaskBase* TaskMgr::runningTask() const {
    QMutexLocker lock(&m_taskLock);
    return m_busy.get() ? m_task : nullptr;
}

void TaskMgr::waitTask(unsigned long ms) {
    if (m_busy.get()) {
        m_busy.waitFlse(ms);
    }
}

bool TaskMgr::canAbortTask() const {
    QMutexLocker lock(&m_taskLock);
    return m_busy.get() && m_task && m_task->canAbort();
}

void TaskMgr::abortTask() {
    // Under the lock, so the request cannot reach a task that has ended in
    // the meantime and was started again with new arguments.
    QMutexLocker lock(&m_taskLock);
    if (m_busy.get() && m_task && m_task->canAbort()) {
        m_task->abort();
    }
}

bool TaskMgr::exit(int ms) {
    m_exit = true;
    m_busy.set(true);
    return wait(static_cast<unsigned long>(ms < 0 ? 0 : ms));
}

void TaskMgr::run() {
    if (m_context) {
        WorkerGlContext::makeCurrent(m_context, "Task thread");
    }
    // Set in every case: init waits for it.
    m_contextReady.set(true);

    for (;;) {
        while (!m_busy.get()) {
            m_busy.waitTrue(ULONG_MAX);
        }
        // A task accepted before exit was asked for still runs: its caller
        // was told it would, and waits for its taskStoped.
        TaskBase* task = nullptr;
        {
            QMutexLocker lock(&m_taskLock);
            if (m_pending) {
                task = m_task;
                m_pending = false;
            }
        }
        if (task) {
            runOne(task);
        }
        if (m_exit) {
            break;
        }
    }

    if (m_context) {
        m_context->doneCurrent();
    }
}

void TaskMgr::runOne(TaskBase* task) {
    // Every signal of this run names `task`: once the busy flag is cleared, a
    // receiver may already have stored the next task in m_task.
    emit taskStarted(task);
    const char* kind = task->metaObject()->className();
    qxmesh::logText("%s started\n", kind);
    QElapsedTimer running;
    running.start();
    m_aborted = false;
    m_errorCode = TaskError::None;
    m_errorText.clear();
    m_current = task;

    connect(task, &TaskBase::aborted, this, &TaskMgr::onTaskAborted);
    connect(task, &TaskBase::errored, this, &TaskMgr::onTaskErrored);
    connect(task, &TaskBase::updated, this, &TaskMgr::onTaskUpdated);
    try {
        task->run();
    } catch (const std::bad_alloc&) {
        m_errorCode = TaskError::OutOfMemory;
        m_errorText = TaskError::outOfMemoryText();
    } catch (const std::exception& e) {
        m_errorCode = TaskError::Standard;
        const char* what = e.what();
        m_errorText = what ? QString::fromUtf8(what) : QString();
    } catch (...) {
        m_errorCode = TaskError::Unknown;
        m_errorText = TextMgr::get(TextId::MsgUnknownError);
    }
    disconnect(task, nullptr, this, nullptr);
    m_current = nullptr;

    {
        QMutexLocker lock(&m_taskLock);
        m_busy.set(false);
    }
    qxmesh::logText("%s %s after %lld ms\n", kind,
                    m_aborted                        ? "aborted"
                    : m_errorCode != TaskError::None ? "failed"
                                                     : "finished",
                    static_cast<long long>(running.elapsed()));
    if (m_aborted) {
        emit taskAborted(task);
    } else if (m_errorCode != TaskError::None) {
        emit taskErrored(task, TaskError{m_errorCode, m_errorText});
    } else {
        emit taskFinished(task);
    }
    emit taskStoped(task);
}

void TaskMgr::onTaskAborted() {
    m_aborted = true;
}

void TaskMgr::onTaskErrored(TaskError error) {
    m_errorCode = error.code;
    m_errorText = error.text;
}

void TaskMgr::onTaskUpdated(TaskStatus status) {
    emit taskUpdated(m_current, status);
}
