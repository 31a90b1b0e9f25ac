#include "qxmesh/src/MeshClosure.h"

#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qxmesh {

namespace {

// Coordinates beyond this are not taken as geometry at all.
constexpr float kLargestCoordinate = 1e9f;

bool usable(const Vector3& v) {
    return std::fabs(v.x) <= kLargestCoordinate && std::fabs(v.y) <= kLargestCoordinate &&
           std::fabs(v.z) <= kLargestCoordinate; // false for NaN too
}

// A volume this small against the cube of the part's box diagonal is only
// rounding: a flat part wound both ways encloses nothing either way.
constexpr double kFlatVolumeRatio = 1e-9;

// One part of the mesh: its faces' signed volume (six times, against the
// part's first vertex) and the box of its vertices.
struct Part {
    double volume = 0.0;
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    double hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

    void add(const Vector3& v) {
        const double p[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    double diagonalCubed() const {
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k)
            d2 += (hi[k] - lo[k]) * (hi[k] - lo[k]);
        return d2 * std::sqrt(d2);
    }
    bool boxInside(const Part& outer) const {
        for (int k = 0; k < 3; ++k)
            if (lo[k] < outer.lo[k] || hi[k] > outer.hi[k])
                return false;
        return true;
    }
};

// Six times the signed volume of the tetrahedron of the face and `o`.
double tripleProduct(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& o) {
    const double ax = double(a.x) - o.x, ay = double(a.y) - o.y, az = double(a.z) - o.z;
    const double bx = double(b.x) - o.x, by = double(b.y) - o.y, bz = double(b.z) - o.z;
    const double cx = double(c.x) - o.x, cy = double(c.y) - o.y, cz = double(c.z) - o.z;
    return ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx);
}

} // namespace

bool MeshClosure::hasInsideOutPart(const Mesh& mesh) {
    const size_t vertexCount = mesh.vertices.size();
    const size_t faces = mesh.faceCount();
    if (vertexCount == 0 || faces == 0 || vertexCount > UINT32_MAX)
        return false;
    const uint32_t* indices = mesh.indices.data();

    // Parts by union-find over the vertices of each face. A root is always
    // the smallest vertex of its set, so every link points to a smaller
    // vertex, which lets one pass in vertex order number the parts.
    LargeBuffer<uint32_t> part(vertexCount);
    for (size_t v = 0; v < vertexCount; ++v)
        part[v] = uint32_t(v);
    auto find = [&](uint32_t v) {
        while (part[v] != v) {
            part[v] = part[part[v]]; // path halving
            v = part[v];
        }
        return v;
    };
    for (size_t i = 0; i < 3 * faces; i += 3) {
        const uint32_t a = find(indices[i]);
        for (int c = 1; c < 3; ++c) {
            const uint32_t b = find(indices[i + c]);
            if (a != b)
                part[std::max(a, b)] = std::min(a, b);
        }
    }
    // In place: a vertex's link is to a smaller vertex, already numbered.
    std::vector<Part> parts;
    std::vector<uint32_t> origin; // a vertex of each part, to measure from
    for (size_t v = 0; v < vertexCount; ++v) {
        const uint32_t link = part[v];
        if (link == v) {
            part[v] = uint32_t(parts.size());
            parts.emplace_back();
            origin.push_back(uint32_t(v));
        } else {
            part[v] = part[link];
        }
        parts[part[v]].add(mesh.vertices[v]);
    }
    const Vector3* vertices = mesh.vertices.data();
    for (size_t i = 0; i < 3 * faces; i += 3) {
        const uint32_t p = part[indices[i]];
        parts[p].volume += tripleProduct(vertices[indices[i]], vertices[indices[i + 1]],
                                         vertices[indices[i + 2]], vertices[origin[p]]);
    }

    std::vector<const Part*> outward, inward;
    for (const Part& p : parts) {
        const double flat = kFlatVolumeRatio * p.diagonalCubed();
        if (p.volume > flat)
            outward.push_back(&p);
        else if (p.volume < -flat)
            inward.push_back(&p);
    }
    if (inward.empty())
        return false;
    // The part that holds a cavity is larger than it; the largest part is
    // the one that usually does.
    std::sort(outward.begin(), outward.end(),
              [](const Part* a, const Part* b) { return a->volume > b->volume; });
    for (const Part* cavity : inward) {
        bool held = false;
        for (const Part* p : outward) {
            if (p->volume <= -cavity->volume)
                break;
            if ((held = cavity->boxInside(*p)))
                break;
        }
        if (!held)
            return true;
    }
    return false;
}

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
