#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qxrepair {
namespace {

using test::makeMesh;

// Builds meshes around the edge from vertex 0 (origin) to vertex 1 (x = 4).
struct EdgeFixture {
    std::vector<float> xyz = {0, 0, 0, 4, 0, 0};
    std::vector<uint32_t> idx;

    uint32_t vertex(float x, float y, float z) {
        xyz.insert(xyz.end(), {x, y, z});
        return uint32_t(xyz.size() / 3 - 1);
    }
    // A fin of three faces on the edge, its apex `reach` away in direction
    // (y, z); the fin's first face is the one on the edge, the two others keep
    // it from hanging. Returns the apex vertex.
    uint32_t fin(float y, float z, float reach = 2.0f) {
        const uint32_t a = vertex(2, reach * y, reach * z);
        const uint32_t b = vertex(4, 3 * y, 3 * z);
        const uint32_t c = vertex(0, 3 * y, 3 * z);
        idx.insert(idx.end(), {0, 1, a, 1, b, a, a, c, 0});
        return a;
    }
    // One lone triangle on the edge.
    void lone(float y, float z, float reach = 2.0f) {
        const uint32_t a = vertex(2, reach * y, reach * z);
        idx.insert(idx.end(), {0, 1, a});
    }
    _s_mesh_data mesh() const { return makeMesh(xyz, idx); }
};

const Edge* edgeBetween(const ModelRepairData& data, int a, int b) {
    for (const Edge* e : data.edges)
        if (e->v[0] == std::min(a, b) && e->v[1] == std::max(a, b) && e->faceCount() > 0)
            return e;
    return nullptr;
}

// Apex vertex of a face at the edge 0-1.
int apexOf(const Face& f) {
    for (const int v : f.v)
        if (v != 0 && v != 1)
            return v;
    return -1;
}

std::vector<int> liveApexesOn(const ModelRepairData& data, const Edge& e) {
    std::vector<int> apexes;
    for (const uint32_t fid : e.adjFaces)
        apexes.push_back(apexOf(*data.faces[fid]));
    return apexes;
}

TEST(RemoveErrorEdge, ClosedMeshHasNoErrorEdges) {
    ModelRepairData data(test::makeGridCube(3));
    EXPECT_EQ(data.removeEdgeErr4Face(), 0);
    EXPECT_EQ(data.removeEdgeErr3Face(), 0);
    EXPECT_EQ(data.removeEdgeErr2Face(), 0);
    EXPECT_EQ(data.removeHangUpFace(), 0);
    EXPECT_TRUE(data.overSharedEdges.empty());
    EXPECT_TRUE(data.threeFaceEdges.empty());
    EXPECT_TRUE(data.foldedEdges.empty());
    data.detectBoundaryEdge();
    EXPECT_TRUE(data.boundaryEdges.empty());
    EXPECT_EQ(data.getFacesCount(), 3 * 3 * 2 * 6);
}

TEST(RemoveErrorEdge, DetectorsListAndFlagTheirEdges) {
    EdgeFixture fx;
    for (int i = 0; i < 4; ++i)
        fx.fin(std::cos(1.5f * float(i)), std::sin(1.5f * float(i)));
    ModelRepairData data(fx.mesh());
    data.detectErrEdge4();
    data.detectErrEdge3();
    data.detectBoundaryEdge();
    const Edge* shared = edgeBetween(data, 0, 1);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(data.overSharedEdges, std::vector<uint32_t>{uint32_t(shared->id)});
    EXPECT_TRUE(shared->flag & EDGE_OVERSHARE);
    EXPECT_TRUE(data.threeFaceEdges.empty());
    // Each fin has three outer sides (the two far faces' free sides and the
    // far edge), each of one face.
    EXPECT_EQ(data.boundaryEdges.size(), 4u * 4u);
    for (const uint32_t eid : data.boundaryEdges)
        EXPECT_TRUE(data.edges[eid]->flag & EDGE_BOUNDARY);
}

TEST(RemoveErrorEdge, FoldedPairLosesItsSharperFace) {
    // Two faces on edge 0-1 in the plane z = 0 with both apexes on the same
    // side, wound against each other: exactly antiparallel unit normals.
    struct Case {
        const char* name;
        std::vector<float> apexes; // x, y, z of vertex 2, then of vertex 3
        std::vector<uint32_t> idx;
        int deletedApex; // -1: nothing is folded
    };
    const std::vector<Case> cases = {
        {"farther apex is sharper", {2, 1, 0, 2, 3, 0}, {0, 1, 2, 1, 0, 3}, 3},
        {"nearer apex listed second", {2, 3, 0, 2, 1, 0}, {0, 1, 2, 1, 0, 3}, 2},
        {"same corners: tie goes to the second", {2, 1, 0}, {0, 1, 2, 1, 0, 2}, -2},
        {"apexes on opposite sides", {2, 1, 0, 2, -1, 0}, {0, 1, 2, 1, 0, 3}, -1},
        {"not exactly one plane", {2, 1, 0, 2, 3, 0.001f}, {0, 1, 2, 1, 0, 3}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> xyz = {0, 0, 0, 4, 0, 0};
        xyz.insert(xyz.end(), c.apexes.begin(), c.apexes.end());
        ModelRepairData data(makeMesh(xyz, c.idx));
        const int removed = data.removeEdgeErr2Face();
        if (c.deletedApex == -1) {
            EXPECT_EQ(removed, 0);
            EXPECT_EQ(data.getFacesCount(), 2);
            continue;
        }
        if (c.deletedApex == -2) {
            // All three shared edges are folded; each names the second face.
            EXPECT_EQ(removed, 3);
            EXPECT_FALSE(data.faces[0]->isDeleted());
            EXPECT_TRUE(data.faces[1]->isDeleted());
        } else {
            ASSERT_EQ(removed, 1);
            for (const Face* f : data.faces)
                EXPECT_EQ(f->isDeleted(), apexOf(*f) == c.deletedApex) << "face " << f->id;
        }
        EXPECT_FALSE(data.edges[0]->flag & EDGE_FOLDED);
    }
}

TEST(RemoveErrorEdge, ThreeFaceEdgeDetachesTheFin) {
    // A flat sheet (apexes along +y and -y) and a fin (along +z); the fin is
    // detached wherever it comes in the edge's face list.
    struct Case {
        const char* name;
        std::vector<std::vector<float>> fins; // (y, z) per fin, in face order
        size_t fin;                           // which one is the fin
    };
    const std::vector<Case> cases = {
        {"fin last", {{1, 0}, {-1, 0}, {0, 1}}, 2},
        {"fin first", {{0, 1}, {1, 0}, {-1, 0}}, 0},
        {"fin between, tilted", {{1, 0}, {0.2f, 0.98f}, {-1, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeFixture fx;
        std::vector<uint32_t> apexes;
        for (const auto& d : c.fins)
            apexes.push_back(fx.fin(d[0], d[1]));
        ModelRepairData data(fx.mesh());
        const size_t edgesBefore = data.edges.size();
        EXPECT_EQ(data.removeEdgeErr3Face(), 0);
        EXPECT_EQ(data.getFacesCount(), 9);
        ASSERT_EQ(data.edges.size(), edgesBefore + 1);
        const Edge* split = data.edges.back();
        EXPECT_TRUE(split->flag & EDGE_SPLIT);
        EXPECT_EQ(split->v[0], 0);
        EXPECT_EQ(split->v[1], 1);
        ASSERT_EQ(split->faceCount(), 1);
        const Face* finFace = data.faces[split->adjFaces[0]];
        EXPECT_EQ(apexOf(*finFace), int(apexes[c.fin]));
        EXPECT_TRUE(finFace->e[0] == split->id || finFace->e[1] == split->id ||
                    finFace->e[2] == split->id);
        // The sheet keeps the old edge, and the fin no longer neighbours it.
        const Edge* old = nullptr;
        for (const Edge* e : data.edges)
            if (e != split && e->v[0] == 0 && e->v[1] == 1)
                old = e;
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->faceCount(), 2);
        for (const uint32_t g : old->adjFaces)
            EXPECT_FALSE(finFace->adjFaces.contains(g));
        EXPECT_TRUE(data.vertices[0]->adjEdges.contains(uint32_t(split->id)));
        EXPECT_TRUE(data.vertices[1]->adjEdges.contains(uint32_t(split->id)));
    }
}

TEST(RemoveErrorEdge, OverSharedEdgeIsThinnedToThree) {
    // Four fins, none hanging, narrow or coplanar with another: exactly one
    // face goes, the one with the smallest apex angle (the earlier on a tie).
    struct Case {
        const char* name;
        std::vector<float> reach; // apex distance per fin
        int gone;                 // index of the fin that loses its face
    };
    const std::vector<Case> cases = {
        {"sharpest apex goes", {2, 2, 5, 2}, 2},
        {"tie goes to the earlier face", {2, 5, 2, 5}, 1},
    };
    // Fins 1 and 3 mirror each other, so their apex angles tie exactly.
    const float dirs[4][2] = {{1, 0}, {0.28f, 0.96f}, {-0.96f, 0.28f}, {0.28f, -0.96f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeFixture fx;
        std::vector<uint32_t> apexes;
        for (int i = 0; i < 4; ++i)
            apexes.push_back(fx.fin(dirs[i][0], dirs[i][1], c.reach[size_t(i)]));
        ModelRepairData data(fx.mesh());
        EXPECT_EQ(data.removeEdgeErr4Face(), 1);
        const Edge* shared = edgeBetween(data, 0, 1);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->faceCount(), 3);
        for (const int apex : liveApexesOn(data, *shared))
            EXPECT_NE(apex, int(apexes[size_t(c.gone)]));
    }
}

TEST(RemoveErrorEdge, NarrowFacesOnErrorEdges) {
    // Edge 0-1 has length 4; an apex 229 away makes a needle of about 1 degree.
    struct Case {
        const char* name;
        std::vector<float> reach;
        size_t deleted;
    };
    const std::vector<Case> cases = {
        {"needle among normal faces goes", {2, 2, 229, 2}, 1},
        {"all needles: none goes", {229, 229, 229, 229}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeFixture fx;
        for (size_t i = 0; i < c.reach.size(); ++i)
            fx.lone(std::cos(1.6f * float(i)), std::sin(1.6f * float(i)), c.reach[i]);
        ModelRepairData data(fx.mesh());
        data.detectErrEdge4();
        std::vector<uint32_t> deleted;
        data.removeNarrowFaceErrEdge(data.overSharedEdges, 0.999f, deleted);
        EXPECT_EQ(deleted.size(), c.deleted);
        for (const uint32_t fid : deleted)
            EXPECT_EQ(apexOf(*data.faces[fid]), 4); // the needle (third apex)
        EXPECT_EQ(data.getFacesCount(), int(c.reach.size() - c.deleted));
    }
}

TEST(RemoveErrorEdge, HangingFaceLeavesTheListAfterOneFace) {
    // Five faces on the edge; the first (lowest apex index) hangs alone.
    EdgeFixture fx;
    fx.lone(-0.7f, 0.7f);
    for (int i = 0; i < 4; ++i)
        fx.fin(std::cos(1.3f * float(i)), std::sin(1.3f * float(i)));
    ModelRepairData data(fx.mesh());
    data.detectErrEdge4();
    std::vector<uint32_t> list = data.overSharedEdges;
    std::vector<uint32_t> deleted;
    data.removeHangUpFaceForErrEdge(list, deleted);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(apexOf(*data.faces[deleted[0]]), 2);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(edgeBetween(data, 0, 1)->faceCount(), 4);
    // The lone face's own two sides are gone with it.
    EXPECT_EQ(edgeBetween(data, 0, 2), nullptr);
    EXPECT_EQ(edgeBetween(data, 1, 2), nullptr);
}

TEST(RemoveErrorEdge, ThinSpikesAreRemoved) {
    // A fan of six faces in z = 0 around vertex 0 with a spike on one rim
    // edge, apex angle as given, in the same plane.
    struct Case {
        const char* name;
        float apexDegrees;
        bool removed;
    };
    const std::vector<Case> cases = {{"10 degree spike", 10.0f, true},
                                     {"20 degree spike", 20.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> xyz = {0, 0, 0};
        std::vector<uint32_t> idx;
        for (int k = 0; k < 6; ++k)
            xyz.insert(xyz.end(),
                       {std::cos(1.0471976f * float(k)), std::sin(1.0471976f * float(k)), 0.0f});
        for (uint32_t k = 0; k < 6; ++k)
            idx.insert(idx.end(), {0, 1 + k, 1 + (k + 1) % 6});
        // Spike on rim edge 1-2 (length 1), outwards.
        const float midX = 0.5f * (1.0f + 0.5f), midY = 0.5f * (0.0f + 0.8660254f);
        const float out = 0.5f / std::tan(0.5f * c.apexDegrees * 3.14159265f / 180.0f);
        const float len = std::sqrt(midX * midX + midY * midY);
        xyz.insert(xyz.end(), {midX + out * midX / len, midY + out * midY / len, 0.0f});
        idx.insert(idx.end(), {2, 1, 7});
        ModelRepairData data(makeMesh(xyz, idx));
        EXPECT_EQ(data.removeHangUpFace(), c.removed ? 1 : 0);
        EXPECT_EQ(data.faces.back()->isDeleted(), c.removed);
        EXPECT_EQ(data.getFacesCount(), c.removed ? 6 : 7);
    }
}

} // namespace
} // namespace qxrepair
