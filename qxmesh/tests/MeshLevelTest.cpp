#include "qxmesh/src/MeshLevel.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/Simple3DObject.h"

#include "AlgoTestMeshes.h"
#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace qxmesh;
using testmesh::addBox;
typedef MeshLevel::PlaneInfo PlaneInfo;

namespace {

bool levelPlane(const Mesh& mesh, Plane& plane) {
    return MeshLevel::getLevelPlane(mesh, MeshTriAdjacency::getTriAdjacencys(mesh), plane);
}

// Turns the mesh about x, then about y (degrees), and recomputes its normals.
void tilt(Mesh& mesh, float aboutX, float aboutY) {
    const float a = aboutX * 3.1415927f / 180.0f;
    const float b = aboutY * 3.1415927f / 180.0f;
    for (Vector3& v : mesh.vertices) {
        const Vector3 r(v.x, v.y * std::cos(a) - v.z * std::sin(a),
                        v.y * std::sin(a) + v.z * std::cos(a));
        v = Vector3(r.x * std::cos(b) + r.z * std::sin(b), r.y,
                    -r.x * std::sin(b) + r.z * std::cos(b));
    }
    testmesh::setNormals(mesh);
}

// The plane with normal n that touches the mesh from outside.
Plane supportingPlane(const Mesh& mesh, const Vector3& n) {
    float most = -HUGE_VALF;
    for (const Vector3& v : mesh.vertices)
        most = std::max(most, n.dotProduct(v));
    return Plane(n, -most);
}

// The face normal of a tilted box that points furthest down among its largest faces.
Vector3 lowestOfLargestFaces(const Mesh& mesh) {
    float largest = 0.0f;
    for (size_t f = 0; f < mesh.faceCount(); ++f)
        largest = std::max(largest, testmesh::faceNormalOf(mesh, f).length());
    Vector3 best(0, 0, 2);
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        if (testmesh::faceNormalOf(mesh, f).length() > largest * 0.999f &&
            mesh.normals[f].z < best.z)
            best = mesh.normals[f];
    }
    return best;
}

PlaneInfo planeInfo(float area, float normalZ, float d) {
    PlaneInfo p;
    p.plane = Plane(Vector3(0, 0, normalZ), d);
    p.area = area;
    return p;
}

} // namespace

TEST(MeshLevelTest, FindsThePlaneToLieOn) {
    struct Case {
        const char* name;
        Mesh mesh;
        Plane expected;
    };
    std::vector<Case> cases(4);

    // Six sides of equal weight; the one facing straight down is favoured.
    cases[0].name = "box";
    addBox(cases[0].mesh, Vector3(-5, -5, 0), Vector3(5, 5, 10));
    cases[0].expected = Plane(Vector3(0, 0, -1), 0.0f);

    // No side faces straight down: of equal weights the one facing furthest down.
    cases[1].name = "tilted cube";
    addBox(cases[1].mesh, Vector3(0, 0, 0), Vector3(10, 10, 10));
    tilt(cases[1].mesh, 30, 20);
    cases[1].expected = supportingPlane(cases[1].mesh, lowestOfLargestFaces(cases[1].mesh));

    // The 10 x 20 end faces down much further, but a 20 x 30 side is three
    // times heavier and wins.
    cases[2].name = "tilted cuboid";
    addBox(cases[2].mesh, Vector3(0, 0, 0), Vector3(10, 20, 30));
    tilt(cases[2].mesh, 30, 10);
    const float c10 = std::cos(10 * 3.1415927f / 180), s10 = std::sin(10 * 3.1415927f / 180);
    cases[2].expected = supportingPlane(cases[2].mesh, Vector3(c10, 0, -s10));

    // A table with a vase on it. Its top and the underside of the top are the
    // heaviest planes, but the vase stands in front of the one and the feet of the
    // other. The four feet soles merge into one plane that keeps the normal and d
    // of the largest sole, which stands 0.00005 mm higher than the others.
    cases[3].name = "table with feet";
    Mesh& table = cases[3].mesh;
    addBox(table, Vector3(0, 0, 10), Vector3(40, 40, 12));
    addBox(table, Vector3(2, 2, 0), Vector3(8, 8, 10));
    addBox(table, Vector3(32, 2, 0), Vector3(38, 8, 10));
    addBox(table, Vector3(2, 32, 0), Vector3(8, 38, 10));
    addBox(table, Vector3(30, 30, 0.00005f), Vector3(38, 38, 10));
    addBox(table, Vector3(18, 18, 12), Vector3(22, 22, 16));
    cases[3].expected = Plane(Vector3(0, 0, -1), 0.00005f);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane plane(9, 9, 9, 9);
        ASSERT_TRUE(levelPlane(c.mesh, plane));
        EXPECT_NEAR(plane.normal.x, c.expected.normal.x, 1e-5f);
        EXPECT_NEAR(plane.normal.y, c.expected.normal.y, 1e-5f);
        EXPECT_NEAR(plane.normal.z, c.expected.normal.z, 1e-5f);
        EXPECT_NEAR(plane.d, c.expected.d, 1e-4f);
    }

    std::vector<PlaneInfo> planes;
    MeshLevel::getPlanes(table, MeshTriAdjacency::getTriAdjacencys(table), planes);
    MeshLevel::selLargePlanes(planes);
    MeshLevel::mergePlanes(planes);
    const auto soles = std::find_if(planes.begin(), planes.end(), [](const PlaneInfo& p) {
        return p.plane.normal.z < -0.5f && p.plane.d < 1.0f;
    });
    ASSERT_NE(soles, planes.end());
    EXPECT_NEAR(soles->area, 3 * 36 + 64, 1e-3);
}

TEST(MeshLevelTest, RegionsFollowEdgesWithinTheSeedsDirection) {
    Mesh mesh;
    // Two coplanar squares that share no edge stay two regions; the region's plane
    // runs through the first vertex of its largest face.
    mesh.vertices = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(0, 2, 0),
                     Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(6, 1, 0)};
    mesh.indices = {0, 1, 3, 1, 2, 3, 4, 5, 6};
    testmesh::setNormals(mesh);
    std::vector<PlaneInfo> planes;
    MeshLevel::getPlanes(mesh, MeshTriAdjacency::getTriAdjacencys(mesh), planes);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_FLOAT_EQ(planes[0].area, 4.0f);
    EXPECT_FLOAT_EQ(planes[1].area, 0.5f);
    EXPECT_EQ(planes[1].plane.normal, Vector3(0, 0, 1));

    // A gently curved strip of flat quads, each turned 0.2 degrees against the
    // last: every quad is within the tolerance of its neighbour, but growth compares
    // with the seed, so a region ends two quads on.
    Mesh strip;
    const uint32_t quads = 6;
    for (uint32_t i = 0; i <= quads; ++i) {
        const float a = float(i) * 0.2f * 3.1415927f / 180.0f;
        strip.vertices.emplace_back(0.0f, 10.0f * std::cos(a), 10.0f * std::sin(a));
        strip.vertices.emplace_back(1.0f, 10.0f * std::cos(a), 10.0f * std::sin(a));
    }
    for (uint32_t i = 0; i < quads; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 1;
        for (uint32_t k : {a, b, b + 2, a, b + 2, a + 2})
            strip.indices.push_back(k);
    }
    testmesh::setNormals(strip);
    planes.clear();
    MeshLevel::getPlanes(strip, MeshTriAdjacency::getTriAdjacencys(strip), planes);
    EXPECT_EQ(planes.size(), 3u);
}

TEST(MeshLevelTest, ThresholdFollowsTheSurfaceArea) {
    struct Case {
        float total;
        float threshold; // 1 % below 2500 mm², 25 mm² up to 12500 mm², 0.2 % above
    };
    const Case cases[] = {{1000, 10}, {5000, 25}, {20000, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const float above = c.threshold * 1.001f;
        const float below = c.threshold * 0.999f;
        const float big = c.total * 0.9f;
        const float rest = c.total - big - above - below;
        std::vector<PlaneInfo> planes = {planeInfo(below, 0, 1), planeInfo(big, 0, 2),
                                         planeInfo(above, 0, 3), planeInfo(rest, 0, 4)};
        MeshLevel::selLargePlanes(planes);
        std::vector<float> kept;
        for (const PlaneInfo& p : planes)
            kept.push_back(p.plane.d);
        EXPECT_EQ(kept, (std::vector<float>{2, 4, 3}));
    }
}

TEST(MeshLevelTest, MergesCoplanarPlanesIntoTheHeaviest) {
    std::vector<PlaneInfo> planes = {planeInfo(20, -1, 0.001f), planeInfo(40, -1, 0.00005f),
                                     planeInfo(50, -1, 0.0f), planeInfo(30, 1, 0.0f),
                                     planeInfo(0, -1, 7.0f)};
    std::stable_sort(planes.begin(), planes.end(),
                     [](const PlaneInfo& a, const PlaneInfo& b) { return a.area > b.area; });
    MeshLevel::mergePlanes(planes);
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_FLOAT_EQ(planes[0].area, 90);
    EXPECT_EQ(planes[0].plane.d, 0.0f);
    EXPECT_FLOAT_EQ(planes[1].area, 30);
    EXPECT_FLOAT_EQ(planes[2].area, 20);
    EXPECT_EQ(planes[2].plane.d, 0.001f);
}

TEST(MeshLevelTest, OrdersByWeightThenWithin5PercentByDirection) {
    struct Case {
        const char* name;
        std::vector<PlaneInfo> planes; // d tags each plane
        std::vector<float> order;
    };
    const Case cases[] = {
        {"4 % apart: the more downward first",
         {planeInfo(104, 0, 1), planeInfo(100, -0.5f, 2)},
         {2, 1}},
        {"6 % apart: the heavier first", {planeInfo(106, 0, 1), planeInfo(100, -0.5f, 2)}, {1, 2}},
        {"straight down weighs half as much again",
         {planeInfo(140, 0, 1), planeInfo(100, -1, 2)},
         {2, 1}},
        {"almost straight down does not",
         {planeInfo(140, 0, 1), planeInfo(100, -0.9999f, 2)},
         {1, 2}},
        // 100 and 104 are close, 104 and 108 are close, 100 and 108 are not; the
        // rule is consistent here and gives 108, 100, 104.
        {"chain of close weights",
         {planeInfo(100, -0.9f, 1), planeInfo(104, -0.1f, 2), planeInfo(108, -0.5f, 3)},
         {3, 1, 2}},
    };
    const Mesh noVertices;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlaneInfo> planes = c.planes;
        EXPECT_EQ(MeshLevel::findLevelPlane(noVertices, planes), 0);
        std::vector<float> order;
        for (const PlaneInfo& p : planes)
            order.push_back(p.plane.d);
        EXPECT_EQ(order, c.order);
    }
}

// The rule "a first when a > 1.05 b, or when b <= 1.05 a and a faces further down"
// is not transitive. Whenever it has no cycle on the given planes, every pair of the
// result must obey it; with cycles the result must still hold every plane once.
TEST(MeshLevelTest, OrderObeysTheRuleWheneverItHasNoCycle) {
    auto before = [](const PlaneInfo& a, const PlaneInfo& b) {
        return a.area > 1.05f * b.area ||
               (b.area <= 1.05f * a.area && a.plane.normal.z < b.plane.normal.z);
    };
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> weight(100.0f, 125.0f);
    std::uniform_int_distribution<int> direction(-4, 4);
    const Mesh noVertices;
    int consistent = 0, cyclic = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 2 + trial % 7;
        std::vector<PlaneInfo> planes;
        for (int i = 0; i < n; ++i)
            planes.push_back(planeInfo(weight(random), 0.2f * float(direction(random)), float(i)));

        // Cycle search by repeatedly removing a plane that nothing left precedes.
        std::vector<PlaneInfo> left = planes;
        bool acyclic = true;
        while (!left.empty() && acyclic) {
            auto source = std::find_if(left.begin(), left.end(), [&](const PlaneInfo& x) {
                return std::none_of(left.begin(), left.end(),
                                    [&](const PlaneInfo& y) { return before(y, x); });
            });
            if (source == left.end())
                acyclic = false;
            else
                left.erase(source);
        }

        std::vector<PlaneInfo> ordered = planes;
        ASSERT_EQ(MeshLevel::findLevelPlane(noVertices, ordered), 0);
        std::vector<float> tags;
        for (const PlaneInfo& p : ordered)
            tags.push_back(p.plane.d);
        std::sort(tags.begin(), tags.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(tags[size_t(i)], float(i)) << "trial " << trial;
        if (!acyclic) {
            ++cyclic;
            continue;
        }
        ++consistent;
        for (size_t i = 0; i < ordered.size(); ++i) {
            for (size_t j = i + 1; j < ordered.size(); ++j)
                ASSERT_FALSE(before(ordered[j], ordered[i])) << "trial " << trial;
        }
    }
    // Both kinds must have been drawn for the test to mean anything.
    EXPECT_GT(consistent, 100);
    EXPECT_GT(cyclic, 100);
}

TEST(MeshLevelTest, NoPlaneLeavesTheOutputAlone) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    };
    auto zeroArea = std::make_shared<Mesh>();
    zeroArea->vertices = {Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1)};
    zeroArea->indices = {0, 1, 2, 2, 1, 0};
    zeroArea->normals = {Vector3(0, 0, 1), Vector3(0, 0, -1)};
    const Case cases[] = {
        {"no faces", std::make_shared<Mesh>()},
        {"faces without area", zeroArea},
        // Each flat patch of a fine sphere stays below the threshold.
        {"fine sphere", Simple3DObject::makeSphere(10, 64, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane plane(1, 2, 3, 4);
        EXPECT_FALSE(levelPlane(*c.mesh, plane));
        EXPECT_EQ(plane.normal, Vector3(1, 2, 3));
        EXPECT_EQ(plane.d, 4.0f);
    }
}

TEST(MeshLevelTest, FacesNamingMissingVerticesAreLeftOut) {
    // A downward face that names a vertex the mesh does not have, first in the list
    // so that it would seed a region: it is neither weighed nor read.
    const uint32_t missing[][3] = {{0, 1, 8}, {0xFFFFFFFFu, 1, 0}};
    for (const auto& face : missing) {
        Mesh cube;
        addBox(cube, Vector3(0, 0, 0), Vector3(10, 10, 10));
        cube.indices.insert(cube.indices.begin(), face, face + 3);
        cube.normals.insert(cube.normals.begin(), Vector3(0, 0, -1));
        cube.vertices.shrink_to_fit();
        Plane plane;
        ASSERT_TRUE(levelPlane(cube, plane));
        EXPECT_EQ(plane.normal, Vector3(0, 0, -1));
        EXPECT_EQ(plane.d, 0.0f);
    }
}

TEST(MeshLevelTest, HugeFlatRegionNeedsNoRecursion) {
    Mesh grid;
    testmesh::addGrid(grid, 600, 500, 1.0f); // 600,000 faces, one region
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(grid);
    std::vector<PlaneInfo> planes;
    MeshLevel::getPlanes(grid, adjacency, planes);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0].area, 300000.0f); // halves of 1 mm squares add up exactly
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(grid, adjacency, plane));
    EXPECT_EQ(plane.normal, Vector3(0, 0, 1));
    EXPECT_EQ(plane.d, 0.0f);
}

TEST(MeshLevelTest, TriangleArea) {
    const std::vector<Vector3> vertices = {Vector3(9, 9, 9), Vector3(0, 0, 1), Vector3(4, 0, 1),
                                           Vector3(0, 3, 1)};
    EXPECT_FLOAT_EQ(MeshLevel::getTriArea(vertices, {0, 0, 0, 1, 2, 3}, 1), 6.0f);
}
