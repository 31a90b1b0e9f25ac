#pragma once

namespace graph {

// What a change asks the next drawing pass to redraw.
enum UpdateType {
    UT_NONE = 0,
    UT_MODEL = 1,
    UT_SUPPORT = 3, // kept as UT_MODEL while models are edited
    UT_ROTATE_RING = 5,
    UT_CUT_PLANE = 6,
    UT_FRAME = 7,
    UT_PRIME_TOWER = 8,
    UT_VIEW = 9, // view, projection, highlight type or render mode
};

} // namespace graph
