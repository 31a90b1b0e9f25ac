#pragma once

#include "qxrepair/src/core/LargePages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxrepair {

// One adjacency entry of the boundary graph: the boundary edge `edgeId` seen
// from node `source` towards node `target`. Entries of a node form a singly
// linked list (`next` is an entry index, -1 at the tail); new entries go to
// the tail.
struct EdgeNode {
    EdgeNode(int source, int target, int weight, uint32_t edgeId)
        : target(target), edgeId(edgeId), source(source), weight(weight) {}

    int target;
    uint32_t edgeId;
    int source;
    uint8_t visited = 0;
    int weight;
    int next = -1;
    // +1 when the face on the edge runs from source to target, -1 when it
    // runs the other way, 0 when unknown.
    int8_t sense = 0;
};

// Undirected graph over the end vertices of the boundary edges, used to find
// triangular gaps and boundary loops. Nodes keep the order in which their
// vertices first appear; a key-to-node hash finds a node without scanning.
// Every edge is stored twice, as an entry of each end pointing to the other.
class BoundaryGraph {
public:
    using Hole = std::vector<uint32_t>;

    // Room for `capacity` nodes; more are refused.
    explicit BoundaryGraph(int capacity);

    // Appends a node keyed by the vertex id unless the key has one already or
    // the graph is full. Returns its index, or -1 when it was refused.
    int addNode(int key);
    // Index of the node keyed by the vertex id, or -1.
    int findNode(int key) const;
    // Index of the node keyed by the vertex id, appended first when there is
    // none; -1 when there is none and the graph is full.
    int nodeOf(int key);
    // Starts fetching what finding the node keyed by the vertex id reads.
    void prefetchKey(int key) const {
        __builtin_prefetch(&m_slots[static_cast<std::size_t>(slotHome(key))]);
    }
    int nodeCount() const { return static_cast<int>(m_keys.size()); }
    int capacity() const { return m_capacity; }
    int key(int node) const { return m_keys.at(static_cast<std::size_t>(node)); }
    // Number of entries of a node.
    int degree(int node) const { return m_lists.at(static_cast<std::size_t>(node)).count; }
    // Targets of a node's entries, in list order.
    std::vector<int> targets(int node) const;
    // Insertions minus removals, whether or not they added or found entries.
    int edgeCount() const { return m_edgeCount; }

    // Adds the entries between the nodes keyed a and b (each only when that
    // direction has none yet); false when the graph has no node for a or b.
    // `sense` is +1 when the edge's face runs from a to b, -1 when it runs
    // from b to a, 0 when unknown.
    bool insertEdge(int keyA, int keyB, uint32_t edgeId, int weight, int sense = 0);
    // The same between nodes i and j; false when either is -1.
    bool link(int i, int j, uint32_t edgeId, int weight, int sense = 0);
    // Removes the first entry i -> j and the first entry j -> i, when present.
    bool removeEdge(int i, int j);

    // Appends every triangular gap (three nodes closed by boundary edges, or
    // an open corner) to `holes` as three vertex ids and removes its edges.
    bool findTriangleHoles(std::vector<Hole>& holes);
    // Appends every closed boundary loop as its vertex ids in loop order; no
    // boundary edge is used by two loops.
    void findLoops(std::vector<Hole>& holes);

private:
    struct List {
        int head = -1;
        int tail = -1;
        int count = 0;
    };

    int place(int key, bool& added);
    std::size_t slotHome(int key) const;
    int firstEntryTo(int from, int to) const;
    int reverseOf(int entry) const;
    void append(int from, int to, uint32_t edgeId, int weight, int sense);
    void unlinkFirstTo(int from, int to);
    bool findLoopPath(int start, int next, std::vector<int>& path);
    void markPair(int entry, uint8_t mark);

    int m_capacity = 0;
    int m_edgeCount = 0;
    // The arrays are as large as the boundary and are made for each search.
    LargeVector<int> m_keys;   // vertex id per node, in node order
    LargeVector<List> m_lists; // adjacency list per node
    LargeVector<EdgeNode> m_entries;
    LargeVector<uint8_t> m_nodeVisited;
    // Open-addressing table from vertex id to node index; node -1 marks a
    // free slot.
    struct Slot {
        int key;
        int node;
    };
    LargeVector<Slot> m_slots;
    std::size_t m_mask = 0;
};

} // namespace qxrepair
