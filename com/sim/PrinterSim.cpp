/*
 * Simulates a printer that serves each link (a socket pair handed to a USB backend, an accepted
 * TCP connection, or a pty master) on its own thread running a SimSession. m_mutex guards the
 * printer state, faults and recorded requests. m_linksMutex guards the list of link threads and
 * pty holds, and where both are taken, m_linksMutex comes first. advance moves temperatures and
 * print progress by elapsed time before each request. The simulator also answers UDP multicast
 * discovery, and stop tears everything down in order: acceptor, links, pty holds, discovery,
 * request log.
 */
#include "com/sim/PrinterSim.h"

#include "com/sim/SimSession.h"
#include "com/src/ComErrno.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace comsim {

namespace {

// Uses the steady clock so wall-clock changes cannot make elapsed time negative or jump.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Steps at most step toward goal and never past it. For example, 20 toward 200 by 50 gives 70, and
// 210 toward 25 by 500 gives 25.
int moveToward(int value, int goal, long long step) {
    if (value < goal)
        return static_cast<int>(std::min<long long>(goal, value + step));
    return static_cast<int>(std::max<long long>(goal, value - step));
}

constexpr int kAmbient = 25;

// Blocks until `fd` has input (true), or `wake` is readable or poll fails (false).
bool readableUnlessWoken(int fd, int wake) {
    // The wake pipe takes priority. If it is readable, the result is false even when fd also has
    // input.
    struct pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) >= 0)
            return fds[1].revents == 0;
        if (errno != EINTR)
            return false;
    }
}

// Ends a thread serving `fd` in readableUnlessWoken and closes the descriptors.
void wakeAndJoin(std::thread& thread, int fd, int (&wake)[2]) {
    // Any byte on the wake pipe ends the loop, since only readability is checked.
    const char byte = 0;
    // A loop that was not woken ends when its descriptor is shut down.
    if (::write(wake[1], &byte, 1) < 0)
        ::shutdown(fd, SHUT_RDWR);
    // The join comes before any close, so the thread never uses a descriptor that has been closed
    // or reused.
    thread.join();
    ::close(fd);
    ::close(wake[0]);
    ::close(wake[1]);
}

} // namespace

// Gives a pair of status texts for each machine state; a value outside the enum falls back to
// READY and READY.
MachineTexts machine_texts(Machine machine) {
    switch (machine) {
    case Machine::Ready:
        return {"READY", "READY"};
    case Machine::Busy:
        return {"READY", "MOVING"};
    case Machine::Error:
        return {"ERROR", "READY"};
    case Machine::Homing:
        return {"READY", "HOMING"};
    case Machine::Paused:
        return {"BUILDING_FROM_SD", "PAUSED"};
    case Machine::Heating:
        return {"BUILDING_FROM_SD", "WAIT_ON_TOOL"};
    case Machine::Printing:
        return {"BUILDING_FROM_SD", "MOVING"};
    case Machine::Completed:
        return {"BUILDING_COMPLETED", "READY"};
    }
    return {"READY", "READY"};
}

// One served link: its descriptor and the thread that serves it.
struct PrinterSim::Link {
    // Atomic because the serving thread may swap it to -1 while reap or stop read it.
    std::atomic<int> fd{-1};
    // Set last by the serving thread, so reap can join without blocking.
    std::atomic<bool> done{false};
    std::thread thread;
};

PrinterSim::PrinterSim(const SimOptions& options) : m_options(options), m_lastAdvanceMs(nowMs()) {}

PrinterSim::~PrinterSim() {
    stop();
}

// A plain-function trampoline for callers that hold only a void pointer; the timeout is ignored.
int PrinterSim::link_opener(int /*timeout*/, int& fd, void* sim) {
    return static_cast<PrinterSim*>(sim)->open_link(fd);
}

int PrinterSim::open_link(int& fd) {
    fd = -1;
    // Once stop has begun, no new links are made, so no thread can start after stop has joined
    // them.
    if (m_stopping.load())
        return com::COM_CONNECT_FAILURE;
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return com::COM_CONNECT_FAILURE;
    // The simulator serves pair[1], and the caller owns pair[0] and must close it.
    serve(pair[1]);
    fd = pair[0];
    return com::COM_OK;
}

void PrinterSim::serve(int fd) {
    std::lock_guard<std::mutex> lock(m_linksMutex);
    // Finished threads are joined and their descriptors closed before another is added, so ended
    // links do not pile up.
    reap();
    {
        std::lock_guard<std::mutex> stateLock(m_mutex);
        // Raised for every link served; it is not lowered when a link ends.
        ++m_links;
    }
    auto link = std::make_unique<Link>();
    Link* raw = link.get();
    raw->fd = fd;
    // raw stays valid because m_active owns the Link until the thread has been joined.
    raw->thread = std::thread([this, raw] {
        SimSession session(*this, raw->fd);
        session.run();
        // On a reset the descriptor is closed and set to -1, so reap and stop skip it. Otherwise
        // shutdown gives the peer end-of-file while leaving the close to reap or stop.
        if (session.reset_requested())
            ::close(raw->fd.exchange(-1));
        else
            ::shutdown(raw->fd, SHUT_RDWR);
        raw->done = true;
    });
    m_active.push_back(std::move(link));
}

// Joins the threads of links that ended. Called with m_linksMutex held.
void PrinterSim::reap() {
    // Only links marked done are joined here, so reap never blocks on a live session.
    for (auto it = m_active.begin(); it != m_active.end();) {
        if ((*it)->done.load()) {
            (*it)->thread.join();
            if ((*it)->fd >= 0)
                ::close((*it)->fd);
            it = m_active.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the bound port, or 0 with error set. Passing port 0 lets the kernel choose, and
// getsockname reads back the choice.
unsigned short PrinterSim::listen_tcp(const std::string& address, unsigned short port,
                                      std::string& error) {
    if (m_listener >= 0) {
        error = "already listening";
        return 0;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return 0;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        error = strerror(errno);
        return 0;
    }
    const int one = 1;
    // SO_REUSEADDR lets a restarted simulator bind a port still in TIME_WAIT; its result is not
    // checked.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    socklen_t length = sizeof addr;
    // Any failure in this chain closes the listener. The wake pipe is made last, so m_wake is
    // untouched unless everything before it worked.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0 ||
        pipe2(m_wake, O_CLOEXEC) != 0) {
        error = strerror(errno);
        ::close(listener);
        return 0;
    }
    m_listener = listener;
    // m_listener is set before the thread starts, so the lambda reads the new descriptor.
    m_acceptor = std::thread([this] { accept_loop(m_listener, m_wake[0]); });
    return ntohs(addr.sin_port);
}

void PrinterSim::accept_loop(int listener, int wake) {
    // Ends when stopping or when the wake pipe fires; a failed accept is skipped and the loop
    // waits again.
    while (!m_stopping.load() && readableUnlessWoken(listener, wake)) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            serve(fd);
    }
}

void PrinterSim::stop() {
    // Set first so open_link and the accept loop stop creating links while teardown runs.
    m_stopping = true;
    if (m_listener >= 0) {
        // The acceptor is joined before m_active is touched, so serve cannot add a link during the
        // joins below.
        wakeAndJoin(m_acceptor, m_listener, m_wake);
        m_listener = -1;
    }
    std::lock_guard<std::mutex> lock(m_linksMutex);
    // Every link is shut down before any join, so all sessions unblock together instead of one by
    // one.
    for (auto& link : m_active)
        ::shutdown(link->fd, SHUT_RDWR);
    // Descriptors that a reset already closed are -1 and are skipped.
    for (auto& link : m_active) {
        link->thread.join();
        if (link->fd >= 0)
            ::close(link->fd);
    }
    m_active.clear();
    // The pty client ends are closed only after the threads serving their masters have ended.
    for (const int fd : m_ptyHolds)
        ::close(fd);
    m_ptyHolds.clear();
    stop_discovery();
    if (m_requestLog) {
        fclose(m_requestLog);
        m_requestLog = nullptr;
    }
}

PrinterState PrinterSim::state() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

void PrinterSim::update(const std::function<void(PrinterState&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_state);
}

Faults PrinterSim::faults() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults;
}

void PrinterSim::set_faults(const Faults& faults) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = faults;
}

std::vector<std::string> PrinterSim::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void PrinterSim::clear_requests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

int PrinterSim::links() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_links;
}

// Called with m_mutex held, before each request is served.
void PrinterSim::advance() {
    const long long now = nowMs();
    const long long elapsed = now - m_lastAdvanceMs;
    PrinterState& s = m_state;
    if (m_options.temp_rate > 0) {
        // The rate is per second. For example, temp_rate 10 over 250 ms gives a step of 2 degrees.
        const long long step = elapsed * m_options.temp_rate / 1000;
        if (step == 0)
            return; // keep the time for the next request
        for (int i = 0; i < 3; ++i)
            s.temp[i] = moveToward(s.temp[i], s.target[i] > 0 ? s.target[i] : kAmbient, step);
    }
    m_lastAdvanceMs = now;
    if (s.machine == Machine::Printing && m_options.print_rate > 0) {
        // When temperature stepping returned early, the print advances nothing either, and its
        // time carries over with the stored timestamp.
        s.print_done =
            std::min(s.print_total, s.print_done + elapsed * m_options.print_rate / 1000);
        if (s.print_total > 0)
            s.layer = static_cast<int>(s.layer_count * s.print_done / s.print_total);
        if (s.print_done >= s.print_total)
            s.machine = Machine::Completed;
    }
}

} // namespace comsim

namespace comsim {

std::vector<std::string> PrinterSim::refusals() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refusals;
}

std::vector<DiscoveryRequest> PrinterSim::discovery_requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_discoveryRequests;
}

bool PrinterSim::set_request_log(const std::string& path, std::string& error) {
    // The file is opened in append mode before locking, so a slow open does not hold up sessions;
    // a previous log is closed and replaced.
    FILE* file = fopen(path.c_str(), "ab");
    if (!file) {
        error = strerror(errno);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_requestLog)
        fclose(m_requestLog);
    m_requestLog = file;
    return true;
}

std::string PrinterSim::open_pty(std::string& error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        error = strerror(errno);
        if (master >= 0)
            ::close(master);
        return std::string();
    }
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) {
        error = strerror(errno);
        ::close(master);
        return std::string();
    }
    // Without an open client end the master reports a hang-up at once.
    const int hold = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (hold < 0) {
        error = strerror(errno);
        ::close(master);
        return std::string();
    }
    // The printer's own end passes bytes unchanged.
    struct termios settings;
    if (tcgetattr(hold, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(hold, TCSANOW, &settings);
    }
    {
        std::lock_guard<std::mutex> lock(m_linksMutex);
        // Stored under m_linksMutex so stop closes it after the link threads end.
        m_ptyHolds.push_back(hold);
    }
    // The master end is served like any other link.
    serve(master);
    // Returns the client path for the printer's user to open, or an empty string with error set.
    return name;
}

bool PrinterSim::answer_discovery(const std::string& interface_address, unsigned short tcp_port,
                                  std::string& error) {
    if (m_discovery >= 0) {
        error = "already answering discovery";
        return false;
    }
    ip_mreq membership{};
    // Joins a fixed multicast group on the given interface address; the socket below binds a fixed
    // UDP port on all addresses.
    if (inet_pton(AF_INET, "225.0.0.9", &membership.imr_multiaddr) != 1 ||
        inet_pton(AF_INET, interface_address.c_str(), &membership.imr_interface) != 1) {
        error = "not an IPv4 address: " + interface_address;
        return false;
    }
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        error = strerror(errno);
        return false;
    }
    const int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(19000);
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0 ||
        pipe2(m_discoveryWake, O_CLOEXEC) != 0) {
        error = strerror(errno);
        ::close(s);
        return false;
    }
    m_discovery = s;
    // m_discovery is set before the thread starts, and the thread exits when stop_discovery writes
    // to the wake pipe.
    m_discoveryThread = std::thread(
        [this, tcp_port] { discovery_loop(m_discovery, m_discoveryWake[0], tcp_port); });
    return true;
}

void PrinterSim::stop_discovery() {
    if (m_discovery < 0)
        return;
    wakeAndJoin(m_discoveryThread, m_discovery, m_discoveryWake);
    m_discovery = -1;
}

void PrinterSim::discovery_loop(int s, int wake, unsigned short tcp_port) {
    // Failed receives are skipped. A request longer than 512 bytes is cut to 512.
    while (readableUnlessWoken(s, wake)) {
        char request[512];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n =
            ::recvfrom(s, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0)
            continue;
        char sender[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender);

        // The reply is 140 bytes: the name in bytes 0 to 130, byte 131 left as NUL, then four
        // 16-bit big-endian values in bytes 132 to 139.
        std::string reply(140, '\0');
        DiscoveryReply kind;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_discoveryRequests.push_back(
                {std::string(request, static_cast<size_t>(n)), sender, ntohs(from.sin_port)});
            kind = m_faults.discovery_reply;
            const std::string& name = m_state.name;
            // Names longer than 131 bytes are cut, so byte 131 stays NUL.
            reply.replace(0, std::min<size_t>(name.size(), 131), name, 0, 131);
            // Fills bytes 0 to 131 with 'N', so the name has no terminator.
            if (kind == DiscoveryReply::NoNul)
                reply.replace(0, 132, std::string(132, 'N'));
            // The printer reports itself occupied when a fault forces it or when a controller is
            // attached.
            const bool occupied = m_faults.occupied || m_controller != nullptr;
            const unsigned short values[4] = {tcp_port, 0, m_state.model_code,
                                              static_cast<unsigned short>(occupied ? 1 : 0)};
            // The values are written big-endian in the order port, 0, model code, occupied flag.
            // For example, port 8899 (0x22C3) puts 0x22 at byte 132 and 0xC3 at byte 133.
            for (int i = 0; i < 4; ++i) {
                reply[132 + 2 * i] = static_cast<char>(values[i] >> 8);
                reply[133 + 2 * i] = static_cast<char>(values[i] & 0xFF);
            }
        }
        // Cutting to 100 bytes drops the tail of the name and all four values.
        if (kind == DiscoveryReply::Short)
            reply.resize(100);
        // The lock is released before sending, so a Flood of 5000 replies does not block sessions;
        // all copies go back to the sender's address.
        const int copies = kind == DiscoveryReply::Flood   ? 5000
                           : kind == DiscoveryReply::Twice ? 2
                                                           : 1;
        for (int i = 0; i < copies; ++i)
            ::sendto(s, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&from),
                     length);
    }
}

} // namespace comsim
