#pragma once

#include "graph/src/ExtruderType.h"
#include "qxmesh/src/base/Vector2.h"

namespace graph {

// A recorded tower state, to tell later whether a tower changed.
struct PrimeTowerData {
    bool visible = false;
    float size = 0.0f;
    float baseSize = 0.0f;
    float thickness = 0.0f;
    ExtruderType extruder = ET_NONE;
    qxmesh::Vector2 position; // centre on the plate, mm

    bool operator==(const PrimeTowerData& o) const {
        return visible == o.visible && size == o.size && baseSize == o.baseSize &&
               thickness == o.thickness && extruder == o.extruder && position == o.position;
    }
    bool operator!=(const PrimeTowerData& o) const { return !(*this == o); }
};

} // namespace graph
