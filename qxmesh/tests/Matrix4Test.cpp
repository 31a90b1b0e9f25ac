/*
 * Tests for Matrix4, built through the qxtest helpers and makeTransform. They cover products,
 * point transforms that divide by w, determinant and inverse, decomposition, translation and
 * lookAt. Each matrix comes from a constructor, a static constant or a mutating builder called on
 * a fresh object. Results are compared exactly where the float arithmetic is exact, and with
 * `near` or EXPECT_NEAR elsewhere.
 */
#include "qxmesh/src/base/Matrix4.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qxmesh;
using qxtest::diag;
using qxtest::near;
using qxtest::translation;

namespace {

// makeTransform writes into an existing matrix, so this wraps it to return a value usable in
// initialisers and case tables.
Matrix4 transform(const Vector3& position, const Vector3& scale, const Matrix3& orientation) {
    Matrix4 m;
    m.makeTransform(position, scale, orientation);
    return m;
}

} // namespace

TEST(Matrix4Test, ProductAppliesRightOperandFirst) {
    const Matrix4 move = translation(Vector3(10, 0, 0));
    const Matrix4 scale = transform(Vector3::zero, Vector3(2, 2, 2), Matrix3::identity);
    const Vector3 p(1, 2, 3);
    // With p = (1, 2, 3), scale gives (2, 4, 6) and then move gives (12, 4, 6). The reverse order
    // gives (11, 2, 3), then (22, 4, 6).
    EXPECT_EQ((move * scale) * p, move * (scale * p));
    EXPECT_EQ((move * scale) * p, Vector3(12, 4, 6));
    EXPECT_EQ((scale * move) * p, Vector3(22, 4, 6));
}

TEST(Matrix4Test, PointTransformDividesByW) {
    // Last row (0, 0, 1, 0): w is the point's z.
    const Matrix4 projective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    // w = 2, so (4, 6, 2) / 2 = (2, 3, 1). In the next line w = -3, and dividing flips every sign.
    EXPECT_EQ(projective * Vector3(4, 6, 2), Vector3(2, 3, 1));
    EXPECT_EQ(projective * Vector3(-3, 9, -3), Vector3(1, -3, 1));
    // Affine: w = 1, the plain transform.
    EXPECT_EQ(translation(Vector3(1, 2, 3)) * Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(Matrix4::clipSpace2dToImageSpace * Vector3(1, 1, 0.5f), Vector3(1, 0, 0.5f));
}

TEST(Matrix4Test, DeterminantAndInverse) {
    const Matrix4 general(2, 1, 0, 3, 0, 1, 4, -1, 1, 0, 1, 2, 0.5f, 0.25f, 1, 1);
    const Matrix4 placed =
        transform(Vector3(5, -6, 7), Vector3(2, 0.5f, 3), qxtest::someRotation());
    struct Case {
        const char* name;
        Matrix4 m;
        float det;
    };
    // Each determinant is the product of the scales when the rotation is proper: placed is 2 * 0.5
    // * 3 = 3, and mirrored is -1.
    const Case cases[] = {
        {"identity", Matrix4::identity, 1.0f},
        {"general", general, 1.5f},
        {"placed", placed, 3.0f},
        {"mirrored", transform(Vector3(1, 1, 1), Vector3(-1, 1, 1), Matrix3::identity), -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.m.determinant(), c.det, 1e-5f);
        // The inverse is checked on both sides, since a one-sided inverse could hide a transposed
        // cofactor.
        EXPECT_TRUE(near(c.m * c.m.inverse(), Matrix4::identity, 1e-5f));
        EXPECT_TRUE(near(c.m.inverse() * c.m, Matrix4::identity, 1e-5f));
    }
    EXPECT_FLOAT_EQ(Matrix4::zero.determinant(), 0.0f);
}

TEST(Matrix4Test, DeterminantIsTheFirstRowCofactorExpansion) {
    // The mesh writers flip faces by the sign of the determinant, so its rounding
    // is fixed: m00 M00 - m01 M01 + m02 M02 - m03 M03 with each 3x3 minor expanded
    // along its first row. Other expansions round differently for these matrices.
    auto minor = [](const Matrix4& a, int c0, int c1, int c2) {
        const auto& m = a.m;
        return m[1][c0] * (m[2][c1] * m[3][c2] - m[3][c1] * m[2][c2]) -
               m[1][c1] * (m[2][c0] * m[3][c2] - m[3][c0] * m[2][c2]) +
               m[1][c2] * (m[2][c0] * m[3][c1] - m[3][c0] * m[2][c1]);
    };
    const Matrix4 cases[] = {
        Matrix4(-0.2f, 0.9f, 0.4f, 0.8f, -0.9f, -0.7f, -0.4f, 0.9f, -0.7f, -0.5f, -0.8f, -0.2f,
                -0.6f, -0.2f, -0.3f, 0.3f),
        Matrix4(-0.2f, -0.1f, 0.1f, -0.1f, -0.7f, 0.8f, -0.6f, 0.5f, 0.6f, 0.4f, 0.9f, 0.6f, -0.4f,
                -0.8f, 0.4f, 0.0f),
    };
    for (const Matrix4& m : cases) {
        const float expected = m.m[0][0] * minor(m, 1, 2, 3) - m.m[0][1] * minor(m, 0, 2, 3) +
                               m.m[0][2] * minor(m, 0, 1, 3) - m.m[0][3] * minor(m, 0, 1, 2);
        // Compared with EXPECT_EQ, not a tolerance, because the bits must match the fixed
        // expansion order.
        EXPECT_EQ(m.determinant(), expected);
        // The inverse divides by the same value: its first column is the first-row
        // cofactors times 1/det.
        EXPECT_EQ(m.inverse().m[0][0], minor(m, 1, 2, 3) * (1.0f / expected));
    }
}

TEST(Matrix4Test, DecompositionOfMakeTransform) {
    const Matrix3 r = qxtest::someRotation();
    const Vector3 p(5, -6, 7);
    struct Case {
        const char* name;
        Vector3 scale;
        Vector3 expectedScale;
        Matrix3 expectedOrientation;
    };
    const Case cases[] = {
        {"positive scale", Vector3(2, 3, 4), Vector3(2, 3, 4), r},
        // A reflection shows as three negative scales; the orientation stays proper.
        {"mirrored in x", Vector3(-1, 1, 1), Vector3(-1, -1, -1), r * diag(1, -1, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix4 m = transform(p, c.scale, r);
        EXPECT_TRUE(m.isAffine());
        Vector3 position, scale;
        // Starting from zero makes the checks fail if decomposition leaves the orientation
        // unwritten.
        Matrix3 orientation = Matrix3::zero;
        m.decomposition(position, scale, orientation);
        EXPECT_EQ(position, p);
        EXPECT_TRUE(near(scale, c.expectedScale, 1e-5f));
        EXPECT_TRUE(near(orientation, c.expectedOrientation, 1e-5f));
        EXPECT_NEAR(orientation.determinant(), 1.0f, 1e-5f);
    }
    // Scale applies before rotation: the scaled unit X lands on the rotated X axis.
    const Matrix4 m = transform(Vector3::zero, Vector3(2, 3, 4), r);
    EXPECT_TRUE(near(m * Vector3::unitX, r.getColumn(0) * 2.0f, 1e-6f));
    EXPECT_TRUE(near(m.extract3x3Matrix(), r * diag(2, 3, 4), 1e-6f));
}

TEST(Matrix4Test, TranslationMovesPointsOnly) {
    const Vector3 offset(5, -6, 0.25f);
    const Matrix4 t = Matrix4::translation(offset);
    EXPECT_EQ(t, transform(offset, Vector3(1, 1, 1), Matrix3::identity));
    EXPECT_EQ(t * Vector3(1, 2, 3), Vector3(6, -4, 3.25f));
    EXPECT_EQ(t * Matrix4::translation(-offset), Matrix4::identity);
}

TEST(Matrix4Test, LookAt) {
    Matrix4 view;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 16; ++i)
        view[i / 4][i % 4] = nan; // every element must be written
    view.lookAt(Vector3(0, -10, 0), Vector3::zero, Vector3::unitZ);
    // Forward is (0, 10, 0), so the third row maps y to -y - 10. That sends the eye at y = -10 to
    // 0 and the target to -10, which is minus the distance.
    const Matrix4 expected(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, -10, 0, 0, 0, 1);
    EXPECT_TRUE(near(view, expected, 1e-6f));

    const Matrix4 once = view;
    // Calling lookAt a second time on a filled matrix gives the same result, so it overwrites
    // rather than composes.
    view.lookAt(Vector3(0, -10, 0), Vector3::zero, Vector3::unitZ);
    EXPECT_EQ(view, once);

    // The eye lands in the origin, the target on the negative z axis.
    Matrix4 oblique;
    const Vector3 eye(3, -4, 5), target(1, 2, -1);
    oblique.lookAt(eye, target, Vector3::unitZ);
    EXPECT_TRUE(near(oblique * eye, Vector3::zero, 1e-5f));
    const Vector3 t = oblique * target;
    // The target lies at minus its distance from the eye along z, wherever the eye is.
    EXPECT_TRUE(near(t, Vector3(0, 0, -(eye - target).length()), 1e-5f));
}

#ifndef NDEBUG
// Only in builds without NDEBUG, where the isAffine assertion is compiled in.
TEST(Matrix4DeathTest, DecompositionNeedsAffine) {
    Matrix4 m = Matrix4::identity;
    // A non-zero entry in the last row makes the matrix projective, so the assertion text
    // isAffine() should appear in the death message.
    m[3][2] = 1.0f;
    Vector3 p, s;
    Matrix3 o;
    EXPECT_DEATH(m.decomposition(p, s, o), "isAffine\\(\\)");
}
#endif
