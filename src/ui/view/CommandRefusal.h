#pragma once

class QWidget;

namespace CommandRefusal {

// True, once the busy box over `parent` has been answered, when a task runs
// on the task thread (it reads the document without a lock, and the thread
// takes one task at a time) or `otherWork`, work of the caller's own that
// holds the command back the same way (an upload to a printer), is going on.
bool refuseWhileBusy(QWidget* parent, bool otherWork = false);

} // namespace CommandRefusal
