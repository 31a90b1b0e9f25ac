#pragma once

#include "qxmesh/src/base/Progress.h"
#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {
class Mesh;
}

namespace graph {

// Cuts a mesh by a plane into two halves closed along the cut: the positive
// half (the side the normal points to, distance 0 or more) and the negative
// half. Splits the triangles (faces lying in the plane go to neither half),
// links each half's rim into contours, groups them into outer contours with
// holes and caps each group in that half, in the plane's own 2-D frame; then
// gives both halves face normals and boxes. A closed, consistently wound
// mesh gives closed, consistently wound halves whose volumes add up to its
// own. Works in the mesh's own coordinates.
class PlaneCut {
public:
    PlaneCut() = default;

    // Progress goes to `callback` over [startPercent, endPercent]: 30, 60,
    // 80, 95 and 100 percent of the range, nothing at its start.
    void setCallBack(qxmesh::ProgressCallback callback, void* user, int startPercent,
                     int endPercent);

    // `pos` and `neg` are fresh, empty meshes. A plane that misses the mesh
    // leaves one of them empty.
    void cutMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                 const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg);

    void callBack(float fraction) const;

    // Unit face normals (a degenerate face keeps a zero normal).
    static void genNormels(qxmesh::Mesh& mesh);

private:
    qxmesh::ProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    int m_startPercent = 0;
    int m_endPercent = 0;
};

} // namespace graph
