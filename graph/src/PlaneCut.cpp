/*
 * Runs the plane cut as a fixed pipeline: split the triangles, link each half's rim into contours,
 * group the contours into parts, cap the parts, then give both halves normals and boxes. Progress
 * is reported after each stage.
 */
#include "graph/src/PlaneCut.h"

#include "graph/src/PartPolys.h"
#include "graph/src/PlaneSplit.h"
#include "graph/src/Poly2Tri.h"
#include "graph/src/Seg2Poly.h"
#include "qxmesh/src/Mesh.h"

namespace graph {

void PlaneCut::setCallBack(qxmesh::ProgressCallback callback, void* user, int startPercent,
                           int endPercent) {
    m_callback = callback;
    m_userData = user;
    m_startPercent = startPercent;
    m_endPercent = endPercent;
}

// Maps the fraction onto the set range. With 10 and 50, a fraction of 0.3 reports 10 + int(40 ×
// 0.3) = 22. Without a callback nothing is reported.
void PlaneCut::callBack(float fraction) const {
    if (m_callback) {
        m_callback(m_startPercent + int(float(m_endPercent - m_startPercent) * fraction),
                   m_userData);
    }
}

void PlaneCut::cutMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                       const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg) {
    cut_info_t info;
    PlaneSplit().splitMesh(mesh, point, normal, pos, neg, info);
    callBack(0.3f);

    // Each half is closed along its own rim: where the plane holds faces of
    // the model, material lies on one side only, and only that half gets a
    // cap there.
    cut_poly_data_t posContours;
    cut_poly_data_t negContours;
    Seg2Poly().genPolys(pos, info.posRim, info.frame, posContours);
    Seg2Poly().genPolys(neg, info.negRim, info.frame, negContours);
    // Nothing past this point reads the rims, so the info is emptied to release them before
    // grouping and capping.
    info = cut_info_t();
    callBack(0.6f);

    std::vector<std::vector<int>> posParts;
    std::vector<std::vector<int>> negParts;
    PartPolys().genParts(posContours.polys, posParts);
    PartPolys().genParts(negContours.polys, negParts);
    callBack(0.8f);

    // Poly2Tri is built only when some half has a part to cap.
    if (!posParts.empty() || !negParts.empty()) {
        Poly2Tri caps;
        caps.genTris(posContours, posParts, pos, false);
        caps.genTris(negContours, negParts, neg, true);
    }
    callBack(0.95f);

    // Normals and boxes come after capping, so the cap triangles get normals too.
    for (qxmesh::Mesh* half : {&pos, &neg}) {
        genNormels(*half);
        half->updateBoundingBox();
    }
    callBack(1.0f);
}

void PlaneCut::genNormels(qxmesh::Mesh& mesh) {
    qxmesh::Mesh::computeFaceNormals(mesh.normals, mesh.vertices, mesh.indices);
}

} // namespace graph
