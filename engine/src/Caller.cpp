#include "engine/src/Caller.h"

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
    // Diagnostics of the program go where ours go; nothing collects them in memory.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
        return -1;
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
        return false;
    }
    if (!m_process.canReadLine()) {
        m_process.waitForReadyRead(kLineWaitMs);
    }
    // Only whole lines: half a "progress:" line would read as a wrong value.
    if (m_process.canReadLine()) {
        parseProgress(m_process.readLine());
    }
    progress = m_progress;
    return true;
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
