#pragma once

#include "graph/src/PlaneSplit.h"

#include <deque>
#include <vector>

namespace qxmesh {
class Mesh;
}

namespace graph {

struct cut_pt2_t {
    double x;
    double y;
};

// One closed contour of a half's cut: its points as vertex indices of that
// half and as points of the plane's 2-D frame. The first point is repeated
// at the end; no two consecutive entries are equal; at least four entries.
struct cut_poly_t {
    std::vector<int> idx;
    std::vector<cut_pt2_t> pts;
};

struct cut_poly_data_t {
    cut_frame_t frame;
    std::vector<cut_poly_t> polys;
};

// Second step of the plane cut: links the rim of one half into closed
// contours, edge to edge by shared vertex; chains left open (a mesh with
// gaps) are joined by their end points, first by identical vertex, then
// closer than 0.001, then closer than 0.1. The contours' points are then
// placed in the plane's 2-D frame. One object, one half.
// O(r log r) in the rim's length r, but for the joining of open chains,
// which is quadratic in their number.
class Seg2Poly {
public:
    void genPolys(const qxmesh::Mesh& half, const std::vector<cut_edge_t>& rim,
                  const cut_frame_t& frame, cut_poly_data_t& data);

private:
    typedef std::vector<int> Path; // rim edges in walking order

    void linkPolys(const std::vector<cut_edge_t>& rim, std::vector<Path>& unclosed,
                   std::vector<cut_poly_t>& polys);
    void linkUnclosedPaths(const qxmesh::Mesh& half, const std::vector<cut_edge_t>& rim,
                           std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys);
    static bool makePoly(const std::vector<cut_edge_t>& rim, const Path& path,
                         std::vector<cut_poly_t>& polys);
    static bool makePoly(const std::vector<cut_edge_t>& rim, const std::deque<int>& chain,
                         std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys);
    static bool pushPoly(cut_poly_t& poly, std::vector<cut_poly_t>& polys);
    static void genPoint2(const qxmesh::Mesh& half, cut_poly_data_t& data, size_t first);
};

} // namespace graph
