/*
 * Turns one half's rim, a list of directed edges between vertex indices, into closed contours and
 * appends them to data.polys. linkPolys walks edges end to start through an index sorted by start
 * vertex, and any walk that does not close is handed on as a Path of edge indices.
 * linkUnclosedPaths then joins those paths end to end, possibly reversing some, over three passes
 * of looser matching. genPoint2 gives each new contour its 2-D points; `first` marks where this
 * call's contours begin, so contours from earlier calls keep their points.
 */
#include "graph/src/Seg2Poly.h"

#include "qxmesh/src/Mesh.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace graph {

namespace {

// Appends a point unless it repeats the last one.
void append(cut_poly_t& poly, int index) {
    // Skips a vertex equal to the last one, so two paths that meet at a shared vertex list it
    // once: a path ending at 7 and one starting at 7 give a single 7.
    if (poly.idx.empty() || poly.idx.back() != index) {
        poly.idx.push_back(index);
    }
}

} // namespace

void Seg2Poly::genPolys(const qxmesh::Mesh& half, const std::vector<cut_edge_t>& rim,
                        const cut_frame_t& frame, cut_poly_data_t& data) {
    // The frame is stored even when the rim is empty.
    data.frame = frame;
    if (rim.empty()) {
        return;
    }
    // Contours are appended after any already present; `first` keeps genPoint2 to this call's
    // contours.
    const size_t first = data.polys.size();
    std::vector<Path> unclosed;
    linkPolys(rim, unclosed, data.polys);
    linkUnclosedPaths(half, rim, unclosed, data.polys);
    genPoint2(half, data, first);
}

void Seg2Poly::linkPolys(const std::vector<cut_edge_t>& rim, std::vector<Path>& unclosed,
                         std::vector<cut_poly_t>& polys) {
    // The edges by the vertex they leave, to find the next edge of a walk.
    std::vector<int> byStart(rim.size());
    std::iota(byStart.begin(), byStart.end(), 0);
    // The sort is stable, so among several edges that leave one vertex, nextFrom takes the unused
    // one that comes first in the rim.
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&rim](int a, int b) { return rim[size_t(a)].from < rim[size_t(b)].from; });
    std::vector<char> used(rim.size(), 0);
    const auto nextFrom = [&](int vertex) {
        // Valid because byStart is sorted by `from`; this finds the first edge leaving `vertex`,
        // and the loop skips edges already walked.
        auto it = std::lower_bound(byStart.begin(), byStart.end(), vertex,
                                   [&rim](int edge, int v) { return rim[size_t(edge)].from < v; });
        for (; it != byStart.end() && rim[size_t(*it)].from == vertex; ++it) {
            if (!used[size_t(*it)]) {
                return *it;
            }
        }
        return -1;
    };
    for (size_t i = 0; i < rim.size(); ++i) {
        if (used[i]) {
            continue;
        }
        // Greedy walk from each unused edge: for rim (1→2), (2→3), (3→1) the path is {0, 1, 2} and
        // `at` comes back to 1, the start.
        Path path{static_cast<int>(i)};
        used[i] = 1;
        const int start = rim[i].from;
        int at = rim[i].to;
        while (at != start) {
            const int next = nextFrom(at);
            if (next < 0) {
                break;
            }
            used[size_t(next)] = 1;
            path.push_back(next);
            at = rim[size_t(next)].to;
        }
        // A walk that stops at a dead end, or closes but is too short for pushPoly, goes to the
        // open paths.
        if (at != start || !makePoly(rim, path, polys)) {
            unclosed.push_back(std::move(path));
        }
    }
}

bool Seg2Poly::pushPoly(cut_poly_t& poly, std::vector<cut_poly_t>& polys) {
    // The closing repeat is counted, so a triangle 1,2,3,1 has four entries and passes, while
    // 1,2,1 fails.
    if (poly.idx.size() < 4) {
        return false;
    }
    polys.emplace_back();
    polys.back().idx = std::move(poly.idx);
    return true;
}

bool Seg2Poly::makePoly(const std::vector<cut_edge_t>& rim, const Path& path,
                        std::vector<cut_poly_t>& polys) {
    cut_poly_t poly;
    // For a closed walk the last `to` equals this first `from`, so the first point comes back at
    // the end.
    poly.idx.push_back(rim[size_t(path.front())].from);
    for (int e : path) {
        append(poly, rim[size_t(e)].to);
    }
    return pushPoly(poly, polys);
}

bool Seg2Poly::makePoly(const std::vector<cut_edge_t>& rim, const std::deque<int>& chain,
                        std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys) {
    cut_poly_t poly;
    for (int entry : chain) {
        // A negative entry means the path is walked backwards; only indices j > i, which are at
        // least 1, are ever negated, so the sign is never lost on 0.
        Path& path = unclosed[size_t(entry < 0 ? -entry : entry)];
        if (entry >= 0) {
            append(poly, rim[size_t(path.front())].from);
            for (int e : path) {
                append(poly, rim[size_t(e)].to);
            }
        } else {
            append(poly, rim[size_t(path.back())].to);
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                append(poly, rim[size_t(*it)].from);
            }
        }
        // Emptied paths are skipped by every later scan and pass.
        path.clear();
    }
    // Ends joined only by distance are different vertices, so the ring is closed by repeating its
    // first point.
    if (!poly.idx.empty() && poly.idx.back() != poly.idx.front()) {
        poly.idx.push_back(poly.idx.front());
    }
    return pushPoly(poly, polys);
}

void Seg2Poly::linkUnclosedPaths(const qxmesh::Mesh& half, const std::vector<cut_edge_t>& rim,
                                 std::vector<Path>& unclosed, std::vector<cut_poly_t>& polys) {
    if (unclosed.empty()) {
        return;
    }
    const auto closeEnough = [&half](int a, int b, float limit) {
        const qxmesh::Vector3 d = half.vertices[size_t(a)] - half.vertices[size_t(b)];
        // Squared distance, so each limit is a squared tolerance.
        return d.x * d.x + d.y * d.y + d.z * d.z < limit;
    };
    // Pass 1: the same vertex; 2: closer than 0.001; 3: closer than 0.1.
    const float limits[3] = {-1.0f, 1e-6f, 0.01f};
    for (int pass = 0; pass < 3; ++pass) {
        const float limit = limits[pass];
        const auto match = [&](int a, int b) {
            // Pass 0 has a limit of -1, so only identical indices match.
            return a == b || (limit > 0.0f && closeEnough(a, b, limit));
        };
        // Paths marked here are taken out of this pass only; if their chain stays open they are
        // tried again in the next, looser pass.
        std::vector<char> used(unclosed.size(), 0);
        for (size_t i = 0; i < unclosed.size(); ++i) {
            if (unclosed[i].empty() || used[i]) {
                continue;
            }
            std::deque<int> chain{static_cast<int>(i)};
            int start = rim[size_t(unclosed[i].front())].from;
            int end = rim[size_t(unclosed[i].back())].to;
            bool closed = match(start, end);
            for (size_t j = i + 1; !closed && j < unclosed.size(); ++j) {
                if (unclosed[j].empty() || used[j]) {
                    continue;
                }
                const int sj = rim[size_t(unclosed[j].front())].from;
                const int ej = rim[size_t(unclosed[j].back())].to;
                const int entry = static_cast<int>(j);
                // Four ways to attach path j: its end or its start meeting the chain's start
                // (prepended forwards or reversed), or its start or its end meeting the chain's
                // end (appended forwards or reversed).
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
                // With the loop's ++j the scan restarts at i + 1, since a path passed over earlier
                // may fit the new end.
                j = i; // scan again from i + 1
            }
            // A chain left open makes no contour; its paths keep their edges.
            if (closed) {
                makePoly(rim, chain, unclosed, polys);
            }
        }
    }
}

void Seg2Poly::genPoint2(const qxmesh::Mesh& half, cut_poly_data_t& data, size_t first) {
    const cut_frame_t& f = data.frame;
    for (size_t c = first; c < data.polys.size(); ++c) {
        cut_poly_t& poly = data.polys[c];
        poly.pts.resize(poly.idx.size());
        for (size_t k = 0; k < poly.idx.size(); ++k) {
            const qxmesh::Vector3& p = half.vertices[size_t(poly.idx[k])];
            // Each vertex is given its coordinates along the frame's two axes from its origin, as
            // getCoord computes them.
            poly.pts[k] = {getCoord(p, f.origin, f.axisX), getCoord(p, f.origin, f.axisY)};
        }
    }
}

} // namespace graph
