#pragma once

#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {

// origin + t * direction; the direction need not have unit length.
class Ray {
public:
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_) {}

    Vector3 getPoint(float t) const { return origin + direction * t; }
};

} // namespace qxmesh
