#pragma once

#include "graph/src/ExtruderType.h"
#include "graph/src/FrameMode.h"
#include "graph/src/HighlightType.h"
#include "graph/src/PickMode.h"
#include "graph/src/ProjectionMode.h"
#include "graph/src/RenderMode.h"
#include "graph/src/UpdateType.h"
#include "graph/src/ViewMode.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace graph {

class Model;
struct GcodeCommentValue;
struct GcodeId;
struct GcodeInfo;

// What the rest of the program may do with the 3-D scene: set it up, draw
// it, move the view, pick, show a G-code preview, ask for boxes, counts and
// printable-area answers, render thumbnails and set the frame. Every call
// works on the one scene of the program and runs on the GUI thread; calls
// that need the set-up scene (view, drawing, picks, printable area) are
// refused, with a message, before initialize().
//
// Viewport coordinates are pixels of the 3-D view with y counted upwards, as
// OpenGL counts them; lengths are millimetres. The pick calls report through
// `update` what must be redrawn: UT_MODEL the picked models changed,
// UT_SUPPORT the picked supports, any other value but UT_NONE a redraw.
class SceneManager {
public:
    virtual ~SceneManager() = default;

    // Needs the 3-D view's OpenGL context current: builds the frame of the
    // build volume (x, y, z), reads the nozzle mesh, compiles the shader
    // programs and shows the home view.
    virtual void initialize(float x, float y, float z, const std::string& nozzleMeshPath) = 0;
    virtual void destroy() = 0;
    virtual bool setFrameSize(float x, float y, float z) = 0;
    // Switches between model editing, G-code preview, support editing and
    // prime-tower editing; true when a redraw is due.
    virtual bool setRenderMode(const RenderMode& mode, bool separateHistory) = 0;
    virtual RenderMode getRenderMode() = 0;
    // Draws the scene into the current context.
    virtual void render() = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    virtual void setViewMode(const ViewMode& mode) = 0;
    // The preset view looking at the face of the build volume under a
    // double click; false when a model or support is in the way or no face is there.
    virtual bool setViewMode(int x, int y) = 0;
    virtual void yaw(float degrees) = 0;
    virtual void pitch(float degrees) = 0;
    virtual void roll(float degrees) = 0;
    // Pans by the offset between two viewport points, first minus second.
    virtual void translate(float x0, float y0, float x1, float y1) = 0;
    virtual void scale(float factor) = 0;
    virtual void mouseScale(float x, float y, float factor) = 0;
    // True when a redraw is due.
    virtual bool showOutline(bool show) = 0;
    virtual bool showOverhang(bool show) = 0;

    virtual void setPickMode(const PickMode& mode) = 0;
    // `hover`: a mouse move (only the object under the mouse changes)
    // rather than a click (the selection changes).
    virtual bool pointPick(UpdateType& update, int x, int y, bool hover) = 0;
    virtual bool pointPickModel(UpdateType& update, int x, int y, bool hover) = 0;
    virtual bool pointPickFrame(UpdateType& update, int x, int y) = 0;
    virtual bool pickAll(UpdateType& update) = 0;
    virtual bool rectanglePick(UpdateType& update, int x0, int y0, int x1, int y1) = 0;
    // True when something was picked.
    virtual bool clearPickedModels() = 0;
    virtual bool clearPickedSupports() = 0;
    virtual bool clearFramePickedStatus() = 0;
    virtual std::vector<std::shared_ptr<Model>> getPickedModel() = 0;

    virtual void addGcodeModel(const GcodeId& id) = 0;
    // 0 while a G-code model is shown, 1 without one.
    virtual int getGcodeModelType() = 0;
    virtual bool clearGcodeModel() = 0;
    virtual bool getGcodeCommentValues(GcodeCommentValue& out) = 0;
    // The right and the left extruder's material of the shown G-code.
    virtual void getGcodeMaterial(std::string& first, std::string& second) = 0;

    virtual bool hasSlcModel() = 0;
    // Top-level models: a bound group counts once.
    virtual int getModelCount() = 0;
    // The box of the models (the invalid box without models); returns the model count.
    virtual int getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                                float& maxZ, bool withSupports) = 0;
    virtual int getAllSupportAABB(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                                  float& maxZ) = 0;
    // A picture of the models alone, fitted with the margin; false for no models.
    virtual bool getModelImage(QImage& out, int width, int height,
                               const std::vector<std::shared_ptr<Model>>& models, bool withSupports,
                               float margin, bool transparent) = 0;

    // Printable area; `centred` tells whether the box tested stands in the
    // middle of the plate (within 0.5 mm), whatever the result.
    virtual bool isModelInFrame(bool& centred, float sx, float sy, float sz, float mx, float my,
                                float mz) = 0;
    virtual bool isModelInFrame(bool& centred,
                                const std::vector<std::shared_ptr<Model>>& models) = 0;
    virtual bool isGcodeInFrame(bool& centred, const GcodeId& id) = 0;
    virtual bool isGcodeInFrame(bool& centred, const GcodeInfo& info) = 0;
    virtual bool isGcodeInFrame(bool& centred) = 0;
    virtual bool isSupportInFrame(float sx, float sy, float sz, float mx, float my, float mz) = 0;
    virtual bool isModelOnPlatform() = 0;
    virtual bool isModelOnPlatform(const std::vector<std::shared_ptr<Model>>& models) = 0;
    // Whether the models, moved together to the middle of the plate and onto
    // it as "put it on the platform" moves them, would lie in the printable
    // area: false when they are wider, deeper or taller than the machine
    // holds, so that no place makes them fit. False for no models.
    virtual bool isModelFitFrame(const std::vector<std::shared_ptr<Model>>& models) = 0;
    // Whether the models, where they stand but with their lowest point on the
    // plate, lie in the printable area: false when any part of them reaches
    // beyond the plate or above the machine's height. False for no models.
    virtual bool isModelStandingInFrame(const std::vector<std::shared_ptr<Model>>& models) = 0;

    virtual void enableFacetHighlight(bool enable) = 0;
    // Marks the facet under the point (model editing only); false when none.
    virtual bool highlightPickedFacet(float x, float y) = 0;
    // Hides what lies below the height; graph::FLOAT_MIN clears the clipping.
    virtual void setClipPlane(float height) = 0;
    virtual void setModelGradualColorFlag(bool gradual) = 0;
    virtual void setModelCurrentHeightColor(float height, float r, float g, float b) = 0;
    // Direct supports of the top-level models.
    virtual int getSupportCount() = 0;
    virtual float steepAngle() = 0;
    virtual void setSteepAngle(float degrees) = 0;
    virtual ProjectionMode projectionMode() = 0;
    virtual bool setProjectionMode(ProjectionMode mode) = 0;
    virtual void setHighlightType(HighlightType type) = 0;
    virtual void showVisualSlice(bool show) = 0;
    virtual bool isVisualSliceShown() = 0;
    virtual void clearVisualSlice() = 0;
    virtual void setFrameMode(FrameMode mode) = 0;
    virtual FrameMode frameMode() = 0;
    virtual float frameDittoMidSpace() = 0;
    virtual void setFrameDittoMidSpace(float space) = 0;
    virtual float frameExtruderSideSpace() = 0;
    virtual void setFrameExtruderSideSpace(float space) = 0;
    // Two RGBA colours: the floor, then the outline of the build volume.
    virtual void setFrameColor(float* floor, float* frame) = 0;
    virtual bool isPrimeTowerOutofFrame() = 0;
    // The width, depth and height a model printed by `extruder` alone may
    // take and still count as within the printable area: in duplicate and
    // mirror mode each copy's share of the width, less the strip the
    // extruder cannot reach. ET_NONE narrows nothing.
    virtual void usableFrameSize(ExtruderType extruder, float& x, float& y, float& z) = 0;
    // A visible tower stands on a model's or support's footprint.
    virtual bool isPrimeTowerOnModel() = 0;
    virtual void showPickedFacet(bool show) = 0;
    // One-at-a-time printing: 0 with the models in print order, 1 two models
    // too close, 2 more than one taller than the height limit.
    virtual int sortModels(std::vector<std::shared_ptr<Model>>& models, float& minSpace,
                           float xSpace, float ySpace, float heightLimit) = 0;
    // Exactly these models become the picked ones.
    virtual void setModelSelected(const std::vector<std::shared_ptr<Model>>& models) = 0;
    virtual bool isModelSelected(const std::shared_ptr<Model>& model) = 0;
};

} // namespace graph
