#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qxrepair {
namespace {

// A unit cube of twelve faces, wound outward; faces 0 and 1 are its top.
_s_mesh_data cube() {
    return test::makeMesh({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1},
                          {4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2, 0, 1, 5, 0, 5, 4,
                           1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
}

std::vector<Vector3> normals(const ModelRepairData& data) {
    std::vector<Vector3> out;
    for (const Face* f : data.faces) {
        out.push_back(f->normal);
    }
    return out;
}

TEST(NormalUnificationTest, PickedFaceTurnsWithTheSurfaceItIsSmoothWith) {
    {
        auto data = test::buildQuietly(cube());
        const auto before = normals(*data);
        data->antiFaceNormal(); // nothing picked
        EXPECT_EQ(normals(*data), before);
        data->pickedFace = data->faces[0];
        data->antiFaceNormal();
        const auto after = normals(*data);
        for (size_t f = 0; f < after.size(); ++f) {
            // The top and its coplanar neighbour turn; the sides across the
            // 90 degree edges do not.
            EXPECT_EQ(after[f], f < 2 ? -before[f] : before[f]) << "face " << f;
        }
    }
    {
        _s_mesh_data mesh;
        test::appendTorus(mesh, 24, 12);
        auto data = test::buildQuietly(mesh);
        const auto before = normals(*data);
        data->pickedFace = data->faces[100];
        data->antiFaceNormal();
        const auto after = normals(*data);
        for (size_t f = 0; f < after.size(); ++f) {
            EXPECT_NEAR(after[f].dotProduct(before[f]), -1.0f, 1e-5f) << "face " << f;
        }
    }
}

TEST(NormalUnificationTest, VerticesSplitWhereTheirFacesFallApart) {
    // Two fans around the origin sharing no edge: three faces in z = 0 and
    // two in a tilted plane.
    const std::vector<float> fans = {0, 0,  0, 1, 0,  0,  1,    1, 0,  0,   1,
                                     0, -1, 1, 0, -1, -1, 0.5f, 0, -1, 1.5f};
    const _s_mesh_data twoFans = test::makeMesh(fans, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 5, 6});
    auto data = test::buildQuietly(twoFans);
    const size_t vertexCount = data->vertices.size();
    data->removeNonManiflofVertex();
    ASSERT_EQ(data->vertices.size(), vertexCount + 1);
    const int split = static_cast<int>(vertexCount);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(data->faces[f]->v[0], 0) << "the larger fan keeps the vertex";
    }
    EXPECT_EQ(data->faces[3]->v[0], split);
    const Vector3 expected = data->faces[3]->normal * 1e-8f;
    const Vector3& moved = data->coordinates[static_cast<size_t>(split)];
    EXPECT_FLOAT_EQ(moved.x, expected.x);
    EXPECT_FLOAT_EQ(moved.y, expected.y);
    EXPECT_FLOAT_EQ(moved.z, expected.z);
    EXPECT_TRUE(data->vertices[static_cast<size_t>(split)]->adjFaces.contains(3));
    EXPECT_FALSE(data->vertices[0]->adjFaces.contains(3));
    for (const uint32_t e : data->vertices[static_cast<size_t>(split)]->adjEdges) {
        EXPECT_TRUE(data->edges[e]->hasVertex(split));
    }

    // Each corner of a cube is a crease of three faces' planes: split twice.
    auto box = test::buildQuietly(cube());
    box->removeNonManiflofVertex();
    EXPECT_EQ(box->vertices.size(), 8u * 3);

    // One smooth group at every vertex, whatever order the vertices list
    // their faces in: nothing changes.
    _s_mesh_data mesh;
    test::appendTorus(mesh, 24, 12);
    auto torus = test::buildQuietly(mesh);
    torus->removeNonManiflofVertex();
    EXPECT_EQ(torus->vertices.size(), 24u * 12);
}

} // namespace
} // namespace qxrepair
