#include "qxrepair/src/core/AABB.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace qxrepair {
namespace {

TEST(AABB, DefaultsAndInvalidBox) {
    const AABB def;
    // The default box has both corners at FLT_MAX, so it differs from invalidAABB, which takes the
    // first merged box as it is.
    EXPECT_EQ(def.getMin(), Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(def.getMax(), Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
    AABB grown = AABB::invalidAABB;
    grown.merge(AABB({1, 2, 3}, {1, 2, 3}));
    grown.merge(AABB({-1, 5, 0}, {0, 6, 1}));
    EXPECT_EQ(grown.getMin(), Vector3(-1, 2, 0));
    EXPECT_EQ(grown.getMax(), Vector3(1, 6, 3));
    EXPECT_EQ(grown.getCenter(), Vector3(0, 4, 1.5f));
    EXPECT_EQ(grown.getSize(), Vector3(2, 4, 3));
}

TEST(AABB, OverlapMeansInsideTheOther) {
    const AABB small({0, 0, 0}, {1, 1, 1});
    const AABB large({-1, -1, -1}, {2, 2, 2});
    const AABB shifted({0.5f, 0, 0}, {1.5f, 1, 1});
    // overlap tests whether this box lies inside the argument, so it is one-sided.
    EXPECT_TRUE(small.overlap(small));
    EXPECT_TRUE(small.overlap(large));
    // Large does not lie inside small, though their volumes intersect.
    EXPECT_FALSE(large.overlap(small));
    // Shifted pokes out past small on x, so it counts as no overlap.
    EXPECT_FALSE(shifted.overlap(small));
}

} // namespace
} // namespace qxrepair
