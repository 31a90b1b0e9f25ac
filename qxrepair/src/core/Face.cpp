/*
 * Works out a triangle's derived geometry from the shared coordinate array. Both calculations
 * fetch the three corner positions through one helper that checks each vertex id first, so a bad
 * id throws before any coordinate is read.
 */
#include "qxrepair/src/core/Face.h"

#include <stdexcept>

namespace qxrepair {

namespace {

// The three corner positions; throws for a vertex id beyond the coordinates.
void corners(const Face& f, const std::vector<Vector3>& coords, const Vector3* p[3]) {
    for (int k = 0; k < 3; ++k) {
        const uint32_t index = static_cast<uint32_t>(f.v[k]);
        if (index >= coords.size())
            throw std::out_of_range("Face: vertex id beyond the coordinates");
        p[k] = &coords[index];
    }
}

} // namespace

void Face::calNormal(const std::vector<Vector3>& coords) {
    const Vector3* p[3];
    corners(*this, coords, p);
    // The cross product of the two sides leaving corner 0 points along the winding order.
    normal = (*p[1] - *p[0]).crossProduct(*p[2] - *p[0]);
    normal.normalise();
}

void Face::calPerimeter(const std::vector<Vector3>& coords) {
    const Vector3* p[3];
    corners(*this, coords, p);
    perimeter = (*p[1] - *p[0]).length() + (*p[2] - *p[1]).length() + (*p[0] - *p[2]).length();
}

} // namespace qxrepair
