#pragma once

#include "graph/src/AxisType.h"
#include "graph/src/Command.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/LayoutType.h"
#include "graph/src/ModelPoses.h"
#include "graph/src/PrimeTowerData.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"
#include "support/src/SupportParam.h"

#include <memory>
#include <string>
#include <vector>

namespace graph {

class BindModel;
class MeshModel;
class Model;
class PrimeTower;
class Support;

// The undoable edits of whole models: bringing them into the scene and taking
// them out, moving, turning, resizing, mirroring, arranging them and choosing
// their extruder. Every value a command needs is taken when it is built, so a
// redo repeats exactly what the first run did. A start() or cancel() that
// throws puts back what it had already changed before the exception goes on,
// so a failed step never leaves half an edit behind.

// Appends the models to the scene; undo takes them out again.
class AddCommand : public Command {
public:
    explicit AddCommand(const std::vector<std::shared_ptr<Model>>& models);
    ~AddCommand() override;
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
};

// Takes the models out of the scene, keeping them alive for the undo, which
// appends them at the end of the scene's list, unpicked.
class DeleteCommand : public Command {
public:
    explicit DeleteCommand(const std::vector<std::shared_ptr<Model>>& models);
    ~DeleteCommand() override;
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
};

// Adds copies made by duplication.
class DuplicateCommand : public Command {
public:
    explicit DuplicateCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
};

// Puts new models in the place of old ones in the scene (the parts of a cut,
// the shells of a split); undo takes the new ones out and brings the old ones
// back at the end of the scene's list.
class ReplaceModelCommand : public Command {
public:
    ReplaceModelCommand(const std::vector<std::shared_ptr<Model>>& newModels,
                        const std::vector<std::shared_ptr<Model>>& oldModels);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_newModels;
    std::vector<std::shared_ptr<Model>> m_oldModels;
};

// Moves the models, supports along, by one offset.
class MoveCommand : public Command {
public:
    MoveCommand(const std::vector<std::shared_ptr<Model>>& models, const qxmesh::Vector3& offset);
    void start() override;
    void cancel() override;
    // A mouse drag changes the offset between a cancel() and the next start().
    void setOffset(const qxmesh::Vector3& offset) { m_offset = offset; }
    const qxmesh::Vector3& offset() const { return m_offset; }

private:
    std::vector<std::shared_ptr<Model>> m_models;
    qxmesh::Vector3 m_offset;
};

// Moves each model back to the place of its initial matrix.
class PositionResetCommand : public Command {
public:
    explicit PositionResetCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
    std::vector<qxmesh::Vector3> m_translations;
};

// The moves whose offset is worked out from the models' common box (supports
// included) when the command is built; they run and undo as a MoveCommand.

// Centres the models over the target's x and y; the target's z is the height
// change.
class PositionCenterCommand : public MoveCommand {
public:
    PositionCenterCommand(const std::vector<std::shared_ptr<Model>>& models,
                          const qxmesh::Vector3& target);
};

// Lowers or raises the models so that their lowest point rests on the plate.
class PositionPlatformCommand : public MoveCommand {
public:
    explicit PositionPlatformCommand(const std::vector<std::shared_ptr<Model>>& models);
};

// Both at once: centred over the target, lowest point at the target's z.
class PositionCenterAndPlatformCommand : public MoveCommand {
public:
    PositionCenterAndPlatformCommand(const std::vector<std::shared_ptr<Model>>& models,
                                     const qxmesh::Vector3& target);
};

// Turns models about the centre of their common box as it was when the
// command was built.
class RotateCommandBase : public Command {
public:
    explicit RotateCommandBase(const std::vector<std::shared_ptr<Model>>& models);
    virtual void update();
    virtual void rotate(std::shared_ptr<Model> model, const qxmesh::Vector3& axis, float angle);

protected:
    std::vector<std::shared_ptr<Model>> m_models;
    qxmesh::Vector3 m_center;
};

// Turns the models by an angle (radians) about an axis; unless told otherwise
// it then lowers or raises them onto the plate, by a distance measured at the
// first run and reused by every undo and redo. An axis shorter than 0.001 is
// the x axis.
class RotateCommand : public RotateCommandBase {
public:
    RotateCommand(const std::vector<std::shared_ptr<Model>>& models, const qxmesh::Vector3& axis,
                  float angle);
    void start() override;
    void cancel() override;

    // A mouse drag changes the angle between a cancel() and the next start(),
    // and chooses whether the recorded turn drops the models onto the plate.
    void setAngle(float angle) { m_angle = angle; }
    float angle() const { return m_angle; }
    void setDropToPlatform(bool drop) { m_dropToPlatform = drop; }
    bool dropToPlatform() const { return m_dropToPlatform; }
    const qxmesh::Vector3& axis() const { return m_axis; }
    bool isAboutZ() const { return m_aboutZ; }

private:
    void rotateAll(float angle);

    qxmesh::Vector3 m_axis;
    float m_angle;
    bool m_dropToPlatform = true;
    bool m_dropPending = true;
    float m_dropDistance = 0.0f;
    bool m_aboutZ;
};

// Turns each model back to no rotation about the centre of its own box
// (supports included); undo turns it back about the same point.
class RotationResetCommand : public RotateCommandBase {
public:
    explicit RotationResetCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<qxmesh::Matrix3> m_rotations;
    std::vector<qxmesh::Vector3> m_centers;
};

// Resizes models about the bottom centre of their common box as it was when
// the command was built. Undo puts back the placements taken before the
// scaling, bit for bit: a scale by 1/f after f would leave the models a few
// micrometres off their size, and more with every round trip.
class ScaleCommandBase : public Command {
public:
    explicit ScaleCommandBase(const std::vector<std::shared_ptr<Model>>& models);
    virtual void update();
    virtual void scale(std::shared_ptr<Model> model, const qxmesh::Vector3& factors);
    virtual void setScale(std::shared_ptr<Model> model, const qxmesh::Vector3& factors);

    // Whether a factor can be applied and undone: finite, not zero and with a
    // finite reciprocal.
    static bool isUsableFactor(float factor);
    static bool areUsableFactors(const qxmesh::Vector3& factors);

protected:
    // Takes the placements that putBack() restores, then runs `change`;
    // where it throws they are put back at once.
    template <typename F>
    void changeAll(F change) {
        m_before = ModelPoses(m_models);
        try {
            change();
        } catch (...) {
            putBack();
            throw;
        }
    }
    void putBack();

    qxmesh::Vector3 m_anchor;
    qxmesh::Vector3 m_size;
    std::vector<std::shared_ptr<Model>> m_models;

private:
    ModelPoses m_before;
};

// Multiplies the models' size by the factors. Factors that could not be
// undone (a zero, an infinity) are not applied.
class ScaleCommand : public ScaleCommandBase {
public:
    ScaleCommand(const std::vector<std::shared_ptr<Model>>& models, const qxmesh::Vector3& factors);
    void start() override;
    void cancel() override;
    // A mouse drag changes the factors between a cancel() and the next start().
    void setFactors(const qxmesh::Vector3& factors) { m_factors = factors; }
    const qxmesh::Vector3& factors() const { return m_factors; }

private:
    qxmesh::Vector3 m_factors;
    bool m_applied = false; // the last start() scaled
};

// Gives every model its loaded size back.
class ScaleResetCommand : public ScaleCommandBase {
public:
    explicit ScaleResetCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;
};

// Scales the models so that their common box fills the available size, less
// a margin on each side in x and y.
class ScaleMaximizeCommand : public ScaleCommandBase {
public:
    ScaleMaximizeCommand(const std::vector<std::shared_ptr<Model>>& models,
                         const qxmesh::Vector3& available, bool uniform, float margin);
    void start() override;
    void cancel() override;

    // The factors that fit a box of `size` into `available`. An axis in which
    // the box has no extent sets no bound: it keeps its size, or takes the
    // uniform factor of the others. False when no axis sets a bound or the
    // room left is not positive: there is nothing sensible to scale by.
    static bool maximizeFactors(const qxmesh::Vector3& available, const qxmesh::Vector3& size,
                                bool uniform, float margin, qxmesh::Vector3& factors);
    // The margin used: a negative one is replaced by 0.01.
    static float usableMargin(float margin) { return margin < 0.0f ? 0.01f : margin; }
    // A move that follows the scaling, in the same step: it brings models
    // that stood beyond the plate onto it.
    void setShift(const qxmesh::Vector3& shift) { m_shift = shift; }

private:
    bool m_uniform;
    float m_margin;
    qxmesh::Vector3 m_available;
    qxmesh::Vector3 m_factors = qxmesh::Vector3::unitScale;
    qxmesh::Vector3 m_shift = qxmesh::Vector3::zero;
};

// Mirrors the models about the centre of their common box; it undoes itself.
class MirrorCommand : public Command {
public:
    MirrorCommand(const std::vector<std::shared_ptr<Model>>& models, AxisType axis);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
    qxmesh::Vector3 m_center;
    AxisType m_axis;
};

// Gives the models one extruder.
class ExtruderCommand : public Command {
public:
    ExtruderCommand(const std::vector<std::shared_ptr<Model>>& models, ExtruderType extruder);
    void start() override;
    void cancel() override;

private:
    ExtruderType m_extruder;
    std::vector<int> m_oldExtruders;
    std::vector<std::shared_ptr<Model>> m_models;
};

// Gives each model back the extruder it was loaded for.
class ExtruderResetCommand : public Command {
public:
    explicit ExtruderResetCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<int> m_oldExtruders;
    std::vector<std::shared_ptr<Model>> m_models;
};

// Puts the models and all their supports on the right extruder, for a
// printer with one; undo gives every model and every support its own
// extruder back.
class ExtruderConvertToSingleCommand : public Command {
public:
    explicit ExtruderConvertToSingleCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    void restore(size_t index);

    std::vector<int> m_oldExtruders;
    std::vector<std::vector<int>> m_oldSupportExtruders; // per model, in allSupports() order
    std::vector<std::shared_ptr<Model>> m_models;
};

// Arranges the models on the plate. The translations are computed once, from
// the models' places when the command is built.
class ModelLayoutCommand : public Command {
public:
    ModelLayoutCommand(const std::vector<std::shared_ptr<Model>>& models, float width, float depth,
                       float centerX, float centerY, LayoutType type, float spacing);
    void start() override;
    void cancel() override;
    const std::vector<qxmesh::Vector3>& offsets() const { return m_offsets; }

private:
    LayoutType m_layoutType;
    std::vector<qxmesh::Vector3> m_offsets;
    std::vector<std::shared_ptr<Model>> m_models;
};

// The turn that makes a unit normal face straight down: `angle` radians
// about `axis`. A normal along z turns about x. False for a normal that has
// no direction (zero or not finite): nothing can be laid on it.
bool faceDownRotation(const qxmesh::Vector3& normal, qxmesh::Vector3& axis, float& angle);

// Lays a model on a clicked face: turns it about the centre of its own box,
// as it was when the command was built, so that the face points down, then
// lowers or raises it until its lowest point rests on the plate. The drop is
// measured at every start(), so a redo after other edits still lands on the
// plate; undo takes back exactly what the last start() did.
class ModelOrientationCommand : public Command {
public:
    ModelOrientationCommand(std::shared_ptr<Model> model, const qxmesh::Vector3& axis, float angle,
                            const qxmesh::Vector3& pickPoint);
    void start() override;
    void cancel() override;
    const qxmesh::Vector3& pickPoint() const { return m_pickPoint; }
    const qxmesh::Vector3& center() const { return m_center; }

private:
    std::shared_ptr<Model> m_model;
    qxmesh::Vector3 m_axis;
    float m_angle;
    qxmesh::Vector3 m_pickPoint; // the clicked point, scene coordinates at construction
    qxmesh::Vector3 m_dropOffset;
    qxmesh::Vector3 m_center;
};

// Lays a mesh model on the level plane found for its mesh: turns it about the
// centre of its box with supports, as built, then drops its lowest point,
// supports included, onto the plate.
class LevelModelCommand : public Command {
public:
    LevelModelCommand(const std::shared_ptr<MeshModel>& model, const qxmesh::Vector3& axis,
                      float angle);
    void start() override;
    void cancel() override;

private:
    std::shared_ptr<MeshModel> m_model;
    qxmesh::Vector3 m_axis;
    float m_angle;
    qxmesh::Vector3 m_dropOffset;
    qxmesh::Vector3 m_center;
};

// Binds models into a group that the scene holds in their place. The group
// prints with the left extruder only when every member did; undo gives each
// member its own extruder back.
class BindModelCommand : public Command {
public:
    BindModelCommand(const std::shared_ptr<BindModel>& group,
                     const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
    std::shared_ptr<BindModel> m_group;
    std::vector<ExtruderType> m_memberExtruders;
    ExtruderType m_groupExtruder;
};

// Takes groups apart; the members keep the group's extruder. Undo binds the
// same group objects again.
class UnbindModelCommand : public Command {
public:
    explicit UnbindModelCommand(const std::vector<std::shared_ptr<BindModel>>& groups);
    void start() override;
    void cancel() override;

private:
    std::vector<std::vector<std::shared_ptr<Model>>> m_memberLists;
    std::vector<std::shared_ptr<BindModel>> m_groups;
};

// Gives every further model the first model's complete placement, so that
// parts modelled in one frame (the colours of a dual print) stand together
// as designed. The first model is never changed.
class UnifyModelCommand : public Command {
public:
    explicit UnifyModelCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    std::vector<std::shared_ptr<Model>> m_models;
    std::vector<qxmesh::Matrix4> m_savedInitMatrices;
    std::vector<qxmesh::Matrix4> m_savedTransformedMatrices;
};

// Renames a model; the new name shows exactly as given (sequence 0).
class ModelRenameCommand : public Command {
public:
    ModelRenameCommand(const std::shared_ptr<Model>& model, const std::string& name);
    void start() override;
    void cancel() override;

private:
    std::shared_ptr<Model> m_model;
    std::string m_newName;
    std::string m_oldName;
    int m_oldSequence;
};

// --- Supports ----------------------------------------------------------------
//
// Whatever attaches supports records them in the data cache as added first,
// whatever detaches them records them as removed first, so that the cache's
// lists of a support-editing phase hold its net change after any sequence of
// do, undo and redo. A support hangs on its parent support when it has one,
// else on its owning model; one with neither is skipped.
//
// Per-model values are kept with their model, not by scene position: a model
// that left the scene since is skipped, and one that joined it is not moved.

// Attaches supports; with the lift every top-level model first moves, with
// its supports, so that its lowest point is at the lift height of the cache's
// editing parameters (when that is above 0.001).
class SupportAddCommand : public Command {
public:
    SupportAddCommand(const std::vector<std::shared_ptr<Support>>& supports, bool lift);
    void start() override;
    void cancel() override;

private:
    std::vector<std::pair<std::shared_ptr<Model>, float>> m_zOffsets;
    std::vector<std::shared_ptr<Support>> m_supports;
};

// Detaches supports of the scene; undo puts them back with the editing
// parameters in force when they were removed.
class SupportRemoveCommand : public Command {
public:
    explicit SupportRemoveCommand(const std::vector<std::shared_ptr<Support>>& supports);
    void start() override;
    void cancel() override;

private:
    support::SupportParam m_supportParam;
    std::vector<std::shared_ptr<Support>> m_supports;
};

// One whole support-editing phase on the model-editing history: the supports
// it added and removed, and how far it moved each model (the models alone,
// their supports stay). Made right after the phase, when its first run
// changes nothing but the parameters.
class SupportUpdateCommand : public Command {
public:
    SupportUpdateCommand(const std::vector<std::shared_ptr<Support>>& added,
                         const std::vector<std::shared_ptr<Support>>& removed);
    void start() override;
    void cancel() override;

private:
    struct ModelZ {
        std::shared_ptr<Model> model;
        float offset; // lowest z now minus lowest z when the phase began
        float z;      // lowest z now
    };
    support::SupportParam m_afterParam;
    support::SupportParam m_beforeParam;
    std::vector<std::shared_ptr<Support>> m_addedSupports;
    std::vector<std::shared_ptr<Support>> m_removedSupports;
    std::vector<ModelZ> m_models;
};

// Gives supports an extruder of their own (0: follow the model again).
class SupportExtruderCommand : public Command {
public:
    SupportExtruderCommand(const std::vector<std::shared_ptr<Support>>& supports,
                           ExtruderType extruder);
    void start() override;
    void cancel() override;

private:
    ExtruderType m_extruder;
    std::vector<ExtruderType> m_oldExtruders;
    std::vector<std::shared_ptr<Support>> m_supports;
};

// Drops every support of the models; undo gives each model its supports back
// in their order.
class ModelSupportClearCommand : public Command {
public:
    explicit ModelSupportClearCommand(const std::vector<std::shared_ptr<Model>>& models);
    void start() override;
    void cancel() override;

private:
    support::SupportParam m_supportParam;
    std::vector<std::shared_ptr<Model>> m_models;
    std::vector<std::vector<std::shared_ptr<Support>>> m_modelSupports;
};

// --- Prime towers ------------------------------------------------------------

// Hides the towers; undo gives each its whole former state back.
class PrimeTowerClearCommand : public Command {
public:
    explicit PrimeTowerClearCommand(const std::vector<std::shared_ptr<PrimeTower>>& towers);
    void start() override;
    void cancel() override;

private:
    std::vector<PrimeTowerData> m_savedData;
    std::vector<std::shared_ptr<PrimeTower>> m_towers;
};

// One stay in tower editing on the model-editing history. Each run exchanges
// every tower's state with the stored one, so undo and redo are the same
// step; the error flag follows the plate at each exchange.
class PrimeTowerUpdateCommand : public Command {
public:
    struct PrimeUpdateParam {
        PrimeTowerData data;
        std::shared_ptr<PrimeTower> tower;
    };
    explicit PrimeTowerUpdateCommand(const std::vector<PrimeUpdateParam>& params);
    void start() override;
    void cancel() override;

private:
    std::vector<PrimeUpdateParam> m_params;
};

} // namespace graph
