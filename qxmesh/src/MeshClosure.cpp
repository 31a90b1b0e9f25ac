#include "qxmesh/src/MeshClosure.h"

#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qxmesh {

namespace {

// Coordinates beyond this are not taken as geometry at all.
constexpr float kLargestCoordinate = 1e9f;

bool usable(const Vector3& v) {
    return std::fabs(v.x) <= kLargestCoordinate && std::fabs(v.y) <= kLargestCoordinate &&
           std::fabs(v.z) <= kLargestCoordinate; // false for NaN too
}

} // namespace

bool MeshClosure::isClosedAndOriented(const Mesh& mesh) {
    const size_t vertexCount = mesh.vertices.size();
    const size_t faces = mesh.faceCount();
    if (vertexCount < 3 || faces < 3 || vertexCount > UINT32_MAX || faces > UINT32_MAX / 3)
        return false;
    if (!std::all_of(mesh.vertices.begin(), mesh.vertices.end(), usable))
        return false;
    const uint32_t* indices = mesh.indices.data();
    const size_t corners = 3 * faces;

    // The half-edges grouped by the vertex they leave (a counting sort): each
    // vertex's list holds the vertices its outgoing edges run to.
    LargeBuffer<uint32_t> start(vertexCount + 1);
    for (size_t i = 0; i < corners; ++i) {
        if (indices[i] >= vertexCount)
            return false;
        ++start[indices[i] + 1];
    }
    for (size_t v = 0; v < vertexCount; ++v)
        start[v + 1] += start[v];
    LargeBuffer<uint32_t> to(corners);
    {
        LargeBuffer<uint32_t> filled(vertexCount);
        for (size_t face = 0; face < faces; ++face) {
            const uint32_t* f = indices + 3 * face;
            for (int c = 0; c < 3; ++c) {
                const uint32_t from = f[c];
                to[start[from] + filled[from]++] = f[(c + 1) % 3];
            }
        }
    }

    // No half-edge twice, none from a vertex to itself (a face that repeats a
    // vertex).
    for (size_t v = 0; v < vertexCount; ++v) {
        uint32_t* first = to.data() + start[v];
        uint32_t* last = to.data() + start[v + 1];
        std::sort(first, last);
        if (std::adjacent_find(first, last) != last || std::binary_search(first, last, uint32_t(v)))
            return false;
    }
    // Every half-edge has its reverse. With no half-edge doubled, each edge is
    // then run exactly once each way.
    for (size_t v = 0; v < vertexCount; ++v) {
        for (uint32_t k = start[v]; k < start[v + 1]; ++k) {
            const uint32_t w = to[k];
            if (!std::binary_search(to.data() + start[w], to.data() + start[w + 1], uint32_t(v)))
                return false;
        }
    }
    return true;
}

} // namespace qxmesh
