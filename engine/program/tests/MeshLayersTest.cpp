// A mesh's outlines and areas layer by layer, and the regions made of them.

#include "engine/program/src/MeshLayers.h"

#include "engine/program/src/ExtraRegions.h"
#include "qxmesh/src/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace qxslicer;

namespace {

// Closed boxes with outward faces, overlaps allowed.
void boxes(qxmesh::Mesh& mesh, const std::vector<std::array<float, 6>>& all) {
    static const uint32_t faces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    for (const auto& b : all) {
        const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i < 8; ++i) {
            mesh.vertices.emplace_back(i & 1 ? b[3] : b[0], i & 2 ? b[4] : b[1],
                                       i & 4 ? b[5] : b[2]);
        }
        for (uint32_t f : faces) {
            mesh.indices.push_back(base + f);
        }
    }
}

LayerHeights heights(int count) {
    LayerHeights h;
    h.first = 0.3f;
    h.other = 0.2f;
    h.count = count;
    return h;
}

double layerArea(const std::vector<Loop>& loops) {
    double sum = 0;
    for (const Loop& l : loops) {
        sum += loopArea(l);
    }
    return sum;
}

TEST(MeshLayers, LayersAreCutAtTheirMiddles) {
    const LayerHeights h = heights(10);
    EXPECT_FLOAT_EQ(h.middle(0), 0.15f);
    EXPECT_FLOAT_EQ(h.middle(1), 0.4f);
    EXPECT_FLOAT_EQ(h.bottom(2), 0.5f);
    EXPECT_EQ(h.layerAbove(0.0f), 0);
    EXPECT_EQ(h.layerAbove(0.4f), 1);
    EXPECT_EQ(h.layerAbove(0.41f), 2);
    EXPECT_EQ(h.layerAbove(100.0f), 10);
}

// A box of 10 by 6 to 2 mm high, with a step of 4 by 6 on top up to 3 mm;
// layers of 0.25 mm above the first, cut at 1.925 and 2.175 around the step.
TEST(MeshLayers, AreasAndOutlinesFollowTheModel) {
    qxmesh::Mesh mesh;
    boxes(mesh, {{0, 0, 0, 10, 6, 2}, {0, 0, 2, 4, 6, 3}});
    LayerHeights h = heights(14);
    h.other = 0.25f;
    const std::vector<double> areas = crossSectionAreas(mesh, h);
    ASSERT_EQ(areas.size(), 14u);
    EXPECT_NEAR(areas[0], 60.0, 1e-3);
    EXPECT_NEAR(areas[7], 60.0, 1e-3);
    EXPECT_NEAR(areas[8], 24.0, 1e-3);
    EXPECT_NEAR(areas[13], 0.0, 1e-9); // above the top
    const auto loops = crossSections(mesh, h);
    ASSERT_EQ(loops.size(), 14u);
    for (int k : {0, 7, 8}) {
        SCOPED_TRACE(k);
        // Where both boxes are cut, one loop each, turning the same way.
        EXPECT_NEAR(layerArea(loops[static_cast<std::size_t>(k)]),
                    areas[static_cast<std::size_t>(k)], 1e-3);
        for (const Loop& l : loops[static_cast<std::size_t>(k)]) {
            EXPECT_GT(loopArea(l), 0.0);
        }
    }
    EXPECT_TRUE(loops[13].empty());
}

// A frame with a square hole: the hole's loop turns the other way.
TEST(MeshLayers, HolesTurnTheOtherWay) {
    qxmesh::Mesh mesh;
    boxes(mesh, {{0, 0, 0, 10, 3, 1},
                 {0, 7, 0, 10, 10, 1},
                 {0, 2.9f, 0, 3, 7.1f, 1},
                 {7, 2.9f, 0, 10, 7.1f, 1}});
    // The boxes overlap, so their loops cross; joined, they are the frame.
    const auto loops = crossSections(mesh, heights(3));
    ASSERT_FALSE(loops[0].empty());
    const LayerLoops ring = grown(loops, 0.0);
    ASSERT_EQ(ring[0].size(), 2u);
    const double a = loopArea(ring[0][0]);
    const double b = loopArea(ring[0][1]);
    EXPECT_NEAR(std::max(a, b), 100.0, 1e-2);
    EXPECT_NEAR(std::min(a, b), -16.0, 1e-2);
}

TEST(ExtraRegions, SmallIslandsByAreaOrWidth) {
    // A square of 100 mm², a strip 10 by 1 and a square of 4 mm².
    const LayerLoops layer = {{{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                               {{20, 0}, {30, 0}, {30, 1}, {20, 1}},
                               {{40, 0}, {42, 0}, {42, 2}, {40, 2}}}};
    const auto areaOf = [](const LayerLoops& l) {
        return l[0].empty() ? 0.0 : std::fabs(loopArea(l[0][0]));
    };
    const LayerLoops byArea = smallIslands(layer, 20, 0);
    ASSERT_EQ(byArea[0].size(), 2u); // the strip (10) and the small square (4)
    const LayerLoops byWidth = smallIslands(layer, 0, 1.5);
    ASSERT_EQ(byWidth[0].size(), 1u); // the strip, 1 mm wide; the small square is 2
    EXPECT_NEAR(areaOf(byWidth), 10.0, 1e-3);
    EXPECT_TRUE(smallIslands(layer, 0, 0)[0].empty());
}

TEST(ExtraRegions, RingAroundTheModelsWithOrWithoutTheirHoles) {
    // A square of 20 with a hole of 10 in its middle.
    const LayerLoops frame = {
        {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}}};
    const auto total = [](const LayerLoops& l) {
        double sum = 0;
        for (const Loop& loop : l[0]) {
            sum += loopArea(loop);
        }
        return sum;
    };
    // Outside: from 2 to 3 mm around the square, mitred corners.
    const double outside = 26.0 * 26.0 - 24.0 * 24.0;
    EXPECT_NEAR(total(ringAround(frame, 2, 1, false)), outside, 1e-2);
    // Inside the hole too: from 2 to 3 mm in from its edge.
    EXPECT_NEAR(total(ringAround(frame, 2, 1, true)), outside + (6.0 * 6.0 - 4.0 * 4.0), 1e-2);
}

} // namespace
