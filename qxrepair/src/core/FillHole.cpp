#include "qxrepair/src/core/FillHole.h"

#include "qxmesh/src/Log.h"
#include "qxrepair/src/core/DList.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/Math.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/PairCounts.h"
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

// Hole vertices lie all over a large mesh, and the records around each are
// read in turn: a loop over them has the records of the vertex kFetchAhead
// places on fetched, and those of its edges and faces when it is half as far.
const size_t kFetchAhead = 8;

void prefetchVertex(const ModelRepairData& data, int v) {
    const char* record = reinterpret_cast<const char*>(data.vertices[static_cast<size_t>(v)]);
    __builtin_prefetch(record);
    __builtin_prefetch(record + sizeof(Vertex) - 1);
}

void prefetchAround(const ModelRepairData& data, int v) {
    const Vertex* vertex = data.vertices[static_cast<size_t>(v)];
    for (const uint32_t eid : vertex->adjEdges)
        __builtin_prefetch(data.edges[eid]);
    for (const uint32_t fid : vertex->adjFaces)
        __builtin_prefetch(data.faces[fid]);
}

// The hole lists' records live in the filler's arena, which lets them go
// all together.
void keepRecord(const void*) {}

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
float cornerCosine(const std::vector<Vector3>& coords, const Face& face, int v) {
    auto corner = [&](int k) -> const Vector3& { return coords[static_cast<size_t>(face.v[k])]; };
    for (int k = 0; k < 3; ++k) {
        if (face.v[k] != v)
            continue;
        const Vector3& at = corner(k);
        return unit(corner((k + 1) % 3) - at).dotProduct(unit(corner((k + 2) % 3) - at));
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

// The vertices of one hole in a k-d tree, so that the vertices near an ear
// are found without walking the whole hole. Each node knows how many of its
// vertices are still in the hole, and a query passes over the parts that are
// empty by now: a query costs O(log n) plus the vertices it reports, however
// large the ear's box (late ears of a round hole span much of it).
class HoleTree {
public:
    // `positions` by list position (HoleEdge::order).
    explicit HoleTree(const std::vector<Vector3>& positions) : m_positions(positions) {
        const int n = static_cast<int>(positions.size());
        m_leafOf.assign(positions.size(), -1);
        for (int k = 0; k < n; ++k) {
            if (finite(positions[size_t(k)]))
                m_items.push_back(k);
            else
                m_loose.push_back(k);
        }
        if (m_items.empty())
            return;
        m_nodes.reserve(2 * m_items.size() / kLeafSize + 2);
        // Nodes are made in an explicit stack: a node's children are split
        // from its item range along the box's longest side.
        m_nodes.push_back(makeNode(0, int(m_items.size()), -1));
        std::vector<int> open(1, 0);
        while (!open.empty()) {
            const int id = open.back();
            open.pop_back();
            const int begin = m_nodes[size_t(id)].begin;
            const int end = m_nodes[size_t(id)].end;
            if (end - begin <= kLeafSize) {
                for (int i = begin; i < end; ++i)
                    m_leafOf[size_t(m_items[size_t(i)])] = id;
                continue;
            }
            const Vector3 size = m_nodes[size_t(id)].hi - m_nodes[size_t(id)].lo;
            const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
            const int mid = begin + (end - begin) / 2;
            std::nth_element(m_items.begin() + begin, m_items.begin() + mid, m_items.begin() + end,
                             [&](int a, int b) {
                                 return positions[size_t(a)][axis] < positions[size_t(b)][axis];
                             });
            const int left = int(m_nodes.size());
            m_nodes.push_back(makeNode(begin, mid, id));
            m_nodes.push_back(makeNode(mid, end, id));
            m_nodes[size_t(id)].left = left;
            open.push_back(left);
            open.push_back(left + 1);
        }
    }

    // The vertex at list position `order` has left the hole.
    void remove(int order) {
        for (int id = m_leafOf[size_t(order)]; id >= 0; id = m_nodes[size_t(id)].parent)
            --m_nodes[size_t(id)].alive;
    }

    // Calls visit(order) for every vertex still in the hole that lies in the
    // box from lo to hi (it may also call it for removed ones), and for every
    // vertex that has no finite position, until visit returns true; returns
    // whether one did.
    template <typename Visit>
    bool visitBox(const Vector3& lo, const Vector3& hi, Visit visit) const {
        if (!m_nodes.empty()) {
            std::vector<int>& open = m_open;
            open.assign(1, 0);
            while (!open.empty()) {
                const Node& node = m_nodes[size_t(open.back())];
                open.pop_back();
                if (node.alive == 0 || !overlaps(node, lo, hi))
                    continue;
                if (node.left < 0) {
                    for (int i = node.begin; i < node.end; ++i) {
                        const int order = m_items[size_t(i)];
                        if (inside(m_positions[size_t(order)], lo, hi) && visit(order))
                            return true;
                    }
                    continue;
                }
                open.push_back(node.left);
                open.push_back(node.left + 1);
            }
        }
        for (const int k : m_loose)
            if (visit(k))
                return true;
        return false;
    }

private:
    static constexpr int kLeafSize = 8;
    struct Node {
        Vector3 lo, hi;
        int begin, end;
        int parent;
        int left = -1; // the right child is left + 1
        int alive;
    };

    static bool finite(const Vector3& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    static bool inside(const Vector3& p, const Vector3& lo, const Vector3& hi) {
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
               p.z <= hi.z;
    }
    static bool overlaps(const Node& n, const Vector3& lo, const Vector3& hi) {
        return n.lo.x <= hi.x && n.lo.y <= hi.y && n.lo.z <= hi.z && lo.x <= n.hi.x &&
               lo.y <= n.hi.y && lo.z <= n.hi.z;
    }
    Node makeNode(int begin, int end, int parent) const {
        Node node;
        node.begin = begin;
        node.end = end;
        node.parent = parent;
        node.alive = end - begin;
        node.lo = node.hi = m_positions[size_t(m_items[size_t(begin)])];
        for (int i = begin + 1; i < end; ++i) {
            const Vector3& p = m_positions[size_t(m_items[size_t(i)])];
            node.lo = Vector3(std::min(node.lo.x, p.x), std::min(node.lo.y, p.y),
                              std::min(node.lo.z, p.z));
            node.hi = Vector3(std::max(node.hi.x, p.x), std::max(node.hi.y, p.y),
                              std::max(node.hi.z, p.z));
        }
        return node;
    }

    const std::vector<Vector3>& m_positions;
    std::vector<int> m_items; // list positions, grouped by node
    std::vector<int> m_loose; // positions that are not finite
    std::vector<int> m_leafOf;
    std::vector<Node> m_nodes;
    mutable std::vector<int> m_open;
};

// Whether the ear at n (with predecessor p and successor q) holds another
// vertex of the hole. `byOrder` maps list positions to the nodes still in the
// hole, `positions` to their coordinates.
bool earHoldsHoleVertex(const DList* list, Node* p, Node* n, Node* q,
                        const std::vector<Node*>& byOrder, const std::vector<Vector3>& positions,
                        const HoleTree& tree) {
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
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(lo.z) ||
        !std::isfinite(hi.x) || !std::isfinite(hi.y) || !std::isfinite(hi.z)) {
        for (Node* x = successor(list, q); x != p; x = successor(list, x))
            if (holds(pos(x)))
                return true;
        return false;
    }
    return tree.visitBox(lo, hi, [&](int order) {
        const Node* x = byOrder[static_cast<size_t>(order)];
        return x && x != p && x != n && x != q && holds(positions[static_cast<size_t>(order)]);
    });
}

} // namespace

Vector3 ModelRepairData::calVertexNormalAngleAverage(int vertexId) {
    Vertex* vertex = vertices[vertexId];
    Vector3 sum;
    for (const uint32_t fid : vertex->adjFaces) {
        const Face* f = faces[fid];
        if (f->isDeleted())
            continue;
        sum += f->normal * Math::ACos(cornerCosine(coordinates, *f, vertexId));
    }
    sum.normalise();
    return sum;
}

int ModelRepairData::fillHole() {
    // Up to three filling passes over the holes found last. Ears can fold
    // onto the surface: after the first pass such pairs go, and the holes
    // they leave are found again for the next pass; the last pass is not
    // followed by a search of its own. The final search gives the result.
    const int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        const bool last = pass == kPasses - 1;
        if (!last)
            qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::fillHole --- %d\n", pass);
        FillHole(this, holes).fillAllHole(false);
        if (pass == 0)
            removeEdgeErr2Face();
        formNormalDisplayLists();
        if (last)
            break;
        findHole();
        if (holes.empty())
            break;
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
    // One node and one record per hole vertex, and at most as many faces.
    size_t vertexCount = 0;
    for (const std::vector<uint32_t>& hole : holes)
        vertexCount += hole.size();
    m_nodes.reserve(vertexCount);
    m_records.reserve(vertexCount);
    m_added.reserve(m_added.size() + vertexCount);
    for (const std::vector<uint32_t>& hole : holes) {
        std::unique_ptr<DList> list(new DList(&keepRecord, &m_nodes));
        const size_t length = hole.size();
        bool usable = true;
        for (size_t k = 0; k < length && usable; ++k) {
            if (k + kFetchAhead < length)
                prefetchVertex(*m_data, static_cast<int>(hole[k + kFetchAhead]));
            if (k + kFetchAhead / 2 < length)
                prefetchAround(*m_data, static_cast<int>(hole[k + kFetchAhead / 2]));
            const int v = static_cast<int>(hole[k]);
            const int next = static_cast<int>(hole[(k + 1) % length]);
            const int eid = m_data->getExistEdge(m_data->vertices[hole[k]]->adjEdges, v, next);
            if (eid < 0) {
                usable = false;
                break;
            }
            HoleEdge* record = m_records.make();
            record->vertex = v;
            record->edge = eid;
            record->face = static_cast<int>(m_data->edges[eid]->adjFaces[0]);
            record->order = static_cast<int>(k);
            list->appendTail(record);
        }
        if (!usable)
            continue;
        markWinding(list.get());
        m_lists.push_back(list.get());
        list.release();
        qxmesh::logAt(qxmesh::LogLevel::Debug, "find hole edge num = %d\n",
                      m_lists.back()->count());
    }
}

void FillHole::markWinding(DList* list) const {
    int along = 0;
    int against = 0;
    for (Node* n = list->first(); n; n = n->next) {
        const HoleEdge& rec = recordOf(n);
        const Face* f = m_data->faces[rec.face];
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
    qxmesh::logAt(qxmesh::LogLevel::Debug, "hole num = %d\n", static_cast<int>(m_lists.size()));
    // The faces of a pass join the topology together at its end, so that no
    // ear sees the faces of another hole. A hole that shares no vertex with
    // another one of the pass cannot see them anyway, nor can any other hole
    // see its faces: they join at once, while the records around the hole
    // are still in the cache (on a large mesh with many holes they would be
    // long gone by the end). From the first hole that shares a vertex on,
    // the faces wait for the end, so that all of them still join in the
    // order they were made (as do all of them when faces of an earlier run
    // are still on the list).
    const std::vector<uint8_t> alone = holesAlone();
    size_t joined = 0;
    bool waiting = !m_added.empty();
    int closed = 0;
    for (size_t h = 0; h < m_lists.size(); ++h) {
        // The sides a hole alone makes can only matter to itself.
        m_holeSides.clear();
        m_sides = alone[h] ? &m_holeSides : &m_madeSides;
        triangulateOne(m_lists[h]);
        if (m_lists[h]->count() < 3)
            ++closed;
        qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::fillHole ---%d\n", closed);
        waiting = waiting || !alone[h];
        if (!waiting) {
            m_data->updateTopologyForAddFace(m_added.data() + joined, m_added.size() - joined);
            joined = m_added.size();
            m_pending.clear();
        }
    }
    m_data->updateTopologyForAddFace(m_added.data() + joined, m_added.size() - joined);
    m_pending.clear();
    return closed;
}

std::vector<uint8_t> FillHole::holesAlone() const {
    // Each vertex of the pass's holes counts its places in them (a count of 2
    // is as good as more).
    std::vector<uint8_t> places(m_data->vertices.size(), 0);
    for (const DList* list : m_lists)
        for (const Node* n = list->first(); n; n = n->next) {
            uint8_t& count = places[static_cast<size_t>(recordOf(n).vertex)];
            count = static_cast<uint8_t>(count < 2 ? count + 1 : 2);
        }
    std::vector<uint8_t> alone(m_lists.size(), 1);
    for (size_t h = 0; h < m_lists.size(); ++h)
        for (const Node* n = m_lists[h]->first(); n; n = n->next)
            if (places[static_cast<size_t>(recordOf(n).vertex)] > 1)
                alone[h] = 0;
    return alone;
}

void FillHole::triangulateOne(DList* list) {
    const int length = list->count();
    std::vector<Node*> byOrder(static_cast<size_t>(length), nullptr);
    std::vector<Vector3> positions(static_cast<size_t>(length));
    // Nodes kFetchAhead and half as many places on, for prefetching.
    const Node* far = list->first();
    for (size_t k = 0; k < kFetchAhead && far; ++k)
        far = far->next;
    const Node* near = list->first();
    for (size_t k = 0; k < kFetchAhead / 2 && near; ++k)
        near = near->next;
    for (Node* n = list->first(); n; n = n->next) {
        if (far) {
            prefetchVertex(*m_data, recordOf(far).vertex);
            far = far->next;
        }
        if (near) {
            prefetchAround(*m_data, recordOf(near).vertex);
            near = near->next;
        }
        HoleEdge& rec = mutableRecordOf(n);
        rec.measureValid = 0;
        byOrder.at(static_cast<size_t>(rec.order)) = n;
        positions[static_cast<size_t>(rec.order)] = m_data->pos(rec.vertex);
        rec.normal = m_data->calVertexNormalAngleAverage(rec.vertex);
        rec.laplacian = getLapacianCoord(m_data->vertices[rec.vertex]);
    }
    HoleTree tree(positions);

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
                                                      successor(list, n), byOrder, positions, tree);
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
            if (rec.measure != FLT_MAX &&
                !earAllowed(list, n, predecessor(list, n), successor(list, n))) {
                // An ear that would give a vertex pair a third face is not
                // cut; it is rated again when a neighbour is cut.
                rec.measure = FLT_MAX;
                ++rec.version;
                continue;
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
                tree.remove(recordOf(n).order);
                list->removeCell(n);
            }
            break;
        }
        byOrder[static_cast<size_t>(recordOf(best).order)] = nullptr;
        tree.remove(recordOf(best).order);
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
        const Edge* e = m_data->edges[eid];
        int other;
        if (e->v[0] == vertex->id)
            other = e->v[1];
        else if (e->v[1] == vertex->id)
            other = e->v[0];
        else
            continue;
        sum += m_data->pos(other);
        ++count;
    }
    Vector3 result;
    if (count > 0)
        result = sum * (1.0f / static_cast<float>(count)) - m_data->pos(vertex->id);
    return result;
}

float FillHole::getAngleForTriangulation(DList* list, Node* n, Node* p, Node* q) {
    const HoleEdge& tip = recordOf(n);
    const HoleEdge& before = recordOf(p);
    const HoleEdge& after = recordOf(q);
    auto pos = [&](int v) -> const Vector3& { return m_data->pos(v); };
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
    const bool folds = earNormal.dotProduct(tip.normal) < 0.0f;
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
        const Face* F = m_data->faces[tip.face];
        const Face* H = m_data->faces[before.face];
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
        } else if (tip.normal.dotProduct(tip.laplacian) > 0.0f) {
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
            const Vertex* from = m_data->vertices[before.vertex];
            const int lo = std::min(before.vertex, after.vertex);
            const int hi = std::max(before.vertex, after.vertex);
            for (const uint32_t eid : from->adjEdges) {
                const Edge* e = m_data->edges[eid];
                if (e->v[0] == lo && e->v[1] == hi && e->faceCount() > 0)
                    return true;
            }
            return false;
        };
        if (m_sides->count(pairKey(before.vertex, after.vertex)) > 0 || onSurface())
            measure += kRepeatedSidePenalty;
    }
    return measure;
}

bool FillHole::earAllowed(const DList* list, const Node* n, const Node* p, const Node* q) const {
    const int tip = recordOf(n).vertex;
    const int before = recordOf(p).vertex;
    const int after = recordOf(q).vertex;
    auto facesOn = [&](int a, int b) {
        return m_data->facesOnPair(a, b) + static_cast<int>(m_pending.count(pairKey(a, b)));
    };
    // Each hole side at the tip has the face it borders, and the ear is its
    // second. The side from predecessor to successor is new, unless the ear
    // is the last one, which closes the hole along it.
    const int onNewSide = list->count() == 3 ? 1 : 0;
    return facesOn(before, tip) <= 1 && facesOn(tip, after) <= 1 &&
           facesOn(before, after) <= onNewSide;
}

int FillHole::addNewFace(Node* n, Node* p, Node* q) {
    const int tip = recordOf(n).vertex;
    const int before = recordOf(p).vertex;
    const int after = recordOf(q).vertex;
    for (const uint64_t side : {pairKey(before, tip), pairKey(tip, after), pairKey(before, after)})
        m_pending.add(side);
    const Face* face = recordOf(n).againstLoop ? m_data->addFilledFace(after, tip, before, m_added)
                                               : m_data->addFilledFace(before, tip, after, m_added);
    m_sides->add(pairKey(before, after));
    return face->id;
}

} // namespace qxrepair
