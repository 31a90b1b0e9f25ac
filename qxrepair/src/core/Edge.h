#pragma once

#include "qxrepair/src/core/IdList.h"
#include "qxrepair/src/core/RecordFlags.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace qxrepair {

// Edge flag bits beyond visited (0x01) and deleted (0x02).
enum EdgeFlag : int {
    EDGE_SPLIT = 0x04,     // made by the three-face edge split
    EDGE_BOUNDARY = 0x10,  // edge of one face
    EDGE_FOLDED = 0x20,    // folded edge of two faces
    EDGE_THREE = 0x40,     // edge of exactly three faces
    EDGE_OVERSHARE = 0x80, // edge of more than three faces
};

// One mesh edge: an unordered vertex pair, stored smaller id first.
struct Edge {
    int id = 0;
    int v[2] = {0, 0};
    int flag = 0;
    IdList<2> adjFaces; // faces using this edge, no repeats

    Edge(int a, int b) : v{a < b ? a : b, a < b ? b : a} {}

    void addAdjFace(uint32_t faceId) { adjFaces.addUnique(faceId); }
    // Face count as the repair steps compare it.
    int faceCount() const { return static_cast<int>(adjFaces.size()); }
    bool hasVertex(int vertexId) const { return v[0] == vertexId || v[1] == vertexId; }
    // The face across the edge from `faceId`, on an edge of two faces.
    uint32_t otherFace(uint32_t faceId) const {
        return adjFaces[0] == faceId ? adjFaces[1] : adjFaces[0];
    }
    bool isDeleted() const { return (flag & FLAG_DELETED) != 0; }
};

} // namespace qxrepair
