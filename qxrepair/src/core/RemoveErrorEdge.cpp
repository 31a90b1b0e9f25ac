#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qxrepair {

namespace {

// Clears `bits` on every live edge, empties `list`, then lists (and flags with
// `mark`) every edge that passes `test`, in edge order. A test reads only its
// own edge and that edge's faces, so one walk does both.
template <typename Test>
void detectEdges(const RecordArray<Edge>& edges, int bits, int mark, std::vector<uint32_t>& list,
                 Test test) {
    list.clear();
    for (Edge* e : edges) {
        if (!(e->flag & FLAG_DELETED))
            e->flag &= ~bits;
        if (test(*e)) {
            e->flag |= mark;
            list.push_back(static_cast<uint32_t>(e->id));
        }
    }
}

// Both apexes on the same side of the edge line: (P1-A)x(P1-B) . (P2-A)x(P2-B) > 0.
bool apexesOnSameSide(const std::vector<Vector3>& coords, const Edge& edge, const Face& f1,
                      const Face& f2) {
    const uint32_t eid = static_cast<uint32_t>(edge.id);
    const Vector3& a = coords[static_cast<size_t>(edge.v[0])];
    const Vector3& b = coords[static_cast<size_t>(edge.v[1])];
    const Vector3 p1 = getOppositeVertexPos(coords, f1, eid);
    const Vector3 p2 = getOppositeVertexPos(coords, f2, eid);
    const Vector3 n1 = (p1 - a).crossProduct(p1 - b);
    const Vector3 n2 = (p2 - a).crossProduct(p2 - b);
    return n1.dotProduct(n2) > 0.0f;
}

// Number of faces around the face's apex at the edge; never 0, so a measure
// divided by it stays finite even on a broken record.
float apexFaceCount(const ModelRepairData& data, const Face& face, uint32_t edgeId) {
    const int apex = apexSlotOf(face, edgeId);
    if (apex < 0)
        return 1.0f;
    const uint32_t count = data.vertices[face.v[apex]]->adjFaces.size();
    return count == 0 ? 1.0f : static_cast<float>(count);
}

// Thresholds of the error-edge steps. A face whose apex cosine at an error
// edge is above the first (an over-shared edge) or the second (a three-face
// edge) in magnitude is a needle or a sliver; when the mean apex cosine of
// an edge's faces is above kAllNeedles, all of them are needles and none is
// singled out; two faces whose normals' dot product is above kCoplanarDot in
// magnitude lie in one plane; a face hanging off one edge with an apex
// cosine above kSpikeCos (an apex angle below about 18 degrees) is a spike.
const float kNarrowOnOverSharedEdge = 0.999f;
const float kNarrowOnThreeFaceEdge = 0.9995f;
const double kAllNeedles = 0.99;
const double kCoplanarDot = 0.995;
const double kSpikeCos = 0.95;

double absNormalDot(const Face& f1, const Face& f2) {
    return std::fabs(static_cast<double>(f1.normal.dotProduct(f2.normal)));
}

} // namespace

void ModelRepairData::detectErrEdge4() {
    detectEdges(edges, EDGE_OVERSHARE | FLAG_VISITED, EDGE_OVERSHARE, overSharedEdges,
                [](const Edge& e) { return e.faceCount() >= 4; });
}

void ModelRepairData::detectErrEdge3() {
    detectEdges(edges, EDGE_THREE | FLAG_VISITED, EDGE_THREE, threeFaceEdges,
                [](const Edge& e) { return e.faceCount() == 3; });
}

void ModelRepairData::detectErrEdge2() {
    detectEdges(edges, EDGE_FOLDED | FLAG_VISITED, EDGE_FOLDED, foldedEdges, [this](const Edge& e) {
        if (e.faceCount() != 2)
            return false;
        const Face* f1 = faces[e.adjFaces[0]];
        const Face* f2 = faces[e.adjFaces[1]];
        // Only exactly parallel or antiparallel unit normals count as one plane.
        if (std::fabs(f1->normal.dotProduct(f2->normal)) != 1.0f)
            return false;
        return apexesOnSameSide(coordinates, e, *f1, *f2);
    });
}

void ModelRepairData::detectBoundaryEdge() {
    detectEdges(edges, FLAG_VISITED, EDGE_BOUNDARY, boundaryEdges,
                [](const Edge& e) { return e.faceCount() == 1; });
}

bool ModelRepairData::is2FaceOnSamePlaneAndEdgeIntersect(const Edge& edge, Face* f1, Face* f2,
                                                         Face*& out) const {
    if (!apexesOnSameSide(coordinates, edge, *f1, *f2))
        return false;
    const uint32_t eid = static_cast<uint32_t>(edge.id);
    // Of two overlapping faces the one with the sharper apex goes.
    out = getOppositeAngleCos(coordinates, *f1, eid) > getOppositeAngleCos(coordinates, *f2, eid)
              ? f1
              : f2;
    return true;
}

bool ModelRepairData::isHangUpFace(const Face& face, uint32_t edgeId) const {
    for (int k = 0; k < 3; ++k) {
        const uint32_t eid = static_cast<uint32_t>(face.e[k]);
        if (eid == edgeId)
            continue;
        for (const uint32_t g : edges[eid]->adjFaces)
            if (g != static_cast<uint32_t>(face.id))
                return false;
    }
    return true;
}

void ModelRepairData::removeHangUpFaceForErrEdge(std::vector<uint32_t>& edgeIds,
                                                 std::vector<uint32_t>& deleted) {
    // An edge that loses a hanging face leaves the list; the list is
    // compacted as it is walked, so it costs one pass however many go.
    size_t kept = 0;
    for (size_t pos = 0; pos < edgeIds.size(); ++pos) {
        const uint32_t eid = edgeIds[pos];
        const Edge* edge = edges[eid];
        Face* hanging = nullptr;
        if (edge->faceCount() > 2) {
            for (uint32_t i = 0; i < 3 && !hanging; ++i) {
                Face* f = faces[edge->adjFaces.at(i)];
                if (isHangUpFace(*f, eid))
                    hanging = f;
            }
        }
        if (!hanging) {
            edgeIds[kept++] = eid;
            continue;
        }
        // One hanging face per edge and call, detached at once so the next
        // edges see it gone.
        hanging->flag |= FLAG_DELETED;
        const uint32_t fid = static_cast<uint32_t>(hanging->id);
        deleted.push_back(fid);
        updateAdjFaceForDelFace({fid});
    }
    edgeIds.resize(kept);
    updateAdjFaceForDelFace(deleted);
}

void ModelRepairData::removeNarrowFaceErrEdge(std::vector<uint32_t>& edgeIds, float threshold,
                                              std::vector<uint32_t>& deleted) {
    std::vector<float> cosines;
    for (const uint32_t eid : edgeIds) {
        const Edge* edge = edges[eid];
        const int n = edge->faceCount();
        if (n < 2)
            continue;
        cosines.clear();
        float sum = 0.0f;
        for (const uint32_t fid : edge->adjFaces) {
            const float c = getOppositeAngleCos(coordinates, *faces[fid], eid);
            cosines.push_back(c);
            sum += c;
        }
        // When every face is a needle none of them is singled out.
        if (static_cast<double>(sum / static_cast<float>(n)) > kAllNeedles)
            continue;
        for (int i = 0; i < n; ++i) {
            if (std::fabs(cosines[size_t(i)]) > threshold) {
                Face* f = faces[edge->adjFaces[uint32_t(i)]];
                f->flag |= FLAG_DELETED;
                deleted.push_back(static_cast<uint32_t>(f->id));
            }
        }
    }
    updateAdjFaceForDelFace(deleted);
}

// Steps 1 and 2 each run in stages: the hanging and the narrow faces of the
// listed edges go first, then an overlapping coplanar pair loses a face, and
// what is left is thinned (four or more faces) or split (three faces).
int ModelRepairData::removeEdgeErr4Face() {
    detectErrEdge4();
    int result = dropHangingAndNarrowFaces(overSharedEdges, kNarrowOnOverSharedEdge);
    result += dropOverlappingCoplanarFaces(overSharedEdges);
    result += thinToThreeFaces(overSharedEdges);
    formNormalDisplayLists();
    return result;
}

int ModelRepairData::removeEdgeErr3Face() {
    detectErrEdge3();
    const int result = dropHangingAndNarrowFaces(threeFaceEdges, kNarrowOnThreeFaceEdge);
    for (const uint32_t eid : threeFaceEdges) {
        if (edges[eid]->faceCount() < 3)
            continue;
        // The faces that go here are not counted in the result.
        if (!dropOverlappingFaceOfThree(eid))
            detachFin(eid);
    }
    formNormalDisplayLists();
    return result;
}

int ModelRepairData::dropHangingAndNarrowFaces(std::vector<uint32_t>& edgeIds, float narrowCos) {
    std::vector<uint32_t> hanging;
    removeHangUpFaceForErrEdge(edgeIds, hanging);
    std::vector<uint32_t> narrow;
    removeNarrowFaceErrEdge(edgeIds, narrowCos, narrow);
    return static_cast<int>(hanging.size() + narrow.size());
}

int ModelRepairData::dropOverlappingCoplanarFaces(const std::vector<uint32_t>& edgeIds) {
    // Of each coplanar pair whose apexes lie on one side, the sharper face goes.
    int result = 0;
    std::vector<uint32_t> removed;
    for (const uint32_t eid : edgeIds) {
        const Edge* edge = edges[eid];
        const uint32_t n = edge->adjFaces.size();
        if (n < 3)
            continue;
        removed.clear();
        for (uint32_t i = 0; i < n; ++i) {
            Face* fi = faces[edge->adjFaces[i]];
            if (fi->isDeleted())
                continue;
            for (uint32_t j = i + 1; j < n; ++j) {
                Face* fj = faces[edge->adjFaces[j]];
                if (fj->isDeleted())
                    continue;
                Face* out = nullptr;
                if (absNormalDot(*fi, *fj) > kCoplanarDot &&
                    is2FaceOnSamePlaneAndEdgeIntersect(*edge, fi, fj, out)) {
                    out->flag |= FLAG_DELETED;
                    removed.push_back(static_cast<uint32_t>(out->id));
                    if (out == fi)
                        break;
                }
            }
        }
        updateAdjFaceForDelFace(removed);
        result += static_cast<int>(removed.size());
    }
    return result;
}

int ModelRepairData::thinToThreeFaces(const std::vector<uint32_t>& edgeIds) {
    // Until three faces are left, the face with the smallest apex angle per
    // face around its apex goes (the first face is measured by its angle, the
    // others by the angle or its supplement, whichever is smaller).
    int result = 0;
    std::vector<uint32_t> removed;
    for (const uint32_t eid : edgeIds) {
        Edge* edge = edges[eid];
        if (edge->faceCount() < 4)
            continue;
        removed.clear();
        while (edge->faceCount() > 3) {
            Face* best = faces[edge->adjFaces[0]];
            float bestMeasure = Math::ACos(getOppositeAngleCos(coordinates, *best, eid)) /
                                apexFaceCount(*this, *best, eid);
            for (uint32_t i = 1; i < edge->adjFaces.size(); ++i) {
                Face* f = faces[edge->adjFaces[i]];
                if (f->isDeleted())
                    continue;
                const float measure =
                    Math::ACos(std::fabs(getOppositeAngleCos(coordinates, *f, eid))) /
                    apexFaceCount(*this, *f, eid);
                if (measure < bestMeasure) {
                    bestMeasure = measure;
                    best = f;
                }
            }
            best->flag |= FLAG_DELETED;
            removed.push_back(static_cast<uint32_t>(best->id));
            dropFaceFromEdge(*edge, static_cast<uint32_t>(best->id));
        }
        updateAdjFaceForDelFace(removed);
        result += static_cast<int>(removed.size());
    }
    return result;
}

bool ModelRepairData::dropOverlappingFaceOfThree(uint32_t eid) {
    // The pairs of the first three faces in order; the first face of a pair
    // must be live.
    static const int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const Edge* edge = edges[eid];
    for (const auto& pair : kPairs) {
        Face* first = faces[edge->adjFaces[uint32_t(pair[0])]];
        Face* second = faces[edge->adjFaces[uint32_t(pair[1])]];
        Face* out = nullptr;
        if (!first->isDeleted() && absNormalDot(*first, *second) > kCoplanarDot &&
            is2FaceOnSamePlaneAndEdgeIntersect(*edge, first, second, out)) {
            out->flag |= FLAG_DELETED;
            updateAdjFaceForDelFace({static_cast<uint32_t>(out->id)});
            return true;
        }
    }
    return false;
}

void ModelRepairData::detachFin(uint32_t eid) {
    // The two faces whose apexes point most nearly apart stay; the third is
    // moved onto an edge of its own, flagged as split.
    Edge* edge = edges[eid];
    Face* three[3];
    for (uint32_t k = 0; k < 3; ++k)
        three[k] = faces[edge->adjFaces[k]];
    const Vector3 mid = (pos(edge->v[0]) + pos(edge->v[1])) * 0.5f;
    Vector3 dir[3];
    for (int k = 0; k < 3; ++k) {
        dir[k] = getOppositeVertexPos(coordinates, *three[k], eid) - mid;
        dir[k].normalise();
    }
    const float s01 = dir[0].dotProduct(dir[1]);
    const float s02 = dir[0].dotProduct(dir[2]);
    const float s12 = dir[1].dotProduct(dir[2]);
    int t = 1;
    if (s01 < s02 && s01 < s12)
        t = 2;
    else if (s12 < s02 && s12 < s01)
        t = 0;
    Face* detached = three[t];
    const uint32_t tid = static_cast<uint32_t>(detached->id);

    Edge* split = appendEdge(edge->v[0], edge->v[1]);
    const uint32_t splitId = static_cast<uint32_t>(split->id);
    split->flag |= EDGE_SPLIT;
    split->addAdjFace(tid);
    const int slot = edgeSlotOf(*detached, eid);
    if (slot >= 0)
        detached->e[slot] = static_cast<int>(splitId);
    for (int k = 0; k < 3; ++k)
        if (k != t)
            detached->adjFaces.removeAll(static_cast<uint32_t>(three[k]->id));
    dropFaceFromEdge(*edge, tid);
    for (const uint32_t g : edge->adjFaces)
        faces[g]->adjFaces.removeAll(tid);
    vertices[edge->v[0]]->addAdjEdge(splitId);
    vertices[edge->v[1]]->addAdjEdge(splitId);
}

int ModelRepairData::removeEdgeErr2Face() {
    detectErrEdge2();
    std::vector<uint32_t> removed;
    for (const uint32_t eid : foldedEdges) {
        Edge* edge = edges[eid];
        if (edge->faceCount() != 2)
            continue;
        Face* f0 = faces[edge->adjFaces[0]];
        Face* f1 = faces[edge->adjFaces[1]];
        Face* gone =
            getOppositeAngleCos(coordinates, *f0, eid) > getOppositeAngleCos(coordinates, *f1, eid)
                ? f0
                : f1;
        gone->flag |= FLAG_DELETED;
        removed.push_back(static_cast<uint32_t>(gone->id));
        edge->flag &= ~EDGE_FOLDED;
    }
    updateAdjFaceForDelFace(removed);
    formNormalDisplayLists();
    return static_cast<int>(removed.size());
}

int ModelRepairData::removeHangUpFace() {
    clearEdgeVisitFlag();
    int result = 0;
    std::vector<uint32_t> removed;
    // A spike: a face joined to the rest along one edge only, with an apex
    // angle below about 18 degrees.
    auto isSpike = [this](const Face& f, uint32_t eid) {
        return static_cast<double>(getOppositeAngleCos(coordinates, f, eid)) > kSpikeCos;
    };
    // Only an edge with a face of exactly one neighbour can lose a face, so
    // a pass looks at the edges of such faces, in edge order (a walk over
    // the faces is cheaper than one over every edge and both its faces).
    std::vector<uint32_t> candidates;
    for (int pass = 0; pass < 3; ++pass) {
        removed.clear();
        candidates.clear();
        for (const Face* f : faces) {
            if (f->isDeleted() || f->adjFaces.size() != 1)
                continue;
            for (const int eid : f->e)
                if (edges[static_cast<size_t>(eid)]->faceCount() == 2)
                    candidates.push_back(static_cast<uint32_t>(eid));
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const uint32_t eid : candidates) {
            const Edge* edge = edges[eid];
            Face* f0 = faces[edge->adjFaces[0]];
            Face* f1 = faces[edge->adjFaces[1]];
            Face* gone = nullptr;
            if (f0->adjFaces.size() == 1) {
                if (isSpike(*f0, eid))
                    gone = f0;
            } else if (f1->adjFaces.size() == 1 && isSpike(*f1, eid)) {
                gone = f1;
            }
            if (gone) {
                gone->flag |= FLAG_DELETED;
                removed.push_back(static_cast<uint32_t>(gone->id));
            }
        }
        updateAdjFaceForDelFace(removed);
        result += static_cast<int>(removed.size());
        if (removed.empty())
            break;
    }
    formNormalDisplayLists();
    return result;
}

} // namespace qxrepair
