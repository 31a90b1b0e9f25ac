#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/BoundaryGraph.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/PairCounts.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qxrepair {

namespace {

// +1 when the edge's first face runs from its smaller-id end to its larger,
// -1 when it runs the other way, 0 when the edge has no face that uses it.
int edgeSense(const ModelRepairData& data, const Edge& e) {
    if (e.adjFaces.empty())
        return 0;
    return runsFromTo(*data.faces[e.adjFaces[0]], e.v[0], e.v[1]);
}

} // namespace

std::unique_ptr<BoundaryGraph> ModelRepairData::createGraph() {
    // One walk over the boundary edges makes a node for each end vertex the
    // first time it is met and then joins the two, and leaves the ends with
    // the visit flag and the edges without it. Boundary edges lie all over a
    // large mesh, so the records of the edges a few places on are fetched
    // ahead, and those of their ends and faces when they are half as far.
    // Room for every end of every boundary edge: the walk adds a node for
    // each distinct end only, as an exact count would, without a walk of its
    // own to count them.
    const int capacity =
        static_cast<int>(std::min<size_t>(2 * boundaryEdges.size(), size_t(INT32_MAX)));
    std::unique_ptr<BoundaryGraph> graph(new BoundaryGraph(capacity));
    constexpr size_t kAhead = 16;
    const size_t count = boundaryEdges.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(edges[boundaryEdges[i + kAhead]]);
        if (i + kAhead / 2 < count) {
            const Edge* ahead = edges[boundaryEdges[i + kAhead / 2]];
            for (const int end : ahead->v) {
                __builtin_prefetch(vertices[end]);
                graph->prefetchKey(end);
            }
            if (!ahead->adjFaces.empty())
                __builtin_prefetch(faces[ahead->adjFaces[0]]);
        }
        const uint32_t eid = boundaryEdges[i];
        Edge* e = edges[eid];
        // A deleted edge keeps its flags; one that carries the visit flag is
        // passed over.
        if (!e->isDeleted())
            e->flag &= ~FLAG_VISITED;
        else if (e->flag & FLAG_VISITED)
            continue;
        int node[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            Vertex* v = vertices[e->v[k]];
            // A deleted vertex that carries the visit flag gets no node.
            if ((v->flag & FLAG_DELETED) && (v->flag & FLAG_VISITED)) {
                node[k] = graph->findNode(e->v[k]);
                continue;
            }
            v->flag |= FLAG_VISITED;
            node[k] = graph->nodeOf(e->v[k]);
        }
        graph->link(node[0], node[1], eid, 0, edgeSense(*this, *e));
    }
    return graph;
}

// Hole finding does three things in turn: it closes the triangular gaps of
// the boundary at once, winds the shells again (the new faces and any edge
// that came down to two faces may call for it), and lists the boundary
// loops that are left as the holes to fill.
int ModelRepairData::findHole() {
    detectBoundaryEdge();
    std::unique_ptr<BoundaryGraph> graph = createGraph();
    const bool closedGaps = closeTriangularGaps(*graph);
    formNormalDisplayLists();
    const bool turned = orientIfChanged();

    holes.clear();
    // The loops are searched on a graph of the boundary as it is now. When
    // no gap was closed and no face turned, that is the graph made above
    // (the triangle search leaves a graph it found nothing in as it was), so
    // it is not made again.
    if (closedGaps || turned) {
        detectBoundaryEdge();
        graph = createGraph();
    }
    graph->findLoops(holes);
    return static_cast<int>(holes.size());
}

bool ModelRepairData::closeTriangularGaps(BoundaryGraph& graph) {
    // Closing a triangle removes its edges, which can turn a neighbouring gap
    // into a triangle for the next pass.
    const int kPasses = 5;
    bool closed = false;
    for (int pass = 0; pass < kPasses; ++pass) {
        holes.clear();
        if (!graph.findTriangleHoles(holes))
            break;
        fillTriAnleHole();
        closed = true;
    }
    return closed;
}

void ModelRepairData::fillTriAnleHole() {
    std::vector<Face*> added;
    added.reserve(holes.size());
    // The faces of the batch join the topology at its end; until then their
    // sides are counted here.
    PairCounts pending;
    for (const std::vector<uint32_t>& hole : holes) {
        if (hole.size() < 3)
            throw std::out_of_range(
                "ModelRepairData::fillTriAnleHole: hole of fewer than 3 vertices");
        const int corner[3] = {static_cast<int>(hole[0]), static_cast<int>(hole[1]),
                               static_cast<int>(hole[2])};
        // A gap whose side already has two faces (one of them on a fin split
        // off an over-shared edge) would give that vertex pair a third.
        bool full = false;
        for (int k = 0; k < 3 && !full; ++k) {
            const int a = corner[k], b = corner[(k + 1) % 3];
            full = facesOnPair(a, b) + static_cast<int>(pending.count(pairKey(a, b))) > 1;
        }
        if (full)
            continue;
        for (int k = 0; k < 3; ++k)
            pending.add(pairKey(corner[k], corner[(k + 1) % 3]));
        addFilledFace(corner[0], corner[1], corner[2], added);
    }
    updateTopologyForAddFace(added);
}

} // namespace qxrepair
