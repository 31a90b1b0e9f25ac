/*
 * Runs one upload-and-print as a queued command. The printer-side path is built at construction
 * from the machine chosen then. exec gives the transport this command's cancel token and uploads
 * with the caller's progress callback and timeout. It keeps the stall time and link state only on
 * failure, then emits execStarted, at most one of execErrored or execAborted, and execStoped, in
 * that order.
 */
#include "src/printer/ComStartPrint.h"

#include "src/printer/CurrentMachine.h"

#include "src/back/TextMgr.h"

namespace {
// Machines whose storage takes jobs at the root of drive 1.
bool usesDriveOne(int machineId) {
    return machineId == 17 || machineId == 20;
}
} // namespace

ComStartPrint::ComStartPrint(const QString& localPath, const QString& remoteName,
                             com::progress_callback callback, void* user)
    : m_localPath(localPath), m_remoteName(remoteName), m_callback(callback), m_user(user),
      // Read here, on the GUI thread that owns the UI state, not on the
      // connection thread that runs the command.
      m_printerPath(printerPath(remoteName, CurrentMachine::id())) {}

ComStartPrint::~ComStartPrint() {
    if (!m_executed)
        emit execErrored(TextMgr::get(TextId::MsgWentWrongSendingPrintFile));
}

QByteArray ComStartPrint::printerPath(const QString& remoteName, int machineId) {
    // Machine 17 or 20 turns remote name "a.gx" into "1:a.gx"; any other id, unknown ones
    // included, gives "0:/user/a.gx".
    return (usesDriveOne(machineId) ? QByteArray("1:") : QByteArray("0:/user/")) +
           remoteName.toUtf8();
}

ComRet* ComStartPrint::exec(com::Com* com) {
    emit execStarted();
    com->set_cancel_token(m_cancel);
    m_ret.code = com->start_print(m_localPath.toUtf8().toStdString(), m_printerPath.toStdString(),
                                  m_callback, m_user, std::string(), kTimeout);
    if (m_ret.code != com::COM_OK) {
        m_ret.stalledMs = com->upload_stalled_ms();
        m_ret.linkClosed = com->link_closed();
    }
    switch (m_ret.code) {
    case com::COM_OK:
        break;
    case com::COM_OUT_OF_SPACE:
        emit execErrored(TextMgr::get(TextId::MsgPrintersTFCardOut));
        break;
    case com::COM_CANCELED:
        emit execAborted();
        break;
    default:
        emit execErrored(TextMgr::get(TextId::MsgWentWrongSendingPrintFile));
        break;
    }
    emit execStoped();
    // Set only after every signal, so the destructor's failure report never follows a finished
    // run.
    m_executed = true;
    return &m_ret;
}
