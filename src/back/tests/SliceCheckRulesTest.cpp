/*
 * Unit tests for the pure checks in SliceCheckRules, each fed a hand-built SliceProfile,
 * DatMachine and SliceSceneFacts: which extruders count as used, the dual X range, thin top and
 * bottom, over-temperature, one-at-a-time printing (blockers, clearances, overlaps), growth after
 * slicing, and the raft-or-brim question flow with applyAddition. The helpers machine() and
 * using_() build the machine and scene that most cases start from.
 */
#include "src/back/SliceCheckRules.h"

#include "engine/src/SliceProfile.h"
#include "src/back/DataMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts from the base defaults, then sets the 250 nozzle limit that the over-temperature cases
// compare against.
DatMachine machine() {
    DatMachine m{};
    DataMgr::initMachineBase(m);
    m.id = 900;
    m.nozzleTempLimit = 250;
    return m;
}

// Marks each side as both used and carrying models; frameMode 1 is the duplicate print and 2 takes
// the larger clearance of both sides, as the tests below rely on.
SliceSceneFacts using_(bool right, bool left, int frameMode = 0) {
    SliceSceneFacts s;
    s.usedRight = s.modelRight = right;
    s.usedLeft = s.modelLeft = left;
    s.frameMode = frameMode;
    return s;
}

// The value the checks return when nothing blocks or overlaps.
constexpr TextId kNone = TextId(-1);

} // namespace

TEST(SliceCheckRules, RaftAndBrimCountTheirExtruderAsUsed) {
    struct Case {
        bool raft;
        int raftSide;
        int brimMode;
        int brimSide;
        bool right, left;
    };
    const Case cases[] = {
        {false, 2, 1, 2, true, false}, // neither raft nor brim
        {true, 2, 1, 0, true, true},   // a raft on the left
        {false, 2, 1, 2, true, false}, // a left raft switched off
        {false, 0, 0, 2, true, true},  // a brim on the left
        {false, 0, 1, 2, true, false}, // brim mode 1 is no brim
        {true, 0, 1, 0, true, false},  // a raft with the models
    };
    // In these cases, extruder type 2 puts the raft or brim on the left, 0 keeps it with the
    // models, and brim mode 0 means a brim while mode 1 means none.
    for (const Case& c : cases) {
        SliceProfile p;
        p.raftEnable = c.raft;
        p.raftExtruderType = c.raftSide;
        p.brimMode = c.brimMode;
        p.brimExtruderType = c.brimSide;
        bool right = false, left = false;
        // The scene uses only the right side, so left can only become true through an enabled raft
        // or brim.
        SliceCheckRules::extruderUsedEx(p, using_(true, false), right, left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(left, c.left);
    }
}

TEST(SliceCheckRules, DoubleXRangeNeedsSpacingNormalModeAndBothSides) {
    DatMachine m = machine();
    const SliceProfile p;
    // With dualExtraX at its base value, no X-range difference exists and the fit shift is 0.
    EXPECT_FALSE(SliceCheckRules::hasDblExtruderSizeDiffX(p, m, using_(true, true)));
    EXPECT_EQ(SliceCheckRules::rawFitDx(p, m, using_(true, true)), 0);
    m.dualExtraX = 30;
    EXPECT_TRUE(SliceCheckRules::hasDblExtruderSizeDiffX(p, m, using_(true, true)));
    // A 30 extra X range gives a shift of half of it, negated: -15.
    EXPECT_EQ(SliceCheckRules::rawFitDx(p, m, using_(true, true)), -15);
    // The difference counts only with both sides used and in normal frame mode; frame mode 1 also
    // turns it off.
    EXPECT_FALSE(SliceCheckRules::hasDblExtruderSizeDiffX(p, m, using_(true, false)));
    EXPECT_FALSE(SliceCheckRules::hasDblExtruderSizeDiffX(p, m, using_(true, true, 1)));
}

TEST(SliceCheckRules, ThinTopAndBottom) {
    struct Case {
        float layer, first;
        float topCnt, bottomCnt;
        bool thin;
        float top, bottom;
    };
    // Top is layer height times top count, and bottom is first layer plus layer height times the
    // remaining bottom layers, e.g. 0.15 + 0.1 × 1 = 0.25. A count of 0 gives a thickness of 0,
    // which is never reported thin.
    const Case cases[] = {
        {0.2f, 0.2f, 2, 2, false, 0.4f, 0.4f}, // 0.2 x 2 is not under 0.4
        {0.2f, 0.2f, 1, 2, true, 0.2f, 0.4f},
        {0.2f, 0.3f, 3, 0, false, 0.6f, 0},  // no bottom at all never counts
        {0.1f, 0.15f, 0, 2, true, 0, 0.25f}, // nor does no top
        {0.1f, 0.27f, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SliceProfile p;
        p.layerHeight = c.layer;
        p.firstLayerHeight = c.first;
        p.fillTopSolidCnt = c.topCnt;
        p.fillBottomSolidCnt = c.bottomCnt;
        // Preset to -1 so the test sees both outputs written, even when the result is 0.
        float top = -1, bottom = -1;
        EXPECT_EQ(SliceCheckRules::isTopBottomThin(p, top, bottom), c.thin);
        EXPECT_FLOAT_EQ(top, c.top);
        EXPECT_FLOAT_EQ(bottom, c.bottom);
    }
}

TEST(SliceCheckRules, OverTemperatureOnlyForUsedSidesAndActiveLists) {
    const DatMachine m = machine();
    SliceProfile p;
    p.extruderTemp0 = 240;
    p.extruderTemp1 = 260;
    // Right at 240 is within the 250 limit, but left at 260 is over; only a used side is checked.
    EXPECT_FALSE(SliceCheckRules::isOverTemp(p, m, using_(true, false)));
    EXPECT_TRUE(SliceCheckRules::isOverTemp(p, m, using_(false, true)));

    p.extruderTemp1 = 240;
    // The third value, 255, is over the 250 limit for the right side's per-layer list.
    p.layerExtruderTemps0 = {{3, 9, 255}};
    // The list is not sent while per-layer temperatures are off.
    EXPECT_FALSE(SliceCheckRules::isOverTemp(p, m, using_(true, true)));
    p.layerTempsEnable = true;
    // With per-layer temperatures on, list 0 counts against the right side only, so a left-only
    // scene passes.
    EXPECT_TRUE(SliceCheckRules::isOverTemp(p, m, using_(true, false)));
    EXPECT_FALSE(SliceCheckRules::isOverTemp(p, m, using_(false, true)));
    // A value equal to the limit is not over it.
    p.layerExtruderTemps0 = {{3, 9, 250}};
    EXPECT_FALSE(SliceCheckRules::isOverTemp(p, m, using_(true, true)));
}

// Each step adds one more blocker, and the reported message moves to the newly added one, so the
// prime tower outranks a second used side, which outranks the wall, which outranks a pause.
TEST(SliceCheckRules, OneAtATimeBlockersInOrder) {
    SliceProfile p;
    SliceSceneFacts s = using_(true, false);
    EXPECT_EQ(SliceCheckRules::seqBlocker(p, s), kNone);
    p.layerPauses = {5};
    EXPECT_EQ(SliceCheckRules::seqBlocker(p, s), TextId::MsgPrintingOneTimeNotSupportPause);
    p.wallEnable = true;
    EXPECT_EQ(SliceCheckRules::seqBlocker(p, s), TextId::MsgPrintingOneTimeNotSupportWall);
    p.brimMode = 0;
    p.brimExtruderType = 2; // the brim brings in the left side
    EXPECT_EQ(SliceCheckRules::seqBlocker(p, s), TextId::MsgPrintingOneTimeNotSupportUse);
    s.primeTowerCnt = 1;
    EXPECT_EQ(SliceCheckRules::seqBlocker(p, s), TextId::MsgPrintingOneTimeNotSupportWiping);
}

TEST(SliceCheckRules, OneAtATimeClearancesAndHeight) {
    DatMachine m = machine();
    m.seqMarginX[0] = 30;
    m.seqMarginY[0] = 20;
    m.seqMarginX[1] = 40;
    m.seqMarginY[1] = 10;
    m.gantryHeight = 25;

    SliceProfile p;
    p.pathWidth = 0.4f;
    p.brimMode = 1;
    // Right-only printing takes index 0 of the margins; maximum height is the gantry height, 25.
    auto l = SliceCheckRules::seqLimits(p, m, using_(true, false), 100);
    EXPECT_FLOAT_EQ(l.clearanceX, 30);
    EXPECT_FLOAT_EQ(l.clearanceY, 20);
    EXPECT_FLOAT_EQ(l.maxHeight, 25);

    l = SliceCheckRules::seqLimits(p, m, using_(false, true), 100);
    EXPECT_FLOAT_EQ(l.clearanceX, 40);
    EXPECT_FLOAT_EQ(l.clearanceY, 10);
    // Frame mode 2 takes the larger of each axis: X 40 from the left, Y 20 from the right.
    l = SliceCheckRules::seqLimits(p, m, using_(true, true, 2), 100);
    EXPECT_FLOAT_EQ(l.clearanceX, 40);
    EXPECT_FLOAT_EQ(l.clearanceY, 20);

    // A brim of round(5 / 0.4) = 13 rings past the first path; a raft of
    // 5 + 1.5. The wider one counts.
    p.brimMode = 0;
    p.brimMargin = 5;
    l = SliceCheckRules::seqLimits(p, m, using_(true, false), 100);
    // 13 rings of 0.4 plus one more path width adds 5.6 to the 30 margin.
    EXPECT_FLOAT_EQ(l.clearanceX, 30 + 13 * 0.4f + 0.4f);
    p.raftEnable = true;
    p.raftMargin = 5;
    p.raftBottomPathWidth = 1.5f;
    p.raftBottomHeight = 0.4f;
    p.raftMiddleHeight = 0.3f;
    p.raftMiddleCnt = 1;
    p.raftTopHeight = 0.2f;
    p.raftTopCnt = 2;
    l = SliceCheckRules::seqLimits(p, m, using_(true, false), 100);
    EXPECT_FLOAT_EQ(l.clearanceX, 30 + 13 * 0.4f + 1.5f);
    // The raft lowers the height limit by its thickness: 0.4 + 0.3 × 1 + 0.2 × 2 = 1.1.
    EXPECT_FLOAT_EQ(l.maxHeight, 25 - 1.1f);

    // Growing models meet the gantry earlier.
    p.raftEnable = false;
    p.shrinkageOffsetZ = 0.01f;
    l = SliceCheckRules::seqLimits(p, m, using_(true, false), 100);
    // With the last argument at 100, a Z shrinkage offset of 0.01 grows the model by 1, so the
    // limit drops to 24.
    EXPECT_NEAR(l.maxHeight, 25 - 0.01f * 100, 1e-4);
}

TEST(SliceCheckRules, OneAtATimeOverlaps) {
    SliceProfile p;
    p.pathWidth = 0.4f;
    p.preExtrudeEnable = true;
    p.preExtrudeMargin = 5;
    p.brimMode = 2;
    // The second argument is the spacing being tested; 10.3 is too close for a pre-extrusion
    // margin of 5.
    EXPECT_EQ(SliceCheckRules::seqOverlap(p, 10.3f), TextId::MsgPreExtrusionsModelsOverlap);
    EXPECT_EQ(SliceCheckRules::seqOverlap(p, 10.5f), kNone); // brim mode 2 never overlaps
    p.preExtrudeEnable = false;
    p.raftEnable = true;
    p.raftMargin = 5;
    p.raftBottomPathWidth = 1.5f;
    // A raft of margin 5 with a 1.5 bottom path overlaps at a spacing of 11.
    EXPECT_EQ(SliceCheckRules::seqOverlap(p, 11), TextId::MsgRaftsModelsOverlapMake);
    p.raftEnable = false;
    p.brimMode = 0;
    p.brimMargin = 5;
    // For a brim of margin 5 with 0.4 paths, the overlap threshold lies between 10.7 and 10.9.
    EXPECT_EQ(SliceCheckRules::seqOverlap(p, 10.7f), TextId::MsgBrimsModelsOverlapMake);
    EXPECT_EQ(SliceCheckRules::seqOverlap(p, 10.9f), kNone);
}

TEST(SliceCheckRules, GrowthAfterTheFeatures) {
    SliceProfile p;
    engine::SliceProfile e{};
    p.zHopHeight = 0.8f;
    // Travel lift mode 1 keeps the Z hop out of the growth even though zHopHeight is set.
    e.config.travel.travelLift = 1; // never lifts
    auto g = SliceCheckRules::slicedGrowth(p, e);
    EXPECT_EQ(g.gz, 0);
    EXPECT_EQ(g.gm, 0);
    EXPECT_EQ(g.sx, 1);

    e.config.travel.travelLift = 2;
    p.fuzzyEnable = true;
    p.fuzzyThickness = 0.3f;
    p.offsetEnable = true;
    p.offsetOuter = 0.1f;
    p.supportLineHorzExpansion = 1;
    p.shrinkageOffsetX = 0.02f;
    p.shrinkageOffsetZ = 0.01f;
    // With lifting on, gz takes the 0.8 hop, and gm is fuzzy 0.3 plus outer offset 0.1 = 0.4. The
    // Y scale follows the X shrinkage (1.02), and the Z scale multiplies 1.01 by 1.02.
    g = SliceCheckRules::slicedGrowth(p, e);
    EXPECT_FLOAT_EQ(g.gz, 0.8f);
    EXPECT_FLOAT_EQ(g.gm, 0.4f);
    EXPECT_FLOAT_EQ(g.gs, 1.1f);
    EXPECT_FLOAT_EQ(g.sy, 1.02f);
    EXPECT_FLOAT_EQ(g.sz, 1.01f * 1.02f);
}

TEST(SliceCheckRules, RaftOrBrimQuestionsInOrderWithTheirSkips) {
    using Addition = SliceCheckRules::Addition;
    struct Case {
        const char* what;
        bool ditto;
        bool wall;
        bool treeSupports;
        // Running past the scripted answers yields -1, which stands for a closed box.
        std::vector<int> answers; // 1 yes for the yes-no question; 0, 1, 2 for the others
        std::vector<TextId> asked;
        Addition result;
    };
    const TextId ditto = TextId::MsgRaftSuggestedAddPrinting;
    const TextId walls = TextId::MsgRaftBrimSuggestedFixingWalls;
    const TextId tree = TextId::MsgRaftBrimSuggestedFixingTreelike;
    const Case cases[] = {
        {"raft for the duplicate print skips the rest",
         true,
         true,
         true,
         {1},
         {ditto},
         Addition::Raft},
        {"no raft, then a brim for the walls skips the supports",
         true,
         true,
         true,
         {0, 1},
         {ditto, walls},
         Addition::Brim},
        {"ignoring the walls still asks about the supports",
         false,
         true,
         true,
         {2, 0},
         {walls, tree},
         Addition::Raft},
        {"closing the walls' box counts as ignoring it",
         false,
         true,
         true,
         {-1, 1},
         {walls, tree},
         Addition::Brim},
        {"nothing to hold", false, false, false, {}, {}, Addition::None},
    };
    DatMachine m{};
    DataMgr::initMachineBase(m);
    // independentX is set on the machine used by every case below.
    m.independentX = true;
    for (const Case& c : cases) {
        SliceProfile p;
        p.wallEnable = c.wall;
        // Frame mode 1 is the duplicate print that prompts the raft question; three supports stand
        // for tree supports.
        SliceSceneFacts s = using_(true, false, c.ditto ? 1 : 0);
        s.supportCnt = c.treeSupports ? 3 : 0;
        std::vector<TextId> asked;
        std::size_t next = 0;
        // Records each question asked, then returns the next scripted answer; the yes-no callback
        // treats only 1 as yes.
        const auto answer = [&](TextId id) {
            asked.push_back(id);
            return next < c.answers.size() ? c.answers[next++] : -1;
        };
        // The first callback answers the yes-no question and the second the three-way choices;
        // both feed the same script.
        const Addition a = SliceCheckRules::chooseRaftOrBrim(
            p, m, s, [&](TextId id) { return answer(id) == 1; }, answer);
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(a, c.result) << c.what;
    }

    // A raft or brim already there asks nothing.
    SliceProfile p;
    p.wallEnable = true;
    p.brimMode = 0;
    SliceSceneFacts s = using_(false, true);
    s.supportCnt = 1;
    int questions = 0;
    // The comma operator counts the question and then answers 0, i.e. no.
    const auto count = [&questions](TextId) { return ++questions, 0; };
    EXPECT_EQ(SliceCheckRules::chooseRaftOrBrim(
                  p, m, s, [&](TextId id) { return count(id) != 0; }, count),
              Addition::None);
    EXPECT_EQ(questions, 0);

    // The addition goes on the models' extruder.
    SliceCheckRules::applyAddition(p, Addition::Raft, s);
    EXPECT_TRUE(p.raftEnable);
    EXPECT_EQ(p.raftExtruderType, 2);
}
