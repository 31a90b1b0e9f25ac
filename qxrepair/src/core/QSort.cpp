#include "qxrepair/src/core/QSort.h"

#include <utility>

namespace qxrepair {

void QSort::quickSort(void** values, int n, Compare cmp) {
    if (values && n > 1)
        qsort_prv(values, 0, n - 1, cmp);
}

void QSort::qsort_prv(void** values, int first, int last, Compare cmp) {
    while (first < last) {
        // The middle element, without the overflow of first + last.
        std::swap(values[first], values[first + (last - first) / 2]);
        int lastLow = first;
        for (int i = first + 1; i <= last; ++i)
            if (cmp(values[i], values[first]) < 0)
                std::swap(values[++lastLow], values[i]);
        std::swap(values[first], values[lastLow]);
        // Recurse into the smaller part and loop on the larger, so the depth
        // stays logarithmic whatever the input.
        if (lastLow - first < last - lastLow) {
            qsort_prv(values, first, lastLow - 1, cmp);
            first = lastLow + 1;
        } else {
            qsort_prv(values, lastLow + 1, last, cmp);
            last = lastLow - 1;
        }
    }
}

} // namespace qxrepair
