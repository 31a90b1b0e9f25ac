#pragma once

#include "src/back/TaskError.h"
#include "src/back/TaskStatus.h"

#include <QObject>

// A long operation run on the task thread (TaskMgr). Instances live as long as
// the objects that start them and are reused: their owner gives the arguments
// through the task's own setter on the GUI thread while TaskMgr is idle, then
// hands the task to TaskMgr::doTask.
//
// A task belongs to the task thread from its construction on, so the
// connections TaskMgr makes to it during a run are direct calls inside run().
class TaskBase : public QObject {
    Q_OBJECT
public:
    TaskBase();
    ~TaskBase() override;

    // Asks a running task to stop; called on another thread than run(), so an
    // implementation only raises a request. Default: nothing.
    virtual void abort();
    virtual bool canAbort() const;
    // Whether the new-project command is to be disabled while this task runs.
    virtual bool blocksNewProj() const;
    // Whether the task reads the document on the worker; while it runs the
    // graph facade refuses every edit of the document. Default: true. A task
    // that only brings new things in (loads, printer work) reads nothing.
    virtual bool readsDocument() const;
    // The caption shown when the task starts.
    virtual QString description() const = 0;
    // The work, on the task thread.
    virtual void run() = 0;

signals:
    void aborted();
    // May be emitted more than once in a run; the last one counts.
    void errored(TaskError error);
    void updated(TaskStatus status);

protected:
    void report(int percent, const QString& text);
};
