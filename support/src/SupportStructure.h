#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>
#include <vector>

namespace support {

// What a support's render meshes are rebuilt from.
struct SupportData {
    bool openTop = false;                // a single line support whose upper end found no model
    bool hasTip = false;                 // the first point touches a model from below
    bool hasFoot = false;                // the last point stands on a model or on the plate
    std::vector<qxmesh::Vector3> points; // the axis from the top down, mm
};

// One generated support, always held by shared pointer.
struct SupportStructure : SupportData {
    qxmesh::MeshList meshes; // shared shape meshes placed by their matrices
    // Branches of a tree support that end on this one; empty for line and pillar.
    std::vector<std::shared_ptr<SupportStructure>> children;
};

typedef std::shared_ptr<SupportStructure> SupportStructurePtr;

} // namespace support
