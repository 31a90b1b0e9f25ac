#pragma once

#include "qxrepair/src/core/Matrix3.h"
#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

// A 4x4 matrix, row after row, translation in m[0..2][3]; points transform as
// column vectors with the fourth row as homogeneous divisor.
class Matrix4 {
public:
    float m[4][4];

    Matrix4(); // identity
    Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
            float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33);

    static const Matrix4 IDENTITY;

    float* operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }

    bool operator==(const Matrix4& o) const;
    Matrix4 operator*(const Matrix4& o) const;
    // Point transform with the homogeneous divide.
    Vector3 operator*(const Vector3& v) const;

    bool isAffine() const { return m[3][0] == 0 && m[3][1] == 0 && m[3][2] == 0 && m[3][3] == 1; }
    Matrix3 upper3x3() const;
    Matrix4 transpose() const;
    Matrix4 adjoint() const;
    float determinant() const;
    Matrix4 inverse() const;
    Matrix4 inverseAffine() const;
    void decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const;
    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& orientation);
    static Matrix4 lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};

} // namespace qxrepair
