#include "graph/src/Poly2Tri.h"

#include "graph/src/PlaneSplit.h"
#include "qxmesh/src/Mesh.h"

#include <unordered_map>

namespace graph {

namespace {

constexpr unsigned int kWindingOdd = 100130; // GLU_TESS_WINDING_ODD

} // namespace

Poly2Tri::Poly2Tri() : m_tess(kWindingOdd) {}

void Poly2Tri::genTris(const cut_poly_data_t& data, const std::vector<std::vector<int>>& parts,
                       qxmesh::Mesh& pos, qxmesh::Mesh& neg) {
    for (const std::vector<int>& part : parts) {
        triangulate(data.polys, part, pos, neg);
        insertIndexs(pos, neg);
    }
}

void Poly2Tri::triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part,
                           qxmesh::Mesh& pos, qxmesh::Mesh& neg) {
    size_t count = 0;
    for (int c : part) {
        count += polys[c].posIdx.size() - 1;
    }
    m_posIdx.clear();
    m_negIdx.clear();
    m_tris.clear();
    m_posIdx.reserve(count);
    m_negIdx.reserve(count);
    m_coords.reserve(3 * count);
    for (int c : part) {
        const cut_poly_t& poly = polys[c];
        for (size_t k = 0; k + 1 < poly.posIdx.size(); ++k) {
            m_posIdx.push_back(poly.posIdx[k]);
            m_negIdx.push_back(poly.negIdx[k]);
            const qxmesh::Vector3& p = pos.vertices[poly.posIdx[k]];
            m_coords.insert(m_coords.end(), {double(p.x), double(p.y), double(p.z)});
        }
        m_contourEnds.push_back(static_cast<int>(m_posIdx.size()));
    }
    std::vector<double> newVerts;
    // What the tessellator delivered is used even after an error it reports.
    m_tess.getIndex(m_coords.data(), count, m_contourEnds, newVerts, m_tris);
    if (!newVerts.empty()) {
        procNewVexs(pos, neg, newVerts, static_cast<int>(count));
    }
    m_coords.clear();
    m_contourEnds.clear();
}

void Poly2Tri::procNewVexs(qxmesh::Mesh& pos, qxmesh::Mesh& neg,
                           const std::vector<double>& newVerts, int pointCount) {
    std::unordered_map<qxmesh::Vector3, int, vec3_hash_t> known;
    known.reserve(size_t(pointCount) + newVerts.size() / 3);
    for (int k = 0; k < pointCount; ++k) {
        known.emplace(qxmesh::Vector3(float(m_coords[3 * k]), float(m_coords[3 * k + 1]),
                                      float(m_coords[3 * k + 2])),
                      k);
    }
    std::vector<int> numberOf;
    numberOf.reserve(newVerts.size() / 3);
    int next = pointCount;
    for (size_t k = 0; k + 2 < newVerts.size(); k += 3) {
        const qxmesh::Vector3 p(float(newVerts[k]), float(newVerts[k + 1]), float(newVerts[k + 2]));
        const auto found = known.emplace(p, next);
        if (found.second) {
            m_posIdx.push_back(static_cast<int>(pos.vertices.size()));
            m_negIdx.push_back(static_cast<int>(neg.vertices.size()));
            pos.vertices.push_back(p);
            neg.vertices.push_back(p);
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

void Poly2Tri::insertIndexs(qxmesh::Mesh& pos, qxmesh::Mesh& neg) {
    // The negative half takes the triangles as wound; the positive half takes
    // them reversed (corners and order), so its cap faces the other way.
    // A triangle whose corners meet in one vertex (a crossing point that fell
    // onto a contour point) would only add an edge three times: it is left out.
    const size_t n = m_tris.size() / 3;
    std::vector<uint32_t> reversed;
    reversed.reserve(3 * n);
    for (size_t t = 0; t < n; ++t) {
        const int* c = &m_tris[3 * t];
        const uint32_t na = uint32_t(m_negIdx[size_t(c[0])]);
        const uint32_t nb = uint32_t(m_negIdx[size_t(c[1])]);
        const uint32_t nc = uint32_t(m_negIdx[size_t(c[2])]);
        if (na == nb || nb == nc || na == nc) {
            continue;
        }
        neg.indices.insert(neg.indices.end(), {na, nb, nc});
        reversed.insert(reversed.end(),
                        {uint32_t(m_posIdx[size_t(c[2])]), uint32_t(m_posIdx[size_t(c[1])]),
                         uint32_t(m_posIdx[size_t(c[0])])});
    }
    for (size_t t = reversed.size() / 3; t-- > 0;) {
        pos.indices.insert(pos.indices.end(), reversed.begin() + long(3 * t),
                           reversed.begin() + long(3 * t + 3));
    }
}

} // namespace graph
