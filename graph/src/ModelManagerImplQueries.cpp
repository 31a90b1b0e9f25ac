// The model manager's questions about the scene's models and its lists of
// file types.

#include "graph/src/ModelManagerImpl.h"

#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"

namespace graph {

namespace {

// Dereferences the singleton, so every query here needs the scene to exist already.
Scene& scene() {
    return *Singleton<Scene>::instance();
}

// A model without an extruder prints with the right one.
ExtruderType printingExtruder(const Model& model) {
    return model.extruder() == ET_NONE ? ET_RIGHT : model.extruder();
}

// Whether one of the supports prints with `e`: its own extruder, or its model's
// when it follows the model.
bool supportsUse(const std::vector<std::shared_ptr<Support>>& supports, ExtruderType modelExtruder,
                 ExtruderType e) {
    // True on the first match. For example, a support with ET_NONE on a model printing with
    // ET_LEFT counts for ET_LEFT. An empty list never matches.
    for (const auto& support : supports) {
        const ExtruderType own = support->extruder();
        if (own == e || (own == ET_NONE && modelExtruder == e)) {
            return true;
        }
    }
    return false;
}

} // namespace

// A null model is ignored; the result is 0 in every case.
int ModelManagerImpl::removeMesh(const std::shared_ptr<Model>& model) {
    if (model) {
        scene().removeModel(model);
    }
    return 0;
}

ExtruderType ModelManagerImpl::getMeshExtruder(const std::shared_ptr<Model>& model) {
    return model ? model->extruder() : ET_NONE;
}

bool ModelManagerImpl::setMeshExtruder(const std::shared_ptr<Model>& model,
                                       const ExtruderType& extruder) {
    if (model) {
        model->setExtruder(extruder);
    }
    // The answer is whether the scene has an update pending, asked even when the model was null
    // and nothing was set.
    return scene().updateType() != UT_NONE;
}

ModelManager::Models ModelManagerImpl::getExtruderTypeMesh(const ExtruderType& extruder) {
    Models models = scene().getModels();
    // ET_NONE returns every model. Any other value matches the stored extruder exactly, so a model
    // with ET_NONE is not returned for ET_RIGHT, unlike in isModelExtruderUsed.
    if (extruder == ET_NONE) {
        return models;
    }
    Models found;
    for (const auto& model : models) {
        if (model->extruder() == extruder) {
            found.push_back(model);
        }
    }
    return found;
}

ModelManager::Models ModelManagerImpl::getSlcModel() {
    Models found;
    for (const auto& model : scene().getModels()) {
        if (PublicFunc::isSlcModel(model)) {
            found.push_back(model);
        }
    }
    return found;
}

ModelManager::Models ModelManagerImpl::getModel() {
    return scene().getModels();
}

// Counts a model by the extruder it prints with, and its supports from allSupports().
// isSupportExtruderUsed reads supports() instead, so the two can answer differently for the same
// scene.
bool ModelManagerImpl::isExtruderUsed(const ExtruderType& extruder) {
    for (const auto& model : scene().getModels()) {
        const ExtruderType m = printingExtruder(*model);
        if (m == extruder || supportsUse(model->allSupports(), m, extruder)) {
            return true;
        }
    }
    return false;
}

bool ModelManagerImpl::isModelExtruderUsed(const ExtruderType& extruder) {
    for (const auto& model : scene().getModels()) {
        // A model with no extruder counts for the right one. Asking for ET_NONE also matches such
        // models.
        if (model->extruder() == extruder ||
            (model->extruder() == ET_NONE && extruder == ET_RIGHT)) {
            return true;
        }
    }
    return false;
}

bool ModelManagerImpl::isSupportExtruderUsed(const ExtruderType& extruder) {
    for (const auto& model : scene().getModels()) {
        if (supportsUse(model->supports(), printingExtruder(*model), extruder)) {
            return true;
        }
    }
    return false;
}

QStringList ModelManagerImpl::getSaveAsSupportedMeshExt() {
    return {QStringLiteral("stl"), QStringLiteral("obj"), QStringLiteral("3mf")};
}

QStringList ModelManagerImpl::getSupprotedMeshExt() {
    return {QStringLiteral("stl"), QStringLiteral("obj"), QStringLiteral("3mf"),
            QStringLiteral("step"), QStringLiteral("stp")};
}

QStringList ModelManagerImpl::getSupprotedGcodeExt() {
    return {QStringLiteral("g"), QStringLiteral("gcode")};
}

QStringList ModelManagerImpl::getSupprotedGcodeExtEx() {
    return {QStringLiteral("gx")};
}

QStringList ModelManagerImpl::getSupprotedDlpExt() {
    return {QStringLiteral("svgx")};
}

QStringList ModelManagerImpl::getSupportedSlcExt() {
    return {QStringLiteral("slc")};
}

QStringList ModelManagerImpl::getSupprotedX3GExt() {
    return {QStringLiteral("x3g")};
}

QString ModelManagerImpl::getLastModelFile() {
    const Models models = scene().getModels();
    if (models.empty()) {
        return {};
    }
    // Scans from the newest model backwards for one loaded from a file. If none was, it falls back
    // to the full name of the last model, and an empty scene gives an empty string.
    for (auto it = models.rbegin(); it != models.rend(); ++it) {
        if (!(*it)->localFilePath().isEmpty()) {
            return (*it)->localFilePath();
        }
    }
    return QString::fromStdString(models.back()->fullName());
}

int ModelManagerImpl::getSupportCount(const std::shared_ptr<Model>& model, ExtruderType extruder) {
    // Counts through printedSupports on a one-model list, so ET_NONE counts every support the
    // model has.
    return static_cast<int>(printedSupports({model}, extruder).size());
}

int ModelManagerImpl::getModelType(const std::shared_ptr<Model>& model) {
    // 1 only for an SLC model; a null model and any other kind give 0.
    return model && PublicFunc::isSlcModel(model) ? 1 : 0;
}

void ModelManagerImpl::removeUnrenderableModel() {
    for (const auto& model : scene().getModels()) {
        if (model->isUnrenderable()) {
            scene().removeModel(model);
        }
    }
}

// A null model gives an empty name.
QString ModelManagerImpl::getModelName(const std::shared_ptr<Model>& model) {
    return model ? QString::fromStdString(model->fullName()) : QString();
}

} // namespace graph
