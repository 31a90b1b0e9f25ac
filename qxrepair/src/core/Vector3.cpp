/*
 * Defines normalise for the three-component vector.
 */
#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

float Vector3::normalise() {
    const float len = length();
    // A zero length leaves the components unscaled but still snapped, and 0 is returned.
    if (len > 0.0f) {
        x /= len;
        y /= len;
        z /= len;
    }
    const float eps = 1e-4f;
    if (std::fabs(x) <= eps)
        x = 0.0f;
    if (std::fabs(y) <= eps)
        y = 0.0f;
    if (std::fabs(z) <= eps)
        z = 0.0f;
    return len;
}

} // namespace qxrepair
