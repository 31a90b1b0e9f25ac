#pragma once

namespace qxrepair {

// Index of the smallest value above 0 among indices 1 to count - 1 (the first
// on ties); 0 when there is none.
int Minimum(const float* values, int count);

} // namespace qxrepair
