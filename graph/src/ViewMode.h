#pragma once

namespace graph {

// The preset views of the 3-D view; a double click on a face of the build
// volume picks the one that looks at that face.
enum ViewMode : int {
    VM_HOME = 0,
    VM_TOP = 1,
    VM_BOTTOM = 2,
    VM_FRONT = 3,
    VM_BACK = 4,
    VM_LEFT = 5,
    VM_RIGHT = 6,
};

} // namespace graph
