/*
 * Declares the concrete overrides of the material manager interface, one setter and usually one
 * getter for each colour role. Setters take the four components as red, green, blue, alpha, and
 * most of them return a bool. Getters return nothing and write the same four components back
 * through references. The model and support roles are also keyed by extruder, so each extruder has
 * its own normal, picked, hover and picked-hover colour.
 */
#pragma once

#include "graph/src/MaterialManager.h"

namespace graph {

// Color appears below only by reference, so a declaration without its definition is enough here.
struct Color;

// The material manager over the colour table. It has no state of its own:
// every value lives in the table, so all material managers see and change
// the same colours. Nothing is redrawn here; drawing reads the table at the
// next frame.
class MaterialManagerImpl : public MaterialManager {
public:
    // Model colours come in four states per extruder: plain, picked, hover and picked-hover. Each
    // state has its own setter and getter pair.
    bool setModelColor(const ExtruderType& extruder, float r, float g, float b, float a) override;
    void getModelColor(const ExtruderType& extruder, float& r, float& g, float& b,
                       float& a) override;
    bool setPickedModelColor(const ExtruderType& extruder, float r, float g, float b,
                             float a) override;
    void getPickedModelColor(const ExtruderType& extruder, float& r, float& g, float& b,
                             float& a) override;
    bool setModelHoverColor(const ExtruderType& extruder, float r, float g, float b,
                            float a) override;
    void getModelHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                            float& a) override;
    bool setPickedModelHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                  float a) override;
    void getPickedModelHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                  float& a) override;
    // The outline, steep, floor-touch and error colours take no extruder, so there is one colour
    // per role whatever the extruder.
    bool setModelOutlineColor(float r, float g, float b, float a) override;
    void getModelOutlineColor(float& r, float& g, float& b, float& a) override;
    bool setSteepSurfaceColor(float r, float g, float b, float a) override;
    void getSteepSurfaceColor(float& r, float& g, float& b, float& a) override;
    bool setTouchFloorSurfaceColor(float r, float g, float b, float a) override;
    void getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) override;
    bool setModelErrorColor(float r, float g, float b, float a) override;
    void getModelErrorColor(float& r, float& g, float& b, float& a) override;
    bool setSupportColor(const ExtruderType& extruder, float r, float g, float b, float a) override;
    void getSupportColor(const ExtruderType& extruder, float& r, float& g, float& b,
                         float& a) override;
    bool setPickedSupportColor(const ExtruderType& extruder, float r, float g, float b,
                               float a) override;
    void getPickedSupportColor(const ExtruderType& extruder, float& r, float& g, float& b,
                               float& a) override;
    bool setSupportHoverColor(const ExtruderType& extruder, float r, float g, float b,
                              float a) override;
    void getSupportHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                              float& a) override;
    bool setPickedSupportHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                    float a) override;
    void getPickedSupportHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                    float& a) override;
    bool setSupportPreviewColor(float r, float g, float b, float a) override;
    void getSupportPreviewColor(float& r, float& g, float& b, float& a) override;
    bool setSupportPreviewErrorColor(float r, float g, float b, float a) override;
    void getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) override;
    // This takes a radius rather than a colour, and no matching getter is declared.
    bool setRotationBallRadius(float radius) override;
    bool setCutPlaneColor(float r, float g, float b, float a) override;
    void getCutPlaneColor(float& r, float& g, float& b, float& a) override;
    bool setCutPlanePickedColor(float r, float g, float b, float a) override;
    void getCutPlanePickedColor(float& r, float& g, float& b, float& a) override;
    // This setter, setModelCurrentColor, setGcodeLayerHeightRange and setBackgroundColor return
    // void, so the caller gets no result to check.
    void setModelGraudalLayerColors(const std::vector<GradualLayer>& layers) override;
    void setModelCurrentColor(float r, float g, float b, float a) override;
    void getModelCurrentColor(float& r, float& g, float& b, float& a) override;
    // This takes a height range, minimum then maximum, not a colour.
    void setGcodeLayerHeightRange(float minHeight, float maxHeight) override;
    // This takes two full colours, the first with suffix 1 and the second with suffix 2, eight
    // components in all.
    void setBackgroundColor(float r1, float g1, float b1, float a1, float r2, float g2, float b2,
                            float a2) override;

    // The four components of a colour, in the order red, green, blue, alpha.
    static void getColorComponent(float& r, float& g, float& b, float& a, const Color& color);
};

} // namespace graph
