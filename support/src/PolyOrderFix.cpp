/*
 * Sets the winding of closed contours by nesting depth. The contours are ranked by absolute area,
 * and each one takes as its parent the smallest larger contour whose box and ring cover it. Roots
 * and even depths are then turned to positive area, and odd depths to negative. fixPointOrder runs
 * the steps in order because each step reads the lists the previous one filled. The entries point
 * into the caller's Paths, so that vector must not be resized during a run.
 */
#include "support/src/PolyOrderFix.h"

#include "support/src/BoostGeo.h"
#include "support/src/Polygon.h"

#include <algorithm>
#include <cmath>

namespace support {

void PolyOrderFix::fixPointOrder(Paths& paths) {
    sortByArea(paths);
    getAabbs();
    genPolyTree();
    fixOrder();
    clear();
}

void PolyOrderFix::sortByArea(Paths& paths) {
    entries.clear();
    entries.reserve(paths.size());
    for (Path& path : paths)
        entries.emplace_back(&path, ClipperLib::Area(path));
    // Ascending absolute area means any enclosing contour sits later in the list, so the parent
    // search only looks forward.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::fabs(a.second) < std::fabs(b.second);
    });
}

void PolyOrderFix::getAabbs() {
    boxes.clear();
    boxes.reserve(entries.size());
    for (const auto& entry : entries)
        boxes.push_back(Polygon::aabb(*entry.first));
}

void PolyOrderFix::genPolyTree() {
    const size_t n = entries.size();
    parents.assign(n, -1);
    children.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (boxes[j].contains(boxes[i]) &&
                BoostGeo::isCoveredByRing(*entries[i].first, *entries[j].first)) {
                parents[i] = static_cast<int32_t>(j);
                // The first cover found is the smallest enclosing contour, which makes it the
                // direct parent rather than a grandparent.
                break;
            }
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (parents[i] >= 0)
            children[static_cast<size_t>(parents[i])].push_back(static_cast<int32_t>(i));
}

void PolyOrderFix::fixOrder() {
    for (size_t i = 0; i < entries.size(); ++i)
        if (parents[i] == -1)
            fixOrder(static_cast<int32_t>(i));
}

void PolyOrderFix::fixOrder(int32_t i) {
    auto& entry = entries[static_cast<size_t>(i)];
    // The stored area is not updated after a reversal. That is harmless because each entry is
    // reached once, from its only parent.
    if (entry.second < 0.0)
        std::reverse(entry.first->begin(), entry.first->end());
    for (int32_t c : children[static_cast<size_t>(i)]) {
        auto& child = entries[static_cast<size_t>(c)];
        // Holes must end with negative area, so a positive child is flipped. Its own children are
        // islands and start a new level through the recursion.
        if (child.second > 0.0)
            std::reverse(child.first->begin(), child.first->end());
        for (int32_t grandChild : children[static_cast<size_t>(c)])
            fixOrder(grandChild);
    }
}

void PolyOrderFix::clear() {
    entries.clear();
    boxes.clear();
    parents.clear();
    children.clear();
}

} // namespace support
