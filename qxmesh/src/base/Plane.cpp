/*
 * Plane queries based on the signed distance: side tests for points and boxes, projection of a
 * vector onto the plane, a sample point, normalisation and line intersection. Side codes are 1 for
 * the positive side, 2 for the negative side, 0 for a point exactly on the plane, and 3 for a box
 * that straddles it.
 */
#include "qxmesh/src/base/Plane.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"

#include <cmath>

namespace qxmesh {

int Plane::getSide(const Vector3& point) const {
    const float dist = getDistance(point);
    if (dist > 0.0f)
        return 1;
    if (dist < 0.0f)
        return 2;
    return 0;
}

int Plane::getSide(const AABB& box) const {
    return getSide(box.getCenter(), box.getHalfSize());
}

int Plane::getSide(const Vector3& centre, const Vector3& halfSize) const {
    const float dist = getDistance(centre);
    // reach is the box's half extent along the normal. Example: normal (0,0,1) and half size
    // (1,1,2) give reach 2, so a distance from -2 to 2 inclusive gives 3.
    const float reach = std::fabs(normal.x * halfSize.x) + std::fabs(normal.y * halfSize.y) +
                        std::fabs(normal.z * halfSize.z);
    if (dist < -reach)
        return 2;
    if (dist > reach)
        return 1;
    return 3;
}

Vector3 Plane::projectVector(const Vector3& v) const {
    // Formed through the projection matrix I - n n^T, so that results agree to the
    // last bit wherever projections are compared; v - n (n.v) rounds differently.
    const Vector3& n = normal;
    const Matrix3 projection(1.0f - n.x * n.x, -n.x * n.y, -n.x * n.z, -n.y * n.x, 1.0f - n.y * n.y,
                             -n.y * n.z, -n.z * n.x, -n.z * n.y, 1.0f - n.z * n.z);
    return projection * v;
}

Vector3 Plane::getPointOnPlane() const {
    // Fixes two coordinates at 1 and solves for the one whose normal component exceeds 0.001.
    if (std::fabs(normal.x) > 0.001f)
        return {-(normal.y + normal.z + d) / normal.x, 1.0f, 1.0f};
    if (std::fabs(normal.y) > 0.001f)
        return {1.0f, -(normal.x + normal.z + d) / normal.y, 1.0f};
    return {1.0f, 1.0f, -(normal.x + normal.y + d) / normal.z};
}

float Plane::normalise() {
    const float len = normal.length();
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        normal *= inv;
        d *= inv;
    }
    return len;
}

std::pair<bool, Vector3> Plane::intersectWithLine(const Vector3& p1, const Vector3& p2) const {
    const Vector3 dir = (p2 - p1).normalisedCopy();
    const float denom = normal.dotProduct(dir);
    // Lines within 0.0001 of parallel in the dot product with the unit direction report no hit.
    if (denom > -0.0001f && denom < 0.0001f)
        return {false, Vector3::zero};
    // t is measured along the unit direction from p1. It may be negative or beyond p2, so the
    // whole line is intersected, not just the segment.
    const float t = -getDistance(p1) / denom;
    return {true, p1 + dir * t};
}

} // namespace qxmesh
