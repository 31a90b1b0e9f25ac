/*
 * Runs the connect dialog and the current-printer choice on behalf of callers, and turns
 * MultiComMgr's signals into that choice, error boxes and remembered printers. Disconnects go
 * through the task-abort check, then MultiComMgr, then a WaitBox. The box polls a predicate that
 * is checked again on every _connectionsChanged. setDlg must run before connectNew,
 * checkAndSetCurrent and the current-printer choice can do anything. Until then those return at
 * once or skip their dialog steps.
 */
#include "src/ui/printer/ConnectMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/dialogs/TaskAbortMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/WaitBox.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/SetCurrentDlg.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

#include <stdexcept>
#include <vector>

namespace {

// The dialogs of the connect road are reparented to whoever asked, as dialog
// windows with only a close button.
void reparent(QDialog* dlg, QWidget* parent) {
    dlg->setParent(parent, Qt::Dialog | Qt::WindowCloseButtonHint);
}

} // namespace

ConnectMgr::ConnectMgr() {
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::connectStateChanged, this, &ConnectMgr::onConnectStateChanged);
    connect(com, &MultiComMgr::connectionError, this, &ConnectMgr::onErrored);
    // Every signal that can end a connection: one that never finished
    // connecting ends with connectFinished alone.
    connect(com, &MultiComMgr::disconnectFinished, this,
            [this](int) { emit _connectionsChanged(); });
    connect(com, &MultiComMgr::connectFinished, this,
            [this](int, bool, bool) { emit _connectionsChanged(); });
}

void ConnectMgr::setDlg(ConnectMachineDlg* connectDlg, SetCurrentDlg* currentDlg,
                        QDialog* multiCtrlDlg) {
    m_connectDlg = connectDlg;
    m_currentDlg = currentDlg;
    m_multiCtrlDlg = multiCtrlDlg;
}

// Nothing happens until setDlg has given a dialog; the closing flag is false, so the dialog stays
// open after "Connect All".
void ConnectMgr::connectNew(QWidget* parent, const QString& ipPort) {
    if (!m_connectDlg) {
        return;
    }
    reparent(m_connectDlg, parent);
    m_connectDlg->exec(false, ipPort);
}

void ConnectMgr::connectNew(QWidget* parent) {
    connectNew(parent, QString());
}

// The choice dialog may already be open: a nested event loop waits for it to finish so that its
// answer counts. When there is no connection at all, the connect dialog runs with the closing
// flag. The result is whether a current printer exists afterwards. If connections exist but none
// is current and no dialog is open, it returns false without asking.
bool ConnectMgr::checkAndSetCurrent() {
    MultiComMgr* com = MultiComMgr::instance();
    if (com->getCurrentConnection() != -1) {
        return true;
    }
    if (m_currentDlg && m_currentDlg->isVisible()) {
        QEventLoop loop;
        QObject::connect(m_currentDlg, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (com->getConnectionCnt() == 0 && m_connectDlg) {
        m_connectDlg->exec(true, QString());
    }
    return com->getCurrentConnection() != -1;
}

bool ConnectMgr::disconnect(int id) {
    // When the task thread refuses, nothing is closed.
    if (!TaskAbortMgr::instance()->abortCom(id)) {
        return false;
    }
    MultiComMgr* com = MultiComMgr::instance();
    // A false from closeConnection counts as success, with no wait.
    if (!com->closeConnection(id)) {
        return true;
    }
    return waitGone([com, id] { return !com->isConnected(id); });
}

bool ConnectMgr::disconnectAll() {
    if (!TaskAbortMgr::instance()->abortCom(-1)) {
        return false;
    }
    MultiComMgr* com = MultiComMgr::instance();
    if (!com->closeAllConnection()) {
        return true;
    }
    return waitGone([com] { return com->getConnectionCnt() == 0; });
}

bool ConnectMgr::waitGone(const std::function<bool()>& gone) {
    // If the predicate already holds, no box is shown.
    if (gone()) {
        return true;
    }
    WaitBox box(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::MsgWaitDisconnecting), true);
    connect(this, &ConnectMgr::_connectionsChanged, &box, &WaitBox::check);
    // Each _connectionsChanged makes the box test the predicate again. Any outcome other than Done
    // within kDisconnectWaitMs, 10000 ms, is false.
    return box.wait(gone, kDisconnectWaitMs) == WaitBox::Done;
}

void ConnectMgr::onConnectStateChanged(int id, bool connected) {
    MultiComMgr* com = MultiComMgr::instance();
    // A choice is made only with no current printer and the choice dialog closed. One ready
    // connection becomes current at once, two or more are asked about later, and none or a
    // close-all changes nothing.
    if (com->getCurrentConnection() == -1 && m_currentDlg && !m_currentDlg->isVisible()) {
        std::vector<int> ready;
        com->getReadyConnections(ready);
        if (ready.size() == 1 && !com->isCloseAll()) {
            com->setCurrentConnection(ready.front());
        } else if (ready.size() >= 2 && !com->isCloseAll()) {
            // The lost printer's error box, or a question the user is
            // answering, comes first: the choice waits behind them.
            MsgBox::whenNoBoxOpen(this, [this] { askForCurrent(); });
        }
    }
    // Emitted after any choice, so a waiting disconnect looks again at the new state.
    emit _connectionsChanged();
    if (connected) {
        const QString info = getMachineInfo(id);
        if (!info.isEmpty()) {
            ConfigMgr::instance()->machineInfos.insert(info);
        }
    }
}

void ConnectMgr::askForCurrent() {
    MultiComMgr* com = MultiComMgr::instance();
    // The state may have changed since this was scheduled, so every condition is checked again
    // here.
    if (com->getCurrentConnection() != -1 || !m_currentDlg || m_currentDlg->isVisible() ||
        com->isCloseAll()) {
        return;
    }
    std::vector<int> ready;
    com->getReadyConnections(ready);
    if (ready.size() == 1) {
        com->setCurrentConnection(ready.front());
    } else if (ready.size() >= 2) {
        // The choice opens over the multi-printer window when that is the active one, and over the
        // main window otherwise.
        QWidget* parent = m_multiCtrlDlg && QApplication::activeWindow() == m_multiCtrlDlg
                              ? static_cast<QWidget*>(m_multiCtrlDlg)
                              : MainWndAid::instance()->mainWnd;
        reparent(m_currentDlg, parent);
        m_currentDlg->exec();
    }
}

void ConnectMgr::onErrored(int, const QString& msg) {
    // A printer fails on its own time: its box never covers a question the
    // user is answering, and nothing here waits for the box.
    MsgBox::showCritical(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleError), msg);
}

QString ConnectMgr::getMachineInfo(int id) const {
    const ComInfo& info = MultiComMgr::instance()->dat(id).info;
    int pid = 0;
    try {
        pid = DataMgr::machine(info.machineId).pid;
    } catch (const std::exception&) {
        // A connected printer always reports a known machine; the cache of an
        // id that has gone holds machine 0.
        return QString();
    }
    // For example, pid 1234 and MAC " AA:BB:CC " give "1234,aa:bb:cc".
    return QStringLiteral("%1,%2").arg(pid).arg(info.macAddress.trimmed().toLower());
}
