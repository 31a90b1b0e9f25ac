// The bands of a list of layer heights: where each begins, and the engine
// run whose layers meet it.

#include "engine/program/src/LayerBandPlanner.h"

#include "engine/program/src/SliceJob.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

using namespace qxslicer;

namespace {

// (height, first model layer, layer count, bottom), all in µm but the layers.
struct Expected {
    int height;
    int firstModelLayer;
    int layerCount;
    int bottom;
};

// The bands are the expected ones, and each band's run meets it.
void expectBands(const std::vector<LayerBand>& bands, const std::vector<Expected>& expected) {
    ASSERT_EQ(bands.size(), expected.size());
    for (std::size_t k = 0; k < bands.size(); ++k) {
        SCOPED_TRACE("band " + std::to_string(k));
        const LayerBand& b = bands[k];
        EXPECT_EQ(b.height, expected[k].height);
        EXPECT_EQ(b.firstModelLayer, expected[k].firstModelLayer);
        EXPECT_EQ(b.layerCount, expected[k].layerCount);
        EXPECT_EQ(b.bottom, expected[k].bottom);
        if (k == 0) {
            continue;
        }
        // The run's layers end where the band begins, its first layer no
        // thinner than needed and no thicker than two of the band's.
        EXPECT_EQ(b.firstHeight + (b.firstEngineLayer - 1) * b.height, b.bottom);
        EXPECT_GT(b.firstHeight, 0);
        EXPECT_LT(b.firstHeight, 2 * b.height);
        EXPECT_TRUE(b.firstHeight >= b.height || b.firstEngineLayer == 1);
        // Bands meet: the one below ends where this one begins.
        const LayerBand& below = bands[k - 1];
        const int belowTop = k == 1 ? below.firstHeight + (below.layerCount - 1) * below.height
                                    : below.bottom + below.layerCount * below.height;
        EXPECT_EQ(belowTop, b.bottom);
    }
}

TEST(LayerBandPlanner, BandsFollowTheSteps) {
    slicer_config_t cfg = qxtest::machineConfig();
    cfg.layerHeight = 0.2f;
    cfg.firstLayerHeight = 0.27f;
    const struct Case {
        const char* name;
        const char* steps;
        int raftLayers;
        float top;
        int firstHeight; // of the first band's first layer
        std::vector<Expected> bands;
    } cases[] = {
        {"no steps", "", 0, 20, 270, {{200, 0, 0, 0}}},
        {"thick, thin, base",
         "1,0.3;21,0.1;41,0.2;",
         0,
         12,
         300,
         {{300, 0, 20, 0}, {100, 20, 20, 6000}, {200, 40, 0, 8000}}},
        {"steps above the top", "1,0.3;21,0.1;", 0, 5, 300, {{300, 0, 0, 0}}},
        {"a step at the top", "11,0.1;", 0, 2.07f, 270, {{200, 0, 0, 0}}},
        // Planned although its layers may print nothing: the engine decides.
        {"a step in the last layer",
         "20,0.1;60,0.15;",
         0,
         3.9f,
         270,
         {{200, 0, 19, 0}, {100, 19, 0, 3870}}},
        {"equal heights are one band",
         "10,0.2;20,0.2;30,0.1;",
         0,
         20,
         270,
         {{200, 0, 29, 0}, {100, 29, 0, 5870}}},
        {"the last of two steps at a layer",
         "5,0.1;5,0.3;",
         0,
         20,
         270,
         {{200, 0, 4, 0}, {300, 4, 0, 870}}},
        {"held to the range of layer heights", "1,5;2,0.001;", 0, 20, 2000, {{10, 0, 0, 0}}},
        {"a step at layer 0 is one before the first", "0,0.15;", 0, 20, 150, {{150, 0, 0, 0}}},
        // Four raft layers: a step at one of them holds from the model's first layer.
        {"over a raft", "3,0.3;8,0.1;", 4, 20, 300, {{300, 0, 3, 0}, {100, 3, 0, 900}}},
        {"a band beginning below its own height",
         "2,0.05;3,1;",
         0,
         20,
         270,
         {{50, 0, 2, 0}, {1000, 2, 0, 320}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LayerBand> bands =
            planLayerBands(parseStepList(c.steps), cfg, c.raftLayers, c.top);
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands[0].firstHeight, c.firstHeight);
        EXPECT_EQ(bands[0].firstEngineLayer, 0);
        expectBands(bands, c.bands);
    }
}

TEST(LayerBandPlanner, LayerBottomsAndTheRunsSettings) {
    slicer_config_t cfg = qxtest::machineConfig();
    cfg.layerHeight = 0.2f;
    const std::vector<LayerBand> bands =
        planLayerBands(parseStepList("1,0.3;21,0.1;41,0.2;"), cfg, 0, 12);
    const std::pair<int, float> bottoms[] = {{-1, 0.0f}, {0, 0.0f},  {1, 0.3f}, {20, 6.0f},
                                             {21, 6.1f}, {40, 8.0f}, {45, 9.0f}};
    for (const auto& b : bottoms) {
        EXPECT_FLOAT_EQ(layerBottom(bands, b.first), b.second) << "layer " << b.first;
    }
    const slicer_config_t run = bandConfig(cfg, bands[1]);
    EXPECT_FLOAT_EQ(run.layerHeight, 0.1f);
    EXPECT_FLOAT_EQ(run.firstLayerHeight, 0.1f);
    EXPECT_EQ(run.shell.count, cfg.shell.count);

    // Without a list the run's settings are the job's, bit for bit.
    cfg.layerHeight = 0.1234f;
    cfg.firstLayerHeight = 0.2718f;
    const slicer_config_t same = bandConfig(cfg, planLayerBands({}, cfg, 0, 12).front());
    EXPECT_EQ(same.layerHeight, cfg.layerHeight);
    EXPECT_EQ(same.firstLayerHeight, cfg.firstLayerHeight);
}

// The part of the job each band's run slices: its layers and the reach
// beyond them, on the run's own layer bounds; the lowest band from the plate,
// the last to the top.
TEST(LayerBandPlanner, EachRunSlicesItsBandAndTheReachAroundIt) {
    slicer_config_t cfg = qxtest::machineConfig();
    cfg.layerHeight = 0.2f;
    // 0.3 mm to 6 mm, 0.1 mm to 8 mm, 0.2 mm above.
    const std::vector<LayerBand> bands =
        planLayerBands(parseStepList("1,0.3;21,0.1;41,0.2;"), cfg, 0, 18);
    ASSERT_EQ(bands.size(), 3u);
    const struct Case {
        const char* name;
        std::size_t band;
        int below, above;
        BandSlab slab;
    } cases[] = {
        {"the lowest band", 0, 5, 4, {0, 7200, true, false}},
        {"a band between two", 1, 5, 4, {5500, 8400, false, false}},
        {"the last band", 2, 6, 4, {6800, 0, false, true}},
        {"no reach", 1, 0, 0, {6000, 8000, false, false}},
        // The engine would drop an empty first layer under a full second one.
        {"down to the second layer", 1, 59, 0, {0, 8000, true, false}},
        {"down to the third layer", 1, 58, 0, {200, 8000, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BandSlab slab = bandSlab(bands[c.band], c.band + 1 == bands.size(), c.below, c.above);
        EXPECT_EQ(slab.fromPlate, c.slab.fromPlate);
        EXPECT_EQ(slab.toTop, c.slab.toTop);
        if (!slab.fromPlate) {
            EXPECT_EQ(slab.bottom, c.slab.bottom);
        }
        if (!slab.toTop) {
            EXPECT_EQ(slab.top, c.slab.top);
        }
    }
}

// The engine prints a layer whose middle lies within the models: a model as
// tall as the machine may end in a layer over it, which becomes a thinner
// one that ends at the machine's height.
TEST(LayerBandPlanner, AJobEndsAtTheMachinesHeight) {
    slicer_config_t cfg = qxtest::machineConfig();
    cfg.layerHeight = 0.2f;
    cfg.firstLayerHeight = 0.3f;
    const struct Case {
        const char* name;
        const char* steps;
        float top;
        float height; // the machine's
        float layer;  // the base layer height
        std::vector<Expected> bands;
    } cases[] = {
        {"as tall as the machine", "", 220, 220, 0.2f, {{200, 0, 1099, 0}, {100, 1099, 0, 219900}}},
        {"over a list",
         "20,0.15;",
         220,
         220,
         0.2f,
         {{200, 0, 19, 0}, {150, 19, 1440, 3900}, {100, 1459, 0, 219900}}},
        {"the last layer ends at the height", "", 220.1f, 220.1f, 0.2f, {{200, 0, 0, 0}}},
        {"the layer over the height prints nothing", "", 219.95f, 220, 0.2f, {{200, 0, 0, 0}}},
        {"its middle at the top",
         "",
         220,
         220.05f,
         0.2f,
         {{200, 0, 1099, 0}, {150, 1099, 0, 219900}}},
        {"thinner than the engine prints", "", 219.995f, 219.995f, 0.01f, {{10, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.layerHeight = c.layer;
        std::vector<LayerBand> bands = planLayerBands(parseStepList(c.steps), cfg, 0, c.top);
        endAtHeight(bands, c.top, c.height);
        expectBands(bands, c.bands);
    }
}

// Heights outside the settings' range are printed at its nearest end; the
// steps that are say what they asked and what they get.
TEST(LayerBandPlanner, HeightsOutsideTheRangeAreNamed) {
    const std::vector<HeldHeight> held =
        heldLayerHeights({{1, 0.005f}, {4, 0.01f}, {6, 0.2f}, {9, 2.5f}, {12, 0.0104f}});
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].layer, 1);
    EXPECT_FLOAT_EQ(held[0].asked, 0.005f);
    EXPECT_FLOAT_EQ(held[0].printed, 0.01f);
    EXPECT_EQ(held[1].layer, 9);
    EXPECT_FLOAT_EQ(held[1].printed, 2.0f);
}

} // namespace
