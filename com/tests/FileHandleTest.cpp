/*
 * Exercises FileHandle. A mode with neither read nor write throws at construction. Opening for
 * write overwrites in place without truncating, and reads signal end of file with a zero count. An
 * optional flag creates missing files with mode 0644, and get_filename takes the text after the
 * last slash.
 */
#include "com/src/FileHandle.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

namespace {

TEST(FileHandle, RefusesAFileOpenedForNothing) {
    try {
        // The flags are read then write; with both false the constructor throws before any open is
        // attempted.
        com::FileHandle file("/tmp/x", false, false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid file mode");
    }
}

TEST(FileHandle, WritesWithoutTruncatingAndReadsToTheEnd) {
    comtest::TempDir dir;
    const std::string path = dir.file("data");
    comtest::writeFile(path, "0123456789");
    {
        com::FileHandle file(path, false, true);
        ASSERT_TRUE(file.open());
        int written = 0;
        ASSERT_TRUE(file.write_data("ab", 2, written));
        EXPECT_EQ(written, 2);
    }
    // Only the first two bytes changed and the other eight survived, so opening for writing does
    // not truncate.
    EXPECT_EQ(comtest::readFile(path), "ab23456789");

    com::FileHandle file(path, true, false);
    ASSERT_TRUE(file.open());
    // Opening an already open handle still reports success.
    EXPECT_TRUE(file.open());
    EXPECT_EQ(file.get_file_size(), 10);
    char buffer[16];
    int n = 0;
    ASSERT_TRUE(file.read_data(buffer, 16, n));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), "ab23456789");
    // At end of file read_data still returns true, with a count of 0.
    ASSERT_TRUE(file.read_data(buffer, 16, n));
    EXPECT_EQ(n, 0);
}

TEST(FileHandle, CreatesMissingFilesReadableByOthers) {
    comtest::TempDir dir;
    const std::string path = dir.file("new.log");
    com::FileHandle file(path, false, true, true);
    // The umask is cleared around open so the checked mode is what open asked for, not what the
    // process mask leaves.
    const mode_t oldMask = umask(0);
    const bool opened = file.open();
    umask(oldMask);
    ASSERT_TRUE(opened);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    com::FileHandle missing(dir.file("none"), true, false);
    EXPECT_FALSE(missing.open());
    // A handle that failed to open reports size -1.
    EXPECT_EQ(missing.get_file_size(), -1);
}

TEST(FileHandle, NamesTheLastPathElement) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/a/b/c.gx", "c.gx"}, {"c.gx", "c.gx"}, {"/a/b/", ""}, {"0:/user/x", "x"}};
    for (const auto& c : cases) {
        std::string name;
        com::FileHandle::get_filename(c.path, name);
        EXPECT_EQ(name, c.name) << c.path;
    }
}

} // namespace
