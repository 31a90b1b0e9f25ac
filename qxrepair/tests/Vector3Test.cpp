#include "qxrepair/src/core/Vector3.h"

#include <gtest/gtest.h>

namespace qxrepair {
namespace {

TEST(Vector3, NormaliseDividesThenSnapsTinyComponents) {
    struct Case {
        Vector3 in;
        Vector3 out;
        float length;
    };
    const Case cases[] = {
        {{3, 0, 0.00001f}, {1, 0, 0}, 3.0f},
        {{0, 0, 0}, {0, 0, 0}, 0.0f},
        {{0, -4, 3}, {0, -0.8f, 0.6f}, 5.0f},
        // A component at the threshold after dividing snaps; the rest is not rescaled.
        {{1e-4f, 1, 0}, {0, 1, 0}, std::sqrt(1.0f + 1e-8f)},
        // Just above the threshold stays.
        {{1, 2e-4f, 0}, {1, 2e-4f, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        Vector3 v = c.in;
        EXPECT_FLOAT_EQ(v.normalise(), c.length);
        EXPECT_FLOAT_EQ(v.x, c.out.x);
        EXPECT_FLOAT_EQ(v.y, c.out.y);
        EXPECT_FLOAT_EQ(v.z, c.out.z);
        // Snapped components are exactly zero, not merely small.
        for (int a = 0; a < 3; ++a)
            if (c.out[a] == 0.0f) {
                EXPECT_EQ(v[a], 0.0f);
            }
    }
}

} // namespace
} // namespace qxrepair
