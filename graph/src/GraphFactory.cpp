/*
 * Builds the graph managers through one helper that logs a fixed message at error level and
 * rethrows, so a caller gets either a new object or the original exception. The delete operations
 * take their pointer and do nothing with it.
 */
#include "graph/src/GraphFactory.h"

#include "qxmesh/src/Log.h"

#include "graph/src/EditManagerImpl.h"
#include "graph/src/MaterialManagerImpl.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/ProjectManagerImpl.h"
#include "graph/src/SceneManagerImpl.h"

#include <cstdio>

namespace graph {

namespace {

// A manager, or the failure said on standard output and passed on; new
// releases the half-built object itself.
template <class Impl>
Impl* make(const char* failure) {
    try {
        return new Impl();
    } catch (...) {
        // The message goes in as an argument to "%s", so a '%' in it is printed rather than read
        // as a format.
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s", failure);
        // A bare throw rethrows the caught object itself, so the caller still sees its original
        // type, such as std::bad_alloc.
        throw;
    }
}

} // namespace

ModelManager* GraphFactory::createModelManager() {
    return make<ModelManagerImpl>("Exception When New ModelManagerImpl!");
}

// Does nothing with its argument, null included.
void GraphFactory::deleteModelManager(ModelManager*) {}

MaterialManager* GraphFactory::createMaterialManager() {
    return make<MaterialManagerImpl>("Exception When New MaterialManager!");
}

void GraphFactory::deleteMaterialManager(MaterialManager*) {}

SceneManager* GraphFactory::createSceneManager() {
    return make<SceneManagerImpl>("Exception When New SceneManager!");
}

void GraphFactory::deleteSceneManager(SceneManager*) {}

EditManager* GraphFactory::createEditManager() {
    return make<EditManagerImpl>("Exception When New EditManager!");
}

void GraphFactory::deleteEditManager(EditManager*) {}

ProjectManager* GraphFactory::createProjectManager() {
    return make<ProjectManagerImpl>("Exception When New ProjectManager!");
}

void GraphFactory::deleteProjectManager(ProjectManager*) {}

} // namespace graph
