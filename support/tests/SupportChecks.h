#pragma once

// Checks of where generated supports stand: a model's surface on the plate
// (which faces a vertical line meets, whether a point lies inside the model,
// how far a point lies from the surface) and a walk over the supports.
#include "qxmesh/src/Mesh.h"
#include "support/src/ModelInfo.h"
#include "support/src/SupportStructure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace supportmodels {

class ModelSurface {
public:
    explicit ModelSurface(const support::MeshInfo& model) {
        const qxmesh::Mesh& mesh = *model.mesh;
        m_vertices.reserve(mesh.vertices.size());
        for (const auto& v : mesh.vertices)
            m_vertices.push_back(model.matrix * v);
        m_indices = mesh.indices;
        m_x0 = model.box.min.x - 1;
        m_y0 = model.box.min.y - 1;
        m_z0 = model.box.min.z - 1;
        m_nx = int((model.box.max.x - m_x0) / kCell) + 2;
        m_ny = int((model.box.max.y - m_y0) / kCell) + 2;
        m_nz = int((model.box.max.z - m_z0) / kCell) + 2;
        m_columns.resize(size_t(m_nx * m_ny));
        m_cells.resize(size_t(m_nx * m_ny * m_nz));
        for (uint32_t f = 0; f < m_indices.size() / 3; ++f) {
            qxmesh::Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
            for (int k = 0; k < 3; ++k) {
                const auto& v = m_vertices[m_indices[3 * f + k]];
                lo = qxmesh::Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
                hi = qxmesh::Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
            }
            for (int i = cell(lo.x, m_x0, m_nx); i <= cell(hi.x, m_x0, m_nx); ++i) {
                for (int j = cell(lo.y, m_y0, m_ny); j <= cell(hi.y, m_y0, m_ny); ++j) {
                    m_columns[size_t(j * m_nx + i)].push_back(f);
                    for (int k = cell(lo.z, m_z0, m_nz); k <= cell(hi.z, m_z0, m_nz); ++k)
                        m_cells[size_t((k * m_ny + j) * m_nx + i)].push_back(f);
                }
            }
        }
    }

    struct Hit {
        float z;
        qxmesh::Vector3 normal; // unit
    };

    // Where the vertical line through (x, y) meets the surface, low to high.
    // The line is moved off the grid of generated vertices by a fraction of
    // a micrometre, `shift` picking one of three such moves.
    std::vector<Hit> hits(float x, float y, int shift = 0) const {
        static const float kShifts[3][2] = {
            {0.000137f, 0.000071f}, {-0.000093f, 0.000119f}, {0.000061f, -0.000127f}};
        std::vector<Hit> out;
        x += kShifts[shift][0];
        y += kShifts[shift][1];
        const int i = cell(x, m_x0, m_nx), j = cell(y, m_y0, m_ny);
        for (uint32_t f : m_columns[size_t(j * m_nx + i)]) {
            const auto& a = m_vertices[m_indices[3 * f]];
            const auto& b = m_vertices[m_indices[3 * f + 1]];
            const auto& c = m_vertices[m_indices[3 * f + 2]];
            const double d = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
            if (d == 0)
                continue;
            const double u = (double(x - a.x) * (c.y - a.y) - double(c.x - a.x) * (y - a.y)) / d;
            const double v = (double(b.x - a.x) * (y - a.y) - double(x - a.x) * (b.y - a.y)) / d;
            if (u < 0 || v < 0 || u + v > 1)
                continue;
            const float z = float(a.z + u * (b.z - a.z) + v * (c.z - a.z));
            qxmesh::Vector3 n = (b - a).crossProduct(c - a);
            n = n * (1.0f / n.length());
            out.push_back({z, n});
        }
        std::sort(out.begin(), out.end(), [](const Hit& p, const Hit& q) { return p.z < q.z; });
        return out;
    }

    // Inside by the winding of the surface above the point: a model made of
    // overlapping closed parts counts as their union. A line through an edge
    // or a vertex counts a face twice or not at all, so three lines a little
    // apart vote.
    bool inside(const qxmesh::Vector3& p) const {
        int votes = 0;
        for (int shift = 0; shift < 3; ++shift) {
            int winding = 0;
            for (const Hit& h : hits(p.x, p.y, shift))
                if (h.z > p.z)
                    winding += h.normal.z > 0 ? 1 : -1;
            votes += winding > 0;
        }
        return votes >= 2;
    }

    // The distance from p to the nearest face, when that is below `limit`;
    // `limit` otherwise.
    float distance(const qxmesh::Vector3& p, float limit) const {
        float best = limit * limit;
        for (int i = cell(p.x - limit, m_x0, m_nx); i <= cell(p.x + limit, m_x0, m_nx); ++i)
            for (int j = cell(p.y - limit, m_y0, m_ny); j <= cell(p.y + limit, m_y0, m_ny); ++j)
                for (int k = cell(p.z - limit, m_z0, m_nz); k <= cell(p.z + limit, m_z0, m_nz); ++k)
                    for (uint32_t f : m_cells[size_t((k * m_ny + j) * m_nx + i)])
                        best = std::min(best, squaredDistance(p, f));
        return std::sqrt(best);
    }

    // How deep p lies inside the model, 0 outside; at most `limit`.
    float depth(const qxmesh::Vector3& p, float limit) const {
        return inside(p) ? distance(p, limit) : 0.0f;
    }

private:
    static constexpr float kCell = 1.0f;
    static int cell(float v, float origin, int count) {
        return std::max(0, std::min(count - 1, int((v - origin) / kCell)));
    }

    // The squared distance from p to face f (the closest point on a triangle
    // by its Voronoi regions).
    float squaredDistance(const qxmesh::Vector3& p, uint32_t f) const {
        const qxmesh::Vector3& a = m_vertices[m_indices[3 * f]];
        const qxmesh::Vector3& b = m_vertices[m_indices[3 * f + 1]];
        const qxmesh::Vector3& c = m_vertices[m_indices[3 * f + 2]];
        const qxmesh::Vector3 ab = b - a, ac = c - a, ap = p - a;
        const float d1 = ab.dotProduct(ap), d2 = ac.dotProduct(ap);
        auto sq = [&](const qxmesh::Vector3& q) { return (p - q).squaredLength(); };
        if (d1 <= 0 && d2 <= 0)
            return sq(a);
        const qxmesh::Vector3 bp = p - b;
        const float d3 = ab.dotProduct(bp), d4 = ac.dotProduct(bp);
        if (d3 >= 0 && d4 <= d3)
            return sq(b);
        const float vc = d1 * d4 - d3 * d2;
        if (vc <= 0 && d1 >= 0 && d3 <= 0)
            return sq(a + ab * (d1 / (d1 - d3)));
        const qxmesh::Vector3 cp = p - c;
        const float d5 = ab.dotProduct(cp), d6 = ac.dotProduct(cp);
        if (d6 >= 0 && d5 <= d6)
            return sq(c);
        const float vb = d5 * d2 - d1 * d6;
        if (vb <= 0 && d2 >= 0 && d6 <= 0)
            return sq(a + ac * (d2 / (d2 - d6)));
        const float va = d3 * d6 - d5 * d4;
        if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
            return sq(b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
        const float denom = 1.0f / (va + vb + vc);
        return sq(a + ab * (vb * denom) + ac * (vc * denom));
    }

    std::vector<qxmesh::Vector3> m_vertices;
    std::vector<uint32_t> m_indices;
    float m_x0 = 0, m_y0 = 0, m_z0 = 0;
    int m_nx = 0, m_ny = 0, m_nz = 0;
    std::vector<std::vector<uint32_t>> m_columns; // faces by x and y
    std::vector<std::vector<uint32_t>> m_cells;   // faces by x, y and z
};

// A generated model by name, a case of the checks over several models.
struct NamedModel {
    const char* name;
    std::function<support::ModelInfo()> make;
};

// Names the case by its model in test listings (not by its bytes).
inline void PrintTo(const NamedModel& model, std::ostream* os) {
    *os << model.name;
}

// Every structure of the lists, the branches of trees after their trunk.
inline void forEachStructure(const std::vector<support::SupportStructurePtr>& list,
                             const std::function<void(const support::SupportStructure&)>& visit) {
    for (const support::SupportStructurePtr& s : list) {
        visit(*s);
        forEachStructure(s->children, visit);
    }
}

} // namespace supportmodels
