/*
 * Draws the rounded panel into a transparent off-screen pixmap and hands it to DropShadowProc,
 * which paints it with its shadow onto the widget. Afterwards, T paints its own content over it.
 * Only the QWidget, QLabel and QMenu versions are built here.
 */
#include "src/ui/view/DropShadowWgt.h"

#include "src/ui/frame/DropShadowProc.h"

#include <QPainter>
#include <QPixmap>

template <typename T>
void DropShadowWgt<T>::paintShadowPanel() {
    const int r = m_shadowRadius;
    QPixmap pixmap(this->size());
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_backgroundColor);
        // A widget smaller than the two margins leaves an empty rectangle:
        // only the (empty) shadow is drawn then.
        const QRect panel(r, r, this->width() - 2 * r, this->height() - 2 * r);
        if (panel.width() > 0 && panel.height() > 0) {
            p.drawRoundedRect(panel, 4, 4);
        }
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, pixmap, r, m_shadowColor);
}

template <typename T>
void DropShadowWgt<T>::paintEvent(QPaintEvent* event) {
    paintShadowPanel();
    // The shadow panel goes first, so T's content lies on top of it.
    T::paintEvent(event);
}

template class DropShadowWgt<QWidget>;
template class DropShadowWgt<QLabel>;
template class DropShadowWgt<QMenu>;
