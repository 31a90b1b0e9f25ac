/*
 * Tests Matrix3. The nine-value constructor takes rows in order, while fromAxes, getColumn and
 * setColumn work on columns. Other tests cover element-wise equality, the column product M v and
 * the row product v M, inversion with a determinant tolerance, orthonormalisation, QDU
 * decomposition, angle-axis and XYZ Euler conversions, the hasScale check, and makeupMatrix, which
 * builds a rotation taking one direction onto another. Most tests run a table of rows with
 * SCOPED_TRACE and compare within tolerances through near.
 */
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Maths.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qxmesh;
using qxtest::diag;
using qxtest::near;

namespace {

// Lets makeupMatrix stop a row at once on any NaN or infinity, before the tolerance checks.
bool allFinite(const Matrix3& m) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!std::isfinite(m[i][j]))
                return false;
    return true;
}

} // namespace

TEST(Matrix3Test, ColumnsAndAxes) {
    Matrix3 m = Matrix3::zero;
    m.fromAxes(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9));
    // fromAxes' first axis (1,2,3) becomes column 0, so the row-ordered constructor reads 1, 4, 7
    // across its first row.
    EXPECT_EQ(m, Matrix3(1, 4, 7, 2, 5, 8, 3, 6, 9));
    EXPECT_EQ(m.getColumn(1), Vector3(4, 5, 6));
    m.setColumn(2, Vector3(-1, -2, -3));
    EXPECT_EQ(m.getColumn(2), Vector3(-1, -2, -3));
    EXPECT_EQ(m.getColumn(0), Vector3(1, 2, 3));
}

TEST(Matrix3Test, EqualityFailsOnNaN) {
    Matrix3 a = Matrix3::identity;
    a[1][2] = std::numeric_limits<float>::quiet_NaN();
    // Equality compares elements as floats, so one NaN makes a matrix unequal to itself.
    EXPECT_FALSE(a == a);
    EXPECT_TRUE(a != a);
    EXPECT_TRUE(Matrix3::identity == Matrix3::identity);
}

TEST(Matrix3Test, ProductsAndRowVersusColumn) {
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    const Matrix3 b(0, 1, 0, -1, 0, 0, 0, 0, 2);
    // Row 0 of a is (1,2,3). Against b's columns (0,-1,0), (1,0,0) and (0,0,2) it gives -2, 1, 6.
    EXPECT_EQ(a * b, Matrix3(-2, 1, 6, -5, 4, 12, -8, 7, 20));
    EXPECT_EQ(b * a, Matrix3(4, 5, 6, -1, -2, -3, 14, 16, 20));
    const Vector3 v(1, -1, 2);
    // Row 0 gives (1,2,3)·(1,-1,2) = 5. For the row product, v·column 0 = (1,-1,2)·(1,4,7) = 11.
    EXPECT_EQ(a * v, Vector3(5, 11, 19));  // column product M v
    EXPECT_EQ(v * a, Vector3(11, 13, 17)); // row product v^T M
    EXPECT_EQ(v * a, a.transpose() * v);
    EXPECT_EQ(2.0f * a, a + a);
    EXPECT_EQ(a - a, Matrix3::zero);
    EXPECT_EQ(-a, a * -1.0f);
}

TEST(Matrix3Test, InverseWithTolerance) {
    struct Case {
        const char* name;
        Matrix3 m;
        bool ok;
        Matrix3 expected; // the inverse, or the unscaled adjugate on failure
    };
    const Case cases[] = {
        {"diag 0.2 inverts", diag(0.2f, 0.2f, 0.2f), true, diag(5, 5, 5)},
        // det 0.001 is not above the tolerance: singular, adjugate unscaled.
        {"diag 0.1 is singular", diag(0.1f, 0.1f, 0.1f), false, diag(0.01f, 0.01f, 0.01f)},
        {"rank two", Matrix3(1, 2, 3, 2, 4, 6, 0, 1, 1), false,
         Matrix3(-2, 1, 0, -2, 1, 0, 2, -1, 0)},
        {"zero", Matrix3::zero, false, Matrix3::zero},
        {"general", Matrix3(2, 0, 1, 1, 3, 0, 0, 1, 4), true,
         Matrix3(12, 1, -3, -4, 8, 1, 1, -2, 6) * (1.0f / 25.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as identity to show that out is overwritten even when inversion fails.
        Matrix3 out = Matrix3::identity;
        EXPECT_EQ(c.m.inverse(out), c.ok);
        EXPECT_TRUE(near(out, c.expected, 1e-6f));
        // The returning overload gives the same matrix, the adjugate included, as the
        // out-parameter one.
        EXPECT_TRUE(near(c.m.inverse(), c.expected, 1e-6f));
        if (c.ok) {
            EXPECT_TRUE(near(c.m * out, Matrix3::identity, 1e-5f));
        }
    }
    EXPECT_FLOAT_EQ(Matrix3(2, 0, 1, 1, 3, 0, 0, 1, 4).determinant(), 25.0f);
    // A smaller tolerance accepts the near-singular matrix.
    Matrix3 out;
    // With tolerance 1e-6, det 0.001 passes and the inverse is 10 on the diagonal.
    EXPECT_TRUE(diag(0.1f, 0.1f, 0.1f).inverse(out, 1e-6f));
    EXPECT_TRUE(near(out, diag(10, 10, 10), 1e-4f));
}

TEST(Matrix3Test, OrthonormalizeKeepsFirstDirection) {
    Matrix3 m = Matrix3::zero;
    // Columns are made orthonormal in order: the first keeps its direction, and each later one
    // loses its parts along earlier ones before being normalised, so these columns become the
    // identity.
    m.fromAxes(Vector3(2, 0, 0), Vector3(1, 3, 0), Vector3(1, 1, 5));
    m.orthonormalize();
    EXPECT_TRUE(near(m, Matrix3::identity, 1e-6f));

    Matrix3 skew(1, 0.2f, 0.1f, 0.3f, 2, 0.4f, -0.2f, 0.1f, 3);
    skew.orthonormalize();
    EXPECT_TRUE(near(skew.transpose() * skew, Matrix3::identity, 1e-5f));
    EXPECT_NEAR(skew.determinant(), 1.0f, 1e-5f);
}

TEST(Matrix3Test, QduRebuildsTheMatrix) {
    const Matrix3 r = qxtest::someRotation();
    const Matrix3 shear(1, 0.5f, -0.25f, 0, 1, 0.75f, 0, 0, 1);
    // m is r times the scales times a unit upper-triangular shear. QDU should recover r, the
    // scales (2,3,4) and the shear's entries (0,1), (0,2) and (1,2) as u.x, u.y and u.z.
    const Matrix3 m = r * diag(2, 3, 4) * shear;
    Matrix3 q;
    Vector3 d, u;
    m.qduDecomposition(q, d, u);
    EXPECT_TRUE(near(q, r, 1e-5f));
    EXPECT_TRUE(near(d, Vector3(2, 3, 4), 1e-5f));
    EXPECT_TRUE(near(u, Vector3(0.5f, -0.25f, 0.75f), 1e-5f));
    // Rebuilds in q * D * U order with u in the positions named above.
    const Matrix3 rebuilt = q * diag(d.x, d.y, d.z) * Matrix3(1, u.x, u.y, 0, 1, u.z, 0, 0, 1);
    EXPECT_TRUE(near(rebuilt, m, 1e-5f));
}

TEST(Matrix3Test, QduMovesReflectionIntoScale) {
    const Matrix3 r = qxtest::someRotation();
    Matrix3 q;
    Vector3 d, u;
    (r * diag(-1, 1, 1)).qduDecomposition(q, d, u);
    EXPECT_TRUE(near(d, Vector3(-1, -1, -1), 1e-5f));
    EXPECT_TRUE(near(q, r * diag(1, -1, -1), 1e-5f));
    EXPECT_NEAR(q.determinant(), 1.0f, 1e-5f);
}

TEST(Matrix3Test, AngleAxis) {
    struct Case {
        const char* name;
        Matrix3 m;
        float angle;
        Vector3 axis;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"identity", Matrix3::identity, 0.0f, Vector3::unitX},
        {"half turn about z", diag(-1, -1, 1), Math::pi, Vector3::unitZ},
        {"half turn about x", diag(1, -1, -1), Math::pi, Vector3::unitX},
        {"half turn about y", diag(-1, 1, -1), Math::pi, Vector3::unitY},
        // Half turn about (1, 1, 0)/sqrt2: 2 a a^T - I.
        {"half turn about xy", Matrix3(0, 1, 0, 1, 0, 0, 0, 0, -1), Math::pi, Vector3(s, s, 0)},
        {"quarter turn about z", Matrix3(0, -1, 0, 1, 0, 0, 0, 0, 1), Math::halfPi, Vector3::unitZ},
        // Rounding pushes the trace just above 3: still angle 0, not NaN.
        {"trace above 3", diag(1.000001f, 1.000001f, 1.000001f), 0.0f, Vector3::unitX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 axis;
        float angle = -1.0f;
        c.m.toAngleAxis(axis, angle);
        EXPECT_NEAR(angle, c.angle, 1e-6f);
        EXPECT_TRUE(near(axis, c.axis, 1e-6f));
    }
}

TEST(Matrix3Test, AngleAxisRoundTrip) {
    const Vector3 axes[] = {Vector3(0, 0, 1), Vector3(1, 2, 3).normalisedCopy(),
                            Vector3(-0.3f, 0.1f, -0.9f).normalisedCopy()};
    for (const Vector3& axis : axes) {
        // Angles up to 3.1 approach a half turn, where recovery is least exact, hence the 2e-3
        // tolerance.
        for (float angle : {0.01f, 0.5f, 2.0f, 3.1f}) {
            Matrix3 m = Matrix3::zero;
            m.fromAngleAxis(axis, angle);
            EXPECT_NEAR(m.determinant(), 1.0f, 1e-5f);
            EXPECT_TRUE(near(m * axis, axis, 1e-5f)); // the axis is fixed
            Vector3 outAxis;
            float outAngle;
            m.toAngleAxis(outAxis, outAngle);
            EXPECT_NEAR(outAngle, angle, 2e-3f);
            EXPECT_TRUE(near(outAxis, axis, 2e-3f));
        }
    }
    // Right-handed: a quarter turn about +Z takes +X to +Y.
    Matrix3 q;
    q.fromAngleAxis(Vector3::unitZ, Math::halfPi);
    EXPECT_TRUE(near(q * Vector3::unitX, Vector3::unitY, 1e-6f));
}

TEST(Matrix3Test, EulerXYZ) {
    Matrix3 m = Matrix3::zero;
    m.fromEulerAnglesXYZ(0.3f, -0.7f, 1.1f);
    Matrix3 rx, ry, rz;
    rx.fromAngleAxis(Vector3::unitX, 0.3f);
    ry.fromAngleAxis(Vector3::unitY, -0.7f);
    rz.fromAngleAxis(Vector3::unitZ, 1.1f);
    // fromEulerAnglesXYZ equals the product rx * ry * rz in that order.
    EXPECT_TRUE(near(m, rx * ry * rz, 1e-6f));

    float x, y, z;
    EXPECT_TRUE(m.toEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_NEAR(y, -0.7f, 1e-5f);
    EXPECT_NEAR(z, 1.1f, 1e-5f);

    // Gimbal lock, and a sine that rounding carried past 1.
    for (float m02 : {1.0f, 1.0000002f, -1.0f, -1.0000002f}) {
        SCOPED_TRACE(m02);
        // Entry (0,2) at plus or minus 1 locks the gimbal. The call returns false, sets z to 0 and
        // y to halfPi with that sign, and takes x from atan2(0.6, 0.8) of the (1,0) and (1,1)
        // entries, signed the same way. Values just past 1 give the same result.
        const Matrix3 lock(0, 0, m02, 0.6f, 0.8f, 0, -m02, 0, 0);
        // Preset to 5 to show the locked case writes z.
        z = 5.0f;
        EXPECT_FALSE(lock.toEulerAnglesXYZ(x, y, z));
        EXPECT_EQ(z, 0.0f);
        EXPECT_FLOAT_EQ(y, std::copysign(Math::halfPi, m02));
        EXPECT_FLOAT_EQ(x, std::copysign(std::atan2(0.6f, 0.8f), m02));
    }
}

TEST(Matrix3Test, HasScaleToleratesSquaredLength) {
    EXPECT_FALSE(Matrix3::identity.hasScale());
    EXPECT_FALSE(qxtest::someRotation().hasScale());
    // The squared length 1.0004^2 is about 1.0008, within 0.001 of 1; 1.001^2 is about 1.002,
    // which is outside it, and -2 gives 4.
    EXPECT_FALSE(diag(1.0004f, 1, 1).hasScale()); // squared 1.0008: inside 0.001
    EXPECT_TRUE(diag(1, 1.001f, 1).hasScale());   // squared 1.002
    EXPECT_TRUE(diag(1, 1, -2).hasScale());
}

TEST(Matrix3Test, MakeupMatrix) {
    struct Case {
        const char* name;
        Vector3 from, to;
        Matrix3 expected; // zero: check only that from maps onto to
    };
    const Case cases[] = {
        {"+Z to -Z is a half turn about Y", Vector3::unitZ, Vector3::negativeUnitZ,
         diag(-1, 1, -1)},
        {"+X to -X is a half turn about Y", Vector3::unitX, Vector3::negativeUnitX,
         diag(-1, 1, -1)},
        {"+X to +X", Vector3::unitX, Vector3::unitX, Matrix3::identity},
        {"+Z to +Z, unnormalised", Vector3(0, 0, 3), Vector3(0, 0, 7), Matrix3::identity},
        {"+X to +Y", Vector3::unitX, Vector3::unitY, Matrix3(0, -1, 0, 1, 0, 0, 0, 0, 1)},
        {"oblique", Vector3(1, 2, 3), Vector3(-2, 0.5f, 1), Matrix3::zero},
        // Opposite directions off the axes: the half turn needs an axis
        // perpendicular to `from`.
        {"opposite diagonal", Vector3(1, 1, 0), Vector3(-1, -1, 0), Matrix3::zero},
        {"opposite, long", Vector3(0, 3, 4), Vector3(0, -6, -8), Matrix3::zero},
        {"same oblique direction", Vector3(0.6f, 0.8f, 0), Vector3(0.6f, 0.8f, 0), Matrix3::zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix3 m = Matrix3::zero;
        m.makeupMatrix(c.from, c.to);
        ASSERT_TRUE(allFinite(m));
        if (c.expected != Matrix3::zero) {
            EXPECT_TRUE(near(m, c.expected, 1e-6f));
        }
        // acos near +-1 turns the last bit of the dot product into ~3e-4 rad.
        EXPECT_TRUE(near(m * c.from.normalisedCopy(), c.to.normalisedCopy(), 1e-3f));
        EXPECT_TRUE(near(m.transpose() * m, Matrix3::identity, 1e-5f));
        EXPECT_NEAR(m.determinant(), 1.0f, 1e-5f);
    }
}

#ifndef NDEBUG
TEST(Matrix3DeathTest, ColumnIndexIsChecked) {
    Matrix3 m = Matrix3::identity;
    // In debug builds getColumn and setColumn assert the index is below 3.
    EXPECT_DEATH(m.getColumn(3), "col < 3");
    EXPECT_DEATH(m.setColumn(3, Vector3::zero), "col < 3");
}
#endif
