#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace support {

// One mesh model as the generator sees it; the mesh is shared with the scene
// and never modified.
struct MeshInfo {
    std::shared_ptr<qxmesh::Mesh> mesh;
    qxmesh::Matrix4 matrix = qxmesh::Matrix4::identity; // model to plate
    qxmesh::AABB box;                                   // the model's box on the plate
    // Set when a generation needs only part of the model (it blocks the
    // supports of others): its outlines are sliced only below clip.max.z and
    // within clip's x and y, mm on the plate.
    bool clipped = false;
    qxmesh::AABB clip = qxmesh::AABB::zero;
};

// One slice-contour model.
struct SlcInfo {
    std::shared_ptr<qxmesh::slc_data_t> slc;
    qxmesh::Matrix4 matrix = qxmesh::Matrix4::identity;
    qxmesh::AABB box;
};

// Everything the generator knows about the models. A model is addressed by one
// index: mesh models first, contour models continuing after the last mesh.
struct ModelInfo {
    std::vector<MeshInfo> meshes;
    std::vector<SlcInfo> slcs;
    qxmesh::AABB box; // of all models

    size_t modelCount() const { return meshes.size() + slcs.size(); }
    size_t slcModelIndex(size_t slcPosition) const { return meshes.size() + slcPosition; }
    bool isSlcModelIndex(size_t index) const {
        return index >= meshes.size() && index < modelCount();
    }
};

} // namespace support
