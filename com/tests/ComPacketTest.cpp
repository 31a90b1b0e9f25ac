// Parameter packets: request bytes, reply checks and clearing the parameter memory.
#include "com/src/ComSocket.h"
#include "com/src/Crc.h"

#include "qxmesh/src/Log.h"
#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

using comtest::RawPeer;
using comtest::SimLink;

// Turns a list of values into a string, each value cut to one char.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Frames a reply as the peer sends it: 0xD5, the payload length, the payload, then crc8_maxim over
// the payload alone. For example, reply({0x06}) is D5 01 06 followed by that checksum.
std::string reply(std::initializer_list<int> payload) {
    const std::string body = bytes(payload);
    return bytes({0xD5, static_cast<int>(body.size())}) + body +
           static_cast<char>(com::crc8_maxim(body.data(), body.size()));
}

TEST(ComPacket, WritesTheRequestBytes) {
    RawPeer peer;
    peer.write(reply({0x06}));
    unsigned char data[2] = {0xAB, 0xCD};
    EXPECT_EQ(peer.link().write_eeprom(0x0123, data, 2), 0);
    // write_eeprom(0x0123, 2 bytes) is expected as command 0x0D, the address low byte first (23
    // 01), then the data. That makes five covered bytes, so the length byte is 05 and the checksum
    // covers those five only.
    const std::string covered = bytes({0x0D, 0x23, 0x01, 0xAB, 0xCD});
    EXPECT_EQ(peer.received(),
              bytes({0xD5, 0x05}) + covered +
                  static_cast<char>(com::crc8_maxim(covered.data(), covered.size())));

    // An address of -1 sends the command byte alone, so the length is 01.
    EXPECT_EQ(peer.link().send_command(1, -1, nullptr, 0), 0);
    EXPECT_EQ(peer.received(),
              bytes({0xD5, 0x01, 0x01}) + static_cast<char>(com::crc8_maxim("\x01", 1)));

    // A 251-byte payload gives -1 before anything reaches the peer.
    unsigned char tooMuch[251] = {};
    EXPECT_EQ(peer.link().send_command(13, 0, tooMuch, 251), -1);
    EXPECT_EQ(peer.received(), "");
}

TEST(ComPacket, AcceptsOnlyWellFormedSuccessReplies) {
    std::string badCrc = reply({0x06});
    badCrc.back() = static_cast<char>(badCrc.back() ^ 0x55);
    const struct {
        std::string bytes;
        int result;
        const char* log; // the start of what the library logs
    } cases[] = {
        {reply({0x06}), 0, ""},
        {reply({0x01}), 0, ""},
        {reply({0x86, 0x00, 0x07}), 0, ""},
        {"noise\r\n" + reply({0x81}), 0, ""},
        {reply({0x15}), -1, "return value: 0x15\n"},
        {bytes({0xD5, 0x00, 0x00}), -1, "payloadlength error: 0\n"},
        {badCrc, -1, "response CRC error: "},
        {bytes({0xD5, 0x01}), -1, ""}, // the rest never comes
    };
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(c.bytes);
        // Each case gets a fresh peer and a sink that appends log text to a string. The sink is
        // removed right after parse_response, so only that call's output is captured.
        std::string log;
        qxmesh::setLogSink([](qxmesh::LogLevel, const char* text,
                              void* user) { *static_cast<std::string*>(user) += text; },
                           &log);
        const int result = peer.link().parse_response();
        qxmesh::setLogSink(nullptr, nullptr);
        EXPECT_EQ(result, c.result);
        // The log must start with the expected text and be empty exactly when that text is empty,
        // so accepted replies log nothing. Noise ahead of the 0xD5 start is skipped, and a header
        // whose rest never comes fails without a log line.
        EXPECT_EQ(log.compare(0, strlen(c.log), c.log), 0) << log;
        EXPECT_EQ(log.empty(), *c.log == 0) << log;
    }
}

TEST(ComPacket, ClearsTheFirstParameterBlock) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(false), 0);
    link.sim.clear_requests();
    // Each block's line is written at debug level.
    const qxmesh::LogLevel before = qxmesh::logLevel();
    qxmesh::setLogLevel(qxmesh::LogLevel::Debug);
    testing::internal::CaptureStdout();
    EXPECT_EQ(link.com->clear_firmware_parameters(), 0);
    fflush(stdout);
    qxmesh::setLogLevel(before);
    const std::string out = testing::internal::GetCapturedStdout();
    // 512 bytes are cleared in steps of 0x10. 512 / 16 gives the 32 requests, the first logged as
    // 0x0 to 0x10 and the last as 0x1f0 to 0x200.
    EXPECT_EQ(out.compare(0, 23, "clear from 0x0 to 0x10\n"), 0);
    EXPECT_NE(out.find("clear from 0x1f0 to 0x200\n"), std::string::npos);

    const comsim::PrinterState state = link.sim.state();
    for (size_t i = 0; i < state.eeprom.size(); ++i)
        ASSERT_EQ(state.eeprom[i], i < 512 ? 0xFF : 0x00) << "byte " << i;
    EXPECT_EQ(link.sim.requests().size(), 32u);
}

TEST(ComPacket, TriesEachBlockFourTimes) {
    const struct {
        int failures;
        int result;
        size_t packets;
    } cases[] = {{3, 0, 32 + 3}, {4, 1, 4}};
    for (const auto& c : cases) {
        SimLink link(comtest::stillOptions());
        ASSERT_EQ(link.connect(false), 0);
        comsim::Faults faults;
        faults.eeprom_failures = c.failures;
        link.sim.set_faults(faults);
        link.sim.clear_requests();
        testing::internal::CaptureStdout();
        EXPECT_EQ(link.com->clear_firmware_parameters(), c.result);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(link.sim.requests().size(), c.packets);
        EXPECT_EQ(link.sim.state().eeprom[0], c.result == 0 ? 0xFF : 0x00);
    }
}

} // namespace
