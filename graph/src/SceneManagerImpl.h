#pragma once

#include "graph/src/SceneManager.h"

#include <memory>

namespace qxmesh {
struct Vector3;
}

namespace graph {

class GcodeModel;
class PrimeTower;
struct PrimeTowerData;

// The scene manager over the scene singleton: each call fetches the scene
// (making it when missing) and forwards, adding what only the manager does:
// the picking rules by render mode, the rotation centre of the picked
// models and the switching of the editing phases.
class SceneManagerImpl : public SceneManager {
public:
    SceneManagerImpl() = default;
    ~SceneManagerImpl() override = default;

    void initialize(float x, float y, float z, const std::string& nozzleMeshPath) override;
    void destroy() override;
    bool setFrameSize(float x, float y, float z) override;
    bool setRenderMode(const RenderMode& mode, bool separateHistory) override;
    RenderMode getRenderMode() override;
    void render() override;
    void setViewport(int x, int y, int width, int height) override;
    void setViewMode(const ViewMode& mode) override;
    bool setViewMode(int x, int y) override;
    void yaw(float degrees) override;
    void pitch(float degrees) override;
    void roll(float degrees) override;
    void translate(float x0, float y0, float x1, float y1) override;
    void scale(float factor) override;
    void mouseScale(float x, float y, float factor) override;
    bool showOutline(bool show) override;
    bool showOverhang(bool show) override;

    void setPickMode(const PickMode& mode) override;
    bool pointPick(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickModel(UpdateType& update, int x, int y, bool hover) override;
    bool pointPickFrame(UpdateType& update, int x, int y) override;
    bool pickAll(UpdateType& update) override;
    bool rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1) override;
    bool clearPickedModels() override;
    bool clearPickedSupports() override;
    bool clearFramePickedStatus() override;
    std::vector<std::shared_ptr<Model>> getPickedModel() override;

    void addGcodeModel(const GcodeId& id) override;
    int getGcodeModelType() override;
    bool clearGcodeModel() override;
    bool getGcodeCommentValues(GcodeCommentValue& out) override;
    void getGcodeMaterial(std::string& first, std::string& second) override;

    bool hasSlcModel() override;
    int getModelCount() override;
    int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                        float& maxZ, bool withSupports) override;
    int getAllSupportAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                          float& maxZ) override;
    bool getModelImage(QImage& out, int width, int height,
                       const std::vector<std::shared_ptr<Model>>& models, bool withSupports,
                       float margin, bool transparent) override;

    bool isModelInFrame(bool& centred, float sx, float sy, float sz, float mx, float my,
                        float mz) override;
    bool isModelInFrame(bool& centred, const std::vector<std::shared_ptr<Model>>& models) override;
    bool isGcodeInFrame(bool& centred, const GcodeId& id) override;
    bool isGcodeInFrame(bool& centred, const GcodeInfo& info) override;
    bool isGcodeInFrame(bool& centred) override;
    bool isSupportInFrame(float sx, float sy, float sz, float mx, float my, float mz) override;
    bool isModelOnPlatform() override;
    bool isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) override;
    bool isModelFitFrame(const std::vector<std::shared_ptr<Model>>& models) override;
    bool isModelStandingInFrame(const std::vector<std::shared_ptr<Model>>& models) override;

    void enableFacetHighlight(bool enable) override;
    bool highlightPickedFacet(float x, float y) override;
    void setClipPlane(float height) override;
    void setModelGradualColorFlag(bool gradual) override;
    void setModelCurrentHeightColor(float height, float r, float g, float b) override;
    int getSupportCount() override;
    float steepAngle() override;
    void setSteepAngle(float degrees) override;
    ProjectionMode projectionMode() override;
    bool setProjectionMode(ProjectionMode mode) override;
    void setHighlightType(HighlightType type) override;
    void showVisualSlice(bool show) override;
    bool isVisualSliceShown() override;
    void clearVisualSlice() override;
    void setFrameMode(FrameMode mode) override;
    FrameMode frameMode() override;
    float frameDittoMidSpace() override;
    void setFrameDittoMidSpace(float space) override;
    float frameExtruderSideSpace() override;
    void setFrameExtruderSideSpace(float space) override;
    void setFrameColor(float* floor, float* frame) override;
    bool isPrimeTowerOutofFrame() override;
    void usableFrameSize(ExtruderType extruder, float& x, float& y, float& z) override;
    bool isPrimeTowerOnModel() override;
    void showPickedFacet(bool show) override;
    int sortModels(std::vector<std::shared_ptr<Model>>& models, float& minSpace, float xSpace,
                   float ySpace, float heightLimit) override;
    void setModelSelected(const std::vector<std::shared_ptr<Model>>& models) override;
    bool isModelSelected(const std::shared_ptr<Model>& model) override;

    bool isInitialized() const { return m_initialize; }
    // Within 0.5 mm of the plate centre in x and y.
    static bool isPointAtCenter(const qxmesh::Vector3& point);
    // Whether the tower differs from its recorded state (exactly; NaN differs).
    static bool isPrimeTowerChanged(const std::shared_ptr<PrimeTower>& tower,
                                    const PrimeTowerData& cached);
    // A rotation centre no farther out than the build volume's diagonal, and
    // the origin for one that is not finite.
    static void normalizeRotateCenter(qxmesh::Vector3& center);

private:
    // Calls that need the set-up scene are refused before initialize(),
    // with a message naming the call.
    bool requireInitialized(const char* function) const;
    // Whether the models lie in the printable area once their lowest point is
    // on the plate and, when `centred`, their middle over the plate's.
    bool isModelPutInFrame(const std::vector<std::shared_ptr<Model>>& models, bool centred);
    bool pointPickModelMode(UpdateType& update, int x, int y, bool hover);
    bool pointPickSupportMode(UpdateType& update, int x, int y, bool hover);
    bool pointPickPrimeTowerMode(UpdateType& update, int x, int y, bool hover);
    bool pickAllModelMode(UpdateType& update);
    bool pickAllSupportMode(UpdateType& update);
    // Fits the rotation rings to the picked models, or hides them when none is picked.
    void updateManipulation();
    // The centre of the picked models, for turning the view about them.
    qxmesh::Vector3 pickedCenter(bool anyFrameMode) const;
    bool isGcodeModelInFrame(bool& centred, const GcodeModel* model);
    // The end of a support or tower editing phase: its net change becomes one
    // command on the model-editing history (none when nothing changed).
    static void foldSupportPhase();
    static void foldPrimeTowerPhase();

    bool m_initialize = false;
};

} // namespace graph
