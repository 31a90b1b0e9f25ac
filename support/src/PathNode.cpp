/*
 * Measures the plane distance from a node's last point to a point, or to another node's last
 * point. The four-argument forms add or subtract a reach of `a` per layer of gap, converted by
 * mmToMicrons and scaled by `b`. A missing point gives zero, and so does an equal layer before any
 * reach is added.
 */
#include "support/src/PathNode.h"

#include <cmath>
#include <cstdlib>

namespace support {

float PathNode::distance(const PathNode& other) const {
    return other.points.empty() ? 0.0f : distance(other.points.back());
}

float PathNode::distance(const SupportPoint& point) const {
    if (points.empty())
        return 0.0f;
    const double dx = double(point.x - points.back().x);
    const double dy = double(point.y - points.back().y);
    return float(std::sqrt(dx * dx + dy * dy));
}

float PathNode::distance(const PathNode& other, float a, float b, bool add) const {
    return other.points.empty() ? 0.0f : distance(other.points.back(), a, b, add);
}

float PathNode::distance(const SupportPoint& point, float a, float b, bool add) const {
    const float d = distance(point);
    if (points.empty() || point.layer == points.back().layer)
        return d;
    const int32_t dl = std::abs(point.layer - points.back().layer);
    const float reach = float(mmToMicrons(float(dl) * a)) * b;
    return add ? d + reach : d - reach;
}

} // namespace support
