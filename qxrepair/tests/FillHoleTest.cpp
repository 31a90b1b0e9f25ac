#include "qxrepair/src/core/FillHole.h"

#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace qxrepair {
namespace {

using test::edgeStats;
using test::liveFaces;
using test::makeGridCube;
using test::withoutFaces;

// Quad (i, j) of the first side of makeGridCube(n) is faces 2(i n + j) and +1.
std::vector<size_t> quads(int n, const std::vector<std::pair<int, int>>& cells) {
    std::vector<size_t> faces;
    for (const auto& c : cells) {
        faces.push_back(size_t(2 * (c.first * n + c.second)));
        faces.push_back(size_t(2 * (c.first * n + c.second) + 1));
    }
    return faces;
}

std::vector<int> loopVertices(const DList& list) {
    std::vector<int> out;
    for (const Node* n = list.first(); n; n = n->next)
        out.push_back(static_cast<const HoleEdge*>(n->data)->vertex);
    return out;
}

TEST(FillHole, HoleOfLVerticesGetsLMinusTwoFaces) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells; // removed quads of side 0, n = 4
        size_t loop;
    };
    const std::vector<Case> cases = {
        {"square", {{1, 1}}, 4},
        {"two quads", {{1, 1}, {1, 2}}, 6},
        {"L of three quads", {{1, 1}, {1, 2}, {2, 1}}, 8},
        {"block of four quads", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRepairData data(withoutFaces(makeGridCube(4), quads(4, c.cells)));
        ASSERT_EQ(data.findHole(), 1);
        ASSERT_EQ(data.holes[0].size(), c.loop);
        FillHole filler(&data, data.holes);
        ASSERT_EQ(filler.holeLists().size(), 1u);
        EXPECT_EQ(filler.fillAllHole(false), 1);
        EXPECT_EQ(filler.addedFaces().size(), c.loop - 2);
        EXPECT_EQ(data.findHole(), 0);
        const test::EdgeStats stats = edgeStats(liveFaces(data));
        EXPECT_EQ(stats.notTwoFaces, 0u);
        EXPECT_EQ(stats.sameDirection, 0u);
    }
}

TEST(FillHole, EqualEarsCutTheLastListPositionFirst) {
    // A flat square hole: all four corners rate a right angle.
    ModelRepairData data(withoutFaces(makeGridCube(4), quads(4, {{1, 1}})));
    ASSERT_EQ(data.findHole(), 1);
    FillHole filler(&data, data.holes);
    const std::vector<int> loop = loopVertices(*filler.holeLists()[0]);
    ASSERT_EQ(loop.size(), 4u);
    DList* list = filler.holeLists()[0];
    for (Node* n = list->first(); n; n = n->next) {
        Node* p = n->prev ? n->prev : list->last();
        Node* q = n->next ? n->next : list->first();
        EXPECT_FLOAT_EQ(filler.getAngleForTriangulation(list, n, p, q), Math::HALF_PI);
    }
    filler.fillAllHole(false);
    ASSERT_EQ(filler.addedFaces().size(), 2u);
    const Face* first = filler.addedFaces()[0];
    EXPECT_EQ(std::set<int>(first->v, first->v + 3), (std::set<int>{loop[2], loop[3], loop[0]}));
}

TEST(FillHole, StraightCornersRateLast) {
    // Two quads side by side: the two hole vertices in the middle of the long
    // sides lie on a straight line with their neighbours.
    ModelRepairData data(withoutFaces(makeGridCube(4), quads(4, {{1, 1}, {1, 2}})));
    ASSERT_EQ(data.findHole(), 1);
    FillHole filler(&data, data.holes);
    DList* list = filler.holeLists()[0];
    int straight = 0;
    for (Node* n = list->first(); n; n = n->next) {
        Node* p = n->prev ? n->prev : list->last();
        Node* q = n->next ? n->next : list->first();
        const float measure = filler.getAngleForTriangulation(list, n, p, q);
        if (measure >= 4.0f * Math::PI) {
            ++straight;
            EXPECT_NEAR(measure, 5.0f * Math::PI, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(measure, Math::HALF_PI);
        }
    }
    EXPECT_EQ(straight, 2);
}

TEST(FillHole, HoleWithoutOneFaceSidesIsDropped) {
    ModelRepairData data(withoutFaces(makeGridCube(4), quads(4, {{1, 1}})));
    ASSERT_EQ(data.findHole(), 1);
    std::vector<uint32_t> scrambled = data.holes[0];
    std::swap(scrambled[1], scrambled[2]); // corners 0 and 2 share no side
    FillHole filler(&data, {scrambled});
    EXPECT_TRUE(filler.holeLists().empty());
    EXPECT_EQ(filler.fillAllHole(false), 0);
    EXPECT_TRUE(filler.addedFaces().empty());
    EXPECT_EQ(data.findHole(), 1);
}

TEST(FillHole, FillHoleClosesEverythingItFinds) {
    struct Case {
        const char* name;
        std::vector<size_t> removed;
    };
    const std::vector<Case> cases = {
        {"closed", {}},
        {"one quad", quads(4, {{0, 0}})},
        {"figure eight", quads(4, {{1, 1}, {2, 2}})},
        {"two holes", quads(4, {{0, 0}, {3, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRepairData data(withoutFaces(makeGridCube(4), c.removed));
        data.findHole();
        EXPECT_EQ(data.fillHole(), 0);
        EXPECT_TRUE(data.holes.empty());
        const test::EdgeStats stats = edgeStats(liveFaces(data));
        EXPECT_EQ(stats.notTwoFaces, 0u);
        EXPECT_EQ(stats.sameDirection, 0u);
        EXPECT_EQ(data.getFacesCount(), 4 * 4 * 2 * 6);
    }
}

TEST(FillHole, VertexNormalWeighsFacesByTheirCornerAngles) {
    // Vertex 0 has a right-angle corner in the z = 0 face (normal +z) and a
    // 45-degree corner in the x = 0 face (normal +x); in the second face it
    // is the third vertex slot.
    ModelRepairData data(test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, -1}, {0, 1, 2, 3, 2, 0}));
    const Vector3 n = data.calVertexNormalAngleAverage(0);
    const float right = Math::HALF_PI, eighth = Math::PI / 4.0f;
    Vector3 expected(eighth, 0.0f, right);
    expected.normalise();
    EXPECT_NEAR(n.x, expected.x, 1e-5f);
    EXPECT_NEAR(n.y, expected.y, 1e-5f);
    EXPECT_NEAR(n.z, expected.z, 1e-5f);
}

} // namespace
} // namespace qxrepair
