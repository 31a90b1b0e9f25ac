#pragma once

#include "qxmesh/src/Mesh.h"

namespace support {

struct SupportData;
struct SupportParam;

// The one door into the support generator. It holds no state; two
// process-wide caches outlive the calls (the model slices and the shape
// meshes), so one operation runs at a time in the whole process.
class SupportGenerator {
public:
    // The render meshes of a stored or previewed support with the sizes of
    // param. A request that fails the check gets an empty list, its reason
    // printed.
    qxmesh::MeshList getSupportMeshInfo(const SupportData& data, const SupportParam& param) const;
    // Empties the slice cache and releases every shape mesh (meshes already
    // handed out stay valid).
    void clearCachedData() const;
};

} // namespace support
