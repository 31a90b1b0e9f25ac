#pragma once

namespace graph {

class EditManager;
class MaterialManager;
class ModelManager;
class ProjectManager;
class SceneManager;

// The one way to obtain the graph library's managers. It holds no state; each
// create operation makes a new manager, and the delete operations leave the
// manager alone and usable: every manager once made lives until the process ends.
class GraphFactory {
public:
    // Prints "Exception When New ModelManagerImpl!" and passes the exception on
    // when the manager cannot be made; never null.
    ModelManager* createModelManager();
    void deleteModelManager(ModelManager* manager);
    // Prints "Exception When New MaterialManager!" and passes the exception
    // on when the manager cannot be made; never null.
    MaterialManager* createMaterialManager();
    void deleteMaterialManager(MaterialManager* manager);
    // Prints "Exception When New SceneManager!" and passes the exception on
    // when the manager cannot be made; never null. Every scene manager works
    // on the one scene.
    SceneManager* createSceneManager();
    void deleteSceneManager(SceneManager* manager);
    // Prints "Exception When New EditManager!" and passes the exception on
    // when the manager cannot be made; never null.
    EditManager* createEditManager();
    void deleteEditManager(EditManager* manager);
    // Prints "Exception When New ProjectManager!" and passes the exception
    // on when the manager cannot be made; never null.
    ProjectManager* createProjectManager();
    void deleteProjectManager(ProjectManager* manager);
};

} // namespace graph
