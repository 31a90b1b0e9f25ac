#include "support/CutMeshes.h"
#include "support/TestMeshes.h"

#include "graph/src/PartPolys.h"
#include "graph/src/PlaneCut.h"
#include "graph/src/PlaneSplit.h"
#include "graph/src/Poly2Tri.h"
#include "graph/src/Seg2Poly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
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

// The invariants of a cut of a closed mesh: both halves closed and
// consistently wound, caps facing away, volumes adding up to the source's,
// each half on its own side.
void expectClosedHalves(const Mesh& source, const Vector3& point, const Vector3& normal,
                        const std::string& what) {
    Cut c;
    cutInto(c, source, point, normal);
    const float d = -normal.dotProduct(point);
    ASSERT_FALSE(c.pos.indices.empty()) << what;
    ASSERT_FALSE(c.neg.indices.empty()) << what;
    EXPECT_EQ("", cuttest::closedAndConsistent(c.pos)) << what << ", positive half";
    EXPECT_EQ("", cuttest::closedAndConsistent(c.neg)) << what << ", negative half";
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
    const double whole = cuttest::volume(source);
    const double vp = cuttest::volume(c.pos);
    const double vn = cuttest::volume(c.neg);
    EXPECT_GT(vp, 0.0) << what;
    EXPECT_GT(vn, 0.0) << what;
    EXPECT_NEAR(whole, vp + vn, 1e-4 * whole) << what;
    for (const Vector3& v : c.pos.vertices) {
        ASSERT_GE(normal.dotProduct(v) + d, -1e-3f) << what;
    }
    for (const Vector3& v : c.neg.vertices) {
        ASSERT_LE(normal.dotProduct(v) + d, 1e-3f) << what;
    }
    EXPECT_EQ(c.pos.normals.size() * 3, c.pos.indices.size()) << what;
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

// --- The steps on their own -----------------------------------------------------

graph::cut_poly_t square(double x0, double y0, double size) {
    graph::cut_poly_t poly;
    const double xs[] = {x0, x0 + size, x0 + size, x0, x0};
    const double ys[] = {y0, y0, y0 + size, y0 + size, y0};
    for (int k = 0; k < 5; ++k) {
        poly.pts.push_back({xs[k], ys[k]});
        poly.posIdx.push_back(k % 4);
        poly.negIdx.push_back(k % 4);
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

// Caps drawn straight from contours over the vertices of both halves.
struct CapCase {
    Mesh pos;
    Mesh neg;
    graph::cut_poly_data_t data;
    void addSquare(float x0, float y0, float size) {
        graph::cut_poly_t poly;
        const float xs[] = {x0, x0 + size, x0 + size, x0};
        const float ys[] = {y0, y0, y0 + size, y0 + size};
        const int base = static_cast<int>(pos.vertices.size());
        for (int k = 0; k < 4; ++k) {
            pos.vertices.emplace_back(xs[k], ys[k], 0.0f);
            neg.vertices.emplace_back(xs[k], ys[k], 0.0f);
        }
        for (int k = 0; k <= 4; ++k) {
            const int index = base + k % 4;
            poly.posIdx.push_back(index);
            poly.negIdx.push_back(index);
            poly.pts.push_back({xs[k % 4], ys[k % 4]});
        }
        data.polys.push_back(poly);
    }
};

TEST(Poly2Tri, CapsOfSquaresHolesAndCrossings) {
    {
        CapCase c;
        c.addSquare(0, 0, 2);
        graph::Poly2Tri().genTris(c.data, {{0}}, c.pos, c.neg);
        ASSERT_EQ(6u, c.neg.indices.size());
        // The positive half has the same triangles, reversed and wound the other way.
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(c.neg.indices[i], c.pos.indices[5 - i]);
        }
        const Vector3 n =
            (c.neg.vertices[c.neg.indices[1]] - c.neg.vertices[c.neg.indices[0]])
                .crossProduct(c.neg.vertices[c.neg.indices[2]] - c.neg.vertices[c.neg.indices[0]]);
        EXPECT_GT(n.z, 0.0f) << "counter-clockwise contours: the negative cap faces +z";
    }
    {
        CapCase c; // identical contours cancel under the odd rule
        c.addSquare(0, 0, 2);
        c.addSquare(0, 0, 2);
        graph::Poly2Tri().genTris(c.data, {{0, 1}}, c.pos, c.neg);
        EXPECT_TRUE(c.neg.indices.empty());
        EXPECT_TRUE(c.pos.indices.empty());
    }
    {
        CapCase c; // two squares crossing at two points
        c.addSquare(0, 0, 4);
        c.addSquare(2, 2, 4);
        graph::Poly2Tri().genTris(c.data, {{0, 1}}, c.pos, c.neg);
        EXPECT_EQ(10u, c.pos.vertices.size());
        EXPECT_EQ(10u, c.neg.vertices.size());
        std::set<std::pair<float, float>> distinct;
        for (const Vector3& v : c.pos.vertices) {
            distinct.emplace(v.x, v.y);
        }
        EXPECT_EQ(10u, distinct.size()) << "each crossing is added once";
        EXPECT_FALSE(c.neg.indices.empty());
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
        graph::Seg2Poly().genPolys(*mesh, pos, Vector3::unitZ, info, data);
        EXPECT_EQ(c.second, data.polys.size()) << "gap " << gap;
        for (const auto& poly : data.polys) {
            EXPECT_EQ(poly.posIdx.front(), poly.posIdx.back());
            EXPECT_EQ(poly.posIdx.size(), poly.pts.size());
        }
    }
}

} // namespace
