#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Progress.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace support {

struct ModelInfo;
struct SupportData;
struct SupportParam;
struct SupportStructure;

// What generateSupport answers.
enum SupportResult : int {
    SupportDone = 0,
    SupportRefused = 1, // the request failed the check
    SupportStopped = 4, // requestStop() ended the generation
};

// The one door into the support generator. It holds no state; two
// process-wide caches outlive the calls (the model slices and the shape
// meshes), so one operation runs at a time in the whole process.
class SupportGenerator {
public:
    // The automatic supports of the chosen models; every model of `models`
    // within their supports' reach blocks (see modelsInReach), only the
    // listed ones get supports, and the rest of the plate costs nothing. On
    // return `structures` holds one list per entry of `modelIndices`, in
    // their order. Returns SupportDone; a request that fails the check (bad
    // sizes, a model index outside the models) returns SupportRefused with
    // its reason printed and leaves `structures` as it was, as does a
    // request without any model. A stop requested while it runs ends it
    // within a few items of whatever loop runs (a layer of one model, a few
    // thousand faces, one support path or tree) with SupportStopped:
    // `structures` as it was, the slice cache emptied, no later stage begun.
    int generateSupport(std::vector<std::vector<std::shared_ptr<SupportStructure>>>& structures,
                        const std::vector<int32_t>& modelIndices, const ModelInfo& models,
                        const SupportParam& param, qxmesh::ProgressCallback progress,
                        void* user) const;

    // Single supports for manual editing, in mm on the plate; null (and model
    // index -1) when the support cannot be made or the request fails the
    // check. A drag makes a tree or a pillar between two points; hasTip: the
    // start lies on a model, hasFoot: the end lies on a model or the plate.
    std::shared_ptr<SupportStructure> generateSingleTreeSupport(const ModelInfo& models,
                                                                const qxmesh::Vector3& start,
                                                                const qxmesh::Vector3& end,
                                                                bool hasTip, bool hasFoot,
                                                                const SupportParam& param) const;
    // A column from a clicked point to the model or plate below (downward) or
    // to the model above; also the index of the model it meets.
    std::pair<std::shared_ptr<SupportStructure>, int32_t>
    generateSingleLineSupport(const ModelInfo& models, const qxmesh::AABB& box,
                              const qxmesh::Vector3& point, bool downward, float height,
                              const SupportParam& param) const;
    std::shared_ptr<SupportStructure>
    generateSinglePillarSupport_2(const ModelInfo& models, const qxmesh::Vector3& start,
                                  const qxmesh::Vector3& startNormal, const qxmesh::Vector3& end,
                                  const qxmesh::Vector3& endNormal, bool hasTip, bool hasFoot,
                                  const SupportParam& param) const;
    std::shared_ptr<SupportStructure>
    generateSinglePillarSupport_1(const ModelInfo& models, const qxmesh::Vector3& point,
                                  const qxmesh::Vector3& normal, const SupportParam& param) const;
    // The render meshes of a stored or previewed support with the sizes of
    // param. A request that fails the check gets an empty list, its reason
    // printed.
    qxmesh::MeshList getSupportMeshInfo(const SupportData& data, const SupportParam& param) const;
    // Asks the running generation to end; callable from any thread. Each
    // generation forgets the requests made before it started, so a caller
    // that may ask early asks again from its progress callback.
    void requestStop() const;

    // Empties the slice cache and releases every shape mesh (meshes already
    // handed out stay valid).
    void clearCachedData() const;
};

} // namespace support
