#include "engine/src/Caller.h"

#include "qxmesh/src/Log.h"

#include <algorithm>
#include <signal.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kStartTimeoutMs = 30000;
// How long one look at a silent program waits for a line. The job checks its
// cancel flag between looks, so this bounds how long a cancel waits.
constexpr int kLineWaitMs = 200;
// How long a stopped program may take to tidy up before it is killed.
constexpr int kStopGraceMs = 400;
// The slicer program's lines on standard error: "qxslicer: <reason>", and
// "qxslicer: warning: <text>" for what it mended or cannot do.
const char kProgramName[] = "qxslicer: ";
const char kWarning[] = "warning:";
// A reason longer than this is cut: a box shows it.
constexpr int kMostReason = 500;

} // namespace

void SlicerProcess::setupChildProcess() {
    // Runs in the child before the program is executed.
    ::setpgid(0, 0);
}

void SlicerProcess::killGroup() {
    const qint64 pid = processId();
    if (pid > 0) {
        // Asked first, so that the program can remove its working files;
        // whatever is still there after a short grace is killed.
        ::kill(-static_cast<pid_t>(pid), SIGTERM);
        waitForFinished(kStopGraceMs);
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    }
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(-1);
    }
}

Caller::Caller() {
    // Standard error is read apart from the progress lines: it goes to the
    // log, and its last line says why a run failed.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

Caller::~Caller() {
    m_process.killGroup();
}

int Caller::start(const QString& param, const SliceProfile& profile) {
    m_profile = profile;
    return launch(getCommandParameter(param));
}

int Caller::launch(const QStringList& arguments) {
    m_process.start(m_profile.program, arguments, QIODevice::ReadWrite);
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        return refuseStart(QStringLiteral("the slicer program %1 cannot be started: %2")
                               .arg(m_profile.program, m_process.errorString()));
    }
    beginParseProgress();
    return 0;
}

int Caller::terminal() {
    m_process.killGroup();
    return 0;
}

int Caller::wait() {
    m_process.waitForFinished(-1);
    return 0;
}

bool Caller::isRunning(float& progress) {
    if (m_process.state() != QProcess::Running) {
        readErrors();
        return false;
    }
    if (!m_process.canReadLine()) {
        m_process.waitForReadyRead(kLineWaitMs);
    }
    // Only whole lines: half a "progress:" line would read as a wrong value.
    if (m_process.canReadLine()) {
        parseProgress(m_process.readLine());
    }
    readErrors();
    progress = m_progress;
    return true;
}

int Caller::refuseStart(const QString& reason) {
    m_startError = reason;
    qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", qPrintable(reason));
    return -1;
}

void Caller::readErrors() {
    m_errorText += m_process.readAllStandardError();
    const bool ended = m_process.state() == QProcess::NotRunning;
    int start = 0;
    for (;;) {
        int end = m_errorText.indexOf('\n', start);
        if (end < 0 && ended && start < m_errorText.size()) {
            end = m_errorText.size(); // the last line, without its end
        }
        if (end < 0) {
            break;
        }
        const QString line = QString::fromLocal8Bit(m_errorText.mid(start, end - start)).trimmed();
        start = end + 1;
        if (line.isEmpty()) {
            continue;
        }
        qxmesh::logText("%s\n", qPrintable(line));
        QString said = line;
        if (said.startsWith(QLatin1String(kProgramName))) {
            said.remove(0, int(sizeof(kProgramName)) - 1);
        }
        if (!said.startsWith(QLatin1String(kWarning))) {
            m_reason = said.left(kMostReason);
        }
    }
    m_errorText.remove(0, std::min(start, int(m_errorText.size())));
}

QString Caller::failureReason() const {
    if (!m_startError.isEmpty()) {
        return m_startError;
    }
    if (m_process.state() != QProcess::NotRunning || isNormalExit()) {
        return QString();
    }
    if (!m_reason.isEmpty()) {
        return m_reason;
    }
    if (m_process.exitStatus() == QProcess::CrashExit) {
        return QStringLiteral("the slicer program crashed");
    }
    return QStringLiteral("the slicer program ended with code %1").arg(m_process.exitCode());
}

bool Caller::isNormalExit() const {
    return m_process.state() == QProcess::NotRunning &&
           m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QStringList Caller::getCommandParameter(const QString& param) const {
    return {param};
}

void Caller::beginParseProgress() {
    m_progress = 0;
}

void Caller::parseProgress(const QByteArray&) {}

} // namespace engine
