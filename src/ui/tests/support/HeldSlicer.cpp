/*
 * Freezes the next slicer program this process starts, and every process under it, with SIGSTOP,
 * and later resumes them with SIGCONT. holdNext() records programs already running, then starts a
 * watcher thread that scans /proc about every millisecond. waitHeld() processes events until the
 * watcher reports a hold or time runs out. release() ends the watcher and continues the stopped
 * processes.
 */
#include "support/HeldSlicer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace {

const char kProgramName[] = "qxslicer.exe";

struct ProcessState {
    std::string name;
    char state = 0;
    pid_t parent = 0;
    bool known = false;
};

// From /proc/<pid>/stat: "pid (name) state ppid …"; the name may hold
// blanks and brackets, so it ends at the last ')'.
ProcessState readState(pid_t pid) {
    ProcessState out;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* file = std::fopen(path, "r");
    if (!file) {
        return out;
    }
    char line[1024] = {};
    const size_t size = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    const std::string text(line, size);
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return out;
    }
    out.name = text.substr(open + 1, close - open - 1);
    int parent = 0;
    // The state letter and parent id follow the ')'; for example, ") S 1234" gives state 'S' and
    // parent 1234.
    if (std::sscanf(text.c_str() + close + 1, " %c %d", &out.state, &parent) != 2) {
        return out;
    }
    out.parent = static_cast<pid_t>(parent);
    out.known = true;
    return out;
}

// The processes whose parent is `parent` and that still run (with `name`,
// when given).
std::vector<pid_t> runningChildren(pid_t parent, const char* name = nullptr) {
    std::vector<pid_t> children;
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return children;
    }
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Only all-digit entries of /proc are processes; "self" or "sys" fail this check.
        if (pid <= 0 || *end != '\0') {
            continue;
        }
        const ProcessState s = readState(static_cast<pid_t>(pid));
        // Zombies have exited and only await reaping, so they do not count as running.
        if (s.known && s.parent == parent && s.state != 'Z' && (!name || s.name == name)) {
            children.push_back(static_cast<pid_t>(pid));
        }
    }
    ::closedir(proc);
    return children;
}

} // namespace

void HeldSlicer::stop(pid_t pid) {
    // The program and its engine runs each lead a group of their own.
    if (::getpgid(pid) == pid) {
        ::kill(-pid, SIGSTOP);
    }
    ::kill(pid, SIGSTOP);
    // Recorded so release() can continue it and watch() can scan its children.
    m_stopped.push_back(pid);
}

void HeldSlicer::holdNext() {
    release();
    m_quit = false;
    m_held = false;
    m_looks = 0;
    // A slicer program an earlier case left running is not the next one.
    m_earlier = runningChildren(::getpid(), kProgramName);
    m_watcher = std::thread([this] { watch(); });
}

void HeldSlicer::watch() {
    const pid_t self = ::getpid();
    while (!m_quit) {
        ++m_looks;
        std::vector<pid_t> programs = runningChildren(self, kProgramName);
        // Programs running before holdNext are dropped, so only a newly started one is held.
        programs.erase(std::remove_if(programs.begin(), programs.end(),
                                      [this](pid_t pid) {
                                          return std::find(m_earlier.begin(), m_earlier.end(),
                                                           pid) != m_earlier.end();
                                      }),
                       programs.end());
        if (programs.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        stop(programs.front());
        // The engine runs it had started go on by themselves: they are
        // stopped too, and what they started, until none is left.
        for (std::size_t i = 0; i < m_stopped.size(); ++i) {
            // m_stopped grows as this loop runs, so children found later are scanned in turn,
            // walking the whole tree.
            for (pid_t child : runningChildren(m_stopped[i])) {
                if (std::find(m_stopped.begin(), m_stopped.end(), child) == m_stopped.end()) {
                    stop(child);
                }
            }
        }
        // Set only after the whole tree is stopped, so waitHeld returns true only then. The thread
        // then ends after this one hold.
        m_held = true;
        return;
    }
}

bool HeldSlicer::waitHeld(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!m_held && clock.elapsed() < timeoutMs) {
        // Events keep being processed while waiting, so work queued on this thread, such as
        // starting the slicer, can go on.
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    if (!m_held) {
        std::fprintf(stderr, "no slicer program was seen to hold in %d looks at the processes\n",
                     m_looks.load());
    }
    return m_held;
}

void HeldSlicer::release() {
    // The watcher checks m_quit between scans, so the join waits for at most one scan.
    m_quit = true;
    if (m_watcher.joinable()) {
        m_watcher.join();
    }
    // Resumed in reverse order of stopping, so children go on before the program that started
    // them.
    for (auto it = m_stopped.rbegin(); it != m_stopped.rend(); ++it) {
        if (::getpgid(*it) == *it) {
            ::kill(-*it, SIGCONT);
        }
        ::kill(*it, SIGCONT);
    }
    m_stopped.clear();
    m_held = false;
}
