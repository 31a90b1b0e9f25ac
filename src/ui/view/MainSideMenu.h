#pragma once

#include "src/ui/view/OverlayBaseWgt.h"
#include "src/ui/view/SideMenuRules.h"

#include <QPointer>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class SideMenuBtn;
class SideMenuDlg;
class SideMenuRadioBtn;
class TaskBase;

// The column of tool buttons at the right edge of the 3-D view. The five
// model tools choose the edit mode and open their panel; duplicate and auto
// layout open theirs; the rest switch to support or wiping-tower editing or
// reach the printers. At most one panel is open, hanging to the left of the
// column with its arrow at the button that opened it. The panels float in
// the menu's parent (the overlay), so they may reach beyond the column.
class MainSideMenu : public OverlayBaseWgt {
public:
    explicit MainSideMenu(QWidget* parent);
    ~MainSideMenu() override;

    SideMenuBtn* button(sidemenu::Button b) const { return m_buttons[b]; }
    // The panel a button opens; null for the buttons without one.
    SideMenuDlg* panel(sidemenu::Button b) const;

    void translate();
    void updateModelRelatedEnable();
    void updateMenuDlgPos();
    // A multi-printer upload holds the connect button off until it is done.
    void onUploadStarted();
    void onUploadDone();

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void moveMenuDlg(SideMenuBtn* button, SideMenuDlg* panel);
    void showBeside(SideMenuBtn* button, SideMenuDlg* panel);
    void hideOtherMenuDlg(SideMenuBtn* button);
    void onEditModeExpandChanged(SideMenuRadioBtn* button, bool expand);
    void onEditModeCheckedChanged(bool checked);
    void onPanelButtonToggled(SideMenuBtn* button, bool checked);
    void onBtnEnabledChanged(SideMenuBtn* button);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);
    void onUiModeChanged(int mode, int lastMode);
    void onMachineIdChanged(int id);
    void onUiThemeTypeChanged(int themeType);
    void onClicked(sidemenu::Button b);
    sidemenu::Facts facts() const;

    std::array<SideMenuBtn*, sidemenu::ButtonCount> m_buttons{};
    QWidget* m_separators[2];
    // The panels live in the overlay; the menu takes them out before they go.
    std::array<QPointer<SideMenuDlg>, sidemenu::AutoLayout + 1> m_panels;
    std::vector<std::pair<SideMenuBtn*, SideMenuDlg*>> m_pairs;
    // What the rules allowed last, without the hold of a task other than a
    // slice: a task holds the edits back but does not close their panels.
    std::array<bool, sidemenu::ButtonCount> m_ruleEnabled{};
    bool m_updating = false;
    bool m_uploading = false;
};
