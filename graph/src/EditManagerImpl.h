#pragma once

#include "graph/src/EditManager.h"
#include "qxmesh/src/base/Plane.h"

#include <memory>

namespace graph {

class BindModel;
class CommandManager;
class CutPlane;
class MeshModel;
class ModelManipulation;

// The edit manager: builds a command for each edit of the models and runs it
// on the undo history of the scene's current render mode. It works on the
// scene's singletons (scene, pick container, undo histories).
//
// It owns the manipulator of the mouse drags and the cut plane, and attaches
// them to the scene while their dragging mode is set.
//
// Not available in this build, each refusing with its failure value and a
// line on standard error: support generation and editing, prime-tower
// editing.
class EditManagerImpl : public EditManager {
public:
    EditManagerImpl();
    ~EditManagerImpl() override;

    // Whether models can be edited: the scene is in model editing and holds
    // at least one model.
    static bool canEdit();

    bool addModel(const Models& models, ExtruderType extruder, bool pick) override;
    bool deleteModel(const Models& models) override;
    bool replaceModel(const Models& newModels, const Models& oldModels) override;
    bool centerModel(const Models& models) override;
    bool centerAndPlatformModel(const Models& models, bool undoable) override;
    int duplicatePickedModel(int count) override;
    bool deletePickedModel() override;
    bool translatePickedModel(float x, float y, float z) override;
    bool rotatePickedModel(float axisX, float axisY, float axisZ, float degrees) override;
    bool platformPickedModel() override;
    bool centerPickedModel() override;
    bool maximizePickedModel(bool uniform, float margin) override;
    bool scalePickedModel(float x, float y, float z) override;
    bool resetPickedModelPosition() override;
    bool resetPickedModelRotation() override;
    bool resetPickedModelScale() override;
    bool setPickedModelExtruder(ExtruderType extruder) override;
    bool resetPickedModelExtruder() override;
    bool resetModelExtruder() override;
    bool convertToSingleExtruder() override;

    void setDraggingMode(const DraggingMode& mode) override;
    DraggingMode getDraggingMode() override;
    void beginDragPickedModel(int x, int y) override;
    void dragPickedModel(int x, int y, bool vertical) override;
    void getDragTextInfo(TextInfo& first, TextInfo& second, TextInfo& third) override;
    void endDragPickedModel() override;

    bool canUndo() override;
    bool canRedo() override;
    bool undo() override;
    bool redo() override;

    int getPickedModelCount() override;
    int getPickedModelSize(float& x, float& y, float& z) override;
    int getPickedModelPosition(float& x, float& y, float& z) override;
    int getPickedModelSupportCount() override;

    int generateSupport(Supports& supports, const std::shared_ptr<Model>& model,
                        const support::SupportParam& param, qxmesh::ProgressCallback progress,
                        void* user) override;
    int generateSupport(Supports& supports, const Models& models,
                        const support::SupportParam& param, qxmesh::ProgressCallback progress,
                        void* user) override;
    void enableSupportPreview() override;
    void disableSupportPreview() override;
    void resetPreviewedSupport() override;
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool preview) override;
    bool beginAddSupport(int x, int y) override;
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param) override;
    bool endAddSupport(int x, int y, const support::SupportParam& param) override;
    bool addSupport(const Supports& supports) override;
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview) override;
    bool removeSupport(int x, int y) override;
    int getCurrentSupportType() override;
    bool hasSupportPicked() override;
    bool removePickedSupport() override;
    bool removePickedModelSupport(bool undoable) override;
    bool removeModelSupport(const Models& models, bool undoable) override;
    bool setPickedSupportExtruder(ExtruderType extruder) override;

    bool orientModel(float x, float y, bool& hasSupport) override;
    bool layoutModels(float spacing, LayoutType type) override;
    void clearCommandStack() override;

    bool addCutPlane(float x0, float y0, float x1, float y1) override;
    bool addCutPlane(CutPlaneType type) override;
    bool removeCutPlane() override;
    bool getCutPlaneInfo(float& a, float& b, float& c, float& d) override;
    bool setCutPlaneDistance(float distance) override;
    int cutModel(Models& parts, Models& replaced, const Models& models, bool keepPosition,
                 qxmesh::ProgressCallback progress, void* user) override;
    bool beginDragCutPlane(float x, float y) override;
    bool dragCutPlane(float x, float y) override;
    bool endDragCutPlane() override;

    int levelModel(const std::shared_ptr<Model>& model) override;
    int layoutModel(const Models& models) override;
    int mirrorPickedModel(AxisType axis) override;

    void setDoublePrimeTower(bool on) override;
    bool isDoublePrimeTower() override;
    bool primeTowerParam(ExtruderType extruder, PrimeTowerParam& param) override;
    bool addPrimeTower(ExtruderType extruder, int x, int y, const PrimeTowerParam& param,
                       bool preview) override;
    bool removePrimeTower(int x, int y) override;
    bool primeTowerPosition(ExtruderType extruder, float& x, float& y) override;
    void clearPrimeTowers(bool undoable) override;
    void resetPreviewPrimeTower() override;
    int primeTowerCount() override;

    void unifyPickedModels() override;
    void setModelName(const std::shared_ptr<Model>& model, const QString& name) override;
    bool bindModels(const Models& models) override;
    bool unbindModels(const Models& models) override;
    bool hasBindModelPicked() override;
    int splitModels(Models& results, Models& sources, qxmesh::ProgressCallback progress,
                    void* user) override;

    const ModelManipulation& modelManipulation() const { return *m_modelManipulation; }
    const CutPlane& cutPlane() const { return *m_cutPlane; }

    // Places the plane (sized to the picked models' box), shows it and
    // attaches it to the scene. A plane without a direction is refused: the
    // old one stays as it was.
    bool addCutPlane(const qxmesh::Plane& plane);
    // The plane of a line drawn across the view: it holds the line of sight
    // through the first point and the near point under the second; its
    // normal never points towards negative x.
    qxmesh::Plane getCutPlane(float x1, float y1, float x2, float y2) const;

private:
    // The halves of one mesh model, placed with the offset (+ for the
    // positive half, - for the negative one). False when the plane misses
    // the mesh or leaves a half with nothing in it.
    bool cutMeshModel(std::shared_ptr<MeshModel>& posModel, std::shared_ptr<MeshModel>& negModel,
                      const std::shared_ptr<MeshModel>& model, const qxmesh::Vector3& offset,
                      qxmesh::ProgressCallback progress, void* user, int startPercent,
                      int endPercent) const;
    // A group becomes a model or a group on each side; false when one side
    // would be empty.
    bool cutBindModel(Models& parts, const std::shared_ptr<BindModel>& group,
                      const qxmesh::Vector3& offset, qxmesh::ProgressCallback progress, void* user,
                      int startPercent, int endPercent) const;
    // The reference point of a cut-plane drag under the viewport point.
    float dragOffset(float x, float y) const;

    // Records a drag left open, as its end would.
    void settleDrag();
    // An undo or redo on the current history; the rings follow the models.
    bool historyStep(bool (CommandManager::*step)());

    std::unique_ptr<ModelManipulation> m_modelManipulation;
    int m_dragStartX = 0;
    int m_dragStartY = 0;
    std::unique_ptr<CutPlane> m_cutPlane;
    float m_cutPlaneOffset = 0.0f;
};

} // namespace graph
