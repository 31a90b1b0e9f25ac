#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"

namespace support {

struct SupportData;
struct SupportParam;

// The generator's operations behind the facade. It holds no state: the slice
// cache and the shape meshes are the process-wide singletons.
class SupportGeneratorImpl {
public:
    // The render meshes of a support: shared shape meshes placed by matrices.
    qxmesh::MeshList getSupportMesh(const SupportData& data, const SupportParam& param) const;
    qxmesh::MeshList getLineMeshInfo(const SupportData& data) const;
    // For tree and pillar supports; `direction` is the unit vector along which
    // the top contact is approached.
    qxmesh::MeshList getTreeMeshInfo(const SupportData& data, const SupportParam& param,
                                     const qxmesh::Vector3& direction) const;

    // Places a unit shape (z 0 to 1) between a (top) and b: every horizontal
    // cross-section stays horizontal and keeps its size, a slanted piece is
    // sheared, not rotated. With flip the shape is turned upside down, its
    // z 0 end on a.
    static qxmesh::Matrix4 makeTransformMatrix(const qxmesh::Vector3& a, const qxmesh::Vector3& b,
                                               bool flip);
    // A piece whose ends are at one height but apart in x or y cannot be
    // sheared into place (the shear would be about a million to one): such a
    // piece gets no mesh.
    static bool canPlacePiece(const qxmesh::Vector3& a, const qxmesh::Vector3& b);
};

} // namespace support
