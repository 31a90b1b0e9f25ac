/*
 * Tests three support records through their behaviour: SupportParam maps its integer type to a
 * SupportType kind, SupportParam::fromStored fills a request from stored sizes and decides on a
 * ball, and ModelInfo numbers meshes and slcs in one index space, with slcs after the meshes.
 */
#include "support/src/ModelInfo.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <gtest/gtest.h>

namespace {

// Only types 1 and 2 choose other kinds; 0, out-of-range 5 and negative -1 all give ST_TREE.
TEST(SupportRecordsTest, UnknownTypesBuildTreeSupports) {
    const struct {
        int type;
        support::SupportType kind;
    } cases[] = {{0, support::ST_TREE},
                 {1, support::ST_LINE},
                 {2, support::ST_PILLAR},
                 {5, support::ST_TREE},
                 {-1, support::ST_TREE}};
    for (const auto& c : cases) {
        support::SupportParam p;
        p.type = c.type;
        EXPECT_EQ(c.kind, p.kind()) << c.type;
    }
}

TEST(SupportRecordsTest, StoredSupportsUseBallOnlyWithAStoredBallSize) {
    const struct {
        float ball;
        bool useBall;
    } cases[] = {{-1.0f, false}, {0.0f, false}, {0.001f, false}, {0.0011f, true}, {0.8f, true}};
    // A ball is used only above 0.001: exactly 0.001 still means no ball, yet ballSize keeps the
    // stored value in every case.
    for (const auto& c : cases) {
        const auto p = support::SupportParam::fromStored(2, 1.5f, 0.4f, 3.0f, c.ball);
        EXPECT_EQ(c.useBall, p.useBall) << c.ball;
        EXPECT_EQ(c.ball, p.ballSize);
        EXPECT_TRUE(p.touchPlateOnly);
        EXPECT_EQ(2, p.type);
        EXPECT_EQ(1.5f, p.postSize);
        EXPECT_EQ(0.4f, p.tipSize);
        EXPECT_EQ(3.0f, p.baseSize);
        // The rest keeps the defaults of a fresh request.
        EXPECT_EQ(16, p.segments);
        EXPECT_EQ(0.2f, p.layerHeight);
    }
}

TEST(SupportRecordsTest, ContourModelsAreCountedAfterTheMeshes) {
    support::ModelInfo info;
    EXPECT_EQ(0u, info.modelCount());
    EXPECT_EQ(qxmesh::Vector3(0, 0, 0), info.box.min);
    EXPECT_EQ(qxmesh::Vector3(0, 0, 0), info.box.max);

    info.meshes.resize(2);
    info.slcs.resize(1);
    EXPECT_EQ(3u, info.modelCount());
    // With 2 meshes, slc 0 takes overall index 2; index 3 equals modelCount, so it is out of
    // range.
    EXPECT_EQ(2u, info.slcModelIndex(0));
    EXPECT_FALSE(info.isSlcModelIndex(1));
    EXPECT_TRUE(info.isSlcModelIndex(2));
    EXPECT_FALSE(info.isSlcModelIndex(3));
}

} // namespace
