#pragma once

#include "graph/src/Color.h"
#include "graph/src/GcodeRenderMode.h"
#include "graph/src/GradualLayer.h"
#include "graph/src/Singleton.h"
#include "graph/src/ThreadOwner.h"

#include <vector>

namespace graph {

// Every colour of the 3-D view in one place, read by the drawing at draw time,
// so a change shows at the next redraw. Extruder arguments are
// graph::ExtruderType values: 1 is the left extruder, every other value the
// other entry (the tower colours also tell 0 apart). Path kinds are
// graph::GcodeStructure values 0..12.
class ColorManager : public Singleton<ColorManager> {
public:
    ColorManager();
    ~ColorManager();
    ColorManager(const ColorManager&) = delete;
    ColorManager& operator=(const ColorManager&) = delete;

    const Color& getModelColor(int extruder) const;
    // Also the prime tower colour of the same extruder entry.
    void setModelColor(int extruder, const Color& color);
    const Color& getPickedModelColor(int extruder) const;
    void setPickedModelColor(int extruder, const Color& color);
    const Color& getModelHoverColor(int extruder) const;
    void setModelHoverColor(int extruder, const Color& color);
    const Color& getPickedModelHoverColor(int extruder) const;
    void setPickedModelHoverColor(int extruder, const Color& color);
    const Color& getSupportColor(int extruder) const;
    void setSupportColor(int extruder, const Color& color);
    const Color& getPickedSupportColor(int extruder) const;
    void setPickedSupportColor(int extruder, const Color& color);
    const Color& getSupportHoverColor(int extruder) const;
    void setSupportHoverColor(int extruder, const Color& color);
    const Color& getPickedSupportHoverColor(int extruder) const;
    void setPickedSupportHoverColor(int extruder, const Color& color);
    // The model or support colour of the extruder for a pick and hover state.
    const Color& modelStateColor(int extruder, bool picked, bool hover) const;
    const Color& supportStateColor(int extruder, bool picked, bool hover) const;

    const Color& getModelOutlineColor() const;
    void setModelOutlineColor(const Color& color);
    const Color& getSteepSurfaceColor() const;
    void setSteepSurfaceColor(const Color& color);
    const Color& getTouchFloorSurfaceColor() const;
    void setTouchFloorSurfaceColor(const Color& color);
    const Color& getModelErrorColor() const;
    void setModelErrorColor(const Color& color);
    const Color& getCutPlaneColor() const;
    void setCutPlaneColor(const Color& color);
    const Color& getCutPlanePickedColor() const;
    void setCutPlanePickedColor(const Color& color);
    const Color& getSupportPreviewColor() const;
    void setSupportPreviewColor(const Color& color);
    const Color& getSupportPreviewErrorColor() const;
    void setSupportPreviewErrorColor(const Color& color);
    const Color& modelCurrentColorForSupport() const;
    void setModelCurrentColorForSupport(const Color& color);

    const Color& towerColor(int extruder) const;
    const Color& towerEditColor(int extruder) const;
    const Color& towerHoverColor(int extruder) const;

    // Tube radius of the rotation rings, also added to their radius.
    float getRotationBallRadius() const { return m_rotationBallRadius; }
    void setRotationBallRadius(float radius) { m_rotationBallRadius = radius; }

    // The current-height line drawn across models; graph::FLOAT_MIN as the
    // height means no line.
    void setModelCurrentHeightColor(float height, const Color& color);
    void modelCurrentHeightColor(float& height, Color& color) const;

    void setBackgroundColor(const Color& first, const Color& second);
    void getBackgroundColor(Color& first, Color& second) const;

    // Stores the layers and uploads them as the 1-D texture the layer-height
    // program reads; needs the 3-D view's context current.
    void setModelGradualColors(const std::vector<GradualLayer>& layers);
    const std::vector<GradualLayer>& modelGradualColors() const { return m_gradualLayers; }
    void generateGradualTexture();
    void deleteGradualTexture();
    // 0 until the first setModelGradualColors.
    unsigned gradualTexture() const { return m_gradualTexture; }

    const Color& gcodeStructureColor(int structure) const;
    const Color& gcodeExtruderColor(int extruder) const;
    // Ramps of the G-code colouring: the last entry whose threshold the value
    // reaches (within 0.001), entry 0 below the first threshold.
    const Color& gcodeSpeedColor(int speed) const;
    int gcodeSpeedColorIndex(int speed) const;
    const Color& gcodeHeightColor(float z) const;
    int gcodeHeightColorIndex(float z) const;
    // 11 height thresholds from minHeight to maxHeight in tenths.
    void setGcodeLayerHeightRange(float minHeight, float maxHeight);
    // The 13 colours of the OpenGL 3.3 G-code program for a colouring.
    void gcodeColors(GcodeRenderMode mode, std::vector<Color>& colors) const;

    static Color makeColor(int r, int g, int b);

    struct SpeedRampEntry {
        int speed;
        Color color;
    };
    struct HeightRampEntry {
        float height;
        Color color;
    };

    // Roles of the colours kept per extruder: [role][0] every other extruder,
    // [role][1] extruder 1.
    enum ExtruderRole {
        ER_MODEL,
        ER_PICKED_MODEL,
        ER_MODEL_HOVER,
        ER_PICKED_MODEL_HOVER,
        ER_SUPPORT,
        ER_PICKED_SUPPORT,
        ER_SUPPORT_HOVER,
        ER_PICKED_SUPPORT_HOVER,
        ER_GCODE_EXTRUDER,
        ER_COUNT
    };
    // Prime tower colours: [role][0] extruder type 0, [1] other, [2] extruder 1.
    enum TowerRole { TR_TOWER, TR_EDIT, TR_HOVER, TR_COUNT };
    enum SingleRole {
        SR_OUTLINE,
        SR_STEEP,
        SR_TOUCH_FLOOR,
        SR_ERROR,
        SR_CUT_PLANE,
        SR_CUT_PLANE_PICKED,
        SR_SUPPORT_PREVIEW,
        SR_SUPPORT_PREVIEW_ERROR,
        SR_CURRENT_HEIGHT,
        SR_CURRENT_FOR_SUPPORT,
        SR_BACKGROUND_FIRST,
        SR_BACKGROUND_SECOND,
        SR_COUNT
    };
    enum { GCODE_STRUCTURE_COUNT = 13, RAMP_SIZE = 11 };

    // Singleton<ColorManager>::instance() runs it: the GUI thread, or a worker under a
    // DocumentLease (graph/THREADS.md).
    void checkAccess() const { m_threads.check("ColorManager"); }

private:
    ThreadOwner m_threads;
    static int extruderSlot(int extruder) { return extruder == 1 ? 1 : 0; }
    static int towerSlot(int extruder) { return extruder == 1 ? 2 : (extruder == 0 ? 0 : 1); }

    Color m_extruderColors[ER_COUNT][2];
    Color m_towerColors[TR_COUNT][3];
    Color m_singleColors[SR_COUNT];
    float m_rotationBallRadius;
    float m_currentHeight;
    unsigned m_gradualTexture = 0;
    std::vector<GradualLayer> m_gradualLayers;
    Color m_gcodeStructureColors[GCODE_STRUCTURE_COUNT];
    std::vector<SpeedRampEntry> m_speedRamp;
    std::vector<HeightRampEntry> m_heightRamp;
};

} // namespace graph
