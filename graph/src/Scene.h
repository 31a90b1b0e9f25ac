#pragma once

#include "graph/src/ClipType.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/FrameMode.h"
#include "graph/src/HighlightType.h"
#include "graph/src/ModelRenderMode.h"
#include "graph/src/OwnedPtr.h"
#include "graph/src/ProjectionMode.h"
#include "graph/src/RenderMesh.h"
#include "graph/src/RenderMode.h"
#include "graph/src/RotateSpace.h"
#include "graph/src/ThreadOwner.h"
#include "graph/src/UpdateType.h"
#include "graph/src/ViewMode.h"
#include "graph/src/VisualTriangle.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Triangle.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace qxmesh {
class Ray;
}

namespace graph {

class BaseFrame;
class BindModel;
class Camera;
class CutPlane;
class GcodeModel;
struct GcodeInfo;
class Light;
class MeshModel;
class Model;
class ModelManipulation;
class PickInfo;
class PrimeTower;
class Support;

// The one 3-D scene of the program (a Singleton<Scene>): the build-plate
// frame, camera, light and G-code preview model it owns, the models it holds
// (which own their supports), two prime towers and a preview tower, and the
// manipulator and cut plane that the editing attaches. It keeps the flags the
// models read when they draw, the render mode and the frame mode with the
// placements of the two printed copies.
//
// Threads: the scene and the document belong to the GUI thread; a worker
// hands new objects over or reads under a DocumentLease (graph/THREADS.md).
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
    // The view transform V.
    const qxmesh::Matrix4& viewMatrix() const { return getViewMatrix(); }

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

    // The view. The camera stays on the negative y axis; turning, zooming and
    // panning change the view transform V = T * S * R (a scene point is
    // rotated, then scaled, then moved). Conversions to and from the viewport
    // (OpenGL window coordinates, y up, depth 0 at the near plane) use the
    // stored projection and viewport; "scene" means the models' space of the
    // first printed copy, "world" the space after V.
    void setView(const ViewMode& mode);
    // Fits the build volume to `fill` of the view height for the mode.
    void resetScene(const ViewMode& mode, float fill);
    // Camera distance (orthographic) and far plane from the frame's view box.
    void updateCamera();
    // Projection of the current mode, loaded into OpenGL when a context is current.
    void setFrustum();
    const qxmesh::Matrix4& getViewMatrix() const;
    void rotate(const qxmesh::Vector3& degrees, const qxmesh::Vector3& center,
                const RotateSpace& space);
    // Zoom about a point; refused when the frame's view box would leave the
    // zoom limits.
    void scale(float factor, const qxmesh::Vector3& center);
    void mouseScale(float factor, float x, float y);
    // Replaces the zoom, at least 0.2, without the limit test.
    void setScale(float factor, const qxmesh::Vector3& center);
    bool canScale(const qxmesh::Matrix4& scale) const;
    static qxmesh::Matrix4 makeScaleMatrix(const qxmesh::Vector3& factors,
                                           const qxmesh::Vector3& center);
    float scaleFactor() const { return m_scale[0][0]; }
    void translate(const qxmesh::Vector3& delta);
    void setTranslate(const qxmesh::Vector3& translation);
    void setPosition(const qxmesh::Vector3& translation) { setTranslate(translation); }
    const qxmesh::Vector3& viewTranslation() const { return m_translation; }
    const qxmesh::Matrix4& viewRotation() const { return m_rotation; }
    const qxmesh::Matrix4& viewScale() const { return m_scale; }
    void setProjectionMode(ProjectionMode mode);
    ProjectionMode projectionMode() const { return m_projectionMode; }
    float orthoHalfHeight() const { return m_orthoHalfHeight; }
    const double* projectionMatrix() const { return m_projectionMatrix; }
    qxmesh::Matrix4 getCameraMatrix() const;
    // Camera view * V * the first copy's placement.
    qxmesh::Matrix4 getCameraViewMatrix() const;
    qxmesh::Vector3 worldToViewport(const qxmesh::Vector3& point) const;
    qxmesh::Vector3 viewportToWorld(int x, int y, float depth) const;
    // At the depth of the world origin.
    qxmesh::Vector3 viewportToWorld(int x, int y) const;
    qxmesh::Vector3 sceneToViewport(const qxmesh::Vector3& point) const;
    qxmesh::Vector3 viewportToScene(int x, int y, float depth) const;
    // At the depth drawn under the point; over the background, the plate
    // point under it or the depth of the scene origin.
    qxmesh::Vector3 viewportToScene(int x, int y) const;
    // The depth buffer under the point; 1 (background) without a current context.
    float getViewportDepth(int x, int y) const;
    // Where the view ray through the point meets the plane z = height (the
    // far point when it does not cross the plate plane), optionally clamped
    // to the frame's view box, and its distance from the near point.
    qxmesh::Vector3 getPointOnXYPlane(const qxmesh::Vector2& point, float height, bool clamp,
                                      float* distance = nullptr) const;
    // The point of the view ray whose ground projection is nearest to `base`.
    qxmesh::Vector3 getVertical3DPoint(int x, int y, const qxmesh::Vector3& base) const;
    qxmesh::Ray getSceneRay(const qxmesh::Vector2& point) const;

    // The drawing pass, with the 3-D view's context current: background,
    // projection, light, camera and view, then what the render mode shows,
    // once per printed copy; the pending redraw request is done with.
    void render();
    // The pass up to the camera and view transform.
    void beginRender();
    static void renderBackground();
    static void endRender();
    // Models and their supports; in support editing split at the clip height
    // into an opaque part (alpha 1) and a transparent one (alpha below 1).
    void renderModel(const qxmesh::AABB& box, float alpha, ExtruderType extruder);
    void renderModel(ClipType clip, float height, ModelRenderMode mode, const qxmesh::AABB& box,
                     float alpha, ExtruderType extruder);
    void renderSupport(ModelRenderMode mode, const qxmesh::AABB& box);
    void renderPreviewSupport(const qxmesh::AABB& box);
    // The visible towers, as high as the models' box; none without models.
    void renderPrimeTower(const qxmesh::AABB& box, float alpha);
    void renderPreviewPrimeTower(const qxmesh::AABB& box);
    void renderVisualTriangle();
    void renderAABB();
    void renderFrame();
    // The nozzle at the G-code preview's current position.
    void renderNozzle();
    // The scene light, fixed to the eye: call with the modelview at the identity.
    void initLight();
    // The state the scene draws in (depth, lighting, smooth lines, multisampling),
    // with flat or smooth shading.
    static void setDrawingState(bool smoothShading);
    // Multiplies the current OpenGL matrix by the matrix.
    static void transform(const qxmesh::Matrix4& matrix);

    // Picks at a viewport point or in a viewport rectangle. They only find
    // things; the selection is the scene manager's business. Models are hit
    // where their first copy is drawn; ties go to the model added first.
    // The nearest model, or the cut plane when it is strictly nearer; false
    // at once, `info` untouched, without models.
    bool pointPick(PickInfo& info, const qxmesh::Vector2& point);
    // The nearest support of any model, with its model.
    bool pointPickSupport(PickInfo& info, const qxmesh::Vector2& point);
    // The nearer of the two towers, shown or not; models in front are the
    // caller's business.
    bool pointPickPrimeTower(PickInfo& info, const qxmesh::Vector2& point);
    // The face of the build volume under the point, as the preset view that
    // looks at it; `view` is left alone when no face is hit.
    bool pointPickFrame(ViewMode& view, const qxmesh::Vector2& point);
    // A record (the model only) for every model that meets the rectangle.
    bool rectanglePick(std::vector<PickInfo>& picks, const qxmesh::Vector2& corner1,
                       const qxmesh::Vector2& corner2);
    // A record (model and support) for every support that meets it.
    bool rectanglePickSupport(std::vector<PickInfo>& picks, const qxmesh::Vector2& corner1,
                              const qxmesh::Vector2& corner2);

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
    void showPickedFacet(bool show) { m_visualTriangle.setVisible(show); }
    bool isPickedFacetShown() const { return m_visualTriangle.isVisible(); }
    const VisualTriangle& pickedFacet() const { return m_visualTriangle; }
    const std::shared_ptr<MeshModel>& pickedFacetModel() const { return m_visualTriangle.model(); }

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
    // The job's print box, narrowed by the extruders the job uses.
    bool isGcodeInFrame(const GcodeInfo& info) const;
    // The box narrowed by the extruders the preview model uses; false without one.
    bool isGcodeInFrame(const GcodeModel* model, const qxmesh::AABB& box) const;
    bool isPointInFrame(const qxmesh::Vector2& point) const;
    bool isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) const;
    // A visible tower whose foot leaves the plate (by more than 0.001).
    bool isPrimeTowerOutofFrame(const std::shared_ptr<PrimeTower>& tower) const;
    bool isPrimeTowerOutofFrame() const;
    // The room the printable area has for a box printed by the extruders
    // named, as isAABBInFrame counts it: the width each copy has less the
    // strip each extruder cannot reach, the depth and the height.
    qxmesh::Vector3 usableFrameSize(bool leftUsed, bool rightUsed) const;
    // A visible tower whose square (the wider of its foot and its body), grown
    // by a clearance, overlaps the plate footprint of a model or its supports:
    // the tower rises as high as the models, so it would be printed through it.
    bool isPrimeTowerOnModel(const std::shared_ptr<PrimeTower>& tower) const;
    bool isPrimeTowerOnModel() const;
    // The same for a tower `width` wide standing at `position`.
    bool isPrimeTowerOnModel(const qxmesh::Vector2& position, float width) const;
    // Off the plate or on a model: the tower is drawn in the error colour.
    bool isPrimeTowerInError(const std::shared_ptr<PrimeTower>& tower) const;

    // Prime towers: the second slot for the left extruder, the first for any other value.
    std::shared_ptr<PrimeTower> primeTower(ExtruderType extruder) const;
    std::shared_ptr<PrimeTower> previewPrimeTower() const { return m_previewPrimeTower; }
    void setDoublePrimeTower(bool on);
    bool isDoublePrimeTower() const;

    // The G-code preview model, owned.
    void addGcodeModel(std::shared_ptr<GcodeModel> model);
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
    // The cut plane of the cut tool, attached while it is shown; not owned.
    void setCutPlane(CutPlane* plane);
    CutPlane* cutPlane() const { return m_cutPlane; }
    // The manipulator of the mouse drags, attached while a dragging mode is
    // set; not owned. Null detaches the one held.
    void setModelManipulation(ModelManipulation* manipulation);
    ModelManipulation* modelManipulation() const { return m_manipulation; }

    // Singleton<Scene>::instance() runs it: the GUI thread, or a worker under a
    // DocumentLease (graph/THREADS.md).
    void checkAccess() const { m_threads.check("Scene"); }
    // Brings what the models compute on demand (their boxes and their
    // supports') up to date. The GUI thread calls it before a task reads the
    // document under a lease (the task thread's doTask does), so that neither
    // the drawing nor the task writes them while the other reads.
    void prepareForReaders() const;

private:
    ThreadOwner m_threads;
    void applyModelSettings(Model& model);
    // Half the usable width around a copy's centre.
    float frameHalfWidth() const;
    // The side spaces for the extruders in use, and a box tested with them.
    void extruderSideSpaces(bool leftUsed, bool rightUsed, float& left, float& right) const;
    bool isUsedAABBInFrame(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) const;

    bool m_dirty = false;
    bool m_showOutline = false;
    bool m_showSteep = false;
    bool m_gradualColor = false;
    bool m_showVisualSlice = false;
    bool m_drag = false;
    float m_clipHeight;
    float m_steepAngle = 45.0f;
    int m_viewport[4] = {0, 0, 800, 600};
    float m_orthoHalfHeight = 500.0f;
    float m_perspectiveDistance = 0.0f;
    // OpenGL order; the identity until the first projection set-up.
    double m_projectionMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    qxmesh::Vector3 m_translation;
    ProjectionMode m_projectionMode = PJ_PERSPECTIVE;
    qxmesh::Matrix4 m_rotation = qxmesh::Matrix4::identity;
    mutable qxmesh::Matrix4 m_viewMatrix = qxmesh::Matrix4::identity;
    qxmesh::Matrix4 m_scale = qxmesh::Matrix4::identity;
    OwnedPtr<Camera> m_camera;
    std::unique_ptr<BaseFrame> m_baseFrame;
    OwnedPtr<Light> m_light;
    std::shared_ptr<GcodeModel> m_gcodeModel;
    RenderMesh m_nozzle;
    std::vector<std::shared_ptr<Model>> m_models;
    mutable bool m_viewDirty = false;
    ModelManipulation* m_manipulation = nullptr; // attached, not owned
    RenderMode m_renderMode = RM_MODEL_EDIT;
    HighlightType m_highlightType = HT_MODEL_AND_SUPPORT;
    bool m_separateHistory = true;
    std::shared_ptr<Support> m_previewSupport;
    bool m_facetHighlight = false;
    VisualTriangle m_visualTriangle; // hidden until a facet is picked
    CutPlane* m_cutPlane = nullptr;  // attached, not owned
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

// The matrix that lays a unit box along p0 -> p1: `width` across, reaching
// `drop` below the start (not below the plate), 0.2 beyond both ends.
qxmesh::Matrix4 makeTransform(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1, float width,
                              float drop);

} // namespace graph
