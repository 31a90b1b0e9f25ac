#include "graph/src/Seg2Poly.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/HashMix.h"

#include <unordered_map>
#include <utility>

namespace graph {

namespace {

struct EdgeHash {
    size_t operator()(uint64_t key) const { return size_t(qxmesh::mixBits(key)); }
};

uint64_t edgeKey(uint32_t from, uint32_t to) {
    return (uint64_t(from) << 32) | to;
}

// Appends a point unless it repeats the last one.
void append(cut_poly_t& poly, int pos, int neg) {
    if (poly.posIdx.empty() || poly.posIdx.back() != pos) {
        poly.posIdx.push_back(pos);
        poly.negIdx.push_back(neg);
    }
}

} // namespace

double getCoord(const qxmesh::Vector3& p, const qxmesh::Vector3& o, const qxmesh::Vector3& a) {
    return (double(a.x) * (double(p.x) - double(o.x)) + double(a.y) * (double(p.y) - double(o.y))) +
           double(a.z) * (double(p.z) - double(o.z));
}

void Seg2Poly::genPolys(const qxmesh::Mesh& mesh, const qxmesh::Mesh& pos,
                        const qxmesh::Vector3& normal, const cut_info_t& info,
                        cut_poly_data_t& data) {
    if (info.segs.empty()) {
        return;
    }
    findAdjacents(mesh, info);
    std::vector<Path> unclosed;
    linkPolys(info, unclosed, data.polys);
    linkUnclosedPaths(pos, info.segs, unclosed, data.polys);
    genPoint2(pos, normal, data);
}

void Seg2Poly::findAdjacents(const qxmesh::Mesh& mesh, const cut_info_t& info) {
    m_adjacents.assign(info.segs.size(), {-1, -1, -1});
    // Only the edges still waiting for their opposite are held.
    std::unordered_multimap<uint64_t, int, EdgeHash> open;
    open.reserve(info.segs.size() * 2);
    for (size_t s = 0; s < info.segs.size(); ++s) {
        const uint32_t* t = &mesh.indices[3 * size_t(info.segs[s].face)];
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = t[k];
            const uint32_t to = t[(k + 1) % 3];
            const auto it = open.find(edgeKey(to, from));
            if (it != open.end()) {
                markAdjacent(static_cast<int>(s), it->second);
                open.erase(it);
            } else {
                open.emplace(edgeKey(from, to), static_cast<int>(s));
            }
        }
    }
}

void Seg2Poly::markAdjacent(int a, int b) {
    const auto put = [](std::array<int, 3>& slots, int value) {
        for (int k = 0; k < 2; ++k) {
            if (slots[k] == -1) {
                slots[k] = value;
                return;
            }
        }
        slots[2] = value;
    };
    put(m_adjacents[a], b);
    put(m_adjacents[b], a);
}

void Seg2Poly::linkPolys(const cut_info_t& info, std::vector<Path>& unclosed,
                         std::vector<cut_poly_t>& polys) {
    const std::vector<cut_seg_t>& segs = info.segs;
    std::vector<char> visited(segs.size(), 0);
    for (size_t i = 0; i < segs.size(); ++i) {
        if (visited[i]) {
            continue;
        }
        Path path{static_cast<int>(i)};
        bool walking = true;
        while (walking) {
            const int s = path.back();
            visited[s] = 1;
            walking = false;
            for (int a : m_adjacents[s]) {
                if (a < 0 || segs[a].posStart != segs[s].posEnd) {
                    continue;
                }
                if (!visited[a]) {
                    path.push_back(a);
                    walking = true;
                    break;
                }
                if (a == static_cast<int>(i) && makePoly(segs, path, polys)) {
                    path.clear();
                    break;
                }
            }
        }
        if (!path.empty()) {
            unclosed.push_back(std::move(path));
        }
    }
}

bool Seg2Poly::pushPoly(cut_poly_t& poly, std::vector<cut_poly_t>& polys) {
    if (poly.posIdx.size() < 4) {
        return false;
    }
    polys.emplace_back();
    polys.back().posIdx = std::move(poly.posIdx);
    polys.back().negIdx = std::move(poly.negIdx);
    return true;
}

bool Seg2Poly::makePoly(const std::vector<cut_seg_t>& segs, const Path& path,
                        std::vector<cut_poly_t>& polys) {
    cut_poly_t poly;
    poly.posIdx.push_back(segs[path.front()].posStart);
    poly.negIdx.push_back(segs[path.front()].negStart);
    for (int s : path) {
        append(poly, segs[s].posEnd, segs[s].negEnd);
    }
    return pushPoly(poly, polys);
}

bool Seg2Poly::makePoly(const std::vector<cut_seg_t>& segs, const std::deque<int>& chain,
                        std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys) {
    cut_poly_t poly;
    for (int entry : chain) {
        Path& path = unclosed[entry < 0 ? -entry : entry];
        if (entry >= 0) {
            append(poly, segs[path.front()].posStart, segs[path.front()].negStart);
            for (int s : path) {
                append(poly, segs[s].posEnd, segs[s].negEnd);
            }
        } else {
            append(poly, segs[path.back()].posEnd, segs[path.back()].negEnd);
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                append(poly, segs[*it].posStart, segs[*it].negStart);
            }
        }
        path.clear();
    }
    if (!poly.posIdx.empty() && poly.posIdx.back() != poly.posIdx.front()) {
        poly.posIdx.push_back(poly.posIdx.front());
        poly.negIdx.push_back(poly.negIdx.front());
    }
    return pushPoly(poly, polys);
}

void Seg2Poly::linkUnclosedPaths(const qxmesh::Mesh& pos, const std::vector<cut_seg_t>& segs,
                                 std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys) {
    if (unclosed.empty()) {
        return;
    }
    const auto closeEnough = [&pos](int a, int b, float limit) {
        const qxmesh::Vector3 d = pos.vertices[a] - pos.vertices[b];
        return d.x * d.x + d.y * d.y + d.z * d.z < limit;
    };
    // Pass 1: the same vertex; 2: closer than 0.001; 3: closer than 0.1.
    const float limits[3] = {-1.0f, 1e-6f, 0.01f};
    for (int pass = 0; pass < 3; ++pass) {
        const float limit = limits[pass];
        const auto match = [&](int a, int b) {
            return a == b || (limit > 0.0f && closeEnough(a, b, limit));
        };
        std::vector<char> used(unclosed.size(), 0);
        for (size_t i = 0; i < unclosed.size(); ++i) {
            if (unclosed[i].empty() || used[i]) {
                continue;
            }
            std::deque<int> chain{static_cast<int>(i)};
            int start = segs[unclosed[i].front()].posStart;
            int end = segs[unclosed[i].back()].posEnd;
            bool closed = match(start, end);
            for (size_t j = i + 1; !closed && j < unclosed.size(); ++j) {
                if (unclosed[j].empty() || used[j]) {
                    continue;
                }
                const int sj = segs[unclosed[j].front()].posStart;
                const int ej = segs[unclosed[j].back()].posEnd;
                const int entry = static_cast<int>(j);
                if (match(ej, start)) {
                    chain.push_front(entry);
                    start = sj;
                } else if (match(sj, start)) {
                    chain.push_front(-entry);
                    start = ej;
                } else if (match(sj, end)) {
                    chain.push_back(entry);
                    end = ej;
                } else if (match(ej, end)) {
                    chain.push_back(-entry);
                    end = sj;
                } else {
                    continue;
                }
                used[j] = 1;
                closed = match(start, end);
                j = i; // scan again from i + 1
            }
            if (closed) {
                makePoly(segs, chain, unclosed, polys);
            }
        }
    }
}

bool Seg2Poly::getAxis(const qxmesh::Mesh& pos, const qxmesh::Vector3& normal,
                       cut_poly_data_t& data) {
    if (data.polys.empty()) {
        return false;
    }
    const cut_poly_t& first = data.polys.front();
    data.origin = pos.vertices[first.posIdx[0]];
    data.axisX = pos.vertices[first.posIdx[1]] - data.origin;
    data.axisX.normalise();
    data.axisY = normal.crossProduct(data.axisX);
    data.axisY.normalise();
    return true;
}

void Seg2Poly::genPoint2(const qxmesh::Mesh& pos, const qxmesh::Vector3& normal,
                         cut_poly_data_t& data) {
    if (!getAxis(pos, normal, data)) {
        return;
    }
    for (cut_poly_t& poly : data.polys) {
        poly.pts.resize(poly.posIdx.size());
        for (size_t k = 0; k < poly.posIdx.size(); ++k) {
            const qxmesh::Vector3& p = pos.vertices[poly.posIdx[k]];
            poly.pts[k] = {getCoord(p, data.origin, data.axisX),
                           getCoord(p, data.origin, data.axisY)};
        }
    }
}

} // namespace graph
