#pragma once

#include "support/src/AABB2i.h"
#include "support/src/Units.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace support {

// Orients closed contours by nesting: outer boundaries counter-clockwise,
// holes clockwise, islands in holes counter-clockwise and so on by depth. The
// slicer runs it over contours it had to join by itself, which may run either
// way. The lists are empty between runs. O(n^2) box tests in the number of
// contours, exact tests only where a box contains another.
class PolyOrderFix {
public:
    void fixPointOrder(Paths& paths);

    void sortByArea(Paths& paths);
    void getAabbs();
    void genPolyTree();
    void fixOrder();
    void fixOrder(int32_t i);
    void clear();

    // The paths being repaired with their signed area, smallest first.
    std::vector<std::pair<Path*, double>> entries;
    std::vector<AABB2i> boxes;
    std::vector<int32_t> parents; // -1 for a top-level path
    std::vector<std::vector<int32_t>> children;
};

} // namespace support
