// The control panel's printer commands: the exact request each one sends to
// the simulated printer, and what the printer made of it.
#include "src/ui/printer/ComEnableMotor.h"
#include "src/ui/printer/ComHoming.h"
#include "src/ui/printer/ComJog.h"
#include "src/ui/printer/ComJogTo.h"
#include "src/ui/printer/ComSetCoord.h"
#include "src/ui/printer/ComSetCoordMode.h"
#include "src/ui/printer/ComSetExtruder.h"
#include "src/ui/printer/ComSetLedColor.h"
#include "src/ui/printer/ComSetTemp.h"
#include "src/ui/printer/ComTurnFan.h"
#include "src/ui/printer/ComTurnServo.h"

#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"
#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using printertest::SimClient;

// Returns a factory, not a command: each call allocates a fresh Cmd with new, lets `fill` set its
// fields and hands back the raw pointer, which the caller owns (the test loop wraps it in a
// unique_ptr). A case's command is therefore only built inside its own loop pass.
template <class Cmd>
std::function<ComCmd*()> make(std::function<void(Cmd&)> fill) {
    return [fill] {
        auto* cmd = new Cmd;
        fill(*cmd);
        return cmd;
    };
}

// One row of the table: a label for the failure trace, the command's factory, every request the
// simulated printer must receive in order, and an optional check of the printer's state
// afterwards.
struct Case {
    const char* what;
    std::function<ComCmd*()> make;
    std::vector<std::string> requests;                      // without "\r\n"
    std::function<void(const comsim::PrinterState&)> check; // may be empty
};

TEST(ComCtrlCmds, SendTheirRequestsAndChangeThePrinter) {
    using S = const comsim::PrinterState&;
    const Case cases[] = {
        {"jog: z and f only",
         make<ComJog>([](ComJog& c) {
             // Only Z and F are set, so the expected request carries no X, Y or E word. Each value
             // is written with three decimals.
             c.z = -1000;
             c.f = 800;
         }),
         {"~G1 Z-1000.000 F800.000"},
         [](S s) { EXPECT_FLOAT_EQ(s.z, -1000); }},
        {"jog: extruder",
         make<ComJog>([](ComJog& c) {
             // Shows the rounding to three decimals: 14.398954 becomes E14.399, and 172.78745
             // becomes F172.787.
             c.e = 14.398954f;
             c.f = 172.78745f;
         }),
         {"~G1 E14.399 F172.787"},
         nullptr},
        {"jog to y",
         make<ComJogTo>([](ComJogTo& c) {
             // A jog to a position switches to absolute mode (G90), moves, then switches back to
             // relative (G91). The printer is therefore left relative, which the check confirms.
             c.y = 0;
             c.f = 2000;
         }),
         {"~G90", "~G1 Y0.000 F2000.000", "~G91"},
         [](S s) { EXPECT_FALSE(s.absolute); }},
        {"zero",
         make<ComSetCoord>([](ComSetCoord& c) { c.x = c.y = c.z = 0; }),
         {"~G92 X0.000 Y0.000 Z0.000"},
         nullptr},
        {"absolute",
         make<ComSetCoordMode>([](ComSetCoordMode& c) { c.absolute = true; }),
         {"~G90"},
         [](S s) { EXPECT_TRUE(s.absolute); }},
        {"relative",
         make<ComSetCoordMode>([](ComSetCoordMode& c) { c.absolute = false; }),
         {"~G91"},
         [](S s) { EXPECT_FALSE(s.absolute); }},
        {"homing all",
         make<ComHoming>([](ComHoming& c) { c.x = c.y = c.z = true; }),
         {"~G28 X Y Z"},
         nullptr},
        {"homing y", make<ComHoming>([](ComHoming& c) { c.y = true; }), {"~G28 Y"}, nullptr},
        {"motors on",
         make<ComEnableMotor>([](ComEnableMotor& c) { c.enable = true; }),
         {"~M17"},
         [](S s) { EXPECT_TRUE(s.motors_on); }},
        {"motors off",
         make<ComEnableMotor>([](ComEnableMotor& c) { c.enable = false; }),
         {"~M18"},
         [](S s) { EXPECT_FALSE(s.motors_on); }},
        {"left extruder",
         make<ComSetExtruder>([](ComSetExtruder& c) { c.first = false; }),
         {"~M108 T1"},
         [](S s) { EXPECT_EQ(s.current_tool, 1); }},
        {"right extruder",
         make<ComSetExtruder>([](ComSetExtruder& c) { c.first = true; }),
         {"~M108 T0"},
         [](S s) { EXPECT_EQ(s.current_tool, 0); }},
        {"white light",
         make<ComSetLedColor>([](ComSetLedColor& c) { c.color = Qt::white; }),
         {"~M146 r255 g255 b255 F0"},
         [](S s) { EXPECT_EQ(s.led_rgb, 0xFFFFFFu); }},
        {"dark light",
         make<ComSetLedColor>([](ComSetLedColor& c) { c.color = Qt::black; }),
         {"~M146 r0 g0 b0 F0"},
         [](S s) { EXPECT_EQ(s.led, 0); }},
        {"some colour",
         make<ComSetLedColor>([](ComSetLedColor& c) { c.color = QColor(18, 200, 7); }),
         {"~M146 r18 g200 b7 F0"},
         [](S s) { EXPECT_EQ(s.led_rgb, 0x12C807u); }},
        {"every fan on",
         make<ComTurnFan>([](ComTurnFan& c) {
             c.on = true;
             // A tool of -1 gives a bare M106 with no T word, and both fans end up on. A tool of 0
             // or 1 adds T0 or T1 and touches only that fan.
             c.tool = -1;
         }),
         {"~M106"},
         [](S s) { EXPECT_TRUE(s.fan[0] && s.fan[1]); }},
        {"left fan off",
         make<ComTurnFan>([](ComTurnFan& c) {
             c.on = false;
             c.tool = 1;
         }),
         {"~M107 T1"},
         nullptr},
        {"right fan on",
         make<ComTurnFan>([](ComTurnFan& c) {
             c.on = true;
             c.tool = 0;
         }),
         {"~M106 T0"},
         [](S s) { EXPECT_TRUE(s.fan[0] && !s.fan[1]); }},
        {"servo open",
         make<ComTurnServo>([](ComTurnServo& c) { c.open = true; }),
         {"~M116"},
         [](S s) { EXPECT_TRUE(s.servo); }},
        {"servo closed",
         make<ComTurnServo>([](ComTurnServo& c) { c.open = false; }),
         {"~M117"},
         [](S s) { EXPECT_FALSE(s.servo); }},
        {"platform 60.9",
         make<ComSetTemp>([](ComSetTemp& c) {
             // Target 2 is the platform, so M140 is sent without a T word. The temperature is cut
             // rather than rounded: 60.9 is sent as S60.
             c.target = 2;
             c.temperature = 60.9f;
         }),
         {"~M140 S60"},
         [](S s) { EXPECT_EQ(s.target[2], 60); }},
        {"right 210",
         make<ComSetTemp>([](ComSetTemp& c) {
             c.target = 0;
             c.temperature = 210;
         }),
         {"~M104 S210 T0"},
         [](S s) { EXPECT_EQ(s.target[0], 210); }},
        {"left off",
         make<ComSetTemp>([](ComSetTemp& c) {
             c.target = 1;
             c.temperature = 0;
         }),
         {"~M104 S0 T1"},
         nullptr},
        {"target 0.5 is the platform",
         make<ComSetTemp>([](ComSetTemp& c) {
             // A fractional target is expected to count as the platform: 0.5 sends M140, like
             // target 2.
             c.target = 0.5f;
             c.temperature = 40;
         }),
         {"~M140 S40"},
         nullptr},
    };
    // Each case gets its own simulated printer and connection, so no state or request carries over
    // from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimClient client;
        ASSERT_EQ(client.com.connect(2000, true, false), 0);
        // Drops whatever the connect itself sent, so that only this command's requests are
        // compared.
        client.sim.clear_requests();
        std::unique_ptr<ComCmd> cmd(c.make());
        // The record returned by exec carries a code, and 0 is the expected success value for
        // every case.
        EXPECT_EQ(cmd->exec(&client.com)->code, 0);
        std::vector<std::string> sent;
        // Each recorded request ends in the two-character line ending; cutting the last two
        // characters makes it comparable to the table's entries.
        for (const std::string& r : client.sim.requests())
            sent.push_back(r.substr(0, r.size() - 2));
        EXPECT_EQ(sent, c.requests);
        // Cases with a null check only compare the requests sent.
        if (c.check)
            c.check(client.sim.state());
    }
}

// Two kinds of failure must come back in the returned record rather than go unnoticed. An unusable
// temperature gives code 2 before anything is sent. A command run on a closed connection gives
// some non-zero code.
TEST(ComCtrlCmds, FailuresTravelInTheRecord) {
    SimClient client;
    ASSERT_EQ(client.com.connect(2000, true, false), 0);
    client.sim.clear_requests();
    ComSetTemp nan;
    nan.temperature = std::nanf("");
    EXPECT_EQ(nan.exec(&client.com)->code, 2);
    ComSetTemp huge;
    huge.temperature = 1e20f;
    EXPECT_EQ(huge.exec(&client.com)->code, 2);
    // Checked after both execs, so neither the NaN nor the 1e20 temperature may send a request.
    EXPECT_TRUE(client.sim.requests().empty()) << "nothing goes out for an unusable value";

    // After disconnect, only a non-zero code is required; the exact value is not pinned.
    client.com.disconnect();
    ComTurnServo servo;
    EXPECT_NE(servo.exec(&client.com)->code, 0);
    // isSameType tells commands apart by their class: a fresh ComTurnServo matches `servo`, and a
    // ComTurnFan does not.
    EXPECT_TRUE(ComTurnServo().isSameType(&servo));
    EXPECT_FALSE(ComTurnFan().isSameType(&servo));
}

} // namespace
