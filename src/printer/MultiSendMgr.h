#pragma once

#include "src/printer/ComRet.h"
#include "src/printer/HeldJob.h"

#include "src/back/Singleton.h"

#include "com/src/CancelToken.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// Why a printer of a batch did not get the job.
enum class SendMiss {
    NotConnected, // skipped: not connected
    OtherMachine, // skipped: a printer of another machine model
    NotReady,     // skipped: not idle; the batch keeps the state it was in
    NoSpace,      // failed: the printer had no room for the file
    Stopped,      // failed: the upload was stopped, or its turn taken back, on request
    Lost,         // failed: the printer's connection ended
    Failed,       // failed: the upload or the print start went wrong
    Unreadable,   // failed: the job's file could not be read at the printer's turn
    Stalled,      // failed: the printer took nothing of the job for a while
};

// The outcome of one job sent to several printers, by connection id.
struct MultiCmdExecInfo {
    QSet<int> skipped;   // another machine, or not ready
    QSet<int> succeeded; // uploaded and started
    QSet<int> failed;    // upload or start failed, was cancelled, or the printer went away
    // Why each skipped and failed printer did not get the job, and the state a
    // printer skipped as not ready was in.
    QHash<int, SendMiss> why;
    QHash<int, int> skipState;
    // Every printer of the batch as it was described when the job was sent,
    // so that one that has gone since is still named.
    QHash<int, QString> printers;
    // The file the batch sends, as it was given; for a printer that failed
    // as Unreadable, the file that could not be read (the job, or the
    // batch's own copy or link of it) and why.
    QString job;
    QHash<int, QString> unreadFile;
    QHash<int, QString> readError;
    // For a printer that failed as Stalled, how long it took nothing.
    QHash<int, int> stalledMs;
};
Q_DECLARE_METATYPE(MultiCmdExecInfo)

// Sends one sliced file to several printers: at most five uploads at once, the
// other ready printers waiting in list order, progress per printer and one
// result for the batch. The batch reads the job under a name of its own
// (HeldJob) until it ends, so what becomes of the file it was given meanwhile
// changes nothing for its printers. A job the program did not write is copied
// first, on a thread of its own; the printers wait for their turn meanwhile.
// GUI thread only.
class MultiSendMgr : public QObject, public Singleton<MultiSendMgr> {
    Q_OBJECT
    friend class Singleton<MultiSendMgr>;

public:
    ~MultiSendMgr() override;
    // Starts a batch; false when no printer could be started (no signal then).
    // A job the program did not write itself (JobOrigin::User) is copied
    // before the first upload begins.
    bool sendMultiGcode(const QList<int>& ids, const QString& localPath, const QString& remoteName,
                        JobOrigin origin = JobOrigin::User);
    // True while a batch runs: its job is being held, or an upload of it is
    // in flight or waits for its turn.
    bool isBusy() const;
    // Cancels the batch (-1) or one printer's part of it and returns at once;
    // the other uploads of the batch go on. A cancelled printer counts as
    // failed (Stopped) at once, and its slot goes to the next waiting printer
    // then: its upload still ends on its own thread, where the printer may take
    // a while to answer the close, and what it reports then is not waited for.
    // sendMultiGcodeDone follows once no upload of the batch runs any more,
    // from within this call when the last one was cancelled.
    void abortMultiSend(int id);
    // The latest batch: its outcome so far, complete once it is done.
    const MultiCmdExecInfo& info() const { return m_info; }
    // Whether printer `id` waits for an upload slot of the running batch, or
    // for its job to be held.
    bool isWaiting(int id) const { return m_waiting.contains(id); }
    // Whether the upload of printer `id` is in flight for the running batch.
    bool isSending(int id) const { return m_sending.contains(id); }
    // The progress callback of every upload; user carries the connection id.
    static void updateCall(int percent, float speed, void* user);
    // Starts the first waiting printer that is still ready; false when none.
    bool sendWaitConnection();
    // Whether a batch would send to printer `id`: connected, of the chosen
    // machine and ready; the others are skipped.
    bool sendsTo(int id) const;

    // The file the uploads of the running batch read; empty when none runs.
    QString heldJobPath() const;

    static constexpr int kMaxSending = 5;

signals:
    void sendMultiGcodeStart();
    void sendMultiGcodeDone(MultiCmdExecInfo info);
    void sendPrecentChanged(int id, int precent, float speed);
    // Printer `id` of the batch was skipped or failed just now; info() says why.
    void sendMissed(int id);
    // Printer `id` began or stopped waiting for an upload slot (isWaiting).
    void waitingChanged(int id);

private:
    MultiSendMgr();
    void onConnectStateChanged(int id, bool connected);
    void onSendGcodeDone(int id, const ComSendRet& ret);
    // The batch's job is held (or could not be): the uploads begin (or every
    // waiting printer fails with the reason).
    void onJobHeld(HeldJob* job, bool ready);
    // Queues the upload command of one printer; a refused command fails the id
    // through its queued destruction notice.
    void startUpload(int id);
    // An id of the batch that ended without a result of its own.
    void failSending(int id, SendMiss why);
    // Records a printer that did not get the job and tells so.
    void miss(int id, SendMiss why, int state = -1);
    // Why a batch would not send to `id` (a printer it sends to: none).
    static bool missOf(int id, const std::vector<int>& connected, SendMiss& why, int& state);
    void finishIfEmpty();
    // Why the job's file cannot be read now.
    QString readError() const;

    bool m_running = false;
    QString m_readPath;
    QString m_remoteName;
    // The jobs of the batches not yet over, the running one's last: an
    // upload queued for an earlier batch still reads that batch's file.
    std::vector<std::unique_ptr<HeldJob>> m_jobs;
    QList<int> m_waiting;
    QSet<int> m_sending;
    std::map<int, com::CancelToken> m_cancel; // of the ids in m_sending
    MultiCmdExecInfo m_info;
};
