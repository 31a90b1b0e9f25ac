/*
 * Grows, moves, scales and measures axis-aligned boxes in place. merge, translate and extend
 * change this box; overlap, intersect and space only read both boxes, and the last two ignore z.
 */
#include "qxmesh/src/base/AABB.h"

namespace qxmesh {

void AABB::merge(const Vector3& point) {
    // Written as "replace when smaller/greater" so that NaN coordinates are ignored.
    for (int i = 0; i < 3; ++i) {
        if (point[i] < min[i])
            min[i] = point[i];
        if (point[i] > max[i])
            max[i] = point[i];
    }
}

// Merging AABB::invalid changes nothing, since its min is FLT_MAX and its max is -FLT_MAX.
void AABB::merge(const AABB& box) {
    for (int i = 0; i < 3; ++i) {
        if (box.max[i] > max[i])
            max[i] = box.max[i];
        if (box.min[i] < min[i])
            min[i] = box.min[i];
    }
}

bool AABB::overlap(const AABB& other) const {
    for (int i = 0; i < 3; ++i) {
        if (other.min[i] > min[i] || max[i] > other.max[i])
            return false;
    }
    return true;
}

bool AABB::intersect(const AABB& other) const {
    // The comparisons are strict, so boxes that share an edge (max.x == other.min.x) still
    // intersect.
    if (max.x < other.min.x || min.x > other.max.x)
        return false;
    if (max.y < other.min.y || min.y > other.max.y)
        return false;
    return true;
}

void AABB::translate(const Vector3& v) {
    min += v;
    max += v;
}

void AABB::extend(const Vector3& factors) {
    for (int i = 0; i < 3; ++i) {
        const float f = factors[i];
        const float lo = min[i];
        const float hi = max[i];
        // The shift moves the scaled centre back to the old one. For example, lo 0, hi 2 and f 2
        // give a shift of 1 - 2 = -1, so the axis becomes [-1, 3] around centre 1.
        const float shift = (lo + hi) * 0.5f - (lo * f + hi * f) * 0.5f;
        max[i] = hi * f + shift;
        min[i] = lo * f + shift;
    }
}

float AABB::space(const AABB& other) const {
    // With this box at x [5, 6] and the other's max.x at 2, left holds and gapLeft is 3.
    const bool left = min.x > other.max.x;
    const bool right = other.min.x > max.x;
    const bool below = min.y > other.max.y;
    const bool above = other.min.y > max.y;
    const float gapLeft = min.x - other.max.x;
    const float gapRight = other.min.x - max.x;
    const float gapBelow = min.y - other.max.y;
    const float gapAbove = other.min.y - max.y;

    // The larger axis gap, not the diagonal: the one-at-a-time print order
    // only needs the clearance a print head has along one axis.
    if (left && above)
        return gapLeft > gapAbove ? gapLeft : gapAbove;
    if (left && below)
        return gapLeft > gapBelow ? gapLeft : gapBelow;
    if (right && above)
        return gapRight > gapAbove ? gapRight : gapAbove;
    if (right && below)
        return gapRight > gapBelow ? gapRight : gapBelow;
    if (left)
        return gapLeft;
    if (right)
        return gapRight;
    if (above)
        return gapAbove;
    if (below)
        return gapBelow;
    // The boxes overlap or touch on both x and y.
    return 0.0f;
}

} // namespace qxmesh
