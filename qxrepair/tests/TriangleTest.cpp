/*
 * Checks a triangle's normal, box and vertex update against hand-worked corners; setVertex
 * recomputes the normal only when its last argument is true.
 */
#include "qxrepair/src/core/Triangle.h"

#include <gtest/gtest.h>

namespace qxrepair {
namespace {

TEST(Triangle, NormalAndBox) {
    Triangle t({0, 0, 0}, {2, 0, 0}, {0, 3, 1});
    EXPECT_NEAR(t.getNormal().length(), 1.0f, 1e-6f);
    EXPECT_LT(t.getNormal().y, 0.0f);
    // (2, 0, 0) x (0, 3, 1) is (0, -2, 6), hence the negative y above and the length sqrt(40).
    EXPECT_FLOAT_EQ(t.calculateNormal(), std::sqrt(4.0f + 36.0f));

    t.setVertex(2, {0, 2, 0}, false);
    EXPECT_LT(t.getNormal().y, 0.0f); // not recomputed
    t.setVertex(2, {0, 2, 0}, true);
    EXPECT_EQ(t.getNormal(), Vector3(0, 0, 1));
    EXPECT_EQ(t.getVertex(1), Vector3(2, 0, 0));

    const AABB box = t.getAxisAlignedBox();
    EXPECT_EQ(box.getMin(), Vector3(0, 0, 0));
    EXPECT_EQ(box.getMax(), Vector3(2, 2, 0));
    EXPECT_EQ(Triangle().getNormal(), Vector3());
}

} // namespace
} // namespace qxrepair
