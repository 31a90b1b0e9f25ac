/*
 * Tests removeIsolateFace, which numbers the groups of live faces joined through shared edges and
 * deletes each group with fewer faces than the threshold. Deleted faces get both FACE_ISOLATED and
 * FLAG_DELETED, their edges are deleted and their vertices lose them. Each call overwrites report
 * with the count. The cases cover the threshold boundary, group numbering, already deleted faces
 * breaking a chain, a chain too long for recursion, and a mesh whose only face has a repeated
 * corner.
 */
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qxrepair {
namespace {

// Runs the removal and checks that the report names the count it returns.
int removeAndCheckReport(ModelRepairData& data, int threshold) {
    // The check passes only if report names exactly the returned count, so it is rewritten on each
    // call.
    const int removed = data.removeIsolateFace(threshold);
    EXPECT_EQ(data.report, "del isolate face:" + std::to_string(removed));
    return removed;
}

// Faces whose vertices all lie at or beyond `firstVertex`.
std::vector<Face*> facesFrom(const ModelRepairData& data, int firstVertex) {
    // Parts appended after the torus have higher vertex numbers, so this picks out one such part
    // by its first vertex.
    std::vector<Face*> out;
    for (Face* f : data.faces)
        if (f->v[0] >= firstVertex && f->v[1] >= firstVertex && f->v[2] >= firstVertex)
            out.push_back(f);
    return out;
}

TEST(RemoveIsolateFace, NineFaceIslandGoesTenFaceIslandStays) {
    _s_mesh_data mesh;
    test::appendTorus(mesh, 6, 4);      // 48 faces, vertices 0..23
    test::appendStrip(mesh, 9, 20.0f);  // vertices 24..34
    test::appendStrip(mesh, 10, 30.0f); // vertices 35..46
    auto data = test::buildQuietly(mesh);
    // 48 torus faces, then 9 and 10 strip faces.
    ASSERT_EQ(data->faces.size(), 67u);

    // Threshold 10 removes groups of fewer than 10 faces: the 9-face strip goes, while the 10-face
    // strip and the torus stay.
    EXPECT_EQ(removeAndCheckReport(*data, 10), 9);
    EXPECT_EQ(data->getFacesCount(), 58);

    for (const Face* f : data->faces) {
        const bool inNine = f->v[0] >= 24 && f->v[0] <= 34;
        if (inNine) {
            EXPECT_EQ(f->flag & (FACE_ISOLATED | FLAG_DELETED), FACE_ISOLATED | FLAG_DELETED);
            // The removed strip keeps its group number, so groups are numbered before anything is
            // deleted.
            EXPECT_EQ(f->group, 1);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(data->edges[f->e[k]]->flag & FLAG_DELETED, FLAG_DELETED);
        } else {
            EXPECT_EQ(f->flag & FLAG_DELETED, 0);
            // Groups are numbered in face order: torus 0, the 10-face strip 2.
            EXPECT_EQ(f->group, f->v[0] < 24 ? 0 : 2);
        }
    }
    for (int v = 24; v <= 34; ++v)
        EXPECT_TRUE(data->vertices[v]->adjFaces.empty()) << v;
    // The rest of the topology is untouched.
    for (const Edge* e : data->edges) {
        // Torus edges are the only ones below vertex 24; the torus is closed, so each keeps its
        // two faces.
        if (e->v[0] < 24) {
            EXPECT_EQ(e->adjFaces.size(), 2u);
        }
    }
    for (const Face* f : facesFrom(*data, 35))
        EXPECT_FALSE(f->adjFaces.empty());
}

TEST(RemoveIsolateFace, GroupsAreNumberedWhateverTheThreshold) {
    struct Case {
        const char* name;
        std::vector<float> xyz;
        std::vector<uint32_t> indices;
        int threshold;
        int removed;
        std::vector<int> groups; // per face in array order
    };
    const std::vector<float> bowtie = {0, 0, 0, 1, 0, 0, 0, 1, 0, -1, 0, 0, 0, -1, 0};
    const std::vector<float> book = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1};
    // The bowtie's two faces share only vertex 0, so each is a one-face group; the book's three
    // faces share edge 0-1 and form one group, kept at threshold 3 and removed at 4.
    const std::vector<Case> cases = {
        {"threshold 0 keeps everything", bowtie, {0, 1, 2, 0, 3, 4}, 0, 0, {0, 1}},
        {"faces meeting at a vertex are separate groups", bowtie, {0, 1, 2, 0, 3, 4}, 2, 2, {0, 1}},
        {"three faces on one edge are one group (kept)",
         book,
         {0, 1, 2, 1, 0, 3, 0, 1, 4},
         3,
         0,
         {0, 0, 0}},
        {"three faces on one edge are one group (removed)",
         book,
         {0, 1, 2, 1, 0, 3, 0, 1, 4},
         4,
         3,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = test::buildQuietly(test::makeMesh(c.xyz, c.indices));
        EXPECT_EQ(removeAndCheckReport(*data, c.threshold), c.removed);
        ASSERT_EQ(data->faces.size(), c.groups.size());
        for (size_t i = 0; i < c.groups.size(); ++i)
            EXPECT_EQ(data->faces[i]->group, c.groups[i]) << "face " << i;
        EXPECT_EQ(data->getFacesCount(), int(c.groups.size()) - c.removed);
    }
}

TEST(RemoveIsolateFace, LoneTriangleLeavesOneEdgePerVertex) {
    _s_mesh_data mesh;
    test::appendTorus(mesh, 6, 4);
    // Three vertices away from the torus, 24 to 26, making a one-face group.
    mesh.vertices.insert(mesh.vertices.end(), {50, 0, 0, 51, 0, 0, 50, 1, 0});
    mesh.indices.insert(mesh.indices.end(), {24, 25, 26});
    mesh.normals.insert(mesh.normals.end(), {0, 0, 1});
    auto data = test::buildQuietly(mesh);

    EXPECT_EQ(removeAndCheckReport(*data, 10), 1);
    const Face* lone = facesFrom(*data, 24).at(0);
    EXPECT_EQ(lone->flag, 0x43); // visited, deleted, isolated
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(data->edges[lone->e[k]]->flag & FLAG_DELETED, FLAG_DELETED);
        const Vertex* v = data->vertices[lone->v[k]];
        EXPECT_TRUE(v->adjFaces.empty());
        // Each vertex lets go of the edge of its own slot and keeps the one
        // of the previous slot.
        EXPECT_EQ(v->adjEdges.toVector(), std::vector<uint32_t>{uint32_t(lone->e[(k + 2) % 3])});
    }
}

TEST(RemoveIsolateFace, DeletedFaceConnectsNothing) {
    _s_mesh_data mesh;
    test::appendStrip(mesh, 3); // faces (0,2,1), (1,2,3), (2,4,3)
    auto data = test::buildQuietly(mesh);
    EXPECT_EQ(removeAndCheckReport(*data, 0), 0);
    EXPECT_EQ(data->faces[2]->group, 0);

    // Deleting the middle face by hand leaves faces 0 and 2 with no edge between live faces.
    data->faces[1]->flag |= FLAG_DELETED;
    data->faces[1]->group = 7;
    data->updateAdjFaceForDelFace({1});
    EXPECT_EQ(removeAndCheckReport(*data, 0), 0);
    EXPECT_EQ(data->faces[0]->group, 0);
    EXPECT_EQ(data->faces[1]->group, 7);
    // The deleted face keeps the group it was given, and face 2 starts a new group.
    EXPECT_EQ(data->faces[2]->group, 1);

    // At threshold 2 each remaining one-face group goes.
    EXPECT_EQ(removeAndCheckReport(*data, 2), 2);
    EXPECT_EQ(data->getFacesCount(), 0);
    // With no live faces left, nothing is counted.
    EXPECT_EQ(removeAndCheckReport(*data, 10), 0);
}

TEST(RemoveIsolateFace, LongChainOfFacesNeedsNoDeepStack) {
    // A single strip of 300000 faces: a recursive search would go 300000 deep.
    _s_mesh_data mesh;
    test::appendStrip(mesh, 300000);
    auto data = test::buildQuietly(mesh);
    EXPECT_EQ(removeAndCheckReport(*data, 10), 0);
    std::set<int> groups;
    for (const Face* f : data->faces)
        groups.insert(f->group);
    EXPECT_EQ(groups, std::set<int>{0});

    // A threshold one above the face count removes the whole chain.
    EXPECT_EQ(removeAndCheckReport(*data, 300001), 300000);
    EXPECT_EQ(data->getFacesCount(), 0);
    for (const Edge* e : data->edges)
        EXPECT_EQ(e->flag & FLAG_DELETED, FLAG_DELETED);
}

TEST(RemoveIsolateFace, EmptyModel) {
    // The only face repeats vertex 0; a live one-face group would be removed at threshold 10, so
    // the expected 0 means no live face reaches the count.
    auto data = test::buildQuietly(test::makeMesh({0, 0, 0, 1, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(removeAndCheckReport(*data, 10), 0);
    EXPECT_EQ(data->report, "del isolate face:0");
}

} // namespace
} // namespace qxrepair
