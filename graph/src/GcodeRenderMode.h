#pragma once

namespace graph {

// Colouring of the G-code preview.
enum GcodeRenderMode {
    GRM_STRUCTURE = 0, // by path kind
    GRM_EXTRUDER = 1,
    GRM_HEIGHT = 2, // by the layer thickness of the move's path run
    GRM_SPEED = 3,  // by feed rate
};

} // namespace graph
