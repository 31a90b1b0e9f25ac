#pragma once

#include <cfloat>

namespace graph {

// As a height, FLOAT_MIN means none: no clipping, no current-height line.
constexpr float FLOAT_MIN = -FLT_MAX;
constexpr float FLOAT_MAX = FLT_MAX;

} // namespace graph
