#pragma once

#include "graph/src/PlaneSplit.h"
#include "qxmesh/src/base/Vector3.h"

#include <array>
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

// One closed contour of the cut: its points as vertex indices of both halves
// and as points of the plane's 2-D frame. The first point is repeated at the
// end; no two consecutive entries are equal; at least four entries.
struct cut_poly_t {
    std::vector<int> posIdx;
    std::vector<int> negIdx;
    std::vector<cut_pt2_t> pts;
};

struct cut_poly_data_t {
    qxmesh::Vector3 origin;
    qxmesh::Vector3 axisX;
    qxmesh::Vector3 axisY;
    std::vector<cut_poly_t> polys;
};

// Second step of the plane cut: links the segments into closed contours by
// walking from each crossed triangle into its neighbour across the cut edge;
// chains left open (a mesh with gaps) are joined by their end points, first
// by identical vertex, then closer than 0.001, then closer than 0.1. The
// contours are then projected into a 2-D frame of the plane, right-handed
// about its normal. One object, one cut.
// Linear in the number of segments, but for the joining of open chains,
// which is quadratic in their number.
class Seg2Poly {
public:
    void genPolys(const qxmesh::Mesh& mesh, const qxmesh::Mesh& pos, const qxmesh::Vector3& normal,
                  const cut_info_t& info, cut_poly_data_t& data);

private:
    typedef std::vector<int> Path;

    // Neighbours among the crossed triangles: per segment, up to three
    // segments whose triangles share an edge with its own, run the other way.
    void findAdjacents(const qxmesh::Mesh& mesh, const cut_info_t& info);
    void markAdjacent(int a, int b);
    void linkPolys(const cut_info_t& info, std::vector<Path>& unclosed,
                   std::vector<cut_poly_t>& polys);
    void linkUnclosedPaths(const qxmesh::Mesh& pos, const std::vector<cut_seg_t>& segs,
                           std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys);
    bool makePoly(const std::vector<cut_seg_t>& segs, const Path& path,
                  std::vector<cut_poly_t>& polys);
    bool makePoly(const std::vector<cut_seg_t>& segs, const std::deque<int>& chain,
                  std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys);
    static bool pushPoly(cut_poly_t& poly, std::vector<cut_poly_t>& polys);
    static bool getAxis(const qxmesh::Mesh& pos, const qxmesh::Vector3& normal,
                        cut_poly_data_t& data);
    static void genPoint2(const qxmesh::Mesh& pos, const qxmesh::Vector3& normal,
                          cut_poly_data_t& data);

    std::vector<std::array<int, 3>> m_adjacents; // per segment
};

// The coordinate of p along one axis of a frame, in double.
double getCoord(const qxmesh::Vector3& p, const qxmesh::Vector3& origin,
                const qxmesh::Vector3& axis);

} // namespace graph
