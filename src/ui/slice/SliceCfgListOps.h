#pragma once

#include "src/back/SliceRangeCfg.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The list operations the per-layer editors share. Every list is kept in
// order of its (first) layer; the editors differ only in the entry type.
namespace slicecfglist {

inline int layerOf(const SliceRangeCfg& entry) {
    return entry.first;
}
inline int layerOf(const std::pair<int, float>& entry) {
    return entry.first;
}
inline int layerOf(int entry) {
    return entry;
}

// Puts `entry` before the first entry with a greater layer, else at the end,
// so a sorted list stays sorted.
template <class T>
void insertByLayer(std::vector<T>& list, const T& entry) {
    const int layer = layerOf(entry);
    auto at =
        std::find_if(list.begin(), list.end(), [layer](const T& e) { return layerOf(e) > layer; });
    list.insert(at, entry);
}

// Orders a list as it came from a file or a caller: by layer, entries of the
// same layer in their given order, nothing dropped.
template <class T>
void sortByLayer(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return layerOf(a) < layerOf(b); });
}

// Removes the entries whose flag is set; the rest keep their order.
template <class T>
void removeMarked(std::vector<T>& list, const std::vector<bool>& marked) {
    std::vector<T> kept;
    kept.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= marked.size() || !marked[i]) {
            kept.push_back(list[i]);
        }
    }
    list.swap(kept);
}

} // namespace slicecfglist
