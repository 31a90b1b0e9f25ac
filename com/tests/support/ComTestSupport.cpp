/*
 * Test helpers shared by the link tests: temporary folders and whole-file reads and writes, a
 * hand-driven printer end over a Unix socket pair (RawPeer), a client wired to a PrinterSim
 * through its link opener (SimLink), a recorder for the process-wide I/O observer, a comma-decimal
 * locale built with localedef, and a loopback TCP opener. Every client made here gets
 * fastTiming(), so failing paths end quickly. RawPeer hands its client descriptor to exactly one
 * ComSocket through opener(); the test then writes and reads the other end directly.
 */
#include "support/ComTestSupport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace comtest {

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so on success name holds the path of the
    // folder it created.
    char name[] = "/tmp/qxcom-XXXXXX";
    if (!mkdtemp(name))
        throw std::runtime_error("mkdtemp failed");
    m_path = name;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing when the folder is already gone
    // or cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One check after the write catches both a file that could not be opened and a write that
    // failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened inserts no characters, so the result is an empty string, not an
    // exception.
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string pattern(size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i & 0xFF);
    return bytes;
}

com::ComTiming fastTiming() {
    com::ComTiming timing;
    timing.drain_ms = 100;
    timing.close_delay_ms = 10;
    timing.packet_ms = 200;
    return timing;
}

// --- RawPeer ---

RawPeer::RawPeer() {
    // pair[0] is the client end, given away once through opener(); pair[1] stays with the test as
    // the printer's end.
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error("socketpair failed");
    m_client = pair[0];
    m_printer = pair[1];
}

RawPeer::~RawPeer() {
    close();
    m_link.reset();
    // m_client is still open only when link() was never called; once handed out it is -1 and
    // belongs to the ComSocket.
    if (m_client >= 0)
        ::close(m_client);
}

// The first call gives the ComSocket ownership of the client descriptor and clears m_client, so
// any later call fails with COM_CONNECT_FAILURE.
int RawPeer::opener(int, int& fd, void* user) {
    auto* peer = static_cast<RawPeer*>(user);
    if (peer->m_client < 0)
        return com::COM_CONNECT_FAILURE;
    fd = peer->m_client;
    peer->m_client = -1;
    return com::COM_OK;
}

com::ComSocket& RawPeer::link() {
    if (!m_link) {
        // Created on first use; later calls return the same link. It throws instead of returning a
        // half-open link.
        m_link = std::make_unique<com::ComSocket>(&RawPeer::opener, this, "", false);
        m_link->set_timing(fastTiming());
        if (m_link->reconnect(kTimeout) != com::COM_OK)
            throw std::runtime_error("raw link not opened");
    }
    return *m_link;
}

void RawPeer::write(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed client end into an error here instead of a
        // SIGPIPE that would end the test process; the loop resends after partial sends.
        const ssize_t n = ::send(m_printer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("peer write failed");
        sent += static_cast<size_t>(n);
    }
}

std::string RawPeer::received() {
    std::string bytes;
    char chunk[4096];
    for (;;) {
        // MSG_DONTWAIT returns only what is already queued: it stops at -1 when nothing is pending
        // or 0 once the client closed, and never waits for bytes still in flight.
        const ssize_t n = ::recv(m_printer, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n <= 0)
            return bytes;
        bytes.append(chunk, static_cast<size_t>(n));
    }
}

void RawPeer::finish() {
    ::shutdown(m_printer, SHUT_WR);
}

void RawPeer::close() {
    if (m_printer >= 0) {
        ::close(m_printer);
        // Reset to -1 so a second close(), including the one in the destructor, does nothing.
        m_printer = -1;
    }
}

// --- SimLink ---

SimLink::SimLink(const comsim::SimOptions& options)
    : sim(options),
      com(std::make_unique<com::ComSocket>(&comsim::PrinterSim::link_opener, &sim, "", false)) {
    com->set_timing(fastTiming());
}

int SimLink::connect(bool handshake) {
    return com->connect(kTimeout, handshake, false);
}

IoRecorder::IoRecorder() {
    // The observer is set on com::Com as a whole, not on one link, so every transport reports here
    // until the destructor clears it.
    com::Com::set_io_observer(&IoRecorder::record, this);
}

IoRecorder::~IoRecorder() {
    com::Com::set_io_observer(nullptr, nullptr);
}

void IoRecorder::record(com::Com::LinkIo io, void* self) {
    auto* r = static_cast<IoRecorder*>(self);
    // Transports may report from several threads at once, and saw() and threads() read the same
    // sets, so every access takes the mutex.
    std::lock_guard<std::mutex> lock(r->m_mutex);
    r->m_kinds.insert(io);
    r->m_threads.insert(std::this_thread::get_id());
}

bool IoRecorder::saw(com::Com::LinkIo io) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_kinds.count(io) != 0;
}

std::set<std::thread::id> IoRecorder::threads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy taken under the lock, so the caller can inspect it while recording goes on.
    return m_threads;
}

comsim::SimOptions stillOptions() {
    comsim::SimOptions options;
    // Both rates at zero keep temperatures and print progress from changing between a change and
    // its check.
    options.temp_rate = 0;
    options.print_rate = 0;
    return options;
}

CommaLocale::CommaLocale() {
    // Locale definition: LC_NUMERIC sets the decimal point to a comma and the thousands separator
    // to a dot; every other category copies POSIX.
    static const char source[] =
        "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
        "LC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
        "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
        "grouping 3;3\nEND LC_NUMERIC\n"
        "LC_MONETARY\ncopy \"POSIX\"\nEND LC_MONETARY\n"
        "LC_TIME\ncopy \"POSIX\"\nEND LC_TIME\n"
        "LC_MESSAGES\ncopy \"POSIX\"\nEND LC_MESSAGES\n";
    writeFile(m_dir.file("comma.src"), source);
    const std::string command = "localedef -c -i " + m_dir.file("comma.src") +
                                " -f ANSI_X3.4-1968 " + m_dir.file("xx_XX") + " >/dev/null 2>&1";
    // Only a shell that could not run ends here; a failing localedef leaves no xx_XX, so setlocale
    // below fails and m_ok stays false.
    if (std::system(command.c_str()) == -1)
        return;
    // LOCPATH points setlocale at the temporary folder, where localedef wrote xx_XX; only
    // LC_NUMERIC is switched.
    setenv("LOCPATH", m_dir.path().c_str(), 1);
    m_ok = setlocale(LC_NUMERIC, "xx_XX") != nullptr;
}

CommaLocale::~CommaLocale() {
    // Restores "C" even when the switch never happened, which is harmless.
    setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

int tcpOpener(int timeout, int& fd, void* port) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return com::COM_CONNECT_FAILURE;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(*static_cast<unsigned short*>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)timeout;
    if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return com::COM_CONNECT_FAILURE;
    }
    fd = s;
    return com::COM_OK;
}

long long msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

} // namespace comtest
