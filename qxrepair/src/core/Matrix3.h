/*
 * Declares Matrix3, a public row-major 3x3 float array with arithmetic, inversion,
 * orthonormalisation, QDU decomposition and rotation conversions; free operators cover scalar
 * times matrix and row vector times matrix.
 */
#pragma once

#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

// A 3x3 matrix, row after row (m[r][c]), multiplying column vectors.
class Matrix3 {
public:
    // m[r][c] is row r, column c; matrix times vector treats the vector as a column.
    float m[3][3];

    Matrix3(); // identity
    Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
            float m22);

    static const Matrix3 ZERO;
    static const Matrix3 IDENTITY;

    // Returns a pointer to the row, so M[r][c] indexes the same cell as M.m[r][c].
    float* operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }

    Vector3 GetColumn(int iCol) const;
    void SetColumn(int iCol, const Vector3& v);
    void FromAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }
    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& o) const;
    Matrix3 operator*(float s) const;
    Vector3 operator*(const Vector3& v) const;

    Matrix3 Transpose() const;
    float Determinant() const;
    // out = adjugate; false (out unscaled) when |det| <= tolerance.
    bool Inverse(Matrix3& out, float tolerance = 1e-6f) const;
    // Returns the inverse; when |det| <= tolerance it returns the unscaled adjugate instead.
    Matrix3 Inverse(float tolerance = 1e-6f) const;
    void Orthonormalize();
    // Splits this into Q * diag(D) * U, where Q is orthonormal with a non-negative determinant and
    // U is unit upper triangular with shears (xy, xz, yz).
    void QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const;
    void ToAngleAxis(Vector3& axis, float& angle) const;
    void FromAngleAxis(const Vector3& axis, float angle);
    // Returns false at gimbal lock, where z is forced to 0.
    bool ToEulerAnglesXYZ(float& x, float& y, float& z) const;
    void FromEulerAnglesXYZ(float x, float y, float z);
};

Matrix3 operator*(float s, const Matrix3& m);
// Row vector times matrix.
Vector3 operator*(const Vector3& v, const Matrix3& m);

} // namespace qxrepair
