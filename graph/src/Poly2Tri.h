#pragma once

#include "graph/src/Seg2Poly.h"
#include "qxmesh/src/GluPoly2Tri.h"

#include <vector>

namespace qxmesh {
class Mesh;
}

namespace graph {

// Fourth step of the plane cut: triangulates one flat cap per part (outer
// contour and holes, odd winding rule, so holes stay open) and appends it to
// both halves: to the negative half as the tessellator winds it, to the
// positive half reversed, so each cap faces away from its half. Points the
// tessellator makes where contours cross go into both halves once.
class Poly2Tri {
public:
    Poly2Tri();

    void genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts,
                 qxmesh::Mesh& pos, qxmesh::Mesh& neg);

private:
    void triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part,
                     qxmesh::Mesh& pos, qxmesh::Mesh& neg);
    void insertIndexs(qxmesh::Mesh& pos, qxmesh::Mesh& neg);
    void procNewVexs(qxmesh::Mesh& pos, qxmesh::Mesh& neg, const std::vector<double>& newVerts,
                     int pointCount);

    std::vector<int> m_posIdx;
    std::vector<int> m_negIdx;
    std::vector<int> m_tris;
    qxmesh::GluPoly2Tri m_tess;
    std::vector<int> m_contourEnds;
    std::vector<double> m_coords;
};

} // namespace graph
