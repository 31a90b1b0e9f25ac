/*
 * Tests for X3gParser::loadX3g. Each test writes X3G bytes built by the shared helpers into a
 * temporary job.x3g and checks what comes back: the result code, the layers with their runs and
 * heights, each move's fields, and the text printed to standard output. Every test except the
 * missing-file check goes through load, so all of them capture printed messages the same way.
 */
#include "gcode/src/X3gParser.h"

#include "gcode/src/GcodeStructure.h"

#include "GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// Everything one load yields: the parser's return code, its layers, what it printed, and the file
// it read.
struct Loaded {
    int result = 0;
    std::vector<LayerCommand> layers;
    std::string output;
    std::string path;
};

// The progress callback and its context go together or not at all; with no log, both are null.
Loaded load(const TempDir& dir, const std::string& bytes, ProgressLog* log = nullptr) {
    Loaded loaded;
    loaded.path = writeIn(dir, "job.x3g", bytes);
    // Capture starts before the call so that any error message the parser prints ends up in
    // output.
    testing::internal::CaptureStdout();
    loaded.result =
        X3gParser().loadX3g(loaded.path, loaded.layers, log ? &ProgressLog::record : nullptr, log);
    loaded.output = testing::internal::GetCapturedStdout();
    return loaded;
}

} // namespace

TEST(X3gParser, ReadsQueuedMovesIntoOneRun) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 155; ++i)
        bytes += x3gMoveMm(float(i), 2.0f, 0.2f, 0.01 * (i + 1));
    // Other known commands are passed over by their length.
    bytes += std::string{char(137), char(0)} + std::string{char(136), 0, 3, 1, 2, 3};
    Loaded loaded = load(dir, bytes);
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(loaded.layers.size(), 1u);
    ASSERT_EQ(loaded.layers[0].size(), 1u);
    const GcodeCommandSpan& run = loaded.layers[0][0].commands;
    EXPECT_FLOAT_EQ(loaded.layers[0][0].height, 0.2f);
    // All 155 moves fall in one run of one layer, since none changes Z and no message splits them;
    // the two trailing commands add no record.
    ASSERT_EQ(run.size(), 155u);
    for (size_t i = 0; i < run.size(); ++i) {
        // Records read from X3G carry no source text and no line number.
        EXPECT_EQ(run.text(i), "");
        EXPECT_EQ(run.line(i), 0);
    }
    const G1Command last = run[154].g1();
    EXPECT_NEAR(last.x, 154.0f, 0.01f);
    EXPECT_NEAR(last.y, 2.0f, 0.01f);
    EXPECT_NEAR(last.z, 0.2f, 0.001f);
    EXPECT_NEAR(last.e, 1.55, 0.01);     // whole steps
    EXPECT_FLOAT_EQ(last.feed, 3000.0f); // 3200 × 0.9375
    EXPECT_EQ(last.extruder, 2);
    EXPECT_EQ(last.structure, GS_OTHER);
}

TEST(X3gParser, DisplayMessagesMakeLayersRunsAndSupport) {
    TempDir dir;
    // Moves 0 and 1 form the first run at Z 0.2. The layer: message opens a second run with height
    // 0.3 in the same layer. The rise to Z 0.5 opens the second layer. The support markers tag
    // only the move between them, and the closing command 153 adds no move.
    const std::string bytes =
        x3gMoveMm(0, 0, 0.2f, 1) + x3gMessage("e_ratio:1.5") + x3gMoveMm(1, 0, 0.2f, 2) +
        x3gMessage("layer:0.3") + x3gMessage(";support-start") + x3gMoveMm(2, 0, 0.5f, 3) +
        x3gMessage(";support-end") + x3gMoveMm(3, 0, 0.5f, 4) + x3gMessage("hello", 153);
    Loaded loaded = load(dir, bytes);
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(loaded.layers.size(), 2u);
    ASSERT_EQ(loaded.layers[0].size(), 2u);
    EXPECT_FLOAT_EQ(loaded.layers[0][0].height, 0.2f);
    EXPECT_FLOAT_EQ(loaded.layers[0][1].height, 0.3f);
    ASSERT_EQ(loaded.layers[1].size(), 1u);
    EXPECT_FLOAT_EQ(loaded.layers[1][0].height, 0.45f);
    const std::vector<G1Command> m = moves(loaded.layers);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[2].structure, GS_SUPPORT);
    EXPECT_EQ(m[3].structure, GS_OTHER);
}

TEST(X3gParser, ChoosesExtruderAndKindOfEachMove) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> extruders;
        std::vector<int> kinds;
        std::vector<double> e;
    };
    // Each case lists, per move, the extruder, the structure kind and E in millimetres. Here
    // -962752 A steps read as E 10000, a ratio of 96.2752 steps per millimetre with the sign
    // turned. The relative case uses the same ratio, so two steps of 96 give 192/96.2752. E
    // falling from 5 to 4 counts as a retraction, and climbing back counts as travel.
    const Case cases[] = {
        {"absolute A steps", x3gMove(0, 0, 80, -962752, 0), {2}, {GS_OTHER}, {10000.0}},
        {"unchanged axes follow the tool",
         x3gSetTool(1) + x3gMoveMm(0, 0, 0.2f, 0, 5) + x3gMoveMm(5, 0, 0.2f, 0, 5),
         {1, 1},
         {GS_OTHER, GS_TRAVEL},
         {5, 5}},
        {"retraction keeps the extruder's position",
         x3gMoveMm(0, 0, 0.2f, 5) + x3gMoveMm(1, 0, 0.2f, 4) + x3gMoveMm(2, 0, 0.2f, 5),
         {2, 2, 2},
         {GS_OTHER, GS_RETRACTION, GS_TRAVEL},
         {5, 4, 5}},
        {"moves before extrusion keep E",
         x3gMoveMm(0, 0, 0.2f) + x3gMessage(";support-start") + x3gMoveMm(1, 0, 0.2f),
         {2, 2},
         {GS_OTHER, GS_SUPPORT},
         {0, 0}},
        {"relative steps add up",
         x3gMove(0, 0, 80, -96, 0, 3200, 1 << 3) + x3gMove(10, 0, 80, -96, 0, 3200, 1 << 3) +
             x3gMove(20, 0, 80, 0, -192, 3200, 1 << 4),
         {2, 2, 1},
         {GS_OTHER, GS_OTHER, GS_OTHER},
         {96 / 96.2752, 192 / 96.2752, 192 / 96.2752}},
        {"leading moves take the first extruding extruder",
         x3gSetTool(1) + x3gMoveMm(0, 0, 0.2f) + x3gMoveMm(5, 0, 0.2f) + x3gMoveMm(9, 0, 0.2f, 1) +
             x3gMoveMm(9, 9, 0.2f, 1, 2),
         {2, 2, 2, 1},
         {GS_OTHER, GS_OTHER, GS_OTHER, GS_OTHER},
         {0, 0, 1, 2}},
        {"repeated points leave one",
         x3gMoveMm(0, 0, 0.2f, 1) + x3gMoveMm(0, 0, 0.2f, 1) + x3gMoveMm(0, 0, 0.2f, 2),
         {2, 2},
         {GS_OTHER, GS_OTHER},
         {1, 2}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded loaded = load(dir, c.bytes);
        ASSERT_EQ(loaded.result, 0);
        const std::vector<G1Command> m = moves(loaded.layers);
        // A repeated point is dropped, so fewer moves can come back than were written: the last
        // case writes three and gets two.
        ASSERT_EQ(m.size(), c.extruders.size());
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].extruder, c.extruders[i]) << "move " << i;
            EXPECT_EQ(m[i].structure, c.kinds[i]) << "move " << i;
            EXPECT_NEAR(m[i].e, c.e[i], 0.01) << "move " << i; // whole steps
        }
    }
}

TEST(X3gParser, RefusesUnknownAndTruncatedCommands) {
    TempDir dir;
    const std::string move = x3gMoveMm(1, 2, 0.2f, 1);
    struct Case {
        const char* name;
        std::string bytes;
        std::string message; // after the path is known
    };
    // Offset 32 is where the bad command starts, right after the one move. Only the text before
    // '(' is compared, since the path follows in parentheses.
    const Case cases[] = {
        {"command 146", move + std::string(1, char(146)), "Unknown x3g Command 146 At 32"},
        {"unknown tool command", move + std::string{char(136), 0, char(99)},
         "Unknown x3g Command 136 At 32"},
        {"move cut short", move + move.substr(0, 20), "Truncated x3g File"},
        {"message without its end", move + x3gMessage("layer:0.3").substr(0, 8),
         "Truncated x3g File"},
        {"tool command cut short", move + std::string{char(136), 0, 3, 1}, "Truncated x3g File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded loaded = load(dir, c.bytes);
        // A refused file yields -1 and no layers, not even the move read before the bad command.
        EXPECT_EQ(loaded.result, -1);
        EXPECT_TRUE(loaded.layers.empty());
        EXPECT_EQ(loaded.output.substr(0, loaded.output.find('(')), c.message);
    }
    std::vector<LayerCommand> layers;
    testing::internal::CaptureStdout();
    EXPECT_EQ(X3gParser().loadX3g(dir.file("none.x3g"), layers, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fail To Open x3g File(" + dir.file("none.x3g") + ")!\n");
}

TEST(X3gParser, ReadsAFullLengthTextWithoutItsZero) {
    // 64 bytes of text and no zero byte: the text ends there and the next
    // byte is the next command.
    TempDir dir;
    // Padded with spaces to the full 64 bytes so that no zero byte ends the text; the height is
    // still read as 0.3.
    std::string text = "layer:0.3";
    text.resize(64, ' ');
    Loaded loaded = load(dir, x3gMessage(text) + x3gMoveMm(1, 1, 0.3f, 1));
    ASSERT_EQ(loaded.result, 0);
    ASSERT_EQ(loaded.layers.size(), 2u);
    EXPECT_FLOAT_EQ(loaded.layers[1][0].height, 0.3f);
    EXPECT_EQ(loaded.layers[1][0].commands.size(), 1u);
}

TEST(X3gParser, ReportsEachPercentOnceInOrder) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 500; ++i)
        bytes += x3gMoveMm(float(i % 50), 1, 0.2f, 0.1 * i);
    ProgressLog log;
    Loaded loaded = load(dir, bytes, &log);
    ASSERT_EQ(loaded.result, 0);
    ASSERT_FALSE(log.values.empty());
    // Strictly rising values mean no percent is reported twice.
    EXPECT_GT(log.values.front(), 0);
    for (size_t i = 1; i < log.values.size(); ++i)
        EXPECT_GT(log.values[i], log.values[i - 1]);
    EXPECT_EQ(log.values.back(), 100);
}
