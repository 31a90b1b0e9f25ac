/*
 * Checks QSort::quickSort, which reorders an array of void pointers in place by a C-style
 * three-way comparison, against std::sort of the values they point at. The sweep covers empty,
 * tiny and larger arrays with many or few distinct values, and a second test passes 200000 values
 * already in order.
 */
#include "qxrepair/src/core/QSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace qxrepair {
namespace {

// Compares the ints behind the two pointers, returning -1, 0 or 1 as quickSort expects.
int byValue(const void* a, const void* b) {
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

TEST(QSort, SortsPointersByTheComparison) {
    std::mt19937 rng(7);
    // A distinct count of 1 makes every value equal, so ties are tested at every size.
    for (int n : {0, 1, 2, 3, 17, 1000}) {
        for (int distinct : {1, 5, 1000}) {
            std::vector<int> values(n);
            for (int& v : values)
                v = int(rng() % distinct);
            std::vector<void*> ptrs;
            for (int& v : values)
                ptrs.push_back(&v);
            // Only the pointers move; the values stay put and are read back through the reordered
            // pointers.
            QSort::quickSort(ptrs.data(), n, byValue);
            std::vector<int> got;
            for (void* p : ptrs)
                got.push_back(*static_cast<int*>(p));
            std::vector<int> want = values;
            std::sort(want.begin(), want.end());
            EXPECT_EQ(got, want) << n << " values, " << distinct << " distinct";
        }
    }
}

TEST(QSort, SortedInputOfManyValues) {
    std::vector<int> values(200000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int(i);
    std::vector<void*> ptrs;
    for (int& v : values)
        ptrs.push_back(&v);
    QSort::quickSort(ptrs.data(), int(ptrs.size()), byValue);
    for (size_t i = 0; i < ptrs.size(); ++i)
        ASSERT_EQ(*static_cast<int*>(ptrs[i]), int(i));
}

} // namespace
} // namespace qxrepair
