#pragma once

namespace graph {

// Mirror axis.
enum AxisType {
    AT_X = 0,
    AT_Y = 1,
    AT_Z = 2,
};

} // namespace graph
