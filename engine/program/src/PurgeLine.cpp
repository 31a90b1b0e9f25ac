/*
 * Places a wipe machine's purge line clear of the first layer. purgeLineOf turns a wipe setting
 * and the plate into one straight line. placePurgeLine tries that line and its mirrored places in
 * turn, measuring each against every first-layer move through distanceToLine.
 */
#include "engine/program/src/PurgeLine.h"

#include <algorithm>
#include <cmath>

namespace qxslicer {

namespace {

// Room left between the purge line's strand and a strand of the print.
constexpr double kPurgeGap = 1.0;

// Projects the point onto the segment, clamped to its ends; a zero-length segment gives the
// distance to its one point.
double pointToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) {
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
    }
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The shortest distance between a move and the horizontal line from (x0, y)
// to (x1, y).
double distanceToLine(const double* move, const PurgeLine& line) {
    const double lo = std::min(line.x0, line.x1);
    const double hi = std::max(line.x0, line.x1);
    const double ax = move[0], ay = move[1], bx = move[2], by = move[3];
    // The move crosses the line's height within its ends.
    if ((ay - line.y) * (by - line.y) <= 0 && ay != by) {
        const double x = ax + (bx - ax) * (line.y - ay) / (by - ay);
        if (x >= lo && x <= hi) {
            return 0;
        }
    }
    // Segments that do not cross are nearest at an end of one of them, so these four distances
    // cover the rest, including a move that lies along the line's height.
    return std::min({pointToSegment(ax, ay, lo, line.y, hi, line.y),
                     pointToSegment(bx, by, lo, line.y, hi, line.y),
                     pointToSegment(lo, line.y, ax, ay, bx, by),
                     pointToSegment(hi, line.y, ax, ay, bx, by)});
}

bool isClear(const PurgeLine& line, double room, const std::vector<double>& firstLayer) {
    for (std::size_t i = 0; i + 3 < firstLayer.size(); i += 4) {
        if (distanceToLine(&firstLayer[i], line) < room) {
            return false;
        }
    }
    return true;
}

} // namespace

PurgeLine purgeLineOf(const RewriteSettings& s, const RewriteSettings::WipeLine& wipe) {
    const double halfX = s.size[0] / 2.0;
    const double halfY = s.size[1] / 2.0;
    // Example: a 200 mm plate and a 250 mm wipe give 180 mm; a length not above zero leaves both
    // ends at 0, so the line is not laid.
    const double length = std::min<double>(wipe.length, 2.0 * halfX - 20.0);
    PurgeLine line;
    if (!(length > 0)) {
        return line;
    }
    line.x0 = s.center[0] + (wipe.atMinX ? -halfX + 10.0 : halfX - 10.0);
    line.x1 = line.x0 + (wipe.atMinX ? length : -length);
    line.y = s.center[1] + (wipe.atMinY ? -halfY + 3.0 : halfY - 3.0);
    return line;
}

PurgePlacement placePurgeLine(const RewriteSettings& s, const std::vector<double>& firstLayer) {
    // Example: a 0.8 mm wipe and a 0.4 mm path need 0.4 + 0.2 + 1 = 1.6 mm.
    const double room = s.wipe.width / 2.0 + s.pathWidth / 2.0 + kPurgeGap;
    PurgePlacement own;
    own.wipe = s.wipe;
    own.line = purgeLineOf(s, s.wipe);
    // The length ignores edge and end, so no other place would be laid either; the result is not
    // laid but still marked clear.
    if (!own.line.laid()) {
        return own;
    }
    // The settings' place, its other end, then the other edge's two ends.
    const bool flips[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& flip : flips) {
        PurgePlacement p;
        p.wipe = s.wipe;
        p.wipe.atMinX = flip[0] ? !s.wipe.atMinX : s.wipe.atMinX;
        p.wipe.atMinY = flip[1] ? !s.wipe.atMinY : s.wipe.atMinY;
        p.line = purgeLineOf(s, p.wipe);
        if (isClear(p.line, room, firstLayer)) {
            return p;
        }
    }
    own.clear = false;
    return own;
}

} // namespace qxslicer
