/*
 * Two-component float vector with value semantics. The binary operators return new values and the
 * compound forms change this one in place. normalise scales by one reciprocal of the length and
 * leaves a zero vector untouched. The named constants are inline definitions, so each one is a
 * single object shared across translation units.
 */
#pragma once

#include <cmath>

namespace qxmesh {

// A point or direction in the plane, in millimetres.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 unitX;
    static const Vector2 unitY;
    static const Vector2 negativeUnitX;
    static const Vector2 negativeUnitY;
    static const Vector2 unitScale;

    // Index 0 gives x and every other index gives y, so 1, 5 and -1 all read y.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    // Exact float comparison: a vector holding NaN never equals itself, and 0.1f + 0.2f may differ
    // from 0.3f.
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No zero check is made, so dividing by 0 follows float rules and yields infinities or NaN.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    float dotProduct(const Vector2& o) const { return x * o.x + y * o.y; }
    float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }

    // Scales to unit length; a zero vector stays as it is. Returns the old length.
    float normalise() {
        const float len = length();
        // This test is false for zero and for NaN lengths, so such vectors are left unchanged and
        // the returned length shows which case occurred. For (3, 4) the length is 5 and the vector
        // becomes (0.6, 0.8).
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv;
            y *= inv;
        }
        return len;
    }
    // Works on a copy, so the original keeps its length and a zero vector comes back as zero.
    Vector2 normalisedCopy() const {
        Vector2 v = *this;
        v.normalise();
        return v;
    }
};

// Lets a scalar stand on the left, as in 2 * v.
inline Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

inline const Vector2 Vector2::zero{0.0f, 0.0f};
inline const Vector2 Vector2::unitX{1.0f, 0.0f};
inline const Vector2 Vector2::unitY{0.0f, 1.0f};
inline const Vector2 Vector2::negativeUnitX{-1.0f, 0.0f};
inline const Vector2 Vector2::negativeUnitY{0.0f, -1.0f};
inline const Vector2 Vector2::unitScale{1.0f, 1.0f};

} // namespace qxmesh
