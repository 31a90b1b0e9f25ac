#pragma once

namespace graph {

// What the picture-to-relief dialog asks for: the shape and its measures in
// millimetres. Each shape reads only its own fields.
struct AnaglyphParam {
    int type = 0; // 0 plane, 1 tube, 2 canister, 3 lamp, 5 sphere, any other seal
    float width = 0.0f;
    float depth = 0.0f;
    float height = 0.0f;
    float reliefRange = 0.0f; // maximum thickness minus base thickness
    float patternThickness = 0.0f;
    float baseThickness = 0.0f;
    float topSolidThickness = 0.0f;
    float bottomSolidThickness = 0.0f;
    float sampleSpacing = 0.2f; // distance between picture samples
    float topDiameter = 0.0f;
    float bottomDiameter = 0.0f;
    float sphereRadius = 0.0f;
    int mapMode = 0; // how the picture wraps the sphere: 0, 1 or 2
    bool darkerIsThicker = true;
};

} // namespace graph
