// The device utilities: listing over the simulated USB bus and between network
// namespaces, descriptions, the USB firmware installation against the printer
// simulator and the parameter clearing over a pseudo-terminal.
#include "src/printer/ComUtils.h"

#include "src/printer/ComCmd.h"
#include "src/printer/ComConnection.h"

#include "src/back/DataMgr.h"

#include "com/sim/FakeUsb.h"
#include "com/src/ComUsb.h"
#include "com/src/NetDiscovery.h"
#include "com/tests/support/ComTestSupport.h"
#include "com/tests/support/NetNamespaces.h"

#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using comsim::FakeUsb;
using comsim::FakeUsbDevice;
using comsim::PrinterSim;

// The maker's vendor id, the one most devices below carry so that the listing and the installation
// find them.
constexpr unsigned short kMaker = com::usb_vid_maker;

// Builds a device for the simulated bus; when sim is given, that printer simulator answers the
// commands sent to the device.
FakeUsbDevice usbDevice(unsigned short vid, unsigned short pid, const char* serial,
                        PrinterSim* sim = nullptr, const char* product = "Quovin 3D") {
    FakeUsbDevice d;
    d.vid = vid;
    d.pid = pid;
    d.serial = serial;
    d.product = product;
    d.manufacturer = "Quovin";
    d.sim = sim;
    return d;
}

// Upload data goes to endpoint 3 or 4, depending on the model.
std::string uploaded(const FakeUsb& bus, int device) {
    // Only one of the two endpoints is expected to carry a device's data, so the sum is the upload
    // whichever one the model uses.
    return bus.sent(device, 0x03) + bus.sent(device, 0x04);
}

// Serials in the listing's order, so a comparison checks both which devices were listed and in
// what order.
std::vector<std::string> serialsOf(const std::vector<com::usb_dev>& devs) {
    std::vector<std::string> out;
    for (const com::usb_dev& d : devs)
        out.push_back(d.serial);
    return out;
}

class ComUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { printertest::ensureCoreApp(); }
    // The USB API and the default command timeout are both process-wide; resetting them keeps one
    // test's bus or timeout from reaching the next.
    void TearDown() override {
        ComConnection::setUsbApi(nullptr);
        ComCmd::defTimeout.store(ComConnectionTiming().cmdTimeout);
    }
    // The shared instance, so every test works on the same ComUtils object.
    ComUtils& utils = *ComUtils::instance();
    comtest::TempDir dir;
};

TEST_F(ComUtilsTest, ListsUsbPrintersOfKnownMachinesInTheBusOrder) {
    FakeUsb bus;
    bus.add(usbDevice(kMaker, 0xBD, "A"));
    bus.add(usbDevice(kMaker, 9, "light")); // in the device table, no machine of ours
    bus.add(usbDevice(0x1234, 0xBD, "stranger"));
    bus.add(usbDevice(kMaker, 0xBD, "B"));
    ComConnection::setUsbApi(&bus);

    // Three default entries beforehand; the expected two serials show that listDev replaces the
    // vector's contents rather than appending to them.
    std::vector<com::usb_dev> devs(3); // whatever was there goes
    utils.listDev(devs);
    EXPECT_EQ(serialsOf(devs), (std::vector<std::string>{"A", "B"}));

    // A machine's further product ids count as its own.
    EXPECT_FALSE(ComUtils::isKnownPid(9));
    // Until this machine lists pid 9 among its extra ids, the device "light" is left out; the
    // machine's own pid 0x7777 becomes known as well.
    DatMachine extra;
    DataMgr::initMachineBase(extra);
    extra.id = 9001;
    extra.name = "Second Light";
    extra.pid = 0x7777;
    extra.extraPids = {9};
    DataMgr::addTestMachine(extra);
    EXPECT_TRUE(ComUtils::isKnownPid(9));
    EXPECT_TRUE(ComUtils::isKnownPid(0x7777));
    // The second listing keeps the bus order, so "light" lands between A and B, while the foreign
    // vendor's device is still left out.
    utils.listDev(devs);
    EXPECT_EQ(serialsOf(devs), (std::vector<std::string>{"A", "light", "B"}));
}

// Counts the callers inside the device listing at once; each stays a while.
class CrowdedUsb : public FakeUsb {
public:
    // inside counts the callers now in the listing and most keeps the highest count seen, so
    // overlapping listings would leave most above 1.
    int get_device_list(std::vector<com::usb_device_ref*>& devices) override {
        const int now = ++inside;
        int seen = most.load();
        // compare_exchange_weak reloads seen when it fails, so the loop ends once most holds now
        // or a larger count stored by another caller.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Holding each caller for 150 ms gives concurrent listings time to overlap if nothing
        // orders them.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        --inside;
        return FakeUsb::get_device_list(devices);
    }
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
};

TEST_F(ComUtilsTest, ListingsFromSeveralThreadsRunOneAfterAnother) {
    CrowdedUsb bus;
    bus.add(usbDevice(kMaker, 0xBD, "A"));
    ComConnection::setUsbApi(&bus);
    std::atomic<int> ready{0};
    std::vector<std::vector<com::usb_dev>> results(3);
    std::vector<std::thread> threads;
    const Clock::time_point start = Clock::now();
    for (auto& result : results) {
        // Each thread spins until all three are ready, so the three listings start as close
        // together as possible.
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < 3) {
            }
            utils.listDev(result);
        });
    }
    for (std::thread& t : threads)
        t.join();
    // A peak of 1 shows the listings never overlapped; three 150 ms listings run one after another
    // take at least 450 ms.
    EXPECT_EQ(bus.most.load(), 1);
    EXPECT_GE(comtest::msSince(start), 3 * 150);
    for (const auto& result : results)
        EXPECT_EQ(serialsOf(result), std::vector<std::string>{"A"});
    // No device reference or handle remains, so each listing released whatever it opened.
    EXPECT_EQ(bus.device_refs(), 0);
    EXPECT_EQ(bus.handles(), 0);
}

TEST_F(ComUtilsTest, ListsNetworkPrintersByModelCode) {
    // Making namespaces needs root and the ip tool; without them the test is skipped, not failed.
    if (geteuid() != 0 || !comtest::run("ip -V"))
        GTEST_SKIP() << "needs root and iproute2";
    comtest::Namespaces spaces;
    ASSERT_TRUE(spaces.ok()) << "namespaces not made";
    // Discovery is limited to the two named interfaces; the variable is removed right after the
    // listing so later tests see no limit.
    setenv(com::discovery_interfaces_env, "qxb1,qxb2", 1);
    comtest::NsPrinter ours(spaces.a, "10.9.10.1", "Ours");
    comtest::NsPrinter other(spaces.c, "10.9.9.1", "Other");
    // With model code 0 the other printer is not a known model; the last check shows it is still
    // asked, yet it is left out of the list.
    other.sim.update([](comsim::PrinterState& s) { s.model_code = 0; });

    // Two entries beforehand; a size of 1 afterwards shows the vector is replaced.
    std::vector<com::wifi_dev> devs(2);
    // The listing runs inside namespace b, while the two printers sit in a and c.
    comtest::inNamespace(spaces.b, [&] { utils.listDev(devs); });
    unsetenv(com::discovery_interfaces_env);
    ASSERT_EQ(devs.size(), 1u);
    EXPECT_STREQ(devs[0].name, "Ours");
    EXPECT_STREQ(devs[0].ip, "10.9.10.1");
    EXPECT_EQ(devs[0].pid, 0xBD);
    EXPECT_EQ(other.sim.discovery_requests().size(), 1u) << "the other printer was asked too";
}

TEST_F(ComUtilsTest, DescribesDevicesForLists) {
    com::usb_dev usb{};
    strcpy(usb.product, "Quovin 3D");
    EXPECT_EQ(ComUtils::getDevDescription(usb), "USB: Quovin 3D");
    // The bytes 0xC9 and 0xE9 come back as the characters U+00C9 and U+00E9, so the product name
    // is read as Latin-1, not as UTF-8.
    strcpy(usb.product, "Atelier \xC9t\xE9");
    EXPECT_EQ(ComUtils::getDevDescription(usb),
              QStringLiteral("USB: Atelier ") + QChar(0xC9) + "t" + QChar(0xE9));

    // An empty name drops the "name - " part; the Latin-1 byte in the third name is read the same
    // way as in the product above.
    const struct {
        const char* name;
        const char* ip;
        QString expected;
    } cases[] = {
        {"Lab", "10.0.0.5", "Lab - IP: 10.0.0.5"},
        {"", "10.0.0.6", "IP: 10.0.0.6"},
        {"Caf\xE9", "10.0.0.7", QStringLiteral("Caf") + QChar(0xE9) + " - IP: 10.0.0.7"},
    };
    for (const auto& c : cases) {
        com::wifi_dev wifi{};
        strcpy(wifi.name, c.name);
        strcpy(wifi.ip, c.ip);
        EXPECT_EQ(ComUtils::getDevDescription(wifi), c.expected) << c.ip;
    }

    // Devices of one scan behind one address are told apart by their ports;
    // one alone at its address is named by the address.
    std::vector<com::wifi_dev> scan(3);
    const struct {
        const char* name;
        const char* ip;
        unsigned short port;
        const char* address;
        const char* description;
    } devs[] = {
        {"Bravo", "10.0.0.8", 8899, "10.0.0.8:8899", "Bravo - IP: 10.0.0.8:8899"},
        {"Bravo", "10.0.0.8", 8900, "10.0.0.8:8900", "Bravo - IP: 10.0.0.8:8900"},
        {"", "10.0.0.80", 8899, "10.0.0.80", "IP: 10.0.0.80"},
    };
    for (std::size_t i = 0; i < scan.size(); ++i) {
        strcpy(scan[i].name, devs[i].name);
        strcpy(scan[i].ip, devs[i].ip);
        scan[i].port = devs[i].port;
    }
    for (std::size_t i = 0; i < scan.size(); ++i) {
        // Both calls take the whole scan and the index, because whether the port is shown depends
        // on the other entries.
        EXPECT_EQ(ComUtils::devAddress(scan, i), devs[i].address) << i;
        EXPECT_EQ(ComUtils::getDevDescription(scan, i), devs[i].description) << i;
    }
}

// The callback gets this object back through its user pointer and records each reported percent in
// order.
struct Progress {
    std::vector<int> percents;
    static void callback(int percent, float, void* user) {
        static_cast<Progress*>(user)->percents.push_back(percent);
    }
};

TEST_F(ComUtilsTest, InstallsFirmwareOverUsb) {
    // A 10000-byte file; its MD5 in lowercase hex is what the M29 line must carry.
    const std::string bytes = comtest::pattern(10000);
    comtest::writeFile(dir.file("fw.bin"), bytes);
    const std::string md5 =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5)
            .toHex()
            .toStdString();
    PrinterSim sim(comtest::stillOptions());
    FakeUsb bus;
    const int d = bus.add(usbDevice(kMaker, 9, "S9", &sim));
    ComConnection::setUsbApi(&bus);
    // Set short here; afterwards the default reads 3000, so updateFirmware leaves its own value in
    // place, and TearDown restores the usual one.
    ComCmd::defTimeout.store(300);

    Progress progress;
    ASSERT_EQ(utils.updateFirmware(QString::fromStdString(dir.file("fw.bin")), 9,
                                   &Progress::callback, &progress),
              0);
    EXPECT_EQ(ComCmd::defTimeout.load(), 3000);
    const std::vector<std::string> requests = sim.requests();
    // at gives the index of the first request equal to line, or the number of requests when none
    // is, so the ASSERT_LT on m600 proves the install request was sent before the order checks
    // mean anything.
    const auto at = [&](const std::string& line) {
        return std::find(requests.begin(), requests.end(), line) - requests.begin();
    };
    // The upload start names the byte count 10000 and the target path, and must come before the
    // checksum line and the install request.
    const auto m28 = at("~M28 10000 0:/sys/tessik2s.bin\r\n");
    const auto m29 = at("~M29 " + md5 + "\r\n");
    const auto m600 = at("~M600\r\n");
    ASSERT_LT(m600, static_cast<long>(requests.size())) << "no install request";
    EXPECT_LT(m28, m29);
    EXPECT_LT(m29, m600);
    EXPECT_TRUE(uploaded(bus, d) == bytes) << "the file did not arrive byte for byte";
    EXPECT_EQ(sim.state().installed, std::vector<std::string>{"0:/sys/tessik2s.bin"});
    ASSERT_FALSE(progress.percents.empty());
    EXPECT_EQ(progress.percents.back(), 100);
    // The last request must be M602, the release, and no handle may stay open.
    EXPECT_EQ(requests.back(), "~M602\r\n") << "the printer was not released";
    EXPECT_EQ(bus.handles(), 0);
}

TEST_F(ComUtilsTest, FirmwareFailuresAndTheFirstModelsTwoVendors) {
    comtest::writeFile(dir.file("fw.bin"), comtest::pattern(5000));
    const std::string file = dir.file("fw.bin");
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned short, unsigned short>> devices; // vid, pid
        int pid;
        std::string file;
        long long freeBytes;
        int expected;
        int receiver;  // the device that gets the file; -1 none
        bool connects; // some device was taken under control
    };
    // The vendor id of the device table's first row, a second vendor besides the maker.
    const unsigned short second = com::qx_device_list[0].vid;
    // With both vendors present, the first model's file goes to device 1, the first row's vendor;
    // with only the maker's device it goes to device 0. Out of space fails because 1000 free bytes
    // cannot hold the 5000-byte file, and the last two cases find no device with the pid, or have
    // pid 0, so nothing is connected.
    const Case cases[] = {
        {"first model, first row", {{kMaker, 1}, {second, 1}}, 1, file, 1 << 20, 0, 1, true},
        {"first model, maker's id", {{kMaker, 1}}, 1, file, 1 << 20, 0, 0, true},
        {"no firmware file for the model", {{kMaker, 12}}, 12, file, 1 << 20, 1, -1, true},
        {"unreadable file", {{kMaker, 9}}, 9, dir.file("missing.bin"), 1 << 20, 1, -1, true},
        {"out of space", {{kMaker, 9}}, 9, file, 1000, com::COM_OUT_OF_SPACE, -1, true},
        {"no printer", {{kMaker, 0xBD}}, 9, file, 1 << 20, 1, -1, false},
        {"no product id", {{kMaker, 0xBD}}, 0, file, 1 << 20, 1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets new simulators and a new bus; unique_ptr keeps each simulator's address
        // fixed as the vector grows, since the bus device holds a raw pointer to it.
        std::vector<std::unique_ptr<PrinterSim>> sims;
        FakeUsb bus;
        for (const auto& [vid, pid] : c.devices) {
            sims.push_back(std::make_unique<PrinterSim>(comtest::stillOptions()));
            sims.back()->update([&](comsim::PrinterState& s) { s.free_bytes = c.freeBytes; });
            bus.add(usbDevice(vid, pid, ("S" + std::to_string(sims.size())).c_str(),
                              sims.back().get()));
        }
        ComConnection::setUsbApi(&bus);
        EXPECT_EQ(utils.updateFirmware(QString::fromStdString(c.file), c.pid, nullptr, nullptr),
                  c.expected);
        bool connected = false;
        for (size_t i = 0; i < sims.size(); ++i) {
            // Only the receiver has one installed file and got exactly the 5000 bytes; every other
            // device got none.
            const bool receives = static_cast<int>(i) == c.receiver;
            EXPECT_EQ(sims[i]->state().installed.size(), receives ? 1u : 0u) << i;
            EXPECT_EQ(uploaded(bus, static_cast<int>(i)).size(), receives ? 5000u : 0u) << i;
            const std::vector<std::string> requests = sims[i]->requests();
            // Any device that was spoken to counts as connected and must end with M602.
            if (!requests.empty()) {
                connected = true;
                EXPECT_EQ(requests.back(), "~M602\r\n") << "the printer was not released";
            }
        }
        EXPECT_EQ(connected, c.connects);
        // No open handle or claimed interface is left, whether the case succeeded or failed.
        EXPECT_EQ(bus.handles(), 0);
        EXPECT_EQ(bus.claims(), 0);
    }
}

TEST_F(ComUtilsTest, ClearsTheBoardsParametersOverASerialPort) {
    PrinterSim sim(comtest::stillOptions());
    std::string error;
    const std::string path = sim.open_pty(error);
    ASSERT_FALSE(path.empty()) << error;
    EXPECT_EQ(utils.clearFirmwareParameters(QString::fromStdString(path)), 0);
    const std::vector<unsigned char> eeprom = sim.state().eeprom;
    // After clearing, the first 512 bytes are expected at 0xFF and the rest at 0x00.
    for (size_t i = 0; i < eeprom.size(); ++i)
        ASSERT_EQ(eeprom[i], i < 512 ? 0xFF : 0x00) << "byte " << i;

    // A path too long for the device record would name the board above once
    // cut to the record's 131 characters.
    sim.update([](comsim::PrinterState& s) { std::fill(s.eeprom.begin(), s.eeprom.end(), 0); });
    // dirPart ends before the last slash and leaf begins with it, so dirPart plus leaf is the pty
    // path again.
    const std::string dirPart = path.substr(0, path.rfind('/'));
    const std::string leaf = path.substr(path.rfind('/'));
    std::string padded = dirPart;
    // Each "/." keeps the path naming the same directory; padding stops once the directory part
    // plus the leaf reaches at least 131 characters.
    while (padded.size() + leaf.size() < 131)
        padded += "/.";
    // Cutting to 131 minus the leaf's length can split a "/." and leave a trailing slash, which
    // together with the leaf's own slash still names the pty, and the total is exactly 131.
    padded = padded.substr(0, 131 - leaf.size()) + leaf;
    ASSERT_EQ(padded.size(), 131u);
    ASSERT_EQ(access(padded.c_str(), F_OK), 0) << padded;
    // The path passed is six characters longer and names no file; a record that cut it to 131
    // characters would open the pty, so a failure together with an untouched eeprom shows that no
    // such cut happened.
    EXPECT_EQ(utils.clearFirmwareParameters(QString::fromStdString(padded + "-other")), 1);
    EXPECT_EQ(sim.state().eeprom[0], 0x00) << "the board above was cleared";
}

TEST_F(ComUtilsTest, ClearingFailsOnSilentAndMissingPorts) {
    PrinterSim sim(comtest::stillOptions());
    comsim::Faults faults;
    faults.silent = true;
    sim.set_faults(faults);
    std::string error;
    const std::string path = sim.open_pty(error);
    ASSERT_FALSE(path.empty()) << error;
    const struct {
        std::string path;
        long long most_ms;
    } cases[] = {{path, 6500}, {dir.file("ttyACM9"), 500}, {"", 500}};
    // A silent printer must fail within 6.5 s, and a missing file or an empty path within 0.5 s,
    // each returning 1.
    for (const auto& c : cases) {
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(utils.clearFirmwareParameters(QString::fromStdString(c.path)), 1) << c.path;
        EXPECT_LT(comtest::msSince(start), c.most_ms) << c.path;
    }
}

} // namespace
