#include "qxmesh/src/Simple3DObject.h"

#include "qxmesh/src/Mesh.h"

#include "AlgoTestMeshes.h"
#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace qxmesh;

namespace {

const double kPi = 3.14159265358979323846;

// Volume of a solid of revolution whose section at each height is a regular
// polygon of `segments` corners on a circle of radius rho, rho running linearly
// between the profile points (rho, z).
double revolvedVolume(int segments, const std::vector<std::pair<double, double>>& profile) {
    double sum = 0;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const double a = profile[i].first, b = profile[i + 1].first;
        sum += std::fabs(profile[i].second - profile[i + 1].second) * (a * a + a * b + b * b) / 3;
    }
    return segments / 2.0 * std::sin(2 * kPi / segments) * sum;
}

// Square frustum from side a to side b over height h.
double frustum(double a, double b, double h) {
    return h / 3 * (a * a + b * b + a * b);
}

std::vector<std::pair<double, double>> sphereProfile(double r, int stacks) {
    std::vector<std::pair<double, double>> profile = {{0, r}};
    for (int m = 1; m < stacks; ++m) {
        const double f = kPi * m / stacks;
        profile.emplace_back(r * std::sin(f), r * std::cos(f));
    }
    profile.emplace_back(0, -r);
    return profile;
}

} // namespace

TEST(Simple3DObjectTest, SolidsAreClosedWithTheirCountsAndVolume) {
    // Torus: M wedges, each the 16-gon section swept about the axis by a chord.
    const double torus = 48 * std::sin(2 * kPi / 48) * 10 * (8 * 4 * std::sin(2 * kPi / 16));
    // Base 20 at z 0 to 10 at z 5, up to 30; the inside 1 mm in, floor at 0.1.
    const double tower = frustum(20, 10, 5) + 100 * 25 - (frustum(17.8, 8, 4.9) + 64 * 25);
    // A foot of height 0: a straight tube with its floor at 0.1.
    const double flat = 100 * 30 - 64 * 29.9;
    // A foot of 0.0875 mm (base 11 under a tower of 10): the floor drops to half the
    // foot's height, where the inside is 8.5 wide.
    const double c = 0.0875;
    const double thin =
        frustum(11, 10, c) + 100 * (30 - c) - (frustum(8.5, 8, c / 2) + 64 * (30 - c));
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        size_t vertices;
        size_t faces;
        double volume;
    };
    const Case cases[] = {
        {"cube", Simple3DObject::makeCube(10), 8, 12, 1000},
        {"cylinder", Simple3DObject::makeCylinder(5, 10, 8), 18, 32,
         revolvedVolume(8, {{0, 10}, {5, 10}, {5, 0}, {0, 0}})},
        {"torus", Simple3DObject::makeTorus(10, 2, 16, 48), 768, 1536, torus},
        {"sphere", Simple3DObject::makeSphere(5, 8, 6), 42, 80,
         revolvedVolume(8, sphereProfile(5, 6))},
        {"hollow cuboid", Simple3DObject::makeHollowCuboid(10, 2), 16, 32, 64},
        {"hollow cuboid with base", Simple3DObject::makeHollowCuboidWithBase(10, 20, 30, 5, 1), 24,
         44, tower},
        {"tower without a foot", Simple3DObject::makeHollowCuboidWithBase(10, 10, 30, 0, 1), 24, 44,
         flat},
        {"tower on a thin foot", Simple3DObject::makeHollowCuboidWithBase(10, 11, 30, 0.0875f, 1),
         24, 44, thin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *c.mesh;
        EXPECT_TRUE(mesh.name.empty());
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.faceCount(), c.faces);
        ASSERT_EQ(mesh.normals.size(), c.faces);
        EXPECT_TRUE(testmesh::isClosed(mesh));
        EXPECT_NEAR(testmesh::signedVolume(mesh), c.volume, 1e-4 * c.volume);

        // Stored normals are unit and agree with the winding.
        for (size_t f = 0; f < mesh.faceCount(); ++f) {
            const Vector3 cross = testmesh::faceNormalOf(mesh, f);
            EXPECT_NEAR(mesh.normals[f].length(), 1.0f, 1e-5f) << "face " << f;
            EXPECT_GT(cross.normalisedCopy().dotProduct(mesh.normals[f]), 0.99f) << "face " << f;
        }
        AABB box = AABB::invalid;
        for (const Vector3& v : mesh.vertices) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
            box.merge(v);
        }
        EXPECT_EQ(mesh.box.min, box.min);
        EXPECT_EQ(mesh.box.max, box.max);
    }
}

TEST(Simple3DObjectTest, PlacesTheSolids) {
    const auto cube = Simple3DObject::makeCube(10);
    EXPECT_EQ(cube->box.min, Vector3(-5, -5, 0));
    EXPECT_EQ(cube->box.max, Vector3(5, 5, 10));

    const auto cylinder = Simple3DObject::makeCylinder(5, 10, 8);
    EXPECT_EQ(cylinder->vertices[0], Vector3(0, 0, 0));
    EXPECT_EQ(cylinder->vertices[1], Vector3(5, 0, 0));
    EXPECT_EQ(cylinder->vertices[9], Vector3(0, 0, 10));

    const auto torus = Simple3DObject::makeTorus(10, 2, 16, 48);
    EXPECT_NEAR(torus->box.min.x, -12, 1e-4);
    EXPECT_NEAR(torus->box.min.y, -12, 1e-4);
    EXPECT_NEAR(torus->box.min.z, -2, 1e-4);
    EXPECT_NEAR(torus->box.max.x, 12, 1e-4);
    EXPECT_NEAR(torus->box.max.y, 12, 1e-4);
    EXPECT_NEAR(torus->box.max.z, 2, 1e-4);
    EXPECT_EQ(torus->vertices[0], Vector3(8, 0, 0)); // tube step 0 on the inner equator

    const auto sphere = Simple3DObject::makeSphere(5, 8, 6);
    EXPECT_EQ(sphere->vertices[0], Vector3(0, 0, 5));
    EXPECT_EQ(sphere->vertices[41], Vector3(0, 0, -5));

    const auto tower = Simple3DObject::makeHollowCuboidWithBase(10, 20, 30, 5, 1);
    EXPECT_EQ(tower->box.min, Vector3(-10, -10, 0));
    EXPECT_EQ(tower->box.max, Vector3(10, 10, 30));
    EXPECT_NEAR(tower->vertices[12].x, -8.9f, 1e-5f);
    EXPECT_NEAR(tower->vertices[12].z, 0.1f, 1e-7f);
    EXPECT_EQ(tower->vertices[8], Vector3(-5, -5, 30));
    EXPECT_EQ(tower->vertices[21], Vector3(-4, 4, 30));
}

TEST(Simple3DObjectTest, TowerFloorStaysBelowTheInnerRing) {
    // Feet as the prime tower makes them: none when base and tower are one size,
    // fractions of a millimetre for a base just larger than the tower.
    const float feet[] = {0.0f, 0.0875f, 0.1f, 0.15f, 0.2f, 5.0f};
    for (float foot : feet) {
        SCOPED_TRACE(foot);
        const auto tower = Simple3DObject::makeHollowCuboidWithBase(10, 11, 30, foot, 1);
        const std::vector<Vector3>& v = tower->vertices;
        const float floorZ = v[12].z;
        EXPECT_GT(floorZ, 0.0f);
        EXPECT_LE(floorZ, 0.1f);
        for (int i = 16; i < 20; ++i)
            EXPECT_LT(floorZ, v[size_t(i)].z);
        EXPECT_GE(v[4].z, foot);
        if (foot > 0) {
            EXPECT_EQ(v[4].z, foot); // the outside keeps the foot it was given
        }
        EXPECT_TRUE(testmesh::isClosed(*tower));
        EXPECT_GT(testmesh::signedVolume(*tower), 0.0);
    }
}

TEST(Simple3DObjectTest, FewerThanFourSegmentsCountAsFour) {
    const auto four = Simple3DObject::makeCylinder(5, 10, 4);
    for (int segments : {3, 0, -2}) {
        SCOPED_TRACE(segments);
        const auto cylinder = Simple3DObject::makeCylinder(5, 10, segments);
        EXPECT_EQ(cylinder->vertices, four->vertices);
        EXPECT_EQ(cylinder->indices, four->indices);
        const auto sphere = Simple3DObject::makeSphere(1, segments, segments);
        EXPECT_EQ(sphere->vertices.size(), 4u * 3 + 2);
        const auto torus = Simple3DObject::makeTorus(3, 1, segments, segments);
        EXPECT_EQ(torus->faceCount(), 2u * 4 * 4);
    }
}
