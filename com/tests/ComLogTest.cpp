/*
 * Tests the link's log files: clear_log removes only old transport logs from a folder,
 * constructing a ComSocket clears them whether or not it logs, and a logging link writes one
 * time-stamped file of its traffic. The helpers age files by back-dating their times with utime
 * and list the entries whose names start with libcom. Each test works in its own TempDir, so a
 * listing sees only files that test made.
 */
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <ctime>
#include <dirent.h>
#include <stdexcept>
#include <sys/stat.h>
#include <utime.h>

namespace {

using comtest::TempDir;

// Writes a one-byte file and sets both its access and modification times to age seconds in the
// past, so the cleaner sees it as that old. A failing utime stops the calling test through
// ASSERT_EQ.
void touch(const std::string& path, time_t age) {
    comtest::writeFile(path, "x");
    const time_t when = time(nullptr) - age;
    struct utimbuf times = {when, when};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Returns the names starting with libcom, in readdir order. A folder that cannot be opened gives
// an empty list, because the loop condition yields nullptr at once.
std::vector<std::string> logsIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* e = dir ? readdir(dir) : nullptr) {
        const std::string name = e->d_name;
        if (name.compare(0, 6, "libcom") == 0)
            names.push_back(name);
    }
    if (dir)
        closedir(dir);
    return names;
}

// With a one-day limit, only the two-day-old file that starts with libcom and ends right at ".log"
// is expected to go. The hour-old log, the ".log.1" name, the name with more text after its first
// ".log", the foreign name and a directory named like a log all stay.
TEST(ComLog, ClearsOnlyOldTransportLogs) {
    TempDir dir;
    const long day = 86400;
    const struct {
        const char* name;
        time_t age;
        bool stays;
    } files[] = {
        {"libcom-2024-01-01_10-00-00.log", 2 * day, false},
        {"libcom-recent.log", 3600, true},
        {"libcom-2024-01-01_10-00-00.log.1", 2 * day, true},
        {"libcom.log.old.log", 2 * day, true}, // its first ".log" does not end the name
        {"other.log", 2 * day, true},
    };
    for (const auto& f : files)
        touch(dir.file(f.name), f.age);
    ASSERT_EQ(mkdir(dir.file("libcom-folder.log").c_str(), 0755), 0);

    EXPECT_EQ(com::Com::clear_log(dir.path(), day), 0);
    for (const auto& f : files)
        EXPECT_EQ(exists(dir.file(f.name)), f.stays) << f.name;
    EXPECT_TRUE(exists(dir.file("libcom-folder.log")));
    // A folder that does not exist gives -1 instead of the 0 of a cleared folder.
    EXPECT_EQ(com::Com::clear_log(dir.file("missing"), day), -1);
}

TEST(ComLog, ConstructionClearsOldLogsAlsoWithoutLogging) {
    TempDir dir;
    touch(dir.file("libcom-old.log"), 3 * 86400);
    // Logging is off here (last argument false), yet the three-day-old log is removed and no new
    // libcom file appears.
    com::ComSocket link(nullptr, nullptr, dir.path(), false);
    EXPECT_FALSE(exists(dir.file("libcom-old.log")));
    EXPECT_TRUE(logsIn(dir.path()).empty());
}

TEST(ComLog, WritesTimeStampedLinesOfTheLinkTraffic) {
    TempDir dir;
    comtest::RawPeer peer;
    // The peer's reply to M112 is queued before stop_jog writes its request, so the exchange
    // completes against a scripted peer.
    com::ComSocket link(&comtest::RawPeer::opener, &peer, dir.path(), true);
    link.set_timing(comtest::fastTiming());
    ASSERT_EQ(link.reconnect(comtest::kTimeout), 0);
    peer.write("CMD M112 Received.\r\nok\r\n");
    ASSERT_EQ(link.stop_jog(comtest::kTimeout), 0);
    // A 20000-character entry is expected in the file whole, not cut short.
    link.com_log(std::string(20000, 'z').c_str());
    peer.close();

    const std::vector<std::string> logs = logsIn(dir.path());
    // One link makes one log, named libcom- plus the local date and time to the second.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(
        boost::regex_match(logs[0], boost::regex(R"(libcom-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.log)")))
        << logs[0];
    EXPECT_EQ(link.log_path(), dir.file(logs[0]));
    const std::string text = comtest::readFile(dir.file(logs[0]));
    // Each entry starts with the date, the time and a colon-space, and a newline follows the
    // logged text. A request ending in CR LF therefore shows as "\r\n\n".
    const std::string stamp = R"(\d{4}-\d\d-\d\d_\d\d:\d\d:\d\d: )";
    EXPECT_TRUE(boost::regex_search(text, boost::regex(stamp + "com_write: ~M112\r\n\n")));
    EXPECT_TRUE(boost::regex_search(
        text, boost::regex(stamp + "com_readline: CMD M112 Received.\r\nok\r\n\n")));
    EXPECT_TRUE(boost::regex_search(text, boost::regex(stamp + "z{20000}\n")));
}

TEST(ComLog, TwoLinksOpenedInOneSecondKeepEachOthersLines) {
    TempDir dir;
    {
        // Both links are made in the same second, so their time-stamped names can match. The test
        // only asks that all three lines be found in the libcom files taken together. The inner
        // scope ends both links before the files are read.
        com::ComSocket first(nullptr, nullptr, dir.path(), true);
        com::ComSocket second(nullptr, nullptr, dir.path(), true);
        first.com_log("first link line one");
        second.com_log("second link line one");
        first.com_log("first link line two");
    }
    std::string all;
    for (const std::string& name : logsIn(dir.path()))
        all += comtest::readFile(dir.file(name));
    for (const char* line : {"first link line one", "second link line one", "first link line two"})
        EXPECT_NE(all.find(line), std::string::npos) << line;
}

TEST(ComLog, RefusesAFolderWhereNoLogCanBeOpened) {
    TempDir dir;
    try {
        // With logging on and a folder that does not exist, the constructor is expected to throw
        // runtime_error with exactly this text.
        com::ComSocket link(nullptr, nullptr, dir.file("missing"), true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "open log file failure");
    }
}

} // namespace
