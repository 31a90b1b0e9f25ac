// The line reader and the exchange rules every command follows.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using comtest::kTimeout;
using comtest::RawPeer;

// Returns the line without its terminator only when rc is 0, and an empty string on any error, so
// callers check rc as well.
std::string readLine(com::Com& link, int& rc, int size = 128, int timeout = kTimeout) {
    std::vector<char> buffer(static_cast<size_t>(size));
    int length = -1;
    rc = link.com_readline(buffer.data(), size, length, timeout);
    return rc == 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

TEST(ComLineReader, ReturnsLinesOfOneTransferOneByOne) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    peer.write("CMD M105 Received.\r\nT0:25/0 B:24/0\r\nok\r\n");
    // Closing the peer now makes any further transfer fail: the three lines must
    // all come from the one transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int rc = -1;
    EXPECT_EQ(readLine(link, rc), "CMD M105 Received.");
    ASSERT_EQ(rc, 0);
    peer.close();
    // These lines are still served after the peer closed, because they were already buffered; only
    // the read after the last one fails.
    EXPECT_EQ(readLine(link, rc), "T0:25/0 B:24/0");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(readLine(link, rc), "ok");
    EXPECT_EQ(rc, 0);
    readLine(link, rc);
    EXPECT_EQ(rc, com::COM_UNKNOWN_ERROR);
}

// A line may arrive in pieces and may end with a bare "\n"; the reader waits across transfers
// until a line end appears.
TEST(ComLineReader, JoinsALineSplitOverTransfers) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    peer.write("CMD M105 Rec");
    std::thread rest([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        peer.write("eived.\nok");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        peer.write("\r\n");
    });
    int rc = -1;
    EXPECT_EQ(readLine(link, rc), "CMD M105 Received.");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(readLine(link, rc), "ok");
    EXPECT_EQ(rc, 0);
    rest.join();
}

// A 128-byte buffer fits 127 characters plus the terminator. The 128-character line is refused
// with COM_BUFFER_TOO_SMALL but kept, so a 129-byte buffer then reads it whole.
TEST(ComLineReader, KeepsALineTooLongForTheCallersBuffer) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    const std::string line127(127, 'a');
    const std::string line128(128, 'b');
    peer.write(line127 + "\r\n" + line128 + "\r\n");
    int rc = -1;
    EXPECT_EQ(readLine(link, rc, 128), line127);
    EXPECT_EQ(rc, 0);
    readLine(link, rc, 128);
    EXPECT_EQ(rc, com::COM_BUFFER_TOO_SMALL);
    EXPECT_EQ(readLine(link, rc, 129), line128);
    EXPECT_EQ(rc, 0);
}

TEST(ComLineReader, DropsTextThatCannotEndInTheReceiveBuffer) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    peer.write(std::string(5000, 'x') + "\r\n");
    int rc = -1;
    // Even an 8192-byte caller buffer fails, because the 5000-character line cannot end inside the
    // transport's receive buffer.
    readLine(link, rc, 8192);
    EXPECT_EQ(rc, com::COM_BUFFER_TOO_SMALL);
    // What is left of the endless line is drained by the exchange that follows;
    // the one after it works.
    EXPECT_EQ(link.stop_jog(kTimeout), com::COM_COMMAND_FAILURE);
    peer.write("CMD M112 Received.\r\nok\r\n");
    EXPECT_EQ(link.stop_jog(kTimeout), 0);
}

TEST(ComLineReader, EndsWhenThePrinterClosesTheLink) {
    const struct { const char* before; } cases[] = {{""}, {"CMD M105 Rec"}};
    for (const auto& c : cases) {
        RawPeer peer;
        com::ComSocket& link = peer.link();
        peer.write(c.before);
        peer.close();
        int rc = -1;
        const auto start = std::chrono::steady_clock::now();
        // A time-out of 0 means no limit, so only the closed link can end this read, and it must
        // do so well within 2 seconds.
        readLine(link, rc, 128, 0); // no time limit: only the end of the link stops it
        EXPECT_EQ(rc, com::COM_UNKNOWN_ERROR) << '"' << c.before << '"';
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(ComLineReader, TimesOutOnASilentPrinter) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    int rc = -1;
    readLine(link, rc, 128, 100);
    EXPECT_EQ(rc, com::COM_TIMEOUT);
}

// The exchange of a command with a fixed reply, on the bytes of the reply.
TEST(ComExchange, AcceptsOnlyTheExactReplyLines) {
    // Only the exact lines pass. A bare "\n" line end is accepted, while a trailing blank, a
    // missing period, another command code or different letter case fails.
    const struct {
        const char* reply;
        int result;
    } cases[] = {
        {"CMD M112 Received.\r\nok\r\n", 0},
        {"CMD M112 Received.\nok\n", 0},
        {"CMD M112 Received.\r\nok \r\n", com::COM_COMMAND_FAILURE},
        {"CMD M112 Received\r\nok\r\n", com::COM_COMMAND_FAILURE},
        {"CMD M26 Received.\r\nok\r\n", com::COM_COMMAND_FAILURE},
        {"cmd M112 received.\r\nok\r\n", com::COM_COMMAND_FAILURE},
    };
    for (const auto& c : cases) {
        RawPeer peer;
        com::ComSocket& link = peer.link();
        peer.write(c.reply);
        EXPECT_EQ(link.stop_jog(kTimeout), c.result) << c.reply;
        EXPECT_EQ(peer.received(), "~M112\r\n");
    }
}

TEST(ComExchange, DrainsAfterAWrongReplySoTheNextCommandStartsClean) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    peer.write("CMD M104 Received\r\nok\r\n");
    // The wrong header fails the command, and the "ok" after it is drained so the next command
    // does not read it.
    EXPECT_EQ(link.set_extruder_temp(true, 200, kTimeout), com::COM_COMMAND_FAILURE);
    peer.write("CMD M140 Received.\r\nok\r\n");
    EXPECT_EQ(link.set_platform_temp(60, kTimeout), 0);
    EXPECT_EQ(peer.received(), "~M104 S200 T0\r\n~M140 S60\r\n");
}

TEST(ComExchange, DrainsAReplyLineTooLongForAnyBuffer) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    peer.write("CMD M115 Received.\r\nMachine Name: " + std::string(4200, 'n') + "\r\nok\r\n");
    std::string type, name, firmware, serial, mac;
    float x, y, z;
    int tools;
    // The over-long line fails the query, and the rest of the reply is drained so the following
    // stop_jog reads only its own reply.
    EXPECT_EQ(link.get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, kTimeout),
              com::COM_BUFFER_TOO_SMALL);
    peer.write("CMD M112 Received.\r\nok\r\n");
    EXPECT_EQ(link.stop_jog(kTimeout), 0);
}

TEST(ComErrors, NameEveryCodeButTheOccupiedOne) {
    EXPECT_STREQ(com::Com::error_str(0), "success");
    EXPECT_STREQ(com::Com::error_str(12),
                 "the device offered more data, or receive buf is too small");
    EXPECT_STREQ(com::Com::error_str(16), "disk out of space");
    // Codes past 16, and negative codes, have no text and give null.
    EXPECT_EQ(com::Com::error_str(17), nullptr);
    EXPECT_EQ(com::Com::error_str(-1), nullptr);
}

} // namespace

namespace {

TEST(ComLineReader, BoundsATricklingLineByItsTimeOut) {
    RawPeer peer;
    com::ComSocket& link = peer.link();
    std::atomic<bool> stop{false};
    // A byte every 200 ms: each wait alone would be satisfied, the line never ends.
    std::thread printer([&] {
        while (!stop.load()) {
            peer.write("o");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    int rc = -1;
    // The 1000 ms limit must end the read long before the 128-byte buffer could fill.
    readLine(link, rc, 128, 1000);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    // Cleared before join so the writer thread leaves its loop.
    stop = true;
    printer.join();
    EXPECT_EQ(rc, com::COM_TIMEOUT);
    // The limit counts from the start of the line; waits that each began
    // anew would go on until the line filled its buffer, half a minute on.
    EXPECT_LT(elapsed, 10000);
}

} // namespace
