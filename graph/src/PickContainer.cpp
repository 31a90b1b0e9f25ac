/*
 * Keeps the scene's picked lists and hover object in step with the objects' status bits. Every
 * path that puts a model or support into a list sets RS_PICKED on it, and every path that takes
 * one out clears it, except reset. Models and supports share one set of template helpers. Changes
 * to the picked models also mark their cached box stale, so that getModelAABB recomputes it.
 */
#include "graph/src/PickContainer.h"

#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Support.h"

#include <algorithm>

namespace graph {

namespace {

// The selection rule shared by models and supports.
template <class T>
void pick(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object, PickMode mode) {
    // An object already in the list is only removed under PM_TOGGLE; under PM_REPLACE or PM_ADD a
    // repeat pick changes nothing. Example: with list {A, B} and PM_TOGGLE, picking B leaves {A},
    // and picking C then gives {A, C}.
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) {
        // Replace clears the old picks and their bits before the new object goes in, so the list
        // ends holding that object alone.
        if (mode == PM_REPLACE) {
            for (const auto& o : list) {
                o->unsetStatus(RS_PICKED);
            }
            list.clear();
        }
        list.push_back(object);
        object->setStatus(RS_PICKED);
    } else if (mode == PM_TOGGLE) {
        (*it)->unsetStatus(RS_PICKED);
        list.erase(it);
    }
}

// Returns whether the object was in the list; only then is its bit cleared.
template <class T>
bool unpick(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object) {
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    object->unsetStatus(RS_PICKED);
    return true;
}

// Returns false on an empty list, so callers can skip marking anything changed.
template <class T>
bool unpickAll(std::vector<std::shared_ptr<T>>& list) {
    if (list.empty()) {
        return false;
    }
    for (const auto& o : list) {
        o->unsetStatus(RS_PICKED);
    }
    list.clear();
    return true;
}

} // namespace

PickContainer::PickContainer() = default;
PickContainer::~PickContainer() = default;

void PickContainer::addModel(std::shared_ptr<Model> model) {
    if (!model) {
        return;
    }
    pick(m_pickedModels, model, m_pickMode);
    m_modelAABBDirty = true;
}

void PickContainer::addModels(const std::vector<std::shared_ptr<Model>>& models) {
    for (const auto& model : models) {
        if (model) {
            // PM_ADD keeps models already picked and toggles none off, whatever m_pickMode holds.
            pick(m_pickedModels, model, PM_ADD);
            m_modelAABBDirty = true;
        }
    }
}

void PickContainer::removeModel(std::shared_ptr<Model> model) {
    if (!model) {
        return;
    }
    unpick(m_pickedModels, model);
    m_modelAABBDirty = true;
}

bool PickContainer::clearModel() {
    const bool had = unpickAll(m_pickedModels);
    if (had) {
        m_modelAABBDirty = true;
    }
    return had;
}

const qxmesh::AABB& PickContainer::getModelAABB() const {
    // The flag stays set: the picked models may move without the selection
    // changing, so the box is taken afresh at every call.
    if (m_modelAABBDirty) {
        m_modelAABB = PublicFunc::getModelAABB(m_pickedModels, true);
    }
    return m_modelAABB;
}

void PickContainer::setHoverObject(std::shared_ptr<Object> object) {
    // Hovering the same object again returns early. Otherwise the old object loses RS_HOVER before
    // the new one gets it, and a null object only clears the hover.
    if (object == m_hoverObject) {
        return;
    }
    if (m_hoverObject) {
        m_hoverObject->unsetStatus(RS_HOVER);
    }
    m_hoverObject = std::move(object);
    if (m_hoverObject) {
        m_hoverObject->setStatus(RS_HOVER);
    }
}

void PickContainer::addSupport(std::shared_ptr<Support> support) {
    if (support) {
        pick(m_pickedSupports, support, m_pickMode);
    }
}

void PickContainer::removeSupport(std::shared_ptr<Support> support) {
    if (support) {
        unpick(m_pickedSupports, support);
    }
}

bool PickContainer::clearSupport() {
    return unpickAll(m_pickedSupports);
}

void PickContainer::removeModelSupport(Model* model) {
    if (!model) {
        return;
    }
    // Compacts the list in place, keeping order. Supports of other models move forward. Supports
    // of this model have their bit cleared and stay behind the keep position, and the tail is then
    // erased.
    auto keep = m_pickedSupports.begin();
    for (auto& support : m_pickedSupports) {
        if (support->getParentModel().get() == model) {
            support->unsetStatus(RS_PICKED);
        } else {
            *keep++ = std::move(support);
        }
    }
    m_pickedSupports.erase(keep, m_pickedSupports.end());
}

void PickContainer::removeModelSupport(std::shared_ptr<Model> model) {
    removeModelSupport(model.get());
}

void PickContainer::reset() {
    m_pickedModels.clear();
    m_pickedSupports.clear();
    m_hoverObject.reset();
    m_modelAABBDirty = true;
}

} // namespace graph
