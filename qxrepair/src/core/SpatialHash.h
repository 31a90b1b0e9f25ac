#pragma once

#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/RecordFlags.h"
#include "qxrepair/src/core/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qxrepair {

// An axis-aligned box; the null box (min above max) holds nothing.
struct Box3 {
    Vector3 min{1, 1, 1};
    Vector3 max{-1, -1, -1};

    bool isNull() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void add(const Vector3& p) {
        if (isNull()) {
            min = max = p;
            return;
        }
        // Plain comparisons: the grid adds only finite points, and these stay
        // inline where fmin and fmax would call the maths library.
        min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y, p.z < min.z ? p.z : min.z};
        max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y, p.z > max.z ? p.z : max.z};
    }
    void add(const Box3& b) {
        if (!b.isNull()) {
            add(b.min);
            add(b.max);
        }
    }
    // Closed intervals on all three axes.
    bool overlaps(const Box3& o) const {
        return max.x >= o.min.x && o.max.x >= min.x && max.y >= o.min.y && o.max.y >= min.y &&
               max.z >= o.min.z && o.max.z >= min.z;
    }
    bool isFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) &&
               std::isfinite(max.x) && std::isfinite(max.y) && std::isfinite(max.z);
    }
};

// Whether every corner of the face is a finite point; cells, boxes and
// crossings of any other face mean nothing.
inline bool hasFiniteCorners(const Face& face, const std::vector<Vector3>& coords) {
    for (int k = 0; k < 3; ++k) {
        const Vector3& p = coords[static_cast<size_t>(face.v[k])];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return false;
        }
    }
    return true;
}

// The box of a face's corners; null for a deleted face.
inline Box3 faceBox(const Face& face, const std::vector<Vector3>& coords) {
    Box3 box;
    if (face.isDeleted()) {
        return box;
    }
    for (int k = 0; k < 3; ++k) {
        box.add(coords[static_cast<size_t>(face.v[k])]);
    }
    return box;
}

// Cell counts for `elems` elements in a box of `size`, about one element per
// cell: the cube-root rule when all three axes are long, the square-root rule
// for two, all cells along the one long axis, else one cell. Asserts
// elems > 0 and no negative size.
void BestDim(int64_t elems, const float size[3], float dims[3]);

// Which faces have a box overlapping a given box, over a uniform grid of about
// one face per cell. The grid is stored compactly: the faces of each cell lie
// together in one array, found through a table of cell starts, so a build
// costs two passes over the faces' cells and a query the faces near it.
// Faces with a corner that is not a finite number are never stored, since
// their cells cannot be computed. Face ids must number the faces handed to
// build from 0. The grid keeps pointers to faces it does not own and must not
// outlive them.
template <typename T>
class SpatialHash {
public:
    explicit SpatialHash(const std::vector<Vector3>& coords) : m_coords(coords) {}

    // Grids the faces over `box`, or over the live faces' box widened by a
    // hundredth of its diagonal when `box` is null. The caller builds no grid
    // when no face is live.
    template <typename Faces>
    void build(const Faces& faces, Box3 box) {
        if (box.isNull()) {
            for (T* f : faces) {
                if (hasFiniteCorners(*f, m_coords)) {
                    box.add(faceBox(*f, m_coords));
                }
            }
            const Vector3 size = box.max - box.min;
            const float e = size.length() / 100.0f;
            box.min = box.min - Vector3(e, e, e);
            box.max = box.max + Vector3(e, e, e);
        }
        m_box = box;
        const Vector3 size = box.max - box.min;
        m_size[0] = size.x;
        m_size[1] = size.y;
        m_size[2] = size.z;
        BestDim(static_cast<int64_t>(faces.size()), m_size, m_dims);
        for (int a = 0; a < 3; ++a) {
            m_cell[a] = m_size[a] / m_dims[a];
            m_count[a] = static_cast<int64_t>(m_dims[a]);
        }
        // Each face's box once, by its id: queries compare many faces' boxes.
        m_boxes.assign(faces.size(), Box3());
        for (T* f : faces) {
            if (!f->isDeleted() && hasFiniteCorners(*f, m_coords)) {
                m_boxes[static_cast<size_t>(f->id)] = faceBox(*f, m_coords);
            }
        }
        // Counting, then placing: each face under every cell of its range.
        const size_t cells = static_cast<size_t>(m_count[0] * m_count[1] * m_count[2]);
        m_start.assign(cells + 1, 0);
        for (int pass = 0; pass < 2; ++pass) {
            for (T* f : faces) {
                forEachCell(*f, [&](size_t cell) {
                    if (pass == 0) {
                        ++m_start[cell + 1];
                    } else {
                        m_faces[m_fill[cell]++] = f;
                    }
                });
            }
            if (pass == 0) {
                for (size_t c = 0; c < cells; ++c) {
                    m_start[c + 1] += m_start[c];
                }
                m_faces.assign(m_start[cells], nullptr);
                m_fill.assign(m_start.begin(), m_start.end() - 1);
            }
        }
        m_fill.clear();
        m_fill.shrink_to_fit();
    }

    // Appends the live faces overlapping `q` that carry neither the visit
    // flag nor `skipFlags` to `result` (cleared first), each once, setting
    // their visit flag; the caller clears it again. Returns how many.
    int queryBox(const Box3& q, std::vector<T*>& result, int skipFlags = FACE_EXAMINED) const {
        result.clear();
        int64_t lo[3], hi[3];
        if (q.isNull() || !q.isFinite() || !range(q, lo, hi)) {
            return 0;
        }
        const int skip = FLAG_VISITED | FLAG_DELETED | skipFlags;
        for (int64_t x = lo[0]; x <= hi[0]; ++x) {
            for (int64_t y = lo[1]; y <= hi[1]; ++y) {
                for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const size_t cell = index(x, y, z);
                    for (size_t i = m_start[cell]; i < m_start[cell + 1]; ++i) {
                        T* f = m_faces[i];
                        if ((f->flag & skip) == 0 &&
                            m_boxes[static_cast<size_t>(f->id)].overlaps(q)) {
                            f->flag |= FLAG_VISITED;
                            result.push_back(f);
                        }
                    }
                }
            }
        }
        return static_cast<int>(result.size());
    }

    const Box3& box() const { return m_box; }
    const float* cellCounts() const { return m_dims; }

private:
    size_t index(int64_t x, int64_t y, int64_t z) const {
        return static_cast<size_t>((z * m_count[1] + y) * m_count[0] + x);
    }

    int64_t cellOf(float v, int axis) const {
        return static_cast<int64_t>((v - m_box.min[axis]) / m_cell[axis]);
    }

    // The query's cell range clamped to the grid; false when it misses it.
    bool range(const Box3& q, int64_t lo[3], int64_t hi[3]) const {
        for (int a = 0; a < 3; ++a) {
            // A box far beyond the grid gives a quotient past any integer.
            const float first = (q.min[a] - m_box.min[a]) / m_cell[a];
            const float last = (q.max[a] - m_box.min[a]) / m_cell[a];
            if (!(last >= 0.0f) || !(first < static_cast<float>(m_count[a]))) {
                return false;
            }
            lo[a] = first <= 0.0f ? 0 : static_cast<int64_t>(first);
            hi[a] = std::min<int64_t>(m_count[a] - 1, static_cast<int64_t>(last));
            if (lo[a] > hi[a]) {
                return false;
            }
        }
        return true;
    }

    // Calls `visit` with every cell of the face's range that lies in the grid.
    template <typename Visit>
    void forEachCell(const T& face, Visit&& visit) const {
        const Box3& b = m_boxes[static_cast<size_t>(face.id)];
        int64_t lo[3], hi[3];
        if (b.isNull() || !range(b, lo, hi)) {
            return;
        }
        for (int64_t x = lo[0]; x <= hi[0]; ++x) {
            for (int64_t y = lo[1]; y <= hi[1]; ++y) {
                for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                    visit(index(x, y, z));
                }
            }
        }
    }

    const std::vector<Vector3>& m_coords;
    Box3 m_box;
    float m_size[3] = {0, 0, 0};
    float m_dims[3] = {1, 1, 1};
    float m_cell[3] = {1, 1, 1};
    int64_t m_count[3] = {1, 1, 1};
    std::vector<size_t> m_start; // faces of cell c: m_faces[m_start[c]] up to m_start[c + 1]
    std::vector<T*> m_faces;
    std::vector<size_t> m_fill;
    std::vector<Box3> m_boxes; // by face id; null for faces not gridded
};

} // namespace qxrepair
