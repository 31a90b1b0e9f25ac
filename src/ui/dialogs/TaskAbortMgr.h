#pragma once

#include "src/back/Singleton.h"

#include <QObject>
#include <QString>

class TaskBase;

// Whether an action the user asked for (closing the window, disconnecting a
// printer) may go ahead while the task thread works: it asks to abort a save
// (of the project, of models or of a slicing result) or a slice, refuses
// during a firmware update and lets everything else go on. It also carries
// out the cancel the task line shows for every task that can be aborted. The
// running task is read from the task manager, under its lock, at the moment
// of each question, so there is nothing to follow or set up beforehand.
// A question is about the task that ran when it was asked, and only the user
// answers it: once that task has stopped, Yes finds nothing left to abort.
// GUI thread only; made on first use.
class TaskAbortMgr : public QObject, public Singleton<TaskAbortMgr> {
    Q_OBJECT
    friend class Singleton<TaskAbortMgr>;

public:
    // Asks `text`; on Yes the task that was running when asked is aborted if
    // it can be, and in every case has ended when this returns true. The wait
    // for its end shows a box with the task's progress and keeps the window
    // drawing; false when the user answered No, stopped waiting, or the task
    // outlasted the wait's deadline (it then goes on). A task that stops
    // while the question is open leaves it open: Yes then goes on at once.
    bool questionAbort(const QString& text);

    // The slice button's question: asked without waiting for the answer (the
    // button needs none), and "Yes" aborts the slice that ran when asked; the
    // button follows the slice's stop. Nothing is asked when no slice runs or
    // the question is open already.
    void askAbortSlice();

    // The cancel beside a task's progress: aborts `asked` when it still runs
    // and can be aborted, and asks nothing; the task tells its own end.
    void abortTask(const TaskBase* asked);

    // The longest wait for the task's end: a save of a large project under
    // a slow disk.
    static constexpr int kTaskEndWaitMs = 300000;

public slots:
    // True when the caller may go on.
    bool abortAll();
    // True when printer connections may change; `connectionId` is not used.
    bool abortCom(int connectionId);

private:
    TaskAbortMgr() = default;

    bool m_sliceQuestionOpen = false;
};
