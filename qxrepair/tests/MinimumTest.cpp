#include "qxrepair/src/core/Minimum.h"

#include <gtest/gtest.h>

#include <vector>

namespace qxrepair {
namespace {

TEST(Minimum, SmallestPositiveAfterIndexZero) {
    struct Case {
        std::vector<float> values;
        int count;
        int index;
    };
    const Case cases[] = {
        {{5, 0, -2, 3, 3}, 5, 3},
        {{0.1f, 4, 2, 2}, 4, 2}, // index 0 takes no part even when smallest
        {{1, 0, -1}, 3, 0},      // nothing above 0
        {{1, 5, 0.5f}, 2, 1},    // only the first count values count
        {{7}, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Minimum(c.values.data(), c.count), c.index);
}

} // namespace
} // namespace qxrepair
