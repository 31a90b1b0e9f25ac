/*
 * Tests Matrix3 arithmetic, determinant and inverse, angle-axis and Euler round trips, QDU
 * decomposition and orthonormalisation. It also tests Matrix4 transform building, full and affine
 * inverses, decomposition, the product with a point and lookAt. The expectNear overloads compare
 * element by element within a tolerance, reporting the row and column of any mismatch.
 */
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/Matrix3.h"
#include "qxrepair/src/core/Matrix4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qxrepair {
namespace {

void expectNear(const Matrix3& a, const Matrix3& b, float tol = 1e-5f) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a[r][c], b[r][c], tol) << r << "," << c;
}

void expectNear(const Matrix4& a, const Matrix4& b, float tol = 1e-5f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a[r][c], b[r][c], tol) << r << "," << c;
}

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Matrix3, ProductsAndInverse) {
    const Matrix3 m(2, 0, 1, 1, 3, 0, 0, 1, 4);
    // Expanding along row 0 gives 2 x (3x4 - 0x1) + 1 x (1x1 - 3x0) = 24 + 1 = 25.
    EXPECT_FLOAT_EQ(m.Determinant(), 25.0f);
    Matrix3 inv;
    ASSERT_TRUE(m.Inverse(inv, 1e-6f));
    expectNear(m * inv, Matrix3::IDENTITY);
    EXPECT_EQ(m * Vector3(1, 2, 3), Vector3(5, 7, 14));
    EXPECT_EQ(Vector3(1, 2, 3) * m, Vector3(4, 9, 13));
    EXPECT_EQ(m.Transpose().Transpose(), m);
    EXPECT_EQ(2.0f * m, m + m);
    EXPECT_EQ(m - m, Matrix3::ZERO);
    EXPECT_EQ(-m + m, Matrix3::ZERO);

    // A singular matrix reports false and leaves the unscaled adjugate.
    const Matrix3 singular(1, 2, 3, 2, 4, 6, 0, 1, 1);
    Matrix3 adj;
    EXPECT_FALSE(singular.Inverse(adj, 1e-6f));
    // Entry [0][0] is the minor of rows 1-2 and columns 1-2: 4x1 - 6x1 = -2.
    EXPECT_EQ(adj[0][0], 4 * 1 - 6 * 1);
    // The returning overload gives the same unscaled adjugate as the out-parameter form.
    EXPECT_EQ(singular.Inverse(1e-6f), adj);
}

TEST(Matrix3, AngleAxisRoundTrips) {
    struct Case {
        Vector3 axis;
        float angle;
    };
    const float pi = Math::PI;
    const Case cases[] = {
        {{0, 0, 1}, 0.7f}, {{1, 0, 0}, 2.5f}, {{0.6f, 0, 0.8f}, 1.2f},
        {{0, 1, 0}, pi},   {{0, 0, 1}, pi},   {{1, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        Matrix3 m;
        m.FromAngleAxis(c.axis, c.angle);
        Vector3 axis;
        // Starting at -1 shows whether ToAngleAxis actually wrote the angle.
        float angle = -1;
        m.ToAngleAxis(axis, angle);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        if (c.angle == 0.0f) {
            // At zero angle any axis fits, and (1,0,0) is expected.
            EXPECT_EQ(axis, Vector3(1, 0, 0));
        } else {
            // At half a turn the axis may come out either way round.
            const float sign = axis.dotProduct(c.axis) < 0 ? -1.0f : 1.0f;
            expectNear(axis * sign, c.axis, 1e-3f);
        }
    }
}

TEST(Matrix3, EulerAnglesRoundTripAndGimbalLock) {
    Matrix3 m;
    m.FromEulerAnglesXYZ(0.3f, -0.4f, 1.1f);
    float x = 0, y = 0, z = 0;
    EXPECT_TRUE(m.ToEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_NEAR(y, -0.4f, 1e-5f);
    EXPECT_NEAR(z, 1.1f, 1e-5f);

    // Entry [0][2] = 1 means a y rotation of +90 degrees, where x and z cannot be told apart. The
    // call reports false and sets z to 0.
    const Matrix3 locked(0, 0, 1, 0, 1, 0, -1, 0, 0); // y = +90 degrees
    EXPECT_FALSE(locked.ToEulerAnglesXYZ(x, y, z));
    EXPECT_EQ(z, 0.0f);
}

TEST(Matrix3, OrthonormalizeAndQDU) {
    Matrix3 m(2, 0.1f, 0, 0, 3, 0.2f, 0, 0, 4);
    Matrix3 q;
    Vector3 d, u;
    m.QDUDecomposition(q, d, u);
    expectNear(q * q.Transpose(), Matrix3::IDENTITY);
    // d is the diagonal, and u holds the off-diagonal entries divided by it: 0.1/2 = 0.05, 0/2 = 0
    // and 0.2/3.
    expectNear(d, {2, 3, 4});
    expectNear(u, {0.05f, 0, 0.2f / 3});

    m.Orthonormalize();
    expectNear(m * m.Transpose(), Matrix3::IDENTITY);
    // Column 0, (2,0,0), is kept in direction and only scaled to unit length.
    expectNear(m.GetColumn(0), {1, 0, 0});
}

TEST(Matrix4, InversesAndTransforms) {
    Matrix3 rot;
    rot.FromAngleAxis(Vector3(0, 0.6f, 0.8f), 0.9f);
    Matrix4 m;
    m.makeTransform({1, -2, 3}, {2, 3, 4}, rot);
    EXPECT_TRUE(m.isAffine());
    expectNear(m * m.inverse(), Matrix4::IDENTITY);
    expectNear(m * m.inverseAffine(), Matrix4::IDENTITY);
    // The rotation has determinant 1, so the determinant is the scale product 2x3x4 = 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-4f);

    Vector3 position, scale;
    Matrix3 orientation;
    m.decomposition(position, scale, orientation);
    EXPECT_EQ(position, Vector3(1, -2, 3));
    expectNear(scale, {2, 3, 4}, 1e-4f);
    expectNear(orientation, rot, 1e-5f);

    // A point goes through the homogeneous divide: each row's result is
    // divided by the fourth row's (5 / 3 and 5 x (1 / 3) differ in float).
    struct Case {
        Matrix4 m;
        Vector3 p;
        Vector3 expected;
    };
    const Case cases[] = {
        {Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0), {2, 4, 2}, {1, 2, 1}},
        {Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3),
         {5, 7, 1},
         {5.0f / 3.0f, 7.0f / 3.0f, 1.0f / 3.0f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m * c.p, c.expected);
}

TEST(Matrix4, LookAtPutsTheTargetDownMinusZ) {
    const Matrix4 view = Matrix4::lookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    // The eye sits at z = 10 looking at the origin, so the origin lands 10 units down -z and the
    // point level with the eye maps to (1,0,0).
    expectNear(view * Vector3(0, 0, 0), {0, 0, -10});
    expectNear(view * Vector3(1, 0, 10), {1, 0, 0});
}

} // namespace
} // namespace qxrepair
