/*
 * Tests the geometry helpers in Math: face normals, ray hits on boxes, triangles and spheres,
 * circle hits on segments and triangles in the plane and on a triangle in space, matrix
 * decomposition, segment splitting and a float parser. Most tests run a table of rows in a loop,
 * with SCOPED_TRACE naming the failing row. Each intersects overload returns a pair whose first
 * member says whether it hit and whose second holds the ray parameter or the point. near compares
 * within a tolerance.
 */
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Triangle.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace qxmesh;
using qxtest::near;

namespace {

// Non-finite inputs used to check that parsing, splitting and ray tests give plain results instead
// of looping or hitting.
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A ray and the (hit, t) a test should give for it.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool hit;
    // Compared even on a miss, so every miss row expects 0.
    float t;
};

} // namespace

TEST(MathsTest, FaceNormal) {
    // Expected values match the normalised cross product of b - a and c - a: (0,2,0) x (3,0,0) =
    // (0,0,-6), giving (0,0,-1). Collinear points give the zero vector.
    EXPECT_EQ(Math::calculateFaceNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)),
              Vector3(0, 0, 1));
    EXPECT_EQ(Math::calculateFaceNormal(Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(3, 0, 0)),
              Vector3(0, 0, -1));
    EXPECT_EQ(Math::calculateFaceNormal(Vector3(1, 1, 1), Vector3(2, 2, 2), Vector3(3, 3, 3)),
              Vector3::zero);
}

TEST(MathsTest, RayAgainstBox) {
    const AABB box(Vector3(0, 0, 0), Vector3(10, 10, 10));
    // t is in units of the direction vector: from z 20 with direction (0,0,-2) the top face is 10
    // away, so t = 5. Each axis gives an entry parameter and the largest one wins: for "nearer y
    // face wins" x enters at t 1 and y at t 20 / 4 = 5, so t is 5. An origin inside or on the
    // surface gives t 0 even with no direction, but leaving through the surface misses, and a NaN
    // origin misses.
    const RayCase cases[] = {
        {"inside", Vector3(5, 5, 5), Vector3(0.3f, -1, 0.2f), true, 0.0f},
        {"inside, no direction", Vector3(5, 5, 5), Vector3::zero, true, 0.0f},
        {"towards min x", Vector3(-5, 5, 5), Vector3::unitX, true, 5.0f},
        {"away from min x", Vector3(-5, 5, 5), Vector3::negativeUnitX, false, 0.0f},
        {"on the surface, inwards", Vector3(0, 5, 5), Vector3::unitX, true, 0.0f},
        {"on the surface, outwards", Vector3(0, 5, 5), Vector3::negativeUnitX, false, 0.0f},
        {"from above, long direction", Vector3(5, 5, 20), Vector3(0, 0, -2), true, 5.0f},
        {"passing beside", Vector3(-5, 20, 5), Vector3::unitX, false, 0.0f},
        {"through an edge", Vector3(-1, -1, 5), Vector3(1, 1, 0), true, 1.0f},
        {"nearer y face wins", Vector3(-1, -20, 5), Vector3(1, 4, 0), true, 5.0f},
        {"from max y", Vector3(3, 14, 3), Vector3(0, -2, 0), true, 2.0f},
        {"NaN origin", Vector3(kNaN, 5, 5), Vector3::unitX, false, 0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Math::intersects(Ray(c.origin, c.direction), box);
        EXPECT_EQ(r.first, c.hit);
        EXPECT_FLOAT_EQ(r.second, c.t);
    }
}

TEST(MathsTest, RayAgainstTriangleIsTwoSided) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    // The ray acts as a line, so a hit behind the origin keeps its negative t. From z -2 with
    // direction (0,0,4) the plane is reached at t 0.5. Edges and corners count as hits. A ray
    // lying in the plane, or one with no direction, misses.
    const RayCase cases[] = {
        {"down onto it", Vector3(0.25f, 0.25f, 1), Vector3::negativeUnitZ, true, 1.0f},
        {"behind the origin", Vector3(0.25f, 0.25f, 1), Vector3::unitZ, true, -1.0f},
        {"from below", Vector3(0.25f, 0.25f, -2), Vector3(0, 0, 4), true, 0.5f},
        {"on an edge", Vector3(0.5f, 0, 1), Vector3::negativeUnitZ, true, 1.0f},
        {"on a corner", Vector3(0, 1, 3), Vector3::negativeUnitZ, true, 3.0f},
        {"outside", Vector3(0.75f, 0.75f, 1), Vector3::negativeUnitZ, false, 0.0f},
        {"along its plane", Vector3(-1, 0.25f, 0), Vector3::unitX, false, 0.0f},
        {"no direction", Vector3(0.25f, 0.25f, 1), Vector3::zero, false, 0.0f},
    };
    for (const RayCase& k : cases) {
        SCOPED_TRACE(k.name);
        const Ray ray(k.origin, k.direction);
        // Both windings must give the same answer, which shows the test ignores which way the
        // triangle faces.
        for (const Triangle& t : {Triangle(a, b, c), Triangle(a, c, b)}) {
            const auto r = Math::intersects(ray, t);
            EXPECT_EQ(r.first, k.hit);
            EXPECT_FLOAT_EQ(r.second, k.t);
        }
    }
    const Ray down(Vector3(0.1f, 0.1f, 1), Vector3::negativeUnitZ);
    // Repeating a corner leaves no area to hit.
    EXPECT_FALSE(Math::intersects(down, a, a, c).first); // degenerate
}

TEST(MathsTest, RayAgainstSphere) {
    const Vector3 centre(0, 0, 10);
    // The unit sphere at (0,0,10) gives the t of the point on the ray nearest its centre, not
    // where the ray enters it. From (0.5,0,0) the ray enters near z 9.13, but t is still 10. A
    // direction (0,0,2) halves it to 5, and a ray 2 from the centre misses.
    const RayCase cases[] = {
        {"through the centre", Vector3::zero, Vector3::unitZ, true, 10.0f},
        {"off centre: closest point", Vector3(0.5f, 0, 0), Vector3::unitZ, true, 10.0f},
        {"long direction", Vector3::zero, Vector3(0, 0, 2), true, 5.0f},
        {"behind", Vector3(0, 0, 20), Vector3::unitZ, true, -10.0f},
        {"missing", Vector3(2, 0, 0), Vector3::unitZ, false, 0.0f},
        {"no direction", Vector3(0, 0, 10), Vector3::zero, false, 0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Math::intersects(Ray(c.origin, c.direction), centre, 1.0f);
        EXPECT_EQ(r.first, c.hit);
        EXPECT_FLOAT_EQ(r.second, c.t);
    }
}

TEST(MathsTest, CircleAgainstSegment) {
    struct Case {
        const char* name;
        Vector2 a, b;
        bool hit;
        Vector2 point;
    };
    const Case cases[] = {
        {"crossing the middle", Vector2(-5, 0.5f), Vector2(5, 0.5f), true, Vector2(0, 0.5f)},
        {"touching the rim", Vector2(-5, 1), Vector2(5, 1), true, Vector2(0, 1)},
        {"first end inside", Vector2(0.5f, 0), Vector2(5, 5), true, Vector2(0.5f, 0)},
        {"second end inside", Vector2(5, 5), Vector2(0, 0.5f), true, Vector2(0, 0.5f)},
        {"far away", Vector2(2, 2), Vector2(3, 3), false, Vector2::zero},
        {"passing beyond the end", Vector2(2, 0.5f), Vector2(5, 0.5f), false, Vector2::zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Math::intersects(Vector2::zero, 1.0f, c.a, c.b);
        EXPECT_EQ(r.first, c.hit);
        if (c.hit) {
            EXPECT_TRUE(near(r.second, c.point, 1e-6f));
        }
    }
    EXPECT_TRUE(Math::isPointInCircle(Vector2(1, 1), 1.0f, Vector2(1, 2))); // rim
    // Distance sqrt(0.25 + 0.81) = sqrt(1.06) is just outside the radius; the rim point above
    // counts as inside.
    EXPECT_FALSE(Math::isPointInCircle(Vector2(1, 1), 1.0f, Vector2(1.5f, 1.9f)));
}

TEST(MathsTest, CircleAgainstTriangle) {
    const Vector2 a(-10, -10), b(10, -10), c(0, 10); // counter-clockwise
    struct Case {
        const char* name;
        Vector2 centre;
        float radius;
        bool ccwHit;
        bool cwHit;
        Vector2 point;
    };
    const Case cases[] = {
        {"small circle inside", Vector2(0, 0), 0.5f, true, false, Vector2(0, 0)},
        {"over a corner", Vector2(10.05f, -10), 0.1f, true, true, Vector2(10, -10)},
        {"crossing the lower edge", Vector2(0, -10.5f), 1.0f, true, true, Vector2(0, -10)},
        {"outside", Vector2(30, 30), 1.0f, false, false, Vector2::zero},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto ccw = Math::intersects(k.centre, k.radius, a, b, c);
        EXPECT_EQ(ccw.first, k.ccwHit);
        if (k.ccwHit) {
            EXPECT_TRUE(near(ccw.second, k.point, 1e-6f));
        }
        EXPECT_EQ(Math::intersects(k.centre, k.radius, a, c, b).first, k.cwHit);
    }
}

TEST(MathsTest, CircleAgainstTriangleInSpace) {
    // Flat: the hit takes the triangle's height.
    const auto flat = Math::intersects(Vector2(0, 0), 0.5f, Vector3(-10, -10, 2),
                                       Vector3(10, -10, 2), Vector3(0, 10, 2.0005f));
    EXPECT_TRUE(flat.first);
    // Corners 0.0005 apart in z are treated as flat, and the hit's z is exactly 2.
    EXPECT_EQ(flat.second, Vector3(0, 0, 2));

    // Sloped: linear rise from the lowest corner (b on a tie) towards the highest.
    const Vector3 a(0, 0, 0), b(10, 0, 0), c(0, 10, 10);
    const auto sloped = Math::intersects(Vector2(1, 1), 0.1f, a, b, c);
    EXPECT_TRUE(sloped.first);
    // Lowest corner b (10,0,0), highest c (0,10,10). The xy run from b to c is sqrt(200) with a
    // rise of 10, and (1,1) lies sqrt(81 + 1) = sqrt(82) from b in xy, so z = 10 / sqrt(200) *
    // sqrt(82), about 6.40.
    const float expectedZ = 10.0f / std::sqrt(200.0f) * std::sqrt(82.0f);
    EXPECT_TRUE(near(sloped.second, Vector3(1, 1, expectedZ), 1e-4f));

    // Highest corner straight above the lowest: no run to divide by.
    const auto vertical =
        Math::intersects(Vector2(0, 0), 0.5f, Vector3(0, 0, 0), Vector3(0, 0, 5), Vector3(1, 0, 0));
    EXPECT_TRUE(vertical.first);
    // With no run, the hit takes the highest corner's z, 5.
    EXPECT_EQ(vertical.second, Vector3(0, 0, 5));

    const auto miss = Math::intersects(Vector2(50, 50), 1.0f, a, b, c);
    EXPECT_FALSE(miss.first);
    // A miss returns the zero vector.
    EXPECT_EQ(miss.second, Vector3::zero);
}

TEST(MathsTest, DecomposeMatrixGivesDegrees) {
    Matrix3 r;
    r.fromAngleAxis(Vector3::unitZ, Math::halfPi);
    Matrix4 m;
    m.makeTransform(Vector3(1, 2, 3), Vector3(2, 2, 2), r);
    Vector3 position, scale, rotation;
    Math::decomposeMatrix(m, position, scale, rotation);
    EXPECT_EQ(position, Vector3(1, 2, 3));
    EXPECT_TRUE(near(scale, Vector3(2, 2, 2), 1e-5f));
    // The rotation comes back in degrees, 90 rather than halfPi, about z.
    EXPECT_TRUE(near(rotation, Vector3(0, 0, 90), 1e-3f));

    Math::decomposeMatrix(Matrix4::identity, position, scale, rotation);
    EXPECT_EQ(rotation, Vector3::zero);
}

TEST(MathsTest, SplitSegment) {
    struct Case {
        Vector2 a, b;
        float separation;
        std::vector<Vector2> expected;
    };
    // Points are placed every separation from a, leaving out a itself. b appears only when a step
    // lands on it: 10 by 2.5 ends at 10, but 10 by 3 stops at 9. A zero-length segment, or one
    // shorter than the separation, gives none.
    const Case cases[] = {
        {Vector2(0, 0),
         Vector2(10, 0),
         2.5f,
         {Vector2(2.5f, 0), Vector2(5, 0), Vector2(7.5f, 0), Vector2(10, 0)}},
        {Vector2(0, 0), Vector2(10, 0), 3.0f, {Vector2(3, 0), Vector2(6, 0), Vector2(9, 0)}},
        {Vector2(1, 1), Vector2(1, -3), 2.0f, {Vector2(1, -1), Vector2(1, -3)}},
        {Vector2(4, 4), Vector2(4, 4), 1.0f, {}},
        {Vector2(0, 0), Vector2(0.5f, 0), 1.0f, {}},
        // Non-finite ends would never end the walk.
        {Vector2(kNaN, 0), Vector2(1, 0), 0.1f, {}},
        {Vector2(0, 0), Vector2(kInf, 0), 0.1f, {}},
    };
    // Starts non-empty and is reused across rows, so each row also checks that split replaces the
    // earlier contents rather than appending to them.
    std::vector<Vector2> points = {Vector2(99, 99)};
    for (const Case& c : cases) {
        Math::split(points, c.a, c.b, c.separation);
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(near(points[i], c.expected[i], 1e-6f));
    }
}

#ifndef NDEBUG
// In debug builds split asserts sep > 0.0f; NaN fails that comparison too, so it aborts as well.
TEST(MathsDeathTest, SplitNeedsPositiveSeparation) {
    std::vector<Vector2> points;
    EXPECT_DEATH(Math::split(points, Vector2::zero, Vector2::unitX, 0.0f), "sep > 0.0f");
    EXPECT_DEATH(Math::split(points, Vector2::zero, Vector2::unitX, kNaN), "sep > 0.0f");
}
#endif

TEST(MathsTest, AtofFollowsTheTextFormats) {
    struct Case {
        std::string text;
        float value;
    };
    const Case cases[] = {
        {" \t-12.5e2", -1250.0f},
        {"+.25", 0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1.2.3", 1.2f},
        {"3E-1", 0.3f},
        {"1e+3", 1000.0f},
        {"1e 2", 100.0f}, // the exponent is read like atoi
        {"2E-0", 2.0f},
        {"7e", 7.0f},
        {"7ex", 7.0f},
        {"12abc", 12.0f},
        {"\n\r\v\f 42", 42.0f},
        {"G1", 0.0f},
        {"X-3.5 Y2", 0.0f},
        {"-3.5 Y2", -3.5f},
        {"", 0.0f},
        {"7\xC2\xB0", 7.0f}, // a high byte stops the number
        {"\xC2\xA0"
         "7",
         0.0f}, // and is not white space
        {"0.000123", 0.000123f},
        {"123456789", 123456789.0f},
        {"nan", 0.0f},
        {"inf", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Math::atof(c.text.c_str()), c.value) << "'" << c.text << "'";

    // A lone "-" yields negative zero, which compares equal to 0, so signbit is the only way to
    // see the sign.
    const float negativeZero = Math::atof("-");
    EXPECT_EQ(negativeZero, 0.0f);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_TRUE(std::signbit(Math::atof("-0")));
}

TEST(MathsTest, AtofUsesTheWholeExponent) {
    const std::string nines(5000, '9');
    struct Case {
        std::string text;
        float value;
    };
    const Case cases[] = {
        {"1e300", kInf},
        {"-1e300", -kInf},
        {"1e256", kInf}, // not 1: the exponent is not cut to 8 bits
        {"1e39", kInf},
        {"1e-300", 0.0f},
        {"2e-256", 0.0f},
        {"1e38", 1e38f},
        {"3.4e38", 3.4e38f},
        {"1.5e-20", 1.5e-20f},
        {"4e-33", 4e-33f},
        {"1e0000000000000000000000003", 1000.0f},
        {"0.001e40", 1e37f}, // more than one table step
        {"1000e-40", 1e-37f},
        {"1e" + nines, kInf},
        {"1e-" + nines, 0.0f},
        {"0e" + nines, 0.0f},
        {"1" + std::string(40, '0'), kInf}, // the mantissa alone exceeds a float
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_FLOAT_EQ(Math::atof(c.text.c_str()), c.value);
    }
    // Subnormal results survive instead of flushing at the table's end.
    EXPECT_GT(Math::atof("1e-45"), 0.0f);
    // 1.5e-40 lies below the smallest normal float, yet comes back within 0.1%.
    EXPECT_NEAR(Math::atof("1.5e-40") / 1.5e-40f, 1.0f, 1e-3f);
}
