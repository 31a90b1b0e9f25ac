#pragma once

#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {

// 4x4 matrix stored row by row (flat element k is m[k / 4][k % 4]); acts on
// column vectors: p' = M p. The translation sits in m[0][3], m[1][3], m[2][3].
class Matrix4 {
public:
    float m[4][4];

    static const Matrix4 zero;
    static const Matrix4 zeroAffine;
    static const Matrix4 identity;
    static const Matrix4 clipSpace2dToImageSpace;

    Matrix4() = default; // uninitialised, like a plain array: start from a named constant
    constexpr Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                      float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                      float m32, float m33)
        : m{{m00, m01, m02, m03},
            {m10, m11, m12, m13},
            {m20, m21, m22, m23},
            {m30, m31, m32, m33}} {}

    // The move by `offset`.
    static Matrix4 translation(const Vector3& offset) {
        return {1, 0, 0, offset.x, 0, 1, 0, offset.y, 0, 0, 1, offset.z, 0, 0, 0, 1};
    }

    const float* operator[](int row) const { return m[row]; }
    float* operator[](int row) { return m[row]; }

    bool operator==(const Matrix4& o) const;
    bool operator!=(const Matrix4& o) const { return !(*this == o); }

    // As a transform, o is applied first, then this.
    Matrix4 operator*(const Matrix4& o) const;

    // Point transform with the division by w (one reciprocal).
    Vector3 operator*(const Vector3& p) const {
        const float r = 1.0f / (m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3]);
        return {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) * r,
                (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) * r,
                (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) * r};
    }

    bool isAffine() const {
        return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f && m[3][3] == 1.0f;
    }
    Matrix3 extract3x3Matrix() const;

    float determinant() const;
    Matrix4 inverse() const;
    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& orientation);
    // The matrix must be affine.
    void decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const;
    void lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};

inline const Matrix4 Matrix4::zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline const Matrix4 Matrix4::zeroAffine{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
inline const Matrix4 Matrix4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline const Matrix4 Matrix4::clipSpace2dToImageSpace{0.5f, 0, 0, 0.5f, 0, -0.5f, 0, 0.5f,
                                                      0,    0, 1, 0,    0, 0,     0, 1};

} // namespace qxmesh
