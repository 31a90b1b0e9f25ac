#pragma once

// The few operations that go through Boost.Geometry: clipping a polyline by
// areas with holes, and whether one ring lies within another. Boost's types
// stay in the .cpp.
#include "support/src/PathPolygon.h"
#include "support/src/Polygon.h"
#include "support/src/Units.h"

#include <vector>

namespace support {

class BoostGeo {
public:
    // Appends, as open paths, the pieces of `line` inside each part (the first
    // path of a part is its outer ring, the others its holes), part by part.
    static void intersectLinestrPolys(const Path& line, const std::vector<Part>& parts, Paths& out);
    // True when no point of ring `a` lies outside ring `b`; `a` may touch
    // `b`'s boundary. Either orientation is accepted.
    static bool isCoveredByRing(const Path& a, const Path& b);
    // Whether the box [min, max] and the area meet: crossing boundaries, the
    // box inside the area (or on its boundary) or the area inside the box.
    static bool intersectsBox(const IntPoint& min, const IntPoint& max, const PathPolygon& polygon);
};

} // namespace support
