#pragma once

#include "src/ui/view/SideMenuBtn.h"

// A side-menu button of the model tools: checkable, one of its column
// checked at a time, and expanded while its tool panel is open. A click on
// the checked button opens or closes the panel; another button taking the
// check closes it. Tab stops at each button, as at the column's others.
class SideMenuRadioBtn : public SideMenuBtn {
    Q_OBJECT
public:
    SideMenuRadioBtn(const QString& normal, const QString& pressed, const QString& disabled);

    void initialize();
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand);

signals:
    void expandChanged(bool expand);

protected:
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void onClicked();
    void onToggled(bool checked);

private:
    void connectEvent();

    bool m_expand = false;
};
