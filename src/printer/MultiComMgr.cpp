/*
 * Keeps every open printer connection under an integer id taken from a counter that only grows,
 * and forwards each connection thread's signals with that id through lambdas bound at
 * registration. Incoming records pass through store into m_dat and raise a per-id signal, plus a
 * current-printer signal when the id is current. A connection that fails or disconnects is dropped
 * as current and forgotten before its own signal is re-emitted, so listeners already find it gone.
 * Threads are owned by shared pointers, in m_connections while known and in m_ending once
 * forgotten but still running; the destructor and exit wait on both lists.
 */
#include "src/printer/MultiComMgr.h"

#include "src/printer/ComStartPrint.h"
#include "src/printer/ComUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

namespace {
// Priority handed to every command that putCmd queues.
constexpr int kPriorityUser = 3;
// Also the key of the default records in m_dat and the value of m_currentId when no printer is
// current.
const int kNoId = -1;
} // namespace

MultiComMgr::MultiComMgr() {
    registerComRetTypes();
    // dat() returns a reference even for unknown ids by falling back to this entry, so m_dat.at
    // never misses; forget cannot erase it because m_byId never holds -1.
    m_dat[kNoId] = ComDat();
}

MultiComMgr::~MultiComMgr() {
    // A thread still running when its object goes would take the process down.
    for (const auto& c : m_connections)
        c->disconnect();
    // Every disconnect is requested before any wait, so the threads wind down side by side; these
    // waits have no time limit.
    for (const auto& c : m_connections)
        c->wait();
    for (const auto& c : m_ending)
        c->wait();
}

int MultiComMgr::openConnection(const com::usb_dev& dev) {
    return registerConnection(QSharedPointer<ComConnection>::create(dev));
}

int MultiComMgr::openConnection(const QString& ip, unsigned short port) {
    return registerConnection(QSharedPointer<ComConnection>::create(ip, port));
}

// The id is taken first so every lambda below can capture it.
int MultiComMgr::registerConnection(const QSharedPointer<ComConnection>& c) {
    const int id = m_nextId++;
    ComConnection* conn = c.data();
    // Bound to the id rather than looked up from the sender: a signal queued
    // before the connection was forgotten still names its printer.
    // A connect that succeeds comes as two queued signals, and the event loop
    // may turn between them. Whoever ends a wait on connectFinished (the
    // connect dialog, and with it the current-printer check) would then find
    // the printer neither ready nor current. So the success is held back and
    // told together with the readiness that always follows it at once.
    connect(conn, &ComConnection::connectFinished, this, [this, id](bool succeed, bool occupied) {
        if (succeed) {
            m_connectedUnready.insert(id);
            return;
        }
        // The failure path clears current status and forgets the id before emitting, so a listener
        // calling isConnected(id) already gets false.
        dropCurrent(id);
        forget(id);
        emit connectFinished(id, succeed, occupied);
    });
    connect(conn, &ComConnection::connectFailed, this,
            [this, id](int failure) { emit connectFailed(id, failure); });
    connect(conn, &ComConnection::connectionError, this, [this, id](const QString& msg) {
        emit connectionError(id, QStringLiteral("%1 %2").arg(getConnectionDescription(id), msg));
    });
    connect(conn, &ComConnection::connectStateChanged, this, [this, id](bool connected) {
        // erase returns 1 only for an id whose success was held back above; its connectFinished
        // goes out now, in the same handler call, just before the state change.
        if (m_connectedUnready.erase(id) != 0) {
            emit connectFinished(id, true, false);
        }
        if (connected) {
            // An id forgotten meanwhile does not re-enter m_ready.
            if (m_byId.contains(id))
                m_ready.insert(id);
        } else {
            // The same order as a failed connect: currentConnectionChanged(-1) first, then the id
            // is forgotten, then listeners hear of the disconnect.
            dropCurrent(id);
            m_ready.erase(id);
            forget(id);
        }
        emit connectStateChanged(id, connected);
    });
    connect(conn, &ComConnection::disconnectFinished, this,
            [this, id] { emit disconnectFinished(id); });
    connect(conn, &ComConnection::abortPrintDone, this,
            [this, id](const ComRet& r) { emit abortPrintDone(id, r); });
    connect(conn, &ComConnection::continePrintDone, this,
            [this, id](const ComRet& r) { emit continePrintDone(id, r); });
    connect(conn, &ComConnection::getFileListDone, this,
            [this, id](const ComFileList& r) { emit getFileListDone(id, r); });
    connect(conn, &ComConnection::getFileInfoDone, this,
            [this, id](const ComFileInfo& r) { emit getFileInfoDone(id, r); });
    connect(conn, &ComConnection::pausePrintDone, this,
            [this, id](const ComRet& r) { emit pausePrintDone(id, r); });
    connect(conn, &ComConnection::sendGcodeDone, this, [this, id](const ComSendRet& r) {
        emit sendGcodeDone(id, r);
        // Listeners get the result first; only afterwards does a failed upload's cached status go
        // back to ready.
        if (r.code != 0)
            endSending(id);
    });
    connect(conn, &ComConnection::extruderDistUpdated, this, [this, id](const ComExtruderDist& r) {
        store(id, &ComDat::extruderDist, r, &MultiComMgr::datExtruderDistUpdated,
              &MultiComMgr::datExtruderDistUpdatedCurrent);
    });
    connect(conn, &ComConnection::infoUpdated, this, [this, id](const ComInfo& r) {
        store(id, &ComDat::info, r, &MultiComMgr::datInfoUpdated,
              &MultiComMgr::datInfoUpdatedCurrent);
    });
    connect(conn, &ComConnection::posUpdated, this, [this, id](const ComPos& r) {
        store(id, &ComDat::pos, r, &MultiComMgr::datPosUpdated, &MultiComMgr::datPosUpdatedCurrent);
    });
    connect(conn, &ComConnection::printInfoUpdated, this, [this, id](const ComPrintInfo& r) {
        store(id, &ComDat::printInfo, r, &MultiComMgr::datPrintInfoUpdated,
              &MultiComMgr::datPrintInfoUpdatedCurrent);
    });
    connect(conn, &ComConnection::statusUpdated, this, [this, id](const ComStatus& r) {
        store(id, &ComDat::status, r, &MultiComMgr::datStatusUpdated,
              &MultiComMgr::datStatusUpdatedCurrent);
    });
    connect(conn, &ComConnection::tempUpdated, this, [this, id](const ComTemp& r) {
        store(id, &ComDat::temp, r, &MultiComMgr::datTempUpdated,
              &MultiComMgr::datTempUpdatedCurrent);
    });

    // All handlers and map entries are in place before the connection is asked to connect, so none
    // of its signals finds the id unknown.
    m_connections.append(c);
    m_dat[id] = ComDat();
    m_byId.insert(id, conn);
    conn->connect();
    return id;
}

// The member pointer and two signal pointers let one body serve all six record kinds, e.g. temp
// records with datTempUpdated and datTempUpdatedCurrent.
template <class Rec>
void MultiComMgr::store(int id, Rec ComDat::*member, const Rec& rec,
                        void (MultiComMgr::*signal)(int), void (MultiComMgr::*currentSignal)()) {
    auto it = m_dat.find(id);
    if (id == kNoId || it == m_dat.end())
        return; // forgotten meanwhile
    // The guard keeps a late record from writing into the default entry of id -1.
    it->second.*member = rec;
    emit(this->*signal)(id);
    if (id == m_currentId)
        emit(this->*currentSignal)();
}

// Only the current id is affected; another id changes nothing and emits nothing.
void MultiComMgr::dropCurrent(int id) {
    if (id == m_currentId) {
        m_currentId = kNoId;
        emit currentConnectionChanged(kNoId);
    }
}

// An id already forgotten returns at once, so a second call does nothing. m_connectedUnready is
// left untouched here.
void MultiComMgr::forget(int id) {
    ComConnection* conn = connection(id);
    if (!conn)
        return;
    m_byId.remove(id);
    m_dat.erase(id);
    m_ready.erase(id);
    for (int i = 0; i < m_connections.size(); ++i) {
        if (m_connections[i].data() != conn)
            continue;
        // takeAt removes the owner from m_connections, so getConnectionCnt no longer counts it.
        const QSharedPointer<ComConnection> owned = m_connections.takeAt(i);
        // The thread has sent its last signal and released its printer, but
        // may not have returned yet: it is kept, not waited for, until it has.
        if (!owned->isFinished()) {
            m_ending.append(owned);
            // Each finished signal prunes every finished entry of m_ending, not only this
            // connection's.
            connect(conn, &QThread::finished, this, [this] {
                m_ending.erase(std::remove_if(m_ending.begin(), m_ending.end(),
                                              [](const auto& c) { return c->isFinished(); }),
                               m_ending.end());
            });
        }
        break;
    }
}

ComConnection* MultiComMgr::connection(int id) const {
    return m_byId.value(id, nullptr);
}

// Only requests the disconnect; the id is forgotten later, when its connectStateChanged(false)
// arrives.
bool MultiComMgr::closeConnection(int id) {
    ComConnection* conn = connection(id);
    if (!conn)
        return false;
    conn->disconnect();
    return true;
}

bool MultiComMgr::closeAllConnection() {
    for (const auto& c : m_connections)
        c->disconnect();
    // True when there was at least one connection to ask.
    return !m_connections.isEmpty();
}

// With no connections this is true.
bool MultiComMgr::isCloseAll() const {
    for (const auto& c : m_connections)
        if (!c->isSetDisconnect())
            return false;
    return true;
}

void MultiComMgr::exit(int ms) {
    closeAllConnection();
    // One deadline for all: the threads end side by side, so waiting for each
    // in turn with a limit of its own would only add up the limits.
    const QDeadlineTimer deadline(ms);
    // Threads still running at the deadline are left running; allEnded tells whether they have
    // stopped.
    for (const auto& c : m_connections)
        c->wait(deadline);
    for (const auto& c : m_ending)
        c->wait(deadline);
}

void MultiComMgr::cutOffAll() {
    for (const auto& c : m_connections)
        c->cutOff();
}

// Both lists count, so a forgotten thread still returning keeps this false.
bool MultiComMgr::allEnded() const {
    for (const auto& c : m_connections)
        if (!c->isFinished())
            return false;
    for (const auto& c : m_ending)
        if (!c->isFinished())
            return false;
    return true;
}

int MultiComMgr::getConnectionCnt() const {
    return m_connections.size();
}

int MultiComMgr::getCurrentConnection() const {
    return m_currentId;
}

void MultiComMgr::getReadyConnections(std::vector<int>& ids) const {
    // m_ready is a std::set, hence the ascending order.
    ids.insert(ids.end(), m_ready.begin(), m_ready.end());
}

bool MultiComMgr::isConnected(int id) const {
    return connection(id) != nullptr;
}

bool MultiComMgr::isConnected(const com::usb_dev& dev) const {
    for (const auto& c : m_connections) {
        ComConnectionInfo info;
        c->getConnectionInfo(info);
        // Only the bus and address are compared; the product text plays no part.
        if (info.isUsb && info.usbDev.bus == dev.bus && info.usbDev.address == dev.address)
            return true;
    }
    return false;
}

bool MultiComMgr::isConnected(const QString& ip, unsigned short port, int& id) const {
    // Returns the first match in the hash's order and leaves id untouched when none matches.
    for (auto it = m_byId.begin(); it != m_byId.end(); ++it) {
        ComConnectionInfo info;
        it.value()->getConnectionInfo(info);
        if (!info.isUsb && info.ip == ip && info.port == port) {
            id = it.key();
            return true;
        }
    }
    return false;
}

bool MultiComMgr::getConnectionInfo(int id, ComConnectionInfo& info) const {
    ComConnection* conn = connection(id);
    if (!conn)
        return false;
    conn->getConnectionInfo(info);
    return true;
}

QString MultiComMgr::getConnectionName(int id) const {
    return isConnected(id) ? dat(id).info.name : QString();
}

QString MultiComMgr::getConnectionDescription(int id) const {
    ComConnectionInfo info;
    if (!getConnectionInfo(id, info))
        return QString();
    // A network printer's address carries ":" and the port only when another connection shares its
    // IP, as getConnectionAddress decides.
    const QString address =
        info.isUsb ? QStringLiteral("USB: %1").arg(QString::fromLatin1(info.usbDev.product))
                   : QStringLiteral("IP: %1").arg(getConnectionAddress(id));
    return QStringLiteral("%1 - (%2)").arg(getConnectionName(id), address);
}

QString MultiComMgr::getConnectionAddress(int id) const {
    ComConnectionInfo info;
    if (!getConnectionInfo(id, info) || info.isUsb || info.ip.isEmpty())
        return QString();
    bool shared = false;
    // The loop stops at the first other network connection with the same IP, whatever its port;
    // USB connections never count.
    for (auto it = m_byId.cbegin(); it != m_byId.cend() && !shared; ++it) {
        ComConnectionInfo other;
        shared = it.key() != id && getConnectionInfo(it.key(), other) && !other.isUsb &&
                 other.ip == info.ip;
    }
    return ComUtils::addressText(info.ip, info.port, shared);
}

QString MultiComMgr::getProtocolVersion(int id) const {
    QString version;
    if (ComConnection* conn = connection(id))
        conn->getProtocolVersion(version);
    return version;
}

const ComDat& MultiComMgr::dat(int id, bool* ok) const {
    // An unknown id gives the records of id -1 and sets *ok to false.
    const bool known = isConnected(id);
    if (ok)
        *ok = known;
    return m_dat.at(known ? id : kNoId);
}

const ComDat& MultiComMgr::datCurrent(bool* ok) const {
    // With no current printer m_currentId is -1, so the defaults come back and *ok is false.
    if (ok)
        *ok = m_currentId != kNoId;
    return dat(m_currentId);
}

bool MultiComMgr::putCmd(int id, ComCmd* cmd) {
    ComConnection* conn = connection(id);
    if (!conn) {
        // Ownership of cmd passes to this call, so a refused command is deleted here.
        delete cmd;
        return false;
    }
    // Only upload commands are matched; their start marks the printer as sending.
    if (auto* startPrint = dynamic_cast<ComStartPrint*>(cmd)) {
        // Queued to this thread, so it runs (and the cache stays on this thread)
        // even when the command is gone by then.
        connect(
            startPrint, &ComStartPrint::execStarted, this, [this, id] { markSending(id); },
            Qt::QueuedConnection);
    }
    return conn->putCmd(cmd, kPriorityUser, false);
}

void MultiComMgr::markSending(int id) {
    auto it = m_dat.find(id);
    if (id == kNoId || it == m_dat.end())
        return;
    // The cached state changes at once, without waiting for the printer to report it; its next
    // status record overwrites it.
    it->second.status.state = ComStateSending;
    emit datStatusUpdated(id);
    if (id == m_currentId)
        emit datStatusUpdatedCurrent();
}

void MultiComMgr::endSending(int id) {
    auto it = m_dat.find(id);
    // A printer that has reported another state since the upload began keeps that state.
    if (it == m_dat.end() || it->second.status.state != ComStateSending)
        return;
    // Uploads start on idle printers only. One that failed leaves its
    // printer as it was, until its next state says otherwise; a printer that
    // no longer answers would otherwise show an upload that ended long ago.
    it->second.status.state = ComStateReady;
    emit datStatusUpdated(id);
    if (id == m_currentId)
        emit datStatusUpdatedCurrent();
}

bool MultiComMgr::putCmdCurrent(ComCmd* cmd) {
    return putCmd(m_currentId, cmd);
}

bool MultiComMgr::abortStartPrint(int id) {
    ComConnection* conn = connection(id);
    // False for an unknown id and when the connection declines the abort.
    return conn && conn->abortStartPrint();
}

bool MultiComMgr::setCurrentConnection(int id) {
    if (!isConnected(id))
        return false;
    // Choosing the current printer again emits nothing.
    if (id == m_currentId)
        return true;
    m_currentId = id;
    // All six current signals fire so views reload from the new printer's cached records;
    // currentConnectionChanged comes last.
    emit datExtruderDistUpdatedCurrent();
    emit datInfoUpdatedCurrent();
    emit datPosUpdatedCurrent();
    emit datPrintInfoUpdatedCurrent();
    emit datStatusUpdatedCurrent();
    emit datTempUpdatedCurrent();
    emit currentConnectionChanged(id);
    return true;
}
