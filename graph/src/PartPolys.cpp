/*
 * Groups a slice's contour polygons into parts: each outer polygon with its holes, while islands
 * inside holes become parts of their own. Indices are sorted by area, and each polygon's parent is
 * the smallest larger polygon that covers it, found with a bounding-box test followed by boost's
 * covered_by. The resulting tree is then walked from its roots, alternating between outer and hole
 * levels. The scratch vectors are member state that genParts fills in order and frees at the end.
 */
#include "graph/src/PartPolys.h"

#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graph {

namespace bg = boost::geometry;

namespace {

typedef bg::model::d2::point_xy<double> Point;
typedef bg::model::ring<Point, false, true> Ring; // counter-clockwise, closed

Ring ringOf(const cut_poly_t& poly) {
    Ring ring;
    ring.reserve(poly.pts.size());
    for (const cut_pt2_t& p : poly.pts) {
        ring.emplace_back(p.x, p.y);
    }
    bg::correct(ring); // either turn: the relation needs one
    return ring;
}

double areaOf(const cut_poly_t& poly) {
    const std::vector<cut_pt2_t>& p = poly.pts;
    // The sum does not wrap around, so the last point must repeat the first; fewer than four
    // points gives 0. For the square (0,0),(1,0),(1,1),(0,1),(0,0) the sum is -2, giving an area
    // of 1.
    if (p.size() < 4) {
        return 0.0;
    }
    double sum = 0.0;
    for (size_t k = 0; k + 1 < p.size(); ++k) {
        sum += p[k + 1].x * p[k].y - p[k].x * p[k + 1].y;
    }
    return std::fabs(0.5 * sum);
}

} // namespace

void PartPolys::genParts(const std::vector<cut_poly_t>& polys,
                         std::vector<std::vector<int>>& parts) {
    sortByArea(polys);
    getAabbs(polys);
    genPolyTree(polys);
    for (size_t a = 0; a < polys.size(); ++a) {
        if (m_parents[a] < 0) {
            tree2parts(static_cast<int>(a), parts);
        }
    }
    clear();
}

void PartPolys::sortByArea(const std::vector<cut_poly_t>& polys) {
    m_areas.clear();
    m_areas.reserve(polys.size());
    for (size_t i = 0; i < polys.size(); ++i) {
        m_areas.emplace_back(static_cast<int>(i), areaOf(polys[i]));
    }
    // Ascending area, so any covering polygon with a larger area comes later in the order.
    std::sort(m_areas.begin(), m_areas.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
}

void PartPolys::getAabbs(const std::vector<cut_poly_t>& polys) {
    // Box layout is [minX, minY, maxX, maxY]; a polygon without points keeps this inverted box.
    m_aabbs.assign(polys.size(), {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX});
    for (size_t i = 0; i < polys.size(); ++i) {
        std::array<double, 4>& box = m_aabbs[i];
        for (const cut_pt2_t& p : polys[i].pts) {
            box[0] = std::min(box[0], p.x);
            box[1] = std::min(box[1], p.y);
            box[2] = std::max(box[2], p.x);
            box[3] = std::max(box[3], p.y);
        }
    }
}

bool PartPolys::isParent(const std::vector<cut_poly_t>& polys, int a, int b) const {
    const std::array<double, 4>& outer = m_aabbs[a];
    const std::array<double, 4>& inner = m_aabbs[b];
    // Cheap rejection when the inner box reaches outside the outer one.
    if (inner[0] < outer[0] || outer[2] < inner[2] || inner[1] < outer[1] || outer[3] < inner[3]) {
        return false;
    }
    return bg::covered_by(ringOf(polys[b]), ringOf(polys[a]));
}

void PartPolys::genPolyTree(const std::vector<cut_poly_t>& polys) {
    m_parents.assign(polys.size(), -1);
    // Scanning upward from the next larger area, the first polygon that covers b is the smallest
    // one around it, which is its direct parent; a polygon with no cover stays a root at -1.
    for (size_t b = 0; b < m_areas.size(); ++b) {
        for (size_t i = b + 1; i < m_areas.size(); ++i) {
            if (isParent(polys, m_areas[i].first, m_areas[b].first)) {
                m_parents[m_areas[b].first] = m_areas[i].first;
                break;
            }
        }
    }
    m_children.assign(polys.size(), {});
    for (size_t j = 0; j < polys.size(); ++j) {
        if (m_parents[j] >= 0) {
            m_children[m_parents[j]].push_back(static_cast<int>(j));
        }
    }
}

// Children of a are holes, and each hole's children are islands that recurse as parts of their
// own. For example, A holding hole B holding island C yields {C} and then {A,B}.
void PartPolys::tree2parts(int a, std::vector<std::vector<int>>& parts) const {
    std::vector<int> part{a};
    for (int hole : m_children[a]) {
        part.push_back(hole);
        for (int island : m_children[hole]) {
            tree2parts(island, parts);
        }
    }
    parts.push_back(std::move(part));
}

void PartPolys::clear() {
    // Swapping with empty vectors frees the capacity too, not only the contents.
    std::vector<std::pair<int, double>>().swap(m_areas);
    std::vector<std::array<double, 4>>().swap(m_aabbs);
    std::vector<int>().swap(m_parents);
    std::vector<std::vector<int>>().swap(m_children);
}

} // namespace graph
