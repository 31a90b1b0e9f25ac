#include "qxrepair/src/core/ModelRepairData.h"

#include "qxmesh/src/Log.h"
#include "qxrepair/src/core/HashMix.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/MeshData.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace qxrepair {

namespace {

// Meshes from this many faces get their record pages filled in ahead.
const size_t kPrefaultFaces = 100000;

// A vertex that is the larger end of more sides than this finds its edges in
// a table rather than a list.
const uint32_t kFanSides = 32;

// Open-addressing table from an unordered vertex pair to its edge id. A slot
// keeps both vertex ids and the edge id plus one (12 bytes; all zero is a
// free slot). The pair is spread by a murmur finaliser: neighbouring vertex
// ids would otherwise crowd into neighbouring slots. It starts with room for
// the edges of a closed mesh at most 85 % full and doubles when it gets
// fuller (an open mesh has more edges).
class EdgeTable {
public:
    explicit EdgeTable(size_t expected) { resize(expected + expected / 8); }

    // The slot of the pair (lo < hi): holds its id when found, else where it goes.
    size_t find(int lo, int hi, bool& found) const {
        size_t slot = home(lo, hi);
        while (m_slots[slot].idPlusOne != 0) {
            const Slot& s = m_slots[slot];
            if (s.lo == static_cast<uint32_t>(lo) && s.hi == static_cast<uint32_t>(hi)) {
                found = true;
                return slot;
            }
            slot = (slot + 1) & m_mask;
        }
        found = false;
        return slot;
    }
    // Starts fetching the pair's first slot, for a find a little later.
    void prefetch(int lo, int hi) const { __builtin_prefetch(&m_slots[home(lo, hi)]); }
    uint32_t id(size_t slot) const { return m_slots[slot].idPlusOne - 1; }
    void put(size_t slot, int lo, int hi, uint32_t id) {
        m_slots[slot] = Slot{uint32_t(lo), uint32_t(hi), id + 1};
        if (++m_count * 20 > (m_mask + 1) * 17)
            rehash();
    }

private:
    struct Slot {
        uint32_t lo;
        uint32_t hi;
        uint32_t idPlusOne;
    };
    size_t home(int lo, int hi) const {
        return mixBits((uint64_t(uint32_t(lo)) << 32) | uint32_t(hi)) & m_mask;
    }
    void resize(size_t wanted) {
        size_t capacity = 16;
        while (capacity < wanted)
            capacity *= 2;
        m_mask = capacity - 1;
        m_slots = LargeBuffer<Slot>(capacity);
    }
    void rehash() {
        LargeBuffer<Slot> old = std::move(m_slots);
        const size_t oldCapacity = m_mask + 1;
        resize(oldCapacity * 2);
        for (size_t i = 0; i < oldCapacity; ++i) {
            const Slot& s = old[i];
            if (s.idPlusOne == 0)
                continue;
            size_t slot = home(int(s.lo), int(s.hi));
            while (m_slots[slot].idPlusOne != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = s;
        }
    }

    size_t m_mask = 0;
    size_t m_count = 0;
    LargeBuffer<Slot> m_slots;
};

// For every coordinate, the first coordinate at exactly the same position
// (itself when it is the first). Exporters write a position once per face
// group or per normal; faces that meet there must meet at one vertex, or the
// topology sees loose fragments where the model is whole. 0 and -0 are one
// position; a coordinate that is not finite joins nothing.
void joinCoincidentPositions(const std::vector<Vector3>& coords, uint32_t* first) {
    size_t capacity = 16;
    while (capacity < coords.size() + coords.size() / 2)
        capacity *= 2;
    const size_t mask = capacity - 1;
    // A slot holds the hash's high half and the coordinate's index + 1 (0:
    // free), so most probes never read a coordinate.
    LargeBuffer<uint64_t> slots(capacity);
    auto bits = [](float c) {
        uint32_t b;
        const float plain = c + 0.0f; // -0 becomes 0
        std::memcpy(&b, &plain, sizeof b);
        return b;
    };
    for (size_t i = 0; i < coords.size(); ++i) {
        const Vector3& p = coords[i];
        first[i] = static_cast<uint32_t>(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            continue;
        const uint64_t hash = mixBits((uint64_t(bits(p.x)) << 32 | bits(p.y)) ^
                                      (uint64_t(bits(p.z)) * 0x9e3779b97f4a7c15ULL));
        const uint64_t tag = hash & 0xffffffff00000000ULL;
        size_t slot = hash & mask;
        for (; slots[slot] != 0; slot = (slot + 1) & mask) {
            const uint32_t other = static_cast<uint32_t>(slots[slot]) - 1;
            if ((slots[slot] & 0xffffffff00000000ULL) == tag && coords[other] == p) {
                first[i] = other;
                break;
            }
        }
        if (first[i] == i)
            slots[slot] = tag | (uint64_t(i) + 1);
    }
}

// The face's vertex ids, ascending.
struct SortedTriple {
    uint32_t s[3];
    SortedTriple(uint32_t a, uint32_t b, uint32_t c) : s{a, b, c} {
        if (s[0] > s[1])
            std::swap(s[0], s[1]);
        if (s[1] > s[2])
            std::swap(s[1], s[2]);
        if (s[0] > s[1])
            std::swap(s[0], s[1]);
    }
    bool degenerate() const { return s[0] == s[1] || s[1] == s[2]; }
};

} // namespace

ModelRepairData::ModelRepairData() = default;

ModelRepairData::ModelRepairData(const _s_mesh_data& mesh) {
    copyCoordinates(mesh.vertices);
    // The record's face normals and indices are not kept: every face gets its
    // normal from its vertices, and the faces are built straight from the
    // record's indices. A trailing incomplete triple names no face.
    try {
        build(mesh.indices.data(), mesh.indices.size() / 3, nullptr);
    } catch (...) {
        clear();
        throw;
    }
}

ModelRepairData::ModelRepairData(_s_mesh_data&& mesh) {
    copyCoordinates(mesh.vertices);
    // What is read goes at once, so that the record and the topology built
    // from it are not in memory together.
    std::vector<float>().swap(mesh.vertices);
    std::vector<float>().swap(mesh.normals);
    giveBackFreedHeap();
    try {
        build(mesh.indices.data(), mesh.indices.size() / 3, &mesh.indices);
    } catch (...) {
        std::vector<uint32_t>().swap(mesh.indices);
        clear();
        throw;
    }
}

void ModelRepairData::giveBackFreedHeap() {
    // Once a process has freed large blocks, the heap serves blocks of that
    // size itself instead of mapping them apart, and a block freed inside the
    // heap keeps its pages: the record's arrays would stay in memory beside
    // the topology (in the program, whose loading frees such blocks, a third
    // of a million-face model's repair data more).
    malloc_trim(0);
}

void ModelRepairData::copyCoordinates(const std::vector<float>& xyz) {
    const size_t vertexCount = xyz.size() / 3;
    reserveLarge(coordinates, vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        coordinates.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
}

ModelRepairData::ModelRepairData(ModelData* other) {
    if (other && other != this) {
        coordinates = other->coordinates;
        faceNormals = other->faceNormals;
        faceIndices = other->faceIndices;
    }
    init();
}

ModelRepairData::~ModelRepairData() {
    clear();
}

void ModelRepairData::init() {
    try {
        build(faceIndices.data(), faceIndices.size() / 3, nullptr);
    } catch (...) {
        clear();
        throw;
    }
}

void ModelRepairData::build(const uint32_t* indices, size_t inputFaces,
                            std::vector<uint32_t>* releaseIndices) {
    faces.destroyAll();
    // Ids are ints and a mesh has up to three edges per face.
    if (coordinates.size() > size_t(INT32_MAX) || inputFaces > size_t(INT32_MAX) / 3)
        throw std::length_error("ModelRepairData: too many vertices or faces");
    if (inputFaces == 0)
        throw std::length_error("ModelRepairData: no face indices to build edges from");
    // Input indices are checked once here; the records built from them hold
    // vertex ids that are known to be in range.
    for (size_t i = 0; i < 3 * inputFaces; ++i)
        if (indices[i] >= coordinates.size())
            throw std::out_of_range("ModelRepairData: face index beyond the vertices");
    // A large mesh's records take a few hundred megabytes of fresh pages, and
    // the system clears each page before it hands it out. A helper thread
    // has the pages of the record blocks filled in while this one joins,
    // sorts and builds; a page it has not reached yet is faulted in here as
    // usual.
    std::thread prefault;
    struct JoinAtExit {
        std::thread& thread;
        ~JoinAtExit() {
            if (thread.joinable())
                thread.join();
        }
    } joinAtExit{prefault};
    if (inputFaces >= kPrefaultFaces) {
        std::vector<std::pair<void*, size_t>> ranges = faces.mapAhead(inputFaces);
        for (const auto& range : edges.mapAhead(inputFaces * 3 / 2))
            ranges.push_back(range);
        for (const auto& range : vertices.mapAhead(coordinates.size()))
            ranges.push_back(range);
        try {
            prefault = std::thread([ranges] {
                for (const auto& range : ranges)
                    populatePages(range.first, range.second);
            });
        } catch (const std::system_error&) {
            // No thread to spare: the pages are faulted in as they are used.
        }
    }

    uint32_t* joined = m_scratch.words(0, coordinates.size());
    joinCoincidentPositions(coordinates, joined);
    bool anyJoined = false;
    for (size_t v = 0; v < coordinates.size() && !anyJoined; ++v)
        anyJoined = joined[v] != v;

    // Faces are built in the order of their sorted vertex triples (largest id
    // first, then the middle, then the smallest, then input order), which
    // keeps faces on the same vertices together: a counting sort by the
    // largest id, then each bucket by the rest.
    auto triple = [&](uint32_t f) {
        return SortedTriple(joined[indices[3 * size_t(f)]], joined[indices[3 * size_t(f) + 1]],
                            joined[indices[3 * size_t(f) + 2]]);
    };
    uint32_t* start = m_scratch.words(1, coordinates.size() + 1);
    std::fill(start, start + coordinates.size() + 1, 0u);
    int degenerate = 0;
    for (size_t f = 0; f < inputFaces; ++f) {
        const SortedTriple t = triple(static_cast<uint32_t>(f));
        if (t.degenerate())
            ++degenerate;
        else
            ++start[t.s[2] + 1];
    }
    for (size_t v = 0; v < coordinates.size(); ++v)
        start[v + 1] += start[v];
    const size_t kept = inputFaces - static_cast<size_t>(degenerate);
    uint32_t* order = m_scratch.words(2, kept);
    // start[v] runs to the end of bucket v while the faces are placed, and
    // each bucket then begins where the previous one ends.
    for (size_t f = 0; f < inputFaces; ++f) {
        const SortedTriple t = triple(static_cast<uint32_t>(f));
        if (!t.degenerate())
            order[start[t.s[2]]++] = static_cast<uint32_t>(f);
    }
    for (size_t v = 0; v < coordinates.size(); ++v) {
        const uint32_t begin = v == 0 ? 0 : start[v - 1];
        if (start[v] - begin < 2)
            continue;
        std::sort(order + begin, order + start[v], [&](uint32_t a, uint32_t b) {
            const SortedTriple ta = triple(a), tb = triple(b);
            if (ta.s[1] != tb.s[1])
                return ta.s[1] < tb.s[1];
            if (ta.s[0] != tb.s[0])
                return ta.s[0] < tb.s[0];
            return a < b;
        });
    }

    faces.reserve(kept);
    // What the joining changed is kept for the automatic repair, which weighs
    // its result against the faces as they came in too.
    LargeVector<int>().swap(givenCorners);
    if (anyJoined)
        givenCorners.reserve(3 * kept);
    for (size_t i = 0; i < kept; ++i) {
        const uint32_t f = order[i];
        const uint32_t* idx = &indices[3 * size_t(f)];
        if (anyJoined)
            givenCorners.insert(
                givenCorners.end(),
                {static_cast<int>(idx[0]), static_cast<int>(idx[1]), static_cast<int>(idx[2])});
        Face* face = appendFace(static_cast<int>(joined[idx[0]]), static_cast<int>(joined[idx[1]]),
                                static_cast<int>(joined[idx[2]]));
        face->calNormal(coordinates);
        face->calPerimeter(coordinates);
    }

    if (releaseIndices) {
        std::vector<uint32_t>().swap(*releaseIndices);
        giveBackFreedHeap();
    }
    report = "del depulate face:0, degenerate face:" + std::to_string(degenerate) +
             ", toatal:" + std::to_string(inputFaces - faces.size());
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::init --- facesize=%d\n",
                  static_cast<int>(faces.size()));
    createTopology();
}

void ModelRepairData::createTopology() {
    // The edges are built before the vertex records (neither step reads what
    // the other makes, and the edges go by face position, not by the ids the
    // vertex step gives the faces), so that the edge table is gone before the
    // vertex records take their room.
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::createTopology --- 1");
    createFaceEdgeTopology();
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::createTopology --- 2");
    createFaceVertexTopology();
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::createTopology --- 3");
    createFace2FaceTopology();
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::createTopology --- 4");
    createVertexToEdge();
    qxmesh::logAt(qxmesh::LogLevel::Debug, "ModelRepairData::createTopology --- 5");
    checkFaceNormal();
}

void ModelRepairData::createFaceVertexTopology() {
    vertices.destroyAll();
    vertices.reserve(coordinates.size());
    for (size_t i = 0; i < coordinates.size(); ++i)
        vertices.emplace_back(static_cast<uint32_t>(i))->id = static_cast<int>(i);
    for (size_t i = 0; i < faces.size(); ++i) {
        Face* f = faces[i];
        const uint32_t fid = static_cast<uint32_t>(i);
        f->id = static_cast<int>(i);
        for (int k = 0; k < 3; ++k) {
            // Faces come in id order, so only the last entry can already be
            // this face; searching the whole list would cost the square of
            // the fan at a vertex of very many faces.
            IdList<6>& list = vertices[static_cast<size_t>(f->v[k])]->adjFaces;
            if (list.empty() || list.back() != fid)
                list.push_back(fid);
        }
    }
}

void ModelRepairData::createFaceEdgeTopology() {
    // The edges are found per larger end: every side of every face goes to
    // the list of its larger vertex id, which holds the smaller ends met so
    // far with their edge ids, so a side is looked up among the few edges of
    // one vertex. Faces come sorted by their largest vertex id, so two of the
    // three sides of a face look into the list the previous faces used, and
    // the third into that of a vertex close by: the lists are read nearly in
    // order, where a table over all edges would be read at random. A vertex
    // at the tip of a wide fan keeps its sides in a table instead, so that no
    // lookup walks a long list.
    const size_t vertexCount = coordinates.size();
    edges.destroyAll();
    edges.reserve(faces.size() * 3 / 2);

    // begin[v] .. begin[v + 1]: room for the sides whose larger end is v;
    // filled[v]: how many distinct smaller ends are listed there so far.
    uint32_t* begin = m_scratch.words(0, vertexCount + 1);
    uint32_t* filled = m_scratch.words(1, vertexCount);
    std::fill(begin, begin + vertexCount + 1, 0u);
    std::fill(filled, filled + vertexCount, 0u);
    for (const Face* f : faces)
        for (int k = 0; k < 3; ++k)
            ++begin[static_cast<size_t>(std::max(f->v[k], f->v[(k + 1) % 3])) + 1];
    size_t fanSides = 0;
    for (size_t v = 0; v < vertexCount; ++v) {
        if (begin[v + 1] > kFanSides) {
            fanSides += begin[v + 1];
            begin[v + 1] = 0;
        }
        begin[v + 1] += begin[v];
    }
    struct Entry {
        uint32_t lo;
        uint32_t edge;
    };
    LargeBuffer<Entry> entries(begin[vertexCount]);
    EdgeTable fans(fanSides);

    // The list of the third side of a face a few faces ahead is fetched
    // before it is read.
    constexpr size_t kAhead = 8;
    auto prefetchList = [&](size_t fid) {
        const Face* f = faces[fid];
        const int lo = std::min({f->v[0], f->v[1], f->v[2]});
        const int hi = std::max({f->v[0], f->v[1], f->v[2]});
        const int mid = f->v[0] + f->v[1] + f->v[2] - lo - hi;
        __builtin_prefetch(entries.data() + begin[static_cast<size_t>(mid)]);
    };
    for (size_t i = 0; i < faces.size(); ++i) {
        if (i + kAhead < faces.size())
            prefetchList(i + kAhead);
        Face* f = faces[i];
        const uint32_t fid = static_cast<uint32_t>(i);
        for (int k = 0; k < 3; ++k) {
            const int a = f->v[k];
            const int b = f->v[(k + 1) % 3];
            const uint32_t lo = static_cast<uint32_t>(std::min(a, b));
            const size_t hi = static_cast<size_t>(std::max(a, b));
            uint32_t eid = 0;
            bool found = false;
            size_t slot = 0;
            Entry* list = nullptr;
            // A fan vertex was given no room in the lists.
            if (begin[hi + 1] == begin[hi]) {
                slot = fans.find(static_cast<int>(lo), static_cast<int>(hi), found);
                if (found)
                    eid = fans.id(slot);
            } else {
                list = &entries[begin[hi]];
                for (uint32_t j = 0; j < filled[hi]; ++j) {
                    if (list[j].lo == lo) {
                        eid = list[j].edge;
                        found = true;
                        break;
                    }
                }
            }
            if (found) {
                // Faces come in id order and a face meets each of its edges
                // once, so only the last entry can repeat it.
                IdList<2>& faceList = edges[eid]->adjFaces;
                if (faceList.empty() || faceList.back() != fid)
                    faceList.push_back(fid);
            } else {
                Edge* e = appendEdge(a, b);
                eid = static_cast<uint32_t>(e->id);
                e->adjFaces.push_back(fid);
                if (list)
                    list[filled[hi]++] = Entry{lo, eid};
                else
                    fans.put(slot, static_cast<int>(lo), static_cast<int>(hi), eid);
            }
            f->e[k] = static_cast<int>(eid);
        }
    }
}

void ModelRepairData::createFace2FaceTopology() {
    // stamp[g] == f + 1 once g is in face f's list: keeps the lists free of
    // repeats without a search, even around edges of very many faces.
    uint32_t* stamp = m_scratch.words(0, faces.size());
    std::fill(stamp, stamp + faces.size(), 0u);
    for (Face* f : faces) {
        const uint32_t fid = static_cast<uint32_t>(f->id);
        for (const uint32_t g : f->adjFaces)
            stamp[g] = fid + 1;
        for (int k = 0; k < 3; ++k) {
            const Edge* e = edges[static_cast<size_t>(f->e[k])];
            for (const uint32_t g : e->adjFaces) {
                if (g == fid || stamp[g] == fid + 1)
                    continue;
                stamp[g] = fid + 1;
                f->adjFaces.push_back(g);
            }
        }
    }
}

void ModelRepairData::createVertexToEdge() {
    // A vertex lists its edges in the order of the first of its faces that
    // has each, and within that face in slot order. A vertex lists its live
    // faces in id order, and an edge's first live face is the same seen from
    // either end, so one walk over the live faces in id order that gives
    // each edge to both its ends (the face's corners of that slot) when it
    // is first met lists them all the same way; it reads the faces in order
    // instead of the faces and edges around each vertex. Lists that already
    // hold edges take the walk around each vertex, which leaves those edges
    // where they are.
    const bool fresh = std::all_of(vertices.begin(), vertices.end(),
                                   [](const Vertex* v) { return v->adjEdges.empty(); });
    if (fresh) {
        uint8_t* met = m_scratch.bytes(0, edges.size());
        std::fill(met, met + edges.size(), uint8_t(0));
        for (const Face* f : faces) {
            if (f->isDeleted())
                continue;
            for (int k = 0; k < 3; ++k) {
                const uint32_t eid = static_cast<uint32_t>(f->e[k]);
                if (met[eid])
                    continue;
                met[eid] = 1;
                vertices[static_cast<size_t>(f->v[k])]->adjEdges.push_back(eid);
                vertices[static_cast<size_t>(f->v[(k + 1) % 3])]->adjEdges.push_back(eid);
            }
        }
        return;
    }
    uint32_t* stamp = m_scratch.words(0, edges.size());
    std::fill(stamp, stamp + edges.size(), 0u);
    for (Vertex* v : vertices) {
        const uint32_t mark = static_cast<uint32_t>(v->id) + 1;
        for (const uint32_t e : v->adjEdges)
            stamp[e] = mark;
        for (const uint32_t fid : v->adjFaces) {
            const Face* f = faces[fid];
            for (int k = 0; k < 3; ++k) {
                const uint32_t eid = static_cast<uint32_t>(f->e[k]);
                if (stamp[eid] == mark || !edges[eid]->hasVertex(v->id))
                    continue;
                stamp[eid] = mark;
                v->adjEdges.push_back(eid);
            }
        }
    }
}

void ModelRepairData::updateAdjFaceForDelFace(const std::vector<uint32_t>& deletedFaces) {
    for (const uint32_t fid : deletedFaces) {
        detachFace(fid);
        const Face* f = faces[fid];
        for (const uint32_t g : f->adjFaces) {
            Face* other = faces[g];
            if (!other->isDeleted())
                other->adjFaces.removeAll(fid);
        }
    }
}

void ModelRepairData::detachFace(uint32_t fid) {
    const Face* f = faces[fid];
    for (int k = 0; k < 3; ++k) {
        Edge* e = edges[static_cast<size_t>(f->e[k])];
        dropFaceFromEdge(*e, fid);
        Vertex* v = vertices[static_cast<size_t>(f->v[k])];
        v->adjFaces.removeAll(fid);
        // Only the vertex of this slot lets go of an emptied edge; the one at
        // its other end keeps it.
        if (e->adjFaces.empty())
            v->adjEdges.removeAll(static_cast<uint32_t>(f->e[k]));
    }
}

void ModelRepairData::dropFaceFromEdge(Edge& edge, uint32_t fid) {
    const uint32_t before = edge.adjFaces.size();
    edge.adjFaces.removeAll(fid);
    if (edge.adjFaces.empty())
        edge.flag |= FLAG_DELETED;
    // Two faces that met among others now meet alone: the orientation pass
    // has not yet seen them as neighbours.
    if (before > 2 && edge.adjFaces.size() == 2)
        m_windingsStale = true;
}

Vertex* ModelRepairData::newVertex(std::vector<Vector3>*, uint32_t coordIndex) {
    return new Vertex(coordIndex);
}

Edge* ModelRepairData::newEdge(std::vector<Vector3>*, int a, int b) {
    return new Edge(a, b);
}

Edge* ModelRepairData::newEdge(const Edge&, int a, int b) {
    return new Edge(a, b);
}

Face* ModelRepairData::newFace(std::vector<Vector3>*, int a, int b, int c) {
    return new Face(a, b, c);
}

Edge* ModelRepairData::appendEdge(int a, int b) {
    Edge* e = edges.emplace_back(a, b);
    e->id = static_cast<int>(edges.size() - 1);
    return e;
}

Face* ModelRepairData::appendFace(int a, int b, int c) {
    Face* f = faces.emplace_back(a, b, c);
    f->id = static_cast<int>(faces.size() - 1);
    return f;
}

void ModelRepairData::deleteVertex(Vertex* v) {
    delete v;
}
void ModelRepairData::deleteEdge(Edge* e) {
    delete e;
}
void ModelRepairData::deleteFace(Face* f) {
    delete f;
}

Vertex* ModelRepairData::vertexAt(uint32_t id) const {
    return vertices.at(id);
}
Edge* ModelRepairData::edgeAt(uint32_t id) const {
    return edges.at(id);
}
Face* ModelRepairData::faceAt(uint32_t id) const {
    return faces.at(id);
}

int ModelRepairData::getFacesCount() const {
    int count = 0;
    for (const Face* f : faces)
        if (!f->isDeleted())
            ++count;
    return count;
}

namespace {
template <typename T>
void clearVisit(const RecordArray<T>& array) {
    for (T* record : array)
        if (!(record->flag & FLAG_DELETED))
            record->flag &= ~FLAG_VISITED;
}
} // namespace

void ModelRepairData::clearFaceVisitFlag() {
    clearVisit(faces);
}
void ModelRepairData::clearEdgeVisitFlag() {
    clearVisit(edges);
}
void ModelRepairData::clearVertexVisitFlag() {
    clearVisit(vertices);
}

void ModelRepairData::releaseScratch() {
    m_scratch.release();
}

void ModelRepairData::clear() {
    vertices.clear();
    faces.clear();
    edges.clear();
    LargeVector<int>().swap(givenCorners);
    pickedFace = nullptr;
    ModelData::clear();
}

} // namespace qxrepair
