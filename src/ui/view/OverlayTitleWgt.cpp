/*
 * Paints a white rounded panel with a centred title and a grey rule under it, with an optional
 * drop shadow. The title band's height follows the font-size preference: the constructor reads it
 * once and then tracks fontSizeChanged, and both paths repaint. With a shadow, the panel is drawn
 * inset by the shadow radius into a transparent pixmap, and that pixmap is then composited through
 * DropShadowProc.
 */
#include "src/ui/view/OverlayTitleWgt.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DropShadowProc.h"

#include <QPainter>
#include <QPixmap>

OverlayTitleWgt::OverlayTitleWgt(QWidget* parent, bool shadow)
    : OverlayBaseWgt(parent, Qt::transparent, false), m_titleShadow(shadow) {
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
    m_titleHeight = titleHeightFor(UiStateMgr::instance()->fontSize());
    update();
}

int OverlayTitleWgt::titleHeightFor(int fontSize) {
    return fontSize == 0 ? 41 : fontSize == 1 ? 47 : 57;
}

void OverlayTitleWgt::onFontSizeChanged(int size) {
    m_titleHeight = titleHeightFor(size);
    update();
}

void OverlayTitleWgt::paintPanel(QPainter& p, int e) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Relative roundness (percent of the half sides), as the panels have
    // always been drawn; not pixel radii.
    p.drawRoundedRect(QRectF(e, e, width() - 2 * e, height() - 2 * e), 4, 4, Qt::RelativeSize);
    p.setPen(QColor("#333333"));
    p.drawText(QRect(e, e, width() - 2 * e, m_titleHeight - 1), Qt::AlignCenter, m_title);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor("#e1e2e6"));
    // The rule lies on the title band's bottom edge, inset 20 px from each side of the body.
    // Antialiasing is off so that the one-pixel line stays sharp.
    p.drawLine(e + 20, e + m_titleHeight, width() - 1 - e - 20, e + m_titleHeight);
}

void OverlayTitleWgt::paintEvent(QPaintEvent*) {
    if (!m_titleShadow) {
        QPainter p(this);
        paintPanel(p, 0);
        return;
    }
    const int e = m_shadowRadius;
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        // A painter on a pixmap does not take the widget's font, so it is set here before the
        // title is drawn.
        p.setFont(font());
        paintPanel(p, e);
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, pixmap, e, m_shadowColor);
}
