#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qxmesh::Vector3;
using support::SupportStructurePtr;

support::MeshInfo box(float x, float y, float z, float sx, float sy, float sz) {
    // Centred on the z axis, from z 0 to 1.
    static const auto unit = qxmesh::Simple3DObject::makeCube(1.0f);
    return fixtures::placed(
        unit, qxmesh::Matrix4(sx, 0, 0, x + sx / 2, 0, sy, 0, y + sy / 2, 0, 0, sz, z, 0, 0, 0, 1));
}

// A 5 mm block on the plate (model 0) under one end of a slab 10 mm up
// (model 1); the slab's other end lies over the empty plate.
class SingleSupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
    }
    void TearDown() override { SetUp(); }

    std::vector<float> heights(const SupportStructurePtr& s) {
        std::vector<float> z;
        for (const Vector3& p : s->points)
            z.push_back(p.z);
        return z;
    }

    const support::ModelInfo models =
        fixtures::models({box(0, 0, 0, 10, 10, 5), box(0, 0, 10, 30, 10, 2)});
    support::SupportParam param;
    const support::SupportGenerator generator{};
};

TEST_F(SingleSupportTest, TreeDrags) {
    struct Case {
        Vector3 start, end;
        bool hasTip, hasFoot;
        std::vector<float> heights; // empty: refused
    };
    const Case cases[] = {
        {{25, 5, 10}, {25, 5, 9.5f}, true, false, {}}, // shorter than its tip
        {{25, 5, 10}, {20, 5, 10}, false, false, {}},  // level
        {{25, 5, 10}, {25, 5, 0}, false, false, {10, 0}},
        {{25, 5, 10}, {25, 5, 0}, true, true, {10, 9.4f, 0.4f, 0}},
        {{5, 5, 10}, {5, 5, 0}, false, false, {}},                // through the block
        {{5, 5, 10}, {5, 5, 5}, true, true, {10, 9.4f, 5.6f, 5}}, // onto the block
    };
    for (const Case& c : cases) {
        const auto s =
            generator.generateSingleTreeSupport(models, c.start, c.end, c.hasTip, c.hasFoot, param);
        ASSERT_EQ(c.heights.empty(), s == nullptr) << c.start.x << " " << c.end.z;
        if (!s)
            continue;
        const auto z = heights(s);
        ASSERT_EQ(c.heights.size(), z.size());
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(c.heights[i], z[i], 1e-4f) << i;
        EXPECT_EQ(c.hasTip, s->hasTip);
        EXPECT_EQ(c.hasFoot, s->hasFoot);
        EXPECT_FALSE(s->meshes.empty());
        EXPECT_FLOAT_EQ(c.start.x, s->points.front().x);
    }
}

TEST_F(SingleSupportTest, PillarDrags) {
    const Vector3 down(0, 0, -1), up(0, 0, 1);
    auto lean = [](float degrees) { return 10.0f * std::tan(degrees * 3.14159265f / 180); };
    struct Case {
        Vector3 start, startNormal, end, endNormal;
        bool made;
    };
    const Case cases[] = {
        {{25, 5, 10}, down, {25 + lean(50), 5, 0}, up, false}, // leans past 45 degrees
        {{25, 5, 10}, down, {25 + lean(30), 5, 0}, up, true},
        {{5, 5, 10}, down, {5 + lean(30), 5, 0}, up, false}, // through the block
        {{25, 5, 10}, down, {25, 5, 10}, up, false},         // identical ends
        {{25, 5, 10}, {0, 0, 0}, {25, 5, 0}, up, false},     // zero normal
        {{25, 5, 10}, down, {25, 5, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const auto s = generator.generateSinglePillarSupport_2(
            models, c.start, c.startNormal, c.end, c.endNormal, true, true, param);
        EXPECT_EQ(c.made, s != nullptr) << c.start.x << " " << c.end.x;
        if (!s)
            continue;
        EXPECT_EQ(c.start, s->points.front());
        EXPECT_EQ(c.end, s->points.back());
        for (const Vector3& p : s->points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    }
}

TEST_F(SingleSupportTest, LineClicks) {
    struct Case {
        Vector3 point;
        bool downward;
        float top, bottom;
        int32_t model;
        bool openTop;
    };
    const Case cases[] = {
        {{25, 5, 10}, true, 10, 0, -1, false},  // above the empty plate
        {{5, 5, 10}, true, 10, 5, 0, false},    // above the block: to its top layer
        {{5, 5, 5}, false, 10, 5, 1, false},    // up from the block to the slab
        {{25, 5, 12}, false, 30, 12, -1, true}, // nothing above: up to the height
    };
    for (const Case& c : cases) {
        const auto made =
            generator.generateSingleLineSupport(models, models.box, c.point, c.downward, 30, param);
        ASSERT_TRUE(made.first) << c.point.x << " " << c.point.z;
        EXPECT_EQ(c.model, made.second);
        ASSERT_EQ(2u, made.first->points.size());
        EXPECT_NEAR(c.top, made.first->points[0].z, 1e-4f);
        EXPECT_NEAR(c.bottom, made.first->points[1].z, 1e-4f);
        EXPECT_EQ(c.openTop, made.first->openTop);
        EXPECT_FALSE(made.first->hasTip || made.first->hasFoot);
    }
    // A click right on the plate leaves no room; a point beside the models none.
    EXPECT_FALSE(
        generator.generateSingleLineSupport(models, models.box, {25, 5, 0.1f}, true, 30, param)
            .first);
    const auto beside =
        generator.generateSingleLineSupport(models, models.box, {80, 5, 10}, true, 30, param);
    EXPECT_FALSE(beside.first);
    EXPECT_EQ(-1, beside.second);
}

TEST_F(SingleSupportTest, PillarClicks) {
    struct Case {
        Vector3 point, normal;
        bool made;
    };
    const Case cases[] = {
        {{25, 5, 10}, {0, 0, -1}, true},
        {{25, 5, 0.005f}, {0, 0, -1}, false}, // on the plate
        {{25, 5, 10}, {0, 0, 0}, false},
        {{25, 5, 10}, {0.8f, 0, -0.6f}, true}, // a steep face: its normal is leant down
        {{25, 5, 10}, {1, 0, 0}, false},       // a vertical face never points down
    };
    for (const Case& c : cases) {
        const auto s = generator.generateSinglePillarSupport_1(models, c.point, c.normal, param);
        ASSERT_EQ(c.made, s != nullptr) << c.point.z << " " << c.normal.x;
        if (!s)
            continue;
        EXPECT_TRUE(s->hasTip);
        EXPECT_NEAR(10.2f, s->points.front().z, 1e-4f); // raised by a layer
        EXPECT_FLOAT_EQ(0.0f, s->points.back().z);
        EXPECT_FALSE(s->meshes.empty());
    }
}

} // namespace
