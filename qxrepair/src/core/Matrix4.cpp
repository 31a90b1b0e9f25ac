/*
 * Implements a 4x4 row-major float matrix whose translation sits in the last column and whose
 * bottom row acts as the homogeneous divisor. The general inverse is the adjoint, built from 3x3
 * minors, scaled by 1/determinant. inverseAffine, decomposition and makeTransform work on affine
 * matrices through the Matrix3 upper block, and lookAt builds a view matrix from eye, target and
 * up.
 */
#include "qxrepair/src/core/Matrix4.h"

#include <cassert>

namespace qxrepair {

// Default construction gives the identity.
const Matrix4 Matrix4::IDENTITY;

Matrix4::Matrix4() : Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) {}

Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                 float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                 float m32, float m33)
    : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}} {}

bool Matrix4::operator==(const Matrix4& o) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c] +
                          m[r][3] * o.m[3][c];
    return out;
}

Vector3 Matrix4::operator*(const Vector3& v) const {
    // Each row is divided by the fourth row's result (not multiplied by its
    // reciprocal, which rounds differently).
    const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
    // For an affine matrix w is 1, so the division leaves the point unchanged apart from the
    // transform.
    Vector3 out;
    for (int r = 0; r < 3; ++r)
        out[r] = (m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3]) / w;
    return out;
}

Matrix3 Matrix4::upper3x3() const {
    return Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

Matrix4 Matrix4::transpose() const {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m[c][r];
    return out;
}

namespace {
// Determinant of the 3x3 minor without row `row` and column `col`.
float minor(const float (&m)[4][4], int row, int col) {
    // r and c hold the three kept indices in ascending order; for example, row 1 gives r = {0, 2,
    // 3}.
    int r[3], c[3];
    for (int i = 0, n = 0; i < 4; ++i)
        if (i != row)
            r[n++] = i;
    for (int i = 0, n = 0; i < 4; ++i)
        if (i != col)
            c[n++] = i;
    return m[r[0]][c[0]] * (m[r[1]][c[1]] * m[r[2]][c[2]] - m[r[1]][c[2]] * m[r[2]][c[1]]) -
           m[r[0]][c[1]] * (m[r[1]][c[0]] * m[r[2]][c[2]] - m[r[1]][c[2]] * m[r[2]][c[0]]) +
           m[r[0]][c[2]] * (m[r[1]][c[0]] * m[r[2]][c[1]] - m[r[1]][c[1]] * m[r[2]][c[0]]);
}
} // namespace

Matrix4 Matrix4::adjoint() const {
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The arguments are swapped (c, r), so out holds the transposed cofactors, which is
            // the adjugate with this * adjugate = det * I.
            const float cofactor = minor(m, c, r);
            out.m[r][c] = ((r + c) % 2 == 0) ? cofactor : -cofactor;
        }
    return out;
}

float Matrix4::determinant() const {
    // Cofactor expansion along row 0, with signs alternating +, -, +, -.
    return m[0][0] * minor(m, 0, 0) - m[0][1] * minor(m, 0, 1) + m[0][2] * minor(m, 0, 2) -
           m[0][3] * minor(m, 0, 3);
}

Matrix4 Matrix4::inverse() const {
    Matrix4 out = adjoint();
    // A^-1 = adjugate / det; the determinant is not checked first.
    const float inv = 1.0f / determinant();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] *= inv;
    return out;
}

Matrix4 Matrix4::inverseAffine() const {
    assert(isAffine());
    Matrix3 r;
    // The inverse of [R t; 0 1] is [R^-1, -R^-1 t; 0 1]; tolerance 0 means only an exactly
    // singular R is rejected.
    upper3x3().Inverse(r, 0.0f);
    const Vector3 t = r * Vector3(m[0][3], m[1][3], m[2][3]);
    return Matrix4(r.m[0][0], r.m[0][1], r.m[0][2], -t.x, r.m[1][0], r.m[1][1], r.m[1][2], -t.y,
                   r.m[2][0], r.m[2][1], r.m[2][2], -t.z, 0, 0, 0, 1);
}

void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const {
    assert(isAffine());
    Vector3 shear;
    // The shear part of QDU is discarded; scale receives D, and orientation receives Q.
    upper3x3().QDUDecomposition(orientation, scale, shear);
    position = Vector3(m[0][3], m[1][3], m[2][3]);
}

void Matrix4::makeTransform(const Vector3& position, const Vector3& scale,
                            const Matrix3& orientation) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m[r][c] = orientation.m[r][c] * scale[c];
        m[r][3] = position[r];
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

Matrix4 Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    // f points from target to eye, s is the right axis and u the up axis; the rows are this basis,
    // and the last column is -basis·eye, so eye maps to the origin and target maps to (0, 0, -|eye
    // - target|).
    Vector3 f = eye - target;
    f.normalise();
    Vector3 s = up.crossProduct(f);
    s.normalise();
    const Vector3 u = f.crossProduct(s);
    return Matrix4(s.x, s.y, s.z, -s.dotProduct(eye), u.x, u.y, u.z, -u.dotProduct(eye), f.x, f.y,
                   f.z, -f.dotProduct(eye), 0, 0, 0, 1);
}

} // namespace qxrepair
