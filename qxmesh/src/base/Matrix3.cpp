/*
 * Implements the 3x3 matrix: element-wise and product operators, transpose, an adjugate-based
 * inverse and determinant, Gram-Schmidt orthonormalisation, QDU decomposition, and conversions
 * between rotation matrices and angle-axis or XYZ Euler angles. Two file-local helpers are shared.
 * clampUnit guards every acos and asin input, and gramSchmidt builds the orthonormal columns used
 * by both orthonormalize and qduDecomposition. Columns are read and written through getColumn,
 * setColumn and fromAxes, so the column-vector convention lives in one place. The angle formulas
 * below depend on that convention, for instance on reading the axis from m[2][1] - m[1][2].
 */
#include "qxmesh/src/base/Matrix3.h"

#include "qxmesh/src/base/Maths.h"

#include <cassert>
#include <cmath>

namespace qxmesh {

namespace {

// Keeps a cosine or sine that rounding pushed just past +-1 inside the domain
// of acos and asin; NaN stays NaN.
float clampUnit(float v) {
    if (v > 1.0f)
        return 1.0f;
    if (v < -1.0f)
        return -1.0f;
    return v;
}

// The columns c0, c1, c2 turned into q0, q1, q2 by Gram-Schmidt. Both
// projections of the third column are taken with c2 itself.
void gramSchmidt(const Vector3& c0, const Vector3& c1, const Vector3& c2, Vector3& q0, Vector3& q1,
                 Vector3& q2) {
    // Each step divides by a length, so the input columns must be linearly independent for the
    // result to be finite.
    q0 = c0 * (1.0f / c0.length());
    q1 = c1 - q0 * q0.dotProduct(c1);
    q1 *= 1.0f / q1.length();
    q2 = c2 - q0 * q0.dotProduct(c2) - q1 * q1.dotProduct(c2);
    q2 *= 1.0f / q2.length();
}

} // namespace

// Reads down column col of the row-major storage, so column 0 is where M sends the unit X vector.
Vector3 Matrix3::getColumn(int col) const {
    assert(col >= 0 && col < 3 && "col < 3");
    return {m[0][col], m[1][col], m[2][col]};
}

void Matrix3::setColumn(int col, const Vector3& v) {
    assert(col >= 0 && col < 3 && "col < 3");
    m[0][col] = v.x;
    m[1][col] = v.y;
    m[2][col] = v.z;
}

// The axes become columns, so M times unit X gives xAxis.
void Matrix3::fromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    setColumn(0, xAxis);
    setColumn(1, yAxis);
    setColumn(2, zAxis);
}

// Exact float comparison: a NaN element makes a matrix unequal even to itself.
bool Matrix3::operator==(const Matrix3& o) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(m[i][j] == o.m[i][j]))
                return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] + o.m[i][j];
    return r;
}

Matrix3 Matrix3::operator-(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] - o.m[i][j];
    return r;
}

Matrix3 Matrix3::operator-() const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = -m[i][j];
    return r;
}

// Row i of this times column j of o; as transforms on column vectors, o is applied first.
Matrix3 Matrix3::operator*(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

Vector3 Matrix3::operator*(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 Matrix3::operator*(float s) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] * s;
    return r;
}

// Gives the same result as m.transpose() * v.
Vector3 operator*(const Vector3& v, const Matrix3& m) {
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

Matrix3 operator*(float s, const Matrix3& m) {
    return m * s;
}

Matrix3 Matrix3::transpose() const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

bool Matrix3::inverse(Matrix3& out, float tolerance) const {
    // Adjugate first: a caller that gets false still receives it unscaled.
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];

    // Column 0 of out holds the cofactors of row 0, so this is the expansion along row 0. Example:
    // diag(2,3,4) gives out[0][0] = 12 and det = 24.
    const float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    // The tolerance is absolute, not relative to the matrix scale. diag(0.05,0.05,0.05) is a valid
    // uniform scale, but its det of 0.000125 fails at the default of 0.001.
    if (std::fabs(det) <= tolerance)
        return false;

    const float invDet = 1.0f / det;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] *= invDet;
    return true;
}

Matrix3 Matrix3::inverse(float tolerance) const {
    Matrix3 r = zero;
    inverse(r, tolerance);
    return r;
}

// Uses the same row-0 cofactor expansion as inverse, but without building the rest of the
// adjugate.
float Matrix3::determinant() const {
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

void Matrix3::orthonormalize() {
    Vector3 q0, q1, q2;
    // Columns are rebuilt in order, so column 0 keeps its direction and later columns lose their
    // components along earlier ones.
    gramSchmidt(getColumn(0), getColumn(1), getColumn(2), q0, q1, q2);
    fromAxes(q0, q1, q2);
}

void Matrix3::qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const {
    const Vector3 c0 = getColumn(0);
    const Vector3 c1 = getColumn(1);
    const Vector3 c2 = getColumn(2);
    Vector3 q0, q1, q2;
    gramSchmidt(c0, c1, c2, q0, q1, q2);
    q.fromAxes(q0, q1, q2);

    // A reflection in Q is moved into the scale, so that Q stays a rotation.
    const float det = q.m[0][0] * q.m[1][1] * q.m[2][2] + q.m[0][1] * q.m[1][2] * q.m[2][0] +
                      q.m[0][2] * q.m[1][0] * q.m[2][1] - q.m[0][2] * q.m[1][1] * q.m[2][0] -
                      q.m[0][1] * q.m[1][0] * q.m[2][2] - q.m[0][0] * q.m[1][2] * q.m[2][1];
    // Negating all three columns multiplies det by (-1)^3, turning -1 into +1. q0..q2 are negated
    // as well, so the dot products below use the same basis, and the matching entries of d come
    // out negative.
    if (det < 0.0f) {
        q = -q;
        q0 = -q0;
        q1 = -q1;
        q2 = -q2;
    }

    // R = Q^T M is upper triangular; only its upper part is needed.
    const float r00 = q0.dotProduct(c0);
    const float r01 = q0.dotProduct(c1);
    const float r02 = q0.dotProduct(c2);
    const float r11 = q1.dotProduct(c1);
    const float r12 = q1.dotProduct(c2);
    const float r22 = q2.dotProduct(c2);

    // d takes the diagonal of R, the per-axis scale, possibly negative after the reflection flip.
    d = Vector3(r00, r11, r22);
    // Each upper entry is divided by its row's diagonal so that R = D U with a unit-diagonal U.
    // Example: r00 = 2 and r01 = 1 give u.x = 0.5.
    u = Vector3(r01 / r00, r02 / r00, r12 / r11);
}

void Matrix3::toAngleAxis(Vector3& axis, float& angle) const {
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation, trace = 1 + 2 cos(angle), so the angle lies in [0, pi]. The identity has
    // trace 3 and gives angle 0.
    angle = std::acos(clampUnit((trace - 1.0f) * 0.5f));

    // With no rotation every axis fits, so unit X is returned.
    if (angle <= 0.0f) {
        axis = Vector3::unitX;
        return;
    }
    // Below a half turn, the antisymmetric part equals 2 sin(angle) times the axis; normalising
    // removes the factor.
    if (angle < Math::pi) {
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalise();
        return;
    }

    // Half turn: the antisymmetric part vanishes, the axis comes from the
    // largest diagonal element. Rounding can make the radicand slightly negative.
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        // A half turn has diagonal 2x^2 - 1, so m00 - m11 - m22 + 1 = 4x^2. Since m01 = 2xy, y =
        // m01 / (2x). Ties go to this branch.
        axis.x = 0.5f * std::sqrt(std::fmax(m[0][0] - m[1][1] - m[2][2] + 1.0f, 0.0f));
        const float half = 0.5f / axis.x;
        axis.y = m[0][1] * half;
        axis.z = m[0][2] * half;
    } else if (m[1][1] > m[0][0] && m[1][1] >= m[2][2]) {
        axis.y = 0.5f * std::sqrt(std::fmax(m[1][1] - m[0][0] - m[2][2] + 1.0f, 0.0f));
        const float half = 0.5f / axis.y;
        axis.x = m[0][1] * half;
        axis.z = m[1][2] * half;
    } else {
        axis.z = 0.5f * std::sqrt(std::fmax(m[2][2] - m[0][0] - m[1][1] + 1.0f, 0.0f));
        const float half = 0.5f / axis.z;
        axis.x = m[0][2] * half;
        axis.y = m[1][2] * half;
    }
}

// Rodrigues form with the angle in radians. The axis is used as given, so it must be unit length
// for a pure rotation. Example: axis Z and angle pi/2 give m[0][1] = -1 and m[1][0] = 1, sending X
// to Y.
void Matrix3::fromAngleAxis(const Vector3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    m[0][0] = x * x * t + c;
    m[0][1] = x * y * t - z * s;
    m[0][2] = x * z * t + y * s;
    m[1][0] = x * y * t + z * s;
    m[1][1] = y * y * t + c;
    m[1][2] = y * z * t - x * s;
    m[2][0] = x * z * t - y * s;
    m[2][1] = y * z * t + x * s;
    m[2][2] = z * z * t + c;
}

bool Matrix3::toEulerAnglesXYZ(float& xAngle, float& yAngle, float& zAngle) const {
    // For R = Rx Ry Rz, m[0][2] = sin(y), so y lies in [-pi/2, pi/2]. Elsewhere, m[1][2] =
    // -sin(x)cos(y) and m[2][2] = cos(x)cos(y).
    yAngle = std::asin(clampUnit(m[0][2]));
    if (yAngle < Math::halfPi) {
        if (yAngle > -Math::halfPi) {
            xAngle = std::atan2(-m[1][2], m[2][2]);
            zAngle = std::atan2(-m[0][1], m[0][0]);
            return true;
        }
        // Gimbal lock: only x - z is defined; z is taken as 0.
        xAngle = -std::atan2(m[1][0], m[1][1]);
        zAngle = 0.0f;
        return false;
    }
    // At y = +pi/2, m[1][0] and m[1][1] are the sine and cosine of x + z, so x receives the sum
    // while z is 0.
    xAngle = std::atan2(m[1][0], m[1][1]);
    zAngle = 0.0f;
    return false;
}

void Matrix3::fromEulerAnglesXYZ(float xAngle, float yAngle, float zAngle) {
    const float cx = std::cos(xAngle), sx = std::sin(xAngle);
    const float cy = std::cos(yAngle), sy = std::sin(yAngle);
    const float cz = std::cos(zAngle), sz = std::sin(zAngle);
    // Single-axis rotations of column vectors; the product applies rz first, then ry, then rx.
    const Matrix3 rx(1.0f, 0.0f, 0.0f, 0.0f, cx, -sx, 0.0f, sx, cx);
    const Matrix3 ry(cy, 0.0f, sy, 0.0f, 1.0f, 0.0f, -sy, 0.0f, cy);
    const Matrix3 rz(cz, -sz, 0.0f, sz, cz, 0.0f, 0.0f, 0.0f, 1.0f);
    *this = rx * (ry * rz);
}

bool Matrix3::hasScale() const {
    // Compares squared column lengths with 1. A column of length 1.001 has squared length about
    // 1.002, so it counts as scaled.
    for (int col = 0; col < 3; ++col)
        if (std::fabs(1.0f - getColumn(col).squaredLength()) > 0.001f)
            return true;
    return false;
}

void Matrix3::makeupMatrix(const Vector3& from, const Vector3& to) {
    // The cross product is the rotation axis; its length is sin of the angle for unit inputs.
    Vector3 axis = from.crossProduct(to);
    axis.normalise();
    if (!(std::fabs(0.0f - axis.squaredLength()) > 0.001f)) {
        // Parallel (or zero) directions: any axis perpendicular to `from`
        // turns it onto its opposite by a half turn. For +X and +Z this is +Y.
        if (std::fabs(from.x) > 0.001f)
            axis = Vector3(-from.y, from.x, 0.0f);
        else
            axis = Vector3(0.0f, from.z, -from.y);
        axis.normalise();
    }
    const Vector3 f = from.normalisedCopy();
    const Vector3 t = to.normalisedCopy();
    // acos of the clamped dot product gives an angle in [0, pi]. Equal directions give 0, and
    // opposite directions give a half turn about the fallback axis.
    fromAngleAxis(axis, std::acos(clampUnit(f.dotProduct(t))));
}

} // namespace qxmesh
