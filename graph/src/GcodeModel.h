#pragma once

#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeCommand.h"
#include "gcode/src/GcodeCommentValue.h"
#include "graph/src/GcodeLayer.h"
#include "graph/src/GcodeRenderMode.h"
#include "graph/src/GcodeShaderParam.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace graph {

class GcodeConsume;

// A loaded job as the G-code preview shows it: one drawable layer per layer
// of the parsed file, the print-time and filament estimate, the box of the
// job, the settings of its comments, and the view state of the preview (how
// many layers and how many steps of the top layer are shown, whether only
// that layer is, whether travel and retractions are, and the colouring).
//
// The model loader builds it on the task thread without any OpenGL call; the
// scene draws it on the GUI thread, where the layers make their OpenGL
// objects at the first drawing. No lock: once handed to the scene it is used
// on the GUI thread only.
class GcodeModel {
public:
    // The box is computed from the paths.
    explicit GcodeModel(const std::string& path);
    // The box is the print range the file declared.
    GcodeModel(const std::string& path, const qxmesh::AABB& printRange);
    ~GcodeModel();
    GcodeModel(const GcodeModel&) = delete;
    GcodeModel& operator=(const GcodeModel&) = delete;

    void setCommentValue(const GcodeCommentValue& value) { m_commentValue = value; }
    const GcodeCommentValue& commentValue() const { return m_commentValue; }

    // Builds the drawable layers and the estimate. With `compute` false the
    // estimate is the given time (minutes) and filaments (metres); with it
    // true it is planned from the layers' moves with `param`. A file of one
    // unmarked run is drawn from the layers its heights give, while the
    // estimate and the height range come from the run as read. Throws
    // std::bad_alloc with nothing built.
    void setCommands(const std::vector<LayerCommand>& layers, const GTimeParam& param, bool compute,
                     float time, float filamentRight, float filamentLeft);
    void setExtruderSwitchTimes(int count) { m_extruderSwitchTimes = count < 0 ? 0 : count; }
    int extruderSwitchTimes() const { return m_extruderSwitchTimes; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& name() const { return m_name; }
    const std::string& filePath() const { return m_filePath; }
    // The renderer the layers are built for; R_AUTO (the start) takes the
    // one the OpenGL state offers when setCommands runs. Set before it.
    void setRenderer(GcodeLayer::Renderer renderer) { m_renderer = renderer; }
    GcodeLayer::Renderer renderer() const { return m_renderer; }

    // Steps of building.
    void initlize(const std::vector<LayerCommand>& layers);
    void calcAABB();
    void calcHeightRange(const std::vector<LayerCommand>& layers);
    // The extruder of the first move or tool change; 2 without any.
    static int getInitExtruder(const std::vector<LayerCommand>& layers);
    void clearLayerList();

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    const GcodeLayer* layer(int index) const { return m_layers[index].get(); }
    const qxmesh::AABB& aabb() const { return m_box; }
    bool isBoxFromPaths() const { return m_boxFromPaths; }
    void getLayerHeightRange(float& minimum, float& maximum) const {
        minimum = m_minHeight;
        maximum = m_maxHeight;
    }

    // View state. The number of layers shown, counted from the bottom; a
    // negative value shows all.
    void setCurrentLayer(int count);
    int currentLayer() const { return m_currentLayer; }
    // Top z of the top layer shown; 0 when none is.
    float getCurrentHeight() const;
    int getCurrentLayerItemCount() const;
    int getLayerItemCnt(int layer) const;
    // The number of steps of the top layer shown; out of range shows all.
    void setCurrentLayerItem(int count);
    // The index of the last step shown.
    int getCurrentLayerItem() const { return m_currentItem - 1; }
    void setCurrentLayerOnly(bool only) { changeView(m_currentLayerOnly, only); }
    bool isCurrentLayerOnly() const { return m_currentLayerOnly; }
    void setRetractionVisible(bool visible) { changeView(m_retractionVisible, visible); }
    bool isRetractionVisible() const { return m_retractionVisible; }
    void setTravelVisible(bool visible) { changeView(m_travelVisible, visible); }
    bool isTravelVisible() const { return m_travelVisible; }
    // Changes with what the preview draws (the layers, the view state, the
    // colouring) but the layers and steps shown, to a number no other job or
    // state had in this process: a picture drawn at one revision with the
    // same layers and steps shown holds while the revision stays, even for a
    // job that took the place of another in memory.
    unsigned long long revision() const { return m_revision; }
    // The steps of the top layer shown; -1 when all of them are.
    int shownSteps() const;
    void setRenderMode(GcodeRenderMode mode);
    GcodeRenderMode renderMode() const { return m_renderMode; }

    // The nozzle after the last step shown, and its extruder; the scene
    // draws its marker there.
    void getCurrentPos(qxmesh::Vector3& position) const;
    int getCurrentExtruder() const;
    // Nothing is written when the layer or the item does not exist.
    void getGcodeText(int layer, int item, std::string& text, int& line) const;

    // Need setCommands first.
    float getTimeConsume() const;
    float getExtrusionConsume(int extruder) const;
    // Whether the job lays filament with the extruder (an ExtruderType).
    bool usesExtruder(int extruder) const { return getExtrusionConsume(extruder) > 0.0f; }

    // Drawing, on the GUI thread with the view's context current: the first
    // copy with `secondCopy` false, the duplicate print's second copy with it
    // true.
    void render(float alpha, bool secondCopy);
    // Draws the layers shown in steps, from layer `next` on (0 to begin), and
    // asks `enough` after each step whether to stop there; a step is a run of
    // layers of some kStepPaths paths. Leaves `next` where the next call goes
    // on and tells whether every layer shown is drawn. The layers' colour
    // data is made as each is first drawn, so the cost of a step stays that
    // of its paths. A drawing so split gives the picture of one render()
    // where the depth buffer is kept between the calls.
    bool renderSteps(float alpha, bool secondCopy, int& next, const std::function<bool()>& enough);
    static constexpr int kStepPaths = 20000;
    void beginRender(float alpha);
    void endRender();

private:
    // The steps of layer `layer` drawn: those shown of the top layer, all
    // (-1) of the others.
    int stepsShown(int layer) const;
    // The layer of the last step shown and that step's item (-1 before the
    // first); null without layers.
    const GcodeLayer* currentStep(int& item) const;
    // The uniforms of the G-code programs for the current view, into
    // m_shaderParam.
    void readShaderParam(float alpha);
    // The 3.3 renderer's layers first..last - 1, "Gcode 3.3" bound.
    void renderBuffers(int first, int last, float alpha, bool secondCopy);
    // Makes the colour data of the layer for the copy if its colouring changed.
    void updateLayer(int layer, bool secondCopy);
    // The first layer shown and the end of those shown.
    int firstShown() const;
    static unsigned long long nextRevision();
    template <class T>
    void changeView(T& field, T value) {
        if (field != value)
            m_revision = nextRevision();
        field = value;
    }

    std::string m_name;
    std::string m_filePath;
    int m_currentLayer = 0;
    int m_currentItem = 0;
    bool m_currentLayerOnly = false;
    bool m_retractionVisible = false;
    bool m_travelVisible = false;
    std::unique_ptr<GcodeConsume> m_gcodeConsume;
    qxmesh::AABB m_box;
    bool m_boxFromPaths;
    int m_extruderSwitchTimes = 0;
    std::vector<std::unique_ptr<GcodeLayer>> m_layers;
    GcodeCommentValue m_commentValue;
    // Per layer, whether its colour data for each copy is out of date.
    std::vector<char> m_stale[2];
    unsigned long long m_revision = nextRevision();
    GcodeRenderMode m_renderMode = GRM_STRUCTURE;
    float m_minHeight = 0.2f;
    float m_maxHeight = 0.5f;
    GcodeLayer::Renderer m_renderer = GcodeLayer::R_AUTO;
    // How the current drawing began: with the 3.3 program bound, or with
    // the client arrays of the display lists.
    bool m_programBound = false;
    // What the 3.3 renderer's programs were handed for the current drawing.
    GcodeShaderParam m_shaderParam;
};

} // namespace graph
