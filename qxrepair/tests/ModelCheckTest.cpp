#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/RepairModel.h"
#include "support/HoleFixtures.h"
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qxrepair {
namespace {

// A closed flat box: an n x n grid on top (z = 1) and below (z = 0) joined by
// walls, wound outward. Top vertex (i, j) is number i * (n + 1) + j.
_s_mesh_data pillow(int n) {
    std::vector<float> xyz;
    std::vector<uint32_t> idx;
    const int side = n + 1;
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                xyz.insert(xyz.end(), {float(i), float(j), layer == 0 ? 1.0f : 0.0f});
            }
        }
    }
    const auto top = [&](int i, int j) { return uint32_t(i * side + j); };
    const auto bottom = [&](int i, int j) { return uint32_t(side * side + i * side + j); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            idx.insert(idx.end(), {top(i, j), top(i + 1, j), top(i + 1, j + 1), top(i, j),
                                   top(i + 1, j + 1), top(i, j + 1)});
            idx.insert(idx.end(), {bottom(i, j), bottom(i + 1, j + 1), bottom(i + 1, j),
                                   bottom(i, j), bottom(i, j + 1), bottom(i + 1, j + 1)});
        }
    }
    // The rim, counter-clockwise seen from above, with a wall quad per step.
    std::vector<std::pair<int, int>> rim;
    for (int i = 0; i < n; ++i)
        rim.emplace_back(i, 0);
    for (int j = 0; j < n; ++j)
        rim.emplace_back(n, j);
    for (int i = n; i > 0; --i)
        rim.emplace_back(i, n);
    for (int j = n; j > 0; --j)
        rim.emplace_back(0, j);
    for (size_t k = 0; k < rim.size(); ++k) {
        const auto [i0, j0] = rim[k];
        const auto [i1, j1] = rim[(k + 1) % rim.size()];
        idx.insert(idx.end(), {bottom(i0, j0), bottom(i1, j1), top(i1, j1), bottom(i0, j0),
                               top(i1, j1), top(i0, j0)});
    }
    return test::makeMesh(xyz, idx);
}

std::set<std::vector<float>> segmentSet(const std::vector<float>& s) {
    std::set<std::vector<float>> out;
    for (size_t i = 0; i + 5 < s.size(); i += 6) {
        out.insert(std::vector<float>(s.begin() + long(i), s.begin() + long(i) + 6));
    }
    return out;
}

TEST(ModelCheckTest, HolesAreFoundAndStraightSlitsAreNot) {
    const _s_mesh_data closed = pillow(4);
    _s_mesh_data holed = closed;
    holed.indices.resize(holed.indices.size() - 3); // one wall triangle out
    holed.normals.resize(holed.normals.size() - 3);
    // A straight slit: the first top face (0, 5, 6) split at the middle M of
    // its edge 0-5, so that the wall face across that edge meets 0-M and M-5
    // instead; the open edges 0-5, 0-M and M-5 lie on one line.
    _s_mesh_data slit = closed;
    const auto m = static_cast<uint32_t>(slit.vertices.size() / 3);
    slit.vertices.insert(slit.vertices.end(), {0.5f, 0, 1});
    ASSERT_EQ(std::vector<uint32_t>(slit.indices.begin(), slit.indices.begin() + 3),
              (std::vector<uint32_t>{0, 5, 6}));
    slit.indices[0] = m;
    slit.indices.insert(slit.indices.end(), {0, m, 6});
    slit.normals.insert(slit.normals.end(), 3, 0.0f);
    struct Case {
        const char* what;
        const _s_mesh_data& mesh;
        bool hole;
        size_t floats;
        int openEdges;
    };
    const Case cases[] = {
        {"closed", closed, false, 0, 0},
        {"one triangle missing", holed, true, 18, 3},
        {"a straight slit", slit, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = test::buildQuietly(c.mesh);
        std::vector<float> segments = {1, 2, 3};
        EXPECT_EQ(data->checkHole(segments), c.hole);
        EXPECT_EQ(segments.size(), c.floats);
        EXPECT_TRUE(data->holes.empty());
        EXPECT_EQ(data->detectErrEdge(), c.openEdges);
    }
    RepairModel model(holed);
    std::vector<float> segments;
    EXPECT_TRUE(model.checkModel(segments));
    EXPECT_EQ(segments.size(), 18u);
}

TEST(ModelCheckTest, ErrorEdgesByKind) {
    // A closed pillow, then a fin on one top edge (three faces there) and a
    // face folded exactly onto one bottom face across its edge.
    _s_mesh_data mesh = pillow(2);
    {
        auto data = test::buildQuietly(mesh);
        EXPECT_EQ(data->detectErrEdge(), 0);
    }
    const auto fin = static_cast<uint32_t>(mesh.vertices.size() / 3);
    mesh.vertices.insert(mesh.vertices.end(), {0.5f, 0, 2}); // above top edge 0-3
    mesh.indices.insert(mesh.indices.end(), {0, 3, fin});
    mesh.normals.insert(mesh.normals.end(), 3, 0.0f);
    auto data = test::buildQuietly(mesh);
    std::vector<float> segments;
    const bool hole = data->checkHole(segments);
    EXPECT_TRUE(hole);
    const std::vector<float> finEdge = {0, 0, 1, 1, 0, 1};
    EXPECT_EQ(segmentSet(segments).count(finEdge), 1u);
    EXPECT_EQ(data->detectErrEdge(), 3); // the fin's two open edges and its three-face edge
    EXPECT_EQ(data->threeFaceEdges.size(), 1u);
    EXPECT_EQ(data->boundaryEdges.size(), 2u);
    EXPECT_EQ(data->detectErrEdge(segments), 9);
}

// A sphere of a grid cube with punched holes and fins on some intact edges:
// the segments are exactly its open edges and its edges of three faces, as
// counted from the record itself.
TEST(ModelCheckTest, SegmentsAreTheOpenAndThreeFaceEdges) {
    _s_mesh_data mesh = test::makeGridCube(12, true);
    test::punchHoles(mesh, 4, 6, 3, 20);
    // Fins: a face on the edge of two faces, out to a vertex of its own.
    const size_t faces = mesh.indices.size() / 3;
    for (size_t f = 0; f < faces; f += faces / 7) {
        const uint32_t a = mesh.indices[3 * f];
        const uint32_t b = mesh.indices[3 * f + 1];
        const auto tip = static_cast<uint32_t>(mesh.vertices.size() / 3);
        for (int k = 0; k < 3; ++k) {
            mesh.vertices.push_back(1.5f * mesh.vertices[3 * a + k]);
        }
        mesh.indices.insert(mesh.indices.end(), {a, b, tip});
        mesh.normals.insert(mesh.normals.end(), 3, 0.0f);
    }
    // The expected segments: vertex pairs used by one face or by three.
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t f = 0; f < mesh.indices.size() / 3; ++f) {
        for (int k = 0; k < 3; ++k) {
            ++uses[std::minmax(mesh.indices[3 * f + k], mesh.indices[3 * f + (k + 1) % 3])];
        }
    }
    std::set<std::vector<float>> expected;
    for (const auto& [pair, n] : uses) {
        if (n == 1 || n == 3) {
            std::vector<float> segment;
            for (const uint32_t v : {pair.first, pair.second}) {
                segment.insert(segment.end(), mesh.vertices.begin() + 3 * v,
                               mesh.vertices.begin() + 3 * v + 3);
            }
            expected.insert(segment);
        }
    }
    ASSERT_GT(expected.size(), 7u);
    auto data = test::buildQuietly(mesh);
    std::vector<float> segments;
    ASSERT_TRUE(data->checkHole(segments));
    EXPECT_EQ(segments.size() / 6, expected.size());
    EXPECT_EQ(segmentSet(segments), expected);
}

TEST(ModelCheckTest, FoldsNeedExactlyParallelNormals) {
    struct Case {
        const char* what;
        float apexZ; // of the second face, folded back over the first
        bool folded;
    };
    // Just enough for the float dot product of the normals to fall below 1.
    const float hair = 1e-3f;
    const Case cases[] = {{"flat on each other", 0, true}, {"a hair off", hair, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const _s_mesh_data mesh =
            test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0, 0.2f, 0.5f, c.apexZ}, {0, 1, 2, 1, 0, 3});
        auto data = test::buildQuietly(mesh);
        EXPECT_EQ(std::fabs(data->faces[0]->normal.dotProduct(data->faces[1]->normal)) == 1.0f,
                  c.folded);
        data->detectErrEdge();
        EXPECT_EQ(data->foldedEdges.size(), c.folded ? 1u : 0u);
        int marked = 0;
        for (const Edge* e : data->edges) {
            marked += (e->flag & EDGE_FOLDED) != 0;
        }
        EXPECT_EQ(marked, c.folded ? 1 : 0);
    }
}

TEST(ModelCheckTest, OneTriangleAndItsPieces) {
    auto one = test::buildQuietly(test::makeMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
    std::vector<float> segments;
    EXPECT_EQ(one->detectErrEdge(segments), 9);
    EXPECT_EQ(segments.size(), 18u);

    // Two triangles sharing only a vertex are two pieces; a third joined to
    // the first by an edge is in its piece.
    auto data = test::buildQuietly(test::makeMesh(
        {0, 0, 0, 1, 0, 0, 0, 1, 0, -1, 0, 0, 0, -1, 0, 1, 1, 0}, {0, 1, 2, 0, 3, 4, 1, 5, 2}));
    data->subModel();
    EXPECT_EQ(data->faces[0]->group, 0);
    EXPECT_EQ(data->faces[1]->group, 1);
    EXPECT_EQ(data->faces[2]->group, 0);
}

} // namespace
} // namespace qxrepair
