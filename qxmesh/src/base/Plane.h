#pragma once

#include "qxmesh/src/base/Vector3.h"

#include <utility>

namespace qxmesh {

class AABB;

// Plane normal . p + d = 0; the normal is stored as given.
class Plane {
public:
    Vector3 normal;
    float d = 0.0f;

    Plane() = default;
    Plane(float a, float b, float c, float d_) : normal(a, b, c), d(d_) {}
    Plane(const Vector3& normal_, float d_) : normal(normal_), d(d_) {}
    Plane(const Vector3& normal_, const Vector3& point) { redefine(normal_, point); }
    Plane(const Plane&) = default;
    Plane& operator=(const Plane&) = default;
    virtual ~Plane() = default;

    void redefine(const Vector3& normal_, const Vector3& point) {
        normal = normal_;
        d = -normal_.dotProduct(point);
    }

    float getDistance(const Vector3& point) const { return normal.dotProduct(point) + d; }
    // 0 on the plane (or NaN), 1 positive side, 2 negative side.
    int getSide(const Vector3& point) const;
    // 1 all positive, 2 all negative, 3 the plane cuts the box.
    int getSide(const AABB& box) const;
    int getSide(const Vector3& centre, const Vector3& halfSize) const;
    Vector3 projectVector(const Vector3& v) const;
    Vector3 getPointOnPlane() const;
    float normalise();
    // Infinite line through p1 and p2; (false, 0) when parallel.
    std::pair<bool, Vector3> intersectWithLine(const Vector3& p1, const Vector3& p2) const;
};

} // namespace qxmesh
