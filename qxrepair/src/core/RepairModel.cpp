#include "qxrepair/src/core/RepairModel.h"

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace qxrepair {

namespace {

// Faces beyond two, summed over all edges: 0 when no edge is over-shared.
long long excessFaces(const ModelRepairData& data) {
    long long excess = 0;
    for (const Edge* e : data.edges)
        if (e->faceCount() > 2)
            excess += e->faceCount() - 2;
    return excess;
}

// One side of a live face: its vertex pair (smaller id first) and whether
// the face runs it from the smaller id to the larger.
struct Side {
    uint64_t pair;
    uint32_t face;
    bool up;
    bool operator<(const Side& o) const { return pair < o.pair; }
};

// The sides of the live faces sorted by vertex pair, as the written result
// will pair them. Edge records would not do: the repair moves a face onto an
// edge record of its own (the three-face split), which the result does not
// keep. O(n log n) in the faces.
std::vector<Side> sidesByPair(const ModelRepairData& data) {
    std::vector<Side> sides;
    sides.reserve(3 * data.faces.size());
    for (const Face* f : data.faces) {
        if (f->isDeleted())
            continue;
        for (int k = 0; k < 3; ++k) {
            const auto a = static_cast<uint32_t>(f->v[k]);
            const auto b = static_cast<uint32_t>(f->v[(k + 1) % 3]);
            sides.push_back({static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b),
                             static_cast<uint32_t>(f->id), a < b});
        }
    }
    std::sort(sides.begin(), sides.end());
    return sides;
}

// Calls visit(first, last, overShared, wronglyWound) for the run of sides of
// each vertex pair: shared by more than two faces, or by two that run it the
// same way (their windings disagree).
template <typename Visit>
void forEachPair(const std::vector<Side>& sides, Visit&& visit) {
    for (size_t i = 0; i < sides.size();) {
        size_t j = i + 1;
        while (j < sides.size() && sides[j].pair == sides[i].pair)
            ++j;
        const size_t n = j - i;
        visit(i, j, n > 2, n == 2 && sides[i].up == sides[i + 1].up);
        i = j;
    }
}

// Edges of more than two faces, and edges whose two faces disagree in winding.
struct EdgeDefects {
    size_t overShared = 0;
    size_t wronglyWound = 0;
};

EdgeDefects countDefects(const std::vector<Side>& sides) {
    EdgeDefects d;
    forEachPair(sides, [&](size_t, size_t, bool over, bool wrong) {
        d.overShared += over;
        d.wronglyWound += wrong;
    });
    return d;
}

// What the model check (detectErrEdge) finds in the repair data as built:
// edges of three or more faces, edges of two faces that run them the same way
// (their windings disagree) and open edges. The check's marks and lists are
// put back as they were, so the repair's own detectors start as before.
EdgeDefects modelCheckDefects(ModelRepairData& data) {
    std::vector<int> flags;
    flags.reserve(data.edges.size());
    for (const Edge* e : data.edges)
        flags.push_back(e->flag);
    data.detectErrEdge();
    EdgeDefects d;
    d.overShared = data.threeFaceEdges.size() + data.overSharedEdges.size();
    for (const Edge* e : data.edges) {
        if (e->isDeleted() || e->faceCount() != 2)
            continue;
        const auto runsUp = [&](uint32_t fid) {
            const int* v = data.faces[fid]->v;
            for (int k = 0; k < 3; ++k)
                if (v[k] == e->v[0])
                    return v[(k + 1) % 3] == e->v[1];
            return false;
        };
        d.wronglyWound += runsUp(e->adjFaces[0]) == runsUp(e->adjFaces[1]);
    }
    for (size_t i = 0; i < flags.size(); ++i)
        data.edges[i]->flag = flags[i];
    data.boundaryEdges.clear();
    data.foldedEdges.clear();
    data.threeFaceEdges.clear();
    data.overSharedEdges.clear();
    return d;
}

// Normal unification of the pieces that still have edges whose two faces
// disagree in winding: from one face of each such edge the unification turns
// the smooth surface around it to agree with that face, then the whole
// region to the orientation most of its faces had. Kept only when it leaves
// fewer such edges than it found; otherwise every face is turned back.
// Each region costs a pass over the faces, so at most kMaxRegions regions
// are unified. `sides` are the live faces' sides as they are; whether any
// face was turned.
bool unifyNormals(ModelRepairData& data, const std::vector<Side>& sides) {
    const size_t wrongBefore = countDefects(sides).wronglyWound;
    if (wrongBefore == 0)
        return false;
    constexpr int kMaxRegions = 64;
    // The second corner of every face as found: a turned face has another.
    std::vector<int> second;
    second.reserve(data.faces.size());
    for (const Face* f : data.faces)
        second.push_back(f->v[1]);
    std::vector<uint8_t> done(data.faces.size(), 0);
    int regions = 0;
    std::vector<uint32_t> region;
    forEachPair(sides, [&](size_t first, size_t, bool, bool wrong) {
        const uint32_t seed = sides[first].face;
        if (!wrong || done[seed] || regions >= kMaxRegions)
            return;
        ++regions;
        Face* picked = data.faces[seed];
        // Turning twice leaves the seed as it was and its region agreeing with it.
        data.pickedFace = picked;
        data.antiFaceNormal();
        data.antiFaceNormal();
        region.clear();
        size_t turned = 0;
        for (const Face* f : data.faces) {
            if ((f->flag & FLAG_VISITED) && !f->isDeleted()) {
                region.push_back(static_cast<uint32_t>(f->id));
                turned += f->v[1] != second[static_cast<size_t>(f->id)];
            }
        }
        if (2 * turned > region.size())
            data.antiFaceNormal(); // the seed was the odd one: turn the region back
        for (const uint32_t id : region)
            done[id] = 1;
    });
    data.pickedFace = nullptr;
    if (countDefects(sidesByPair(data)).wronglyWound < wrongBefore)
        return true;
    for (Face* f : data.faces)
        if (!f->isDeleted() && f->v[1] != second[static_cast<size_t>(f->id)])
            data.turnFace(*f);
    return false;
}

// Takes out the faces added from `firstAdded` on that lie on edges of a kind
// the repair has more of than `before`. The hole filling's faces are what can
// put a third face on an edge or disagree with a neighbour; those on such
// edges go again, in a few rounds, until the result has no more of either
// than the input.
// `sides` are the live faces' sides as they are now.
void keepNoNewDefects(ModelRepairData& data, const EdgeDefects& before, size_t firstAdded,
                      std::vector<Side> sides) {
    if (data.faces.size() == firstAdded)
        return; // nothing added, nothing to take out
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0)
            sides = sidesByPair(data);
        const EdgeDefects now = countDefects(sides);
        const bool overWorse = now.overShared > before.overShared;
        const bool windingWorse = now.wronglyWound > before.wronglyWound;
        if (!overWorse && !windingWorse)
            return;
        std::vector<uint32_t> deleted;
        forEachPair(sides, [&](size_t first, size_t last, bool over, bool wrong) {
            if (!(overWorse && over) && !(windingWorse && wrong))
                return;
            for (size_t i = first; i < last; ++i) {
                Face* f = data.faces[sides[i].face];
                if (sides[i].face >= firstAdded && !f->isDeleted()) {
                    f->flag |= FLAG_DELETED;
                    deleted.push_back(sides[i].face);
                }
            }
        });
        if (deleted.empty())
            return;
        data.updateAdjFaceForDelFace(deleted);
    }
}

} // namespace

RepairModel::RepairModel(const _s_mesh_data& mesh) {
    try {
        m_data.reset(new ModelRepairData(mesh));
    } catch (...) {
        m_data.reset();
    }
}

RepairModel::~RepairModel() = default;

int RepairModel::repairAuto(_s_mesh_data& out, ProgressCallback progress, void* user) {
    if (!m_data)
        return -1;
    auto report = [&](int percent) {
        if (progress)
            progress(percent, user);
    };
    const EdgeDefects before = modelCheckDefects(*m_data);
    const size_t firstAdded = m_data->faces.size();
    m_data->removeIsolateFace(10);
    report(10);
    m_data->removeEdgeErr4Face();
    report(20);
    m_data->removeEdgeErr3Face();
    settleErrorEdges();
    report(30);
    m_data->removeEdgeErr2Face();
    report(40);
    m_data->removeHangUpFace();
    report(50);
    m_data->findHole();
    report(60);
    m_data->fillHole();
    std::vector<Side> sides = sidesByPair(*m_data);
    if (unifyNormals(*m_data, sides))
        sides = sidesByPair(*m_data);
    keepNoNewDefects(*m_data, before, firstAdded, std::move(sides));
    report(100);
    writeBack(out);
    return 0;
}

void RepairModel::settleErrorEdges() {
    // One pass of the two steps takes at most one hanging face off each
    // over-shared edge and then leaves that edge alone, so an edge of five
    // faces, one hanging, can come out with four. The steps run again until
    // no edge has more than two faces or a round removes nothing more.
    long long excess = excessFaces(*m_data);
    while (excess > 0) {
        m_data->removeEdgeErr4Face();
        m_data->removeEdgeErr3Face();
        const long long now = excessFaces(*m_data);
        if (now >= excess)
            break;
        excess = now;
    }
}

void RepairModel::writeBack(_s_mesh_data& out) const {
    m_data->releaseScratch();
    // Built aside and swapped in, so a failure leaves `out` as it was.
    _s_mesh_data result;
    reserveLarge(result.vertices, m_data->coordinates.size() * 3);
    for (const Vector3& c : m_data->coordinates) {
        result.vertices.push_back(c.x);
        result.vertices.push_back(c.y);
        result.vertices.push_back(c.z);
    }
    // Room for every face; the few deleted ones leave it unused.
    reserveLarge(result.indices, m_data->faces.size() * 3);
    reserveLarge(result.normals, m_data->faces.size() * 3);
    for (const Face* f : m_data->faces) {
        if (f->isDeleted())
            continue;
        for (int k = 0; k < 3; ++k)
            result.indices.push_back(static_cast<uint32_t>(f->v[k]));
        result.normals.push_back(f->normal.x);
        result.normals.push_back(f->normal.y);
        result.normals.push_back(f->normal.z);
    }
    std::swap(out.vertices, result.vertices);
    std::swap(out.normals, result.normals);
    std::swap(out.indices, result.indices);
}

} // namespace qxrepair
