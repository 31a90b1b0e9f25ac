// The serial transport on pseudo-terminals: raw bytes both ways, the control
// exchange with the simulated board, clearing input and the parameter packets.
#include "com/src/ComSerial.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using comtest::kTimeout;
using comtest::msSince;
using comtest::TempDir;

// A pseudo-terminal whose master the test drives as the board.
class Board {
public:
    Board() {
        // O_NOCTTY keeps the master from becoming the process's controlling terminal. A failure in
        // any of open, grant, unlock or name lookup throws, so no test runs on a half-made
        // terminal. The slave path is what the link opens.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128];
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
            ptsname_r(m_master, name, sizeof name) != 0)
            throw std::runtime_error("no pseudo-terminal");
        m_path = name;
    }
    ~Board() { ::close(m_master); }
    const std::string& path() const { return m_path; }
    // Throws unless the whole string goes out in one write.
    void write(const std::string& bytes) {
        if (::write(m_master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("board write failed");
    }
    // What arrives within the wait.
    std::string read(int wait_ms) {
        std::string got;
        struct pollfd pfd = {m_master, POLLIN, 0};
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(wait_ms);
        for (;;) {
            // The time left is recomputed each round, so the whole call stays within wait_ms. The
            // call also returns early on a poll time-out or error, and on end of input or a read
            // error.
            const long long left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0 || ::poll(&pfd, 1, static_cast<int>(left)) <= 0)
                return got;
            char chunk[512];
            const ssize_t n = ::read(m_master, chunk, sizeof chunk);
            if (n <= 0)
                return got;
            got.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    int m_master = -1;
    std::string m_path;
};

TEST(ComSerial, PassesBytesUnchangedBothWays) {
    Board board;
    com::ComSerial link(board.path(), "", false);
    ASSERT_EQ(link.connect(kTimeout, false, false), 0);

    // The board's line end stays CR LF and nothing is echoed back to it; XOFF
    // from the board does not stop the client's output.
    board.write(std::string("ok\r\n\x13", 5));
    char reply[5];
    int got = 0;
    // Five bytes come back exactly as the board wrote them: no CR or LF translation, and the 0x13
    // arrives as data.
    ASSERT_EQ(link.com_read(reply, 5, got, kTimeout), 0);
    EXPECT_EQ(std::string(reply, 5), std::string("ok\r\n\x13", 5));
    // Waits 200 ms for anything coming back to the board, which must be nothing.
    EXPECT_EQ(board.read(200), "") << "echoed to the board";

    // All 13 bytes, including CR, LF, 0x11, 0x13 and 0x7F, must reach the board unchanged.
    const std::string packet("\xD5\x05\x0D\x00\x00\x0D\x0A\x11\x13\x03\x7F\r\n", 13);
    int written = 0;
    ASSERT_EQ(link.com_write(packet.data(), static_cast<int>(packet.size()), written, kTimeout), 0);
    EXPECT_EQ(board.read(300), packet);
}

TEST(ComSerial, TakesControlOfTheSimulatedBoard) {
    const struct {
        bool occupied;
        bool garbage;
        int expected;
    } cases[] = {{false, false, 0},
                 {true, false, com::COM_OCCUPIED},
                 {false, true, com::COM_COMMAND_FAILURE}};
    // Each case uses a fresh simulator on its own pseudo-terminal. A free board gives 0 and an
    // open link; an occupied one gives COM_OCCUPIED, and garbage gives COM_COMMAND_FAILURE, both
    // leaving get_com_stat at 1. In every case the first request is "~M601 S0\r\n".
    for (const auto& c : cases) {
        comsim::PrinterSim sim(comtest::stillOptions());
        comsim::Faults faults;
        faults.occupied = c.occupied;
        faults.garbage = c.garbage;
        sim.set_faults(faults);
        std::string error;
        const std::string path = sim.open_pty(error);
        ASSERT_FALSE(path.empty()) << error;
        com::ComSerial link(path, "", false);
        link.set_timing(comtest::fastTiming());
        EXPECT_EQ(link.connect(kTimeout, true, false), c.expected);
        EXPECT_EQ(link.get_com_stat(), c.expected == 0 ? 0 : 1);
        EXPECT_EQ(sim.requests().front(), "~M601 S0\r\n");
    }
}

TEST(ComSerial, ConnectingTwiceKeepsTheOpenDevice) {
    Board board;
    TempDir dir;
    const std::string link_path = dir.file("ttyACM0");
    ASSERT_EQ(symlink(board.path().c_str(), link_path.c_str()), 0);
    com::ComSerial link(link_path, "", false);
    ASSERT_EQ(link.connect(kTimeout, false, false), 0);
    // With the symlink gone, a second connect that reopened by path would fail. Its success, and
    // the write reaching the board, show that the open device was kept.
    ASSERT_EQ(unlink(link_path.c_str()), 0);
    EXPECT_EQ(link.connect(kTimeout, false, false), 0) << "the device was opened again";
    int written = 0;
    EXPECT_EQ(link.com_write("~M119\r\n", 7, written, kTimeout), 0);
    EXPECT_EQ(board.read(300), "~M119\r\n");
}

TEST(ComSerial, ClearsInputUntilQuietOrItsBound) {
    Board board;
    com::ComSerial link(board.path(), "", false);
    ASSERT_EQ(link.connect(kTimeout, false, false), 0);

    Clock::time_point start = Clock::now();
    // With a silent board the clear runs for about its 1000 ms bound and reports COM_TIMEOUT. The
    // 900 to 1500 ms window leaves room for scheduling.
    EXPECT_EQ(link.com_clear_buffer(1000), com::COM_TIMEOUT);
    EXPECT_GE(msSince(start), 900);
    EXPECT_LT(msSince(start), 1500);

    // A board that never stops talking.
    std::atomic<bool> stop{false};
    // Writes a status line every 20 ms until stop is set, so input never goes quiet.
    std::thread chatter([&] {
        while (!stop.load()) {
            board.write("T:210 B:60\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    start = Clock::now();
    const int rc = link.com_clear_buffer(200);
    const long long elapsed = msSince(start);
    // The thread is stopped and joined before the checks, so it has ended before the board is
    // destroyed.
    stop = true;
    chatter.join();
    EXPECT_EQ(rc, com::COM_TIMEOUT);
    // Since the input is never quiet, the clear ends only after its rounds, each bounded by 200
    // ms. The elapsed time must lie between clear_rounds - 1 and clear_rounds + 3 times 200 ms.
    EXPECT_GE(elapsed, 200 * (com::ComSerial::clear_rounds - 1));
    EXPECT_LT(elapsed, 200 * (com::ComSerial::clear_rounds + 3));
}

TEST(ComSerial, ClearsTheBoardsParameters) {
    comsim::PrinterSim sim(comtest::stillOptions());
    std::string error;
    const std::string path = sim.open_pty(error);
    ASSERT_FALSE(path.empty()) << error;
    com::ComSerial link(path, "", false);
    link.set_timing(comtest::fastTiming());
    ASSERT_EQ(link.connect(kTimeout, false, false), 0);
    EXPECT_EQ(link.clear_firmware_parameters(), 0);
    const comsim::PrinterState state = sim.state();
    for (size_t i = 0; i < state.eeprom.size(); ++i)
        ASSERT_EQ(state.eeprom[i], i < 512 ? 0xFF : 0x00) << "byte " << i;
}

TEST(ComSerial, RefusesWhatIsNoTerminal) {
    TempDir dir;
    comtest::writeFile(dir.file("plain"), "not a device");
    // A regular file and a missing path both give COM_CONNECT_FAILURE and leave the link marked
    // closed.
    for (const std::string& path : {dir.file("plain"), dir.file("missing")}) {
        com::ComSerial link(path, "", false);
        EXPECT_EQ(link.connect(kTimeout, false, false), com::COM_CONNECT_FAILURE) << path;
        EXPECT_EQ(link.get_com_stat(), 1) << path;
    }
}

// Each operation tells the I/O observer its kind, on the caller's thread; a
// read without a time-out, whose wait is the read itself, too.
TEST(ComSerial, TellsTheIoObserverOfEachOperation) {
    using Io = com::Com::LinkIo;
    Board board;
    com::ComSerial link(board.path(), "", false);
    const std::set<std::thread::id> caller = {std::this_thread::get_id()};
    {
        // Each block makes its own recorder, so its checks concern only the operation inside that
        // block, and every report must come from the test's own thread.
        comtest::IoRecorder seen;
        ASSERT_EQ(link.connect(kTimeout, false, false), 0);
        EXPECT_TRUE(seen.saw(Io::open));
        EXPECT_EQ(seen.threads(), caller);
    }
    {
        comtest::IoRecorder seen;
        int written = 0;
        ASSERT_EQ(link.com_write("~M119\r\n", 7, written, kTimeout), 0);
        EXPECT_TRUE(seen.saw(Io::write));
        EXPECT_FALSE(seen.saw(Io::read));
        EXPECT_EQ(seen.threads(), caller);
    }
    for (int timeout : {kTimeout, 0}) {
        SCOPED_TRACE(timeout);
        comtest::IoRecorder seen;
        // The two bytes are written before the read, so even the read with time-out 0 returns at
        // once.
        board.write("ok");
        char reply[2];
        int got = 0;
        ASSERT_EQ(link.com_read(reply, 2, got, timeout), 0);
        EXPECT_TRUE(seen.saw(Io::read));
        EXPECT_FALSE(seen.saw(Io::write));
        EXPECT_EQ(seen.threads(), caller);
    }
}

TEST(ComSerial, InterruptEndsAWaitForASilentBoard) {
    Board board;
    com::ComSerial link(board.path(), "", false);
    ASSERT_EQ(link.connect(kTimeout, false, false), 0);
    // Interrupts after 100 ms. com_readline with time-out 0 waits on a silent board and is
    // expected to end with COM_DISCONNECTED well under 2 s.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        link.interrupt();
    });
    char line[64];
    int length = 0;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(link.com_readline(line, sizeof line, length, 0), com::COM_DISCONNECTED);
    EXPECT_LT(msSince(start), 2000);
    other.join();
}

} // namespace
