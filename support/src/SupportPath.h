#pragma once

#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <vector>

namespace support {

// A point of a support path: plane position in micrometres and a layer index.
struct SupportPoint {
    int64_t x = 0;
    int64_t y = 0;
    int32_t layer = 0;
};

// The path of one support from its tip downwards: the first point is the
// highest, later points have equal or lower layers.
struct SupportPath {
    std::vector<SupportPoint> points;
    qxmesh::Vector3 normal = qxmesh::Vector3(0, 0, 0); // model surface at the tip
    bool hasTip = true;                                // the first point touches the model above it
    bool hasFoot = false; // ends on a model surface or on a base on the plate
    int32_t modelIndex = -1;
};

} // namespace support
