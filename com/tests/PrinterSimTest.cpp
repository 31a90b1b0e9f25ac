// The simulated printer itself: its TCP service, its machine and its packet uploads.
#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"
#include "com/src/Crc.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using comtest::kTimeout;
using comtest::SimLink;

// A client that speaks to the simulator byte by byte.
class ByteClient {
public:
    // The socket comes from the simulator's open_link, with no TCP listener. A nonzero result
    // throws so the test stops at once.
    explicit ByteClient(comsim::PrinterSim& sim) {
        if (sim.open_link(m_fd) != 0)
            throw std::runtime_error("no link");
    }
    ~ByteClient() { ::close(m_fd); }
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE. The ASSERT then leaves
    // only this call on a short or failed send.
    void send(const std::string& bytes) {
        ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // The next line without its line end; empty after two seconds of silence.
    std::string line() {
        // Bytes past the first line end stay in m_in for later calls, so replies arriving together
        // are handed out one line per call. A trailing "\r" is stripped, so "\r\n" and "\n"
        // endings both give the bare text.
        for (;;) {
            const size_t lf = m_in.find('\n');
            if (lf != std::string::npos) {
                std::string text = m_in.substr(0, lf);
                m_in.erase(0, lf + 1);
                if (!text.empty() && text.back() == '\r')
                    text.pop_back();
                return text;
            }
            struct pollfd pfd = {m_fd, POLLIN, 0};
            char chunk[4096];
            // A timeout, poll error, recv error or closed peer gives an empty string. Tests then
            // see it as a mismatched line.
            if (::poll(&pfd, 1, kTimeout) <= 0)
                return std::string();
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return std::string();
            m_in.append(chunk, static_cast<size_t>(n));
        }
    }
    // Reads count lines in order; any that never came are empty strings.
    std::vector<std::string> lines(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back(line());
        return out;
    }

private:
    int m_fd = -1;
    std::string m_in;
};

// Builds one upload packet: four big-endian 32-bit words (magic, index, data length, CRC-32 of the
// data), then the data. goodCrc false flips the CRC's lowest bit.
std::string packet(uint32_t index, const std::string& data, bool goodCrc = true) {
    std::string p;
    const auto put = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            p += static_cast<char>(v >> shift);
    };
    put(0x5A5AA5A5u);
    put(index);
    put(static_cast<uint32_t>(data.size()));
    put(com::crc32(data.data(), data.size()) ^ (goodCrc ? 0u : 1u));
    p += data;
    // Zero padding makes every packet 4112 bytes. For 100 bytes of data that means a 16-byte
    // header, the data, then 3996 zeros.
    p.resize(16 + 4096, '\0');
    return p;
}

TEST(PrinterSim, ServesClientsOnALoopbackPort) {
    comsim::PrinterSim sim(comtest::stillOptions());
    std::string error;
    // Port 0 lets the system choose a free port. listen_tcp returns the bound port, or 0 with
    // error filled in.
    unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;
    // Two rounds show that a new connection is served after a disconnect.
    for (int round = 0; round < 2; ++round) {
        com::ComSocket link(&comtest::tcpOpener, &port, "", false);
        ASSERT_EQ(link.connect(kTimeout, true, false), 0);
        std::string type, name, firmware, serial, mac;
        float x, y, z;
        int tools;
        ASSERT_EQ(
            link.get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, kTimeout), 0);
        EXPECT_EQ(type, "Quovin 3D VK240");
        EXPECT_FLOAT_EQ(x, com::vk240::size_x);
        EXPECT_FLOAT_EQ(z, com::vk240::size_z);
        EXPECT_EQ(tools, com::vk240::tool_count);
        EXPECT_EQ(link.disconnect(), 0);
    }
    comsim::PrinterSim other;
    // A host name instead of a dotted address gives port 0 and a non-empty error.
    EXPECT_EQ(other.listen_tcp("localhost", 0, error), 0);
    EXPECT_FALSE(error.empty());
}

TEST(PrinterSim, RunsAPrintToItsEnd) {
    comsim::SimOptions options = comtest::stillOptions();
    // The file is 3 × (9 + 10000 + 1) = 30030 bytes, and this rate lets it finish within the
    // polling loop.
    options.print_rate = 1000000;
    SimLink link(options);
    ASSERT_EQ(link.connect(), 0);
    std::string gcode;
    for (int layer = 0; layer < 3; ++layer)
        gcode += ";LAYER:" + std::to_string(layer) + "\n" + std::string(10000, ';') + "\n";
    // update edits the simulator's state directly, so the file exists without any upload.
    link.sim.update([&](comsim::PrinterState& s) { s.files["0:/user/p.gx"].data = gcode; });
    ASSERT_EQ(link.com->start_remote_print("0:/user/p.gx", kTimeout), 0);

    int done = 0, total = 0, layer = 0, layers = 0;
    // Polls every 20 ms, at most 100 times, until a total is known and done reaches it.
    for (int poll = 0; poll < 100 && (total == 0 || done < total); ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(link.com->get_print_progress(done, total, layer, layers, kTimeout), 0);
    }
    EXPECT_EQ(total, static_cast<int>(gcode.size()));
    EXPECT_EQ(done, total);
    // Markers numbered 0 to 2 end as layer 3 of 3.
    EXPECT_EQ(layer, 3);
    EXPECT_EQ(layers, 3);
    EXPECT_EQ(link.sim.state().machine, comsim::Machine::Completed);
}

TEST(PrinterSim, PausesResumesAndAbortsAPrint) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    link.sim.update([](comsim::PrinterState& s) { s.files["0:/user/p.gx"].data = "G1 X1\n"; });
    ASSERT_EQ(link.com->start_remote_print("0:/user/p.gx", kTimeout), 0);
    const struct {
        // A pointer to a Com member taking the timeout lets each step issue a different command
        // the same way.
        int (com::Com::*command)(int);
        comsim::Machine after;
    } steps[] = {
        {&com::Com::pause_print, comsim::Machine::Paused},
        {&com::Com::continue_print, comsim::Machine::Printing},
        {&com::Com::abort_print, comsim::Machine::Ready},
    };
    for (const auto& step : steps) {
        ASSERT_EQ((link.com.get()->*step.command)(kTimeout), 0);
        EXPECT_EQ(link.sim.state().machine, step.after);
    }
    // Aborting clears the current file.
    EXPECT_EQ(link.sim.state().current_file, "");
}

TEST(PrinterSim, HeatsTowardsItsTargets) {
    comsim::SimOptions options = comtest::stillOptions();
    // A high temp_rate lets the extruder reach 200 within the 150 ms sleep.
    options.temp_rate = 2000;
    SimLink link(options);
    ASSERT_EQ(link.connect(), 0);
    ASSERT_EQ(link.com->set_extruder_temp(true, 200, kTimeout), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    int v[6];
    ASSERT_EQ(link.com->get_temp(v[0], v[1], v[2], v[3], v[4], v[5], kTimeout), 0);
    EXPECT_EQ(v[0], 200);
    EXPECT_EQ(v[1], 200);
    EXPECT_EQ(v[4], 25) << "an unheated platform stays at room temperature";
}

TEST(PrinterSim, TakesCheckedPacketsFromOlderNetworkClients) {
    comsim::PrinterSim sim(comtest::stillOptions());
    // With version "1.0", data after M28 is taken as 4112-byte packets. Each is answered "N<index>
    // ok" or "N<index> error".
    sim.update([](comsim::PrinterState& s) { s.version = "1.0"; });
    ByteClient client(sim);
    client.send("~M601 S1\r\n");
    EXPECT_EQ(client.lines(3),
              (std::vector<std::string>{"CMD M601 Received.", "Control Success.", "ok"}));

    const std::string data = comtest::pattern(4096 + 100);
    // 4196 is the declared total: one full 4096-byte packet plus one of 100 bytes.
    client.send("~M28 4196 0:/user/v1.gx\r\n");
    EXPECT_EQ(client.lines(3), (std::vector<std::string>{"CMD M28 Received.",
                                                         "Writing to file: 0:/user/v1.gx", "ok"}));
    client.send(packet(0, data.substr(0, 4096), false));
    EXPECT_EQ(client.line(), "N0 error");
    client.send(packet(1, data.substr(0, 4096)));
    // Packet 1 is refused while packet 0 has not been accepted, so packet order is enforced.
    EXPECT_EQ(client.line(), "N1 error") << "packet 0 is awaited";
    comsim::Faults faults;
    // packet_errors = 1 rejects the next valid packet once, so the resent packet 0 is then
    // accepted.
    faults.packet_errors = 1;
    sim.set_faults(faults);
    client.send(packet(0, data.substr(0, 4096)));
    EXPECT_EQ(client.line(), "N0 error");
    client.send(packet(0, data.substr(0, 4096)));
    EXPECT_EQ(client.line(), "N0 ok");
    client.send(packet(1, data.substr(4096)));
    EXPECT_EQ(client.line(), "N1 ok");
    client.send("~M29\r\n");
    EXPECT_EQ(client.lines(3),
              (std::vector<std::string>{"CMD M29 Received.", "Done saving file.", "ok"}));
    // The stored file equals the data without the padding.
    EXPECT_TRUE(sim.state().files.at("0:/user/v1.gx").data == data);
}

TEST(PrinterSim, RefusesMalformedPacketsAndSaysWhy) {
    comsim::PrinterSim sim(comtest::stillOptions());
    sim.update([](comsim::PrinterState& s) { s.version = "1.0"; });
    ByteClient client(sim);
    client.send("~M601 S1\r\n");
    client.lines(3);
    client.send("~M28 100 0:/user/a.gx\r\n");
    client.lines(3);

    const std::string data = comtest::pattern(100);
    // The cases are the magic's last byte changed, the CRC flipped, and a nonzero byte at offset
    // 4000, well past the 116 bytes of header and data. The last is a packet that declares zero
    // length.
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {std::string("\x5A\x5A\xA5\xA6", 4) + packet(0, data).substr(4), "bad magic"},
        {packet(0, data, false), "bad CRC-32"},
        {packet(0, data).replace(4000, 1, "\x01"), "padding not zero"},
        {packet(0, std::string()), "bad length"},
    };
    // Each malformed packet gets "N0 error", and the simulator logs "packet 0: " plus its reason.
    for (const auto& c : cases) {
        client.send(c.bytes);
        EXPECT_EQ(client.line(), "N0 error") << c.reason;
        ASSERT_FALSE(sim.refusals().empty());
        EXPECT_EQ(sim.refusals().back(), std::string("packet 0: ") + c.reason);
    }
    // A valid packet after the refusals is accepted and adds no refusal.
    const size_t refused = sim.refusals().size();
    client.send(packet(0, data));
    EXPECT_EQ(client.line(), "N0 ok");
    EXPECT_EQ(sim.refusals().size(), refused);
}

TEST(PrinterSim, AnswersUnknownAndMalformedRequestsWithErrors) {
    comsim::PrinterSim sim(comtest::stillOptions());
    ByteClient client(sim);
    client.send("~M999 S1\r\n");
    // An unknown command gets an error line and "ok" with no "Received." line.
    EXPECT_EQ(client.lines(2), (std::vector<std::string>{"Error: unknown command M999", "ok"}));
    // A non-numeric size makes M28 report "open failed".
    client.send("~M28 lots 0:/user/x.gx\r\n");
    EXPECT_EQ(client.lines(3),
              (std::vector<std::string>{"CMD M28 Received.", "open failed", "ok"}));
    client.send("~M23 0:/user/none.gx\r\n");
    EXPECT_EQ(client.lines(3),
              (std::vector<std::string>{"CMD M23 Received.", "open failed, File: 0:/user/none.gx",
                                        "ok"}));
}

TEST(PrinterSim, DropsAnUploadThatStopsHalfway) {
    comsim::SimOptions options = comtest::stillOptions();
    // After 100 ms without data the half-finished upload is dropped; the 300 ms sleep passes that
    // limit.
    options.data_idle_ms = 100;
    comsim::PrinterSim sim(options);
    ByteClient client(sim);
    client.send("~M28 10 0:/user/half.gx\r\n");
    client.lines(3);
    client.send("12345");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Back to requests: this line is not taken as the missing five bytes.
    client.send("~M115\r\n");
    // Five of the ten declared bytes came, yet this line is read as a request.
    EXPECT_EQ(client.line(), "CMD M115 Received.");
    // Drains eight more lines of the M115 reply so the next line read is M29's answer.
    client.lines(8);
    client.send("~M29\r\n");
    client.lines(3);
    // Nothing is saved from the dropped upload.
    EXPECT_TRUE(sim.state().files.empty());
}

TEST(PrinterSim, TakesUploadDataAtTheChosenRate) {
    comsim::SimOptions options = comtest::stillOptions();
    // At 100 × 1024 bytes per second, 200 × 1024 bytes need two seconds of pacing.
    options.upload_rate = 100 * 1024;
    comsim::PrinterSim sim(options);
    std::string error;
    unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;
    com::ComSocket link(&comtest::tcpOpener, &port, "", false);
    link.set_timing(comtest::fastTiming());
    ASSERT_EQ(link.connect(kTimeout, true, false), 0);
    comtest::TempDir dir;
    const std::string data = comtest::pattern(200 * 1024);
    comtest::writeFile(dir.file("paced.gx"), data);
    const auto start = std::chrono::steady_clock::now();
    // Uploads the local file to the printer path with a 5000 timeout.
    ASSERT_EQ(
        link.start_print(dir.file("paced.gx"), "0:/user/paced.gx", nullptr, nullptr, "", 5000), 0);
    // 200 KiB at 100 KiB/s; the kernel's buffers may take a little of it early.
    EXPECT_GE(comtest::msSince(start), 1500);
    // Throttling does not change the data: the stored file matches byte for byte.
    EXPECT_EQ(sim.state().files.at("0:/user/paced.gx").data, data);
}

} // namespace
