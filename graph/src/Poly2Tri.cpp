#include "graph/src/Poly2Tri.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/HashMix.h"

#include <cstring>
#include <unordered_map>
#include <utility>

namespace graph {

namespace {

constexpr unsigned int kWindingOdd = 100130; // GLU_TESS_WINDING_ODD

// A point of the frame by its exact coordinates.
struct Point2Hash {
    size_t operator()(const std::pair<double, double>& p) const {
        const double c[2] = {p.first + 0.0, p.second + 0.0};
        uint64_t b[2];
        std::memcpy(b, c, sizeof b);
        return size_t(qxmesh::mixBits(qxmesh::mixBits(b[0]) ^ b[1]));
    }
};

} // namespace

Poly2Tri::Poly2Tri() : m_tess(kWindingOdd) {
    // The points are handed over in the frame's (x, y), so the frame's z is
    // the normal: triangles come out counter-clockwise about it.
    m_tess.setNormal(0.0, 0.0, 1.0);
}

void Poly2Tri::genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts,
                       qxmesh::Mesh& half, bool facesAlongNormal) {
    for (const std::vector<int>& part : parts) {
        triangulate(data, part, half);
        insertIndexs(half, facesAlongNormal);
    }
}

void Poly2Tri::triangulate(const cut_poly_data_t& data, const std::vector<int>& part,
                           qxmesh::Mesh& half) {
    size_t count = 0;
    for (int c : part) {
        count += data.polys[size_t(c)].idx.size() - 1;
    }
    m_idx.clear();
    m_tris.clear();
    m_idx.reserve(count);
    m_coords.reserve(3 * count);
    for (int c : part) {
        const cut_poly_t& poly = data.polys[size_t(c)];
        for (size_t k = 0; k + 1 < poly.idx.size(); ++k) {
            m_idx.push_back(poly.idx[k]);
            m_coords.insert(m_coords.end(), {poly.pts[k].x, poly.pts[k].y, 0.0});
        }
        m_contourEnds.push_back(static_cast<int>(m_idx.size()));
    }
    std::vector<double> newVerts;
    // What the tessellator delivered is used even after an error it reports.
    m_tess.getIndex(m_coords.data(), count, m_contourEnds, newVerts, m_tris);
    if (!newVerts.empty()) {
        procNewVexs(data.frame, half, newVerts, static_cast<int>(count));
    }
    m_coords.clear();
    m_contourEnds.clear();
}

void Poly2Tri::procNewVexs(const cut_frame_t& frame, qxmesh::Mesh& half,
                           const std::vector<double>& newVerts, int pointCount) {
    // A point the tessellator merged (a vertex the rim passes twice) comes
    // back at the very coordinates of an input point: it is that point.
    std::unordered_map<std::pair<double, double>, int, Point2Hash> known;
    known.reserve(size_t(pointCount) + newVerts.size() / 3);
    for (int k = 0; k < pointCount; ++k) {
        known.emplace(std::make_pair(m_coords[3 * size_t(k)], m_coords[3 * size_t(k) + 1]), k);
    }
    std::vector<int> numberOf;
    numberOf.reserve(newVerts.size() / 3);
    int next = pointCount;
    for (size_t k = 0; k + 2 < newVerts.size(); k += 3) {
        const double x = newVerts[k];
        const double y = newVerts[k + 1];
        const auto found = known.emplace(std::make_pair(x, y), next);
        if (found.second) {
            m_idx.push_back(static_cast<int>(half.vertices.size()));
            const qxmesh::Vector3 p(
                float(double(frame.origin.x) + x * frame.axisX.x + y * frame.axisY.x),
                float(double(frame.origin.y) + x * frame.axisX.y + y * frame.axisY.y),
                float(double(frame.origin.z) + x * frame.axisX.z + y * frame.axisY.z));
            half.vertices.push_back(p);
            ++next;
        }
        numberOf.push_back(found.first->second);
    }
    for (int& t : m_tris) {
        if (t >= pointCount) {
            t = numberOf[size_t(t - pointCount)];
        }
    }
}

void Poly2Tri::insertIndexs(qxmesh::Mesh& half, bool facesAlongNormal) {
    // The tessellator winds counter-clockwise about the normal; a cap that
    // faces against it takes the triangles reversed (corners and order).
    // A triangle whose corners meet in one vertex would only add an edge
    // three times: it is left out.
    const size_t n = m_tris.size() / 3;
    const size_t base = half.indices.size();
    for (size_t t = 0; t < n; ++t) {
        const int* c = &m_tris[3 * t];
        const uint32_t a = uint32_t(m_idx[size_t(c[0])]);
        const uint32_t b = uint32_t(m_idx[size_t(c[1])]);
        const uint32_t d = uint32_t(m_idx[size_t(c[2])]);
        if (a == b || b == d || a == d) {
            continue;
        }
        if (facesAlongNormal) {
            half.indices.insert(half.indices.end(), {a, b, d});
        } else {
            half.indices.insert(half.indices.end(), {d, b, a});
        }
    }
    if (!facesAlongNormal) {
        // Reversed order too, as triangle records.
        const size_t added = (half.indices.size() - base) / 3;
        for (size_t i = 0; i < added / 2; ++i) {
            for (size_t k = 0; k < 3; ++k) {
                std::swap(half.indices[base + 3 * i + k],
                          half.indices[base + 3 * (added - 1 - i) + k]);
            }
        }
    }
}

} // namespace graph
