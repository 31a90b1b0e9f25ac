#pragma once

namespace graph {

// What a mouse drag in the 3-D view does to the picked models.
enum DraggingMode : int {
    DM_NONE = 0,      // nothing; no manipulator in the scene
    DM_TRANSLATE = 1, // move
    DM_ROTATE = 2,    // turn with the rotation rings
    DM_SCALE = 3,     // resize
    DM_CUT = 4,       // no manipulator; the cut plane is shown
};

} // namespace graph
