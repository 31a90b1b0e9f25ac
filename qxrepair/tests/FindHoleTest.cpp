#include "qxrepair/src/core/BoundaryGraph.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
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
using Hole = std::vector<uint32_t>;

std::pair<uint32_t, uint32_t> sidePair(uint32_t a, uint32_t b) {
    return {std::min(a, b), std::max(a, b)};
}

// The sides of a loop as unordered vertex pairs.
std::vector<std::pair<uint32_t, uint32_t>> sidesOf(const Hole& hole) {
    std::vector<std::pair<uint32_t, uint32_t>> sides;
    for (size_t k = 0; k < hole.size(); ++k)
        sides.push_back(sidePair(hole[k], hole[(k + 1) % hole.size()]));
    return sides;
}

TEST(FindHole, HolesOfAGridCube) {
    // makeGridCube(2): the first side's quads (0,0), (0,1), (1,0), (1,1) are
    // faces 0-1, 2-3, 4-5, 6-7; quads (0,0) and (1,1) share the side's centre.
    struct Case {
        const char* name;
        std::vector<size_t> removed;
        std::vector<size_t> loopSizes; // holes left after the triangle passes
        int facesAdded;                // by the triangle passes
    };
    const std::vector<Case> cases = {
        {"closed", {}, {}, 0},
        {"missing triangle", {5}, {}, 1},
        {"two triangular gaps sharing a vertex", {0, 7}, {}, 2},
        {"square hole", {0, 1}, {4}, 0},
        {"figure eight", {0, 1, 6, 7}, {4, 4}, 0},
        {"two quads side by side", {0, 1, 2, 3}, {6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const _s_mesh_data mesh = withoutFaces(makeGridCube(2), c.removed);
        ModelRepairData data(mesh);
        const int before = data.getFacesCount();
        const int found = data.findHole();
        EXPECT_EQ(found, int(c.loopSizes.size()));
        ASSERT_EQ(data.holes.size(), c.loopSizes.size());
        EXPECT_EQ(data.getFacesCount(), before + c.facesAdded);

        std::set<std::pair<uint32_t, uint32_t>> used;
        data.detectBoundaryEdge();
        std::set<std::pair<uint32_t, uint32_t>> boundary;
        for (const uint32_t eid : data.boundaryEdges)
            boundary.insert(
                sidePair(uint32_t(data.edges[eid]->v[0]), uint32_t(data.edges[eid]->v[1])));
        for (size_t h = 0; h < data.holes.size(); ++h) {
            EXPECT_EQ(data.holes[h].size(), c.loopSizes[h]);
            for (const auto& side : sidesOf(data.holes[h])) {
                EXPECT_TRUE(boundary.count(side)) << side.first << "-" << side.second;
                EXPECT_TRUE(used.insert(side).second) << "side in two loops";
            }
        }
        EXPECT_EQ(used.size(), boundary.size());
        if (c.loopSizes.empty()) {
            EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
        }
    }
}

// A loop of a hole runs every one of its sides the same way against the face
// on that side.
bool runsItsRimOneWay(const ModelRepairData& data, const Hole& hole) {
    int along = 0;
    int against = 0;
    for (size_t k = 0; k < hole.size(); ++k) {
        const int a = int(hole[k]);
        const int b = int(hole[(k + 1) % hole.size()]);
        for (const Face* f : data.faces) {
            if (f->isDeleted())
                continue;
            for (int m = 0; m < 3; ++m) {
                along += f->v[m] == a && f->v[(m + 1) % 3] == b;
                against += f->v[m] == b && f->v[(m + 1) % 3] == a;
            }
        }
    }
    return along == 0 || against == 0;
}

TEST(FindHole, LoopsOfTouchingHolesRunTheirRimOneWay) {
    // Many small holes on a torus run into each other and touch at vertices;
    // a loop that took another hole's rim the wrong way round at such a
    // vertex could not be filled consistently.
    _s_mesh_data torus;
    test::appendTorus(torus, 24, 10);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        _s_mesh_data mesh = torus;
        test::punchHoles(mesh, seed, 25, 1, 6);
        ModelRepairData data(mesh);
        data.findHole();
        for (const Hole& hole : data.holes)
            EXPECT_TRUE(runsItsRimOneWay(data, hole));
    }
}

TEST(FindHole, ConsistentlyWoundFoldIsNotTurnedOver) {
    // A strip of three faces; once built, the middle one is folded back flat
    // over the first: both its neighbours face the other way, but it runs its
    // sides against theirs, so turning it over would break the orientation.
    const _s_mesh_data strip = test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 1.2f, 1.2f, 0, 1, 1, 0},
                                              {0, 1, 2, 2, 1, 3, 3, 1, 4});
    ModelRepairData data(strip);
    ASSERT_EQ(data.faces.size(), 3u);
    data.coordinates[3] = Vector3(0.2f, 0.2f, 0.0f);
    for (Face* f : data.faces)
        f->calNormal(data.coordinates);
    const Face* middle = nullptr;
    for (const Face* f : data.faces)
        if (f->adjFaces.size() == 2)
            middle = f;
    ASSERT_NE(middle, nullptr);
    const std::vector<int> before(middle->v, middle->v + 3);
    ASSERT_LT(middle->normal.z, -0.9f);
    ASSERT_EQ(edgeStats(liveFaces(data)).sameDirection, 0u);
    data.findHole();
    EXPECT_EQ(std::vector<int>(middle->v, middle->v + 3), before);
    EXPECT_EQ(edgeStats(liveFaces(data)).sameDirection, 0u);
}

// Builds a graph with edges given as vertex-id pairs, nodes in order of first
// appearance as createGraph makes them; with `sensed`, the face on each edge
// runs from its first vertex to its second.
BoundaryGraph graphOf(const std::vector<std::pair<int, int>>& edges, bool sensed = false) {
    std::set<int> keys;
    for (const auto& e : edges) {
        keys.insert(e.first);
        keys.insert(e.second);
    }
    BoundaryGraph graph(int(keys.size()));
    uint32_t id = 0;
    for (const auto& e : edges) {
        graph.addNode(std::min(e.first, e.second));
        graph.addNode(std::max(e.first, e.second));
        EXPECT_TRUE(graph.insertEdge(e.first, e.second, id++, 0, sensed ? 1 : 0));
    }
    return graph;
}

TEST(BoundaryGraph, NodesKeepFirstAppearanceAndEdgesAreMirrored) {
    BoundaryGraph graph(3);
    EXPECT_FALSE(graph.insertEdge(1, 2, 0, 0)); // no node yet
    EXPECT_EQ(graph.addNode(70), 0);
    EXPECT_EQ(graph.addNode(5), 1);
    EXPECT_EQ(graph.addNode(70), -1); // has a node
    EXPECT_EQ(graph.addNode(900), 2);
    EXPECT_EQ(graph.addNode(901), -1); // full
    EXPECT_EQ(graph.findNode(900), 2);
    EXPECT_EQ(graph.findNode(901), -1);
    EXPECT_FALSE(graph.insertEdge(70, 901, 0, 0));

    EXPECT_TRUE(graph.insertEdge(70, 5, 11, 0));
    EXPECT_TRUE(graph.insertEdge(5, 70, 12, 0)); // a second edge adds no entry
    EXPECT_TRUE(graph.insertEdge(900, 70, 13, 0));
    EXPECT_EQ(graph.edgeCount(), 3);
    EXPECT_EQ(graph.targets(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(graph.targets(1), (std::vector<int>{0}));
    EXPECT_EQ(graph.targets(2), (std::vector<int>{0}));

    EXPECT_TRUE(graph.removeEdge(0, 1));
    EXPECT_TRUE(graph.removeEdge(0, 1)); // nothing left to remove, still counted
    EXPECT_EQ(graph.edgeCount(), 1);
    EXPECT_EQ(graph.targets(0), (std::vector<int>{2}));
    EXPECT_TRUE(graph.targets(1).empty());
}

TEST(BoundaryGraph, TrianglesAndOpenCorners) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> edges;
        std::vector<Hole> triangles;
    };
    const std::vector<Case> cases = {
        {"triangle", {{1, 2}, {2, 3}, {3, 1}}, {{1, 2, 3}}},
        {"open corner", {{4, 8}, {4, 9}}, {{4, 8, 9}}},
        {"square", {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, {}},
        {"two triangles at one vertex",
         {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}},
         {{2, 1, 3}, {4, 1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundaryGraph graph = graphOf(c.edges);
        std::vector<Hole> holes;
        EXPECT_EQ(graph.findTriangleHoles(holes), !c.triangles.empty());
        EXPECT_EQ(holes, c.triangles);
    }
}

TEST(BoundaryGraph, LoopsUseEachSideOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> edges;
        std::vector<Hole> loops;
    };
    const std::vector<Case> cases = {
        // A loop starts with the second vertex of the walk and ends with the first.
        {"square", {{1, 2}, {2, 3}, {3, 4}, {1, 4}}, {{2, 3, 4, 1}}},
        {"figure eight from the pinch",
         {{1, 2}, {2, 3}, {1, 3}, {1, 4}, {4, 5}, {1, 5}},
         {{2, 3, 1}, {4, 5, 1}}},
        {"figure eight from a lobe",
         {{2, 3}, {1, 2}, {1, 4}, {4, 5}, {1, 5}, {1, 3}},
         {{3, 1, 2}, {4, 5, 1}}},
        {"path without a loop", {{1, 2}, {2, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundaryGraph graph = graphOf(c.edges);
        std::vector<Hole> loops;
        graph.findLoops(loops);
        EXPECT_EQ(loops, c.loops);
    }
}

TEST(BoundaryGraph, LoopKeepsToTheWayItsRimRuns) {
    // Holes 1-2-3-4 and 3-5-1-6 touch at vertices 1 and 3. At 3 the first
    // untried side leads to 6, along the second hole's rim the wrong way
    // round; the walk passes it over and closes the first hole, then the
    // second.
    const std::vector<std::pair<int, int>> edges = {{1, 2}, {2, 3}, {6, 3}, {3, 4},
                                                    {4, 1}, {3, 5}, {5, 1}, {1, 6}};
    std::vector<Hole> loops;
    graphOf(edges, false).findLoops(loops);
    // Blind to the faces, both loops mix the two rims.
    EXPECT_EQ(loops, (std::vector<Hole>{{2, 3, 6, 1}, {1, 5, 3, 4}}));
    loops.clear();
    graphOf(edges, true).findLoops(loops);
    EXPECT_EQ(loops, (std::vector<Hole>{{2, 3, 4, 1}, {1, 5, 3, 6}}));
}

TEST(BoundaryGraph, LongLoopNeedsNoDeepRecursion) {
    // One boundary loop of 200,000 sides: the search runs on its own stack.
    const int n = 200000;
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < n; ++i)
        edges.push_back({i, (i + 1) % n});
    BoundaryGraph graph = graphOf(edges);
    std::vector<Hole> loops;
    graph.findLoops(loops);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), size_t(n));
}

} // namespace
} // namespace qxrepair
