/*
 * Implements a 3x3 float matrix stored row by row in m[r][c], acting on column vectors, along with
 * conversions between rotation forms. The arithmetic operators build each result through the
 * elementwise helper, which fills a fresh matrix one cell at a time. Inverse writes the adjugate
 * and then scales it by 1/det. Orthonormalize and QDUDecomposition both run Gram-Schmidt over the
 * columns using Math::InvSqrt. ToAngleAxis/FromAngleAxis and the XYZ Euler pair convert between
 * rotation matrices and angles in radians.
 */
#include "qxrepair/src/core/Matrix3.h"

#include "qxrepair/src/core/Math.h"

#include <cassert>
#include <cmath>

namespace qxrepair {

const Matrix3 Matrix3::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0);
const Matrix3 Matrix3::IDENTITY(1, 0, 0, 0, 1, 0, 0, 0, 1);

Matrix3::Matrix3() : Matrix3(1, 0, 0, 0, 1, 0, 0, 0, 1) {}

Matrix3::Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                 float m21, float m22)
    : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

Vector3 Matrix3::GetColumn(int iCol) const {
    // The assert checks only the upper bound, so callers must pass 0, 1 or 2.
    assert(iCol < 3);
    return Vector3(m[0][iCol], m[1][iCol], m[2][iCol]);
}

void Matrix3::SetColumn(int iCol, const Vector3& v) {
    assert(iCol < 3);
    m[0][iCol] = v.x;
    m[1][iCol] = v.y;
    m[2][iCol] = v.z;
}

// The three vectors become columns 0, 1 and 2, so FromAxes(a, b, c).GetColumn(1) returns b.
void Matrix3::FromAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
}

// Cells are compared exactly with no tolerance, so -0 equals 0 and a matrix holding NaN never
// equals anything, not even itself.
bool Matrix3::operator==(const Matrix3& o) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

namespace {
// out begins as the identity from the default constructor, but f overwrites all nine cells.
template <typename F>
Matrix3 elementwise(F f) {
    Matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = f(r, c);
    return out;
}
} // namespace

Matrix3 Matrix3::operator+(const Matrix3& o) const {
    return elementwise([&](int r, int c) { return m[r][c] + o.m[r][c]; });
}

Matrix3 Matrix3::operator-(const Matrix3& o) const {
    return elementwise([&](int r, int c) { return m[r][c] - o.m[r][c]; });
}

Matrix3 Matrix3::operator-() const {
    return elementwise([&](int r, int c) { return -m[r][c]; });
}

Matrix3 Matrix3::operator*(const Matrix3& o) const {
    return elementwise([&](int r, int c) {
        // Row r of this is dotted with column c of o, so (A * B) * v equals A * (B * v) for column
        // vectors.
        return m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    });
}

Matrix3 Matrix3::operator*(float s) const {
    return elementwise([&](int r, int c) { return m[r][c] * s; });
}

Matrix3 operator*(float s, const Matrix3& m) {
    return m * s;
}

Vector3 Matrix3::operator*(const Vector3& v) const {
    Vector3 out;
    for (int r = 0; r < 3; ++r)
        out[r] = m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z;
    return out;
}

// Treats v as a row vector, which gives the same result as m.Transpose() * v.
Vector3 operator*(const Vector3& v, const Matrix3& m) {
    Vector3 out;
    for (int c = 0; c < 3; ++c)
        out[c] = v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c];
    return out;
}

Matrix3 Matrix3::Transpose() const {
    return elementwise([&](int r, int c) { return m[c][r]; });
}

float Matrix3::Determinant() const {
    // c00, c10 and c20 are the cofactors of row 0, so this is a cofactor expansion along the first
    // row; for the identity they are 1, 0 and 0, giving 1.
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

// out receives the transposed cofactors while m is still being read, so out must be a different
// object from *this.
bool Matrix3::Inverse(Matrix3& out, float tolerance) const {
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // Row 0 of this dotted with column 0 of the adjugate is the determinant, which reuses the
    // cofactors computed above.
    const float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    // With tolerance 0, as inverseAffine passes, this fails only when the determinant is exactly
    // 0.
    if (std::fabs(det) <= tolerance)
        return false;
    const float inv = 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] *= inv;
    return true;
}

Matrix3 Matrix3::Inverse(float tolerance) const {
    // On a singular matrix the result is the unscaled adjugate rather than ZERO, because the other
    // overload fills out before it tests the determinant.
    Matrix3 out = ZERO;
    Inverse(out, tolerance);
    return out;
}

void Matrix3::Orthonormalize() {
    Vector3 c0 = GetColumn(0);
    Vector3 c1 = GetColumn(1);
    Vector3 c2 = GetColumn(2);
    // Column 0 is normalised, its component is removed from column 1, which is then normalised,
    // and both components are removed from column 2 before it is normalised.
    c0 *= Math::InvSqrt(c0.dotProduct(c0));
    c1 -= c0 * c0.dotProduct(c1);
    c1 *= Math::InvSqrt(c1.dotProduct(c1));
    const float d0 = c0.dotProduct(c2);
    const float d1 = c1.dotProduct(c2);
    c2 -= c0 * d0 + c1 * d1;
    c2 *= Math::InvSqrt(c2.dotProduct(c2));
    FromAxes(c0, c1, c2);
}

namespace {
// Scales by the inverse root of the squared length, unless that is (nearly) 0.
void unitise(Vector3& v) {
    // A (nearly) zero length leaves f near 0, so v collapses toward zero instead of being scaled
    // by an infinite factor; for example (3,4,0) has f = 25, which gives 0.2 and the result
    // (0.6,0.8,0).
    float f = v.dotProduct(v);
    if (!Math::FloatEqual(f, 0.0f))
        f = Math::InvSqrt(f);
    v *= f;
}
} // namespace

void Matrix3::QDUDecomposition(Matrix3& Q, Vector3& D, Vector3& U) const {
    const Vector3 m0 = GetColumn(0);
    const Vector3 m1 = GetColumn(1);
    const Vector3 m2 = GetColumn(2);
    Vector3 q0 = m0;
    unitise(q0);
    // Gram-Schmidt on the columns: each q is its column with its components along the earlier q's
    // removed, then unitised.
    Vector3 q1 = m1 - q0 * q0.dotProduct(m1);
    unitise(q1);
    Vector3 q2 = m2 - q0 * q0.dotProduct(m2);
    q2 -= q1 * q1.dotProduct(m2);
    unitise(q2);
    Q.FromAxes(q0, q1, q2);
    // Negating Q flips all three columns so that it becomes a proper rotation; D and U are then
    // read from the flipped columns, so the signs move into D.
    if (Q.Determinant() < 0.0f)
        Q = -Q;
    q0 = Q.GetColumn(0);
    q1 = Q.GetColumn(1);
    q2 = Q.GetColumn(2);
    // These are the upper-triangle entries of R = Q^T * M; for M = diag(-1,1,1), Q becomes
    // diag(1,-1,-1) and D = (-1,-1,-1), whose product gives back M.
    const float r00 = q0.dotProduct(m0);
    const float r01 = q0.dotProduct(m1);
    const float r02 = q0.dotProduct(m2);
    const float r11 = q1.dotProduct(m1);
    const float r12 = q1.dotProduct(m2);
    const float r22 = q2.dotProduct(m2);
    D = Vector3(r00, r11, r22);
    // U holds the shear ratios (xy, xz, yz) = (r01/r00, r02/r00, r12/r11).
    U = Vector3(r01 / D.x, r02 / D.x, r12 / D.y);
}

void Matrix3::ToAngleAxis(Vector3& axis, float& angle) const {
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation the trace is 1 + 2cos(angle); ACos clamps, so the angle lies in [0, PI]
    // radians.
    angle = Math::ACos((trace - 1.0f) * 0.5f);
    if (angle <= 0.0f) {
        axis = Vector3(1, 0, 0);
        return;
    }
    if (angle < Math::PI) {
        // The skew-symmetric part gives 2 sin(angle) times the axis; for a 90-degree turn about z,
        // m[1][0] = 1 and m[0][1] = -1, giving (0,0,2), which normalises to (0,0,1).
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalise();
        return;
    }
    // Half a turn: the axis comes from the symmetric part, led by the largest
    // diagonal element.
    int i = 0;
    if (m[1][1] > m[i][i])
        i = 1;
    if (m[2][2] > m[i][i])
        i = 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    // For a half turn m = 2aa^T - I, so m_ii - m_jj - m_kk + 1 = 4a_i^2 and m_ij = 2a_i a_j;
    // choosing the largest diagonal keeps a from being tiny.
    const float a = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f) * 0.5f;
    const float half = 0.5f / a;
    axis[i] = a;
    axis[j] = m[i][j] * half;
    axis[k] = m[i][k] * half;
}

void Matrix3::FromAngleAxis(const Vector3& axis, float angle) {
    // This is the standard axis-angle formula with the angle in radians; the axis is used as given
    // and must already be unit length.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float omc = 1.0f - c;
    const float xym = axis.x * axis.y * omc;
    const float xzm = axis.x * axis.z * omc;
    const float yzm = axis.y * axis.z * omc;
    m[0][0] = axis.x * axis.x * omc + c;
    m[0][1] = xym - axis.z * s;
    m[0][2] = xzm + axis.y * s;
    m[1][0] = xym + axis.z * s;
    m[1][1] = axis.y * axis.y * omc + c;
    m[1][2] = yzm - axis.x * s;
    m[2][0] = xzm - axis.y * s;
    m[2][1] = yzm + axis.x * s;
    m[2][2] = axis.z * axis.z * omc + c;
}

bool Matrix3::ToEulerAnglesXYZ(float& x, float& y, float& z) const {
    // For Rx*Ry*Rz, m[0][2] is sin y. When y reaches plus or minus HALF_PI only a combination of x
    // and z is determined, so z is set to 0, x takes it all, and the result is false.
    y = std::asin(m[0][2]);
    if (y < Math::HALF_PI && y > -Math::HALF_PI) {
        x = std::atan2(-m[1][2], m[2][2]);
        z = std::atan2(-m[0][1], m[0][0]);
        return true;
    }
    x = y >= Math::HALF_PI ? std::atan2(m[1][0], m[1][1]) : -std::atan2(m[1][0], m[1][1]);
    z = 0.0f;
    return false;
}

void Matrix3::FromEulerAnglesXYZ(float x, float y, float z) {
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    // The product is Rx*(Ry*Rz), so a column vector is rotated about z first, then y, then x;
    // ToEulerAnglesXYZ reads the angles back in that same order.
    const Matrix3 rx(1, 0, 0, 0, cx, -sx, 0, sx, cx);
    const Matrix3 ry(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const Matrix3 rz(cz, -sz, 0, sz, cz, 0, 0, 0, 1);
    *this = rx * (ry * rz);
}

} // namespace qxrepair
