#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qxslicer {

// Straight 2-D segments (paths of one layer) in a uniform grid, to ask
// whether a point lies within a distance of any of them. Adding costs the
// cells a segment's box covers; a query looks at the cells within its
// distance only.
class SegmentGrid {
public:
    // `reach` is the largest distance queries ask for; it sets the cells' size.
    explicit SegmentGrid(double reach = 1.0);

    void clear();
    bool empty() const { return m_segments.empty(); }
    void add(double x0, double y0, double x1, double y1);
    // True when a segment passes within `distance` (at most the reach) of (x, y).
    bool near(double x, double y, double distance) const;

private:
    static uint64_t key(long cx, long cy) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    }
    long cell(double v) const;

    double m_cell;
    std::vector<double> m_segments; // x0, y0, x1, y1 each
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_cells;
};

} // namespace qxslicer
