#include "qxmesh/src/MeshTriAdjacency.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"

#include "AlgoTestMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qxmesh;

namespace {

const uint32_t N = MeshTriAdjacency::kNoFace;

struct AdjacencyCase {
    const char* name;
    std::vector<uint32_t> indices;
    TriAdjacency expected;
};

} // namespace

// Adjacency reads the indices only, so the fixtures need no coordinates.
TEST(MeshTriAdjacencyTest, PairsHalfEdgesInFaceOrder) {
    const AdjacencyCase cases[] = {
        {"no faces", {}, {}},
        {"one face", {0, 1, 2}, {{N, N, N}}},
        // Four faces around vertex 0. Slots hold neighbours in the order found: first
        // those found while the face itself is processed (its sides in order), then
        // those found by later faces. Face 0 meets face 1 on its side 2 and face 3 on
        // its side 0, yet lists face 1 first; face 3 lists its side-0 neighbour first.
        {"fan of four",
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1},
         {{1, 3, N}, {0, 2, N}, {1, 3, N}, {2, 0, N}}},
        // Edge 0-1 shared by four faces: P and R run 0->1, Q and S run 1->0.
        {"four faces on one edge, alternating",
         {0, 1, 2, 1, 0, 3, 0, 1, 4, 1, 0, 5},
         {{1, N, N}, {0, N, N}, {3, N, N}, {2, N, N}}},
        // Same edge with both 0->1 faces first: each 1->0 face takes the earliest.
        {"four faces on one edge, same direction first",
         {0, 1, 2, 0, 1, 4, 1, 0, 3, 1, 0, 5},
         {{2, N, N}, {3, N, N}, {0, N, N}, {1, N, N}}},
        {"neighbour wound the same way", {0, 1, 2, 0, 1, 3}, {{N, N, N}, {N, N, N}}},
        {"touching through different indices", {0, 1, 2, 4, 3, 5}, {{N, N, N}, {N, N, N}}},
        // (u, u, v) pairs its own sides u->v and v->u.
        {"degenerate face", {0, 0, 1}, {{0, 0, N}}},
        {"trailing index ignored", {0, 1, 2, 2, 1, 3, 7}, {{1, N, N}, {0, N, N}}},
    };
    for (const AdjacencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.indices = c.indices;
        EXPECT_EQ(MeshTriAdjacency::getTriAdjacencys(mesh), c.expected);
    }
}

TEST(MeshTriAdjacencyTest, ClosedSolidsHaveThreeMutualNeighboursSharingAnEdge) {
    const std::shared_ptr<Mesh> solids[] = {Simple3DObject::makeCube(10),
                                            Simple3DObject::makeTorus(10, 2, 16, 48),
                                            Simple3DObject::makeSphere(5, 12, 9)};
    for (const auto& mesh : solids) {
        const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(*mesh);
        ASSERT_EQ(adjacency.size(), mesh->faceCount());
        for (uint32_t a = 0; a < adjacency.size(); ++a) {
            for (uint32_t b : adjacency[a]) {
                ASSERT_LT(b, adjacency.size()) << "face " << a;
                EXPECT_NE(std::find(adjacency[b].begin(), adjacency[b].end(), a),
                          adjacency[b].end());
                int shared = 0;
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j)
                        shared += mesh->indices[3 * a + i] == mesh->indices[3 * b + j];
                }
                EXPECT_EQ(shared, 2) << "faces " << a << " and " << b;
            }
        }
    }
}

TEST(MeshTriAdjacencyTest, MakeAdjacencysFillsTheFirstFreeSlots) {
    TriAdjacency adjacency(3, {N, N, N});
    adjacency[0] = {N, 2, N};
    MeshTriAdjacency::makeAdjacencys(adjacency, 0, 1);
    EXPECT_EQ(adjacency[0], (std::array<uint32_t, 3>{1, 2, N}));
    EXPECT_EQ(adjacency[1], (std::array<uint32_t, 3>{0, N, N}));
}

TEST(MeshTriAdjacencyTest, LargeShuffledGridPairsEveryInnerEdge) {
    // Faces in a scrambled order keep many half-edges open at once, so the table of
    // open half-edges grows and shifts entries on removal many times.
    Mesh grid;
    testmesh::addGrid(grid, 300, 200, 1.0f);
    const size_t faces = grid.faceCount();
    std::vector<uint32_t> shuffled(grid.indices.size());
    for (size_t i = 0; i < faces; ++i) {
        const size_t from = (i * 7919) % faces; // 7919 is prime and coprime to faces
        std::copy_n(&grid.indices[3 * from], 3, &shuffled[3 * i]);
    }
    grid.indices.swap(shuffled);
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(grid);
    size_t slots = 0;
    for (const auto& entry : adjacency)
        slots += std::count_if(entry.begin(), entry.end(), [](uint32_t f) { return f != N; });
    // Inner edges: 3wh - w - h of a w x h grid, each counted from both sides.
    EXPECT_EQ(slots, 2u * (3u * 300 * 200 - 300 - 200));
}
