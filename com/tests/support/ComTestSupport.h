#pragma once

#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace comtest {

// A folder of its own under /tmp, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// Bytes 0, 1, 2 ... 255, 0, 1 ... of the given length.
std::string pattern(size_t length);

// Waits that keep failing paths short; a time-out long enough for a loaded machine.
com::ComTiming fastTiming();
constexpr int kTimeout = 2000;

// The printer's end of a link scripted by hand: the test writes the printer's
// bytes and reads what the client sent. The client end is handed out once.
class RawPeer {
public:
    RawPeer();
    // Closes the printer's end first, so that the client's farewell fails at once.
    ~RawPeer();
    static int opener(int timeout, int& fd, void* peer);
    // The client of this peer, its link open (no control exchange).
    com::ComSocket& link();
    void write(const std::string& bytes);
    // What the client sent so far.
    std::string received();
    // Ends what the printer sends; the client can still write.
    void finish();
    void close();

private:
    int m_printer = -1;
    int m_client = -1;
    std::unique_ptr<com::ComSocket> m_link;
};

// A simulated printer and a client linked to it over a socket pair.
struct SimLink {
    explicit SimLink(const comsim::SimOptions& options = comsim::SimOptions());
    // Opens the link with the control exchange; the result of connect.
    int connect(bool handshake = true);

    comsim::PrinterSim sim;
    std::unique_ptr<com::ComSocket> com;
};

// Records what the transports report to the I/O observer while it lives: the
// kinds of operation and the threads they ran on.
class IoRecorder {
public:
    IoRecorder();
    ~IoRecorder();
    IoRecorder(const IoRecorder&) = delete;
    IoRecorder& operator=(const IoRecorder&) = delete;
    bool saw(com::Com::LinkIo io) const;
    std::set<std::thread::id> threads() const;

private:
    static void record(com::Com::LinkIo io, void* self);
    mutable std::mutex m_mutex;
    std::set<com::Com::LinkIo> m_kinds;
    std::set<std::thread::id> m_threads;
};

// A SimOptions whose temperatures and print stand still, for exact state checks.
comsim::SimOptions stillOptions();

// Switches the process's number formatting to a locale whose decimal separator is
// a comma (as a desktop session in many countries does), built on the spot, and
// back to "C" at the end. ok() is false where no such locale can be made.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    bool ok() const { return m_ok; }

private:
    TempDir m_dir;
    bool m_ok = false;
};

// Milliseconds since the time point of the steady clock.
long long msSince(std::chrono::steady_clock::time_point start);

// Opens a TCP connection to 127.0.0.1 on the port passed as user pointer.
int tcpOpener(int timeout, int& fd, void* port);

} // namespace comtest
