#include "graph/src/GraphFactory.h"

#include "graph/src/EditManagerImpl.h"
#include "graph/src/MaterialManagerImpl.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/SceneManagerImpl.h"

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

SceneManager* GraphFactory::createSceneManager() {
    try {
        return new SceneManagerImpl();
    } catch (...) {
        std::printf("Exception When New SceneManager!");
        throw;
    }
}

void GraphFactory::deleteSceneManager(SceneManager*) {}

EditManager* GraphFactory::createEditManager() {
    try {
        return new EditManagerImpl();
    } catch (...) {
        std::printf("Exception When New EditManager!");
        throw;
    }
}

void GraphFactory::deleteEditManager(EditManager*) {}

} // namespace graph
