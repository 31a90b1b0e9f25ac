#include "qxrepair/src/core/Intersect.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace qxrepair {
namespace {

// A flat grid of n x n squares of side `step` in z = 0, two faces each, wound
// upward; its vertex (i, j) is number i * (n + 1) + j.
void appendGrid(_s_mesh_data& mesh, int n, float step) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size() / 3);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            mesh.vertices.insert(mesh.vertices.end(),
                                 {static_cast<float>(i) * step, static_cast<float>(j) * step, 0});
        }
    }
    const auto at = [&](int i, int j) { return base + static_cast<uint32_t>(i * (n + 1) + j); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1),
                                                     at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            mesh.normals.insert(mesh.normals.end(), 6, 0.0f);
        }
    }
}

// A face on the grid's boundary edge a-b leaning over the grid up to `apex`;
// returns its face number.
size_t appendFlap(_s_mesh_data& mesh, uint32_t a, uint32_t b, Vector3 apex) {
    const auto c = static_cast<uint32_t>(mesh.vertices.size() / 3);
    mesh.vertices.insert(mesh.vertices.end(), {apex.x, apex.y, apex.z});
    mesh.indices.insert(mesh.indices.end(), {b, a, c});
    mesh.normals.insert(mesh.normals.end(), 3, 0.0f);
    return mesh.indices.size() / 3 - 1;
}

// Pairs of live faces of one piece, not sharing an edge, that cross: by brute force.
int crossingPairs(const ModelRepairData& data) {
    const Intersect intersect(data.coordinates);
    int pairs = 0;
    for (size_t a = 0; a < data.faces.size(); ++a) {
        const Face* f = data.faces[a];
        for (size_t b = a + 1; b < data.faces.size(); ++b) {
            const Face* g = data.faces[b];
            if (!f->isDeleted() && !g->isDeleted() && f->group == g->group &&
                !f->adjFaces.contains(static_cast<uint32_t>(g->id)) &&
                intersect.testFaceFaceIntersection(f, g)) {
                ++pairs;
            }
        }
    }
    return pairs;
}

std::set<size_t> deletedFaces(const ModelRepairData& data) {
    std::set<size_t> out;
    for (size_t f = 0; f < data.faces.size(); ++f) {
        if (data.faces[f]->isDeleted()) {
            out.insert(f);
        }
    }
    return out;
}

TEST(RemoveSelfIntersectFaceTest, MeshesWithoutCrossingsLoseNothing) {
    _s_mesh_data closed;
    test::appendTorus(closed, 24, 12);
    _s_mesh_data throughEachOther; // two shells, each sound, through each other
    test::appendTorus(throughEachOther, 24, 12);
    test::appendTorus(throughEachOther, 24, 12, 8.0f);
    _s_mesh_data nineFaces; // all of it goes as an isolated piece first
    test::appendStrip(nineFaces, 9);
    struct Case {
        const char* what;
        const _s_mesh_data& mesh;
        size_t deleted;
    };
    const Case cases[] = {
        {"a closed torus", closed, 0},
        {"two shells through each other", throughEachOther, 0},
        {"nine faces", nineFaces, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = test::buildQuietly(c.mesh);
        EXPECT_EQ(data->removeSelfInterSectFace(), 0u);
        EXPECT_EQ(deletedFaces(*data).size(), c.deleted);
    }
}

TEST(RemoveSelfIntersectFaceTest, OfACrossingPairTheLargerPerimeterGoes) {
    _s_mesh_data mesh;
    appendGrid(mesh, 4, 1.0f); // vertex (i, j) = 5i + j
    // Two flaps from two sides of the grid that lean over it and cross.
    const size_t small = appendFlap(mesh, 2, 1, {3, 1.5f, 2});
    const size_t large = appendFlap(mesh, 5, 10, {1.5f, 3.5f, 2.5f});
    auto data = test::buildQuietly(mesh);
    ASSERT_EQ(crossingPairs(*data), 1);
    ASSERT_GT(data->faces[large]->perimeter, data->faces[small]->perimeter);
    EXPECT_EQ(data->removeSelfInterSectFace(), 1u);
    EXPECT_EQ(deletedFaces(*data), std::set<size_t>{large});
    EXPECT_EQ(crossingPairs(*data), 0);
}

TEST(RemoveSelfIntersectFaceTest, AFaceCrossingThreeGoesFirstAndSparesThem) {
    _s_mesh_data mesh;
    appendGrid(mesh, 8, 0.5f); // vertex (i, j) = 9i + j at (i / 2, j / 2)
    // A flap over the grid from the side x = 0, in the plane z = x / 2 along
    // y = 1.75, and three longer ones from the side y = 0, each in a plane
    // z = h y / 6 that meets it above its own stretch of the side.
    const size_t crossing = appendFlap(mesh, 4, 3, {4, 1.75f, 2});
    const auto flapOver = [&](uint32_t a, uint32_t b, float x) {
        return appendFlap(mesh, a, b, {x, 6, x / 0.5833f});
    };
    const size_t crossed[] = {flapOver(9, 18, 0.75f), flapOver(36, 45, 2.25f),
                              flapOver(54, 63, 3.25f)};
    auto data = test::buildQuietly(mesh);
    const Intersect intersect(data->coordinates);
    for (const size_t s : crossed) {
        ASSERT_TRUE(intersect.testFaceFaceIntersection(data->faces[crossing], data->faces[s]));
        // Larger than the face they cross: pair by pair they would go, not it.
        ASSERT_GT(data->faces[s]->perimeter, data->faces[crossing]->perimeter);
    }
    ASSERT_EQ(crossingPairs(*data), 3);
    EXPECT_EQ(data->removeSelfInterSectFace(), 1u);
    EXPECT_EQ(deletedFaces(*data), std::set<size_t>{crossing});
}

// A spindle torus (tube wider than the ring) runs through itself around its
// axis; what is left crosses nowhere.
TEST(RemoveSelfIntersectFaceTest, SpindleTorusEndsWithoutCrossings) {
    _s_mesh_data mesh;
    const int rings = 32, sides = 16;
    const float R = 1.0f, r = 1.5f;
    for (int i = 0; i < rings; ++i) {
        const float u = 6.2831853f * static_cast<float>(i) / rings;
        for (int j = 0; j < sides; ++j) {
            const float v = 6.2831853f * static_cast<float>(j) / sides;
            mesh.vertices.insert(mesh.vertices.end(),
                                 {(R + r * std::cos(v)) * std::cos(u),
                                  (R + r * std::cos(v)) * std::sin(u), r * std::sin(v)});
        }
    }
    const auto at = [&](int i, int j) {
        return static_cast<uint32_t>((i % rings) * sides + j % sides);
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1),
                                                     at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            mesh.normals.insert(mesh.normals.end(), 6, 0.0f);
        }
    }
    auto data = test::buildQuietly(mesh);
    data->removeIsolateFace(10); // the groups the brute force compares
    ASSERT_GT(crossingPairs(*data), 0);
    const unsigned removed = data->removeSelfInterSectFace();
    EXPECT_GT(removed, 0u);
    EXPECT_LT(removed, static_cast<unsigned>(rings * sides));
    EXPECT_EQ(crossingPairs(*data), 0);
}

} // namespace
} // namespace qxrepair
