#include "support/src/BoostGeo.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/multi_linestring.hpp>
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
    if (a.empty() || b.size() < 3)
        return false;
    return bg::covered_by(toRing(a), toRing(b));
}

} // namespace support
