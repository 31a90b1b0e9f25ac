#pragma once

#include "graph/src/Seg2Poly.h"

#include <array>
#include <utility>
#include <vector>

namespace graph {

// Third step of the plane cut: groups the closed contours into parts, each
// an outer contour followed by the holes directly inside it. Nesting comes
// from areas, boxes and an exact covered-by test; whether a contour is a
// hole is told by its depth in the nesting tree alone, never by its turn.
// Parts of islands inside a hole come before the part of the hole's contour.
// One object, one cut. Each contour is tested against larger ones only until
// the first that covers it; boxes reject most pairs first.
class PartPolys {
public:
    void genParts(const std::vector<cut_poly_t>& polys, std::vector<std::vector<int>>& parts);

private:
    // Whether contour b lies in contour a (its boundary counts as inside).
    bool isParent(const std::vector<cut_poly_t>& polys, int a, int b) const;
    void sortByArea(const std::vector<cut_poly_t>& polys);
    void getAabbs(const std::vector<cut_poly_t>& polys);
    void genPolyTree(const std::vector<cut_poly_t>& polys);
    void tree2parts(int a, std::vector<std::vector<int>>& parts) const;
    void clear();

    std::vector<std::pair<int, double>> m_areas;
    std::vector<std::array<double, 4>> m_aabbs; // min x, min y, max x, max y
    std::vector<int> m_parents;
    std::vector<std::vector<int>> m_children;
};

} // namespace graph
