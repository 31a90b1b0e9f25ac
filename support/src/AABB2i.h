#pragma once

#include "support/src/Units.h"

#include <cstdint>
#include <limits>

namespace support {

// Axis-aligned box in micrometres. A new box is empty (min above max), so a
// box accumulated over nothing stays empty and contains nothing. Tests are
// inclusive: a point on the edge is inside.
struct AABB2i {
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    bool isEmpty() const { return minX > maxX || minY > maxY; }

    void merge(const IntPoint& p) {
        minX = p.X < minX ? p.X : minX;
        minY = p.Y < minY ? p.Y : minY;
        maxX = p.X > maxX ? p.X : maxX;
        maxY = p.Y > maxY ? p.Y : maxY;
    }
    void merge(const AABB2i& b) {
        minX = b.minX < minX ? b.minX : minX;
        minY = b.minY < minY ? b.minY : minY;
        maxX = b.maxX > maxX ? b.maxX : maxX;
        maxY = b.maxY > maxY ? b.maxY : maxY;
    }
    bool contains(const IntPoint& p) const {
        return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY;
    }
    bool contains(const AABB2i& b) const {
        return b.minX >= minX && b.maxX <= maxX && b.minY >= minY && b.maxY <= maxY;
    }
    bool operator==(const AABB2i& o) const {
        return minX == o.minX && minY == o.minY && maxX == o.maxX && maxY == o.maxY;
    }
};

} // namespace support
