#include "qxrepair/src/core/PartGuard.h"

#include "qxmesh/src/Log.h"
#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/UnionFind.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace qxrepair {

namespace {

// Neighbours whose normals point this far apart once the walk turned one of
// them are turned too; across a sharper fold an input face keeps its winding.
constexpr double kTurnCos = -0.1;
// Rounds of taking out filling faces before a part is given back, and rounds
// of giving back before the whole mesh is (a part given back can meet a
// filling face of another part on a pair that only its given-back faces use).
constexpr int kTakeOutRounds = 2;
constexpr int kGiveBackRounds = 4;

} // namespace

PartGuard::PartGuard(ModelRepairData& data) : m_data(data), m_firstAdded(data.faces.size()) {
    // The construction wound the shells alike: what it turned is kept, for a
    // part that is given back that way.
    for (Face* f : data.faces) {
        if (f->flag & FACE_TURNED)
            f->flag |= FACE_TURNED_BUILT;
        else
            f->flag &= ~FACE_TURNED_BUILT;
    }
    // As built, each vertex pair has one edge record with all its faces.
    m_census.takeByEdges(data);
    m_inputPart.resize(m_firstAdded);
    for (size_t f = 0; f < m_firstAdded; ++f)
        m_inputPart[f] = m_census.partOf(f);
    m_input = m_census.parts();
    m_giveBackAsBuilt.resize(m_input.size());
    m_givenBack.assign(m_input.size(), 0);
    for (size_t p = 0; p < m_input.size(); ++p) {
        PartDefects& part = m_input[p];
        m_giveBackAsBuilt[p] = part.wronglyWound < part.wronglyWoundAsGiven;
        part.wronglyWound = std::min(part.wronglyWound, part.wronglyWoundAsGiven);
    }
    m_giveBackAsGiven.assign(m_input.size(), 0);
    if (!data.givenCorners.empty())
        weighJoinedPieces();
}

void PartGuard::weighJoinedPieces() {
    RecordArray<Face>& faces = m_data.faces;
    assert(m_data.givenCorners.size() == 3 * m_firstAdded);
    // The faces take the ids they came in with for one count, in the order
    // they came in (the build may have turned them), and get the joined ones
    // back after it.
    auto swapCorners = [&] {
        for (size_t f = 0; f < m_firstAdded; ++f)
            for (int k = 0; k < 3; ++k)
                std::swap(faces[f]->v[k], m_data.givenCorners[3 * f + size_t(k)]);
    };
    swapCorners();
    m_census.take(m_data);
    swapCorners();
    // Joining only merges: each piece lies in one joined part.
    std::vector<PartDefects> pieces(m_input.size());
    std::vector<uint8_t> summed(m_census.parts().size(), 0);
    for (size_t f = 0; f < m_firstAdded; ++f) {
        const uint32_t piece = m_census.partOf(f);
        if (piece == PartCensus::kNoPart || summed[piece])
            continue;
        summed[piece] = 1;
        pieces[m_inputPart[f]] += m_census.parts()[piece];
    }
    for (size_t p = 0; p < m_input.size(); ++p) {
        const PartDefects& joined = m_input[p];
        const PartDefects& given = pieces[p];
        if (joined.open <= given.open && joined.overShared <= given.overShared &&
            joined.wronglyWound <= given.wronglyWound)
            continue;
        m_input[p] = given;
        m_giveBackAsGiven[p] = 1;
    }
}

int PartGuard::settle() {
    m_census.take(m_data);
    unify();
    bool rewound = false;
    for (int round = 0;; ++round) {
        const Verdict verdict = judge();
        if (!verdict.any)
            break;
        if (!rewound) {
            rewound = true;
            if (rewind(verdict)) {
                m_census.take(m_data);
                continue;
            }
        }
        if (round < kTakeOutRounds && takeOutFilling(verdict)) {
            m_census.take(m_data);
            continue;
        }
        if (round >= kTakeOutRounds + kGiveBackRounds) {
            giveBack(verdict, true);
            break;
        }
        giveBack(verdict, false);
        m_census.take(m_data);
    }
    const int givenBack =
        static_cast<int>(std::count(m_givenBack.begin(), m_givenBack.end(), uint8_t(1)));
    if (givenBack > 0)
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "RepairModel: %d part(s) came out worse and are given back as they came in\n",
                      givenBack);
    return givenBack;
}

PartGuard::Verdict PartGuard::judge() const {
    Verdict v;
    const auto inputParts = static_cast<uint32_t>(m_input.size());
    const auto resultParts = static_cast<uint32_t>(m_census.parts().size());
    v.inputParts = inputParts;
    std::vector<uint32_t> parent(inputParts + resultParts);
    std::iota(parent.begin(), parent.end(), 0u);
    const size_t kept = std::min(m_firstAdded, m_data.faces.size());
    for (size_t f = 0; f < kept; ++f) {
        const uint32_t part = m_census.partOf(f);
        if (part == PartCensus::kNoPart)
            continue;
        joinSets(parent.data(), m_inputPart[f], inputParts + part);
    }
    std::vector<PartDefects> before(parent.size()), after(parent.size());
    v.root.resize(parent.size());
    for (uint32_t n = 0; n < parent.size(); ++n)
        v.root[n] = findRoot(parent.data(), n);
    for (uint32_t p = 0; p < inputParts; ++p)
        before[v.root[p]] += m_input[p];
    for (uint32_t p = 0; p < resultParts; ++p)
        after[v.root[inputParts + p]] += m_census.parts()[p];
    v.risen.assign(parent.size(), 0);
    for (uint32_t n = 0; n < parent.size(); ++n) {
        if (v.root[n] != n)
            continue;
        uint8_t risen = 0;
        if (after[n].open > before[n].open)
            risen |= DEFECT_OPEN;
        if (after[n].overShared > before[n].overShared)
            risen |= DEFECT_OVERSHARED;
        if (after[n].wronglyWound > before[n].wronglyWound)
            risen |= DEFECT_WRONG;
        v.risen[n] = risen;
        v.any = v.any || risen != 0;
    }
    return v;
}

void PartGuard::unify() {
    std::vector<uint32_t> seeds;
    for (const DefectPair& pair : m_census.defects())
        if (pair.kinds & DEFECT_WRONG)
            seeds.push_back(m_census.facesOf(pair)[0]);
    if (seeds.empty())
        return;
    RecordArray<Face>& faces = m_data.faces;
    // Earlier steps leave visit marks behind.
    for (Face* f : faces)
        f->flag &= ~FLAG_VISITED;
    std::vector<uint32_t> queue;
    std::vector<uint32_t> turned; // every face the walks turned, some maybe back again
    for (const uint32_t seed : seeds) {
        Face* start = faces[seed];
        if (start->flag & (FLAG_VISITED | FLAG_DELETED))
            continue;
        start->flag |= FLAG_VISITED;
        queue.assign(1, seed);
        size_t turnedHere = 0;
        // The queue keeps the whole region: the walk reads it from `next` on.
        for (size_t next = 0; next < queue.size(); ++next) {
            const Face& f = *faces[queue[next]];
            for (int k = 0; k < 3; ++k) {
                const Edge& edge = *m_data.edges[static_cast<size_t>(f.e[k])];
                if (edge.faceCount() != 2)
                    continue;
                const uint32_t gid = edge.otherFace(static_cast<uint32_t>(f.id));
                Face& g = *faces[gid];
                if ((g.flag & (FLAG_VISITED | FLAG_DELETED)) || g.adjFaces.size() > 3)
                    continue;
                g.flag |= FLAG_VISITED;
                const int a = f.v[k], b = f.v[(k + 1) % 3];
                if (runsFromTo(g, a, b) == 0)
                    continue; // a face on the edge's two ends only
                // Both run the edge the same way: their windings disagree. A
                // face a filling added turns with the faces around it; an
                // input face only where the surface does not fold sharply.
                const bool filling = gid >= m_firstAdded;
                if (runsFromTo(g, a, b) > 0 &&
                    (filling || static_cast<double>(f.normal.dotProduct(g.normal)) < kTurnCos)) {
                    flipFace(m_data.coordinates, g);
                    g.flag ^= FACE_UNIFIED;
                    turned.push_back(gid);
                    ++turnedHere;
                }
                queue.push_back(gid);
            }
        }
        // The seed was the odd one: the region goes back the other way.
        if (2 * turnedHere > queue.size()) {
            for (const uint32_t id : queue) {
                flipFace(m_data.coordinates, *faces[id]);
                faces[id]->flag ^= FACE_UNIFIED;
                turned.push_back(id);
            }
        }
    }
    if (turned.empty())
        return;
    const std::vector<PartDefects> before = m_census.parts();
    m_census.take(m_data);
    // The parts are the same faces as before (no face came or went); where the
    // turns did not leave fewer disagreeing edges they are taken back.
    bool back = false;
    for (const uint32_t id : turned) {
        Face& f = *faces[id];
        if (!(f.flag & FACE_UNIFIED))
            continue;
        f.flag &= ~FACE_UNIFIED;
        const uint32_t part = m_census.partOf(id);
        if (m_census.parts()[part].wronglyWound >= before[part].wronglyWound) {
            flipFace(m_data.coordinates, f);
            back = true;
        }
    }
    if (back)
        m_census.take(m_data);
}

bool PartGuard::rewind(const Verdict& verdict) {
    RecordArray<Face>& faces = m_data.faces;
    auto worse = [&](size_t id) {
        const uint32_t part = m_census.partOf(id);
        return part != PartCensus::kNoPart && (verdict.risenOfResultPart(part) & DEFECT_WRONG);
    };
    // The input faces take their windings as they came in (or as built).
    bool any = false;
    for (size_t id = 0; id < std::min(m_firstAdded, faces.size()); ++id) {
        Face& f = *faces[id];
        if (f.isDeleted() || !worse(id))
            continue;
        any = true;
        const uint32_t part = m_inputPart[id];
        const bool want = m_giveBackAsBuilt[part] && (f.flag & FACE_TURNED_BUILT);
        if (((f.flag & FACE_TURNED) != 0) != want)
            flipFace(m_data.coordinates, f);
    }
    if (!any)
        return false;
    // The filling faces follow the input faces around them: a walk over the
    // filling faces of each hole from the first input face it meets.
    for (size_t id = m_firstAdded; id < faces.size(); ++id)
        faces[id]->flag &= ~FLAG_VISITED;
    std::vector<uint32_t> queue;
    auto across = [&](const Face& f, int k) -> Face* {
        const Edge& edge = *m_data.edges[static_cast<size_t>(f.e[k])];
        if (edge.faceCount() != 2)
            return nullptr;
        const uint32_t gid = edge.otherFace(static_cast<uint32_t>(f.id));
        Face* g = faces[gid];
        if (gid < m_firstAdded || (g->flag & (FLAG_VISITED | FLAG_DELETED)) || !worse(gid))
            return nullptr;
        return g;
    };
    auto follow = [&](const Face& f, int k, Face& g) {
        g.flag |= FLAG_VISITED;
        if (runsFromTo(g, f.v[k], f.v[(k + 1) % 3]) > 0)
            flipFace(m_data.coordinates, g);
        queue.push_back(static_cast<uint32_t>(g.id));
    };
    for (size_t id = 0; id < std::min(m_firstAdded, faces.size()); ++id) {
        const Face& rim = *faces[id];
        if (rim.isDeleted() || !worse(id))
            continue;
        for (int k = 0; k < 3; ++k) {
            Face* g = across(rim, k);
            if (!g)
                continue;
            queue.clear();
            follow(rim, k, *g);
            for (size_t next = 0; next < queue.size(); ++next) {
                const Face& f = *faces[queue[next]];
                for (int j = 0; j < 3; ++j)
                    if (Face* h = across(f, j))
                        follow(f, j, *h);
            }
        }
    }
    return true;
}

bool PartGuard::takeOutFilling(const Verdict& verdict) {
    std::vector<uint32_t> out;
    for (const DefectPair& pair : m_census.defects()) {
        const uint32_t* ids = m_census.facesOf(pair);
        const uint8_t risen = verdict.risenOfResultPart(m_census.partOf(ids[0]));
        if (!(risen & pair.kinds & (DEFECT_OVERSHARED | DEFECT_WRONG)))
            continue;
        for (uint32_t i = 0; i < pair.count; ++i) {
            Face& f = *m_data.faces[ids[i]];
            if (ids[i] >= m_firstAdded && !f.isDeleted()) {
                f.flag |= FLAG_DELETED;
                out.push_back(ids[i]);
            }
        }
    }
    m_data.updateAdjFaceForDelFace(out);
    return !out.empty();
}

void PartGuard::giveBack(const Verdict& verdict, bool everything) {
    // The topology records are not brought up to date with what comes back:
    // nothing reads them after the guard.
    RecordArray<Face>& faces = m_data.faces;
    std::vector<uint8_t>& restored = m_givenBack;
    for (size_t id = 0; id < faces.size(); ++id) {
        Face& f = *faces[id];
        if (id >= m_firstAdded) {
            if (f.isDeleted())
                continue;
            const uint32_t part = m_census.partOf(id);
            if (everything || (part != PartCensus::kNoPart && verdict.risenOfResultPart(part)))
                f.flag |= FLAG_DELETED;
            continue;
        }
        const uint32_t part = m_inputPart[id];
        assert(part != PartCensus::kNoPart); // every input face names pairs
        if (!everything && !verdict.risenOfInputPart(part))
            continue;
        restored[part] = 1;
        f.flag &= ~(FLAG_DELETED | FACE_ISOLATED);
        if (m_giveBackAsGiven[part]) {
            for (int k = 0; k < 3; ++k)
                f.v[k] = m_data.givenCorners[3 * id + size_t(k)];
            f.flag &= ~FACE_TURNED;
            f.calNormal(m_data.coordinates);
            continue;
        }
        const int asGiven = m_giveBackAsBuilt[part] ? (f.flag & FACE_TURNED_BUILT) != 0 : 0;
        if (((f.flag & FACE_TURNED) != 0) != (asGiven != 0))
            flipFace(m_data.coordinates, f);
    }
}

} // namespace qxrepair
