/*
 * Covers the Math helpers: clamped inverse trigonometry, which side of a 2D line a point lies, ray
 * tests against a box and a triangle with their distances, distances, angles and normals,
 * axis-by-axis rotation, the sine lookup table and matrix decomposition. The sine-table test
 * writes Math's static table members and puts them back to empty at the end. Without that reset,
 * later tests would read a freed table.
 */
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Matrix4.h"
#include "qxrepair/src/core/Ray.h"
#include "qxrepair/src/core/Triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qxrepair {
namespace {

TEST(Math, ClampedInverseTrigonometry) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Math::ACos(1.0f), 0.0f);
    // Arguments above 1 clamp to the result for 1, so 1.5 gives 0.
    EXPECT_EQ(Math::ACos(1.5f), 0.0f);
    EXPECT_EQ(Math::ACos(-1.0f), 3.14159274f);
    // NaN is expected to give the same result as -1, which is pi.
    EXPECT_EQ(Math::ACos(nan), 3.14159274f);
    EXPECT_FLOAT_EQ(Math::ACos(0.5f), std::acos(0.5f));
    EXPECT_EQ(Math::ASin(2.0f), 1.57079637f);
    EXPECT_EQ(Math::ASin(-1.0f), -1.57079637f);
    EXPECT_EQ(Math::ASin(nan), -1.57079637f);
    EXPECT_FLOAT_EQ(Math::ASin(0.5f), std::asin(0.5f));
}

TEST(Math, PointLineCompare) {
    const Vector2 o(0, 0), d(1, 0);
    // A point 0.00005 off the line still counts as on it. With direction +x, a point at positive y
    // gives -1 and one at negative y gives 1.
    EXPECT_EQ(Math::PointLineCompare(o, d, Vector2(5, 0.00005f)), 0);
    EXPECT_EQ(Math::PointLineCompare(o, d, Vector2(5, 1)), -1);
    EXPECT_EQ(Math::PointLineCompare(o, d, Vector2(5, -1)), 1);
}

// distance is the ray parameter t, in units of the direction vector's length.
struct RayCase {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
};

TEST(Math, RayAgainstBox) {
    const AABB box({0, 0, 0}, {2, 2, 2});
    // Diagonal case: direction (1,1,0) is not normalised, so reaching the edge at (0,0,1) gives t
    // = 1 rather than sqrt 2. Nearest case: the x-min plane at t = 1 gives y = -0.5, outside the
    // box, while the y-min plane at t = 2 gives (1,0,1), inside, so the result is 2.
    const RayCase cases[] = {
        {"origin inside", {{1, 1, 1}, {0, 0, 1}}, true, 0},
        {"towards x-min face", {{-3, 1, 1}, {1, 0, 0}}, true, 3},
        {"towards z-max face from above", {{1, 1, 7}, {0, 0, -1}}, true, 5},
        {"pointing away", {{-3, 1, 1}, {-1, 0, 0}}, false, 0},
        {"passing beside", {{-3, 5, 1}, {1, 0, 0}}, false, 0},
        {"diagonal onto an edge, bounds inclusive", {{-1, -1, 1}, {1, 1, 0}}, true, 1},
        {"origin on a face, pointing in", {{0, 1, 1}, {1, 0, 0}}, true, 0},
        {"nearest of two faces", {{-1, -1, 1}, {1, 0.5f, 0}}, true, 2},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [hit, t] = Math::intersects(c.ray, box);
        EXPECT_EQ(hit, c.hit);
        // Misses are expected to report distance 0 too.
        EXPECT_FLOAT_EQ(t, c.distance);
    }
}

TEST(Math, RayAgainstTriangle) {
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
    // The "behind" case is still a hit with t = -3, so a negative t marks a crossing behind the
    // origin rather than a miss.
    const RayCase cases[] = {
        {"from above", {{1, 1, 5}, {0, 0, -1}}, true, 5},
        {"from below, other side", {{1, 1, -2}, {0, 0, 1}}, true, 2},
        {"behind the origin gives a negative distance", {{1, 1, 3}, {0, 0, 1}}, true, -3},
        {"parallel to the plane", {{-1, 1, 0}, {1, 0, 0}}, false, 0},
        {"outside past the hypotenuse", {{3, 3, 5}, {0, 0, -1}}, false, 0},
        {"outside beyond an edge", {{-1, 1, 5}, {0, 0, -1}}, false, 0},
    };
    for (const RayCase& cs : cases) {
        SCOPED_TRACE(cs.name);
        const auto [hit, t] = Math::intersects(cs.ray, a, b, c);
        EXPECT_EQ(hit, cs.hit);
        // The distance is compared only on a hit, since a miss pins no particular t here.
        if (hit) {
            EXPECT_FLOAT_EQ(t, cs.distance);
        }
        const auto [hit2, t2] = Math::intersects(cs.ray, Triangle(a, b, c));
        EXPECT_EQ(hit2, hit);
        // The Triangle overload must match the three-vertex one exactly, including the t it
        // returns on a miss.
        EXPECT_EQ(t2, t);
    }
    // Degenerate triangles are never hit.
    EXPECT_FALSE(Math::intersects(Ray({1, 0, 5}, {0, 0, -1}), a, b, Vector3(2, 0, 0)).first);
}

TEST(Math, DistancesAnglesAndNormals) {
    EXPECT_FLOAT_EQ(Math::Distance3D({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Math::Distance2D({1, 2}, {4, 6}), 5.0f);
    // At (0,0,0), the arms toward (1,0,0) and (1,1,0) meet at 45 degrees, so the cosine is
    // sqrt(0.5).
    EXPECT_NEAR(Math::getCosValOfPnts({1, 0, 0}, {0, 0, 0}, {1, 1, 0}), std::sqrt(0.5f), 1e-6f);
    // A zero-length arm yields 0 rather than NaN.
    EXPECT_EQ(Math::getCosValOfPnts({0, 0, 0}, {0, 0, 0}, {1, 1, 0}), 0.0f);
    // The unnormalised cross product (2,0,0) x (2,3,0) gives (0,0,6).
    EXPECT_EQ(Math::calculateFaceNormal({0, 0, 0}, {2, 0, 0}, {2, 3, 0}), Vector3(0, 0, 6));
    // A difference of 0.00009 still counts as equal, but 0.0002 does not.
    EXPECT_TRUE(Math::FloatEqual(1.0f, 1.00009f));
    EXPECT_FALSE(Math::FloatEqual(1.0f, 1.0002f));
    EXPECT_FLOAT_EQ(Math::InvSqrt(4.0f), 0.5f);
}

TEST(Math, RotateVectorAboutEachAxisInTurn) {
    Vector3 out;
    // The angle is in degrees, and the third argument picks which axes to rotate about: (0,0,1)
    // means z only.
    Math::RotateVector({1, 0, 0}, 90, {0, 0, 1}, out);
    EXPECT_NEAR(out.x, 0, 1e-6f);
    EXPECT_NEAR(out.y, 1, 1e-6f);
    Math::RotateVector({0, 1, 0}, 90, {1, 0, 0}, out);
    EXPECT_NEAR(out.z, 1, 1e-6f);
    // About X, then Y: (0,1,0) -> (0,0,1) -> (1,0,0).
    Math::RotateVector({0, 1, 0}, 90, {1, 1, 0}, out);
    EXPECT_NEAR(out.x, 1, 1e-6f);
    EXPECT_NEAR(out.y, 0, 1e-6f);
    EXPECT_NEAR(out.z, 0, 1e-6f);
}

TEST(Math, SinTableReadsTheTableItIsGiven) {
    // With no table set, the result matches std::sin.
    EXPECT_FLOAT_EQ(Math::SinTable(0.5f), std::sin(0.5f)); // no table set up
    // On the heap, so that a read beyond the table is caught.
    std::vector<float> table = {10, 11, 12, 13, 14, 15, 16};
    Math::mSinTable = table.data();
    Math::mTrigTableSize = 7;
    Math::mTrigTableFactor = 1.0f;
    struct Case {
        float x;
        float entry;
    };
    const Case cases[] = {
        {5.5f, 15.0f},  // int(5.5) mod 7 = 5
        {-1.5f, 15.0f}, // 7 - (1 mod 7) - 1 = 5
        {-7.0f, 16.0f}, // 7 - 0 - 1 = 6
        // Beyond the int range: 3e9 mod 7 = 4, and 7 - 4 - 1 = 2.
        {3e9f, 14.0f},
        {-3e9f, 12.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math::SinTable(c.x), c.entry) << c.x;
    // NaN and infinity come back as NaN rather than as any table entry.
    EXPECT_TRUE(std::isnan(Math::SinTable(std::nanf(""))));
    EXPECT_TRUE(std::isnan(Math::SinTable(INFINITY)));
    Math::mSinTable = nullptr;
    Math::mTrigTableSize = 0;
    Math::mTrigTableFactor = 0.0f;
}

TEST(Math, DecomposeMatrixGivesDegrees) {
    Matrix3 rot;
    // The angle goes in as HALF_PI radians but comes back as 90 from decomposeMatrix, which
    // reports degrees.
    rot.FromAngleAxis({0, 0, 1}, Math::HALF_PI);
    Matrix4 m;
    m.makeTransform({1, 2, 3}, {2, 2, 2}, rot);
    Vector3 position, scale, rotation;
    Math::decomposeMatrix(m, position, scale, rotation);
    EXPECT_EQ(position, Vector3(1, 2, 3));
    EXPECT_NEAR(scale.x, 2, 1e-5f);
    EXPECT_NEAR(scale.z, 2, 1e-5f);
    EXPECT_NEAR(rotation.x, 0, 1e-3f);
    EXPECT_NEAR(rotation.z, 90, 1e-3f);
}

} // namespace
} // namespace qxrepair
