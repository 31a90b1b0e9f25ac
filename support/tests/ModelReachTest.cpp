#include "support/src/ModelReach.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using fixtures::placed;

// A box of the given size whose lowest corner is at (x, y, z).
support::MeshInfo box(float x, float y, float z, float sx, float sy, float sz) {
    static const auto unit = qxmesh::Simple3DObject::makeCube(1.0f);
    const qxmesh::Matrix4 m(sx, 0, 0, x + sx / 2, 0, sy, 0, y + sy / 2, 0, 0, sz, z, 0, 0, 0, 1);
    return placed(unit, m);
}

// A ring lying on the plate around the origin: 200 mm across, its tube
// 10 mm thick. Its box holds the middle of the plate; no face comes near it.
support::MeshInfo ringAroundTheMiddle() {
    std::vector<supportmodels::ProfilePoint> circle;
    for (int k = 0; k < 24; ++k) {
        const float a = 2.0f * supportmodels::kPi * float(k) / 24.0f;
        circle.push_back({95.0f + 5.0f * std::cos(a), 5.0f + 5.0f * std::sin(a)});
    }
    return placed(supportmodels::sweep("ring", circle, 96, 2.0f * supportmodels::kPi),
                  qxmesh::Matrix4::identity);
}

TEST(ModelReachTest, KeepsTheRequestedModelsAndWhatLiesWithinTheirSupportsReach) {
    // The requested model: a 10 mm cube floating from z 10 to 20 over the
    // middle. Reach with the default sizes: 10 mm and the 3.6 mm foot.
    const support::SupportParam param;
    ASSERT_FLOAT_EQ(13.6f, support::supportReach(param));
    const support::MeshInfo requested = box(-5, -5, 10, 10, 10, 10);
    struct Case {
        const char* name;
        support::MeshInfo other;
        bool kept;
        bool clipped; // to the reach: x and y within 13.6 mm, below z 20
    };
    const Case cases[] = {
        {"a block under it", box(-20, -20, 0, 40, 40, 5), true, true},
        {"a small block under it", box(-5, -5, 0, 10, 10, 5), true, false},
        {"a block beside it, within reach", box(15, -5, 0, 10, 10, 30), true, true},
        {"a block just out of reach", box(19, -5, 0, 10, 10, 30), false, false},
        {"a block far away", box(150, 150, 0, 20, 20, 20), false, false},
        {"a slab wholly above its top", box(-20, -20, 25, 40, 40, 2), false, false},
        {"a ring whose box holds it but whose faces stay away", ringAroundTheMiddle(), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const support::ModelInfo models = fixtures::models({c.other, requested});
        std::vector<int32_t> indices = {1};
        const support::ModelInfo reached = support::modelsInReach(models, indices, param);
        ASSERT_EQ(c.kept ? 2u : 1u, reached.meshes.size());
        EXPECT_EQ(std::vector<int32_t>{c.kept ? 1 : 0}, indices);
        EXPECT_EQ(requested.mesh, reached.meshes[size_t(indices[0])].mesh);
        EXPECT_EQ(requested.box.min.z, reached.meshes[size_t(indices[0])].box.min.z);
        EXPECT_FALSE(reached.meshes[size_t(indices[0])].clipped);
        if (c.kept) {
            const support::MeshInfo& other = reached.meshes[0];
            EXPECT_EQ(c.other.box.min.x, other.box.min.x);
            EXPECT_EQ(c.clipped, other.clipped);
            if (other.clipped) {
                EXPECT_FLOAT_EQ(-18.6f, other.clip.min.x);
                EXPECT_FLOAT_EQ(-18.6f, other.clip.min.y);
                EXPECT_FLOAT_EQ(18.6f, other.clip.max.x);
                EXPECT_FLOAT_EQ(18.6f, other.clip.max.y);
                EXPECT_FLOAT_EQ(20.0f, other.clip.max.z);
            }
        }
    }
}

TEST(ModelReachTest, IndicesFollowTheModelsKeptInTheirOrder) {
    // Models 0 and 3 requested; 1 stands far away, 2 under model 3, 4 far.
    const support::ModelInfo models = fixtures::models({
        box(0, 0, 10, 10, 10, 10),
        box(300, 0, 0, 10, 10, 10),
        box(100, 0, 0, 10, 10, 5),
        box(100, 0, 10, 10, 10, 10),
        box(0, 300, 0, 10, 10, 10),
    });
    std::vector<int32_t> indices = {3, 0, 3};
    const support::ModelInfo reached = support::modelsInReach(models, indices, {});
    ASSERT_EQ(3u, reached.meshes.size());
    EXPECT_EQ((std::vector<int32_t>{2, 0, 2}), indices);
    const float xs[] = {0, 100, 100};
    const float zs[] = {10, 0, 10};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(xs[i], reached.meshes[i].box.min.x) << i;
        EXPECT_EQ(zs[i], reached.meshes[i].box.min.z) << i;
    }
    EXPECT_EQ(0.0f, reached.box.min.x);
    EXPECT_EQ(110.0f, reached.box.max.x);
    EXPECT_EQ(10.0f, reached.box.max.y);
}

} // namespace
