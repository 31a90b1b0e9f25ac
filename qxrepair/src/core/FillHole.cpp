#include "qxrepair/src/core/FillHole.h"

#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <queue>
#include <utility>

namespace qxrepair {

namespace {

const float kFourPi = 12.566371f;
const float kEightPi = 25.132742f;

const HoleEdge& recordOf(const Node* node) {
    return *static_cast<const HoleEdge*>(node->data);
}
HoleEdge& mutableRecordOf(Node* node) {
    return *const_cast<HoleEdge*>(static_cast<const HoleEdge*>(node->data));
}

Node* predecessor(const DList* list, Node* node) {
    return node->prev ? node->prev : list->last();
}
Node* successor(const DList* list, Node* node) {
    return node->next ? node->next : list->first();
}

Vector3 unit(Vector3 v) {
    v.normalise();
    return v;
}

// Cosine of the face's corner at vertex v; 0 when v is not a corner.
float cornerCosine(const Face& face, int v) {
    for (int k = 0; k < 3; ++k) {
        if (face.v[k] != v)
            continue;
        const Vector3& at = face.position(k);
        return unit(face.position((k + 1) % 3) - at)
            .dotProduct(unit(face.position((k + 2) % 3) - at));
    }
    return 0.0f;
}

// First vertex of the face that is neither a nor b, or -1.
int otherCorner(const Face& face, int a, int b) {
    for (const int v : face.v)
        if (v != a && v != b)
            return v;
    return -1;
}

// An ear candidate in the queue: the smallest measure first; among equal
// measures the later list position.
struct Ear {
    float measure;
    int order;
    uint32_t version;
    bool operator<(const Ear& o) const {
        if (measure != o.measure)
            return measure > o.measure;
        return order < o.order;
    }
};

} // namespace

Vector3 ModelRepairData::calVertexNormalAngleAverage(int vertexId) {
    Vertex* vertex = vertexAt(static_cast<uint32_t>(vertexId));
    Vector3 sum;
    for (const uint32_t fid : vertex->adjFaces) {
        const Face* f = faceAt(fid);
        if (f->isDeleted())
            continue;
        sum += f->normal * Math::ACos(cornerCosine(*f, vertexId));
    }
    sum.normalise();
    vertex->normal = sum;
    return sum;
}

int ModelRepairData::fillHole() {
    for (int pass = 0; pass < 2; ++pass) {
        std::printf("ModelRepairData::fillHole --- %d\n", pass);
        {
            FillHole filler(this, holes);
            filler.fillAllHole(false);
            // Ears can fold onto the surface; such pairs go, and their
            // holes are filled again by the next pass.
            if (pass == 0)
                removeEdgeErr2Face();
            formNormalDisplayLists();
            findHole();
        }
        if (holes.empty())
            return findHole();
    }
    if (!holes.empty()) {
        FillHole filler(this, holes);
        filler.fillAllHole(false);
        formNormalDisplayLists();
    }
    return findHole();
}

FillHole::FillHole(ModelRepairData* data, std::vector<std::vector<uint32_t>> holes) : m_data(data) {
    try {
        createHoleEdgeDoubleList(std::move(holes));
    } catch (...) {
        for (DList* list : m_lists)
            delete list;
        throw;
    }
}

FillHole::~FillHole() {
    for (DList* list : m_lists)
        delete list;
}

void FillHole::createHoleEdgeDoubleList(std::vector<std::vector<uint32_t>> holes) {
    for (const std::vector<uint32_t>& hole : holes) {
        std::unique_ptr<DList> list(new DList(&DList::deleteAs<HoleEdge>));
        const size_t length = hole.size();
        bool usable = length > 0;
        for (size_t k = 0; k < length && usable; ++k) {
            const int v = static_cast<int>(hole[k]);
            const int next = static_cast<int>(hole[(k + 1) % length]);
            const int eid = m_data->getExistEdge(m_data->vertexAt(hole[k])->adjEdges, v, next);
            if (eid < 0) {
                usable = false;
                break;
            }
            std::unique_ptr<HoleEdge> record(new HoleEdge);
            record->vertex = v;
            record->edge = eid;
            record->face =
                static_cast<int>(m_data->edgeAt(static_cast<uint32_t>(eid))->adjFaces[0]);
            record->order = static_cast<int>(k);
            list->appendTail(record.get());
            record.release();
        }
        if (!usable)
            continue;
        markWinding(list.get());
        m_lists.push_back(list.get());
        list.release();
        std::printf("find hole edge num = %d\n", m_lists.back()->count());
    }
}

void FillHole::markWinding(DList* list) const {
    int along = 0;
    int against = 0;
    for (Node* n = list->first(); n; n = n->next) {
        const HoleEdge& rec = recordOf(n);
        const Face* f = m_data->faceAt(static_cast<uint32_t>(rec.face));
        const int next = recordOf(successor(list, n)).vertex;
        for (int k = 0; k < 3; ++k) {
            if (f->v[k] != rec.vertex)
                continue;
            if (f->v[(k + 1) % 3] == next)
                ++along;
            else if (f->v[(k + 2) % 3] == next)
                ++against;
        }
    }
    // An ear runs the way of the loop; where the faces around the hole run
    // the same way, the ears are made the other way round, or every ear off
    // the rim would face against the surface around it.
    const uint8_t flag = along > against ? 1 : 0;
    for (Node* n = list->first(); n; n = n->next)
        mutableRecordOf(n).againstLoop = flag;
}

int FillHole::fillAllHole(bool unused) {
    return triangulateHole(unused);
}

int FillHole::triangulateHole(bool) {
    std::printf("hole num = %d\n", static_cast<int>(m_lists.size()));
    int closed = 0;
    for (DList* list : m_lists) {
        triangulateOne(list);
        if (list->count() < 3)
            ++closed;
        std::printf("ModelRepairData::fillHole ---%d\n", closed);
    }
    m_data->updateTopologyForAddFace(m_added);
    return closed;
}

void FillHole::triangulateOne(DList* list) {
    const int length = list->count();
    std::vector<Node*> byOrder(static_cast<size_t>(length), nullptr);
    for (Node* n = list->first(); n; n = n->next) {
        HoleEdge& rec = mutableRecordOf(n);
        rec.measureValid = 0;
        byOrder.at(static_cast<size_t>(rec.order)) = n;
        m_data->calVertexNormalAngleAverage(rec.vertex);
        getLapacianCoord(m_data->vertexAt(static_cast<uint32_t>(rec.vertex)));
    }

    // The ear queue: a record's current measure is its newest entry; older
    // entries are skipped when they come up. The smallest measure comes
    // first and, among equal ones, the later list position (cutting never
    // reorders the loop). Only the two neighbours of a cut ear get a new
    // angle measure; the rest keep their cached ones.
    std::priority_queue<Ear> queue;
    auto push = [&](Node* n, float base) {
        HoleEdge& rec = mutableRecordOf(n);
        float measure = base;
        if (std::isnan(measure))
            measure = FLT_MAX; // never better than an ear that cannot be cut
        else if (measure != FLT_MAX && earHoldsNeighbour(list, n))
            measure += Math::TWO_PI;
        rec.measure = measure;
        rec.measureValid = 1;
        ++rec.version;
        queue.push(Ear{measure, rec.order, rec.version});
    };
    std::vector<float> base(static_cast<size_t>(length), FLT_MAX);
    auto rate = [&](Node* n) {
        const size_t order = static_cast<size_t>(recordOf(n).order);
        base[order] = getAngleForTriangulation(list, n, predecessor(list, n), successor(list, n));
        push(n, base[order]);
    };
    for (Node* n = list->first(); n; n = n->next)
        rate(n);

    while (list->count() > 2) {
        Node* best = nullptr;
        while (!queue.empty()) {
            const Ear top = queue.top();
            Node* n = byOrder[static_cast<size_t>(top.order)];
            if (n && recordOf(n).measureValid && recordOf(n).version == top.version) {
                best = n;
                break;
            }
            queue.pop();
        }
        if (!best || recordOf(best).measure == FLT_MAX)
            break; // the hole cannot be closed
        queue.pop();
        Node* p = predecessor(list, best);
        Node* q = successor(list, best);
        const int face = addNewFace(best, p, q);
        if (list->count() == 3) {
            for (Node* n : {best, p, q}) {
                byOrder[static_cast<size_t>(recordOf(n).order)] = nullptr;
                list->removeCell(n);
            }
            break;
        }
        byOrder[static_cast<size_t>(recordOf(best).order)] = nullptr;
        list->removeCell(best);
        HoleEdge& before = mutableRecordOf(p);
        before.measureValid = 0;
        before.face = face;
        mutableRecordOf(q).measureValid = 0;
        rate(p);
        rate(q);
        // The ears two places away reach over p or q; whether they hold one
        // of them is checked again, their angle measures are kept.
        Node* pp = predecessor(list, p);
        Node* qq = successor(list, q);
        if (pp != q)
            push(pp, base[static_cast<size_t>(recordOf(pp).order)]);
        if (qq != p && qq != pp)
            push(qq, base[static_cast<size_t>(recordOf(qq).order)]);
    }
}

bool FillHole::earHoldsNeighbour(const DList* list, Node* n) const {
    if (list->count() < 4)
        return false;
    Node* p = predecessor(list, n);
    Node* q = successor(list, n);
    auto pos = [&](const Node* node) -> const Vector3& {
        return m_data->vertexAt(static_cast<uint32_t>(recordOf(node).vertex))->position();
    };
    const Vector3& A = pos(p);
    const Vector3& B = pos(n);
    const Vector3& C = pos(q);
    const Vector3 normal = (B - A).crossProduct(C - A);
    for (Node* x : {predecessor(list, p), successor(list, q)}) {
        const Vector3& X = pos(x);
        if (X == A || X == B || X == C)
            continue;
        // Inside when X lies on the inner side of all three sides, seen along
        // the ear's normal.
        const float s0 = (B - A).crossProduct(X - A).dotProduct(normal);
        const float s1 = (C - B).crossProduct(X - B).dotProduct(normal);
        const float s2 = (A - C).crossProduct(X - C).dotProduct(normal);
        if (s0 > 0.0f && s1 > 0.0f && s2 > 0.0f)
            return true;
    }
    return false;
}

Vector3 FillHole::getLapacianCoord(Vertex* vertex) {
    Vector3 sum;
    int count = 0;
    for (const uint32_t eid : vertex->adjEdges) {
        const Edge* e = m_data->edgeAt(eid);
        int other;
        if (e->v[0] == vertex->id)
            other = e->v[1];
        else if (e->v[1] == vertex->id)
            other = e->v[0];
        else
            continue;
        sum += m_data->vertexAt(static_cast<uint32_t>(other))->position();
        ++count;
    }
    Vector3 result;
    if (count > 0)
        result = sum * (1.0f / static_cast<float>(count)) - vertex->position();
    vertex->laplacian = result;
    return result;
}

float FillHole::getAngleForTriangulation(DList* list, Node* n, Node* p, Node* q) {
    const HoleEdge& tip = recordOf(n);
    const HoleEdge& before = recordOf(p);
    const HoleEdge& after = recordOf(q);
    auto pos = [&](int v) -> const Vector3& {
        return m_data->vertexAt(static_cast<uint32_t>(v))->position();
    };
    // Tip, predecessor and successor positions.
    const Vector3& P = pos(tip.vertex);
    const Vector3& Q = pos(before.vertex);
    const Vector3& N = pos(after.vertex);
    if (N == Q)
        return FLT_MAX;

    const Vector3 b = unit(Q - P);
    const Vector3 a = unit(N - P);
    const float theta = Math::ACos(b.dotProduct(a));
    if (static_cast<double>(theta) >= static_cast<double>(Math::PI) - 0.01)
        return theta + kFourPi;
    if (static_cast<double>(theta) < 0.01)
        return theta;

    float measure = theta;
    const Vector3 K = unit(b.crossProduct(a));
    // The ear face turns against the surface around its tip when the hole
    // bends back there (a reflex corner); such an ear would fold over.
    const Vector3 earNormal = tip.againstLoop ? K : -K;
    const Vertex* tipVertex = m_data->vertexAt(static_cast<uint32_t>(tip.vertex));
    const bool folds = earNormal.dotProduct(tipVertex->normal) < 0.0f;
    if (before.face == tip.face) {
        // Both hole edges at the tip border one face: the ear must turn the
        // same way as the hole at both its ends.
        const Vector3& R = pos(recordOf(predecessor(list, p)).vertex);
        const Vector3& S = pos(recordOf(successor(list, q)).vertex);
        const Vector3 m1 = unit((R - Q).crossProduct(P - Q));
        const Vector3 m2 = unit((P - N).crossProduct(S - N));
        if (!(K.dotProduct(m1) > 0.0f && K.dotProduct(m2) > 0.0f))
            measure = theta + kFourPi;
    } else {
        const Face* F = m_data->faceAt(static_cast<uint32_t>(tip.face));
        const Face* H = m_data->faceAt(static_cast<uint32_t>(before.face));
        bool overlaps = false;
        if (std::fabs(static_cast<double>(K.dotProduct(F->normal))) >= 0.999999) {
            // The ear lies in the plane of the face on the edge tip-successor:
            // it must not reach over to that face's side.
            const int v = otherCorner(*F, tip.vertex, after.vertex);
            if (v >= 0 && pos(v) != Q)
                overlaps = (Q - P).crossProduct(Q - N).dotProduct(
                               (pos(v) - P).crossProduct(pos(v) - N)) > 0.0f;
        } else if (std::fabs(static_cast<double>(K.dotProduct(H->normal))) >= 0.999999) {
            const int x = otherCorner(*H, before.vertex, tip.vertex);
            if (x >= 0 && pos(x) != N)
                overlaps = (N - Q).crossProduct(N - P).dotProduct(
                               (pos(x) - Q).crossProduct(pos(x) - P)) > 0.0f;
        }
        if (overlaps) {
            measure = theta + Math::TWO_PI;
        } else if (tipVertex->normal.dotProduct(tipVertex->laplacian) > 0.0f) {
            // A tip in a dent (its neighbours lie, on average, on the side its
            // normal points to) is cut later.
            measure = theta + Math::PI;
        }
    }
    if (folds)
        measure = std::max(measure, theta + Math::TWO_PI);

    // The ear's new side must not repeat an edge the surface already has
    // elsewhere: the two would share one vertex pair among four faces.
    if (list->count() > 3) {
        const Vertex* from = m_data->vertexAt(static_cast<uint32_t>(before.vertex));
        const int lo = std::min(before.vertex, after.vertex);
        const int hi = std::max(before.vertex, after.vertex);
        for (const uint32_t eid : from->adjEdges) {
            const Edge* e = m_data->edgeAt(eid);
            if (e->v[0] == lo && e->v[1] == hi && e->faceCount() > 0) {
                measure += kEightPi;
                break;
            }
        }
    }
    return measure;
}

int FillHole::addNewFace(Node* n, Node* p, Node* q) {
    const int tip = recordOf(n).vertex;
    const int before = recordOf(p).vertex;
    const int after = recordOf(q).vertex;
    const Face* face = recordOf(n).againstLoop ? m_data->addFilledFace(after, tip, before, m_added)
                                               : m_data->addFilledFace(before, tip, after, m_added);
    return face->id;
}

} // namespace qxrepair
