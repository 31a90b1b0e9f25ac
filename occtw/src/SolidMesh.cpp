/*
 * Meshes a solid with OpenCASCADE's incremental mesher and appends each face's triangles to
 * `corners` as three float points per triangle. Each point is moved by its face's location. The
 * winding is corrected so that reversed faces and mirrored placements still face outward. Faces
 * the mesher leaves without a triangulation add nothing.
 */
#include "occtw/src/SolidMesh.h"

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

void meshSolid(const TopoDS_Shape& solid, float deflection, float angle,
               std::vector<occtw_coord3f_t>& corners) {
    // The constructor meshes the shape in place, storing a triangulation on each face for
    // BRep_Tool::Triangulation below; Standard_True makes the deflection relative, Standard_False
    // turns off parallel meshing.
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
        // Poly_Triangulation numbers triangles and nodes from 1.
        for (Standard_Integer i = 1; i <= triangles->NbTriangles(); ++i) {
            Standard_Integer n[3];
            triangles->Triangle(i).Get(n[0], n[1], n[2]);
            if (flip) {
                // Swapping two corners reverses the triangle's winding.
                std::swap(n[1], n[2]);
            }
            for (Standard_Integer node : n) {
                const gp_Pnt p = triangles->Node(node).Transformed(placement);
                corners.push_back({static_cast<float>(p.X()), static_cast<float>(p.Y()),
                                   static_cast<float>(p.Z())});
            }
        }
    }
}

} // namespace occtw
