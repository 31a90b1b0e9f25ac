#include "qxmesh/src/MeshTriAdjacency.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/HashMix.h"

#include <algorithm>
#include <cassert>

namespace qxmesh {

namespace {

const uint32_t kNone = MeshTriAdjacency::kNoFace;

uint64_t halfEdgeKey(uint32_t from, uint32_t to) {
    return (uint64_t(from) << 32) | to;
}

// Open half-edges (stored, not yet paired) in an open-addressing table with linear
// probing. Each key keeps a first-in first-out list of the faces that stored it,
// so the faces of an over-shared edge pair off in face order. A key whose list
// empties is removed at once: the table only ever holds the open boundary of the
// faces processed so far, and the nodes of the lists are reused, so its memory
// follows the longest boundary, not the face count (a closed mesh stored in
// rows keeps a few thousand half-edges open where it has millions of faces).
class OpenHalfEdges {
public:
    explicit OpenHalfEdges(size_t expected) {
        size_t capacity = 64;
        while (capacity < expected)
            capacity <<= 1;
        m_slots.assign(capacity, Slot());
        m_mask = capacity - 1;
    }

    void push(uint64_t key, uint32_t face) {
        uint32_t node = m_free;
        if (node != kNone) {
            m_free = m_nodes[node].next;
            m_nodes[node] = Node{face, kNone};
        } else {
            node = uint32_t(m_nodes.size());
            m_nodes.push_back(Node{face, kNone});
        }
        size_t i = find(key);
        Slot& slot = m_slots[i];
        if (slot.head != kNone) {
            m_nodes[slot.tail].next = node;
            slot.tail = node;
            return;
        }
        slot = Slot{key, node, node};
        if (++m_used * 2 > m_slots.size())
            grow();
    }

    // Takes the earliest face stored under key; kNone when there is none.
    uint32_t popFront(uint64_t key) {
        const size_t i = find(key);
        Slot& slot = m_slots[i];
        if (slot.head == kNone)
            return kNone;
        const uint32_t taken = slot.head;
        const uint32_t face = m_nodes[taken].face;
        slot.head = m_nodes[taken].next;
        m_nodes[taken].next = m_free;
        m_free = taken;
        if (slot.head == kNone)
            erase(i);
        return face;
    }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t head = kNone; // kNone: empty slot
        uint32_t tail = kNone;
    };
    struct Node {
        uint32_t face;
        uint32_t next;
    };

    static size_t hash(uint64_t key) { return size_t(mixBits(key)); }

    // The slot holding key, or the empty slot where it would go.
    size_t find(uint64_t key) const {
        size_t i = hash(key) & m_mask;
        while (m_slots[i].head != kNone && m_slots[i].key != key)
            i = (i + 1) & m_mask;
        return i;
    }

    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    void erase(size_t hole) {
        size_t j = hole;
        for (;;) {
            j = (j + 1) & m_mask;
            if (m_slots[j].head == kNone)
                break;
            const size_t home = hash(m_slots[j].key) & m_mask;
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (stays)
                continue;
            m_slots[hole] = m_slots[j];
            hole = j;
        }
        m_slots[hole] = Slot();
        --m_used;
    }

    void grow() {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.head != kNone)
                m_slots[find(slot.key)] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Node> m_nodes;
    uint32_t m_free = kNone; // nodes given back, reused before new ones
    size_t m_mask = 0;
    size_t m_used = 0;
};

} // namespace

TriAdjacency MeshTriAdjacency::getTriAdjacencys(const Mesh& mesh) {
    const size_t faces = mesh.indices.size() / 3;
    TriAdjacency adjacency(faces);
    // The table grows as the boundary does; it starts small.
    OpenHalfEdges open(std::min<size_t>(faces, 4096));
    const uint32_t* indices = mesh.indices.data();
    for (size_t i = 0; i < faces; ++i) {
        const uint32_t face = uint32_t(i);
        adjacency[i] = {kNoFace, kNoFace, kNoFace};
        const uint32_t* f = indices + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const uint32_t from = f[c];
            const uint32_t to = f[(c + 1) % 3];
            const uint32_t partner = open.popFront(halfEdgeKey(to, from));
            if (partner != kNone)
                makeAdjacencys(adjacency, partner, face);
            else
                open.push(halfEdgeKey(from, to), face);
        }
    }
    return adjacency;
}

void MeshTriAdjacency::makeAdjacencys(TriAdjacency& adjacency, uint32_t a, uint32_t b) {
    assert(a < adjacency.size() && b < adjacency.size());
    auto firstFree = [](std::array<uint32_t, 3>& entry) -> uint32_t& {
        if (entry[0] == kNoFace)
            return entry[0];
        if (entry[1] == kNoFace)
            return entry[1];
        return entry[2];
    };
    firstFree(adjacency[a]) = b;
    firstFree(adjacency[b]) = a;
}

} // namespace qxmesh
