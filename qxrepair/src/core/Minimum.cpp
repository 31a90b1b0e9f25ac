/*
 * Scans indices 1 to count - 1 for the smallest positive value; index 0 is never compared and is
 * returned when nothing qualifies, including when count <= 1.
 */
#include "qxrepair/src/core/Minimum.h"

namespace qxrepair {

int Minimum(const float* values, int count) {
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (values[i] > 0.0f && (best == 0 || values[i] < values[best]))
            best = i;
    return best;
}

} // namespace qxrepair
