// Running a helper program as a child: its error lines, its end, its absence.

#include "engine/program/src/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace qxslicer;

namespace {

ChildProcess::Exit runShell(const std::string& script, std::vector<std::string>& lines) {
    ChildProcess child;
    std::string error;
    EXPECT_TRUE(child.start({"/bin/sh", "-c", script}, error)) << error;
    return child.wait([&](const std::string& line) { lines.push_back(line); });
}

TEST(ChildProcess, ErrorLinesAndTheEndComeBack) {
    std::vector<std::string> lines;
    // Standard output is not the caller's: it belongs to the progress lines.
    ChildProcess::Exit exit =
        runShell("echo out; printf 'one\\r\\ntwo\\n' >&2; printf last >&2; exit 3", lines);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.code, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "last"}));

    lines.clear();
    exit = runShell("kill -SEGV $$", lines);
    EXPECT_FALSE(exit.exited);
    EXPECT_EQ(exit.signal, SIGSEGV);
}

// The child has this process's environment, with the words it is given in
// place of the same names or besides them.
TEST(ChildProcess, TheChildGetsTheEnvironmentItIsGiven) {
    setenv("QX_CHILD_KEPT", "kept", 1);
    setenv("QX_CHILD_SET", "old", 1);
    ChildProcess child;
    std::string error;
    ASSERT_TRUE(
        child.start({"/bin/sh", "-c", "echo $QX_CHILD_KEPT $QX_CHILD_SET $QX_CHILD_NEW >&2"}, error,
                    {"QX_CHILD_SET=new", "QX_CHILD_NEW=added"}))
        << error;
    std::vector<std::string> lines;
    child.wait([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"kept new added"}));
    EXPECT_STREQ(std::getenv("QX_CHILD_SET"), "old");
    unsetenv("QX_CHILD_KEPT");
    unsetenv("QX_CHILD_SET");
}

TEST(ChildProcess, AMissingProgramIsReported) {
    ChildProcess child;
    std::string error;
    EXPECT_FALSE(child.start({"/nonexistent/engine", "slice"}, error));
    EXPECT_NE(error.find("/nonexistent/engine"), std::string::npos) << error;
    EXPECT_FALSE(child.start({}, error));
}

TEST(ChildProcess, KillEndsTheWholeGroup) {
    ChildProcess child;
    std::string error;
    // The shell leaves a grandchild holding standard error open.
    ASSERT_TRUE(child.start({"/bin/sh", "-c", "sleep 60 & echo started >&2; wait"}, error));
    bool killed = false;
    const ChildProcess::Exit exit = child.wait([&](const std::string& line) {
        if (line == "started" && !killed) {
            child.kill();
            killed = true;
        }
    });
    EXPECT_TRUE(killed);
    EXPECT_EQ(exit.signal, SIGKILL);
}

} // namespace
