#pragma once

#include <functional>

class QWidget;
class TaskBase;

namespace CommandRefusal {

// True, once the busy box over `parent` has been answered, when a task runs
// on the task thread (it reads the document without a lock, and the thread
// takes one task at a time) or `otherWork`, work of the caller's own that
// holds the command back the same way (an upload to a printer), is going on.
bool refuseWhileBusy(QWidget* parent, bool otherWork = false);

// Hands `task` to the task thread; when the thread refuses it (another task
// came first), the user hears so over `parent` and the answer is false.
bool startTask(QWidget* parent, TaskBase* task);

// For a command that asks the user first: true when no task runs before
// `ask`, `ask` answers true, and still no task runs once it has. A modal
// question lets events in, a task's start among them, so the task thread is
// looked at again after the answer; each refusal tells the user as above.
bool askWhileIdle(QWidget* parent, const std::function<bool()>& ask);

} // namespace CommandRefusal
