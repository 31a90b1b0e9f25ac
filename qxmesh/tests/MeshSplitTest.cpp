/*
 * Checks how MeshSplit breaks a mesh into edge-connected shells: splitTriIndices walks a triangle
 * adjacency table into lists of face numbers, and splitMeshByShell turns those lists into new
 * meshes, returning nothing when the whole mesh is one shell. Every split here first builds the
 * adjacency from the same mesh with MeshTriAdjacency and then passes it in. The fixture points
 * MeshSplit's progress callback at a global vector with the range 0 to 50, and each split is
 * expected to report exactly twice: once at 40 percent of the range and once at its end. The
 * threads test expects each thread to keep its own callback setting.
 */
#include "qxmesh/src/MeshSplit.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshTriAdjacency.h"

#include "AlgoTestMeshes.h"
#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

using namespace qxmesh;
using testmesh::addBox;

namespace {

// Percentages reported by the fixture's callback, in call order; cleared before each test and
// before each case that checks them.
std::vector<int> progress;

void recordProgress(int percent, void* user) {
    // The fixture passes the vector itself as the user pointer, so any other value means the
    // callback received a different context.
    EXPECT_EQ(user, &progress);
    progress.push_back(percent);
}

std::vector<std::shared_ptr<Mesh>> split(const Mesh& mesh) {
    // The table is built from the same mesh that is split, because splitMeshByShell reads faces by
    // the numbers in that table.
    return MeshSplit::splitMeshByShell(mesh, MeshTriAdjacency::getTriAdjacencys(mesh));
}

class MeshSplitTest : public ::testing::Test {
protected:
    void SetUp() override {
        progress.clear();
        // With range 0 to 50, a split reports 0 + int(50 * 0.4) = 20 and then 50.
        MeshSplit::setCallBack(recordProgress, &progress, 0, 50);
    }
    // Clears the callback so splits outside this fixture no longer push into the global vector.
    void TearDown() override { MeshSplit::setCallBack(nullptr, nullptr, 0, 0); }
};

} // namespace

TEST_F(MeshSplitTest, OneShellGivesNothingAndReportsTheRange) {
    Mesh cube;
    addBox(cube, Vector3(0, 0, 0), Vector3(1, 1, 1));
    // A single shell yields an empty list rather than one copy of the mesh, yet both progress
    // steps are still reported.
    EXPECT_TRUE(split(cube).empty());
    EXPECT_EQ(progress, (std::vector<int>{20, 50}));

    progress.clear();
    // A range only 3 wide shows that the first report is rounded down: 1.2 becomes 1.
    MeshSplit::setCallBack(recordProgress, &progress, 10, 13);
    EXPECT_TRUE(split(cube).empty());
    EXPECT_EQ(progress, (std::vector<int>{11, 13})); // 10 + int(3 * 0.4)
}

TEST_F(MeshSplitTest, EmptyMeshHasNoShells) {
    const Mesh empty;
    EXPECT_TRUE(MeshTriAdjacency::getTriAdjacencys(empty).empty());
    // With no faces and no adjacency the walk finds no shells at all, not one empty shell.
    EXPECT_TRUE(MeshSplit::splitTriIndices(empty, {}).empty());
    EXPECT_TRUE(split(empty).empty());
}

TEST_F(MeshSplitTest, SplitsIntoClosedShellsInOrderOfTheirLowestFace) {
    struct Case {
        const char* name;
        Mesh mesh;
        std::vector<size_t> faces;    // per result mesh
        std::vector<size_t> vertices; // per result mesh
        std::vector<bool> closed;
    };
    // For each result mesh, in output order, each case lists its face count, its vertex count and
    // whether it is closed.
    std::vector<Case> cases(5);

    cases[0].name = "two disjoint cubes";
    // The far cube is added first, so face 0 lies in it and its part must come first, as the box
    // check further down confirms.
    addBox(cases[0].mesh, Vector3(5, 5, 5), Vector3(6, 6, 6));
    addBox(cases[0].mesh, Vector3(0, 0, 0), Vector3(1, 1, 1));
    cases[0].faces = {12, 12};
    cases[0].vertices = {8, 8};
    cases[0].closed = {true, true};

    // The second cube's lowest corner is the first cube's highest corner vertex.
    cases[1].name = "cubes sharing one corner vertex";
    addBox(cases[1].mesh, Vector3(0, 0, 0), Vector3(1, 1, 1));
    addBox(cases[1].mesh, Vector3(1, 1, 1), Vector3(2, 2, 2));
    {
        Mesh& m = cases[1].mesh;
        // Faces of the second box start at index 36 (12 faces of 3 corners each). Its vertex 8 is
        // redirected to the first box's vertex 7, and every later vertex number drops by one to
        // close the gap left by erasing vertex 8. The cubes then share a vertex but no edge, so
        // they must still come apart, each renumbered to 8 vertices.
        for (size_t i = 36; i < m.indices.size(); ++i) {
            if (m.indices[i] == 8)
                m.indices[i] = 7;
            else if (m.indices[i] > 8)
                --m.indices[i];
        }
        m.vertices.erase(m.vertices.begin() + 8);
    }
    cases[1].faces = {12, 12};
    cases[1].vertices = {8, 8};
    cases[1].closed = {true, true};

    // Face 0 turned over matches none of its neighbours: it leaves on its own and
    // the body keeps a hole.
    cases[2].name = "one flipped face";
    addBox(cases[2].mesh, Vector3(0, 0, 0), Vector3(1, 1, 1));
    // Swapping two corners reverses face 0's winding, so each of its edges now runs the same way
    // as its neighbour's, and adjacency only pairs opposite half-edges.
    std::swap(cases[2].mesh.indices[1], cases[2].mesh.indices[2]);
    cases[2].faces = {1, 11};
    cases[2].vertices = {3, 8};
    cases[2].closed = {false, false};

    cases[3].name = "stray face beside a body";
    addBox(cases[3].mesh, Vector3(0, 0, 0), Vector3(1, 1, 1));
    // A triangle at x = 3 to 4 shares nothing with the cube, so it becomes a one-face open part
    // after the cube's part.
    cases[3].mesh.vertices.insert(cases[3].mesh.vertices.end(),
                                  {Vector3(3, 0, 0), Vector3(4, 0, 0), Vector3(3, 1, 0)});
    cases[3].mesh.indices.insert(cases[3].mesh.indices.end(), {8, 9, 10});
    // Normals are refreshed after the added face, because each part must carry one normal per
    // face.
    testmesh::setNormals(cases[3].mesh);
    cases[3].faces = {12, 1};
    cases[3].vertices = {8, 3};
    cases[3].closed = {true, false};

    // Face 0 names vertex 16, which does not exist, and takes the first cube's edge
    // 0-1 from the cube's own face; the last face names missing vertices only.
    // Neither is read past the vertex list: both are left out of the parts.
    cases[4].name = "faces naming missing vertices";
    {
        Mesh& m = cases[4].mesh;
        addBox(m, Vector3(0, 0, 0), Vector3(1, 1, 1));
        addBox(m, Vector3(5, 5, 5), Vector3(6, 6, 6));
        // Prepending shifts every box face up by one, so the bad face becomes face 0; a normal is
        // prepended too, so normals stay aligned with faces.
        m.indices.insert(m.indices.begin(), {0, 1, 16});
        m.normals.insert(m.normals.begin(), Vector3::unitZ);
        // Vertices 16 and 17 lie past the 16 vertices of the two boxes, and the last corner is the
        // largest uint32_t.
        m.indices.insert(m.indices.end(), {16, 17, 0xFFFFFFFFu});
        m.normals.push_back(Vector3::unitZ);
        // Trims capacity to the 16 vertices, so any read past the list lands outside the
        // allocation, where memory checkers can see it.
        m.vertices.shrink_to_fit();
    }
    cases[4].faces = {12, 12};
    cases[4].vertices = {8, 8};
    cases[4].closed = {true, true};

    // Every case must also give each part one normal per face and an empty name, and must report
    // exactly the two progress steps.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        const auto parts = split(c.mesh);
        ASSERT_EQ(parts.size(), c.faces.size());
        for (size_t p = 0; p < parts.size(); ++p) {
            const Mesh& part = *parts[p];
            EXPECT_EQ(part.faceCount(), c.faces[p]) << "part " << p;
            EXPECT_EQ(part.normals.size(), c.faces[p]) << "part " << p;
            EXPECT_EQ(part.vertices.size(), c.vertices[p]) << "part " << p;
            EXPECT_EQ(testmesh::isClosed(part), c.closed[p]) << "part " << p;
            EXPECT_TRUE(part.name.empty());
        }
        EXPECT_EQ(progress, (std::vector<int>{20, 50}));
    }

    // The first part holds face 0's cube, in the source's own coordinates.
    const auto parts = split(cases[0].mesh);
    const Mesh& first = *parts[0];
    EXPECT_EQ(first.box.min, Vector3(5, 5, 5));
    EXPECT_EQ(first.box.max, Vector3(6, 6, 6));
    // A signed volume of 1 shows the copied unit cube keeps its winding.
    EXPECT_NEAR(testmesh::signedVolume(first), 1.0, 1e-6);
    // Without the flipped face, the body has a triangular hole bounded by 3 open edges.
    EXPECT_EQ(testmesh::openEdges(*split(cases[2].mesh)[1]), 3);
}

TEST_F(MeshSplitTest, PartsKeepFaceOrderNormalsAndNumberVerticesByFirstUse) {
    Mesh mesh;
    mesh.vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0),
                     Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(5, 1, 0)};
    // Shell A: faces 0 and 2 across edge 2-0; shell B: face 1.
    mesh.indices = {2, 0, 1, 3, 4, 5, 0, 2, 5};
    // Face 2 becomes 0, 2, 6, so shell A gets a vertex that only its second face uses, and
    // first-use numbering must put that vertex last.
    mesh.vertices.push_back(Vector3(-1, 1, 0));
    mesh.indices[8] = 6;
    mesh.normals = {Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(1, 0, 0)};
    const auto parts = split(mesh);
    ASSERT_EQ(parts.size(), 2u);

    // Vertices are numbered in the order faces name them: face 0's corners 2, 0, 1 become 0, 1, 2,
    // and face 2's corners 0, 2, 6 become 1, 0 and the new 3. Normals follow the faces in source
    // order, and the box is recomputed over the part's four vertices only.
    const Mesh& a = *parts[0];
    EXPECT_EQ(a.vertices, (std::vector<Vector3>{Vector3(0, 1, 0), Vector3(0, 0, 0),
                                                Vector3(1, 0, 0), Vector3(-1, 1, 0)}));
    EXPECT_EQ(a.indices, (std::vector<uint32_t>{0, 1, 2, 1, 0, 3}));
    EXPECT_EQ(a.normals, (std::vector<Vector3>{Vector3(0, 0, 1), Vector3(1, 0, 0)}));
    EXPECT_EQ(a.box.min, Vector3(-1, 0, 0));
    EXPECT_EQ(a.box.max, Vector3(1, 1, 0));

    // Shell B's corners 3, 4, 5 become 0, 1, 2.
    const Mesh& b = *parts[1];
    EXPECT_EQ(b.vertices,
              (std::vector<Vector3>{Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(5, 1, 0)}));
    EXPECT_EQ(b.indices, (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(MeshSplitTest, ShellsFollowThePoppingOrder) {
    // Fan of four around vertex 0: face 0 pushes 1 and 3, pops 3, which pushes 2.
    Mesh fan;
    fan.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    // The fan has indices but no vertices, so splitTriIndices needs no positions to group faces;
    // within a shell, faces appear in stack popping order, not ascending order.
    const auto shells = MeshSplit::splitTriIndices(fan, MeshTriAdjacency::getTriAdjacencys(fan));
    EXPECT_EQ(shells, (MeshSplit::ShellList{{0, 3, 2, 1}}));
}

TEST_F(MeshSplitTest, HugeSingleShellNeedsNoRecursion) {
    Mesh grid;
    // Two faces per cell give 600 * 500 * 2 = 600,000 faces, all joined, so a single walk must
    // cover them all.
    testmesh::addGrid(grid, 600, 500, 0.1f); // 600,000 faces in one shell
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(grid);
    const MeshSplit::ShellList shells = MeshSplit::splitTriIndices(grid, adjacency);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0].size(), grid.faceCount());
    // Because the grid is one shell, the mesh split returns no parts.
    EXPECT_TRUE(MeshSplit::splitMeshByShell(grid, adjacency).empty());
}

TEST(MeshSplitThreads, EachThreadReportsInTheRangeItSet) {
    // Two threads set their own ranges and split over and over: each thread's
    // callback gets exactly the two reports of each of its own splits, all
    // in its own range.
    Mesh boxes;
    addBox(boxes, Vector3(0, 0, 0), Vector3(1, 1, 1));
    addBox(boxes, Vector3(3, 0, 0), Vector3(4, 1, 1));
    // Both threads share this mesh and its adjacency and only read them.
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(boxes);
    struct Seen {
        int start, end;
        bool inRange = true;
        int reports = 0;
    };
    // Each thread installs its own context and range, then splits 300 times; each split gives two
    // parts and two reports, so each thread expects 600 reports.
    auto run = [&](Seen* seen) {
        MeshSplit::setCallBack(
            [](int percent, void* user) {
                Seen* s = static_cast<Seen*>(user);
                // Turns false once any report falls outside this thread's own range, which is how
                // a leak of the other thread's range would show.
                s->inRange = s->inRange && percent >= s->start && percent <= s->end;
                ++s->reports;
            },
            seen, seen->start, seen->end);
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(MeshSplit::splitMeshByShell(boxes, adjacency).size(), 2u);
    };
    Seen low{0, 10}, high{60, 90};
    std::thread a(run, &low), b(run, &high);
    a.join();
    b.join();
    EXPECT_TRUE(low.inRange);
    EXPECT_TRUE(high.inRange);
    EXPECT_EQ(low.reports, 600);
    EXPECT_EQ(high.reports, 600);
}
