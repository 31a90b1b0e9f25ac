#pragma once

// Generated meshes of realistic size shared by the benchmarks and the mesh
// tool: flat xyz and index arrays, faces wound outward.
#include "bench/BenchSupport.h"
#include "qxrepair/src/core/MeshData.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

struct FlatMesh {
    std::vector<float> vertices;   // x, y, z per vertex
    std::vector<uint32_t> indices; // three per face
    long long boundaryEdges = 0;
    int holes = 0;
    int badEdges = 0;
};

// A torus of about 1,000,000 faces with 1,000 rectangular holes and lone fins
// on a few hundred intact edges (one fin makes an edge of three faces, two
// make one of four). `boundaryScale` 0 makes no holes, 1 holes of 20-200
// boundary edges, 2 the same holes with twice the boundary each. Extra rings
// make up for the faces the holes take.
inline FlatMesh makeHoledTorus(int boundaryScale) {
    const int kRings = 1000; // around the big circle
    const int kSides = 500;  // around the tube
    FlatMesh g;
    // Holes first, as rectangles of quads in rings [0, kRings): 1 to 3 quads
    // across and as long as the wanted boundary needs, packed in columns.
    struct Rect {
        int ring, side, along, across;
    };
    std::vector<Rect> rects;
    long long removedQuads = 0;
    std::mt19937 rng(12345);
    if (boundaryScale > 0) {
        const int columnWidth = 4; // up to 3 quads across plus a gap
        int column = 0;
        int ring = 0;
        for (int h = 0; h < 1000; ++h) {
            const int boundary = std::uniform_int_distribution<int>(20, 200)(rng) * boundaryScale;
            const int across = std::uniform_int_distribution<int>(1, 3)(rng);
            const int along = boundary / 2 - across; // boundary = 2 (along + across)
            if (ring + along + 1 > kRings) {
                ++column;
                ring = 0;
            }
            if ((column + 1) * columnWidth > kSides - 8)
                break;
            rects.push_back({ring, column * columnWidth, along, across});
            removedQuads += (long long)along * across;
            g.boundaryEdges += 2 * (along + across);
            ++g.holes;
            ring += along + 1;
        }
    }
    const int rings = kRings + int((removedQuads + kSides - 1) / kSides);

    g.vertices.reserve(size_t(rings) * kSides * 3 + 3000);
    appendTorusVertices(g.vertices, rings, kSides);
    std::vector<uint8_t> removed(size_t(rings) * kSides, 0); // per quad
    for (const Rect& r : rects)
        for (int i = r.ring; i < r.ring + r.along; ++i)
            for (int j = r.side; j < r.side + r.across; ++j)
                removed[size_t(i) * kSides + size_t(j)] = 1;

    g.indices.reserve(size_t(rings) * kSides * 6 + 3000);
    appendTorusFaces(g.indices, rings, kSides, &removed);

    // Lone fins on ring edges of the last sides, which the holes never reach.
    auto at = [rings, kSides](int i, int j) { return uint32_t((i % rings) * kSides + j); };
    for (int k = 0; k < 300; ++k) {
        const int i = std::uniform_int_distribution<int>(0, rings - 1)(rng);
        const int j = kSides - 1 - (k % 3) * 2;
        const uint32_t a = at(i, j), b = at(i + 1, j);
        const int fins = k < 100 ? 2 : 1;
        for (int f = 0; f < fins; ++f) {
            const uint32_t apex = uint32_t(g.vertices.size() / 3);
            for (uint32_t axis = 0; axis < 3; ++axis)
                g.vertices.push_back(0.5f * (g.vertices[3 * a + axis] + g.vertices[3 * b + axis]) +
                                     (axis == 2 ? 1.0f + float(f) : 0.0f));
            g.indices.insert(g.indices.end(), {a, b, apex});
        }
        ++g.badEdges;
    }
    return g;
}

// A closed torus of `rings` x `sides` quads, two faces each.
inline FlatMesh makeClosedTorus(int rings, int sides, float ringRadius = 100.0f,
                                float tubeRadius = 30.0f) {
    FlatMesh g;
    g.vertices.reserve(size_t(rings) * size_t(sides) * 3);
    appendTorusVertices(g.vertices, rings, sides, ringRadius, tubeRadius);
    g.indices.reserve(size_t(rings) * size_t(sides) * 6);
    appendTorusFaces(g.indices, rings, sides);
    return g;
}

// A cylinder of radius 50 and height 20 whose bottom is closed by a fan and
// whose top rim of `rim` edges is left open: one hole of `rim` edges.
inline FlatMesh makeOpenCylinder(int rim) {
    const int kRows = 4;
    FlatMesh g;
    for (int row = 0; row <= kRows; ++row) {
        for (int i = 0; i < rim; ++i) {
            const double a = 6.283185307179586 * double(i) / double(rim);
            g.vertices.insert(g.vertices.end(), {float(50.0 * std::cos(a)),
                                                 float(50.0 * std::sin(a)), 5.0f * float(row)});
        }
    }
    const uint32_t centre = uint32_t(g.vertices.size() / 3);
    g.vertices.insert(g.vertices.end(), {0.0f, 0.0f, 0.0f});
    auto at = [rim](int row, int i) { return uint32_t(row * rim + (i % rim)); };
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < rim; ++i) {
            const uint32_t a = at(row, i), b = at(row, i + 1), c = at(row + 1, i + 1),
                           d = at(row + 1, i);
            g.indices.insert(g.indices.end(), {a, b, c, a, c, d});
        }
    }
    for (int i = 0; i < rim; ++i)
        g.indices.insert(g.indices.end(), {centre, at(0, i + 1), at(0, i)});
    g.boundaryEdges = rim;
    g.holes = 1;
    return g;
}

// The mesh as the repair takes it, with zero face normals (the repair works
// them out).
inline qxrepair::_s_mesh_data repairRecord(const FlatMesh& flat) {
    qxrepair::_s_mesh_data mesh;
    mesh.vertices = flat.vertices;
    mesh.indices = flat.indices;
    mesh.normals.assign(flat.indices.size(), 0.0f);
    return mesh;
}

} // namespace bench
