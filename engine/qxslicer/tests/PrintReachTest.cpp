// How far the engine lays a raft, a brim or a skirt beyond the outline of
// the print's first layer, as the slicer program and the application both
// count it.

#include "engine/qxslicer/src/PrintReach.h"

#include "engine/qxslicer/src/ConfigParser.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qxslicer;

namespace {

// A raft of 5 mm, a brim of 13 lines of 0.4 mm, a skirt 5 mm out of
// 1.6 mm lines at least 120 mm long; none switched on.
slicer_config_t settings() {
    slicer_config_t cfg;
    ConfigParser().set_default(cfg);
    cfg.raft.enable = false;
    cfg.raft.margin = 5;
    cfg.brim.state = 1; // none
    cfg.brim.margin = 5;
    cfg.brim.spaceToModel = 0;
    cfg.pathWidth = 0.4f;
    cfg.preExtrude.enable = false;
    cfg.preExtrude.margin = 5;
    cfg.preExtrude.pathWidth = 1.6f;
    cfg.preExtrude.length0 = 120;
    cfg.preExtrude.length1 = 120;
    cfg.wipeExtrude.enable = false;
    return cfg;
}

TEST(PrintReach, EachSurroundReachesAsTheEngineLaysIt) {
    using Set = std::function<void(slicer_config_t&)>;
    struct Case {
        const char* what;
        Set set;
        SmallBase smallBase;
        float outline; // mm round the first layer
        Surround surround;
        float least, most;
    };
    const Case cases[] = {
        {"nothing", [](slicer_config_t&) {}, SmallBase::Unknown, 0, Surround::None, 0, 0},
        // The outermost raft path runs 0.2 mm inside the margin.
        {"a raft", [](slicer_config_t& c) { c.raft.enable = true; }, SmallBase::Unknown, 0,
         Surround::Raft, 4.8f, 5},
        {"a raft before a brim and a skirt",
         [](slicer_config_t& c) {
             c.raft.enable = true;
             c.brim.state = 0;
             c.preExtrude.enable = true;
         },
         SmallBase::Unknown, 0, Surround::Raft, 4.8f, 5},
        // 13 lines of 0.4 mm: the middle of the last at 5 mm.
        {"a brim", [](slicer_config_t& c) { c.brim.state = 0; }, SmallBase::No, 0, Surround::Brim,
         5, 5},
        {"a brim off its model by 1 mm, lines of 0.6 mm for 3.1 mm",
         [](slicer_config_t& c) {
             c.brim.state = 0;
             c.brim.spaceToModel = 1;
             c.brim.margin = 3.1f;
             c.pathWidth = 0.6f;
         },
         SmallBase::No, 0, Surround::Brim, 4.3f, 4.3f},
        {"a brim only for small bases, a small one", [](slicer_config_t& c) { c.brim.state = 2; },
         SmallBase::Yes, 0, Surround::Brim, 5, 5},
        {"a brim only for small bases, none small", [](slicer_config_t& c) { c.brim.state = 2; },
         SmallBase::No, 0, Surround::None, 0, 0},
        // Not known yet: certain is only the lesser, possible the greater.
        {"a brim only for small bases, not known", [](slicer_config_t& c) { c.brim.state = 2; },
         SmallBase::Unknown, 0, Surround::None, 0, 5},
        {"a brim for small bases or else a skirt, not known",
         [](slicer_config_t& c) {
             c.brim.state = 2;
             c.preExtrude.enable = true;
         },
         SmallBase::Unknown, 100, Surround::Brim, 5, 5.8f},
        // One loop round a 100 mm outline: 100 + 2 pi 5.8 = 136 mm.
        {"a skirt round a long outline", [](slicer_config_t& c) { c.preExtrude.enable = true; },
         SmallBase::No, 100, Surround::Skirt, 5.8f, 5.8f},
        // Round a 20 mm square: 116 mm, then 126 more.
        {"a skirt round a small outline", [](slicer_config_t& c) { c.preExtrude.enable = true; },
         SmallBase::No, 80, Surround::Skirt, 5.8f, 7.4f},
        // Round a point: 36 + 46 + 57 mm.
        {"a skirt round a point", [](slicer_config_t& c) { c.preExtrude.enable = true; },
         SmallBase::No, 0, Surround::Skirt, 5.8f, 9.0f},
        {"a skirt of no length asked",
         [](slicer_config_t& c) {
             c.preExtrude.enable = true;
             c.preExtrude.length0 = c.preExtrude.length1 = 0;
         },
         SmallBase::No, 0, Surround::Skirt, 5.8f, 5.8f},
        {"a purge line at the edge instead of a skirt",
         [](slicer_config_t& c) {
             c.preExtrude.enable = true;
             c.wipeExtrude.enable = true;
         },
         SmallBase::No, 0, Surround::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slicer_config_t cfg = settings();
        c.set(cfg);
        const PrintReach reach = printReach(cfg, c.smallBase, c.outline);
        EXPECT_EQ(reach.surround, c.surround);
        EXPECT_NEAR(reach.least, c.least, 1e-4f);
        EXPECT_NEAR(reach.most, c.most, 1e-4f);
    }
}

// A skirt asked to be longer than any plate holds stops at a thousand loops
// instead of counting on.
TEST(PrintReach, AnEndlessSkirtStopsCounting) {
    slicer_config_t cfg = settings();
    cfg.preExtrude.enable = true;
    cfg.preExtrude.pathWidth = 0.001f;
    cfg.preExtrude.margin = 0;
    cfg.preExtrude.length0 = 1e9f;
    const PrintReach reach = printReach(cfg, SmallBase::No, 0);
    EXPECT_FLOAT_EQ(reach.least, 0.0005f);
    EXPECT_NEAR(reach.most, 999.5f * 0.001f, 1e-4f);
}

} // namespace
