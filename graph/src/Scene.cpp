/*
 * Implements the scene's lifetime, its model list, the display flags it passes to models, the
 * geometry of the build plate and the prime-tower checks. The constructor makes three hidden
 * towers, and initialize fills in the frame, nozzle, light and camera before setFrameSize
 * recomputes the view, the copy placements and the tower errors. addModel, removeModel, clearModel
 * and resetModel run the owner-thread check, set or clear each model's back-pointer to the scene
 * and mark the scene dirty. Every printable-area test narrows the plate through frameHalfWidth and
 * extruderSideSpaces, so frame mode and extruder side spaces count the same way everywhere.
 * prepareForReaders fills the models' on-demand boxes before a worker reads them.
 */
#include "graph/src/Scene.h"

#include "qxmesh/src/Log.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/Camera.h"
#include "graph/src/CutPlane.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/Light.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/base/Maths.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace graph {

namespace {

// How far boxes may exceed the printable area in x and y, and in z; towers in x and y.
constexpr float kSideTolerance = 0.0025f;
constexpr float kHeightTolerance = 0.005f;
constexpr float kTowerTolerance = 0.001f;
// The free plate a tower keeps around it to the models' boxes, mm: the
// nozzle's ooze and the first layer's squish must not join tower and model.
constexpr float kTowerModelClearance = 1.0f;

void printViewport(const int* v) {
    qxmesh::logAt(qxmesh::LogLevel::Debug, "Scene, viewport(%i, %i, %i, %i)\n", v[0], v[1], v[2],
                  v[3]);
}

// The viewport is set only where a context is current: the scene is also made
// by code that runs without a window.
void applyViewport(const int* v) {
    if (QOpenGLContext::currentContext()) {
        glViewport(v[0], v[1], v[2], v[3]);
    }
    printViewport(v);
}

// Takes a model out of the shared pick selection and clears the hover if it is the hovered object,
// so a model leaving the top-level list is neither selected nor hovered.
void forgetModel(const std::shared_ptr<Model>& model) {
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeModel(model);
    if (picks->hoverObject() == model) {
        picks->setHoverObject(nullptr);
    }
}

} // namespace

// A clip height of -FLT_MAX is the value before any setClipHeight. The two printing towers get
// this scene; the preview tower gets none. The first tower serves the right extruder and the
// second the left, which matches how primeTower() chooses a slot.
Scene::Scene(OwnedPtr<Camera> camera)
    : m_clipHeight(-FLT_MAX), m_camera(std::move(camera)),
      m_primeTower(std::make_shared<PrimeTower>(this)),
      m_secondPrimeTower(std::make_shared<PrimeTower>(this)),
      m_previewPrimeTower(std::make_shared<PrimeTower>(nullptr)) {
    m_previewPrimeTower->hide();
    m_primeTower->hide();
    m_secondPrimeTower->hide();
    m_primeTower->setExtruder(ET_RIGHT);
    m_secondPrimeTower->setExtruder(ET_LEFT);
    m_updateType = UT_NONE; // hiding the towers is no change to draw
    m_visualTriangle.setVisible(false);
    // Applies the default 800x600 viewport when a context is current, and logs it either way.
    applyViewport(m_viewport);
}

// Frame, light and camera are made only when missing, but the light's colours and position are set
// again on every call. setFrameSize runs last, once frame and camera exist.
void Scene::initialize(const qxmesh::Vector3& frameSize, const std::string& nozzlePath) {
    if (!m_baseFrame) {
        addFrame(new BaseFrame(frameSize, this));
    }
    if (const auto nozzle = qxmesh::MeshLoader::loadMesh(nozzlePath, nullptr, nullptr)) {
        m_nozzle.setMesh(nozzle);
    } else {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "Scene, no nozzle mesh in \"%s\"\n",
                      nozzlePath.c_str());
    }
    if (!m_light) {
        setLight(new Light(nullptr));
    }
    m_light->setDiffuse(Color(1.0f, 1.0f, 1.0f, 1.0f));
    m_light->setAmbient(Color(0.2f, 0.2f, 0.2f, 1.0f));
    m_light->setPosition(qxmesh::Vector3(1.0f, 1.0f, 1.0f));
    if (!m_camera) {
        auto* camera =
            new Camera(qxmesh::Vector3::zero, qxmesh::Vector3::zero, qxmesh::Vector3::unitZ);
        camera->setPosition(qxmesh::Vector3(0.0f, -1000.0f, 0.0f));
        camera->setNear(1.0);
        camera->setFar(1000.0);
        setCamera(camera);
    }
    setFrameSize(frameSize);
}

// The tower error flags are recomputed because the plate bounds they are tested against have
// changed.
void Scene::setFrameSize(const qxmesh::Vector3& size) {
    if (m_baseFrame) {
        m_baseFrame->setFrameSize(size);
    }
    setView(VM_HOME);
    updateCamera();
    updateFrameMatrix();
    m_primeTower->setError(isPrimeTowerInError(m_primeTower));
    m_secondPrimeTower->setError(isPrimeTowerInError(m_secondPrimeTower));
}

void Scene::setFrameColor(const float* floor, const float* frame) {
    if (m_baseFrame && floor && frame) {
        m_baseFrame->setFrameColor(Color(floor[0], floor[1], floor[2], floor[3]),
                                   Color(frame[0], frame[1], frame[2], frame[3]));
    }
}

Scene::~Scene() {
    // What the edit manager attached outlives the scene: it must not keep
    // pointing here.
    setModelManipulation(nullptr);
    setCutPlane(nullptr);
    destroy();
}

// clearModel detaches the models while the scene is still in use; the light is released last.
void Scene::destroy() {
    m_camera.reset();
    m_baseFrame.reset();
    clearModel();
    m_light.reset();
}

void Scene::setCamera(OwnedPtr<Camera> camera) {
    m_camera = std::move(camera);
}

// reset deletes any previous frame. A null frame is accepted, and updateFrameMatrix then returns
// early, leaving the copy matrices as they were.
void Scene::addFrame(BaseFrame* frame) {
    m_baseFrame.reset(frame);
    if (m_baseFrame) {
        m_baseFrame->setScene(this);
    }
    updateFrameMatrix();
}

qxmesh::Vector3 Scene::frameSize() const {
    return m_baseFrame ? m_baseFrame->frameSize() : qxmesh::Vector3::zero;
}

void Scene::setLight(OwnedPtr<Light> light) {
    m_light = std::move(light);
    if (m_light) {
        m_light->setScene(this);
    }
}

void Scene::setViewPort(int x, int y, int width, int height) {
    m_viewport[0] = x;
    m_viewport[1] = y;
    // A view shrunk to nothing keeps a projection and a viewport that can be
    // inverted: picks and conversions divide by both sizes.
    m_viewport[2] = width <= 0 ? 1 : width;
    m_viewport[3] = height <= 0 ? 1 : height;
    applyViewport(m_viewport);
}

void Scene::getViewport(int* out) const {
    assert(out && "viewport");
    std::copy(m_viewport, m_viewport + 4, out);
}

// Copies the three scene-wide display flags a model reads when drawing: outline, steep display and
// the steep threshold.
void Scene::applyModelSettings(Model& model) {
    model.setDisplayMode(m_showOutline ? DM_SHADED_OUTLINE : DM_SHADED);
    model.showSteep(m_showSteep);
    model.setSteepSinValue(steepSinValue());
}

// A null model is ignored. The list is not checked for duplicates, so adding the same model twice
// holds it twice.
void Scene::addModel(std::shared_ptr<Model> model) {
    m_threads.checkEdit("Scene");
    if (!model) {
        return;
    }
    applyModelSettings(*model);
    // Held first: a model whose append fails must not point at the scene.
    m_models.push_back(model);
    model->setScene(this);
    m_dirty = true;
}

// Only a model in the top-level list is handled. It leaves with plain shading and no steep
// display, is dropped from the picks, and hides the picked facet if that facet was its own.
void Scene::removeModel(std::shared_ptr<Model> model) {
    m_threads.checkEdit("Scene");
    const auto it = std::find(m_models.begin(), m_models.end(), model);
    if (!model || it == m_models.end()) {
        return;
    }
    model->setScene(nullptr);
    model->setDisplayMode(DM_SHADED);
    model->showSteep(false);
    forgetModel(model);
    if (m_visualTriangle.model() && m_visualTriangle.model() == model) {
        m_visualTriangle.setVisible(false);
    }
    m_models.erase(std::find(m_models.begin(), m_models.end(), model));
    m_dirty = true;
}

// Each model is detached and reset to plain shading; the picked facet is hidden whatever model it
// belonged to.
void Scene::clearModel() {
    m_threads.checkEdit("Scene");
    if (m_models.empty()) {
        return;
    }
    for (const auto& model : m_models) {
        model->setScene(nullptr);
        model->setDisplayMode(DM_SHADED);
        model->showSteep(false);
    }
    m_models.clear();
    m_visualTriangle.setVisible(false);
    m_dirty = true;
}

void Scene::resetModel(const std::vector<std::shared_ptr<Model>>& models) {
    m_threads.checkEdit("Scene");
    // The address test lets a caller pass the scene's own list without assigning it onto itself.
    // Every model in the new list is then attached and given the current display flags.
    if (&models != &m_models) {
        m_models = models;
    }
    for (const auto& model : m_models) {
        model->setScene(this);
        applyModelSettings(*model);
    }
    m_dirty = true;
}

std::vector<std::shared_ptr<Model>> Scene::allModels() const {
    return PublicFunc::allModels(m_models);
}

// Members not in the top-level list are skipped, but the group is appended even if none was found.
// Selection follows the last member found: with members A (picked) then B (not picked), lastStatus
// comes from B, so the group is not picked.
void Scene::bindModel(const std::shared_ptr<BindModel>& group,
                      const std::vector<std::shared_ptr<Model>>& members) {
    if (!group || members.empty()) {
        return;
    }
    int lastStatus = 0;
    for (const auto& member : members) {
        const auto it = std::find(m_models.begin(), m_models.end(), member);
        if (it == m_models.end()) {
            continue;
        }
        m_models.erase(it);
        lastStatus = member->status();
        member->setParentModel(group);
        forgetModel(member);
    }
    m_models.push_back(group);
    if (lastStatus & RS_PICKED) {
        Singleton<PickContainer>::instance()->addModel(group);
    }
}

// The group must be in the top-level list. Each member takes the group's extruder and is appended
// at the end; if the group was picked, all members passed in become picked.
void Scene::unbindModel(const std::shared_ptr<BindModel>& group,
                        const std::vector<std::shared_ptr<Model>>& members) {
    const auto it = std::find(m_models.begin(), m_models.end(), group);
    if (!group || it == m_models.end()) {
        return;
    }
    m_models.erase(it);
    const bool picked = (group->status() & RS_PICKED) != 0;
    group->setParentModel(nullptr);
    forgetModel(group);
    for (const auto& member : members) {
        member->setExtruder(group->extruder());
        // The member leaves the group it named as its own.
        if (member->parentModel() == group) {
            member->setParentModel(nullptr);
        }
        m_models.push_back(member);
    }
    if (picked) {
        Singleton<PickContainer>::instance()->addModels(members);
    }
}

qxmesh::AABB Scene::getBoundingBox(bool withSupports) const {
    return getBoundingBox(m_models, withSupports);
}

qxmesh::AABB Scene::getBoundingBox(const std::vector<std::shared_ptr<Model>>& models,
                                   bool withSupports) const {
    // In G-code preview the preview model's box wins, whatever models are passed; an empty list
    // otherwise gives AABB::invalid.
    if (m_renderMode == RM_GCODE_PREVIEW && m_gcodeModel) {
        return m_gcodeModel->aabb();
    }
    if (!models.empty()) {
        return PublicFunc::getModelAABB(models, withSupports);
    }
    return qxmesh::AABB::invalid;
}

// Clearing also clears each model's flag and both towers' flags; setting touches only the scene's
// own flag.
void Scene::setDirty(bool dirty) {
    m_dirty = dirty;
    if (!dirty) {
        for (const auto& model : m_models) {
            model->clearDirtyFlag();
        }
        m_primeTower->clearDirtyFlag();
        m_secondPrimeTower->clearDirtyFlag();
    }
}

bool Scene::isDirty() const {
    // Dirty when the scene's own flag or any model's flag is set; the towers' flags are not
    // consulted here.
    return m_dirty || std::any_of(m_models.begin(), m_models.end(),
                                  [](const auto& m) { return m->dirtyFlag(); });
}

void Scene::needRerender(const UpdateType& type) {
    // In model editing a support change is redrawn as a model change; every other request is
    // stored as given.
    m_updateType = (type == UT_SUPPORT && m_renderMode == RM_MODEL_EDIT) ? UT_MODEL : type;
}

void Scene::showOutline(bool show) {
    if (m_showOutline == show) {
        return;
    }
    m_showOutline = show;
    for (const auto& model : m_models) {
        model->setDisplayMode(show ? DM_SHADED_OUTLINE : DM_SHADED);
    }
}

void Scene::showSteep(bool show) {
    if (m_showSteep == show) {
        return;
    }
    m_showSteep = show;
    for (const auto& model : m_models) {
        model->showSteep(show);
    }
}

void Scene::setSteepAngle(float degrees) {
    m_steepAngle = degrees;
    const float value = steepSinValue();
    for (const auto& model : m_models) {
        model->setSteepSinValue(value);
    }
}

// The sine of the complement of the steep angle: 45 degrees gives about 0.707, 30 degrees gives
// sin 60, about 0.866.
float Scene::steepSinValue() const {
    return std::sin((90.0f - m_steepAngle) * qxmesh::Math::deg2Rad);
}

void Scene::enableHighlight(bool enable) {
    for (const auto& model : m_models) {
        model->enableHighlight(enable);
    }
}

void Scene::setHighlightType(HighlightType type) {
    m_highlightType = type;
    m_updateType = UT_VIEW;
}

void Scene::showVisualSlice(bool show) {
    m_showVisualSlice = show;
    m_updateType = UT_VIEW;
}

void Scene::setPickedFacet(const qxmesh::Triangle& facet, const std::shared_ptr<MeshModel>& model) {
    m_visualTriangle.setTriangle(facet);
    m_visualTriangle.setModel(model);
}

// A call with the current mode returns early, so `separate` is stored only when the mode changes.
// The frame fence is drawn in every mode but G-code preview.
void Scene::setRenderMode(RenderMode mode, bool separate) {
    if (mode == m_renderMode) {
        return;
    }
    m_renderMode = mode;
    m_separateHistory = separate;
    if (m_baseFrame) {
        m_baseFrame->setFenceEnabled(mode != RM_GCODE_PREVIEW);
    }
    m_updateType = UT_VIEW;
}

void Scene::setFrameMode(FrameMode mode) {
    if (mode == m_frameMode) {
        return;
    }
    m_frameMode = mode;
    m_dirty = true;
    m_updateType = UT_FRAME;
    updateFrameMatrix();
}

void Scene::setFrameDittoMidSpace(float space) {
    // A negative space is clamped to 0.
    m_dittoMidSpace = std::max(0.0f, space);
    m_updateType = UT_FRAME;
    updateFrameMatrix();
}

void Scene::setFrameExtruderSideSpace(float space) {
    // The side space does not move the copies, so the copy matrices are left alone; it only
    // narrows the in-frame tests.
    m_extruderSideSpace = std::max(0.0f, space);
    m_updateType = UT_FRAME;
}

// Both matrices are reset to the identity first, so normal mode leaves no offset behind. Example:
// width 300 and mid space 20 give a = 80; the first copy moves +80 in x, the second -80, and
// mirror mode also negates the second copy's x axis.
void Scene::updateFrameMatrix() {
    if (!m_baseFrame) {
        return;
    }
    m_copyMatrix = qxmesh::Matrix4::identity;
    m_secondCopyMatrix = qxmesh::Matrix4::identity;
    if (m_frameMode == FM_NORMAL) {
        return;
    }
    // Each copy is centred in its half of the plate beside the middle gap.
    const float a = (m_baseFrame->frameSize().x + m_dittoMidSpace) * 0.25f;
    m_copyMatrix[0][3] = a;
    m_secondCopyMatrix[0][3] = -a;
    if (m_frameMode == FM_MIRROR) {
        m_secondCopyMatrix[0][0] = -1.0f;
    }
}

// With width 300 and mid space 20, ditto modes give (300 - 20) / 4 = 70, so a copy centred at 80
// spans 10..150 and the two copies leave the 20 mm gap between them.
float Scene::frameHalfWidth() const {
    const float w = frameSize().x;
    return m_frameMode == FM_NORMAL ? 0.5f * w : (w - m_dittoMidSpace) * 0.25f;
}

// The box is in a copy's own coordinates, centred on the copy. `left` raises the lowest allowed x
// and `right` lowers the highest; with e = 150 and left = 10, min.x must be at least -140.0025.
bool Scene::isAABBInFrame(const qxmesh::AABB& box, float left, float right) const {
    assert(m_baseFrame && "m_baseFrame");
    const float e = frameHalfWidth();
    const qxmesh::Vector3 size = frameSize();
    return box.min.x >= -e + left - kSideTolerance && box.max.x <= e - right + kSideTolerance &&
           box.min.y >= -0.5f * size.y - kSideTolerance &&
           box.max.y <= 0.5f * size.y + kSideTolerance && box.min.z >= -kHeightTolerance &&
           box.max.z <= size.z + kHeightTolerance;
}

void Scene::extruderSideSpaces(bool leftUsed, bool rightUsed, float& left, float& right) const {
    // The right extruder cannot reach the left edge, and the other way round.
    left = rightUsed ? m_extruderSideSpace : 0.0f;
    right = leftUsed ? m_extruderSideSpace : 0.0f;
}

// The width is clamped at 0 when the side spaces exceed the copy's width.
qxmesh::Vector3 Scene::usableFrameSize(bool leftUsed, bool rightUsed) const {
    float left = 0.0f, right = 0.0f;
    extruderSideSpaces(leftUsed, rightUsed, left, right);
    const qxmesh::Vector3 size = frameSize();
    return {std::max(0.0f, 2.0f * frameHalfWidth() - left - right), size.y, size.z};
}

bool Scene::isUsedAABBInFrame(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) const {
    float left = 0.0f, right = 0.0f;
    extruderSideSpaces(leftUsed, rightUsed, left, right);
    return isAABBInFrame(box, left, right);
}

void Scene::getFrameExtruderSideSpaces(const std::vector<std::shared_ptr<Model>>& models,
                                       float& left, float& right) const {
    bool leftUsed = false, rightUsed = false;
    // With no side space the models are not scanned; both flags stay false and both spaces come
    // out 0.
    if (m_extruderSideSpace != 0.0f) {
        PublicFunc::getNestExtruerFlags(models, leftUsed, rightUsed);
    }
    extruderSideSpaces(leftUsed, rightUsed, left, right);
}

bool Scene::isModelInFrame(const std::vector<std::shared_ptr<Model>>& models,
                           const qxmesh::AABB& box) const {
    // An empty list is never in frame, whatever the box.
    if (models.empty()) {
        return false;
    }
    float left = 0.0f, right = 0.0f;
    getFrameExtruderSideSpaces(models, left, right);
    return isAABBInFrame(box, left, right);
}

bool Scene::isGcodeInFrame(const GcodeInfo& info) const {
    // An extruder counts as used when the job consumes any of its filament.
    return isUsedAABBInFrame(info.box, info.filamentL > 0.0f, info.filamentR > 0.0f);
}

bool Scene::isGcodeInFrame(const GcodeModel* model, const qxmesh::AABB& box) const {
    return model &&
           isUsedAABBInFrame(box, model->usesExtruder(ET_LEFT), model->usesExtruder(ET_RIGHT));
}

bool Scene::isPointInFrame(const qxmesh::Vector2& point) const {
    assert(m_baseFrame && "m_baseFrame");
    float left = 0.0f, right = 0.0f;
    getFrameExtruderSideSpaces(m_models, left, right);
    const float e = frameHalfWidth();
    const float d = 0.5f * frameSize().y;
    return point.x >= -e + left - kSideTolerance && point.x <= e - right + kSideTolerance &&
           point.y >= -d - kSideTolerance && point.y <= d + kSideTolerance;
}

bool Scene::isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) const {
    // Every model's lowest point must lie within 0.005 of the plate; an empty list passes.
    return std::all_of(models.begin(), models.end(), [](const auto& model) {
        return std::fabs(model->allAABB().min.z) <= kHeightTolerance;
    });
}

// A null or hidden tower is never out of frame. The tower's foot is a square of side baseSize
// around its position, and the side spaces come from the scene's own models.
bool Scene::isPrimeTowerOutofFrame(const std::shared_ptr<PrimeTower>& tower) const {
    if (!tower || !tower->isVisible()) {
        return false;
    }
    assert(m_baseFrame && "m_baseFrame");
    float left = 0.0f, right = 0.0f;
    getFrameExtruderSideSpaces(m_models, left, right);
    const float e = frameHalfWidth();
    const float d = 0.5f * frameSize().y;
    const float b = 0.5f * tower->baseSize();
    const qxmesh::Vector2 p = tower->position();
    return p.x - b < -e + left - kTowerTolerance || p.x + b > e - right + kTowerTolerance ||
           p.y - b < -d - kTowerTolerance || p.y + b > d + kTowerTolerance;
}

bool Scene::isPrimeTowerOutofFrame() const {
    return isPrimeTowerOutofFrame(m_primeTower) || isPrimeTowerOutofFrame(m_secondPrimeTower);
}

bool Scene::isPrimeTowerOnModel(const qxmesh::Vector2& position, float width) const {
    // Members of a group stand apart: the gap between them is free plate.
    const float reach = 0.5f * width + kTowerModelClearance;
    for (const auto& model : PublicFunc::allModels(m_models)) {
        const qxmesh::AABB box = model->allAABB();
        // A box with min above max holds nothing and is skipped.
        if (box.min.x > box.max.x || box.min.y > box.max.y) {
            continue;
        }
        if (position.x + reach > box.min.x && position.x - reach < box.max.x &&
            position.y + reach > box.min.y && position.y - reach < box.max.y) {
            return true;
        }
    }
    return false;
}

bool Scene::isPrimeTowerOnModel(const std::shared_ptr<PrimeTower>& tower) const {
    if (!tower || !tower->isVisible()) {
        return false;
    }
    return isPrimeTowerOnModel(tower->position(), std::max(tower->size(), tower->baseSize()));
}

bool Scene::isPrimeTowerOnModel() const {
    return isPrimeTowerOnModel(m_primeTower) || isPrimeTowerOnModel(m_secondPrimeTower);
}

bool Scene::isPrimeTowerInError(const std::shared_ptr<PrimeTower>& tower) const {
    return isPrimeTowerOutofFrame(tower) || isPrimeTowerOnModel(tower);
}

std::shared_ptr<PrimeTower> Scene::primeTower(ExtruderType extruder) const {
    return extruder == ET_LEFT ? m_secondPrimeTower : m_primeTower;
}

// Turning it off keeps one tower, in the first slot. If both are visible the second is hidden; if
// only the second is visible the two slots swap. Turning it on only assigns extruders and shows
// nothing.
void Scene::setDoublePrimeTower(bool on) {
    if (on) {
        m_primeTower->setExtruder(ET_RIGHT);
        m_secondPrimeTower->setExtruder(ET_LEFT);
        return;
    }
    if (m_primeTower->isVisible() && m_secondPrimeTower->isVisible()) {
        m_secondPrimeTower->setVisible(false);
    } else if (m_secondPrimeTower->isVisible()) {
        std::swap(m_primeTower, m_secondPrimeTower);
    }
    m_primeTower->setExtruder(ET_NONE);
    m_secondPrimeTower->setExtruder(ET_NONE);
}

bool Scene::isDoublePrimeTower() const {
    // Double mode is recorded only through the towers' extruders, which setDoublePrimeTower(false)
    // sets to ET_NONE.
    return m_primeTower->extruder() != ET_NONE || m_secondPrimeTower->extruder() != ET_NONE;
}

void Scene::addGcodeModel(std::shared_ptr<GcodeModel> model) {
    m_gcodeModel = std::move(model);
}

void Scene::clearGcodeModel() {
    m_gcodeModel.reset();
}

// The previous manipulator is detached only when a different one replaces it, so setting the same
// one again leaves it attached.
void Scene::setModelManipulation(ModelManipulation* manipulation) {
    if (m_manipulation && m_manipulation != manipulation) {
        m_manipulation->setScene(nullptr);
    }
    if (manipulation) {
        manipulation->setScene(this);
    }
    m_manipulation = manipulation;
}

void Scene::setCutPlane(CutPlane* plane) {
    if (m_cutPlane && m_cutPlane != plane) {
        m_cutPlane->setScene(nullptr);
    }
    if (plane) {
        plane->setScene(this);
    }
    m_cutPlane = plane;
}

// Runs the owner-thread check like the list edits. allModels gives the group members, and
// appending the top-level list adds the groups themselves. The calls are made only so that each
// box is computed and kept; their results are dropped.
void Scene::prepareForReaders() const {
    m_threads.checkEdit("Scene");
    std::vector<std::shared_ptr<Model>> models = allModels();
    models.insert(models.end(), m_models.begin(), m_models.end()); // groups too
    for (const auto& model : models) {
        model->aabb();
        model->supportAABB();
        for (const auto& support : model->supports()) {
            support->getAABB();
        }
    }
}

} // namespace graph
