#include "qxrepair/src/core/FillHole.h"

#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace qxrepair {
namespace {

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
        EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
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

    // A hole without vertices has no side without a face: it is listed, gets
    // no face and, having fewer than three vertices left, counts as closed.
    FillHole empty(&data, {{}});
    ASSERT_EQ(empty.holeLists().size(), 1u);
    EXPECT_EQ(empty.fillAllHole(false), 1);
    EXPECT_TRUE(empty.addedFaces().empty());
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
        EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
        EXPECT_EQ(data.getFacesCount(), 4 * 4 * 2 * 6);
    }
}

TEST(FillHole, HolesOfOnePassDoNotRepeatEachOthersSides) {
    // A flat double cone: two poles just above and below a ring of eight.
    // Taking out the upper and lower faces over ring sides 0 and 4 leaves two
    // four-sided holes that both run through the two poles, and in each the
    // sharpest ears are those at the ring vertices, whose new side joins the
    // poles. Both holes are cut in one pass, before either ear is in the
    // topology; only one of them may make that side.
    std::vector<float> xyz = {0, 0, 0.2f, 0, 0, -0.2f};
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * Math::PI / 4.0f;
        xyz.insert(xyz.end(), {std::cos(angle), std::sin(angle), 0.0f});
    }
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t e0 = 2 + i, e1 = 2 + (i + 1) % 8;
        if (i == 0 || i == 4)
            continue;
        indices.insert(indices.end(), {0, e0, e1, 1, e1, e0});
    }
    ModelRepairData data(test::makeMesh(xyz, indices));
    ASSERT_EQ(data.findHole(), 2);
    EXPECT_EQ(data.fillHole(), 0);
    EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
}

TEST(FillHole, FilledFacesDoNotFoldOverTheSurface) {
    // Ragged holes in a cube sphere, some running into each other. An ear
    // that holds another hole vertex cuts across the hole, and the faces made
    // after it fold back over the rim; no two neighbouring faces of the
    // result may face nearly opposite ways.
    const _s_mesh_data sphere = makeGridCube(16, true);
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        _s_mesh_data mesh = sphere;
        test::punchHoles(mesh, seed, 12, 1, 60);
        ModelRepairData data(mesh);
        data.removeIsolateFace(10); // small islands between holes go first
        data.findHole();
        EXPECT_EQ(data.fillHole(), 0);
        int folds = 0;
        for (const Face* f : data.faces) {
            if (f->isDeleted())
                continue;
            for (const uint32_t g : f->adjFaces)
                if (!data.faces[g]->isDeleted() &&
                    f->normal.dotProduct(data.faces[g]->normal) < -0.5f)
                    ++folds;
        }
        EXPECT_EQ(folds, 0);
    }
}

TEST(FillHole, VertexNormalWeighsFacesByTheirCornerAngles) {
    // Vertex 0 has a right-angle corner in the z = 0 face (normal +z) and a
    // 45-degree corner in the x = 0 face (normal -x, wound to agree with the
    // first); in the second face it is the third vertex slot.
    ModelRepairData data(test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, -1}, {0, 1, 2, 2, 3, 0}));
    const Vector3 n = data.calVertexNormalAngleAverage(0);
    const float right = Math::HALF_PI, eighth = Math::PI / 4.0f;
    Vector3 expected(-eighth, 0.0f, right);
    expected.normalise();
    EXPECT_NEAR(n.x, expected.x, 1e-5f);
    EXPECT_NEAR(n.y, expected.y, 1e-5f);
    EXPECT_NEAR(n.z, expected.z, 1e-5f);
}

} // namespace
} // namespace qxrepair
