/*
 * A ray from an origin along a direction, with getPoint giving its point at parameter t.
 */
#pragma once

#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {}
    // The direction is taken as given, not normalised, so t = 2 lies two direction lengths from
    // the origin.
    Vector3 getPoint(float t) const { return origin + direction * t; }
};

} // namespace qxrepair
