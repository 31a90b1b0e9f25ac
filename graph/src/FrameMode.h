#pragma once

namespace graph {

// How the plate is printed: once, or twice side by side (the second copy
// mirrored in X in mirror mode).
enum FrameMode {
    FM_NORMAL = 0,
    FM_DUPLICATE = 1,
    FM_MIRROR = 2,
};

} // namespace graph
