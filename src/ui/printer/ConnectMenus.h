#pragma once

class ConnectMachineDlg;
class MultiCtrlProDlg;
class QAction;
class QMainWindow;
class RecentIPPortMenu;
class SetCurrentDlg;

// The printer entries of the main window's menus and the dialogs behind
// them, made once with the window as parent and registered with ConnectMgr.
struct ConnectMenus {
    ConnectMachineDlg* connectDlg = nullptr;
    SetCurrentDlg* currentDlg = nullptr;
    RecentIPPortMenu* recentMenu = nullptr;
    // The multi-printer window: made without a parent, deleted with the main
    // window.
    MultiCtrlProDlg* multiCtrl = nullptr;

    // Wires "Connect Machine", "Disconnect All Connection", the recent
    // addresses' submenu, "Multi-Machine Control" and the window's request
    // to show the printers.
    static ConnectMenus setup(QMainWindow* mainWnd, QAction* connectAct, QAction* disconnectAllAct,
                              QAction* recentAct, QAction* multiCtrlAct);
};
