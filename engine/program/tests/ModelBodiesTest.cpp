// The parts of the models that stand apart on the plate: a mesh's connected
// parts, and the bodies they gather into.

#include "engine/program/src/ModelBodies.h"

#include "qxmesh/src/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace qxslicer;

namespace {

using Box2 = std::array<float, 4>; // min x, min y, max x, max y

// A tetrahedron's four faces, each with vertices of its own, standing on
// (x, y) up to z1: its faces are one part only by their shared positions.
void addTetrahedron(qxmesh::Mesh& mesh, float x, float y, float z0, float z1) {
    const qxmesh::Vector3 corners[4] = {
        {x, y, z0}, {x + 4, y, z0}, {x, y + 4, z0}, {x + 1, y + 1, z1}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    for (const auto& face : faces) {
        for (int corner : face) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(corners[corner]);
        }
    }
}

qxmesh::AABB box(float x0, float y0, float x1, float y1) {
    return qxmesh::AABB({x0, y0, 0}, {x1, y1, 1});
}

std::vector<Box2> sorted(const std::vector<ModelBody>& bodies, int group) {
    std::vector<Box2> boxes;
    for (const ModelBody& b : bodies) {
        if (b.group == group) {
            boxes.push_back({b.box[0], b.box[1], b.box[2], b.box[3]});
        }
    }
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

} // namespace

// Faces that share positions are one part, whatever their indices; a part
// above another with nothing between is a part of its own, and a vertex no
// face uses widens nothing.
TEST(ModelBodiesTest, PartsAreTheFacesThatShareTheirCorners) {
    qxmesh::Mesh mesh;
    addTetrahedron(mesh, 0, 0, 0, 5);
    addTetrahedron(mesh, 0, 0, 8, 12); // above the first, apart from it
    addTetrahedron(mesh, 20, 0, 0, 5);
    mesh.vertices.push_back({-50, -50, -50});
    std::vector<qxmesh::AABB> parts = partBoxes(mesh);
    std::sort(parts.begin(), parts.end(), [](const qxmesh::AABB& a, const qxmesh::AABB& b) {
        return std::make_pair(a.min.x, a.min.z) < std::make_pair(b.min.x, b.min.z);
    });
    ASSERT_EQ(parts.size(), 3u);
    const float expected[3][6] = {{0, 0, 0, 4, 4, 5}, {0, 0, 8, 4, 4, 12}, {20, 0, 0, 24, 4, 5}};
    for (int i = 0; i < 3; ++i) {
        const float got[6] = {parts[i].min.x, parts[i].min.y, parts[i].min.z,
                              parts[i].max.x, parts[i].max.y, parts[i].max.z};
        EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(expected[i])))
            << "part " << i;
    }
}

// Parts whose boxes (grown by the slack) meet are one body; so are bodies
// whose merged box reaches one that none of their parts met. Groups of
// models printed one at a time gather apart.
TEST(ModelBodiesTest, BodiesGatherUntilNoTwoMeet) {
    const std::vector<std::vector<qxmesh::AABB>> groups = {
        {
            box(0, 0, 10, 10),
            box(10.8f, 0, 20, 10), // within twice the slack: one
            box(40, 0, 50, 10),    // apart
            // An L of two parts whose joined box reaches the fourth part.
            box(0, 30, 10, 60),
            box(0, 50, 30, 60),
            box(20, 35, 30, 45),
        },
        {box(0, 0, 10, 10)},
    };
    const std::vector<ModelBody> bodies = gatherBodies(groups, 0.5f);
    EXPECT_EQ(sorted(bodies, 0),
              (std::vector<Box2>{{0, 0, 20, 10}, {0, 30, 30, 60}, {40, 0, 50, 10}}));
    EXPECT_EQ(sorted(bodies, 1), (std::vector<Box2>{{0, 0, 10, 10}}));
    const ModelBody& first = bodies.front();
    EXPECT_TRUE(first.holds(first.box[0] - 0.5, first.box[1], 0.5));
    EXPECT_FALSE(first.holds(first.box[0] - 0.6, first.box[1], 0.5));
}
