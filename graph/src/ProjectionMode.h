/*
 * Two projection kinds with fixed integer values 0 and 1.
 */
#pragma once

namespace graph {

enum ProjectionMode : int {
    PJ_PERSPECTIVE = 0,
    PJ_ORTHOGRAPHIC = 1,
};

} // namespace graph
