#pragma once

namespace qxrepair {

// Classic in-place quicksort of pointers (not stable); cmp < 0 when the first goes first.
class QSort {
public:
    using Compare = int (*)(const void*, const void*);
    static void quickSort(void** values, int n, Compare cmp);
    static void qsort_prv(void** values, int first, int last, Compare cmp);
};

} // namespace qxrepair
