#include "graph/src/EditManagerImpl.h"

#include "qxmesh/src/Log.h"

#include "graph/src/BindModel.h"
#include "graph/src/ColorManager.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CutPartsPlacement.h"
#include "graph/src/CutPlane.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditCommand.h"
#include "graph/src/FloatLimits.h"
#include "graph/src/FrameMode.h"
#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/ModelLayout.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PlaneCut.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PrimeTowerParam.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Refusal.h"
#include "graph/src/RenderMode.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshSplit.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Ray.h"
#include "support/src/ModelInfo.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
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

qxmesh::Vector2 at(int x, int y) {
    return qxmesh::Vector2(static_cast<float>(x), static_cast<float>(y));
}

bool redrawPending() {
    return scene()->updateType() != UT_NONE;
}

ModelLayout plateLayout() {
    const qxmesh::Vector2 size = PublicFunc::frameSize();
    const qxmesh::Vector3 centre = PublicFunc::frameCenter();
    return ModelLayout(size.x, size.y, centre.x, centre.y);
}

// The scene's models but `these`: what stays where it is while they move.
Models sceneModelsBut(const Models& these) {
    std::unordered_set<const Model*> left;
    for (const auto& model : these) {
        left.insert(model.get());
    }
    Models others;
    for (const auto& model : scene()->getModels()) {
        if (left.count(model.get()) == 0) {
            others.push_back(model);
        }
    }
    return others;
}

// What is measured of a model against the build volume.
enum class Measure {
    Footprint, // where it stands: whether the plate had room for it
    Volume,    // also its height: whether it can be printed there at all
};

// Whether the model, supports included, lies in the usable build volume as
// it stands on the plate: the printable-area test that slicing asks, on its
// box lowered or raised to the plate. With Measure::Footprint its height is
// not asked. Without a plate there is nothing to measure against.
bool standsOnPlate(const std::shared_ptr<Model>& model, Measure measure) {
    const Scene* s = scene();
    if (!(s->frameSize().x > 0.0f)) {
        return true;
    }
    qxmesh::AABB box = model->allAABB();
    if (!isValidBox(box)) {
        return true;
    }
    box.max.z = measure == Measure::Volume ? box.max.z - box.min.z : 0.0f;
    box.min.z = 0.0f;
    return s->isModelInFrame({model}, box);
}

// Places sets of copies of `picked` one after the other beside the scene's
// models and the sets placed before them, moving the copies there.
class CopyPlacement {
public:
    CopyPlacement(const ModelLayout& layout, const Models& picked,
                  const std::vector<Models>& copies)
        : m_layout(layout), m_picked(picked), m_copies(copies) {}

    // Places every set: at the group placement kept on the plate
    // (ModelLayout::getPlatePos), or with `nearOriginals` at the free place
    // of the plate nearest to the models copied. A set without room on the
    // plate goes to the group placement, beside the plate. The number of such
    // sets.
    int place(bool nearOriginals) {
        Models occupied = scene()->getModels();
        m_offsets.clear();
        int beside = 0;
        for (const auto& pass : m_copies) {
            qxmesh::Vector3 offset;
            bool onPlate = false;
            if (nearOriginals) {
                onPlate = m_layout.getFreePlatePos(offset, occupied, m_picked, kPlacementSpacing);
                if (!onPlate) {
                    m_layout.getOptimalPos(offset, occupied, m_picked, kPlacementSpacing);
                }
            } else {
                onPlate = m_layout.getPlatePos(offset, occupied, m_picked, kPlacementSpacing);
            }
            offset.z = 0.0f;
            for (const auto& copy : pass) {
                copy->translate(offset, true);
            }
            m_offsets.push_back(offset);
            beside += onPlate ? 0 : 1;
            occupied.insert(occupied.end(), pass.begin(), pass.end());
        }
        return beside;
    }
    // The copies back where they were made, on their originals.
    void takeBack() {
        for (size_t k = 0; k < m_offsets.size(); ++k) {
            for (const auto& copy : m_copies[k]) {
                copy->translate(-m_offsets[k], true);
            }
        }
        m_offsets.clear();
    }

private:
    const ModelLayout& m_layout;
    const Models& m_picked;
    const std::vector<Models>& m_copies;
    std::vector<qxmesh::Vector3> m_offsets;
};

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

int EditManagerImpl::duplicatePickedModel(int count, int& beyondPlate) {
    beyondPlate = 0;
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
        // Each set of copies goes to a free place of the plate beside the
        // scene's models and the sets placed before it, as a loaded model
        // does. Where that leaves sets beside the plate, the sets are placed
        // again, each as near the models copied as the plate has room, and the
        // placement that leaves fewer beside the plate is kept.
        const ModelLayout layout = plateLayout();
        CopyPlacement placement(layout, picked, copies);
        const int besideFirst = placement.place(false);
        if (besideFirst > 0) {
            placement.takeBack();
            if (placement.place(true) >= besideFirst) {
                placement.takeBack();
                placement.place(false);
            }
        }
        // Each copy's place becomes its initial pose, so that resetting a copy
        // brings it back here. The copies told are those the plate had no room
        // for: a copy of a model taller than the machine stands on the plate.
        Models all;
        int beyond = 0;
        for (const auto& pass : copies) {
            for (const auto& copy : pass) {
                copy->setInitMatrix(copy->fullTransformedMatrix());
                copy->setTransformedMatrix(qxmesh::Matrix4::identity);
                beyond += standsOnPlate(copy, Measure::Footprint) ? 0 : 1;
            }
            all.insert(all.end(), pass.begin(), pass.end());
        }
        if (all.empty()) {
            return 1;
        }
        Singleton<DataCache>::instance()->numberModels(all);
        run(std::make_unique<DuplicateCommand>(all));
        beyondPlate = beyond;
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
    qxmesh::Vector3 available = availableSize();
    const qxmesh::AABB box = PublicFunc::getModelAABB(picked, true);
    // The models grow upwards from their bottom: one that stands above the
    // plate has only the height left above its bottom, or its top would
    // reach past the build volume and be lost in the print.
    if (isValidBox(box) && box.min.z > 0.0f) {
        available.z = std::max(0.0f, available.z - box.min.z);
    }
    // They grow evenly about their bottom centre too: off the plate's middle,
    // the room is twice the distance to the nearer edge, or the grown models
    // would hang over the plate. A centre beyond the plate keeps the plate's
    // size, as before: no room to measure there.
    // Models whose centre lies beyond the plate are brought to the plate's
    // middle across that axis as they grow, so that the models the plate
    // is filled with stand on it.
    qxmesh::Vector3 shift = qxmesh::Vector3::zero;
    if (isValidBox(box) && scene()->frameMode() == FM_NORMAL) {
        const qxmesh::Vector3 middle = PublicFunc::frameCenter();
        const qxmesh::Vector3 centre = box.getCenter();
        for (int axis = 0; axis < 2; ++axis) {
            const float half = 0.5f * available[axis];
            const float offset = std::fabs(centre[axis] - middle[axis]);
            if (offset < half) {
                available[axis] = 2.0f * (half - offset);
            } else {
                shift[axis] = middle[axis] - centre[axis];
            }
        }
    }
    qxmesh::Vector3 factors;
    if (!ScaleMaximizeCommand::maximizeFactors(available, box.getSize(), uniform, margin,
                                               factors)) {
        return false;
    }
    auto command = std::make_unique<ScaleMaximizeCommand>(picked, available, uniform, margin);
    command->setShift(shift);
    return run(std::move(command));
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
        return -1; // nothing to do
    }
    run(std::make_unique<MirrorCommand>(picked, axis));
    return 0;
}

// --- Arrangement ------------------------------------------------------------

bool EditManagerImpl::layoutModels(float spacing, LayoutType type, int& beyondPlate) {
    beyondPlate = 0;
    const Models models = scene()->getModels();
    if (models.empty() || (type != LT_DEFAULT && type != LT_HIGH_CENTER)) {
        return false;
    }
    const qxmesh::Vector2 size = PublicFunc::frameSize();
    const qxmesh::Vector3 centre = PublicFunc::frameCenter();
    const bool done = run(std::make_unique<ModelLayoutCommand>(models, size.x, size.y, centre.x,
                                                               centre.y, type, spacing));
    // A layout wider or deeper than the plate runs on past its edge.
    beyondPlate = int(std::count_if(models.begin(), models.end(), [](const auto& model) {
        return !standsOnPlate(model, Measure::Volume);
    }));
    return done;
}

namespace {

// Moves `models` by `offset` as one step, unless it is no move at all.
bool moveBy(const Models& models, const qxmesh::Vector3& offset) {
    if (std::fabs(offset.x) <= kEps && std::fabs(offset.y) <= kEps && std::fabs(offset.z) <= kEps) {
        return false;
    }
    run(std::make_unique<MoveCommand>(models, offset));
    return true;
}

float footprintArea(const std::shared_ptr<Model>& model) {
    const qxmesh::AABB box = model->allAABB();
    return isValidBox(box) ? (box.max.x - box.min.x) * (box.max.y - box.min.y) : 0.0f;
}

} // namespace

int EditManagerImpl::layoutModel(const Models& models, int& beyondPlate) {
    beyondPlate = 0;
    if (models.empty()) {
        return -1; // nothing to do
    }
    const ModelLayout layout = plateLayout();
    // What stands stays: only the new models are placed, around it.
    Models fixed = sceneModelsBut(models);
    bool moved = false;
    qxmesh::Vector3 offset;
    if (layout.getFreePlatePos(offset, fixed, models, kPlacementSpacing)) {
        // The group as the file arranged it, where the plate has room for it.
        moved = moveBy(models, offset);
    } else {
        // Each on its own, the larger first: the small ones fill what the
        // large ones leave.
        Models order = models;
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return footprintArea(a) > footprintArea(b);
        });
        std::vector<qxmesh::Vector3> offsets;
        std::vector<bool> placed;
        layout.getFreePlatePositions(offsets, placed, fixed, order, kPlacementSpacing);
        Models homeless;
        for (size_t i = 0; i < order.size(); ++i) {
            if (placed[i]) {
                moved = moveBy({order[i]}, offsets[i]) || moved;
                fixed.push_back(order[i]);
            } else {
                homeless.push_back(order[i]);
            }
        }
        // Beside the plate, clear of it, of what stands and of one another.
        for (const auto& model : homeless) {
            layout.getBesidePlatePos(offset, fixed, {model}, kPlacementSpacing);
            moved = moveBy({model}, offset) || moved;
            fixed.push_back(model);
        }
    }
    beyondPlate = int(std::count_if(models.begin(), models.end(), [](const auto& model) {
        return !standsOnPlate(model, Measure::Volume);
    }));
    return moved ? 0 : -1;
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

const Command* EditManagerImpl::undoStep(int fromTop) {
    return fromTop < 0 ? nullptr : commands()->undoStep(size_t(fromTop));
}

bool EditManagerImpl::joinUndoSteps(const Command* first) {
    return commands()->joinSince(first);
}

void EditManagerImpl::holdModelHistory(bool hold) {
    commands()->holdModelHistory(hold);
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

bool EditManagerImpl::getPickedModelScale(float& x, float& y, float& z) {
    const Models models = PublicFunc::allModels(editablePicks());
    if (models.empty()) {
        return false;
    }
    // Models scaled by the same steps agree to the last bits; a per-axis
    // difference beyond rounding is a different scale.
    constexpr float kSameScale = 1e-5f;
    const qxmesh::Vector3 first = models.front()->scaleFactor();
    for (const auto& model : models) {
        const qxmesh::Vector3 s = model->scaleFactor();
        for (int axis = 0; axis < 3; ++axis) {
            if (!(std::fabs(s[axis] - first[axis]) <= kSameScale * std::fabs(first[axis]))) {
                return false;
            }
        }
    }
    x = first.x;
    y = first.y;
    z = first.z;
    return true;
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
            qxmesh::logAt(qxmesh::LogLevel::Warning,
                          "dragPickedModel: DM_NONE != m_modelManipulation.getDraggingMode() "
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

// --- Supports ----------------------------------------------------------------

namespace {

DataCache* cache() {
    return Singleton<DataCache>::instance();
}

// Supports can be edited: the scene is in support editing and holds a model.
bool canEditSupports() {
    const Scene* s = scene();
    return s->renderMode() == RM_SUPPORT_EDIT && !s->getModels().empty();
}

// How far a line support picked on a vertical face starts off the face, mm.
constexpr float kFaceClearance = 0.01f;

void toPlatePick(PickInfo& info, const qxmesh::Vector3& point, float distance) {
    info.model.reset();
    info.subModel.reset();
    info.support.reset();
    info.point = point;
    info.distance = distance;
    info.normal = qxmesh::Vector3(0, 0, 1);
}

// The two ends of a support drawn between two picks: the upper one first.
struct SupportEnds {
    PickInfo upper;
    PickInfo lower;
};

SupportEnds orderEnds(const PickInfo& press, const PickInfo& current) {
    if (current.point.z > press.point.z) {
        return {current, press};
    }
    return {press, current};
}

// At least one end on a model or a support.
bool endsTouchAModel(const SupportEnds& e) {
    return e.upper.model || e.lower.model;
}

// The support leans less than the overhang angle away from the vertical.
bool leansLessThanOverhang(const SupportEnds& e, const support::SupportParam& param) {
    qxmesh::Vector3 d = e.lower.point - e.upper.point;
    d.normalise();
    const double limit = std::cos(double(param.overhangAngle) * M_PI / 180.0);
    return double(-d.z) - limit > kEps;
}

// The upper end hangs on a support or under a face that looks down.
bool upperEndHangs(const SupportEnds& e) {
    return e.upper.support || e.upper.normal.z < -kEps;
}

std::shared_ptr<Model> ownerOf(const PickInfo& info) {
    return info.subModel ? info.subModel : info.model;
}

void printCaught(const char* kind, const char* what) {
    qxmesh::logAt(qxmesh::LogLevel::Error, "%s: %s\n", kind, what);
}

} // namespace

void EditManagerImpl::convertModelToModelInfo(Models& models, support::ModelInfo& info,
                                              float liftHeight) {
    info.box = qxmesh::AABB::invalid;
    Models meshModels;
    Models slcModels;
    for (const auto& model : models) {
        qxmesh::Matrix4 matrix = model->fullTransformedMatrix();
        qxmesh::AABB box = model->aabb();
        if (liftHeight > kEps) {
            const float dz = liftHeight - model->aabb().min.z;
            qxmesh::Matrix4 lift = qxmesh::Matrix4::identity;
            lift[2][3] = dz;
            matrix = lift * matrix;
            box.min.z += dz;
            box.max.z += dz;
        }
        info.box.merge(box);
        if (const auto mesh = PublicFunc::modelToMeshModel(model)) {
            info.meshes.push_back({mesh->mesh(), matrix, box});
            meshModels.push_back(model);
        } else if (const auto slc = PublicFunc::modelToSlcModel(model)) {
            info.slcs.push_back({slc->data() ? slc->data()->data() : nullptr, matrix, box});
            slcModels.push_back(model);
        }
    }
    meshModels.insert(meshModels.end(), slcModels.begin(), slcModels.end());
    models.swap(meshModels);
}

void EditManagerImpl::convertModelToMeshInfo(
    const std::vector<std::shared_ptr<MeshModel>>& models,
    std::vector<std::pair<std::shared_ptr<qxmesh::Mesh>, qxmesh::Matrix4>>& out) {
    out.reserve(out.size() + models.size());
    for (const auto& model : models) {
        out.emplace_back(model->mesh(), model->fullTransformedMatrix());
    }
}

Support::Param EditManagerImpl::convertSupportParam(const support::SupportParam& param) {
    return Support::Param(param);
}

std::shared_ptr<Support>
EditManagerImpl::convertSupport(const std::shared_ptr<support::SupportStructure>& structure,
                                const std::shared_ptr<Model>& model,
                                const std::shared_ptr<Support>& parent,
                                const Support::Param& param) {
    auto result = std::make_shared<Support>(*structure, param);
    result->setParentSupport(parent);
    if (model) {
        result->setExtruder(model->extruder(), false);
    }
    for (const auto& child : structure->children) {
        if (child) {
            result->addChild(convertSupport(child, model, result, param));
        }
    }
    // The model is named once the branch is whole: attaching children tells
    // the root's model, which the view may be drawing while this runs on the
    // task thread.
    result->setParentModel(model, false);
    return result;
}

void EditManagerImpl::convertSupport(Supports& out, const StructureLists& supsin,
                                     const Models& models, const support::SupportParam& param) {
    assert(supsin.size() == models.size() && "supsin.size() == models.size()");
    const Support::Param p = convertSupportParam(param);
    const size_t n = std::min(supsin.size(), models.size());
    for (size_t i = 0; i < n; ++i) {
        for (const auto& structure : supsin[i]) {
            if (structure) {
                out.push_back(convertSupport(structure, models[i], nullptr, p));
            }
        }
    }
}

void EditManagerImpl::convertSupport(Supports& out, const Structures& structures,
                                     const std::shared_ptr<Model>& model,
                                     const support::SupportParam& param) {
    const Support::Param p = convertSupportParam(param);
    out.reserve(out.size() + structures.size());
    for (const auto& structure : structures) {
        if (structure) {
            out.push_back(convertSupport(structure, model, nullptr, p));
        }
    }
}

qxmesh::Vector3 EditManagerImpl::convertSupportPoint(const std::shared_ptr<Support>& support,
                                                     const qxmesh::Vector3& point) {
    const std::vector<qxmesh::Vector3>& raw = support->points();
    if (raw.empty()) {
        return point;
    }
    std::vector<qxmesh::Vector3> path;
    path.reserve(raw.size());
    for (const auto& p : raw) {
        path.push_back(support->matrix() * p);
    }
    const float z = point.z;
    const qxmesh::Vector3& first = path.front();
    const qxmesh::Vector3& last = path.back();
    // Just under an open top the centre line has no good point: the top is taken.
    if (!support->topOnModel() && first.z - z > kEps && first.z - z < 1.0f - kEps) {
        return first;
    }
    if (z > first.z) {
        return first;
    }
    if (last.z > z) {
        return last;
    }
    if (path.size() == 1) {
        return point;
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const qxmesh::Vector3& a = path[i];
        const qxmesh::Vector3& b = path[i + 1];
        if (a.z > z && z > b.z) {
            const float t = (z - a.z) / (b.z - a.z);
            return qxmesh::Vector3(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), z);
        }
    }
    return point;
}

bool EditManagerImpl::pointPickModelSupport(PickInfo& info, const qxmesh::Vector2& p) {
    Scene* s = scene();
    bool hit = s->pointPick(info, p);
    PickInfo support;
    if (s->pointPickSupport(support, p) && info.distance > support.distance) {
        info = support;
        hit = true;
    }
    float plateDistance = FLT_MAX;
    const qxmesh::Vector3 plate = s->getPointOnXYPlane(p, 0.0f, false, &plateDistance);
    if (!hit || plateDistance - info.distance <= kEps) {
        toPlatePick(info, plate, plateDistance);
    }
    return true;
}

bool EditManagerImpl::pointPickModel(PickInfo& info, const qxmesh::Vector2& p, bool plateFallback) {
    Scene* s = scene();
    const bool hit = s->pointPick(info, p);
    if (hit || !plateFallback) {
        return hit;
    }
    float plateDistance = FLT_MAX;
    const qxmesh::Vector3 plate = s->getPointOnXYPlane(p, 0.0f, false, &plateDistance);
    toPlatePick(info, plate, plateDistance);
    return true;
}

int EditManagerImpl::generateSupport(Supports& supports, const std::shared_ptr<Model>& model,
                                     const support::SupportParam& param,
                                     qxmesh::ProgressCallback progress, void* user) {
    EditManager& self = *this;
    return self.generateSupport(supports, Models{model}, param, progress, user);
}

int EditManagerImpl::generateSupport(Supports& supports, const Models& models,
                                     const support::SupportParam& param,
                                     qxmesh::ProgressCallback progress, void* user) {
    supports.clear();
    const Scene* s = scene();
    if (s->renderMode() != RM_SUPPORT_EDIT || models.empty()) {
        return 1;
    }
    try {
        const Models requested = PublicFunc::allModels(models);
        const support::SupportGenerator generator;
        support::ModelInfo input;
        Models all = s->allModels();
        const float lift = param.type == support::ST_PILLAR ? param.liftHeight : 0.0f;
        convertModelToModelInfo(all, input, lift);
        std::vector<int32_t> indices;
        Models targets;
        for (size_t i = 0; i < all.size(); ++i) {
            if (std::find(requested.begin(), requested.end(), all[i]) != requested.end()) {
                indices.push_back(int32_t(i));
                targets.push_back(all[i]);
            }
        }
        StructureLists structures;
        const int result =
            generator.generateSupport(structures, indices, input, param, progress, user);
        if (result != 0) {
            return result;
        }
        convertSupport(supports, structures, targets, param);
        // The document belongs to the GUI thread: the parameters become the
        // phase's when the supports are added there.
        std::lock_guard<std::mutex> lock(m_generatedMutex);
        m_generatedParam = std::make_unique<support::SupportParam>(param);
        return 0;
    } catch (const std::bad_alloc& e) {
        printCaught("Bad Alloc", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        printCaught("Runtime Error", e.what());
        return 3;
    } catch (const std::exception& e) {
        printCaught("Unknown Error", e.what());
        return 3;
    } catch (...) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown Error!\n");
        return 1;
    }
}

bool EditManagerImpl::addSupport(const Supports& supports) {
    std::unique_ptr<support::SupportParam> generated;
    {
        std::lock_guard<std::mutex> lock(m_generatedMutex);
        generated.swap(m_generatedParam);
    }
    if (supports.empty()) {
        return true;
    }
    if (generated) {
        cache()->setEditSupportParam(*generated);
    }
    run(std::make_unique<SupportAddCommand>(supports, true));
    return true;
}

void EditManagerImpl::enableSupportPreview() {
    if (m_supportPreviewEnabled) {
        return;
    }
    m_supportPreviewEnabled = true;
    if (const auto& preview = scene()->previewSupport()) {
        preview->show();
    }
}

void EditManagerImpl::disableSupportPreview() {
    if (!m_supportPreviewEnabled) {
        return;
    }
    m_supportPreviewEnabled = false;
    if (const auto& preview = scene()->previewSupport()) {
        preview->hide();
    }
}

void EditManagerImpl::resetPreviewedSupport() {
    scene()->setPreviewSupport(nullptr);
}

bool EditManagerImpl::mouseMoveForSupport(int x, int y, const support::SupportParam& param,
                                          bool showHeight, bool preview) {
    if (!showHeight && !preview) {
        return false;
    }
    Scene* s = scene();
    ColorManager* colors = Singleton<ColorManager>::instance();
    PickInfo info;
    if (pointPickModel(info, at(x, y), param.type == support::ST_LINE)) {
        info.point.z = std::max(info.point.z, 0.0f);
        bool changed = false;
        if (preview) {
            changed = addSupport(info, param, true);
        }
        if (showHeight) {
            colors->setModelCurrentHeightColor(info.point.z, colors->modelCurrentColorForSupport());
            changed = true;
        }
        return changed;
    }
    const bool hadPreview = s->previewSupport() != nullptr;
    s->setPreviewSupport(nullptr);
    colors->setModelCurrentHeightColor(FLOAT_MIN, colors->modelCurrentColorForSupport());
    return hadPreview || showHeight;
}

bool EditManagerImpl::addSupport(int x, int y, const support::SupportParam& param, bool preview) {
    Scene* s = scene();
    const bool hadPreview = s->previewSupport() != nullptr;
    s->setPreviewSupport(nullptr);
    if (!canEditSupports()) {
        return hadPreview;
    }
    PickInfo info;
    bool changed = false;
    if (pointPickModel(info, at(x, y), param.type == support::ST_LINE)) {
        info.point.z = std::max(info.point.z, 0.0f);
        changed = addSupport(info, param, preview);
    }
    return changed || hadPreview;
}

bool EditManagerImpl::addSupport(const PickInfo& info, const support::SupportParam& param,
                                 bool preview) {
    Scene* s = scene();
    Models all = s->allModels();
    const float margin = param.postSize;
    const bool nearModel = std::any_of(all.begin(), all.end(), [&](const auto& model) {
        const qxmesh::AABB b = model->allAABB();
        return info.point.x >= b.min.x - margin && info.point.x <= b.max.x + margin &&
               info.point.y >= b.min.y - margin && info.point.y <= b.max.y + margin;
    });
    if (!nearModel && !s->isPointInFrame(qxmesh::Vector2(info.point.x, info.point.y))) {
        return false;
    }
    const Models boxModels = all;
    support::ModelInfo input;
    convertModelToModelInfo(all, input, 0.0f);
    const std::shared_ptr<Model> owner = ownerOf(info);
    const Support::Param p = convertSupportParam(param);
    const support::SupportGenerator generator;
    std::shared_ptr<Support> made;
    if (param.type == support::ST_PILLAR) {
        const auto structure =
            generator.generateSinglePillarSupport_1(input, info.point, info.normal, param);
        if (structure) {
            made = convertSupport(structure, owner, nullptr, p);
        }
    } else if (param.type == support::ST_LINE) {
        const qxmesh::AABB box = PublicFunc::getModelAABB(boxModels, true);
        // A point picked on a vertical face lies on the model's outline, where
        // the column would start inside the model; it starts just outside.
        qxmesh::Vector3 start = info.point;
        if (std::fabs(info.normal.z) <= kEps) {
            start = start + qxmesh::Vector3(info.normal.x, info.normal.y, 0) * kFaceClearance;
        }
        const auto line = generator.generateSingleLineSupport(
            input, box, start, info.normal.z <= kEps, box.getSize().z, param);
        if (line.first) {
            const std::shared_ptr<Model> reached =
                line.second >= 0 && size_t(line.second) < all.size() ? all[line.second] : nullptr;
            made = convertSupport(line.first, reached, nullptr, p);
        }
    }
    bool changed = false;
    if (preview) {
        if (!made || std::fabs(info.normal.z) <= kEps) {
            changed = s->previewSupport() != nullptr;
            s->setPreviewSupport(nullptr);
        } else {
            if (owner) {
                made->setExtruder(owner->extruder(), false);
            }
            s->setPreviewSupport(made);
            changed = true;
        }
    } else if (made) {
        if (owner && info.normal.z <= kEps) {
            made->setParentModel(owner, false);
            made->setExtruder(owner->extruder(), false);
        }
        if (made->getParentModel()) {
            run(std::make_unique<SupportAddCommand>(Supports{made}, false));
            changed = true;
        }
    }
    cache()->setEditSupportParam(param);
    return changed;
}

bool EditManagerImpl::beginAddSupport(int x, int y) {
    if (!canEditSupports()) {
        return false;
    }
    m_pickInfo = PickInfo();
    pointPickModelSupport(m_pickInfo, at(x, y));
    return true;
}

bool EditManagerImpl::dragPreviewSupport(int x, int y, const support::SupportParam& param) {
    if (!canEditSupports()) {
        return false;
    }
    Scene* s = scene();
    std::shared_ptr<Support> preview = s->previewSupport();
    if (!preview) {
        preview = std::make_shared<Support>();
        s->setPreviewSupport(preview);
    }
    PickInfo current;
    pointPickModelSupport(current, at(x, y));
    const SupportEnds e = orderEnds(m_pickInfo, current);
    const bool valid = endsTouchAModel(e) && leansLessThanOverhang(e, param) && upperEndHangs(e) &&
                       std::fabs(e.lower.point.z - e.upper.point.z) > kEps;
    const qxmesh::Vector3 top =
        e.upper.support ? convertSupportPoint(e.upper.support, e.upper.point) : e.upper.point;
    const qxmesh::Vector3 bottom =
        e.lower.support ? convertSupportPoint(e.lower.support, e.lower.point) : e.lower.point;
    support::SupportStructure structure;
    structure.openTop = !valid;
    structure.hasTip = !e.upper.support;
    structure.hasFoot = false;
    const float tip = float(param.tipLayers) * param.layerHeight;
    const float length = (bottom - top).length();
    if (e.upper.support || tip > length) {
        structure.points = {top, bottom};
    } else {
        structure.points = {top, top + (bottom - top) * (tip / length), bottom};
    }
    if (valid) {
        const auto& source = e.upper.model ? e.upper.model : e.lower.model;
        preview->setExtruder(source->extruder(), false);
    }
    const support::SupportGenerator generator;
    structure.meshes = generator.getSupportMeshInfo(structure, param);
    preview->setData(structure, convertSupportParam(param));
    preview->show();
    cache()->setEditSupportParam(param);
    return true;
}

bool EditManagerImpl::endAddSupport(int x, int y, const support::SupportParam& param) {
    Scene* s = scene();
    s->setPreviewSupport(nullptr);
    if (!canEditSupports()) {
        return false;
    }
    const PickInfo press = m_pickInfo;
    m_pickInfo = PickInfo();
    PickInfo current;
    pointPickModelSupport(current, at(x, y));
    const SupportEnds e = orderEnds(press, current);
    if (!endsTouchAModel(e) || !leansLessThanOverhang(e, param) || !upperEndHangs(e)) {
        return false;
    }
    const qxmesh::Vector3 top =
        e.upper.support ? convertSupportPoint(e.upper.support, e.upper.point) : e.upper.point;
    const qxmesh::Vector3 bottom =
        e.lower.support ? convertSupportPoint(e.lower.support, e.lower.point) : e.lower.point;
    Models all = s->allModels();
    support::ModelInfo input;
    convertModelToModelInfo(all, input, 0.0f);
    const support::SupportGenerator generator;
    const bool hasTip = !e.upper.support;
    const bool hasFoot = !e.lower.support;
    std::shared_ptr<support::SupportStructure> structure;
    if (param.type == support::ST_TREE) {
        structure = generator.generateSingleTreeSupport(input, top, bottom, hasTip, hasFoot, param);
    } else if (param.type == support::ST_PILLAR) {
        structure = generator.generateSinglePillarSupport_2(input, top, e.upper.normal, bottom,
                                                            e.lower.normal, hasTip, hasFoot, param);
    }
    if (structure) {
        auto made =
            convertSupport(structure, ownerOf(e.upper), nullptr, convertSupportParam(param));
        made->setParentSupport(e.lower.support);
        run(std::make_unique<SupportAddCommand>(Supports{made}, false));
    }
    cache()->setEditSupportParam(param);
    return structure != nullptr;
}

bool EditManagerImpl::removeSupport(int x, int y) {
    if (!canEditSupports()) {
        return false;
    }
    Scene* s = scene();
    const qxmesh::Vector2 point = at(x, y);
    PickInfo hit;
    if (!s->pointPickSupport(hit, point)) {
        return false;
    }
    PickInfo front;
    if (s->pointPick(front, point) && hit.distance > front.distance) {
        return false; // a model or the cut plane hides the support
    }
    PickContainer* p = picks();
    p->removeSupport(hit.support);
    if (p->hoverObject() == hit.support) {
        p->setHoverObject(nullptr);
    }
    if (!hit.model) {
        return false;
    }
    run(std::make_unique<SupportRemoveCommand>(Supports{hit.support}));
    return true;
}

int EditManagerImpl::getCurrentSupportType() {
    return PublicFunc::currentSupportType();
}

bool EditManagerImpl::hasSupportPicked() {
    return !picks()->pickedSupports().empty();
}

bool EditManagerImpl::removePickedSupport() {
    const Supports picked = picks()->pickedSupports();
    if (picked.empty()) {
        return false;
    }
    run(std::make_unique<SupportRemoveCommand>(picked));
    picks()->clearSupport();
    return true;
}

bool EditManagerImpl::removePickedModelSupport(bool undoable) {
    const Models picked = picks()->pickedModels();
    if (picked.empty()) {
        return false;
    }
    EditManager& self = *this;
    self.removeModelSupport(picked, undoable);
    return true;
}

bool EditManagerImpl::removeModelSupport(const Models& models, bool undoable) {
    const Models work = models.empty() ? scene()->getModels() : models;
    if (work.empty()) {
        return false;
    }
    const bool any = std::any_of(work.begin(), work.end(),
                                 [](const auto& model) { return !model->supports().empty(); });
    if (!any) {
        return true;
    }
    if (undoable) {
        run(std::make_unique<ModelSupportClearCommand>(work));
        return true;
    }
    const bool editing = scene()->renderMode() == RM_SUPPORT_EDIT;
    for (const auto& model : work) {
        if (editing) {
            cache()->removeCachedSupport(model->supports());
        }
        model->clearSupport();
    }
    // Steps of the history could put the dropped supports back on redo, or
    // take them off again on undo: a removal that cannot be undone ends it.
    commands()->clearCommand();
    return true;
}

bool EditManagerImpl::setPickedSupportExtruder(ExtruderType extruder) {
    const Supports picked = picks()->pickedSupports();
    if (picked.empty()) {
        return false;
    }
    run(std::make_unique<SupportExtruderCommand>(picked, extruder));
    return redrawPending();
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
    // The disc is sized to the picked models: with none there is nothing to
    // cut and nothing to size it by.
    if (picks()->pickedModels().empty()) {
        return false;
    }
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

bool EditManagerImpl::setCutPlane(float a, float b, float c, float d) {
    return addCutPlane(qxmesh::Plane(qxmesh::Vector3(a, b, c), -d));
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

int EditManagerImpl::cutModel(Models& parts, Models& replaced, CutPlacement& placement,
                              const Models& models, bool keepPosition,
                              qxmesh::ProgressCallback progress, void* user) {
    placement = CP_APART;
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
        if (!keepPosition && !made.empty() && offset.squaredLength() > 0.0f) {
            placement = placeCutPartsApart(made, cut, offset, n);
        }
        parts.swap(made);
        replaced.swap(cut);
        return 0;
    });
}

CutPlacement EditManagerImpl::placeCutPartsApart(const Models& parts, const Models& sources,
                                                 const qxmesh::Vector3& offset,
                                                 const qxmesh::Vector3& normal) const {
    // Moved apart, a half may reach into a model beside its source, or off
    // the plate: it goes where a loaded model would go instead. The scene
    // holds a group, never its members, so the cut sources are all to leave
    // out of the models that stay.
    const Models others = sceneModelsBut(sources);
    const ModelLayout layout = plateLayout();
    const CutPartsRoom room{layout, kPlacementSpacing, [](const std::shared_ptr<Model>& model) {
                                return scene()->isModelInFrame({model}, model->allAABB());
                            }};
    return placeCutParts(parts, sources, others, offset, normal, room);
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

// --- Prime towers ------------------------------------------------------------

namespace {

bool isUsableTowerParam(const PrimeTowerParam& p) {
    for (const float v : {p.size, p.baseSize, p.thickness}) {
        if (!std::isfinite(v) || !(v > 0.0f)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool EditManagerImpl::isPrimeTowerOutofFrame(const qxmesh::Vector2& position, float size,
                                             bool& fullyOut) {
    fullyOut = false;
    const Scene* s = scene();
    const qxmesh::Vector3 frame = s->frameSize();
    const double hw = s->frameMode() != FM_NORMAL ? (double(frame.x) - s->dittoMidSpace()) / 4.0
                                                  : double(frame.x) / 2.0;
    const double hd = double(frame.y) / 2.0;
    float left = 0.0f, right = 0.0f;
    s->getFrameExtruderSideSpaces(s->getModels(), left, right);
    const double minX = double(left) - hw;
    const double maxX = hw - double(right);
    const double half = double(size) / 2.0;
    const double px = position.x;
    const double py = position.y;
    // How far each side of the foot reaches past the matching edge of the area.
    const double pastLeft = minX - (px - half);
    const double pastRight = (px + half) - maxX;
    const double pastFront = -hd - (py - half);
    const double pastBack = (py + half) - hd;
    const double width = 2.0 * half;
    if (pastLeft - width > kEps || pastRight - width > kEps || pastFront - width > kEps ||
        pastBack - width > kEps) {
        fullyOut = true;
        return true;
    }
    return pastLeft > kEps || pastRight > kEps || pastFront > kEps || pastBack > kEps;
}

void EditManagerImpl::setDoublePrimeTower(bool on) {
    scene()->setDoublePrimeTower(on);
}

bool EditManagerImpl::isDoublePrimeTower() {
    return scene()->isDoublePrimeTower();
}

bool EditManagerImpl::primeTowerParam(ExtruderType extruder, PrimeTowerParam& param) {
    const auto tower = scene()->primeTower(extruder);
    param.size = tower->size();
    param.baseSize = tower->baseSize();
    param.thickness = tower->thickness();
    return tower->isVisible();
}

qxmesh::Vector2 EditManagerImpl::towerPosition(int x, int y) {
    const qxmesh::Vector3 onPlate = scene()->getPointOnXYPlane(at(x, y), 0.0f, false);
    return qxmesh::Vector2(onPlate.x, onPlate.y);
}

PrimeTowerSpot EditManagerImpl::towerSpot(const qxmesh::Vector2& position,
                                          const PrimeTowerParam& param, bool& fullyOut) {
    // Hidden once the foot is wholly off the plate; refused once it, or what
    // is laid round it, reaches beyond.
    if (isPrimeTowerOutofFrame(position, param.baseSize, fullyOut)) {
        return PTS_OFF_PLATE;
    }
    const float reach = std::isfinite(param.reach) ? std::max(0.0f, param.reach) : 0.0f;
    bool grownFullyOut = false;
    if (isPrimeTowerOutofFrame(position, param.baseSize + 2.0f * reach, grownFullyOut)) {
        return PTS_SURROUND_OFF_PLATE;
    }
    // A tower on a model would be printed through it: refused like one over
    // the edge, and the preview says so in the error colour.
    return scene()->isPrimeTowerOnModel(position, std::max(param.size, param.baseSize))
               ? PTS_ON_MODEL
               : PTS_FREE;
}

PrimeTowerSpot EditManagerImpl::primeTowerSpot(int x, int y, const PrimeTowerParam& param) {
    bool fullyOut = false;
    return towerSpot(towerPosition(x, y), param, fullyOut);
}

bool EditManagerImpl::addPrimeTower(ExtruderType extruder, int x, int y,
                                    const PrimeTowerParam& param, bool preview) {
    if (!isUsableTowerParam(param)) {
        return false;
    }
    Scene* s = scene();
    const qxmesh::Vector2 position = towerPosition(x, y);
    bool fullyOut = false;
    const PrimeTowerSpot spot = towerSpot(position, param, fullyOut);
    if (preview) {
        PrimeTower& tower = *s->previewPrimeTower();
        const PrimeTowerData before = tower.state();
        const bool errorBefore = tower.isError();
        tower.setVisible(!fullyOut);
        tower.setExtruder(extruder);
        tower.setSize(param.size);
        tower.setBaseSize(param.baseSize);
        tower.setThickness(param.thickness);
        tower.setError(spot != PTS_FREE);
        tower.setPosition(position);
        return tower.state() != before || tower.isError() != errorBefore;
    }
    if (spot != PTS_FREE) {
        return false;
    }
    s->previewPrimeTower()->hide();
    PrimeTower& tower = *s->primeTower(extruder);
    const PrimeTowerData before = tower.state();
    tower.setExtruder(extruder);
    tower.setSize(param.size);
    tower.setBaseSize(param.baseSize);
    tower.setThickness(param.thickness);
    tower.setPosition(position);
    tower.setVisible(true);
    // It stands inside the area and beside the models now, whatever it showed before.
    tower.setError(false);
    return tower.state() != before;
}

bool EditManagerImpl::removePrimeTower(int x, int y) {
    Scene* s = scene();
    const qxmesh::Ray ray = s->getSceneRay(at(x, y));
    std::shared_ptr<PrimeTower> nearest;
    float nearestDistance = FLT_MAX;
    // Only shown towers: a hidden one is gone for the user and must not
    // shadow a shown one behind it.
    for (const ExtruderType slot : {ET_RIGHT, ET_LEFT}) {
        const auto tower = s->primeTower(slot);
        PickInfo info;
        if (tower->isVisible() && tower->pointPick(info, ray)) {
            const float distance = (info.point - ray.origin).length();
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = tower;
            }
        }
    }
    if (!nearest) {
        return false;
    }
    nearest->setVisible(false);
    return true;
}

bool EditManagerImpl::primeTowerPosition(ExtruderType extruder, float& x, float& y) {
    const auto tower = scene()->primeTower(extruder);
    x = tower->position().x;
    y = tower->position().y;
    return tower->isVisible();
}

void EditManagerImpl::clearPrimeTowers(bool undoable) {
    const Scene* s = scene();
    const std::vector<std::shared_ptr<PrimeTower>> towers{s->primeTower(ET_RIGHT),
                                                          s->primeTower(ET_LEFT)};
    if (!towers[0]->isVisible() && !towers[1]->isVisible()) {
        return;
    }
    if (undoable) {
        run(std::make_unique<PrimeTowerClearCommand>(towers));
        return;
    }
    for (const auto& tower : towers) {
        tower->setVisible(false);
    }
}

void EditManagerImpl::resetPreviewPrimeTower() {
    scene()->previewPrimeTower()->hide();
}

int EditManagerImpl::primeTowerCount() {
    const Scene* s = scene();
    return int(s->primeTower(ET_RIGHT)->isVisible()) + int(s->primeTower(ET_LEFT)->isVisible());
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
