#pragma once

#include "graph/src/ExtruderType.h"
#include "graph/src/GradualLayer.h"

#include <vector>

namespace graph {

// The colour interface of the graph library: colours as four floats (red,
// green, blue, alpha, meant in 0..1 and stored unchanged) in and out of the
// colour table. A setter answers whether the change shows in the current
// scene at once, so that the caller knows whether to redraw. Extruder
// arguments are graph::ExtruderType values: 1 the left extruder's entry,
// anything else the other one. GUI thread.
class MaterialManager {
public:
    virtual ~MaterialManager() = default;

    // True when the scene holds a model.
    virtual bool setModelColor(const ExtruderType& extruder, float r, float g, float b,
                               float a) = 0;
    virtual void getModelColor(const ExtruderType& extruder, float& r, float& g, float& b,
                               float& a) = 0;
    // True when a model is picked.
    virtual bool setPickedModelColor(const ExtruderType& extruder, float r, float g, float b,
                                     float a) = 0;
    virtual void getPickedModelColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                     float& a) = 0;
    // The two hover colours: true when an object is hovered.
    virtual bool setModelHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                    float a) = 0;
    virtual void getModelHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                    float& a) = 0;
    virtual bool setPickedModelHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                          float a) = 0;
    virtual void getPickedModelHoverColor(const ExtruderType& extruder, float& r, float& g,
                                          float& b, float& a) = 0;
    // True when the scene holds a model and shows outlines.
    virtual bool setModelOutlineColor(float r, float g, float b, float a) = 0;
    virtual void getModelOutlineColor(float& r, float& g, float& b, float& a) = 0;
    // True when the scene holds a model and shows steep surfaces.
    virtual bool setSteepSurfaceColor(float r, float g, float b, float a) = 0;
    virtual void getSteepSurfaceColor(float& r, float& g, float& b, float& a) = 0;
    // The next two: true when the scene holds a model.
    virtual bool setTouchFloorSurfaceColor(float r, float g, float b, float a) = 0;
    virtual void getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setModelErrorColor(float r, float g, float b, float a) = 0;
    virtual void getModelErrorColor(float& r, float& g, float& b, float& a) = 0;
    // Support colours always answer true.
    virtual bool setSupportColor(const ExtruderType& extruder, float r, float g, float b,
                                 float a) = 0;
    virtual void getSupportColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                 float& a) = 0;
    virtual bool setPickedSupportColor(const ExtruderType& extruder, float r, float g, float b,
                                       float a) = 0;
    virtual void getPickedSupportColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                       float& a) = 0;
    virtual bool setSupportHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                      float a) = 0;
    virtual void getSupportHoverColor(const ExtruderType& extruder, float& r, float& g, float& b,
                                      float& a) = 0;
    virtual bool setPickedSupportHoverColor(const ExtruderType& extruder, float r, float g, float b,
                                            float a) = 0;
    virtual void getPickedSupportHoverColor(const ExtruderType& extruder, float& r, float& g,
                                            float& b, float& a) = 0;
    virtual bool setSupportPreviewColor(float r, float g, float b, float a) = 0;
    virtual void getSupportPreviewColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSupportPreviewErrorColor(float r, float g, float b, float a) = 0;
    virtual void getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) = 0;
    // True when a manipulator is attached and rotating.
    virtual bool setRotationBallRadius(float radius) = 0;
    // The cut plane's colours: true when the scene has a cut plane.
    virtual bool setCutPlaneColor(float r, float g, float b, float a) = 0;
    virtual void getCutPlaneColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setCutPlanePickedColor(float r, float g, float b, float a) = 0;
    virtual void getCutPlanePickedColor(float& r, float& g, float& b, float& a) = 0;
    // Stores the layers of the layer-height colouring and uploads them; needs
    // the 3-D view's context current.
    virtual void setModelGraudalLayerColors(const std::vector<GradualLayer>& layers) = 0;
    // The current-height colour of support editing.
    virtual void setModelCurrentColor(float r, float g, float b, float a) = 0;
    virtual void getModelCurrentColor(float& r, float& g, float& b, float& a) = 0;
    // The height range of the G-code preview's height colouring.
    virtual void setGcodeLayerHeightRange(float minHeight, float maxHeight) = 0;
    virtual void setBackgroundColor(float r1, float g1, float b1, float a1, float r2, float g2,
                                    float b2, float a2) = 0;
};

} // namespace graph
