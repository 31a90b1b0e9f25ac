#pragma once

#include "graph/src/Seg2Poly.h"
#include "qxmesh/src/GluPoly2Tri.h"

#include <vector>

namespace qxmesh {
class Mesh;
}

namespace graph {

// Fourth step of the plane cut: triangulates one flat cap per part (outer
// contour and holes, odd winding rule, so holes stay open) of one half and
// appends it to that half, facing away from it. The tessellator works in the
// plane's own 2-D frame and is told its normal, so the winding of its
// triangles never depends on how a contour begins, and every rim point,
// being apart from every other in that frame, stays a corner of the cap.
// Points it makes where contours cross (a model that runs into itself) are
// added to the half. O(n log n) in the contours' length.
class Poly2Tri {
public:
    Poly2Tri();

    // `facesAlongNormal`: the cap of the negative half faces along the
    // plane's normal, the cap of the positive half against it.
    void genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts,
                 qxmesh::Mesh& half, bool facesAlongNormal);

private:
    void triangulate(const cut_poly_data_t& data, const std::vector<int>& part, qxmesh::Mesh& half);
    void insertIndexs(qxmesh::Mesh& half, bool facesAlongNormal);
    void procNewVexs(const cut_frame_t& frame, qxmesh::Mesh& half,
                     const std::vector<double>& newVerts, int pointCount);

    std::vector<int> m_idx;  // point number -> vertex index in the half
    std::vector<int> m_tris; // three point numbers per cap triangle
    qxmesh::GluPoly2Tri m_tess;
    std::vector<int> m_contourEnds;
    std::vector<double> m_coords; // x, y, 0 of each point in the frame
};

} // namespace graph
