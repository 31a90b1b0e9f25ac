// Whether a job's models fit the machine, as the slicer program and the
// application both judge it.

#include "engine/qxslicer/src/ModelsFit.h"

#include "engine/qxslicer/src/ConfigParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace qxslicer;

namespace {

// A plate of 220 x 220 mm around its middle, 220 mm high, first layer 0.3 mm.
slicer_config_t machine() {
    slicer_config_t cfg;
    ConfigParser().set_default(cfg);
    cfg.platform.sizeX = 220;
    cfg.platform.sizeY = 220;
    cfg.platform.sizeZ = 220;
    cfg.platform.centerX = 0;
    cfg.platform.centerY = 0;
    cfg.firstLayerHeight = 0.3f;
    cfg.modelTransform.enable = false;
    return cfg;
}

FitBox box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return FitBox{{x0, y0, z0}, {x1, y1, z1}};
}

TEST(ModelsFit, EveryWayBeyondTheMachineIsJudgedAtOnce) {
    struct Case {
        const char* what;
        std::vector<FitBox> boxes;
        bool x, y, high, thin;
    };
    const Case cases[] = {
        {"inside", {box(-10, -10, 0, 10, 10, 20)}, false, false, false, false},
        {"touching the edges and the top",
         {box(-110, -110, 0, 110, 110, 220)},
         false,
         false,
         false,
         false},
        {"half off in X", {box(100, -10, 0, 120, 10, 20)}, true, false, false, false},
        {"larger than the machine", {box(-150, -150, 0, 150, 150, 300)}, true, true, true, false},
        {"two models, each off another side",
         {box(-120, -10, 0, -100, 10, 20), box(-10, 100, 0, 10, 120, 20)},
         true,
         true,
         false,
         false},
        // The part below the plate is not printed: it may be the wider.
        {"sunk, wide beneath the plate",
         {box(-150, -10, -4, 150, 10, 20)},
         false,
         false,
         false,
         false},
        {"standing clear of the plate", {box(-10, -10, 5, 10, 10, 25)}, false, false, false, false},
        {"sunk but too tall", {box(-10, -10, -4, 10, 10, 230)}, false, false, true, false},
        {"all below the first layer's middle",
         {box(-10, -10, -20, 10, 10, 0.1f)},
         false,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ModelsFit fit = judgeModelsFit(c.boxes, machine(), false);
        EXPECT_EQ(fit.side[0].beyond, c.x);
        EXPECT_EQ(fit.side[1].beyond, c.y);
        EXPECT_EQ(fit.tooHigh, c.high);
        EXPECT_EQ(fit.tooThin, c.thin);
        EXPECT_EQ(fit.fits(), !(c.x || c.y || c.high || c.thin));
    }
}

TEST(ModelsFit, TheVerdictNamesTheReachOfAllStandingModelsAndThePlate) {
    slicer_config_t cfg = machine();
    cfg.platform.centerX = 5; // a plate moved right, as beside a second nozzle
    cfg.platform.sizeX = 200;
    const ModelsFit fit = judgeModelsFit(
        {box(-120, -10, 0, -100, 10, 20), box(90, 0, 0, 110, 5, 230), box(-300, 0, -1, 300, 1, 1)},
        cfg, false);
    EXPECT_TRUE(fit.side[0].beyond);
    EXPECT_FLOAT_EQ(fit.side[0].low, -120);
    EXPECT_FLOAT_EQ(fit.side[0].high, 110);
    EXPECT_FLOAT_EQ(fit.side[0].plateLow, -95);
    EXPECT_FLOAT_EQ(fit.side[0].plateHigh, 105);
    EXPECT_FALSE(fit.side[1].beyond);
    EXPECT_TRUE(fit.tooHigh);
    EXPECT_FLOAT_EQ(fit.top, 230);
    EXPECT_FLOAT_EQ(fit.height, 220);
}

// A list of layer heights may give the first layer another height: thinness
// is then left to the slicing.
TEST(ModelsFit, ALayerListLeavesThinnessAlone) {
    const std::vector<FitBox> thin = {box(-10, -10, 0, 10, 10, 0.1f)};
    EXPECT_TRUE(judgeModelsFit(thin, machine(), false).tooThin);
    EXPECT_FALSE(judgeModelsFit(thin, machine(), true).tooThin);
}

// Shrinkage compensation grows the models about their middle before they are
// judged: a model that fits may reach beyond the plate once grown.
TEST(ModelsFit, ShrinkageCompensationGrowsAboutTheModelsMiddle) {
    slicer_config_t cfg = machine();
    EXPECT_FALSE(shrinkageScale(cfg, {box(0, 0, 0, 10, 10, 10)}).active);
    cfg.modelTransform.enable = true;
    cfg.modelTransform.scaleX = 1.1f;
    cfg.modelTransform.scaleY = 1.0f;
    cfg.modelTransform.scaleZ = 1.05f;
    const std::vector<FitBox> models = {box(0, -10, 0, 100, 10, 200), box(100, -10, 0, 108, 10, 4)};
    const ShrinkageScale scale = shrinkageScale(cfg, models);
    ASSERT_TRUE(scale.active);
    EXPECT_FLOAT_EQ(scale.centre[0], 54);
    EXPECT_FLOAT_EQ(scale.centre[1], 0);
    const FitBox grown = scaledBox(models[1], scale);
    EXPECT_FLOAT_EQ(grown.min[0], 54 + 46 * 1.1f);
    EXPECT_FLOAT_EQ(grown.max[0], 54 + 54 * 1.1f);
    EXPECT_FLOAT_EQ(grown.min[1], -10);
    EXPECT_FLOAT_EQ(grown.max[2], 4 * 1.05f);
    EXPECT_TRUE(judgeModelsFit(models, cfg, false).fits());
    std::vector<FitBox> placed;
    for (const FitBox& b : models) {
        placed.push_back(scaledBox(b, scale));
    }
    const ModelsFit fit = judgeModelsFit(placed, cfg, false);
    EXPECT_TRUE(fit.side[0].beyond);
    EXPECT_FALSE(fit.tooHigh); // 210 mm
}

// A tower's foot flares out to its base and is cut in the middle of the first
// layer; where both extruders print, the engine builds its own round tower
// without a foot; none where the program leaves the tower out.
TEST(ModelsFit, TowerFeetAreWhereTheFirstLayerCutsThem) {
    slicer_config_t cfg = machine();
    cfg.primeTower.enable = true;
    cfg.primeTower.combinedTower = true;
    cfg.primeTower.posX0 = 50;
    cfg.primeTower.posY0 = -20;
    cfg.primeTower.outerSize0 = 15;
    cfg.primeTower.bottomSizeRatio0 = 25.0f / 15.0f;
    cfg.primeTower.bottomGradient0 = 5;
    cfg.primeTower.posX1 = -50;
    cfg.primeTower.posY1 = 0;
    cfg.primeTower.outerSize1 = 10;
    cfg.primeTower.bottomSizeRatio1 = 1;
    // The foot rises 10 tan 5 degrees = 0.875 mm; at 0.15 mm it is 25 -
    // 10 x 0.15 / 0.875 wide.
    const float cut = 25 - 10 * 0.15f / (10 * std::tan(5 * 3.14159265f / 180));
    struct Case {
        const char* what;
        TowerFacts facts;
        bool two, spiral;
        float top;
        std::vector<float> widths;
    };
    const Case cases[] = {
        {"one extruder", {}, false, false, 20, {cut}},
        {"two towers", {}, true, false, 20, {cut, 10}},
        {"models lower than the foot", {}, false, false, 0.5f, {25 - 10 * 0.15f / 0.5f}},
        {"both extruders: the engine's", {true, false, SmallBase::Unknown}, true, false, 20, {15}},
        {"one model after another", {false, true, SmallBase::Unknown}, false, false, 20, {}},
        {"a spiral", {}, false, true, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cfg.primeTower.combinedTower = !c.two;
        cfg.spiralize.vaseMode = c.spiral;
        const std::vector<FitBox> feet = towerFeet(cfg, c.facts, c.top);
        ASSERT_EQ(feet.size(), c.widths.size());
        const float centres[2][2] = {{50, -20}, {-50, 0}};
        for (std::size_t i = 0; i < feet.size(); ++i) {
            EXPECT_NEAR(feet[i].max[0] - feet[i].min[0], c.widths[i], 1e-3f);
            EXPECT_NEAR(feet[i].max[1] - feet[i].min[1], c.widths[i], 1e-3f);
            EXPECT_FLOAT_EQ((feet[i].min[0] + feet[i].max[0]) / 2, centres[i][0]);
            EXPECT_FLOAT_EQ((feet[i].min[1] + feet[i].max[1]) / 2, centres[i][1]);
        }
    }
    cfg.primeTower.enable = false;
    EXPECT_TRUE(towerFeet(cfg, {}, 20).empty());
}

// A tower is judged with what the engine lays round it for certain: a raft
// that pushes it over the edge is named, so is a foot over the edge itself;
// the models are judged by their boxes as before.
TEST(ModelsFit, ATowerIsJudgedWithWhatIsLaidRoundIt) {
    slicer_config_t cfg = machine();
    cfg.primeTower.enable = true;
    cfg.primeTower.combinedTower = true;
    cfg.primeTower.outerSize0 = 15;
    cfg.primeTower.bottomSizeRatio0 = 1; // no foot: 15 mm wide on the plate
    cfg.preExtrude.enable = false;
    cfg.raft.margin = 5;
    const std::vector<FitBox> models = {box(-10, -10, 0, 10, 10, 20)};
    struct Case {
        const char* what;
        bool raft;
        float x, y;
        bool beyondX, beyondY, foot;
    };
    // The raft reaches 4.8 mm out: a tower's middle may stand 110 - 7.5 - 4.8 = 97.7 mm out.
    const Case cases[] = {
        {"no raft, at the edge", false, 102.5f, 0, false, false, false},
        {"a raft, at its limit", true, 97.7f, 0, false, false, false},
        {"a raft, 0.1 mm over", true, 97.8f, 0, true, false, false},
        {"a raft, in the front corner", true, -97.8f, -97.8f, true, true, false},
        {"the foot itself over", true, 103, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cfg.raft.enable = c.raft;
        cfg.primeTower.posX0 = c.x;
        cfg.primeTower.posY0 = c.y;
        const ModelsFit fit = judgeModelsFit(models, cfg, false);
        ASSERT_TRUE(fit.towers.any);
        EXPECT_EQ(fit.towers.side[0].beyond, c.beyondX);
        EXPECT_EQ(fit.towers.side[1].beyond, c.beyondY);
        EXPECT_EQ(fit.towers.footBeyond, c.foot);
        EXPECT_EQ(fit.towers.surround, c.raft ? Surround::Raft : Surround::None);
        EXPECT_FALSE(fit.side[0].beyond);
        EXPECT_EQ(fit.fits(), !(c.beyondX || c.beyondY));
    }
    cfg.raft.enable = true;
    cfg.primeTower.posX0 = 100;
    cfg.primeTower.posY0 = 0;
    const ModelsFit fit = judgeModelsFit(models, cfg, false);
    EXPECT_FLOAT_EQ(fit.towers.reach, 4.8f);
    EXPECT_FLOAT_EQ(fit.towers.side[0].low, 100 - 7.5f - 4.8f);
    EXPECT_FLOAT_EQ(fit.towers.side[0].high, 100 + 7.5f + 4.8f);
    EXPECT_FLOAT_EQ(fit.towers.side[0].plateHigh, 110);
}

} // namespace
