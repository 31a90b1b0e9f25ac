/*
 * Adapts integer paths to Boost.Geometry. IntPoint is registered as a Cartesian point, paths are
 * copied into counter-clockwise open rings and polygons, and bg::correct puts each into that
 * orientation. Results come back as project paths or booleans. The box test first copies
 * coordinates into a double-valued polygon, then calls bg::intersects.
 */
#include "support/src/BoostGeo.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/ring.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D(ClipperLib::IntPoint, ClipperLib::cInt, cs::cartesian, X, Y)

namespace support {

namespace {

namespace bg = boost::geometry;

// Counter-clockwise and open, as our paths are stored.
typedef bg::model::ring<IntPoint, false, false> Ring;
typedef bg::model::polygon<IntPoint, false, false> BgPolygon;
typedef bg::model::linestring<IntPoint> Linestring;
typedef bg::model::multi_linestring<Linestring> MultiLinestring;
typedef bg::model::d2::point_xy<double> DPoint;
typedef bg::model::polygon<DPoint, false, false> DPolygon;
typedef bg::model::box<DPoint> DBox;

// bg::correct reverses a clockwise path, which is why either orientation is accepted.
Ring toRing(const Path& path) {
    Ring ring(path.begin(), path.end());
    bg::correct(ring);
    return ring;
}

// Moves each linestring into `paths` as an open path, in order.
void pathsAppendBgMultiLinestr(Paths& paths, MultiLinestring& lines) {
    paths.reserve(paths.size() + lines.size());
    for (Linestring& line : lines)
        paths.emplace_back(std::make_move_iterator(line.begin()),
                           std::make_move_iterator(line.end()));
}

} // namespace

// Each part becomes one polygon, with the outer ring from its first path and holes from the rest.
// bg::correct orients the outer ring counter-clockwise and the holes the other way, as the type
// expects. The line's pieces inside the polygon are then appended in the order Boost returns them.
// Empty parts add nothing.
void BoostGeo::intersectLinestrPolys(const Path& line, const std::vector<Part>& parts, Paths& out) {
    const Linestring linestring(line.begin(), line.end());
    for (const Part& part : parts) {
        if (part.empty())
            continue;
        BgPolygon polygon;
        polygon.outer().assign(part.front().begin(), part.front().end());
        for (size_t i = 1; i < part.size(); ++i)
            polygon.inners().emplace_back(part[i].begin(), part[i].end());
        bg::correct(polygon);
        MultiLinestring pieces;
        bg::intersection(linestring, polygon, pieces);
        pathsAppendBgMultiLinestr(out, pieces);
    }
}

bool BoostGeo::isCoveredByRing(const Path& a, const Path& b) {
    // When a is empty or b has fewer than three points, b bounds no area, so the answer is false
    // without calling Boost.
    if (a.empty() || b.size() < 3)
        return false;
    return bg::covered_by(toRing(a), toRing(b));
}

bool BoostGeo::intersectsBox(const IntPoint& min, const IntPoint& max, const PathPolygon& polygon) {
    if (polygon.rings.empty() || polygon.rings.front().points.size() < 3)
        return false;
    DPolygon area;
    for (size_t r = 0; r < polygon.rings.size(); ++r) {
        const Path& ring = polygon.rings[r].points;
        // A hole with fewer than three points is left out rather than added as a degenerate inner
        // ring; the outer ring was checked above.
        if (r > 0 && ring.size() < 3)
            continue;
        DPolygon::ring_type* target = &area.outer();
        if (r > 0) {
            area.inners().emplace_back();
            target = &area.inners().back();
        }
        target->reserve(ring.size());
        for (const IntPoint& p : ring)
            target->emplace_back(double(p.X), double(p.Y));
    }
    bg::correct(area);
    const DBox box(DPoint(double(min.X), double(min.Y)), DPoint(double(max.X), double(max.Y)));
    return bg::intersects(box, area);
}

} // namespace support
