/*
 * Checks each support request and passes it to a new SupportGeneratorImpl. The settings check runs
 * first, then the model check, and a failure is logged as a warning with its reason. Automatic
 * generation runs inside a StopScope, and the caller's progress callback is wrapped so that every
 * progress tick calls checkStop first. If GenerationStopped is caught, the shared slice cache is
 * emptied and SupportStopped is returned. Results are built in a local list and moved into the
 * caller's list only when the run succeeds.
 */
#include "support/src/SupportGenerator.h"

#include "qxmesh/src/Log.h"
#include "support/src/GenerationStop.h"
#include "support/src/ModelInfo.h"
#include "support/src/ModelReach.h"
#include "support/src/ModelSliceData.h"
#include "support/src/RequestCheck.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <cstdio>
#include <string>

namespace support {

namespace {

// The caller's progress callback, passed on while no stop is asked for.
struct StoppableProgress {
    qxmesh::ProgressCallback progress;
    void* user;

    // The implementation is given this as its progress callback, with `self` pointing at a
    // StoppableProgress. checkStop runs on every tick before the caller's callback, and a null
    // caller callback is skipped.
    static void mark(int percent, void* self) {
        checkStop();
        const auto* s = static_cast<const StoppableProgress*>(self);
        if (s->progress)
            s->progress(percent, s->user);
    }
};

void refuse(const std::string& reason) {
    qxmesh::logAt(qxmesh::LogLevel::Warning, "[%s] support request refused: %s\n",
                  "src/SupportGenerator", reason.c_str());
}

// The check every request makes: its settings and its models.
bool acceptRequest(const ModelInfo& models, const SupportParam& param) {
    // Both checks write into one reason string. Because && stops at the first failure, the logged
    // reason comes from the settings check when both checks fail.
    std::string reason;
    if (checkSupportParam(param, reason) && checkModelInfo(models, reason))
        return true;
    refuse(reason);
    return false;
}

} // namespace

int SupportGenerator::generateSupport(std::vector<std::vector<SupportStructurePtr>>& structures,
                                      const std::vector<int32_t>& modelIndices,
                                      const ModelInfo& models, const SupportParam& param,
                                      qxmesh::ProgressCallback progress, void* user) const {
    // An empty model list returns 0, which equals SupportDone, before any check runs, and
    // `structures` is left untouched.
    if (models.modelCount() == 0)
        return 0;
    if (!acceptRequest(models, param))
        return SupportRefused;
    // Every index must lie in [0, modelCount). For example, with 3 models both -1 and 3 are
    // refused and nothing is generated.
    for (int32_t index : modelIndices) {
        if (index < 0 || size_t(index) >= models.modelCount()) {
            refuse("model index " + std::to_string(index) + " is not one of the " +
                   std::to_string(models.modelCount()) + " models");
            return SupportRefused;
        }
    }
    // The scope covers both the generation and the catch below. `marks` lives on this frame and is
    // passed by address, so it outlives every progress call.
    const StopScope scope;
    StoppableProgress marks{progress, user};
    StructureLists out;
    try {
        std::vector<int32_t> indices = modelIndices;
        const ModelInfo reached = modelsInReach(models, indices, param);
        // Only GenerationStopped is caught here. Any other exception leaves this call with
        // `structures` unchanged.
        SupportGeneratorImpl().generateSupport(out, indices, reached, param,
                                               &StoppableProgress::mark, &marks);
    } catch (const GenerationStopped&) {
        // The slices may be half made: the next generation starts afresh.
        Singleton<ModelSliceData>::instance().clear();
        qxmesh::logAt(qxmesh::LogLevel::Info, "[%s] support generation stopped\n",
                      "src/SupportGenerator");
        return SupportStopped;
    }
    // This line is reached only after a full run, so a refusal or a stop never overwrites the
    // caller's lists.
    structures = std::move(out);
    return SupportDone;
}

void SupportGenerator::requestStop() const {
    requestGenerationStop();
}

// Like the two entry points after it, this runs the full check and then delegates. It creates no
// StopScope.
SupportStructurePtr SupportGenerator::generateSingleTreeSupport(const ModelInfo& models,
                                                                const qxmesh::Vector3& start,
                                                                const qxmesh::Vector3& end,
                                                                bool hasTip, bool hasFoot,
                                                                const SupportParam& param) const {
    if (!acceptRequest(models, param))
        return nullptr;
    return SupportGeneratorImpl().generateSingleTreeSupport(models, start, end, hasTip, hasFoot,
                                                            param);
}

std::pair<SupportStructurePtr, int32_t>
SupportGenerator::generateSingleLineSupport(const ModelInfo& models, const qxmesh::AABB& box,
                                            const qxmesh::Vector3& point, bool downward,
                                            float height, const SupportParam& param) const {
    if (!acceptRequest(models, param))
        return {nullptr, -1};
    return SupportGeneratorImpl().generateSingleLineSupport(models, box, point, downward, height,
                                                            param);
}

SupportStructurePtr SupportGenerator::generateSinglePillarSupport_2(
    const ModelInfo& models, const qxmesh::Vector3& start, const qxmesh::Vector3& startNormal,
    const qxmesh::Vector3& end, const qxmesh::Vector3& endNormal, bool hasTip, bool hasFoot,
    const SupportParam& param) const {
    if (!acceptRequest(models, param))
        return nullptr;
    return SupportGeneratorImpl().generateSinglePillarSupport_2(models, start, startNormal, end,
                                                                endNormal, hasTip, hasFoot, param);
}

SupportStructurePtr SupportGenerator::generateSinglePillarSupport_1(
    const ModelInfo& models, const qxmesh::Vector3& point, const qxmesh::Vector3& normal,
    const SupportParam& param) const {
    if (!acceptRequest(models, param))
        return nullptr;
    return SupportGeneratorImpl().generateSinglePillarSupport_1(models, point, normal, param);
}

// Only the settings are checked, because this request carries no models.
qxmesh::MeshList SupportGenerator::getSupportMeshInfo(const SupportData& data,
                                                      const SupportParam& param) const {
    std::string reason;
    if (!checkSupportParam(param, reason)) {
        refuse(reason);
        return {};
    }
    return SupportGeneratorImpl().getSupportMesh(data, param);
}

// A stop empties only the slice cache, but this also releases the shape meshes.
void SupportGenerator::clearCachedData() const {
    Singleton<ModelSliceData>::instance().clear();
    Singleton<SupportMesh>::instance().destory();
}

} // namespace support
