/*
 * Builds a job's drawable layers and its time and filament estimate from parsed layer commands,
 * keeps the preview's view state, and draws the shown layers in steps. setCommands resolves the
 * renderer, creates one layer per non-empty layer of commands, and marks every layer stale for
 * both copies, so each layer's colour data is built the first time it is drawn. Each view change
 * that alters the picture takes a new process-wide revision. Drawing must be bracketed by
 * beginRender and endRender. Those push and pop the OpenGL state and, for the 3.3 renderer, bind
 * the program; renderBuffers can switch to the points program and back within that bracket.
 */
#include "graph/src/GcodeModel.h"

#include "gcode/src/GcodeConsume.h"
#include "gcode/src/SplitGcodeCmdLayer.h"
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/ShaderManager.h"

#include <QMatrix4x4>

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <future>

namespace graph {

namespace {

// Every attribute group: the preview leaves the state as it found it.
constexpr GLbitfield kAllAttributes = 0xFFFFF;

bool multisampled() {
    GLint sampleBuffers = 0;
    // True only when the framebuffer has sample buffers and GL_MULTISAMPLE is enabled;
    // renderBuffers then keeps the geometry stage's boxes.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    return sampleBuffers > 0 && glIsEnabled(GL_MULTISAMPLE);
}

// The largest point the driver draws, in pixels; 1 when it will not say.
float largestPointSize() {
    GLfloat range[2] = {1.0f, 1.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    // The range starts at 1, and an upper bound that is not finite or is below 1 falls back to 1,
    // so pointsFit always compares against a usable size.
    return std::isfinite(range[1]) && range[1] >= 1.0f ? range[1] : 1.0f;
}

} // namespace

unsigned long long GcodeModel::nextRevision() {
    // Atomic, since the member initializer of m_revision calls this while the loader constructs
    // models on its task thread; the first value handed out is 1.
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

GcodeModel::GcodeModel(const std::string& path)
    : m_name(path), m_filePath(path), m_box(qxmesh::AABB::invalid), m_boxFromPaths(true) {}

GcodeModel::GcodeModel(const std::string& path, const qxmesh::AABB& printRange)
    : m_name(path), m_filePath(path), m_box(printRange), m_boxFromPaths(false) {}

GcodeModel::~GcodeModel() {
    clearLayerList();
    m_gcodeConsume.reset();
    if (m_renderer == GcodeLayer::R_DISPLAY_LIST)
        GcodeLayer::destory();
}

void GcodeModel::clearLayerList() {
    m_layers.clear();
}

void GcodeModel::setCommands(const std::vector<LayerCommand>& layers, const GTimeParam& param,
                             bool compute, float time, float filamentRight, float filamentLeft) {
    clearLayerList();
    m_gcodeConsume.reset();
    // R_AUTO is resolved once here, before initlize creates layers, because each layer is made for
    // m_renderer.
    if (m_renderer == GcodeLayer::R_AUTO)
        m_renderer = GcodeLayer::availableRenderer();
    try {
        // The estimate reads the records only: it runs beside the split and
        // the layers' paths, which read them too. Where no thread is to be
        // had it runs when asked for, below. Should the layers fail, the
        // future's end waits for the estimate before the records can go.
        std::future<std::unique_ptr<GcodeConsume>> estimate;
        if (compute) {
            estimate = std::async(std::launch::async | std::launch::deferred, [&layers, &param] {
                return std::make_unique<GcodeConsume>(layers, param);
            });
        }
        initlize(layers);
        if (m_boxFromPaths)
            calcAABB();
        // get() waits for the estimate and rethrows any exception it threw, which the handler
        // below then passes on.
        if (compute)
            m_gcodeConsume = estimate.get();
        else
            m_gcodeConsume = std::make_unique<GcodeConsume>(time, filamentLeft, filamentRight);
        // The height range is read from the commands as given, not from the split layers.
        calcHeightRange(layers);
    } catch (...) {
        // After a failure the model has no layers and no estimate; the stale flags and the
        // revision keep their old values.
        clearLayerList();
        m_gcodeConsume.reset();
        throw;
    }
    for (std::vector<char>& stale : m_stale)
        stale.assign(m_layers.size(), 1);
    m_revision = nextRevision();
}

void GcodeModel::initlize(const std::vector<LayerCommand>& layers) {
    // A file without layer markers is one run; it is drawn from the layers
    // its heights give.
    std::vector<LayerCommand> split;
    // Only a file of exactly one layer with one run is split; when the split yields nothing, the
    // commands are used as given.
    if (layers.size() == 1 && layers[0].size() == 1)
        SplitGcodeCmdLayer().splitCmds(layers[0][0].commands, split);
    const std::vector<LayerCommand>& source = split.empty() ? layers : split;

    int extruder = getInitExtruder(source);
    // previous, hasPrevious and extruder carry over from layer to layer, so each layer's first
    // path starts where the last one ended.
    G1Command previous;
    bool hasPrevious = false;
    m_layers.reserve(source.size());
    for (const LayerCommand& runs : source) {
        // Empty layers are skipped, so a model layer's index can be lower than its index in the
        // source.
        if (runs.empty())
            continue;
        m_layers.emplace_back(GcodeLayer::newGcodeLayer(m_renderer));
        m_layers.back()->addPathCommands(runs, previous, hasPrevious, extruder,
                                         m_commentValue.filamentArea0,
                                         m_commentValue.filamentArea1);
    }
    // All layers are shown after loading.
    m_currentLayer = layerCount();
}

void GcodeModel::calcAABB() {
    // With no layers the box stays invalid.
    m_box = qxmesh::AABB::invalid;
    for (const auto& layer : m_layers)
        layer->mergeAABB(m_box);
}

void GcodeModel::calcHeightRange(const std::vector<LayerCommand>& layers) {
    // Without any run the minimum stays FLT_MAX and the maximum stays -FLT_MAX.
    m_minHeight = FLT_MAX;
    m_maxHeight = -FLT_MAX;
    for (const LayerCommand& runs : layers) {
        for (const PathCommand& run : runs) {
            m_minHeight = std::min(m_minHeight, run.height);
            m_maxHeight = std::max(m_maxHeight, run.height);
        }
    }
}

int GcodeModel::getInitExtruder(const std::vector<LayerCommand>& layers) {
    for (const LayerCommand& runs : layers) {
        for (const PathCommand& run : runs) {
            for (const GcodeCommand& command : run.commands) {
                if (command.isG1() || command.isSetExtruder())
                    return command.extruder();
            }
        }
    }
    return 2;
}

void GcodeModel::setCurrentLayer(int count) {
    // With 5 layers: -1 gives 5, 10 gives 5, and 0 shows none.
    m_currentLayer = count < 0 ? layerCount() : std::min(count, layerCount());
}

float GcodeModel::getCurrentHeight() const {
    if (m_currentLayer < 1 || m_currentLayer > layerCount())
        return 0.0f;
    // m_currentLayer counts layers, so the top shown layer is at index m_currentLayer - 1.
    return m_layers[m_currentLayer - 1]->topZ();
}

int GcodeModel::getCurrentLayerItemCount() const {
    return getLayerItemCnt(m_currentLayer - 1);
}

int GcodeModel::getLayerItemCnt(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return 0;
    return m_layers[layer]->itemCount();
}

void GcodeModel::setCurrentLayerItem(int count) {
    const int items = getCurrentLayerItemCount();
    // With 8 items: 3 keeps 3, while 8, 12 or -1 give 8, which means all steps are shown.
    m_currentItem = count >= 0 && count < items ? count : items;
}

int GcodeModel::shownSteps() const {
    return m_currentItem >= getCurrentLayerItemCount() ? -1 : m_currentItem;
}

void GcodeModel::setRenderMode(GcodeRenderMode mode) {
    if (mode == m_renderMode)
        return;
    m_renderMode = mode;
    // Only the first copy goes stale, because updateLayer always colours the second copy by
    // extruder.
    m_stale[0].assign(m_layers.size(), 1);
    m_revision = nextRevision();
}

const GcodeLayer* GcodeModel::currentStep(int& item) const {
    if (m_layers.empty())
        return nullptr;
    // With no layer shown, the marker stands before the first step of the bottom layer.
    if (m_currentLayer < 1) {
        item = -1;
        return m_layers.front().get();
    }
    if (m_currentLayer <= layerCount()) {
        item = m_currentItem - 1;
        return m_layers[m_currentLayer - 1].get();
    }
    // m_currentLayer is above the count only when the layers were rebuilt smaller; the end of the
    // last layer is used then.
    item = m_layers.back()->itemCount() - 1;
    return m_layers.back().get();
}

void GcodeModel::getCurrentPos(qxmesh::Vector3& position) const {
    int item = 0;
    if (const GcodeLayer* layer = currentStep(item))
        layer->getEndPos(item, position);
    else
        position = qxmesh::Vector3(FLT_MAX, FLT_MAX, FLT_MAX);
}

int GcodeModel::getCurrentExtruder() const {
    int item = 0;
    const GcodeLayer* layer = currentStep(item);
    // 2 matches the default of getInitExtruder.
    return layer ? layer->getExtruder(item) : 2;
}

void GcodeModel::getGcodeText(int layer, int item, std::string& text, int& line) const {
    if (layer < 0 || layer >= layerCount())
        return;
    m_layers[layer]->getGcodeText(item, text, line);
}

float GcodeModel::getTimeConsume() const {
    assert(m_gcodeConsume && "m_gcodeConsume");
    return m_gcodeConsume->getTimeConsume();
}

float GcodeModel::getExtrusionConsume(int extruder) const {
    assert(m_gcodeConsume && "m_gcodeConsume");
    return m_gcodeConsume->getExtrusionConsume(extruder);
}

void GcodeModel::render(float alpha, bool secondCopy) {
    int next = 0;
    renderSteps(alpha, secondCopy, next, nullptr);
}

int GcodeModel::firstShown() const {
    // In current-layer-only mode drawing starts at the top shown layer; 0 layers shown clamps to
    // index 0.
    return m_currentLayerOnly ? std::max(m_currentLayer - 1, 0) : 0;
}

void GcodeModel::updateLayer(int layer, bool secondCopy) {
    std::vector<char>& stale = m_stale[secondCopy ? 1 : 0];
    // A layer with no flag, or whose data is current, is left alone.
    if (size_t(layer) >= stale.size() || !stale[size_t(layer)])
        return;
    // The second copy is always coloured by extruder.
    m_layers[size_t(layer)]->update(secondCopy ? GRM_EXTRUDER : m_renderMode, secondCopy);
    stale[size_t(layer)] = 0;
}

bool GcodeModel::renderSteps(float alpha, bool secondCopy, int& next,
                             const std::function<bool()>& enough) {
    GcodeLayer::initialize(m_renderer);
    const int last = std::min(m_currentLayer, layerCount());
    // The start is raised to the first shown layer, so a caller passing 0 skips layers hidden by
    // current-layer-only mode.
    next = std::max(next, firstShown());
    if (next >= last)
        return true;
    beginRender(alpha);
    // Every renderer other than R_BUFFER_3_3 draws through each layer's own render call.
    const bool lists = m_renderer != GcodeLayer::R_BUFFER_3_3;
    // Layers of the 3.3 renderer need the program; without it they would
    // draw bare points, and there is nothing to draw.
    if (!lists && !m_programBound) {
        endRender();
        // next is set to last, so the caller treats the drawing as complete and does not retry it.
        next = last;
        return true;
    }
    {
        while (next < last) {
            int end = next;
            // Whole layers are added until their paths reach kStepPaths, and each step takes at
            // least one layer: with 15000 paths per layer, a step takes two layers.
            for (int paths = 0; end < last && paths < kStepPaths; ++end)
                paths += m_layers[size_t(end)]->pathTotal();
            for (int i = next; i < end; ++i) {
                updateLayer(i, false);
                if (secondCopy)
                    updateLayer(i, true);
            }
            if (lists) {
                for (int i = next; i < end; ++i) {
                    m_layers[size_t(i)]->render(m_renderMode, m_retractionVisible, m_travelVisible,
                                                stepsShown(i), secondCopy);
                }
            } else {
                renderBuffers(next, end, alpha, secondCopy);
            }
            next = end;
            // enough is asked only when layers remain; a stop leaves next at the first layer not
            // drawn.
            if (next < last && enough && enough())
                break;
        }
    }
    endRender();
    return next >= last;
}

int GcodeModel::stepsShown(int layer) const {
    // Only the top shown layer is cut to m_currentItem steps.
    return layer == m_currentLayer - 1 ? m_currentItem : -1;
}

void GcodeModel::renderBuffers(int first, int last, float alpha, bool secondCopy) {
    auto layer = [&](int i) { return static_cast<GcodeLayer_3_3*>(m_layers[i].get()); };
    // Short opaque extrusions are drawn as points where the view lets every
    // point of the layer cover its box; the rest by "Gcode 3.3". A
    // multisampled view keeps the geometry stage's boxes: a point's pixel
    // is either in or out, so the boxes' edges would lose their smoothing.
    std::vector<char> asPoints(size_t(std::max(last, 0)), 0);
    ShaderManager* shaders = ShaderManager::instance();
    // Points are tried only for opaque drawing (alpha at least 0.999), without multisampling, and
    // with the points program ready.
    if (alpha >= 0.999f && !multisampled() && shaders->gcodePointShaderReady() && first < last) {
        const GcodeShaderParam& param = m_shaderParam;
        // The matrices come from glGetFloatv in column-major order and QMatrix4x4 reads a float
        // array row by row, so each is transposed back; constData() then yields the column-major
        // projection times view that pointsFit expects.
        const QMatrix4x4 toClip = QMatrix4x4(param.projectMatrix).transposed() *
                                  QMatrix4x4(param.viewMatrix).transposed();
        const float maxPointSize = largestPointSize();
        bool any = false;
        for (int i = first; i < last; ++i) {
            asPoints[size_t(i)] = layer(i)->pointsFit(toClip.constData(), param.viewport[2],
                                                      param.viewport[3], maxPointSize);
            any = any || asPoints[size_t(i)];
        }
        if (any && shaders->useGcodePointShader(param)) {
            for (int i = first; i < last; ++i) {
                if (asPoints[size_t(i)])
                    layer(i)->render(GcodeLayer_3_3::PART_POINTS, m_renderMode, stepsShown(i),
                                     secondCopy);
            }
            shaders->unuseGcodePointShader();
            // Back to "Gcode 3.3" for the rest; it binds as it bound before.
            m_programBound = shaders->useGcodeShader(param);
        } else {
            // The points program did not bind, or no layer fits, so every layer draws all of its
            // paths as boxes.
            std::fill(asPoints.begin(), asPoints.end(), 0);
        }
    }
    // The boxes are drawn only if "Gcode 3.3" is bound, including after the rebinding above.
    if (!m_programBound)
        return;
    for (int i = first; i < last; ++i) {
        // A layer whose points were drawn draws only its boxes part here; the others draw every
        // path.
        layer(i)->render(asPoints[size_t(i)] ? GcodeLayer_3_3::PART_BOXES
                                             : GcodeLayer_3_3::PART_ALL,
                         m_renderMode, stepsShown(i), secondCopy);
    }
}

void GcodeModel::readShaderParam(float alpha) {
    GcodeShaderParam& param = m_shaderParam;
    param.showRetraction = m_retractionVisible ? 1 : 0;
    param.showTravel = m_travelVisible ? 1 : 0;
    param.colorAlpha = alpha;
    // The view and projection are read from the fixed-function matrices, so these must be set
    // before beginRender.
    glGetFloatv(GL_MODELVIEW_MATRIX, param.viewMatrix);
    glGetFloatv(GL_PROJECTION_MATRIX, param.projectMatrix);
    glGetIntegerv(GL_VIEWPORT, param.viewport);
    ColorManager::instance()->gcodeColors(m_renderMode, param.colors);
}

void GcodeModel::beginRender(float alpha) {
    // Popped by endRender; every beginRender must be paired with one.
    glPushAttrib(kAllAttributes);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    // Alpha below 0.999 blends without writing depth, so translucent paths do not hide one
    // another.
    if (alpha - 1.0f < -0.001f) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
    }
    // Cleared at each beginRender, so a failed bind in one drawing is not carried into the next.
    m_programBound = false;
    if (m_renderer == GcodeLayer::R_BUFFER_3_3) {
        readShaderParam(alpha);
        m_programBound = ShaderManager::instance()->useGcodeShader(m_shaderParam);
    } else {
        // The display-list path pushes the client array state here; endRender pops it.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
    }
}

void GcodeModel::endRender() {
    if (m_renderer == GcodeLayer::R_BUFFER_3_3) {
        if (m_programBound)
            ShaderManager::instance()->unuseGcodeShader();
        m_programBound = false;
    } else {
        glPopClientAttrib();
    }
    glPopAttrib();
}

} // namespace graph
