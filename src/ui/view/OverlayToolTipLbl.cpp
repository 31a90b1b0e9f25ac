/*
 * Draws a tooltip balloon: a light grey rounded body with a triangular arrow on its left or right
 * side, at the body's vertical centre. The shape is painted into a pixmap and shadowed, and then
 * QLabel draws the text over it. The padding from setArrowPos keeps the text inside the body. It
 * is shadow radius plus 5 px above and below, and shadow radius plus 10 px at the sides, with the
 * arrow size added on the arrow's side.
 */
#include "src/ui/view/OverlayToolTipLbl.h"

#include "src/ui/frame/DropShadowProc.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

OverlayToolTipLbl::OverlayToolTipLbl(ArrowPos pos)
    : DropShadowWgt<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_arrowPos(pos) {
    setArrowPos();
}

void OverlayToolTipLbl::setArrowPos() {
    const int r = m_shadowRadius;
    const int a = m_arrowSize;
    const int vertical = r + 5;
    // With shadow radius r and the 6 px arrow, ArrowLeft gives left padding r + 16 and right
    // padding r + 10.
    const int left = r + 10 + (m_arrowPos == ArrowLeft ? a : 0);
    const int right = r + 10 + (m_arrowPos == ArrowRight ? a : 0);
    setStyleSheet(
        QString("QLabel{padding: %1px %2px %1px %3px;}").arg(vertical).arg(right).arg(left));
}

void OverlayToolTipLbl::changeEvent(QEvent* event) {
    DropShadowWgt<QLabel>::changeEvent(event);
    // A window keeps its size when its font grows with the font-size
    // preference: fit the text again, or it shows cut.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        adjustSize();
    }
}

void OverlayToolTipLbl::paintEvent(QPaintEvent* event) {
    const int W = width();
    const int H = height();
    const int r = m_shadowRadius;
    const int a = m_arrowSize;
    // The vertical centre of the area inside the shadow margin, where the arrow's tip sits.
    const int y0 = (H - 2 * r) / 2 + r;
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#eeeeee"));
        QRect body(r, r, W - 2 * r, H - 2 * r);
        if (m_arrowPos == ArrowRight) {
            const QPoint arrow[3] = {QPoint(W - r - a, y0 - a), QPoint(W - r, y0),
                                     QPoint(W - r - a, y0 + a)};
            p.drawConvexPolygon(arrow, 3);
            // The body gives up the arrow's width on the arrow's side so that the triangle's base
            // meets the body's edge.
            body = QRect(r, r, W - 2 * r - a, H - 2 * r);
        } else if (m_arrowPos == ArrowLeft) {
            const QPoint arrow[3] = {QPoint(r + a, y0 - a), QPoint(r, y0), QPoint(r + a, y0 + a)};
            p.drawConvexPolygon(arrow, 3);
            body = QRect(r + a, r, W - 2 * r - a, H - 2 * r);
        }
        p.drawRoundedRect(body, 4, 4);
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, pixmap, r, m_shadowColor);
    // This painter is ended before QLabel::paintEvent, which opens its own painter on the widget.
    painter.end();
    QLabel::paintEvent(event);
}
