#pragma once

namespace graph {

// The user's prime-tower settings, mm.
struct PrimeTowerParam {
    float size = 0.0f;      // outer width
    float baseSize = 0.0f;  // width of the foot
    float thickness = 0.0f; // wall thickness
};

} // namespace graph
