#pragma once

#include "graph/src/PickMode.h"
#include "graph/src/ThreadOwner.h"
#include "qxmesh/src/base/AABB.h"

#include <memory>
#include <vector>

namespace graph {

class Model;
class Object;
class Support;

// The selection of the 3-D scene: the picked models, the picked supports and
// the object under the mouse, with the rule by which a new pick combines with
// them. It only keeps the selection and sets or clears the status bits of the
// objects it takes in or lets go; objects are compared by pointer.
class PickContainer {
public:
    PickContainer();
    ~PickContainer();

    PickMode pickMode() const { return m_pickMode; }
    void setPickMode(PickMode mode) { m_pickMode = mode; }
    const std::vector<std::shared_ptr<Model>>& pickedModels() const { return m_pickedModels; }
    const std::vector<std::shared_ptr<Support>>& pickedSupports() const { return m_pickedSupports; }
    const std::shared_ptr<Object>& hoverObject() const { return m_hoverObject; }

    void addModel(std::shared_ptr<Model> model);
    // Adds each model to the selection whatever the pick mode; the mode stays.
    void addModels(const std::vector<std::shared_ptr<Model>>& models);
    void removeModel(std::shared_ptr<Model> model);
    // Whether anything was picked.
    bool clearModel();
    // The box of the picked models with their supports; follows the models
    // once the selection has changed.
    const qxmesh::AABB& getModelAABB() const;

    void setHoverObject(std::shared_ptr<Object> object);

    void addSupport(std::shared_ptr<Support> support);
    void removeSupport(std::shared_ptr<Support> support);
    bool clearSupport();
    // Unpicks every support of the model.
    void removeModelSupport(Model* model);
    void removeModelSupport(std::shared_ptr<Model> model);

    // Forgets everything without touching status bits: the objects themselves
    // are being dropped with the project.
    void reset();

    // Singleton<PickContainer>::instance() runs it: the GUI thread, or a worker under a
    // DocumentLease (graph/THREADS.md).
    void checkAccess() const { m_threads.check("PickContainer"); }

private:
    ThreadOwner m_threads;
    PickMode m_pickMode = PM_REPLACE;
    mutable bool m_modelAABBDirty = false;
    mutable qxmesh::AABB m_modelAABB;
    std::shared_ptr<Object> m_hoverObject;
    std::vector<std::shared_ptr<Model>> m_pickedModels;
    std::vector<std::shared_ptr<Support>> m_pickedSupports;
};

} // namespace graph
