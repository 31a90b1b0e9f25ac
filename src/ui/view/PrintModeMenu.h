#pragma once

#include "src/ui/view/DropShadowWgt.h"

class FrameModeMenu;
class MTypeMenu;
class NozzleSizeMenu;
class QAction;

// The popup over the print-mode button: a white box with an arrow pointing
// down at the button, and the entries "Machine Type", "Nozzle Size" and
// "Mode", each opening its sub-menu to the right. A press on the button
// while the popup is open closes it.
//
// The three entries are disabled while a task runs: a switch of machine or
// nozzle changes the build volume and slicing choices the task thread reads.
// GUI thread only.
class PrintModeMenu : public DropShadowWgt<QMenu> {
    Q_OBJECT
public:
    explicit PrintModeMenu(QWidget* owner);

    QAction* machineTypeAction() const { return m_machineAction; }
    QAction* nozzleSizeAction() const { return m_nozzleAction; }
    QAction* modeAction() const { return m_modeAction; }
    MTypeMenu* machineTypeMenu() const { return m_machineMenu; }
    NozzleSizeMenu* nozzleSizeMenu() const { return m_nozzleMenu; }

    void updateFrameModeEnabled();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void connectEvent();
    void setupStyleSheet();
    void onFontSizeChanged();
    void setTaskRunning(bool running);
    void placeSubMenu(QMenu* menu, int entryBottom);

    QAction* m_machineAction;
    QAction* m_nozzleAction;
    QAction* m_modeAction;
    MTypeMenu* m_machineMenu;
    NozzleSizeMenu* m_nozzleMenu;
    FrameModeMenu* m_modeMenu;
    QWidget* m_owner;
    int m_arrowHeight = 6;
    int m_rightInset = 2;
    bool m_taskRunning = false;
};

// The sub-menus' shared sheet; the machine list's inner menu has its own.
QString printModeSubMenuStyle(int shadowRadius);
// The popup's own sheet for a shadow radius, base widget height and inset.
QString printModeMenuStyle(int shadowRadius, int baseHeight, int rightInset);
