// The support points of SupportLayout: rings of points on wide overhangs,
// corners, thin strips along their medial axis, islands, thinning, and the
// update of the areas above each new point.
#include "support/src/SupportLayout.h"

#include "qxmesh/src/Log.h"
#include "support/src/BoostGeo.h"
#include "support/src/GenerationStop.h"
#include "support/src/MedialAxis.h"
#include "support/src/RequestCheck.h"
#include "support/src/SupportParam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace support {

namespace {

// Only the degree conversion in angleBetween uses this value.
const double kPi = 3.1415927410125732; // single-precision pi, as the angles were tuned
const double kCornerAngle = 170.0;     // degrees; a turn this flat is no corner
const int kLapBand = 10;               // micrometres either side of a part's outline

// Squared distance, computed in double so the difference and its square of large coordinates
// cannot overflow the integer type; callers compare it with squared thresholds, which avoids a
// square root.
double distance2(const IntPoint& a, const IntPoint& b) {
    const double dx = double(a.X) - double(b.X), dy = double(a.Y) - double(b.Y);
    return dx * dx + dy * dy;
}

// The angle between two vectors in degrees; a zero vector has no direction,
// so it makes no corner (returns 180). The cosine is clamped: rounding puts
// it just outside [-1, 1] for collinear points.
double angleBetween(double ax, double ay, double bx, double by) {
    const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
    if (la == 0.0 || lb == 0.0)
        return 180.0;
    const double c = std::max(-1.0, std::min(1.0, (ax * bx + ay * by) / (la * lb)));
    // acos gives 0 to pi, so the result runs from 0 (same direction) to 180 (opposite). Example:
    // (1,0) and (0,1) give c = 0 and 90 degrees.
    return std::acos(c) * 180.0 / kPi;
}

// A one-point path with only x and y set; the layer, model index and normal are filled in by the
// layer loop in makeSupportPoint(SupportArea&).
SupportPath newPath(const IntPoint& p) {
    SupportPath path;
    SupportPoint point;
    point.x = p.X;
    point.y = p.Y;
    path.points.push_back(point);
    return path;
}

} // namespace

// A refused request logs a warning and appends nothing to paths. initParam must run first: the
// cleaning, the areas and the points all read the fields it derives.
void SupportLayout::makeLayout(const SliceData& slices, const SupportParam& param,
                               const std::vector<qxmesh::AABB>& boxes,
                               std::vector<SupportPath>& paths) {
    std::string reason;
    if (!checkSupportParam(param, reason)) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "[%s] support request refused: %s\n",
                      "src/SupportLayout", reason.c_str());
        return;
    }
    initParam(param, boxes);
    SupportArea area;
    {
        // Scoped so the cleaned outlines are destroyed before the points are placed; only the
        // areas are needed from here on.
        SliceData cleaned;
        preProcessSliceData(slices, cleaned);
        makeSupportArea(cleaned, area);
    }
    makeSupportPoint(area, paths);
}

// Layers go bottom-up and layer 0 is skipped. The order matters: each layer's points trim the
// areas of the layers above it, so a layer must be finished before any higher layer is read.
void SupportLayout::makeSupportPoint(SupportArea& area, std::vector<SupportPath>& paths) {
    const size_t n = area.layers.size();
    if (n < 2)
        return;
    for (size_t i = 1; i < n; ++i) {
        int32_t layerCount = 0;
        for (ModelArea& model : area.layers[i]) {
            for (PartArea& part : model.parts) {
                checkStop();
                if (part.area.empty())
                    continue;
                // The k paths just appended are the tail of paths; the loop below tags them with
                // this layer, the model and a downward normal.
                const int32_t k = makeSupportPoint(part.area, part.info, paths);
                for (size_t p = paths.size() - size_t(k); p < paths.size(); ++p) {
                    paths[p].points.front().layer = int32_t(i);
                    paths[p].modelIndex = model.modelIndex;
                    paths[p].normal = qxmesh::Vector3(0, 0, -1);
                }
                layerCount += k;
            }
        }
        // Thins the whole layer's points at once, across parts and models, and returns how many
        // remain at the tail. updateSupportedArea must get that count, not layerCount, or it would
        // read paths from earlier layers.
        const int32_t kept = removeOvercloseTailPoints(paths, layerCount, postWidth);
        updateSupportedArea(area, int32_t(i), paths, kept);
        // Linear from pointProgressBegin to progressEnd over layers 1 to n-1. Example: begin 60,
        // end 100, n = 11, i = 5 gives 60 + 40 * 5 / 10 = 80.
        report(pointProgressBegin + (progressEnd - pointProgressBegin) * int(i) / int(n - 1));
    }
}

int32_t SupportLayout::makeSupportPoint(const Paths& area, PartInfo& info,
                                        std::vector<SupportPath>& paths) {
    Paths inner;
    // Shrinking by tipRadius or halfRingSpacing tests whether the area has any room for a ring; if
    // nothing is left, the area is thin everywhere and is handled only as a thin area.
    Polygon::offset(area, thinAreaSections ? -tipRadius : -halfRingSpacing, inner);
    if (inner.empty())
        return makeOuterThinAreaSupportPoint(area, info, paths, false);
    int32_t count = 0;
    Paths ring, grown, rest;
    for (;;) {
        // Each pass takes the current inner region through the two offsets and places points on
        // the resulting ring outlines, moving inward until nothing is left.
        Polygon::offset(inner, -halfRingSpacing, halfRingSpacing, ring);
        if (ring.empty())
            break;
        // grown is the band the ring's points are taken to cover; what the difference leaves
        // outside it gets thin-area points.
        Polygon::offset(ring, halfRingSpacing + (thinAreaSections ? 0 : tipRadius), grown);
        if (count == 0) {
            // The outermost ring; what lies between it and the area's edge is
            // a thin leftover along the rim.
            count = makeOuterPolygonsSupportPoint(ring, paths);
            // The first ring's leftovers lie along the area's real edge, so they go to the outer
            // thin-area placement, which can use the part's outline. Later leftovers lie inside
            // and use the medial axis only.
            Polygon::difference(area, grown, rest);
            count += makeOuterThinAreaSupportPoint(rest, info, paths, false);
        } else {
            for (const Path& polygon : ring)
                count += makePolygonSupportPoint(polygon, paths);
            Polygon::difference(inner, grown, rest);
            count += makeInnerThinAreaSupportPoint(rest, paths);
        }
        // The next ring lies ringSpacing further in. When that is empty, a half-spacing shrink
        // keeps any centre too narrow for a ring, and the loop stops.
        Polygon::offset(ring, -ringSpacing, inner);
        if (inner.empty()) {
            Polygon::offset(ring, -halfRingSpacing, inner);
            break;
        }
    }
    // Reached with count 0 only when the first ring was empty: then the whole area falls back to
    // outer thin-area placement.
    if (!inner.empty()) {
        if (count > 0)
            count += makeInnerThinAreaSupportPoint(inner, paths);
        else
            count = makeOuterThinAreaSupportPoint(area, info, paths, false);
    }
    return count;
}

int32_t SupportLayout::makeOuterPolygonsSupportPoint(const Paths& polygons,
                                                     std::vector<SupportPath>& paths) {
    int32_t total = 0;
    std::vector<size_t> corners;
    for (const Path& polygon : polygons) {
        const size_t n = polygon.size();
        if (n == 0)
            continue;
        corners.clear();
        // Vertices whose incoming edge is shorter than postWidth are skipped, so dense short edges
        // on curves do not each become a corner.
        const double minEdge2 = double(postWidth) * double(postWidth);
        for (size_t k = 0; k < n; ++k) {
            const IntPoint& p = polygon[(k + n - 1) % n];
            const IntPoint& v = polygon[k];
            const IntPoint& s = polygon[(k + 1) % n];
            if (distance2(p, v) < minEdge2)
                continue;
            // The turn against the chord from the predecessor to the successor.
            const double angle = angleBetween(double(p.X - v.X), double(p.Y - v.Y),
                                              double(s.X - p.X), double(s.Y - p.Y));
            // The angle is between v to p and p to s. Collinear, evenly spaced points give 180,
            // which is no corner; p(0,0), v(10,0), s(10,10) give cos = -0.707 and 135, which is a
            // corner and gets a point at v at once.
            if (angle < kCornerAngle) {
                paths.push_back(newPath(v));
                corners.push_back(k);
            }
        }
        // A polygon with no corners is given evenly spaced points around its whole length.
        if (corners.empty()) {
            total += makePolygonSupportPoint(polygon, paths);
            continue;
        }
        int32_t count = int32_t(corners.size());
        for (size_t c = 0; c < corners.size(); ++c) {
            const size_t from = corners[c], to = corners[(c + 1) % corners.size()];
            const float len = Polygon::length(polygon, from, to);
            // Points between each pair of consecutive corners, wrapping from the last corner to
            // the first, spaced evenly. Example: pointSpacing 1000, halfSpacing 500, len 2600
            // gives int(3100 / 1000 - 1) = 2 points, 866.7 apart; the corners themselves already
            // have points.
            const int32_t between =
                int32_t((float(halfSpacing) + len) / float(pointSpacing) - 1.0f);
            if (between > 0)
                count +=
                    dumpSupportPoint(polygon, from, 0.0f, len / float(between + 1), between, paths);
        }
        total += count;
    }
    return total;
}

int32_t SupportLayout::makeInnerPolygonsSupportPoint(const Paths& polygons,
                                                     std::vector<SupportPath>& paths) {
    int32_t count = 0;
    for (const Path& polygon : polygons)
        count += makePolygonSupportPoint(polygon, paths);
    return count;
}

int32_t SupportLayout::makePolygonSupportPoint(const Path& contour,
                                               std::vector<SupportPath>& paths) {
    if (contour.empty())
        return 0;
    const float len = Polygon::length(contour, true);
    // Example: len 4000, pointSpacing 1000, halfSpacing 500 give n = 4. The offset -len/n makes
    // the first point land on vertex 0, then one every 1000. With n of 0 or 1 there is a single
    // point at the first vertex.
    const int32_t n = int32_t((float(halfSpacing) + len) / float(pointSpacing));
    if (n > 1)
        return dumpSupportPoint(contour, 0, -len / float(n), len / float(n), n, paths);
    paths.push_back(newPath(contour.front()));
    return 1;
}

int32_t SupportLayout::makePathSupportPoint(const Path& contour, size_t start, size_t end, float s,
                                            float t, std::vector<SupportPath>& paths) {
    if (contour.size() < 2)
        return 0;
    const float len = Polygon::length(contour, start, end);
    const float reach = float(halfSpacing) + len;
    const float spacing = float(pointSpacing);
    if (s >= 0 && t >= 0) {
        // Both ends get points, at s and at len - t. Example: len 3000, s = t = 500, spacing 1000,
        // halfSpacing 500 give n = int(2500 / 1000 + 1) = 3 and step 1000, so points at 500, 1500
        // and 2500.
        const int32_t n = int32_t((reach - s - t) / spacing + 1.0f);
        if (n > 1) {
            const float step = (len - s - t) / float(n - 1);
            return dumpSupportPoint(contour, start, s - step, step, n, paths);
        }
        // Shorter than its margins: one point in the middle.
        return dumpSupportPoint(contour, start, 0.0f, len / 2, 1, paths);
    }
    if (s >= 0) {
        // A point at s, then every step; the last point stops one step short of the end, where a
        // corner already has its point.
        const int32_t n = int32_t((reach - s) / spacing);
        if (n < 1)
            return 0;
        const float step = (len - s) / float(n);
        return dumpSupportPoint(contour, start, s - step, step, n, paths);
    }
    if (t >= 0) {
        // The first point lies one step past the corner at the start, and the last lies at len -
        // t.
        const int32_t n = int32_t((reach - t) / spacing);
        if (n < 1)
            return 0;
        return dumpSupportPoint(contour, start, 0.0f, (len - t) / float(n), n, paths);
    }
    // Corners at both ends: only points strictly between them, as in the polygon case.
    const int32_t n = int32_t(reach / spacing - 1.0f);
    if (n < 1)
        return 0;
    return dumpSupportPoint(contour, start, 0.0f, len / float(n + 1), n, paths);
}

int32_t SupportLayout::makeOuterPathSupportPoint(const Path& contour, size_t a, size_t z,
                                                 int32_t margin, std::vector<SupportPath>& paths) {
    const size_t n = contour.size();
    if (n == 0)
        return 0;
    const float b = float(margin);
    // A single segment has no interior vertex that could be a corner.
    if ((a + 1) % n == z)
        return makePathSupportPoint(contour, a, z, b, b, paths);
    const double minEdge2 = double(postWidth) * double(postWidth);
    std::vector<size_t> corners;
    int32_t count = 0;
    for (size_t k = (a + 1) % n; k != z; k = (k + 1) % n) {
        const IntPoint& p = contour[(k + n - 1) % n];
        const IntPoint& v = contour[k];
        const IntPoint& s = contour[(k + 1) % n];
        // Unlike the polygon version, the angle is taken at v between its two edges (a straight
        // run gives 180, a right angle 90), and a vertex is skipped only when both of its edges
        // are shorter than postWidth.
        if (distance2(p, v) < minEdge2 && distance2(v, s) < minEdge2)
            continue;
        // The angle at the vertex between its two edges.
        const double angle = angleBetween(double(p.X - v.X), double(p.Y - v.Y), double(s.X - v.X),
                                          double(s.Y - v.Y));
        if (angle < kCornerAngle) {
            paths.push_back(newPath(v));
            corners.push_back(k);
            ++count;
        }
    }
    if (corners.empty())
        return makePathSupportPoint(contour, a, z, b, b, paths);
    // The stretch from the path's start to its first corner gets margin b at the free start and
    // none at the corner; it is skipped when the two lie within postWidth of each other in a
    // straight line.
    if (distance2(contour[a], contour[corners.front()]) > minEdge2)
        count += makePathSupportPoint(contour, a, corners.front(), b, -1.0f, paths);
    for (size_t c = 0; c + 1 < corners.size(); ++c) {
        const float len = Polygon::length(contour, corners[c], corners[c + 1]);
        const int32_t between = int32_t((float(halfSpacing) + len) / float(pointSpacing) - 1.0f);
        if (between > 0)
            count += dumpSupportPoint(contour, corners[c], 0.0f, len / float(between + 1), between,
                                      paths);
    }
    if (distance2(contour[corners.back()], contour[z]) > minEdge2)
        count += makePathSupportPoint(contour, corners.back(), z, -1.0f, b, paths);
    return count;
}

int32_t SupportLayout::dumpSupportPoint(const Path& contour, size_t start, float offset, float step,
                                        int32_t count, std::vector<SupportPath>& paths) {
    const size_t n = contour.size();
    if (count < 1 || n < 2 || !(step > 0.0f))
        return 0;
    // The walk places a point while position + step <= g + 10, so a point may fall up to 10 past a
    // segment's end; its scale along the segment is then slightly above 1, which extends it along
    // that segment's line.
    const double allowance = double(step - 10.0f); // a point may land 10 um past a segment end
    double position = offset;
    int32_t placed = 0;
    size_t j = start % n;
    // One lap at most: a closed contour wraps once, an open path ends earlier.
    for (size_t walked = 0; walked < n && placed < count; ++walked) {
        const IntPoint& from = contour[j];
        const IntPoint& to = contour[(j + 1) % n];
        const double g = std::sqrt(distance2(from, to));
        if (g > 0.0) {
            // position is the distance along the current segment of the last point placed,
            // negative before the first point. Subtracting g after each segment carries the
            // remainder into the next one, so spacing continues across vertices.
            while (g - position >= allowance && placed < count) {
                position += step;
                const IntPoint delta(to.X - from.X, to.Y - from.Y);
                const IntPoint along = delta * (position / g);
                paths.push_back(newPath(IntPoint(from.X + along.X, from.Y + along.Y)));
                ++placed;
            }
            position -= g;
        }
        j = (j + 1) % n;
    }
    return placed;
}

template <class Place>
int32_t SupportLayout::axisPoints(const Paths& part, int32_t pruneLength,
                                  std::vector<SupportPath>& paths, Place place) {
    MedialAxis axis;
    Paths lines;
    axis.construct(part, pruneLength, lines);
    // With fewer than three rings the points go straight into paths. Note that the thinning below
    // returns the count unchanged when thinAreaSections is set.
    if (part.size() < 3) {
        int32_t count = 0;
        for (size_t j = 0; j < lines.size(); ++j)
            count += place(lines[j], j, paths);
        return count;
    }
    // Many holes: the axis branches crowd each other, so thin the points first.
    std::vector<SupportPath> own;
    for (size_t j = 0; j < lines.size(); ++j)
        place(lines[j], j, own);
    // All points of this part's axis lines are thinned together with radius halfSpacing before
    // they are appended.
    const int32_t kept = removeOvercloseTailPoints(own, int32_t(own.size()), halfSpacing);
    paths.insert(paths.end(), own.begin(), own.end());
    return kept;
}

int32_t SupportLayout::makeOuterThinAreaSupportPoint(const Paths& polygons, PartInfo& info,
                                                     std::vector<SupportPath>& paths,
                                                     bool treatAsRim) {
    std::vector<Part> parts;
    Polygon::split(polygons, parts);
    int32_t total = 0;
    Paths sections;
    for (const Part& part : parts) {
        // With sections off, every part is given points along its medial axis, with margin
        // halfRingSpacing at both ends of each line.
        if (!thinAreaSections) {
            total += axisPoints(part, pointSpacing, paths,
                                [this](const Path& line, size_t, std::vector<SupportPath>& out) {
                                    return makeOuterPathSupportPoint(line, 0, line.size() - 1,
                                                                     halfRingSpacing, out);
                                });
            continue;
        }
        // treatAsRim is true when called from the isolated placement on its core, which stops that
        // call from coming back here.
        if (!treatAsRim && info.isolated) {
            total += makeOuterIsolatedPartSupportPoint(part, info, paths);
            continue;
        }
        int32_t count = 0;
        for (const Path& polygon : part) {
            sections.clear();
            // sections are the stretches of this ring that run within the 10 micrometre band of
            // the part's own outline, so points follow the real edge rather than edges left by the
            // subtraction.
            findLappedSection(polygon, info, sections);
            for (const Path& section : sections)
                if (!section.empty())
                    count += makeOuterPathSupportPoint(section, 0, section.size() - 1, halfSpacing,
                                                       paths);
        }
        // No stretch touches the outline, or none got a point: the part falls back to medial-axis
        // placement.
        if (count == 0)
            count = makeInnerThinAreaSupportPoint(part, paths);
        total += count;
    }
    return total;
}

int32_t SupportLayout::makeInnerThinAreaSupportPoint(const Paths& polygons,
                                                     std::vector<SupportPath>& paths) {
    Paths area;
    // The offsets by -cleanDistance then cleanDistance, followed by optimizePolygons, drop
    // slivers; a strip that disappears gets no points.
    Polygon::offset(polygons, -cleanDistance, cleanDistance, area);
    Polygon::optimizePolygons(area, cleanDistance, 10);
    if (area.empty())
        return 0;
    std::vector<Part> parts;
    Polygon::split(area, parts);
    int32_t count = 0;
    for (const Part& part : parts) {
        count += axisPoints(part, halfSpacing, paths,
                            [this](const Path& line, size_t j, std::vector<SupportPath>& out) {
                                // The first axis line starts with margin tipRadius and later lines
                                // with halfSpacing; every line ends with margin tipRadius. Both
                                // margins are non-negative, so both ends of a line get points.
                                const float start = j == 0 ? float(tipRadius) : float(halfSpacing);
                                return makePathSupportPoint(line, 0, line.size() - 1, start,
                                                            float(tipRadius), out);
                            });
    }
    return count;
}

int32_t SupportLayout::makeOuterIsolatedPartSupportPoint(const Paths& polygons, PartInfo& info,
                                                         std::vector<SupportPath>& paths) {
    Paths core, rest;
    // core is what stableOffsetRemove keeps at postRadius. It gets rim placement; the rest of the
    // part, outside core grown by halfSpacing, gets medial-axis points with margin tipRadius.
    stableOffsetRemove(polygons, postRadius, core);
    int32_t count = 0;
    if (!core.empty()) {
        Paths grown;
        Polygon::offset(core, halfSpacing, grown);
        Polygon::difference(polygons, grown, rest);
        count = makeOuterThinAreaSupportPoint(core, info, paths, true);
    } else {
        rest = polygons;
    }
    Polygon::optimizePolygons(rest, cleanDistance, 10);
    std::vector<Part> parts;
    Polygon::split(rest, parts);
    for (const Part& part : parts) {
        count += axisPoints(part, halfSpacing, paths,
                            [this](const Path& line, size_t, std::vector<SupportPath>& out) {
                                return makeOuterPathSupportPoint(line, 0, line.size() - 1,
                                                                 tipRadius, out);
                            });
    }
    return count;
}

void SupportLayout::findLappedSection(const Path& contour, PartInfo& info, Paths& sections) const {
    // The bands are built once per part on first use and kept in info, so later thin areas of the
    // same part reuse them.
    if (info.expandedPolygons.empty()) {
        Paths band;
        for (const Path& ring : info.polygons) {
            Polygon::offset(ring, kLapBand, band);
            Polygon::split(band, info.expandedPolygons);
        }
    }
    if (contour.empty())
        return;
    Path closed = contour;
    // Repeating the first vertex closes the ring, so the closing edge is also tested against the
    // bands.
    closed.push_back(contour.front());
    BoostGeo::intersectLinestrPolys(closed, info.expandedPolygons, sections);
}

int32_t SupportLayout::removeOvercloseTailPoints(std::vector<SupportPath>& paths, int32_t newest,
                                                 int64_t minDistance) const {
    // With thinAreaSections set, nothing is thinned and the count comes back unchanged.
    if (newest <= 0 || thinAreaSections)
        return newest;
    const size_t n = size_t(newest);
    const size_t base = paths.size() - n;
    auto d2 = [&](size_t a, size_t b) {
        const SupportPoint& p = paths[base + a].points.front();
        const SupportPoint& q = paths[base + b].points.front();
        const double dx = double(p.x - q.x), dy = double(p.y - q.y);
        return dx * dx + dy * dy;
    };
    // The walk of the distance matrix, with distances computed as needed:
    // memory stays linear in the points.
    const double limit = double(minDistance) * double(minDistance);
    std::vector<uint8_t> removed(n, 0), visited(n, 0);
    size_t u = 0;
    // A greedy walk from the first tail point: every point within minDistance of the current one
    // is removed, then the walk moves to the nearest point not removed or visited. The first point
    // can never be removed, because any point near it was removed before it could become current.
    for (;;) {
        for (size_t v = 0; v < n; ++v)
            if (v != u && !removed[v] && d2(u, v) < limit)
                removed[v] = 1;
        size_t next = n;
        double best = 0;
        for (size_t v = 0; v < n; ++v) {
            if (v == u || removed[v] || visited[v])
                continue;
            const double d = d2(u, v);
            if (next == n || d < best) {
                best = d;
                next = v;
            }
        }
        if (next == n)
            break;
        visited[next] = 1;
        u = next;
    }
    // The survivors are moved forward in their original order and paths is shrunk, so the kept
    // points are again the tail.
    size_t kept = 0;
    for (size_t v = 0; v < n; ++v) {
        if (removed[v])
            continue;
        if (kept != v)
            paths[base + kept] = std::move(paths[base + v]);
        ++kept;
    }
    paths.resize(base + kept);
    return int32_t(kept);
}

void SupportLayout::updateSupportedArea(SupportArea& area, int32_t layer,
                                        const std::vector<SupportPath>& paths,
                                        int32_t newest) const {
    if (newest <= 0 || layerThickness <= 0)
        return;
    // Integer division: a point reaches the layers within halfSpacing above it. Example:
    // halfSpacing 1000, layerThickness 50 gives 20 layers; a halfSpacing below layerThickness
    // gives 0, and nothing is trimmed.
    const int32_t reach = halfSpacing / layerThickness;
    const int32_t islandReach = postRadius / layerThickness;
    const int32_t lastLayer = int32_t(area.layers.size()) - 1;
    Paths big, small;
    for (size_t p = paths.size() - size_t(newest); p < paths.size(); ++p) {
        // Each point trims the areas of the layers it reaches: many cuts
        // for a layer of a large model.
        checkStop();
        const SupportPoint& point = paths[p].points.front();
        big.clear();
        small.clear();
        // Ordinary areas lose a square of half side 1.5 halfSpacing (3000 wide for halfSpacing
        // 1000). Isolated parts lose only a postRadius square, and only within postRadius /
        // layerThickness layers.
        makeSupportedPolygon(point, int64_t(double(halfSpacing) * 1.5), big);
        makeSupportedPolygon(point, postRadius, small);
        const AABB2i bigBox = Polygon::aabb(big), smallBox = Polygon::aabb(small);
        for (int32_t j = 1; j <= reach && layer + j <= lastLayer; ++j) {
            for (ModelArea& model : area.layers[size_t(layer + j)]) {
                for (PartArea& part : model.parts) {
                    if (part.area.empty())
                        continue;
                    const bool island = part.info.isolated;
                    if (island && j > islandReach)
                        continue;
                    // A square that misses the area's box changes nothing.
                    const AABB2i partBox = Polygon::aabb(part.area);
                    const AABB2i& square = island ? smallBox : bigBox;
                    if (square.maxX < partBox.minX || partBox.maxX < square.minX ||
                        square.maxY < partBox.minY || partBox.maxY < square.minY)
                        continue;
                    trimSupported(part.area, island ? small : big);
                }
            }
        }
    }
}

void SupportLayout::trimSupported(Paths& area, const Paths& square) const {
    Paths cut;
    Polygon::difference(area, square, cut);
    // Slivers the cut leaves along the square go. The rest of the area keeps
    // its thin pieces: cleaning the whole area would erase every overhang
    // thinner than 2 cleanDistance however far it lies from the square (the
    // narrow rings under a sphere, the strips under a leaning wall).
    Paths cleaned, neighbourhood, untouched;
    stableOffsetRemove(cut, cleanDistance, cleaned);
    Polygon::offset(square, 2 * cleanDistance, neighbourhood);
    Polygon::difference(cut, neighbourhood, untouched);
    if (untouched.empty())
        area.swap(cleaned);
    else
        Polygon::union_(cleaned, untouched, area);
}

// Appends without clearing an axis-aligned square centred on the point, with corners in
// counterclockwise order for y pointing up; callers clear the output first.
void SupportLayout::makeSupportedPolygon(const SupportPoint& p, int64_t h, Paths& polygons) {
    polygons.push_back(
        {{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}});
}

} // namespace support
