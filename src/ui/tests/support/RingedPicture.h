#pragma once

#include <QString>

class QWidget;

// Looks at the picture of `control`'s window while the focus ring stands
// around the control, against the same window with the ring hidden for a
// moment: everything the control draws (its value, arrows, mark or picture)
// must show unchanged inside the ring, and the ring's line must run on all
// four sides. Saves the ringed picture around the control into the build
// folder as `name`. Returns what is wrong, empty when nothing is.
QString ringedControlFault(QWidget* control, const QString& name);
