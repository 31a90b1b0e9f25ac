#pragma once

// Plane geometry on integer micrometre paths. Every boolean, offset and
// point-in-polygon test goes through Clipper; the simplification, filters and
// measures are our own. Nothing keeps state between calls.
#include "support/src/AABB2i.h"
#include "support/src/Units.h"

#include <cstddef>
#include <vector>

namespace support {

// A part: the outer boundary first, then the holes directly inside it.
typedef Paths Part;

class Polygon {
public:
    // Even-odd filling: a self-overlapping subject loses its doubly covered area.
    static void difference(const Paths& a, const Paths& b, Paths& out);
    static void intersect(const Paths& a, const Paths& b, Paths& out);
    // Non-zero filling.
    static void union_(const Paths& a, const Paths& b, Paths& out);
    static void union_(const Paths& a, Paths& out);

    // Mitred joins (limit 2), positive delta grows. `out` may be the input.
    static void offset(const Paths& paths, int delta, Paths& out);
    // Offsets by delta1, then the result by delta2: with delta2 = -delta1 < 0
    // an opening that removes parts thinner than 2 |delta1|.
    static void offset(const Paths& paths, int delta1, int delta2, Paths& out);
    // The path as a closed polyline: a band of width 2 delta around it.
    static void offset(const Path& path, int delta, Paths& out);

    // Appends one part per outer boundary of the union; the parts of islands
    // inside a hole come before the part that encloses them.
    static void split(const Paths& paths, std::vector<Part>& out);
    // offset(paths, delta) split into parts in one pass (delta >= 0).
    static void offsetParts(const Paths& paths, int delta, std::vector<Part>& out);
    static void splitPolyTree(const ClipperLib::PolyNode& node, std::vector<Part>& out);

    // A point on a ring counts as inside that ring.
    static bool isPointInPolygon(const Path& path, const IntPoint& p);
    static bool isPointInPart(const Part& part, const IntPoint& p);
    static bool isPointInPolygons(const Paths& paths, const IntPoint& p);

    static AABB2i aabb(const Path& path);
    static AABB2i aabb(const Paths& paths);
    // Twice the signed area of the triangle (a, b, c).
    static double signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c);
    // Length along the path, with the closing segment when `closed`.
    static float length(const Path& path, bool closed);
    // Length along the closed path from point `from` forward to point `to`,
    // wrapping past the end; the whole perimeter when they are equal.
    static float length(const Path& path, size_t from, size_t to);

    static void removeInvalidPath(Paths& paths, size_t minPoints);
    static void removeTinyPolygon(Paths& paths, double minArea);
    // One pass over a closed path that drops points whose accumulated
    // deviation stays below areaTol (as twice a triangle area, areaTol^2), points
    // closer than distTol to the last kept one, and the tips of spikes whose
    // base is narrower than areaTol. O(n).
    static void optimizePolygon(Path& path, int areaTol, int distTol);
    // Keeps the points not flagged; a path left with two points closer than
    // areaTol is emptied.
    static void removeInvalidPoint(Path& path, const std::vector<bool>& removed, int areaTol);
    static void optimizePolygons(Paths& paths, int areaTol, int distTol);
};

} // namespace support
