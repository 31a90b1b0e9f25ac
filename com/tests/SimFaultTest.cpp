// Every misbehaviour of the simulated printer ends in a clear result, in time, and
// the client can connect again afterwards.
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using comtest::kTimeout;
using comtest::SimLink;
using Clock = std::chrono::steady_clock;

constexpr int kShort = 300;

int temperatures(com::Com& com) {
    int v[6];
    return com.get_temp(v[0], v[1], v[2], v[3], v[4], v[5], kShort);
}

int machineInfo(com::Com& com) {
    std::string type, name, firmware, serial, mac;
    float x, y, z;
    int tools;
    const int rc = com.get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, kShort);
    return rc == 0 && type != com::vk240::machine_type ? -1 : rc;
}

struct FaultCase {
    const char* name;
    std::function<void(comsim::Faults&, comsim::PrinterState&)> set;
    std::function<int(SimLink&)> run;
    int result;
};

TEST(SimFaults, EndInAClearResultAndLeaveTheLinkUsable) {
    comtest::TempDir dir;
    const std::string job = dir.file("job.gx");
    comtest::writeFile(job, comtest::pattern(1 << 20));
    const auto upload = [&](SimLink& link) {
        return link.com->start_print(job, "0:/user/job.gx", nullptr, nullptr, "", kTimeout);
    };
    const auto onTemps = [](SimLink& link) { return temperatures(*link.com); };
    const auto onInfo = [](SimLink& link) { return machineInfo(*link.com); };

    const FaultCase cases[] = {
        {"silent", [](comsim::Faults& f, comsim::PrinterState&) { f.silent = true; }, onTemps,
         com::COM_TIMEOUT},
        {"garbage", [](comsim::Faults& f, comsim::PrinterState&) { f.garbage = true; }, onTemps,
         com::COM_COMMAND_FAILURE},
        {"split lines", [](comsim::Faults& f, comsim::PrinterState&) { f.split_lines = true; },
         onInfo, 0},
        {"merged lines", [](comsim::Faults& f, comsim::PrinterState&) { f.merge_lines = true; },
         onInfo, 0},
        {"slow", [](comsim::Faults& f, comsim::PrinterState&) { f.reply_delay_ms = kShort + 200; },
         onTemps, com::COM_TIMEOUT},
        {"dropped upload",
         [](comsim::Faults& f, comsim::PrinterState&) { f.drop_upload_at = 100000; }, upload,
         com::COM_UNKNOWN_ERROR},
        {"out of space", [](comsim::Faults&, comsim::PrinterState& s) { s.free_bytes = 1000; },
         upload, com::COM_OUT_OF_SPACE},
        {"occupied", [](comsim::Faults& f, comsim::PrinterState&) { f.occupied = true; },
         [](SimLink& link) { return link.connect(); }, com::COM_OCCUPIED},
    };
    for (const FaultCase& c : cases) {
        SimLink link(comtest::stillOptions());
        ASSERT_EQ(link.connect(), 0) << c.name;
        comsim::Faults faults;
        link.sim.update([&](comsim::PrinterState& s) { c.set(faults, s); });
        link.sim.set_faults(faults);

        const Clock::time_point start = Clock::now();
        EXPECT_EQ(c.run(link), c.result) << c.name;
        // Within the command's own waits, whatever they are: no hang.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(8)) << c.name;

        link.sim.set_faults(comsim::Faults());
        link.sim.update([](comsim::PrinterState& s) { s.free_bytes = 256ll << 20; });
        ASSERT_EQ(link.connect(), 0) << c.name << ": connecting again";
        EXPECT_EQ(temperatures(*link.com), 0) << c.name;
        EXPECT_EQ(upload(link), 0) << c.name;
        EXPECT_EQ(link.sim.state().files.at("0:/user/job.gx").data.size(), 1u << 20) << c.name;
    }
}

} // namespace
