#pragma once

namespace graph {

// The preset cut planes through the centre of the picked models, by normal.
enum CutPlaneType : int {
    CPT_X = 1,
    CPT_Y = 2,
    CPT_Z = 3,
};

} // namespace graph
