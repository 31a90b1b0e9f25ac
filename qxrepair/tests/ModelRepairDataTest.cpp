/*
 * Exercises ModelRepairData, which turns a mesh record of coordinates and index triples into
 * vertex, edge and face records with adjacency lists. Tests build it from small handmade records
 * through makeMesh or the torus and strip fixtures, then read its faces, edges, vertices and
 * coordinates directly. Construction checks cover face order, dropped degenerate faces, the report
 * text, logging and thrown errors. Topology checks cover edge sharing, manifold counts and which
 * faces get turned so windings agree. The rest call the bookkeeping methods directly, and most
 * tests end with expectConsistentTopology as the shared invariant.
 */
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/RepairFixtures.h"

#include "qxmesh/src/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qxrepair {
namespace {

using test::makeMesh;
using Tri = std::array<int, 3>;

// Keeps the order of data.faces and each face's vertex order, so one comparison checks both the
// sort and the winding.
std::vector<Tri> faceTriples(const ModelRepairData& data) {
    std::vector<Tri> out;
    for (const Face* f : data.faces)
        out.push_back({f->v[0], f->v[1], f->v[2]});
    return out;
}

// Turns an id list into a vector so EXPECT_EQ can compare it and print both sides on failure.
template <uint32_t N>
std::vector<uint32_t> ids(const IdList<N>& l) {
    return l.toVector();
}

// Ten points in general position, so that any triple makes a proper triangle.
std::vector<float> tenPoints() {
    // Point i is (i, i*i mod 7, i*i*i mod 5); for example, i = 3 gives (3, 2, 2).
    std::vector<float> xyz;
    for (int i = 0; i < 10; ++i) {
        xyz.push_back(float(i));
        xyz.push_back(float(i * i % 7));
        xyz.push_back(float(i * i * i % 5));
    }
    return xyz;
}

// Every face's edge slot k joins its vertex slots k and k+1, and every edge
// lists exactly the faces that use it.
void expectConsistentTopology(const ModelRepairData& data) {
    // Faces are visited in list order, so each expected list comes out in rising face id; adjFaces
    // must therefore be in that order too.
    std::map<int, std::vector<uint32_t>> facesOfEdge;
    for (const Face* f : data.faces) {
        for (int k = 0; k < 3; ++k) {
            // at() throws on a bad edge slot, so a dangling index fails the test instead of
            // reading past the list.
            const Edge* e = data.edges.at(f->e[k]);
            const int a = f->v[k];
            const int b = f->v[(k + 1) % 3];
            // The edge stores its ends smaller first, whichever way the face runs along it.
            EXPECT_EQ(e->v[0], std::min(a, b)) << "face " << f->id << " slot " << k;
            EXPECT_EQ(e->v[1], std::max(a, b)) << "face " << f->id << " slot " << k;
            facesOfEdge[e->id].push_back(static_cast<uint32_t>(f->id));
        }
    }
    // An edge that no face uses gets an empty expected list from operator[], so it must have no
    // adjacent faces.
    for (const Edge* e : data.edges)
        EXPECT_EQ(ids(e->adjFaces), facesOfEdge[e->id]) << "edge " << e->id;
}

// Faces are sorted by their largest vertex index, and degenerate ones are dropped; the report text
// must match exactly, counts included.
TEST(ModelRepairDataConstruction, OrdersDropsAndReports) {
    struct Case {
        const char* name;
        std::vector<uint32_t> indices;
        std::vector<Tri> faces;
        std::string report;
    };
    // Example for the first case: the triples (4,2,1), (0,1,2) and (0,3,1) have largest indices 4,
    // 2 and 3, so they come out as (0,1,2), (0,3,1), (4,2,1). In the second case, (5,5,7) and
    // (2,9,2) repeat a vertex and are dropped, which gives the count of 2.
    const std::vector<Case> cases = {
        {"sorted by largest index, windings kept",
         {4, 2, 1, 0, 1, 2, 0, 3, 1},
         {{0, 1, 2}, {0, 3, 1}, {4, 2, 1}},
         "del depulate face:0, degenerate face:0, toatal:0"},
        {"degenerate faces dropped wherever they sort",
         {5, 5, 7, 3, 1, 2, 2, 9, 2, 0, 8, 6},
         {{3, 1, 2}, {0, 8, 6}},
         "del depulate face:0, degenerate face:2, toatal:2"},
        {"trailing incomplete triple ignored",
         {0, 1, 2, 3, 4},
         {{0, 1, 2}},
         "del depulate face:0, degenerate face:0, toatal:0"},
        {"same vertices in the other winding are kept",
         {0, 1, 2, 2, 1, 0},
         {{0, 1, 2}, {2, 1, 0}},
         "del depulate face:0, degenerate face:0, toatal:0"},
        // Both kept; the second is turned to close the pair consistently.
        {"same vertices in the same winding are kept",
         {1, 2, 0, 0, 1, 2},
         {{1, 2, 0}, {0, 2, 1}},
         "del depulate face:0, degenerate face:0, toatal:0"},
        {"only degenerate faces",
         {1, 1, 2, 3, 4, 3},
         {},
         "del depulate face:0, degenerate face:2, toatal:2"},
    };
    // SCOPED_TRACE tags every failure inside the loop with the case name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the indices used are below 10, so every case stays within the ten points.
        ModelRepairData data(makeMesh(tenPoints(), c.indices));
        EXPECT_EQ(faceTriples(data), c.faces);
        EXPECT_EQ(data.report, c.report);
        // Every coordinate gets a vertex record, used or not.
        ASSERT_EQ(data.vertices.size(), 10u);
        for (size_t i = 0; i < data.vertices.size(); ++i) {
            // A vertex's id and coordinate index both equal its position in the list.
            EXPECT_EQ(data.vertices[i]->id, int(i));
            EXPECT_EQ(data.vertices[i]->coordIndex, i);
        }
        // Faces are numbered again from zero after sorting and dropping, so ids carry no trace of
        // the input positions.
        for (size_t i = 0; i < data.faces.size(); ++i)
            EXPECT_EQ(data.faces[i]->id, int(i));
        expectConsistentTopology(data);
    }
}

// The steps are chatter for a debugging session: silent at the usual level.
TEST(ModelRepairDataConstruction, PrintsFaceCountAndTopologyStepsAtDebugLevel) {
    // The level is saved and put back before any expectation runs, so a failure does not leave the
    // log at Debug for later tests.
    const qxmesh::LogLevel before = qxmesh::logLevel();
    qxmesh::setLogLevel(qxmesh::LogLevel::Info);
    testing::internal::CaptureStdout();
    // The triple (7,7,1) is degenerate, which leaves the two faces the debug line reports.
    const ModelRepairData quiet(makeMesh(tenPoints(), {4, 1, 2, 0, 1, 2, 7, 7, 1}));
    // At Info level, construction prints nothing at all.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    qxmesh::setLogLevel(qxmesh::LogLevel::Debug);
    testing::internal::CaptureStdout();
    ModelRepairData data(makeMesh(tenPoints(), {4, 1, 2, 0, 1, 2, 7, 7, 1}));
    qxmesh::setLogLevel(before);
    // The topology steps print without newlines, so all five run together on one line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ModelRepairData::init --- facesize=2\n"
              "ModelRepairData::createTopology --- 1ModelRepairData::createTopology --- 2"
              "ModelRepairData::createTopology --- 3ModelRepairData::createTopology --- 4"
              "ModelRepairData::createTopology --- 5");
}

// Ten floats hold three whole vertices, so the tenth value is ignored; the record's normals also
// carry a stray fourth value.
TEST(ModelRepairDataConstruction, CoordinatesCopiedByWholeTriples) {
    _s_mesh_data mesh = makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 9}, {0, 1, 2});
    mesh.normals = {0, 0, -1, 5};
    ModelRepairData data(mesh);
    // 10 / 3 rounds down to 3 coordinates.
    ASSERT_EQ(data.coordinates.size(), 3u);
    EXPECT_EQ(data.coordinates[1], Vector3(1, 0, 0));
    EXPECT_EQ(data.vertices.size(), 3u);
    // The normal comes from the vertices, not from the record.
    EXPECT_EQ(data.faces[0]->normal, Vector3(0, 0, 1));
    // The edges have lengths 1, sqrt(2) and 1, so the perimeter is 2 + sqrt(2).
    EXPECT_FLOAT_EQ(data.faces[0]->perimeter, 2.0f + std::sqrt(2.0f));
}

// An index that reaches past the vertices throws out_of_range; a record with no complete face
// triple throws length_error.
TEST(ModelRepairDataConstruction, BadRecordsFailCleanly) {
    struct Case {
        const char* name;
        std::vector<float> xyz;
        std::vector<uint32_t> indices;
        bool outOfRange; // else length_error
    };
    const std::vector<float> three = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<Case> cases = {
        {"index equal to the vertex count", three, {0, 1, 3}, true},
        {"index beyond int range", three, {0, 1, 0xFFFFFFFFu}, true},
        {"bad index after good faces", three, {0, 1, 2, 2, 1, 3}, true},
        {"seven floats give two vertices", {0, 0, 0, 1, 0, 0, 0}, {0, 1, 2}, true},
        {"no indices", three, {}, false},
        {"no complete triple", three, {0, 1}, false},
        {"nothing at all", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing keeps construction output out of the test log; EXPECT_THROW catches the
        // exception, so the capture is always ended when the captured text is fetched and thrown
        // away.
        testing::internal::CaptureStdout();
        if (c.outOfRange)
            EXPECT_THROW(ModelRepairData data(makeMesh(c.xyz, c.indices)), std::out_of_range);
        else
            EXPECT_THROW(ModelRepairData data(makeMesh(c.xyz, c.indices)), std::length_error);
        testing::internal::GetCapturedStdout();
    }
}

// A 12 by 8 torus gives 96 vertices and two triangles per grid cell, 192 faces.
TEST(ModelRepairDataTopology, ClosedTorusIsTwoManifold) {
    _s_mesh_data mesh;
    test::appendTorus(mesh, 12, 8);
    ModelRepairData data(mesh);
    ASSERT_EQ(data.faces.size(), 192u);
    ASSERT_EQ(data.vertices.size(), 96u);
    EXPECT_EQ(data.edges.size(), 288u); // V - E + F = 0 for a torus
    for (const Edge* e : data.edges)
        EXPECT_EQ(e->adjFaces.size(), 2u);
    for (const Face* f : data.faces) {
        EXPECT_EQ(f->adjFaces.size(), 3u);
        // A zero flag means no face was marked in any way during construction.
        EXPECT_EQ(f->flag, 0);
    }
    for (const Vertex* v : data.vertices) {
        EXPECT_EQ(v->adjFaces.size(), 6u);
        EXPECT_EQ(v->adjEdges.size(), 6u);
        // Every edge id a vertex lists must name an edge that actually ends at that vertex.
        for (uint32_t e : v->adjEdges)
            EXPECT_TRUE(data.edges[e]->hasVertex(v->id));
    }
    // Same winding as the input: no face was flipped.
    std::vector<Tri> input;
    // Sorting both sides compares the faces as a set, since construction reorders them.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        input.push_back({int(mesh.indices[i]), int(mesh.indices[i + 1]), int(mesh.indices[i + 2])});
    std::vector<Tri> built = faceTriples(data);
    std::sort(input.begin(), input.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, input);
    expectConsistentTopology(data);
    // getFacesCount agrees with the size of the face list while nothing is deleted.
    EXPECT_EQ(data.getFacesCount(), 192);
}

// Vertices 2, 3 and 4 lie off the edge 0-1, so three faces meet on that edge. The expected triples
// equal the input, so none is turned, even though faces 0 and 2 run the edge the same way.
TEST(ModelRepairDataTopology, ThreeFacesOnOneEdge) {
    const std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1};
    ModelRepairData data(makeMesh(xyz, {0, 1, 2, 1, 0, 3, 0, 1, 4}));
    ASSERT_EQ(faceTriples(data), (std::vector<Tri>{{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}));
    const Edge* shared = data.edges[data.faces[0]->e[0]];
    EXPECT_EQ(shared->v[0], 0);
    EXPECT_EQ(shared->v[1], 1);
    // One edge record serves all three faces, listed in face id order.
    EXPECT_EQ(ids(shared->adjFaces), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(ids(data.faces[0]->adjFaces), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(ids(data.faces[1]->adjFaces), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(ids(data.faces[2]->adjFaces), (std::vector<uint32_t>{0, 1}));
    // The shared edge plus two edges of each face's own gives 1 + 3 * 2 = 7.
    EXPECT_EQ(data.edges.size(), 7u);
    expectConsistentTopology(data);
}

TEST(ModelRepairDataTopology, OpenPiecesKeepTheWindingMostFacesHave) {
    // Face (0,1,2) faces +z; (0,1,3) and (1,2,4) lie in the same plane facing
    // -z, so each runs its side with the first face the same way.
    const std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0.5f, -1, 0, 1, 1, 0};
    struct Case {
        const char* name;
        std::vector<uint32_t> indices;
        std::vector<Tri> faces;
        float normalZ; // of every face afterwards
    };
    const std::vector<Case> cases = {
        {"the one face against two turns",
         {0, 1, 2, 0, 1, 3, 1, 2, 4},
         {{0, 2, 1}, {0, 1, 3}, {1, 2, 4}},
         -1.0f},
        {"on a tie the first face keeps its winding",
         {0, 1, 2, 0, 1, 3},
         {{0, 1, 2}, {0, 3, 1}},
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case, face 0 runs edge 0-1 the same way as face 1, and edge 1-2 the same
        // way as face 2. Turning face 0 alone to (0,2,1) settles both conflicts with one flip. In
        // the tie, the later face (0,1,3) becomes (0,3,1) and faces +z.
        ModelRepairData data(makeMesh(xyz, c.indices));
        EXPECT_EQ(faceTriples(data), c.faces);
        for (const Face* f : data.faces)
            EXPECT_EQ(f->normal, Vector3(0, 0, c.normalZ)) << f->id;
        expectConsistentTopology(data);
    }
}

// The record of a box from lo to hi, wound outward or, with `inward`, inward.
_s_mesh_data box(float lo, float hi, bool inward) {
    // Corner i takes hi on x, y or z when bit 0, 1 or 2 of i is set; for example, i = 5 gives (hi,
    // lo, hi).
    std::vector<float> xyz;
    for (int i = 0; i < 8; ++i)
        xyz.insert(xyz.end(), {i & 1 ? hi : lo, i & 2 ? hi : lo, i & 4 ? hi : lo});
    // Twelve triangles, two per side of the box, over corners 0 to 7.
    std::vector<uint32_t> idx = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    // Swapping the last two indices of each triple reverses every face's winding.
    if (inward)
        for (size_t i = 0; i < idx.size(); i += 3)
            std::swap(idx[i + 1], idx[i + 2]);
    return makeMesh(xyz, idx);
}

// +1 when the data holds face (a, b, c) in that winding, -1 when reversed.
int windingOf(const ModelRepairData& data, uint32_t a, uint32_t b, uint32_t c) {
    // The face may start at any slot. Once vertex a is found at slot k, the next two slots in
    // cyclic order decide the answer, so for a=1, b=2, c=3 the face (3,1,2) gives +1. A triple
    // that is not present returns 0.
    for (const Face* f : data.faces) {
        for (int k = 0; k < 3; ++k) {
            if (uint32_t(f->v[k]) != a)
                continue;
            if (uint32_t(f->v[(k + 1) % 3]) == b && uint32_t(f->v[(k + 2) % 3]) == c)
                return 1;
            if (uint32_t(f->v[(k + 1) % 3]) == c && uint32_t(f->v[(k + 2) % 3]) == b)
                return -1;
        }
    }
    return 0;
}

// In the last case, the inner box spans 12 to 18 and lies beside the outer 0 to 10, not inside it.
TEST(ModelRepairDataTopology, ClosedShellsFaceOutwardUnlessInsideAnother) {
    // Two boxes, the second inside the first (a cavity or a body within a
    // body) or beside it. A shell inside another is left as it came, since
    // either winding can be meant; any other closed shell faces outward.
    struct Case {
        const char* name;
        bool outerInward, innerInward;
        float innerLo, innerHi;
        int outer, inner; // expected: +1 kept, -1 turned
    };
    const std::vector<Case> cases = {
        {"cavity kept", false, true, 2, 8, 1, 1},
        {"body within a body kept", false, false, 2, 8, 1, 1},
        {"inside-out shell around a cavity turns alone", true, true, 2, 8, -1, 1},
        {"two inside-out boxes side by side both turn", true, true, 12, 18, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const _s_mesh_data outer = box(0, 10, c.outerInward);
        const _s_mesh_data inner = box(c.innerLo, c.innerHi, c.innerInward);
        // The inner box's vertices follow the outer box's eight, so its indices shift by 8.
        _s_mesh_data mesh = outer;
        mesh.vertices.insert(mesh.vertices.end(), inner.vertices.begin(), inner.vertices.end());
        for (const uint32_t i : inner.indices)
            mesh.indices.push_back(i + 8);
        mesh.normals.assign(mesh.indices.size(), 0.0f);
        ModelRepairData data(mesh);
        ASSERT_EQ(data.faces.size(), 24u);
        // Faces 0 to 11 come from the outer box and 12 to 23 from the inner. Each is looked up by
        // its input triple to tell whether it was kept or turned.
        for (size_t f = 0; f < 24; ++f) {
            const uint32_t* t = &mesh.indices[3 * f];
            EXPECT_EQ(windingOf(data, t[0], t[1], t[2]), f < 12 ? c.outer : c.inner) << f;
        }
        expectConsistentTopology(data);
    }
}

TEST(ModelRepairDataTopology, ConsistentlyWoundThinBodyIsLeftAlone) {
    // A closed, outward-wound tetrahedron only 0.01 high: the base faces -z
    // and all three of its neighbours face almost +z, yet its winding agrees
    // with theirs, so it must not be turned over.
    const std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0.3f, 0.3f, 0.01f};
    // The four faces close the tetrahedron: each of its six edges is shared by exactly two faces.
    const std::vector<uint32_t> indices = {0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3};
    ModelRepairData data(makeMesh(xyz, indices));
    std::vector<Tri> built = faceTriples(data);
    std::vector<Tri> input;
    for (size_t i = 0; i < indices.size(); i += 3)
        input.push_back({int(indices[i]), int(indices[i + 1]), int(indices[i + 2])});
    std::sort(built.begin(), built.end());
    std::sort(input.begin(), input.end());
    // The same set of triples means no face was turned, whatever order construction put them in.
    EXPECT_EQ(built, input);
    expectConsistentTopology(data);
}

TEST(ModelRepairDataTopology, HighValenceVertexListsEveryFaceAndEdgeOnce) {
    // A closed fan of 40 triangles around vertex 0 spills the inline lists.
    const int n = 40;
    std::vector<float> xyz = {0, 0, 0};
    std::vector<uint32_t> indices;
    for (int i = 0; i < n; ++i) {
        // The angle steps through a full turn, so rim point i sits at angle 2*pi*i/n on the unit
        // circle.
        const float a = 6.2831853f * float(i) / float(n);
        xyz.insert(xyz.end(), {std::cos(a), std::sin(a), 0.0f});
        // The modulo joins the last face back to rim point 1, which closes the fan around the hub.
        indices.insert(indices.end(), {0, uint32_t(1 + i), uint32_t(1 + (i + 1) % n)});
    }
    ModelRepairData data(makeMesh(xyz, indices));
    const Vertex* hub = data.vertices[0];
    // The hub lies on every face and on one spoke edge per rim point.
    EXPECT_EQ(hub->adjFaces.size(), uint32_t(n));
    EXPECT_EQ(hub->adjEdges.size(), uint32_t(n));
    std::vector<uint32_t> faceIds = ids(hub->adjFaces);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(faceIds[i], uint32_t(i));
    // The 40 spokes plus the 40 rim edges give 2n edges.
    EXPECT_EQ(data.edges.size(), size_t(2 * n));
    expectConsistentTopology(data);
}

// Construction lists a vertex's edges in one walk over the faces; the walk
// around each vertex (taken when some lists already hold edges) must list
// them in the same order, here around a fan, a three-face edge and a torus.
TEST(ModelRepairDataTopology, VertexEdgeListsAgreeWithTheWalkAroundEachVertex) {
    _s_mesh_data mesh;
    test::appendTorus(mesh, 8, 5);
    // The extra points are numbered after the torus vertices, starting at base.
    const uint32_t base = uint32_t(mesh.vertices.size() / 3);
    for (int i = 0; i < 7; ++i)
        mesh.vertices.insert(mesh.vertices.end(),
                             {float(i), float(i * i % 5), 30.0f + float(i % 3)});
    // These are five fan faces around point base, using rim points base+1 to base+6.
    for (uint32_t i = 1; i < 6; ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    mesh.indices.insert(mesh.indices.end(), {base + 2, base + 1, base + 6}); // a third face on 1-2
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    ModelRepairData data(mesh);
    std::vector<std::vector<uint32_t>> built;
    for (const Vertex* v : data.vertices)
        built.push_back(ids(v->adjEdges));
    // Vertex 0 keeps its list, so createVertexToEdge sees lists that already hold edges and takes
    // the walk around each vertex. The rebuilt lists must then match the first build entry for
    // entry.
    for (size_t i = 1; i < data.vertices.size(); ++i)
        data.vertices[i]->adjEdges.clear();
    data.createVertexToEdge();
    for (size_t i = 0; i < data.vertices.size(); ++i)
        EXPECT_EQ(ids(data.vertices[i]->adjEdges), built[i]) << "vertex " << i;
}

TEST(ModelRepairDataBookkeeping, DeletedFaceLeavesEdgesVerticesAndNeighbours) {
    // Strip: faces (0,2,1), (1,2,3), (2,4,3); delete the middle one.
    _s_mesh_data mesh;
    test::appendStrip(mesh, 3);
    ModelRepairData data(mesh);
    ASSERT_EQ(faceTriples(data), (std::vector<Tri>{{0, 2, 1}, {1, 2, 3}, {2, 4, 3}}));
    Face* mid = data.faces[1];
    const int e0 = mid->e[0], e1 = mid->e[1], e2 = mid->e[2]; // 1-2 shared, 2-3 shared, 3-1 own
    // The flag is set before the update, which is given the ids of the faces to remove.
    mid->flag |= FLAG_DELETED;
    data.updateAdjFaceForDelFace({1});

    // The shared edges stay alive and only drop face 1.
    EXPECT_EQ(data.edges[e0]->flag & FLAG_DELETED, 0);
    EXPECT_EQ(ids(data.edges[e0]->adjFaces), (std::vector<uint32_t>{0}));
    EXPECT_EQ(ids(data.edges[e1]->adjFaces), (std::vector<uint32_t>{2}));
    // Its own edge 3-1 (slot 2) emptied: flagged, gone from vertex 3 (slot 2),
    // still listed by vertex 1 at its other end.
    EXPECT_EQ(data.edges[e2]->flag & FLAG_DELETED, FLAG_DELETED);
    EXPECT_TRUE(data.edges[e2]->adjFaces.empty());
    EXPECT_FALSE(data.vertices[3]->adjEdges.contains(uint32_t(e2)));
    EXPECT_TRUE(data.vertices[1]->adjEdges.contains(uint32_t(e2)));
    for (int v : {1, 2, 3})
        EXPECT_FALSE(data.vertices[v]->adjFaces.contains(1u)) << v;
    // Faces 0 and 2 were neighbours only through the middle face. They do not become neighbours of
    // each other, so both lists end up empty.
    EXPECT_EQ(ids(data.faces[0]->adjFaces), (std::vector<uint32_t>{}));
    EXPECT_EQ(ids(data.faces[2]->adjFaces), (std::vector<uint32_t>{}));
    // The deleted face keeps its own lists.
    EXPECT_EQ(ids(mid->adjFaces), (std::vector<uint32_t>{0, 2}));
    // The deleted face still sits in the list, but getFacesCount leaves it out of its count.
    EXPECT_EQ(data.getFacesCount(), 2);
}

// As in the strip, an emptied edge in slot k leaves only the list of the face's vertex k. Here
// that is slot 0, which joins v[0] and v[1].
TEST(ModelRepairDataBookkeeping, SlotZeroEdgeOfLoneFace) {
    ModelRepairData data(makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
    Face* f = data.faces[0];
    const uint32_t e0 = uint32_t(f->e[0]);
    f->flag |= FLAG_DELETED;
    data.updateAdjFaceForDelFace({0});
    // The edge's flag is exactly FLAG_DELETED, with no other bit set.
    EXPECT_EQ(data.edges[e0]->flag, FLAG_DELETED);
    EXPECT_FALSE(data.vertices[f->v[0]]->adjEdges.contains(e0));
    EXPECT_TRUE(data.vertices[f->v[1]]->adjEdges.contains(e0));
}

TEST(ModelRepairDataBookkeeping, VisitFlagsClearedOnLiveRecordsOnly) {
    _s_mesh_data mesh;
    test::appendStrip(mesh, 2);
    ModelRepairData data(mesh);
    for (Face* f : data.faces)
        f->flag |= FLAG_VISITED;
    for (Edge* e : data.edges)
        e->flag |= FLAG_VISITED;
    for (Vertex* v : data.vertices)
        v->flag |= FLAG_VISITED;
    // One record of each kind is deleted, so each clear must skip it.
    data.faces[1]->flag |= FLAG_DELETED;
    data.edges[0]->flag |= FLAG_DELETED;
    data.vertices[0]->flag |= FLAG_DELETED;
    data.clearFaceVisitFlag();
    data.clearEdgeVisitFlag();
    data.clearVertexVisitFlag();
    EXPECT_EQ(data.faces[0]->flag, 0);
    // Deleted records keep FLAG_VISITED as well as FLAG_DELETED; live ones come back to zero.
    EXPECT_EQ(data.faces[1]->flag, FLAG_DELETED | FLAG_VISITED);
    EXPECT_EQ(data.edges[0]->flag, FLAG_DELETED | FLAG_VISITED);
    EXPECT_EQ(data.edges[1]->flag, 0);
    EXPECT_EQ(data.vertices[0]->flag, FLAG_DELETED | FLAG_VISITED);
    EXPECT_EQ(data.vertices[1]->flag, 0);
}

TEST(ModelRepairDataRecords, NewRecordsAndClear) {
    _s_mesh_data mesh;
    test::appendTorus(mesh, 6, 4);
    ModelRepairData data(mesh);

    // newEdge stores its ends smaller first, as construction does.
    Edge* e = data.newEdge(&data.coordinates, 7, 3);
    EXPECT_EQ(e->v[0], 3);
    EXPECT_EQ(e->v[1], 7);
    EXPECT_EQ(e->flag, 0);
    // The copying overload also sorts the new ends, so (2, 1) is stored as (1, 2).
    Edge* copy = data.newEdge(*e, 2, 1);
    EXPECT_EQ(copy->v[0], 1);
    // newFace keeps the vertex order it is given and starts in group 0.
    Face* f = data.newFace(&data.coordinates, 5, 1, 3);
    EXPECT_EQ((Tri{f->v[0], f->v[1], f->v[2]}), (Tri{5, 1, 3}));
    EXPECT_EQ(f->group, 0);
    // A new vertex starts with empty adjacency lists.
    Vertex* v = data.newVertex(&data.coordinates, 4);
    EXPECT_EQ(v->coordIndex, 4u);
    EXPECT_TRUE(v->adjFaces.empty());
    data.deleteEdge(e);
    data.deleteFace(f);
    data.deleteVertex(v);

    // An appended record is a copy at the next id; what it came from is gone.
    const size_t edgeCount = data.edges.size();
    // The copy outlives the three records deleted above. It joins the edge list only through this
    // push, with its id set by hand.
    copy->id = int(edgeCount);
    data.edges.push_back(copy);
    ASSERT_EQ(data.edges.size(), edgeCount + 1);
    EXPECT_EQ(data.edges.back()->v[0], 1);
    EXPECT_EQ(data.edges.back()->v[1], 2);

    // The torus has 24 vertices, so index 24 is one past the end. The face is never put into
    // faces, so it is deleted directly.
    Face* bad = data.newFace(&data.coordinates, 0, 1, 24);
    EXPECT_THROW(bad->calNormal(data.coordinates), std::out_of_range);
    EXPECT_THROW(bad->calPerimeter(data.coordinates), std::out_of_range);
    data.deleteFace(bad);

    // clear empties every list, including faceIndices, after which faceAt throws even for index 0.
    data.clear();
    EXPECT_TRUE(data.faces.empty());
    EXPECT_TRUE(data.edges.empty());
    EXPECT_TRUE(data.vertices.empty());
    EXPECT_TRUE(data.coordinates.empty());
    EXPECT_TRUE(data.faceIndices.empty());
    EXPECT_EQ(data.getFacesCount(), 0);
    EXPECT_THROW(data.faceAt(0), std::out_of_range);
}

} // namespace
} // namespace qxrepair
