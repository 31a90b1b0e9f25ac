/*
 * Tests a point against one connected area: the outer ring's box and ring must both take it, and
 * any hole whose box and ring take it rejects it; ClipperLib::PointInPolygon returns nonzero on a
 * boundary as well as inside.
 */
#include "support/src/PathPolygon.h"

namespace support {

bool PathPolygon::contains(const IntPoint& p) const {
    if (rings.empty())
        return false;
    const PathRing& outer = rings.front();
    if (!outer.box.contains(p) || ClipperLib::PointInPolygon(p, outer.points) == 0)
        return false;
    for (size_t i = 1; i < rings.size(); ++i) {
        const PathRing& hole = rings[i];
        if (hole.box.contains(p) && ClipperLib::PointInPolygon(p, hole.points) != 0)
            return false;
    }
    return true;
}

} // namespace support
