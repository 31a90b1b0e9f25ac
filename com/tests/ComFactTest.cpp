// The factory's serial listing and the transports it makes.
#include "com/src/ComFact.h"

#include "com/src/Com.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

using comtest::kTimeout;
using comtest::TempDir;

// Builds a directory where only ttyACM7 is a link to a character device. The others are a name
// without the prefix, a regular file with the prefix and a dangling link with the prefix, and
// list_serial must skip all three.
TEST(ComFact, ListsCharacterDevicesWithTheModemPrefix) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    char pty[128];
    ASSERT_EQ(ptsname_r(master, pty, sizeof pty), 0);

    TempDir dir;
    ASSERT_EQ(symlink(pty, dir.file("ttyACM7").c_str()), 0);
    ASSERT_EQ(symlink(pty, dir.file("cu.ttyACM7").c_str()), 0);
    comtest::writeFile(dir.file("ttyACM8"), "a regular file");
    ASSERT_EQ(symlink(dir.file("missing").c_str(), dir.file("ttyACM9").c_str()), 0);

    // Starts with three stale records, so a size of 1 shows the list is replaced rather than
    // appended to.
    std::vector<com::serial_dev> found(3);
    ASSERT_EQ(com::ComFact::list_serial(dir.path(), "ttyACM", found), 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::string(found[0].path), dir.file("ttyACM7"));

    // The record opens the device it names.
    com::ComFact factory;
    std::unique_ptr<com::Com> link(factory.create_com(found[0], "", false));
    EXPECT_EQ(link->connect(kTimeout, false, false), 0);
    int written = 0;
    EXPECT_EQ(link->com_write("~M105\r\n", 7, written, kTimeout), 0);
    char got[7];
    // Reading from the pty's master side proves the request reached the device the record names.
    EXPECT_EQ(::read(master, got, sizeof got), 7);
    EXPECT_EQ(std::string(got, 7), "~M105\r\n");
    // The transport is destroyed before the master is closed, so its device stays valid until the
    // transport is gone.
    link.reset();
    ::close(master);

    // A missing directory returns 1 and leaves the list empty.
    EXPECT_EQ(com::ComFact::list_serial(dir.file("missing"), "ttyACM", found), 1);
    EXPECT_TRUE(found.empty());
}

TEST(ComFact, MakesANetworkTransportThatReachesThePrinter) {
    comsim::PrinterSim sim(comtest::stillOptions());
    std::string error;
    // Port 0 lets the system choose a free port, which is returned; a result of 0 means failure,
    // with the reason in error.
    const unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;
    com::ComFact factory;
    std::unique_ptr<com::Com> link(factory.create_com("127.0.0.1", port, "", false));
    link->set_timing(comtest::fastTiming());
    EXPECT_EQ(link->connect(kTimeout, true, false), 0);
    std::vector<std::string> names;
    EXPECT_EQ(link->get_file_list(names, kTimeout), 0);
    EXPECT_EQ(link->disconnect(), 0);

    TempDir dir;
    // A path to a missing file with the last flag set makes the factory throw std::runtime_error
    // instead of returning a transport.
    EXPECT_THROW(factory.create_com("127.0.0.1", port, dir.file("missing"), true),
                 std::runtime_error);
}

} // namespace
