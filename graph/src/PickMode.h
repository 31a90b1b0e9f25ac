#pragma once

namespace graph {

// How a new pick combines with the selection.
enum PickMode {
    PM_REPLACE = 0, // a new object replaces the list; a picked one leaves it unchanged
    PM_TOGGLE = 1,  // a picked object is unpicked, another one added
    PM_ADD = 2,     // added, never removed
};

} // namespace graph
