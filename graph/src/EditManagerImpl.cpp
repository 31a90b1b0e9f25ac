#include "graph/src/EditManagerImpl.h"

#include "qxmesh/src/Log.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CutPlane.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditCommand.h"
#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/ModelLayout.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PlaneCut.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Refusal.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshSplit.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/base/Maths.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_set>

namespace graph {

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// Spacing between copies and between a model placed beside others, mm.
constexpr float kPlacementSpacing = 3.0f;
constexpr float kEps = 0.001f;

Scene* scene() {
    return Singleton<Scene>::instance();
}

PickContainer* picks() {
    return Singleton<PickContainer>::instance();
}

CommandManager* commands() {
    return Singleton<CommandManager>::instance();
}

// Runs the command and records it on the current history, which owns it from
// then on, also when its start() throws.
bool run(std::unique_ptr<Command> command) {
    return commands()->callCommand(command.release(), true);
}

// The picked models when the models can be edited; empty otherwise. An edit
// of nothing records no step, which would only drop the redo list.
Models editablePicks() {
    return EditManagerImpl::canEdit() ? picks()->pickedModels() : Models();
}

bool isValidBox(const qxmesh::AABB& box) {
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

// Percent ranges of `count` equal shares: 100 / count each while that is a
// whole percent (three models: 0-33, 33-66, 66-99), fractions beyond 100
// models, where the whole-percent share would be 0.
struct ProgressShares {
    explicit ProgressShares(size_t count)
        : step(count == 0     ? 0.0
               : count <= 100 ? double(100 / count)
                              : 100.0 / double(count)) {}
    int at(size_t units) const { return int(double(units) * step); }
    double step;
};

bool redrawPending() {
    return scene()->updateType() != UT_NONE;
}

ModelLayout plateLayout() {
    const qxmesh::Vector2 size = PublicFunc::frameSize();
    const qxmesh::Vector3 centre = PublicFunc::frameCenter();
    return ModelLayout(size.x, size.y, centre.x, centre.y);
}

// What the picked models may be scaled to fit: the usable plate and the
// height of the build volume.
qxmesh::Vector3 availableSize() {
    const qxmesh::Vector2 plate = PublicFunc::frameSize();
    return qxmesh::Vector3(plate.x, plate.y, scene()->frameSize().z);
}

} // namespace

EditManagerImpl::EditManagerImpl()
    : m_modelManipulation(std::make_unique<ModelManipulation>(nullptr)),
      m_cutPlane(std::make_unique<CutPlane>()) {}

EditManagerImpl::~EditManagerImpl() = default;

bool EditManagerImpl::canEdit() {
    const Scene* s = scene();
    return s->renderMode() == RM_MODEL_EDIT && !s->getModels().empty();
}

// --- Models -----------------------------------------------------------------

bool EditManagerImpl::addModel(const Models& models, ExtruderType extruder, bool pick) {
    if (models.empty()) {
        return false;
    }
    // The extruder a model is added for is also the one a reset returns to.
    for (const auto& model : models) {
        model->setInitExtruder(extruder);
        model->setExtruder(extruder);
    }
    Singleton<DataCache>::instance()->numberModels(models);
    run(std::make_unique<AddCommand>(models));
    if (pick) {
        picks()->addModels(models);
    }
    return true;
}

bool EditManagerImpl::deleteModel(const Models& models) {
    return !models.empty() && run(std::make_unique<DeleteCommand>(models));
}

bool EditManagerImpl::replaceModel(const Models& newModels, const Models& oldModels) {
    if (newModels.empty()) {
        return false;
    }
    // The parts of a cut or a split are made on the task thread, which must
    // not touch the name counters; they are numbered here, as they enter the
    // document, so that the parts of one model count on consecutively.
    Singleton<DataCache>::instance()->numberModels(newModels);
    return run(std::make_unique<ReplaceModelCommand>(newModels, oldModels));
}

bool EditManagerImpl::centerModel(const Models& models) {
    return !models.empty() &&
           run(std::make_unique<PositionCenterCommand>(models, PublicFunc::frameCenter()));
}

bool EditManagerImpl::centerAndPlatformModel(const Models& models, bool undoable) {
    if (models.empty()) {
        return false;
    }
    auto command =
        std::make_unique<PositionCenterAndPlatformCommand>(models, PublicFunc::frameCenter());
    if (undoable) {
        run(std::move(command));
    } else {
        command->start();
    }
    return true;
}

int EditManagerImpl::duplicatePickedModel(int count) {
    const Models picked = editablePicks();
    if (picked.empty()) {
        return 1;
    }
    const int passes = count < 1 ? 1 : count;
    return guardLoading([&] {
        // All copies are made before anything reaches the scene, so a failure
        // leaves the document as it was.
        std::vector<Models> copies(static_cast<size_t>(passes));
        for (auto& pass : copies) {
            for (const auto& model : picked) {
                if (auto copy = model->duplicate()) {
                    pass.push_back(std::move(copy));
                }
            }
        }
        // Each set of copies goes to a free place beside the scene's models
        // and the sets placed before it; its place becomes its initial pose,
        // so that resetting a copy brings it back here.
        const ModelLayout layout = plateLayout();
        Models occupied = scene()->getModels();
        Models all;
        for (const auto& pass : copies) {
            qxmesh::Vector3 offset;
            layout.getOptimalPos(offset, occupied, picked, kPlacementSpacing);
            offset.z = 0.0f;
            for (const auto& copy : pass) {
                copy->translate(offset, true);
                copy->setInitMatrix(copy->fullTransformedMatrix());
                copy->setTransformedMatrix(qxmesh::Matrix4::identity);
            }
            occupied.insert(occupied.end(), pass.begin(), pass.end());
            all.insert(all.end(), pass.begin(), pass.end());
        }
        if (all.empty()) {
            return 1;
        }
        Singleton<DataCache>::instance()->numberModels(all);
        run(std::make_unique<DuplicateCommand>(all));
        return 0;
    });
}

bool EditManagerImpl::deletePickedModel() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<DeleteCommand>(picked));
}

bool EditManagerImpl::translatePickedModel(float x, float y, float z) {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<MoveCommand>(picked, qxmesh::Vector3(x, y, z)));
}

bool EditManagerImpl::rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) {
    const Models picked = editablePicks();
    if (picked.empty()) {
        return false;
    }
    auto command = std::make_unique<RotateCommand>(picked, qxmesh::Vector3(axisX, axisY, axisZ),
                                                   degrees * qxmesh::Math::deg2Rad);
    // A turn about the vertical keeps the height; any other drops the models
    // back onto the plate.
    if (command->isAboutZ()) {
        command->setDropToPlatform(false);
    }
    return run(std::move(command));
}

bool EditManagerImpl::platformPickedModel() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<PositionPlatformCommand>(picked));
}

bool EditManagerImpl::centerPickedModel() {
    const Models picked = editablePicks();
    return !picked.empty() &&
           run(std::make_unique<PositionCenterCommand>(picked, PublicFunc::frameCenter()));
}

bool EditManagerImpl::maximizePickedModel(bool uniform, float margin) {
    const Models picked = editablePicks();
    if (picked.empty()) {
        return false;
    }
    // Models without extent, or margins that leave no room, have no size to
    // grow to; nothing is recorded for them.
    const qxmesh::Vector3 available = availableSize();
    const qxmesh::AABB box = PublicFunc::getModelAABB(picked, true);
    qxmesh::Vector3 factors;
    if (!ScaleMaximizeCommand::maximizeFactors(available, box.getSize(), uniform, margin,
                                               factors)) {
        return false;
    }
    return run(std::make_unique<ScaleMaximizeCommand>(picked, available, uniform, margin));
}

bool EditManagerImpl::scalePickedModel(float x, float y, float z) {
    const Models picked = editablePicks();
    const qxmesh::Vector3 factors(x, y, z);
    // A zero factor would flatten the models beyond any undo.
    return !picked.empty() && ScaleCommandBase::areUsableFactors(factors) &&
           run(std::make_unique<ScaleCommand>(picked, factors));
}

bool EditManagerImpl::resetPickedModelPosition() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<PositionResetCommand>(picked));
}

bool EditManagerImpl::resetPickedModelRotation() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<RotationResetCommand>(picked));
}

bool EditManagerImpl::resetPickedModelScale() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<ScaleResetCommand>(picked));
}

bool EditManagerImpl::setPickedModelExtruder(ExtruderType extruder) {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<ExtruderCommand>(picked, extruder)) &&
           redrawPending();
}

bool EditManagerImpl::resetPickedModelExtruder() {
    const Models picked = editablePicks();
    return !picked.empty() && run(std::make_unique<ExtruderResetCommand>(picked)) &&
           redrawPending();
}

bool EditManagerImpl::resetModelExtruder() {
    const Models models = scene()->getModels();
    return !models.empty() && run(std::make_unique<ExtruderResetCommand>(models)) &&
           redrawPending();
}

bool EditManagerImpl::convertToSingleExtruder() {
    const Models models = scene()->getModels();
    return !models.empty() && run(std::make_unique<ExtruderConvertToSingleCommand>(models)) &&
           redrawPending();
}

int EditManagerImpl::mirrorPickedModel(AxisType axis) {
    // Mirroring is also offered outside model editing; it needs a picked
    // model and one of the three axes.
    const Models& picked = picks()->pickedModels();
    if (picked.empty() || axis < AT_X || axis > AT_Z) {
        return 1;
    }
    run(std::make_unique<MirrorCommand>(picked, axis));
    return 0;
}

// --- Arrangement ------------------------------------------------------------

bool EditManagerImpl::layoutModels(float spacing, LayoutType type) {
    const Models models = scene()->getModels();
    if (models.empty() || (type != LT_DEFAULT && type != LT_HIGH_CENTER)) {
        return false;
    }
    const qxmesh::Vector2 size = PublicFunc::frameSize();
    const qxmesh::Vector3 centre = PublicFunc::frameCenter();
    return run(std::make_unique<ModelLayoutCommand>(models, size.x, size.y, centre.x, centre.y,
                                                    type, spacing));
}

int EditManagerImpl::layoutModel(const Models& models) {
    if (models.empty()) {
        return 1;
    }
    std::unordered_set<const Model*> moving;
    for (const auto& model : models) {
        moving.insert(model.get());
    }
    Models fixed;
    for (const auto& model : scene()->getModels()) {
        if (moving.count(model.get()) == 0) {
            fixed.push_back(model);
        }
    }
    qxmesh::Vector3 offset;
    plateLayout().getOptimalPos(offset, fixed, models, kPlacementSpacing);
    if (std::fabs(offset.x) <= kEps && std::fabs(offset.y) <= kEps && std::fabs(offset.z) <= kEps) {
        return 1; // already in place
    }
    run(std::make_unique<MoveCommand>(models, offset));
    return 0;
}

// --- Undo history -----------------------------------------------------------

bool EditManagerImpl::canUndo() {
    return commands()->canUndo();
}

bool EditManagerImpl::canRedo() {
    return commands()->canRedo();
}

bool EditManagerImpl::undo() {
    return historyStep(&CommandManager::undo);
}

bool EditManagerImpl::redo() {
    return historyStep(&CommandManager::redo);
}

bool EditManagerImpl::historyStep(bool (CommandManager::*step)()) {
    // The G-code preview shows a sliced job: the document stays as it was sliced.
    if (scene()->renderMode() == RM_GCODE_PREVIEW) {
        return false;
    }
    // A drag still open becomes its own step first, so that the step taken
    // back is what the user sees last and nothing is left unrecorded.
    settleDrag();
    const bool done = (commands()->*step)();
    m_modelManipulation->update();
    return done;
}

void EditManagerImpl::settleDrag() {
    if (m_modelManipulation->isDragging()) {
        m_modelManipulation->endDrag();
    }
}

void EditManagerImpl::clearCommandStack() {
    commands()->clearCommand();
}

// --- Read-outs --------------------------------------------------------------

int EditManagerImpl::getPickedModelCount() {
    return static_cast<int>(picks()->pickedModels().size());
}

int EditManagerImpl::getPickedModelSize(float& x, float& y, float& z) {
    const int count = getPickedModelCount();
    if (!canEdit() || count == 0) {
        return 0; // no box to report
    }
    const qxmesh::Vector3 size = picks()->getModelAABB().getSize();
    x = size.x;
    y = size.y;
    z = size.z;
    return count;
}

int EditManagerImpl::getPickedModelPosition(float& x, float& y, float& z) {
    const int count = getPickedModelCount();
    if (!canEdit() || count == 0) {
        return 0;
    }
    const qxmesh::AABB& box = picks()->getModelAABB();
    x = box.getCenter().x;
    y = box.getCenter().y;
    z = box.min.z;
    return count;
}

int EditManagerImpl::getPickedModelSupportCount() {
    size_t count = 0;
    for (const auto& model : picks()->pickedModels()) {
        count += model->supports().size();
    }
    return static_cast<int>(count);
}

// --- Mouse drags --------------------------------------------------------------

void EditManagerImpl::setDraggingMode(const DraggingMode& mode) {
    Scene* s = scene();
    if (mode == DM_TRANSLATE || mode == DM_ROTATE || mode == DM_SCALE) {
        s->setModelManipulation(m_modelManipulation.get());
        m_modelManipulation->setDraggingMode(mode);
    } else {
        m_modelManipulation->setDraggingMode(DM_NONE);
        if (s->modelManipulation() == m_modelManipulation.get()) {
            s->setModelManipulation(nullptr);
        }
    }
    if (mode == DM_CUT) {
        s->setCutPlane(m_cutPlane.get());
    } else if (s->cutPlane() == m_cutPlane.get()) {
        s->setCutPlane(nullptr);
    }
}

DraggingMode EditManagerImpl::getDraggingMode() {
    return m_modelManipulation->getDraggingMode();
}

void EditManagerImpl::beginDragPickedModel(int x, int y) {
    if (m_modelManipulation->getDraggingMode() == DM_NONE) {
        return;
    }
    // The drag itself begins at the first movement.
    m_dragStartX = x;
    m_dragStartY = y;
    scene()->setDragFlag(false);
}

void EditManagerImpl::dragPickedModel(int x, int y, bool vertical) {
    if (!canEdit()) {
        return;
    }
    // A drag without a dragging mode breaks the caller's contract; it is
    // ignored (and said once) rather than stopping the program.
    if (m_modelManipulation->getDraggingMode() == DM_NONE) {
        if (isFirstRefusal("dragPickedModel without a dragging mode")) {
            qxmesh::logText("dragPickedModel: DM_NONE != m_modelManipulation.getDraggingMode() "
                            "does not hold, the drag is ignored\n");
        }
        return;
    }
    Scene* s = scene();
    if (!s->isDrag() && (x != m_dragStartX || y != m_dragStartY)) {
        m_modelManipulation->beginDrag(
            qxmesh::Vector2(static_cast<float>(m_dragStartX), static_cast<float>(m_dragStartY)));
        s->setDragFlag(true);
    }
    m_modelManipulation->drag(qxmesh::Vector2(static_cast<float>(x), static_cast<float>(y)),
                              vertical);
}

void EditManagerImpl::getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third) {
    if (m_modelManipulation->getDraggingMode() == DM_NONE) {
        return;
    }
    first = m_modelManipulation->dragText(0);
    second = m_modelManipulation->dragText(1);
    third = m_modelManipulation->dragText(2);
}

void EditManagerImpl::endDragPickedModel() {
    Scene* s = scene();
    const bool dragged = s->isDrag();
    s->setDragFlag(false);
    if (m_modelManipulation->getDraggingMode() != DM_NONE && dragged) {
        m_modelManipulation->endDrag();
    }
}

// --- Supports: not available ------------------------------------------------

int EditManagerImpl::generateSupport(Supports&, const std::shared_ptr<Model>&,
                                     const support::SupportParam&, qxmesh::ProgressCallback,
                                     void*) {
    reportUnavailable("generateSupport");
    return 1;
}

int EditManagerImpl::generateSupport(Supports&, const Models&, const support::SupportParam&,
                                     qxmesh::ProgressCallback, void*) {
    reportUnavailable("generateSupport");
    return 1;
}

void EditManagerImpl::enableSupportPreview() {
    reportUnavailable("enableSupportPreview");
}

void EditManagerImpl::disableSupportPreview() {
    reportUnavailable("disableSupportPreview");
}

void EditManagerImpl::resetPreviewedSupport() {
    reportUnavailable("resetPreviewedSupport");
}

bool EditManagerImpl::mouseMoveForSupport(int, int, const support::SupportParam&, bool, bool) {
    reportUnavailable("mouseMoveForSupport");
    return false;
}

bool EditManagerImpl::beginAddSupport(int, int) {
    reportUnavailable("beginAddSupport");
    return false;
}

bool EditManagerImpl::dragPreviewSupport(int, int, const support::SupportParam&) {
    reportUnavailable("dragPreviewSupport");
    return false;
}

bool EditManagerImpl::endAddSupport(int, int, const support::SupportParam&) {
    reportUnavailable("endAddSupport");
    return false;
}

bool EditManagerImpl::addSupport(const Supports&) {
    reportUnavailable("addSupport");
    return false;
}

bool EditManagerImpl::addSupport(int, int, const support::SupportParam&, bool) {
    reportUnavailable("addSupport");
    return false;
}

bool EditManagerImpl::removeSupport(int, int) {
    reportUnavailable("removeSupport");
    return false;
}

int EditManagerImpl::getCurrentSupportType() {
    return PublicFunc::currentSupportType();
}

bool EditManagerImpl::hasSupportPicked() {
    reportUnavailable("hasSupportPicked");
    return false;
}

bool EditManagerImpl::removePickedSupport() {
    reportUnavailable("removePickedSupport");
    return false;
}

bool EditManagerImpl::removePickedModelSupport(bool) {
    reportUnavailable("removePickedModelSupport");
    return false;
}

bool EditManagerImpl::removeModelSupport(const Models&, bool) {
    reportUnavailable("removeModelSupport");
    return false;
}

bool EditManagerImpl::setPickedSupportExtruder(ExtruderType) {
    reportUnavailable("setPickedSupportExtruder");
    return false;
}

// --- Orientation and levelling -----------------------------------------------

bool EditManagerImpl::orientModel(float x, float y, bool& hasSupport) {
    hasSupport = false;
    Scene* s = scene();
    s->showPickedFacet(false);
    PickInfo hit;
    if (!s->pointPick(hit, qxmesh::Vector2(x, y))) {
        return false;
    }
    if (!hit.model) {
        return true; // the cut plane was nearer
    }
    // Supports stand on the plate under the model as it lies; turning it
    // would leave them hanging in the air.
    if (!hit.model->supports().empty()) {
        hasSupport = true;
        return false;
    }
    qxmesh::Vector3 axis;
    float angle = 0.0f;
    if (!faceDownRotation(hit.normal, axis, angle)) {
        return false; // a degenerate face points nowhere
    }
    return run(std::make_unique<ModelOrientationCommand>(hit.model, axis, angle, hit.point));
}

namespace {

// A normal of the mesh's own coordinates as it points in the scene. Normals
// go through the cofactor matrix of the placement's 3x3 block (the inverse
// transpose times the determinant), which needs no inverse and so works for
// any scale; the determinant's sign keeps the direction for mirrored models.
qxmesh::Vector3 normalInScene(const qxmesh::Matrix4& placement, const qxmesh::Vector3& normal) {
    const qxmesh::Matrix3 m = placement.extract3x3Matrix();
    const qxmesh::Vector3 c0 = m.getColumn(0);
    const qxmesh::Vector3 c1 = m.getColumn(1);
    const qxmesh::Vector3 c2 = m.getColumn(2);
    qxmesh::Vector3 n = c1.crossProduct(c2) * normal.x + c2.crossProduct(c0) * normal.y +
                        c0.crossProduct(c1) * normal.z;
    if (m.determinant() < 0.0f) {
        n = -n;
    }
    n.normalise();
    return n;
}

} // namespace

int EditManagerImpl::levelModel(const std::shared_ptr<Model>& model) {
    const std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
    if (!meshModel || !meshModel->mesh()) {
        return -1;
    }
    const qxmesh::Vector3& stored = meshModel->mesh()->maxPlane.normal;
    if (stored.x == 0.0f && stored.y == 0.0f && stored.z == 0.0f) {
        return -1; // no level plane was found
    }
    // The plane was found in the mesh's own coordinates; a model placed with
    // a turn (a build item of a 3MF file, a model of a project) shows that
    // face elsewhere.
    qxmesh::Vector3 axis;
    float angle = 0.0f;
    if (!faceDownRotation(normalInScene(meshModel->fullTransformedMatrix(), stored), axis, angle)) {
        return -1;
    }
    run(std::make_unique<LevelModelCommand>(meshModel, axis, angle));
    return 0;
}

// --- Cut plane and cut ------------------------------------------------------------

namespace {

qxmesh::Vector3 pickedCentre() {
    const qxmesh::AABB& box = picks()->getModelAABB();
    return isValidBox(box) ? box.getCenter() : qxmesh::Vector3::zero;
}

// The cut plane in a model's own mesh coordinates. With x = A y + t the
// scene plane n.x + d = 0 reads (A^T n).y + (n.t + d) = 0: the transpose
// carries the normal without an inverse, for any scale or mirror, and the
// distances it gives are the scene's millimetres.
qxmesh::Plane planeInMesh(const qxmesh::Plane& plane, const qxmesh::Matrix4& placement) {
    const qxmesh::Matrix3 a = placement.extract3x3Matrix();
    const qxmesh::Vector3 t(placement[0][3], placement[1][3], placement[2][3]);
    return qxmesh::Plane(a.transpose() * plane.normal, plane.normal.dotProduct(t) + plane.d);
}

// A half with nothing beyond 0.001 mm of the plane is only the cut face
// itself (a plane through a model's flat top or bottom): no half at all.
bool hasBody(const qxmesh::Mesh& half, const qxmesh::Plane& plane) {
    if (!half.isValid()) {
        return false;
    }
    for (const qxmesh::Vector3& v : half.vertices) {
        if (std::fabs(plane.getDistance(v)) > kEps) {
            return true;
        }
    }
    return false;
}

qxmesh::Matrix4 translation(const qxmesh::Vector3& offset) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    m[0][3] = offset.x;
    m[1][3] = offset.y;
    m[2][3] = offset.z;
    return m;
}

} // namespace

bool EditManagerImpl::addCutPlane(float x0, float y0, float x1, float y1) {
    if (scene()->renderMode() != RM_MODEL_EDIT) {
        return false;
    }
    return addCutPlane(getCutPlane(x0, y0, x1, y1));
}

qxmesh::Plane EditManagerImpl::getCutPlane(float x1, float y1, float x2, float y2) const {
    const Scene* s = scene();
    const qxmesh::Vector3 p1 = s->viewportToScene(int(x1), int(y1), 0.0f);
    const qxmesh::Vector3 p2 = s->viewportToScene(int(x2), int(y2), 0.0f);
    const qxmesh::Vector3 p3 = s->viewportToScene(int(x1), int(y1), 0.5f);
    qxmesh::Vector3 n = qxmesh::Math::calculateFaceNormal(p1, p2, p3);
    if (n.x < 0.0f) {
        n = -n;
    }
    // A line of no length gives no normal; addCutPlane refuses it.
    return qxmesh::Plane(n, -n.dotProduct(p1));
}

bool EditManagerImpl::addCutPlane(const qxmesh::Plane& plane) {
    if (!m_cutPlane->update(plane)) {
        return false;
    }
    m_cutPlane->setCutAABB(picks()->getModelAABB());
    m_cutPlane->show();
    scene()->setCutPlane(m_cutPlane.get());
    return true;
}

bool EditManagerImpl::addCutPlane(CutPlaneType type) {
    assert((CPT_X == type || CPT_Y == type || CPT_Z == type) &&
           "CPT_AXIS_X == type || CPT_AXIS_Y == type || CPT_AXIS_Z == type");
    const qxmesh::Vector3 n = type == CPT_X   ? qxmesh::Vector3::unitX
                              : type == CPT_Y ? qxmesh::Vector3::unitY
                                              : qxmesh::Vector3::unitZ;
    return addCutPlane(qxmesh::Plane(n, -n.dotProduct(pickedCentre())));
}

bool EditManagerImpl::removeCutPlane() {
    m_cutPlane->hide();
    if (scene()->cutPlane() == m_cutPlane.get()) {
        scene()->setCutPlane(nullptr);
    }
    return true;
}

bool EditManagerImpl::getCutPlaneInfo(float& a, float& b, float& c, float& d) {
    if (!m_cutPlane->isShown()) {
        return false;
    }
    const qxmesh::Plane& plane = m_cutPlane->plane();
    a = plane.normal.x;
    b = plane.normal.y;
    c = plane.normal.z;
    d = -plane.d;
    return true;
}

bool EditManagerImpl::setCutPlaneDistance(float distance) {
    return m_cutPlane->isShown() && m_cutPlane->update(m_cutPlane->plane().normal, -distance);
}

float EditManagerImpl::dragOffset(float x, float y) const {
    const Scene* s = scene();
    const float depth = s->sceneToViewport(pickedCentre()).z;
    const qxmesh::Vector3 p = s->viewportToScene(int(x), int(y), depth);
    return -m_cutPlane->plane().normal.dotProduct(p);
}

bool EditManagerImpl::beginDragCutPlane(float x, float y) {
    if (!m_cutPlane->isShown()) {
        return false;
    }
    m_dragStartX = int(x);
    m_dragStartY = int(y);
    m_cutPlaneOffset = dragOffset(x, y);
    return m_cutPlane->isPicked();
}

bool EditManagerImpl::dragCutPlane(float x, float y) {
    if (!m_cutPlane->isShown()) {
        return false;
    }
    // The plane follows the mouse's point along the normal, step by step.
    const float e = dragOffset(x, y);
    const qxmesh::Plane& plane = m_cutPlane->plane();
    m_cutPlane->update(plane.normal, plane.d + e - m_cutPlaneOffset);
    m_cutPlaneOffset = e;
    return true;
}

bool EditManagerImpl::endDragCutPlane() {
    return true;
}

int EditManagerImpl::cutModel(Models& parts, Models& replaced, const Models& models,
                              bool keepPosition, qxmesh::ProgressCallback progress, void* user) {
    if (models.empty()) {
        return 0;
    }
    return guardLoading([&] {
        const qxmesh::Vector3 n = m_cutPlane->plane().normal;
        qxmesh::Vector3 offset;
        if (!keepPosition) {
            // The halves move apart in the horizontal plane only; a cut
            // across z moves them diagonally.
            const qxmesh::AABB box = PublicFunc::getModelAABB(models, true);
            const float s = isValidBox(box) ? 0.1f * box.getSize().length() : 0.0f;
            offset = qxmesh::Vector3(s * (n.x + n.z), s * (n.y + n.z), 0.0f);
        }
        size_t units = 0;
        for (const auto& model : models) {
            const auto group = PublicFunc::modelToBindModel(model);
            units += group ? group->models().size() : 1;
        }
        const ProgressShares shares(units);
        Models made;
        Models cut;
        size_t done = 0;
        for (const auto& model : models) {
            if (const auto mesh = PublicFunc::modelToMeshModel(model)) {
                std::shared_ptr<MeshModel> pos;
                std::shared_ptr<MeshModel> neg;
                if (cutMeshModel(pos, neg, mesh, offset, progress, user, shares.at(done),
                                 shares.at(done + 1))) {
                    made.push_back(pos);
                    made.push_back(neg);
                    cut.push_back(model);
                }
                done += 1;
            } else if (const auto group = PublicFunc::modelToBindModel(model)) {
                const size_t members = group->models().size();
                if (cutBindModel(made, group, offset, progress, user, shares.at(done),
                                 shares.at(done + members))) {
                    cut.push_back(model);
                }
                done += members;
            }
        }
        parts.swap(made);
        replaced.swap(cut);
        return 0;
    });
}

bool EditManagerImpl::cutMeshModel(std::shared_ptr<MeshModel>& posModel,
                                   std::shared_ptr<MeshModel>& negModel,
                                   const std::shared_ptr<MeshModel>& model,
                                   const qxmesh::Vector3& offset, qxmesh::ProgressCallback progress,
                                   void* user, int startPercent, int endPercent) const {
    if (!model || !model->mesh()) {
        return false;
    }
    PlaneCut planeCut;
    planeCut.setCallBack(progress, user, startPercent, std::min(endPercent, 100));
    const qxmesh::Matrix4 placement = model->fullTransformedMatrix();
    const qxmesh::Plane plane = planeInMesh(m_cutPlane->plane(), placement);
    const float lengthSquared = plane.normal.dotProduct(plane.normal);
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared)) {
        return false; // a placement that flattens the model
    }
    auto pos = std::make_shared<qxmesh::Mesh>();
    auto neg = std::make_shared<qxmesh::Mesh>();
    const qxmesh::Vector3 point = plane.normal * (-plane.d / lengthSquared);
    planeCut.cutMesh(*model->mesh(), point, plane.normal, *pos, *neg);
    if (!hasBody(*pos, plane) || !hasBody(*neg, plane)) {
        return false;
    }
    const std::string name = PublicFunc::makeCutName(model->name());
    // Numbered as they enter the document (replaceModel).
    const auto make = [&](const std::shared_ptr<qxmesh::Mesh>& half, const qxmesh::Vector3& by) {
        auto part = std::make_shared<MeshModel>(half);
        part->clearDirtyFlag();
        part->setExtruder(model->extruder());
        part->setName(name);
        part->setInitMatrix(translation(by) * placement);
        return part;
    };
    posModel = make(pos, offset);
    negModel = make(neg, -offset);
    return true;
}

bool EditManagerImpl::cutBindModel(Models& parts, const std::shared_ptr<BindModel>& group,
                                   const qxmesh::Vector3& offset, qxmesh::ProgressCallback progress,
                                   void* user, int startPercent, int endPercent) const {
    if (!group || group->models().empty()) {
        return false;
    }
    const std::string name = PublicFunc::makeCutName(group->name());
    Models positive;
    Models negative;
    Models uncut;
    for (const auto& member : group->models()) {
        std::shared_ptr<MeshModel> pos;
        std::shared_ptr<MeshModel> neg;
        const auto mesh = PublicFunc::modelToMeshModel(member);
        if (mesh && cutMeshModel(pos, neg, mesh, qxmesh::Vector3::zero, progress, user,
                                 startPercent, endPercent)) {
            pos->setName(name);
            neg->setName(name);
            positive.push_back(pos);
            negative.push_back(neg);
        } else {
            uncut.push_back(member);
        }
    }
    // A member the plane does not cross goes whole to the side its centre is on.
    for (const auto& member : uncut) {
        auto copy = member->duplicate();
        if (!copy) {
            continue;
        }
        const bool above = m_cutPlane->plane().getSide(member->allAABB().getCenter()) == 1;
        (above ? positive : negative).push_back(std::move(copy));
    }
    if (positive.empty() || negative.empty()) {
        return false;
    }
    for (const auto& side :
         {std::make_pair(&positive, offset), std::make_pair(&negative, -offset)}) {
        const Models& list = *side.first;
        std::shared_ptr<Model> part;
        if (list.size() == 1) {
            part = list.front();
            part->setInitMatrix(translation(side.second) * part->fullTransformedMatrix());
            part->setTransformedMatrix(qxmesh::Matrix4::identity);
        } else {
            auto bound = PublicFunc::bindModels(list);
            bound->setInitMatrix(translation(side.second));
            bound->setName(name);
            part = bound;
        }
        part->clearDirtyFlag();
        part->setExtruder(group->extruder());
        parts.push_back(part);
    }
    return true;
}

// --- Prime towers: not available --------------------------------------------

void EditManagerImpl::setDoublePrimeTower(bool) {
    reportUnavailable("setDoublePrimeTower");
}

bool EditManagerImpl::isDoublePrimeTower() {
    reportUnavailable("isDoublePrimeTower");
    return false;
}

bool EditManagerImpl::primeTowerParam(ExtruderType, PrimeTowerParam&) {
    reportUnavailable("primeTowerParam");
    return false;
}

bool EditManagerImpl::addPrimeTower(ExtruderType, int, int, const PrimeTowerParam&, bool) {
    reportUnavailable("addPrimeTower");
    return false;
}

bool EditManagerImpl::removePrimeTower(int, int) {
    reportUnavailable("removePrimeTower");
    return false;
}

bool EditManagerImpl::primeTowerPosition(ExtruderType, float&, float&) {
    reportUnavailable("primeTowerPosition");
    return false;
}

void EditManagerImpl::clearPrimeTowers(bool) {
    reportUnavailable("clearPrimeTowers");
}

void EditManagerImpl::resetPreviewPrimeTower() {
    reportUnavailable("resetPreviewPrimeTower");
}

int EditManagerImpl::primeTowerCount() {
    reportUnavailable("primeTowerCount");
    return 0;
}

// --- Groups, split, alignment and names -----------------------------------------

void EditManagerImpl::unifyPickedModels() {
    const Models picked = picks()->pickedModels();
    if (picked.size() >= 2) {
        run(std::make_unique<UnifyModelCommand>(picked));
    }
}

void EditManagerImpl::setModelName(const std::shared_ptr<Model>& model, const QString& name) {
    if (!model) {
        return;
    }
    const std::string utf8 = name.toStdString();
    Singleton<DataCache>::instance()->pushModelNameCache(utf8);
    run(std::make_unique<ModelRenameCommand>(model, utf8));
}

bool EditManagerImpl::bindModels(const Models& models) {
    if (models.size() < 2) {
        return false;
    }
    const std::shared_ptr<BindModel> group = PublicFunc::bindModels(models);
    const std::string name = PublicFunc::makeBindName(models.front()->name());
    group->setName(name);
    group->setSequence(Singleton<DataCache>::instance()->getModelNameSequence(name));
    return run(std::make_unique<BindModelCommand>(group, models));
}

bool EditManagerImpl::unbindModels(const Models& models) {
    std::vector<std::shared_ptr<BindModel>> groups;
    for (const auto& model : models) {
        if (PublicFunc::isBindModel(model)) {
            groups.push_back(PublicFunc::modelToBindModel(model));
        }
    }
    return !groups.empty() && run(std::make_unique<UnbindModelCommand>(groups));
}

bool EditManagerImpl::hasBindModelPicked() {
    for (const auto& model : picks()->pickedModels()) {
        if (PublicFunc::isBindModel(model)) {
            return true;
        }
    }
    return false;
}

int EditManagerImpl::splitModels(Models& results, Models& sources,
                                 qxmesh::ProgressCallback progress, void* user) {
    if (sources.empty()) {
        return 1;
    }
    const Models models = std::move(sources);
    sources.clear();
    const ProgressShares shares(models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        const std::shared_ptr<Model>& model = models[i];
        // Every model owns its share of the progress, split or not, so that
        // the bar never runs back.
        const int from = shares.at(i);
        const int to = shares.at(i + 1);
        // Only meshes have shells; a group or a slice-contour model in the
        // list is left as it is.
        const std::shared_ptr<MeshModel> meshModel = PublicFunc::modelToMeshModel(model);
        if (!meshModel || !meshModel->mesh()) {
            continue;
        }
        const qxmesh::Mesh& mesh = *meshModel->mesh();
        const qxmesh::TriAdjacency adjacency = qxmesh::MeshTriAdjacency::getTriAdjacencys(mesh);
        qxmesh::MeshSplit::setCallBack(progress, user, from, to);
        const auto shells = qxmesh::MeshSplit::splitMeshByShell(mesh, adjacency);
        if (shells.empty()) {
            continue;
        }
        sources.push_back(model);
        const std::string name = PublicFunc::makeSplitName(model->name());
        // Each shell stands exactly where it stood in the source. Its number
        // is given when it enters the document (replaceModel).
        const qxmesh::Matrix4 placement = model->fullTransformedMatrix();
        for (const auto& shell : shells) {
            auto part = std::make_shared<MeshModel>(shell);
            part->setExtruder(model->extruder());
            part->setName(name);
            part->setInitMatrix(placement);
            results.push_back(std::move(part));
        }
    }
    return 0;
}

} // namespace graph
