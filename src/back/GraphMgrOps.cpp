// The forwarders of the graph facade: one manager call each, then the change
// signals its rule gives. "E" is projEdited, projStateUpdated, sceneUpdated.

#include "src/back/GraphMgr.h"

#include "gcode/src/GcodeCommentValue.h"
#include "graph/src/EditManager.h"
#include "graph/src/MaterialManager.h"
#include "graph/src/ModelManager.h"
#include "graph/src/PrimeTowerParam.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/SceneManager.h"
#include "graph/src/TextInfo.h"
#include "graph/src/UpdateType.h"
#include "graph/src/ViewMode.h"
#include "qxmesh/src/Log.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"

#include <QImage>
#include <QVector3D>
#include <QVector>

#include <algorithm>

// Forwards each call of the graph facade to the scene, edit, model, material or project manager,
// then emits the Qt signals that describe what changed. Calls that edit the document pass
// editRefused first, which turns them away while the running task reads the document; calls that
// only change the view or drawing skip it. editedIf and redrawIf turn a manager's changed flag
// into edit or redraw signals, so calls that change nothing stay silent. PickScope picks a given
// set of models for its lifetime and restores the earlier pick afterwards. ModelHistoryScope holds
// model history in the edit manager from its construction to its destruction. documentInUse is
// true only when a task is running and that task reports that it reads the document.
bool GraphMgr::documentInUse() const {
    const TaskBase* task = TaskMgr::instance()->runningTask();
    return task && task->readsDocument();
}

// Gate for every edit below. When it returns true the caller returns at once, with false, 1 or
// nothing, so no manager is touched while a task reads the document. The warning is logged once
// for each refused call.
bool GraphMgr::editRefused() const {
    if (!documentInUse()) {
        return false;
    }
    // The window greys its commands only once the task's start reaches it;
    // a command that came before, or a caller that did not ask, ends here.
    qxmesh::logAt(qxmesh::LogLevel::Warning,
                  "GraphMgr: an edit of the document was refused: a task reads it\n");
    return true;
}

// Returns the manager's flag unchanged and emits the edit signals only when it is true, so an edit
// that changed nothing emits no signal at all.
bool GraphMgr::editedIf(bool changed) {
    if (changed) {
        emitEdited();
    }
    return changed;
}

// Same pattern for changes that only affect the drawing: sceneUpdated alone, with no edit signal.
bool GraphMgr::redrawIf(bool changed) {
    if (changed) {
        emit sceneUpdated();
    }
    return changed;
}

// --- View and camera --------------------------------------------------------

void GraphMgr::render() {
    // Emits nothing, so a sceneUpdated handler can call it without setting off another signal.
    m_sceneMgr->render();
}

void GraphMgr::removeUnrenderableModel() {
    m_modelMgr->removeUnrenderableModel();
}

void GraphMgr::setViewport(int x, int y, int w, int h) {
    m_sceneMgr->setViewport(x, y, w, h);
    emit sceneUpdated();
}

// Redraws only when the manager reports a change. The fixed-view setters below redraw even when
// that view is already shown.
bool GraphMgr::setViewMode(int x, int y) {
    return redrawIf(m_sceneMgr->setViewMode(x, y));
}

void GraphMgr::setHomeView() {
    m_sceneMgr->setViewMode(graph::VM_HOME);
    emit sceneUpdated();
}

void GraphMgr::setTopView() {
    m_sceneMgr->setViewMode(graph::VM_TOP);
    emit sceneUpdated();
}

void GraphMgr::setBottomView() {
    m_sceneMgr->setViewMode(graph::VM_BOTTOM);
    emit sceneUpdated();
}

void GraphMgr::setFrontView() {
    m_sceneMgr->setViewMode(graph::VM_FRONT);
    emit sceneUpdated();
}

void GraphMgr::setBackView() {
    m_sceneMgr->setViewMode(graph::VM_BACK);
    emit sceneUpdated();
}

void GraphMgr::setLeftView() {
    m_sceneMgr->setViewMode(graph::VM_LEFT);
    emit sceneUpdated();
}

void GraphMgr::setRightView() {
    m_sceneMgr->setViewMode(graph::VM_RIGHT);
    emit sceneUpdated();
}

// Camera motions are not edits of the document, so they skip editRefused and always redraw.
void GraphMgr::yaw(float degrees) {
    m_sceneMgr->yaw(degrees);
    emit sceneUpdated();
}

void GraphMgr::pitch(float degrees) {
    m_sceneMgr->pitch(degrees);
    emit sceneUpdated();
}

void GraphMgr::scale(float factor) {
    m_sceneMgr->scale(factor);
    emit sceneUpdated();
}

// Screen coordinates come in as ints and are handed to the scene manager as floats.
void GraphMgr::translate(int x0, int y0, int x1, int y1) {
    m_sceneMgr->translate(float(x0), float(y0), float(x1), float(y1));
    emit sceneUpdated();
}

void GraphMgr::mouseScale(int x, int y, float factor) {
    m_sceneMgr->mouseScale(float(x), float(y), factor);
    emit sceneUpdated();
}

bool GraphMgr::setProjectionMode(graph::ProjectionMode mode) {
    return redrawIf(m_sceneMgr->setProjectionMode(mode));
}

void GraphMgr::setShowOutline(bool show) {
    // The returned flag is discarded; it only decides whether a redraw is emitted.
    redrawIf(m_sceneMgr->showOutline(show));
}

void GraphMgr::setShowOverhang(bool show) {
    redrawIf(m_sceneMgr->showOverhang(show));
}

void GraphMgr::setVisualSlice(bool show) {
    m_sceneMgr->showVisualSlice(show);
    emit sceneUpdated();
}

void GraphMgr::clearVisualSlice() {
    m_sceneMgr->clearVisualSlice();
    emit sceneUpdated();
}

void GraphMgr::setClipPlane(float height) {
    m_sceneMgr->setClipPlane(height);
    emit sceneUpdated();
}

float GraphMgr::getSteepAngle() const {
    return m_sceneMgr->steepAngle();
}

void GraphMgr::setSteepAngle(float degrees) {
    // Exact float comparison: only the identical value skips the redraw. Calling with 45.0 twice
    // emits sceneUpdated once; 45.0 then 45.0001 emits it twice.
    if (degrees == m_sceneMgr->steepAngle()) {
        return;
    }
    m_sceneMgr->setSteepAngle(degrees);
    emit sceneUpdated();
}

// The highlight setters emit no signal and return nothing; the caller decides when to redraw.
void GraphMgr::setHighlightType(graph::HighlightType type) {
    m_sceneMgr->setHighlightType(type);
}

void GraphMgr::enableFacetHighlight(bool enable) {
    m_sceneMgr->enableFacetHighlight(enable);
}

void GraphMgr::showPickedFacet(bool show) {
    m_sceneMgr->showPickedFacet(show);
}

// Redraws whether or not a facet was hit; the return value tells the caller whether one was.
bool GraphMgr::highlightPickedFacet(int x, int y) {
    const bool result = m_sceneMgr->highlightPickedFacet(float(x), float(y));
    emit sceneUpdated();
    return result;
}

void GraphMgr::setBackgroundColor(float r1, float g1, float b1, float r2, float g2, float b2) {
    // Both gradient colours get alpha 1.0; the caller gives only RGB for each.
    m_materialMgr->setBackgroundColor(r1, g1, b1, 1.0f, r2, g2, b2, 1.0f);
    emit sceneUpdated();
}

void GraphMgr::setFrameColor(float* floor, float* frame) {
    m_sceneMgr->setFrameColor(floor, frame);
    emit sceneUpdated();
}

bool GraphMgr::setFrameSize(float x, float y, float z) {
    // No signal is emitted, whatever the result; a caller that needs a redraw must ask for one.
    return m_sceneMgr->setFrameSize(x, y, z);
}

void GraphMgr::setFrameDittoMidSpace(float space) {
    m_sceneMgr->setFrameDittoMidSpace(space);
    emit sceneUpdated();
}

void GraphMgr::setFrameExtruderSideSpace(float space) {
    m_sceneMgr->setFrameExtruderSideSpace(space);
    emit sceneUpdated();
}

void GraphMgr::setFrameMode(graph::FrameMode mode) {
    // The frame mode counts as a document edit: it is refused during a task and skipped when
    // unchanged. frameModeChanged is emitted before the edit signals.
    if (editRefused()) {
        return;
    }
    if (mode == m_sceneMgr->frameMode()) {
        return;
    }
    m_sceneMgr->setFrameMode(mode);
    emit frameModeChanged();
    emitEdited();
}

void GraphMgr::setRenderMode(graph::RenderMode mode) {
    const graph::RenderMode old = m_sceneMgr->getRenderMode();
    // The mode is handed on before the comparison, so the manager receives it even when it is
    // unchanged.
    m_sceneMgr->setRenderMode(mode, true);
    if (old == mode) {
        return;
    }
    // Only leaving G-code preview drops the G-code model. Going from RM_GCODE_PREVIEW to any other
    // mode clears it; entering preview does not.
    if (old == graph::RM_GCODE_PREVIEW) {
        m_sceneMgr->clearGcodeModel();
    }
    // Only projStateUpdated is emitted here; no redraw signal follows a mode switch.
    emit projStateUpdated();
}

// --- Picking ----------------------------------------------------------------

void GraphMgr::emitPickUpdate(int update, bool hover) {
    // The manager reports what a pick touched through an UpdateType. UT_NONE emits nothing. Update
    // kinds other than model or support only redraw.
    if (update == graph::UT_NONE) {
        return;
    }
    // A hover changes only what is drawn, never the selection.
    if (!hover && update == graph::UT_MODEL) {
        emit pickedModelChanged();
    } else if (!hover && update == graph::UT_SUPPORT) {
        emit pickedSupportChanged();
    }
    emit sceneUpdated();
}

bool GraphMgr::pointPick(int x, int y, bool hover) {
    graph::UpdateType update = graph::UT_NONE;
    // The manager fills `update`; it stays UT_NONE when the pick changed nothing.
    const bool result = m_sceneMgr->pointPick(update, x, y, hover);
    emitPickUpdate(update, hover);
    return result;
}

bool GraphMgr::pointPickModel(int x, int y, bool hover) {
    graph::UpdateType update = graph::UT_NONE;
    const bool result = m_sceneMgr->pointPickModel(update, x, y, hover);
    // Any update other than UT_NONE counts as a model pick here; pickedSupportChanged is never
    // emitted by this call.
    if (update != graph::UT_NONE) {
        if (!hover) {
            emit pickedModelChanged();
        }
        emit sceneUpdated();
    }
    return result;
}

bool GraphMgr::rectanglePick(int x0, int y0, int x1, int y1) {
    graph::UpdateType update = graph::UT_NONE;
    const bool result = m_sceneMgr->rectanglePick(update, x0, y0, x1, y1);
    // A rectangle pick or pick-all always changes the selection, so hover is always false.
    emitPickUpdate(update, false);
    return result;
}

void GraphMgr::pickAll() {
    graph::UpdateType update = graph::UT_NONE;
    m_sceneMgr->pickAll(update);
    emitPickUpdate(update, false);
}

void GraphMgr::setPickMode(graph::PickMode mode) {
    m_sceneMgr->setPickMode(mode);
}

bool GraphMgr::clearPickedModel() {
    const bool cleared = m_sceneMgr->clearPickedModels();
    // Unlike clearPickedSupports, this also emits modelCntChanged, ahead of the pick signals.
    if (cleared) {
        emit modelCntChanged();
        emit pickedModelChanged();
        emit sceneUpdated();
    }
    return cleared;
}

bool GraphMgr::clearPickedSupports() {
    const bool cleared = m_sceneMgr->clearPickedSupports();
    if (cleared) {
        emit pickedSupportChanged();
        emit sceneUpdated();
    }
    return cleared;
}

void GraphMgr::clearSupportPickState() {
    // The result is ignored: the scene always redraws, and pickedSupportChanged is not emitted.
    m_sceneMgr->clearPickedSupports();
    emit sceneUpdated();
}

void GraphMgr::setModelSelected(const Models& models) {
    // Signals are emitted even when the given list matches the current pick.
    m_sceneMgr->setModelSelected(models);
    emit pickedModelChanged();
    emit sceneUpdated();
}

// Keeps the input order and any duplicates, and drops models no longer in the scene. For example,
// {A, B, C} with only A and C present gives {A, C}; an empty input gives an empty result. Each
// model is searched linearly in the full list.
GraphMgr::Models GraphMgr::presentOf(const Models& models) {
    Models all;
    getModelList(all);
    Models present;
    for (const auto& model : models) {
        if (std::find(all.begin(), all.end(), model) != all.end()) {
            present.push_back(model);
        }
    }
    return present;
}

GraphMgr::PickScope::PickScope(const Models& models) {
    GraphMgr* graph = GraphMgr::instance();
    // Only models still in the scene are picked; m_empty records whether none of them were.
    const Models present = graph->presentOf(models);
    graph->getPickedModelList(m_before);
    m_empty = present.empty();
    // The comparison is by order, so an earlier pick of {A, B} against {B, A} counts as changed.
    m_changed = present != m_before;
    if (m_changed) {
        // The scene manager is called directly, so entering the scope emits no pick signals.
        graph->m_sceneMgr->setModelSelected(present);
    }
}

GraphMgr::PickScope::~PickScope() {
    // Nothing was changed on entry, so the earlier pick is still in place and nothing is restored.
    if (!m_changed) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    // Models deleted by the edits are not picked again.
    graph->setModelSelected(graph->presentOf(m_before));
}

// --- Transforms, arrangement and drags --------------------------------------

bool GraphMgr::movePickedModel(float x, float y, float z) {
    if (editRefused()) {
        return false;
    }
    // Signals are emitted only when the manager reports that something moved.
    const bool done = m_editMgr->translatePickedModel(x, y, z);
    if (done) {
        emit pickedModelMoved();
        emitEdited();
    }
    return done;
}

bool GraphMgr::rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) {
    if (editRefused()) {
        return false;
    }
    const bool done = m_editMgr->rotatePickedModel(axisX, axisY, axisZ, degrees);
    // A turn also changes position and bounding size, so moved, rotated and scaled are all emitted
    // for the panels.
    if (done) {
        emit pickedModelMoved();
        emit pickedModelRotated();
        emit pickedModelScaled();
        emitEdited();
    }
    return done;
}

bool GraphMgr::scalePickedModel(float x, float y, float z) {
    if (editRefused()) {
        return false;
    }
    const bool done = m_editMgr->scalePickedModel(x, y, z);
    if (done) {
        emit pickedModelScaled();
        emitEdited();
    }
    return done;
}

int GraphMgr::mirrorPickedModel(graph::AxisType axis) {
    if (editRefused()) {
        // Refusal returns 1; only a result of 0 counts as done and emits the edit signals.
        return 1;
    }
    const int result = m_editMgr->mirrorPickedModel(axis);
    if (result == 0) {
        emitEdited();
    }
    return result;
}

void GraphMgr::centerPickedModel() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->centerPickedModel()) {
        emit pickedModelMoved();
        emitEdited();
    }
}

void GraphMgr::onPlatformPickedModel() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->platformPickedModel()) {
        emit pickedModelMoved();
        emitEdited();
    }
}

void GraphMgr::maximizePickedModel() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->maximizePickedModel(true, 0.0f)) {
        emit pickedModelScaled();
        // Models beside the plate are brought onto it as they grow.
        emit pickedModelMoved();
        emitEdited();
    }
}

void GraphMgr::resetPickedModelPos() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->resetPickedModelPosition()) {
        // Emits the same signals as emitEdited, one by one, with pickedModelMoved placed between
        // projEdited and projStateUpdated.
        emit projEdited();
        emit pickedModelMoved();
        emit projStateUpdated();
        emit sceneUpdated();
    }
}

void GraphMgr::resetPickedModelRotation() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->resetPickedModelRotation()) {
        emit pickedModelRotated();
        emit pickedModelScaled();
        emitEdited();
    }
}

void GraphMgr::resetPickedModelSize() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->resetPickedModelScale()) {
        emit pickedModelScaled();
        emitEdited();
    }
}

void GraphMgr::alignDualPickedModels() {
    if (editRefused()) {
        return;
    }
    // The manager's result is not checked, so all the transform and edit signals are emitted even
    // when nothing was aligned.
    m_editMgr->unifyPickedModels();
    emit pickedModelMoved();
    emit pickedModelRotated();
    emit pickedModelScaled();
    emitEdited();
}

bool GraphMgr::centerAndPlatformModelList(const Models& models, bool undoable) {
    if (editRefused()) {
        return false;
    }
    const bool done = m_editMgr->centerAndPlatformModel(models, undoable);
    if (done) {
        emit pickedModelMoved();
        emitEdited();
    }
    return done;
}

bool GraphMgr::layoutModel(float spacing) {
    if (editRefused()) {
        return false;
    }
    // Set by the manager to the number of models it could not place on the plate.
    int beyond = 0;
    const bool done = m_editMgr->layoutModels(spacing, graph::LT_DEFAULT, beyond);
    if (done) {
        // The transform panels are told only when something is picked; the edit signals are
        // emitted either way.
        if (m_editMgr->getPickedModelCount() != 0) {
            emit pickedModelMoved();
            emit pickedModelScaled();
        }
        emitEdited();
        if (beyond > 0) {
            // Reports how many models were left off the plate and how many exist, for example 2 of
            // 5.
            emit modelsBeyondPlate(beyond, getModelCnt());
        }
    }
    return done;
}

int GraphMgr::layoutModelList(const Models& models, int& beyond) {
    // Zeroed before the refusal check, so a refused call reports 0 beyond the plate.
    beyond = 0;
    if (editRefused()) {
        return 1;
    }
    // The models that stand keep their places, also where the plate has no
    // room for the new ones: those then stand beside it, counted in `beyond`
    // for the caller to tell once for all it placed.
    const int result = m_editMgr->layoutModel(models, beyond);
    if (result == 0) {
        emit pickedModelMoved();
        emitEdited();
    }
    return result;
}

int GraphMgr::levelModel(const std::shared_ptr<graph::Model>& model) {
    if (editRefused()) {
        return 1;
    }
    const int result = m_editMgr->levelModel(model);
    if (result == 0) {
        // A picked model that was turned shows its new angle and box in the
        // panels at once.
        Models picked;
        getPickedModelList(picked);
        // An unpicked model is levelled without the rotate or scale signals; only the edit signals
        // report it.
        if (std::find(picked.begin(), picked.end(), model) != picked.end()) {
            emit pickedModelRotated();
            emit pickedModelScaled();
        }
        emitEdited();
    }
    return result;
}

bool GraphMgr::snapModel(int x, int y, bool& hasSupport) {
    if (editRefused()) {
        return false;
    }
    // hasSupport is written only by the manager; a refused call leaves it as the caller passed it.
    const bool done = m_editMgr->orientModel(float(x), float(y), hasSupport);
    if (done) {
        emit pickedModelMoved();
        emit pickedModelRotated(); // a turn made in the view, as a ring drag is
        emit pickedModelScaled();
        emitEdited();
    }
    return done;
}

// Choosing the drag mode is not an edit, so it is not gated.
void GraphMgr::setDraggingMode(graph::DraggingMode mode) {
    m_editMgr->setDraggingMode(mode);
}

void GraphMgr::beginDragPickedModel(int x, int y) {
    if (editRefused()) {
        return;
    }
    m_editMgr->beginDragPickedModel(x, y);
}

void GraphMgr::dragPickedModel(int x, int y, bool vertical) {
    if (editRefused()) {
        return;
    }
    m_editMgr->dragPickedModel(x, y, vertical);
    // The signals follow the mode set by setDraggingMode. A rotation drag also emits
    // pickedModelScaled because the bounding size changes. Any other mode emits only the edit
    // signals.
    switch (m_editMgr->getDraggingMode()) {
    case graph::DM_SCALE:
        emit pickedModelScaled();
        break;
    case graph::DM_ROTATE:
        emit pickedModelRotated();
        emit pickedModelScaled();
        break;
    case graph::DM_TRANSLATE:
        emit pickedModelMoved();
        break;
    default:
        break;
    }
    // Every drag step emits the edit signals, whether or not it moved anything.
    emitEdited();
}

void GraphMgr::endDragPickedModel() {
    // Not gated by editRefused, and it always emits the moved and edit signals whatever the
    // manager did.
    m_editMgr->endDragPickedModel();
    emit pickedModelMoved();
    emitEdited();
}

// --- Models -----------------------------------------------------------------

void GraphMgr::deletePickedModel() {
    if (editRefused()) {
        return;
    }
    // The count and pick signals are emitted before the edit signals, and only when something was
    // deleted.
    if (m_editMgr->deletePickedModel()) {
        emit modelCntChanged();
        emit pickedModelChanged();
        emitEdited();
    }
}

bool GraphMgr::deleteModelList(const Models& models) {
    if (editRefused()) {
        return false;
    }
    const bool done = m_editMgr->deleteModel(models);
    if (done) {
        emit modelCntChanged();
        emitEdited();
    }
    return done;
}

int GraphMgr::duplicatePickedModel(int count) {
    if (editRefused()) {
        return 1;
    }
    // The model count before the copy gives the number of copies made.
    const int before = getModelCnt();
    int beyond = 0;
    const int result = m_editMgr->duplicatePickedModel(count, beyond);
    // The count and edit signals are emitted whatever the result, unlike the single-copy overload
    // below.
    emit modelCntChanged();
    emitEdited();
    if (result == 0 && beyond > 0) {
        // The second value is the number of models added. For example, 10 models before and 13
        // after with 2 beyond the plate gives (2, 3).
        emit copiesBeyondPlate(beyond, getModelCnt() - before);
    }
    return result;
}

void GraphMgr::duplicatePickedModel() {
    if (editRefused()) {
        return;
    }
    const int before = getModelCnt();
    int beyond = 0;
    // One copy; the signals are emitted only when the manager returns 0.
    if (m_editMgr->duplicatePickedModel(1, beyond) == 0) {
        emit modelCntChanged();
        emitEdited();
        if (beyond > 0) {
            emit copiesBeyondPlate(beyond, getModelCnt() - before);
        }
    }
}

bool GraphMgr::setPickedModelExtruder(graph::ExtruderType extruder) {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->setPickedModelExtruder(extruder));
}

void GraphMgr::resetPickedModelExtruder() {
    if (editRefused()) {
        return;
    }
    editedIf(m_editMgr->resetPickedModelExtruder());
}

bool GraphMgr::convertToSingleExtruder() {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->convertToSingleExtruder());
}

void GraphMgr::setModelName(const std::shared_ptr<graph::Model>& model, const QString& name) {
    // A null model returns before the refusal check, so no warning is logged for it.
    if (!model || editRefused()) {
        return;
    }
    // A new name is a change of the project like any other: it is saved,
    // and a close asks before it is lost.
    m_editMgr->setModelName(model, name);
    // The manager's result is not checked; the edit signals always follow.
    emitEdited();
}

namespace {

// The order in which a bind or an unbind announces itself.
void emitGroupChange(GraphMgr& mgr) {
    // The state and edit signals come first, then the count and pick signals, so the panels read a
    // project that is already marked edited.
    emit mgr.projStateUpdated();
    emit mgr.projEdited();
    emit mgr.sceneUpdated();
    emit mgr.modelCntChanged();
    emit mgr.pickedModelChanged();
}

} // namespace

void GraphMgr::bindPickedModels() {
    if (editRefused()) {
        return;
    }
    // Acts on the current pick in the scene manager; nothing is emitted when the manager binds
    // nothing.
    if (m_editMgr->bindModels(m_sceneMgr->getPickedModel())) {
        emitGroupChange(*this);
    }
}

void GraphMgr::unbindPickedModels() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->unbindModels(m_sceneMgr->getPickedModel())) {
        emitGroupChange(*this);
    }
}

void GraphMgr::newProj() {
    if (editRefused()) {
        return;
    }
    // The old project is cleared before a new one is made. The signals are emitted whatever the
    // managers did.
    m_projectMgr->clearProject();
    m_projectMgr->newProject();
    emit modelCntChanged();
    emit pickedModelChanged();
    emitEdited();
}

// --- Cut plane --------------------------------------------------------------

bool GraphMgr::addCutPlane(graph::CutPlaneType type) {
    if (editRefused()) {
        return false;
    }
    const bool result = m_editMgr->addCutPlane(type);
    // cutPosChanged and a redraw are emitted even when the plane was not added.
    emit cutPosChanged();
    emit sceneUpdated();
    return result;
}

bool GraphMgr::addCutPlane(float x0, float y0, float x1, float y1) {
    if (editRefused()) {
        return false;
    }
    const bool result = m_editMgr->addCutPlane(x0, y0, x1, y1);
    emit cutPosChanged();
    emit sceneUpdated();
    return result;
}

bool GraphMgr::beginDragCutPlane(float x, float y) {
    if (editRefused()) {
        return false;
    }
    // No signal is emitted; the drag steps that follow report the movement.
    return m_editMgr->beginDragCutPlane(x, y);
}

bool GraphMgr::dragCutPlane(float x, float y) {
    if (editRefused()) {
        return false;
    }
    const bool result = m_editMgr->dragCutPlane(x, y);
    emit cutPosChanged();
    emit sceneUpdated();
    return result;
}

bool GraphMgr::endDragCutPlane() {
    // Ending a drag and removing the plane are not gated, and both always redraw.
    const bool result = m_editMgr->endDragCutPlane();
    emit sceneUpdated();
    return result;
}

bool GraphMgr::removeCutPlane() {
    const bool result = m_editMgr->removeCutPlane();
    emit sceneUpdated();
    return result;
}

bool GraphMgr::setCutPlaneDist(float distance) {
    if (editRefused()) {
        return false;
    }
    const bool result = m_editMgr->setCutPlaneDistance(distance);
    emit cutPosChanged();
    emit sceneUpdated();
    return result;
}

float GraphMgr::getCutPlaneDist() {
    // Returns the d term of the plane a·x + b·y + c·z + d. The manager's result is ignored, so d
    // starts at 0 and is returned whatever the manager reports.
    float a = 0, b = 0, c = 0, d = 0;
    m_editMgr->getCutPlaneInfo(a, b, c, d);
    return d;
}

bool GraphMgr::getCutPlane(float& a, float& b, float& c, float& d) {
    return m_editMgr->getCutPlaneInfo(a, b, c, d);
}

bool GraphMgr::setCutPlane(float a, float b, float c, float d) {
    if (editRefused()) {
        return false;
    }
    const bool result = m_editMgr->setCutPlane(a, b, c, d);
    emit cutPosChanged();
    emit sceneUpdated();
    return result;
}

// --- Supports ---------------------------------------------------------------

bool GraphMgr::addSupport(int x, int y, const support::SupportParam& param, bool preview) {
    if (editRefused()) {
        return false;
    }
    const bool done = m_editMgr->addSupport(x, y, param, preview);
    // Redraws whenever the support was placed; a preview skips only the edit signals.
    if (done) {
        // A preview is drawn but is not yet part of the document.
        if (!preview) {
            emit projEdited();
            emit projStateUpdated();
        }
        emit sceneUpdated();
    }
    return done;
}

bool GraphMgr::beginAddSupport(int x, int y) {
    if (editRefused()) {
        return false;
    }
    // Starting a support only draws a preview, so it redraws without any edit signal.
    return redrawIf(m_editMgr->beginAddSupport(x, y));
}

bool GraphMgr::dragPreviewSupport(int x, int y, const support::SupportParam& param) {
    if (editRefused()) {
        return false;
    }
    return redrawIf(m_editMgr->dragPreviewSupport(x, y, param));
}

bool GraphMgr::endAddSupport(int x, int y, const support::SupportParam& param) {
    if (editRefused()) {
        return false;
    }
    // Ending the gesture commits the support, so here the edit signals are emitted.
    return editedIf(m_editMgr->endAddSupport(x, y, param));
}

bool GraphMgr::deleteSupport(int x, int y) {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->removeSupport(x, y));
}

bool GraphMgr::mouseMoveForSupport(int x, int y, const support::SupportParam& param,
                                   bool showHeight, bool preview) {
    if (editRefused()) {
        return false;
    }
    return redrawIf(m_editMgr->mouseMoveForSupport(x, y, param, showHeight, preview));
}

void GraphMgr::resetPreviewedSupport() {
    // Not gated, so a preview can be dropped while a task reads the document.
    m_editMgr->resetPreviewedSupport();
    emit sceneUpdated();
}

void GraphMgr::deletePickedSupport() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->removePickedSupport()) {
        // pickedSupportChanged is emitted before the edit signals, and only when a support was
        // removed.
        emit pickedSupportChanged();
        emitEdited();
    }
}

bool GraphMgr::removePickedModelSupport(bool undoable) {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->removePickedModelSupport(undoable));
}

bool GraphMgr::removeModelSupport(bool undoable) {
    if (editRefused()) {
        return false;
    }
    // Acts on the mesh the model manager returns for ET_NONE. The edit signals are emitted even
    // when nothing was removed.
    const bool done =
        m_editMgr->removeModelSupport(m_modelMgr->getExtruderTypeMesh(graph::ET_NONE), undoable);
    emitEdited();
    return done;
}

bool GraphMgr::setPickedSupportExtruder(graph::ExtruderType extruder) {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->setPickedSupportExtruder(extruder));
}

// --- Prime towers -----------------------------------------------------------

bool GraphMgr::addPrimeTower(graph::ExtruderType extruder, int x, int y,
                             const graph::PrimeTowerParam& param, bool preview) {
    if (editRefused()) {
        return false;
    }
    // The same preview rule as addSupport: a preview only redraws.
    const bool done = m_editMgr->addPrimeTower(extruder, x, y, param, preview);
    if (done) {
        if (!preview) {
            emit projEdited();
            emit projStateUpdated();
        }
        emit sceneUpdated();
    }
    return done;
}

bool GraphMgr::deletePrimeTower(int x, int y) {
    if (editRefused()) {
        return false;
    }
    return editedIf(m_editMgr->removePrimeTower(x, y));
}

void GraphMgr::clearPrimeTower(bool undoable) {
    if (editRefused()) {
        return;
    }
    // The tower count is taken before clearing, so with no towers nothing is emitted; with any
    // towers the edit signals are emitted once.
    const int before = m_editMgr->primeTowerCount();
    m_editMgr->clearPrimeTowers(undoable);
    if (before != 0) {
        emitEdited();
    }
}

void GraphMgr::setDoublePrimeTower(bool on) {
    if (editRefused()) {
        return;
    }
    // Announced whenever the setting changes, switching off included; asking
    // again afterwards also covers a refused change.
    const bool before = m_editMgr->isDoublePrimeTower();
    m_editMgr->setDoublePrimeTower(on);
    if (m_editMgr->isDoublePrimeTower() != before) {
        emitEdited();
    }
}

void GraphMgr::resetPreviewedPrimeTower() {
    m_editMgr->resetPreviewPrimeTower();
    emit sceneUpdated();
}

// --- G-code preview ---------------------------------------------------------

void GraphMgr::setGcodeCurrentLayer(int layer) {
    // Moving through layers or items emits currentGcodeChanged for the panels. The visibility
    // setters below only redraw.
    m_modelMgr->setGcodeCurrentLayer(layer);
    emit currentGcodeChanged();
    emit sceneUpdated();
}

void GraphMgr::setGcodeCurrentLayerItem(int item) {
    m_modelMgr->setGcodeCurrentLayerItem(item);
    emit currentGcodeChanged();
    emit sceneUpdated();
}

void GraphMgr::setGcodeCurrentLayerOnly(bool only) {
    m_modelMgr->setGcodeCurrentLayerOnly(only);
    emit sceneUpdated();
}

void GraphMgr::setGcodeRetractionVisible(bool visible) {
    m_modelMgr->setGcodeRetractionVisible(visible);
    emit sceneUpdated();
}

void GraphMgr::setGcodeTravelVisible(bool visible) {
    m_modelMgr->setGcodeTravelVisible(visible);
    emit sceneUpdated();
}

void GraphMgr::setGcodeRenderMode(graph::GcodeRenderMode mode) {
    m_modelMgr->setGcodeRenderMode(mode);
    // The new mode is carried in the signal for listeners that show it.
    emit gcodeRenderModeChanged(mode);
    emit sceneUpdated();
}

void GraphMgr::setGcodeHeightRange(float minimum, float maximum) {
    // The layer height range is drawing state held by the material manager.
    m_materialMgr->setGcodeLayerHeightRange(minimum, maximum);
    emit sceneUpdated();
}

// --- Undo -------------------------------------------------------------------

namespace {

void emitUndoRedo(GraphMgr& mgr) {
    // The pick signals come first, because undo can add, remove or change picked models and
    // supports. undoRedoEdit is emitted just before the final redraw.
    emit mgr.pickedModelChanged();
    emit mgr.pickedSupportChanged();
    emit mgr.projEdited();
    emit mgr.projStateUpdated();
    emit mgr.undoRedoEdit();
    emit mgr.sceneUpdated();
}

} // namespace

void GraphMgr::undoEdit() {
    if (editRefused()) {
        return;
    }
    // Nothing is emitted when the stack had nothing to undo; redo below follows the same rule.
    if (m_editMgr->undo()) {
        emitUndoRedo(*this);
    }
}

void GraphMgr::redoEdit() {
    if (editRefused()) {
        return;
    }
    if (m_editMgr->redo()) {
        emitUndoRedo(*this);
    }
}

bool GraphMgr::canUndoEdit() {
    // Queries are not gated; they read only the undo stack.
    return m_editMgr->canUndo();
}

bool GraphMgr::canRedoEdit() {
    return m_editMgr->canRedo();
}

void GraphMgr::clearUndoStack() {
    if (editRefused()) {
        return;
    }
    // Gated like the edits, and emits no signal.
    m_editMgr->clearCommandStack();
}

const graph::Command* GraphMgr::undoStep(int fromTop) {
    // fromTop counts from the newest step; the pointer is handed back as the manager gives it.
    return m_editMgr->undoStep(fromTop);
}

GraphMgr::ModelHistoryScope::ModelHistoryScope() {
    // Holds model history from construction until destruction. Each destructor passes false
    // regardless of any other scope still alive.
    GraphMgr::instance()->m_editMgr->holdModelHistory(true);
}

GraphMgr::ModelHistoryScope::~ModelHistoryScope() {
    GraphMgr::instance()->m_editMgr->holdModelHistory(false);
}

bool GraphMgr::joinUndoSteps(const graph::Command* first) {
    // Joining changes no model: it is no edit, and a task reading the
    // document meanwhile never reads the history.
    return m_editMgr->joinUndoSteps(first);
}
