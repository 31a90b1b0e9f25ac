/*
 * Gathers the repair's numeric helpers: angle constants, clamped inverse trigonometry, a
 * table-driven sine, an axis-by-axis rotation, a 2D side-of-line test, distances, face normals,
 * ray tests against a box and a triangle, and the breakdown of a transform into position, scale
 * and a rotation in degrees. The sine table is static state shared by every caller; its size,
 * factor and pointers start empty here, and SinTable uses std::sin until a table is present. The
 * other functions keep no state.
 */
#include "qxrepair/src/core/Math.h"

#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Matrix4.h"
#include "qxrepair/src/core/Ray.h"
#include "qxrepair/src/core/Triangle.h"

#include <cmath>
#include <limits>

namespace qxrepair {

const float Math::PI = 3.1415927f;
const float Math::TWO_PI = 6.2831855f;
const float Math::HALF_PI = 1.5707964f;
const float Math::dDeg2Rad = 0.017453292f;
const float Math::dRad2Deg = 57.295776f;
const float Math::LOG2 = 0.6931472f;

int Math::mTrigTableSize = 0;
float Math::mTrigTableFactor = 0.0f;
float* Math::mSinTable = nullptr;
float* Math::mTanTable = nullptr;

float Math::InvSqrt(float x) {
    // Uses the exact square root; x = 0 gives infinity under IEEE float division.
    return 1.0f / std::sqrt(x);
}

bool Math::FloatEqual(float a, float b) {
    // The tolerance is absolute, not scaled by magnitude: 1000.0 equals 1000.00005, and 0.00001
    // equals 0.00009.
    return std::fabs(b - a) <= 1e-4f;
}

float Math::ACos(float x) {
    // Inputs pushed just past ±1 by rounding map to the end angles instead of NaN.
    if (x > -1.0f && x < 1.0f)
        return std::acos(x);
    if (x >= 1.0f)
        return 0.0f;
    return PI; // also for NaN
}

float Math::ASin(float x) {
    if (x > -1.0f && x < 1.0f)
        return std::asin(x);
    if (x >= 1.0f)
        return HALF_PI;
    return -HALF_PI; // also for NaN
}

float Math::SinTable(float x) {
    // Without a table the exact sine stands in rather than reading nothing.
    if (mTrigTableSize <= 0 || !mSinTable)
        return std::sin(x);
    // The remainder is taken before the conversion to int: a large argument
    // would overflow the cast and land on a negative index.
    const float scaled = x >= 0.0f ? x * mTrigTableFactor : -x * mTrigTableFactor;
    if (!std::isfinite(scaled))
        return std::numeric_limits<float>::quiet_NaN();
    // Example: with 8 entries and x * factor = 19.7, fmod gives 3.7 and the cast 3, so index 3;
    // the same magnitude with negative x reads the mirrored slot 8 - 3 - 1 = 4.
    int wrapped = static_cast<int>(std::fmod(double(scaled), double(mTrigTableSize)));
    if (wrapped < 0)
        wrapped += mTrigTableSize;
    const int index = x >= 0.0f ? wrapped : mTrigTableSize - wrapped - 1;
    return mSinTable[index];
}

void Math::RotateVector(const Vector3& v, float degrees, const Vector3& axis, Vector3& out) {
    const float rad = degrees * dDeg2Rad;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    // Turns about x, then y, then z by the same angle for each axis component above 1e-4 in size,
    // ignoring its size and sign; axis (0,0,1) at 90 degrees takes (1,0,0) to about (0,1,0).
    out = v;
    if (std::fabs(axis.x) > 1e-4f) {
        const float y = c * out.y - s * out.z;
        const float z = c * out.z + s * out.y;
        out.y = y;
        out.z = z;
    }
    if (std::fabs(axis.y) > 1e-4f) {
        const float z = c * out.z - s * out.x;
        const float x = c * out.x + s * out.z;
        out.z = z;
        out.x = x;
    }
    if (std::fabs(axis.z) > 1e-4f) {
        const float x = c * out.x - s * out.y;
        const float y = c * out.y + s * out.x;
        out.x = x;
        out.y = y;
    }
}

int Math::PointLineCompare(const Vector2& o, const Vector2& d, const Vector2& p) {
    // k is the 2D cross product of d with p - o; o = (0,0), d = (1,0), p = (0,1) gives k = 1, so a
    // point left of d returns -1 and one right of it 1. The 1e-4 band is not scaled by the length
    // of d.
    const float k = (p.y - o.y) * d.x - (p.x - o.x) * d.y;
    if (std::fabs(k) <= 1e-4f)
        return 0;
    return k > 0.0f ? -1 : 1;
}

float Math::getCosValOfPnts(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The cosine of the angle at b between the directions to a and to c.
    Vector3 u = a - b;
    Vector3 w = c - b;
    u.normalise();
    w.normalise();
    return u.dotProduct(w);
}

float Math::Distance3D(const Vector3& a, const Vector3& b) {
    // The differences and squares are taken in double so large coordinates keep their precision
    // before the root.
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    const double dz = double(a.z) - double(b.z);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Math::Distance2D(const Vector2& a, const Vector2& b) {
    return (a - b).length();
}

Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Unnormalised: (b - a) x (c - b) equals (b - a) x (c - a), so its length is twice the
    // triangle's area and it follows the right-hand rule for the order a, b, c.
    return (b - a).crossProduct(c - b);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box) {
    const Vector3& o = ray.origin;
    const Vector3& d = ray.direction;
    const Vector3& lo = box.getMin();
    const Vector3& hi = box.getMax();

    // An origin strictly inside hits at 0; one on the surface goes through the face tests and is
    // found at t = 0 when the ray points inward.
    if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z)
        return {true, 0.0f};

    bool hit = false;
    float best = 0.0f;
    // Faces in the order x-min, x-max, y-min, y-max, z-min, z-max.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int w = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            const float plane = side == 0 ? lo[axis] : hi[axis];
            // A face is tried only when the origin is on or outside it and the ray moves toward
            // it; the nearest in-bounds crossing wins. Example: box [0,1]^3, origin (-2,0.5,0.5),
            // direction (1,0,0) gives (true, 2).
            const bool facing = side == 0 ? (o[axis] <= plane && d[axis] > 0.0f)
                                          : (o[axis] >= plane && d[axis] < 0.0f);
            if (!facing)
                continue;
            const float t = (plane - o[axis]) / d[axis];
            if (t < 0.0f)
                continue;
            const Vector3 p = o + d * t;
            if (p[u] < lo[u] || p[u] > hi[u] || p[w] < lo[w] || p[w] > hi[w])
                continue;
            if (!hit || t < best) {
                hit = true;
                best = t;
            }
        }
    }
    return {hit, hit ? best : 0.0f};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                        const Vector3& c) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = ray.direction.crossProduct(e2);
    float det = e1.dotProduct(p);
    Vector3 s;
    // Moeller-Trumbore: flipping s together with det makes det positive, so u and v are checked
    // against det without dividing, and t comes out unchanged.
    if (det > 0.0f) {
        s = ray.origin - a;
    } else {
        s = a - ray.origin;
        det = -det;
    }
    // Seen edge-on, or degenerate.
    if (det < 1e-4f)
        return {false, 0.0f};
    const float u = s.dotProduct(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    const Vector3 q = s.crossProduct(e1);
    const float v = ray.direction.dotProduct(q);
    if (v < 0.0f || u + v > det)
        return {false, 0.0f};
    // t is the ray parameter, in units of the direction's length.
    return {true, e2.dotProduct(q) / det};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& triangle) {
    return intersects(ray, triangle.getVertex(0), triangle.getVertex(1), triangle.getVertex(2));
}

void Math::decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation) {
    Matrix3 orientation;
    m.decomposition(position, scale, orientation);
    Vector3 axis;
    float angle = 0.0f;
    orientation.ToAngleAxis(axis, angle);
    // A rotation of angle radians about the axis comes out as the axis scaled by that angle in
    // degrees.
    rotation = axis * angle * dRad2Deg;
}

} // namespace qxrepair
