// Taking and giving back control of a printer over a socket link.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <thread>

namespace {

using comtest::kTimeout;
using comtest::RawPeer;
using comtest::SimLink;

TEST(ComSocket, LearnsTheProtocolVersionFromTheHandshake) {
    const struct {
        const char* printerVersion;
        const char* learned;
    } cases[] = {{"2.1", "2.1"}, {"2.0", "2.0"}, {"1.0", "1.0"}};
    for (const auto& c : cases) {
        SimLink link(comtest::stillOptions());
        link.sim.update([&](comsim::PrinterState& s) { s.version = c.printerVersion; });
        ASSERT_EQ(link.connect(), 0);
        std::string version;
        link.com->get_proto_version(version);
        EXPECT_EQ(version, c.learned);
        const std::vector<std::string> expected = {"~M601 S1\r\n", "~M115\r\n"};
        EXPECT_EQ(link.sim.requests(), expected);
    }
}

TEST(ComSocket, RefusesAPrinterControlledByAnotherClient) {
    SimLink first(comtest::stillOptions());
    ASSERT_EQ(first.connect(), 0);
    com::ComSocket second(&comsim::PrinterSim::link_opener, &first.sim, "", false);
    second.set_timing(comtest::fastTiming());
    EXPECT_EQ(second.connect(kTimeout, true, false), com::COM_OCCUPIED);
    EXPECT_EQ(second.get_com_stat(), 1) << "the refused link is closed";

    EXPECT_EQ(first.com->disconnect(), 0);
    EXPECT_EQ(first.com->get_com_stat(), 1);
    EXPECT_EQ(first.sim.requests().back(), "~M602\r\n");
    EXPECT_EQ(second.connect(kTimeout, true, false), 0) << "control was given back";
}

TEST(ComSocket, ConnectingAgainGivesTheFirstLinkBack) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    ASSERT_EQ(link.connect(), 0) << "the printer is not held by the earlier link";
    EXPECT_EQ(link.sim.links(), 2);
    EXPECT_EQ(link.com->stop_jog(kTimeout), 0);
}

TEST(ComSocket, ReconnectsOnlyToTheSamePrinter) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    EXPECT_EQ(link.com->connect(kTimeout, false, true), 0);
    link.sim.update([](comsim::PrinterState& s) { s.serial = "QV240A000099"; });
    EXPECT_EQ(link.com->connect(kTimeout, false, true), com::COM_UNKNOWN_ERROR);
    EXPECT_EQ(link.com->get_com_stat(), 1);
}

TEST(ComSocket, ClosesTheLinkAfterAFailedHandshake) {
    const char* const replies[] = {
        "CMD M601 Received.\r\nWelcome\r\nok\r\n",
        "CMD M601 Received\r\nControl Success.\r\nok\r\n",
        "CMD M601 Received.\r\nControl Success.\r\nfine\r\n",
    };
    for (const char* reply : replies) {
        RawPeer peer;
        com::ComSocket link(&RawPeer::opener, &peer, "", false);
        link.set_timing(comtest::fastTiming());
        peer.write(reply);
        EXPECT_EQ(link.connect(kTimeout, true, false), com::COM_COMMAND_FAILURE) << reply;
        EXPECT_EQ(link.get_com_stat(), 1);
        EXPECT_EQ(peer.received(), "~M601 S1\r\n");
    }
}

TEST(ComSocket, ReportsALinkThatCannotBeOpened) {
    com::ComSocket link(nullptr, nullptr, "", false);
    EXPECT_EQ(link.connect(kTimeout, true, false), com::COM_CONNECT_FAILURE);
    EXPECT_EQ(link.get_com_stat(), 1);
    int written = 0;
    EXPECT_EQ(link.com_write("~M105\r\n", 7, written, kTimeout), com::COM_UNKNOWN_ERROR);
    EXPECT_EQ(link.disconnect(), 0);
}

// The I/O observer hears of the opening, the writes and the reads of a link
// on the thread that uses it, and of nothing on any other: the simulator's
// threads are no printer links.
TEST(ComSocket, TellsTheIoObserverOnTheThreadThatUsesTheLink) {
    SimLink link(comtest::stillOptions());
    comtest::IoRecorder seen;
    std::thread::id user;
    std::thread worker([&] {
        user = std::this_thread::get_id();
        EXPECT_EQ(link.connect(), 0);
        EXPECT_EQ(link.com->stop_jog(kTimeout), 0);
    });
    worker.join();
    for (com::Com::LinkIo io :
         {com::Com::LinkIo::open, com::Com::LinkIo::write, com::Com::LinkIo::read}) {
        EXPECT_TRUE(seen.saw(io)) << static_cast<int>(io);
    }
    EXPECT_EQ(seen.threads(), std::set<std::thread::id>{user});
}

// A wait of time-out 0 has no end of its own: only the printer's answer, a
// failing link or an interrupt ends it. Each wait here blocks on a silent
// printer over loopback TCP until another thread interrupts it.
TEST(ComSocket, InterruptFromAnotherThreadEndsAnyWait) {
    using Clock = std::chrono::steady_clock;
    comsim::PrinterSim sim(comtest::stillOptions());
    std::string error;
    unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;
    com::ComSocket link(&comtest::tcpOpener, &port, "", false);
    link.set_timing(comtest::fastTiming());

    comtest::TempDir dir;
    comtest::writeFile(dir.file("job.gx"), comtest::pattern(4096));
    const struct {
        const char* name;
        std::function<int()> wait;
    } cases[] = {
        {"a command's reply",
         [&] {
             int t0, t0t, t1, t1t, p, pt;
             return link.get_temp(t0, t0t, t1, t1t, p, pt, 0);
         }},
        {"a read of data",
         [&] {
             char buffer[16];
             int got = 0;
             return link.com_read(buffer, sizeof buffer, got, 0);
         }},
        {"an upload's first reply",
         [&] {
             return link.start_print(dir.file("job.gx"), "0:/user/job.gx", nullptr, nullptr, "", 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        comsim::Faults none;
        sim.set_faults(none);
        ASSERT_EQ(link.connect(kTimeout, true, false), 0);
        comsim::Faults silent;
        silent.silent = true;
        sim.set_faults(silent);

        auto waiting = std::async(std::launch::async, [&] {
            const int rc = c.wait();
            return std::make_pair(rc, Clock::now());
        });
        EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
            << "the wait has no time-out of its own";
        const Clock::time_point interrupted = Clock::now();
        link.interrupt();
        // The bound only tells "never returns" from "returns": it stays far above
        // the expected few milliseconds for sanitizer builds on a busy machine.
        if (waiting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the wait did not end";
            sim.stop(); // ends it through the closed link, so the test can finish
        }
        const auto [rc, ended] = waiting.get();
        EXPECT_EQ(rc, com::COM_DISCONNECTED);
        EXPECT_LT(ended - interrupted, std::chrono::seconds(2));

        // Giving control back waits for no reply any more, and the link closes.
        const Clock::time_point start = Clock::now();
        link.disconnect();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(link.get_com_stat(), 1);
    }

    // A new connect waits normally again.
    sim.set_faults(comsim::Faults());
    ASSERT_EQ(link.connect(kTimeout, true, false), 0);
    int t0, t0t, t1, t1t, p, pt;
    EXPECT_EQ(link.get_temp(t0, t0t, t1, t1t, p, pt, kTimeout), 0);
    EXPECT_EQ(link.disconnect(), 0);
}

} // namespace
