// The network transport against the simulated printer on loopback TCP: opening,
// the control exchange, identity checks and both upload framings.
#include "com/src/ComWifi.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using comtest::kTimeout;
using comtest::msSince;
using comtest::TempDir;

// Waits that let the packet framing's failure paths run in a test's time.
com::ComTiming quickTiming() {
    // Starts from the fast timing. upload_wait_ms of 500 is the unit that later timing assertions
    // multiply. The 50 ms pauses let resends and re-links happen quickly, and progress_ms of 0
    // removes the progress interval.
    com::ComTiming timing = comtest::fastTiming();
    timing.progress_ms = 0;
    timing.upload_wait_ms = 500;
    timing.stall_pause_ms = 50;
    timing.resend_pause_ms = 50;
    timing.reconnect_ms = kTimeout;
    return timing;
}

// The simulated printer on a loopback port and a network client of it.
struct TcpPrinter {
    // Sets the reported version before listening, so the first handshake already sees it. Port 0
    // lets the system pick a free loopback port, and listen_tcp returns 0 with a message on
    // failure.
    explicit TcpPrinter(const char* version,
                        const comsim::SimOptions& options = comtest::stillOptions())
        : sim(options) {
        sim.update([&](comsim::PrinterState& s) { s.version = version; });
        std::string error;
        port = sim.listen_tcp("127.0.0.1", 0, error);
        if (port == 0)
            throw std::runtime_error(error);
        client.reset(new com::ComWifi("127.0.0.1", port, "", false));
        client->set_timing(quickTiming());
    }
    // Declared before client, so the client is destroyed before the simulator it talks to.
    comsim::PrinterSim sim;
    unsigned short port = 0;
    std::unique_ptr<com::ComWifi> client;
};

// A printer that answers the first request with fixed bytes and keeps the
// connection open until it is destroyed.
class ScriptedPrinter {
public:
    // A receive buffer above 0 is set on the listener, which the accepted
    // link inherits.
    explicit ScriptedPrinter(std::string answer, int receive_buffer = 0)
        : m_answer(std::move(answer)) {
        // SO_RCVBUF must be set before listen so the accepted socket starts with it.
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receive_buffer > 0)
            setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        // The address is value-initialised, so port 0 is bound and the kernel picks the port.
        // getsockname then reads the chosen port back into addr.
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_listener, 1) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
            throw std::runtime_error("no loopback listener");
        port = ntohs(addr.sin_port);
        // Accepts one client and reads byte by byte up to the first newline, or until the read
        // fails. It writes the fixed answer once and returns, leaving m_peer open so the
        // connection stays up until destruction.
        m_thread = std::thread([this] {
            m_peer = ::accept(m_listener, nullptr, nullptr);
            char c;
            while (m_peer >= 0 && ::read(m_peer, &c, 1) == 1 && c != '\n') {
            }
            if (m_peer >= 0 && ::write(m_peer, m_answer.data(), m_answer.size()) < 0)
                return;
        });
    }
    // Shutting the listener down makes a still-pending accept return, so the join does not wait
    // for a client that never came.
    ~ScriptedPrinter() {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        if (m_peer >= 0)
            ::close(m_peer);
        ::close(m_listener);
    }
    unsigned short port = 0;

private:
    std::string m_answer;
    int m_listener = -1;
    // Written by the worker thread and read here only after the join.
    int m_peer = -1;
    std::thread m_thread;
};

// Per printer version, the learned version and the request that closes the upload. The 12293-byte
// job (3 × 4096 + 5) spans several packets, with a short last one. No refusals means every packet
// the simulator got was well formed.
TEST(ComWifi, TakesControlAndChoosesTheUploadFraming) {
    const struct {
        const char* printerVersion;
        const char* learned;
        const char* m29; // the closing request the framing sends
    } cases[] = {
        {"2.1", "2.1", "~M29\r\n"},
        {"1.0", "1.0", "~M29 print\r\n"},
    };
    TempDir dir;
    const std::string bytes = comtest::pattern(3 * 4096 + 5);
    comtest::writeFile(dir.file("job.gx"), bytes);
    for (const auto& c : cases) {
        TcpPrinter printer(c.printerVersion);
        ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0) << c.printerVersion;
        std::string version;
        printer.client->get_proto_version(version);
        EXPECT_EQ(version, c.learned);
        EXPECT_EQ(printer.client->com_send_file(dir.file("job.gx"), "0:/user/job.gx", nullptr,
                                                nullptr, 99, "print", kTimeout),
                  0);
        const comsim::PrinterState state = printer.sim.state();
        ASSERT_EQ(state.files.count("0:/user/job.gx"), 1u) << c.printerVersion;
        EXPECT_TRUE(state.files.at("0:/user/job.gx").data == bytes) << c.printerVersion;
        const auto requests = printer.sim.requests();
        // In the framing used for version 1.0, the sixth argument of com_send_file ("print") is
        // appended to the closing M29.
        EXPECT_EQ(requests.back(), c.m29);
        EXPECT_TRUE(printer.sim.refusals().empty());
        EXPECT_EQ(printer.client->disconnect(), 0);
    }
}

// Scripted first replies: "Control failed." maps to COM_OCCUPIED. Any other control text, or bytes
// that are not a reply, map to COM_COMMAND_FAILURE. The link status is 1 after each.
TEST(ComWifi, RefusesAFailedOrGarbledHandshakeAndClosesTheSocket) {
    const struct {
        const char* answer;
        int expected;
    } cases[] = {
        {"CMD M601 Received.\r\nControl failed.\r\nok\r\n", com::COM_OCCUPIED},
        {"CMD M601 Received.\r\nControl maybe.\r\nok\r\n", com::COM_COMMAND_FAILURE},
        {"#$%&\r\n", com::COM_COMMAND_FAILURE},
    };
    for (const auto& c : cases) {
        ScriptedPrinter printer(c.answer);
        com::ComWifi client("127.0.0.1", printer.port, "", false);
        client.set_timing(quickTiming());
        EXPECT_EQ(client.connect(kTimeout, true, false), c.expected) << c.answer;
        EXPECT_EQ(client.get_com_stat(), 1) << c.answer;
    }
}

TEST(ComWifi, ReconnectsOnlyToThePrinterItKnew) {
    TcpPrinter printer("2.0");
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    ASSERT_EQ(printer.client->disconnect(), 0);
    // The third argument true makes connect check the printer against the one seen before. The
    // same simulator passes, and a changed serial gives COM_UNKNOWN_ERROR with status 1.
    EXPECT_EQ(printer.client->connect(kTimeout, true, true), 0) << "same printer";
    ASSERT_EQ(printer.client->disconnect(), 0);
    printer.sim.update([](comsim::PrinterState& s) { s.serial = "QV240A999999"; });
    EXPECT_EQ(printer.client->connect(kTimeout, true, true), com::COM_UNKNOWN_ERROR);
    EXPECT_EQ(printer.client->get_com_stat(), 1);
}

TEST(ComWifi, FailsWithinTheTimeOutWhereNothingListens) {
    // A port that was free a moment ago.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    // Binding port 0 and closing the socket leaves a port that nothing listens on.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length), 0);
    ::close(s);

    com::ComWifi closed("127.0.0.1", ntohs(addr.sin_port), "", false);
    const Clock::time_point start = Clock::now();
    const int rc = closed.connect(1000, true, false);
    // Either a refused connection or a time-out is accepted. Both must come within 1000 ms plus a
    // 500 ms margin.
    EXPECT_TRUE(rc == com::COM_UNKNOWN_ERROR || rc == com::COM_TIMEOUT) << rc;
    EXPECT_LT(msSince(start), 1500);
    EXPECT_EQ(closed.get_com_stat(), 1);

    // An empty string, a host name, five parts, an IPv6 literal and an octet above 255 are all
    // rejected with COM_UNKNOWN_ERROR.
    for (const char* address : {"", "localhost", "127.0.0.1.5", "::1", "300.1.1.1"}) {
        com::ComWifi bad(address, 80, "", false);
        EXPECT_EQ(bad.connect(1000, true, false), com::COM_UNKNOWN_ERROR) << address;
    }
}

TEST(ComWifi, BuildsPacketsWithLengthChecksumAndZeroPadding) {
    const std::string data = comtest::pattern(100);
    // Filled with 'x' first, so the zero tail shows build_packet wrote the padding itself.
    std::vector<char> packet(com::ComWifi::packet_size, 'x');
    com::ComWifi::build_packet(1, data.data(), 100, packet.data());
    // Head layout: four fixed bytes, then packet index 1 and data length 100, each as a big-endian
    // 32-bit value.
    const unsigned char head[12] = {0x5A, 0x5A, 0xA5, 0xA5, 0, 0, 0, 1, 0, 0, 0, 100};
    EXPECT_EQ(std::string(packet.data(), 12), std::string(reinterpret_cast<const char*>(head), 12));
    // CRC-32 of bytes 0..99, computed by another reckoning than the library's table.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    const unsigned char crcBytes[4] = {
        static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
        static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    EXPECT_EQ(std::string(packet.data() + 12, 4),
              std::string(reinterpret_cast<const char*>(crcBytes), 4));
    EXPECT_EQ(std::string(packet.data() + 16, 100), data);
    // 16 head bytes + 100 data + 3996 zeros = 4112 bytes, so each packet carries up to 4096 data
    // bytes.
    EXPECT_EQ(std::string(packet.data() + 116, 3996), std::string(3996, '\0'));
}

// The 4196-byte file makes one full packet and one of 100 bytes. Three injected refusals are
// survived by resending, and a fourth ends the upload with COM_UNKNOWN_ERROR and nothing stored.
TEST(ComWifi, ResendsRefusedPacketsThreeTimesAtMost) {
    const struct {
        int errors;
        int expected;
        bool stored;
    } cases[] = {{3, com::COM_OK, true}, {4, com::COM_UNKNOWN_ERROR, false}};
    TempDir dir;
    const std::string bytes = comtest::pattern(4196); // 4096 and 100
    comtest::writeFile(dir.file("a.gx"), bytes);
    for (const auto& c : cases) {
        TcpPrinter printer("1.0");
        ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
        comsim::Faults faults;
        faults.packet_errors = c.errors;
        printer.sim.set_faults(faults);
        EXPECT_EQ(printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr,
                                                99, "", kTimeout),
                  c.expected)
            << c.errors;
        const comsim::PrinterState state = printer.sim.state();
        EXPECT_EQ(state.files.count("0:/user/a.gx"), c.stored ? 1u : 0u) << c.errors;
        if (c.stored) {
            EXPECT_TRUE(state.files.at("0:/user/a.gx").data == bytes);
        }
        // Injected refusals are not counted as refusals, which the simulator keeps for packets it
        // could not parse.
        EXPECT_TRUE(printer.sim.refusals().empty()) << "every packet was well formed";
    }
}

TEST(ComWifi, TakesAnAcknowledgementOfAnotherPacketAsAFailure) {
    TempDir dir;
    comtest::writeFile(dir.file("a.gx"), comtest::pattern(3 * 4096));
    TcpPrinter printer("1.0");
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    faults.wrong_ack_index = 100; // "N<k-1> ok" for packet k
    printer.sim.set_faults(faults);
    // An acknowledgement naming another packet fails the upload, and the file is not kept.
    EXPECT_NE(printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99,
                                            "", kTimeout),
              com::COM_OK);
    EXPECT_EQ(printer.sim.state().files.count("0:/user/a.gx"), 0u);
}

TEST(ComWifi, GivesUpOnAPrinterThatStopsAcknowledging) {
    TempDir dir;
    comtest::writeFile(dir.file("a.gx"), comtest::pattern(3 * 4096));
    TcpPrinter printer("1.0");
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    faults.silent_after_packets = 1;
    printer.sim.set_faults(faults);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99,
                                            "", kTimeout),
              com::COM_TIMEOUT);
    // Four waits for the acknowledgement of packet 1: the first and three resends.
    const long long ms = msSince(start);
    // The first wait plus three resends makes at least 4 × 500 = 2000 ms. The upper bound of 6 ×
    // 500 + 1000 = 4000 ms leaves room for pauses and scheduling.
    EXPECT_GE(ms, 4 * quickTiming().upload_wait_ms);
    EXPECT_LT(ms, 6 * quickTiming().upload_wait_ms + 1000);
    EXPECT_EQ(printer.sim.state().files.count("0:/user/a.gx"), 0u);
}

// The 16401-byte job (4 × 4096 + 17) makes five packets, and the link is reset at packet 2. The
// upload must finish over one new link and store the file whole.
TEST(ComWifi, GoesOnOverANewLinkAfterAReset) {
    TempDir dir;
    const std::string bytes = comtest::pattern(4 * 4096 + 17);
    comtest::writeFile(dir.file("a.gx"), bytes);
    TcpPrinter printer("1.0");
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    faults.reset_at_packet = 2;
    printer.sim.set_faults(faults);
    EXPECT_EQ(printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99,
                                            "", kTimeout),
              0);
    const comsim::PrinterState state = printer.sim.state();
    ASSERT_EQ(state.files.count("0:/user/a.gx"), 1u);
    EXPECT_TRUE(state.files.at("0:/user/a.gx").data == bytes);
    EXPECT_EQ(printer.sim.links(), 2);
    const auto requests = printer.sim.requests();
    // Only one M28 across both links: the second link continues the upload instead of announcing
    // it again.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const std::string& r) { return r.compare(0, 4, "~M28") == 0; }),
              1)
        << "the upload is not announced again on the new link";
}

TEST(ComWifi, ACancelEndsThePauseAfterABrokenLink) {
    TempDir dir;
    comtest::writeFile(dir.file("a.gx"), comtest::pattern(4 * 4096));
    TcpPrinter printer("1.0");
    com::ComTiming timing = quickTiming();
    // Pauses of 30 s mean only the cancel can end the wait soon.
    timing.stall_pause_ms = 30000;
    timing.resend_pause_ms = 30000;
    printer.client->set_timing(timing);
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    faults.reset_at_packet = 1;
    printer.sim.set_faults(faults);

    struct Cancel {
        com::ComWifi* client;
        std::thread thread;
        Clock::time_point at;
        // Runs on the uploading thread. The first call starts a single canceller; later calls see
        // a joinable thread and do nothing.
        static void onProgress(int, float, void* user) {
            auto* self = static_cast<Cancel*>(user);
            if (self->thread.joinable())
                return;
            self->thread = std::thread([self] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                self->at = Clock::now();
                self->client->abort_start_print();
            });
        }
    } cancel{printer.client.get(), std::thread(), Clock::time_point()};
    const int rc = printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx",
                                                 &Cancel::onProgress, &cancel, 99, "", kTimeout);
    const Clock::time_point end = Clock::now();
    // Fails if no progress was ever reported, since then no cancel ran.
    ASSERT_TRUE(cancel.thread.joinable());
    cancel.thread.join();
    EXPECT_EQ(rc, com::COM_CANCELED);
    // The upload returns COM_CANCELED within 1 s of abort_start_print, far below the 30 s pause.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(end - cancel.at).count(), 1000);
}

// The percents an upload reported.
struct TimedReports {
    std::vector<int> percents;
    // Appends each reported percent in the order reported.
    static void callback(int percent, float, void* user) {
        static_cast<TimedReports*>(user)->percents.push_back(percent);
    }
};

// A network printer that reads its job slowly is waited for as long as it
// takes bytes, with the waits printers expect: the socket may stay full for
// longer than one wait for room while the printer still reads, and a job
// small enough for the socket to take whole is still being read when its
// close goes out. Progress follows what the printer took, not what the
// socket took.
TEST(ComWifi, AStreamUploadWaitsForAPrinterThatStillReads) {
    // The least time each case takes is size × 1000 / rate − 2000 ms. For example, 102400 bytes at
    // 5000 B/s gives 20480 − 2000 = 18480 ms, and 38912 bytes at 2000 B/s gives 19456 − 2000 =
    // 17456 ms.
    const struct {
        const char* what;
        long long rate; // bytes a second the printer reads
        size_t size;
    } cases[] = {
        {"the socket full for seconds at a time", 5000, 100 * 1024},
        {"the whole job in the socket before the close", 3000, 38 * 1024},
        {"the printer's buffer read longer than the close's wait", 2000, 38 * 1024},
    };
    // Smaller than every case's read time, yet each upload must return COM_OK. So this limit does
    // not bound the whole upload while the printer keeps reading.
    constexpr int kCommandTimeout = 10000; // the upload command's
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = comtest::pattern(c.size);
        comtest::writeFile(dir.file("slow.gx"), bytes);
        comsim::SimOptions options = comtest::stillOptions();
        options.upload_rate = c.rate;
        TcpPrinter printer("2.0", options);
        printer.client->set_timing(com::ComTiming()); // the waits printers expect
        ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
        TimedReports reports;
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(printer.client->com_send_file(dir.file("slow.gx"), "0:/user/slow.gx",
                                                &TimedReports::callback, &reports, 99, "",
                                                kCommandTimeout),
                  com::COM_OK);
        EXPECT_GE(msSince(start), static_cast<long long>(c.size) * 1000 / c.rate - 2000);
        // A successful upload reports no stall.
        EXPECT_EQ(printer.client->upload_stalled_ms(), 0);
        const comsim::PrinterState state = printer.sim.state();
        ASSERT_EQ(state.files.count("0:/user/slow.gx"), 1u);
        EXPECT_TRUE(state.files.at("0:/user/slow.gx").data == bytes);
        ASSERT_FALSE(reports.percents.empty()) << "the progress moves while the printer reads";
        EXPECT_TRUE(std::is_sorted(reports.percents.begin(), reports.percents.end()));
        // The percents never go down, and the last one stays below 99.
        EXPECT_LT(reports.percents.back(), 99);
    }
}

// A printer that stops reading fails its upload once it took nothing for
// three waits for room in a row, or, when the socket took the whole job,
// for the wait for the reply to the close; the upload says how long.
TEST(ComWifi, AStreamUploadFailsOnceThePrinterTakesNothing) {
    TempDir dir;
    {
        SCOPED_TRACE("data backing up in the socket");
        // An 8 MiB job (8 << 20 bytes), with the printer stopping after 100000 bytes. Three empty
        // waits of 500 ms give the reported stall of 1500 ms. The elapsed time is bounded between
        // 1500 ms and 4500 ms, and the link stays open.
        comtest::writeFile(dir.file("big.gx"), comtest::pattern(8 << 20));
        TcpPrinter printer("2.0");
        ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
        comsim::Faults faults;
        faults.stop_reading_at = 100000;
        printer.sim.set_faults(faults);
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(printer.client->com_send_file(dir.file("big.gx"), "0:/user/big.gx", nullptr,
                                                nullptr, 99, "", kTimeout),
                  com::COM_TIMEOUT);
        const int wait = quickTiming().upload_wait_ms;
        EXPECT_EQ(printer.client->upload_stalled_ms(), 3 * wait);
        EXPECT_GE(msSince(start), 3 * wait);
        EXPECT_LT(msSince(start), 3 * wait + 3000);
        EXPECT_FALSE(printer.client->link_closed());
    }
    {
        // A printer end that holds only a few kilobytes: the client's socket
        // takes the rest of a small job, and the close goes out behind it.
        SCOPED_TRACE("the close behind data the printer does not take");
        comtest::writeFile(dir.file("small.gx"), comtest::pattern(6000));
        // The scripted answer is a successful reply to an upload announcement, given to whatever
        // first line arrives. After that, nothing more is read, and the listener's 2048-byte
        // receive buffer holds the rest back.
        ScriptedPrinter printer("CMD M28 Received.\r\nWriting to file: 0:/user/small.gx\r\nok\r\n",
                                2048);
        com::ComWifi client("127.0.0.1", printer.port, "", false);
        client.set_timing(quickTiming());
        ASSERT_EQ(client.reconnect(kTimeout), 0);
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(client.com_send_file_v2(dir.file("small.gx"), "0:/user/small.gx", nullptr,
                                          nullptr, 99, kTimeout),
                  com::COM_TIMEOUT);
        // Here the stall reported is the full command limit: the wait for the close's reply, not
        // three waits for room.
        EXPECT_EQ(client.upload_stalled_ms(), kTimeout);
        EXPECT_GE(msSince(start), kTimeout);
    }
}

// A printer that goes away during its upload: the failure says the link
// closed, and a new link forgets it.
TEST(ComWifi, AnUploadToAPrinterThatGoesAwaySaysTheLinkClosed) {
    TempDir dir;
    comtest::writeFile(dir.file("a.gx"), comtest::pattern(1 << 20));
    comsim::SimOptions options = comtest::stillOptions();
    // 1 MiB at 200 KiB/s takes about five seconds, so stopping the simulator after 500 ms lands
    // mid-upload.
    options.upload_rate = 200 * 1024;
    TcpPrinter printer("2.0", options);
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    EXPECT_FALSE(printer.client->link_closed());
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        printer.sim.stop();
    });
    EXPECT_EQ(printer.client->com_send_file(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, 99,
                                            "", kTimeout),
              com::COM_UNKNOWN_ERROR);
    stopper.join();
    // A failure caused by the far end going away sets link_closed, and it is not reported as a
    // stall.
    EXPECT_TRUE(printer.client->link_closed());
    EXPECT_EQ(printer.client->upload_stalled_ms(), 0);
    // A client on a new simulator starts with link_closed false.
    TcpPrinter again("2.0");
    ASSERT_EQ(again.client->connect(kTimeout, true, false), 0);
    EXPECT_FALSE(again.client->link_closed());
}

TEST(ComWifi, ReadsAFileListThatCameWithItsOkLine) {
    TcpPrinter printer("2.0");
    printer.sim.update([](comsim::PrinterState& s) {
        s.files["0:/user/a.gx"] = comsim::StoredFile{"abc", ""};
        s.files["0:/user/b.gx"] = comsim::StoredFile{"de", ""};
    });
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    // The file list and its ok line arrive together. Both names must still be parsed, in order.
    faults.merge_lines = true;
    printer.sim.set_faults(faults);
    std::vector<std::string> names;
    ASSERT_EQ(printer.client->get_file_list(names, kTimeout), 0);
    const std::vector<std::string> expected = {"0:/user/a.gx", "0:/user/b.gx"};
    EXPECT_EQ(names, expected);
}

TEST(ComWifi, InterruptEndsAWaitForASilentPrinter) {
    TcpPrinter printer("2.0");
    ASSERT_EQ(printer.client->connect(kTimeout, true, false), 0);
    comsim::Faults faults;
    faults.silent = true;
    printer.sim.set_faults(faults);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        printer.client->interrupt();
    });
    const Clock::time_point start = Clock::now();
    // With the printer silent and a limit of 0, only the interrupt after 100 ms ends stop_jog. The
    // result is COM_DISCONNECTED within 2 s.
    EXPECT_EQ(printer.client->stop_jog(0), com::COM_DISCONNECTED);
    EXPECT_LT(msSince(start), 2000);
    other.join();
}

} // namespace
