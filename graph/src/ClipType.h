#pragma once

namespace graph {

// Clipping of a drawn model at a height.
enum ClipType {
    CT_NONE = 0,  // draw everything
    CT_BELOW = 1, // hide what lies below the height
    CT_ABOVE = 2, // hide what lies at or above the height
};

} // namespace graph
