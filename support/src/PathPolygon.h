#pragma once

#include "support/src/AABB2i.h"
#include "support/src/Units.h"

#include <cstdint>
#include <vector>

namespace support {

// One ring of a connected area, with its box so point tests reject early.
struct PathRing {
    AABB2i box;
    Path points;
};

// One connected area: the outer ring first, then its holes.
struct PathPolygon {
    std::vector<PathRing> rings;

    // Inside or on the outer ring and not inside or on a hole: a point on a
    // hole's boundary is outside. An area without rings contains nothing.
    bool contains(const IntPoint& p) const;
};

// The outlines of one model (or one model's support area) in one layer.
struct ModelPolygons {
    int32_t modelIndex = 0;
    AABB2i box; // of the outer rings
    std::vector<PathPolygon> polygons;
};

} // namespace support
