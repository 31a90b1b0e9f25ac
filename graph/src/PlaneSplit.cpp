#include "graph/src/PlaneSplit.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/HashMix.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace graph {

size_t vec3_hash_t::operator()(const qxmesh::Vector3& v) const {
    // Adding +0 turns -0 into +0 and leaves every other value alone.
    const float c[3] = {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
    uint32_t b[3];
    std::memcpy(b, c, sizeof b);
    const uint64_t xy = (uint64_t(b[0]) << 32) | b[1];
    return size_t(qxmesh::mixBits(qxmesh::mixBits(xy) ^ b[2]));
}

namespace {

// Distance below which a vertex counts as lying on the plane, mm.
constexpr float kOnPlane = 1e-5f;

// Where the edge from the negative end `n` to the non-negative end `p` meets
// the plane. Both triangles along an edge compute it from the same end with
// the same operations, so they get the same floats and the halves weld it.
// An end exactly on the plane is its own cut point, so that a cut through a
// ring of vertices welds with them instead of leaving slivers beside them.
qxmesh::Vector3 cutPoint(const qxmesh::Vector3& n, const qxmesh::Vector3& p, float dn, float dp) {
    if (dp == 0.0f) {
        return p;
    }
    const float t = dn / (dn - dp);
    return qxmesh::Vector3((p.x - n.x) * t + n.x, (p.y - n.y) * t + n.y, (p.z - n.z) * t + n.z);
}

} // namespace

PlaneSplit::PlaneSplit() {
    m_pos.weld.max_load_factor(1.0f);
    m_neg.weld.max_load_factor(1.0f);
}

int PlaneSplit::Half::vertex(const qxmesh::Vector3& p) {
    const auto inserted = weld.emplace(p, static_cast<int>(vertices.size()));
    if (inserted.second) {
        vertices.push_back(p);
    }
    return inserted.first->second;
}

int PlaneSplit::Half::sourceVertex(const qxmesh::Mesh& mesh, uint32_t index) {
    int& known = ofSource[index];
    if (known < 0) {
        known = vertex(mesh.vertices[index]);
    }
    return known;
}

void PlaneSplit::Half::addFace(int a, int b, int c) {
    if (a != b && b != c && a != c) {
        indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    }
}

void PlaneSplit::splitMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                           const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg,
                           cut_info_t& info) {
    m_cutInfo = &info;
    getProjections(mesh, point, normal);
    for (Half* half : {&m_pos, &m_neg}) {
        half->ofSource.assign(mesh.vertices.size(), -1);
        half->weld.reserve(mesh.vertices.size() / 2);
        half->vertices.reserve(mesh.vertices.size() / 2);
        half->indices.reserve(mesh.indices.size() / 2);
    }
    intersectFaces(mesh);
    pos.indices.swap(m_pos.indices);
    neg.indices.swap(m_neg.indices);
    pos.vertices.swap(m_pos.vertices);
    neg.vertices.swap(m_neg.vertices);
    clear();
    m_cutInfo = nullptr;
}

void PlaneSplit::getProjections(const qxmesh::Mesh& mesh, const qxmesh::Vector3& o,
                                const qxmesh::Vector3& n) {
    // A vertex a hair off the plane would give cut points a hair off itself
    // (or equal to it after rounding) and slivers that the cap's contour
    // cannot follow; it is taken as lying on the plane, which it does to
    // any precision a print has.
    const float onPlane = kOnPlane * n.length();
    m_projections.clear();
    m_projections.reserve(mesh.vertices.size());
    for (const qxmesh::Vector3& p : mesh.vertices) {
        const float d = ((p.x - o.x) * n.x + (p.y - o.y) * n.y) + (p.z - o.z) * n.z;
        m_projections.push_back(std::fabs(d) < onPlane ? 0.0f : d);
    }
}

void PlaneSplit::intersectFaces(const qxmesh::Mesh& mesh) {
    const size_t faces = mesh.indices.size() / 3;
    const uint32_t vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t f = 0; f < faces; ++f) {
        const uint32_t* t = &mesh.indices[3 * f];
        if (t[0] >= vertexCount || t[1] >= vertexCount || t[2] >= vertexCount) {
            continue; // a face naming a missing vertex has no place in either half
        }
        const bool na = m_projections[t[0]] < 0.0f;
        const bool nb = m_projections[t[1]] < 0.0f;
        const bool nc = m_projections[t[2]] < 0.0f;
        if (na == nb && nb == nc) {
            Half& half = na ? m_neg : m_pos;
            half.addFace(half.sourceVertex(mesh, t[0]), half.sourceVertex(mesh, t[1]),
                         half.sourceVertex(mesh, t[2]));
        } else if (nb == nc) {
            intersectFace(mesh, t[0], t[1], t[2], static_cast<int>(f));
        } else if (na == nc) {
            intersectFace(mesh, t[1], t[2], t[0], static_cast<int>(f));
        } else {
            intersectFace(mesh, t[2], t[0], t[1], static_cast<int>(f));
        }
    }
}

void PlaneSplit::intersectFace(const qxmesh::Mesh& mesh, uint32_t v, uint32_t u, uint32_t w,
                               int face) {
    const float dv = m_projections[v];
    const float du = m_projections[u];
    const float dw = m_projections[w];
    const qxmesh::Vector3& pv = mesh.vertices[v];
    const qxmesh::Vector3& pu = mesh.vertices[u];
    const qxmesh::Vector3& pw = mesh.vertices[w];
    const bool vNegative = dv < 0.0f;
    const qxmesh::Vector3 iu = vNegative ? cutPoint(pv, pu, dv, du) : cutPoint(pu, pv, du, dv);
    const qxmesh::Vector3 iw = vNegative ? cutPoint(pv, pw, dv, dw) : cutPoint(pw, pv, dw, dv);

    Half& lone = vNegative ? m_neg : m_pos;
    Half& other = vNegative ? m_pos : m_neg;
    const int loneIu = lone.vertex(iu);
    const int loneIw = lone.vertex(iw);
    const int otherIu = other.vertex(iu);
    const int otherIw = other.vertex(iw);
    lone.addFace(lone.sourceVertex(mesh, v), loneIu, loneIw);
    const int ow = other.sourceVertex(mesh, w);
    other.addFace(ow, otherIw, otherIu);
    other.addFace(otherIu, other.sourceVertex(mesh, u), ow);

    const int posIu = vNegative ? otherIu : loneIu;
    const int posIw = vNegative ? otherIw : loneIw;
    const int negIu = vNegative ? loneIu : otherIu;
    const int negIw = vNegative ? loneIw : otherIw;
    cut_seg_t seg;
    seg.face = face;
    if (!vNegative) {
        seg.posStart = posIu;
        seg.posEnd = posIw;
        seg.negStart = negIu;
        seg.negEnd = negIw;
    } else {
        seg.posStart = posIw;
        seg.posEnd = posIu;
        seg.negStart = negIw;
        seg.negEnd = negIu;
    }
    m_cutInfo->faceSegs.emplace(face, static_cast<int>(m_cutInfo->segs.size()));
    m_cutInfo->segs.push_back(seg);
}

void PlaneSplit::clear() {
    std::vector<float>().swap(m_projections);
    for (Half* half : {&m_pos, &m_neg}) {
        half->weld = decltype(half->weld)();
        half->weld.max_load_factor(1.0f);
        std::vector<int>().swap(half->ofSource);
        half->indices.clear();
        half->vertices.clear();
    }
}

} // namespace graph
