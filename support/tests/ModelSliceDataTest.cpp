/*
 * Tests ModelSliceData, the shared slice cache reached through Singleton. It checks when
 * sliceModel reuses its layers and when it slices again, the clearance zones grown around sections
 * for posts and bases, point and nearness queries on the outlines, layer boxes, and clearing. The
 * fixture resets the singleton before and after each test, so sliceCount starts at zero and no
 * slices carry over. Two 10 mm cubes 30 mm apart along x give 50 layers at the default 0.2 mm
 * layer height.
 */
#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::moved;
using fixtures::placed;
using support::IntPoint;
using support::ModelSliceData;

class ModelSliceDataTest : public ::testing::Test {
protected:
    void SetUp() override { support::Singleton<ModelSliceData>::resetForTests(); }
    void TearDown() override { support::Singleton<ModelSliceData>::resetForTests(); }

    ModelSliceData& cache() { return support::Singleton<ModelSliceData>::instance(); }

    // Two 10 mm cubes side by side: A about the origin, B 30 mm along x.
    std::shared_ptr<qxmesh::Mesh> a = qxmesh::Simple3DObject::makeCube(10.0f);
    std::shared_ptr<qxmesh::Mesh> b = qxmesh::Simple3DObject::makeCube(10.0f);
    // A spans -5 to 5 mm and B 25 to 35 mm. In micrometres A's low edges truncate to -4999,
    // following mmToMicrons.
    support::ModelInfo ab =
        fixtures::models({placed(a, qxmesh::Matrix4::identity), placed(b, moved(30, 0, 0))});
    support::SupportParam param;
};

// Progress callback that appends each percent to the vector passed as the user pointer.
void record(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

TEST_F(ModelSliceDataTest, ASecondRequestForTheSameModelsDoesNotSlice) {
    std::vector<int> reports;
    // Progress reports fall within 10 to 40 and end at 40.
    cache().sliceModel(ab, param, record, &reports, 10, 40);
    EXPECT_EQ(1u, cache().sliceCount());
    ASSERT_EQ(50u, cache().sliceData.layers.size());
    EXPECT_EQ(40, reports.back());
    reports.clear();
    support::ModelInfo same = ab;
    // Clearing the box changes nothing that is compared, so there is no slicing and no progress
    // report.
    same.box = qxmesh::AABB(); // boxes are not compared
    cache().sliceModel(same, param, record, &reports, 10, 40);
    EXPECT_EQ(1u, cache().sliceCount());
    EXPECT_TRUE(reports.empty());
    // The cache's own copy handed back keeps it too.
    cache().sliceModel(cache().modelInfo, param, nullptr, nullptr, 0, 100);
    EXPECT_EQ(1u, cache().sliceCount());
    EXPECT_EQ(2u, cache().modelInfo.meshes.size());

    int32_t model = -1;
    EXPECT_TRUE(cache().isPointInPolygon(IntPoint(30000, 0), 10, false, model));
    EXPECT_EQ(1, model);
    // -4999 is A's left edge after truncation, so this point lies on the outline.
    EXPECT_TRUE(cache().isPointInPolygon(IntPoint(-4999, 5000), 10, false, model)); // on the edge
    EXPECT_EQ(0, model);
    // (15 mm, 0) lies in the gap between the cubes.
    EXPECT_FALSE(cache().isPointInPolygon(IntPoint(15000, 0), 10, false, model));
}

TEST_F(ModelSliceDataTest, WhatSlicesAgainAndWhatKeepsTheSlices) {
    // Copies A's arrays and swaps the copies back in. The mesh object and contents stay the same,
    // but the arrays are new, and the cases below expect the cache to slice again.
    auto swapped = [this]() {
        // The repair hand-over swaps new arrays into the same mesh object.
        std::vector<qxmesh::Vector3> vertices = a->vertices;
        std::vector<uint32_t> indices = a->indices;
        a->vertices.swap(vertices);
        a->indices.swap(indices);
        return ab;
    };
    auto withLayerHeight = [this](float h) {
        support::SupportParam p = param;
        p.layerHeight = h;
        return p;
    };
    // 0.2005 is within 0.001 of 0.2 and keeps the slices, while 0.21 is not. Reordering,
    // duplicating, moving by 1 mm and dropping a model all slice again.
    const struct {
        const char* what;
        std::function<support::ModelInfo()> models;
        support::SupportParam param;
        bool slices;
    } cases[] = {
        {"same", [this] { return ab; }, param, false},
        {"layer height within 0.001", [this] { return ab; }, withLayerHeight(0.2005f), false},
        {"layer height 0.21", [this] { return ab; }, withLayerHeight(0.21f), true},
        {"other order",
         [this] {
             return fixtures::models({ab.meshes[1], ab.meshes[0]});
         },
         param, true},
        {"[A, A]",
         [this] {
             return fixtures::models({ab.meshes[0], ab.meshes[0]});
         },
         param, true},
        {"moved",
         [this] {
             return fixtures::models({ab.meshes[0], placed(b, moved(31, 0, 0))});
         },
         param, true},
        {"arrays swapped", swapped, param, true},
        {"one model fewer", [this] { return fixtures::models({ab.meshes[0]}); }, param, true},
    };
    for (const auto& c : cases) {
        // Every case starts from one slicing of ab, so a count of 2 means the second request
        // sliced again.
        support::Singleton<ModelSliceData>::resetForTests();
        cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
        const support::ModelInfo next = c.models();
        cache().sliceModel(next, c.param, nullptr, nullptr, 0, 100);
        EXPECT_EQ(c.slices ? 2u : 1u, cache().sliceCount()) << c.what;
        // Every slice names the model at its position in the new list.
        for (const auto& layer : cache().sliceData.layers)
            for (size_t j = 0; j < layer.models.size(); ++j)
                EXPECT_EQ(int32_t(j), layer.models[j].modelIndex) << c.what;
        // A point in the last model belongs to the first model placed there.
        const float x = next.meshes.back().matrix[0][3];
        // matrix[0][3] is compared as the x placement. The expected owner is the first mesh at the
        // same x, so for [A, A] the query resolves to model 0.
        int32_t expected = 0;
        while (next.meshes[size_t(expected)].matrix[0][3] != x)
            ++expected;
        int32_t model = -1;
        // x * 1000 puts the point at the model's centre in micrometres, and layer 5 is 1 mm up
        // inside the cube.
        EXPECT_TRUE(cache().isPointInPolygon(IntPoint(int64_t(x * 1000), 0), 5, false, model))
            << c.what;
        EXPECT_EQ(expected, model) << c.what;
    }
}

TEST_F(ModelSliceDataTest, ClearancesFollowThePostAndBaseSizes) {
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    EXPECT_EQ(1300, cache().postClearance);
    EXPECT_EQ(1800, cache().baseClearance);
    EXPECT_EQ(2, cache().baseLayers);
    // 1.5 mm beside cube A: within the base clearance, not within the post's.
    const IntPoint beside(6500, 0);
    int32_t model = -1;
    const struct {
        int32_t layer;
        bool inside;
    } before[] = {{0, true}, {1, true}, {2, false}, {20, false}};
    // beside is 1500 from A's edge at x = 5000. It falls within the zones at layers 0 and 1 but
    // not within postClearance from layer 2 up.
    for (const auto& c : before)
        EXPECT_EQ(c.inside, cache().isPointInPolygon(beside, c.layer, true, model)) << c.layer;
    // With the clearance flag off, only the section itself counts.
    EXPECT_FALSE(cache().isPointInPolygon(beside, 0, false, model));
    // The zone is as wide as what is built there plus the post's margin of
    // 0.3 mm: the post's 1 mm radius above the base layers, the base
    // widening to 1.8 mm at the plate.
    EXPECT_EQ(2100, cache().clearance(0));
    EXPECT_EQ(1700, cache().clearance(1));
    EXPECT_EQ(1300, cache().clearance(2));
    // 1900 from the edge is within layer 0's 2100 but not layer 1's 1700.
    const IntPoint farther(6900, 0);
    EXPECT_TRUE(cache().isPointInPolygon(farther, 0, true, model));
    EXPECT_FALSE(cache().isPointInPolygon(farther, 1, true, model));

    // Changing only postSize keeps the slices, since the count stays 1, but postClearance becomes
    // 1950 and now covers the 1500 gap. needOptimize then reports nothing left to redo.
    param.postSize = 3.0f;
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    EXPECT_EQ(1u, cache().sliceCount());
    EXPECT_EQ(1950, cache().postClearance);
    EXPECT_TRUE(cache().isPointInPolygon(beside, 20, true, model));
    EXPECT_EQ(0, model);
    EXPECT_FALSE(cache().needOptimize(param));

    // A margin in millimetres, grown for the one query.
    EXPECT_TRUE(cache().isPointInPolygon(beside, 20, 1.6f, model));
    // 1.6 mm covers the 1.5 mm gap and 1.4 mm does not.
    EXPECT_FALSE(cache().isPointInPolygon(beside, 20, 1.4f, model));
}

TEST_F(ModelSliceDataTest, NearnessIsMeasuredToTheOutlinesEdges) {
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    // Cube A's section is the square of 5 mm about the origin.
    struct Case {
        IntPoint p;
        int64_t radius;
        bool near;
        IntPoint closest;
    };
    // closest is written only on a true answer, so the false rows expect the (0, 0) it started as.
    // In the last row, B's edge at 25000 is exactly 5000 away, and a distance equal to the radius
    // counts as near.
    const Case cases[] = {
        {{6500, 0}, 1600, true, {5000, 0}},
        {{6500, 0}, 1400, false, {0, 0}},
        {{6000, 6000}, 1500, true, {5000, 5000}}, // 1414 from the corner
        {{6000, 6000}, 1400, false, {0, 0}},
        {{1000, 2000}, 10, true, {1000, 2000}}, // inside: the point itself
        {{20000, 0}, 5000, true, {25000, 0}},   // cube B, 30 mm along x
    };
    for (const Case& c : cases) {
        IntPoint closest(0, 0);
        EXPECT_EQ(c.near, cache().isNearPolygon(c.p, 20, c.radius, &closest))
            << c.p.X << " " << c.radius;
        EXPECT_EQ(c.closest, closest) << c.p.X << " " << c.radius;
    }
    // Layer 500 is past the 50 layers, so even a point inside A answers false.
    EXPECT_FALSE(cache().isNearPolygon(IntPoint(0, 0), 500, 1000));
}

TEST_F(ModelSliceDataTest, QueriesBeyondTheLayersAreRefusedWithAMessage) {
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    int32_t model = 7;
    testing::internal::CaptureStdout();
    // Layer 50 is one past the last layer, 49. The query is refused and the message goes to stdout
    // with the source prefix at its very start.
    EXPECT_FALSE(cache().isPointInPolygon(IntPoint(0, 0), 50, false, model));
    const std::string plain = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, plain.find("line support out of range: layer (50), total (50)"))
        << plain;
    EXPECT_EQ(0u, plain.find("[src/ModelSliceData] "));
    testing::internal::CaptureStdout();
    // The overload that takes a margin in millimetres refuses the same layer with its own message.
    EXPECT_FALSE(cache().isPointInPolygon(IntPoint(0, 0), 50, 1.0f, model));
    const std::string margin = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, margin.find("line support outofrange: layer (50), total (50)"));
    // A refused query leaves model as it was.
    EXPECT_EQ(7, model);

    // A junction planned near the plate may ask below layer 0: refused the
    // same way, never read before the list.
    for (bool clearance : {false, true}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(cache().isPointInPolygon(IntPoint(0, 0), -1, clearance, model));
        const std::string below = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, below.find("layer (-1), total (50)")) << below;
    }
    EXPECT_EQ(7, model);
}

TEST_F(ModelSliceDataTest, LayerBoxes) {
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    // layerAABB grows the box of a layer's outlines by the margin on every side, so B's far edge
    // at 35000 reads 35100.
    const support::AABB2i box = cache().layerAABB(3, 100);
    EXPECT_EQ(-5099, box.minX); // -5 mm truncates toward zero to -4999
    EXPECT_EQ(35100, box.maxX);
    EXPECT_EQ(5100, box.maxY);
    // A layer past the end gives the empty box. Its sentinels, moved inward by the margin, leave
    // min far above max, so contains fails for every point.
    const support::AABB2i none = cache().layerAABB(60, 100);
    EXPECT_EQ(INT64_MAX - 100, none.minX);
    EXPECT_EQ(INT64_MIN + 100, none.maxX);
    EXPECT_FALSE(none.contains(IntPoint(0, 0)));
}

TEST_F(ModelSliceDataTest, ClearingEmptiesTheSlicesAndKeepsTheSettings) {
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    // A fresh SupportGenerator clears the shared cache through the singleton.
    support::SupportGenerator().clearCachedData();
    EXPECT_TRUE(cache().sliceData.layers.empty());
    EXPECT_TRUE(cache().polygons.empty());
    EXPECT_TRUE(cache().modelInfo.meshes.empty());
    // The settings survive the clear, but the next sliceModel finds no models to compare with and
    // slices again.
    EXPECT_FLOAT_EQ(0.2f, cache().layerHeight);
    EXPECT_EQ(1300, cache().postClearance);
    cache().sliceModel(ab, param, nullptr, nullptr, 0, 100);
    EXPECT_EQ(2u, cache().sliceCount());
}

TEST(SupportCachesTest, ClearingBeforeAnyUseMakesBothCachesEmpty) {
    support::Singleton<ModelSliceData>::resetForTests();
    support::Singleton<support::SupportMesh>::resetForTests();
    // Clearing before any use still creates both singletons, and leaves them empty.
    support::SupportGenerator().clearCachedData();
    ASSERT_NE(nullptr, support::Singleton<ModelSliceData>::s_instance);
    ASSERT_NE(nullptr, support::Singleton<support::SupportMesh>::s_instance);
    EXPECT_TRUE(support::Singleton<ModelSliceData>::s_instance->sliceData.layers.empty());
    EXPECT_EQ(nullptr,
              support::Singleton<support::SupportMesh>::s_instance->getData(support::SDT_POST));
}

} // namespace
