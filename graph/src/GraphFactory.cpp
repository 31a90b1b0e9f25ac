#include "graph/src/GraphFactory.h"

#include "graph/src/MaterialManagerImpl.h"
#include "graph/src/ModelManagerImpl.h"

#include <cstdio>

namespace graph {

ModelManager* GraphFactory::createModelManager() {
    try {
        return new ModelManagerImpl();
    } catch (...) {
        // new releases the half-built object itself.
        std::printf("Exception When New ModelManagerImpl!");
        throw;
    }
}

void GraphFactory::deleteModelManager(ModelManager*) {}

MaterialManager* GraphFactory::createMaterialManager() {
    try {
        return new MaterialManagerImpl();
    } catch (...) {
        std::printf("Exception When New MaterialManager!");
        throw;
    }
}

void GraphFactory::deleteMaterialManager(MaterialManager*) {}

} // namespace graph
