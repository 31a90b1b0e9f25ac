#include "qxmesh/src/StlWeld.h"

#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/base/HashMix.h"

#include <cmath>
#include <limits>
#include <utility>

namespace qxmesh {

namespace {

// Beyond this a coordinate's key (c * 1e8) no longer fits a signed 64-bit integer.
const float kMaxCoordinate = 9.0e10f;
const uint64_t kTagMask = 0xffffffff00000000ULL;

} // namespace

bool weldableCoordinate(float c) {
    return std::isfinite(c) && std::fabs(c) <= kMaxCoordinate;
}

uint64_t STLParser::HashFunc::operator()(const _Vertex3& key) const {
    return mixBits(static_cast<uint64_t>(key.x) * 0x9e3779b97f4a7c15ULL ^
                   static_cast<uint64_t>(key.y) * 0xc2b2ae3d27d4eb4fULL ^
                   static_cast<uint64_t>(key.z) * 0x165667b19e3779f9ULL);
}

_Vertex3 STLParser::makeKey(const Vector3& v) {
    return {static_cast<int64_t>((static_cast<double>(v.x) + 0.000000005) * 100000000.0),
            static_cast<int64_t>((static_cast<double>(v.y) + 0.000000005) * 100000000.0),
            static_cast<int64_t>((static_cast<double>(v.z) + 0.000000005) * 100000000.0)};
}

VertexWeldMap::VertexWeldMap(size_t expectedVertices) {
    size_t capacity = 16;
    while (capacity < expectedVertices * 2)
        capacity <<= 1;
    // Fresh pages come already zero: no pass over the table before it is used.
    m_slots = LargeBuffer<uint64_t>(capacity);
    m_mask = capacity - 1;
}

void VertexWeldMap::grow(const std::vector<Vector3>& vertices) {
    const size_t oldCapacity = m_mask + 1;
    const LargeBuffer<uint64_t> old = std::move(m_slots);
    m_slots = LargeBuffer<uint64_t>(oldCapacity * 2);
    m_mask = oldCapacity * 2 - 1;
    STLParser::HashFunc hash;
    for (size_t i = 0; i < oldCapacity; ++i) {
        const uint64_t slot = old[i];
        if (slot == 0)
            continue;
        const uint32_t index = static_cast<uint32_t>(slot) - 1;
        size_t pos = hash(STLParser::makeKey(vertices[index])) & m_mask;
        while (m_slots[pos] != 0)
            pos = (pos + 1) & m_mask;
        m_slots[pos] = slot;
    }
}

uint32_t VertexWeldMap::findOrInsert(const _Vertex3& key, uint64_t hash,
                                     const std::vector<Vector3>& vertices, uint32_t candidate,
                                     bool& inserted) {
    // Grow before probing (the rehash reads the stored vertices, and the
    // candidate is not stored yet), at 70 % full.
    if ((m_size + 1) * 10 > (m_mask + 1) * 7)
        grow(vertices);
    const uint64_t tag = hash & kTagMask;
    size_t pos = hash & m_mask;
    for (;;) {
        const uint64_t slot = m_slots[pos];
        if (slot == 0)
            break;
        if ((slot & kTagMask) == tag) {
            const uint32_t index = static_cast<uint32_t>(slot) - 1;
            if (STLParser::makeKey(vertices[index]) == key) {
                inserted = false;
                return index;
            }
        }
        pos = (pos + 1) & m_mask;
    }
    m_slots[pos] = tag | (static_cast<uint64_t>(candidate) + 1);
    ++m_size;
    inserted = true;
    return candidate;
}

size_t VertexWeldMap::weld(const Vector3* corners, size_t count, std::vector<Vector3>& vertices,
                           std::vector<uint32_t>& indices) {
    // STL files list facets in the order of the surface, so a corner mostly
    // names a vertex met a little while before. A small table of recently
    // met vertices, by hash, answers those from the cache; the big map is
    // asked only for the rest, and for those a corner's key is made kAhead
    // corners before it is welded and its slot fetched then, so that the big
    // map's cache misses overlap instead of coming one after the other.
    constexpr size_t kAhead = 32;
    constexpr size_t kRecent = 16384;
    struct Pending {
        _Vertex3 key;
        uint64_t hash;
        int64_t known; // the vertex index when the recent table had it, else -1
    };
    Pending ring[kAhead];
    std::vector<uint64_t>& recent = m_recent; // (hash tag | index + 1), 0: free
    if (recent.empty())
        recent.assign(kRecent, 0);
    const STLParser::HashFunc hashOf;
    auto recentHas = [&](const Pending& p) -> int64_t {
        const uint64_t entry = recent[(p.hash >> 20) & (kRecent - 1)];
        if (entry == 0 || (entry & kTagMask) != (p.hash & kTagMask))
            return -1;
        const uint32_t index = static_cast<uint32_t>(entry) - 1;
        return STLParser::makeKey(vertices[index]) == p.key ? int64_t(index) : -1;
    };
    size_t ready = 0; // corners keyed so far
    auto keyNext = [&]() {
        const Vector3& v = corners[ready];
        if (!weldableCoordinate(v.x) || !weldableCoordinate(v.y) || !weldableCoordinate(v.z))
            return false;
        Pending& p = ring[ready % kAhead];
        p.key = STLParser::makeKey(v);
        p.hash = hashOf(p.key);
        p.known = recentHas(p);
        if (p.known < 0)
            __builtin_prefetch(&m_slots[p.hash & m_mask]);
        ++ready;
        return true;
    };
    for (size_t i = 0; i < count; ++i) {
        while (ready < count && ready < i + kAhead)
            if (!keyNext())
                break;
        if (i == ready)
            return i; // this corner cannot be keyed
        const Pending& p = ring[i % kAhead];
        uint32_t index;
        if (p.known >= 0) {
            index = static_cast<uint32_t>(p.known);
        } else {
            if (vertices.size() >= std::numeric_limits<uint32_t>::max())
                return i;
            bool inserted = false;
            index = findOrInsert(p.key, p.hash, vertices, static_cast<uint32_t>(vertices.size()),
                                 inserted);
            if (inserted) {
                // A quarter more: the room is rounded up to whole large
                // pages, and the array is not shrunk later when it holds no
                // more than that room (see STLParser::finishLoad).
                if (vertices.size() == vertices.capacity())
                    reserveLarge(vertices, vertices.capacity() + vertices.capacity() / 4 + 16);
                vertices.push_back(corners[i]);
            }
            recent[(p.hash >> 20) & (kRecent - 1)] =
                (p.hash & kTagMask) | (static_cast<uint64_t>(index) + 1);
        }
        indices.push_back(index);
    }
    return count;
}

} // namespace qxmesh
