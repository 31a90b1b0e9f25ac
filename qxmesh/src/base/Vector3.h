/*
 * Three-component float vector used for points and directions. Arithmetic returns new values and
 * the compound operators modify in place. dotProduct, crossProduct and the length functions supply
 * the geometry, and normalise divides once by the length while leaving zero vectors alone. The
 * axis constants are inline static definitions, so each is a single object shared across
 * translation units.
 */
#pragma once

#include <cmath>

namespace qxmesh {

// A point or direction in space, in millimetres.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static const Vector3 zero;
    static const Vector3 unitX;
    static const Vector3 unitY;
    static const Vector3 unitZ;
    static const Vector3 negativeUnitX;
    static const Vector3 negativeUnitY;
    static const Vector3 negativeUnitZ;
    static const Vector3 unitScale;

    // i must be 0, 1 or 2. Selected by name rather than by indexing past &x,
    // which the language leaves undefined; constant indices fold away.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // The writable form follows the same selection: 0 gives x, 1 gives y, and every other index, 2
    // or not, gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Returns the address of x only.
    const float* ptr() const { return &x; }
    float* ptr() { return &x; }

    // Exact comparison with no tolerance; a NaN component makes a vector unequal to itself.
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Division by zero is not guarded and produces infinities or NaN by float rules.
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    float dotProduct(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed cross product.
    Vector3 crossProduct(const Vector3& o) const {
        // For example, unitX crossed with unitY gives (0·0 − 0·1, 0·0 − 1·0, 1·1 − 0·0) = unitZ;
        // swapping the operands negates the result.
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    // Skips the square root, so it is cheaper when only comparing lengths.
    float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squaredLength()); }

    // Scales to unit length with one reciprocal; a zero vector stays as it is.
    // Returns the old length.
    float normalise() {
        const float len = length();
        // For (3, 4, 0) the length is 5, the reciprocal is 0.2 and the result is (0.6, 0.8, 0),
        // and 5 is returned. A NaN length also fails this test, so NaN vectors are left as they
        // are.
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return len;
    }
    // Normalises a copy, so the caller's vector and a zero vector are returned unchanged in
    // length.
    Vector3 normalisedCopy() const {
        Vector3 v = *this;
        v.normalise();
        return v;
    }
};

// Lets a scalar stand on the left, as in 0.5f * v.
inline Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

inline const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::unitX{1.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::unitY{0.0f, 1.0f, 0.0f};
inline const Vector3 Vector3::unitZ{0.0f, 0.0f, 1.0f};
inline const Vector3 Vector3::negativeUnitX{-1.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::negativeUnitY{0.0f, -1.0f, 0.0f};
inline const Vector3 Vector3::negativeUnitZ{0.0f, 0.0f, -1.0f};
inline const Vector3 Vector3::unitScale{1.0f, 1.0f, 1.0f};

} // namespace qxmesh
