/*
 * Checks the print-time and filament estimates. TimeConsume takes moves one at a time through
 * plan(), and calculate() returns seconds. GcodeConsume takes parsed layers, a span of moves or
 * three header values; it reports time in minutes, so the tests multiply by 60, and filament in
 * metres per extruder. Jobs are either written as G-code text and parsed with the shared helper
 * parseGcode, or built as bare moves with at() and runOf() when no text is needed.
 */
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/TimeConsume.h"

#include "GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace graph;
using namespace gcodetest;

namespace {

// A move to (x, y, z) with filament position e and feed in mm/min, on extruder 2 and with
// structure 12.
G1Command at(float x, float y, float z, double e, float feed) {
    return G1Command{x, y, z, e, feed, 2, 12};
}

// A run of moves held directly in a store.
GcodeCommandSpan runOf(const std::vector<G1Command>& moves) {
    // The span covers the whole store, from index 0 to its size, so every move given becomes one
    // record of a single run.
    auto store = std::make_shared<GcodeCommandStore>();
    for (const G1Command& move : moves)
        store->commands.push_back(GcodeCommand(move));
    return GcodeCommandSpan(store, 0, store->commands.size());
}

} // namespace

TEST(TimeConsume, TimesAMoveAsATrapezoid) {
    // 100 mm at 100 mm/s, acceleration 800 (the X limit), entering at the
    // safe speed 10 and leaving at the minimum planner speed 2.
    TimeConsume planner{GTimeParam()};
    // The first move only sets the start point; the second makes the single timed block.
    planner.plan(at(0, 0, 0.2f, 0, 6000));
    planner.plan(at(100, 0, 0.2f, 0, 6000));
    // Trace: going from 10 to 100 mm/s at 800 takes 0.1125 s over 6.1875 mm. Going from 100 down
    // to 2 takes 0.1225 s over 6.2475 mm. The 87.565 mm left cruise for 0.87565 s, 1.11065 s in
    // all.
    EXPECT_NEAR(planner.calculate(), 1.11065f, 1e-4f);

    // The same two moves written as text must give the same time through the parser and
    // GcodeConsume, which reports minutes.
    const GcodeConsume consume(parseGcode("G1 X0 Y0 Z0.2 F6000\nG1 X100 Y0 Z0.2 F6000\n"),
                               GTimeParam());
    EXPECT_NEAR(consume.getTimeConsume() * 60.0f, 1.11065f, 1e-4f);
}

TEST(GcodeConsume, TimesOnlyMovesThatGoSomewhere) {
    struct Case {
        const char* name;
        const char* text;
        float seconds;
    };
    // A repeated point is a zero-length block and adds no time. A move made while E sits at -1
    // adds none either. With no F the axis limits alone cap the speed, so the same 100 mm takes
    // less time than at 100 mm/s. A comment, M104 or M108 between two moves leaves the timed block
    // unchanged.
    const Case cases[] = {
        {"one move only sets the position", "G1 X0 Y0 Z0.2 F6000\n", 0.0f},
        {"a repeated position adds nothing",
         "G1 X0 Y0 Z0.2 F6000\nG1 X100 Y0 Z0.2\nG1 X100 Y0 Z0.2\n", 1.11065f},
        {"moves retracted below zero filament do not count",
         "G1 X0 Y0 Z0.2 F6000\nG1 E-1\nG1 X100 Y0 Z0.2\n", 0.0f},
        {"a feed never given is held by the axis limits", "G1 X0 Y0 Z0.2\nG1 X100\n", 0.692337f},
        {"plain lines and tool changes are not moves",
         "G1 X0 Y0 Z0.2 F6000\nM104 S200\n;structure:wall\nM108 T0\nG1 X100\n", 1.11065f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is parsed afresh and timed with the default limits.
        const GcodeConsume consume(parseGcode(c.text), GTimeParam());
        EXPECT_NEAR(consume.getTimeConsume() * 60.0f, c.seconds, 1e-4f);
    }
}

// Filament is the sum of E gains. With a G92 reset between them, 5 + 3 = 8 mm. Going 5, back to 4,
// up to 5 and on to 6 counts 6 mm, because a retraction must be won back before new filament
// counts. Going from -1 up to 2 counts only the 2 mm above zero. With two extruders each keeps its
// own E: the right goes 0 to 5 and later 5 to 6, the left 0 to 3. Across layers, runs and an
// extrude ratio, E1 to E3 still counts 3 mm.
TEST(GcodeConsume, AddsFilamentByExtruder) {
    struct Case {
        const char* name;
        const char* text;
        float right; // ExtruderType 2, metres
        float left;  // ExtruderType 1, metres
    };
    const Case cases[] = {
        {"G92 loses nothing", "G1 X0 Y0 Z0.2\nG1 X10 E5\nG92 E0\nG1 X20 E3\n", 0.008f, 0},
        {"retraction and unretraction", "G1 X0 Y0 Z0.2\nG1 X10 E5\nG1 E4\nG1 E5\nG1 X20 E6\n",
         0.006f, 0},
        {"a retraction before extrusion", "G1 X0 Y0 Z0.2\nG1 E-1\nG1 X10 E2\n", 0.002f, 0},
        {"two extruders", "G1 X0 Y0 Z0.2\nG1 X10 E5\nM108 T1\nG1 X20 E3\nM108 T0\nG1 X0 E6\n",
         0.006f, 0.003f},
        {"across layers and runs",
         ";layer:0.2\nG1 X0 Y0 Z0.2 E1\n;extrude_ratio:1.1\nG1 X5 E2\n;layer:0.2\nG1 X10 E3\n",
         0.003f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GcodeConsume consume(parseGcode(c.text), GTimeParam());
        EXPECT_NEAR(consume.getExtrusionConsume(2), c.right, 1e-7f);
        // Extruder 0 reports the same total as extruder 2 in every case.
        EXPECT_NEAR(consume.getExtrusionConsume(0), c.right, 1e-7f);
        EXPECT_NEAR(consume.getExtrusionConsume(1), c.left, 1e-7f);
    }
}

TEST(GcodeConsume, AbsoluteAndRelativeJobsAgree) {
    // One job of two layers with a retraction and a G92, written with absolute
    // extrusion and again with relative extrusion and partly relative moves.
    const char* absolute = "G90\nM82\nG92 E0\nG1 Z0.2 F1200\nG1 X0 Y0 F3000\n"
                           "G1 X20 Y0 E1.0 F1800\nG1 X20 Y20 E2.0\nG1 E1.2 F2400\n"
                           "G1 X0 Y20 F6000\nG1 E2.0 F2400\nG1 X0 Y0 E3.0 F1800\n"
                           ";layer:0.2\nG92 E0\nG1 Z0.4\nG1 X20 Y0 E1.5\n";
    // The relative text reaches the same points. G91 makes later X, Y and Z words offsets and M83
    // makes E words amounts, so +1.0 +1.0 -0.8 +0.8 +1.0 lands on the absolute 1.0, 2.0, 1.2, 2.0
    // and 3.0. On the second layer, Z0.2 under G91 lifts 0.2 to the absolute Z0.4.
    const char* relative = "G90\nM83\nG1 Z0.2 F1200\nG1 X0 Y0 F3000\n"
                           "G1 X20 Y0 E1.0 F1800\nG91\nG1 X0 Y20 E1.0\nG1 E-0.8 F2400\n"
                           "G1 X-20 F6000\nG1 E0.8 F2400\nG1 Y-20 E1.0 F1800\n"
                           ";layer:0.2\nG92 E0\nG1 Z0.2\nG90\nM83\nG1 X20 Y0 E1.5\n";
    const std::vector<LayerCommand> a = parseGcode(absolute);
    const std::vector<LayerCommand> r = parseGcode(relative);

    const std::vector<G1Command> pathA = moves(a);
    const std::vector<G1Command> pathR = moves(r);
    // Comparing point by point needs the same number of moves on both sides.
    ASSERT_EQ(pathA.size(), pathR.size());
    for (size_t i = 0; i < pathA.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(pathA[i].x, pathR[i].x);
        EXPECT_FLOAT_EQ(pathA[i].y, pathR[i].y);
        EXPECT_FLOAT_EQ(pathA[i].z, pathR[i].z);
        // e is a double, so it is compared within 1e-6 rather than in float steps.
        EXPECT_NEAR(pathA[i].e, pathR[i].e, 1e-6);
        EXPECT_FLOAT_EQ(pathA[i].feed, pathR[i].feed);
        EXPECT_EQ(pathA[i].structure, pathR[i].structure);
    }

    const GcodeConsume consumeA(a, GTimeParam());
    const GcodeConsume consumeR(r, GTimeParam());
    // 3 mm on the first layer and 1.5 mm on the second.
    EXPECT_NEAR(consumeA.getExtrusionConsume(2), 0.0045f, 1e-7f);
    EXPECT_NEAR(consumeR.getExtrusionConsume(2), 0.0045f, 1e-7f);
    EXPECT_GT(consumeA.getTimeConsume(), 0.0f);
    // Equal paths and feeds must plan to the same time.
    EXPECT_NEAR(consumeR.getTimeConsume(), consumeA.getTimeConsume(), 1e-6f);
}

TEST(GcodeConsume, KeepsHeaderValuesAsGiven) {
    // This constructor keeps the header's time and two filament totals as given: 1.25 is reported
    // for extruder 1, and 12.345 for 2 and for 0.
    const GcodeConsume consume(61.5f, 1.25f, 12.345f);
    EXPECT_EQ(consume.getTimeConsume(), 61.5f);
    EXPECT_EQ(consume.getExtrusionConsume(1), 1.25f);
    EXPECT_EQ(consume.getExtrusionConsume(2), 12.345f);
    EXPECT_EQ(consume.getExtrusionConsume(0), 12.345f);
    // It still carries the default limits, whose acceleration is 2000.
    EXPECT_EQ(consume.param().acceleration, 2000.0f);
}

TEST(GcodeConsume, SumsLongRunsWithoutDrift) {
    // 200,000 moves of 0.05 mm filament each: 10 m, where float sums drift
    // by a fifth of a percent. The time is 200,000 equal blocks.
    std::vector<G1Command> moves;
    // The bound is inclusive: 200,001 moves, the first only a start. That leaves 200,000 blocks of
    // 10 mm, X alternating between 0 and 10, each adding 0.05 mm of filament, 10,000 mm = 10 m.
    for (int i = 0; i <= 200000; ++i)
        moves.push_back(at(float(i % 2) * 10.0f, 0, 0.2f, 0.05 * i, 600));
    const GcodeConsume consume(runOf(moves), GTimeParam());
    EXPECT_NEAR(consume.getExtrusionConsume(2), 10.0f, 1e-5f);

    // "one" plans four moves, three blocks; "four" plans five moves, four blocks. Their difference
    // is the time one more middle block adds, which each block of the long run should take.
    TimeConsume one{GTimeParam()};
    one.plan(moves[0]);
    one.plan(moves[1]);
    one.plan(moves[2]);
    one.plan(moves[3]);
    TimeConsume four{GTimeParam()};
    for (int i = 0; i < 5; ++i)
        four.plan(moves[size_t(i)]);
    const float perBlock = four.calculate() - one.calculate();
    // Minutes are turned back to seconds and divided per block, then matched within a relative
    // 1e-4.
    EXPECT_NEAR(consume.getTimeConsume() * 60.0f / 200000.0f, perBlock, perBlock * 1e-4f);
}

TEST(TimeConsume, TimesTheSameWhenItDropsFinishedBlocks) {
    // Random moves: short and long, slow and fast, up and down, filament only.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> feed(60.0f, 12000.0f);
    std::vector<G1Command> moves;
    G1Command p = at(0, 0, 0.2f, 0, 3000);
    for (int i = 0; i < 20000; ++i) {
        const int k = kind(rng);
        randomStep(rng, k, p);
        // Kind 9 retracts 1 mm; every other kind feeds 0.05 mm.
        p.e += k == 9 ? -1.0 : 0.05;
        p.feed = feed(rng);
        moves.push_back(p);
    }
    GTimeParam param;
    param.minPlannerSpeed = 0.05f;
    param.jerkXY = 10.0f;
    // The three planners differ only in the second constructor argument, from 2 up to 2^30, so
    // their totals must not depend on it.
    TimeConsume kept(param, size_t(1) << 30), dropped(param, 2), some(param, 100);
    for (const G1Command& move : moves) {
        kept.plan(move);
        dropped.plan(move);
        some.plan(move);
    }
    const float total = kept.calculate();
    EXPECT_GT(total, 0.0f);
    EXPECT_FLOAT_EQ(dropped.calculate(), total);
    EXPECT_FLOAT_EQ(some.calculate(), total);
}

TEST(TimeConsume, UnsoundLimitsGiveAFiniteTime) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        // Only captureless lambdas convert to this function pointer, so NaN and infinity reach
        // them as arguments.
        void (*change)(GTimeParam&, float nan, float inf);
    };
    const Case cases[] = {
        {"no acceleration", [](GTimeParam& p, float, float) { p.acceleration = 0; }},
        {"no axis accelerations",
         [](GTimeParam& p, float, float) {
             for (float& a : p.maxAcceleration)
                 a = 0;
         }},
        {"no feed rates",
         [](GTimeParam& p, float, float) {
             p.minFeedRate = 0;
             for (float& f : p.maxFeedRate)
                 f = 0;
         }},
        {"all zero",
         [](GTimeParam& p, float, float) {
             // Every field is zero, including both four-entry per-axis arrays.
             p = GTimeParam{0, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0, 0, 0};
         }},
        {"not a number",
         [](GTimeParam& p, float nan, float) {
             p = GTimeParam{nan, nan, {nan, nan, nan, nan}, nan, {nan, nan, nan, nan}, nan,
                            nan, nan};
         }},
        {"infinite",
         [](GTimeParam& p, float, float inf) {
             p = GTimeParam{inf, inf, {inf, inf, inf, inf}, inf, {inf, inf, inf, inf}, inf,
                            inf, inf};
         }},
        {"negative",
         [](GTimeParam& p, float, float) {
             p.acceleration = -5;
             p.jerkXY = -1;
         }},
    };
    // Moves with feeds of 0, never given and huge, in all axes.
    const std::vector<LayerCommand> layers = parseGcode(
        "G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 X10 Y10 F0 E2\nG1 X20 F1e30\nG1 Z5 E3\nG1 E4\nG1 X0 Y0\n");
    // Each case starts from the defaults and changes only what its lambda sets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GTimeParam param;
        c.change(param, nan, inf);
        const GcodeConsume consume(layers, param);
        EXPECT_TRUE(std::isfinite(consume.getTimeConsume()));
        // Time must stay finite and above zero however unsound the limits are.
        EXPECT_GT(consume.getTimeConsume(), 0.0f);
        // Filament ignores the limits: E rises through 1, 2, 3 and 4, so 4 mm.
        EXPECT_NEAR(consume.getExtrusionConsume(2), 0.004f, 1e-7f);
    }
}

TEST(TimeConsume, FarCoordinatesGiveAFiniteTime) {
    TimeConsume planner{GTimeParam()};
    // From -3e38 to 3e38 is 6e38 mm, past FLT_MAX, so the distance itself overflows float.
    planner.plan(at(-3e38f, 0, 0.2f, 0, FLT_MAX));
    planner.plan(at(3e38f, 0, 0.2f, 0, FLT_MAX));
    planner.plan(at(3e38f, 1e38f, 0.2f, 1e30, 1200));
    planner.plan(at(0, 0, 0.2f, 0, 1200));
    const float seconds = planner.calculate();
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_GE(seconds, 0.0f);
}
