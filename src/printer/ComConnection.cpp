#include "src/printer/ComConnection.h"

#include "src/printer/ComCmd.h"
#include "src/printer/ComCmds.h"
#include "src/printer/ComLoopCounter.h"
#include "src/printer/ComReconnect.h"
#include "src/printer/ComStartPrint.h"

#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"

#include "com/src/ComFact.h"

#include "qxmesh/src/Log.h"

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

constexpr unsigned long kPopWaitMs = 100;
constexpr int kPriorityReconnect = 1;
constexpr int kPriorityPoll = 5;

std::mutex g_settingsMutex;
ComConnectionTiming g_timing;
com::UsbApi* g_usbApi = nullptr;

// Runs one command of the first queries and announces its result.
template <class Cmd, class Dispose>
int runFirst(com::Com* com, Dispose&& dispose) {
    Cmd cmd;
    return dispose(&cmd, cmd.exec(com));
}

} // namespace

ComConnection::ComConnection(const com::usb_dev& dev) : m_isUsb(true), m_usbDev(dev) {}

ComConnection::ComConnection(const QString& ip, unsigned short port)
    : m_isUsb(false), m_ip(ip), m_port(port) {}

ComConnection::~ComConnection() {
    // The owner waits for the thread first; this is only a safety net.
    wait();
}

void ComConnection::setTiming(const ComConnectionTiming& timing) {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_timing = timing;
    ComCmd::defTimeout.store(timing.cmdTimeout);
}

ComConnectionTiming ComConnection::timing() {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    ComConnectionTiming t = g_timing;
    t.cmdTimeout = ComCmd::defTimeout.load();
    return t;
}

void ComConnection::setUsbApi(com::UsbApi* api) {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    g_usbApi = api;
}

com::UsbApi* ComConnection::usbApi() {
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return g_usbApi;
}

void ComConnection::connect() {
    start();
}

void ComConnection::disconnect() {
    m_disconnect.set(true);
}

void ComConnection::cutOff() {
    m_disconnect.set(true);
    std::lock_guard<std::mutex> lock(m_comMutex);
    if (m_com)
        m_com->interrupt();
}

bool ComConnection::isSetDisconnect() const {
    return m_disconnect.get();
}

bool ComConnection::putCmd(ComCmd* cmd, int priority, bool unique) {
    // A null command would reach the link thread, which runs every one it takes.
    QX_ASSERT(cmd, return false);
    QSharedPointer<ComCmd> owned(cmd);
    {
        std::lock_guard<std::mutex> lock(m_comMutex);
        if (!m_com)
            return false; // the command goes with `owned`, outside the lock
    }
    m_queue.pushBack(std::move(owned), priority, unique);
    return true;
}

bool ComConnection::abortStartPrint() {
    std::lock_guard<std::mutex> lock(m_comMutex);
    if (!m_com)
        return false;
    m_com->abort_start_print();
    return true;
}

void ComConnection::getConnectionInfo(ComConnectionInfo& info) const {
    info = ComConnectionInfo();
    info.isUsb = m_isUsb;
    if (m_isUsb) {
        info.usbDev = m_usbDev;
    } else {
        info.ip = m_ip;
        info.port = m_port;
    }
}

void ComConnection::getProtocolVersion(QString& version) const {
    std::lock_guard<std::mutex> lock(m_comMutex);
    version.clear();
    if (m_com) {
        std::string v;
        m_com->get_proto_version(v);
        version = QString::fromUtf8(v.data(), static_cast<int>(v.size()));
    }
}

void ComConnection::run() {
    const QString prefix = TextMgr::get(TextId::MsgNetworkError) + QStringLiteral(" : ");
    QString reason;
    try {
        runCom();
        return;
    } catch (const std::bad_alloc&) {
        reason = TextMgr::get(TextId::MsgOutOfMemory);
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
        reason = TextMgr::get(TextId::MsgUnknownError);
    }
    emit connectionError(prefix + reason);
}

void ComConnection::runCom() {
    bool occupied = false;
    bool connected = false;
    ConnectFailure failure = ConnectFailure::Unknown;
    try {
        connected = initConection(occupied, failure) && initMachineState();
    } catch (...) {
        closeTransport();
        emit connectFinished(false, false);
        throw;
    }
    if (!connected) {
        closeTransport();
        if (!occupied)
            emit connectFailed(static_cast<int>(failure));
        emit connectFinished(false, occupied);
        return;
    }

    emit connectFinished(true, false);
    emit connectStateChanged(true);
    bool withinLimits = false;
    try {
        withinLimits = cmdLoop();
    } catch (...) {
        // The printer is released before anyone hears of the end, so whoever
        // waits for this thread after the last signal never waits for a printer.
        closeTransport();
        if (isSetDisconnect())
            emit disconnectFinished();
        emit connectStateChanged(false);
        throw;
    }
    closeTransport();
    if (!withinLimits)
        emit connectionError(TextMgr::get(TextId::MsgNetworkError));
    if (isSetDisconnect())
        emit disconnectFinished();
    emit connectStateChanged(false);
}

ConnectFailure ComConnection::connectFailureOf(com::ComWifi::LinkOpen link, int code) {
    using Link = com::ComWifi::LinkOpen;
    switch (link) {
    case Link::bad_address:
        return ConnectFailure::BadAddress;
    case Link::refused:
        return ConnectFailure::Refused;
    case Link::no_answer:
        return ConnectFailure::NoAnswer;
    case Link::opened:
        // The link stood, so what failed was the exchange with whatever
        // listens there; an interrupt is the program's own doing.
        return code == com::COM_DISCONNECTED || code == com::COM_CANCELED
                   ? ConnectFailure::Unknown
                   : ConnectFailure::NotPrinter;
    case Link::failed:
        break;
    }
    return ConnectFailure::Unknown;
}

bool ComConnection::initConection(bool& occupied, ConnectFailure& failure) {
    occupied = false;
    failure = ConnectFailure::Unknown;
    const QByteArray logFolder = PathMgr::instance()->appTempDir.toUtf8();
    const ComConnectionTiming t = timing();
    com::UsbApi* usbApi = ComConnection::usbApi();
    com::ComFact fact = usbApi ? com::ComFact(*usbApi) : com::ComFact();
    {
        std::lock_guard<std::mutex> lock(m_comMutex);
        if (m_isUsb) {
            m_com = fact.create_com(m_usbDev, logFolder.toStdString(), true);
        } else {
            m_com =
                fact.create_com(m_ip.toUtf8().toStdString(), m_port, logFolder.toStdString(), true);
        }
        if (m_com)
            m_com->set_timing(t.transport);
    }
    if (!m_com)
        return false;
    const int rc = m_com->connect(t.connectTimeout, true, false);
    occupied = rc == com::COM_OCCUPIED;
    if (rc != com::COM_OK && !occupied) {
        if (const auto* wifi = dynamic_cast<const com::ComWifi*>(m_com))
            failure = connectFailureOf(wifi->link_open(), rc);
    }
    return rc == com::COM_OK;
}

bool ComConnection::initMachineState() {
    auto dispose = [this](ComCmd* cmd, ComRet* ret) { return disposeRet(cmd, ret); };
    com::Com* com = m_com;
    return runFirst<ComGetExtruderDist>(com, dispose) == 0 &&
           runFirst<ComGetInfo>(com, dispose) == 0 && runFirst<ComGetPos>(com, dispose) == 0 &&
           runFirst<ComGetPrintInfo>(com, dispose) == 0 &&
           runFirst<ComGetStatus>(com, dispose) == 0 && runFirst<ComGetTemp>(com, dispose) == 0;
}

bool ComConnection::cmdLoop() {
    ComLoopCounter counter(m_isUsb);
    const int reconnectTimeout = timing().reconnectTimeout;
    m_pollClock.start();
    while (!isSetDisconnect()) {
        QSharedPointer<ComCmd> cmd = m_queue.popFront(kPopWaitMs);
        if (cmd) {
            const int code = disposeRet(cmd.data(), cmd->exec(m_com));
            switch (counter.next(code)) {
            case ComLoopCounter::End:
                return false;
            case ComLoopCounter::Reconnect:
                m_queue.pushBack(QSharedPointer<ComCmd>(new ComReconnect(reconnectTimeout)),
                                 kPriorityReconnect, false);
                break;
            case ComLoopCounter::Go:
                break;
            }
        }
        checkStatus();
    }
    // A stop of the print asked for before the disconnect still reaches the
    // printer before it is given back: whoever stops a print and lets the
    // printer go right after (the program's close does) means both. The
    // other commands waiting go with the connection.
    const auto stops =
        m_queue.takeWhere([](const ComCmd& c) { return dynamic_cast<const ComAbortPrint*>(&c); });
    for (const QSharedPointer<ComCmd>& stop : stops)
        disposeRet(stop.data(), stop->exec(m_com));
    return true;
}

void ComConnection::checkStatus() {
    if (m_pollClock.elapsed() < timing().pollMs)
        return;
    // Polls: refused only once the link has closed, with nothing left to ask.
    static_cast<void>(putCmd(new ComGetStatus, kPriorityPoll, true));
    static_cast<void>(putCmd(new ComGetTemp, kPriorityPoll, true));
    static_cast<void>(putCmd(new ComGetPrintInfo, kPriorityPoll, true));
    m_pollClock.restart();
}

int ComConnection::disposeRet(ComCmd* cmd, ComRet* ret) {
    if (dynamic_cast<ComAbortPrint*>(cmd)) {
        emit abortPrintDone(*ret);
    } else if (dynamic_cast<ComContinuePrint*>(cmd)) {
        emit continePrintDone(*ret);
    } else if (auto* list = dynamic_cast<ComFileList*>(ret)) {
        // The stored-file commands of the printer windows are told by their record.
        emit getFileListDone(*list);
    } else if (auto* fileInfo = dynamic_cast<ComFileInfo*>(ret)) {
        emit getFileInfoDone(*fileInfo);
    } else if (dynamic_cast<ComPausePrint*>(cmd)) {
        emit pausePrintDone(*ret);
    } else if (dynamic_cast<ComStartPrint*>(cmd)) {
        const auto* sent = dynamic_cast<ComSendRet*>(ret);
        ComSendRet out;
        if (sent)
            out = *sent;
        else
            out.code = ret->code;
        emit sendGcodeDone(out);
    } else if (ret->code == 0) {
        if (auto* r = dynamic_cast<ComExtruderDist*>(ret))
            emit extruderDistUpdated(*r);
        else if (auto* r = dynamic_cast<ComInfo*>(ret))
            emit infoUpdated(*r);
        else if (auto* r = dynamic_cast<ComPos*>(ret))
            emit posUpdated(*r);
        else if (auto* r = dynamic_cast<ComPrintInfo*>(ret))
            emit printInfoUpdated(*r);
        else if (auto* r = dynamic_cast<ComStatus*>(ret))
            emit statusUpdated(*r);
        else if (auto* r = dynamic_cast<ComTemp*>(ret))
            emit tempUpdated(*r);
    }
    return ret->code;
}

void ComConnection::closeTransport() noexcept {
    std::unique_ptr<com::Com> com;
    {
        // Taken out under the lock, released outside it: the release exchange
        // can wait seconds for a silent printer, and putCmd must not wait with it.
        std::lock_guard<std::mutex> lock(m_comMutex);
        com.reset(m_com);
        m_com = nullptr;
    }
    if (!com)
        return;
    try {
        com->disconnect();
    } catch (...) {
        // A log that can no longer be written; the link is closed below anyway.
    }
    try {
        com.reset();
    } catch (...) {
    }
}
