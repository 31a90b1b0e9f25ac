#pragma once

namespace graph {

// Where a view rotation turns: about its centre in the models' own space, or
// after the current rotation, about the centre in rotated space.
enum RotateSpace : int {
    RTS_WORLD = 0,
    RTS_VIEW = 1,
};

} // namespace graph
