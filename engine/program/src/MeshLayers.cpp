/*
 * Cuts a triangle mesh at the middle height of each layer and turns the crossings into per-layer
 * areas and outlines. LayerHeights maps layer numbers to heights and back. forEachCrossing walks
 * each face through the layer middles it spans and hands every crossing segment, oriented by which
 * edge goes up and which goes down, to a callback. crossSectionAreas sums those segments as they
 * come, while crossSections welds equal positions, keys each segment by the edges it starts and
 * ends on, and chains the segments into loops. loopArea and loopLength measure one such loop.
 */
#include "engine/program/src/MeshLayers.h"

#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace qxslicer {

float LayerHeights::bottom(int layer) const {
    // Layer 0 starts at 0 and each later layer sits on the first plus whole other-thicknesses:
    // with first 0.27 and other 0.18, layer 1 begins at 0.27 and layer 2 at 0.45.
    return layer <= 0 ? 0.0f : first + static_cast<float>(layer - 1) * other;
}

float LayerHeights::middle(int layer) const {
    // Layer 0's middle is half its thickness (0.135 with those values); layer k's is half a thin
    // layer above its bottom, so layer 1's is 0.27 + 0.09 = 0.36.
    return layer <= 0 ? first / 2.0f : first + (static_cast<float>(layer) - 0.5f) * other;
}

int LayerHeights::layerAbove(float z) const {
    if (z <= middle(0)) {
        return 0;
    }
    // Solves first + (k - 0.5) * other >= z for the least k; the epsilon keeps a z lying on a
    // middle at that layer rather than one above it. With 0.27 and 0.18, z = 0.36 gives ceil(1.0 -
    // 1e-6) = 1, and z = 0.2 gives ceil(about 0.11) = 1.
    const int k = static_cast<int>(std::ceil((z - first) / other + 0.5f - 1e-6f));
    return std::clamp(k, 0, count);
}

namespace {

// Where an edge from `a` (below the height) to `b` (at or above it) crosses it.
qxmesh::Vector2 crossing(const qxmesh::Vector3& a, const qxmesh::Vector3& b, float z) {
    const float t = (z - a.z) / (b.z - a.z);
    return qxmesh::Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Calls f(layer, from, to, downEdge, upEdge) for every layer a face
// crosses, with the segment running so that the solid lies to its left.
// The edges are numbered by the face's corners: edge k runs from corner k
// to corner k + 1.
template <typename F>
void forEachCrossing(const qxmesh::Mesh& mesh, const LayerHeights& layers, F f) {
    const std::size_t faces = mesh.indices.size() / 3;
    for (std::size_t t = 0; t < faces; ++t) {
        const qxmesh::Vector3* v[3] = {&mesh.vertices[mesh.indices[3 * t]],
                                       &mesh.vertices[mesh.indices[3 * t + 1]],
                                       &mesh.vertices[mesh.indices[3 * t + 2]]};
        const float lo = std::min({v[0]->z, v[1]->z, v[2]->z});
        const float hi = std::max({v[0]->z, v[1]->z, v[2]->z});
        // Starts at the first layer whose middle may reach the face's lowest corner; the epsilon
        // can land one layer low, which the z < lo check skips.
        for (int k = layers.layerAbove(lo); k < layers.count; ++k) {
            const float z = layers.middle(k);
            // A middle at or above the highest corner misses the face, and every later middle is
            // higher still.
            if (z >= hi) {
                break;
            }
            if (z < lo) {
                continue;
            }
            int up = -1;
            int down = -1;
            for (int e = 0; e < 3; ++e) {
                // A corner exactly at the height counts as above, so a face that only touches the
                // height at its lowest corner has no corner below and is skipped.
                const bool fromBelow = v[e]->z < z;
                const bool toBelow = v[(e + 1) % 3]->z < z;
                if (fromBelow && !toBelow) {
                    up = e;
                } else if (!fromBelow && toBelow) {
                    down = e;
                }
            }
            if (up < 0 || down < 0) {
                continue;
            }
            // The down edge runs from a corner above to one below, so its ends are swapped to give
            // crossing the lower one first; the segment runs from the down edge's crossing to the
            // up edge's.
            const qxmesh::Vector2 from = crossing(*v[(down + 1) % 3], *v[down], z);
            const qxmesh::Vector2 to = crossing(*v[up], *v[(up + 1) % 3], z);
            f(k, t, from, to, down, up);
        }
    }
}

// Vertices with equal positions get one number.
std::vector<uint32_t> weld(const qxmesh::Mesh& mesh) {
    struct Hash {
        std::size_t operator()(const qxmesh::Vector3& p) const {
            uint32_t bits[3];
            std::memcpy(bits, &p.x, sizeof(float));
            std::memcpy(bits + 1, &p.y, sizeof(float));
            std::memcpy(bits + 2, &p.z, sizeof(float));
            uint64_t h = 0x9E3779B97F4A7C15ull;
            for (uint32_t b : bits) {
                h = (h ^ b) * 0xFF51AFD7ED558CCDull;
                h ^= h >> 32;
            }
            return static_cast<std::size_t>(h);
        }
    };
    struct Equal {
        bool operator()(const qxmesh::Vector3& a, const qxmesh::Vector3& b) const {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        }
    };
    std::unordered_map<qxmesh::Vector3, uint32_t, Hash, Equal> first;
    first.reserve(mesh.vertices.size());
    std::vector<uint32_t> id(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // emplace leaves an existing entry alone, so each vertex gets the index of the first
        // vertex at its position: vertices 0 and 5 at one point both map to 0.
        id[i] = first.emplace(mesh.vertices[i], static_cast<uint32_t>(i)).first->second;
    }
    return id;
}

uint64_t edgeKey(uint32_t a, uint32_t b) {
    // The smaller number goes in the high half, so both directions of an edge give one key:
    // edgeKey(7, 3) and edgeKey(3, 7) are both 3 << 32 | 7.
    return a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
}

} // namespace

std::vector<double> crossSectionAreas(const qxmesh::Mesh& mesh, const LayerHeights& layers) {
    std::vector<double> area(static_cast<std::size_t>(std::max(0, layers.count)), 0.0);
    forEachCrossing(
        mesh, layers,
        [&](int k, std::size_t, const qxmesh::Vector2& a, const qxmesh::Vector2& b, int, int) {
            // Each segment adds its shoelace term; on a closed mesh the segments at one height
            // form closed loops, so the terms add up to the covered area, holes subtracting,
            // without finding which segment follows which.
            area[static_cast<std::size_t>(k)] +=
                0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
        });
    return area;
}

std::vector<std::vector<Loop>> crossSections(const qxmesh::Mesh& mesh, const LayerHeights& layers) {
    const std::vector<uint32_t> id = weld(mesh);
    struct Segment {
        qxmesh::Vector2 from, to;
        uint64_t start, end; // the edges it starts and ends on
    };
    std::vector<std::vector<Segment>> segments(static_cast<std::size_t>(std::max(0, layers.count)));
    forEachCrossing(mesh, layers,
                    [&](int k, std::size_t t, const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                        int down, int up) {
                        const uint32_t* c = &mesh.indices[3 * t];
                        // Keys use welded numbers, so faces with their own indices for one
                        // position still share edges; the face across a segment's up edge crosses
                        // that edge going down, so its segment starts where this one ends.
                        segments[static_cast<std::size_t>(k)].push_back(
                            {a, b, edgeKey(id[c[down]], id[c[(down + 1) % 3]]),
                             edgeKey(id[c[up]], id[c[(up + 1) % 3]])});
                    });
    std::vector<std::vector<Loop>> loops(segments.size());
    std::unordered_map<uint64_t, std::size_t> byStart;
    std::vector<bool> used;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const std::vector<Segment>& s = segments[k];
        // The map and the flags are reused for every layer and cleared per layer, keeping their
        // storage.
        byStart.clear();
        byStart.reserve(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            // emplace keeps the first segment of a repeated start key, so an edge used by more
            // than two faces leads on to only one of them.
            byStart.emplace(s[i].start, i);
        }
        used.assign(s.size(), false);
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (used[i]) {
                continue;
            }
            Loop loop;
            std::size_t at = i;
            bool closed = false;
            // The walk stops at the first used segment or missing successor; closed holds only
            // when that segment is the one it began with, so a chain running off an open edge or
            // into another chain is dropped.
            while (!used[at]) {
                used[at] = true;
                loop.push_back(s[at].from);
                const auto next = byStart.find(s[at].end);
                if (next == byStart.end()) {
                    break;
                }
                at = next->second;
                closed = at == i;
            }
            // Fewer than three points enclose no area.
            if (closed && loop.size() >= 3) {
                loops[k].push_back(std::move(loop));
            }
        }
    }
    return loops;
}

double loopArea(const Loop& loop) {
    double sum = 0.0;
    // j trails i by one, starting at the last point, so the closing edge is included; an empty
    // loop never enters the body and gives 0. The square (0,0),(1,0),(1,1),(0,1) sums to 2 and
    // gives 1.
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        sum +=
            static_cast<double>(loop[j].x) * loop[i].y - static_cast<double>(loop[i].x) * loop[j].y;
    }
    return 0.5 * sum;
}

double loopLength(const Loop& loop) {
    double sum = 0.0;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        // Includes the closing edge from the last point back to the first: the unit square gives
        // 4.
        sum += std::hypot(loop[i].x - loop[j].x, loop[i].y - loop[j].y);
    }
    return sum;
}

} // namespace qxslicer
