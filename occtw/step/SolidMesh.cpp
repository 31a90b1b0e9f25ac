#include "occtw/step/SolidMesh.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

namespace occtw {

namespace {

// Exactly as the corners are welded on the receiving side.
bool samePoint(const occtw_coord3f_t& a, const occtw_coord3f_t& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void meshSolid(const TopoDS_Shape& solid, float deflection, float angle,
               std::vector<occtw_coord3f_t>& corners) {
    BRepMesh_IncrementalMesh mesher(solid, deflection, Standard_True, angle, Standard_False);
    for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next()) {
        const TopoDS_Face& face = TopoDS::Face(ex.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) triangles = BRep_Tool::Triangulation(face, location);
        if (triangles.IsNull()) {
            continue;
        }
        const gp_Trsf placement = location.Transformation();
        // A face used reversed has its triangles wound the other way round, and
        // so does every face of a mirrored placement.
        const bool flip = (face.Orientation() == TopAbs_REVERSED) != placement.IsNegative();
        corners.reserve(corners.size() + 3 * static_cast<size_t>(triangles->NbTriangles()));
        for (Standard_Integer i = 1; i <= triangles->NbTriangles(); ++i) {
            Standard_Integer n[3];
            triangles->Triangle(i).Get(n[0], n[1], n[2]);
            if (flip) {
                std::swap(n[1], n[2]);
            }
            occtw_coord3f_t c[3];
            for (int k = 0; k < 3; ++k) {
                const gp_Pnt p = triangles->Node(n[k]).Transformed(placement);
                c[k] = {static_cast<float>(p.X()), static_cast<float>(p.Y()),
                        static_cast<float>(p.Z())};
            }
            // Faces that run into a point (a sphere's poles, a cone's tip) end
            // in triangles with two corners on that point. Kept, they would use
            // the edges beside them a third and fourth time and leave a closed
            // solid looking open once its corners are welded.
            if (samePoint(c[0], c[1]) || samePoint(c[1], c[2]) || samePoint(c[0], c[2])) {
                continue;
            }
            corners.insert(corners.end(), c, c + 3);
        }
    }
}

} // namespace occtw
