// The USB transport and the USB forms of the factory, over simulated devices
// whose bulk endpoints carry the printer simulator; and the real backend on a
// machine without USB devices.
#include "com/src/ComUsb.h"
#include "com/sim/FakeUsb.h"
#include "com/sim/PrinterSim.h"
#include "com/src/ComFact.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using com::ComUsb;
using comsim::FakeUsb;
using comsim::FakeUsbDevice;
using comsim::PrinterSim;
using comsim::UsbFault;
using comtest::kTimeout;
using comtest::TempDir;

constexpr uint16_t kMaker = com::usb_vid_maker;

// Builds one simulated device. A null sim leaves the device with no printer behind its bulk
// endpoints, which suits devices that must never carry a session. Tests with two devices on one
// bus pass different addresses so the listing can tell them apart.
FakeUsbDevice device(uint16_t vid, uint16_t pid, const std::string& serial,
                     PrinterSim* sim = nullptr, uint8_t address = 1) {
    FakeUsbDevice d;
    d.address = address;
    d.vid = vid;
    d.pid = pid;
    d.manufacturer = "Quovin";
    d.product = "Printer " + serial;
    d.serial = serial;
    d.sim = sim;
    return d;
}

// Exact match against each recorded request, so the "\r\n" ending is part of what must match.
bool contains(const std::vector<std::string>& requests, const std::string& request) {
    return std::find(requests.begin(), requests.end(), request) != requests.end();
}

// Every test ends with all the fake handed out given back: contexts, device
// references, open handles and claimed interfaces.
class UsbTest : public ::testing::Test {
protected:
    // Checks only the fixture's own bus. Cases that make a local FakeUsb inside a loop check that
    // bus's counts themselves.
    void TearDown() override {
        EXPECT_EQ(usb.contexts(), 0);
        EXPECT_EQ(usb.device_refs(), 0);
        EXPECT_EQ(usb.handles(), 0);
        EXPECT_EQ(usb.claims(), 0);
    }
    // Selects the device by serial on the fixture's bus, with fast timing so failed waits end
    // quickly. The caller owns the returned link, and it must be gone before TearDown counts what
    // was given back.
    std::unique_ptr<ComUsb> bySerial(const char* serial) {
        std::unique_ptr<ComUsb> link(new ComUsb(serial, dir.path(), false, usb));
        link->set_timing(comtest::fastTiming());
        return link;
    }

    // Passed to every transport as its folder, and also holds the files a test uploads.
    TempDir dir;
    FakeUsb usb;
};

// For each product id, commands must go to one OUT endpoint, file data to another, and replies
// must be read from 0x81 (IN endpoint 1 by the USB address convention).
TEST_F(UsbTest, EndpointsFollowTheProductId) {
    struct Case {
        uint16_t pid;
        unsigned char command;
        unsigned char data;
    };
    // Pid 12 uses 0x02 for commands and 0x04 for data; pids 14 and 0xBD both use 0x01 and 0x03.
    for (const Case& c : {Case{12, 0x02, 0x04}, Case{14, 0x01, 0x03}, Case{0xBD, 0x01, 0x03}}) {
        SCOPED_TRACE(c.pid);
        PrinterSim sim(comtest::stillOptions());
        // A fresh bus per case keeps one case's transfers out of the next case's counts. The inner
        // scope destroys the link before the bus is inspected.
        FakeUsb bus;
        const int d = bus.add(device(kMaker, c.pid, "S1", &sim));
        {
            ComUsb link("S1", dir.path(), false, bus);
            link.set_timing(comtest::fastTiming());
            ASSERT_EQ(link.connect(kTimeout, true, false), 0);
            EXPECT_EQ(link.stop_jog(kTimeout), 0);
            comtest::writeFile(dir.file("a.gx"), "G28\nG1 X1\n");
            ASSERT_EQ(
                link.start_print(dir.file("a.gx"), "0:/user/a.gx", nullptr, nullptr, "", kTimeout),
                0);
        }
        // sent() joins every byte written to one endpoint. rfind at position 0 is a starts-with
        // test, so the control request must be the very first command. The 10 in the M28 line is
        // the file's size: "G28\n" is 4 bytes and "G1 X1\n" is 6.
        const std::string commands = bus.sent(d, c.command);
        EXPECT_EQ(commands.rfind("~M601 S0\r\n", 0), 0u) << commands;
        EXPECT_NE(commands.find("~M28 10 0:/user/a.gx\r\n"), std::string::npos);
        EXPECT_NE(commands.find("~M602\r\n"), std::string::npos);
        EXPECT_EQ(bus.sent(d, c.data), "G28\nG1 X1\n");
        // Any transfer on an endpoint outside the case's pair and 0x81 fails here, with the
        // endpoint printed in hex.
        for (const comsim::FakeTransfer& t : bus.transfers(d))
            EXPECT_TRUE(t.endpoint == c.command || t.endpoint == c.data || t.endpoint == 0x81)
                << std::hex << int(t.endpoint);
        EXPECT_FALSE(bus.sent(d, 0x81).empty());
        EXPECT_EQ(bus.contexts(), 0);
        EXPECT_EQ(bus.handles(), 0);
    }
}

// One device has a foreign vendor and the other an unknown pid. Both carry serial S1, so only the
// id check keeps them out. Neither is ever opened, by connect or by listing.
TEST_F(UsbTest, DeviceOutsideTheTableIsNeverOpened) {
    PrinterSim sim;
    const int stranger = usb.add(device(0x1234, 0xBD, "S1", &sim));
    const int other = usb.add(device(kMaker, 0x7777, "S1", &sim, 2));
    EXPECT_EQ(bySerial("S1")->connect(kTimeout, false, false), com::COM_DISCONNECTED);
    EXPECT_EQ(usb.opens(stranger), 0);
    EXPECT_EQ(usb.opens(other), 0);

    std::vector<com::usb_dev> found;
    EXPECT_EQ(com::ComFact(usb).list_dev(found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(usb.opens(stranger), 0);
}

// The first device cannot be opened, and the search must move on to the second. That device is
// opened exactly once and has one claimed interface while the link lives. TearDown then sees the
// claim given back.
TEST_F(UsbTest, SearchGoesPastADeviceThatCannotBeOpened) {
    PrinterSim sim;
    FakeUsbDevice locked = device(kMaker, 0xBD, "A");
    locked.cannot_open = true;
    usb.add(locked);
    const int wanted = usb.add(device(kMaker, 0xBD, "B", &sim, 2));
    auto link = bySerial("B");
    EXPECT_EQ(link->connect(kTimeout, false, false), 0);
    EXPECT_EQ(link->get_com_stat(), 0);
    EXPECT_EQ(usb.opens(wanted), 1);
    EXPECT_EQ(usb.claims(), 1);
}

// Per simulator fault, the connect result: 0 when free, 13 for noise, 17 when occupied. After a
// failure the status is 1 and no handle stays open, yet disconnect still returns 0.
TEST_F(UsbTest, HandshakeResultsAndNoReleaseAfterAFailure) {
    struct Case {
        const char* name;
        comsim::Faults faults;
        int expected;
    };
    comsim::Faults garbage;
    garbage.garbage = true;
    comsim::Faults occupied;
    occupied.occupied = true;
    for (const Case& c : {Case{"free", comsim::Faults(), 0}, Case{"noise", garbage, 13},
                          Case{"occupied", occupied, 17}}) {
        SCOPED_TRACE(c.name);
        PrinterSim sim;
        FakeUsb bus;
        bus.add(device(kMaker, 0xBD, "S1", &sim));
        sim.set_faults(c.faults);
        {
            ComUsb link("S1", dir.path(), false, bus);
            link.set_timing(comtest::fastTiming());
            EXPECT_EQ(link.connect(kTimeout, true, false), c.expected);
            EXPECT_EQ(link.get_com_stat(), c.expected == 0 ? 0 : 1);
            EXPECT_EQ(bus.handles(), c.expected == 0 ? 1 : 0);
            EXPECT_EQ(link.disconnect(), 0);
        }
        // Wait until the simulator has read everything the client sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<std::string> requests = sim.requests();
        EXPECT_TRUE(contains(requests, "~M601 S0\r\n"));
        // The release request goes out only when control was gained, so a failed handshake is not
        // followed by one.
        EXPECT_EQ(contains(requests, "~M602\r\n"), c.expected == 0);
        EXPECT_EQ(bus.contexts(), 0);
    }
}

// Both devices share vid and pid and differ only by serial and address. A link chosen by serial B
// must leave A's endpoints untouched.
TEST_F(UsbTest, TwoPrintersOfOneModelAreToldApart) {
    PrinterSim simA;
    PrinterSim simB;
    const int a = usb.add(device(kMaker, 0xBD, "A", &simA, 4));
    const int b = usb.add(device(kMaker, 0xBD, "B", &simB, 5));
    {
        auto link = bySerial("B");
        ASSERT_EQ(link->connect(kTimeout, true, false), 0);
        EXPECT_EQ(link->stop_jog(kTimeout), 0);
    }
    EXPECT_TRUE(contains(simB.requests(), "~M601 S0\r\n"));
    EXPECT_TRUE(simA.requests().empty());
    EXPECT_TRUE(usb.transfers(a).empty());
    EXPECT_FALSE(usb.transfers(b).empty());

    std::vector<com::usb_dev> found;
    // The listing gives the devices in bus order, with their descriptor strings, address and ids
    // copied into each record.
    ASSERT_EQ(com::ComFact(usb).list_dev(found), 0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(found[0].serial, "A");
    EXPECT_STREQ(found[0].product, "Printer A");
    EXPECT_EQ(found[0].address, 4);
    EXPECT_STREQ(found[1].serial, "B");
    EXPECT_STREQ(found[1].product, "Printer B");
    EXPECT_STREQ(found[1].manufacturer, "Quovin");
    EXPECT_EQ(found[1].address, 5);
    EXPECT_EQ(found[1].vid, kMaker);
    EXPECT_EQ(found[1].pid, 0xBD);

    // A printer made from a listed record reaches that printer.
    std::unique_ptr<com::Com> made(com::ComFact(usb).create_com(found[0], dir.path(), false));
    // A link made from a listing record needs the same fast timing. Otherwise a failure would wait
    // at normal speed.
    made->set_timing(comtest::fastTiming());
    ASSERT_EQ(made->connect(kTimeout, true, false), 0);
    EXPECT_TRUE(contains(simA.requests(), "~M601 S0\r\n"));
}

// Each injected fault on an OUT or IN endpoint maps to one return code. Only a stall leads to a
// cleared halt, after which commands work again.
TEST_F(UsbTest, TransferFailuresMapToCodes) {
    struct Case {
        const char* name;
        unsigned char endpoint;
        UsbFault fault;
        int expected;
    };
    for (const Case& c :
         {Case{"stall", 0x01, UsbFault::Stall, com::COM_ENDPOINT_HALTED},
          Case{"time-out", 0x01, UsbFault::Timeout, com::COM_TIMEOUT},
          Case{"unplug", 0x01, UsbFault::Unplug, com::COM_DISCONNECTED},
          Case{"overflow", 0x01, UsbFault::Overflow, com::COM_BUFFER_TOO_SMALL},
          Case{"read overflow", 0x81, UsbFault::Overflow, com::COM_BUFFER_TOO_SMALL}}) {
        SCOPED_TRACE(c.name);
        PrinterSim sim;
        FakeUsb bus;
        const int d = bus.add(device(kMaker, 0xBD, "S1", &sim));
        ComUsb link("S1", dir.path(), false, bus);
        link.set_timing(comtest::fastTiming());
        ASSERT_EQ(link.connect(kTimeout, true, false), 0);
        bus.set_fault(d, c.endpoint, c.fault);
        int done = 0;
        char reply[16];
        // The 0x81 case reads into a 16-byte buffer; the others write the 7-byte "~M119\r\n". Both
        // use a 300 ms limit so time-outs stay short.
        const int rc = c.endpoint == 0x81 ? link.com_read(reply, sizeof reply, done, 300)
                                          : link.com_write("~M119\r\n", 7, done, 300);
        EXPECT_EQ(rc, c.expected);
        EXPECT_EQ(bus.halts_cleared(d), c.fault == UsbFault::Stall ? 1 : 0);
        if (c.fault == UsbFault::Stall) {
            EXPECT_EQ(link.stop_jog(kTimeout), 0) << "the cleared endpoint works again";
        }
        // The fault is cleared before the link is destroyed at the end of the iteration, so its
        // closing traffic runs over a working endpoint.
        bus.set_fault(d, c.endpoint, UsbFault::None);
    }
}

TEST_F(UsbTest, UploadsArriveWholeOverTheDataEndpoint) {
    // Sizes are zero, exactly 4096, and one byte more. The empty file and the size just past 4096
    // must each arrive whole on endpoint 0x03 and be stored unchanged.
    for (size_t size : {size_t(0), size_t(4096), size_t(4097)}) {
        SCOPED_TRACE(size);
        PrinterSim sim(comtest::stillOptions());
        FakeUsb bus;
        const int d = bus.add(device(kMaker, 0xBD, "S1", &sim));
        ComUsb link("S1", dir.path(), false, bus);
        link.set_timing(comtest::fastTiming());
        ASSERT_EQ(link.connect(kTimeout, true, false), 0);
        const std::string bytes = comtest::pattern(size);
        comtest::writeFile(dir.file("part.gx"), bytes);
        ASSERT_EQ(link.start_print(dir.file("part.gx"), "0:/user/part.gx", nullptr, nullptr, "",
                                   kTimeout),
                  0);
        EXPECT_EQ(sim.requests().back(), "~M23 0:/user/part.gx\r\n");
        EXPECT_EQ(bus.sent(d, 0x03), bytes);
        const comsim::PrinterState state = sim.state();
        ASSERT_EQ(state.files.count("0:/user/part.gx"), 1u);
        EXPECT_EQ(state.files.at("0:/user/part.gx").data, bytes);
        EXPECT_EQ(state.current_file, "0:/user/part.gx");
        link.disconnect();
    }

    PrinterSim sim(comtest::stillOptions());
    const int d = usb.add(device(kMaker, 0xBD, "S1", &sim));
    // With 1000 bytes free, a 1001-byte file is refused with COM_OUT_OF_SPACE before any byte
    // reaches the data endpoint.
    sim.update([](comsim::PrinterState& s) { s.free_bytes = 1000; });
    auto link = bySerial("S1");
    ASSERT_EQ(link->connect(kTimeout, true, false), 0);
    comtest::writeFile(dir.file("big.gx"), comtest::pattern(1001));
    EXPECT_EQ(
        link->start_print(dir.file("big.gx"), "0:/user/big.gx", nullptr, nullptr, "", kTimeout),
        com::COM_OUT_OF_SPACE);
    EXPECT_TRUE(usb.sent(d, 0x03).empty());
}

// Each entry must throw std::runtime_error with exactly the given text. Any other exception type
// escapes the catch and fails the test.
TEST_F(UsbTest, RefusalsAndQueriesWithoutFiles) {
    struct Case {
        std::function<void()> make;
        const char* message;
    };
    FakeUsb& bus = usb;
    const std::string folder = dir.path();
    const std::vector<Case> cases = {
        {[&] { ComUsb(nullptr, folder, false, bus); }, "not specify serial"},
        {[&] { ComUsb(0, 0xBD, folder, false, bus); }, "not specify vid or pid"},
        {[&] { ComUsb(kMaker, 0, folder, false, bus); }, "not specify vid or pid"},
        {[&] { ComUsb(nullptr, kMaker, 0xBD, folder, false, bus); },
         "not specify vid, pid or serial"},
        {[&] { ComUsb("S1", kMaker, 0, folder, false, bus); }, "not specify vid, pid or serial"},
        {[&] {
             // A record with a pid and serial but a zero vid. The delete runs only if create_com
             // returns instead of throwing.
             com::usb_dev record{};
             record.pid = 0xBD;
             strcpy(record.serial, "S1");
             delete com::ComFact(bus).create_com(record, folder, false);
         },
         "not specify vid, pid or serial"},
        {[&] {
             // The flag is reset in the catch before rethrowing. Otherwise later cases and the
             // fixture's TearDown would also see library start-up fail.
             bus.fail_init = true;
             std::unique_ptr<com::Com> made;
             try {
                 made.reset(com::ComFact(bus).create_com(kMaker, 0xBD, folder, false));
             } catch (...) {
                 bus.fail_init = false;
                 throw;
             }
         },
         "init libusb failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.make();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }

    PrinterSim sim;
    usb.add(device(kMaker, 0xBD, "S1", &sim));
    std::unique_ptr<com::Com> link(com::ComFact(usb).create_com(kMaker, 0xBD, folder, false));
    ASSERT_EQ(link->connect(kTimeout, false, false), 0);
    // The outputs start non-empty, so the test shows the calls empty them rather than leave them
    // as they were.
    std::vector<std::string> names = {"stale"};
    std::vector<unsigned char> image = {1, 2};
    EXPECT_EQ(link->get_file_list(names, kTimeout), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(link->get_file_info("0:/user/a.gx", image, kTimeout), 0);
    EXPECT_TRUE(image.empty());
    // An object made by ids finds nothing when the model is not attached.
    std::unique_ptr<com::Com> absent(com::ComFact(usb).create_com(kMaker, 12, folder, false));
    EXPECT_EQ(absent->connect(kTimeout, false, false), com::COM_CONNECT_FAILURE);
}

// One device cannot be opened, so the listing reports COM_CONNECT_FAILURE but still returns the
// other device. Strings are cut to 128 characters: the 200-char serial and 131-char manufacturer
// are cut, and the 128-char product is kept whole.
TEST_F(UsbTest, ListingReportsFailuresAndBoundsStrings) {
    PrinterSim sim;
    FakeUsbDevice locked = device(kMaker, 12, "L");
    locked.cannot_open = true;
    usb.add(locked);
    FakeUsbDevice loud = device(kMaker, 0xBD, std::string(200, 's'), &sim, 2);
    loud.manufacturer = std::string(131, 'm');
    loud.product = std::string(128, 'p');
    usb.add(loud);
    // Starts with three records and ends with one, so list_dev replaces the vector's contents
    // rather than appending.
    std::vector<com::usb_dev> found(3);
    EXPECT_EQ(com::ComFact(usb).list_dev(found), com::COM_CONNECT_FAILURE);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::string(found[0].serial), std::string(128, 's'));
    EXPECT_EQ(std::string(found[0].manufacturer), std::string(128, 'm'));
    EXPECT_EQ(std::string(found[0].product), std::string(128, 'p'));
    // The listing closes every handle it opened, including the one to the device it read.
    EXPECT_EQ(usb.handles(), 0);

    // A device whose descriptor cannot be read turns the result into COM_ACCESS_FAILURE. The
    // record gathered before it is kept.
    FakeUsbDevice broken = device(kMaker, 0xBD, "X", nullptr, 3);
    broken.descriptor_fails = true;
    usb.add(broken);
    EXPECT_EQ(com::ComFact(usb).list_dev(found), com::COM_ACCESS_FAILURE);
    EXPECT_EQ(found.size(), 1u) << "records before the failure stay";

    // A failing device list reaches both the listing and a connect by serial as
    // COM_LIST_DEV_FAILURE. Each flag is reset so TearDown's counts run on a working fake.
    usb.fail_list = true;
    EXPECT_EQ(com::ComFact(usb).list_dev(found), com::COM_LIST_DEV_FAILURE);
    EXPECT_EQ(bySerial("S1")->connect(kTimeout, false, false), com::COM_LIST_DEV_FAILURE);
    usb.fail_list = false;
    usb.fail_init = true;
    EXPECT_EQ(com::ComFact(usb).list_dev(found), com::COM_INIT_LIB_FAILURE);
    usb.fail_init = false;
}

// The printer never answers and stop_jog is given 0 as its limit. Only interrupt, called from
// another thread after 200 ms, ends the wait, and the call returns COM_DISCONNECTED well inside 2
// s.
TEST_F(UsbTest, InterruptEndsAWaitWithoutLimit) {
    PrinterSim sim;
    usb.add(device(kMaker, 0xBD, "S1", &sim));
    comsim::Faults silent;
    silent.silent = true;
    sim.set_faults(silent);
    auto link = bySerial("S1");
    ASSERT_EQ(link->connect(kTimeout, false, false), 0);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        link->interrupt();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link->stop_jog(0), com::COM_DISCONNECTED);
    other.join();
    EXPECT_LT(comtest::msSince(start), 2000);
    // The farewell does not wait for the silent printer either.
    const auto closing = std::chrono::steady_clock::now();
    EXPECT_EQ(link->disconnect(), 0);
    EXPECT_LT(comtest::msSince(closing), 500);
    // A new connect waits again.
    sim.set_faults(comsim::Faults());
    ASSERT_EQ(link->connect(kTimeout, true, false), 0);
    EXPECT_EQ(link->stop_jog(kTimeout), 0);
}

// The bulk transfers and the opening of the device reach the I/O observer on
// the caller's thread, as the other transports' operations do.
TEST_F(UsbTest, TellsTheIoObserverOnTheCallersThread) {
    using Io = com::Com::LinkIo;
    PrinterSim sim;
    usb.add(device(kMaker, 0xBD, "S1", &sim));
    auto link = bySerial("S1");
    comtest::IoRecorder seen;
    ASSERT_EQ(link->connect(kTimeout, true, false), 0);
    // Connecting alone produces an open, a write and a read report.
    for (Io io : {Io::open, Io::write, Io::read})
        EXPECT_TRUE(seen.saw(io)) << static_cast<int>(io);
    // The set of threads that reported holds exactly the test's own thread.
    EXPECT_EQ(seen.threads(), std::set<std::thread::id>{std::this_thread::get_id()});
}

// Uses the real backend. A vector pre-sized to two comes back empty with 0 returned.
TEST(UsbReal, ListingWithoutDevicesIsEmpty) {
    std::vector<com::usb_dev> found(2);
    EXPECT_EQ(com::ComFact().list_dev(found), 0);
    EXPECT_TRUE(found.empty());
}

} // namespace
