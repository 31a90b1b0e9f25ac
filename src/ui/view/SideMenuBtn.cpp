#include "src/ui/view/SideMenuBtn.h"

#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/OverlayToolTipLbl.h"

#include <QEvent>

SideMenuBtn::SideMenuBtn(const QString& normal, const QString& pressed, const QString& disabled)
    : QPushButton(nullptr), m_toolTip(new OverlayToolTipLbl(OverlayToolTipLbl::ArrowRight)) {
    initialize(normal, pressed, disabled);
}

SideMenuBtn::~SideMenuBtn() {
    delete m_toolTip;
}

void SideMenuBtn::initialize(const QString& normal, const QString& pressed,
                             const QString& disabled) {
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
    applyStyle();
    setFixedSize(50, 50);
}

void SideMenuBtn::setCheckedShown(bool shown) {
    if (shown != m_checkedShown) {
        m_checkedShown = shown;
        applyStyle();
    }
}

void SideMenuBtn::applyStyle() {
    QString sheet = StyleSheetMgr::buttonImg(m_normal, m_normal, m_pressed, m_disabled);
    if (!m_checkedShown) {
        // More specific than the checked rule; a press still shows.
        sheet += QStringLiteral(" QPushButton:checked:enabled:!pressed{border-image: url(%1)}")
                     .arg(m_normal);
    }
    setStyleSheet(sheet);
}

void SideMenuBtn::setToolTip(const QString& text) {
    m_toolTip->setText(text);
    m_toolTip->adjustSize(); // a window keeps its size unless told: fit the new text
}

void SideMenuBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        emit enabledChanged(isEnabled());
    }
    QPushButton::changeEvent(event);
}

void SideMenuBtn::enterEvent(QEvent* event) {
    if (isEnabled()) {
        m_toolTip->show();
        // The balloon's arrow tip 5 px left of the button, centred on its
        // height; the balloon's shadow margin lies outside that point.
        const int ls = m_toolTip->shadowRadius();
        const QPoint local(2 * ls - m_toolTip->width() - 5,
                           (2 * ls + height() - m_toolTip->height()) / 2);
        m_toolTip->move(mapToGlobal(local) - QPoint(ls, ls));
    }
    QPushButton::enterEvent(event);
}

void SideMenuBtn::leaveEvent(QEvent* event) {
    m_toolTip->hide();
    QPushButton::leaveEvent(event);
}

void SideMenuBtn::hideEvent(QHideEvent* event) {
    m_toolTip->hide();
    QPushButton::hideEvent(event);
}
