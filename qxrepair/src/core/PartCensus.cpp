#include "qxrepair/src/core/PartCensus.h"

#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <algorithm>

namespace qxrepair {

namespace {

// A face names pairs only when its three corners differ.
bool namesPairs(const Face& f) {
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
    for (size_t i = 0; i < faceCount; ++i) {
        const Face& f = *data.faces[i];
        if (!namesPairs(f))
            continue;
        for (int k = 0; k < 3; ++k)
            sides[end[static_cast<size_t>(std::max(f.v[k], f.v[(k + 1) % 3]))]++] =
                static_cast<uint32_t>(4 * i + size_t(k));
    }

    // Faces of one pair are joined; a later root hangs from the earlier one,
    // so a part's root is its first face.
    uint32_t* parent = scratch.words(0, faceCount);
    for (size_t i = 0; i < faceCount; ++i)
        parent[i] = static_cast<uint32_t>(i);
    auto find = [parent](uint32_t f) {
        while (parent[f] != f) {
            parent[f] = parent[parent[f]];
            f = parent[f];
        }
        return f;
    };
    auto face = [&](uint32_t side) -> const Face& { return *data.faces[side >> 2]; };
    // Whether the side runs from its smaller vertex to the larger: now, and
    // as the face's corners came in.
    auto runsUp = [&](uint32_t side) {
        const Face& f = face(side);
        const int k = static_cast<int>(side & 3);
        return f.v[k] < f.v[(k + 1) % 3];
    };
    auto ranUp = [&](uint32_t side) {
        return runsUp(side) != ((face(side).flag & FACE_TURNED) != 0);
    };

    m_defects.clear();
    m_defectFaces.clear();
    for (size_t v = 0; v < vertexCount; ++v) {
        const uint32_t first = v == 0 ? 0 : end[v - 1];
        if (first == end[v])
            continue;
        // The fan's sides by their smaller vertex: a run is one pair.
        m_fan.clear();
        for (uint32_t i = first; i < end[v]; ++i) {
            const Face& f = face(sides[i]);
            const int k = static_cast<int>(sides[i] & 3);
            const uint32_t lo = static_cast<uint32_t>(std::min(f.v[k], f.v[(k + 1) % 3]));
            m_fan.push_back(uint64_t(lo) << 32 | sides[i]);
        }
        std::sort(m_fan.begin(), m_fan.end());
        for (size_t i = 0; i < m_fan.size();) {
            size_t j = i + 1;
            while (j < m_fan.size() && (m_fan[j] >> 32) == (m_fan[i] >> 32))
                ++j;
            const uint32_t a = static_cast<uint32_t>(m_fan[i]);
            for (size_t r = i + 1; r < j; ++r) {
                const uint32_t ra = find(a >> 2), rb = find(static_cast<uint32_t>(m_fan[r]) >> 2);
                if (ra != rb)
                    parent[std::max(ra, rb)] = std::min(ra, rb);
            }
            uint8_t kinds = 0;
            if (j - i == 1) {
                kinds = DEFECT_OPEN;
            } else if (j - i > 2) {
                kinds = DEFECT_OVERSHARED;
            } else {
                const uint32_t b = static_cast<uint32_t>(m_fan[i + 1]);
                if (runsUp(a) == runsUp(b))
                    kinds |= DEFECT_WRONG;
                if (ranUp(a) == ranUp(b))
                    kinds |= DEFECT_WRONG_AS_GIVEN;
            }
            if (kinds != 0) {
                m_defects.push_back({static_cast<uint32_t>(m_defectFaces.size()),
                                     static_cast<uint32_t>(j - i), kinds});
                for (size_t r = i; r < j; ++r)
                    m_defectFaces.push_back(static_cast<uint32_t>(m_fan[r]) >> 2);
            }
            i = j;
        }
    }

    // Parts are numbered in the order of their first face.
    m_partOf.resize(faceCount);
    m_parts.clear();
    for (size_t i = 0; i < faceCount; ++i) {
        if (!namesPairs(*data.faces[i])) {
            m_partOf[i] = kNoPart;
            continue;
        }
        const uint32_t root = find(static_cast<uint32_t>(i));
        if (root == i) {
            m_partOf[i] = static_cast<uint32_t>(m_parts.size());
            m_parts.emplace_back();
        } else {
            m_partOf[i] = m_partOf[root];
        }
    }
    for (const DefectPair& pair : m_defects) {
        PartDefects& part = m_parts[m_partOf[m_defectFaces[pair.first]]];
        part.open += (pair.kinds & DEFECT_OPEN) != 0;
        part.overShared += (pair.kinds & DEFECT_OVERSHARED) != 0;
        part.wronglyWound += (pair.kinds & DEFECT_WRONG) != 0;
        part.wronglyWoundAsGiven += (pair.kinds & DEFECT_WRONG_AS_GIVEN) != 0;
    }
}

PartDefects PartCensus::total() const {
    PartDefects sum;
    for (const PartDefects& part : m_parts) {
        sum.open += part.open;
        sum.overShared += part.overShared;
        sum.wronglyWound += part.wronglyWound;
        sum.wronglyWoundAsGiven += part.wronglyWoundAsGiven;
    }
    return sum;
}

} // namespace qxrepair
