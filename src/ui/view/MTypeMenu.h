#pragma once

#include "src/ui/view/DropShadowWgt.h"

class QActionGroup;
class QScrollArea;

// The machines of the built-in data, one checkable entry each, in a list
// that shows one entry at a time and scrolls with the wheel. While a printer
// is the current connection the list is locked to that printer's machine;
// with no current printer every entry is free again. GUI thread only.
class MTypeMenu : public DropShadowWgt<QMenu> {
    Q_OBJECT
public:
    explicit MTypeMenu(QWidget* parent);

    QActionGroup* actionGroup() const { return m_group; }

    void hidePopupMenus();
    void onFontSizeChanged();
    void onCurrentConnectionChanged(int connectionId);
    void onMachineIdChanged(int id, int lastId, QObject* source);
    void onActionToggled(bool checked);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void initialize();
    void connectEvent();

    QActionGroup* m_group;
    QMenu* m_inner; // owned here, shown inside the scroll area
    QScrollArea* m_scroll;
};
