#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Keeping windows on their screen: a window that grows from its top left
// corner, or a dialog placed beside a panel, may otherwise run past the
// screen's edge and out of reach.
namespace windowfit {

// Where a frame goes within an area: moved back, and cut down where it is
// larger, so that it lies in the area whole.
QRect keptInside(const QRect& frame, const QRect& area);

// The frame the window system puts around `window` (title bar, borders):
// known once the window has been shown, nothing before.
QSize frameExtra(const QWidget* window);

} // namespace windowfit
