/*
 * Implements the 4x4 matrix: comparison, product, 3x3 extraction, determinant and inverse,
 * building and decomposing affine transforms, and a look-at view matrix. The file-local Minors
 * struct computes twelve 2x2 minors once, and both determinant and inverse build their cofactors
 * from it. makeTransform and decomposition are counterparts. The first writes orientation times
 * scale plus translation, and the second splits the upper-left 3x3 with Matrix3::qduDecomposition
 * and reads the translation from column 3.
 */
#include "qxmesh/src/base/Matrix4.h"

#include <cassert>

namespace qxmesh {

bool Matrix4::operator==(const Matrix4& o) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!(m[i][j] == o.m[i][j]))
                return false;
    return true;
}

// Each result entry is row i of this dotted with column j of o.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] +
                        m[i][3] * o.m[3][j];
    return r;
}

// The upper-left block holds rotation and scale; the translation column and the bottom row are
// dropped.
Matrix3 Matrix4::extract3x3Matrix() const {
    return Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

namespace {

// The 2x2 minors of rows 2 and 3 (s*) and of rows 0 and 1 (t*) shared by the
// determinant and the inverse.
struct Minors {
    float s0, s1, s2, s3, s4, s5;
    float t0, t1, t2, t3, t4, t5;

    // t* pair columns within rows 0 and 1, and s* within rows 2 and 3. For example, t0 uses
    // columns 0 and 1, and s5 uses columns 2 and 3.
    explicit Minors(const float (&m)[4][4]) {
        t0 = m[0][0] * m[1][1] - m[1][0] * m[0][1];
        t1 = m[0][0] * m[1][2] - m[1][0] * m[0][2];
        t2 = m[0][0] * m[1][3] - m[1][0] * m[0][3];
        t3 = m[0][1] * m[1][2] - m[1][1] * m[0][2];
        t4 = m[0][1] * m[1][3] - m[1][1] * m[0][3];
        t5 = m[0][2] * m[1][3] - m[1][2] * m[0][3];
        s5 = m[2][2] * m[3][3] - m[3][2] * m[2][3];
        s4 = m[2][1] * m[3][3] - m[3][1] * m[2][3];
        s3 = m[2][1] * m[3][2] - m[3][1] * m[2][2];
        s2 = m[2][0] * m[3][3] - m[3][0] * m[2][3];
        s1 = m[2][0] * m[3][2] - m[3][0] * m[2][2];
        s0 = m[2][0] * m[3][1] - m[3][0] * m[2][1];
    }

    // Cofactors of the first row; each is its 3x3 minor expanded along its own
    // first row with the s* minors, signs folded in.
    float c00(const float (&m)[4][4]) const { return m[1][1] * s5 - m[1][2] * s4 + m[1][3] * s3; }
    float c01(const float (&m)[4][4]) const { return -m[1][0] * s5 + m[1][2] * s2 - m[1][3] * s1; }
    float c02(const float (&m)[4][4]) const { return m[1][0] * s4 - m[1][1] * s2 + m[1][3] * s0; }
    float c03(const float (&m)[4][4]) const { return -m[1][0] * s3 + m[1][1] * s1 - m[1][2] * s0; }

    // Cofactor expansion along the first row, shared by determinant and inverse so
    // that both round alike.
    float determinant(const float (&m)[4][4]) const {
        // For the identity, s5 = 1 and c00 = 1, so det = 1.
        return m[0][0] * c00(m) + m[0][1] * c01(m) + m[0][2] * c02(m) + m[0][3] * c03(m);
    }
};

} // namespace

float Matrix4::determinant() const {
    return Minors(m).determinant(m);
}

Matrix4 Matrix4::inverse() const {
    const Minors k(m);
    // No singularity test: callers pass invertible model, view and frame matrices.
    const float inv = 1.0f / k.determinant(m);
    Matrix4 r;
    r.m[0][0] = k.c00(m) * inv;
    // Columns 0 and 1 of the inverse hold cofactors of rows 0 and 1 of m, built from the s*
    // minors. Columns 2 and 3 hold cofactors of rows 2 and 3, built from the t* minors. Every
    // entry is scaled by the same 1/det.
    r.m[0][1] = (-m[0][1] * k.s5 + m[0][2] * k.s4 - m[0][3] * k.s3) * inv;
    r.m[0][2] = (m[3][1] * k.t5 - m[3][2] * k.t4 + m[3][3] * k.t3) * inv;
    r.m[0][3] = (-m[2][1] * k.t5 + m[2][2] * k.t4 - m[2][3] * k.t3) * inv;
    r.m[1][0] = k.c01(m) * inv;
    r.m[1][1] = (m[0][0] * k.s5 - m[0][2] * k.s2 + m[0][3] * k.s1) * inv;
    r.m[1][2] = (-m[3][0] * k.t5 + m[3][2] * k.t2 - m[3][3] * k.t1) * inv;
    r.m[1][3] = (m[2][0] * k.t5 - m[2][2] * k.t2 + m[2][3] * k.t1) * inv;
    r.m[2][0] = k.c02(m) * inv;
    r.m[2][1] = (-m[0][0] * k.s4 + m[0][1] * k.s2 - m[0][3] * k.s0) * inv;
    r.m[2][2] = (m[3][0] * k.t4 - m[3][1] * k.t2 + m[3][3] * k.t0) * inv;
    r.m[2][3] = (-m[2][0] * k.t4 + m[2][1] * k.t2 - m[2][3] * k.t0) * inv;
    r.m[3][0] = k.c03(m) * inv;
    r.m[3][1] = (m[0][0] * k.s3 - m[0][1] * k.s1 + m[0][2] * k.s0) * inv;
    r.m[3][2] = (-m[3][0] * k.t3 + m[3][1] * k.t1 - m[3][2] * k.t0) * inv;
    r.m[3][3] = (m[2][0] * k.t3 - m[2][1] * k.t1 + m[2][2] * k.t0) * inv;
    return r;
}

// Example: identity orientation, scale (2,1,1) and position (5,0,0) give m[0][0] = 2 and m[0][3] =
// 5.
void Matrix4::makeTransform(const Vector3& position, const Vector3& scale,
                            const Matrix3& orientation) {
    // Columns carry the scale, so scaling happens before the rotation.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = orientation.m[i][j] * scale[j];
        m[i][3] = position[i];
    }
    // The bottom row 0 0 0 1 makes the result affine, which decomposition asserts.
    m[3][0] = 0.0f;
    m[3][1] = 0.0f;
    m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const {
    assert(isAffine() && "isAffine()");
    Vector3 shear;
    // The shear from QDU is discarded, so only rotation, scale and translation of an affine matrix
    // are recovered. The scale can be negative when the 3x3 part contains a reflection.
    extract3x3Matrix().qduDecomposition(orientation, scale, shear);
    position = Vector3(m[0][3], m[1][3], m[2][3]);
}

void Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    // f points from target back to eye, so the view looks down -f. s and u complete a right-handed
    // basis.
    const Vector3 f = (eye - target).normalisedCopy();
    const Vector3 s = up.crossProduct(f).normalisedCopy();
    const Vector3 u = f.crossProduct(s);
    *this = Matrix4(s.x, s.y, s.z, -s.dotProduct(eye), u.x, u.y, u.z, -u.dotProduct(eye), f.x, f.y,
                    f.z, -f.dotProduct(eye), 0.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace qxmesh
