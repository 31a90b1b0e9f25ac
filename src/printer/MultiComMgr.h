#pragma once

#include "src/printer/ComConnection.h"
#include "src/printer/ComDat.h"

#include "src/back/Singleton.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <map>
#include <set>
#include <vector>

class ComCmd;

// Every open printer of the application, under connection ids that are never
// reused. Keeps one printer current for the single-printer windows, caches each
// printer's latest records and re-emits the connection threads' signals with the
// id. A connection that ends or fails to connect is forgotten before its last
// signal is passed on. GUI thread only; the threads reach it through queued
// signals.
class MultiComMgr : public QObject, public Singleton<MultiComMgr> {
    Q_OBJECT
    friend class Singleton<MultiComMgr>;

public:
    ~MultiComMgr() override;

    int openConnection(const com::usb_dev& dev);
    int openConnection(const QString& ip, unsigned short port);
    bool closeConnection(int id);
    bool closeAllConnection();
    bool isCloseAll() const;
    // Asks every connection to end and waits for their threads, which end side
    // by side, at most ms in all. Blocks; the window's close uses the two
    // calls below instead.
    void exit(int ms);
    // Whether every connection thread has ended, those already forgotten
    // included: then every printer has been given back.
    bool allEnded() const;
    // Cuts every connection short (ComConnection::cutOff): for the program's
    // end, after closeAllConnection has given the printers their time.
    void cutOffAll();

    int getConnectionCnt() const;
    int getCurrentConnection() const;
    // Appends the ids of connected printers, ascending.
    void getReadyConnections(std::vector<int>& ids) const;
    bool isConnected(int id) const;
    // Same bus and address.
    bool isConnected(const com::usb_dev& dev) const;
    // The same address text (compared as text) and port.
    bool isConnected(const QString& ip, unsigned short port, int& id) const;
    bool getConnectionInfo(int id, ComConnectionInfo& info) const;
    QString getConnectionName(int id) const;
    // How boxes and lists name a printer: "<name> - (USB: <product>)" or
    // "<name> - (IP: <address>)", the address as getConnectionAddress gives
    // it, so that two printers of one name behind one address read apart.
    QString getConnectionDescription(int id) const;
    // The network address as the windows show it: the IP address, followed
    // by ":" and the port when another open connection has the same address
    // (two printers behind one address differ only there). Empty for a USB
    // or serial printer and for an unknown id.
    QString getConnectionAddress(int id) const;
    QString getProtocolVersion(int id) const;
    // The cached records; for an unknown id the default ones of id -1.
    const ComDat& dat(int id, bool* ok = nullptr) const;
    const ComDat& datCurrent(bool* ok = nullptr) const;

    // Takes cmd in every case (destroyed when refused); priority 3.
    [[nodiscard]] bool putCmd(int id, ComCmd* cmd);
    [[nodiscard]] bool putCmdCurrent(ComCmd* cmd);
    bool abortStartPrint(int id);
    bool setCurrentConnection(int id);

signals:
    // Why a connect failed (a ConnectFailure), just before its failed
    // connectFinished; not for an occupied printer.
    void connectFailed(int id, int failure);
    void connectFinished(int id, bool succeed, bool occupied);
    void connectionError(int id, QString msg);
    void connectStateChanged(int id, bool connected);
    void currentConnectionChanged(int id);
    void disconnectFinished(int id);
    void abortPrintDone(int id, ComRet ret);
    void continePrintDone(int id, ComRet ret);
    void getFileListDone(int id, ComFileList ret);
    void getFileInfoDone(int id, ComFileInfo ret);
    void pausePrintDone(int id, ComRet ret);
    void sendGcodeDone(int id, ComSendRet ret);
    void datExtruderDistUpdated(int id);
    void datInfoUpdated(int id);
    void datPosUpdated(int id);
    void datPrintInfoUpdated(int id);
    void datStatusUpdated(int id);
    void datTempUpdated(int id);
    void datExtruderDistUpdatedCurrent();
    void datInfoUpdatedCurrent();
    void datPosUpdatedCurrent();
    void datPrintInfoUpdatedCurrent();
    void datStatusUpdatedCurrent();
    void datTempUpdatedCurrent();

private:
    MultiComMgr();
    int registerConnection(const QSharedPointer<ComConnection>& connection);
    void forget(int id);
    void dropCurrent(int id);
    ComConnection* connection(int id) const;
    // Stores a record of the id and emits its update signals.
    template <class Rec>
    void store(int id, Rec ComDat::*member, const Rec& rec, void (MultiComMgr::*signal)(int),
               void (MultiComMgr::*currentSignal)());
    // A failed upload's printer shows its idle state again.
    void endSending(int id);
    void markSending(int id);

    int m_nextId = 0;
    int m_currentId = -1;
    QList<QSharedPointer<ComConnection>> m_connections;
    // Forgotten connections whose thread had sent its last signal but not yet
    // returned; each goes once its thread has finished.
    QList<QSharedPointer<ComConnection>> m_ending;
    QHash<int, ComConnection*> m_byId;
    std::map<int, ComDat> m_dat;
    std::set<int> m_ready;
    // Connections whose thread has told of a successful connect but not yet
    // of their readiness: their connectFinished waits for it.
    std::set<int> m_connectedUnready;
};
