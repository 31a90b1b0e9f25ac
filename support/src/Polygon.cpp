/*
 * Wraps Clipper booleans and offsets in one-call helpers that write into an output vector, and
 * adds its own geometry: splitting a Clipper PolyTree into parts, point tests, boxes, lengths,
 * filters and a one-pass simplifier. Each Clipper helper builds a local result and swaps it into
 * out, so out may alias an input. optimizePolygon only flags points, and removeInvalidPoint
 * compacts the path afterwards. optimizePolygons then drops any path left with fewer than three
 * points.
 */
#include "support/src/Polygon.h"

#include <cmath>

namespace support {

namespace {

// With jtMiter, a corner is mitred out to at most twice the offset distance from its vertex; past
// that it is squared off.
const double kMiterLimit = 2.0;
const double kArcTolerance = 0.25;

void boolean(ClipperLib::ClipType type, ClipperLib::PolyFillType fill, const Paths& a,
             const Paths* b, Paths& out) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    if (b)
        clipper.AddPaths(*b, ClipperLib::ptClip, true);
    Paths result;
    // Subject and clip use the same fill rule, so overlaps inside either input are resolved the
    // same way.
    clipper.Execute(type, result, fill, fill);
    // The result is complete before the swap, so out may be the same vector as a or b.
    out.swap(result);
}

void offsetOnce(const Paths& paths, int delta, ClipperLib::EndType end, Paths& out) {
    ClipperLib::ClipperOffset offsetter(kMiterLimit, kArcTolerance);
    offsetter.AddPaths(paths, ClipperLib::jtMiter, end);
    Paths result;
    // Delta is in path units (micrometres); a negative value shrinks closed polygons.
    offsetter.Execute(result, static_cast<double>(delta));
    out.swap(result);
}

double cross(const IntPoint& o, const IntPoint& a, const IntPoint& b) {
    return (static_cast<double>(a.X) - static_cast<double>(o.X)) *
               (static_cast<double>(b.Y) - static_cast<double>(o.Y)) -
           (static_cast<double>(a.Y) - static_cast<double>(o.Y)) *
               (static_cast<double>(b.X) - static_cast<double>(o.X));
}

double distance2(const IntPoint& a, const IntPoint& b) {
    const double dx = static_cast<double>(a.X) - static_cast<double>(b.X);
    const double dy = static_cast<double>(a.Y) - static_cast<double>(b.Y);
    return dx * dx + dy * dy;
}

} // namespace

void Polygon::difference(const Paths& a, const Paths& b, Paths& out) {
    boolean(ClipperLib::ctDifference, ClipperLib::pftEvenOdd, a, &b, out);
}

void Polygon::intersect(const Paths& a, const Paths& b, Paths& out) {
    boolean(ClipperLib::ctIntersection, ClipperLib::pftEvenOdd, a, &b, out);
}

void Polygon::union_(const Paths& a, const Paths& b, Paths& out) {
    boolean(ClipperLib::ctUnion, ClipperLib::pftNonZero, a, &b, out);
}

void Polygon::union_(const Paths& a, Paths& out) {
    boolean(ClipperLib::ctUnion, ClipperLib::pftNonZero, a, nullptr, out);
}

void Polygon::offset(const Paths& paths, int delta, Paths& out) {
    offsetOnce(paths, delta, ClipperLib::etClosedPolygon, out);
}

void Polygon::offset(const Paths& paths, int delta1, int delta2, Paths& out) {
    offsetOnce(paths, delta1, ClipperLib::etClosedPolygon, out);
    // Here out is both the input and the output of the second pass. This works because offsetOnce
    // reads all of its input before swapping.
    offsetOnce(out, delta2, ClipperLib::etClosedPolygon, out);
}

void Polygon::offset(const Path& path, int delta, Paths& out) {
    // etClosedLine offsets the ring as a line on both sides, giving a band rather than a grown or
    // shrunk area.
    offsetOnce(Paths{path}, delta, ClipperLib::etClosedLine, out);
}

void Polygon::split(const Paths& paths, std::vector<Part>& out) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    // The non-zero union merges overlapping inputs first, so each part comes out with one outer
    // boundary and disjoint holes.
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    splitPolyTree(tree, out);
}

void Polygon::offsetParts(const Paths& paths, int delta, std::vector<Part>& out) {
    ClipperLib::ClipperOffset offsetter(kMiterLimit, kArcTolerance);
    offsetter.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    offsetter.Execute(tree, static_cast<double>(delta));
    splitPolyTree(tree, out);
}

void Polygon::splitPolyTree(const ClipperLib::PolyNode& node, std::vector<Part>& out) {
    // The root's children are outer boundaries and their children are holes. A hole's children are
    // outer boundaries again, which is why the recursion on the hole collects islands as parts of
    // their own.
    for (const ClipperLib::PolyNode* outer : node.Childs) {
        Part part;
        part.reserve(1 + outer->Childs.size());
        part.push_back(outer->Contour);
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            part.push_back(hole->Contour);
            splitPolyTree(*hole, out);
        }
        out.push_back(std::move(part));
    }
}

bool Polygon::isPointInPolygon(const Path& path, const IntPoint& p) {
    // Clipper returns 1 inside, -1 on the boundary and 0 outside, so the boundary passes.
    return ClipperLib::PointInPolygon(p, path) != 0;
}

bool Polygon::isPointInPart(const Part& part, const IntPoint& p) {
    // A point on a hole's edge counts as inside the hole, so it is reported outside the part.
    if (part.empty() || !isPointInPolygon(part.front(), p))
        return false;
    for (size_t i = 1; i < part.size(); ++i)
        if (isPointInPolygon(part[i], p))
            return false;
    return true;
}

bool Polygon::isPointInPolygons(const Paths& paths, const IntPoint& p) {
    // The paths are re-split on every query, which costs a full union each time.
    std::vector<Part> parts;
    split(paths, parts);
    for (const Part& part : parts)
        if (isPointInPart(part, p))
            return true;
    return false;
}

AABB2i Polygon::aabb(const Path& path) {
    AABB2i box;
    for (const IntPoint& p : path)
        box.merge(p);
    return box;
}

AABB2i Polygon::aabb(const Paths& paths) {
    AABB2i box;
    for (const Path& path : paths)
        for (const IntPoint& p : path)
            box.merge(p);
    return box;
}

// Equals cross(b − a, c − a). For a(0,0), b(1,0), c(0,1) it gives 1·1 − 0·0 = 1, so it is positive
// when c lies left of a→b.
double Polygon::signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c) {
    return (static_cast<double>(c.Y) - static_cast<double>(a.Y)) *
               (static_cast<double>(b.X) - static_cast<double>(a.X)) -
           (static_cast<double>(c.X) - static_cast<double>(a.X)) *
               (static_cast<double>(b.Y) - static_cast<double>(a.Y));
}

float Polygon::length(const Path& path, bool closed) {
    if (path.size() < 2)
        return 0.0f;
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        total += static_cast<float>(std::sqrt(distance2(path[i - 1], path[i])));
    if (closed)
        total += static_cast<float>(std::sqrt(distance2(path.back(), path.front())));
    return total;
}

// The do-while steps at least once, so from == to walks the whole ring. For n = 4, from 3 to 1, it
// adds the segments 3→0 and 0→1.
float Polygon::length(const Path& path, size_t from, size_t to) {
    const size_t n = path.size();
    if (n < 2 || from >= n || to >= n)
        return 0.0f;
    float total = 0.0f;
    size_t i = from;
    do {
        const size_t next = (i + 1) % n;
        total += static_cast<float>(std::sqrt(distance2(path[i], path[next])));
        i = next;
    } while (i != to);
    return total;
}

// Compacts in place and keeps the order of the survivors; swapping avoids copying point vectors.
void Polygon::removeInvalidPath(Paths& paths, size_t minPoints) {
    size_t kept = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].size() < minPoints)
            continue;
        if (kept != i)
            paths[kept].swap(paths[i]);
        ++kept;
    }
    paths.resize(kept);
}

void Polygon::removeTinyPolygon(Paths& paths, double minArea) {
    size_t kept = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The absolute value treats holes and outer boundaries alike.
        if (std::fabs(ClipperLib::Area(paths[i])) < minArea)
            continue;
        if (kept != i)
            paths[kept].swap(paths[i]);
        ++kept;
    }
    paths.resize(kept);
}

void Polygon::optimizePolygon(Path& path, int areaTol, int distTol) {
    const size_t n = path.size();
    if (n < 3)
        return;
    const double areaLimit = static_cast<double>(areaTol) * static_cast<double>(areaTol);
    const double distLimit = static_cast<double>(distTol) * static_cast<double>(distTol);
    std::vector<bool> removed(n, false);
    bool changed = false;
    bool stoppedInRemoval = false;

    // The anchor is the last kept point. It starts at the last vertex so the first candidate is
    // judged across the closing edge. Point i is the candidate and h is the next unflagged point
    // after it.
    size_t anchor = n - 1;
    size_t i = 0;
    size_t h = 1;
    // The next point not yet dropped after `k`, wrapping round.
    auto nextKept = [&](size_t k) {
        do {
            k = (k + 1) % n;
        } while (removed[k] && k != anchor);
        return k;
    };
    // Drops point i and moves on; false when the pass has to stop.
    auto dropCurrent = [&]() {
        removed[i] = true;
        if (++i >= n)
            return false;
        h = nextKept(h);
        // The pass ends when i runs off the end or the lookahead has wrapped round to the anchor.
        return h != anchor;
    };

    while (i < n) {
        const IntPoint& p = path[anchor];
        // A run of points whose deviations add up to less than the tolerance
        // goes, so a long gentle curve is not flattened point by point.
        double area = std::fabs(cross(p, path[i], path[h]));
        bool dropped = false;
        while (area < areaLimit) {
            dropped = true;
            if (!dropCurrent()) {
                stoppedInRemoval = true;
                break;
            }
            area += std::fabs(cross(p, path[i], path[h]));
        }
        if (stoppedInRemoval)
            break;
        changed = changed || dropped;
        // Points crowding the anchor, and the tip of a spike whose base is
        // narrower than areaTol.
        while (distance2(path[i], p) < distLimit || distance2(path[h], p) < areaLimit) {
            changed = true;
            if (!dropCurrent()) {
                stoppedInRemoval = true;
                break;
            }
        }
        if (stoppedInRemoval)
            break;
        h = nextKept(h);
        // The next kept point has come back to the anchor, so every point has been judged.
        if (h == anchor)
            break;
        // The kept candidate becomes the new anchor, and h is already the point after the new i.
        anchor = i;
        ++i;
    }
    if (stoppedInRemoval || changed)
        removeInvalidPoint(path, removed, areaTol);
}

void Polygon::removeInvalidPoint(Path& path, const std::vector<bool>& removed, int areaTol) {
    size_t kept = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // A point with no flag (a flag vector shorter than the path) is kept.
        if (i < removed.size() && removed[i])
            continue;
        path[kept++] = path[i];
    }
    path.resize(kept);
    const double limit = static_cast<double>(areaTol) * static_cast<double>(areaTol);
    // Only a two-point path is measured here. Paths with fewer than three points are removed later
    // by optimizePolygons.
    if (path.size() == 2 && distance2(path[0], path[1]) < limit)
        path.clear();
}

void Polygon::optimizePolygons(Paths& paths, int areaTol, int distTol) {
    for (Path& path : paths)
        optimizePolygon(path, areaTol, distTol);
    // Also removes the paths that removeInvalidPoint emptied.
    removeInvalidPath(paths, 3);
}

} // namespace support
