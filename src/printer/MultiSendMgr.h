#pragma once

#include "src/printer/ComRet.h"

#include "src/back/Singleton.h"

#include "com/src/CancelToken.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <vector>

// The outcome of one job sent to several printers, by connection id.
struct MultiCmdExecInfo {
    QSet<int> skipped;   // another machine, or not ready
    QSet<int> succeeded; // uploaded and started
    QSet<int> failed;    // upload or start failed, was cancelled, or the printer went away
    QSet<int> noSpace;   // of the failed: the printer had no room for the file
};
Q_DECLARE_METATYPE(MultiCmdExecInfo)

// Sends one sliced file to several printers: at most five uploads at once, the
// other ready printers waiting in list order, progress per printer and one
// result for the batch. GUI thread only.
class MultiSendMgr : public QObject, public Singleton<MultiSendMgr> {
    Q_OBJECT
    friend class Singleton<MultiSendMgr>;

public:
    // Starts a batch; false when no printer could be started (no signal then).
    bool sendMultiGcode(const QList<int>& ids, const QString& localPath, const QString& remoteName);
    // True while an upload of the batch is in flight.
    bool isBusy() const;
    // Cancels the batch (-1) or one printer's part of it and returns at once;
    // the other uploads of the batch go on. The cancelled uploads end as
    // failed, and sendMultiGcodeDone follows once no upload runs any more.
    void abortMultiSend(int id);
    // The progress callback of every upload; user carries the connection id.
    static void updateCall(int percent, float speed, void* user);
    // Starts the first waiting printer that is still ready; false when none.
    bool sendWaitConnection();
    // Whether a batch would send to printer `id`: connected, of the chosen
    // machine and ready; the others are skipped.
    bool sendsTo(int id) const;

    static constexpr int kMaxSending = 5;

signals:
    void sendMultiGcodeStart();
    void sendMultiGcodeDone(MultiCmdExecInfo info);
    void sendPrecentChanged(int id, int precent, float speed);

private:
    MultiSendMgr();
    void onConnectStateChanged(int id, bool connected);
    void onSendGcodeDone(int id, const ComRet& ret);
    // sendsTo, with the ids of the connected printers at hand.
    static bool sendsTo(int id, const std::vector<int>& connected);
    // Queues the upload command of one printer; a refused command fails the id
    // through its queued destruction notice.
    void startUpload(int id);
    // An id of the batch that ended without a result of its own.
    void failSending(int id);
    void finishIfEmpty();

    QString m_localPath;
    QString m_remoteName;
    QList<int> m_waiting;
    QSet<int> m_sending;
    std::map<int, com::CancelToken> m_cancel; // of the ids in m_sending
    MultiCmdExecInfo m_info;
};
