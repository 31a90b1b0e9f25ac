/*
 * Holds the view's colours in fixed arrays filled from the default tables below; setters overwrite
 * entries and getters hand out references. Colours kept per extruder live in
 * m_extruderColors[role][slot]: extruderSlot maps extruder 1 to slot 1 and any other value to slot
 * 0, while prime tower colours use three slots through towerSlot. Most getter and setter pairs are
 * generated by two macros over those arrays. Layer-height colouring goes through a 1-D texture
 * that setModelGradualColors creates on first use and refills, which needs a current GL context.
 * G-code colours come from a structure table and from speed and height ramps searched by
 * rampIndex.
 */
#include "graph/src/ColorManager.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

namespace graph {

namespace {

// No current-height line.
constexpr float kNoHeight = -FLT_MAX;

// Converts 0..255 channels to the 0..1 Color range, opaque; for example, rgb(255, 51, 0) is (1.0,
// 0.2, 0.0, 1.0).
constexpr Color rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// Defaults of the per-extruder colours: other extruders, extruder 1.
const Color kExtruderDefaults[ColorManager::ER_COUNT][2] = {
    {rgb(217, 175, 0), rgb(33, 177, 40)},     // model
    {rgb(255, 255, 117), rgb(112, 255, 143)}, // picked model
    {rgb(244, 224, 37), rgb(8, 222, 103)},    // hovered model
    {rgb(255, 255, 117), rgb(112, 255, 143)}, // picked and hovered model
    {rgb(181, 67, 15), rgb(0, 126, 128)},     // support
    {rgb(255, 130, 74), rgb(4, 199, 198)},    // picked support
    {rgb(241, 96, 31), rgb(13, 162, 179)},    // hovered support
    {rgb(255, 130, 74), rgb(4, 199, 198)},    // picked and hovered support
    {rgb(217, 175, 0), rgb(33, 177, 40)},     // G-code by extruder
};

// Prime towers: extruder type 0, other, extruder 1.
const Color kTowerDefaults[ColorManager::TR_COUNT][3] = {
    {rgb(28, 162, 194), rgb(217, 175, 0), rgb(33, 177, 40)},
    {rgb(7, 94, 143), rgb(181, 67, 15), rgb(0, 126, 128)},
    {rgb(18, 113, 166), rgb(241, 96, 31), rgb(13, 162, 179)},
};

// Rows here and in the two tables above follow the order of the role enums, since the constructor
// copies them by index.
const Color kSingleDefaults[ColorManager::SR_COUNT] = {
    Color(1.0f, 1.0f, 0.0f, 1.0f),   // outline
    Color(0.9f, 0.29f, 0.35f, 1.0f), // steep surface
    Color(0.0f, 0.0f, 1.0f, 1.0f),   // touch floor
    Color(1.0f, 0.0f, 0.0f, 1.0f),   // model error
    Color(0.4f, 0.0f, 0.0f, 0.5f),   // cut plane
    Color(0.75f, 0.0f, 0.0f, 0.5f),  // picked cut plane
    Color(0.0f, 0.7f, 0.0f, 1.0f),   // support preview
    Color(1.0f, 0.0f, 0.0f, 1.0f),   // support preview error
    Color(0.7f, 0.0f, 0.0f, 1.0f),   // current height
    Color(1.0f, 1.0f, 1.0f, 1.0f),   // current height while editing supports
    rgb(37, 40, 51),                 // background, first
    rgb(17, 19, 26),                 // background, second
};

// By graph::GcodeStructure: sparse infill, solid infill, bridge, inner shell,
// outer shell, support, raft, brim, wall, prime tower, travel, retraction, other.
const Color kStructureDefaults[ColorManager::GCODE_STRUCTURE_COUNT] = {
    rgb(255, 213, 16), rgb(244, 115, 0), rgb(244, 0, 0),    rgb(15, 159, 0),    rgb(251, 185, 146),
    rgb(24, 134, 144), rgb(84, 11, 103), rgb(69, 124, 250), rgb(169, 169, 169), rgb(149, 141, 74),
    rgb(31, 20, 141),  rgb(228, 54, 0),  rgb(139, 34, 34),
};

// Shared by the speed and the height ramp.
const Color kRampPalette[ColorManager::RAMP_SIZE] = {
    rgb(0, 95, 225),  rgb(0, 127, 225), rgb(0, 192, 172), rgb(0, 192, 99),
    rgb(0, 192, 0),   rgb(88, 220, 0),  rgb(164, 233, 0), rgb(233, 230, 0),
    rgb(233, 170, 0), rgb(233, 115, 0), rgb(233, 55, 0),
};

// Speeds as the G-code preview stores them (feed rates in mm/min).
const int kSpeedThresholds[ColorManager::RAMP_SIZE] = {60,   900,  1800, 2700, 3600, 4500,
                                                       5400, 6300, 7200, 8100, 10000};

// Scans from the last entry down and returns the first whose threshold the value reaches, allowing
// 0.001 under it. With speed thresholds 60, 900, 1800, 2700 a speed of 2000 gives index 2, and a
// value below every threshold gives 0. Thresholds are expected to rise with the index.
template <class Entry, class Threshold>
int rampIndex(const std::vector<Entry>& ramp, float value, Threshold threshold) {
    for (int i = static_cast<int>(ramp.size()) - 1; i >= 0; --i) {
        if (value - threshold(ramp[i]) >= -0.001f)
            return i;
    }
    return 0;
}

// Float texels keep layer heights above 1 and finer than 1/255; plain RGBA is
// the fallback of a driver without float textures.
GLint gradualTextureFormat() {
    // Without a current context this returns GL_RGBA.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context && (context->format().version() >= qMakePair(3, 0) ||
                    context->hasExtension("GL_ARB_texture_float")))
        return GL_RGBA32F;
    return GL_RGBA;
}

} // namespace

// The speed ramp is sized here and filled below. The height ramp starts empty and gets its 11
// entries from setGcodeLayerHeightRange(0.2, 0.5): 0.2, 0.23 and so on up to 0.47, then 0.5.
ColorManager::ColorManager()
    : m_rotationBallRadius(0.5f), m_currentHeight(kNoHeight), m_speedRamp(RAMP_SIZE),
      m_heightRamp() {
    for (int role = 0; role < ER_COUNT; ++role)
        for (int slot = 0; slot < 2; ++slot)
            m_extruderColors[role][slot] = kExtruderDefaults[role][slot];
    for (int role = 0; role < TR_COUNT; ++role)
        for (int slot = 0; slot < 3; ++slot)
            m_towerColors[role][slot] = kTowerDefaults[role][slot];
    for (int role = 0; role < SR_COUNT; ++role)
        m_singleColors[role] = kSingleDefaults[role];
    for (int i = 0; i < GCODE_STRUCTURE_COUNT; ++i)
        m_gcodeStructureColors[i] = kStructureDefaults[i];
    for (int i = 0; i < RAMP_SIZE; ++i)
        m_speedRamp[i] = SpeedRampEntry{kSpeedThresholds[i], kRampPalette[i]};
    setGcodeLayerHeightRange(0.2f, 0.5f);
}

// The texture belongs to the 3-D view's context, which outlives the table.
ColorManager::~ColorManager() = default;

// Defines a getter and a setter over one extruder role; extruders 0 and 2 share slot 0, so setting
// one changes both.
#define QX_EXTRUDER_COLOR(getter, setter, role)                                                    \
    const Color& ColorManager::getter(int extruder) const {                                        \
        return m_extruderColors[role][extruderSlot(extruder)];                                     \
    }                                                                                              \
    void ColorManager::setter(int extruder, const Color& color) {                                  \
        m_extruderColors[role][extruderSlot(extruder)] = color;                                    \
    }

// ER_MODEL is written out below because its setter also updates the tower; ER_GCODE_EXTRUDER has
// only a getter.
QX_EXTRUDER_COLOR(getPickedModelColor, setPickedModelColor, ER_PICKED_MODEL)
QX_EXTRUDER_COLOR(getModelHoverColor, setModelHoverColor, ER_MODEL_HOVER)
QX_EXTRUDER_COLOR(getPickedModelHoverColor, setPickedModelHoverColor, ER_PICKED_MODEL_HOVER)
QX_EXTRUDER_COLOR(getSupportColor, setSupportColor, ER_SUPPORT)
QX_EXTRUDER_COLOR(getPickedSupportColor, setPickedSupportColor, ER_PICKED_SUPPORT)
QX_EXTRUDER_COLOR(getSupportHoverColor, setSupportHoverColor, ER_SUPPORT_HOVER)
QX_EXTRUDER_COLOR(getPickedSupportHoverColor, setPickedSupportHoverColor, ER_PICKED_SUPPORT_HOVER)
#undef QX_EXTRUDER_COLOR

const Color& ColorManager::getModelColor(int extruder) const {
    return m_extruderColors[ER_MODEL][extruderSlot(extruder)];
}

// setModelColor(2, c) thus also changes what towerColor(2) returns (tower slot 1).
void ColorManager::setModelColor(int extruder, const Color& color) {
    m_extruderColors[ER_MODEL][extruderSlot(extruder)] = color;
    // The tower of the same extruder follows its models; the entry of
    // extruder type 0 keeps its own colour.
    m_towerColors[TR_TOWER][extruder == 1 ? 2 : 1] = color;
}

// picked makes the outer choice and hover picks the variant within it, giving four roles from two
// flags.
const Color& ColorManager::modelStateColor(int extruder, bool picked, bool hover) const {
    const int role = picked ? (hover ? ER_PICKED_MODEL_HOVER : ER_PICKED_MODEL)
                            : (hover ? ER_MODEL_HOVER : ER_MODEL);
    return m_extruderColors[role][extruderSlot(extruder)];
}

const Color& ColorManager::supportStateColor(int extruder, bool picked, bool hover) const {
    const int role = picked ? (hover ? ER_PICKED_SUPPORT_HOVER : ER_PICKED_SUPPORT)
                            : (hover ? ER_SUPPORT_HOVER : ER_SUPPORT);
    return m_extruderColors[role][extruderSlot(extruder)];
}

// Same pattern as the extruder macro, for colours with one value shared by all extruders.
#define QX_SINGLE_COLOR(getter, setter, role)                                                      \
    const Color& ColorManager::getter() const {                                                    \
        return m_singleColors[role];                                                               \
    }                                                                                              \
    void ColorManager::setter(const Color& color) {                                                \
        m_singleColors[role] = color;                                                              \
    }

QX_SINGLE_COLOR(getModelOutlineColor, setModelOutlineColor, SR_OUTLINE)
QX_SINGLE_COLOR(getSteepSurfaceColor, setSteepSurfaceColor, SR_STEEP)
QX_SINGLE_COLOR(getTouchFloorSurfaceColor, setTouchFloorSurfaceColor, SR_TOUCH_FLOOR)
QX_SINGLE_COLOR(getModelErrorColor, setModelErrorColor, SR_ERROR)
QX_SINGLE_COLOR(getCutPlaneColor, setCutPlaneColor, SR_CUT_PLANE)
QX_SINGLE_COLOR(getCutPlanePickedColor, setCutPlanePickedColor, SR_CUT_PLANE_PICKED)
QX_SINGLE_COLOR(getSupportPreviewColor, setSupportPreviewColor, SR_SUPPORT_PREVIEW)
QX_SINGLE_COLOR(getSupportPreviewErrorColor, setSupportPreviewErrorColor, SR_SUPPORT_PREVIEW_ERROR)
QX_SINGLE_COLOR(modelCurrentColorForSupport, setModelCurrentColorForSupport, SR_CURRENT_FOR_SUPPORT)
#undef QX_SINGLE_COLOR

const Color& ColorManager::towerColor(int extruder) const {
    // towerSlot maps 1 to 2, 0 to 0 and any other value to 1.
    return m_towerColors[TR_TOWER][towerSlot(extruder)];
}

const Color& ColorManager::towerEditColor(int extruder) const {
    return m_towerColors[TR_EDIT][towerSlot(extruder)];
}

const Color& ColorManager::towerHoverColor(int extruder) const {
    return m_towerColors[TR_HOVER][towerSlot(extruder)];
}

// The height and its colour are stored as a pair; the constructor starts the height at kNoHeight.
void ColorManager::setModelCurrentHeightColor(float height, const Color& color) {
    m_currentHeight = height;
    m_singleColors[SR_CURRENT_HEIGHT] = color;
}

void ColorManager::modelCurrentHeightColor(float& height, Color& color) const {
    height = m_currentHeight;
    color = m_singleColors[SR_CURRENT_HEIGHT];
}

// The constructor sets both from the last two default entries.
void ColorManager::setBackgroundColor(const Color& first, const Color& second) {
    m_singleColors[SR_BACKGROUND_FIRST] = first;
    m_singleColors[SR_BACKGROUND_SECOND] = second;
}

void ColorManager::getBackgroundColor(Color& first, Color& second) const {
    first = m_singleColors[SR_BACKGROUND_FIRST];
    second = m_singleColors[SR_BACKGROUND_SECOND];
}

// Deleting first means a repeated call replaces the texture rather than leaving the old name
// allocated.
void ColorManager::generateGradualTexture() {
    deleteGradualTexture();
    GLuint name = 0;
    glGenTextures(1, &name);
    m_gradualTexture = name;
    glBindTexture(GL_TEXTURE_1D, name);
    // Clamped, nearest-filtered lookups return one layer's texel exactly instead of blending two
    // neighbouring layers.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ColorManager::deleteGradualTexture() {
    // glIsTexture skips a name that is not a texture in the current context; the member is cleared
    // either way, so the next upload creates a fresh texture.
    if (m_gradualTexture != 0 && glIsTexture(m_gradualTexture)) {
        GLuint name = m_gradualTexture;
        glDeleteTextures(1, &name);
    }
    m_gradualTexture = 0;
}

void ColorManager::setModelGradualColors(const std::vector<GradualLayer>& layers) {
    // Skips self-assignment when modelGradualColors() is passed back to re-upload the same layers.
    if (&layers != &m_gradualLayers)
        m_gradualLayers = layers;
    // The texture is made lazily on the first upload.
    if (m_gradualTexture == 0)
        generateGradualTexture();

    std::vector<float> texels;
    texels.reserve(m_gradualLayers.size() * 4);
    // One RGBA texel per layer: red holds the layer height, alpha the relative height, and green
    // and blue stay zero. Three layers make a texture three texels wide.
    for (const GradualLayer& layer : m_gradualLayers) {
        texels.push_back(layer.layerHeight);
        texels.push_back(0.0f);
        texels.push_back(0.0f);
        texels.push_back(layer.relativeHeight);
    }
    // Bound here rather than relying on the binding left by the creation:
    // another 1-D texture may have been bound since.
    glBindTexture(GL_TEXTURE_1D, m_gradualTexture);
    // With no layers the width is 0 and no data pointer is passed.
    glTexImage1D(GL_TEXTURE_1D, 0, gradualTextureFormat(),
                 static_cast<GLsizei>(m_gradualLayers.size()), 0, GL_RGBA, GL_FLOAT,
                 texels.empty() ? nullptr : texels.data());
}

// structure indexes the 13-entry table directly, so it must be 0..12.
const Color& ColorManager::gcodeStructureColor(int structure) const {
    return m_gcodeStructureColors[structure];
}

const Color& ColorManager::gcodeExtruderColor(int extruder) const {
    return m_extruderColors[ER_GCODE_EXTRUDER][extruderSlot(extruder)];
}

// The int speed and each threshold are compared as floats; 2000 lands on index 2, the 1800 entry.
int ColorManager::gcodeSpeedColorIndex(int speed) const {
    return rampIndex(m_speedRamp, static_cast<float>(speed),
                     [](const SpeedRampEntry& e) { return static_cast<float>(e.speed); });
}

const Color& ColorManager::gcodeSpeedColor(int speed) const {
    return m_speedRamp[gcodeSpeedColorIndex(speed)].color;
}

// With the default range, z = 0.25 reaches 0.23 but not 0.26 and gives index 1; z = 0.2295 also
// gives 1 through the 0.001 allowance.
int ColorManager::gcodeHeightColorIndex(float z) const {
    return rampIndex(m_heightRamp, z, [](const HeightRampEntry& e) { return e.height; });
}

const Color& ColorManager::gcodeHeightColor(float z) const {
    return m_heightRamp[gcodeHeightColorIndex(z)].color;
}

void ColorManager::setGcodeLayerHeightRange(float minHeight, float maxHeight) {
    // The ramp is rebuilt from scratch, so calling this again replaces the old thresholds.
    m_heightRamp.clear();
    // The step is a tenth of the range: entries 0..9 sit at min + i*step, and the last is set to
    // maxHeight itself, so float drift over ten steps cannot leave it short.
    const float step = (maxHeight - minHeight) * 0.1f;
    for (int i = 0; i < RAMP_SIZE - 1; ++i)
        m_heightRamp.push_back(
            HeightRampEntry{minHeight + static_cast<float>(i) * step, kRampPalette[i]});
    m_heightRamp.push_back(HeightRampEntry{maxHeight, kRampPalette[RAMP_SIZE - 1]});
}

void ColorManager::gcodeColors(GcodeRenderMode mode, std::vector<Color>& colors) const {
    // Always 13 entries. resize keeps values already in the vector, so slots a mode does not fill
    // keep the caller's old values, and newly added ones start as white.
    colors.resize(GCODE_STRUCTURE_COUNT);
    switch (mode) {
    case GRM_STRUCTURE:
        for (int i = 0; i < GCODE_STRUCTURE_COUNT; ++i)
            colors[i] = m_gcodeStructureColors[i];
        break;
    case GRM_EXTRUDER:
        // Slot 0 is the entry of every other extruder, slot 1 that of extruder 1.
        colors[0] = m_extruderColors[ER_GCODE_EXTRUDER][0];
        colors[1] = m_extruderColors[ER_GCODE_EXTRUDER][1];
        break;
    case GRM_HEIGHT:
        // Height and speed fill only the first 11 entries from their ramps; entries 11 and 12 are
        // not written.
        for (int i = 0; i < RAMP_SIZE; ++i)
            colors[i] = m_heightRamp[i].color;
        break;
    case GRM_SPEED:
        for (int i = 0; i < RAMP_SIZE; ++i)
            colors[i] = m_speedRamp[i].color;
        break;
    }
}

// Public form of rgb for callers outside this file.
Color ColorManager::makeColor(int r, int g, int b) {
    return rgb(r, g, b);
}

} // namespace graph
