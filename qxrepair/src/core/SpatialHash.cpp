/*
 * Picks the per-axis cell counts of the grid in SpatialHash.h, so that each axis gets cells in
 * proportion to its length and the total is about one cell per element; each result is a whole
 * number of at least 1, stored as a float.
 */
#include "qxrepair/src/core/SpatialHash.h"

#include <cassert>

namespace qxrepair {

void BestDim(int64_t elems, const float size[3], float dims[3]) {
    assert(elems > 0 && "elems > 0");
    assert(size[0] >= 0.0f && "size[0] >= 0.0");
    assert(size[1] >= 0.0f && "size[1] >= 0.0");
    assert(size[2] >= 0.0f && "size[2] >= 0.0");
    const float diag = std::sqrt(size[0] * size[0] + size[1] * size[1] + size[2] * size[2]);
    // Axes no longer than a ten-thousandth of the diagonal count as flat and keep one cell; for
    // size {10, 10, 0}, eps is about 0.0014, so only x and y are long.
    const double eps = static_cast<double>(diag) * 0.0001;
    const int64_t ncell = elems > 0 ? elems : 1;
    dims[0] = dims[1] = dims[2] = 1;
    int longAxes[3];
    int longCount = 0;
    for (int a = 0; a < 3; ++a) {
        if (static_cast<double>(size[a]) > eps) {
            longAxes[longCount++] = a;
        }
    }
    if (longCount == 3) {
        const float quotient = static_cast<float>(ncell) / (size[0] * size[1] * size[2]);
        const double k = std::pow(static_cast<double>(quotient), 1.0 / 3.0);
        for (int a = 0; a < 3; ++a) {
            dims[a] = std::trunc(static_cast<float>(static_cast<double>(size[a]) * k));
        }
    } else if (longCount == 2) {
        const int a = longAxes[0];
        const int b = longAxes[1];
        const auto n = static_cast<float>(ncell);
        // For 100 elements over {10, 10, 0}: sqrt(100 * 10 / 10) gives 10 cells on each long axis.
        dims[a] = std::trunc(std::sqrt(n * size[a] / size[b]));
        dims[b] = std::trunc(std::sqrt(n * size[b] / size[a]));
    } else if (longCount == 1) {
        dims[longAxes[0]] = static_cast<float>(ncell);
    }
    // Truncation can leave 0, and the negated comparison also catches a NaN; both become one cell.
    for (int a = 0; a < 3; ++a) {
        if (!(dims[a] >= 1.0f)) {
            dims[a] = 1.0f;
        }
    }
}

} // namespace qxrepair
