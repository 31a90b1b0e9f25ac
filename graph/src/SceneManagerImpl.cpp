/*
 * Carries out the scene interface by passing each call to shared objects reached through
 * Singleton<T>::instance(): the Scene, the PickContainer that holds picked and hovered objects,
 * the CommandManager with its undo stacks, the DataCache that holds snapshots taken when an
 * editing phase begins, and the ColorManager. initialize() creates these objects and raises
 * m_initialize. The guarded calls check that flag through requireInitialized(), which logs and
 * refuses before initialize() or after destroy(). Pick calls are routed by the scene's render mode
 * to per-mode helpers, which then refresh the rotation rings through updateManipulation(). Leaving
 * support or prime-tower editing folds that phase's net change into one command on the
 * model-editing stack.
 */
#include "graph/src/SceneManagerImpl.h"

#include "qxmesh/src/Log.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/ColorManager.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/DataCache.h"
#include "graph/src/DisplayLists.h"
#include "graph/src/EditCommand.h"
#include "graph/src/FloatLimits.h"
#include "graph/src/GcodeId.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/Model.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/ModelSliceSort.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PrimeTowerData.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RotateCircle.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/base/Vector2.h"
#include "support/src/SupportGenerator.h"

#include <QImage>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <memory>

namespace graph {

namespace {

// Tolerance used by foldSupportPhase: a model whose lowest point lies within 0.001 of its cached
// height counts as unmoved.
constexpr float kEps = 0.001f;

// Every method here works on this one Scene instance, so state set by one call, such as the frame
// mode or the clip height, is seen by all later ones.
Scene* scene() {
    return Singleton<Scene>::instance();
}

PickContainer* picks() {
    return Singleton<PickContainer>::instance();
}

// No y flip is done here, so callers must already give y counted upwards, as the scene's pick
// calls expect.
qxmesh::Vector2 at(int x, int y) {
    return qxmesh::Vector2(static_cast<float>(x), static_cast<float>(y));
}

// Copies the corners as they are, with no validity check, so an invalid box from an empty model
// list reaches the caller unchanged.
void writeBox(const qxmesh::AABB& box, float& minX, float& minY, float& minZ, float& maxX,
              float& maxY, float& maxZ) {
    minX = box.min.x;
    minY = box.min.y;
    minZ = box.min.z;
    maxX = box.max.x;
    maxY = box.max.y;
    maxZ = box.max.z;
}

// The box scaled per axis about the origin and widened by the margins on
// both sides in x and y and on top in z.
qxmesh::AABB scaledBox(const qxmesh::AABB& b, float sx, float sy, float sz, float mx, float my,
                       float mz) {
    // Worked example: x from -10 to 10 with sx = 2 and mx = 1 gives -21 to 21; z from 0 to 5 with
    // sz = 1 and mz = 3 gives 0 to 8, since z gets a margin on top only. Because the scaling is
    // about the origin, a box away from the origin also shifts.
    return qxmesh::AABB(qxmesh::Vector3(b.min.x * sx - mx, b.min.y * sy - my, b.min.z * sz),
                        qxmesh::Vector3(b.max.x * sx + mx, b.max.y * sy + my, b.max.z * sz + mz));
}

// Runs `body` with pick mode "add", then restores the caller's mode.
template <class Body>
void withAddMode(Body body) {
    // Callers use this so that each addModel or addSupport extends the selection rather than
    // replacing it, whatever mode the user chose with setPickMode.
    PickContainer* container = picks();
    const PickMode mode = container->pickMode();
    container->setPickMode(PM_ADD);
    body(*container);
    container->setPickMode(mode);
}

} // namespace

// Logs a warning that names the calling function and returns the flag; each caller then returns
// its own refusal value, such as false or zeroed outputs.
bool SceneManagerImpl::requireInitialized(const char* function) const {
    if (!m_initialize) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "%s: m_initialize, the scene is not initialized (src/SceneManagerImpl)\n",
                      function);
    }
    return m_initialize;
}

// The OpenGL function table is loaded first because the later steps compile shaders and build GPU
// data for the frame; m_initialize is raised only after the scene and the shaders are set up, so
// guarded calls are refused until then.
void SceneManagerImpl::initialize(float x, float y, float z, const std::string& nozzleMeshPath) {
    initOpenGLFunctions();
    qxmesh::logText("Begin Initialize Scene!\n");
    // The shared state is made here, on the GUI thread, which owns it from
    // now on (graph/THREADS.md); a worker never makes it by first use.
    Singleton<PickContainer>::instance();
    Singleton<CommandManager>::instance();
    Singleton<DataCache>::instance();
    Singleton<ColorManager>::instance();
    scene()->initialize(qxmesh::Vector3(x, y, z), nozzleMeshPath);
    ShaderManager::instance()->initialize();
    qxmesh::logText("Success Initialize Scene!\n");
    m_initialize = true;
    // The home view is set on the scene directly, without the scale and translation reset that the
    // public setViewMode performs.
    scene()->setView(VM_HOME);
}

// Lowering the flag makes the guarded calls refuse again until initialize() runs; unguarded calls
// such as getModelCount still reach the scene.
void SceneManagerImpl::destroy() {
    scene()->destroy();
    m_initialize = false;
}

// Unguarded, and it always returns true.
bool SceneManagerImpl::setFrameSize(float x, float y, float z) {
    scene()->setFrameSize(qxmesh::Vector3(x, y, z));
    return true;
}

bool SceneManagerImpl::setRenderMode(const RenderMode& mode, bool separateHistory) {
    // The range check assumes RM_MODEL_EDIT and RM_PRIME_TOWER_EDIT are the first and last valid
    // modes of the enum.
    if (mode < RM_MODEL_EDIT || mode > RM_PRIME_TOWER_EDIT) {
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "setRenderMode： not available render mode (_RM_COUNT)\n");
        return false;
    }
    Scene* s = scene();
    // The facet marker is hidden on every valid call, including one that returns false because the
    // mode does not change.
    s->showPickedFacet(false);
    const RenderMode old = s->renderMode();
    if (mode == old) {
        return false;
    }
    CommandManager* commands = Singleton<CommandManager>::instance();
    DataCache* cache = Singleton<DataCache>::instance();
    // Leaving an editing phase drops its own history, still the current one.
    if (old == RM_SUPPORT_EDIT) {
        // Support editing may have clipped the models by height; the clipping is dropped from
        // every model as the phase ends.
        setClipPlane(FLOAT_MIN);
        commands->clearCommand();
        support::SupportGenerator().clearCachedData();
        // The parameters used while editing become the scene's.
        const support::SupportParam edited = cache->editSupportParam();
        cache->setSupportParam(edited);
    } else if (old == RM_PRIME_TOWER_EDIT) {
        s->previewPrimeTower()->hide();
        commands->clearCommand();
    }
    // Both fold helpers below name the RM_MODEL_EDIT stack explicitly, so the mode that is set
    // here does not decide where their record goes.
    s->setRenderMode(mode, separateHistory);
    // Whatever mode comes next, the phase just left becomes one step of the
    // model-editing history, so that no edit of it is lost to undo.
    if (old == RM_SUPPORT_EDIT) {
        foldSupportPhase();
    } else if (old == RM_PRIME_TOWER_EDIT) {
        foldPrimeTowerPhase();
    }
    if (mode == RM_PRIME_TOWER_EDIT) {
        // Snapshots both towers so that foldPrimeTowerPhase can later compare against them and
        // store the old state in its command.
        cache->setPrimeTowerCached(s->primeTower(ET_RIGHT), s->primeTower(ET_LEFT));
    } else if (mode == RM_SUPPORT_EDIT) {
        // The highlight stays off during support editing and foldSupportPhase turns it back on;
        // the scene's support parameters are copied into an editable set, which setRenderMode
        // writes back when the phase ends.
        s->enableHighlight(false);
        cache->initCachedSupport();
        cache->setEditSupportParam(cache->supportParam());
    }
    // Returns true when the scene reports any pending update after the switch.
    return s->updateType() != UT_NONE;
}

// Collects from the cache the supports added and removed during the phase and records them as one
// SupportUpdateCommand, passed with true, unlike the prime-tower record. The cache is cleared and
// the highlight restored whether or not a command was recorded.
void SceneManagerImpl::foldSupportPhase() {
    Scene* s = scene();
    DataCache* cache = Singleton<DataCache>::instance();
    std::vector<std::shared_ptr<Support>> added;
    std::vector<std::shared_ptr<Support>> removed;
    cache->getCachedSupport(added, removed);
    // A model counts as moved when it stands more than 0.001 away from where
    // it stood when the phase began; with no model left only the lists count.
    bool moved = false;
    for (const auto& model : s->getModels()) {
        float before = 0.0f;
        // Models with no cached height, where cachedModelZ returns false, are not counted. The
        // negated comparison makes a NaN height count as moved. Example: cached 0.0 and now 0.0015
        // gives a difference above 0.001, so the model has moved; 0.0008 does not count.
        if (cache->cachedModelZ(model, before) &&
            !(std::fabs(model->aabb().min.z - before) <= kEps)) {
            moved = true;
        }
    }
    if (!added.empty() || !removed.empty() || moved) {
        // release() gives up the unique_ptr's hold on the command as its raw pointer is handed to
        // the stack.
        auto command = std::make_unique<SupportUpdateCommand>(added, removed);
        Singleton<CommandManager>::instance()
            ->commandStack(RM_MODEL_EDIT)
            ->callCommand(command.release(), true);
    }
    cache->clearCachedSupport();
    s->enableHighlight(true);
}

// Checks the right tower, then the left, against the snapshot taken on entering the phase. A
// missing tower is skipped, and each changed one is paired with its old data. When no tower
// changed, no command is recorded.
void SceneManagerImpl::foldPrimeTowerPhase() {
    const Scene* s = scene();
    const DataCache* cache = Singleton<DataCache>::instance();
    std::vector<PrimeTowerUpdateCommand::PrimeUpdateParam> records;
    for (const ExtruderType extruder : {ET_RIGHT, ET_LEFT}) {
        PrimeTowerData cached;
        cache->primeTowerCached(extruder, cached);
        const std::shared_ptr<PrimeTower> tower = s->primeTower(extruder);
        if (tower && isPrimeTowerChanged(tower, cached)) {
            records.push_back({cached, tower});
        }
    }
    if (!records.empty()) {
        // The towers already stand as edited: recorded without a run.
        auto command = std::make_unique<PrimeTowerUpdateCommand>(records);
        Singleton<CommandManager>::instance()
            ->commandStack(RM_MODEL_EDIT)
            ->callCommand(command.release(), false);
    }
}

RenderMode SceneManagerImpl::getRenderMode() {
    return scene()->renderMode();
}

void SceneManagerImpl::render() {
    // The pending-deletion queues below are also left alone before initialization.
    if (!requireInitialized("render")) {
        return;
    }
    // What was dropped while the view's context was not current goes now,
    // once a frame in every mode: a preview left for editing frees its
    // buffers at the next frame, not at the next preview's.
    deletePendingDisplayLists();
    GcodeLayer_3_3::deletePending();
    scene()->render();
}

void SceneManagerImpl::setViewport(int x, int y, int width, int height) {
    if (requireInitialized("setViewport")) {
        scene()->setViewPort(x, y, width, height);
    }
}

void SceneManagerImpl::setViewMode(const ViewMode& mode) {
    if (!requireInitialized("setViewMode")) {
        return;
    }
    Scene* s = scene();
    // Zoom returns to 1 about the origin and the pan is cleared before the preset view is set, so
    // each preset shows the scene unzoomed and unpanned.
    s->setScale(1.0f, qxmesh::Vector3::zero);
    s->setTranslate(qxmesh::Vector3::zero);
    s->setView(mode);
}

bool SceneManagerImpl::setViewMode(int x, int y) {
    if (!requireInitialized("setViewMode")) {
        return false;
    }
    Scene* s = scene();
    const qxmesh::Vector2 point = at(x, y);
    // Nor is one on a rotation ring.
    if (ModelManipulation* manipulation = s->modelManipulation()) {
        if (manipulation->pickRotateAxis(point) != RotateCircle::NONE) {
            return false;
        }
    }
    PickInfo model;
    PickInfo support;
    // A double click on a model or a support is not meant for the frame behind it.
    if ((s->pointPick(model, point) && model.model) || s->pointPickSupport(support, point)) {
        return false;
    }
    // VM_HOME only fills the variable in advance: pointPickFrame overwrites it on a hit, and on a
    // miss the method returns false with the view unchanged.
    ViewMode view = VM_HOME;
    if (!s->pointPickFrame(view, point)) {
        return false;
    }
    // Goes through the other overload, so the zoom and pan reset applies here too.
    setViewMode(view);
    return true;
}

// Clamps the centre to the length of the frame's diagonal. Example: a 200 x 200 x 200 frame gives
// a limit of about 346.4, so (400, 0, 0) becomes about (346.4, 0, 0). The finiteness test comes
// after the scaling, because an infinite length scales the centre to NaN, which is then replaced
// by zero.
void SceneManagerImpl::normalizeRotateCenter(qxmesh::Vector3& center) {
    const float limit = scene()->frameSize().length();
    const float length = center.length();
    if (length > limit) {
        center *= limit / length;
    }
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        center = qxmesh::Vector3::zero;
    }
}

// Uses the centre of the picked models' box only when at least one model is picked and either
// anyFrameMode is set or the frame is in FM_NORMAL; otherwise the origin. yaw and pitch pass
// false, and roll passes true.
qxmesh::Vector3 SceneManagerImpl::pickedCenter(bool anyFrameMode) const {
    qxmesh::Vector3 center = qxmesh::Vector3::zero;
    const PickContainer* container = picks();
    if ((anyFrameMode || scene()->frameMode() == FM_NORMAL) && !container->pickedModels().empty()) {
        center = container->getModelAABB().getCenter();
        normalizeRotateCenter(center);
    }
    return center;
}

void SceneManagerImpl::yaw(float degrees) {
    if (requireInitialized("yaw")) {
        // Turns about the world z axis.
        scene()->rotate(qxmesh::Vector3(0.0f, 0.0f, degrees), pickedCenter(false), RTS_WORLD);
    }
}

void SceneManagerImpl::pitch(float degrees) {
    if (!requireInitialized("pitch")) {
        return;
    }
    Scene* s = scene();
    // The tilt turns about the screen's horizontal axis through the centre
    // as it shows now, before the view's translation.
    const qxmesh::Vector3 center = s->getViewMatrix() * pickedCenter(false) - s->viewTranslation();
    // Tilts about the view's x axis through the centre computed above.
    s->rotate(qxmesh::Vector3(degrees, 0.0f, 0.0f), center, RTS_VIEW);
}

void SceneManagerImpl::roll(float degrees) {
    if (requireInitialized("roll")) {
        // Turns about the world y axis, using the picked centre in every frame mode.
        scene()->rotate(qxmesh::Vector3(0.0f, degrees, 0.0f), pickedCenter(true), RTS_WORLD);
    }
}

void SceneManagerImpl::translate(float x0, float y0, float x1, float y1) {
    if (!requireInitialized("translate")) {
        return;
    }
    Scene* s = scene();
    // The pan follows the plate point under the first position.
    const qxmesh::Vector3 onPlate = s->getPointOnXYPlane(qxmesh::Vector2(x0, y0), 0.0f, false);
    const float depth = s->sceneToViewport(onPlate).z;
    // Both points are unprojected at the same depth, so their difference is a move parallel to the
    // screen at the depth of that plate point; the casts drop fractional pixels.
    const qxmesh::Vector3 a = s->viewportToWorld(static_cast<int>(x0), static_cast<int>(y0), depth);
    const qxmesh::Vector3 b = s->viewportToWorld(static_cast<int>(x1), static_cast<int>(y1), depth);
    // Only the x and z parts of the difference pass. Example: a = (10, 3, 5) and b = (4, 1, 2)
    // translate by (6, 0, 3).
    s->translate(qxmesh::Vector3(a.x - b.x, 0.0f, a.z - b.z));
}

void SceneManagerImpl::scale(float factor) {
    if (requireInitialized("scale")) {
        // Zooms about the origin, while mouseScale zooms about the cursor position.
        scene()->scale(factor, qxmesh::Vector3::zero);
    }
}

void SceneManagerImpl::mouseScale(float x, float y, float factor) {
    if (requireInitialized("mouseScale")) {
        scene()->mouseScale(factor, x, y);
    }
}

bool SceneManagerImpl::showOutline(bool show) {
    if (!requireInitialized("showOutline")) {
        return false;
    }
    scene()->showOutline(show);
    // The result is whatever update the scene reports after the change.
    return scene()->updateType() != UT_NONE;
}

bool SceneManagerImpl::showOverhang(bool show) {
    if (!requireInitialized("showOverhang")) {
        return false;
    }
    scene()->showSteep(show);
    return scene()->updateType() != UT_NONE;
}

void SceneManagerImpl::setPickMode(const PickMode& mode) {
    if (requireInitialized("setPickMode")) {
        picks()->setPickMode(mode);
    }
}

bool SceneManagerImpl::pointPick(UpdateType& update, int x, int y, bool hover) {
    // update is reset before the guard, so a refused call also leaves UT_NONE.
    update = UT_NONE;
    if (!requireInitialized("pointPick")) {
        return false;
    }
    switch (scene()->renderMode()) {
    case RM_MODEL_EDIT:
        return pointPickModelMode(update, x, y, hover);
    case RM_SUPPORT_EDIT:
        return pointPickSupportMode(update, x, y, hover);
    case RM_PRIME_TOWER_EDIT:
        return pointPickPrimeTowerMode(update, x, y, hover);
    // In G-code preview and any other mode, nothing is picked, and true is returned with update
    // left at UT_NONE.
    default:
        return true;
    }
}

// Picks models whatever the render mode, without the dispatch that pointPick performs.
bool SceneManagerImpl::pointPickModel(UpdateType& update, int x, int y, bool hover) {
    update = UT_NONE;
    if (!requireInitialized("pointPickModel")) {
        return false;
    }
    return pointPickModelMode(update, x, y, hover);
}

bool SceneManagerImpl::pointPickModelMode(UpdateType& update, int x, int y, bool hover) {
    update = UT_NONE;
    Scene* s = scene();
    const qxmesh::Vector2 point = at(x, y);
    if (ModelManipulation* manipulation = s->modelManipulation()) {
        const int ring = manipulation->pickRotateAxis(point);
        // The ring redraw flag is set before the early return below, so a press on a ring still
        // reports whether the rings need a redraw.
        update = manipulation->needRereaderRotateCircle() ? UT_ROTATE_RING : UT_NONE;
        // A press on a ring starts a turn of the models picked now.
        if (ring != RotateCircle::NONE && !hover) {
            return true;
        }
    }
    PickInfo info;
    const bool hit = s->pointPick(info, point);
    // Supports count when no model is in front of them.
    if (!hit || !info.model) {
        PickInfo support;
        // Only a support nearer than the earlier hit replaces it, so a support behind the cut
        // plane is not taken.
        if (s->pointPickSupport(support, point) && support.distance < info.distance) {
            info = support;
        }
    }
    bool result = false;
    if (info.model || info.support) {
        if (hover) {
            picks()->setHoverObject(info.model);
        } else {
            // The effect of addModel follows the container's pick mode set by setPickMode, unlike
            // the rectangle pick, which always adds.
            picks()->addModel(info.model);
        }
        result = true;
    } else {
        // An empty spot does not clear the selection.
        if (hover) {
            picks()->setHoverObject(nullptr);
        }
        result = hit; // the cut plane
    }
    // Runs after every non-ring pick, so the rings appear or disappear with the selection.
    updateManipulation();
    // The scene's update replaces the ring flag only when the scene has one of its own.
    if (s->updateType() != UT_NONE) {
        update = s->updateType();
    }
    return result;
}

bool SceneManagerImpl::pointPickSupportMode(UpdateType& update, int x, int y, bool hover) {
    update = UT_NONE;
    Scene* s = scene();
    if (s->renderMode() != RM_SUPPORT_EDIT) {
        // Outside support editing nothing is picked; the result tells whether any supports are
        // already picked.
        return !picks()->pickedSupports().empty();
    }
    const qxmesh::Vector2 point = at(x, y);
    PickInfo support;
    PickInfo front;
    const bool hit = s->pointPickSupport(support, point);
    // A support counts as hidden when a model is hit nearer along the same ray.
    const bool hidden = hit && s->pointPick(front, point) && front.distance < support.distance;
    bool result = false;
    if (!hit || hidden) {
        if (hover) {
            picks()->setHoverObject(nullptr);
        }
    } else {
        if (hover) {
            picks()->setHoverObject(support.support);
        } else {
            picks()->addSupport(support.support);
        }
        result = true;
    }
    // Always UT_SUPPORT in support editing, even on a miss, so that a hover change gets redrawn.
    update = UT_SUPPORT;
    return result;
}

bool SceneManagerImpl::pointPickPrimeTowerMode(UpdateType& update, int x, int y, bool hover) {
    update = UT_NONE;
    Scene* s = scene();
    const qxmesh::Vector2 point = at(x, y);
    PickInfo tower;
    // The tower counts as under the mouse only when neither a model nor a support is nearer to the
    // viewer.
    bool visible = s->pointPickPrimeTower(tower, point);
    if (visible) {
        PickInfo model;
        PickInfo support;
        if (s->pointPick(model, point) && model.distance < tower.distance) {
            visible = false;
        } else if (s->pointPickSupport(support, point) && support.distance < tower.distance) {
            visible = false;
        }
    }
    // Towers are hovered, never selected.
    picks()->setHoverObject(visible && hover ? tower.primeTower : nullptr);
    update = s->updateType();
    return visible;
}

bool SceneManagerImpl::pointPickFrame(UpdateType& update, int x, int y) {
    update = UT_NONE;
    if (!requireInitialized("pointPickFrame")) {
        return false;
    }
    ViewMode view = VM_HOME;
    // The face found is not used; only the scene's update, reported through update, tells the
    // caller whether to redraw.
    const bool hit = scene()->pointPickFrame(view, at(x, y));
    update = scene()->updateType();
    return hit;
}

// Unguarded; modes other than model and support editing pick nothing and return false.
bool SceneManagerImpl::pickAll(UpdateType& update) {
    update = UT_NONE;
    switch (scene()->renderMode()) {
    case RM_MODEL_EDIT:
        return pickAllModelMode(update);
    case RM_SUPPORT_EDIT:
        return pickAllSupportMode(update);
    default:
        return false;
    }
}

bool SceneManagerImpl::pickAllModelMode(UpdateType& update) {
    update = UT_NONE;
    Scene* s = scene();
    if (s->renderMode() != RM_MODEL_EDIT) {
        return false;
    }
    const auto models = s->getModels();
    // addModels follows the container's current pick mode; the result is true whenever the scene
    // has models.
    picks()->addModels(models);
    updateManipulation();
    update = s->updateType();
    return !models.empty();
}

bool SceneManagerImpl::pickAllSupportMode(UpdateType& update) {
    update = UT_NONE;
    Scene* s = scene();
    if (s->renderMode() != RM_SUPPORT_EDIT) {
        return false;
    }
    const auto models = s->getModels();
    withAddMode([&](PickContainer& container) {
        for (const auto& model : models) {
            for (const auto& support : model->supports()) {
                container.addSupport(support);
            }
        }
    });
    update = s->updateType();
    // True when there are models, even if none of them has a support.
    return !models.empty();
}

bool SceneManagerImpl::rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1) {
    update = UT_NONE;
    if (!requireInitialized("rectanglePick")) {
        return false;
    }
    Scene* s = scene();
    const qxmesh::Vector2 corner1 = at(x0, y0);
    const qxmesh::Vector2 corner2 = at(x1, y1);
    bool result = false;
    // Picks add to the selection; the caller clears it first for a fresh one.
    withAddMode([&](PickContainer& container) {
        std::vector<PickInfo> found;
        if (s->renderMode() == RM_MODEL_EDIT) {
            // In model editing, supports are searched only when no model lies in the rectangle,
            // since || stops at the first success; each support found selects the model recorded
            // with it.
            if (s->rectanglePick(found, corner1, corner2) ||
                s->rectanglePickSupport(found, corner1, corner2)) {
                // Removes duplicates by raw pointer. Example: entries for A, A and B call addModel
                // for A, then B, once each.
                std::vector<Model*> added;
                for (const auto& info : found) {
                    if (std::find(added.begin(), added.end(), info.model.get()) == added.end()) {
                        added.push_back(info.model.get());
                        container.addModel(info.model);
                    }
                }
                update = UT_MODEL;
                result = true;
            }
            // The rings are refreshed even when the rectangle found nothing.
            updateManipulation();
        } else if (s->renderMode() == RM_SUPPORT_EDIT) {
            if (s->rectanglePickSupport(found, corner1, corner2)) {
                for (const auto& info : found) {
                    container.addSupport(info.support);
                }
                update = UT_SUPPORT;
                result = true;
            }
        }
    });
    return result;
}

bool SceneManagerImpl::clearPickedModels() {
    // The hover is cleared first so that no hovered object stays marked after the selection is
    // emptied.
    picks()->setHoverObject(nullptr);
    const bool cleared = picks()->clearModel();
    updateManipulation();
    return cleared;
}

bool SceneManagerImpl::clearPickedSupports() {
    picks()->setHoverObject(nullptr);
    return picks()->clearSupport();
}

bool SceneManagerImpl::clearFramePickedStatus() {
    BaseFrame* frame = scene()->baseFrame();
    // False when the scene has no frame.
    return frame && frame->resetFramePicked();
}

std::vector<std::shared_ptr<Model>> SceneManagerImpl::getPickedModel() {
    return picks()->pickedModels();
}

void SceneManagerImpl::addGcodeModel(const GcodeId& id) {
    // Only an id of kind 0 carries a G-code model; ids of any other kind are ignored.
    if (!requireInitialized("addGcodeModel") || id.kind != 0) {
        return;
    }
    if (!id.gcodeModel) {
        return; // an empty id must not drop the preview shown
    }
    Scene* s = scene();
    // The current frame mode is cached before the preview's own mode is applied, so that
    // clearGcodeModel can restore it.
    s->setCachedFrameMode(s->frameMode());
    s->addGcodeModel(id.gcodeModel);
    s->setFrameMode(static_cast<FrameMode>(id.frameMode));
}

int SceneManagerImpl::getGcodeModelType() {
    return scene()->gcodeModel() ? 0 : 1;
}

// Returns true in every case, including a refusal; the cached frame mode is restored only when a
// preview was shown.
bool SceneManagerImpl::clearGcodeModel() {
    if (!requireInitialized("clearGcodeModel")) {
        return true;
    }
    Scene* s = scene();
    if (s->gcodeModel()) {
        s->setFrameMode(s->cachedFrameMode());
    }
    s->clearGcodeModel();
    return true;
}

bool SceneManagerImpl::getGcodeCommentValues(GcodeCommentValue& out) {
    const GcodeModel* model = scene()->gcodeModel();
    if (!model) {
        return false;
    }
    out = model->commentValue();
    return true;
}

void SceneManagerImpl::getGcodeMaterial(std::string& first, std::string& second) {
    // Without a preview, both strings keep what the caller passed in.
    if (const GcodeModel* model = scene()->gcodeModel()) {
        first = model->commentValue().rightExtruderMaterial;
        second = model->commentValue().leftExtruderMaterial;
    }
}

bool SceneManagerImpl::hasSlcModel() {
    for (const auto& model : scene()->getModels()) {
        if (PublicFunc::isSlcModel(model)) {
            return true;
        }
    }
    return false;
}

int SceneManagerImpl::getModelCount() {
    return static_cast<int>(scene()->getModels().size());
}

int SceneManagerImpl::getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX,
                                      float& maxY, float& maxZ, bool withSupports) {
    const auto models = scene()->getModels();
    writeBox(PublicFunc::getModelAABB(models, withSupports), minX, minY, minZ, maxX, maxY, maxZ);
    // The count is returned even when it is zero, together with the box from writeBox.
    return static_cast<int>(models.size());
}

int SceneManagerImpl::getAllSupportAABB(float& minX, float& minY, float& minZ, float& maxX,
                                        float& maxY, float& maxZ) {
    const auto models = scene()->getModels();
    writeBox(PublicFunc::getSupportAABB(models), minX, minY, minZ, maxX, maxY, maxZ);
    return static_cast<int>(models.size());
}

bool SceneManagerImpl::getModelImage(QImage& out, int width, int height,
                                     const std::vector<std::shared_ptr<Model>>& models,
                                     bool withSupports, float margin, bool transparent) {
    if (models.empty() || !requireInitialized("getModelImage")) {
        return false;
    }
    QImage picture =
        scene()->getModelImage(width, height, withSupports, 1.0f - margin, models, transparent);
    // No picture (no OpenGL context, no size) is no success.
    if (picture.isNull()) {
        return false;
    }
    out = picture;
    return true;
}

// Tests x and y only, within 0.5 inclusive; z is ignored. Example: (0.4, -0.5, 30) counts as
// centred, but (0.6, 0, 0) does not.
bool SceneManagerImpl::isPointAtCenter(const qxmesh::Vector3& point) {
    return std::fabs(point.x) <= 0.5f && std::fabs(point.y) <= 0.5f;
}

bool SceneManagerImpl::isModelInFrame(bool& centred, float sx, float sy, float sz, float mx,
                                      float my, float mz) {
    Scene* s = scene();
    const auto models = s->getModels();
    const qxmesh::AABB box = PublicFunc::getModelAABB(models, true);
    // centred is computed from the box, supports included, before the guard, so it is reported
    // even when the call is refused.
    centred = isPointAtCenter(box.getCenter());
    if (!requireInitialized("isModelInFrame")) {
        return false;
    }
    return s->isModelInFrame(models, scaledBox(box, sx, sy, sz, mx, my, mz));
}

bool SceneManagerImpl::isModelInFrame(bool& centred,
                                      const std::vector<std::shared_ptr<Model>>& models) {
    const qxmesh::AABB box = PublicFunc::getModelAABB(models, true);
    centred = isPointAtCenter(box.getCenter());
    if (!requireInitialized("isModelInFrame")) {
        return false;
    }
    return scene()->isModelInFrame(models, box);
}

bool SceneManagerImpl::isGcodeInFrame(bool& centred, const GcodeId& id) {
    // Ids of other kinds are treated as no model: the result is false and centred is false.
    return isGcodeModelInFrame(centred, id.kind == 0 ? id.gcodeModel.get() : nullptr);
}

bool SceneManagerImpl::isGcodeModelInFrame(bool& centred, const GcodeModel* model) {
    // centred is cleared first so that it holds false when there is no model.
    centred = false;
    if (!model) {
        return false;
    }
    const qxmesh::AABB& box = model->aabb();
    centred = isPointAtCenter(box.getCenter());
    if (!requireInitialized("isGcodeInFrame")) {
        return false;
    }
    return scene()->isGcodeInFrame(model, box);
}

bool SceneManagerImpl::isGcodeInFrame(bool& centred, const GcodeInfo& info) {
    // The box carried in the info is used as it stands; no model is needed.
    centred = isPointAtCenter(info.box.getCenter());
    if (!requireInitialized("isGcodeInFrame")) {
        return false;
    }
    return scene()->isGcodeInFrame(info);
}

bool SceneManagerImpl::isGcodeInFrame(bool& centred) {
    return isGcodeModelInFrame(centred, scene()->gcodeModel());
}

bool SceneManagerImpl::isSupportInFrame(float sx, float sy, float sz, float mx, float my,
                                        float mz) {
    if (!requireInitialized("isSupportInFrame")) {
        return false;
    }
    Scene* s = scene();
    const auto models = s->getModels();
    // The supports' box is scaled and widened like the models' box, then tested with the same
    // model check.
    const qxmesh::AABB box = PublicFunc::getSupportAABB(models);
    return s->isModelInFrame(models, scaledBox(box, sx, sy, sz, mx, my, mz));
}

bool SceneManagerImpl::isModelOnPlatform() {
    // Unguarded, like the overload below.
    return scene()->isModelOnPlatform(scene()->getModels());
}

bool SceneManagerImpl::isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) {
    return scene()->isModelOnPlatform(models);
}

bool SceneManagerImpl::isModelFitFrame(const std::vector<std::shared_ptr<Model>>& models) {
    return isModelPutInFrame(models, true);
}

bool SceneManagerImpl::isModelStandingInFrame(const std::vector<std::shared_ptr<Model>>& models) {
    return isModelPutInFrame(models, false);
}

bool SceneManagerImpl::isModelPutInFrame(const std::vector<std::shared_ptr<Model>>& models,
                                         bool centred) {
    // Both entry points log under the name isModelFitFrame when refused.
    if (models.empty() || !requireInitialized("isModelFitFrame")) {
        return false;
    }
    qxmesh::AABB box = PublicFunc::getModelAABB(models, true);
    // An invalid box, with min above max on an axis, has nothing to place, so the check passes.
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z)) {
        return true; // nothing to print, nothing beyond
    }
    // The move of "put it on the platform": its centre to the plate's, its
    // lowest point onto the plate; or the lowest point only.
    qxmesh::Vector3 offset(0.0f, 0.0f, -box.min.z);
    if (centred) {
        const qxmesh::Vector3 target = PublicFunc::frameCenter();
        const qxmesh::Vector3 centre = box.getCenter();
        // Example with the target at the origin: a box spanning x 10 to 30, y -5 to 15 and z 2 to
        // 12 has its centre at (20, 5, 7), so the offset is (-20, -5, -2) and the box becomes x
        // -10 to 10, y -10 to 10, z 0 to 10. Without centring, the offset would be (0, 0, -2).
        offset = qxmesh::Vector3(target.x - centre.x, target.y - centre.y, target.z - box.min.z);
    }
    box.translate(offset);
    return scene()->isModelInFrame(models, box);
}

void SceneManagerImpl::enableFacetHighlight(bool enable) {
    // Passes straight to the scene's enableFacetHighligh.
    scene()->enableFacetHighligh(enable);
}

bool SceneManagerImpl::highlightPickedFacet(float x, float y) {
    // The mode is checked first, so outside model editing the call returns false without logging.
    if (getRenderMode() != RM_MODEL_EDIT || !requireInitialized("highlightPickedFacet")) {
        return false;
    }
    Scene* s = scene();
    PickInfo info;
    const bool hit = s->pointPick(info, qxmesh::Vector2(x, y));
    // The marker is shown on a hit and hidden on a miss, so a click on empty space removes the old
    // marker.
    s->showPickedFacet(hit);
    if (hit) {
        s->setPickedFacet(info.facet, PublicFunc::modelToMeshModel(info.model));
    }
    return hit;
}

void SceneManagerImpl::setClipPlane(float height) {
    Scene* s = scene();
    // Applied to each model present now, and then stored as the scene's clip height.
    for (const auto& model : s->getModels()) {
        model->setClipPlane(height);
    }
    s->setClipHeight(height);
}

void SceneManagerImpl::setModelGradualColorFlag(bool gradual) {
    scene()->setGradualColorFlag(gradual);
}

void SceneManagerImpl::setModelCurrentHeightColor(float height, float r, float g, float b) {
    Singleton<ColorManager>::instance()->setModelCurrentHeightColor(height, Color(r, g, b, 1.0f));
}

int SceneManagerImpl::getSupportCount() {
    // Counts each model's direct supports; the count is 0 when there are no models.
    int count = 0;
    for (const auto& model : scene()->getModels()) {
        count += static_cast<int>(model->supports().size());
    }
    return count;
}

float SceneManagerImpl::steepAngle() {
    return scene()->steepAngle();
}

void SceneManagerImpl::setSteepAngle(float degrees) {
    scene()->setSteepAngle(degrees);
}

ProjectionMode SceneManagerImpl::projectionMode() {
    return scene()->projectionMode();
}

bool SceneManagerImpl::setProjectionMode(ProjectionMode mode) {
    scene()->setProjectionMode(mode);
    return scene()->updateType() != UT_NONE;
}

void SceneManagerImpl::setHighlightType(HighlightType type) {
    scene()->setHighlightType(type);
}

void SceneManagerImpl::showVisualSlice(bool show) {
    scene()->showVisualSlice(show);
}

bool SceneManagerImpl::isVisualSliceShown() {
    return scene()->isVisualSliceShown();
}

void SceneManagerImpl::clearVisualSlice() {
    ColorManager* colors = Singleton<ColorManager>::instance();
    // Sets the current-height colour back to FLOAT_MIN, in the colour the manager keeps for
    // supports.
    colors->setModelCurrentHeightColor(FLOAT_MIN, colors->modelCurrentColorForSupport());
}

void SceneManagerImpl::setFrameMode(FrameMode mode) {
    scene()->setFrameMode(mode);
}

FrameMode SceneManagerImpl::frameMode() {
    return scene()->frameMode();
}

float SceneManagerImpl::frameDittoMidSpace() {
    return scene()->dittoMidSpace();
}

void SceneManagerImpl::setFrameDittoMidSpace(float space) {
    scene()->setFrameDittoMidSpace(space);
}

float SceneManagerImpl::frameExtruderSideSpace() {
    return scene()->extruderSideSpace();
}

void SceneManagerImpl::setFrameExtruderSideSpace(float space) {
    scene()->setFrameExtruderSideSpace(space);
}

void SceneManagerImpl::setFrameColor(float* floor, float* frame) {
    scene()->setFrameColor(floor, frame);
}

bool SceneManagerImpl::isPrimeTowerOutofFrame() {
    // The guard comes first, and && keeps the scene from being asked before initialization.
    return requireInitialized("isPrimeTowerOutofFrame") && scene()->isPrimeTowerOutofFrame();
}

void SceneManagerImpl::usableFrameSize(ExtruderType extruder, float& x, float& y, float& z) {
    // Outputs are zeroed first, so a refused call yields 0, 0, 0.
    x = y = z = 0.0f;
    if (!requireInitialized("usableFrameSize")) {
        return;
    }
    const qxmesh::Vector3 size =
        scene()->usableFrameSize(extruder == ET_LEFT, extruder == ET_RIGHT);
    x = size.x;
    y = size.y;
    z = size.z;
}

bool SceneManagerImpl::isPrimeTowerOnModel() {
    return requireInitialized("isPrimeTowerOnModel") && scene()->isPrimeTowerOnModel();
}

void SceneManagerImpl::showPickedFacet(bool show) {
    scene()->showPickedFacet(show);
}

int SceneManagerImpl::sortModels(std::vector<std::shared_ptr<Model>>& models, float& minSpace,
                                 float xSpace, float ySpace, float heightLimit) {
    // Unguarded; each call builds a fresh sorter from the spacing and the height limit.
    return ModelSliceSort(xSpace, ySpace, heightLimit).sort(models, minSpace);
}

void SceneManagerImpl::setModelSelected(const std::vector<std::shared_ptr<Model>>& models) {
    // Clearing first makes the selection exactly these models, and the rings then follow it.
    picks()->clearModel();
    picks()->addModels(models);
    updateManipulation();
}

// Shows the rotation rings while any model is picked and hides them otherwise; this does nothing
// when the scene has no manipulation object.
void SceneManagerImpl::updateManipulation() {
    ModelManipulation* manipulation = scene()->modelManipulation();
    if (!manipulation) {
        return;
    }
    if (picks()->pickedModels().empty()) {
        manipulation->hideRotateCircle();
    } else {
        manipulation->showRotateCircle();
    }
}

bool SceneManagerImpl::isModelSelected(const std::shared_ptr<Model>& model) {
    // Reads the model's own picked flag rather than the container; a null model counts as not
    // selected.
    return model && model->isPicked();
}

bool SceneManagerImpl::isPrimeTowerChanged(const std::shared_ptr<PrimeTower>& tower,
                                           const PrimeTowerData& cached) {
    // The assert fires only in debug builds; in release builds a null tower returns false, so it
    // is never recorded.
    assert(tower && "primeTower");
    if (!tower) {
        return false;
    }
    const qxmesh::Vector2 p = tower->position();
    // Exact comparisons: a NaN counts as a change.
    return !(p.x == cached.position.x) || !(p.y == cached.position.y) ||
           !(tower->size() == cached.size) || !(tower->baseSize() == cached.baseSize) ||
           !(tower->thickness() == cached.thickness) || tower->isVisible() != cached.visible ||
           tower->extruder() != cached.extruder;
}

} // namespace graph
