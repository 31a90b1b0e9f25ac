/*
 * Builds an integer copy of one mesh model on the plate: vertices transformed by the model matrix
 * and rounded to micrometres, facets that may leave out faces outside a clip region, a bounding
 * box, and edge neighbours between facets. The constructor reads the clip values first because
 * convertVertices consults keepsFace, and it fills facets before generateAdjacents pairs them.
 */
#include "support/src/TriMesh.h"

#include "qxmesh/src/base/HashMix.h"
#include "support/src/GenerationStop.h"
#include "support/src/ModelInfo.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace support {

namespace {

// Millimetres to micrometres as everywhere in the generator, saturated at the
// 32-bit range: a coordinate beyond about 2,147 mm (which the request check
// refuses) must not make the conversion undefined.
int32_t toMicrons32(float mm) {
    // Adding 0.5 before truncation rounds non-negative values to nearest: 1.2345 mm gives 1234.5 +
    // 0.5 = 1235.
    const float v = mm * 1000.0f + 0.5f;
    // Only NaN differs from itself; it maps to 0.
    if (!(v == v))
        return 0;
    // 2147483520 is the largest float below 2^31, so every value reaching the cast fits in
    // int32_t.
    if (v >= 2147483520.0f)
        return INT32_MAX;
    if (v <= -2147483520.0f)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

struct EdgeHash {
    size_t operator()(uint64_t key) const { return static_cast<size_t>(qxmesh::mixBits(key)); }
};

// The key is directed, with a in the high 32 bits, so (a, b) and (b, a) give different keys.
uint64_t edgeKey(int32_t a, int32_t b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

} // namespace

TriMesh::TriMesh(const MeshInfo& record, int32_t index, bool wholeMesh) : modelIndex(index) {
    clipped = record.clipped;
    if (clipped) {
        // clip holds min x, min y, max x, max y and max z, in micrometres.
        clip[0] = toMicrons32(record.clip.min.x);
        clip[1] = toMicrons32(record.clip.min.y);
        clip[2] = toMicrons32(record.clip.max.x);
        clip[3] = toMicrons32(record.clip.max.y);
        clip[4] = toMicrons32(record.clip.max.z);
    }
    resetBox();
    convertVertices(record, wholeMesh || !clipped);
    generateAABB();
    generateAdjacents();
}

void TriMesh::resetBox() {
    box[0] = box[1] = box[2] = INT32_MAX;
    box[3] = box[4] = box[5] = INT32_MIN;
}

bool TriMesh::keepsFace(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY,
                        int32_t minZ) const {
    // A face whose lowest vertex is at or above the clip top is dropped; otherwise it is kept if
    // its x-y box overlaps the window, or if its x-range contains the window's min x and its box
    // reaches to or below the window's min y.
    if (minZ >= clip[4])
        return false;
    const bool inWindow = minX <= clip[2] && maxX >= clip[0] && minY <= clip[3] && maxY >= clip[1];
    const bool onRay = minX <= clip[0] && maxX >= clip[0] && minY <= clip[1];
    return inWindow || onRay;
}

void TriMesh::convertVertices(const MeshInfo& record, bool wholeMesh) {
    vertices.clear();
    facets.clear();
    if (!record.mesh)
        return;
    const qxmesh::Mesh& mesh = *record.mesh;
    const qxmesh::Matrix4& m = record.matrix;
    // All vertices are converted even when faces are dropped, so facet vertex indices stay those
    // of the mesh, while facet positions stop matching mesh face numbers once a face is skipped.
    vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (i % kItemsPerStopCheck == 0)
            checkStop();
        const qxmesh::Vector3 p = m * mesh.vertices[i];
        vertices[i] = {toMicrons32(p.x), toMicrons32(p.y), toMicrons32(p.z)};
    }
    const size_t faces = mesh.faceCount();
    facets.reserve(faces); // only the pages written are ever touched
    for (size_t f = 0; f < faces; ++f) {
        if (f % kItemsPerStopCheck == 0)
            checkStop();
        TriFacet facet;
        facet.adjacent[0] = facet.adjacent[1] = facet.adjacent[2] = kNoFacet;
        facet.invalid = !mesh.faceInRange(f);
        if (!facet.invalid) {
            for (int k = 0; k < 3; ++k)
                facet.vertices[k] = static_cast<int32_t>(mesh.indices[3 * f + size_t(k)]);
            if (!wholeMesh) {
                const Point3i& a = vertices[size_t(facet.vertices[0])];
                const Point3i& b = vertices[size_t(facet.vertices[1])];
                const Point3i& c = vertices[size_t(facet.vertices[2])];
                if (!keepsFace(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                               std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
                               std::min({a.z, b.z, c.z})))
                    continue;
            }
        } else if (!wholeMesh) {
            continue; // never cut or paired: nothing to keep it for
        }
        facets.push_back(facet);
    }
}

void TriMesh::generateAABB() {
    // The box covers all vertices, including those used only by dropped faces; with no vertices it
    // stays inverted at INT32_MAX and INT32_MIN.
    resetBox();
    for (const Point3i& v : vertices) {
        box[0] = std::min(box[0], v.x);
        box[1] = std::min(box[1], v.y);
        box[2] = std::min(box[2], v.z);
        box[3] = std::max(box[3], v.x);
        box[4] = std::max(box[4], v.y);
        box[5] = std::max(box[5], v.z);
    }
}

void TriMesh::generateAdjacents() {
    std::unordered_multimap<uint64_t, int32_t, EdgeHash> open;
    open.reserve(facets.size() * 2);
    for (size_t f = 0; f < facets.size(); ++f) {
        if (f % kItemsPerStopCheck == 0)
            checkStop();
        const TriFacet& facet = facets[f];
        if (facet.invalid)
            continue;
        const int32_t* v = facet.vertices;
        // A consistently wound neighbour walks a shared edge the other way, so the lookup uses the
        // reversed key. A matched edge is erased, and faces walking a shared edge in the same
        // direction are never paired.
        const int32_t edges[3][2] = {{v[2], v[0]}, {v[0], v[1]}, {v[1], v[2]}};
        for (const auto& e : edges) {
            auto opposite = open.find(edgeKey(e[1], e[0]));
            if (opposite != open.end()) {
                makeAdjacent(static_cast<int32_t>(f), opposite->second);
                open.erase(opposite);
            } else {
                open.emplace(edgeKey(e[0], e[1]), static_cast<int32_t>(f));
            }
        }
    }
}

void TriMesh::makeAdjacent(int32_t a, int32_t b) {
    // Slots 0 and 1 take the first two neighbours; any later one is written to slot 2, replacing
    // an earlier third.
    auto put = [](TriFacet& facet, int32_t other) {
        for (int k = 0; k < 2; ++k) {
            if (facet.adjacent[k] == kNoFacet) {
                facet.adjacent[k] = other;
                return;
            }
        }
        facet.adjacent[2] = other;
    };
    put(facets[static_cast<size_t>(a)], b);
    put(facets[static_cast<size_t>(b)], a);
}

} // namespace support
