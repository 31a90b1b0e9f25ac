#include "support/HeldSlicer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <signal.h>
#include <unistd.h>

namespace {

const char kProgramName[] = "qxslicer.exe";

struct ProcessState {
    QByteArray name;
    char state = 0;
    pid_t parent = 0;
    bool known = false;
};

// From /proc/<pid>/stat: "pid (name) state ppid …"; the name may hold
// blanks and brackets, so it ends at the last ')'.
ProcessState readState(pid_t pid) {
    ProcessState out;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return out;
    }
    const QByteArray line = stat.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open) {
        return out;
    }
    out.name = line.mid(open + 1, close - open - 1);
    const QList<QByteArray> rest = line.mid(close + 1).simplified().split(' ');
    if (rest.size() < 2 || rest[0].isEmpty()) {
        return out;
    }
    out.state = rest[0][0];
    out.parent = static_cast<pid_t>(rest[1].toLongLong());
    out.known = true;
    return out;
}

// The processes whose parent is `parent` and that still run.
std::vector<pid_t> runningChildren(pid_t parent, const char* name = nullptr) {
    std::vector<pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toLongLong(&number));
        if (!number) {
            continue;
        }
        const ProcessState s = readState(pid);
        if (s.known && s.parent == parent && s.state != 'Z' && (!name || s.name == name)) {
            children.push_back(pid);
        }
    }
    return children;
}

} // namespace

void HeldSlicer::stop(pid_t pid) {
    // The program and its engine runs each lead a group of their own.
    if (::getpgid(pid) == pid) {
        ::kill(-pid, SIGSTOP);
    }
    ::kill(pid, SIGSTOP);
    m_stopped.push_back(pid);
}

void HeldSlicer::holdNext() {
    release();
    m_quit = false;
    m_held = false;
    m_watcher = std::thread([this] { watch(); });
}

void HeldSlicer::watch() {
    while (!m_quit) {
        const std::vector<pid_t> programs = runningChildren(::getpid(), kProgramName);
        if (programs.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        stop(programs.front());
        // The engine runs it had started go on by themselves: they are
        // stopped too, and what they started, until none is left.
        for (std::size_t i = 0; i < m_stopped.size(); ++i) {
            for (pid_t child : runningChildren(m_stopped[i])) {
                if (std::find(m_stopped.begin(), m_stopped.end(), child) == m_stopped.end()) {
                    stop(child);
                }
            }
        }
        m_held = true;
        return;
    }
}

bool HeldSlicer::waitHeld(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!m_held && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return m_held;
}

void HeldSlicer::release() {
    m_quit = true;
    if (m_watcher.joinable()) {
        m_watcher.join();
    }
    for (auto it = m_stopped.rbegin(); it != m_stopped.rend(); ++it) {
        if (::getpgid(*it) == *it) {
            ::kill(-*it, SIGCONT);
        }
        ::kill(*it, SIGCONT);
    }
    m_stopped.clear();
    m_held = false;
}
