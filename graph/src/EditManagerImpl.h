#pragma once

#include "graph/src/EditManager.h"
#include "graph/src/PickInfo.h"
#include "graph/src/Support.h"
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/Vector2.h"

#include <memory>
#include <mutex>
#include <utility>

namespace support {
struct ModelInfo;
struct SupportStructure;
} // namespace support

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
// Supports: automatic generation (its first half on the task thread, which
// only reads the document; the supports enter it through addSupport on the GUI
// thread), single supports and supports drawn between two points with the
// mouse, removal and extruder. Prime towers: placing, moving and removing
// them at viewport points, clearing both.
class EditManagerImpl : public EditManager {
public:
    typedef std::vector<std::shared_ptr<support::SupportStructure>> Structures;
    typedef std::vector<Structures> StructureLists;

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
    using EditManager::duplicatePickedModel;
    int duplicatePickedModel(int count, int& beyondPlate) override;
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
    const Command* undoStep(int fromTop) override;
    bool joinUndoSteps(const Command* first) override;
    void holdModelHistory(bool hold) override;
    bool redo() override;

    int getPickedModelCount() override;
    int getPickedModelSize(float& x, float& y, float& z) override;
    bool getPickedModelScale(float& x, float& y, float& z) override;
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
    using EditManager::layoutModels;
    bool layoutModels(float spacing, LayoutType type, int& beyondPlate) override;
    void clearCommandStack() override;

    bool addCutPlane(float x0, float y0, float x1, float y1) override;
    bool addCutPlane(CutPlaneType type) override;
    bool removeCutPlane() override;
    bool getCutPlaneInfo(float& a, float& b, float& c, float& d) override;
    bool setCutPlaneDistance(float distance) override;
    bool setCutPlane(float a, float b, float c, float d) override;
    int cutModel(Models& parts, Models& replaced, CutPlacement& placement, const Models& models,
                 bool keepPosition, qxmesh::ProgressCallback progress, void* user) override;
    bool beginDragCutPlane(float x, float y) override;
    bool dragCutPlane(float x, float y) override;
    bool endDragCutPlane() override;

    int levelModel(const std::shared_ptr<Model>& model) override;
    int layoutModel(const Models& models, int& beyondPlate) override;
    int mirrorPickedModel(AxisType axis) override;

    void setDoublePrimeTower(bool on) override;
    bool isDoublePrimeTower() override;
    bool primeTowerParam(ExtruderType extruder, PrimeTowerParam& param) override;
    bool addPrimeTower(ExtruderType extruder, int x, int y, const PrimeTowerParam& param,
                       bool preview) override;
    PrimeTowerSpot primeTowerSpot(int x, int y, const PrimeTowerParam& param) override;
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

    // Conversions between the scene and the support generator. The models
    // become the generator's input, lifted to stand at `liftHeight` when it
    // is above 0.001; the list is rewritten into generator order (mesh
    // models, then contour models; other kinds drop out).
    static void convertModelToModelInfo(Models& models, support::ModelInfo& info, float liftHeight);
    static void convertModelToMeshInfo(
        const std::vector<std::shared_ptr<MeshModel>>& models,
        std::vector<std::pair<std::shared_ptr<qxmesh::Mesh>, qxmesh::Matrix4>>& out);
    static Support::Param convertSupportParam(const support::SupportParam& param);
    // One tree of supports owned by the model, with the model's extruder.
    static std::shared_ptr<Support>
    convertSupport(const std::shared_ptr<support::SupportStructure>& structure,
                   const std::shared_ptr<Model>& model, const std::shared_ptr<Support>& parent,
                   const Support::Param& param);
    // One list of trees per model, appended to `out`.
    static void convertSupport(Supports& out, const StructureLists& supsin, const Models& models,
                               const support::SupportParam& param);
    static void convertSupport(Supports& out, const Structures& structures,
                               const std::shared_ptr<Model>& model,
                               const support::SupportParam& param);
    // The point of the support's centre path at the height of `point`,
    // clamped to the path's ends.
    static qxmesh::Vector3 convertSupportPoint(const std::shared_ptr<Support>& support,
                                               const qxmesh::Vector3& point);

    // Picks for support editing: the nearest of model, support and plate;
    // and a model, falling back to the plate when asked.
    static bool pointPickModelSupport(PickInfo& info, const qxmesh::Vector2& p);
    static bool pointPickModel(PickInfo& info, const qxmesh::Vector2& p, bool plateFallback);
    // A line or pillar support at the pick: the preview, or a support added.
    // True when the preview or the document changed.
    bool addSupport(const PickInfo& info, const support::SupportParam& param, bool preview);

    // Whether a tower foot of width `size` at `position` reaches out of the
    // usable plate (by more than 0.001), and whether it lies wholly outside.
    static bool isPrimeTowerOutofFrame(const qxmesh::Vector2& position, float size, bool& fullyOut);

    const ModelManipulation& modelManipulation() const { return *m_modelManipulation; }
    const CutPlane& cutPlane() const { return *m_cutPlane; }

    // Places the plane (sized to the picked models' box), shows it and
    // attaches it to the scene. A plane without a direction, or nothing
    // picked, is refused: the old one stays as it was.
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
    // Settles the parts of a cut moved apart by +-offset among the scene's
    // other models (graph/src/CutPartsPlacement.h).
    CutPlacement placeCutPartsApart(const Models& parts, const Models& sources,
                                    const qxmesh::Vector3& offset,
                                    const qxmesh::Vector3& normal) const;
    // The plate point under a viewport point, and whether a tower of `param`
    // may stand there; `fullyOut` when its base lies wholly off the plate.
    static qxmesh::Vector2 towerPosition(int x, int y);
    static PrimeTowerSpot towerSpot(const qxmesh::Vector2& position, const PrimeTowerParam& param,
                                    bool& fullyOut);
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
    bool m_supportPreviewEnabled = true;
    PickInfo m_pickInfo; // the press of a support drawn between two points
    // The parameters of the last generation, set on the task thread and
    // taken by addSupport on the GUI thread.
    std::mutex m_generatedMutex;
    std::unique_ptr<support::SupportParam> m_generatedParam;
};

} // namespace graph
