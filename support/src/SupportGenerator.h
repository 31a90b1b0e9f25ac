#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace support {

struct ModelInfo;
struct SupportData;
struct SupportParam;
struct SupportStructure;

// The one door into the support generator. It holds no state; two
// process-wide caches outlive the calls (the model slices and the shape
// meshes), so one operation runs at a time in the whole process.
class SupportGenerator {
public:
    // The automatic supports of the chosen models; every model of `models`
    // blocks, only the listed ones get supports. On return `structures`
    // holds one list per entry of `modelIndices`, in their order. Returns 0;
    // a request that fails the check (bad sizes, a model index outside the
    // models, a kind this build cannot make) returns 1 with its reason
    // printed and leaves `structures` as it was, as does a request without
    // any model.
    int generateSupport(std::vector<std::vector<std::shared_ptr<SupportStructure>>>& structures,
                        const std::vector<int32_t>& modelIndices, const ModelInfo& models,
                        const SupportParam& param, qxmesh::ProgressCallback progress,
                        void* user) const;
    // The render meshes of a stored or previewed support with the sizes of
    // param. A request that fails the check gets an empty list, its reason
    // printed.
    qxmesh::MeshList getSupportMeshInfo(const SupportData& data, const SupportParam& param) const;
    // Empties the slice cache and releases every shape mesh (meshes already
    // handed out stay valid).
    void clearCachedData() const;
};

} // namespace support
