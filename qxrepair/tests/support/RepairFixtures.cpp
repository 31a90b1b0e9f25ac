/*
 * Builds repair inputs for tests. makeMesh wraps plain arrays in a record. appendTorus and
 * appendStrip add a closed or an open shape, offsetting their indices by the vertices already
 * present, so several shapes can share one record. buildQuietly constructs the repair data while
 * swallowing its standard output.
 */
#include "support/RepairFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qxrepair::test {

std::unique_ptr<ModelRepairData> buildQuietly(const _s_mesh_data& mesh) {
    // The captured text returned by GetCapturedStdout is discarded; that call also ends the
    // capture, so the two must stay paired.
    testing::internal::CaptureStdout();
    auto data = std::make_unique<ModelRepairData>(mesh);
    testing::internal::GetCapturedStdout();
    return data;
}

_s_mesh_data makeMesh(const std::vector<float>& xyz, const std::vector<uint32_t>& indices) {
    _s_mesh_data mesh;
    mesh.vertices = xyz;
    mesh.indices = indices;
    mesh.normals.assign(indices.size(), 0.0f);
    return mesh;
}

void appendTorus(_s_mesh_data& mesh, int rings, int sides, float offsetX) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size() / 3);
    const float R = 10.0f;
    const float r = 3.0f;
    for (int i = 0; i < rings; ++i) {
        const float u = 6.2831853f * float(i) / float(rings);
        for (int j = 0; j < sides; ++j) {
            const float v = 6.2831853f * float(j) / float(sides);
            mesh.vertices.push_back(offsetX + (R + r * std::cos(v)) * std::cos(u));
            mesh.vertices.push_back((R + r * std::cos(v)) * std::sin(u));
            mesh.vertices.push_back(r * std::sin(v));
        }
    }
    // The modulo wraps the last ring and side to the first, which closes the torus. For example, 8
    // rings by 6 sides give 48 vertices and 96 faces.
    auto at = [&](int i, int j) { return base + uint32_t((i % rings) * sides + (j % sides)); };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
            mesh.normals.insert(mesh.normals.end(), 6, 0.0f);
        }
    }
}

void appendStrip(_s_mesh_data& mesh, int count, float offsetY) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size() / 3);
    // Vertex i sits at (i/2, offsetY + i%2, 0), zigzagging between the two rows. Triangle 0 is
    // (0,0), (1,0), (0,1), and triangle 1 is (0,1), (1,0), (1,1); both are counter-clockwise seen
    // from +z.
    for (int i = 0; i < count + 2; ++i) {
        mesh.vertices.push_back(float(i / 2));
        mesh.vertices.push_back(offsetY + float(i % 2));
        mesh.vertices.push_back(0.0f);
    }
    for (int i = 0; i < count; ++i) {
        const uint32_t a = base + uint32_t(i);
        // Alternate the winding so every triangle faces +z.
        if (i % 2 == 0)
            mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 1});
        else
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2});
        // Three zero normals per face keep the normals the same length as the indices.
        mesh.normals.insert(mesh.normals.end(), 3, 0.0f);
    }
}

} // namespace qxrepair::test
