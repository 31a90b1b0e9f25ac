/*
 * Tests the logging layer. A sink set with setLogSink receives each text and its level in place of
 * standard output, and a null sink sends texts back to standard output. The chosen level filters
 * what is written, level names parse in any case, and QX_ASSERT logs its file and line at error
 * level and then runs its recovery statement. Captured collects what the sink receives. SinkScope
 * installs the capture and undoes it on scope exit, so a test that stops early cannot leave later
 * tests captured or filtered.
 */
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLoader.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace qxmesh;

namespace {

// Sink user data; texts and levels are appended together, so index i of both vectors describes the
// same call.
struct Captured {
    std::mutex mutex;
    std::vector<std::string> texts;
    std::vector<LogLevel> levels;
};

// Matches the sink signature: casts user back to Captured and appends under the lock, because the
// threaded test calls it from four threads at once.
void capture(LogLevel level, const char* text, void* user) {
    auto* c = static_cast<Captured*>(user);
    std::lock_guard<std::mutex> lock(c->mutex);
    c->texts.emplace_back(text);
    c->levels.push_back(level);
}

// Restores standard output and the level however a test ends.
struct SinkScope {
    // The level is read in the member initialiser before the sink is installed, so any setLogLevel
    // inside the test is undone by the destructor.
    explicit SinkScope(Captured& c) : m_level(logLevel()) { setLogSink(capture, &c); }
    ~SinkScope() {
        // Removes the sink first, then restores the saved level; a test that changed the level
        // therefore cannot leak it.
        setLogSink(nullptr, nullptr);
        setLogLevel(m_level);
    }
    LogLevel m_level;
};

// Each way out of a failed check: what the function returned and how far a
// loop around it came.
const int kCheckLine = __LINE__ + 2; // the line of the check below
int returnsOnNull(const int* p) {
    QX_ASSERT(p, return -1);
    return *p;
}

// Sums the values, letting the check's recovery statement act on this loop: {1, -2, 3, -4, 5} with
// stopAtFirst false skips both negatives and gives 9, while {1, -2, 3} with true stops at -2 and
// gives 1. The unbraced if/else relies on QX_ASSERT(...); being one statement so the else binds to
// the outer if.
int loopsPastNegatives(const std::vector<int>& values, bool stopAtFirst) {
    int sum = 0;
    for (int v : values) {
        if (stopAtFirst)
            QX_ASSERT(v >= 0, break);
        else
            QX_ASSERT(v >= 0, continue);
        sum += v;
    }
    return sum;
}

} // namespace

TEST(Log, SinkReceivesLibraryDiagnosticsAndNothingReachesStdout) {
    Captured captured;
    testing::internal::CaptureStdout();
    {
        SinkScope scope(captured);
        // A .txt path is rejected before any file is opened, returning -1, and an .stl extension
        // makes loadSlcModel return false; each failure emits one diagnostic.
        EXPECT_EQ(MeshLoader::saveMesh("/nowhere/part.txt",
                                       {{std::make_shared<Mesh>(), Matrix4::identity}}, true,
                                       nullptr, nullptr),
                  -1);
        EXPECT_FALSE(MeshLoader::loadSlcModel("part.stl", nullptr, nullptr));
    }
    // Read after the scope ends, so empty stdout shows nothing leaked while the sink was set.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Texts reach the sink exactly as formatted: the first has no trailing newline and the second
    // has one.
    const std::vector<std::string> expected = {"File(/nowhere/part.txt) Is Not STL/OBJ File!",
                                               "Unsupport slc file ext (stl)\n"};
    EXPECT_EQ(captured.texts, expected);
}

TEST(Log, NullSinkRestoresStdoutAndTextsAreNotCut) {
    Captured captured;
    setLogSink(capture, &captured);
    // A null function clears the sink even when a user pointer is passed.
    setLogSink(nullptr, &captured);
    const std::string longText(5000, 'x');
    testing::internal::CaptureStdout();
    logText("%d:%s|\n", 7, longText.c_str());
    // Flushed so stdio-buffered bytes are in the capture before it is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "7:" + longText + "|\n");
    EXPECT_TRUE(captured.texts.empty());
}

// 4 threads write 200 texts of about 720 characters each, 800 in all. Every text must parse on its
// own, keep its thread's order and end exactly one character, the newline, after the padding, so
// no text was split or mixed with another.
TEST(Log, TextsFromManyThreadsArriveWhole) {
    Captured captured;
    SinkScope scope(captured);
    const std::string padding(700, '.');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &padding] {
            for (int i = 0; i < 200; ++i)
                logText("thread %d line %d %s\n", t, i, padding.c_str());
        });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(captured.texts.size(), 800u);
    std::vector<int> next(4, 0);
    for (const std::string& text : captured.texts) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(text.c_str(), "thread %d line %d", &t, &i), 2) << text;
        ASSERT_TRUE(t >= 0 && t < 4);
        EXPECT_EQ(i, next[t]++) << "each thread's texts keep their order";
        EXPECT_EQ(text.size(), text.find(padding) + padding.size() + 1) << text;
    }
}

// A text is written when its level is as severe as the chosen one or more,
// with its level; the one-argument call writes at info.
TEST(Log, OnlyTextsAtTheChosenLevelOrMoreSevereAreWrittenWithTheirLevel) {
    // Listed from most to least severe; the level <= chosen tests rely on the enum keeping that
    // order.
    const LogLevel all[] = {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug};
    for (LogLevel chosen : all) {
        SCOPED_TRACE(logLevelName(chosen));
        Captured captured;
        SinkScope scope(captured);
        setLogLevel(chosen);
        std::vector<LogLevel> expected;
        for (LogLevel level : all) {
            logAt(level, "%s %d\n", logLevelName(level), 1);
            if (level <= chosen)
                expected.push_back(level);
            EXPECT_EQ(logWanted(level), level <= chosen);
        }
        logText("plain\n");
        // logText writes at info, so "plain" appears only when the chosen level is Info or Debug.
        if (chosen != LogLevel::Error && chosen != LogLevel::Warning)
            expected.push_back(LogLevel::Info);
        EXPECT_EQ(captured.levels, expected);
        // Bounded by both sizes so that a size mismatch, already reported above, cannot index past
        // either vector.
        for (size_t i = 0; i < captured.texts.size() && i < expected.size(); ++i) {
            if (captured.texts[i] != "plain\n") {
                EXPECT_EQ(captured.texts[i], std::string(logLevelName(expected[i])) + " 1\n");
            }
        }
    }
}

TEST(Log, LevelNamesAreReadInAnyCaseAndOthersLeaveTheLevelAlone) {
    const struct {
        const char* name;
        bool known;
        LogLevel level;
    } cases[] = {
        {"error", true, LogLevel::Error},  {"WARNING", true, LogLevel::Warning},
        {"Info", true, LogLevel::Info},    {"debug", true, LogLevel::Debug},
        {"", false, LogLevel::Info},       {"warn", false, LogLevel::Info},
        {"debug ", false, LogLevel::Info}, {"3", false, LogLevel::Info},
        {nullptr, false, LogLevel::Info},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        // Starts at Info so that a rejected name shows the level left unchanged.
        LogLevel level = LogLevel::Info;
        EXPECT_EQ(parseLogLevel(c.name, level), c.known);
        EXPECT_EQ(level, c.level);
        if (c.known) {
            EXPECT_STRCASEEQ(logLevelName(level), c.name);
        }
    }
}

// A failed check logs where it failed at error level, even when only errors
// are written, and recovers through its action; a check that holds is silent.
TEST(Log, AFailedCheckLogsItsPlaceAndRecovers) {
    Captured captured;
    SinkScope scope(captured);
    setLogLevel(LogLevel::Error);
    const int seven = 7;
    EXPECT_EQ(returnsOnNull(&seven), 7);
    EXPECT_TRUE(captured.texts.empty());
    EXPECT_EQ(returnsOnNull(nullptr), -1);
    ASSERT_EQ(captured.texts.size(), 1u);
    EXPECT_EQ(captured.levels[0], LogLevel::Error);
    // kCheckLine counts on the QX_ASSERT in returnsOnNull being exactly two lines below it, so
    // adding or removing a line between them moves the expected place. find is used because the
    // text may carry more of the path before the file name.
    const std::string place = "LogTest.cpp:" + std::to_string(kCheckLine) + ": ";
    EXPECT_NE(captured.texts[0].find(place + "assertion failed: p\n"), std::string::npos)
        << captured.texts[0];

    // `continue` and `break` act on the caller's loop.
    captured.texts.clear();
    // 9 = 1 + 3 + 5, with two failed checks logged.
    EXPECT_EQ(loopsPastNegatives({1, -2, 3, -4, 5}, false), 9);
    EXPECT_EQ(captured.texts.size(), 2u);
    // Stops at -2 with sum 1, adding a third failure text.
    EXPECT_EQ(loopsPastNegatives({1, -2, 3}, true), 1);
    EXPECT_EQ(captured.texts.size(), 3u);
    EXPECT_NE(captured.texts[2].find("assertion failed: v >= 0\n"), std::string::npos);
}
