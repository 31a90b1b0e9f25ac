#pragma once

namespace graph {

// What the scene is used for; the user interface's mode has the same values.
enum RenderMode : int {
    RM_MODEL_EDIT = 0,
    RM_GCODE_PREVIEW = 1,
    RM_SUPPORT_EDIT = 2,
    RM_PRIME_TOWER_EDIT = 3,
};

} // namespace graph
