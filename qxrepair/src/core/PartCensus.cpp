/*
 * Counts a mesh's faces part by part. For each vertex pair, the faces on it are gathered into
 * m_pair, and notePair joins them in a union-find and records the pair's defects. take finds the
 * pairs by bucketing and sorting face sides, while takeByEdges reads them off the edge records;
 * both call start first and finish last. finish numbers the parts from the union-find roots and
 * counts each defect in the part of its first face.
 */
#include "qxrepair/src/core/PartCensus.h"

#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/UnionFind.h"

#include <algorithm>

namespace qxrepair {

namespace {

// A face names pairs only when its three corners differ.
bool namesPairs(const Face& f) {
    // Deleted faces and faces with a repeated corner stay out of every bucket, pair and part.
    return !f.isDeleted() && f.v[0] != f.v[1] && f.v[1] != f.v[2] && f.v[2] != f.v[0];
}

} // namespace

void PartCensus::take(ModelRepairData& data) {
    const size_t faceCount = data.faces.size();
    const size_t vertexCount = data.vertices.size();
    ScratchArrays& scratch = data.scratch();

    // Every side of every face goes to the bucket of its larger vertex, as
    // face * 4 + slot. end[v] first counts the sides of bucket v - 1, then
    // runs to the end of bucket v while they are placed.
    uint32_t* end = scratch.words(1, vertexCount + 1);
    // Example: a single face 0,1,2 over three vertices adds 1 to end[2] and 2 to end[3], and the
    // prefix sums below give end = 0,0,1,3, each bucket's start.
    std::fill(end, end + vertexCount + 1, 0u);
    for (const Face* f : data.faces) {
        if (!namesPairs(*f))
            continue;
        for (int k = 0; k < 3; ++k)
            ++end[static_cast<size_t>(std::max(f->v[k], f->v[(k + 1) % 3])) + 1];
    }
    for (size_t v = 0; v < vertexCount; ++v)
        end[v + 1] += end[v];
    uint32_t* sides = scratch.words(2, end[vertexCount]);
    // Placing moves each end[v] to the end of bucket v, so bucket v then spans end[v - 1] to
    // end[v]: side 0 for vertex 1 and sides 1 and 2 for vertex 2 in the example.
    for (size_t i = 0; i < faceCount; ++i) {
        const Face& f = *data.faces[i];
        if (!namesPairs(f))
            continue;
        for (int k = 0; k < 3; ++k)
            sides[end[static_cast<size_t>(std::max(f.v[k], f.v[(k + 1) % 3]))]++] =
                static_cast<uint32_t>(4 * i + size_t(k));
    }

    start(data);
    for (size_t v = 0; v < vertexCount; ++v) {
        const uint32_t first = v == 0 ? 0 : end[v - 1];
        if (first == end[v])
            continue;
        // The fan's sides by their smaller vertex: a run is one pair.
        m_fan.clear();
        for (uint32_t i = first; i < end[v]; ++i) {
            const Face& f = *data.faces[sides[i] >> 2];
            const int k = static_cast<int>(sides[i] & 3);
            const uint32_t lo = static_cast<uint32_t>(std::min(f.v[k], f.v[(k + 1) % 3]));
            // The smaller vertex sits in the high word, so sorting groups each pair and orders its
            // sides by face number, making m_pair[0] the pair's lowest face.
            m_fan.push_back(uint64_t(lo) << 32 | sides[i]);
        }
        std::sort(m_fan.begin(), m_fan.end());
        for (size_t i = 0; i < m_fan.size();) {
            m_pair.clear();
            const uint64_t lo = m_fan[i] >> 32;
            for (; i < m_fan.size() && (m_fan[i] >> 32) == lo; ++i) {
                const uint32_t side = static_cast<uint32_t>(m_fan[i]);
                const Face& f = *data.faces[side >> 2];
                const int k = static_cast<int>(side & 3);
                m_pair.push_back(sideOf(f, f.v[k] < f.v[(k + 1) % 3]));
            }
            notePair();
        }
    }
    finish(data);
}

void PartCensus::takeByEdges(ModelRepairData& data) {
    start(data);
    for (const Edge* e : data.edges) {
        m_pair.clear();
        for (const uint32_t fid : e->adjFaces) {
            const Face& f = *data.faces[fid];
            if (namesPairs(f))
                m_pair.push_back(sideOf(f, runsFromTo(f, e->v[0], e->v[1]) > 0));
        }
        if (!m_pair.empty())
            notePair();
    }
    finish(data);
}

PartCensus::Side PartCensus::sideOf(const Face& f, bool up) {
    // A face the repair turned runs each pair opposite to how its corners came in, so ranUp is up
    // inverted for FACE_TURNED faces.
    return {static_cast<uint32_t>(f.id), up, up != ((f.flag & FACE_TURNED) != 0)};
}

void PartCensus::start(ModelRepairData& data) {
    const size_t faceCount = data.faces.size();
    // Faces of one pair are joined; a later root hangs from the earlier one,
    // so a part's root is its first face.
    m_parent = data.scratch().words(0, faceCount);
    // Faces that name no pair stay their own roots and get kNoPart in finish.
    for (size_t i = 0; i < faceCount; ++i)
        m_parent[i] = static_cast<uint32_t>(i);
    m_defects.clear();
    m_defectFaces.clear();
}

void PartCensus::notePair() {
    const uint32_t first = m_pair[0].face;
    for (size_t r = 1; r < m_pair.size(); ++r)
        joinSets(m_parent, first, m_pair[r].face);
    uint8_t kinds = 0;
    if (m_pair.size() == 1) {
        kinds = DEFECT_OPEN;
    } else if (m_pair.size() > 2) {
        kinds = DEFECT_OVERSHARED;
    } else {
        // Two faces running the pair the same way disagree in winding, for example both going
        // smaller-to-larger.
        if (m_pair[0].up == m_pair[1].up)
            kinds |= DEFECT_WRONG;
        if (m_pair[0].ranUp == m_pair[1].ranUp)
            kinds |= DEFECT_WRONG_AS_GIVEN;
    }
    if (kinds == 0)
        return;
    // The pair's faces go onto m_defectFaces in one run, so a DefectPair is just their offset and
    // count.
    m_defects.push_back(
        {static_cast<uint32_t>(m_defectFaces.size()), static_cast<uint32_t>(m_pair.size()), kinds});
    for (const Side& side : m_pair)
        m_defectFaces.push_back(side.face);
}

void PartCensus::finish(ModelRepairData& data) {
    const size_t faceCount = data.faces.size();
    // Parts are numbered in the order of their first face.
    m_partOf.resize(faceCount);
    m_parts.clear();
    for (size_t i = 0; i < faceCount; ++i) {
        if (!namesPairs(*data.faces[i])) {
            m_partOf[i] = kNoPart;
            continue;
        }
        const uint32_t root = findRoot(m_parent, static_cast<uint32_t>(i));
        // Roots are their sets' lowest faces and are met first in this order, so m_partOf[root] is
        // set before any other member reads it.
        if (root == i) {
            m_partOf[i] = static_cast<uint32_t>(m_parts.size());
            m_parts.emplace_back();
        } else {
            m_partOf[i] = m_partOf[root];
        }
    }
    for (const DefectPair& pair : m_defects) {
        // A defect's first face names pairs, so it has a part.
        PartDefects& part = m_parts[m_partOf[m_defectFaces[pair.first]]];
        part.open += (pair.kinds & DEFECT_OPEN) != 0;
        part.overShared += (pair.kinds & DEFECT_OVERSHARED) != 0;
        part.wronglyWound += (pair.kinds & DEFECT_WRONG) != 0;
        part.wronglyWoundAsGiven += (pair.kinds & DEFECT_WRONG_AS_GIVEN) != 0;
    }
}

PartDefects PartCensus::total() const {
    PartDefects sum;
    for (const PartDefects& part : m_parts)
        sum += part;
    return sum;
}

} // namespace qxrepair
