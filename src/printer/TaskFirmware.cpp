/*
 * Installs firmware in one of two ways: through ComUtils' updateFirmware when no port is set, or
 * by starting avrdude as a child process and reading its output. run chooses the way and turns any
 * result other than COM_OK into an errored signal. callAvrdude polls the process and passes each
 * piece of output to parseAvrdudeProgress, which adds the '#' marks to m_marks and keeps the end
 * of the text in m_tail, so a "timeout" split across two reads is still found. Both ways report
 * progress through updateCall. setArgs must come before each run.
 */
#include "src/printer/TaskFirmware.h"

#include "src/printer/ComUtils.h"

#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"

#include "com/src/ComErrno.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace {

// How long avrdude may take to start; after that callAvrdude gives up with COM_UNKNOWN_ERROR and
// never reads output.
constexpr int kStartMs = 30000;
// Each wait for output lasts at most this long, so the process state and the silence timer are
// checked at least four times a second.
constexpr int kPollMs = 250;
// After a kill, or once the output has ended, the process has this long to go.
constexpr int kEndMs = 10000;
// avrdude draws three bars of 50 marks (signature, write, verify); the first
// bar's marks are taken off the percent.
constexpr int kMarksOffset = 50;
// A run succeeds only with at least 100 marks, that is, the first two 50-mark bars drawn in full.
constexpr int kMarksNeeded = 100;
// The match is case-sensitive and is made on the joined text of consecutive pieces (see
// parseAvrdudeProgress).
const QString kTimeoutWord = QStringLiteral("timeout");

// avrdude's output as text: its bytes up to the first zero byte, one
// character each.
QString outputText(const QByteArray& bytes) {
    // Everything from the first zero byte on is dropped, and the whole piece is used when there is
    // none; fromLatin1 maps every byte to one character, so no input is rejected.
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), end < 0 ? bytes.size() : end);
}

} // namespace

// The bundled program is used only when it is executable, with avrdude.conf beside it only if that
// file exists. Otherwise the PATH is searched, which gives an empty program when nothing is found;
// callAvrdude fails on that.
TaskFirmware::Avrdude TaskFirmware::findAvrdude(const QString& appDir) {
    const QString own =
        Utils::joinPath(appDir, QStringLiteral("avrdude"), QStringLiteral("avrdude"));
    if (QFileInfo(own).isExecutable()) {
        const QString config =
            Utils::joinPath(appDir, QStringLiteral("avrdude"), QStringLiteral("avrdude.conf"));
        return {own, QFileInfo::exists(config) ? config : QString()};
    }
    return {QStandardPaths::findExecutable(QStringLiteral("avrdude")), QString()};
}

// Order of the result: an optional -C<config>, then the stk500v2 programmer, -P<port>, 57600 baud,
// -D, the flash write of the file in Intel HEX format, and the m2560 part. With no config the list
// has six entries.
QStringList TaskFirmware::avrdudeArgs(const Avrdude& avrdude, const QString& port,
                                      const QString& file) {
    QStringList args;
    if (!avrdude.config.isEmpty())
        args << QStringLiteral("-C") + avrdude.config;
    args << QStringLiteral("-cstk500v2") << QStringLiteral("-P") + port << QStringLiteral("-b57600")
         << QStringLiteral("-D") << QStringLiteral("-Uflash:w:%1:i").arg(file)
         << QStringLiteral("-pm2560");
    return args;
}

// Resetting the marks and the tail lets one reused task start each run from zero.
void TaskFirmware::setArgs(const QString& file, int pid, const QString& port) {
    m_file = file;
    m_pid = pid;
    m_port = port;
    m_marks = 0;
    m_tail.clear();
}

QString TaskFirmware::description() const {
    return TextMgr::get(TextId::TaskSendingFirmware);
}

bool TaskFirmware::readsDocument() const {
    return false;
}

// task is the TaskFirmware passed as the user pointer. A speed of 0 or below, such as the -1 of
// this file's own calls, adds no text. Example: percent 130, speed 12.34 reports 100 with
// "(12.3KB/S)" after the description.
void TaskFirmware::updateCall(int percent, float speed, void* task) {
    auto* self = static_cast<TaskFirmware*>(task);
    QString text = self->description();
    if (speed > 0)
        text += QStringLiteral("(%1KB/S)").arg(static_cast<double>(speed), 0, 'f', 1);
    self->report(std::clamp(percent, 0, 100), text);
}

void TaskFirmware::run() {
    updateCall(0, -1, this);
    // An empty port chooses the USB way, with this task as the callback's user pointer.
    const int result = m_port.isEmpty()
                           ? ComUtils::instance()->updateFirmware(m_file, m_pid, &updateCall, this)
                           : callAvrdude();
    if (result == com::COM_OK)
        return;
    // Only running out of space gets its own message; every other code, including each avrdude
    // failure, gets the general one.
    const TextId text = result == com::COM_OUT_OF_SPACE ? TextId::MsgPrintersTFCardOut
                                                        : TextId::MsgWentWrongSendingFirmware;
    emit errored(TaskError{TaskError::Firmware, TextMgr::get(text)});
}

// seen joins the kept tail with the new text. The tail keeps the last six characters, one fewer
// than "timeout", so a split word is found on the next piece but a whole one is never found twice.
// Example: "..tim" then "eout" gives "..timeout". Only the new piece is counted for marks, so the
// tail's marks are not counted again. The percent is m_marks - 50: at 75 marks it reports 25, and
// below 50 marks updateCall clamps it to 0.
bool TaskFirmware::parseAvrdudeProgress(const QString& output) {
    const QString seen = m_tail + output;
    m_tail = seen.right(kTimeoutWord.size() - 1);
    // Marks that came in the same read as a time-out were still written.
    m_marks += output.count(QLatin1Char('#'));
    updateCall(m_marks - kMarksOffset, -1, this);
    return !seen.contains(kTimeoutWord);
}

int TaskFirmware::callAvrdude() {
    // Marks of an earlier run never count towards this one.
    m_marks = 0;
    m_tail.clear();
    const Avrdude avrdude = findAvrdude(PathMgr::instance()->appDir);
    if (avrdude.program.isEmpty())
        return com::COM_UNKNOWN_ERROR;

    QProcess process;
    // With merged channels, whatever avrdude writes to either stream goes through the same parser.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(avrdude.program, avrdudeArgs(avrdude, m_port, m_file), QIODevice::ReadWrite);
    if (!process.waitForStarted(kStartMs))
        return com::COM_UNKNOWN_ERROR;

    // The loop ends when the process stops, when a piece says "timeout", or when no byte has come
    // for m_silenceLimitMs; every non-empty read restarts the quiet timer.
    bool stopped = false;
    QElapsedTimer quiet;
    quiet.start();
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(kPollMs);
        const QByteArray piece = process.readAll();
        if (!piece.isEmpty()) {
            quiet.restart();
            if (!parseAvrdudeProgress(outputText(piece))) {
                stopped = true;
                break;
            }
        } else if (quiet.elapsed() >= m_silenceLimitMs) {
            stopped = true;
            break;
        }
    }
    // After a stop the result is always a failure. The kill is waited on for up to kEndMs, so the
    // process does not outlive the QProcess.
    if (stopped) {
        process.kill();
        process.waitForFinished(kEndMs);
        return com::COM_UNKNOWN_ERROR;
    }
    // What the program wrote just before it ended.
    const QByteArray rest = process.readAll();
    if (!rest.isEmpty() && !parseAvrdudeProgress(outputText(rest)))
        return com::COM_UNKNOWN_ERROR;
    // Both conditions are needed: an exit code of 0 with 99 marks still fails, and so does a crash
    // after 120 marks.
    const bool exitedWell = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return exitedWell && m_marks >= kMarksNeeded ? com::COM_OK : com::COM_UNKNOWN_ERROR;
}
