/*
 * Builds the connect, current-printer and multi-printer dialogs and the recent-address menu once,
 * hands them to the ConnectMgr singleton, and wires the main window's actions to it. Each address
 * the connect dialog reports goes into the recent menu, and a click there reopens the dialog with
 * that address through connectNew. The multi-printer window has no parent, so it is deleted by
 * hand when the main window is destroyed. One show routine serves both the menu action and
 * MainWndAid's request.
 */
#include "src/ui/printer/ConnectMenus.h"

#include "src/back/MainWndAid.h"
#include "src/printer/ComRet.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/MultiCtrlProDlg.h"
#include "src/ui/printer/RecentIPPortMenu.h"
#include "src/ui/printer/SetCurrentDlg.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>

ConnectMenus ConnectMenus::setup(QMainWindow* mainWnd, QAction* connectAct,
                                 QAction* disconnectAllAct, QAction* recentAct,
                                 QAction* multiCtrlAct) {
    registerComRetTypes();
    ConnectMenus m;
    m.connectDlg = new ConnectMachineDlg(mainWnd);
    m.currentDlg = new SetCurrentDlg(mainWnd);
    m.recentMenu = new RecentIPPortMenu(mainWnd);
    // With no parent it is a top-level window of its own, and nothing deletes it along with the
    // main window.
    m.multiCtrl = new MultiCtrlProDlg(nullptr);
    ConnectMgr* mgr = ConnectMgr::instance();
    mgr->setDlg(m.connectDlg, m.currentDlg, m.multiCtrl);

    recentAct->setMenu(m.recentMenu);
    QObject::connect(m.connectDlg, &ConnectMachineDlg::ipPortConnected, m.recentMenu,
                     &RecentIPPortMenu::addIpPort);
    QObject::connect(m.recentMenu, &RecentIPPortMenu::ipPortClicked, mgr,
                     [mgr, mainWnd](const QString& ipPort) { mgr->connectNew(mainWnd, ipPort); });
    QObject::connect(connectAct, &QAction::triggered, mgr,
                     [mgr, mainWnd] { mgr->connectNew(mainWnd); });
    QObject::connect(disconnectAllAct, &QAction::triggered, mgr, [mgr] { mgr->disconnectAll(); });

    MultiCtrlProDlg* multi = m.multiCtrl;
    // The QPointer turns null if the window was already deleted, and deleting null does nothing.
    QObject::connect(mainWnd, &QObject::destroyed,
                     [window = QPointer<MultiCtrlProDlg>(multi)] { delete window.data(); });
    // A minimized window is restored first; a visible one is brought to the front, and a hidden
    // one is shown.
    auto show = [multi] {
        if (multi->isMinimized()) {
            multi->showNormal();
        }
        if (multi->isVisible()) {
            multi->activateWindow();
            multi->raise();
            multi->QDialog::activateWindow();
        } else {
            multi->show();
        }
    };
    // With multi as context, the connection goes away if the window is deleted.
    QObject::connect(multiCtrlAct, &QAction::triggered, multi, show);
    QObject::connect(MainWndAid::instance(), &MainWndAid::execMultiCtrl, multi, show);
    return m;
}
