#include "support/src/SupportGenerator.h"

#include "support/src/ModelInfo.h"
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

void refuse(const std::string& reason) {
    std::printf("[%s] support request refused: %s\n", "src/SupportGenerator", reason.c_str());
}

} // namespace

int SupportGenerator::generateSupport(std::vector<std::vector<SupportStructurePtr>>& structures,
                                      const std::vector<int32_t>& modelIndices,
                                      const ModelInfo& models, const SupportParam& param,
                                      qxmesh::ProgressCallback progress, void* user) const {
    if (models.modelCount() == 0)
        return 0;
    std::string reason;
    if (!checkSupportParam(param, reason) || !checkModelInfo(models, reason)) {
        refuse(reason);
        return 1;
    }
    for (int32_t index : modelIndices) {
        if (index < 0 || size_t(index) >= models.modelCount()) {
            refuse("model index " + std::to_string(index) + " is not one of the " +
                   std::to_string(models.modelCount()) + " models");
            return 1;
        }
    }
    if (param.type == ST_PILLAR) {
        refuse("pillar supports are not available in this build");
        return 1;
    }
    StructureLists out;
    SupportGeneratorImpl().generateSupport(out, modelIndices, models, param, progress, user);
    structures = std::move(out);
    return 0;
}

qxmesh::MeshList SupportGenerator::getSupportMeshInfo(const SupportData& data,
                                                      const SupportParam& param) const {
    std::string reason;
    if (!checkSupportParam(param, reason)) {
        refuse(reason);
        return {};
    }
    return SupportGeneratorImpl().getSupportMesh(data, param);
}

void SupportGenerator::clearCachedData() const {
    Singleton<ModelSliceData>::instance().clear();
    Singleton<SupportMesh>::instance().destory();
}

} // namespace support
