#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/BoundaryGraph.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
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
    // Walks the boundary edges, calling `onVertex` for each end vertex the
    // first time it is met (marked by the visit flag) and `onEdge` after.
    // Only the flags the walk reads are cleared first: those of the boundary
    // edges and their end vertices (a pass over every record would cost more
    // than the graph itself).
    auto walk = [this](auto onVertex, auto onEdge) {
        for (const uint32_t eid : boundaryEdges) {
            Edge* e = edges[eid];
            if (!e->isDeleted())
                e->flag &= ~FLAG_VISITED;
            for (const int end : e->v)
                if (!(vertices[end]->flag & FLAG_DELETED))
                    vertices[end]->flag &= ~FLAG_VISITED;
        }
        for (const uint32_t eid : boundaryEdges) {
            const Edge* e = edges[eid];
            if (e->flag & FLAG_VISITED)
                continue;
            for (const int end : e->v) {
                Vertex* v = vertices[end];
                if (v->flag & FLAG_VISITED)
                    continue;
                v->flag |= FLAG_VISITED;
                onVertex(end);
            }
            onEdge(*e, eid);
        }
    };
    // Room for every end of every boundary edge: the walk adds a node for
    // each distinct end only, as an exact count would, without a walk of its
    // own to count them.
    const int capacity =
        static_cast<int>(std::min<size_t>(2 * boundaryEdges.size(), size_t(INT32_MAX)));
    std::unique_ptr<BoundaryGraph> graph(new BoundaryGraph(capacity));
    walk([&](int end) { graph->addNode(end); },
         [&](const Edge& e, uint32_t eid) {
             graph->insertEdge(e.v[0], e.v[1], eid, 0, edgeSense(*this, e));
         });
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
    for (const std::vector<uint32_t>& hole : holes) {
        if (hole.size() < 3)
            throw std::out_of_range(
                "ModelRepairData::fillTriAnleHole: hole of fewer than 3 vertices");
        addFilledFace(static_cast<int>(hole[0]), static_cast<int>(hole[1]),
                      static_cast<int>(hole[2]), added);
    }
    updateTopologyForAddFace(added);
}

} // namespace qxrepair
