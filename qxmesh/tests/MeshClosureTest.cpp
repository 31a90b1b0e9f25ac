#include "qxmesh/src/MeshClosure.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"

#include "AlgoTestMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

using namespace qxmesh;

namespace {

void addBoxes(Mesh& mesh, std::initializer_list<std::pair<Vector3, Vector3>> corners) {
    for (const auto& c : corners)
        testmesh::addBox(mesh, c.first, c.second);
}

void copyInto(Mesh& to, const Mesh& from) {
    to.vertices = from.vertices;
    to.normals = from.normals;
    to.indices = from.indices;
}

} // namespace

TEST(MeshClosureTest, AsksEveryEdgeToBeRunOnceEachWay) {
    const Vector3 o(0, 0, 0), one(1, 1, 1), two(2, 2, 2);
    struct Case {
        const char* what;
        std::function<void(Mesh&)> make;
        bool closed;
    };
    const Case cases[] = {
        {"closed box", [&](Mesh& m) { testmesh::addBox(m, o, one); }, true},
        {"torus", [](Mesh& m) { copyInto(m, *Simple3DObject::makeTorus(10, 3, 24, 16)); }, true},
        {"two separate boxes",
         [&](Mesh& m) {
             addBoxes(m, {{o, one}, {two, two + one}});
         },
         true},
        // Only edges are asked about: two boxes meeting at one corner vertex pass.
        {"two boxes sharing a corner vertex",
         [&](Mesh& m) {
             addBoxes(m, {{o, one}, {one, two}});
             for (uint32_t& i : m.indices)
                 if (i == 8) // the second box's lowest corner is the first box's highest
                     i = 7;
         },
         true},
        {"a face missing", [&](Mesh& m) { testmesh::addBox(m, o, one), m.indices.resize(33); },
         false},
        {"a face turned over",
         [&](Mesh& m) { testmesh::addBox(m, o, one), std::swap(m.indices[4], m.indices[5]); },
         false},
        {"a face twice",
         [&](Mesh& m) {
             testmesh::addBox(m, o, one);
             m.indices.insert(m.indices.end(), m.indices.begin(), m.indices.begin() + 3);
         },
         false},
        {"a face twice, once each way",
         [&](Mesh& m) {
             testmesh::addBox(m, o, one);
             m.indices.insert(m.indices.end(), {m.indices[0], m.indices[2], m.indices[1]});
             m.indices.insert(m.indices.end(), {m.indices[0], m.indices[1], m.indices[2]});
         },
         false},
        // Two boxes sharing one edge: it has four faces, run twice each way.
        {"four faces on an edge",
         [&](Mesh& m) {
             addBoxes(m, {{o, one}, {Vector3(1, 1, 0), Vector3(2, 2, 1)}});
             for (uint32_t& i : m.indices) {
                 if (i == 8) // (1,1,0)
                     i = 3;
                 else if (i == 12) // (1,1,1)
                     i = 7;
             }
         },
         false},
        {"a face repeating a vertex",
         [&](Mesh& m) { testmesh::addBox(m, o, one), m.indices[1] = m.indices[0]; }, false},
        {"an index past the vertices",
         [&](Mesh& m) { testmesh::addBox(m, o, one), m.indices[5] = 8; }, false},
        {"a coordinate not a number",
         [&](Mesh& m) {
             testmesh::addBox(m, o, one);
             m.vertices[3].y = std::numeric_limits<float>::quiet_NaN();
         },
         false},
        {"a coordinate of 2e9",
         [&](Mesh& m) { testmesh::addBox(m, o, one), m.vertices[3].z = -2e9f; }, false},
        {"a coordinate of 1e9",
         [&](Mesh& m) { testmesh::addBox(m, o, one), m.vertices[3].z = 1e9f; }, true},
        // Three closed faces are not enough; nor are two vertices.
        {"no faces", [](Mesh&) {}, false},
        {"two faces back to back",
         [](Mesh& m) {
             m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             m.indices = {0, 1, 2, 0, 2, 1};
         },
         false},
        // Indices that make no whole face are not a face.
        {"a trailing incomplete face",
         [&](Mesh& m) {
             testmesh::addBox(m, o, one), m.indices.insert(m.indices.end(), {0, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        c.make(mesh);
        EXPECT_EQ(MeshClosure::isClosedAndOriented(mesh), c.closed) << c.what;
    }
}

// The answer does not hang on the order of the faces or the corners of a face.
TEST(MeshClosureTest, IgnoresFaceAndCornerOrder) {
    Mesh mesh;
    copyInto(mesh, *Simple3DObject::makeSphere(5, 16, 12));
    ASSERT_TRUE(testmesh::isClosed(mesh));
    ASSERT_TRUE(MeshClosure::isClosedAndOriented(mesh));
    const size_t faces = mesh.faceCount();
    for (size_t f = 0; f < faces / 2; ++f) {
        for (int c = 0; c < 3; ++c)
            std::swap(mesh.indices[3 * f + c], mesh.indices[3 * (faces - 1 - f) + c]);
        // rotate the corners: the same face
        std::rotate(&mesh.indices[3 * f], &mesh.indices[3 * f + 1], &mesh.indices[3 * f + 3]);
    }
    EXPECT_TRUE(MeshClosure::isClosedAndOriented(mesh));
    std::swap(mesh.indices[0], mesh.indices[1]);
    EXPECT_FALSE(MeshClosure::isClosedAndOriented(mesh));
}

namespace {

// Every face wound the other way: the normals point inwards.
void turnInsideOut(Mesh& mesh, size_t firstFace = 0, size_t endFace = SIZE_MAX) {
    for (size_t f = firstFace; f < std::min(endFace, mesh.faceCount()); ++f)
        std::swap(mesh.indices[3 * f + 1], mesh.indices[3 * f + 2]);
}

// Appends `from` to `to`, wound inside out when `inward`, moved by `shift`.
void append(Mesh& to, const Mesh& from, bool inward, const Vector3& shift = Vector3(0, 0, 0)) {
    const auto base = static_cast<uint32_t>(to.vertices.size());
    const size_t firstFace = to.faceCount();
    for (const Vector3& v : from.vertices)
        to.vertices.push_back(v + shift);
    for (const uint32_t i : from.indices)
        to.indices.push_back(base + i);
    if (inward)
        turnInsideOut(to, firstFace);
}

} // namespace

// A closed body whose faces all point inwards is closed and agrees with
// itself, but is not printable as it stands; the inner wall of a hollow body
// points inwards on purpose.
TEST(MeshClosureTest, FindsBodiesTurnedInsideOutButNotCavities) {
    const auto sphere = [](float r) { return Simple3DObject::makeSphere(r, 24, 16); };
    const auto torus = Simple3DObject::makeTorus(10, 3, 24, 16);
    const Vector3 o(0, 0, 0), one(1, 1, 1), far(30, 0, 0);
    struct Case {
        const char* what;
        std::function<void(Mesh&)> make;
        bool insideOut;
    };
    const Case cases[] = {
        {"box", [&](Mesh& m) { testmesh::addBox(m, o, one); }, false},
        {"box inside out", [&](Mesh& m) { testmesh::addBox(m, o, one), turnInsideOut(m); }, true},
        {"torus inside out", [&](Mesh& m) { append(m, *torus, true); }, true},
        {"hollow sphere",
         [&](Mesh& m) { append(m, *sphere(10), false), append(m, *sphere(6), true); }, false},
        {"hollow sphere inside out",
         [&](Mesh& m) { append(m, *sphere(10), true), append(m, *sphere(6), false); }, true},
        {"square tube", [](Mesh& m) { append(m, *Simple3DObject::makeHollowCuboid(10, 2), false); },
         false},
        {"two spheres, the second inside out",
         [&](Mesh& m) { append(m, *sphere(10), false), append(m, *sphere(10), true, far); }, true},
        // Beside the body, not in it: its box is not inside the body's.
        {"small sphere inside out beside a large one",
         [&](Mesh& m) { append(m, *sphere(10), false), append(m, *sphere(2), true, far); }, true},
        // A cavity is smaller than what holds it.
        {"sphere inside out around a smaller one",
         [&](Mesh& m) { append(m, *sphere(6), false), append(m, *sphere(10), true); }, true},
        // Two hollow spheres side by side, each cavity in its own shell.
        {"two hollow spheres",
         [&](Mesh& m) {
             append(m, *sphere(10), false), append(m, *sphere(6), true);
             append(m, *sphere(10), false, far), append(m, *sphere(6), true, far);
         },
         false},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        c.make(mesh);
        ASSERT_TRUE(MeshClosure::isClosedAndOriented(mesh)) << c.what;
        EXPECT_EQ(MeshClosure::hasInsideOutPart(mesh), c.insideOut) << c.what;
    }
}
