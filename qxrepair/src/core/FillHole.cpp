#include "qxrepair/src/core/FillHole.h"

#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/HashMix.h"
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
// Penalties beyond those of a single ear's shape: an ear that holds another
// hole vertex, and, worse still, an ear whose new side repeats a side the
// surface or this pass already has (that pair would end with four faces).
const float kHoldsVertexPenalty = 25.132742f;  // 8 pi
const float kRepeatedSidePenalty = 50.265484f; // 16 pi
// How far beyond an ear's new side, relative to that side's length, a hole
// vertex still counts as lying on it.
const float kOnDiagonal = 0.02f;
// How far off an ear's plane, relative to its longest side, a hole vertex can
// still be in its way.
const float kOffPlane = 0.5f;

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

// One key per unordered vertex pair.
uint64_t sideKey(int a, int b) {
    const uint32_t lo = static_cast<uint32_t>(std::min(a, b));
    const uint32_t hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(hi) << 32) | lo;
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

// The vertices of one hole, bucketed by a uniform grid of about one rim side
// per cell, so that the vertices near an ear are found without walking the
// whole hole.
class HoleGrid {
public:
    // `positions` by list position (HoleEdge::order).
    explicit HoleGrid(const std::vector<Vector3>& positions) {
        double sum = 0.0;
        int sides = 0;
        bool first = true;
        const size_t n = positions.size();
        for (size_t k = 0; k < n; ++k) {
            const Vector3& p = positions[k];
            if (!finite(p))
                continue;
            m_origin = first ? p
                             : Vector3(std::min(m_origin.x, p.x), std::min(m_origin.y, p.y),
                                       std::min(m_origin.z, p.z));
            first = false;
            const Vector3& next = positions[(k + 1) % n];
            if (finite(next)) {
                sum += static_cast<double>((next - p).length());
                ++sides;
            }
        }
        m_size = sides > 0 ? sum / sides : 0.0;
        for (size_t k = 0; k < n; ++k) {
            int64_t c[3];
            if (cellOf(positions[k], c)) {
                m_items.emplace_back(key(c), static_cast<int>(k));
                for (int i = 0; i < 3; ++i)
                    m_top[i] = std::max(m_top[i], c[i]);
            } else
                m_loose.push_back(static_cast<int>(k));
        }
        std::sort(m_items.begin(), m_items.end());
        // An open-addressing table from a cell to its run of items.
        size_t slots = 16;
        while (slots < 2 * m_items.size())
            slots *= 2;
        m_mask = slots - 1;
        m_slots.assign(slots, Slot());
        for (size_t i = 0; i < m_items.size();) {
            size_t end = i + 1;
            while (end < m_items.size() && m_items[end].first == m_items[i].first)
                ++end;
            size_t slot = mixBits(m_items[i].first) & m_mask;
            while (m_slots[slot].end != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] =
                Slot{m_items[i].first, static_cast<uint32_t>(i), static_cast<uint32_t>(end)};
            i = end;
        }
    }

    // Calls visit(order) for every vertex in a cell that meets the box from
    // lo to hi and for every vertex that fits no cell, until visit returns
    // true; returns what the last call returned. Visits nothing and returns
    // -1 when the box spans more than `limit` cells.
    template <typename Visit>
    int visitBox(const Vector3& lo, const Vector3& hi, size_t limit, Visit visit) const {
        if (!finite(lo) || !finite(hi))
            return -1;
        int64_t a[3], b[3];
        double cells = 1.0;
        for (int i = 0; i < 3; ++i) {
            a[i] = clampedCell(lo, i);
            b[i] = clampedCell(hi, i);
            cells *= static_cast<double>(std::max<int64_t>(b[i] - a[i] + 1, 0));
        }
        if (cells > static_cast<double>(limit))
            return -1;
        int64_t c[3];
        for (c[0] = a[0]; c[0] <= b[0]; ++c[0])
            for (c[1] = a[1]; c[1] <= b[1]; ++c[1])
                for (c[2] = a[2]; c[2] <= b[2]; ++c[2]) {
                    const uint64_t k = key(c);
                    size_t slot = mixBits(k) & m_mask;
                    while (m_slots[slot].end != 0 && m_slots[slot].key != k)
                        slot = (slot + 1) & m_mask;
                    for (uint32_t i = m_slots[slot].begin; i < m_slots[slot].end; ++i)
                        if (visit(m_items[i].second))
                            return 1;
                }
        for (const int k : m_loose)
            if (visit(k))
                return 1;
        return 0;
    }

private:
    static bool finite(const Vector3& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    // Distance of a coordinate from the grid's lowest corner, in double.
    double offset(const Vector3& p, int axis) const {
        return static_cast<double>(p[axis]) - static_cast<double>(m_origin[axis]);
    }
    // Cells are counted from the lowest corner; 21 bits per axis.
    bool cellOf(const Vector3& p, int64_t c[3]) const {
        if (!(m_size > 0.0) || !finite(p))
            return false;
        for (int i = 0; i < 3; ++i) {
            const double cell = std::floor(offset(p, i) / m_size);
            if (!(cell >= -1.0 && cell < 2097151.0))
                return false;
            c[i] = static_cast<int64_t>(cell) + 1;
        }
        return true;
    }
    // The cell of one coordinate of a finite point, clamped to the cells in
    // use (0 and the highest index in use).
    int64_t clampedCell(const Vector3& p, int axis) const {
        if (!(m_size > 0.0))
            return 0;
        const double cell = std::floor(offset(p, axis) / m_size) + 1.0;
        return static_cast<int64_t>(
            std::min(std::max(cell, 0.0), static_cast<double>(m_top[axis])));
    }
    static uint64_t key(const int64_t c[3]) {
        return (static_cast<uint64_t>(c[0]) << 42) | (static_cast<uint64_t>(c[1]) << 21) |
               static_cast<uint64_t>(c[2]);
    }

    double m_size = 0.0;
    Vector3 m_origin;
    int64_t m_top[3] = {0, 0, 0};                  // highest cell in use per axis
    std::vector<std::pair<uint64_t, int>> m_items; // (cell, list position), sorted
    std::vector<int> m_loose;                      // positions that fit no cell
    struct Slot {
        uint64_t key = 0;
        uint32_t begin = 0;
        uint32_t end = 0; // 0: a free slot (a run never ends at 0)
    };
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

// Whether the ear at n (with predecessor p and successor q) holds another
// vertex of the hole. `byOrder` maps list positions to the nodes still in the
// hole, `positions` to their coordinates.
bool earHoldsHoleVertex(const DList* list, Node* p, Node* n, Node* q,
                        const std::vector<Node*>& byOrder, const std::vector<Vector3>& positions,
                        const HoleGrid& grid) {
    if (list->count() < 4)
        return false;
    auto pos = [&](const Node* node) -> const Vector3& {
        return positions[static_cast<size_t>(recordOf(node).order)];
    };
    const Vector3& A = pos(p);
    const Vector3& B = pos(n);
    const Vector3& C = pos(q);
    const Vector3 normal = (B - A).crossProduct(C - A);
    const float area2 = normal.length();
    if (!(area2 > 0.0f) || !std::isfinite(area2))
        return false;
    // A vertex far off the ear's plane (across a curved hole) is not in its
    // way; the ear's longest side sets how far is far.
    const float reach =
        kOffPlane * std::max({(B - A).length(), (C - B).length(), (A - C).length()});
    const float diagonal2 = (A - C).squaredLength();
    auto holds = [&](const Vector3& X) {
        if (X == A || X == B || X == C)
            return false;
        if (std::fabs((X - A).dotProduct(normal)) > reach * area2)
            return false;
        // Inside when X lies on the inner side of all three sides, seen along
        // the ear's normal. A vertex on the new side itself, or just beyond it
        // where the surface curves, counts as inside too: the new side would
        // run through the rim there.
        const float s0 = (B - A).crossProduct(X - A).dotProduct(normal);
        const float s1 = (C - B).crossProduct(X - B).dotProduct(normal);
        const float s2 = (A - C).crossProduct(X - C).dotProduct(normal);
        return s0 > 0.0f && s1 > 0.0f && s2 > -kOnDiagonal * area2 * diagonal2;
    };

    // The box around the slab of the ear within reach of its plane.
    const Vector3 off = normal * (reach / area2);
    const float margin = kOnDiagonal * std::sqrt(diagonal2);
    Vector3 lo = A, hi = A;
    for (const Vector3& corner : {A, B, C}) {
        for (const Vector3& v : {corner + off, corner - off}) {
            lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
            hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
        }
    }
    lo -= Vector3(margin, margin, margin);
    hi += Vector3(margin, margin, margin);
    // An empty cell costs one table probe, far less than a vertex test, so the
    // grid is worth it up to a few cells per vertex.
    const size_t cellLimit = 4 * static_cast<size_t>(list->count()) + 64;
    const int near = grid.visitBox(lo, hi, cellLimit, [&](int order) {
        const Node* x = byOrder[static_cast<size_t>(order)];
        return x && x != p && x != n && x != q && holds(positions[static_cast<size_t>(order)]);
    });
    if (near >= 0)
        return near == 1;
    // A wide ear: walking the hole costs less than walking the grid.
    for (Node* x = successor(list, q); x != p; x = successor(list, x))
        if (holds(pos(x)))
            return true;
    return false;
}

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
        bool usable = true;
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

void FillHole::refineNewAddFace() {}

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
    std::vector<Vector3> positions(static_cast<size_t>(length));
    for (Node* n = list->first(); n; n = n->next) {
        HoleEdge& rec = mutableRecordOf(n);
        rec.measureValid = 0;
        byOrder.at(static_cast<size_t>(rec.order)) = n;
        Vertex* vertex = m_data->vertexAt(static_cast<uint32_t>(rec.vertex));
        positions[static_cast<size_t>(rec.order)] = vertex->position();
        m_data->calVertexNormalAngleAverage(rec.vertex);
        getLapacianCoord(vertex);
    }
    const HoleGrid grid(positions);

    // The ear queue: a record's current measure is its newest entry; older
    // entries are skipped when they come up. The smallest measure comes
    // first and, among equal ones, the later list position (cutting never
    // reorders the loop). Only the two neighbours of a cut ear get a new
    // angle measure; the rest keep their cached ones.
    std::priority_queue<Ear> queue;
    auto rate = [&](Node* n) {
        HoleEdge& rec = mutableRecordOf(n);
        const float measure =
            getAngleForTriangulation(list, n, predecessor(list, n), successor(list, n));
        // Not a number is never better than an ear that cannot be cut.
        rec.measure = std::isnan(measure) ? FLT_MAX : measure;
        rec.measureValid = 1;
        rec.blocked = 0;
        rec.blockChecked = 0;
        ++rec.version;
        queue.push(Ear{rec.measure, rec.order, rec.version});
    };
    for (Node* n = list->first(); n; n = n->next)
        rate(n);

    while (list->count() > 2) {
        Node* best = nullptr;
        while (!queue.empty()) {
            const Ear top = queue.top();
            queue.pop();
            Node* n = byOrder[static_cast<size_t>(top.order)];
            if (!n || !recordOf(n).measureValid || recordOf(n).version != top.version)
                continue; // a stale entry
            HoleEdge& rec = mutableRecordOf(n);
            if (rec.measure != FLT_MAX && !rec.blockChecked) {
                // An ear that holds another hole vertex would cut across the
                // rest of the hole, and the faces made after it would fold
                // over. Walking the hole costs a pass, so an ear is checked
                // only when it comes up: one that holds a vertex goes back
                // with a penalty; when it comes up again it is taken if it
                // still holds one (nothing better is left), else it goes
                // back without the penalty.
                rec.blockChecked = 1;
                const bool holds = earHoldsHoleVertex(list, predecessor(list, n), n,
                                                      successor(list, n), byOrder, positions, grid);
                if (holds && !rec.blocked) {
                    rec.blocked = 1;
                    rec.blockChecked = 0;
                    rec.measure += kHoldsVertexPenalty;
                    ++rec.version;
                    queue.push(Ear{rec.measure, rec.order, rec.version});
                    continue;
                }
                if (!holds && rec.blocked) {
                    rate(n);
                    mutableRecordOf(n).blockChecked = 1;
                    continue;
                }
            }
            best = n;
            break;
        }
        if (!best || recordOf(best).measure == FLT_MAX)
            break; // the hole cannot be closed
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
        // The predecessor's hole side now borders the new ear face.
        mutableRecordOf(p).face = face;
        rate(p);
        rate(q);
    }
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
    // elsewhere, nor a side an earlier ear of this pass made (in this hole or
    // another one touching it): the two would share one vertex pair among
    // four faces.
    if (list->count() > 3) {
        auto onSurface = [&] {
            const Vertex* from = m_data->vertexAt(static_cast<uint32_t>(before.vertex));
            const int lo = std::min(before.vertex, after.vertex);
            const int hi = std::max(before.vertex, after.vertex);
            for (const uint32_t eid : from->adjEdges) {
                const Edge* e = m_data->edgeAt(eid);
                if (e->v[0] == lo && e->v[1] == hi && e->faceCount() > 0)
                    return true;
            }
            return false;
        };
        if (m_madeSides.count(sideKey(before.vertex, after.vertex)) > 0 || onSurface())
            measure += kRepeatedSidePenalty;
    }
    return measure;
}

int FillHole::addNewFace(Node* n, Node* p, Node* q) {
    const int tip = recordOf(n).vertex;
    const int before = recordOf(p).vertex;
    const int after = recordOf(q).vertex;
    const Face* face = recordOf(n).againstLoop ? m_data->addFilledFace(after, tip, before, m_added)
                                               : m_data->addFilledFace(before, tip, after, m_added);
    m_madeSides.insert(sideKey(before, after));
    return face->id;
}

} // namespace qxrepair
