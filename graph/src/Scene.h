#pragma once

#include "graph/src/ExtruderType.h"
#include "graph/src/FrameMode.h"
#include "graph/src/HighlightType.h"
#include "graph/src/OwnedPtr.h"
#include "graph/src/RenderMesh.h"
#include "graph/src/RenderMode.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Triangle.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace graph {

class BaseFrame;
class BindModel;
class Camera;
class CutPlane;
class GcodeModel;
class Light;
class MeshModel;
class Model;
class ModelManipulation;
class PrimeTower;
class Support;

// The one 3-D scene of the program (a Singleton<Scene>): the build-plate
// frame, camera, light and G-code preview model it owns, the models it holds
// (which own their supports), two prime towers and a preview tower, and the
// manipulator and cut plane that the editing attaches. It keeps the flags the
// models read when they draw, the render mode and the frame mode with the
// placements of the two printed copies.
class Scene {
public:
    explicit Scene(OwnedPtr<Camera> camera = nullptr);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    // Completes the scene before anything is drawn: the frame of the machine's
    // build volume and the nozzle mesh (none when the file cannot be read).
    void initialize(const qxmesh::Vector3& frameSize, const std::string& nozzlePath);
    // A new build volume: the frame, the copy placements and the towers' errors follow.
    void setFrameSize(const qxmesh::Vector3& size);
    // Two RGBA colours: the floor grid and border, then the volume outline.
    void setFrameColor(const float* floor, const float* frame);
    const RenderMesh& nozzle() const { return m_nozzle; }
    // The view transform; the identity until the camera sets it.
    const qxmesh::Matrix4& viewMatrix() const { return m_viewMatrix; }

    // Drops camera, frame, models and light; a later set-up makes them again.
    void destroy();
    void setCamera(OwnedPtr<Camera> camera);
    Camera* camera() const { return m_camera.get(); }
    // Takes the frame; the scene becomes its scene and the copy placements follow it.
    void addFrame(BaseFrame* frame);
    BaseFrame* baseFrame() const { return m_baseFrame.get(); }
    // Width, depth and height of the build volume; zero without a frame.
    qxmesh::Vector3 frameSize() const;
    void setLight(OwnedPtr<Light> light);
    Light* light() const { return m_light.get(); }
    void setViewPort(int x, int y, int width, int height);
    void getViewport(int* out) const;

    // Models.
    void addModel(std::shared_ptr<Model> model);
    void removeModel(std::shared_ptr<Model> model);
    void clearModel();
    void resetModel(const std::vector<std::shared_ptr<Model>>& models);
    std::vector<std::shared_ptr<Model>> getModels() const { return m_models; }
    // Bound groups replaced by their members.
    std::vector<std::shared_ptr<Model>> allModels() const;
    void bindModel(const std::shared_ptr<BindModel>& group,
                   const std::vector<std::shared_ptr<Model>>& members);
    void unbindModel(const std::shared_ptr<BindModel>& group,
                     const std::vector<std::shared_ptr<Model>>& members);
    qxmesh::AABB getBoundingBox(bool withSupports) const;
    qxmesh::AABB getBoundingBox(const std::vector<std::shared_ptr<Model>>& models,
                                bool withSupports) const;

    // The project-modified state. Virtual so that a test can watch what the
    // document objects report.
    virtual void setDirty(bool dirty);
    bool isDirty() const;
    virtual void needRerender(const UpdateType& type);
    UpdateType updateType() const { return m_updateType; }
    // The drawing pass calls it when it is done.
    void clearUpdateType() { m_updateType = UT_NONE; }
    void needUpdate() { m_viewDirty = true; }
    bool isViewDirty() const { return m_viewDirty; }

    void showOutline(bool show);
    bool isOutlineShown() const { return m_showOutline; }
    void showSteep(bool show);
    bool isSteepShown() const { return m_showSteep; }
    void setSteepAngle(float degrees);
    float steepAngle() const { return m_steepAngle; }
    float steepSinValue() const;
    void enableHighlight(bool enable);
    void setHighlightType(HighlightType type);
    HighlightType highlightType() const { return m_highlightType; }
    void showVisualSlice(bool show);
    bool isVisualSliceShown() const { return m_showVisualSlice; }
    void setGradualColorFlag(bool gradual) { m_gradualColor = gradual; }
    bool gradualColorFlag() const { return m_gradualColor; }
    void enableFacetHighligh(bool enable) { m_facetHighlight = enable; }
    bool isFacetHighlightEnabled() const { return m_facetHighlight; }
    void setDragFlag(bool drag) { m_drag = drag; }
    bool isDrag() const { return m_drag; }
    void setClipHeight(float height) { m_clipHeight = height; }
    float clipHeight() const { return m_clipHeight; }

    // The facet picked for laying flat, and the mesh model it belongs to.
    void setPickedFacet(const qxmesh::Triangle& facet, const std::shared_ptr<MeshModel>& model);
    void showPickedFacet(bool show) { m_pickedFacetShown = show; }
    bool isPickedFacetShown() const { return m_pickedFacetShown; }
    const qxmesh::Triangle& pickedFacet() const { return m_pickedFacet; }
    const std::shared_ptr<MeshModel>& pickedFacetModel() const { return m_pickedFacetModel; }

    // Render mode; `separate` says whether each mode keeps its own undo history.
    void setRenderMode(RenderMode mode, bool separate);
    RenderMode renderMode() const { return m_renderMode; }
    bool isSeparateHistory() const { return m_separateHistory; }

    // Frame mode and the placements of the printed copies.
    void setFrameMode(FrameMode mode);
    FrameMode frameMode() const { return m_frameMode; }
    FrameMode cachedFrameMode() const { return m_cachedFrameMode; }
    void setCachedFrameMode(FrameMode mode) { m_cachedFrameMode = mode; }
    void setFrameDittoMidSpace(float space);
    float dittoMidSpace() const { return m_dittoMidSpace; }
    void setFrameExtruderSideSpace(float space);
    float extruderSideSpace() const { return m_extruderSideSpace; }
    const qxmesh::Matrix4& copyMatrix() const { return m_copyMatrix; }
    const qxmesh::Matrix4& secondCopyMatrix() const { return m_secondCopyMatrix; }
    void updateFrameMatrix();

    // Printable area. The plate is narrowed on one side for each extruder in
    // use (by its side space) and halved for each copy in duplicate and mirror
    // mode; boxes may exceed it by 0.0025 in x and y and 0.005 in z.
    bool isAABBInFrame(const qxmesh::AABB& box, float left, float right) const;
    void getFrameExtruderSideSpaces(const std::vector<std::shared_ptr<Model>>& models, float& left,
                                    float& right) const;
    bool isModelInFrame(const std::vector<std::shared_ptr<Model>>& models,
                        const qxmesh::AABB& box) const;
    bool isPointInFrame(const qxmesh::Vector2& point) const;
    bool isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) const;
    // A visible tower whose foot leaves the plate (by more than 0.001).
    bool isPrimeTowerOutofFrame(const std::shared_ptr<PrimeTower>& tower) const;
    bool isPrimeTowerOutofFrame() const;

    // Prime towers: the second slot for the left extruder, the first for any other value.
    std::shared_ptr<PrimeTower> primeTower(ExtruderType extruder) const;
    std::shared_ptr<PrimeTower> previewPrimeTower() const { return m_previewPrimeTower; }
    void setDoublePrimeTower(bool on);
    bool isDoublePrimeTower() const;

    // The G-code preview model, owned.
    void addGcodeModel(OwnedPtr<GcodeModel> model);
    void clearGcodeModel();
    GcodeModel* gcodeModel() const { return m_gcodeModel.get(); }

    // Thumbnails: the models drawn off the user's view, from a fixed
    // three-quarter view that fits their projection to the fraction `fill` of
    // the picture; transparent pictures keep alpha 0 around the models. Needs
    // a current OpenGL context; the scene's own view is not touched.
    QImage getModelImage(int width, int height, bool withSupports, float fill,
                         const std::vector<std::shared_ptr<Model>>& models, bool transparent);
    // The modelview matrix of that view; the identity for no models.
    qxmesh::Matrix4 getHomeviewMatrixForImage(const std::vector<std::shared_ptr<Model>>& models,
                                              bool withSupports) const;
    void renderModelForImage(const std::vector<std::shared_ptr<Model>>& models);
    void renderSupportForImage(const std::vector<std::shared_ptr<Model>>& models);

    void setPreviewSupport(std::shared_ptr<Support> support) {
        m_previewSupport = std::move(support);
    }
    const std::shared_ptr<Support>& previewSupport() const { return m_previewSupport; }
    CutPlane* cutPlane() const { return m_cutPlane; }
    ModelManipulation* modelManipulation() const { return m_manipulation; }

private:
    void applyModelSettings(Model& model);
    // Half the usable width around a copy's centre.
    float frameHalfWidth() const;

    bool m_dirty = false;
    bool m_showOutline = false;
    bool m_showSteep = false;
    bool m_gradualColor = false;
    bool m_showVisualSlice = false;
    bool m_drag = false;
    float m_clipHeight;
    float m_steepAngle = 45.0f;
    int m_viewport[4] = {0, 0, 800, 600};
    OwnedPtr<Camera> m_camera;
    std::unique_ptr<BaseFrame> m_baseFrame;
    OwnedPtr<Light> m_light;
    OwnedPtr<GcodeModel> m_gcodeModel;
    RenderMesh m_nozzle;
    std::vector<std::shared_ptr<Model>> m_models;
    qxmesh::Matrix4 m_viewMatrix = qxmesh::Matrix4::identity;
    bool m_viewDirty = false;
    ModelManipulation* m_manipulation = nullptr; // attached, not owned
    RenderMode m_renderMode = RM_MODEL_EDIT;
    HighlightType m_highlightType = HT_MODEL_AND_SUPPORT;
    bool m_separateHistory = true;
    std::shared_ptr<Support> m_previewSupport;
    bool m_facetHighlight = false;
    qxmesh::Triangle m_pickedFacet;
    std::shared_ptr<MeshModel> m_pickedFacetModel;
    bool m_pickedFacetShown = false;
    CutPlane* m_cutPlane = nullptr; // attached, not owned
    UpdateType m_updateType = UT_NONE;
    FrameMode m_frameMode = FM_NORMAL;
    FrameMode m_cachedFrameMode = FM_NORMAL;
    float m_dittoMidSpace = 0.0f;
    qxmesh::Matrix4 m_copyMatrix = qxmesh::Matrix4::identity;
    qxmesh::Matrix4 m_secondCopyMatrix = qxmesh::Matrix4::identity;
    float m_extruderSideSpace = 0.0f;
    std::shared_ptr<PrimeTower> m_primeTower;
    std::shared_ptr<PrimeTower> m_secondPrimeTower;
    std::shared_ptr<PrimeTower> m_previewPrimeTower;
};

} // namespace graph
