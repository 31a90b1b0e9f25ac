#pragma once

#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <utility>
#include <vector>

namespace qxmesh {

class AABB;
class Matrix4;
class Ray;
class Triangle;

// Stateless geometry functions: face normals, ray and circle tests, segment
// split, matrix decomposition and the fast number parser of the text formats.
class Math {
public:
    static const float pi;
    static const float twoPi;
    static const float halfPi;
    static const float deg2Rad;
    static const float rad2Deg;

    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

    // Ray tests give (hit, t) with the hit point origin + t * direction.
    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& centre, float radius);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& triangle);
    // Two-sided; a triangle behind the origin gives a negative t.
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);

    // Circle tests in the XY plane.
    static std::pair<bool, Vector3> intersects(const Vector2& centre, float radius,
                                               const Vector3& a, const Vector3& b,
                                               const Vector3& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius,
                                               const Vector2& a, const Vector2& b,
                                               const Vector2& c);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius,
                                               const Vector2& a, const Vector2& b);
    static bool isPointInCircle(const Vector2& centre, float radius, const Vector2& point);

    // Position, scale and a rotation vector whose length is the angle in degrees.
    static void decomposeMatrix(const Matrix4& matrix, Vector3& position, Vector3& scale,
                                Vector3& rotation);
    // Points every `separation` from a (excluded) towards b.
    static void split(std::vector<Vector2>& points, const Vector2& a, const Vector2& b,
                      float separation);
    // Fast single-precision parser; never fails, stops at the first misfit.
    static float atof(const char* text);
};

} // namespace qxmesh
