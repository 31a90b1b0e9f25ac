/*
 * Stores the background colour in the inherited m_backgroundColor, and the shadow flag, then
 * paints the panel: nothing for a fully transparent colour, the base's shadowed painting when the
 * flag is set, otherwise a plain rounded rectangle.
 */
#include "src/ui/view/OverlayBaseWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

OverlayBaseWgt::OverlayBaseWgt(QWidget* parent, const QColor& background, bool shadow)
    : DropShadowWgt<QWidget>(parent) {
    m_backgroundColor = background;
    m_shadow = shadow;
    update();
}

void OverlayBaseWgt::mousePressEvent(QMouseEvent* event) {
    // QWidget's default handler leaves the event ignored, which would pass it to the parent;
    // accepting it afterwards keeps it here.
    QWidget::mousePressEvent(event);
    event->accept();
}

void OverlayBaseWgt::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    event->accept();
}

void OverlayBaseWgt::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
    event->accept();
}

void OverlayBaseWgt::paintEvent(QPaintEvent* event) {
    if (m_backgroundColor.alpha() == 0) {
        return; // panels that paint themselves build the base transparent
    }
    if (m_shadow) {
        DropShadowWgt<QWidget>::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_backgroundColor);
    // 4 px corners.
    p.drawRoundedRect(rect(), 4, 4);
}
