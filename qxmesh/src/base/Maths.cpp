#include "qxmesh/src/base/Maths.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Triangle.h"

#include <cassert>
#include <cmath>

namespace qxmesh {

const float Math::pi = 3.1415927f;
const float Math::twoPi = 6.2831855f;
const float Math::halfPi = 1.5707964f;
const float Math::deg2Rad = 0.017453292f;
const float Math::rad2Deg = 57.295776f;

Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n = (b - a).crossProduct(c - b);
    n.normalise();
    return n;
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box) {
    const Vector3& o = ray.origin;
    const Vector3& r = ray.direction;
    const Vector3& lo = box.min;
    const Vector3& hi = box.max;

    if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z)
        return {true, 0.0f};

    bool hit = false;
    float best = 0.0f;
    // Faces in the order min x, max x, min y, max y, min z, max z; a later face
    // wins only with a strictly smaller t.
    for (int axis = 0; axis < 3; ++axis) {
        const int a1 = (axis + 1) % 3;
        const int a2 = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            float t;
            if (side == 0) {
                if (!(o[axis] <= lo[axis] && r[axis] > 0.0f))
                    continue;
                t = (lo[axis] - o[axis]) / r[axis];
            } else {
                if (!(o[axis] >= hi[axis] && r[axis] < 0.0f))
                    continue;
                t = (hi[axis] - o[axis]) / r[axis];
            }
            if (!(t >= 0.0f))
                continue;
            const Vector3 p = ray.getPoint(t);
            if (p[a1] >= lo[a1] && p[a1] <= hi[a1] && p[a2] >= lo[a2] && p[a2] <= hi[a2] &&
                (!hit || t < best)) {
                hit = true;
                best = t;
            }
        }
    }
    return {hit, best};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& centre, float radius) {
    const Vector3& r = ray.direction;
    const float rr = r.dotProduct(r);
    // A ray without a direction has no line to meet the sphere with.
    if (!(rr > 0.0f))
        return {false, 0.0f};
    const Vector3 v = centre - ray.origin;
    if (v.crossProduct(r).squaredLength() - radius * radius > 0.001f)
        return {false, 0.0f};
    return {true, v.dotProduct(r) / rr};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& triangle) {
    return intersects(ray, triangle.vertices[0], triangle.vertices[1], triangle.vertices[2]);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                        const Vector3& c) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = ray.direction.crossProduct(e2);
    float det = e1.dotProduct(p);
    Vector3 s;
    if (det > 0.0f) {
        s = ray.origin - a;
    } else {
        s = a - ray.origin;
        det = -det;
    }
    if (!(det >= 0.000001f))
        return {false, 0.0f};

    const float u = s.dotProduct(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    const Vector3 q = s.crossProduct(e1);
    const float v = ray.direction.dotProduct(q);
    if (v < 0.0f || u + v > det)
        return {false, 0.0f};
    // Both sides and both directions count: a negative t is behind the origin.
    return {true, e2.dotProduct(q) / det};
}

namespace {

// Whether the circle reaches the open segment a-b; foot is then the foot of
// the perpendicular from the centre.
bool circleReachesSegment(const Vector2& centre, float radius, const Vector2& a, const Vector2& b,
                          Vector2& foot) {
    const Vector2 e = b - a;
    const Vector2 pa = centre - a;
    const float k = pa.dotProduct(e);
    const float ee = e.squaredLength();
    if (k > 0.0f && ee > k && (pa.squaredLength() - radius * radius) * ee <= k * k) {
        const Vector2 unit = e.normalisedCopy();
        foot = a + unit * pa.dotProduct(unit);
        return true;
    }
    return false;
}

bool cornerInCircle(const Vector2& centre, float radius, const Vector2& corner) {
    return (centre - corner).squaredLength() - radius * radius <= 0.0f;
}

} // namespace

std::pair<bool, Vector3> Math::intersects(const Vector2& centre, float radius, const Vector3& a,
                                          const Vector3& b, const Vector3& c) {
    const std::pair<bool, Vector2> hit =
        intersects(centre, radius, Vector2(a.x, a.y), Vector2(b.x, b.y), Vector2(c.x, c.y));
    if (!hit.first)
        return {false, Vector3::zero};
    const Vector2& h = hit.second;
    if (std::fabs(b.z - a.z) <= 0.001f && std::fabs(c.z - a.z) <= 0.001f)
        return {true, Vector3(h.x, h.y, a.z)};

    const Vector3* high = a.z > b.z ? &a : &b;
    if (c.z > high->z)
        high = &c;
    const Vector3* low = a.z < b.z ? &a : &b;
    if (c.z < low->z)
        low = &c;
    const Vector2 lowXY(low->x, low->y);
    const float run = (Vector2(high->x, high->y) - lowXY).length();
    // A vertical face (highest corner straight above the lowest) has no
    // horizontal run to interpolate over; its top is where a probe lands.
    const float z = run > 0.0f ? low->z + (high->z - low->z) / run * (h - lowXY).length() : high->z;
    return {true, Vector3(h.x, h.y, z)};
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b, const Vector2& c) {
    for (const Vector2* corner : {&a, &b, &c})
        if (cornerInCircle(centre, radius, *corner))
            return {true, *corner};

    // Centre inside (counter-clockwise corners): on the inner side of every edge.
    const Vector2 e1 = b - a, e2 = c - b, e3 = a - c;
    const Vector2 c1 = centre - a, c2 = centre - b, c3 = centre - c;
    if (e1.y * c1.x - e1.x * c1.y <= 0.0f && e2.y * c2.x - e2.x * c2.y <= 0.0f &&
        e3.y * c3.x - e3.x * c3.y <= 0.0f)
        return {true, centre};

    Vector2 foot;
    if (circleReachesSegment(centre, radius, a, b, foot) ||
        circleReachesSegment(centre, radius, b, c, foot) ||
        circleReachesSegment(centre, radius, c, a, foot))
        return {true, foot};
    return {false, Vector2::zero};
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b) {
    if (cornerInCircle(centre, radius, a))
        return {true, a};
    if (cornerInCircle(centre, radius, b))
        return {true, b};
    Vector2 foot;
    if (circleReachesSegment(centre, radius, a, b, foot))
        return {true, foot};
    return {false, Vector2::zero};
}

bool Math::isPointInCircle(const Vector2& centre, float radius, const Vector2& point) {
    return (point - centre).squaredLength() <= radius * radius;
}

void Math::decomposeMatrix(const Matrix4& matrix, Vector3& position, Vector3& scale,
                           Vector3& rotation) {
    Matrix3 orientation = Matrix3::identity;
    matrix.decomposition(position, scale, orientation);
    Vector3 axis;
    float angle = 0.0f;
    orientation.toAngleAxis(axis, angle);
    rotation = axis * (angle * rad2Deg);
}

void Math::split(std::vector<Vector2>& points, const Vector2& a, const Vector2& b,
                 float separation) {
    assert(separation > 0.0f && "sep > 0.0f");
    points.clear();
    Vector2 d = b - a;
    const float length2 = d.squaredLength();
    d.normalise();
    // Also covers NaN and an infinite length, which would never end the walk.
    if (!(separation > 0.0f) || !(length2 >= separation * separation) || std::isinf(length2))
        return;

    for (float t = separation; !(length2 < t * t);) {
        points.push_back(a + d * t);
        const float next = t + separation;
        // Far from a, the step can vanish in single precision: stop rather than repeat t.
        if (!(next > t))
            break;
        t = next;
    }
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this many decades every float mantissa has over- or underflowed.
const int kMaxExponent = 100;

// 10^k and 10^-k in single precision for k = 0..32.
const float kPow10[] = {1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,
                        1e9f,  1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f,
                        1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f, 1e26f,
                        1e27f, 1e28f, 1e29f, 1e30f, 1e31f, 1e32f};
const float kPow10Neg[] = {1e0f,   1e-1f,  1e-2f,  1e-3f,  1e-4f,  1e-5f,  1e-6f,  1e-7f,  1e-8f,
                           1e-9f,  1e-10f, 1e-11f, 1e-12f, 1e-13f, 1e-14f, 1e-15f, 1e-16f, 1e-17f,
                           1e-18f, 1e-19f, 1e-20f, 1e-21f, 1e-22f, 1e-23f, 1e-24f, 1e-25f, 1e-26f,
                           1e-27f, 1e-28f, 1e-29f, 1e-30f, 1e-31f, 1e-32f};
const int kTableMax = 32;

// Skips blanks and an optional sign, as both the number and its exponent begin.
const char* skipBlanksAndSign(const char* s, bool& negative) {
    while (isBlank(*s))
        ++s;
    negative = *s == '-';
    if (*s == '+' || *s == '-')
        ++s;
    return s;
}

} // namespace

float Math::atof(const char* text) {
    bool negative;
    const char* s = skipBlanksAndSign(text, negative);

    float value = 0.0f;
    while (isDigit(*s)) {
        value = value * 10.0f + static_cast<float>(*s - '0');
        ++s;
    }
    if (*s == '.') {
        ++s;
        float weight = 0.1f;
        while (isDigit(*s)) {
            value += static_cast<float>(*s - '0') * weight;
            weight *= 0.1f;
            ++s;
        }
    }

    if (*s == 'e' || *s == 'E') {
        // The exponent is read like atoi: blanks, a sign, digits. A run of
        // digits longer than any float can use saturates instead of overflowing.
        bool negativeExp;
        s = skipBlanksAndSign(s + 1, negativeExp);
        int exponent = 0;
        while (isDigit(*s)) {
            if (exponent < kMaxExponent)
                exponent = exponent * 10 + (*s - '0');
            ++s;
        }
        if (exponent > kMaxExponent)
            exponent = kMaxExponent;

        // At most four table steps; overflow gives infinity, underflow zero.
        const float* table = negativeExp ? kPow10Neg : kPow10;
        while (exponent > kTableMax) {
            value *= table[kTableMax];
            exponent -= kTableMax;
        }
        value *= table[exponent];
    }

    return negative ? -value : value;
}

} // namespace qxmesh
