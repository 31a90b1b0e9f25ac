/*
 * Unit tests for AABB covering several behaviours. A box is grown from the invalid sentinel by
 * merging points and boxes. intersect and space are checked in both orders and, as the cases show,
 * look only at x and y. overlap tests whether one box is contained in another. extend and
 * translate change a box in place, and size, half-size and centre are checked as they follow.
 */
#include "qxmesh/src/base/AABB.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qxmesh;

TEST(AABBTest, AccumulatesFromInvalid) {
    AABB box = AABB::invalid;
    // The sentinel has its min at +FLT_MAX and its max at -FLT_MAX, so any first merged point
    // replaces both corners.
    EXPECT_EQ(box.min, Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(box.max, Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    box.merge(Vector3(1, 2, 3));
    EXPECT_EQ(box.min, Vector3(1, 2, 3)); // the first point is both corners
    EXPECT_EQ(box.max, Vector3(1, 2, 3));
    box.merge(Vector3(-1, 5, 0));
    EXPECT_EQ(box.min, Vector3(-1, 2, 0));
    EXPECT_EQ(box.max, Vector3(1, 5, 3));
    // NaN coordinates are ignored.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is ignored per axis: the y of 100 still raises max.y while x and z stay unchanged.
    box.merge(Vector3(nan, 100, nan));
    EXPECT_EQ(box.min, Vector3(-1, 2, 0));
    EXPECT_EQ(box.max, Vector3(1, 100, 3));

    AABB merged = AABB::invalid;
    // Merging an invalid box into an invalid one leaves it invalid.
    merged.merge(AABB::invalid);
    EXPECT_EQ(merged.min, AABB::invalid.min);
    merged.merge(AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    merged.merge(AABB(Vector3(-2, 0.5f, 0.5f), Vector3(0, 3, 0.5f)));
    EXPECT_EQ(merged.min, Vector3(-2, 0, 0));
    EXPECT_EQ(merged.max, Vector3(1, 3, 1));

    // Default construction gives a zero box at the origin, not the invalid sentinel.
    const AABB zero;
    EXPECT_EQ(zero.min, Vector3::zero);
    EXPECT_EQ(zero.max, Vector3::zero);
}

TEST(AABBTest, IntersectAndSpaceLookAtXYOnly) {
    struct Case {
        const char* name;
        AABB a, b;
        bool intersect;
        float space;
    };
    const AABB unit(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // space is the larger of the x and y gaps. In "right and above" the x gap is 4 − 1 = 3 and the
    // y gap is 6 − 1 = 5, so space is 5, not the diagonal √34. Boxes that touch or overlap have
    // space 0, and z is never looked at.
    const Case cases[] = {
        {"touching in x, z apart", AABB(Vector3(0, 0, 0), Vector3(10, 10, 10)),
         AABB(Vector3(10, 0, 50), Vector3(20, 10, 60)), true, 0.0f},
        {"overlapping", unit, AABB(Vector3(0.5f, 0.5f, 0), Vector3(2, 2, 1)), true, 0.0f},
        {"right and above: larger gap, not diagonal", unit,
         AABB(Vector3(4, 6, 0), Vector3(5, 7, 1)), false, 5.0f},
        {"left and below", unit, AABB(Vector3(-8, -3, 0), Vector3(-2, -1, 1)), false, 2.0f},
        {"right only", unit, AABB(Vector3(3.5f, 0, 0), Vector3(4, 1, 1)), false, 2.5f},
        {"left only", unit, AABB(Vector3(-4, 0.5f, 0), Vector3(-1, 0.7f, 1)), false, 1.0f},
        {"above only", unit, AABB(Vector3(0, 4, 9), Vector3(1, 5, 9)), false, 3.0f},
        {"below only", unit, AABB(Vector3(-5, -7, 0), Vector3(5, -1.5f, 1)), false, 1.5f},
        {"left and above", unit, AABB(Vector3(-4, 2, 0), Vector3(-3, 3, 1)), false, 3.0f},
        {"right and below", unit, AABB(Vector3(2, -9, 0), Vector3(3, -3, 1)), false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair is checked in both orders, so intersect and space must come out symmetric.
        EXPECT_EQ(c.a.intersect(c.b), c.intersect);
        EXPECT_EQ(c.b.intersect(c.a), c.intersect);
        EXPECT_FLOAT_EQ(c.a.space(c.b), c.space);
        EXPECT_FLOAT_EQ(c.b.space(c.a), c.space);
    }
}

TEST(AABBTest, OverlapMeansInsideOnAllAxes) {
    const AABB inner(Vector3(1, 1, 1), Vector3(2, 2, 2));
    const AABB outer(Vector3(0, 0, 0), Vector3(3, 3, 3));
    // a.overlap(b) is true when a lies within b, so containment only holds one way, and a box
    // overlaps itself because the bounds are inclusive.
    EXPECT_TRUE(inner.overlap(outer));
    EXPECT_FALSE(outer.overlap(inner));
    EXPECT_TRUE(outer.overlap(outer));
    // Inside in x and y but sticking out in z.
    EXPECT_FALSE(AABB(Vector3(1, 1, 1), Vector3(2, 2, 4)).overlap(outer));
}

TEST(AABBTest, ExtendAndTranslate) {
    struct Case {
        AABB box;
        Vector3 factors;
        AABB expected;
    };
    // extend scales the size about the centre. In the second case the centre is (2, 3, 4) and the
    // size is (2, 4, 6); the factors (0.5, 1, 3) give a size of (1, 4, 18) and therefore min (1.5,
    // 1, −5).
    const Case cases[] = {
        {AABB(Vector3(0, 0, 0), Vector3(2, 4, 6)), Vector3(2, 2, 2),
         AABB(Vector3(-1, -2, -3), Vector3(3, 6, 9))},
        {AABB(Vector3(1, 1, 1), Vector3(3, 5, 7)), Vector3(0.5f, 1, 3),
         AABB(Vector3(1.5f, 1, -5), Vector3(2.5f, 5, 13))},
        // A negative factor mirrors about the centre and swaps the bounds.
        {AABB(Vector3(0, 0, 0), Vector3(2, 2, 2)), Vector3(-1, 1, 1),
         AABB(Vector3(2, 0, 0), Vector3(0, 2, 2))},
    };
    for (const Case& c : cases) {
        AABB box = c.box;
        box.extend(c.factors);
        EXPECT_TRUE(qxtest::near(box.min, c.expected.min, 1e-6f));
        EXPECT_TRUE(qxtest::near(box.max, c.expected.max, 1e-6f));
        EXPECT_TRUE(qxtest::near(box.getCenter(), c.box.getCenter(), 1e-6f));
    }

    AABB box(Vector3(0, 0, 0), Vector3(2, 4, 6));
    // Translating moves both corners together and leaves the size unchanged.
    box.translate(Vector3(1, -1, 0.5f));
    EXPECT_EQ(box.min, Vector3(1, -1, 0.5f));
    EXPECT_EQ(box.max, Vector3(3, 3, 6.5f));
    EXPECT_EQ(box.getSize(), Vector3(2, 4, 6));
    EXPECT_EQ(box.getHalfSize(), Vector3(1, 2, 3));
    EXPECT_EQ(box.getCenter(), Vector3(2, 1, 3.5f));
}
