#pragma once

#include "graph/src/AxisType.h"
#include "graph/src/CutPlacement.h"
#include "graph/src/CutPlaneType.h"
#include "graph/src/DraggingMode.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/LayoutType.h"
#include "graph/src/PrimeTowerSpot.h"
#include "qxmesh/src/base/Progress.h"

#include <memory>
#include <vector>

class QString;

namespace support {
struct SupportParam;
}

namespace graph {

class Command;
class Model;
class Support;
struct PrimeTowerParam;
struct TextInfo;

// The editing interface of the graph library: every change the user makes to
// the models, supports and prime towers of the document. Each edit that
// changes something runs one command on the undo history of the scene's
// current render mode. Bool results: true done, false refused (wrong render
// mode, nothing in the scene, nothing picked, an empty list). The long
// operations, which the application runs on its task thread, answer 0 done,
// 1 refused or failed without a known cause, 2 out of memory, 3 another error.
// Everything else runs on the GUI thread.
class EditManager {
public:
    typedef std::vector<std::shared_ptr<Model>> Models;
    typedef std::vector<std::shared_ptr<Support>> Supports;

    virtual ~EditManager() = default;

    // Models.
    virtual bool addModel(const Models& models, ExtruderType extruder, bool pick) = 0;
    virtual bool deleteModel(const Models& models) = 0;
    virtual bool replaceModel(const Models& newModels, const Models& oldModels) = 0;
    virtual bool centerModel(const Models& models) = 0;
    virtual bool centerAndPlatformModel(const Models& models, bool undoable) = 0;
    // Copies of the picked models, `count` sets of them (at least one), each
    // set on a free place of the plate; `beyondPlate` is the number of copies
    // that found no room on the plate and stand beside it.
    virtual int duplicatePickedModel(int count, int& beyondPlate) = 0;
    int duplicatePickedModel(int count) {
        int beyondPlate = 0;
        return duplicatePickedModel(count, beyondPlate);
    }
    virtual bool deletePickedModel() = 0;
    virtual bool translatePickedModel(float x, float y, float z) = 0;
    virtual bool rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) = 0;
    virtual bool platformPickedModel() = 0;
    virtual bool centerPickedModel() = 0;
    virtual bool maximizePickedModel(bool uniform, float margin) = 0;
    virtual bool scalePickedModel(float x, float y, float z) = 0;
    virtual bool resetPickedModelPosition() = 0;
    virtual bool resetPickedModelRotation() = 0;
    virtual bool resetPickedModelScale() = 0;
    virtual bool setPickedModelExtruder(ExtruderType extruder) = 0;
    virtual bool resetPickedModelExtruder() = 0;
    virtual bool resetModelExtruder() = 0;
    virtual bool convertToSingleExtruder() = 0;

    // Mouse drags of the picked models.
    virtual void setDraggingMode(const DraggingMode& mode) = 0;
    virtual DraggingMode getDraggingMode() = 0;
    virtual void beginDragPickedModel(int x, int y) = 0;
    virtual void dragPickedModel(int x, int y, bool vertical) = 0;
    virtual void getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third) = 0;
    virtual void endDragPickedModel() = 0;

    // Undo history of the current render mode.
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    // The step `fromTop` below the newest one to undo, as a token (null when
    // there is none); joinUndoSteps makes that step and every later one a
    // single step (false when it is not on the undo list).
    virtual const Command* undoStep(int fromTop) = 0;
    virtual bool joinUndoSteps(const Command* first) = 0;
    // While held (holds nest), the edits are recorded, and undoStep and
    // joinUndoSteps work, on the model-editing history whatever the render
    // mode: models that enter the document while a support or prime-tower
    // phase shows (a load, the parts of a split) are the document's steps,
    // and the phase's history ends with it. Undo and redo stay with the
    // current history.
    virtual void holdModelHistory(bool hold) = 0;

    // Read-outs of the picked models; the two with outputs answer the number
    // of picked models.
    virtual int getPickedModelCount() = 0;
    virtual int getPickedModelSize(float& x, float& y, float& z) = 0;
    // The scale of the picked models against the meshes they were loaded
    // with (1 is the loaded size), when every picked model, each member of a
    // picked group, has the same; false otherwise or with nothing picked.
    virtual bool getPickedModelScale(float& x, float& y, float& z) = 0;
    virtual int getPickedModelPosition(float& x, float& y, float& z) = 0;
    virtual int getPickedModelSupportCount() = 0;

    // Supports.
    virtual int generateSupport(Supports& supports, const std::shared_ptr<Model>& model,
                                const support::SupportParam& param,
                                qxmesh::ProgressCallback progress, void* user) = 0;
    virtual int generateSupport(Supports& supports, const Models& models,
                                const support::SupportParam& param,
                                qxmesh::ProgressCallback progress, void* user) = 0;
    virtual void enableSupportPreview() = 0;
    virtual void disableSupportPreview() = 0;
    virtual void resetPreviewedSupport() = 0;
    virtual bool mouseMoveForSupport(int x, int y, const support::SupportParam& param,
                                     bool showHeight, bool preview) = 0;
    virtual bool beginAddSupport(int x, int y) = 0;
    virtual bool dragPreviewSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool endAddSupport(int x, int y, const support::SupportParam& param) = 0;
    virtual bool addSupport(const Supports& supports) = 0;
    virtual bool addSupport(int x, int y, const support::SupportParam& param, bool preview) = 0;
    virtual bool removeSupport(int x, int y) = 0;
    virtual int getCurrentSupportType() = 0;
    virtual bool hasSupportPicked() = 0;
    virtual bool removePickedSupport() = 0;
    virtual bool removePickedModelSupport(bool undoable) = 0;
    virtual bool removeModelSupport(const Models& models, bool undoable) = 0;
    virtual bool setPickedSupportExtruder(ExtruderType extruder) = 0;

    // Orientation and arrangement.
    virtual bool orientModel(float x, float y, bool& hasSupport) = 0;
    // Arranges all models anew; `beyondPlate` is the number of models that
    // stand beyond the plate afterwards, for want of room, or reach above the
    // machine's height.
    virtual bool layoutModels(float spacing, LayoutType type, int& beyondPlate) = 0;
    bool layoutModels(float spacing, LayoutType type) {
        int beyondPlate = 0;
        return layoutModels(spacing, type, beyondPlate);
    }
    virtual void clearCommandStack() = 0;

    // Cut plane and cut.
    virtual bool addCutPlane(float x0, float y0, float x1, float y1) = 0;
    virtual bool addCutPlane(CutPlaneType type) = 0;
    virtual bool removeCutPlane() = 0;
    virtual bool getCutPlaneInfo(float& a, float& b, float& c, float& d) = 0;
    virtual bool setCutPlaneDistance(float distance) = 0;
    // Shows the plane a·x + b·y + c·z = d again, as getCutPlaneInfo gave it,
    // sized to the picked models.
    virtual bool setCutPlane(float a, float b, float c, float d) = 0;
    // Cuts the models along the plane; `placement` says where parts that were
    // to be moved apart stand (CP_APART when they were kept in place).
    virtual int cutModel(Models& parts, Models& replaced, CutPlacement& placement,
                         const Models& models, bool keepPosition, qxmesh::ProgressCallback progress,
                         void* user) = 0;
    virtual bool beginDragCutPlane(float x, float y) = 0;
    virtual bool dragCutPlane(float x, float y) = 0;
    virtual bool endDragCutPlane() = 0;

    virtual int levelModel(const std::shared_ptr<Model>& model) = 0;
    // Places models new to the plate without moving any other: the group
    // where the plate has room for it as it stands, else each model on its
    // own, the larger first, where the plate has room for it, each nearest to
    // where it stood; a model the plate has no room for stands beside it,
    // clear of it and of the others. 0 done, -1 nothing to do (no models, or
    // all stand there already); `beyondPlate` counts those of them that
    // reach beyond the plate afterwards, or above the machine's height, each
    // once. Cost: O(n F) for n models, and
    // O(n F) more for each new model that stands beside the plate.
    virtual int layoutModel(const Models& models, int& beyondPlate) = 0;
    // 0 done, -1 nothing to do (nothing picked, or no such axis).
    virtual int mirrorPickedModel(AxisType axis) = 0;

    // Prime towers.
    virtual void setDoublePrimeTower(bool on) = 0;
    virtual bool isDoublePrimeTower() = 0;
    virtual bool primeTowerParam(ExtruderType extruder, PrimeTowerParam& param) = 0;
    virtual bool addPrimeTower(ExtruderType extruder, int x, int y, const PrimeTowerParam& param,
                               bool preview) = 0;
    // Whether a tower of `param` may stand with its centre under the
    // viewport point, as addPrimeTower judges it, and why not.
    virtual PrimeTowerSpot primeTowerSpot(int x, int y, const PrimeTowerParam& param) = 0;
    virtual bool removePrimeTower(int x, int y) = 0;
    virtual bool primeTowerPosition(ExtruderType extruder, float& x, float& y) = 0;
    virtual void clearPrimeTowers(bool undoable) = 0;
    virtual void resetPreviewPrimeTower() = 0;
    virtual int primeTowerCount() = 0;

    // Groups, split, alignment and names.
    virtual void unifyPickedModels() = 0;
    virtual void setModelName(const std::shared_ptr<Model>& model, const QString& name) = 0;
    virtual bool bindModels(const Models& models) = 0;
    virtual bool unbindModels(const Models& models) = 0;
    virtual bool hasBindModelPicked() = 0;
    virtual int splitModels(Models& results, Models& sources, qxmesh::ProgressCallback progress,
                            void* user) = 0;
};

} // namespace graph
