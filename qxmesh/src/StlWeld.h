#pragma once

// The welding of STL vertices: the key of a position, its hash and the map
// from keys to vertex indices. Used by the STL reader and its tests; not
// part of the library's public face.
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxmesh {

// Welding key of a vertex: each coordinate as (c + 5e-9) * 1e8 truncated to an
// integer, so values closer than 1e-8 near zero (and 0, -0) weld together.
struct _Vertex3 {
    int64_t x;
    int64_t y;
    int64_t z;

    bool operator==(const _Vertex3& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Mixes all bits of the three keys: a plain sum of them would send every
// vertex of a flat grid with equal x + y into one bucket.
struct STLParser::HashFunc {
    uint64_t operator()(const _Vertex3& key) const;
};

// The welding map of one load: open addressing over vertex indices. A slot
// holds the upper half of the key's hash and the vertex index + 1 (0: free);
// keys are recomputed from the stored vertices when the halves match.
class VertexWeldMap {
public:
    explicit VertexWeldMap(size_t expectedVertices = 0);

    // Index of the vertex with this key, or `candidate` after storing it as new.
    uint32_t findOrInsert(const _Vertex3& key, uint64_t hash, const std::vector<Vector3>& vertices,
                          uint32_t candidate, bool& inserted);
    // Welds `count` corners in order, appending new vertices and one index per
    // corner. Keys and hashes are worked out a few corners ahead and their
    // slots (and the vertices those slots name) fetched early, so the table's
    // cache misses overlap instead of coming one after the other. Returns the
    // number of corners welded: fewer than `count` when a corner is not
    // finite, too large to key, or beyond the 32-bit vertex count.
    size_t weld(const Vector3* corners, size_t count, std::vector<Vector3>& vertices,
                std::vector<uint32_t>& indices);
    size_t size() const { return m_size; }

private:
    void grow(const std::vector<Vector3>& vertices);

    LargeBuffer<uint64_t> m_slots;
    size_t m_mask = 0;
    size_t m_size = 0;
    std::vector<uint64_t> m_recent; // recently met vertices, for weld()
};

// Whether a coordinate can be keyed: finite and small enough that c * 1e8
// fits a signed 64-bit integer.
bool weldableCoordinate(float c);

} // namespace qxmesh
