/*
 * Undoable edits to the scene's models, supports and prime towers: start applies an edit and
 * cancel reverts it, using state captured in the constructor or in start. Multi-step edits run
 * through applyAll; if a step throws, applyAll undoes the finished steps in reverse and rethrows,
 * so a failed command leaves things as they were. Move, rotate, mirror and scale commands take
 * their offset or pivot from the combined box of the models with their supports, and models
 * without geometry yield zero. Support commands keep DataCache's support-editing bookkeeping in
 * step with each attach and detach, and prime-tower commands save and restore PrimeTowerData.
 */
#include "graph/src/EditCommand.h"

#include "qxmesh/src/Log.h"

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/ModelLayout.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace graph {

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// Tolerance used throughout this file: lengths and sizes below it count as zero (rotation axes,
// face normals, box extents, lift heights), and it is the slack for the about-Z test.
constexpr float kEps = 0.001f;

// Runs `step(i)` for i = 0 .. count-1. When a step throws, `undo(j)` runs for
// the steps already done, last first, and the exception goes on: a command
// that fails half-way leaves the document as it found it.
template <class Step, class Undo>
void applyAll(size_t count, Step step, Undo undo) {
    // done counts the finished steps. The step that threw is not undone; only steps 0..done-1 are.
    // Example: count 3 and step(1) throws, so undo(0) runs and the exception is rethrown.
    size_t done = 0;
    try {
        for (; done < count; ++done) {
            step(done);
        }
    } catch (...) {
        while (done > 0) {
            --done;
            undo(done);
        }
        throw;
    }
}

void moveModels(const Models& models, const qxmesh::Vector3& offset) {
    // The undo translates by the negated offset, exactly reversing each finished step.
    applyAll(
        models.size(), [&](size_t i) { models[i]->translate(offset, true); },
        [&](size_t i) { models[i]->translate(-offset, true); });
}

void addModels(const Models& models) {
    Scene* scene = Singleton<Scene>::instance();
    // If adding the third model throws, the first two are removed again before the exception
    // leaves.
    applyAll(
        models.size(), [&](size_t i) { scene->addModel(models[i]); },
        [&](size_t i) { scene->removeModel(models[i]); });
}

void removeModels(const Models& models) {
    Scene* scene = Singleton<Scene>::instance();
    applyAll(
        models.size(), [&](size_t i) { scene->removeModel(models[i]); },
        [&](size_t i) { scene->addModel(models[i]); });
}

bool isValidBox(const qxmesh::AABB& box) {
    // An empty box is inverted on some axis. The comparison allows equality, so a flat box such as
    // a single plane still counts as valid.
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

// The box of the models with their supports. Models without any geometry give
// no box; the commands then move nothing rather than by infinite distances.
bool blockBox(const Models& models, qxmesh::AABB& box) {
    box = PublicFunc::getModelAABB(models, true);
    return isValidBox(box);
}

} // namespace

// --- Adding, deleting and duplicating ---------------------------------------

AddCommand::AddCommand(const Models& models) : m_models(models) {}

AddCommand::~AddCommand() {
    // The destructor only logs; the models stay with whoever else holds them.
    qxmesh::logAt(qxmesh::LogLevel::Debug, "Add Command\n");
}

void AddCommand::start() {
    addModels(m_models);
}

void AddCommand::cancel() {
    removeModels(m_models);
}

DeleteCommand::DeleteCommand(const Models& models) : m_models(models) {}

DeleteCommand::~DeleteCommand() {
    qxmesh::logAt(qxmesh::LogLevel::Debug, "~DeleteCommand\n");
}

void DeleteCommand::start() {
    removeModels(m_models);
}

void DeleteCommand::cancel() {
    addModels(m_models);
}

DuplicateCommand::DuplicateCommand(const Models& models) : m_models(models) {}

void DuplicateCommand::start() {
    addModels(m_models);
}

void DuplicateCommand::cancel() {
    removeModels(m_models);
}

ReplaceModelCommand::ReplaceModelCommand(const Models& newModels, const Models& oldModels)
    : m_newModels(newModels), m_oldModels(oldModels) {}

void ReplaceModelCommand::start() {
    // If the removal throws, applyAll has already restored the old models and nothing is added. If
    // adding the new models throws, the partial additions are undone and the old models are put
    // back before the rethrow.
    removeModels(m_oldModels);
    try {
        addModels(m_newModels);
    } catch (...) {
        addModels(m_oldModels);
        throw;
    }
}

void ReplaceModelCommand::cancel() {
    // Mirror of start, with the roles of the two lists swapped.
    removeModels(m_newModels);
    try {
        addModels(m_oldModels);
    } catch (...) {
        addModels(m_newModels);
        throw;
    }
}

// --- Moves ------------------------------------------------------------------

MoveCommand::MoveCommand(const Models& models, const qxmesh::Vector3& offset)
    : m_models(models), m_offset(offset) {}

void MoveCommand::start() {
    moveModels(m_models, m_offset);
}

void MoveCommand::cancel() {
    moveModels(m_models, -m_offset);
}

PositionResetCommand::PositionResetCommand(const Models& models) : m_models(models) {
    // Translations are captured at construction, so cancel returns each model to where it was when
    // the command was built.
    m_translations.reserve(models.size());
    for (const auto& model : models) {
        m_translations.push_back(model->translation());
    }
}

void PositionResetCommand::start() {
    // Each finished reset is undone back to its saved translation if a later model throws.
    applyAll(
        m_models.size(),
        [&](size_t i) { m_models[i]->setTranslation(qxmesh::Vector3::zero, true); },
        [&](size_t i) { m_models[i]->setTranslation(m_translations[i], true); });
}

void PositionResetCommand::cancel() {
    applyAll(
        m_models.size(), [&](size_t i) { m_models[i]->setTranslation(m_translations[i], true); },
        [&](size_t i) { m_models[i]->setTranslation(qxmesh::Vector3::zero, true); });
}

namespace {

// The offset that takes the models' common box from where it is to a target:
// its centre over the target's x and y when `centre` is set, its lowest point
// to the target's z when `platform` is set, else up or down by the target's z.
// Models without geometry have no box and are not moved.
qxmesh::Vector3 blockOffset(const Models& models, const qxmesh::Vector3& target, bool centre,
                            bool platform) {
    // Example: box centre (10, 5, z), box min.z 2, target (0, 0, 0), with centre and platform both
    // set, gives offset (-10, -5, -2).
    qxmesh::AABB box;
    if (!blockBox(models, box)) {
        return qxmesh::Vector3::zero;
    }
    const qxmesh::Vector3 c = box.getCenter();
    // Without platform the z offset is target.z itself, a relative lift rather than a destination.
    return qxmesh::Vector3(centre ? target.x - c.x : 0.0f, centre ? target.y - c.y : 0.0f,
                           platform ? target.z - box.min.z : target.z);
}

} // namespace

// The offset is computed once here, so redo after undo moves by the same amount even if the box
// has since changed.
PositionCenterCommand::PositionCenterCommand(const Models& models, const qxmesh::Vector3& target)
    : MoveCommand(models, blockOffset(models, target, true, false)) {}

// Only z changes: the lowest point of the combined box goes to z = 0.
PositionPlatformCommand::PositionPlatformCommand(const Models& models)
    : MoveCommand(models, blockOffset(models, qxmesh::Vector3::zero, false, true)) {}

PositionCenterAndPlatformCommand::PositionCenterAndPlatformCommand(const Models& models,
                                                                   const qxmesh::Vector3& target)
    : MoveCommand(models, blockOffset(models, target, true, true)) {}

// --- Rotations --------------------------------------------------------------

RotateCommandBase::RotateCommandBase(const Models& models) : m_models(models) {
    // The pivot is fixed at construction, so start and cancel turn about the same point.
    RotateCommandBase::update();
}

void RotateCommandBase::update() {
    qxmesh::AABB box;
    m_center = blockBox(m_models, box) ? box.getCenter() : qxmesh::Vector3::zero;
}

void RotateCommandBase::rotate(std::shared_ptr<Model> model, const qxmesh::Vector3& axis,
                               float angle) {
    assert(model && "model");
    model->rotate(axis, angle, m_center);
}

namespace {

// A unit axis: the rotation matrix is only a rotation for one.
qxmesh::Vector3 unitAxis(const qxmesh::Vector3& axis) {
    const float length = axis.length();
    // Example: (0, 0, 2) becomes (0, 0, 1), and (0, 0, 0.0005) falls back to unitX.
    return length < kEps ? qxmesh::Vector3::unitX : axis / length;
}

} // namespace

// m_aboutZ is true only for an axis within kEps of +Z, so (0, 0, -1) gives false. The initializer
// reads m_axis, which is valid only because m_axis is declared before m_aboutZ.
RotateCommand::RotateCommand(const Models& models, const qxmesh::Vector3& axis, float angle)
    : RotateCommandBase(models), m_axis(unitAxis(axis)), m_angle(angle),
      m_aboutZ(std::fabs(1.0f - m_axis.z) <= kEps) {}

void RotateCommand::rotateAll(float angle) {
    // On a throw, the models already turned are turned back by the opposite angle.
    applyAll(
        m_models.size(), [&](size_t i) { rotate(m_models[i], m_axis, angle); },
        [&](size_t i) { rotate(m_models[i], m_axis, -angle); });
}

void RotateCommand::start() {
    // The rotation comes first because the drop distance depends on where the rotated box ends up.
    rotateAll(m_angle);
    if (!m_dropToPlatform) {
        return;
    }
    try {
        // The drop is measured on the first start only and then reused, so every redo moves down
        // by the same amount.
        if (m_dropPending) {
            qxmesh::AABB box;
            // Example: a rotated box with min.z 3 is moved down by 3; one with min.z -2 is moved
            // up by 2.
            m_dropDistance = blockBox(m_models, box) ? box.min.z : 0.0f;
            m_dropPending = false;
        }
        moveModels(m_models, qxmesh::Vector3(0.0f, 0.0f, -m_dropDistance));
    } catch (...) {
        // If the drop throws, the rotation is reversed too, so start is all or nothing.
        rotateAll(-m_angle);
        throw;
    }
}

void RotateCommand::cancel() {
    if (m_dropToPlatform) {
        // Undo runs in the reverse order of start: raise first, then turn back about the unchanged
        // centre.
        moveModels(m_models, qxmesh::Vector3(0.0f, 0.0f, m_dropDistance));
    }
    try {
        rotateAll(-m_angle);
    } catch (...) {
        if (m_dropToPlatform) {
            // If the reverse turn fails, the models are dropped again, restoring the state cancel
            // started from.
            moveModels(m_models, qxmesh::Vector3(0.0f, 0.0f, -m_dropDistance));
        }
        throw;
    }
}

RotationResetCommand::RotationResetCommand(const Models& models)
    : RotateCommandBase(models), m_rotations(models.size(), qxmesh::Matrix3::identity),
      m_centers(models.size()) {}

void RotationResetCommand::start() {
    // Each model turns about the centre of its own box. That point is kept:
    // the centre of the turned box is in general elsewhere, and turning back
    // about it would leave the model shifted.
    applyAll(
        m_models.size(),
        [&](size_t i) {
            const Model& model = *m_models[i];
            // Captured on every start, so a redo saves the rotation current at that moment.
            m_rotations[i] = model.rotation();
            m_centers[i] = model.allAABB().getCenter();
            m_models[i]->setRotation(qxmesh::Matrix3::identity, m_centers[i]);
        },
        [&](size_t i) { m_models[i]->setRotation(m_rotations[i], m_centers[i]); });
}

void RotationResetCommand::cancel() {
    applyAll(
        m_models.size(), [&](size_t i) { m_models[i]->setRotation(m_rotations[i], m_centers[i]); },
        [&](size_t i) { m_models[i]->setRotation(qxmesh::Matrix3::identity, m_centers[i]); });
}

// --- Scaling ----------------------------------------------------------------

ScaleCommandBase::ScaleCommandBase(const Models& models) : m_models(models) {
    ScaleCommandBase::update();
}

// The anchor is the bottom centre, so scaling keeps the models centred and their base at the same
// height. Example: box x 0..10, y 0..4, z 2..6 gives anchor (5, 2, 2) and size (10, 4, 4).
void ScaleCommandBase::update() {
    qxmesh::AABB box;
    if (blockBox(m_models, box)) {
        const qxmesh::Vector3 c = box.getCenter();
        m_anchor = qxmesh::Vector3(c.x, c.y, box.min.z);
        m_size = box.getSize();
    } else {
        m_anchor = qxmesh::Vector3::zero;
        m_size = qxmesh::Vector3::zero;
    }
}

void ScaleCommandBase::scale(std::shared_ptr<Model> model, const qxmesh::Vector3& factors) {
    assert(model && "model");
    model->scale(factors, m_anchor);
}

void ScaleCommandBase::setScale(std::shared_ptr<Model> model, const qxmesh::Vector3& factors) {
    assert(model && "model");
    model->setScale(factors, m_anchor);
}

void ScaleCommandBase::putBack() {
    // Restores the poses held in m_before, then empties it.
    m_before.restore();
    m_before = ModelPoses();
}

bool ScaleCommandBase::isUsableFactor(float factor) {
    // The reciprocal test rejects factors too small to invert: 1e-39 is finite and nonzero, but
    // 1/1e-39 overflows a float to infinity.
    return std::isfinite(factor) && factor != 0.0f && std::isfinite(1.0f / factor);
}

bool ScaleCommandBase::areUsableFactors(const qxmesh::Vector3& factors) {
    return isUsableFactor(factors.x) && isUsableFactor(factors.y) && isUsableFactor(factors.z);
}

namespace {

// Within ScaleCommandBase::changeAll, which puts the models back on a throw.
void scaleAll(ScaleCommandBase& command, const Models& models, const qxmesh::Vector3& factors) {
    for (const auto& model : models) {
        command.scale(model, factors);
    }
}

} // namespace

ScaleCommand::ScaleCommand(const Models& models, const qxmesh::Vector3& factors)
    : ScaleCommandBase(models), m_factors(factors) {}

void ScaleCommand::start() {
    // A zero factor would flatten the models beyond any undo.
    m_applied = false;
    // Example: factors (2, 0, 1) are rejected, so start leaves the models untouched and the
    // following cancel does nothing.
    if (areUsableFactors(m_factors)) {
        changeAll([&] { scaleAll(*this, m_models, m_factors); });
        m_applied = true;
    }
}

void ScaleCommand::cancel() {
    if (m_applied) {
        putBack();
        m_applied = false;
    }
}

ScaleResetCommand::ScaleResetCommand(const Models& models) : ScaleCommandBase(models) {}

void ScaleResetCommand::start() {
    // Sets unit scale about the shared anchor; changeAll puts every model back if one throws.
    changeAll([&] {
        for (const auto& model : m_models) {
            setScale(model, qxmesh::Vector3::unitScale);
        }
    });
}

void ScaleResetCommand::cancel() {
    putBack();
}

ScaleMaximizeCommand::ScaleMaximizeCommand(const Models& models, const qxmesh::Vector3& available,
                                           bool uniform, float margin)
    : ScaleCommandBase(models), m_uniform(uniform), m_margin(usableMargin(margin)),
      m_available(available) {}

bool ScaleMaximizeCommand::maximizeFactors(const qxmesh::Vector3& available,
                                           const qxmesh::Vector3& size, bool uniform, float margin,
                                           qxmesh::Vector3& factors) {
    // The margin is taken off both sides in x and y only; z keeps the full height. Example with m
    // = 5: available (200, 200, 100) and size (50, 20, 0) give room (190, 190, 100) and f = (3.8,
    // 9.5, 1). Uniform scaling then yields 3.8 on all axes, because the flat z axis is left out of
    // the minimum.
    const float m = usableMargin(margin);
    const float room[3] = {available.x - 2.0f * m, available.y - 2.0f * m, available.z};
    bool bounded[3];
    float f[3];
    float smallest = 0.0f;
    bool any = false;
    for (int axis = 0; axis < 3; ++axis) {
        bounded[axis] = size[axis] > kEps;
        f[axis] = 1.0f;
        if (!bounded[axis]) {
            continue;
        }
        f[axis] = room[axis] / size[axis];
        // Zero or negative room, for example a margin wider than the bed, fails the whole
        // computation. The negated comparison also catches NaN.
        if (!(f[axis] > 0.0f) || !isUsableFactor(f[axis])) {
            return false;
        }
        smallest = any ? std::min(smallest, f[axis]) : f[axis];
        any = true;
    }
    // Models whose extents are all below kEps cannot be fitted to the room, so nothing is scaled.
    if (!any) {
        return false;
    }
    factors =
        uniform ? qxmesh::Vector3(smallest, smallest, smallest) : qxmesh::Vector3(f[0], f[1], f[2]);
    return true;
}

void ScaleMaximizeCommand::start() {
    qxmesh::Vector3 factors = qxmesh::Vector3::unitScale;
    if (maximizeFactors(m_available, m_size, m_uniform, m_margin, factors)) {
        // The shift runs inside the same changeAll, so a throw while moving also puts the scaling
        // back.
        changeAll([&] {
            scaleAll(*this, m_models, factors);
            if (!(m_shift == qxmesh::Vector3::zero)) {
                moveModels(m_models, m_shift);
            }
        });
    } else {
        factors = qxmesh::Vector3::unitScale;
    }
    // m_factors records the factors actually applied, which are unit when nothing was done.
    m_factors = factors;
}

void ScaleMaximizeCommand::cancel() {
    putBack();
}

// --- Mirror -----------------------------------------------------------------

MirrorCommand::MirrorCommand(const Models& models, AxisType axis) : m_models(models), m_axis(axis) {
    qxmesh::AABB box;
    // The centre is fixed here. A mirror about the same plane is its own inverse, which is why the
    // undo lambda and cancel both mirror again.
    m_center = blockBox(models, box) ? box.getCenter() : qxmesh::Vector3::zero;
}

void MirrorCommand::start() {
    applyAll(
        m_models.size(), [&](size_t i) { m_models[i]->mirror(m_axis, m_center); },
        [&](size_t i) { m_models[i]->mirror(m_axis, m_center); });
}

void MirrorCommand::cancel() {
    start();
}

// --- Extruders --------------------------------------------------------------

namespace {

std::vector<int> extrudersOf(const Models& models) {
    // Stored as int and cast back in restoreExtruders; the i-th value belongs to the i-th model.
    std::vector<int> extruders;
    extruders.reserve(models.size());
    for (const auto& model : models) {
        extruders.push_back(model->extruder());
    }
    return extruders;
}

void restoreExtruders(const Models& models, const std::vector<int>& extruders) {
    for (size_t i = 0; i < models.size(); ++i) {
        models[i]->setExtruder(static_cast<ExtruderType>(extruders[i]));
    }
}

} // namespace

ExtruderCommand::ExtruderCommand(const Models& models, ExtruderType extruder)
    : m_extruder(extruder), m_oldExtruders(extrudersOf(models)), m_models(models) {}

void ExtruderCommand::start() {
    for (const auto& model : m_models) {
        model->setExtruder(m_extruder);
    }
}

void ExtruderCommand::cancel() {
    restoreExtruders(m_models, m_oldExtruders);
}

ExtruderResetCommand::ExtruderResetCommand(const Models& models)
    : m_oldExtruders(extrudersOf(models)), m_models(models) {}

void ExtruderResetCommand::start() {
    for (const auto& model : m_models) {
        // Each model returns to its own initExtruder, so models in one command can end up on
        // different extruders.
        model->setExtruder(model->initExtruder());
    }
}

void ExtruderResetCommand::cancel() {
    restoreExtruders(m_models, m_oldExtruders);
}

ExtruderConvertToSingleCommand::ExtruderConvertToSingleCommand(const Models& models)
    : m_oldExtruders(extrudersOf(models)), m_models(models) {
    // For each model, the support extruders are saved in allSupports order; restore depends on
    // that order being the same later.
    m_oldSupportExtruders.reserve(models.size());
    for (const auto& model : models) {
        std::vector<int> extruders;
        for (const auto& support : model->allSupports()) {
            extruders.push_back(support->extruder());
        }
        m_oldSupportExtruders.push_back(std::move(extruders));
    }
}

void ExtruderConvertToSingleCommand::start() {
    applyAll(
        m_models.size(),
        [&](size_t i) {
            const auto supports = m_models[i]->allSupports(); // the one step that may throw
            m_models[i]->setExtruder(ET_RIGHT);
            for (const auto& support : supports) {
                support->setExtruder(ET_RIGHT, true);
            }
        },
        [&](size_t i) { restore(i); });
}

void ExtruderConvertToSingleCommand::restore(size_t index) {
    Model& model = *m_models[index];
    model.setExtruder(static_cast<ExtruderType>(m_oldExtruders[index]));
    // Every support of the tree gets its own value back. A parent comes before
    // its branches in the list, and setting a parent hands its value down, so
    // a branch that had an extruder of its own is set again after its parent.
    const auto supports = model.allSupports();
    const std::vector<int>& saved = m_oldSupportExtruders[index];
    // The shorter length bounds the loop, so a support tree that has grown or shrunk since
    // construction is never indexed past either list.
    const size_t count = std::min(supports.size(), saved.size());
    for (size_t j = 0; j < count; ++j) {
        supports[j]->setExtruder(static_cast<ExtruderType>(saved[j]), true);
    }
}

void ExtruderConvertToSingleCommand::cancel() {
    for (size_t i = 0; i < m_models.size(); ++i) {
        restore(i);
    }
}

// --- Layout -----------------------------------------------------------------

ModelLayoutCommand::ModelLayoutCommand(const Models& models, float width, float depth,
                                       float centerX, float centerY, LayoutType type, float spacing)
    : m_layoutType(type), m_models(models) {
    // The offsets are computed once, for the positions at construction; start and cancel only add
    // or subtract them.
    ModelLayout(width, depth, centerX, centerY).makeLayout(m_offsets, m_models, type, spacing);
}

void ModelLayoutCommand::start() {
    // An unknown layout type computes no translations and moves nothing.
    const size_t count = std::min(m_models.size(), m_offsets.size());
    applyAll(
        count, [&](size_t i) { m_models[i]->translate(m_offsets[i], true); },
        [&](size_t i) { m_models[i]->translate(-m_offsets[i], true); });
}

void ModelLayoutCommand::cancel() {
    const size_t count = std::min(m_models.size(), m_offsets.size());
    applyAll(
        count, [&](size_t i) { m_models[i]->translate(-m_offsets[i], true); },
        [&](size_t i) { m_models[i]->translate(m_offsets[i], true); });
}

// --- Lay flat and level ---------------------------------------------------------

bool faceDownRotation(const qxmesh::Vector3& normal, qxmesh::Vector3& axis, float& angle) {
    // A non-finite or near-zero normal gives no rotation and returns false.
    qxmesh::Vector3 n = normal;
    if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z) || n.normalise() < kEps) {
        return false;
    }
    // Rounding can leave -n.z a hair beyond 1, whose acos is NaN and would
    // wreck the model's matrix.
    angle = std::acos(std::clamp(-n.z, -1.0f, 1.0f));
    // The axis is n × (0, 0, -1). Example: n = (1, 0, 0) gives angle 90° and axis (0, 1, 0). For n
    // = (0, 0, 1), the angle is 180° and the axis degenerates, so unitX is used and the model is
    // turned over.
    axis = qxmesh::Vector3(-n.y, n.x, 0.0f);
    if (axis.normalise() <= kEps) {
        axis = qxmesh::Vector3::unitX;
    }
    return true;
}

namespace {

// The translation that puts the lowest point of the box on the plate.
qxmesh::Vector3 dropOntoPlate(const qxmesh::AABB& box) {
    // An invalid box means no geometry, so the offset is zero and nothing moves.
    return isValidBox(box) ? qxmesh::Vector3(0.0f, 0.0f, -box.min.z) : qxmesh::Vector3::zero;
}

} // namespace

ModelOrientationCommand::ModelOrientationCommand(std::shared_ptr<Model> model,
                                                 const qxmesh::Vector3& axis, float angle,
                                                 const qxmesh::Vector3& pickPoint)
    : m_model(std::move(model)), m_axis(axis), m_angle(angle), m_pickPoint(pickPoint) {
    // The centre comes from aabb(), while the drop uses allAABB(). A null model leaves m_center at
    // its default, and start then asserts.
    if (m_model) {
        m_center = m_model->aabb().getCenter();
    }
}

void ModelOrientationCommand::start() {
    assert(m_model && "m_model");
    m_model->rotate(m_axis, m_angle, m_center);
    // The whole model rests on the plate, not just the clicked point: a face
    // inside a recess or an inner corner would otherwise leave the rest of the
    // model below the plate.
    m_dropOffset = dropOntoPlate(m_model->allAABB());
    // The drop is recomputed on every start from the rotated box, and cancel subtracts whatever
    // start last stored.
    m_model->translate(m_dropOffset, true);
}

void ModelOrientationCommand::cancel() {
    assert(m_model && "m_model");
    // The picked-face highlight is hidden before the model returns to its old pose.
    Singleton<Scene>::instance()->showPickedFacet(false);
    m_model->translate(-m_dropOffset, true);
    // Reverse order of start: lift back up, then turn back about the same centre.
    m_model->rotate(m_axis, -m_angle, m_center);
}

LevelModelCommand::LevelModelCommand(const std::shared_ptr<MeshModel>& model,
                                     const qxmesh::Vector3& axis, float angle)
    : m_model(model), m_axis(axis), m_angle(angle) {
    assert(model && "model");
    // The centre is fixed at construction, so every redo turns about the same point.
    m_center = model->allAABB().getCenter();
}

void LevelModelCommand::start() {
    if (!m_model) {
        return;
    }
    m_model->rotate(m_axis, m_angle, m_center);
    m_dropOffset = dropOntoPlate(m_model->allAABB());
    m_model->translate(m_dropOffset, true);
}

void LevelModelCommand::cancel() {
    if (!m_model) {
        return;
    }
    m_model->translate(-m_dropOffset, true);
    m_model->rotate(m_axis, -m_angle, m_center);
}

// --- Groups -------------------------------------------------------------------

BindModelCommand::BindModelCommand(const std::shared_ptr<BindModel>& group, const Models& models)
    : m_models(models), m_group(group), m_groupExtruder(ET_LEFT) {
    m_memberExtruders.reserve(models.size());
    for (const auto& model : models) {
        m_memberExtruders.push_back(model->extruder());
        // The group gets ET_LEFT only if every member is on ET_LEFT. Any other value, or a mix,
        // gives ET_RIGHT; an empty list stays ET_LEFT.
        if (model->extruder() != ET_LEFT) {
            m_groupExtruder = ET_RIGHT;
        }
    }
}

void BindModelCommand::start() {
    Singleton<Scene>::instance()->bindModel(m_group, m_models);
    // Both the initial and the current extruder are set, so an extruder reset of the group lands
    // on the same value.
    m_group->setInitExtruder(m_groupExtruder);
    m_group->setExtruder(m_groupExtruder);
}

void BindModelCommand::cancel() {
    Singleton<Scene>::instance()->unbindModel(m_group, m_models);
    // After unbinding, each member gets back the extruder it had at construction.
    for (size_t i = 0; i < m_models.size(); ++i) {
        m_models[i]->setExtruder(m_memberExtruders[i]);
    }
}

UnbindModelCommand::UnbindModelCommand(const std::vector<std::shared_ptr<BindModel>>& groups)
    : m_groups(groups) {
    m_memberLists.reserve(groups.size());
    for (const auto& group : groups) {
        // Member lists are captured at construction, so cancel rebinds exactly the same models to
        // each group.
        m_memberLists.push_back(group->models());
    }
}

void UnbindModelCommand::start() {
    Scene* scene = Singleton<Scene>::instance();
    for (size_t i = 0; i < m_groups.size(); ++i) {
        scene->unbindModel(m_groups[i], m_memberLists[i]);
    }
}

void UnbindModelCommand::cancel() {
    Scene* scene = Singleton<Scene>::instance();
    for (size_t i = 0; i < m_groups.size(); ++i) {
        scene->bindModel(m_groups[i], m_memberLists[i]);
    }
}

// --- Unify and rename -----------------------------------------------------------

UnifyModelCommand::UnifyModelCommand(const Models& models) : m_models(models) {
    // start checks the size as well, so with asserts compiled out a list shorter than two does
    // nothing.
    assert(models.size() >= 2 && "size >= 2");
    m_savedInitMatrices.reserve(models.size());
    m_savedTransformedMatrices.reserve(models.size());
    for (const auto& model : models) {
        m_savedInitMatrices.push_back(model->initMatrix());
        m_savedTransformedMatrices.push_back(model->transformedMatrix());
    }
}

void UnifyModelCommand::start() {
    if (m_models.size() < 2) {
        return;
    }
    // The first model is left as it is. Every other model gets an identity initial matrix and the
    // first model's full placement, which is why cancel restores from index 1.
    const qxmesh::Matrix4 placement = m_models.front()->fullTransformedMatrix();
    for (size_t i = 1; i < m_models.size(); ++i) {
        m_models[i]->setInitMatrix(qxmesh::Matrix4::identity);
        m_models[i]->setTransformedMatrix(placement);
    }
}

void UnifyModelCommand::cancel() {
    for (size_t i = 1; i < m_models.size(); ++i) {
        m_models[i]->setInitMatrix(m_savedInitMatrices[i]);
        m_models[i]->setTransformedMatrix(m_savedTransformedMatrices[i]);
    }
}

ModelRenameCommand::ModelRenameCommand(const std::shared_ptr<Model>& model, const std::string& name)
    : m_model(model), m_newName(name), m_oldName(model->name()), m_oldSequence(model->sequence()) {}

void ModelRenameCommand::start() {
    m_model->setName(m_newName);
    // The sequence is reset to 0 on rename; cancel restores the old sequence together with the old
    // name.
    m_model->setSequence(0);
    // The name is saved with the project: a rename modifies it.
    m_model->setDirtyFlag();
}

void ModelRenameCommand::cancel() {
    m_model->setName(m_oldName);
    m_model->setSequence(m_oldSequence);
    m_model->setDirtyFlag();
}

// --- Supports ----------------------------------------------------------------

namespace {

DataCache* cache() {
    return Singleton<DataCache>::instance();
}

bool inScene(const std::shared_ptr<Model>& model) {
    // Membership is tested by pointer against a fresh copy of the scene's model list, made on each
    // call.
    const Models models = Singleton<Scene>::instance()->getModels();
    return std::find(models.begin(), models.end(), model) != models.end();
}

void attachSupport(const std::shared_ptr<Support>& s) {
    // A branch is reattached to its parent support and a root to its model. A support with neither
    // is left unattached.
    if (const auto parent = s->getParentSupport()) {
        parent->addChild(s);
    } else if (const auto model = s->getParentModel()) {
        model->addSupport(s);
    }
}

void detachSupport(const std::shared_ptr<Support>& s) {
    if (const auto parent = s->getParentSupport()) {
        parent->removeChild(s);
    } else if (const auto model = s->getParentModel()) {
        model->removeSupport(s);
    }
}

void attachAll(const std::vector<std::shared_ptr<Support>>& supports) {
    applyAll(
        supports.size(), [&](size_t i) { attachSupport(supports[i]); },
        [&](size_t i) { detachSupport(supports[i]); });
}

void detachAll(const std::vector<std::shared_ptr<Support>>& supports) {
    applyAll(
        supports.size(), [&](size_t i) { detachSupport(supports[i]); },
        [&](size_t i) { attachSupport(supports[i]); });
}

} // namespace

SupportAddCommand::SupportAddCommand(const std::vector<std::shared_ptr<Support>>& supports,
                                     bool lift)
    : m_supports(supports) {
    // With a lift, each model is raised so that its lowest point sits at liftHeight. Example:
    // liftHeight 5 moves a model at min.z 0 up by 5, and one at min.z 2 up by 3.
    const float h = lift ? cache()->editSupportParam().liftHeight : 0.0f;
    for (const auto& model : Singleton<Scene>::instance()->getModels()) {
        // Offsets are recorded for every model in the scene at construction; start and cancel move
        // only those still in the scene.
        m_zOffsets.emplace_back(model, h > kEps ? h - model->aabb().min.z : 0.0f);
    }
}

void SupportAddCommand::start() {
    for (const auto& entry : m_zOffsets) {
        if (inScene(entry.first)) {
            entry.first->translate(qxmesh::Vector3(0, 0, entry.second), true);
        }
    }
    // Models are raised before the supports are recorded and attached. cancel undoes this in the
    // reverse order.
    cache()->addCachedSupport(m_supports);
    attachAll(m_supports);
}

void SupportAddCommand::cancel() {
    cache()->removeCachedSupport(m_supports);
    detachAll(m_supports);
    for (const auto& entry : m_zOffsets) {
        if (inScene(entry.first)) {
            entry.first->translate(qxmesh::Vector3(0, 0, -entry.second), true);
        }
    }
}

SupportRemoveCommand::SupportRemoveCommand(const std::vector<std::shared_ptr<Support>>& supports)
    : m_supportParam(cache()->editSupportParam()), m_supports(supports) {}

void SupportRemoveCommand::start() {
    cache()->removeCachedSupport(m_supports);
    for (size_t i = 0; i < m_supports.size(); ++i) {
        // Every support, branches included, must still have a parent model.
        assert(m_supports[i]->getParentModel() && "m_supports[i]->getParentModel()");
        detachSupport(m_supports[i]);
    }
}

void SupportRemoveCommand::cancel() {
    cache()->addCachedSupport(m_supports);
    cache()->setEditSupportParam(m_supportParam);
    for (size_t i = 0; i < m_supports.size(); ++i) {
        assert(m_supports[i]->getParentModel() && "m_supports[i]->getParentModel()");
        attachSupport(m_supports[i]);
    }
}

SupportUpdateCommand::SupportUpdateCommand(const std::vector<std::shared_ptr<Support>>& added,
                                           const std::vector<std::shared_ptr<Support>>& removed)
    : m_afterParam(cache()->supportParam()), m_beforeParam(cache()->editSupportParam()),
      m_addedSupports(added), m_removedSupports(removed) {
    for (const auto& model : Singleton<Scene>::instance()->getModels()) {
        const float z = model->aabb().min.z;
        float before = z;
        // A model that joined the scene during the phase has not moved.
        cache()->cachedModelZ(model, before);
        // Example: a model at 0 when the phase began and lifted to 5 during editing is stored with
        // offset 5 and z 5.
        m_models.push_back({model, z - before, z});
    }
}

void SupportUpdateCommand::start() {
    for (const auto& entry : m_models) {
        if (inScene(entry.model)) {
            // start moves each model to the absolute z recorded at construction, whatever its z is
            // now. cancel instead moves down by the stored offset.
            const float offset = entry.z - entry.model->aabb().min.z;
            entry.model->translate(qxmesh::Vector3(0, 0, offset), false);
        }
    }
    attachAll(m_addedSupports);
    detachAll(m_removedSupports);
    // The scene's parameters change only when something was added; cancel restores the before set
    // only when something was removed.
    if (!m_addedSupports.empty()) {
        cache()->setSupportParam(m_afterParam);
    }
}

void SupportUpdateCommand::cancel() {
    for (const auto& entry : m_models) {
        if (inScene(entry.model)) {
            entry.model->translate(qxmesh::Vector3(0, 0, -entry.offset), false);
        }
    }
    detachAll(m_addedSupports);
    attachAll(m_removedSupports);
    if (!m_removedSupports.empty()) {
        cache()->setSupportParam(m_beforeParam);
    }
}

SupportExtruderCommand::SupportExtruderCommand(
    const std::vector<std::shared_ptr<Support>>& supports, ExtruderType extruder)
    : m_extruder(extruder), m_supports(supports) {
    m_oldExtruders.reserve(supports.size());
    for (const auto& s : supports) {
        // Old values are captured at construction and restored support by support in cancel.
        m_oldExtruders.push_back(s->extruder());
    }
}

void SupportExtruderCommand::start() {
    for (const auto& s : m_supports) {
        s->setExtruder(m_extruder, true);
    }
}

void SupportExtruderCommand::cancel() {
    for (size_t i = 0; i < m_supports.size(); ++i) {
        m_supports[i]->setExtruder(m_oldExtruders[i], true);
    }
}

ModelSupportClearCommand::ModelSupportClearCommand(const Models& models)
    : m_supportParam(cache()->editSupportParam()), m_models(models) {
    m_modelSupports.reserve(models.size());
    for (const auto& model : models) {
        // Only the supports returned by supports() are saved, and cancel adds those same supports
        // back to each model.
        m_modelSupports.push_back(model->supports());
    }
}

void ModelSupportClearCommand::start() {
    for (size_t i = 0; i < m_models.size(); ++i) {
        // Each model's supports leave the cache before the model is cleared of them.
        cache()->removeCachedSupport(m_modelSupports[i]);
        m_models[i]->clearSupport();
    }
}

void ModelSupportClearCommand::cancel() {
    for (size_t i = 0; i < m_models.size(); ++i) {
        cache()->addCachedSupport(m_modelSupports[i]);
        for (const auto& s : m_modelSupports[i]) {
            m_models[i]->addSupport(s);
        }
    }
    // Restored once, after all models have their supports back.
    cache()->setEditSupportParam(m_supportParam);
}

// --- Prime towers ------------------------------------------------------------

PrimeTowerClearCommand::PrimeTowerClearCommand(
    const std::vector<std::shared_ptr<PrimeTower>>& towers)
    : m_towers(towers) {
    m_savedData.reserve(towers.size());
    for (const auto& tower : towers) {
        // The full state is saved, so cancel can restore every field; start changes only
        // visibility.
        m_savedData.push_back(tower->state());
    }
}

void PrimeTowerClearCommand::start() {
    for (const auto& tower : m_towers) {
        tower->setVisible(false);
    }
}

void PrimeTowerClearCommand::cancel() {
    for (size_t i = 0; i < m_towers.size(); ++i) {
        const PrimeTowerData& d = m_savedData[i];
        PrimeTower& tower = *m_towers[i];
        tower.setVisible(d.visible);
        tower.setSize(d.size);
        tower.setBaseSize(d.baseSize);
        tower.setThickness(d.thickness);
        tower.setExtruder(d.extruder);
        tower.setPosition(d.position);
    }
}

PrimeTowerUpdateCommand::PrimeTowerUpdateCommand(const std::vector<PrimeUpdateParam>& params)
    : m_params(params) {}

void PrimeTowerUpdateCommand::start() {
    const Scene* scene = Singleton<Scene>::instance();
    // Each tower takes the stored data, and the data it had is stored in its place. start and
    // cancel are therefore the same call, swapping between two states. Example: a tower at x 10
    // with stored x 30 moves to 30 and stores 10, and cancel moves it back to 10.
    for (auto& param : m_params) {
        PrimeTower& tower = *param.tower;
        const PrimeTowerData now = tower.state();
        const PrimeTowerData& d = param.data;
        tower.setSize(d.size);
        tower.setBaseSize(d.baseSize);
        tower.setThickness(d.thickness);
        tower.setExtruder(d.extruder);
        tower.setPosition(d.position);
        if (d.visible) {
            tower.show();
        } else {
            tower.hide();
        }
        param.data = now;
        // The error flag is recomputed by the scene from the tower's new state.
        tower.setError(scene->isPrimeTowerInError(param.tower));
    }
}

void PrimeTowerUpdateCommand::cancel() {
    start();
}

} // namespace graph
