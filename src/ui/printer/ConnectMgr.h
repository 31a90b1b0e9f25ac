#pragma once

#include "src/back/Singleton.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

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
    // False when the task thread refused; otherwise true once the connection
    // is gone.
    bool disconnect(int id);
    bool disconnectAll();

    void onConnectStateChanged(int id, bool connected);
    void onErrored(int id, const QString& msg);

private:
    ConnectMgr();
    // Quits a running wait whose connections have all gone; every signal that
    // can end a connection calls it, since a connection that never finished
    // connecting ends with connectFinished alone.
    void endWaits();

    ConnectMachineDlg* m_connectDlg = nullptr;
    SetCurrentDlg* m_currentDlg = nullptr;
    QDialog* m_multiCtrlDlg = nullptr;
    QEventLoop m_disconnectAllLoop;
    QEventLoop m_disconnectLoop;
    int m_disconnectId = -1; // the id m_disconnectLoop waits for
};
