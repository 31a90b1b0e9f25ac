// The printer commands and their records: the rules on what the printer
// reported, and each query run against the simulator.
#include "src/printer/ComCmds.h"

#include "com/sim/PrinterSim.h"
#include "com/src/ComSocket.h"
#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <memory>

namespace {

// Only "READY" with "READY" is ready; ERROR wins over any move state; BUILDING_FROM_SD maps PAUSED
// to paused, the two WAIT_ON states to heating and anything else to printing; BUILDING_COMPLETED
// is completed whatever the move. HOMING gives homing under READY and BUILDING_ONBOARD; unknown,
// empty, lower-case or blank-padded status text gives busy.
TEST(ComRules, MachineStateOfEveryReportedPair) {
    const struct {
        const char* status;
        const char* move;
        int state;
    } cases[] = {
        {"READY", "READY", ComStateReady},
        {"READY", "MOVING", ComStateBusy},
        {"READY", "PAUSED", ComStateBusy},
        {"READY", "HOMING", ComStateHoming},
        {"READY", "", ComStateBusy},
        {"ERROR", "READY", ComStateError},
        {"ERROR", "HOMING", ComStateError},
        {"BUILDING_FROM_SD", "PAUSED", ComStatePaused},
        {"BUILDING_FROM_SD", "WAIT_ON_TOOL", ComStateHeating},
        {"BUILDING_FROM_SD", "WAIT_ON_PLATFORM", ComStateHeating},
        {"BUILDING_FROM_SD", "MOVING", ComStatePrinting},
        {"BUILDING_FROM_SD", "READY", ComStatePrinting},
        {"BUILDING_COMPLETED", "READY", ComStateCompleted},
        {"BUILDING_COMPLETED", "PAUSED", ComStateCompleted},
        {"BUILDING_ONBOARD", "HOMING", ComStateHoming},
        {"BUILDING_ONBOARD", "READY", ComStateBusy},
        {"", "READY", ComStateBusy},
        {"", "", ComStateBusy},
        {"ready", "READY", ComStateBusy}, // case-sensitive
        {"READY ", "READY", ComStateBusy},
    };
    // Both strings are quoted in the message, so empty and blank-padded cases can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ComRules::machineState(c.status, c.move), c.state)
            << '"' << c.status << "\" \"" << c.move << '"';
}

TEST(ComRules, PercentLightAndIdentity) {
    // A total of 0 or below gives 0 instead of dividing. Results are truncated: 1 of 3 is 33 and 2
    // of 3 is 66, not 67.
    EXPECT_EQ(ComRules::percentOf(0, 0), 0);
    EXPECT_EQ(ComRules::percentOf(5, 0), 0);
    EXPECT_EQ(ComRules::percentOf(1, 3), 33);
    EXPECT_EQ(ComRules::percentOf(2, 3), 66);
    EXPECT_EQ(ComRules::percentOf(3, 3), 100);
    EXPECT_EQ(ComRules::percentOf(5, -1), 0);

    // 0 and 1 swap, and every other value, including the -1 of a missing LED line, gives 2.
    EXPECT_EQ(ComRules::lightOf(0), 1);
    EXPECT_EQ(ComRules::lightOf(1), 0);
    EXPECT_EQ(ComRules::lightOf(-1), 2); // no LED line
    EXPECT_EQ(ComRules::lightOf(2), 2);

    // Only the exact accepted type string gives 34. One changed character, a change of case, a
    // leading or trailing blank, a shorter string or an empty one all give 0.
    EXPECT_EQ(ComRules::machineIdOfType("Quovin 3D VK240"), 34);
    // The transport trims a reply's trailing blanks, so the rule alone sees them.
    for (const char* other : {"Quovin 3D VK241", "Quovin 3D VK240 ", "quovin 3D VK240",
                              " Quovin 3D VK240", "Quovin 3D VK24", ""})
        EXPECT_EQ(ComRules::machineIdOfType(other), 0) << '"' << other << '"';
}

using printertest::SimClient;

// Each case changes the simulator's state, connects a fresh SimClient so nothing carries over from
// the case before, runs one query and checks the record it returns.
TEST(ComCmds, QueriesFillTheirRecordsFromThePrinter) {
    using Change = std::function<void(comsim::PrinterState&)>;
    struct Case {
        const char* what;
        Change change;
        std::function<ComCmd*()> make;
        std::function<void(const ComRet&)> check;
    };
    const Case cases[] = {
        {"accepted type", [](comsim::PrinterState& s) { s.name = "Lab \xC3\xA9"; },
         [] { return new ComGetInfo; },
         [](const ComRet& r) {
             // The simulator's default type is accepted: code 0 and machine id 34. The name's
             // non-ASCII bytes must come back as the same UTF-8 text. The serial, address, size
             // and tool count are the simulator's own values, since the case leaves them alone.
             const auto& i = dynamic_cast<const ComInfo&>(r);
             EXPECT_EQ(i.code, 0);
             EXPECT_EQ(i.machineId, 34);
             EXPECT_EQ(i.name, QString::fromUtf8("Lab \xC3\xA9"));
             EXPECT_EQ(i.serialNumber, "QV240A000001");
             EXPECT_EQ(i.macAddress, "88:A9:A7:10:00:01");
             EXPECT_EQ(i.sizeX, 220.0f);
             EXPECT_EQ(i.toolCount, 1);
         }},
        {"one character changed", [](comsim::PrinterState& s) { s.type = "Quovin 3D VK241"; },
         [] { return new ComGetInfo; },
         [](const ComRet& r) {
             // A type that is one character off gives code 1, but the record still carries the
             // type as reported.
             const auto& i = dynamic_cast<const ComInfo&>(r);
             EXPECT_EQ(i.code, 1);
             EXPECT_NE(i.machineId, 34);
             EXPECT_EQ(i.type, "Quovin 3D VK241");
         }},
        {"no total", [](comsim::PrinterState& s) { s.print_done = s.print_total = 0; },
         [] { return new ComGetPrintInfo; },
         [](const ComRet& r) { EXPECT_EQ(dynamic_cast<const ComPrintInfo&>(r).percent, 0); }},
        {"one of three",
         [](comsim::PrinterState& s) {
             // 1 of 3 gives the truncated 33, and the layer fields pass through unchanged.
             s.machine = comsim::Machine::Printing;
             s.print_done = 1;
             s.print_total = 3;
             s.layer = 4;
             s.layer_count = 9;
         },
         [] { return new ComGetPrintInfo; },
         [](const ComRet& r) {
             const auto& p = dynamic_cast<const ComPrintInfo&>(r);
             EXPECT_EQ(p.percent, 33);
             EXPECT_EQ(p.layer, 4);
             EXPECT_EQ(p.layerCount, 9);
         }},
        {"done",
         [](comsim::PrinterState& s) {
             s.machine = comsim::Machine::Printing;
             // Done equal to total gives exactly 100.
             s.print_done = s.print_total = 3000;
         },
         [] { return new ComGetPrintInfo; },
         [](const ComRet& r) { EXPECT_EQ(dynamic_cast<const ComPrintInfo&>(r).percent, 100); }},
        {"status",
         [](comsim::PrinterState& s) {
             // Only an endstop value of 1 counts as triggered; 0 and 2 do not. LED 0 becomes light
             // 1 through lightOf. A paused machine maps to ComStatePaused, and the file name keeps
             // its non-ASCII UTF-8 text.
             s.endstop_x = 1;
             s.endstop_y = 2;
             s.endstop_z = 0;
             s.led = 0;
             s.filament = true;
             s.machine = comsim::Machine::Paused;
             s.current_file = "cube \xE2\x80\x93 2.gx";
         },
         [] { return new ComGetStatus; },
         [](const ComRet& r) {
             const auto& s = dynamic_cast<const ComStatus&>(r);
             EXPECT_EQ(s.code, 0);
             EXPECT_TRUE(s.endstopX);
             EXPECT_FALSE(s.endstopY) << "2 is not triggered";
             EXPECT_FALSE(s.endstopZ);
             EXPECT_TRUE(s.filamentLoaded);
             EXPECT_EQ(s.light, 1);
             EXPECT_EQ(s.state, ComStatePaused);
             EXPECT_EQ(s.currentFile, QString::fromUtf8("cube \xE2\x80\x93 2.gx"));
         }},
        {"status heating",
         [](comsim::PrinterState& s) {
             s.machine = comsim::Machine::Heating;
             // LED 1 gives light 0, the other half of the lightOf swap.
             s.led = 1;
             s.filament = false;
         },
         [] { return new ComGetStatus; },
         [](const ComRet& r) {
             const auto& s = dynamic_cast<const ComStatus&>(r);
             EXPECT_EQ(s.state, ComStateHeating);
             EXPECT_EQ(s.light, 0);
             EXPECT_FALSE(s.filamentLoaded);
         }},
        {"temperatures",
         [](comsim::PrinterState& s) {
             // With two tools, index 2 of the temperature arrays is read as the platform.
             s.tool_count = 2;
             s.temp[0] = 201;
             s.target[0] = 210;
             s.temp[1] = 30;
             s.target[1] = 0;
             s.temp[2] = 55;
             s.target[2] = 60;
         },
         [] { return new ComGetTemp; },
         [](const ComRet& r) {
             const auto& t = dynamic_cast<const ComTemp&>(r);
             EXPECT_EQ(t.tool0Temp, 201);
             EXPECT_EQ(t.tool0Target, 210);
             EXPECT_EQ(t.tool1Temp, 30);
             EXPECT_EQ(t.platformTemp, 55);
             EXPECT_EQ(t.platformTarget, 60);
         }},
        {"nozzle distance",
         [](comsim::PrinterState& s) {
             // 20.5 and -1.25 are exact in binary floating point, so exact equality holds after
             // the trip through the printer's reply.
             s.extruder_dist_x = 20.5f;
             s.extruder_dist_y = -1.25f;
         },
         [] { return new ComGetExtruderDist; },
         [](const ComRet& r) {
             const auto& d = dynamic_cast<const ComExtruderDist&>(r);
             EXPECT_EQ(d.x, 20.5f);
             EXPECT_EQ(d.y, -1.25f);
         }},
        {"position",
         [](comsim::PrinterState& s) {
             // 1.5, 2.25 and 3 are exact in binary, so exact comparison is sound.
             s.x1 = 1.5f;
             s.y = 2.25f;
             s.z = 3;
         },
         [] { return new ComGetPos; },
         [](const ComRet& r) {
             const auto& p = dynamic_cast<const ComPos&>(r);
             EXPECT_EQ(p.x1, 1.5f);
             EXPECT_EQ(p.y, 2.25f);
             EXPECT_EQ(p.z, 3.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimClient client;
        ASSERT_EQ(client.com.connect(2000, true, false), 0);
        client.sim.update(c.change);
        std::unique_ptr<ComCmd> cmd(c.make());
        // The case's dynamic_cast to a reference throws on a record of the wrong type, which fails
        // the case.
        c.check(*cmd->exec(&client.com));
    }
}

// A command's record carries the transport's code: 0 over an open link, non-zero once the link is
// closed.
TEST(ComCmds, PrintControlCarriesTheTransportCode) {
    SimClient client;
    ASSERT_EQ(client.com.connect(2000, true, false), 0);
    ComPausePrint pause;
    EXPECT_EQ(pause.exec(&client.com)->code, 0);
    client.com.disconnect(); // every later call finds the link closed
    ComContinuePrint cont;
    EXPECT_NE(cont.exec(&client.com)->code, 0);
}

TEST(ComRet, RecordsTravelAsRegisteredValues) {
    // Registration must come before the QVariant use; the type name shows under which name
    // ComStatus is registered.
    registerComRetTypes();
    ComStatus s;
    s.state = ComStateCompleted;
    s.currentFile = "a.gx";
    const QVariant v = QVariant::fromValue(s);
    EXPECT_STREQ(v.typeName(), "ComStatus");
    EXPECT_EQ(v.value<ComStatus>().currentFile, "a.gx");

    ComFileList list;
    list.files.reset(new QStringList{"a.gx"});
    const ComFileList copy = list;
    // files is a shared pointer, so appending through a const copy changes the list the original
    // sees too.
    copy.files->append("b.gx");
    EXPECT_EQ(list.files->size(), 2) << "copies share one list";
}

} // namespace
