#include "support/src/SupportGenerator.h"

#include "support/src/ModelSliceData.h"
#include "support/src/RequestCheck.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportStructure.h"

#include <cstdio>
#include <string>

namespace support {

qxmesh::MeshList SupportGenerator::getSupportMeshInfo(const SupportData& data,
                                                      const SupportParam& param) const {
    std::string reason;
    if (!checkSupportParam(param, reason)) {
        std::printf("[%s] support request refused: %s\n", "src/SupportGenerator", reason.c_str());
        return {};
    }
    return SupportGeneratorImpl().getSupportMesh(data, param);
}

void SupportGenerator::clearCachedData() const {
    Singleton<ModelSliceData>::instance().clear();
    Singleton<SupportMesh>::instance().destory();
}

} // namespace support
