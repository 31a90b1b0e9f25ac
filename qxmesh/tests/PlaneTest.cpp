/*
 * Checks Plane against hand-worked cases: the side a point or box lies on, the point
 * getPointOnPlane picks, how construction, normalise, copy and redefine set normal and d, vector
 * projection, and where a line meets the plane. Distance behaves as n·p + d, so Plane(unitZ, -5)
 * is the plane z = 5.
 */
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qxmesh;

// Side codes as these cases use them: 0 on the plane, 1 where z - 5 is positive, 2 where it is
// negative, and 3 for a box on both sides or touching the plane. A NaN point is expected to count
// as 0.
TEST(PlaneTest, SideOfPointsAndBoxes) {
    const Plane plane(Vector3::unitZ, -5.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(plane.getSide(Vector3(0, 0, 5)), 0);
    EXPECT_EQ(plane.getSide(Vector3(7, -3, 6)), 1);
    EXPECT_EQ(plane.getSide(Vector3(0, 0, 4.9f)), 2);
    EXPECT_EQ(plane.getSide(Vector3(0, 0, nan)), 0);

    struct Case {
        AABB box;
        int side;
    };
    const Case cases[] = {
        {AABB(Vector3(0, 0, 4), Vector3(1, 1, 5)), 3}, // touching counts as cut
        {AABB(Vector3(0, 0, 5.5f), Vector3(1, 1, 6)), 1},
        {AABB(Vector3(0, 0, 1), Vector3(1, 1, 4.5f)), 2},
        {AABB(Vector3(-9, -9, 0), Vector3(9, 9, 10)), 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plane.getSide(c.box), c.side);
        // The AABB overload and the centre plus half-size overload must agree on every case.
        EXPECT_EQ(plane.getSide(c.box.getCenter(), c.box.getHalfSize()), c.side);
    }
    // An oblique plane x + y = 0 against a box whose corner reaches it.
    const Plane diagonal(1, 1, 0, 0);
    // The corner (0, 0, z) has x + y = 0, so the box touches the plane; shifted to x = 0.1, its
    // lowest x + y is 0.1 and it lies wholly on the positive side.
    EXPECT_EQ(diagonal.getSide(AABB(Vector3(0, 0, 0), Vector3(1, 1, 1))), 3);
    EXPECT_EQ(diagonal.getSide(AABB(Vector3(0.1f, 0, 0), Vector3(1, 1, 1))), 1);
}

// The expected points set the two coordinates of the smaller normal components to 1 and solve for
// the largest: 2x + 1 + 1 - 6 = 0 gives x = 2, and 0.0005 + 2y + 4 = 0 gives y = -2.00025. The
// zero entry is checked by distance only.
TEST(PlaneTest, PointOnPlaneForEveryNormalBranch) {
    struct Case {
        Plane plane;
        Vector3 expected;
    };
    const Case cases[] = {
        {Plane(0, 0, 1, -5), Vector3(1, 1, 5)},
        {Plane(2, 1, 1, -6), Vector3(2, 1, 1)},
        {Plane(0.0005f, 2, 0, 4), Vector3(1, -2.00025f, 1)},
        {Plane(Vector3(1, -2, 3).normalisedCopy(), Vector3(4, 5, 6)), Vector3::zero},
    };
    for (const Case& c : cases) {
        const Vector3 p = c.plane.getPointOnPlane();
        EXPECT_NEAR(c.plane.getDistance(p), 0.0f, 1e-5f);
        if (c.expected != Vector3::zero) {
            EXPECT_TRUE(qxtest::near(p, c.expected, 1e-5f));
        }
    }
}

TEST(PlaneTest, ConstructionNormaliseAndProjection) {
    Plane plane(Vector3(0, 0, 2), Vector3(1, 2, 3)); // the normal is kept as given
    EXPECT_EQ(plane.normal, Vector3(0, 0, 2));
    // The point form gives d = -n·p = -(0,0,2)·(1,2,3) = -6; normalise then returns the old length
    // 2 and divides d as well, giving -3.
    EXPECT_FLOAT_EQ(plane.d, -6.0f);
    EXPECT_FLOAT_EQ(plane.normalise(), 2.0f);
    EXPECT_EQ(plane.normal, Vector3::unitZ);
    EXPECT_FLOAT_EQ(plane.d, -3.0f);
    EXPECT_EQ(plane.projectVector(Vector3(1, 2, 3)), Vector3(1, 2, 0));
    // The projection is the matrix I - n n^T applied to v, to the last bit: for
    // these inputs v - n (n.v) rounds differently.
    const Vector3 tilted[] = {Vector3(4, -7, -4).normalisedCopy(),
                              Vector3(1, -2, 9).normalisedCopy()};
    const Vector3 vectors[] = {Vector3(-2, 6, 5), Vector3(-4, 4, -6)};
    for (int i = 0; i < 2; ++i) {
        const Vector3 n = tilted[i];
        const Matrix3 projection(1 - n.x * n.x, -n.x * n.y, -n.x * n.z, -n.y * n.x, 1 - n.y * n.y,
                                 -n.y * n.z, -n.z * n.x, -n.z * n.y, 1 - n.z * n.z);
        EXPECT_EQ(Plane(n, 0.0f).projectVector(vectors[i]), projection * vectors[i]);
    }

    // With a zero normal, normalise returns 0 and leaves both normal and d at zero.
    Plane zero;
    EXPECT_FLOAT_EQ(zero.normalise(), 0.0f);
    EXPECT_EQ(zero.normal, Vector3::zero);
    EXPECT_FLOAT_EQ(zero.d, 0.0f);

    // The copy takes d = -4 for the plane x = 4, while the source keeps -3.
    Plane copy(plane);
    copy.redefine(Vector3::unitX, Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(copy.d, -4.0f);
    EXPECT_FLOAT_EQ(plane.d, -3.0f);
}

// p1 and p2 only fix a direction, so hits beyond or behind them count: the oblique line reaches z
// = 5 at t = 5 along (1, 2, 1), giving (5, 10, 5). A z step of 0.00005 counts as parallel, and
// each miss returns the zero vector.
TEST(PlaneTest, IntersectWithInfiniteLine) {
    const Plane plane(Vector3::unitZ, -5.0f);
    struct Case {
        const char* name;
        Vector3 p1, p2;
        bool hit;
        Vector3 point;
    };
    const Case cases[] = {
        {"beyond the second point", Vector3(0, 0, 0), Vector3(0, 0, 1), true, Vector3(0, 0, 5)},
        {"behind the first point", Vector3(1, 1, 8), Vector3(1, 1, 9), true, Vector3(1, 1, 5)},
        {"oblique", Vector3(0, 0, 0), Vector3(1, 2, 1), true, Vector3(5, 10, 5)},
        {"parallel", Vector3(0, 0, 0), Vector3(1, 0, 0), false, Vector3::zero},
        {"nearly parallel", Vector3(0, 0, 0), Vector3(1, 0, 0.00005f), false, Vector3::zero},
        {"no direction", Vector3(0, 0, 1), Vector3(0, 0, 1), false, Vector3::zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = plane.intersectWithLine(c.p1, c.p2);
        EXPECT_EQ(result.first, c.hit);
        EXPECT_TRUE(qxtest::near(result.second, c.point, 1e-5f));
    }
}
