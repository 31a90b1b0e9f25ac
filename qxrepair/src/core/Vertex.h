#pragma once

#include "qxrepair/src/core/IdList.h"
#include "qxrepair/src/core/RecordFlags.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace qxrepair {

// One mesh vertex of the repair topology. Its id is its index in the vertex
// array and, for every vertex the repair creates, also its coordinate index.
// Positions are read from the repair data's coordinates.
struct Vertex {
    int id = 0;
    uint32_t coordIndex = 0;
    int flag = 0;
    IdList<6> adjEdges; // edges ending here, no repeats
    IdList<6> adjFaces; // faces using this vertex, no repeats

    explicit Vertex(uint32_t coordinateIndex) : coordIndex(coordinateIndex) {}

    void addAdjEdge(uint32_t edgeId) { adjEdges.addUnique(edgeId); }
    void addAdjFace(uint32_t faceId) { adjFaces.addUnique(faceId); }
    // The position, bounds-checked against the coordinates.
    const Vector3& position(const std::vector<Vector3>& coords) const;
};

} // namespace qxrepair
