#include "support/src/SupportNormal.h"
#include "support/src/ModelInfo.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::SupportPath;

// A 40 mm square in the plane z = 0 of the mesh, made of two faces with the
// given stored normal.
std::shared_ptr<qxmesh::Mesh> square(const qxmesh::Vector3& normal, float slope = 0.0f) {
    auto mesh = std::make_shared<qxmesh::Mesh>("square");
    mesh->vertices = {{-20, -20, -20 * slope},
                      {20, -20, -20 * slope},
                      {20, 20, 20 * slope},
                      {-20, 20, 20 * slope}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->normals = {normal, normal};
    mesh->updateBoundingBox();
    return mesh;
}

SupportPath tipAt(int64_t x, int64_t y, int32_t layer, int32_t model = 0) {
    SupportPath path;
    path.points.push_back({x, y, layer});
    path.normal = qxmesh::Vector3(0, 0, -1);
    path.modelIndex = model;
    return path;
}

qxmesh::Matrix4 scaled(float sx, float sy, float sz, float tz) {
    return qxmesh::Matrix4(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, tz, 0, 0, 0, 1);
}

const support::SupportParam kParam; // layer 0.2: the band is 2 mm either side

TEST(SupportNormalTest, TheFaceMustReachIntoTheBandAroundTheTip) {
    // The face at z 10; a tip on layer 41 (8.2 mm) reaches it, one on 39 does not.
    const auto models =
        fixtures::models({fixtures::placed(square({0, 0, -1}), fixtures::moved(0, 0, 10))});
    struct Case {
        int32_t layer;
        bool picked;
    };
    for (const Case& c : {Case{41, true}, Case{39, false}, Case{60, true}, Case{61, false}}) {
        std::vector<SupportPath> paths = {tipAt(1000, 1000, c.layer)};
        paths[0].normal = qxmesh::Vector3(9, 9, 9); // marks an unchanged path
        support::SupportNormal().generatePathNormal(paths, models, kParam);
        EXPECT_EQ(c.picked, paths[0].normal.z == -1.0f) << c.layer;
    }
}

TEST(SupportNormalTest, AFlatFaceKeepsTheTipsPlacement) {
    const auto models =
        fixtures::models({fixtures::placed(square({0, 0, -1}), fixtures::moved(0, 0, 10))});
    std::vector<SupportPath> paths = {tipAt(-12345, 6789, 50)};
    support::SupportNormal().generatePathNormal(paths, models, kParam);
    EXPECT_EQ(-12344, paths[0].points[0].x); // the conversion back rounds toward zero
    EXPECT_EQ(6789, paths[0].points[0].y);
    EXPECT_EQ(50, paths[0].points[0].layer);
    EXPECT_EQ(qxmesh::Vector3(0, 0, -1), paths[0].normal);
}

TEST(SupportNormalTest, NormalsTurnWithTheModel) {
    const float r = std::sqrt(0.5f);
    struct Case {
        const char* name;
        std::shared_ptr<qxmesh::Mesh> mesh;
        qxmesh::Matrix4 matrix;
        qxmesh::Vector3 expected;
    };
    const float k = 1.0f / std::sqrt(10.0f);
    const Case cases[] = {
        // A vertical square turned a quarter about x lies flat, facing up.
        {"turned",
         square({0, 1, 0}),
         qxmesh::Matrix4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 10, 0, 0, 0, 1),
         {0, 0, 1}},
        {"scaled by 2", square({0, 0, -1}), scaled(2, 2, 2, 10), {0, 0, -1}},
        // The 45 degree face z = y stretched three times along z is steeper:
        // its plate-space normal is (0, -3, 1) / sqrt(10), not (0, -1, 1) / sqrt(2).
        {"stretched", square({0, -r, r}, 1.0f), scaled(1, 1, 3, 10), {0, -3 * k, k}},
    };
    for (const Case& c : cases) {
        // The turned square is a vertical plane in mesh space: make it one.
        std::shared_ptr<qxmesh::Mesh> mesh = c.mesh;
        if (std::string(c.name) == "turned")
            for (auto& v : mesh->vertices)
                v = qxmesh::Vector3(v.x, 0, v.y);
        const auto models = fixtures::models({fixtures::placed(mesh, c.matrix)});
        std::vector<SupportPath> paths = {tipAt(0, 0, 50)};
        support::SupportNormal().generatePathNormal(paths, models, kParam);
        const qxmesh::Vector3 n = paths[0].normal;
        EXPECT_NEAR(c.expected.x, n.x, 1e-5f) << c.name;
        EXPECT_NEAR(c.expected.y, n.y, 1e-5f) << c.name;
        EXPECT_NEAR(c.expected.z, n.z, 1e-5f) << c.name;
        EXPECT_NEAR(1.0f, n.length(), 1e-5f) << c.name;
    }
}

TEST(SupportNormalTest, TheLowestCrossingWinsAndTheFirstFaceOnTies) {
    // Two squares 1 mm apart and a copy of the lower one with another normal.
    auto mesh = std::make_shared<qxmesh::Mesh>("stack");
    const auto flat = square({0, 0, -1});
    for (float z : {1.0f, 0.0f, 0.0f})
        for (auto v : flat->vertices)
            mesh->vertices.emplace_back(v.x, v.y, z);
    for (uint32_t s = 0; s < 3; ++s)
        for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u})
            mesh->indices.push_back(4 * s + i);
    mesh->normals = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}};
    mesh->updateBoundingBox();
    const auto models = fixtures::models({fixtures::placed(mesh, fixtures::moved(0, 0, 10))});
    std::vector<SupportPath> paths = {tipAt(500, 500, 52)};
    support::SupportNormal().generatePathNormal(paths, models, kParam);
    EXPECT_EQ(qxmesh::Vector3(0, 1, 0), paths[0].normal);
}

TEST(SupportNormalTest, ContourModelsAndStrayIndicesKeepTheirNormal) {
    const auto models =
        fixtures::models({fixtures::placed(square({1, 0, 0}), fixtures::moved(0, 0, 10))});
    std::vector<SupportPath> paths = {tipAt(0, 0, 50, 1), tipAt(0, 0, 50, -1), tipAt(0, 0, 50, 0)};
    support::SupportNormal().generatePathNormal(paths, models, kParam);
    EXPECT_EQ(qxmesh::Vector3(0, 0, -1), paths[0].normal);
    EXPECT_EQ(qxmesh::Vector3(0, 0, -1), paths[1].normal);
    EXPECT_EQ(qxmesh::Vector3(1, 0, 0), paths[2].normal);
}

} // namespace
