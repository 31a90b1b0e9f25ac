// The generator's record built from the user's support settings.

#include "src/back/SupportParamOf.h"
#include "src/back/CfgSupport.h"

#include <gtest/gtest.h>

namespace {

// A tree record (type 0) with known values. lineSpacing 0.2 also appears as the layer height that
// every record has.
CfgSupport treeSettings() {
    CfgSupport cfg;
    cfg.type = 0;
    cfg.overhagThresh = 50;
    cfg.treePostSize = 2.0;
    cfg.treeBaseSize = 5.0;
    cfg.treeBaseHeight = 6.0;
    cfg.linePillarSize = 1.5;
    cfg.lineSpacing = 0.2;
    cfg.touchPlatOnly = false;
    return cfg;
}

TEST(SupportParamOfTest, TreeLayerCountsFollowThePostSizeAndTheBaseHeight) {
    struct Case {
        double postSize, baseHeight;
        int tipLayers, baseLayers;
    };
    // The expected counts fit post size × 1.5, truncated and raised to at least 3 (3.0 → 4.5 → 4).
    // They also fit base height divided by the float layer height and rounded (6.0 → 30, 0.6 → 3).
    const Case cases[] = {
        {1.9, 6.0, 3, 30}, // 2.85 truncates to 2, raised to 3
        {3.0, 6.0, 4, 30},
        {2.0, 0.5, 3, 2}, // 0.5 / 0.2000000029... lies just below 2.5
        {2.0, 0.6, 3, 3},
    };
    for (const Case& c : cases) {
        CfgSupport cfg = treeSettings();
        cfg.treePostSize = c.postSize;
        cfg.treeBaseHeight = c.baseHeight;
        const support::SupportParam p = supportParamOf(cfg);
        EXPECT_EQ(p.tipLayers, c.tipLayers) << "post size " << c.postSize;
        EXPECT_EQ(p.baseLayers, c.baseLayers) << "base height " << c.baseHeight;
        EXPECT_FLOAT_EQ(p.postSize, static_cast<float>(c.postSize));
    }
}

TEST(SupportParamOfTest, TreeAndLineRecordsTakeTheirOwnSettings) {
    CfgSupport cfg = treeSettings();
    const support::SupportParam tree = supportParamOf(cfg);
    EXPECT_EQ(tree.type, support::ST_TREE);
    EXPECT_FLOAT_EQ(tree.overhangAngle, 50.0f);
    EXPECT_FLOAT_EQ(tree.spacing, 3.6f);
    EXPECT_FLOAT_EQ(tree.baseSize, 5.0f);
    EXPECT_FALSE(tree.touchPlateOnly);

    // Type 1 turns the record into a line one. It takes lineSpacing and linePillarSize, and its
    // layer counts (3 and 2) ignore the tree settings.
    cfg.type = 1;
    cfg.touchPlatOnly = true;
    const support::SupportParam line = supportParamOf(cfg);
    EXPECT_EQ(line.type, support::ST_LINE);
    EXPECT_FLOAT_EQ(line.spacing, 0.2f);
    EXPECT_FLOAT_EQ(line.postSize, 1.5f);
    EXPECT_FLOAT_EQ(line.baseSize, 3.6f);
    EXPECT_EQ(line.tipLayers, 3);
    EXPECT_EQ(line.baseLayers, 2);
    EXPECT_TRUE(line.touchPlateOnly);

    // What no setting changes, for both kinds.
    for (const support::SupportParam& p : {tree, line}) {
        EXPECT_FLOAT_EQ(p.layerHeight, 0.2f);
        EXPECT_TRUE(p.thinAreaSections);
        EXPECT_FALSE(p.linkPillars);
        EXPECT_FALSE(p.useBall);
        EXPECT_FALSE(p.bottomLayersOnly);
        EXPECT_FLOAT_EQ(p.zOffset, 0.1f);
        EXPECT_FLOAT_EQ(p.tipSize, 0.6f);
        EXPECT_FLOAT_EQ(p.ballSize, 0.8f);
        EXPECT_EQ(p.segments, 16);
    }
}

} // namespace
