#pragma once

#include "src/back/MissingFeatures.h"

class QWidget;

// The two reasons a scene command is refused before it reaches the document,
// each told in an information box over `parent`. The refuse functions return
// true when they refused (and the box has been answered); the tell functions
// only show the box, for callers that have already decided.
namespace CommandRefusal {

// A task runs on the task thread: it reads the document without a lock, and
// the thread takes one task at a time. `otherWork` is work of the caller's
// own that holds the command back the same way (an upload to a printer).
bool refuseWhileBusy(QWidget* parent, bool otherWork = false);
void tellBusy(QWidget* parent);

// The graph library of this build still refuses the operation.
bool refuseMissing(MissingFeature feature, QWidget* parent);
void tellMissing(MissingFeature feature, QWidget* parent);

} // namespace CommandRefusal
