/*
 * Geometry helpers. keptInside bounds the size to the area first, so each std::clamp range has low
 * <= high, then moves the frame inside; the +1 is there because QRect::right() is left + width -
 * 1.
 */
#include "src/ui/frame/WindowFit.h"

#include <QWidget>

#include <algorithm>

namespace windowfit {

QRect keptInside(const QRect& frame, const QRect& area) {
    QRect kept(frame.topLeft(), frame.size().boundedTo(area.size()));
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() + 1 - kept.width()));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() + 1 - kept.height()));
    return kept;
}

QSize frameExtra(const QWidget* window) {
    const QSize extra = window->frameGeometry().size() - window->size();
    return extra.expandedTo(QSize(0, 0));
}

} // namespace windowfit
