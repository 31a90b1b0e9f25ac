#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qxrepair {
namespace {

using test::edgeStats;
using test::liveFaces;
using test::makeGridCube;
using test::withoutFaces;
using Tri = std::array<int, 3>;

// The same triangle up to rotation of its corners.
bool sameWinding(const Face& f, const Tri& t) {
    for (int r = 0; r < 3; ++r)
        if (f.v[r] == t[0] && f.v[(r + 1) % 3] == t[1] && f.v[(r + 2) % 3] == t[2])
            return true;
    return false;
}

Tri faceOf(const _s_mesh_data& mesh, size_t f) {
    return {int(mesh.indices[3 * f]), int(mesh.indices[3 * f + 1]), int(mesh.indices[3 * f + 2])};
}

TEST(FaceInsertion, NewFaceTakesTheWindingOfItsNeighbours) {
    const _s_mesh_data cube = makeGridCube(2);
    const Tri gap = faceOf(cube, 5);
    const Tri reversed = {gap[0], gap[2], gap[1]};
    for (const Tri& created : {gap, reversed}) {
        SCOPED_TRACE(created == gap ? "created right" : "created reversed");
        ModelRepairData data(withoutFaces(cube, {5}));
        data.detectBoundaryEdge();
        ASSERT_EQ(data.boundaryEdges.size(), 3u);
        std::vector<Face*> added;
        Face* f = data.addFilledFace(created[0], created[1], created[2], added);
        EXPECT_EQ(f->id, 47);
        EXPECT_EQ(added, std::vector<Face*>{f});
        EXPECT_TRUE(sameWinding(*f, gap));
        data.updateTopologyForAddFace(added);
        for (int k = 0; k < 3; ++k) {
            const Edge* e = data.edges[size_t(f->e[k])];
            EXPECT_EQ(e->faceCount(), 2);
            EXPECT_FALSE(e->flag & EDGE_BOUNDARY);
            EXPECT_EQ(e->v[0], std::min(f->v[k], f->v[(k + 1) % 3]));
            EXPECT_EQ(e->v[1], std::max(f->v[k], f->v[(k + 1) % 3]));
        }
        EXPECT_EQ(f->adjFaces.size(), 3u);
        EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
    }
}

TEST(FaceInsertion, GapBetweenRightAnglesTakesTheWindingOfItsNeighbours) {
    // A closed triangular prism, its long sides split in two quads; a cap
    // triangle meets all three of its neighbours at a right angle, so their
    // normals say nothing about which way round the gap face must run.
    const std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0,
                                    1, 0, 1, 1, 0, 0, 2, 1, 0, 2, 0, 1, 2};
    std::vector<uint32_t> idx = {0, 2, 1, 6, 7, 8}; // the caps, wound outwards
    for (uint32_t ring = 0; ring < 2; ++ring) {
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t a = 3 * ring + k, b = 3 * ring + (k + 1) % 3;
            idx.insert(idx.end(), {a, b, b + 3, a, b + 3, a + 3});
        }
    }
    const _s_mesh_data prism = test::makeMesh(xyz, idx);
    ASSERT_EQ(edgeStats(prism).sameDirection, 0u);
    for (const size_t cap : {size_t(0), size_t(1)}) {
        const Tri gap = faceOf(prism, cap);
        for (const Tri& created : {gap, Tri{gap[0], gap[2], gap[1]}}) {
            SCOPED_TRACE(std::to_string(cap) + (created == gap ? " created right" : " reversed"));
            ModelRepairData data(withoutFaces(prism, {cap}));
            std::vector<Face*> added;
            Face* f = data.addFilledFace(created[0], created[1], created[2], added);
            EXPECT_TRUE(sameWinding(*f, gap));
            data.updateTopologyForAddFace(added);
            EXPECT_EQ(edgeStats(liveFaces(data)).sameDirection, 0u);
        }
    }
}

TEST(FaceInsertion, DeletedNeighbourIsPassedOver) {
    const _s_mesh_data cube = makeGridCube(2);
    const Tri gap = faceOf(cube, 5);
    ModelRepairData data(withoutFaces(cube, {5}));
    // Turn the neighbour across the gap's first side over and delete it: were
    // it consulted, the new face would be turned over too.
    const int e = data.getExistEdge(data.vertices[size_t(gap[0])]->adjEdges, gap[0], gap[1]);
    ASSERT_GE(e, 0);
    Face* neighbour = data.faces[data.edges[size_t(e)]->adjFaces[0]];
    std::swap(neighbour->v[1], neighbour->v[2]);
    neighbour->calNormal(data.coordinates);
    neighbour->flag |= FLAG_DELETED;
    std::vector<Face*> added;
    const Face* f = data.addFilledFace(gap[0], gap[1], gap[2], added);
    EXPECT_TRUE(sameWinding(*f, gap));
}

TEST(FaceInsertion, FaceOverAFaceWithTheSameCorners) {
    // A lone triangle; a new face on its three corners must face the other way.
    struct Case {
        const char* name;
        Tri created;
        Tri expected;
    };
    const std::vector<Case> cases = {{"same way is turned over", {0, 1, 2}, {0, 2, 1}},
                                     {"other way is kept", {0, 2, 1}, {0, 2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRepairData data(test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
        std::vector<Face*> added;
        const Face* f = data.addFilledFace(c.created[0], c.created[1], c.created[2], added);
        EXPECT_TRUE(sameWinding(*f, c.expected));
    }
}

TEST(FaceInsertion, BatchFacesShareOneEdge) {
    // A square hole closed by two faces of one batch: their common side is one
    // edge of two faces, not two parallel edges.
    const _s_mesh_data cube = makeGridCube(2);
    const Tri first = faceOf(cube, 0);
    const Tri second = faceOf(cube, 1);
    ModelRepairData data(withoutFaces(cube, {0, 1}));
    const size_t edgesBefore = data.edges.size();
    std::vector<Face*> added;
    data.addFilledFace(first[0], first[1], first[2], added);
    data.addFilledFace(second[0], second[1], second[2], added);
    data.updateTopologyForAddFace(added);
    EXPECT_EQ(data.edges.size(), edgesBefore + 1);
    EXPECT_EQ(data.edges.back()->faceCount(), 2);
    EXPECT_TRUE(added[0]->adjFaces.contains(uint32_t(added[1]->id)));
    EXPECT_TRUE(added[1]->adjFaces.contains(uint32_t(added[0]->id)));
    // Every corner lists every edge of its faces that ends there.
    for (const Face* f : added)
        for (int k = 0; k < 3; ++k)
            for (int s = 0; s < 3; ++s) {
                const Edge* e = data.edges[size_t(f->e[s])];
                if (e->hasVertex(f->v[k])) {
                    EXPECT_TRUE(data.vertices[size_t(f->v[k])]->adjEdges.contains(uint32_t(e->id)));
                }
            }
    EXPECT_TRUE(test::closedAndConsistent(liveFaces(data)));
}

TEST(FaceInsertion, ExistingEdgeAndFaceLookups) {
    ModelRepairData data(makeGridCube(2));
    const Face* f = data.faces[0];
    const auto& edges0 = data.vertices[size_t(f->v[0])]->adjEdges;
    // Closed: no edge has exactly one face.
    EXPECT_EQ(data.getExistEdge(edges0, f->v[0], f->v[1]), -1);
    const auto& faces0 = data.vertices[size_t(f->v[0])]->adjFaces;
    EXPECT_EQ(data.getExistFace(faces0, f->v[0], f->v[1], f->v[2]), 0);
    EXPECT_EQ(data.getExistFace(faces0, f->v[1], f->v[0], f->v[2]), 0);
    EXPECT_EQ(data.getExistFace(faces0, f->v[0], f->v[1], 999), -1);
}

} // namespace
} // namespace qxrepair
