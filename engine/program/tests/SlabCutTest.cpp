// The part of a mesh between two heights that a band's run slices: faces
// cut at the planes, the surface closed everywhere but at them.

#include "engine/program/src/SlabCut.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

using namespace qxslicer;
using namespace qxtest;

namespace {

// A torus 20 mm across, tipped about the x axis so that no edge is level,
// written as binary STL.
void writeTippedTorus(const std::string& path) {
    constexpr int kRings = 24;
    constexpr int kSides = 12;
    const float tip = 0.3f;
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (int i = 0; i < kRings; ++i) {
        const float u = 6.2831853f * static_cast<float>(i) / kRings;
        for (int j = 0; j < kSides; ++j) {
            const float v = 6.2831853f * static_cast<float>(j) / kSides;
            const float x = (7.0f + 3.0f * std::cos(v)) * std::cos(u);
            const float y = (7.0f + 3.0f * std::cos(v)) * std::sin(u);
            const float z = 3.0f * std::sin(v);
            mesh->vertices.emplace_back(x, y * std::cos(tip) - z * std::sin(tip),
                                        10.0f + y * std::sin(tip) + z * std::cos(tip));
        }
    }
    const auto at = [](int i, int j) {
        return static_cast<uint32_t>((i % kRings) * kSides + (j % kSides));
    };
    for (int i = 0; i < kRings; ++i) {
        for (int j = 0; j < kSides; ++j) {
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1),
                                                       at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    qxmesh::STLParser writer;
    ASSERT_EQ(writer.saveMesh(path, {{mesh, qxmesh::Matrix4::identity}}, true, nullptr), 0);
}

using Point = std::tuple<float, float, float>;

Point corner(const StlFaces& faces, std::size_t face, int k) {
    const float* v = faces.values.data() + 12 * face + 3 + 3 * k;
    return {v[0], v[1], v[2]};
}

TEST(SlabCut, TheCutSurfaceIsOpenOnlyAtThePlanes) {
    Workspace ws;
    writeTippedTorus(ws.file("torus.stl"));
    const StlFaces torus = readStlFaces(ws.file("torus.stl"));
    ASSERT_EQ(torus.count(), 24u * 12u * 2u);
    const struct Case {
        const char* name;
        float bottom, top;
    } cases[] = {
        {"through the middle", 8.3f, 11.9f},
        {"the lower part", -1e30f, 9.7f},
        {"the upper part", 10.45f, 1e30f},
        {"a thin slab", 10.0f, 10.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t written = writeSlab(torus, c.bottom, c.top, ws.file("slab.stl"));
        const StlFaces slab = readStlFaces(ws.file("slab.stl"));
        ASSERT_EQ(slab.count(), written);
        ASSERT_GT(written, 0u);
        EXPECT_GE(slab.bottom, c.bottom);
        EXPECT_LE(slab.top, c.top);
        // Each edge runs once each way: the faces of an edge meet in the
        // same points where they are cut, and keep their turn. Only the
        // edges in a plane run once.
        std::map<std::pair<Point, Point>, int> edges;
        for (std::size_t f = 0; f < slab.count(); ++f) {
            for (int k = 0; k < 3; ++k) {
                edges[{corner(slab, f, k), corner(slab, f, (k + 1) % 3)}] += 1;
            }
        }
        for (const auto& edge : edges) {
            const float z0 = std::get<2>(edge.first.first);
            const float z1 = std::get<2>(edge.first.second);
            const bool inPlane = (z0 == c.bottom && z1 == c.bottom) || (z0 == c.top && z1 == c.top);
            const auto back = edges.find({edge.first.second, edge.first.first});
            EXPECT_EQ(edge.second, 1);
            EXPECT_EQ(back != edges.end(), !inPlane) << z0 << " to " << z1;
        }
    }
}

TEST(SlabCut, WholeEmptyAndDamagedMeshes) {
    Workspace ws;
    writeTippedTorus(ws.file("torus.stl"));
    const StlFaces torus = readStlFaces(ws.file("torus.stl"));
    // A slab round the whole mesh keeps every face as it is.
    EXPECT_EQ(writeSlab(torus, torus.bottom, torus.top, ws.file("all.stl")), torus.count());
    EXPECT_EQ(readStlFaces(ws.file("all.stl")).values, torus.values);
    // Nothing between the planes: no faces and no file.
    EXPECT_EQ(writeSlab(torus, torus.top + 1.0f, torus.top + 2.0f, ws.file("none.stl")), 0u);
    EXPECT_FALSE(exists(ws.file("none.stl")));

    const std::string bytes = readText(ws.file("torus.stl"));
    writeText(ws.file("short.stl"), bytes.substr(0, bytes.size() - 10));
    writeText(ws.file("text.stl"), "solid torus\nendsolid torus\n");
    for (const char* name : {"short.stl", "text.stl", "missing.stl"}) {
        EXPECT_THROW(readStlFaces(ws.file(name)), std::runtime_error) << name;
    }
    EXPECT_THROW(writeSlab(torus, 8.0f, 12.0f, ws.file("no-such-folder/slab.stl")),
                 std::runtime_error);
}

} // namespace
