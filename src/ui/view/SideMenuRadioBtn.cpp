#include "src/ui/view/SideMenuRadioBtn.h"

SideMenuRadioBtn::SideMenuRadioBtn(const QString& normal, const QString& pressed,
                                   const QString& disabled)
    : SideMenuBtn(normal, pressed, disabled) {
    initialize();
    connectEvent();
}

void SideMenuRadioBtn::initialize() {
    setCheckable(true);
    setAutoExclusive(true);
}

void SideMenuRadioBtn::connectEvent() {
    // Queued: the expand state flips after the toggles of the same click.
    connect(this, &QPushButton::clicked, this, &SideMenuRadioBtn::onClicked, Qt::QueuedConnection);
    connect(this, &QPushButton::toggled, this, &SideMenuRadioBtn::onToggled, Qt::DirectConnection);
}

void SideMenuRadioBtn::setExpand(bool expand) {
    if (expand == m_expand) {
        return;
    }
    m_expand = expand;
    emit expandChanged(expand);
}

void SideMenuRadioBtn::onClicked() {
    m_expand = !m_expand;
    emit expandChanged(m_expand);
}

void SideMenuRadioBtn::onToggled(bool checked) {
    if (!checked && m_expand) {
        m_expand = false;
        emit expandChanged(false);
    }
}
