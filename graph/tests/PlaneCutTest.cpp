#include "support/CutMeshes.h"
#include "support/TestMeshes.h"

#include "graph/src/PartPolys.h"
#include "graph/src/PlaneCut.h"
#include "graph/src/PlaneSplit.h"
#include "graph/src/Poly2Tri.h"
#include "graph/src/Seg2Poly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using qxmesh::Mesh;
using qxmesh::Vector3;

namespace {

struct Cut {
    std::shared_ptr<Mesh> posMesh = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> negMesh = std::make_shared<Mesh>();
    Mesh& pos = *posMesh;
    Mesh& neg = *negMesh;
};

void cutInto(Cut& out, const Mesh& mesh, const Vector3& point, const Vector3& normal) {
    graph::PlaneCut().cutMesh(mesh, point, normal, out.pos, out.neg);
}

// The invariants of a cut of a closed mesh by the plane n.p + d = 0: each
// half that has faces is closed and consistently wound (no open edge, no
// edge of more than two faces, none run twice the same way), holds a
// positive volume and lies on its own side; the volumes add up to the
// source's. A half without faces has no vertices either.
void checkHalves(const Mesh& source, const Cut& c, const Vector3& normal, float d,
                 const std::string& what) {
    const double scale = normal.length();
    double sum = 0.0;
    for (const Mesh* half : {&c.pos, &c.neg}) {
        const std::string which = what + (half == &c.pos ? ", positive half" : ", negative half");
        if (half->indices.empty()) {
            EXPECT_TRUE(half->vertices.empty()) << which;
            continue;
        }
        EXPECT_EQ("", cuttest::closedAndConsistent(*half)) << which;
        const double v = cuttest::volume(*half);
        EXPECT_GT(v, 0.0) << which;
        sum += v;
        EXPECT_EQ(half->normals.size() * 3, half->indices.size()) << which;
        // No face of the half lies in the plane back to back with its cap
        // (sides grazing the plane may add a little of either facing).
        const double cap = cuttest::capArea(*half, normal, d);
        EXPECT_NEAR(std::fabs(cap), cuttest::capArea(*half, normal, d, true),
                    1e-2 * std::max(1.0, std::fabs(cap)))
            << which;
        for (const Vector3& p : half->vertices) {
            const double side = (double(normal.dotProduct(p)) + d) / scale;
            if (half == &c.pos) {
                ASSERT_GE(side, -1e-3) << which;
            } else {
                ASSERT_LE(side, 1e-3) << which;
            }
        }
    }
    const double whole = cuttest::volume(source);
    EXPECT_NEAR(whole, sum, 1e-4 * whole) << what;
}

void expectClosedHalves(const Mesh& source, const Vector3& point, const Vector3& normal,
                        const std::string& what) {
    Cut c;
    cutInto(c, source, point, normal);
    const float d = -normal.dotProduct(point);
    ASSERT_FALSE(c.pos.indices.empty()) << what;
    ASSERT_FALSE(c.neg.indices.empty()) << what;
    checkHalves(source, c, normal, d, what);
    // The caps face away from their halves (a plane between two shells
    // crosses no face and makes no cap).
    bool crossed = false;
    for (size_t f = 0; f + 2 < source.indices.size() && !crossed; f += 3) {
        int above = 0;
        for (int k = 0; k < 3; ++k) {
            above += normal.dotProduct(source.vertices[source.indices[f + k]]) + d >= 0 ? 1 : 0;
        }
        crossed = above == 1 || above == 2;
    }
    if (crossed) {
        EXPECT_LT(cuttest::capArea(c.pos, normal, d), 0.0) << what;
        EXPECT_GT(cuttest::capArea(c.neg, normal, d), 0.0) << what;
    }
}

TEST(PlaneCut, EveryCutOfAClosedModelLeavesTwoClosedHalves) {
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    } models[] = {
        {"torus", cuttest::torus()},
        {"bumpy sphere", cuttest::bumpySphere()},
        {"box with hole, cavity and island", cuttest::boxWithHoleCavityAndIsland()},
        {"two shells", cuttest::twoShells()},
        {"ringed cylinder", cuttest::ringedCylinder(8.0f, 10.0f, 40, 4)},
        {"cube", cuttest::cube()},
    };
    const Vector3 oblique = Vector3(1, 2, 3).normalisedCopy();
    for (const auto& m : models) {
        const Vector3 centre = m.mesh->box.getCenter() + Vector3(0.37f, -0.21f, 0.13f);
        for (const Vector3& n : {Vector3::unitX, Vector3::unitY, Vector3::unitZ, oblique}) {
            expectClosedHalves(*m.mesh, centre, n,
                               std::string(m.name) + " across (" + std::to_string(n.x) + ", " +
                                   std::to_string(n.y) + ", " + std::to_string(n.z) + ")");
        }
    }
    // Through vertices: the torus through its equator, a ring of the
    // cylinder, and the cube diagonally through two of its vertical edges.
    expectClosedHalves(*cuttest::torus(), Vector3(0, 0, 0), Vector3::unitZ, "torus equator");
    expectClosedHalves(*cuttest::torus(), Vector3(0, 0, 0), Vector3::unitX, "torus across x");
    expectClosedHalves(*cuttest::torus(), Vector3(0, 0, 0), Vector3(2, -1, 3).normalisedCopy(),
                       "torus oblique");
    expectClosedHalves(*cuttest::boxWithHoleCavityAndIsland(), Vector3(0, 0, 10), Vector3::unitX,
                       "box across x");
    expectClosedHalves(*cuttest::boxWithHoleCavityAndIsland(), Vector3(0, 0, 10), Vector3::unitZ,
                       "box across z");
    expectClosedHalves(*cuttest::ringedCylinder(8.0f, 10.0f, 40, 4), Vector3(0, 0, 5),
                       Vector3::unitZ, "cylinder ring");
    expectClosedHalves(*cuttest::ringedCylinder(8.0f, 10.0f, 40, 4), Vector3(0, 0, 5),
                       -Vector3::unitZ, "cylinder ring, upside down");
    expectClosedHalves(*cuttest::cube(), Vector3(0, 0, 0), Vector3(1, 1, 0).normalisedCopy(),
                       "cube through its corners");
}

// A source whose faces name two copies of each vertex on x = 0, one with
// +0 and one with -0: the halves weld them, or the cut leaves the seam open.
TEST(PlaneCut, PlusAndMinusZeroWeldIntoOneVertex) {
    EXPECT_EQ(graph::vec3_hash_t()(Vector3(-0.0f, 1, -0.0f)),
              graph::vec3_hash_t()(Vector3(0.0f, 1, 0.0f)));
    auto mesh = cuttest::cube();                                      // x from -5 to 5
    mesh = cuttest::moved(*mesh, Vector3(5, 0, 0), Vector3(1, 1, 1)); // x from 0 to 10
    const size_t count = mesh->vertices.size();
    for (size_t i = 0; i < count; ++i) {
        if (mesh->vertices[i].x == 0.0f) {
            mesh->vertices.push_back(Vector3(-0.0f, mesh->vertices[i].y, mesh->vertices[i].z));
            // Every second face that names the vertex takes the -0 copy.
            bool flip = false;
            for (uint32_t& index : mesh->indices) {
                if (index == i && (flip = !flip)) {
                    index = static_cast<uint32_t>(mesh->vertices.size() - 1);
                }
            }
        }
    }
    Cut c;
    cutInto(c, *mesh, Vector3(0, 0, 5), Vector3::unitZ);
    EXPECT_EQ("", cuttest::closedAndConsistent(c.pos));
    EXPECT_EQ("", cuttest::closedAndConsistent(c.neg));
    // The welded halves' own indices close too, without a weld in the test.
    std::set<std::tuple<float, float, float>> distinct;
    for (const Vector3& v : c.pos.vertices) {
        distinct.emplace(v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    }
    EXPECT_EQ(distinct.size(), c.pos.vertices.size());
}

TEST(PlaneCut, APlaneThatMissesGivesOneWeldedHalfAndAllReports) {
    const auto cube = graphtest::unitCube();
    std::vector<int> reports;
    graph::PlaneCut planeCut;
    planeCut.setCallBack([](int p, void* u) { static_cast<std::vector<int>*>(u)->push_back(p); },
                         &reports, 0, 100);
    Mesh pos;
    Mesh neg;
    planeCut.cutMesh(*cube, Vector3(0, 0, -1), Vector3::unitZ, pos, neg);
    EXPECT_EQ(reports, (std::vector<int>{30, 60, 80, 95, 100}));
    EXPECT_EQ(8u, pos.vertices.size());
    EXPECT_EQ(cube->indices.size(), pos.indices.size());
    EXPECT_EQ(12u, pos.normals.size());
    EXPECT_EQ(Vector3(1, 1, 1), pos.box.max);
    EXPECT_TRUE(neg.vertices.empty());
    EXPECT_TRUE(neg.indices.empty());

    reports.clear();
    planeCut.setCallBack([](int p, void* u) { static_cast<std::vector<int>*>(u)->push_back(p); },
                         &reports, 40, 60);
    Mesh pos2;
    Mesh neg2;
    planeCut.cutMesh(*cube, Vector3(0, 0, 2), Vector3::unitZ, pos2, neg2);
    EXPECT_EQ(reports, (std::vector<int>{46, 52, 56, 59, 60}));
    EXPECT_TRUE(pos2.indices.empty());
    EXPECT_EQ(12u, neg2.indices.size() / 3);
}

TEST(PlaneCut, OneCrossedTriangleGivesThreeTrianglesAndNoCap) {
    const auto triangle = graphtest::makeMesh({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}, {0, 1, 2});
    Cut c;
    cutInto(c, *triangle, Vector3(0, 0, 1), Vector3::unitZ);
    EXPECT_EQ(3u, c.pos.indices.size());
    EXPECT_EQ(6u, c.neg.indices.size());
    for (const Mesh* half : {&c.pos, &c.neg}) {
        for (const Vector3& n : half->normals) {
            EXPECT_NEAR(1.0f, n.length(), 1e-5f);
            EXPECT_NEAR(-1.0f, n.y, 1e-5f); // the source's facing is kept
        }
    }
}

// A cube cut across the middle: each cap covers the square once. A square
// tube cut the same way keeps its hole open in both caps.
TEST(PlaneCut, SquareCapsAndAnOpenHole) {
    Cut cube;
    cutInto(cube, *graphtest::unitCube(), Vector3(0, 0, 0.5f), Vector3::unitZ);
    EXPECT_NEAR(-1.0, cuttest::capArea(cube.pos, Vector3::unitZ, -0.5f), 1e-5);
    EXPECT_NEAR(1.0, cuttest::capArea(cube.neg, Vector3::unitZ, -0.5f), 1e-5);

    const auto tube = qxmesh::Simple3DObject::makeHollowCuboid(20.0f, 6.0f); // z from 0 to 1
    Cut ring;
    cutInto(ring, *tube, Vector3(0, 0, 0.5f), Vector3::unitZ);
    EXPECT_EQ("", cuttest::closedAndConsistent(ring.pos));
    // The two halves hold the tube's volume: the hole is not filled.
    EXPECT_NEAR(400.0 - 64.0, cuttest::volume(ring.pos) + cuttest::volume(ring.neg), 1e-3);
}

// A cylinder of 160 sides with fanned ends, standing on the bed away from
// the origin, cut by planes almost along its axis that pass a hair beside
// the corner where each end's fan meets: the plane crosses the fan's long
// slivers next to that corner, where their cut points lie closer together
// than the floats at that distance from the origin can tell apart in some
// of their coordinates.
TEST(PlaneCut, PlanesAlmostAlongAFineCylindersAxisLeaveClosedHalves) {
    const auto cylinder = cuttest::moved(*cuttest::fineCylinder(10.0f, 30.0f, 160),
                                         Vector3(120, 95, 0), Vector3(1, 1, 1));
    const Vector3 corner = cylinder->vertices[0]; // (130, 95, 0), where the bottom fan meets
    for (double tilt : {1e-3, 1e-4, 0.0}) {
        for (double angle : {0.3, 1.2, 2.0, 2.9}) {
            for (float offset : {3e-5f, 1e-4f, 6e-4f, 4e-3f}) {
                const Vector3 n =
                    Vector3(float(std::cos(angle)), float(std::sin(angle)), float(tilt))
                        .normalisedCopy();
                expectClosedHalves(*cylinder, corner + n * offset, n,
                                   "tilt " + std::to_string(tilt) + ", angle " +
                                       std::to_string(angle) + ", offset " +
                                       std::to_string(offset));
            }
        }
    }
}

// A prism one of whose corners is cut off by an edge 0.000004 long: the two
// cut points on its ends are one point of the cap, in both halves alike.
TEST(PlaneCut, PointsCloserThanTheToleranceBecomeOneInBothHalves) {
    const auto mesh = cuttest::prism(
        {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {3e-6f, 10.0f}, {0.0f, 9.999997f}}, 1.0f);
    for (const Vector3& n : {Vector3::unitZ, Vector3(0.001f, -0.002f, 1.0f).normalisedCopy()}) {
        Cut c;
        cutInto(c, *mesh, Vector3(5, 5, 0.5f), n);
        checkHalves(*mesh, c, n, -n.dotProduct(Vector3(5, 5, 0.5f)), "prism");
        // Cut points on the five long edges and the five diagonals of the
        // sides: those of the short side's two edges and its diagonal are one.
        std::vector<Vector3> rims[2];
        for (int h = 0; h < 2; ++h) {
            const Mesh& half = h == 0 ? c.pos : c.neg;
            std::set<uint32_t> used(half.indices.begin(), half.indices.end());
            for (uint32_t i : used) {
                const Vector3& v = half.vertices[i];
                if (std::fabs(n.dotProduct(v - Vector3(5, 5, 0.5f))) < 1e-4f) {
                    rims[h].push_back(v);
                }
            }
            std::sort(rims[h].begin(), rims[h].end(), [](const Vector3& a, const Vector3& b) {
                return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
            });
        }
        ASSERT_EQ(8u, rims[0].size());
        EXPECT_TRUE(rims[0] == rims[1]) << "both halves' caps have the same corners";
    }
}

// Faces lying in the plane belong to neither half; each half is closed by a
// cap where its own material is. A block cut at its top or at a side keeps
// all of it on one side; a block with a tower on one corner cut at the
// step, or along the tower's side, gets a large cap below the plane and the
// tower's footprint above.
TEST(PlaneCut, FacesInThePlaneGoToNeitherHalf) {
    const auto block = cuttest::block(3, 3, 3, 10.0f); // 0..30 each way
    const struct {
        Vector3 point;
        Vector3 normal;
        bool positiveHoldsAll;
    } flat[] = {
        {{15, 15, 30}, Vector3::unitZ, false}, {{15, 15, 30}, -Vector3::unitZ, true},
        {{30, 15, 15}, Vector3::unitX, false}, {{0, 15, 15}, Vector3::unitX, true},
        {{15, 0, 15}, -Vector3::unitY, false},
    };
    for (const auto& f : flat) {
        Cut c;
        cutInto(c, *block, f.point, f.normal);
        const Mesh& all = f.positiveHoldsAll ? c.pos : c.neg;
        const Mesh& none = f.positiveHoldsAll ? c.neg : c.pos;
        EXPECT_TRUE(none.indices.empty());
        EXPECT_TRUE(none.vertices.empty());
        EXPECT_EQ("", cuttest::closedAndConsistent(all));
        EXPECT_NEAR(27000.0, cuttest::volume(all), 1e-2);
    }

    // Base 4 x 4 x 2 cells of 5 mm, a tower of 2 x 2 x 2 on its corner at the origin.
    std::vector<std::array<int, 3>> filled;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            for (int z = 0; z < 4; ++z) {
                if (z < 2 || (x < 2 && y < 2)) {
                    filled.push_back({x, y, z});
                }
            }
        }
    }
    const auto stepped = cuttest::cells(filled, 5.0f);
    const struct {
        const char* name;
        Vector3 point;
        Vector3 normal;
        // Signed cap areas, as capArea measures them: each cap faces away
        // from its half, so the positive half's is negative.
        double posCap;
        double negCap;
    } steps[] = {
        {"at the step", {3, 3, 10}, Vector3::unitZ, -100.0, 400.0},
        {"at the step, upside down", {3, 3, 10}, -Vector3::unitZ, -400.0, 100.0},
        // The tower's side in the plane is closed on the tower's side only.
        {"along the tower's side", {10, 3, 3}, Vector3::unitX, -200.0, 300.0},
        {"along the tower's other side", {3, 10, 3}, -Vector3::unitY, -300.0, 200.0},
    };
    for (const auto& s : steps) {
        Cut c;
        cutInto(c, *stepped, s.point, s.normal);
        const float d = -s.normal.dotProduct(s.point);
        ASSERT_FALSE(c.pos.indices.empty()) << s.name;
        ASSERT_FALSE(c.neg.indices.empty()) << s.name;
        checkHalves(*stepped, c, s.normal, d, s.name);
        EXPECT_NEAR(s.posCap, cuttest::capArea(c.pos, s.normal, d), 1e-3) << s.name;
        EXPECT_NEAR(s.negCap, cuttest::capArea(c.neg, s.normal, d), 1e-3) << s.name;
    }
}

// A few hundred planes, drawn from a fixed seed, through a fine cylinder, a
// torus and a screw lying where a bed puts them, each placed four ways. As
// the edit manager does, each plane is carried into the mesh's own
// coordinates, where a scaled placement leaves its normal of another length
// than 1. Every third plane passes a hair beside a vertex, every third lies
// close to an axis.
TEST(PlaneCut, RandomPlanesThroughPlacedModelsLeaveClosedHalves) {
    qxmesh::Matrix3 turn = qxmesh::Matrix3::identity;
    turn.fromAngleAxis(Vector3(1, 1, 0).normalisedCopy(), 0.9f);
    const struct {
        const char* name;
        Vector3 position;
        Vector3 scale;
        qxmesh::Matrix3 orientation;
    } placements[] = {
        {"as loaded", Vector3(0, 0, 0), Vector3(1, 1, 1), qxmesh::Matrix3::identity},
        {"turned", Vector3(40, -20, 7), Vector3(1, 1, 1), turn},
        {"scaled", Vector3(0, 0, 0), Vector3(1, 2, 0.5f), qxmesh::Matrix3::identity},
        {"mirrored", Vector3(3, 0, 0), Vector3(-1, 1, 1), qxmesh::Matrix3::identity},
    };
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    } models[] = {
        {"cylinder", cuttest::fineCylinder(10.0f, 30.0f, 160)},
        {"torus", cuttest::torus()},
        {"screw", cuttest::screw(8.0f, 1.2f, 3.0f, 5.0f, 96, 24)},
    };
    const Vector3 onTheBed(110, 90, 0);
    std::mt19937 random(94);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (const auto& m : models) {
        for (const auto& p : placements) {
            qxmesh::Matrix4 placement = qxmesh::Matrix4::identity;
            placement.makeTransform(p.position, p.scale, p.orientation);
            const qxmesh::Matrix4 back = placement.inverse();
            const qxmesh::Matrix3 linear = placement.extract3x3Matrix();
            const auto mesh = cuttest::moved(*m.mesh, onTheBed, Vector3(1, 1, 1));
            const Vector3 centre = placement * mesh->box.getCenter();
            const Vector3 size = mesh->box.max - mesh->box.min;
            std::uniform_int_distribution<size_t> anyVertex(0, mesh->vertices.size() - 1);
            for (int k = 0; k < 25; ++k) {
                Vector3 n(unit(random), unit(random), unit(random));
                if (k % 3 == 0) { // near an axis, where cut points crowd
                    const Vector3 axes[] = {Vector3::unitX, Vector3::unitY, Vector3::unitZ};
                    n = axes[k % 9 / 3] + n * 1e-3f;
                }
                n.normalise();
                Vector3 world = centre + Vector3(unit(random) * size.x, unit(random) * size.y,
                                                 unit(random) * size.z) *
                                             0.4f;
                if (k % 3 == 1) {
                    world = placement * mesh->vertices[anyVertex(random)] + n * 1e-4f;
                }
                const Vector3 normal = linear.transpose() * n;
                const Vector3 point = back * world;
                Cut c;
                cutInto(c, *mesh, point, normal);
                checkHalves(*mesh, c, normal, -normal.dotProduct(point),
                            std::string(m.name) + " " + p.name + " plane " + std::to_string(k));
            }
        }
    }
}

// --- The steps on their own -----------------------------------------------------

graph::cut_poly_t square(double x0, double y0, double size) {
    graph::cut_poly_t poly;
    const double xs[] = {x0, x0 + size, x0 + size, x0, x0};
    const double ys[] = {y0, y0, y0 + size, y0 + size, y0};
    for (int k = 0; k < 5; ++k) {
        poly.pts.push_back({xs[k], ys[k]});
        poly.idx.push_back(k % 4);
    }
    return poly;
}

TEST(PartPolys, NestingGivesPartsIslandsFirst) {
    const struct {
        const char* name;
        std::vector<graph::cut_poly_t> polys;
        std::vector<std::vector<int>> parts;
    } cases[] = {
        {"one", {square(0, 0, 1)}, {{0}}},
        {"two apart", {square(0, 0, 1), square(5, 0, 2)}, {{0}, {1}}},
        {"ring with a hole and an island",
         {square(0, 0, 10), square(2, 2, 6), square(4, 4, 2)},
         {{2}, {0, 1}}},
        {"hole listed first", {square(2, 2, 6), square(0, 0, 10)}, {{1, 0}}},
        {"overlapping", {square(0, 0, 4), square(2, 2, 4)}, {{0}, {1}}},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<int>> parts;
        graph::PartPolys().genParts(c.polys, parts);
        EXPECT_EQ(c.parts, parts) << c.name;
    }
    // Identical contours: one becomes the other's hole.
    std::vector<std::vector<int>> parts;
    graph::PartPolys().genParts({square(0, 0, 3), square(0, 0, 3)}, parts);
    ASSERT_EQ(1u, parts.size());
    EXPECT_EQ(2u, parts[0].size());
}

// Caps drawn straight from contours of points of the plane's frame, over
// the vertices of one half.
struct CapCase {
    Mesh half;
    graph::cut_poly_data_t data;
    Vector3 normal;
    explicit CapCase(const Vector3& n = Vector3::unitZ) : normal(n) {
        data.frame = graph::makeCutFrame(Vector3(1, 2, 3), n);
    }
    void addContour(const std::vector<std::pair<double, double>>& points) {
        graph::cut_poly_t poly;
        const graph::cut_frame_t& f = data.frame;
        const size_t base = half.vertices.size();
        for (const auto& p : points) {
            half.vertices.push_back(f.origin + f.axisX * float(p.first) +
                                    f.axisY * float(p.second));
        }
        for (size_t k = 0; k <= points.size(); ++k) {
            poly.idx.push_back(static_cast<int>(base + k % points.size()));
        }
        for (int index : poly.idx) {
            const Vector3& v = half.vertices[size_t(index)];
            poly.pts.push_back(
                {graph::getCoord(v, f.origin, f.axisX), graph::getCoord(v, f.origin, f.axisY)});
        }
        data.polys.push_back(poly);
    }
    void addSquare(double x0, double y0, double size) {
        addContour({{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
    }
    // The contours' edges, and the cap's edges that no other cap triangle
    // runs the other way, as vertex pairs.
    std::set<std::pair<uint32_t, uint32_t>> contourEdges() const {
        std::set<std::pair<uint32_t, uint32_t>> edges;
        for (const auto& poly : data.polys) {
            for (size_t k = 0; k + 1 < poly.idx.size(); ++k) {
                const auto a = uint32_t(poly.idx[k]), b = uint32_t(poly.idx[k + 1]);
                edges.emplace(std::min(a, b), std::max(a, b));
            }
        }
        return edges;
    }
    std::set<std::pair<uint32_t, uint32_t>> capBoundary() const {
        std::multiset<std::pair<uint32_t, uint32_t>> directed;
        for (size_t f = 0; f + 2 < half.indices.size(); f += 3) {
            for (int k = 0; k < 3; ++k) {
                directed.emplace(half.indices[f + size_t(k)], half.indices[f + size_t(k + 1) % 3]);
            }
        }
        std::set<std::pair<uint32_t, uint32_t>> edges;
        for (const auto& e : directed) {
            if (directed.count({e.second, e.first}) == 0) {
                edges.emplace(std::min(e.first, e.second), std::max(e.first, e.second));
            }
        }
        return edges;
    }
    // The cap's area along the normal, each triangle signed by its facing;
    // `mixed` tells whether some triangles face one way and some the other.
    double facingArea(bool& mixed) const {
        double sum = 0.0;
        int along = 0;
        int against = 0;
        for (size_t f = 0; f + 2 < half.indices.size(); f += 3) {
            const Vector3& a = half.vertices[half.indices[f]];
            const Vector3& b = half.vertices[half.indices[f + 1]];
            const Vector3& c = half.vertices[half.indices[f + 2]];
            const double area = 0.5 * double((b - a).crossProduct(c - a).dotProduct(normal));
            sum += area;
            // The tessellator leaves triangles of no area along a run of
            // collinear points; they face no way.
            along += area > 1e-9 ? 1 : 0;
            against += area < -1e-9 ? 1 : 0;
        }
        mixed = along > 0 && against > 0;
        return sum;
    }
};

TEST(Poly2Tri, CapsOfSquaresHolesAndCrossings) {
    {
        CapCase c;
        c.addSquare(0, 0, 2);
        CapCase d;
        d.addSquare(0, 0, 2);
        graph::Poly2Tri().genTris(c.data, {{0}}, c.half, true);
        graph::Poly2Tri().genTris(d.data, {{0}}, d.half, false);
        ASSERT_EQ(6u, c.half.indices.size());
        // Facing the other way: the same triangles, reversed and wound the other way.
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(c.half.indices[i], d.half.indices[5 - i]);
        }
        bool mixed = false;
        EXPECT_NEAR(4.0, c.facingArea(mixed), 1e-5);
    }
    {
        CapCase c; // a square with a hole: the hole stays open
        c.addSquare(0, 0, 6);
        c.addSquare(2, 2, 2);
        graph::Poly2Tri().genTris(c.data, {{0, 1}}, c.half, true);
        bool mixed = false;
        EXPECT_NEAR(32.0, c.facingArea(mixed), 1e-4);
        EXPECT_FALSE(mixed);
    }
    {
        CapCase c; // identical contours cancel under the odd rule
        c.addSquare(0, 0, 2);
        c.addSquare(0, 0, 2);
        graph::Poly2Tri().genTris(c.data, {{0, 1}}, c.half, true);
        EXPECT_TRUE(c.half.indices.empty());
    }
    {
        CapCase c; // two squares crossing at two points
        c.addSquare(0, 0, 4);
        c.addSquare(2, 2, 4);
        graph::Poly2Tri().genTris(c.data, {{0, 1}}, c.half, true);
        EXPECT_EQ(10u, c.half.vertices.size()) << "each crossing is added once";
        std::set<std::pair<float, float>> distinct;
        for (const Vector3& v : c.half.vertices) {
            distinct.emplace(std::round(v.x * 1e4f), std::round(v.y * 1e4f));
        }
        EXPECT_EQ(10u, distinct.size());
        EXPECT_FALSE(c.half.indices.empty());
    }
}

// Which way a cap faces is set by the plane's normal alone: not by which
// way its contour runs, nor by a contour that begins with three points on
// one line, nor by how the plane is turned.
TEST(Poly2Tri, CapsFaceTheirWayWhateverTheContourBeginsWith) {
    // An L whose contour starts with three collinear points, and the same
    // run the other way round.
    const std::vector<std::pair<double, double>> ell = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                                                        {1, 1}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
    const std::vector<std::pair<double, double>> reversed = [&ell] {
        std::vector<std::pair<double, double>> r(ell.rbegin(), ell.rend());
        std::rotate(r.begin(), r.end() - 1, r.end()); // (0,0), (0,1), (0,2) ...
        return r;
    }();
    for (const Vector3& n : {Vector3::unitZ, -Vector3::unitX, Vector3(1, -2, 0.5f).normalisedCopy(),
                             Vector3(0.001f, 0.0f, -1.0f).normalisedCopy()}) {
        for (const auto* contour : {&ell, &reversed}) {
            for (bool along : {true, false}) {
                CapCase c(n);
                c.addContour(*contour);
                graph::Poly2Tri().genTris(c.data, {{0}}, c.half, along);
                bool mixed = true;
                EXPECT_NEAR(along ? 5.0 : -5.0, c.facingArea(mixed), 1e-4);
                EXPECT_FALSE(mixed);
                EXPECT_EQ(10u, c.half.vertices.size()) << "no point added";
                EXPECT_EQ(c.contourEdges(), c.capBoundary()) << "every rim edge is a cap edge";
            }
        }
    }
}

// A box whose one vertical edge is split in two, the copies `gap` apart: the
// walk cannot cross it, and the open chain is joined only across a small gap.
TEST(Seg2Poly, GapsAreJoinedOnlyWhenSmall) {
    for (const auto& c :
         {std::make_pair(0.0005f, 1u), std::make_pair(0.05f, 1u), std::make_pair(0.5f, 0u)}) {
        auto mesh = graphtest::unitCube(); // x = 1 side, y = 1 side share the edge (1, 1, z)
        const float gap = c.first;
        mesh->vertices.push_back(Vector3(1 + gap, 1, 0)); // 8: copy of 2
        mesh->vertices.push_back(Vector3(1 + gap, 1, 1)); // 9: copy of 6
        // The y = 1 side (3, 7, 6) (3, 6, 2) takes the copies.
        for (size_t f = 0; f < mesh->indices.size(); f += 3) {
            const bool ySide = mesh->vertices[mesh->indices[f]].y == 1 &&
                               mesh->vertices[mesh->indices[f + 1]].y == 1 &&
                               mesh->vertices[mesh->indices[f + 2]].y == 1;
            for (int k = 0; ySide && k < 3; ++k) {
                uint32_t& index = mesh->indices[f + k];
                index = index == 2 ? 8 : index == 6 ? 9 : index;
            }
        }
        Mesh pos;
        Mesh neg;
        graph::cut_info_t info;
        graph::PlaneSplit().splitMesh(*mesh, Vector3(0, 0, 0.5f), Vector3::unitZ, pos, neg, info);
        graph::cut_poly_data_t data;
        graph::Seg2Poly().genPolys(pos, info.posRim, info.frame, data);
        EXPECT_EQ(c.second, data.polys.size()) << "gap " << gap;
        for (const auto& poly : data.polys) {
            EXPECT_EQ(poly.idx.front(), poly.idx.back());
            EXPECT_EQ(poly.idx.size(), poly.pts.size());
        }
    }
}

} // namespace
