// The atomic replacement of a file that every mesh and project writer uses:
// what it refuses to risk, and what it cleans up after others.

#include "qxmesh/src/MeshFileHelpers.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using qxmesh::AtomicFile;
using qxtest::readFile;
using qxtest::TempDir;
using qxtest::writeFile;

namespace {

// The exit code of a child that could not take the place of a user without
// rights over the folder: the test is skipped.
constexpr int kCannotSimulate = 77;

// A process id that no process has any more: a child that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::string temporaryOf(pid_t pid, const std::string& n) {
    return ".qxsave" + std::to_string(pid) + "_" + n + ".tmp";
}

bool saveWhole(const std::string& path, const std::string& bytes) {
    AtomicFile file(path);
    if (!file.open())
        return false;
    {
        std::ofstream out(file.writePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out)
            return false;
    }
    return file.commit();
}

} // namespace

// A folder that takes no new file, holding a file the user may write: the
// save is refused rather than written over the only copy in place, where a
// failed or killed save would lose it. The user is an ordinary one (root
// may create files in any folder), in a child process.
TEST(AtomicFile, AFolderThatTakesNoNewFileRefusesTheSave) {
    TempDir dir;
    const std::string target = dir.file("doc.qmp");
    writeFile(target, "the only copy");
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(kCannotSimulate);
        if (::access(target.c_str(), W_OK) != 0 || ::access(dir.path().c_str(), W_OK) == 0)
            ::_exit(kCannotSimulate);
        AtomicFile file(target);
        if (!file.open())
            ::_exit(0);
        ::_exit(file.writePath() == target ? 10 : 11); // 10: in place
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotSimulate)
        GTEST_SKIP() << "no user without rights over the folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: written in place, 11: a temporary beside it";
    EXPECT_EQ(readFile(target), "the only copy");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"doc.qmp"});
}

// The temporaries that killed saves left behind go when their folder is
// written again, but only those of processes no longer running; names that
// merely look alike stay.
TEST(AtomicFile, TemporariesOfEndedProcessesGoWhenTheFolderIsWrittenAgain) {
    TempDir dir;
    const pid_t ended = endedProcess();
    const std::string big(100000, 'x');
    const std::vector<std::string> gone = {temporaryOf(ended, "0"), temporaryOf(ended, "17")};
    std::vector<std::string> kept = {
        temporaryOf(::getpid(), "999999"), // this process's own: may be in use
        temporaryOf(1, "0"),               // a running process's
        ".qxsave" + std::to_string(ended) + "_x.tmp",
        ".qxsave" + std::to_string(ended) + "_3.tmpx",
        ".qxsave_3.tmp",
        "notes.tmp",
    };
    for (const std::string& name : gone)
        writeFile(dir.file(name), big);
    for (const std::string& name : kept)
        writeFile(dir.file(name), big);
    // A folder of such a name is no temporary of ours either.
    const std::string folder = temporaryOf(ended, "5");
    ASSERT_EQ(::mkdir(dir.file(folder).c_str(), 0700), 0);
    kept.push_back(folder);

    // A save into another folder leaves this one alone.
    TempDir other;
    ASSERT_TRUE(saveWhole(other.file("a.stl"), "a"));
    EXPECT_EQ(dir.entries().size(), gone.size() + kept.size());

    ASSERT_TRUE(saveWhole(dir.file("model.stl"), "solid"));
    kept.push_back("model.stl");
    std::vector<std::string> entries = dir.entries();
    std::sort(entries.begin(), entries.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries, kept);
    EXPECT_EQ(readFile(dir.file("model.stl")), "solid");
}

namespace {

// Every line a LineReader hands out for `text`.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream stream(text);
    qxmesh::meshfile::LineReader reader(stream);
    std::vector<std::string> lines;
    const char* line = nullptr;
    size_t length = 0;
    while (reader.next(line, length))
        lines.emplace_back(line, length);
    EXPECT_FALSE(reader.bad());
    return lines;
}

} // namespace

// Text files split into the lines their writer meant, whichever line end it
// used, also where a line end falls on the edge of a block read (1 MiB).
TEST(MeshFileLineReader, SplitsAtTheFilesOwnLineEnds) {
    const size_t block = size_t(1) << 20;
    const std::string longLine(block - 1, 'x'); // its line end straddles the first block's edge
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"LF", "a\nb\n\nc", {"a", "b", "", "c"}},
        {"CR LF keeps the CR", "a\r\nb\r\n", {"a\r", "b\r"}},
        {"CR alone", "a\rb\r\rc\r", {"a", "b", "", "c"}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a\nb",
         {"a", "b"}},
        {"byte-order mark and CR",
         "\xEF\xBB\xBF"
         "a\rb",
         {"a", "b"}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"a stray CR in a line", "a\r b\nc\n", {"a\r b", "c"}},
        {"CR LF across the block edge", longLine + "\r\nb\r\n", {longLine + "\r", "b\r"}},
        {"CR across the block edge", longLine + "\rb\rc", {longLine, "b", "c"}},
        {"no line end in the first block",
         std::string(3 * block, 'y') + "\rz",
         {std::string(3 * block, 'y'), "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.text), c.lines);
    }
}
