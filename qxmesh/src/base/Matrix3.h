#pragma once

#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {

// 3x3 matrix stored row by row (m[row][col]); acts on column vectors: v' = M v.
class Matrix3 {
public:
    float m[3][3];

    static const Matrix3 zero;
    static const Matrix3 identity;

    Matrix3() = default; // uninitialised, like a plain array: start from a named constant
    constexpr Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                      float m21, float m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

    const float* operator[](int row) const { return m[row]; }
    float* operator[](int row) { return m[row]; }

    Vector3 getColumn(int col) const;
    void setColumn(int col, const Vector3& v);
    void fromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);

    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }
    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& o) const;
    Vector3 operator*(const Vector3& v) const;
    Matrix3 operator*(float s) const;

    Matrix3 transpose() const;
    // Returns false when |det| <= tolerance; out then holds the unscaled adjugate.
    bool inverse(Matrix3& out, float tolerance = 0.001f) const;
    // The inverse, or the unscaled adjugate of a singular matrix.
    Matrix3 inverse(float tolerance = 0.001f) const;
    float determinant() const;

    void orthonormalize();
    void qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const;

    void toAngleAxis(Vector3& axis, float& angle) const;
    void fromAngleAxis(const Vector3& axis, float angle);
    bool toEulerAnglesXYZ(float& xAngle, float& yAngle, float& zAngle) const;
    void fromEulerAnglesXYZ(float xAngle, float yAngle, float zAngle);

    bool hasScale() const;
    // The rotation that turns direction `from` into direction `to`.
    void makeupMatrix(const Vector3& from, const Vector3& to);
};

// Row product v^T M.
Vector3 operator*(const Vector3& v, const Matrix3& m);
Matrix3 operator*(float s, const Matrix3& m);

inline const Matrix3 Matrix3::zero{0, 0, 0, 0, 0, 0, 0, 0, 0};
inline const Matrix3 Matrix3::identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace qxmesh
