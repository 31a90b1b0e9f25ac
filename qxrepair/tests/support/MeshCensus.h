#pragma once

// The defects of a mesh part by part, as a yardstick for the repair: open
// edges (one face), edges of more than two faces (over-shared), edges whose
// two faces run them the same way (wrongly wound), counted either on the
// mesh's own vertex indices or on positions, as a slicer sees them. Written
// on plain arrays and apart from the repair library's own code, so that it
// never judges the repair by the repair's own counts; the repair tests and
// the benchmark tools both measure with it.
//
// O(n log n) in the faces (the sides are sorted by their vertex pair).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace qxrepair::test {

struct PartDefects {
    size_t open = 0;
    size_t overShared = 0;
    size_t wronglyWound = 0;

    PartDefects& operator+=(const PartDefects& d) {
        open += d.open;
        overShared += d.overShared;
        wronglyWound += d.wronglyWound;
        return *this;
    }
    // More of some kind than `d`.
    bool anyAbove(const PartDefects& d) const {
        return open > d.open || overShared > d.overShared || wronglyWound > d.wronglyWound;
    }
};

// Which corners are one vertex: those at exactly the same position, as a
// slicer sees them, or only those of one index, as the file gives them (and
// as the load's check and the window's error edges see them).
enum class Vertices { AtPosition, ByIndex };

namespace census {

// The bits of a position, -0 as 0, so that equal coordinates give one key.
using PositionKey = std::array<uint32_t, 3>;

inline PositionKey positionKey(const float* p) {
    PositionKey key;
    for (size_t k = 0; k < 3; ++k) {
        const float plain = p[k] + 0.0f; // -0 is 0
        std::memcpy(&key[k], &plain, sizeof plain);
    }
    return key;
}

// Three 32-bit words (a position's bits, or a face's three vertex ids).
struct TripleHash {
    size_t operator()(const std::array<uint32_t, 3>& k) const {
        uint64_t h = (uint64_t(k[0]) << 32 | k[1]) ^ (uint64_t(k[2]) * 0x9e3779b97f4a7c15ULL);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        return size_t(h ^ (h >> 33));
    }
};

// Ids of positions across several meshes: equal coordinates (-0 as 0) get
// one id in whichever mesh they are. A coordinate that is not finite
// compares by its bits, so that a face a repair keeps as it was is still
// recognised.
class PlaceIds {
public:
    std::vector<uint32_t> of(const std::vector<float>& xyz) {
        std::vector<uint32_t> ids(xyz.size() / 3);
        m_ids.reserve(m_ids.size() + ids.size());
        for (size_t v = 0; v < ids.size(); ++v)
            ids[v] = m_ids.emplace(positionKey(&xyz[3 * v]), uint32_t(m_ids.size())).first->second;
        return ids;
    }

private:
    std::unordered_map<PositionKey, uint32_t, TripleHash> m_ids;
};

struct UnionFind {
    std::vector<uint32_t> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0u); }
    uint32_t find(uint32_t x) {
        while (parent[x] != x)
            x = parent[x] = parent[parent[x]];
        return x;
    }
    void join(uint32_t a, uint32_t b) { parent[find(a)] = find(b); }
};

// A face's three vertex ids, smallest first.
inline std::array<uint32_t, 3> sortedTriple(const std::vector<uint32_t>& ids,
                                            const std::vector<uint32_t>& indices, size_t face) {
    std::array<uint32_t, 3> t = {ids[indices[3 * face]], ids[indices[3 * face + 1]],
                                 ids[indices[3 * face + 2]]};
    std::sort(t.begin(), t.end());
    return t;
}

} // namespace census

// One id per vertex: its own index, or the first index at its exact position
// (a coordinate that is not finite joins nothing).
inline std::vector<uint32_t> vertexIds(const std::vector<float>& xyz, Vertices vertices) {
    std::vector<uint32_t> ids(xyz.size() / 3);
    std::iota(ids.begin(), ids.end(), 0u);
    if (vertices == Vertices::ByIndex)
        return ids;
    std::unordered_map<census::PositionKey, uint32_t, census::TripleHash> first;
    first.reserve(ids.size());
    for (size_t v = 0; v < ids.size(); ++v) {
        const float* p = &xyz[3 * v];
        if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]))
            ids[v] = first.emplace(census::positionKey(p), uint32_t(v)).first->second;
    }
    return ids;
}

// The mesh's faces grouped into parts (faces joined across shared edges)
// with each part's defects, numbered in the order of their first face.
// Faces with a repeated corner belong to no part.
struct DefectCensus {
    static constexpr uint32_t kNoPart = UINT32_MAX;
    std::vector<uint32_t> partOfFace;
    std::vector<PartDefects> parts;
    PartDefects total() const {
        PartDefects sum;
        for (const PartDefects& d : parts)
            sum += d;
        return sum;
    }
};

inline DefectCensus defectCensus(const std::vector<float>& xyz,
                                 const std::vector<uint32_t>& indices, Vertices vertices) {
    const std::vector<uint32_t> ids = vertexIds(xyz, vertices);
    const size_t faces = indices.size() / 3;
    auto corner = [&](size_t f, size_t k) { return ids[indices[3 * f + k]]; };
    auto named = [&](size_t f) {
        return corner(f, 0) != corner(f, 1) && corner(f, 1) != corner(f, 2) &&
               corner(f, 2) != corner(f, 0);
    };
    // A side: its vertex pair (smaller id high), the face, and whether it runs
    // from the smaller id to the larger.
    struct Side {
        uint64_t pair;
        uint32_t face;
        bool up;
    };
    std::vector<Side> sides;
    sides.reserve(3 * faces);
    for (size_t f = 0; f < faces; ++f) {
        if (!named(f))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t a = corner(f, k), b = corner(f, (k + 1) % 3);
            sides.push_back({uint64_t(std::min(a, b)) << 32 | std::max(a, b), uint32_t(f), a < b});
        }
    }
    std::sort(sides.begin(), sides.end(),
              [](const Side& x, const Side& y) { return x.pair < y.pair; });
    census::UnionFind joined(faces);
    for (size_t i = 1; i < sides.size(); ++i)
        if (sides[i].pair == sides[i - 1].pair)
            joined.join(sides[i].face, sides[i - 1].face);
    DefectCensus count;
    count.partOfFace.assign(faces, DefectCensus::kNoPart);
    std::vector<uint32_t> partOfRoot(faces, DefectCensus::kNoPart);
    for (size_t f = 0; f < faces; ++f) {
        if (!named(f))
            continue;
        uint32_t& part = partOfRoot[joined.find(uint32_t(f))];
        if (part == DefectCensus::kNoPart) {
            part = uint32_t(count.parts.size());
            count.parts.emplace_back();
        }
        count.partOfFace[f] = part;
    }
    for (size_t i = 0; i < sides.size();) {
        size_t end = i + 1;
        while (end < sides.size() && sides[end].pair == sides[i].pair)
            ++end;
        PartDefects& d = count.parts[count.partOfFace[sides[i].face]];
        if (end - i == 1)
            ++d.open;
        else if (end - i > 2)
            ++d.overShared;
        else if (sides[i].up == sides[i + 1].up)
            ++d.wronglyWound;
        i = end;
    }
    return count;
}

// A repair's input and result compared part by part, both counted on one
// kind of vertices. Parts that the repair joined (or split) are compared as
// one group: the input parts and result parts linked by the faces they keep
// in common (the same three positions) are summed on both sides.
struct PartGroup {
    PartDefects before, after;
    size_t inputParts = 0;
    bool worse() const { return after.anyAbove(before); }
};

struct RepairComparison {
    DefectCensus before, after;
    std::vector<PartGroup> groups;
};

inline RepairComparison compareRepair(const std::vector<float>& xyzIn,
                                      const std::vector<uint32_t>& in,
                                      const std::vector<float>& xyzOut,
                                      const std::vector<uint32_t>& out, Vertices vertices) {
    RepairComparison c;
    c.before = defectCensus(xyzIn, in, vertices);
    c.after = defectCensus(xyzOut, out, vertices);
    // A result face that the input has too ties its result part to that
    // face's input part.
    census::PlaceIds places;
    const std::vector<uint32_t> inPlaces = places.of(xyzIn);
    const std::vector<uint32_t> outPlaces = places.of(xyzOut);
    std::unordered_map<std::array<uint32_t, 3>, uint32_t, census::TripleHash> inPartOf;
    inPartOf.reserve(in.size() / 3);
    for (size_t f = 0; f < c.before.partOfFace.size(); ++f)
        if (c.before.partOfFace[f] != DefectCensus::kNoPart)
            inPartOf.emplace(census::sortedTriple(inPlaces, in, f), c.before.partOfFace[f]);
    // Nodes: the input parts, then the result parts.
    const uint32_t inParts = uint32_t(c.before.parts.size());
    census::UnionFind groups(c.before.parts.size() + c.after.parts.size());
    for (size_t f = 0; f < c.after.partOfFace.size(); ++f) {
        if (c.after.partOfFace[f] == DefectCensus::kNoPart)
            continue;
        const auto found = inPartOf.find(census::sortedTriple(outPlaces, out, f));
        if (found != inPartOf.end())
            groups.join(found->second, inParts + c.after.partOfFace[f]);
    }
    std::vector<PartGroup> sums(groups.parent.size());
    for (uint32_t p = 0; p < inParts; ++p) {
        PartGroup& g = sums[groups.find(p)];
        g.before += c.before.parts[p];
        ++g.inputParts;
    }
    for (uint32_t p = 0; p < c.after.parts.size(); ++p)
        sums[groups.find(inParts + p)].after += c.after.parts[p];
    for (uint32_t n = 0; n < sums.size(); ++n)
        if (groups.find(n) == n)
            c.groups.push_back(sums[n]);
    return c;
}

} // namespace qxrepair::test
