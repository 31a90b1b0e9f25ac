#pragma once

#include "src/back/Singleton.h"

#include <QObject>
#include <QString>

#include <functional>

class ConnectMachineDlg;
class QDialog;
class QWidget;
class SetCurrentDlg;

// The window's one coordinator of printer connections above MultiComMgr: it
// opens the connect dialog for whoever asks, keeps a current printer (choosing
// it alone when the choice is plain, asking the user when it is not),
// disconnects once the task thread allows it, reports connection errors and
// remembers every printer that connected. The dialogs belong to the main
// window; this only points at them. GUI thread only.
class ConnectMgr : public QObject, public Singleton<ConnectMgr> {
    Q_OBJECT
    friend class Singleton<ConnectMgr>;

public:
    void setDlg(ConnectMachineDlg* connectDlg, SetCurrentDlg* currentDlg, QDialog* multiCtrlDlg);

    // "<usb product id>,<mac in lower case>" of a connection's printer; empty
    // when the printer reported a machine the built-in data lacks.
    QString getMachineInfo(int id) const;

public slots:
    void connectNew(QWidget* parent, const QString& ipPort);
    void connectNew(QWidget* parent);
    bool checkAndSetCurrent();
    // True once the connection is gone; false when the task thread refused,
    // or when the printer did not let go before the wait's deadline or the
    // user stopped waiting (its thread still ends on its own). The wait shows
    // a box and lets the window draw.
    bool disconnect(int id);
    bool disconnectAll();

    void onConnectStateChanged(int id, bool connected);
    void onErrored(int id, const QString& msg);

public:
    // How long a disconnect waits for its printers: a printer that stops
    // answering holds its thread for the command that runs and for the
    // release, a command's time-out each.
    static constexpr int kDisconnectWaitMs = 10000;

signals:
    // A signal that may end a connection came; a running wait looks again.
    void _connectionsChanged();

private:
    ConnectMgr();
    // Waits, with its box, until `gone` holds.
    bool waitGone(const std::function<bool()>& gone);
    // Asks the user for the current printer among the ready ones, when there
    // is still none and still a choice.
    void askForCurrent();

    ConnectMachineDlg* m_connectDlg = nullptr;
    SetCurrentDlg* m_currentDlg = nullptr;
    QDialog* m_multiCtrlDlg = nullptr;
};
