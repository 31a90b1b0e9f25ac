#include "graph/src/GraphFactory.h"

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

} // namespace graph
