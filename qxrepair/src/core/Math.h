#pragma once

#include "qxrepair/src/core/Vector2.h"
#include "qxrepair/src/core/Vector3.h"

#include <utility>

namespace qxrepair {

class AABB;
class Matrix4;
class Triangle;
struct Ray;

class Math {
public:
    static const float PI;
    static const float TWO_PI;
    static const float HALF_PI;
    static const float dDeg2Rad;
    static const float dRad2Deg;
    static const float LOG2;

    // Sine table for SinTable; empty until a caller sets it up.
    static int mTrigTableSize;
    static float mTrigTableFactor;
    static float* mSinTable;
    static float* mTanTable;

    static float InvSqrt(float x);
    static bool FloatEqual(float a, float b);
    // acosf inside (-1, 1); 0 at or above 1; PI at or below -1 and for NaN.
    static float ACos(float x);
    // asinf inside (-1, 1); HALF_PI at or above 1; -HALF_PI at or below -1 and for NaN.
    static float ASin(float x);
    static float SinTable(float x);
    static void RotateVector(const Vector3& v, float degrees, const Vector3& axis, Vector3& out);
    // 0 when p lies on the line through o with direction d (within 1e-4),
    // -1 on its left, 1 on its right.
    static int PointLineCompare(const Vector2& o, const Vector2& d, const Vector2& p);
    // Cosine of the angle at b.
    static float getCosValOfPnts(const Vector3& a, const Vector3& b, const Vector3& c);
    static float Distance3D(const Vector3& a, const Vector3& b);
    static float Distance2D(const Vector2& a, const Vector2& b);
    // (b - a) x (c - b), not normalised.
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

    // (hit, distance along the ray).
    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& triangle);

    // rotation = rotation axis scaled by the angle in degrees.
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale,
                                Vector3& rotation);
};

} // namespace qxrepair
