#pragma once

namespace graph {

// Where the parts of a cut stand when they were to be moved apart.
enum CutPlacement : int {
    // Apart as the cut moved them, or in place as the caller asked.
    CP_APART = 0,
    // Some parts would have stood in or next to another model, or off the
    // plate: they moved on to free plate space.
    CP_MOVED = 1,
    // The plate had no free space for them apart: all stay where the cut
    // models stood.
    CP_KEPT_IN_PLACE = 2,
};

} // namespace graph
