#include "qxrepair/src/core/BoundaryGraph.h"

#include "qxrepair/src/core/HashMix.h"

#include <stdexcept>
#include <utility>

namespace qxrepair {

namespace {

uint64_t mixKey(int key) {
    return mixBits(static_cast<uint32_t>(key));
}

} // namespace

BoundaryGraph::BoundaryGraph(int capacity) : m_capacity(capacity < 0 ? 0 : capacity) {
    m_keys.reserve(static_cast<size_t>(m_capacity));
    m_lists.reserve(static_cast<size_t>(m_capacity));
    // Every boundary vertex has at least two entries on a proper boundary.
    m_entries.reserve(static_cast<size_t>(m_capacity) * 2);
    size_t slots = 16;
    while (slots < static_cast<size_t>(m_capacity) * 2)
        slots *= 2;
    m_mask = slots - 1;
    m_slots.assign(slots, Slot{-1, -1});
}

size_t BoundaryGraph::slotHome(int key) const {
    return mixKey(key) & m_mask;
}

int BoundaryGraph::findNode(int key) const {
    for (size_t slot = slotHome(key); m_slots[slot].node >= 0; slot = (slot + 1) & m_mask)
        if (m_slots[slot].key == key)
            return m_slots[slot].node;
    return -1;
}

int BoundaryGraph::addNode(int key) {
    bool added = false;
    const int node = place(key, added);
    return added ? node : -1;
}

int BoundaryGraph::nodeOf(int key) {
    bool added = false;
    return place(key, added);
}

int BoundaryGraph::place(int key, bool& added) {
    size_t slot = slotHome(key);
    for (; m_slots[slot].node >= 0; slot = (slot + 1) & m_mask)
        if (m_slots[slot].key == key)
            return m_slots[slot].node;
    if (nodeCount() >= m_capacity)
        return -1;
    const int node = nodeCount();
    m_keys.push_back(key);
    m_lists.push_back(List());
    m_slots[slot] = Slot{key, node};
    added = true;
    return node;
}

std::vector<int> BoundaryGraph::targets(int node) const {
    std::vector<int> out;
    for (int e = m_lists.at(static_cast<size_t>(node)).head; e >= 0; e = m_entries[size_t(e)].next)
        out.push_back(m_entries[size_t(e)].target);
    return out;
}

int BoundaryGraph::firstEntryTo(int from, int to) const {
    for (int e = m_lists[size_t(from)].head; e >= 0; e = m_entries[size_t(e)].next)
        if (m_entries[size_t(e)].target == to)
            return e;
    return -1;
}

int BoundaryGraph::reverseOf(int entry) const {
    const EdgeNode& e = m_entries[size_t(entry)];
    return firstEntryTo(e.target, e.source);
}

void BoundaryGraph::append(int from, int to, uint32_t edgeId, int weight, int sense) {
    const int index = static_cast<int>(m_entries.size());
    m_entries.emplace_back(from, to, weight, edgeId);
    m_entries.back().sense = static_cast<int8_t>(sense);
    List& list = m_lists[size_t(from)];
    if (list.tail >= 0)
        m_entries[size_t(list.tail)].next = index;
    else
        list.head = index;
    list.tail = index;
    ++list.count;
}

void BoundaryGraph::unlinkFirstTo(int from, int to) {
    List& list = m_lists[size_t(from)];
    int prev = -1;
    for (int e = list.head; e >= 0; prev = e, e = m_entries[size_t(e)].next) {
        if (m_entries[size_t(e)].target != to)
            continue;
        const int next = m_entries[size_t(e)].next;
        if (prev >= 0)
            m_entries[size_t(prev)].next = next;
        else
            list.head = next;
        if (list.tail == e)
            list.tail = prev;
        --list.count;
        return;
    }
}

bool BoundaryGraph::insertEdge(int keyA, int keyB, uint32_t edgeId, int weight, int sense) {
    if (nodeCount() == 0)
        return false;
    return link(findNode(keyA), findNode(keyB), edgeId, weight, sense);
}

bool BoundaryGraph::link(int i, int j, uint32_t edgeId, int weight, int sense) {
    if (i < 0 || j < 0)
        return false;
    if (firstEntryTo(i, j) < 0)
        append(i, j, edgeId, weight, sense);
    if (firstEntryTo(j, i) < 0)
        append(j, i, edgeId, weight, -sense);
    ++m_edgeCount;
    return true;
}

bool BoundaryGraph::removeEdge(int i, int j) {
    unlinkFirstTo(i, j);
    unlinkFirstTo(j, i);
    --m_edgeCount;
    return true;
}

bool BoundaryGraph::findTriangleHoles(std::vector<Hole>& holes) {
    bool found = false;
    for (int i = 0; i < nodeCount(); ++i) {
        const List& list = m_lists[size_t(i)];
        if (list.count != 2)
            continue;
        const int a = m_entries[size_t(list.head)].target;
        const int b = m_entries[size_t(m_entries[size_t(list.head)].next)].target;
        if (degree(a) == 0)
            continue;
        // Three nodes closed by boundary edges, or an open corner: two boundary
        // edges meeting at i with nothing further at their other ends.
        const bool triangle = (degree(a) == 1 && degree(b) == 1) || firstEntryTo(a, b) >= 0;
        if (!triangle)
            continue;
        holes.push_back({static_cast<uint32_t>(key(i)), static_cast<uint32_t>(key(a)),
                         static_cast<uint32_t>(key(b))});
        removeEdge(i, a);
        removeEdge(i, b);
        removeEdge(a, b);
        found = true;
    }
    return found;
}

void BoundaryGraph::markPair(int entry, uint8_t mark) {
    m_entries[size_t(entry)].visited = mark;
    const int reverse = reverseOf(entry);
    if (reverse >= 0)
        m_entries[size_t(reverse)].visited = mark;
}

void BoundaryGraph::findLoops(std::vector<Hole>& holes) {
    m_nodeVisited.assign(m_keys.size(), 0);
    for (EdgeNode& e : m_entries)
        e.visited = 0;

    std::vector<int> path;
    std::vector<int> failedEntries;
    std::vector<int> reached;
    for (int s = 0; s < nodeCount(); ++s) {
        m_nodeVisited[size_t(s)] = 1;
        failedEntries.clear();
        reached.clear();
        for (int e = m_lists[size_t(s)].head; e >= 0; e = m_entries[size_t(e)].next) {
            if (m_entries[size_t(e)].visited)
                continue;
            const int t = m_entries[size_t(e)].target;
            markPair(e, 1);
            m_nodeVisited[size_t(t)] = 1;
            path.assign(1, e);
            const bool closed = findLoopPath(s, t, path);
            if (closed) {
                Hole hole;
                hole.reserve(path.size());
                for (const int p : path)
                    hole.push_back(static_cast<uint32_t>(key(m_entries[size_t(p)].target)));
                holes.push_back(std::move(hole));
            } else {
                failedEntries.insert(failedEntries.end(), path.begin(), path.end());
            }
            for (const int p : path)
                reached.push_back(m_entries[size_t(p)].target);
        }
        // The entries of found loops stay marked in both directions, so no
        // boundary edge serves two loops; their nodes are free again for the
        // loops of later start nodes (a vertex where two holes touch).
        for (const int e : failedEntries)
            markPair(e, 0);
        for (const int node : reached)
            m_nodeVisited[size_t(node)] = 0;
        m_nodeVisited[size_t(s)] = 1;
    }
    m_nodeVisited.clear();
}

bool BoundaryGraph::findLoopPath(int start, int next, std::vector<int>& path) {
    // Depth-first search from `next` back to `start`, with an explicit stack:
    // a boundary loop can be as long as the mesh is large.
    std::vector<int> stack(1, next);
    std::vector<int> unmarkLater;
    // A loop runs every rim edge the same way against its face. Where holes
    // touch, a walk that switched to the other hole's rim the wrong way round
    // would give a loop half of whose rim faces turn one way and half the
    // other, and no filling could join both consistently.
    const int sense = m_entries[size_t(path.front())].sense;
    auto against = [sense](const EdgeNode& entry) {
        return sense != 0 && entry.sense != 0 && entry.sense != sense;
    };
    auto unmarkAll = [&] {
        for (const int e : unmarkLater)
            markPair(e, 0);
    };
    for (;;) {
        const int u = stack.back();
        bool deadEnd = true;
        bool moved = false;
        for (int e = m_lists[size_t(u)].head; e >= 0; e = m_entries[size_t(e)].next) {
            const EdgeNode& entry = m_entries[size_t(e)];
            if (entry.visited || against(entry))
                continue;
            if (entry.target == start) {
                markPair(e, 1);
                m_nodeVisited[size_t(start)] = 1;
                path.push_back(e);
                unmarkAll();
                return true;
            }
            if (!m_nodeVisited[size_t(entry.target)]) {
                markPair(e, 1);
                m_nodeVisited[size_t(entry.target)] = 1;
                path.push_back(e);
                stack.push_back(entry.target);
                moved = true;
                break;
            }
            deadEnd = false;
        }
        if (moved)
            continue;

        // Back off one step. The entry that led here stays marked; it is
        // offered again after this search only when u touched a visited node,
        // i.e. when it may still lie on another loop.
        stack.pop_back();
        const int r = path.back();
        if (!deadEnd)
            unmarkLater.push_back(r);
        m_nodeVisited[size_t(u)] = 0;
        const int reverse = reverseOf(r);
        if (reverse >= 0)
            m_entries[size_t(reverse)].visited = 0;
        path.pop_back();
        if (stack.empty()) {
            unmarkAll();
            return false;
        }
    }
}

} // namespace qxrepair
