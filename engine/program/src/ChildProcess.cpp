#include "engine/program/src/ChildProcess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qxslicer {

namespace {

// The groups of the running children, to kill when a termination signal
// comes: a slot is 0 when free, -1 while its child is being started, else the
// child's group. Claimed and freed by start, wait and reap on any thread, read
// by the handler; lock-free atomics are safe in a signal handler.
constexpr int kMostChildren = 16;
std::atomic<pid_t> g_childGroups[kMostChildren];
static_assert(std::atomic<pid_t>::is_always_lock_free, "the handler reads the slots");
volatile sig_atomic_t g_termination = 0;

void killChildren() {
    for (const std::atomic<pid_t>& slot : g_childGroups) {
        const pid_t group = slot.load();
        if (group > 0) {
            ::kill(-group, SIGKILL);
        }
    }
}

void onTermination(int signal) {
    g_termination = signal;
    killChildren();
}

// A free slot, held for a child about to start; -1 when all are taken.
int claimSlot() {
    for (int i = 0; i < kMostChildren; ++i) {
        pid_t free = 0;
        if (g_childGroups[i].compare_exchange_strong(free, -1)) {
            return i;
        }
    }
    return -1;
}

const int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The child's side of start: only async-signal-safe calls from here on.
[[noreturn]] void execChild(char* const* argv, char* const* envp, pid_t parent, int devNull,
                            int errWrite, int statusWrite) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) { // the parent died before the line above
        _exit(127);
    }
    for (int signal : kTerminationSignals) {
        ::signal(signal, SIG_DFL);
    }
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(errWrite, STDERR_FILENO);
    if (envp) {
        execvpe(argv[0], argv, envp);
    } else {
        execvp(argv[0], argv);
    }
    const int error = errno;
    ssize_t ignored = write(statusWrite, &error, sizeof(error));
    (void)ignored;
    _exit(127);
}

} // namespace

ChildProcess::~ChildProcess() {
    kill();
    reap();
}

void ChildProcess::installTerminationHandlers() {
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    for (int signal : kTerminationSignals) {
        sigaction(signal, &action, nullptr);
    }
}

int ChildProcess::terminationSignal() {
    return g_termination;
}

void ChildProcess::killAll() {
    killChildren();
}

bool ChildProcess::start(const std::vector<std::string>& args, std::string& error,
                         const std::vector<std::string>& environment) {
    if (args.empty() || m_pid > 0) {
        error = "no program to start";
        return false;
    }
    m_slot = claimSlot();
    if (m_slot < 0) {
        error = "too many programs at once";
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // The child's environment is made here: after fork it may only exec.
    std::vector<char*> envp;
    if (!environment.empty()) {
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view name(*entry, std::strcspn(*entry, "="));
            const bool replaced =
                std::any_of(environment.begin(), environment.end(), [&](const std::string& word) {
                    return word.compare(0, name.size() + 1, std::string(name) + "=") == 0;
                });
            if (!replaced) {
                envp.push_back(*entry);
            }
        }
        for (const std::string& word : environment) {
            envp.push_back(const_cast<char*>(word.c_str()));
        }
        envp.push_back(nullptr);
    }

    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    int errPipe[2];
    int statusPipe[2];
    if (devNull < 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        error = std::string("cannot set up the engine's pipes: ") + std::strerror(errno);
        if (devNull >= 0) {
            close(devNull);
        }
        freeSlot();
        return false;
    }
    if (pipe2(statusPipe, O_CLOEXEC) != 0) {
        error = std::string("cannot set up the engine's pipes: ") + std::strerror(errno);
        close(devNull);
        close(errPipe[0]);
        close(errPipe[1]);
        freeSlot();
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        execChild(argv.data(), envp.empty() ? nullptr : envp.data(), parent, devNull, errPipe[1],
                  statusPipe[1]);
    }
    close(devNull);
    close(errPipe[1]);
    close(statusPipe[1]);
    if (pid < 0) {
        error = std::string("cannot start ") + args[0] + ": " + std::strerror(errno);
        close(errPipe[0]);
        close(statusPipe[0]);
        freeSlot();
        return false;
    }
    // Both sides set the group, so that a kill right after start finds it.
    setpgid(pid, pid);
    m_pid = pid;
    m_errFd = errPipe[0];
    g_childGroups[m_slot] = pid;
    if (g_termination) {
        kill();
    }

    // The status pipe closes on a successful exec; otherwise it brings errno.
    int execError = 0;
    ssize_t got;
    do {
        got = read(statusPipe[0], &execError, sizeof(execError));
    } while (got < 0 && errno == EINTR);
    close(statusPipe[0]);
    if (got == static_cast<ssize_t>(sizeof(execError))) {
        error = "cannot run " + args[0] + ": " + std::strerror(execError);
        reap();
        return false;
    }
    return true;
}

ChildProcess::Exit ChildProcess::wait(const std::function<void(const std::string&)>& onLine) {
    Exit result;
    if (m_pid <= 0) {
        return result;
    }
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(m_errFd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
             start = end + 1) {
            std::size_t stop = end;
            if (stop > start && pending[stop - 1] == '\r') {
                --stop;
            }
            onLine(pending.substr(start, stop - start));
        }
        pending.erase(0, start);
    }
    if (!pending.empty()) {
        onLine(pending);
    }
    // Wait for the end without reaping: the zombie keeps the group's id
    // reserved while any helper the child left in its group is killed.
    siginfo_t info;
    std::memset(&info, 0, sizeof(info));
    while (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    ::kill(-m_pid, SIGKILL);
    freeSlot();
    if (info.si_code == CLD_EXITED) {
        result.exited = true;
        result.code = info.si_status;
    } else {
        result.signal = info.si_status;
    }
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(m_errFd);
    m_errFd = -1;
    m_pid = -1;
    return result;
}

void ChildProcess::kill() {
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
    }
}

void ChildProcess::freeSlot() {
    if (m_slot >= 0) {
        g_childGroups[m_slot] = 0;
        m_slot = -1;
    }
}

void ChildProcess::reap() {
    if (m_pid > 0) {
        freeSlot();
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    if (m_errFd >= 0) {
        close(m_errFd);
        m_errFd = -1;
    }
}

} // namespace qxslicer
