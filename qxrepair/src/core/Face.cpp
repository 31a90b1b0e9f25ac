#include "qxrepair/src/core/Face.h"

#include <stdexcept>

namespace qxrepair {

const Vector3& Face::position(int k) const {
    const uint32_t index = static_cast<uint32_t>(v[k]);
    if (!coords || index >= coords->size())
        throw std::out_of_range("Face: vertex id beyond the coordinates");
    return (*coords)[index];
}

void Face::calNormal() {
    const Vector3& p0 = position(0);
    const Vector3& p1 = position(1);
    const Vector3& p2 = position(2);
    normal = (p1 - p0).crossProduct(p2 - p0);
    normal.normalise();
}

void Face::calPerimeter() {
    const Vector3& p0 = position(0);
    const Vector3& p1 = position(1);
    const Vector3& p2 = position(2);
    perimeter = (p1 - p0).length() + (p2 - p1).length() + (p0 - p2).length();
}

} // namespace qxrepair
