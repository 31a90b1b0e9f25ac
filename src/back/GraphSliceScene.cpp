#include "src/back/GraphSliceScene.h"

#include "graph/src/EditManager.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/Model.h"
#include "graph/src/ModelManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/SceneManager.h"
#include "graph/src/Support.h"

#include "qxmesh/src/Log.h"

namespace {

// The extruder that prints a model: one without its own uses the right one.
graph::ExtruderType printingExtruder(const graph::Model& model) {
    const graph::ExtruderType own = model.extruder();
    return own == graph::ET_NONE ? graph::ET_RIGHT : own;
}

} // namespace

GraphSliceScene::GraphSliceScene(graph::ModelManager* models, graph::SceneManager* scene,
                                 graph::EditManager* edit)
    : m_models(models), m_scene(scene), m_edit(edit) {}

std::shared_ptr<GraphSliceScene> GraphSliceScene::make() {
    // Made once for the process, as the factory's managers live that long;
    // a throw leaves the static unmade and the next call tries again.
    struct Managers {
        graph::ModelManager* models;
        graph::SceneManager* scene;
        graph::EditManager* edit;
    };
    static const Managers managers = [] {
        graph::GraphFactory factory;
        return Managers{factory.createModelManager(), factory.createSceneManager(),
                        factory.createEditManager()};
    }();
    return std::make_shared<GraphSliceScene>(managers.models, managers.scene, managers.edit);
}

int GraphSliceScene::getMeshExtruder(const engine::ModelPtr& model) {
    return m_models->getMeshExtruder(model);
}

int GraphSliceScene::getModelType(const engine::ModelPtr& model) {
    return m_models->getModelType(model);
}

int GraphSliceScene::getSupportCount(const engine::ModelPtr& model, int extruder) {
    QX_ASSERT(model, return 0);
    // Counted here by the rule the job's support files are written with: a
    // support without an extruder follows its model, and a model without one
    // prints with the right extruder. The model's own count would leave such
    // supports out of the right extruder's file count. A group counts the
    // supports of its members, as its file holds them.
    int count = 0;
    for (const auto& member : graph::PublicFunc::allModels({model})) {
        if (!member) {
            continue;
        }
        const graph::ExtruderType memberExtruder = printingExtruder(*member);
        for (const auto& support : member->allSupports()) {
            const graph::ExtruderType own = support->extruder();
            const graph::ExtruderType prints = own == graph::ET_NONE ? memberExtruder : own;
            if (extruder == graph::ET_NONE || prints == extruder) {
                ++count;
            }
        }
    }
    return count;
}

int GraphSliceScene::saveMesh(const QString& path, const engine::ModelList& models) {
    return m_models->saveMesh(path, models, false, true, nullptr, nullptr);
}

int GraphSliceScene::saveSupport(const QString& path, const engine::ModelList& models,
                                 int extruder) {
    return m_models->saveSupport(path, models, static_cast<graph::ExtruderType>(extruder), true,
                                 nullptr, nullptr);
}

int GraphSliceScene::saveSlc(const QString& path, const engine::ModelPtr& model) {
    return m_models->saveSlc(path, model, nullptr, nullptr);
}

int GraphSliceScene::getGcodeInformation(const QString& path, const graph::GTimeParam& timeParam,
                                         float secondsPerChange, graph::GcodeInfo& info) {
    return m_models->getGcodeInformation(path, timeParam, secondsPerChange, info);
}

int GraphSliceScene::frameMode() {
    return m_scene->frameMode();
}

int GraphSliceScene::getCurrentSupportType() {
    return m_edit->getCurrentSupportType();
}
