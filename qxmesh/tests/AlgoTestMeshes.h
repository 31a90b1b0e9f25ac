#pragma once

// Small meshes and mesh checks shared by the tests of the mesh algorithms.

#include "qxmesh/src/Mesh.h"

#include <cstdint>
#include <map>
#include <utility>

namespace qxmesh {
namespace testmesh {

inline Vector3 faceNormalOf(const Mesh& mesh, size_t face) {
    const uint32_t* f = &mesh.indices[3 * face];
    const Vector3& p = mesh.vertices[f[0]];
    return (mesh.vertices[f[1]] - p).crossProduct(mesh.vertices[f[2]] - p);
}

// Recomputes every face normal from the winding.
inline void setNormals(Mesh& mesh) {
    mesh.normals.resize(mesh.faceCount());
    for (size_t i = 0; i < mesh.faceCount(); ++i)
        mesh.normals[i] = faceNormalOf(mesh, i).normalisedCopy();
}

// Appends a closed axis-aligned box with its own eight vertices; faces wound
// counter-clockwise from outside, two per side.
inline void addBox(Mesh& mesh, const Vector3& lo, const Vector3& hi) {
    const uint32_t b = uint32_t(mesh.vertices.size());
    for (int i = 0; i < 8; ++i)
        mesh.vertices.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        for (uint32_t k : {q[0], q[1], q[2], q[0], q[2], q[3]})
            mesh.indices.push_back(b + k);
    }
    setNormals(mesh);
}

// A flat grid of w x h squares in the plane z = 0, two faces per square, facing +z.
inline void addGrid(Mesh& mesh, uint32_t w, uint32_t h, float cell) {
    const uint32_t b = uint32_t(mesh.vertices.size());
    for (uint32_t y = 0; y <= h; ++y) {
        for (uint32_t x = 0; x <= w; ++x)
            mesh.vertices.emplace_back(float(x) * cell, float(y) * cell, 0.0f);
    }
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t v = b + y * (w + 1) + x;
            for (uint32_t k : {v, v + 1, v + w + 2, v, v + w + 2, v + w + 1})
                mesh.indices.push_back(k);
        }
    }
    setNormals(mesh);
}

// How often each directed edge (from, to) occurs.
inline std::map<std::pair<uint32_t, uint32_t>, int> directedEdges(const Mesh& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int c = 0; c < 3; ++c)
            ++edges[{mesh.indices[i + c], mesh.indices[i + (c + 1) % 3]}];
    }
    return edges;
}

// Closed and consistently wound: every directed edge occurs once and its reverse once.
inline bool isClosed(const Mesh& mesh) {
    const auto edges = directedEdges(mesh);
    for (const auto& e : edges) {
        auto reverse = edges.find({e.first.second, e.first.first});
        if (e.second != 1 || reverse == edges.end() || reverse->second != 1)
            return false;
    }
    return !edges.empty();
}

// Directed edges without a partner running the other way.
inline int openEdges(const Mesh& mesh) {
    const auto edges = directedEdges(mesh);
    int open = 0;
    for (const auto& e : edges) {
        if (!edges.count({e.first.second, e.first.first}))
            open += e.second;
    }
    return open;
}

// Enclosed volume as the sum of signed tetrahedra against the origin.
inline double signedVolume(const Mesh& mesh) {
    double sum = 0.0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[i]];
        const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
        sum += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
               double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
               double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return sum / 6.0;
}

} // namespace testmesh
} // namespace qxmesh
