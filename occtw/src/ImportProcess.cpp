#include "occtw/src/ImportProcess.h"

#include "occtw/src/ImportStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace occtw {

namespace {

using Clock = std::chrono::steady_clock;

// The descriptor the program writes its stream to.
constexpr int kStreamFd = 3;
// Corners are read in blocks of this many, so that a count the program sends
// never sizes an allocation beyond what actually arrives.
constexpr size_t kCornerBlock = 1u << 16;
// The wait status given when the program's end could not be read.
constexpr int kStatusUnknown = 0xFF << 8; // as an exit with status 255

// How often a silent stream makes the reader look whether the program still runs.
constexpr long long kCheckMs = 50;

// The started program: on every way out its whole process group is killed and
// the program reaped, so no process outlives the load.
class Child {
public:
    ~Child() { finish(); }

    bool start(const ImportRun& run, int& readFd) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            return false;
        }
        readFd = fds[0];
        int writeFd = fds[1];
        if (writeFd == kStreamFd) {
            // dup2 onto itself would keep close-on-exec set.
            writeFd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kStreamFd + 1);
            ::close(fds[1]);
            if (writeFd < 0) {
                return false;
            }
        }
        std::vector<std::string> args;
        args.push_back(run.program);
        args.insert(args.end(), run.args.begin(), run.args.end());
        args.push_back(std::to_string(kStreamFd));
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_adddup2(&actions, writeFd, kStreamFd);
        // Its standard output is not the program's log; errors stay visible.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // A group of its own, so that a kill reaches whatever it started too;
        // signals as a fresh program has them, whatever this thread blocks.
        sigset_t none;
        sigset_t defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETSIGDEF);
        const int failed =
            ::posix_spawn(&m_pid, run.program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(writeFd);
        if (failed != 0) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    // Whether the program has ended; once it has, anything it started is
    // killed too, since that may hold the stream open.
    bool ended() {
        if (m_reaped) {
            return true;
        }
        if (m_pid <= 0) {
            return false;
        }
        pid_t done;
        do {
            done = ::waitpid(m_pid, &m_status, WNOHANG);
        } while (done < 0 && errno == EINTR);
        if (done < 0 && errno == ECHILD) {
            // A program that ignores SIGCHLD has its children reaped for it:
            // the program is gone, how it ended is not known.
            m_status = kStatusUnknown;
        } else if (done != m_pid) {
            return false;
        }
        m_reaped = true;
        ::kill(-m_pid, SIGKILL);
        return true;
    }

    // Waits until the program has ended or the deadline has passed; true with
    // its wait status once it has ended.
    bool waitUntil(Clock::time_point deadline, int& status) {
        while (!ended()) {
            if (m_pid <= 0 || Clock::now() >= deadline) {
                return false;
            }
            ::usleep(1000);
        }
        status = m_status;
        return true;
    }

    void finish() {
        if (m_pid <= 0) {
            return;
        }
        // The group outlives its first member while anything it started runs.
        ::kill(-m_pid, SIGKILL);
        if (!m_reaped) {
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = 0;
};

// Reads exact byte counts from the stream until its end or the deadline.
class StreamReader {
public:
    StreamReader(int fd, Clock::time_point deadline, Child& child)
        : m_fd(fd), m_deadline(deadline), m_child(child) {}
    ~StreamReader() { ::close(m_fd); }

    bool read(void* out, size_t size) {
        char* dst = static_cast<char*>(out);
        while (size > 0) {
            if (m_begin == m_end && !fill()) {
                return false;
            }
            const size_t n = std::min(size, m_end - m_begin);
            std::memcpy(dst, m_buffer + m_begin, n);
            m_begin += n;
            dst += n;
            size -= n;
        }
        return true;
    }

    bool timedOut() const { return m_timedOut; }

private:
    bool fill() {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0) {
                m_timedOut = true;
                return false;
            }
            pollfd p{m_fd, POLLIN, 0};
            const int ready =
                ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), kCheckMs)));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready < 0) {
                return false;
            }
            if (ready == 0) {
                // The stream stays open while anything the program started
                // holds it; the program's own end closes it here.
                m_child.ended();
                continue; // the deadline is checked above
            }
            const ssize_t n = ::read(m_fd, m_buffer, sizeof m_buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false; // the program closed the stream or died
            }
            m_begin = 0;
            m_end = static_cast<size_t>(n);
            return true;
        }
    }

    int m_fd;
    Clock::time_point m_deadline;
    Child& m_child;
    bool m_timedOut = false;
    char m_buffer[1 << 16];
    size_t m_begin = 0;
    size_t m_end = 0;
};

// Reads records until the result is whole (Done), the file is found unreadable
// (Unreadable), or the stream breaks (Failed, to be told apart by how the
// program ended).
ImportEnd readStream(StreamReader& in, const ImportRun& run, std::vector<ImportedSolid>& solids) {
    for (;;) {
        uint8_t record = 0;
        if (!in.read(&record, 1)) {
            return ImportEnd::Failed;
        }
        switch (record) {
        case stream::kStage: {
            int32_t stage = 0;
            float fraction = 0;
            if (!in.read(&stage, sizeof stage) || !in.read(&fraction, sizeof fraction)) {
                return ImportEnd::Failed;
            }
            if (run.callback) {
                run.callback(static_cast<occtw_step_load_stage_t>(stage), fraction, run.user);
            }
            break;
        }
        case stream::kBody: {
            uint32_t length = 0;
            if (!in.read(&length, sizeof length) || length > stream::kMaxNameBytes) {
                return ImportEnd::Failed;
            }
            ImportedSolid solid;
            solid.name.resize(length);
            uint32_t count = 0;
            if (!in.read(solid.name.data(), length) || !in.read(&count, sizeof count) ||
                count > static_cast<uint32_t>(INT_MAX)) {
                return ImportEnd::Failed;
            }
            for (size_t done = 0; done < count;) {
                const size_t block = std::min<size_t>(count - done, kCornerBlock);
                solid.corners.resize(done + block);
                if (!in.read(solid.corners.data() + done, block * sizeof(occtw_coord3f_t))) {
                    return ImportEnd::Failed;
                }
                done += block;
            }
            solids.push_back(std::move(solid));
            break;
        }
        case stream::kEnd: {
            uint32_t bodies = 0;
            if (!in.read(&bodies, sizeof bodies) || bodies != solids.size()) {
                return ImportEnd::Failed;
            }
            return ImportEnd::Done;
        }
        case stream::kUnreadable:
            return ImportEnd::Unreadable;
        default:
            return ImportEnd::Failed;
        }
    }
}

} // namespace

ImportOutcome runImport(const ImportRun& run) {
    ImportOutcome outcome;
    const Clock::time_point deadline = Clock::now() + run.timeLimit;
    Child child;
    int readFd = -1;
    if (!child.start(run, readFd)) {
        if (readFd >= 0) {
            ::close(readFd);
        }
        outcome.end = ImportEnd::NotStarted;
        return outcome;
    }
    StreamReader in(readFd, deadline, child);
    outcome.end = readStream(in, run, outcome.solids);
    if (outcome.end == ImportEnd::Done || outcome.end == ImportEnd::Unreadable) {
        return outcome; // the program has nothing more to say; it is killed on the way out
    }
    outcome.solids.clear();
    if (in.timedOut()) {
        outcome.end = ImportEnd::TimedOut;
        return outcome;
    }
    // The stream broke: the program's end tells why.
    int status = 0;
    if (!child.waitUntil(deadline, status)) {
        outcome.end = ImportEnd::TimedOut;
    } else if (WIFSIGNALED(status)) {
        outcome.end = ImportEnd::Crashed;
        outcome.signal = WTERMSIG(status);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kOutOfMemoryExit) {
        outcome.end = ImportEnd::OutOfMemory;
    } else {
        outcome.end = ImportEnd::Failed;
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return outcome;
}

} // namespace occtw
