// Taking and giving back control of a printer over a socket link.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace
