#include "src/ui/printer/ConnectMenus.h"

#include "src/back/MainWndAid.h"
#include "src/printer/ComRet.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/PrinterListDlg.h"
#include "src/ui/printer/RecentIPPortMenu.h"
#include "src/ui/printer/SetCurrentDlg.h"

#include <QAction>
#include <QMainWindow>

ConnectMenus ConnectMenus::setup(QMainWindow* mainWnd, QAction* connectAct,
                                 QAction* disconnectAllAct, QAction* recentAct,
                                 QAction* multiCtrlAct) {
    registerComRetTypes();
    ConnectMenus m;
    m.connectDlg = new ConnectMachineDlg(mainWnd);
    m.currentDlg = new SetCurrentDlg(mainWnd);
    m.recentMenu = new RecentIPPortMenu(mainWnd);
    m.printerList = new PrinterListDlg(mainWnd);
    ConnectMgr* mgr = ConnectMgr::instance();
    mgr->setDlg(m.connectDlg, m.currentDlg, m.printerList);

    recentAct->setMenu(m.recentMenu);
    QObject::connect(m.connectDlg, &ConnectMachineDlg::ipPortConnected, m.recentMenu,
                     &RecentIPPortMenu::addIpPort);
    QObject::connect(m.recentMenu, &RecentIPPortMenu::ipPortClicked, mgr,
                     [mgr, mainWnd](const QString& ipPort) { mgr->connectNew(mainWnd, ipPort); });
    QObject::connect(connectAct, &QAction::triggered, mgr,
                     [mgr, mainWnd] { mgr->connectNew(mainWnd); });
    QObject::connect(disconnectAllAct, &QAction::triggered, mgr, [mgr] { mgr->disconnectAll(); });

    PrinterListDlg* list = m.printerList;
    auto show = [list] {
        list->refresh();
        if (list->isVisible()) {
            list->raise();
            list->activateWindow();
        } else {
            list->show();
        }
    };
    QObject::connect(multiCtrlAct, &QAction::triggered, list, show);
    QObject::connect(MainWndAid::instance(), &MainWndAid::execMultiCtrl, list, show);
    return m;
}
