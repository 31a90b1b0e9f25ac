#include "src/ui/view/SideMenuRadioBtn.h"

#include <QFocusEvent>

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

void SideMenuRadioBtn::focusInEvent(QFocusEvent* event) {
    SideMenuBtn::focusInEvent(event);
    // The toolkit takes Tab from every other button of an exclusive set once
    // one of them has the focus, and leaves them to the arrow keys. Over the
    // 3-D view the arrows cannot reach them (the view keeps the application's
    // focus), and the tools are Tab stops like the rest of the column: give
    // Tab back to each.
    QWidget* column = parentWidget();
    if (!column) {
        return;
    }
    for (auto* tool :
         column->findChildren<SideMenuRadioBtn*>(QString(), Qt::FindDirectChildrenOnly)) {
        tool->setFocusPolicy(Qt::FocusPolicy(tool->focusPolicy() | Qt::TabFocus));
    }
}
