// The graph facade's questions: forwarded unchanged, no signals, and the
// helpers that combine several answers.

#include "src/back/GraphMgr.h"

#include "gcode/src/GcodeCommentValue.h"
#include "graph/src/EditManager.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManager.h"
#include "graph/src/PrimeTowerParam.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/SceneManager.h"
#include "graph/src/TextInfo.h"
#include "qxmesh/src/base/AABB.h"

#include <QImage>
#include <QVector3D>
#include <QVector>

#include <algorithm>

// --- Scene manager ----------------------------------------------------------

graph::RenderMode GraphMgr::getRenderMode() {
    return m_sceneMgr->getRenderMode();
}

graph::FrameMode GraphMgr::getFrameMode() {
    return m_sceneMgr->frameMode();
}

void GraphMgr::getUsablePlate(graph::ExtruderType extruder, float& x, float& y, float& z) {
    // The three sizes come back through the reference arguments for the given extruder; this
    // facade adds nothing to them.
    m_sceneMgr->usableFrameSize(extruder, x, y, z);
}

int GraphMgr::getModelCnt() {
    return m_sceneMgr->getModelCount();
}

bool GraphMgr::hasSlc() {
    return m_sceneMgr->hasSlcModel();
}

int GraphMgr::getModelSupportCnt() {
    return m_sceneMgr->getSupportCount();
}

bool GraphMgr::isModelSelected(const std::shared_ptr<graph::Model>& model) {
    return m_sceneMgr->isModelSelected(model);
}

bool GraphMgr::isModelOnPlatform() {
    return m_sceneMgr->isModelOnPlatform();
}

bool GraphMgr::isSupportInFrame(float sx, float sy, float sz, float mx, float my, float mz) {
    return m_sceneMgr->isSupportInFrame(sx, sy, sz, mx, my, mz);
}

bool GraphMgr::isPrimeTowerOutOfPlatform() {
    return m_sceneMgr->isPrimeTowerOutofFrame();
}

bool GraphMgr::isPrimeTowerOnModel() {
    return m_sceneMgr->isPrimeTowerOnModel();
}

bool GraphMgr::getGcodeCommentValue(graph::GcodeCommentValue& out) {
    return m_sceneMgr->getGcodeCommentValues(out);
}

int GraphMgr::sortModels(Models& models, float& minSpace, float xSpace, float ySpace,
                         float heightLimit) {
    // minSpace is passed by reference, so the scene manager may change the caller's value; the int
    // result is handed back as is.
    return m_sceneMgr->sortModels(models, minSpace, xSpace, ySpace, heightLimit);
}

void GraphMgr::getPickedModelList(Models& models) {
    // Assignment replaces whatever the caller's list held, so passing a non-empty list does not
    // append to it.
    models = m_sceneMgr->getPickedModel();
}

// --- Edit manager -----------------------------------------------------------

int GraphMgr::getPickedModelCnt() {
    return m_editMgr->getPickedModelCount();
}

int GraphMgr::getPickedModelPos(float& x, float& y, float& z) {
    return m_editMgr->getPickedModelPosition(x, y, z);
}

int GraphMgr::getPickedModelSize(float& x, float& y, float& z) {
    return m_editMgr->getPickedModelSize(x, y, z);
}

bool GraphMgr::getPickedModelScale(float& x, float& y, float& z) {
    return m_editMgr->getPickedModelScale(x, y, z);
}

int GraphMgr::getPickedModelSupportCnt() {
    return m_editMgr->getPickedModelSupportCount();
}

bool GraphMgr::hasSupportPicked() {
    return m_editMgr->hasSupportPicked();
}

int GraphMgr::getCurrentSupportType() {
    return m_editMgr->getCurrentSupportType();
}

bool GraphMgr::hasBindModelPicked() {
    return m_editMgr->hasBindModelPicked();
}

bool GraphMgr::isDoublePrimeTower() {
    return m_editMgr->isDoublePrimeTower();
}

int GraphMgr::getPrimeTowerCnt() {
    return m_editMgr->primeTowerCount();
}

bool GraphMgr::getPrimeTowerParam(graph::ExtruderType extruder, graph::PrimeTowerParam& param) {
    return m_editMgr->primeTowerParam(extruder, param);
}

bool GraphMgr::getPrimeTowerPosition(graph::ExtruderType extruder, float& x, float& y) {
    return m_editMgr->primeTowerPosition(extruder, x, y);
}

bool GraphMgr::cutPlaneCrossesPickedModels() {
    float a = 0, b = 0, c = 0, distance = 0;
    // Without cut-plane info from the edit manager the answer is true, and no picked model is
    // looked at.
    if (!m_editMgr->getCutPlaneInfo(a, b, c, distance)) {
        return true;
    }
    // A plane that only touches a box leaves one half empty: no cut either.
    constexpr float kTouch = 1e-4f;
    // Reuses the scene manager's picked list through getPickedModelList, so this check sees the
    // same models as the rest of the facade.
    Models picked;
    getPickedModelList(picked);
    for (const auto& model : picked) {
        const qxmesh::AABB box = model->aabb();
        // Written as a negated comparison so that an empty box (min above max) and a box with a
        // NaN coordinate are both skipped, since any comparison with NaN is false.
        if (!(box.min.x <= box.max.x)) {
            continue;
        }
        // The box's corners nearest and farthest along the normal.
        const float nearest = std::min(a * box.min.x, a * box.max.x) +
                              std::min(b * box.min.y, b * box.max.y) +
                              std::min(c * box.min.z, c * box.max.z);
        // Taking, per axis, the smaller or larger of the two products picks the matching corner
        // coordinate, so the two sums are the minimum and maximum of a·x + b·y + c·z over all
        // eight corners. Example: normal (0, 0, 1), distance 5, box z from 0 to 10 gives nearest 0
        // and farthest 10.
        const float farthest = std::max(a * box.min.x, a * box.max.x) +
                               std::max(b * box.min.y, b * box.max.y) +
                               std::max(c * box.min.z, c * box.max.z);
        // Both ends must clear the plane by more than kTouch. In the example, 0 < 4.9999 and 10 >
        // 5.0001, so the plane cuts. A box with z from 5 to 10 has nearest 5, which is not below
        // 4.9999, so it counts as touched, not crossed. The first crossed model ends the loop.
        if (nearest < distance - kTouch && farthest > distance + kTouch) {
            return true;
        }
    }
    // Reached when nothing is picked, or when every picked box lies on one side of the plane or
    // only touches it.
    return false;
}

graph::PrimeTowerSpot GraphMgr::getPrimeTowerSpot(int x, int y,
                                                  const graph::PrimeTowerParam& param) {
    return m_editMgr->primeTowerSpot(x, y, param);
}

// --- Model manager ----------------------------------------------------------

graph::ExtruderType GraphMgr::getModelExtruder(const std::shared_ptr<graph::Model>& model) {
    return m_modelMgr->getMeshExtruder(model);
}

QString GraphMgr::getModelName(const std::shared_ptr<graph::Model>& model) {
    return m_modelMgr->getModelName(model);
}

bool GraphMgr::isModelError(const std::shared_ptr<graph::Model>& model) {
    return m_modelMgr->isMeshError(model);
}

qxmesh::MeshLoadReport GraphMgr::loadReport(const Models& models) {
    qxmesh::MeshLoadReport sum;
    for (const auto& model : models) {
        // Models that modelToMeshModel turns into no mesh add nothing. An empty list, or one
        // without meshes, returns a default-constructed report.
        if (const auto mesh = graph::PublicFunc::modelToMeshModel(model)) {
            // Reports are summed with the report type's own +=, so the result covers every mesh in
            // the list.
            sum += mesh->loadReport();
        }
    }
    return sum;
}

float GraphMgr::getGcodeCurrentHeight() {
    return m_modelMgr->getGcodeCurrentHeight();
}

int GraphMgr::getGcodeCurrentLayer() {
    return m_modelMgr->getGcodeCurrentLayer();
}

int GraphMgr::getGcodeCurrentLayerItem() {
    return m_modelMgr->getGcodeCurrentLayerItem();
}

int GraphMgr::getGcodeCurrentLayerItemCount() {
    return m_modelMgr->getGcodeCurrentLayerItemCount();
}

void GraphMgr::getGcodeCurrentPos(float& x, float& y, float& z) {
    m_modelMgr->getGcodeCurrentPos(x, y, z);
}

float GraphMgr::getGcodeEstimatedMaterial(graph::ExtruderType extruder) {
    return m_modelMgr->getGcodePrintMaterial(extruder);
}

QString GraphMgr::getGcodeFileName() {
    return m_modelMgr->getGcodeFilePath();
}

bool GraphMgr::getGcodeHeightRange(float& minimum, float& maximum) {
    return m_modelMgr->getGcodeLayerHeightRange(minimum, maximum);
}

int GraphMgr::getGcodeLayerCnt() {
    return m_modelMgr->getGcodeLayerCount();
}

int GraphMgr::getGcodeLayerItemCount(int layer) {
    return m_modelMgr->getGcodeLayerItemCount(layer);
}

graph::GcodeRenderMode GraphMgr::getGcodeRenderMode() {
    return m_modelMgr->getGcodeRenderMode();
}

void GraphMgr::getGcodeText(int layer, int item, std::string& text, int& line) {
    m_modelMgr->getGcodeText(layer, item, text, line);
}

bool GraphMgr::isGcodeCurrentLayerOnly() {
    return m_modelMgr->isGcodeCurrentLayerOnly();
}

bool GraphMgr::isGcodeRetractionVisible() {
    return m_modelMgr->isGcodeRetractionVisible();
}

bool GraphMgr::isGcodeTravelVisible() {
    return m_modelMgr->isGcodeTravelVisible();
}

void GraphMgr::getModelList(Models& models) {
    // Asks the model manager for its meshes with ET_NONE as the extruder argument and replaces the
    // caller's list with the answer.
    models = m_modelMgr->getExtruderTypeMesh(graph::ET_NONE);
}

// --- Project manager --------------------------------------------------------

QString GraphMgr::getProjectName() {
    return m_projectMgr->getProjectName();
}

bool GraphMgr::isDirty() {
    return m_projectMgr->isDirty();
}

bool GraphMgr::isDocumentDirty() {
    return m_projectMgr->isDocumentDirty();
}

bool GraphMgr::isProjNew() {
    return m_projectMgr->isUntitled();
}

// --- Suffixes and thumbnails ------------------------------------------------

QStringList GraphMgr::getModelExtList() {
    return m_modelMgr->getSupprotedMeshExt();
}

QStringList GraphMgr::getSaveAsModelExtList() {
    return m_modelMgr->getSaveAsSupportedMeshExt();
}

QStringList GraphMgr::getSlcExtList() {
    return m_modelMgr->getSupportedSlcExt();
}

QStringList GraphMgr::getGcodeExtList() {
    return m_modelMgr->getSupprotedGcodeExt();
}

QStringList GraphMgr::getXGcodeExtList() {
    return m_modelMgr->getSupprotedGcodeExtEx();
}

QStringList GraphMgr::getX3gExtList() {
    return m_modelMgr->getSupprotedX3GExt();
}

QStringList GraphMgr::getProjExtList() {
    return m_projectMgr->getSupprotedProjectExt();
}

QStringList GraphMgr::getImgExtList() {
    // A fixed list, not asked of any manager; the suffixes carry no leading dot, like the strings
    // the calls above return.
    return {QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("jpg"),
            QStringLiteral("jpeg")};
}

bool GraphMgr::getModelThumb(QImage& image, int width, int height, bool withSupports,
                             bool transparent, float margin) {
    // The manager takes margin before transparent, the reverse of this method's order. A bool and
    // a float convert into each other silently, so a swap here would compile without a warning.
    return m_modelMgr->getModelImage(image, width, height, withSupports, margin, transparent);
}

bool GraphMgr::getModelListThumb(const Models& models, QImage& image, int width, int height,
                                 bool withSupports, bool transparent, float margin) {
    // The same reordering as above, with the model list placed after the size, because the scene
    // manager's signature differs from the model manager's.
    return m_sceneMgr->getModelImage(image, width, height, models, withSupports, margin,
                                     transparent);
}

// --- Helpers over several calls ---------------------------------------------

QString GraphMgr::getSceneName() {
    // An untitled project is named after the last model file when the model manager has one.
    // Otherwise, and for every saved project, the project name is used.
    if (m_projectMgr->isUntitled()) {
        const QString last = m_modelMgr->getLastModelFile();
        if (!last.isEmpty()) {
            return last;
        }
    }
    return m_projectMgr->getProjectName();
}

void GraphMgr::getExtruderUsed(bool& right, bool& left) {
    // In any frame mode other than FM_NORMAL, both extruders are reported as used without asking
    // the model manager.
    if (m_sceneMgr->frameMode() != graph::FM_NORMAL) {
        right = left = true;
        return;
    }
    right = m_modelMgr->isExtruderUsed(graph::ET_RIGHT);
    left = m_modelMgr->isExtruderUsed(graph::ET_LEFT);
}

void GraphMgr::getModelExtruderUsed(bool& right, bool& left) {
    // Same rule as getExtruderUsed, but the model manager is asked only about model use.
    if (m_sceneMgr->frameMode() != graph::FM_NORMAL) {
        right = left = true;
        return;
    }
    right = m_modelMgr->isModelExtruderUsed(graph::ET_RIGHT);
    left = m_modelMgr->isModelExtruderUsed(graph::ET_LEFT);
}

void GraphMgr::getSupportExtruderUsed(bool& right, bool& left) {
    // Unlike the two methods above, the non-normal frame mode forces both extruders only when
    // supports exist. With zero supports it falls through to the model manager's answer.
    if (m_sceneMgr->frameMode() != graph::FM_NORMAL && m_sceneMgr->getSupportCount() != 0) {
        right = left = true;
        return;
    }
    right = m_modelMgr->isSupportExtruderUsed(graph::ET_RIGHT);
    left = m_modelMgr->isSupportExtruderUsed(graph::ET_LEFT);
}

int GraphMgr::getPickedSlcCnt() {
    int count = 0;
    for (const auto& model : m_sceneMgr->getPickedModel()) {
        // Counts only picked models for which getModelType returns 1. Any other value, including
        // an error result, is not counted.
        if (m_modelMgr->getModelType(model) == 1) {
            ++count;
        }
    }
    return count;
}

void GraphMgr::getModelAabb(QVector3D& min, QVector3D& max, bool withSupports) {
    float box[6] = {0, 0, 0, 0, 0, 0};
    // The array order is min x, y, z and then max x, y, z, matching the argument order of
    // getAllModelAABB; the two vectors below are built from it in that order.
    m_sceneMgr->getAllModelAABB(box[0], box[1], box[2], box[3], box[4], box[5], withSupports);
    min = QVector3D(box[0], box[1], box[2]);
    max = QVector3D(box[3], box[4], box[5]);
}

bool GraphMgr::isModelInFrame(float sx, float sy, float sz, float mx, float my, float mz) {
    // Passed only to satisfy the scene manager's signature; its value after the call is not read.
    bool centred = false;
    return m_sceneMgr->isModelInFrame(centred, sx, sy, sz, mx, my, mz);
}

bool GraphMgr::isGcodeInFrame() {
    bool centred = false;
    return m_sceneMgr->isGcodeInFrame(centred);
}

bool GraphMgr::isGcodeInFrame(const graph::GcodeInfo& info) {
    bool centred = false;
    return m_sceneMgr->isGcodeInFrame(centred, info);
}

bool GraphMgr::isModelListPosFitPlatform(const Models& models) {
    // Starts true, so the early false happens only when the model list is outside the frame and
    // the call has also set centred to false. An out-of-frame list with centred still true goes on
    // to the platform check.
    bool centred = true;
    if (!m_sceneMgr->isModelInFrame(centred, models) && !centred) {
        return false;
    }
    // The final answer then depends on the scene manager's platform check alone.
    return m_sceneMgr->isModelOnPlatform(models);
}

bool GraphMgr::isModelListFitMachine(const Models& models) {
    return m_sceneMgr->isModelFitFrame(models);
}

bool GraphMgr::isModelListInMachine(const Models& models) {
    return m_sceneMgr->isModelStandingInFrame(models);
}

void GraphMgr::getGcodeEstimated(float& time, float& right, float& left, float extruderChangeTime) {
    // The print time includes extruderChangeTime; material is read separately for the right and
    // the left extruder.
    time = m_modelMgr->getGcodePrintTime(extruderChangeTime);
    right = m_modelMgr->getGcodePrintMaterial(graph::ET_RIGHT);
    left = m_modelMgr->getGcodePrintMaterial(graph::ET_LEFT);
}

void GraphMgr::getDragText(QVector<graph::TextInfo>& out) {
    // The edit manager fills three slots. Only those with non-empty text are appended, and out is
    // not cleared first, so the results are added after what the caller already holds.
    graph::TextInfo texts[3];
    m_editMgr->getDragTextInfo(texts[0], texts[1], texts[2]);
    for (const auto& text : texts) {
        if (!text.text.isEmpty()) {
            out.append(text);
        }
    }
}
