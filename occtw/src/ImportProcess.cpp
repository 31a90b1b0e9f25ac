#include "occtw/src/ImportProcess.h"

#include "occtw/src/ImportStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace occtw {

namespace {

using Clock = std::chrono::steady_clock;

// The descriptor the program talks through.
constexpr int kStreamFd = 3;
// How long a program started again after a crash may take to set itself up
// before the load that crashed the last one returns without waiting longer.
constexpr std::chrono::milliseconds kReadyLimit{30 * 1000};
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

    bool start(const std::string& program, const std::vector<std::string>& programArgs,
               int& ownFd) {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
            return false;
        }
        ownFd = fds[0];
        int childFd = fds[1];
        if (childFd == kStreamFd) {
            // dup2 onto itself would keep close-on-exec set.
            childFd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kStreamFd + 1);
            ::close(fds[1]);
            if (childFd < 0) {
                return false;
            }
        }
        std::vector<std::string> args;
        args.push_back(program);
        args.insert(args.end(), programArgs.begin(), programArgs.end());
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
        posix_spawn_file_actions_adddup2(&actions, childFd, kStreamFd);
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
            ::posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(childFd);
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
    pid_t pid() const { return m_pid; }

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

// Reads exact byte counts from the program's socket until its end or the
// deadline of the current load.
class StreamReader {
public:
    StreamReader(int fd, Child& child) : m_fd(fd), m_child(child) {}
    ~StreamReader() { ::close(m_fd); }

    void setDeadline(Clock::time_point deadline) {
        m_deadline = deadline;
        m_timedOut = false;
    }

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

    // Whole or nothing; the program may be gone, which must not raise SIGPIPE here.
    bool write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += static_cast<size_t>(n);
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
    Child& m_child;
    Clock::time_point m_deadline = Clock::now();
    bool m_timedOut = false;
    char m_buffer[1 << 16];
    size_t m_begin = 0;
    size_t m_end = 0;
};

// Reads records until the result is whole (Done), the file is found unreadable
// (Unreadable), or the stream breaks (Failed, to be told apart by how the
// program ended).
ImportEnd readStream(StreamReader& in, occtw_step_stage_callback_t callback, void* user,
                     std::vector<ImportedSolid>& solids) {
    for (;;) {
        uint8_t record = 0;
        if (!in.read(&record, 1)) {
            return ImportEnd::Failed;
        }
        switch (record) {
        case stream::kReady:
            break; // a fresh program's greeting, read before its first result

        case stream::kStage: {
            int32_t stage = 0;
            float fraction = 0;
            if (!in.read(&stage, sizeof stage) || !in.read(&fraction, sizeof fraction)) {
                return ImportEnd::Failed;
            }
            if (callback) {
                callback(static_cast<occtw_step_load_stage_t>(stage), fraction, user);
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

struct ImportServer::Process {
    Child child;                      // ended before the socket closes
    std::unique_ptr<StreamReader> in; // owns the socket
    ~Process() {
        child.finish();
        in.reset();
    }
};

ImportServer::ImportServer(std::string program, std::vector<std::string> args)
    : m_program(std::move(program)), m_args(std::move(args)) {}

ImportServer::~ImportServer() = default;

pid_t ImportServer::pid() const {
    return m_process ? m_process->child.pid() : -1;
}

bool ImportServer::start() {
    m_process.reset();
    m_ready = false;
    m_broken = false;
    auto process = std::make_unique<Process>();
    int fd = -1;
    if (!process->child.start(m_program, m_args, fd)) {
        if (fd >= 0) {
            ::close(fd);
        }
        m_broken = true;
        return false;
    }
    process->in = std::make_unique<StreamReader>(fd, process->child);
    m_process = std::move(process);
    return true;
}

bool ImportServer::waitReady(std::chrono::milliseconds limit) {
    if (m_ready) {
        return true;
    }
    if (!usable()) {
        return false;
    }
    m_process->in->setDeadline(Clock::now() + limit);
    uint8_t record = 0;
    m_ready = m_process->in->read(&record, 1) && record == stream::kReady;
    if (!m_ready) {
        m_broken = true;
        m_process.reset();
    }
    return m_ready;
}

bool ImportServer::usable() {
    // A program that ended while it waited (killed from outside, say) takes
    // no more requests.
    if (m_process && !m_broken && m_process->child.ended()) {
        m_broken = true;
    }
    if (m_broken) {
        m_process.reset();
    }
    return m_process != nullptr;
}

ImportOutcome ImportServer::load(const ImportRequest& request, std::chrono::milliseconds limit,
                                 occtw_step_stage_callback_t callback, void* user) {
    ImportOutcome outcome;
    if (!m_process || m_broken) {
        m_process.reset();
        outcome.end = ImportEnd::NotStarted;
        return outcome;
    }
    const Clock::time_point deadline = Clock::now() + limit;
    StreamReader& in = *m_process->in;
    in.setDeadline(deadline);
    // A program that ended before it was asked (crashed as it started, say)
    // is told by how it ended, below, not as one that never started.
    if (!m_process->child.ended() && in.write(stream::encodeRequest(request))) {
        outcome.end = readStream(in, callback, user, outcome.solids);
    } else {
        outcome.end = ImportEnd::Failed;
    }
    if (outcome.end == ImportEnd::Done || outcome.end == ImportEnd::Unreadable) {
        m_ready = true; // its greeting, if it sent one, has been read
        return outcome;
    }
    m_broken = true;
    outcome.solids.clear();
    if (in.timedOut()) {
        outcome.end = ImportEnd::TimedOut;
    } else {
        // The stream broke: the program's end tells why.
        int status = 0;
        if (!m_process->child.waitUntil(deadline, status)) {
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
    }
    // Killed with everything it started, and reaped.
    m_process.reset();
    return outcome;
}

namespace {

// The program kept for the next load. Never destroyed, so that a load still
// running on another thread while the process ends finds it; endServers()
// ends the program it holds.
struct Kept {
    std::mutex mutex;
    std::unique_ptr<ImportServer> server;
    bool closed = false;
};

Kept& kept() {
    static Kept* k = new Kept;
    return *k;
}

// Ends the kept program when the process (or this library) goes.
struct EndAtExit {
    ~EndAtExit() { endServers(true); }
} endAtExit;

std::unique_ptr<ImportServer> takeServer(const std::string& program) {
    Kept& k = kept();
    std::unique_ptr<ImportServer> server;
    {
        std::lock_guard<std::mutex> lock(k.mutex);
        server = std::move(k.server);
    }
    if (server && (server->program() != program || !server->usable())) {
        server.reset();
    }
    if (!server) {
        server = std::make_unique<ImportServer>(program);
        if (!server->start()) {
            return nullptr;
        }
    }
    return server;
}

void keepServer(std::unique_ptr<ImportServer> server) {
    Kept& k = kept();
    std::lock_guard<std::mutex> lock(k.mutex);
    if (!k.closed && !k.server) {
        k.server = std::move(server);
    }
    // Otherwise it is ended here, outside nothing but this lock.
}

} // namespace

ImportOutcome loadThroughServer(const std::string& program, const ImportRequest& request,
                                std::chrono::milliseconds limit,
                                occtw_step_stage_callback_t callback, void* user) {
    std::unique_ptr<ImportServer> server = takeServer(program);
    if (!server) {
        return ImportOutcome{}; // NotStarted
    }
    ImportOutcome outcome = server->load(request, limit, callback, user);
    if (!server->usable()) {
        // Crashed, hung or ran out of memory: its successor starts now and
        // sets itself up before this load returns, so that the loads after
        // it pay for no start.
        server = std::make_unique<ImportServer>(program);
        if (!server->start() || !server->waitReady(kReadyLimit)) {
            return outcome;
        }
    }
    keepServer(std::move(server));
    return outcome;
}

void endServers(bool forGood) {
    Kept& k = kept();
    std::unique_ptr<ImportServer> server;
    {
        std::lock_guard<std::mutex> lock(k.mutex);
        k.closed = k.closed || forGood;
        server = std::move(k.server);
    }
}

} // namespace occtw
