#include "gcode/src/PiecewiseEstimate.h"

#include "gcode/src/GcodeConsume.h"
#include "gcode/src/TimeConsume.h"

#include "GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace graph;
using gcodetest::randomStep;

namespace {

// Records held directly in a store: moves, and a plain record where `plain`
// says so.
class RunBuilder {
public:
    RunBuilder() : m_store(std::make_shared<GcodeCommandStore>()) {}

    void move(const G1Command& move) { m_store->commands.push_back(GcodeCommand(move)); }
    void plain() { m_store->commands.push_back(GcodeCommand()); }
    GcodeCommandSpan span() const { return GcodeCommandSpan(m_store, 0, m_store->commands.size()); }

private:
    std::shared_ptr<GcodeCommandStore> m_store;
};

// One planner per extruder through the whole run, in order: the time the
// pieces must give bit for bit.
double oneByOne(const GcodeCommandSpan& run, const GTimeParam& param) {
    TimeConsume planners[2] = {TimeConsume(param), TimeConsume(param)};
    for (const GcodeCommand& command : run) {
        if (!command.isG1())
            continue;
        const G1Command move = command.g1();
        if (move.e >= 0.0)
            planners[move.extruder == 2 ? 1 : 0].plan(move);
    }
    return double(planners[0].calculate()) + double(planners[1].calculate());
}

// Paths as slicers write them, and worse: long and short moves, slow and
// fast, feed-only lines, retractions, layer steps, plain lines between.
void randomPaths(RunBuilder& run, std::mt19937& rng, int count, int extruder, G1Command& at) {
    std::uniform_int_distribution<int> kind(0, 11);
    std::uniform_real_distribution<float> feed(60.0f, 12000.0f);
    for (int i = 0; i < count; ++i) {
        const int k = kind(rng);
        at.extruder = extruder;
        if (k == 10) {
            run.plain();
            continue;
        }
        randomStep(rng, k, at);
        // k == 11 repeats the position with a new feed only.
        at.e += k == 9 ? -1.0 : (k == 11 ? 0.0 : 0.05);
        at.feed = feed(rng);
        run.move(at);
    }
}

} // namespace

TEST(PiecewiseEstimate, TimesEveryRunAsOnePlannerDoes) {
    // Pieces of a few dozen records, so that every kind of run crosses many
    // piece boundaries: settled and unsettled blocks, pieces without a move
    // of one extruder, positions not yet known at the start.
    GTimeParam slowCorners;
    slowCorners.minPlannerSpeed = 0.05f;
    slowCorners.jerkXY = 10.0f;
    struct Case {
        const char* name;
        GTimeParam param;
        std::function<void(RunBuilder&)> make;
    };
    const Case cases[] = {
        {"random paths", slowCorners,
         [](RunBuilder& run) {
             std::mt19937 rng(11);
             G1Command at{0, 0, 0.2f, 0, 3000, 2, 12};
             randomPaths(run, rng, 6000, 2, at);
         }},
        {"two extruders taking turns, one idle for long stretches", GTimeParam(),
         [](RunBuilder& run) {
             std::mt19937 rng(5);
             G1Command right{0, 0, 0.2f, 0, 3000, 2, 12};
             G1Command left{50, 0, 0.2f, 0, 3000, 1, 12};
             for (int turn = 0; turn < 12; ++turn) {
                 randomPaths(run, rng, turn % 3 == 0 ? 900 : 40, 2, right);
                 randomPaths(run, rng, turn % 4 == 1 ? 700 : 3, 1, left);
             }
         }},
        {"a long stretch of short fast moves that never settles", GTimeParam(),
         [](RunBuilder& run) {
             G1Command at{0, 0, 0.2f, 0, 6000, 2, 12};
             run.move(at);
             for (int i = 1; i <= 3000; ++i) {
                 at.x = float(i % 2) * 0.05f;
                 at.y = float(i) * 0.02f;
                 at.e += 0.001;
                 at.feed = i % 500 == 0 ? 120.0f : 30000.0f;
                 run.move(at);
             }
         }},
        {"moves before every axis is known", GTimeParam(),
         [](RunBuilder& run) {
             G1Command at{FLT_MAX, FLT_MAX, 5.0f, 0, FLT_MAX, 2, 12};
             for (int i = 0; i < 200; ++i)
                 run.move(at); // G1 Z5, then feed and filament only
             at.x = 10.0f;
             at.y = 10.0f;
             run.move(at);
             std::mt19937 rng(7);
             randomPaths(run, rng, 2000, 2, at);
         }},
        {"retractions below zero filament at the start", GTimeParam(),
         [](RunBuilder& run) {
             G1Command at{0, 0, 0.2f, -2.0, 1800, 2, 12};
             for (int i = 0; i < 300; ++i) {
                 at.x = float(i);
                 run.move(at);
             }
             at.e = 0.0;
             std::mt19937 rng(9);
             randomPaths(run, rng, 2000, 2, at);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunBuilder run;
        c.make(run);
        const double expected = oneByOne(run.span(), c.param);
        EXPECT_GT(expected, 0.0);
        for (size_t pieceRecords : {7u, 64u, 500u, 100000u}) {
            SCOPED_TRACE(pieceRecords);
            double seconds = -1.0;
            ASSERT_TRUE(PiecewiseEstimate::plan(run.span(), c.param, seconds, pieceRecords));
            EXPECT_EQ(seconds, expected);
        }
    }
}

TEST(PiecewiseEstimate, LeavesARunToOnePlannerWhenAPieceMissesItsCarry) {
    // One planner that never knew Z ignores a move's climb from 5 to 6 (no
    // known start); a piece's replay of that step sees both heights and
    // would plan another block. The pieces see it and give the run back.
    RunBuilder run;
    run.move(G1Command{0, 0, FLT_MAX, 0, 1800, 2, 12}); // G1 X0 Y0 before any Z
    run.move(G1Command{0, 0, 5.0f, 0, 1800, 2, 12});    // G1 Z5: goes nowhere known
    run.move(G1Command{0, 0, 6.0f, 1, 1800, 2, 12});    // G1 Z6 E1
    std::mt19937 rng(3);
    G1Command at{0, 0, 6.0f, 1, 1800, 2, 12};
    randomPaths(run, rng, 300, 2, at);
    double seconds = -1.0;
    EXPECT_FALSE(PiecewiseEstimate::plan(run.span(), GTimeParam(), seconds, 3));
    EXPECT_EQ(seconds, -1.0);
    EXPECT_TRUE(PiecewiseEstimate::plan(run.span(), GTimeParam(), seconds, 1000));
    EXPECT_EQ(seconds, oneByOne(run.span(), GTimeParam()));
}

TEST(PiecewiseEstimate, AJobOfOneLongRunKeepsItsEstimate) {
    // A job without layer marks is one run; long enough, the estimate plans
    // it in pieces on several cores, to the same minutes and filament.
    RunBuilder run;
    std::mt19937 rng(21);
    G1Command right{0, 0, 0.2f, 0, 3000, 2, 12};
    G1Command left{50, 0, 0.2f, 0, 3000, 1, 12};
    for (int turn = 0; turn < 10; ++turn) {
        randomPaths(run, rng, 30000, 2, right);
        randomPaths(run, rng, 2000, 1, left);
    }
    const GcodeConsume consume(run.span(), GTimeParam());
    EXPECT_EQ(consume.getTimeConsume(),
              static_cast<float>(oneByOne(run.span(), GTimeParam()) / 60.0));
    EXPECT_GT(consume.getExtrusionConsume(1), 0.0f);
    EXPECT_GT(consume.getExtrusionConsume(2), 0.0f);
}
