#include "src/printer/MultiSendMgr.h"

#include "src/printer/ComStartPrint.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"

#include "com/src/ComErrno.h"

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

bool MultiSendMgr::sendMultiGcode(const QList<int>& ids, const QString& localPath,
                                  const QString& remoteName) {
    m_localPath = localPath;
    m_remoteName = remoteName;
    m_info = MultiCmdExecInfo();
    std::vector<int> connected;
    MultiComMgr::instance()->getReadyConnections(connected);
    for (int id : ids) {
        if (!sendsTo(id, connected)) {
            m_info.skipped.insert(id);
            continue;
        }
        if (m_sending.size() >= kMaxSending)
            m_waiting.append(id);
        else
            startUpload(id);
        emit sendPrecentChanged(id, 0, 0);
    }
    if (m_sending.isEmpty())
        return false;
    emit sendMultiGcodeStart();
    return true;
}

void MultiSendMgr::startUpload(int id) {
    auto* cmd = new ComStartPrint(m_localPath, m_remoteName, &MultiSendMgr::updateCall,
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
                failSending(id);
        },
        Qt::QueuedConnection);
    m_sending.insert(id);
    m_cancel[id] = token;
    // A refused command is gone already; its queued notice fails the id.
    static_cast<void>(MultiComMgr::instance()->putCmd(id, cmd));
}

void MultiSendMgr::failSending(int id) {
    if (!m_sending.remove(id))
        return;
    m_cancel.erase(id);
    m_info.failed.insert(id);
    sendWaitConnection();
    finishIfEmpty();
}

void MultiSendMgr::finishIfEmpty() {
    if (m_sending.isEmpty())
        emit sendMultiGcodeDone(m_info);
}

bool MultiSendMgr::isBusy() const {
    return !m_sending.isEmpty();
}

void MultiSendMgr::onSendGcodeDone(int id, const ComRet& ret) {
    if (m_sending.isEmpty() || !m_sending.remove(id))
        return;
    m_cancel.erase(id);
    (ret.code == 0 ? m_info.succeeded : m_info.failed).insert(id);
    // The one failure the user can mend at the printer: told apart so the
    // window can say why, where the row only says "Failed".
    if (ret.code == com::COM_OUT_OF_SPACE)
        m_info.noSpace.insert(id);
    sendWaitConnection();
    finishIfEmpty();
}

void MultiSendMgr::onConnectStateChanged(int id, bool connected) {
    if (connected || m_sending.isEmpty())
        return;
    if (m_sending.contains(id)) {
        failSending(id);
        return;
    }
    if (m_waiting.removeOne(id))
        m_info.failed.insert(id);
}

bool MultiSendMgr::sendsTo(int id) const {
    std::vector<int> connected;
    MultiComMgr::instance()->getReadyConnections(connected);
    return sendsTo(id, connected);
}

bool MultiSendMgr::sendsTo(int id, const std::vector<int>& connected) {
    // Only connected printers: one still connecting, or whose connection
    // failed, would never report back and the batch would never end.
    const ComDat& dat = MultiComMgr::instance()->dat(id);
    return std::find(connected.begin(), connected.end(), id) != connected.end() &&
           dat.info.machineId == CurrentMachine::id() && dat.status.state == ComStateReady;
}

bool MultiSendMgr::sendWaitConnection() {
    MultiComMgr* com = MultiComMgr::instance();
    while (!m_waiting.isEmpty()) {
        const int id = m_waiting.takeFirst();
        if (com->dat(id).status.state != ComStateReady) {
            m_info.skipped.insert(id);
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
    QList<int> targets;
    if (id == -1) {
        m_waiting.clear();
        targets = m_sending.values();
    } else {
        m_waiting.removeOne(id);
        targets = {id};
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
    // Nothing is waited for here: each cancelled upload ends on its printer's
    // thread within moments and reports back like any other, and the batch
    // ends with sendMultiGcodeDone once the last of them has.
}
