#pragma once

#include "graph/src/Color.h"

#include <vector>

namespace graph {

// What the G-code preview hands to the OpenGL 3.3 G-code program.
struct GcodeShaderParam {
    int showRetraction = 0; // 0 hides retraction marks
    int showTravel = 0;     // 0 hides travel moves
    float colorAlpha = 1.0f;
    float viewMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};    // column-major
    float projectMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // column-major
    std::vector<Color> colors;                    // the 13 colours of the current colouring
    float lightDirection[3] = {1.0f, 1.0f, 1.0f}; // eye space
    int viewport[4] = {0, 0, 1, 1};               // x, y, width, height in pixels
};

} // namespace graph
