// The model manager's G-code preview (loading, summaries and the preview's
// questions and settings, forwarded to the scene's G-code model) and its
// thumbnails.

#include "graph/src/GcodeId.h"

#include "graph/src/GcodeInfo.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/ManagerGuard.h"
#include "graph/src/Model.h"
#include "graph/src/ModelLoader.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/Log.h"

#include <QImage>

#include <cstdio>
#include <memory>
#include <string>

namespace graph {

namespace {

Scene* scene() {
    return Singleton<Scene>::instance();
}

// Every preview query below reads the G-code model the scene shows at the moment of the call. When
// there is none, the getters answer a neutral value (0, -1, false, GRM_STRUCTURE or empty) and the
// setters do nothing, so callers need no null test.
GcodeModel* shownGcode() {
    return scene()->gcodeModel();
}

// These three extensions go through the G-code reader. "x3g" has a reader of its own, and any
// other extension is refused with result 4.
bool isGcodeExtension(const std::string& ext) {
    return ext == "gcode" || ext == "g" || ext == "gx";
}

// A "gx" file's header time already holds its extruder changes.
float printTime(const GcodeModel& model, const std::string& name, float extruderChangeTime) {
    float time = model.getTimeConsume();
    // Each extruder switch adds extruderChangeTime / 60 to the header time. For example, 4
    // switches at a change time of 30 add 2.0. The "gx" test reads the extension of the name
    // passed in, not of the file path.
    if (PublicFunc::getFileExt(name) != "gx")
        time += float(model.extruderSwitchTimes()) * extruderChangeTime / 60.0f;
    return time;
}

} // namespace

// Returns 0 on success, 1 when the reader gives no model and 4 for an unknown extension.
// guardLoading turns an escaping exception into 1, 2 or 3. id is written only on success, so any
// failure leaves its earlier model in place.
int ModelManagerImpl::loadGcode(GcodeId& id, const QString& path, const GTimeParam& param,
                                const QString& displayName, qxmesh::ProgressCallback progress,
                                void* user) {
    const std::string file = path.toUtf8().toStdString();
    const std::string name = displayName.toUtf8().toStdString();
    const std::string ext = PublicFunc::getFileExt(file);
    return guardLoading([&] {
        GcodeModel* model = nullptr;
        if (isGcodeExtension(ext)) {
            // id.frameMode is handed to the reader as it stands. The header mode here differs from
            // the planned mode that getGcodeInformation uses for the same extensions.
            model = ModelLoader::getGcodeModel(id.frameMode, file, param, progress, user,
                                               CCT_HEADER_OF_GX);
            if (!model) {
                qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Gcode Model(%s)!\n",
                              file.c_str());
                return 1;
            }
        } else if (ext == "x3g") {
            model = ModelLoader::getX3GModel(file, param, progress, user);
            if (!model) {
                qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load X3G Model(%s)!\n",
                              file.c_str());
                return 1;
            }
        } else {
            qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown File Type(%s)\n", ext.c_str());
            return 4;
        }
        // The reader's model is handed to id.gcodeModel through reset. Only after that is it
        // renamed, so the model is held even if setName throws.
        id.gcodeModel.reset(model);
        id.kind = 0;
        // An empty display name keeps the name the reader gave. A non-empty one also decides the
        // "gx" test in getGcodePrintTime, because that test reads the model's name.
        if (!name.empty())
            model->setName(name);
        return 0;
    });
}

// Reads the file into a model of its own that is never shown, with no progress reporting. The
// unique_ptr frees the model on every return path. info.frameMode is read as input and written
// back, and on any failure info keeps all its earlier values.
int ModelManagerImpl::getGcodeInformation(const QString& path, const GTimeParam& param,
                                          float extruderChangeTime, GcodeInfo& info) {
    const std::string file = path.toUtf8().toStdString();
    const std::string ext = PublicFunc::getFileExt(file);
    return guardLoading([&] {
        std::unique_ptr<GcodeModel> model;
        int frameMode = info.frameMode;
        if (isGcodeExtension(ext)) {
            // Always planned, also for "gx" files: the summary of a fresh slice.
            model.reset(
                ModelLoader::getGcodeModel(frameMode, file, param, nullptr, nullptr, CCT_PLANNED));
        } else if (ext == "x3g") {
            model.reset(ModelLoader::getX3GModel(file, param, nullptr, nullptr));
            // An X3G summary always counts as frame mode 0, so its left filament comes from the
            // file itself.
            frameMode = 0;
        } else {
            qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown File Type(%s)\n", ext.c_str());
            return 4;
        }
        if (!model)
            return 1;
        // The same sum as printTime, but here the switch time is added for "gx" files as well.
        info.printTime = float(model->extruderSwitchTimes()) * extruderChangeTime / 60.0f +
                         model->getTimeConsume();
        info.filamentR = model->getExtrusionConsume(2);
        // Duplicate and mirror prints run the same job on both extruders.
        info.filamentL = frameMode == 0 ? model->getExtrusionConsume(1) : info.filamentR;
        info.box = model->aabb();
        info.frameMode = frameMode;
        return 0;
    });
}

QString ModelManagerImpl::getGcodeFilePath() {
    const GcodeModel* model = shownGcode();
    return model ? QString::fromStdString(model->filePath()) : QString();
}

int ModelManagerImpl::getGcodeLayerCount() {
    const GcodeModel* model = shownGcode();
    return model ? model->layerCount() : 0;
}

int ModelManagerImpl::getGcodeCurrentLayer() {
    const GcodeModel* model = shownGcode();
    // Answers the model's layer minus one, and -1 with no model. setGcodeCurrentLayer passes its
    // argument on without adding one back.
    return model ? model->currentLayer() - 1 : -1;
}

void ModelManagerImpl::setGcodeCurrentLayer(int layer) {
    if (GcodeModel* model = shownGcode())
        model->setCurrentLayer(layer);
}

float ModelManagerImpl::getGcodeCurrentHeight() {
    const GcodeModel* model = shownGcode();
    return model ? model->getCurrentHeight() : 0.0f;
}

int ModelManagerImpl::getGcodeCurrentLayerItemCount() {
    const GcodeModel* model = shownGcode();
    return model ? model->getCurrentLayerItemCount() : 0;
}

int ModelManagerImpl::getGcodeCurrentLayerItem() {
    const GcodeModel* model = shownGcode();
    return model ? model->getCurrentLayerItem() : 0;
}

void ModelManagerImpl::setGcodeCurrentLayerItem(int item) {
    if (GcodeModel* model = shownGcode())
        model->setCurrentLayerItem(item);
}

void ModelManagerImpl::setGcodeRenderMode(GcodeRenderMode mode) {
    if (GcodeModel* model = shownGcode())
        model->setRenderMode(mode);
}

GcodeRenderMode ModelManagerImpl::getGcodeRenderMode() {
    const GcodeModel* model = shownGcode();
    return model ? model->renderMode() : GRM_STRUCTURE;
}

void ModelManagerImpl::setGcodeCurrentLayerOnly(bool only) {
    if (GcodeModel* model = shownGcode())
        model->setCurrentLayerOnly(only);
}

// Without a model the outputs get whatever a default-constructed Vector3 holds.
void ModelManagerImpl::getGcodeCurrentPos(float& x, float& y, float& z) {
    qxmesh::Vector3 position;
    if (const GcodeModel* model = shownGcode())
        model->getCurrentPos(position);
    x = position.x;
    y = position.y;
    z = position.z;
}

bool ModelManagerImpl::isGcodeCurrentLayerOnly() {
    const GcodeModel* model = shownGcode();
    return model && model->isCurrentLayerOnly();
}

int ModelManagerImpl::getGcodeLayerItemCount(int layer) {
    const GcodeModel* model = shownGcode();
    return model ? model->getLayerItemCnt(layer) : 0;
}

void ModelManagerImpl::setGcodeRetractionVisible(bool visible) {
    if (GcodeModel* model = shownGcode())
        model->setRetractionVisible(visible);
}

bool ModelManagerImpl::isGcodeRetractionVisible() {
    const GcodeModel* model = shownGcode();
    return model && model->isRetractionVisible();
}

void ModelManagerImpl::setGcodeTravelVisible(bool visible) {
    if (GcodeModel* model = shownGcode())
        model->setTravelVisible(visible);
}

bool ModelManagerImpl::isGcodeTravelVisible() {
    const GcodeModel* model = shownGcode();
    return model && model->isTravelVisible();
}

void ModelManagerImpl::getGcodeText(int layer, int item, std::string& text, int& line) {
    if (const GcodeModel* model = shownGcode()) {
        model->getGcodeText(layer, item, text, line);
        return;
    }
    // With no model the caller still gets defined outputs: empty text and line -1.
    text.clear();
    line = -1;
}

float ModelManagerImpl::getGcodePrintTime(float extruderChangeTime) {
    const GcodeModel* model = shownGcode();
    return model ? printTime(*model, model->name(), extruderChangeTime) : 0.0f;
}

float ModelManagerImpl::getGcodePrintMaterial(const ExtruderType& extruder) {
    const GcodeModel* model = shownGcode();
    return model ? model->getExtrusionConsume(extruder) : 0.0f;
}

bool ModelManagerImpl::getGcodeLayerHeightRange(float& minimum, float& maximum) {
    const GcodeModel* model = shownGcode();
    // When false is returned, minimum and maximum are left untouched.
    if (!model)
        return false;
    model->getLayerHeightRange(minimum, maximum);
    return true;
}

bool ModelManagerImpl::getModelImage(QImage& image, int width, int height, bool withSupports,
                                     float margin, bool transparent) {
    const Models models = scene()->getModels();
    if (models.empty())
        return false;
    // The margin is turned into the share of the picture the models fill. For example, a margin of
    // 0.1 is passed on as 0.9.
    QImage picture =
        scene()->getModelImage(width, height, withSupports, 1.0f - margin, models, transparent);
    // No picture (no OpenGL context, no size) is no success.
    if (picture.isNull())
        return false;
    image = picture;
    return true;
}

// Loads the file into models that never join the scene, with the defect test and the level-plane
// search both on and no progress reporting. Only a non-zero load result or no models at all fails
// here; a model flagged defective is still pictured.
bool ModelManagerImpl::getModelFileImage(const QString& path, QImage& image, int width, int height,
                                         float margin, bool transparent) {
    Models models;
    bool error = false;
    if (loadModel(models, error, path, true, true, nullptr, nullptr) != 0 || models.empty())
        return false;
    // Each model stands on the plate at the origin.
    for (const auto& model : models) {
        const qxmesh::AABB box = model->aabb();
        const qxmesh::Vector3 centre = box.getCenter();
        // The move centres the box in x and y and puts its lowest point at z = 0. For example, a
        // box from (0,0,5) to (10,20,15) has centre (5,10,10), is moved by (-5,-10,-5) and ends up
        // spanning (-5,-10,0) to (5,10,10).
        model->translate(qxmesh::Vector3(-centre.x, -centre.y, -box.min.z), true);
    }
    QImage picture =
        scene()->getModelImage(width, height, false, 1.0f - margin, models, transparent);
    if (picture.isNull())
        return false;
    image = picture;
    return true;
}

} // namespace graph
