#pragma once

#include <algorithm>
#include <cstdint>

namespace qxrepair {

// Union-find over ids held in the caller's array, where parent[x] == x marks
// a root. The later root always hangs from the earlier one, so a set's root
// is its lowest id: callers number their sets in the order of that id.

// The root of x's set; the path to it is halved on the way.
inline uint32_t findRoot(uint32_t* parent, uint32_t x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

// Joins the sets of a and b.
inline void joinSets(uint32_t* parent, uint32_t a, uint32_t b) {
    const uint32_t ra = findRoot(parent, a), rb = findRoot(parent, b);
    if (ra != rb)
        parent[std::max(ra, rb)] = std::min(ra, rb);
}

} // namespace qxrepair
