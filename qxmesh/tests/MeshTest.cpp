/*
 * Checks the Mesh container: its default state, per-face normal generation, triangle access
 * through stored normals, the cached bounding box and the moves that depend on it, the max plane
 * setters, and the destroy callback that runs when a Mesh is destroyed. Faces are read as whole
 * triples of indices, so a trailing index makes no face.
 */
#include "qxmesh/src/Mesh.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qxmesh;

namespace {

// Records what the renderer's destroy callback would see.
struct DestroyLog {
    // Sizes are copied inside the callback, so they show the mesh's contents at the moment it
    // runs.
    int calls = 0;
    size_t displayLists = 0;
    size_t vertices = 0;
};
DestroyLog destroyLog;

void recordDestroy(Mesh* mesh) {
    ++destroyLog.calls;
    destroyLog.displayLists = mesh->displayLists.size();
    destroyLog.vertices = mesh->vertices.size();
}

// Two faces: one proper, one with two equal corners; a trailing index.
void fillTwoFaces(Mesh& mesh) {
    // Face 1 is (1, 1, 3): its two equal corners give it zero area, and the trailing index 2 makes
    // no third face.
    mesh.vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 3)};
    mesh.indices = {0, 1, 2, 1, 1, 3, 2};
}

} // namespace

TEST(MeshTest, NewMeshIsEmpty) {
    const Mesh mesh("part");
    EXPECT_EQ(mesh.name, "part");
    EXPECT_EQ(mesh.box.min, Vector3::zero);
    EXPECT_EQ(mesh.box.max, Vector3::zero);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.normals.empty());
    EXPECT_TRUE(mesh.indices.empty());
    EXPECT_TRUE(mesh.displayLists.empty());
    EXPECT_EQ(mesh.destoryCB, nullptr);
    EXPECT_EQ(mesh.maxPlane.normal, Vector3::zero);
    EXPECT_EQ(mesh.maxPlane.d, 0.0f);
    // A mesh with no faces is not valid.
    EXPECT_FALSE(mesh.isValid());
    EXPECT_TRUE(Mesh().name.empty());
}

TEST(MeshTest, GenerateNormalIgnoresTrailingIndices) {
    Mesh mesh;
    fillTwoFaces(mesh);
    EXPECT_EQ(mesh.faceCount(), 2u);
    // The five stale normals must be replaced rather than kept or appended to: generateNormal
    // leaves exactly one normal per whole face.
    mesh.normals.assign(5, Vector3(7, 7, 7)); // stale, too long
    mesh.generateNormal();
    ASSERT_EQ(mesh.normals.size(), 2u);
    // (1,0,0) x (0,1,0) = (0,0,1); the degenerate face's cross product is zero, and the stored
    // normal stays zero.
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0, 1));
    EXPECT_EQ(mesh.normals[1], Vector3(0, 0, 0));
    EXPECT_TRUE(mesh.isValid());

    Mesh tiny;
    tiny.vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0)};
    tiny.indices = {0, 1};
    tiny.generateNormal();
    // Two indices make no face, so the mesh gets no normals and is not valid.
    EXPECT_TRUE(tiny.normals.empty());
    EXPECT_FALSE(tiny.isValid());
}

TEST(MeshTest, TrianglesUseTheStoredNormal) {
    Mesh mesh;
    fillTwoFaces(mesh);
    mesh.normals = {Vector3(0, 1, 0), Vector3(1, 0, 0)};
    // Face 0's geometric normal is (0, 0, 1), so getting (0, 1, 0) shows that the stored normal is
    // returned, not recomputed.
    const Triangle t = mesh.getTriangle(0);
    EXPECT_EQ(t.normal, Vector3(0, 1, 0));
    EXPECT_EQ(t.vertices[1], Vector3(1, 0, 0));
    Vector3 a, b, c;
    mesh.getTriangle(1, a, b, c);
    EXPECT_EQ(a, Vector3(1, 0, 0));
    EXPECT_EQ(b, Vector3(1, 0, 0));
    EXPECT_EQ(c, Vector3(0, 0, 3));
}

TEST(MeshTest, BoundingBoxCentreAndPlatform) {
    Mesh empty;
    empty.updateBoundingBox();
    // With no vertices the box becomes AABB::invalid rather than zero.
    EXPECT_EQ(empty.box.min, AABB::invalid.min);
    EXPECT_EQ(empty.box.max, AABB::invalid.max);

    Mesh mesh;
    mesh.vertices = {Vector3(0, 0, 0), Vector3(2, 4, 6), Vector3(1, 1, 1)};
    mesh.updateBoundingBox();
    EXPECT_EQ(mesh.box.min, Vector3(0, 0, 0));
    EXPECT_EQ(mesh.box.max, Vector3(2, 4, 6));
    // Subtracts the box centre (1, 2, 3) from each vertex and shifts the box by the same amount.
    mesh.centerMesh();
    EXPECT_EQ(mesh.vertices[0], Vector3(-1, -2, -3));
    EXPECT_EQ(mesh.vertices[2], Vector3(0, -1, -2));
    EXPECT_EQ(mesh.box.min, Vector3(-1, -2, -3));
    EXPECT_EQ(mesh.box.max, Vector3(1, 2, 3));

    Mesh raised;
    raised.vertices = {Vector3(5, 5, 3), Vector3(6, 7, 8)};
    raised.updateBoundingBox();
    // Lowers every vertex by box.min.z = 3 so the mesh rests on z = 0; x and y are unchanged.
    raised.platformMesh();
    EXPECT_EQ(raised.vertices[0], Vector3(5, 5, 0));
    EXPECT_EQ(raised.vertices[1], Vector3(6, 7, 5));
    EXPECT_EQ(raised.box.min, Vector3(5, 5, 0));
    EXPECT_EQ(raised.box.max, Vector3(6, 7, 5));

    // The box is a cache: a stale box moves the mesh by the stale centre.
    raised.vertices[1] = Vector3(100, 100, 100);
    raised.centerMesh();
    // After platforming, the box runs from (5,5,0) to (6,7,5), with centre (5.5, 6, 2.5);
    // subtracting that centre from 100 on each axis gives 94.5, 94, 97.5.
    EXPECT_EQ(raised.vertices[1], Vector3(94.5f, 94, 97.5f));
}

TEST(MeshTest, MaxPlane) {
    Mesh mesh;
    mesh.setMaxPlane(Plane(Vector3::unitZ, -2.0f));
    EXPECT_EQ(mesh.maxPlane.normal, Vector3::unitZ);
    EXPECT_EQ(mesh.maxPlane.d, -2.0f);
    // The two-argument overload builds the same kind of plane from a normal and d.
    mesh.setMaxPlane(Vector3::unitX, 4.0f);
    EXPECT_EQ(mesh.maxPlane.normal, Vector3::unitX);
    EXPECT_EQ(mesh.maxPlane.d, 4.0f);
}

TEST(MeshTest, DestroyCallbackRunsOnceAndSeesTheWholeMesh) {
    destroyLog = DestroyLog();
    {
        auto mesh = std::make_shared<Mesh>("rendered");
        fillTwoFaces(*mesh);
        mesh->displayLists = {1, 2, 3};
        mesh->setDestoryCB(recordDestroy);
        // A second owner keeps the mesh alive, so resetting the first owner must not run the
        // callback.
        std::shared_ptr<Mesh> other = mesh;
        mesh.reset();
        EXPECT_EQ(destroyLog.calls, 0);
    }
    // The callback runs once, when the last owner goes, and the display lists and vertices are
    // still present when it does.
    EXPECT_EQ(destroyLog.calls, 1);
    EXPECT_EQ(destroyLog.displayLists, 3u);
    EXPECT_EQ(destroyLog.vertices, 4u);

    // clear keeps the display lists and the callback.
    destroyLog = DestroyLog();
    {
        Mesh mesh;
        fillTwoFaces(mesh);
        mesh.generateNormal();
        mesh.displayLists = {9};
        mesh.setDestoryCB(recordDestroy);
        mesh.name = "kept";
        // clear frees the geometry storage (capacity 0) but keeps the name, display lists and
        // callback, and it does not run the callback itself.
        mesh.clear();
        EXPECT_TRUE(mesh.vertices.empty());
        EXPECT_EQ(mesh.vertices.capacity(), 0u);
        EXPECT_TRUE(mesh.indices.empty());
        EXPECT_TRUE(mesh.normals.empty());
        EXPECT_EQ(mesh.name, "kept");
    }
    // The callback that survived clear runs at scope exit and sees the one kept display list.
    EXPECT_EQ(destroyLog.calls, 1);
    EXPECT_EQ(destroyLog.displayLists, 1u);

    // Replaced by none: nothing is called.
    destroyLog = DestroyLog();
    {
        Mesh mesh;
        mesh.setDestoryCB(recordDestroy);
        // Setting nullptr replaces the earlier callback, so destruction calls nothing.
        mesh.setDestoryCB(nullptr);
    }
    EXPECT_EQ(destroyLog.calls, 0);
}
