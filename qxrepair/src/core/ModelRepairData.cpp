#include "qxrepair/src/core/ModelRepairData.h"

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/HashMix.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/Vertex.h"

#include <boost/pool/pool.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace qxrepair {

// One pool per record kind: each record is one chunk, blocks start at 32
// chunks and double, so creating a record costs no heap call of its own.
// Construction sizes the next block to the number of records it is about to
// make, so a large mesh does not leave up to half of its last block unused.
struct ModelRepairData::Pools {
    boost::pool<> vertex{sizeof(Vertex), 32, 0};
    boost::pool<> edge{sizeof(Edge), 32, 0};
    boost::pool<> face{sizeof(Face), 32, 0};
};

namespace {

// Once a pool's big block is in use, later blocks go back to a modest size: a
// pool doubles its last block, so the first face that hole filling adds to a
// million-face mesh would otherwise allocate and touch room for two million.
void settleNextSize(boost::pool<>& pool, size_t records) {
    pool.set_next_size(std::max<size_t>(records / 8, 32));
}

template <typename T, typename... Args>
T* makeRecord(boost::pool<>& pool, Args&&... args) {
    void* memory = pool.malloc();
    if (!memory)
        throw std::bad_alloc();
    try {
        return new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        pool.free(memory);
        throw;
    }
}

template <typename T>
void destroyRecord(boost::pool<>& pool, T* record) {
    if (!record)
        return;
    record->~T();
    pool.free(record);
}

// Appends a fresh record to its array; a record that cannot be stored goes
// straight back to its pool so nothing is left outside the arrays.
template <typename T>
void appendRecord(std::vector<T*>& array, T* record, boost::pool<>& pool) {
    try {
        array.push_back(record);
    } catch (...) {
        destroyRecord(pool, record);
        throw;
    }
}

template <typename T>
void destroyAll(std::vector<T*>& array, boost::pool<>& pool) {
    for (T* record : array)
        destroyRecord(pool, record);
    std::vector<T*>().swap(array);
}

template <typename T>
T* recordAt(const std::vector<T*>& array, uint32_t id) {
    if (id >= array.size())
        throw std::out_of_range("ModelRepairData: record id out of range");
    return array[id];
}

// Open-addressing table from an unordered vertex pair to its edge id. A slot
// keeps the larger vertex id and the edge id (8 bytes, so a million-face mesh
// costs 32 MB here); the smaller id is confirmed on the edge record itself.
// The pair is spread by a murmur finaliser: neighbouring vertex ids would
// otherwise crowd into neighbouring slots.
class EdgeTable {
public:
    explicit EdgeTable(size_t expected) {
        size_t capacity = 16;
        while (capacity < expected)
            capacity *= 2;
        m_mask = capacity - 1;
        m_slots.assign(capacity, Slot{0, kEmpty});
    }

    // The slot of the pair (lo < hi): holds its id when found, else where it goes.
    size_t find(int lo, int hi, const std::vector<Edge*>& edges, bool& found) const {
        size_t slot = mix(lo, hi) & m_mask;
        while (m_slots[slot].id != kEmpty) {
            const Slot& s = m_slots[slot];
            if (s.hi == static_cast<uint32_t>(hi) && edges[s.id]->v[0] == lo) {
                found = true;
                return slot;
            }
            slot = (slot + 1) & m_mask;
        }
        found = false;
        return slot;
    }
    uint32_t id(size_t slot) const { return m_slots[slot].id; }
    void put(size_t slot, int hi, uint32_t id) { m_slots[slot] = Slot{uint32_t(hi), id}; }

private:
    struct Slot {
        uint32_t hi;
        uint32_t id;
    };
    static constexpr uint32_t kEmpty = ~uint32_t(0);
    static uint64_t mix(int lo, int hi) {
        return mixBits((uint64_t(uint32_t(lo)) << 32) | uint32_t(hi));
    }

    size_t m_mask = 0;
    std::vector<Slot> m_slots;
};

// For every coordinate, the first coordinate at exactly the same position
// (itself when it is the first). Exporters write a position once per face
// group or per normal; faces that meet there must meet at one vertex, or the
// topology sees loose fragments where the model is whole. 0 and -0 are one
// position; a coordinate that is not finite joins nothing.
std::vector<uint32_t> joinCoincidentPositions(const std::vector<Vector3>& coords) {
    std::vector<uint32_t> first(coords.size());
    size_t capacity = 16;
    while (capacity < coords.size() * 2)
        capacity *= 2;
    const size_t mask = capacity - 1;
    // A slot holds the hash's high half and the coordinate's index + 1 (0:
    // free), so most probes never read a coordinate.
    std::vector<uint64_t> slots(capacity, 0);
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
    return first;
}

} // namespace

ModelRepairData::ModelRepairData() : m_pools(new Pools) {}

ModelRepairData::ModelRepairData(const _s_mesh_data& mesh) : m_pools(new Pools) {
    const size_t vertexCount = mesh.vertices.size() / 3;
    coordinates.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        coordinates[i] =
            Vector3(mesh.vertices[3 * i], mesh.vertices[3 * i + 1], mesh.vertices[3 * i + 2]);
    const size_t normalCount = mesh.normals.size() / 3;
    faceNormals.resize(normalCount);
    for (size_t i = 0; i < normalCount; ++i)
        faceNormals[i] =
            Vector3(mesh.normals[3 * i], mesh.normals[3 * i + 1], mesh.normals[3 * i + 2]);
    // A trailing incomplete triple names no face; it is left out.
    faceIndices.assign(mesh.indices.begin(),
                       mesh.indices.begin() +
                           static_cast<std::ptrdiff_t>(mesh.indices.size() / 3 * 3));
    init();
}

ModelRepairData::ModelRepairData(ModelData* other) : m_pools(new Pools) {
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
        destroyAll(faces, m_pools->face);
        const size_t inputFaces = faceIndices.size() / 3;
        // Ids are ints and a mesh has up to three edges per face.
        if (coordinates.size() > size_t(INT32_MAX) || inputFaces > size_t(INT32_MAX) / 3)
            throw std::length_error("ModelRepairData: too many vertices or faces");

        // Input indices are checked once here; the records built from them
        // hold vertex ids that are known to be in range.
        for (const uint32_t index : faceIndices)
            if (index >= coordinates.size())
                throw std::out_of_range("ModelRepairData: face index beyond the vertices");
        std::vector<uint32_t> joined = joinCoincidentPositions(coordinates);

        // Faces are built in the order of their sorted vertex triples (largest
        // index first), which keeps faces on the same vertices together.
        struct Work {
            int s[3]; // the face's vertex ids, ascending
            uint32_t face;
        };
        std::vector<Work> work;
        work.reserve(inputFaces);
        int degenerate = 0;
        for (size_t f = 0; f < inputFaces; ++f) {
            Work w;
            for (int k = 0; k < 3; ++k)
                w.s[k] = static_cast<int>(joined[faceIndices[3 * f + k]]);
            std::sort(w.s, w.s + 3);
            w.face = static_cast<uint32_t>(f);
            if (w.s[0] == w.s[1] || w.s[1] == w.s[2]) {
                ++degenerate;
                continue;
            }
            work.push_back(w);
        }
        std::sort(work.begin(), work.end(), [](const Work& a, const Work& b) {
            if (a.s[2] != b.s[2])
                return a.s[2] < b.s[2];
            if (a.s[1] != b.s[1])
                return a.s[1] < b.s[1];
            if (a.s[0] != b.s[0])
                return a.s[0] < b.s[0];
            return a.face < b.face;
        });

        faces.reserve(work.size());
        m_pools->face.set_next_size(work.size() + 32);
        for (const Work& w : work) {
            const uint32_t* idx = &faceIndices[3 * size_t(w.face)];
            Face* face =
                appendFace(static_cast<int>(joined[idx[0]]), static_cast<int>(joined[idx[1]]),
                           static_cast<int>(joined[idx[2]]));
            face->calNormal();
            face->calPerimeter();
        }
        std::vector<Work>().swap(work);
        std::vector<uint32_t>().swap(joined);

        report = "del depulate face:0, degenerate face:" + std::to_string(degenerate) +
                 ", toatal:" + std::to_string(inputFaces - faces.size());
        std::printf("ModelRepairData::init --- facesize=%d\n", static_cast<int>(faces.size()));
        createTopology();
        settleNextSize(m_pools->vertex, vertices.size());
        settleNextSize(m_pools->edge, edges.size());
        settleNextSize(m_pools->face, faces.size());
    } catch (...) {
        clear();
        throw;
    }
}

void ModelRepairData::createTopology() {
    std::printf("ModelRepairData::createTopology --- 1");
    createFaceVertexTopology();
    std::printf("ModelRepairData::createTopology --- 2");
    createFaceEdgeTopology();
    std::printf("ModelRepairData::createTopology --- 3");
    createFace2FaceTopology();
    std::printf("ModelRepairData::createTopology --- 4");
    createVertexToEdge();
    std::printf("ModelRepairData::createTopology --- 5");
    checkFaceNormal();
}

void ModelRepairData::createFaceVertexTopology() {
    destroyAll(vertices, m_pools->vertex);
    // Every coordinate gets exactly one record, so that is the room needed.
    vertices.reserve(coordinates.size());
    m_pools->vertex.set_next_size(coordinates.size() + 32);
    for (size_t i = 0; i < coordinates.size(); ++i) {
        Vertex* v = makeRecord<Vertex>(m_pools->vertex, &coordinates, static_cast<uint32_t>(i));
        v->id = static_cast<int>(i);
        appendRecord(vertices, v, m_pools->vertex);
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        Face* f = faces[i];
        const uint32_t fid = static_cast<uint32_t>(i);
        f->id = static_cast<int>(i);
        for (int k = 0; k < 3; ++k) {
            // Faces come in id order, so only the last entry can already be
            // this face; searching the whole list would cost the square of
            // the fan at a vertex of very many faces.
            IdList<6>& list = vertexAt(static_cast<uint32_t>(f->v[k]))->adjFaces;
            if (list.empty() || list.back() != fid)
                list.push_back(fid);
        }
    }
}

void ModelRepairData::createFaceEdgeTopology() {
    // Room for every edge a mesh of this size can have, reserved up front.
    const long long room =
        static_cast<long long>(faceIndices.size()) + static_cast<long long>(faces.size()) - 2;
    if (room < 0)
        throw std::length_error("ModelRepairData: no face indices to build edges from");
    const size_t maxEdges = 3 * faces.size();
    EdgeTable table(std::max(static_cast<size_t>(room), maxEdges + 1));
    destroyAll(edges, m_pools->edge);
    edges.reserve(static_cast<size_t>(room));
    // A closed mesh has 3F/2 edges; an open one grows the pool from there.
    m_pools->edge.set_next_size(faces.size() * 3 / 2 + 32);

    for (Face* f : faces) {
        const uint32_t fid = static_cast<uint32_t>(f->id);
        for (int k = 0; k < 3; ++k) {
            const int a = f->v[k];
            const int b = f->v[(k + 1) % 3];
            bool found = false;
            const size_t slot = table.find(std::min(a, b), std::max(a, b), edges, found);
            if (found) {
                const uint32_t eid = table.id(slot);
                // Faces come in id order and a face meets each of its edges
                // once, so only the last entry can repeat it.
                IdList<2>& list = edges[eid]->adjFaces;
                if (list.empty() || list.back() != fid)
                    list.push_back(fid);
                f->e[k] = static_cast<int>(eid);
            } else {
                const bool firstEdge = edges.empty();
                Edge* e = appendEdge(a, b);
                // An open mesh needs more edges than the first block holds;
                // the blocks after it grow from a modest size.
                if (firstEdge)
                    settleNextSize(m_pools->edge, faces.size() * 3 / 2);
                const uint32_t eid = static_cast<uint32_t>(e->id);
                e->adjFaces.push_back(fid);
                f->e[k] = static_cast<int>(eid);
                table.put(slot, std::max(a, b), eid);
            }
        }
    }
}

void ModelRepairData::createFace2FaceTopology() {
    // stamp[g] == f + 1 once g is in face f's list: keeps the lists free of
    // repeats without a search, even around edges of very many faces.
    std::vector<uint32_t> stamp(faces.size(), 0);
    for (Face* f : faces) {
        const uint32_t fid = static_cast<uint32_t>(f->id);
        for (const uint32_t g : f->adjFaces)
            if (g < stamp.size())
                stamp[g] = fid + 1;
        for (int k = 0; k < 3; ++k) {
            const Edge* e = edgeAt(static_cast<uint32_t>(f->e[k]));
            for (const uint32_t g : e->adjFaces) {
                if (g == fid)
                    continue;
                if (g >= stamp.size())
                    throw std::out_of_range("ModelRepairData: face id out of range");
                if (stamp[g] == fid + 1)
                    continue;
                stamp[g] = fid + 1;
                f->adjFaces.push_back(g);
            }
        }
    }
}

void ModelRepairData::createVertexToEdge() {
    std::vector<uint32_t> stamp(edges.size(), 0);
    for (Vertex* v : vertices) {
        const uint32_t mark = static_cast<uint32_t>(v->id) + 1;
        for (const uint32_t e : v->adjEdges)
            if (e < stamp.size())
                stamp[e] = mark;
        for (const uint32_t fid : v->adjFaces) {
            const Face* f = faceAt(fid);
            for (int k = 0; k < 3; ++k) {
                const uint32_t eid = static_cast<uint32_t>(f->e[k]);
                const Edge* e = edgeAt(eid);
                if (!e->hasVertex(v->id) || stamp[eid] == mark)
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
        const Face* f = faceAt(fid);
        for (const uint32_t g : f->adjFaces) {
            Face* other = faceAt(g);
            if (!(other->flag & FLAG_DELETED))
                other->adjFaces.removeAll(fid);
        }
    }
}

void ModelRepairData::detachFace(uint32_t fid) {
    const Face* f = faceAt(fid);
    for (int k = 0; k < 3; ++k) {
        Edge* e = edgeAt(static_cast<uint32_t>(f->e[k]));
        dropFaceFromEdge(*e, fid);
        Vertex* v = vertexAt(static_cast<uint32_t>(f->v[k]));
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

Vertex* ModelRepairData::newVertex(std::vector<Vector3>* coords, uint32_t coordIndex) {
    return makeRecord<Vertex>(m_pools->vertex, coords, coordIndex);
}

Edge* ModelRepairData::newEdge(std::vector<Vector3>* coords, int a, int b) {
    return makeRecord<Edge>(m_pools->edge, coords, a, b);
}

Edge* ModelRepairData::newEdge(const Edge& modelEdge, int a, int b) {
    return makeRecord<Edge>(m_pools->edge, modelEdge.coords, a, b);
}

Face* ModelRepairData::newFace(std::vector<Vector3>* coords, int a, int b, int c) {
    return makeRecord<Face>(m_pools->face, coords, a, b, c);
}

Edge* ModelRepairData::appendEdge(int a, int b) {
    Edge* e = newEdge(&coordinates, a, b);
    e->id = static_cast<int>(edges.size());
    appendRecord(edges, e, m_pools->edge);
    return e;
}

Face* ModelRepairData::appendFace(int a, int b, int c) {
    Face* f = newFace(&coordinates, a, b, c);
    f->id = static_cast<int>(faces.size());
    appendRecord(faces, f, m_pools->face);
    return f;
}

void ModelRepairData::deleteVertex(Vertex* v) {
    destroyRecord(m_pools->vertex, v);
}
void ModelRepairData::deleteEdge(Edge* e) {
    destroyRecord(m_pools->edge, e);
}
void ModelRepairData::deleteFace(Face* f) {
    destroyRecord(m_pools->face, f);
}

Vertex* ModelRepairData::vertexAt(uint32_t id) const {
    return recordAt(vertices, id);
}
Edge* ModelRepairData::edgeAt(uint32_t id) const {
    return recordAt(edges, id);
}
Face* ModelRepairData::faceAt(uint32_t id) const {
    return recordAt(faces, id);
}

int ModelRepairData::getFacesCount() const {
    int count = 0;
    for (const Face* f : faces)
        if (!(f->flag & FLAG_DELETED))
            ++count;
    return count;
}

namespace {
template <typename T>
void clearVisit(const std::vector<T*>& array) {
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

void ModelRepairData::clear() {
    destroyAll(vertices, m_pools->vertex);
    destroyAll(faces, m_pools->face);
    destroyAll(edges, m_pools->edge);
    pickedFace = nullptr;
    // Every record lived in one of the arrays, so no block holds a record now.
    m_pools->vertex.purge_memory();
    m_pools->edge.purge_memory();
    m_pools->face.purge_memory();
    ModelData::clear();
}

} // namespace qxrepair
