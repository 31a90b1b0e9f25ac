#include "src/printer/MultiSendMgr.h"

#include "src/printer/ComStartPrint.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/HeldJob.h"
#include "src/printer/MultiComMgr.h"

#include "com/src/ComErrno.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

MultiSendMgr::MultiSendMgr() {
    qRegisterMetaType<MultiCmdExecInfo>("MultiCmdExecInfo");
    MultiComMgr* com = MultiComMgr::instance();
    connect(com, &MultiComMgr::connectStateChanged, this, &MultiSendMgr::onConnectStateChanged);
    connect(com, &MultiComMgr::sendGcodeDone, this, &MultiSendMgr::onSendGcodeDone);
}

MultiSendMgr::~MultiSendMgr() = default;

bool MultiSendMgr::sendMultiGcode(const QList<int>& ids, const QString& localPath,
                                  const QString& remoteName, JobOrigin origin) {
    m_remoteName = remoteName;
    m_info = MultiCmdExecInfo();
    m_info.job = localPath;
    MultiComMgr* com = MultiComMgr::instance();
    std::vector<int> connected;
    com->getReadyConnections(connected);
    for (int id : ids) {
        // Printers behind one address are told apart by their ports.
        const QString address = com->getConnectionAddress(id);
        m_info.printers.insert(
            id, address.contains(QLatin1Char(':'))
                    ? QStringLiteral("%1 - (IP: %2)").arg(com->getConnectionName(id), address)
                    : com->getConnectionDescription(id));
    }
    QList<int> takers;
    for (int id : ids) {
        SendMiss why = SendMiss::Failed;
        int state = -1;
        if (missOf(id, connected, why, state)) {
            m_info.skipped.insert(id);
            miss(id, why, state);
        } else {
            takers << id;
        }
    }
    if (takers.isEmpty())
        return false;
    // The printers read the job while it is sent and later, at their turn,
    // when the file it came from may be gone (a plate edit removes a sliced
    // result), hold another job (the next slice) or have been written over
    // by another program.
    m_jobs.push_back(std::make_unique<HeldJob>(localPath, origin));
    HeldJob* held = m_jobs.back().get();
    m_readPath = held->path();
    m_running = true;
    for (int id : takers) {
        // While the job is copied, every printer waits for it.
        if (!held->ready() || m_sending.size() >= kMaxSending) {
            m_waiting.append(id);
            emit waitingChanged(id);
        } else {
            startUpload(id);
        }
        emit sendPrecentChanged(id, 0, 0);
    }
    if (!held->ready())
        connect(held, &HeldJob::finished, this,
                [this, held](bool ready) { onJobHeld(held, ready); });
    emit sendMultiGcodeStart();
    return true;
}

void MultiSendMgr::onJobHeld(HeldJob* job, bool ready) {
    // Only the running batch's job reports; one of a batch that ended has gone.
    if (!m_running || m_jobs.empty() || m_jobs.back().get() != job)
        return;
    m_readPath = job->path();
    if (ready) {
        while (m_sending.size() < kMaxSending && sendWaitConnection()) {
        }
        finishIfEmpty(); // every waiting printer stopped being ready meanwhile
        return;
    }
    const QList<int> waiting = m_waiting;
    m_waiting.clear();
    for (int id : waiting) {
        m_info.failed.insert(id);
        m_info.unreadFile.insert(id, job->unreadFile());
        m_info.readError.insert(id, job->readError());
        emit waitingChanged(id);
        miss(id, SendMiss::Unreadable);
    }
    finishIfEmpty();
}

void MultiSendMgr::miss(int id, SendMiss why, int state) {
    m_info.why.insert(id, why);
    if (why == SendMiss::NotReady)
        m_info.skipState.insert(id, state);
    emit sendMissed(id);
}

void MultiSendMgr::startUpload(int id) {
    auto* cmd = new ComStartPrint(m_readPath, m_remoteName, &MultiSendMgr::updateCall,
                                  reinterpret_cast<void*>(static_cast<intptr_t>(id)));
    const com::CancelToken token = cmd->cancelToken();
    // Set on the connection thread when the command starts, before anything
    // else it does; a command destroyed without it set never ran.
    auto started = std::make_shared<std::atomic<bool>>(false);
    connect(
        cmd, &ComStartPrint::execStarted, cmd, [started] { started->store(true); },
        Qt::DirectConnection);
    connect(
        cmd, &QObject::destroyed, this,
        [this, id, started, token] {
            auto it = m_cancel.find(id);
            if (!started->load() && it != m_cancel.end() && it->second.same_as(token))
                failSending(id, SendMiss::Failed);
        },
        Qt::QueuedConnection);
    m_sending.insert(id);
    m_cancel[id] = token;
    // A refused command is gone already; its queued notice fails the id.
    static_cast<void>(MultiComMgr::instance()->putCmd(id, cmd));
}

void MultiSendMgr::failSending(int id, SendMiss why) {
    if (!m_sending.remove(id))
        return;
    m_cancel.erase(id);
    m_info.failed.insert(id);
    miss(id, why);
    sendWaitConnection();
    finishIfEmpty();
}

void MultiSendMgr::finishIfEmpty() {
    if (!m_running || !m_sending.isEmpty() || !m_waiting.isEmpty())
        return;
    m_running = false;
    // No printer reads the job any more: an upload stopped on request either
    // ends before it opens the file or has it open already. A copy still
    // running ends without being waited for.
    m_jobs.clear();
    emit sendMultiGcodeDone(m_info);
}

bool MultiSendMgr::isBusy() const {
    return m_running;
}

QString MultiSendMgr::heldJobPath() const {
    return m_jobs.empty() ? QString() : m_jobs.back()->path();
}

QString MultiSendMgr::readError() const {
    QFile file(m_readPath);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // It reads again now; what went wrong while it was read the transport
    // only logged.
    return QString::fromLatin1(com::com_error_str[com::COM_FILE_FAILURE]);
}

void MultiSendMgr::onSendGcodeDone(int id, const ComSendRet& ret) {
    // An upload stopped on request has left the batch already.
    if (m_sending.isEmpty() || !m_sending.contains(id))
        return;
    if (ret.code == com::COM_FILE_FAILURE) {
        m_info.unreadFile.insert(id, m_readPath);
        m_info.readError.insert(id, readError());
        failSending(id, SendMiss::Unreadable);
        return;
    }
    if (ret.code != 0) {
        SendMiss why = SendMiss::Failed;
        if (ret.code == com::COM_OUT_OF_SPACE)
            why = SendMiss::NoSpace;
        else if (ret.code == com::COM_CANCELED)
            why = SendMiss::Stopped;
        else if (ret.linkClosed) // the printer went away while it took the job
            why = SendMiss::Lost;
        else if (ret.stalledMs > 0)
            why = SendMiss::Stalled;
        if (why == SendMiss::Stalled)
            m_info.stalledMs.insert(id, ret.stalledMs);
        failSending(id, why);
        return;
    }
    m_sending.remove(id);
    m_cancel.erase(id);
    m_info.succeeded.insert(id);
    sendWaitConnection();
    finishIfEmpty();
}

void MultiSendMgr::onConnectStateChanged(int id, bool connected) {
    if (connected || !m_running)
        return;
    if (m_sending.contains(id)) {
        failSending(id, SendMiss::Lost);
        return;
    }
    if (m_waiting.removeOne(id)) {
        m_info.failed.insert(id);
        emit waitingChanged(id);
        miss(id, SendMiss::Lost);
        finishIfEmpty(); // the last printer waiting for the job to be held
    }
}

bool MultiSendMgr::sendsTo(int id) const {
    std::vector<int> connected;
    MultiComMgr::instance()->getReadyConnections(connected);
    SendMiss why = SendMiss::Failed;
    int state = -1;
    return !missOf(id, connected, why, state);
}

bool MultiSendMgr::missOf(int id, const std::vector<int>& connected, SendMiss& why, int& state) {
    // Only connected printers: one still connecting, or whose connection
    // failed, would never report back and the batch would never end.
    const ComDat& dat = MultiComMgr::instance()->dat(id);
    state = dat.status.state;
    if (std::find(connected.begin(), connected.end(), id) == connected.end())
        why = SendMiss::NotConnected;
    else if (dat.info.machineId != CurrentMachine::id())
        why = SendMiss::OtherMachine;
    else if (state != ComStateReady)
        why = SendMiss::NotReady;
    else
        return false;
    return true;
}

bool MultiSendMgr::sendWaitConnection() {
    MultiComMgr* com = MultiComMgr::instance();
    while (!m_waiting.isEmpty()) {
        const int id = m_waiting.takeFirst();
        emit waitingChanged(id);
        const int state = com->dat(id).status.state;
        if (state != ComStateReady) {
            m_info.skipped.insert(id);
            miss(id, SendMiss::NotReady, state);
            continue;
        }
        startUpload(id);
        return true;
    }
    return false;
}

void MultiSendMgr::updateCall(int percent, float speed, void* user) {
    emit instance()->sendPrecentChanged(static_cast<int>(reinterpret_cast<intptr_t>(user)), percent,
                                        speed);
}

void MultiSendMgr::abortMultiSend(int id) {
    const bool running = m_running;
    QList<int> dropped;
    QList<int> targets;
    if (id == -1) {
        dropped = m_waiting;
        m_waiting.clear();
        targets = m_sending.values();
        std::sort(targets.begin(), targets.end());
    } else {
        if (m_waiting.removeOne(id))
            dropped << id;
        targets = {id};
    }
    // A printer whose turn is taken back gets nothing either.
    for (int waiting : dropped) {
        m_info.failed.insert(waiting);
        emit waitingChanged(waiting);
        miss(waiting, SendMiss::Stopped);
    }
    MultiComMgr* com = MultiComMgr::instance();
    for (int target : targets) {
        auto it = m_cancel.find(target);
        if (it == m_cancel.end())
            continue; // only waiting: nothing of it runs
        // The command's own request also reaches an upload still in its queue,
        // which then ends at its start.
        it->second.cancel();
        com->abortStartPrint(target);
    }
    // The cancelled uploads leave the batch now. Each still ends on its
    // printer's thread, at once where it had not begun; one that had closes
    // the file on the printer, whose answer may take many seconds (it reads
    // the close as data of the rest of the file until it gives up). Neither
    // the next waiting printer nor the end of the batch waits for that.
    for (int target : targets) {
        if (!m_sending.contains(target))
            continue;
        if (id == -1) {
            m_sending.remove(target);
            m_cancel.erase(target);
            m_info.failed.insert(target);
            miss(target, SendMiss::Stopped);
        } else {
            failSending(target, SendMiss::Stopped);
            return;
        }
    }
    if (running)
        finishIfEmpty();
}
