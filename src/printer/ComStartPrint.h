#pragma once

#include "src/printer/ComCmd.h"
#include "src/printer/ComRet.h"

#include "com/src/CancelToken.h"
#include "com/src/Com.h"

#include <QObject>
#include <QString>

// Uploads a sliced file to the printer's storage and starts printing it. Runs
// on the printer's connection thread; its signals reach the GUI thread queued.
// The printer-side name depends on the machine chosen when the command is made.
class ComStartPrint : public QObject, public ComCmd {
    Q_OBJECT

public:
    ComStartPrint(const QString& localPath, const QString& remoteName,
                  com::progress_callback callback, void* user);
    // One that never ran reports the failed send.
    ~ComStartPrint() override;

    ComRet* exec(com::Com* com) override;

    // The upload's own cancel request: cancelling a copy ends the upload at once,
    // or at its start when it still waits in the queue. Safe from any thread.
    const com::CancelToken& cancelToken() const { return m_cancel; }
    // The printer-side path for the machine id.
    static QByteArray printerPath(const QString& remoteName, int machineId);

    static constexpr int kTimeout = 10000;

signals:
    void execStarted();
    void execAborted();
    void execErrored(QString description);
    void execStoped();

private:
    ComSendRet m_ret;
    const QString m_localPath;
    const QString m_remoteName;
    const com::progress_callback m_callback;
    void* const m_user;
    const QByteArray m_printerPath;
    const com::CancelToken m_cancel;
    bool m_executed = false;
};
