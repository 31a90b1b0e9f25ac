/*
 * Buckets segments by grid cell so near() tests only the segments registered in the three by three
 * cells around a point, not all of them. add registers each segment in every cell of its box;
 * clear drops segments and cells but keeps the cell size.
 */
#include "engine/program/src/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace qxslicer {

// The floor of 0.5 keeps cells from becoming tiny for a small or non-positive reach.
SegmentGrid::SegmentGrid(double reach) : m_cell(std::max(0.5, reach)) {}

void SegmentGrid::clear() {
    m_segments.clear();
    m_cells.clear();
}

long SegmentGrid::cell(double v) const {
    // Floor, not truncation: -0.3 goes to cell -1, so values left of zero are not merged into cell
    // 0.
    return static_cast<long>(std::floor(v / m_cell));
}

void SegmentGrid::add(double x0, double y0, double x1, double y1) {
    const uint32_t index = static_cast<uint32_t>(m_segments.size() / 4);
    m_segments.insert(m_segments.end(), {x0, y0, x1, y1});
    // Every cell of the segment's box: a query within the reach then finds
    // it in its own or a neighbouring cell.
    for (long cx = cell(std::min(x0, x1)); cx <= cell(std::max(x0, x1)); ++cx) {
        for (long cy = cell(std::min(y0, y1)); cy <= cell(std::max(y0, y1)); ++cy) {
            m_cells[key(cx, cy)].push_back(index);
        }
    }
}

bool SegmentGrid::near(double x, double y, double distance) const {
    const long cx = cell(x);
    const long cy = cell(y);
    const double limit = distance * distance;
    // Within a distance no larger than the cell size, the segment's nearest point lies in this or
    // a neighbouring cell, and the segment's box covers that cell. Squared distances avoid a root.
    for (long dx = -1; dx <= 1; ++dx) {
        for (long dy = -1; dy <= 1; ++dy) {
            const auto it = m_cells.find(key(cx + dx, cy + dy));
            if (it == m_cells.end()) {
                continue;
            }
            for (uint32_t i : it->second) {
                const double* s = &m_segments[4 * static_cast<std::size_t>(i)];
                const double vx = s[2] - s[0];
                const double vy = s[3] - s[1];
                const double length = vx * vx + vy * vy;
                double t = length > 0 ? ((x - s[0]) * vx + (y - s[1]) * vy) / length : 0.0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = s[0] + t * vx - x;
                const double ey = s[1] + t * vy - y;
                if (ex * ex + ey * ey <= limit) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace qxslicer
