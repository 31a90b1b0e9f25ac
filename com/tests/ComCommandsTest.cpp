// The printer command set: request bytes, reply parsing and refusals.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

using comtest::kTimeout;
using comtest::RawPeer;
using comtest::SimLink;

// Pairs the exact bytes a command must send with a call that makes it, and the call's result must
// be 0 on the simulated printer's reply.
struct FixedCase {
    const char* request;
    std::function<int(com::Com&)> call;
};

// Every command with a fixed reply, with the exact bytes it must send.
const FixedCase kFixed[] = {
    {"~G28\r\n", [](com::Com& c) { return c.homing(false, false, false, kTimeout); }},
    {"~G28 X Z\r\n", [](com::Com& c) { return c.homing(true, false, true, kTimeout); }},
    {"~G1 X10.000 F1500.000\r\n",
     [](com::Com& c) {
         // The five leading flags select X, Y, Z, E and F, and only selected values are sent, each
         // with three decimals: 10 becomes X10.000 and 1500 becomes F1500.000, while the
         // unselected zeros are left out.
         return c.jog(true, false, false, false, true, 10, 0, 0, 0, 1500, kTimeout);
     }},
    {"~G1 Y-0.125 Z0.001 E2.500\r\n",
     [](com::Com& c) {
         // X and F are not selected here, so the 9s passed for them never appear, and 0.001 still
         // shows as Z0.001 at three decimals.
         return c.jog(false, true, true, true, false, 9, -0.125f, 0.001f, 2.5f, 9, kTimeout);
     }},
    {"~G90\r\n", [](com::Com& c) { return c.set_coordinate_mode(true, kTimeout); }},
    {"~G91\r\n", [](com::Com& c) { return c.set_coordinate_mode(false, kTimeout); }},
    {"~G92 X1.000 E0.000\r\n",
     [](com::Com& c) { return c.set_coordinate(true, false, false, true, 1, 2, 3, 0, kTimeout); }},
    {"~M112\r\n", [](com::Com& c) { return c.stop_jog(kTimeout); }},
    {"~M17\r\n", [](com::Com& c) { return c.enable_stepper_motor(kTimeout); }},
    {"~M18\r\n", [](com::Com& c) { return c.disable_stepper_motor(kTimeout); }},
    {"~M108 T0\r\n", [](com::Com& c) { return c.set_current_extruder(true, kTimeout); }},
    {"~M108 T1\r\n", [](com::Com& c) { return c.set_current_extruder(false, kTimeout); }},
    {"~M106 T0\r\n", [](com::Com& c) { return c.start_fan(0, kTimeout); }},
    {"~M106 T1\r\n", [](com::Com& c) { return c.start_fan(1, kTimeout); }},
    {"~M106\r\n", [](com::Com& c) { return c.start_fan(7, kTimeout); }},
    {"~M107 T0\r\n", [](com::Com& c) { return c.stop_fan(0, kTimeout); }},
    {"~M107\r\n", [](com::Com& c) { return c.stop_fan(-1, kTimeout); }},
    {"~M146 r255 g0 b16 F2\r\n",
     [](com::Com& c) { return c.set_led_color(255, 0, 16, 2, kTimeout); }},
    {"~M104 S210 T0\r\n", [](com::Com& c) { return c.set_extruder_temp(true, 210, kTimeout); }},
    {"~M104 S0 T1\r\n", [](com::Com& c) { return c.set_extruder_temp(false, 0, kTimeout); }},
    {"~M140 S60\r\n", [](com::Com& c) { return c.set_platform_temp(60, kTimeout); }},
    {"~M116\r\n", [](com::Com& c) { return c.open_servo(kTimeout); }},
    {"~M117\r\n", [](com::Com& c) { return c.close_servo(kTimeout); }},
    {"~M25\r\n", [](com::Com& c) { return c.pause_print(kTimeout); }},
    {"~M24\r\n", [](com::Com& c) { return c.continue_print(kTimeout); }},
    {"~M26\r\n", [](com::Com& c) { return c.abort_print(kTimeout); }},
    {"~M663 S150\r\n", [](com::Com& c) { return c.set_print_speed_percentage(150, kTimeout); }},
    {"~M610 Workshop \xE2\x80\x93 left\r\n",
     [](com::Com& c) { return c.set_machine_name("Workshop \xE2\x80\x93 left", kTimeout); }},
    {"~M611 S2\r\n", [](com::Com& c) { return c.set_machine_extrcnt(2, kTimeout); }},
    {"~M612 X20.500 Y-1.000\r\n",
     [](com::Com& c) { return c.set_machine_extrdist(true, true, 20.5f, -1, kTimeout); }},
    {"~M612 Y3.000\r\n",
     [](com::Com& c) { return c.set_machine_extrdist(false, true, 9, 3, kTimeout); }},
    {"~M901\r\n", [](com::Com& c) { return c.open_projector(kTimeout); }},
    {"~M902\r\n", [](com::Com& c) { return c.close_projector(kTimeout); }},
    {"~M904 7\r\n", [](com::Com& c) { return c.show_gray_picture(7, kTimeout); }},
    {"~M905 255\r\n", [](com::Com& c) { return c.show_picture(255, kTimeout); }},
    {"~M118 X220 Y220 Z-5 T0\r\n",
     [](com::Com& c) { return c.check_size(220, 220, -5, 0, kTimeout); }},
};

// Clears the simulator's request log before each call, so the log then holds exactly what that one
// call sent.
TEST(ComCommands, SendExactRequestsAndAcceptTheirReplies) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    for (const FixedCase& c : kFixed) {
        link.sim.clear_requests();
        EXPECT_EQ(c.call(*link.com), 0) << c.request;
        const std::vector<std::string> requests = link.sim.requests();
        // An assertion, so that an empty log ends the test before requests[0] is read.
        ASSERT_EQ(requests.size(), 1u) << c.request;
        EXPECT_EQ(requests[0], c.request);
    }
}

// Sets state through commands and reads it back through queries, so it checks that the simulated
// printer acted on the sent values and did not merely acknowledge them.
TEST(ComCommands, ChangeThePrintersState) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    ASSERT_EQ(link.com->set_extruder_temp(true, 215, kTimeout), 0);
    ASSERT_EQ(link.com->set_platform_temp(60, kTimeout), 0);
    ASSERT_EQ(link.com->set_machine_name("Bench 2", kTimeout), 0);
    ASSERT_EQ(link.com->jog(true, true, false, false, false, 10, -4, 0, 0, 0, kTimeout), 0);
    ASSERT_EQ(link.com->jog_to(false, false, true, false, false, 0, 0, 7.5f, 0, 0, kTimeout), 0);

    int t0, t0t, t1, t1t, b, bt;
    ASSERT_EQ(link.com->get_temp(t0, t0t, t1, t1t, b, bt, kTimeout), 0);
    EXPECT_EQ(t0t, 215);
    EXPECT_EQ(bt, 60);
    float x1, x2, y, z, a, bb;
    ASSERT_EQ(link.com->get_current_position(x1, x2, y, z, a, bb, kTimeout), 0);
    // X1 reads 10 after a relative jog of 10, and Z reads 7.5 after an absolute jog_to, which
    // shows both move kinds reached the printer.
    EXPECT_FLOAT_EQ(x1, 10);
    EXPECT_FLOAT_EQ(y, -4);
    EXPECT_FLOAT_EQ(z, 7.5f);
    EXPECT_EQ(link.sim.state().name, "Bench 2");
    EXPECT_FALSE(link.sim.state().absolute) << "jog_to leaves the printer in relative mode";
}

TEST(ComCommands, JogToMovesInAbsoluteModeAndSwitchesBack) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    link.sim.clear_requests();
    // jog_to must wrap its single move between a switch to absolute mode and a switch back to
    // relative mode, giving three requests in this order.
    ASSERT_EQ(link.com->jog_to(true, false, false, false, true, 50, 0, 0, 0, 3000, kTimeout), 0);
    const std::vector<std::string> expected = {"~G90\r\n", "~G1 X50.000 F3000.000\r\n", "~G91\r\n"};
    EXPECT_EQ(link.sim.requests(), expected);
}

// A move whose acknowledgement is garbled fails, yet the printer is put back in
// relative mode: every later jog of the application is relative.
TEST(ComCommands, JogToRestoresRelativeModeWhenTheMoveFails) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    comsim::Faults faults;
    // Garbles only the reply to G1, so the G90 and G91 around the move are still acknowledged
    // normally.
    faults.garble_code = "G1";
    link.sim.set_faults(faults);
    link.sim.clear_requests();
    // The call reports the failed move, yet the log shows G91 was still sent after it.
    EXPECT_NE(link.com->jog_to(false, true, false, false, true, 0, 0, 0, 0, 2000, kTimeout), 0);
    const std::vector<std::string> expected = {"~G90\r\n", "~G1 Y0.000 F2000.000\r\n", "~G91\r\n"};
    EXPECT_EQ(link.sim.requests(), expected);
    EXPECT_FALSE(link.sim.state().absolute);

    // The fault touches only its code: the next relative move goes through.
    link.sim.set_faults(comsim::Faults());
    // With the faults cleared, the next plain jog succeeds, which shows the failed exchange left
    // nothing unread to confuse it.
    ASSERT_EQ(link.com->jog(false, false, true, false, false, 0, 0, -2, 0, 0, kTimeout), 0);
    EXPECT_FLOAT_EQ(link.sim.state().z, -2);
}

// Under a locale with a decimal comma, the request bytes must still carry a point and the position
// reply must still parse, so the printer sees the same text in any locale.
TEST(ComCommands, FormatNumbersWithAPointInACommaLocale) {
    comtest::CommaLocale comma;
    if (!comma.ok())
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    link.sim.clear_requests();
    ASSERT_EQ(link.com->jog(true, false, false, false, true, 10, 0, 0, 0, 1500, kTimeout), 0);
    ASSERT_EQ(link.sim.requests().size(), 1u);
    EXPECT_EQ(link.sim.requests()[0], "~G1 X10.000 F1500.000\r\n");
    float x1, x2, y, z, a, b;
    ASSERT_EQ(link.com->get_current_position(x1, x2, y, z, a, b, kTimeout), 0);
    EXPECT_FLOAT_EQ(x1, 10);
}

// Each refused call must return COM_INVALID_ARGS and write nothing to the peer. The refused values
// are a zero speed percentage, a negative last check_size value, a name holding a line end, a
// 122-character name and a NaN coordinate.
TEST(ComCommands, RefuseBadArgumentsBeforeSendingAnything) {
    const std::function<int(com::Com&)> refused[] = {
        [](com::Com& c) { return c.set_print_speed_percentage(0, kTimeout); },
        [](com::Com& c) { return c.check_size(1, 1, 1, -1, kTimeout); },
        // A line end inside a name would run the rest as a command of its own.
        [](com::Com& c) { return c.set_machine_name("name\r\n~M26", kTimeout); },
        [](com::Com& c) { return c.set_machine_name(std::string(122, 'n'), kTimeout); },
        [](com::Com& c) {
            return c.jog(true, false, false, false, false, NAN, 0, 0, 0, 0, kTimeout);
        },
    };
    // A new peer for each call, so received() shows only what that one call wrote.
    for (const auto& call : refused) {
        RawPeer peer;
        EXPECT_EQ(call(peer.link()), com::COM_INVALID_ARGS);
        EXPECT_EQ(peer.received(), "");
    }
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    // A 121-character name is accepted, so 122 is the first length refused.
    EXPECT_EQ(link.com->set_machine_name(std::string(121, 'n'), kTimeout), 0);
}

TEST(ComCommands, ExtruderCountTakesAWrongLastLineWithoutDraining) {
    RawPeer peer;
    // "busy" stands where the final acknowledgement should be, and "next" follows it as an
    // unrelated line.
    peer.write("CMD M611 Received.\r\nbusy\r\nnext\r\n");
    EXPECT_EQ(peer.link().set_machine_extrcnt(2, kTimeout), com::COM_COMMAND_FAILURE);
    char line[128];
    int length = 0;
    // The line after the wrong one is still unread, which shows this command does not drain the
    // rest of a failed reply, unlike other failed exchanges.
    ASSERT_EQ(peer.link().com_readline(line, sizeof line, length, kTimeout), 0);
    EXPECT_STREQ(line, "next");
}

// check_size accepts a bare "ok" and fails on the "CMD ... Received." header that other commands
// need, so its reply shape is the reverse of theirs.
TEST(ComCommands, CheckSizeExpectsOkAlone) {
    RawPeer peer;
    peer.write("ok\r\n");
    EXPECT_EQ(peer.link().check_size(1, 2, 3, 4, kTimeout), 0);
    peer.write("CMD M118 Received.\r\nok\r\n");
    EXPECT_EQ(peer.link().check_size(1, 2, 3, 4, kTimeout), com::COM_COMMAND_FAILURE);
}

// --- queries, on replies written by hand ---

struct PositionCase {
    const char* line;
    int result;
    float values[6];
};

// Position replies come either as X1/X2 or as a single X, with B optional; missing values read as
// 0. A reply fails when X2 is missing after X1, when A or Y is missing, or when the reply is only
// "ok".
TEST(ComQueries, ReadPositions) {
    const PositionCase cases[] = {
        {"X1:1.0 X2:2.0 Y:3 Z:4 A:5 B:6", 0, {1, 2, 3, 4, 5, 6}},
        {"X:1 Y:3 Z:4 A:5", 0, {1, 0, 3, 4, 5, 0}},
        {"X:-12.50 Y:0.25 Z:100 A:-3 B:0", 0, {-12.5f, 0, 0.25f, 100, -3, 0}},
        {"X1:1 Y:3 Z:4 A:5", com::COM_COMMAND_FAILURE, {}},
        {"X:1 Y:3 Z:4", com::COM_COMMAND_FAILURE, {}},
        {"X:1 Z:4 A:5", com::COM_COMMAND_FAILURE, {}},
        {"ok", com::COM_COMMAND_FAILURE, {}},
    };
    for (const PositionCase& c : cases) {
        RawPeer peer;
        peer.write(std::string("CMD M114 Received.\r\n") + c.line + "\r\nok\r\n");
        float v[6];
        EXPECT_EQ(peer.link().get_current_position(v[0], v[1], v[2], v[3], v[4], v[5], kTimeout),
                  c.result)
            << c.line;
        // Even a failed parse must have sent exactly one M114 request.
        EXPECT_EQ(peer.received(), "~M114\r\n");
        // Values are compared only on success, because a failed parse leaves them unspecified.
        for (int i = 0; c.result == 0 && i < 6; ++i)
            EXPECT_FLOAT_EQ(v[i], c.values[i]) << c.line << " value " << i;
    }
}

// T1 is optional and reads as zeros when absent, and blanks around numbers are tolerated. Each
// reading needs its "/target" part, B is required, and T0 must come before B.
TEST(ComQueries, ReadTemperatures) {
    const struct {
        const char* line;
        int result;
        int values[6];
    } cases[] = {
        {"T0:210/215 B:60/60", 0, {210, 215, 0, 0, 60, 60}},
        {"T0:210/215 T1:25/0 B:60/60", 0, {210, 215, 25, 0, 60, 60}},
        {"T0: 24 /0 B: 23 /0", 0, {24, 0, 0, 0, 23, 0}},
        {"T0:210 B:60/60", com::COM_COMMAND_FAILURE, {}},
        {"T0:210/215", com::COM_COMMAND_FAILURE, {}},
        {"B:60/60 T0:210/215", com::COM_COMMAND_FAILURE, {}},
        {"T0:210/215 T1:25 B:60/60", com::COM_COMMAND_FAILURE, {}},
    };
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(std::string("CMD M105 Received.\r\n") + c.line + "\r\nok\r\n");
        int v[6];
        EXPECT_EQ(peer.link().get_temp(v[0], v[1], v[2], v[3], v[4], v[5], kTimeout), c.result)
            << c.line;
        for (int i = 0; c.result == 0 && i < 6; ++i)
            EXPECT_EQ(v[i], c.values[i]) << c.line << " value " << i;
    }
}

// Collects every output of get_machine_status; the fields s, l, j and f take the numbers after S:,
// L:, J: and F: of the Status line.
struct StatusReply {
    int ex, ey, ez;
    std::string status, mode, file;
    int s, l, j, f, led;
};

int readStatus(com::Com& link, StatusReply& r) {
    return link.get_machine_status(r.ex, r.ey, r.ez, r.status, r.mode, r.file, r.s, r.l, r.j, r.f,
                                   r.led, kTimeout);
}

// Trailing blanks are trimmed from the status and file texts while inner blanks are kept, an
// unknown line is skipped, and a reply with no LED line gives -1.
TEST(ComQueries, ReadTheMachineStatus) {
    RawPeer peer;
    peer.write("CMD M119 Received.\r\n"
               "Endstop: X-max:1 Y-max:0 Z-min:1\r\n"
               "MachineStatus: BUILDING_FROM_SD  \r\n"
               "MoveMode: MOVING\r\n"
               "Status: S:1 L:0 J:0 F:2\r\n"
               "CurrentFile: 0:/user/part one.gx \r\n"
               "Unknown: 5\r\n"
               "ok\r\n");
    StatusReply r;
    ASSERT_EQ(readStatus(peer.link(), r), 0);
    EXPECT_EQ(r.ex, 1);
    EXPECT_EQ(r.ey, 0);
    EXPECT_EQ(r.ez, 1);
    EXPECT_EQ(r.status, "BUILDING_FROM_SD");
    EXPECT_EQ(r.mode, "MOVING");
    EXPECT_EQ(r.file, "0:/user/part one.gx");
    EXPECT_EQ(r.s, 1);
    EXPECT_EQ(r.f, 2);
    EXPECT_EQ(r.led, -1) << "no LED line";
}

TEST(ComQueries, StatusWithoutItsNumbersFailsButLeavesNothingBehind) {
    RawPeer peer;
    // The Status line carries a word instead of its S:/L:/J:/F: numbers, while an LED line and
    // "ok" still follow it.
    peer.write("CMD M119 Received.\r\nMachineStatus: READY\r\nStatus: READY\r\nLED: 1\r\nok\r\n");
    StatusReply r;
    // A missing status number is reported as COM_UNKNOWN_ERROR, not COM_COMMAND_FAILURE.
    EXPECT_EQ(readStatus(peer.link(), r), com::COM_UNKNOWN_ERROR);
    // The next poll finds its own reply, not the rest of this one.
    peer.write("CMD M105 Received.\r\nT0:20/0 B:20/0\r\nok\r\n");
    int v[6];
    EXPECT_EQ(peer.link().get_temp(v[0], v[1], v[2], v[3], v[4], v[5], kTimeout), 0);
    EXPECT_EQ(v[0], 20);
}

// Either progress line may be missing, and its two values then read as 0. A line without its
// "/total" part fails, and a byte count beyond int saturates to INT_MAX.
TEST(ComQueries, ReadPrintProgress) {
    const struct {
        const char* lines;
        int result;
        int values[4];
    } cases[] = {
        {"SD printing byte 1024/4096\r\nLayer: 3/120\r\n", 0, {1024, 4096, 3, 120}},
        {"Layer: 3/120\r\n", 0, {0, 0, 3, 120}},
        {"SD printing byte 99999999999/1\r\n", 0, {INT_MAX, 1, 0, 0}},
        {"SD printing byte 1024\r\n", com::COM_COMMAND_FAILURE, {}},
        {"Layer: 3\r\n", com::COM_COMMAND_FAILURE, {}},
    };
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(std::string("CMD M27 Received.\r\n") + c.lines + "ok\r\n");
        int v[4];
        EXPECT_EQ(peer.link().get_print_progress(v[0], v[1], v[2], v[3], kTimeout), c.result)
            << c.lines;
        for (int i = 0; c.result == 0 && i < 4; ++i)
            EXPECT_EQ(v[i], c.values[i]) << c.lines << " value " << i;
    }
}

TEST(ComQueries, ReadMachineInfo) {
    RawPeer peer;
    peer.write("CMD M115 Received.\r\n"
               "Machine Type: Quovin 3D VK240 \r\n"
               "Machine Name: Bench\r\n"
               "Firmware: V2.4.1\r\n"
               "SN: QV240A000042\r\n"
               "X: 220 Y: 210.5 Z: 200\r\n"
               "Tool Count: 1\r\n"
               "Mac Address: 88:A9:A7:10:00:42 \r\n"
               "ok\r\n");
    std::string type, name, firmware, serial, mac;
    float x, y, z;
    int tools;
    ASSERT_EQ(
        peer.link().get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, kTimeout),
        0);
    // The machine type loses its trailing blank here, which is unlike the MAC address below.
    EXPECT_EQ(type, "Quovin 3D VK240");
    EXPECT_EQ(name, "Bench");
    EXPECT_EQ(firmware, "V2.4.1");
    EXPECT_EQ(serial, "QV240A000042");
    EXPECT_FLOAT_EQ(x, 220);
    EXPECT_FLOAT_EQ(y, 210.5f);
    EXPECT_FLOAT_EQ(z, 200);
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(mac, "88:A9:A7:10:00:42 ") << "the MAC address keeps its trailing blanks";
}

// The extruder-distance reply needs both X and Y, in that order and each with a value. The
// projector status must be a number.
TEST(ComQueries, ReadExtruderDistanceAndProjectorStatus) {
    const struct {
        const char* code;
        const char* line;
        int result;
    } cases[] = {
        {"M650", "X: 1.5 Y: -2", 0},
        {"M650", "X: 1.5 Y:", com::COM_COMMAND_FAILURE},
        {"M650", "Y: 1 X: 2", com::COM_COMMAND_FAILURE},
        {"M903", "Projector Status: 3", 0},
        {"M903", "Projector Status: on", com::COM_COMMAND_FAILURE},
    };
    for (const auto& c : cases) {
        RawPeer peer;
        peer.write(std::string("CMD ") + c.code + " Received.\r\n" + c.line + "\r\nok\r\n");
        if (std::string(c.code) == "M650") {
            // Starting at 9 means that a value of 1.5 or -2 can only have been written by the
            // parse.
            float x = 9, y = 9;
            EXPECT_EQ(peer.link().get_machine_extrdist(x, y, kTimeout), c.result) << c.line;
            if (c.result == 0) {
                EXPECT_FLOAT_EQ(x, 1.5f);
                EXPECT_FLOAT_EQ(y, -2);
            }
        } else {
            int status = 9;
            EXPECT_EQ(peer.link().get_projector_status(status, kTimeout), c.result) << c.line;
            // A failed projector parse overwrites the starting 9 with -1, so the caller sees a
            // definite value on failure too.
            EXPECT_EQ(status, c.result == 0 ? 3 : -1);
        }
    }
}

// --- queries against the simulated printer ---

TEST(ComQueries, MapEveryMachineStateToItsTexts) {
    // Each simulated machine state must be reported as its own pair of status and mode texts; for
    // example, Heating gives BUILDING_FROM_SD with WAIT_ON_TOOL.
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    const struct {
        comsim::Machine machine;
        const char* status;
        const char* mode;
    } cases[] = {
        {comsim::Machine::Ready, "READY", "READY"},
        {comsim::Machine::Busy, "READY", "MOVING"},
        {comsim::Machine::Error, "ERROR", "READY"},
        {comsim::Machine::Homing, "READY", "HOMING"},
        {comsim::Machine::Paused, "BUILDING_FROM_SD", "PAUSED"},
        {comsim::Machine::Heating, "BUILDING_FROM_SD", "WAIT_ON_TOOL"},
        {comsim::Machine::Printing, "BUILDING_FROM_SD", "MOVING"},
        {comsim::Machine::Completed, "BUILDING_COMPLETED", "READY"},
    };
    for (const auto& c : cases) {
        // Also sets a Y endstop and an LED value, so that each state's reply is checked to carry
        // these fields alongside the texts.
        link.sim.update([&](comsim::PrinterState& s) {
            s.machine = c.machine;
            s.endstop_y = 1;
            s.led = 0;
        });
        StatusReply r;
        ASSERT_EQ(readStatus(*link.com, r), 0);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.ey, 1);
        EXPECT_EQ(r.ex, 0);
        // S reads 1 in every one of these states.
        EXPECT_EQ(r.s, 1);
        EXPECT_EQ(r.led, 0);
    }
}

TEST(ComQueries, InfoReplyMustEndWithinTheTimeOut) {
    SimLink link(comtest::stillOptions());
    ASSERT_EQ(link.connect(), 0);
    comsim::Faults slow;
    // A 120 ms delay on each line stays under the 500 ms limit, but the info reply has enough
    // lines to pass it. The expected COM_TIMEOUT therefore shows the limit covers the whole
    // exchange, not each line.
    slow.reply_delay_ms = 120; // every line well within the time-out, the whole reply not
    link.sim.set_faults(slow);
    std::string type, name, firmware, serial, mac;
    float x, y, z;
    int tools;
    EXPECT_EQ(link.com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, 500),
              com::COM_TIMEOUT);
    link.sim.set_faults(comsim::Faults());
}

} // namespace
