#include "graph/src/PlaneSplit.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/HashMix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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

cut_frame_t makeCutFrame(const qxmesh::Vector3& point, const qxmesh::Vector3& normal) {
    cut_frame_t frame;
    frame.origin = point;
    frame.axisX = qxmesh::Vector3::unitX;
    frame.axisY = qxmesh::Vector3::unitY;
    double n[3] = {normal.x, normal.y, normal.z};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0) || !std::isfinite(length)) {
        return frame;
    }
    for (double& c : n) {
        c /= length;
    }
    // The coordinate axis furthest from the normal gives the first axis.
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(n[i]) < std::fabs(n[k])) {
            k = i;
        }
    }
    double e[3] = {0.0, 0.0, 0.0};
    e[k] = 1.0;
    const auto cross = [](const double* a, const double* b, double* out) {
        out[0] = a[1] * b[2] - a[2] * b[1];
        out[1] = a[2] * b[0] - a[0] * b[2];
        out[2] = a[0] * b[1] - a[1] * b[0];
    };
    double x[3];
    cross(e, n, x);
    const double xl = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    for (double& c : x) {
        c /= xl;
    }
    double y[3];
    cross(n, x, y);
    frame.axisX = qxmesh::Vector3(float(x[0]), float(x[1]), float(x[2]));
    frame.axisY = qxmesh::Vector3(float(y[0]), float(y[1]), float(y[2]));
    return frame;
}

double getCoord(const qxmesh::Vector3& p, const qxmesh::Vector3& o, const qxmesh::Vector3& a) {
    return (double(a.x) * (double(p.x) - double(o.x)) + double(a.y) * (double(p.y) - double(o.y))) +
           double(a.z) * (double(p.z) - double(o.z));
}

namespace {

// The cut's tolerance: never finer than 0.00001 mm, and for a large mesh
// some eight steps of a float at its largest coordinate, which is how far
// apart rounding puts points that are one.
constexpr float kMinTolerance = 1e-5f;
constexpr float kRelativeTolerance = 1.0f / 1048576.0f; // 2^-20

constexpr uint32_t kDropped = std::numeric_limits<uint32_t>::max();

struct KeyHash {
    size_t operator()(uint64_t key) const { return size_t(qxmesh::mixBits(key)); }
};

uint64_t edgeKey(uint32_t from, uint32_t to) {
    return (uint64_t(from) << 32) | to;
}

// Where the edge from the negative end `n` to the non-negative end `p` meets
// the plane. Both triangles along an edge compute it from the same end with
// the same operations, so they get the same floats and the halves weld it.
// An end on the plane is its own cut point, so that a cut through a ring of
// vertices welds with them instead of leaving slivers beside them.
qxmesh::Vector3 cutPoint(const qxmesh::Vector3& n, const qxmesh::Vector3& p, float dn, float dp) {
    if (dp == 0.0f) {
        return p;
    }
    const float t = dn / (dn - dp);
    return qxmesh::Vector3((p.x - n.x) * t + n.x, (p.y - n.y) * t + n.y, (p.z - n.z) * t + n.z);
}

} // namespace

// Union of points by the smallest index, so that a group's first point is its root.
struct PlaneSplit::Groups {
    std::vector<int> parent;
    explicit Groups(size_t n) : parent(n) {
        for (size_t i = 0; i < n; ++i) {
            parent[i] = static_cast<int>(i);
        }
    }
    int find(int i) {
        while (parent[size_t(i)] != i) {
            parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
            i = parent[size_t(i)];
        }
        return i;
    }
    bool unite(int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) {
            return false;
        }
        parent[size_t(std::max(a, b))] = std::min(a, b);
        return true;
    }
};

PlaneSplit::PlaneSplit() {
    m_pos.weld.max_load_factor(1.0f);
    m_neg.weld.max_load_factor(1.0f);
}

int PlaneSplit::Half::vertex(const qxmesh::Vector3& p, bool inPlane) {
    const auto inserted = weld.emplace(p, static_cast<int>(vertices.size()));
    const int index = inserted.first->second;
    if (inserted.second) {
        vertices.push_back(p);
        onPlane.push_back(0);
    }
    if (inPlane && !onPlane[size_t(index)]) {
        onPlane[size_t(index)] = 1;
        planeVerts.push_back(index);
    }
    return index;
}

int PlaneSplit::Half::sourceVertex(const qxmesh::Mesh& mesh, uint32_t index, bool inPlane) {
    int& known = ofSource[index];
    if (known < 0) {
        known = vertex(mesh.vertices[index], inPlane);
    }
    return known;
}

void PlaneSplit::Half::addFace(int a, int b, int c, bool touches) {
    if (a != b && b != c && a != c) {
        if (touches) {
            touching.push_back(indices.size());
        }
        indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    }
}

void PlaneSplit::splitMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                           const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg,
                           cut_info_t& info) {
    m_cutInfo = &info;
    info.frame = makeCutFrame(point, normal);
    getProjections(mesh, point, normal);
    for (Half* half : {&m_pos, &m_neg}) {
        half->ofSource.assign(mesh.vertices.size(), -1);
        half->weld.reserve(mesh.vertices.size() / 2);
        half->vertices.reserve(mesh.vertices.size() / 2);
        half->onPlane.reserve(mesh.vertices.size() / 2);
        half->indices.reserve(mesh.indices.size() / 2);
    }
    intersectFaces(mesh);
    mergePlanePoints();
    findRim(m_pos, info.posRim);
    findRim(m_neg, info.negRim);
    dropDegenerate(m_pos);
    dropDegenerate(m_neg);
    pos.indices.swap(m_pos.indices);
    neg.indices.swap(m_neg.indices);
    pos.vertices.swap(m_pos.vertices);
    neg.vertices.swap(m_neg.vertices);
    clear();
    m_cutInfo = nullptr;
}

void PlaneSplit::getProjections(const qxmesh::Mesh& mesh, const qxmesh::Vector3& o,
                                const qxmesh::Vector3& n) {
    m_projections.clear();
    m_projections.reserve(mesh.vertices.size());
    float extent = std::max({std::fabs(o.x), std::fabs(o.y), std::fabs(o.z)});
    for (const qxmesh::Vector3& p : mesh.vertices) {
        m_projections.push_back(((p.x - o.x) * n.x + (p.y - o.y) * n.y) + (p.z - o.z) * n.z);
        extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    }
    const float tolerance = std::max(kMinTolerance, extent * kRelativeTolerance);
    m_cutInfo->tolerance = tolerance;
    // A vertex a hair off the plane would give cut points a hair off itself
    // and slivers that no cap can follow: it lies on the plane, as it does
    // to any precision a print has. The distances are in units of the
    // normal's length, which the caller need not have made 1.
    const float onPlane = tolerance * n.length();
    for (float& d : m_projections) {
        if (std::fabs(d) < onPlane) {
            d = 0.0f;
        }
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
        const float da = m_projections[t[0]];
        const float db = m_projections[t[1]];
        const float dc = m_projections[t[2]];
        const bool za = da == 0.0f;
        const bool zb = db == 0.0f;
        const bool zc = dc == 0.0f;
        if (za && zb && zc) {
            continue; // lies in the plane: the caps close it where there is material
        }
        const bool na = da < 0.0f;
        const bool nb = db < 0.0f;
        const bool nc = dc < 0.0f;
        if (na == nb && nb == nc) {
            Half& half = na ? m_neg : m_pos;
            half.addFace(half.sourceVertex(mesh, t[0], za), half.sourceVertex(mesh, t[1], zb),
                         half.sourceVertex(mesh, t[2], zc), za || zb || zc);
        } else if (nb == nc) {
            intersectFace(mesh, t[0], t[1], t[2]);
        } else if (na == nc) {
            intersectFace(mesh, t[1], t[2], t[0]);
        } else {
            intersectFace(mesh, t[2], t[0], t[1]);
        }
    }
}

void PlaneSplit::intersectFace(const qxmesh::Mesh& mesh, uint32_t v, uint32_t u, uint32_t w) {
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
    const int loneIu = lone.vertex(iu, true);
    const int loneIw = lone.vertex(iw, true);
    const int otherIu = other.vertex(iu, true);
    const int otherIw = other.vertex(iw, true);
    lone.addFace(lone.sourceVertex(mesh, v, dv == 0.0f), loneIu, loneIw, true);
    const int ow = other.sourceVertex(mesh, w, dw == 0.0f);
    other.addFace(ow, otherIw, otherIu, true);
    other.addFace(otherIu, other.sourceVertex(mesh, u, du == 0.0f), ow, true);
}

void PlaneSplit::mergePlanePoints() {
    Half* halves[2] = {&m_pos, &m_neg};
    std::vector<PlanePoint> points = collectPlanePoints(halves);
    Groups groups(points.size());
    if (!groupNearPoints(points, m_cutInfo->frame, double(m_cutInfo->tolerance), groups)) {
        return;
    }
    for (int h = 0; h < 2; ++h) {
        joinGroups(*halves[h], h, points, groups);
    }
}

std::vector<PlaneSplit::PlanePoint> PlaneSplit::collectPlanePoints(Half* const halves[2]) {
    std::vector<PlanePoint> points;
    std::unordered_map<qxmesh::Vector3, int, vec3_hash_t> known;
    for (int h = 0; h < 2; ++h) {
        for (int v : halves[h]->planeVerts) {
            const qxmesh::Vector3& p = halves[h]->vertices[size_t(v)];
            const auto found = known.emplace(p, static_cast<int>(points.size()));
            if (found.second) {
                points.push_back({p, {-1, -1}});
            }
            points[size_t(found.first->second)].index[h] = v;
        }
    }
    return points;
}

bool PlaneSplit::groupNearPoints(const std::vector<PlanePoint>& points, const cut_frame_t& frame,
                                 double tolerance, Groups& groups) {
    if (points.size() < 2) {
        return false;
    }
    // Points in a grid of cells of the tolerance's size: a point's partners
    // lie in its own cell or in one of the eight around it.
    constexpr double kFar = 1e15; // beyond this a cell number would not fit
    constexpr int64_t kNoCell = std::numeric_limits<int64_t>::min();
    const auto key = [](int64_t cx, int64_t cy) {
        return uint64_t(cx) * 0x9E3779B97F4A7C15ULL ^ uint64_t(cy);
    };
    std::vector<double> xs(points.size());
    std::vector<double> ys(points.size());
    std::vector<std::pair<int64_t, int64_t>> cellOf(points.size(), {kNoCell, 0});
    std::unordered_map<uint64_t, int, KeyHash> firstIn;
    std::vector<int> nextIn(points.size(), -1);
    for (size_t i = 0; i < points.size(); ++i) {
        xs[i] = getCoord(points[i].p, frame.origin, frame.axisX);
        ys[i] = getCoord(points[i].p, frame.origin, frame.axisY);
        const double gx = std::floor(xs[i] / tolerance);
        const double gy = std::floor(ys[i] / tolerance);
        if (!(std::fabs(gx) < kFar) || !(std::fabs(gy) < kFar)) {
            continue; // not a number, or out of all reach: merged with nothing
        }
        cellOf[i] = {int64_t(gx), int64_t(gy)};
        auto slot = firstIn.emplace(key(cellOf[i].first, cellOf[i].second), -1).first;
        nextIn[i] = slot->second;
        slot->second = static_cast<int>(i);
    }
    const double limit = tolerance * tolerance;
    bool merged = false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (cellOf[i].first == kNoCell) {
            continue;
        }
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto slot = firstIn.find(key(cellOf[i].first + dx, cellOf[i].second + dy));
                for (int j = slot == firstIn.end() ? -1 : slot->second; j >= 0;
                     j = nextIn[size_t(j)]) {
                    const double ex = xs[size_t(j)] - xs[i];
                    const double ey = ys[size_t(j)] - ys[i];
                    if (size_t(j) > i && ex * ex + ey * ey < limit) {
                        merged = groups.unite(static_cast<int>(i), j) || merged;
                    }
                }
            }
        }
    }
    return merged;
}

void PlaneSplit::joinGroups(Half& half, int h, const std::vector<PlanePoint>& points,
                            Groups& groups) {
    // A group becomes the vertex of its first member that the half holds,
    // placed where the group's first point is, so both halves agree.
    std::vector<int> target(points.size(), -1);
    for (size_t i = 0; i < points.size(); ++i) {
        const int root = groups.find(static_cast<int>(i));
        if (points[i].index[h] >= 0 && target[size_t(root)] < 0) {
            target[size_t(root)] = points[i].index[h];
        }
    }
    std::unordered_map<int, int> remap;
    for (size_t i = 0; i < points.size(); ++i) {
        const int root = groups.find(static_cast<int>(i));
        const int from = points[i].index[h];
        const int to = target[size_t(root)];
        if (from >= 0 && from != to) {
            remap.emplace(from, to);
        }
        if (root != static_cast<int>(i) && to >= 0) {
            half.vertices[size_t(to)] = points[size_t(root)].p;
        }
    }
    if (remap.empty()) {
        return;
    }
    // Only faces touching the plane hold points of it.
    for (size_t offset : half.touching) {
        uint32_t* t = &half.indices[offset];
        for (int k = 0; k < 3; ++k) {
            const auto found = remap.find(static_cast<int>(t[k]));
            if (found != remap.end()) {
                t[k] = uint32_t(found->second);
            }
        }
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) {
            t[0] = t[1] = t[2] = kDropped;
        }
    }
}

void PlaneSplit::findRim(Half& half, std::vector<cut_edge_t>& rim) {
    // The faces' edges on the plane; one run both ways is inside the half
    // (a ridge resting on the plane) and needs no cap.
    std::vector<cut_edge_t> edges;
    edges.reserve(half.touching.size());
    for (size_t offset : half.touching) {
        const uint32_t* t = &half.indices[offset];
        if (t[0] == kDropped) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = t[k];
            const uint32_t b = t[(k + 1) % 3];
            if (half.onPlane[a] && half.onPlane[b]) {
                edges.push_back({int(a), int(b)});
            }
        }
    }
    std::unordered_map<uint64_t, int, KeyHash> open;
    open.reserve(edges.size());
    for (const cut_edge_t& e : edges) {
        const auto reverse = open.find(edgeKey(uint32_t(e.to), uint32_t(e.from)));
        if (reverse != open.end() && reverse->second > 0) {
            --reverse->second;
        } else {
            ++open[edgeKey(uint32_t(e.from), uint32_t(e.to))];
        }
    }
    rim.reserve(rim.size() + edges.size());
    for (const cut_edge_t& e : edges) {
        const auto left = open.find(edgeKey(uint32_t(e.from), uint32_t(e.to)));
        if (left != open.end() && left->second > 0) {
            --left->second;
            rim.push_back(e);
        }
    }
}

void PlaneSplit::dropDegenerate(Half& half) {
    const bool any =
        std::any_of(half.touching.begin(), half.touching.end(),
                    [&half](size_t offset) { return half.indices[offset] == kDropped; });
    if (any) {
        half.indices.erase(std::remove(half.indices.begin(), half.indices.end(), kDropped),
                           half.indices.end());
    }
    if (half.indices.empty()) {
        half.vertices.clear(); // points of the cut alone make no half
    }
}

void PlaneSplit::clear() {
    std::vector<float>().swap(m_projections);
    for (Half* half : {&m_pos, &m_neg}) {
        half->weld = decltype(half->weld)();
        half->weld.max_load_factor(1.0f);
        std::vector<int>().swap(half->ofSource);
        std::vector<char>().swap(half->onPlane);
        std::vector<int>().swap(half->planeVerts);
        std::vector<size_t>().swap(half->touching);
        half->indices.clear();
        half->vertices.clear();
    }
}

} // namespace graph
