#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/BoundaryGraph.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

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
    auto walk = [this](auto onVertex, auto onEdge) {
        clearEdgeVisitFlag();
        clearVertexVisitFlag();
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
    int capacity = 0;
    walk([&](int) { ++capacity; }, [](const Edge&, uint32_t) {});
    std::unique_ptr<BoundaryGraph> graph(new BoundaryGraph(capacity));
    walk([&](int end) { graph->addNode(end); },
         [&](const Edge& e, uint32_t eid) {
             graph->insertEdge(e.v[0], e.v[1], eid, 0, edgeSense(*this, e));
         });
    return graph;
}

int ModelRepairData::findHole() {
    detectBoundaryEdge();
    {
        std::unique_ptr<BoundaryGraph> graph = createGraph();
        // Closing a triangle removes its edges, which can turn a neighbouring
        // gap into a triangle for the next pass.
        for (int pass = 0; pass < 5; ++pass) {
            holes.clear();
            if (!graph->findTriangleHoles(holes))
                break;
            fillTriAnleHole();
        }
    }
    formNormalDisplayLists();
    orientIfChanged();

    holes.clear();
    detectBoundaryEdge();
    std::unique_ptr<BoundaryGraph> graph = createGraph();
    graph->findLoops(graphVisitCallback, holes);
    return static_cast<int>(holes.size());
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
