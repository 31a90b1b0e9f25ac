#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace qxrepair {

namespace {

// Faces at a vertex join one group across a shared edge up to this |cos| of
// their normals, and without one only when (nearly) parallel.
constexpr float kAdjacentCos = 0.8f;
constexpr double kApartCos = 0.999;
// Neighbours whose normals, after the walk turned one of them, point this
// far apart are turned too; a sharper fold keeps its orientation.
constexpr double kTurnCos = -0.1;
// How far a split vertex moves along its group's mean normal.
constexpr float kSplitOffset = 0.0001f * 0.0001f;

// Larger groups first.
bool compareSortFaceLoop(const std::vector<unsigned int>& a, const std::vector<unsigned int>& b) {
    return a.size() > b.size();
}

} // namespace

void ModelRepairData::turnFace(Face& face) {
    flipFace(coordinates, face);
}

void ModelRepairData::antiFaceNormal() {
    for (Face* f : faces) {
        if (!f->isDeleted()) {
            f->flag &= ~FLAG_VISITED;
        }
    }
    if (!pickedFace) {
        return;
    }
    turnFace(*pickedFace);
    pickedFace->flag |= FLAG_VISITED;
    std::deque<uint32_t> queue{static_cast<uint32_t>(pickedFace->id)};
    while (!queue.empty()) {
        Face* f = faces[queue.front()];
        queue.pop_front();
        for (int k = 0; k < 3; ++k) {
            const int a = f->v[k];
            const int b = f->v[(k + 1) % 3];
            const Vector3 d = pos(b) - pos(a);
            const Edge* edge = edges[static_cast<size_t>(f->e[k])];
            if (edge->faceCount() != 2) {
                continue;
            }
            for (const uint32_t gid : edge->adjFaces) {
                Face* g = faces[gid];
                if (g == f || (g->flag & (FLAG_VISITED | FLAG_DELETED)) || g->adjFaces.size() > 3) {
                    continue;
                }
                int other = -1;
                for (int s = 0; s < 3 && other < 0; ++s) {
                    if (g->v[s] != a && g->v[s] != b) {
                        other = s;
                    }
                }
                g->flag |= FLAG_VISITED;
                if (other < 0) {
                    continue; // a face on the edge's two ends only
                }
                // The way g runs the shared edge, from the corner after its far one.
                const Vector3 dg = pos(g->v[(other + 2) % 3]) - pos(g->v[(other + 1) % 3]);
                if (dg.dotProduct(d) > 0 &&
                    static_cast<double>(f->normal.dotProduct(g->normal)) < kTurnCos) {
                    turnFace(*g);
                }
                queue.push_back(gid);
            }
        }
    }
    formNormalDisplayLists();
}

int ModelRepairData::removeNonManiflofVertex() {
    std::vector<uint32_t> around;
    std::vector<std::vector<unsigned int>> groups;
    // Vertices a split adds are visited too.
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex* v = vertices[i];
        around.assign(v->adjFaces.begin(), v->adjFaces.end());
        for (const uint32_t f : around) {
            if (!faces[f]->isDeleted()) {
                faces[f]->flag &= ~FLAG_VISITED;
            }
        }
        // A face joins a group when it meets one of its faces across an edge
        // without a crease, or lies parallel to one without sharing an edge.
        // Comparing with every member, not only the last to join, keeps the
        // groups independent of the order the vertex lists its faces in:
        // that order follows face numbers, not the fan, and compared with the
        // last face only, smooth vertices of a closed mesh came apart.
        groups.clear();
        for (size_t j = 0; j < around.size(); ++j) {
            Face* q = faces[around[j]];
            if (q->flag & (FLAG_VISITED | FLAG_DELETED)) {
                continue;
            }
            q->flag |= FLAG_VISITED;
            groups.push_back({static_cast<unsigned int>(q->id)});
            for (size_t member = 0; member < groups.back().size(); ++member) {
                const Face* m = faces[groups.back()[member]];
                for (size_t k = j + 1; k < around.size(); ++k) {
                    Face* h = faces[around[k]];
                    if (h->flag & (FLAG_VISITED | FLAG_DELETED)) {
                        continue;
                    }
                    const float x = std::fabs(m->normal.dotProduct(h->normal));
                    const bool joins = m->adjFaces.contains(static_cast<uint32_t>(h->id))
                                           ? x > kAdjacentCos
                                           : static_cast<double>(x) > kApartCos;
                    if (joins) {
                        groups.back().push_back(static_cast<unsigned int>(h->id));
                        h->flag |= FLAG_VISITED;
                    }
                }
            }
        }
        if (groups.size() >= 2) {
            std::stable_sort(groups.begin(), groups.end(), compareSortFaceLoop);
            separateVertexFaceLoop(static_cast<int>(i), groups);
        }
    }
    formNormalDisplayLists();
    return 0;
}

void ModelRepairData::separateVertexFaceLoop(int id,
                                             std::vector<std::vector<unsigned int>>& groups) {
    if (groups.size() <= 1) {
        return;
    }
    Vertex* old = vertices[static_cast<size_t>(id)];
    const Vector3 p = coordinates[old->coordIndex];
    // Only the vertex's own edges are looked at, so only theirs are cleared.
    for (const uint32_t e : old->adjEdges) {
        if (!edges[e]->isDeleted()) {
            edges[e]->flag &= ~FLAG_VISITED;
        }
    }
    for (size_t g = 1; g < groups.size(); ++g) {
        // The group's edges at the vertex; one shared with an earlier group stays there.
        std::vector<uint32_t> groupEdges;
        Vector3 mean(0, 0, 0);
        for (const unsigned int fid : groups[g]) {
            const Face* f = faces[fid];
            mean += f->normal;
            for (int s = 0; s < 3; ++s) {
                if (f->v[s] != id) {
                    continue;
                }
                // Slot s lies on edge slots s (to the next corner) and s + 2 (from the last).
                for (const int slot : {s, (s + 2) % 3}) {
                    Edge* e = edges[static_cast<size_t>(f->e[slot])];
                    if (!(e->flag & FLAG_VISITED)) {
                        e->flag |= FLAG_VISITED;
                        groupEdges.push_back(static_cast<uint32_t>(e->id));
                    }
                }
                break;
            }
        }
        mean = mean / static_cast<float>(groups[g].size());
        const auto n = static_cast<uint32_t>(vertices.size());
        coordinates.push_back(p + mean * kSplitOffset);
        Vertex* split = vertices.emplace_back(n);
        split->id = static_cast<int>(n);
        for (const uint32_t eid : groupEdges) {
            Edge* e = edges[eid];
            e->v[e->v[0] == id ? 0 : 1] = static_cast<int>(n);
            split->addAdjEdge(eid);
            old->adjEdges.removeAll(eid);
        }
        for (const unsigned int fid : groups[g]) {
            Face* f = faces[fid];
            for (int s = 0; s < 3; ++s) {
                if (f->v[s] == id) {
                    f->v[s] = static_cast<int>(n);
                    break;
                }
            }
            split->addAdjFace(fid);
            old->adjFaces.removeAll(fid);
        }
    }
}

} // namespace qxrepair
