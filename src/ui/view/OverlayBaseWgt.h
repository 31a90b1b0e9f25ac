#pragma once

#include "src/ui/view/DropShadowWgt.h"

// The base of every panel over the 3-D view. It accepts the mouse presses,
// releases and wheel turns it gets, so the scene below, which skips accepted
// events, neither picks, drags nor zooms through a panel.
class OverlayBaseWgt : public DropShadowWgt<QWidget> {
    Q_OBJECT
public:
    OverlayBaseWgt(QWidget* parent, const QColor& background, bool shadow);

    // Callable by name, so a panel can resize itself after the layout has
    // taken in a change (a queued invocation).
    Q_INVOKABLE void adjustSize() { QWidget::adjustSize(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool m_shadow = false;
};
