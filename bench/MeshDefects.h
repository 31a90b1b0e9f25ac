#pragma once

// The defects of a mesh part by part, as a yardstick for the repair: open
// edges (one face), edges of more than two faces, edges whose two faces run
// them the same way (disagreeing windings), counted either on the mesh's own
// vertex indices (as the file gives them, and as the program's load check
// and its red error edges see them) or on positions (as a slicer, which
// joins vertices at one position, sees them). Written apart from the repair
// library so that it does not judge the repair by the repair's own counts.
//
// O(n log n) in the faces (the sides are sorted by their vertex pair).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace bench {

struct Defects {
    long long open = 0;
    long long crowded = 0; // edges of more than two faces
    long long disagreeing = 0;

    Defects& operator+=(const Defects& d) {
        open += d.open;
        crowded += d.crowded;
        disagreeing += d.disagreeing;
        return *this;
    }
    bool anyAbove(const Defects& d) const {
        return open > d.open || crowded > d.crowded || disagreeing > d.disagreeing;
    }
};

enum class Joining { ByIndex, AtPosition };

// One id per vertex: its own index, or the first index at its exact position
// (a coordinate that is not a number joins nothing).
inline std::vector<uint32_t> vertexIds(const std::vector<float>& xyz, Joining joining) {
    std::vector<uint32_t> ids(xyz.size() / 3);
    std::iota(ids.begin(), ids.end(), 0u);
    if (joining == Joining::ByIndex)
        return ids;
    struct Key {
        uint32_t c[3];
        bool operator==(const Key& o) const { return std::memcmp(c, o.c, sizeof c) == 0; }
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            uint64_t h =
                (uint64_t(k.c[0]) << 32 | k.c[1]) ^ (uint64_t(k.c[2]) * 0x9e3779b97f4a7c15ULL);
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            return size_t(h ^ (h >> 33));
        }
    };
    std::unordered_map<Key, uint32_t, Hash> first;
    first.reserve(ids.size());
    for (size_t v = 0; v < ids.size(); ++v) {
        Key key;
        bool finite = true;
        for (int k = 0; k < 3; ++k) {
            const float c = xyz[3 * v + size_t(k)] + 0.0f; // -0 is 0
            finite = finite && c == c && c - c == 0.0f;
            std::memcpy(&key.c[k], &c, sizeof c);
        }
        if (finite)
            ids[v] = first.emplace(key, uint32_t(v)).first->second;
    }
    return ids;
}

// The faces grouped into parts (joined across shared edges) with each part's
// defects; a face with a repeated corner belongs to no part.
struct PartCount {
    static constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> partOf; // per face
    std::vector<Defects> parts;
    Defects total() const {
        Defects sum;
        for (const Defects& d : parts)
            sum += d;
        return sum;
    }
};

inline uint32_t rootOf(std::vector<uint32_t>& parent, uint32_t x) {
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

inline PartCount countParts(const std::vector<uint32_t>& ids,
                            const std::vector<uint32_t>& indices) {
    const size_t faces = indices.size() / 3;
    auto corner = [&](size_t f, int k) { return ids[indices[3 * f + size_t(k)]]; };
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
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = corner(f, k), b = corner(f, (k + 1) % 3);
            sides.push_back({uint64_t(std::min(a, b)) << 32 | std::max(a, b), uint32_t(f), a < b});
        }
    }
    std::sort(sides.begin(), sides.end(),
              [](const Side& x, const Side& y) { return x.pair < y.pair; });
    std::vector<uint32_t> parent(faces);
    std::iota(parent.begin(), parent.end(), 0u);
    for (size_t i = 1; i < sides.size(); ++i)
        if (sides[i].pair == sides[i - 1].pair)
            parent[rootOf(parent, sides[i].face)] = rootOf(parent, sides[i - 1].face);
    PartCount count;
    count.partOf.assign(faces, PartCount::kNone);
    std::vector<uint32_t> partOfRoot(faces, PartCount::kNone);
    for (size_t f = 0; f < faces; ++f) {
        if (!named(f))
            continue;
        uint32_t& part = partOfRoot[rootOf(parent, uint32_t(f))];
        if (part == PartCount::kNone) {
            part = uint32_t(count.parts.size());
            count.parts.emplace_back();
        }
        count.partOf[f] = part;
    }
    for (size_t i = 0; i < sides.size();) {
        size_t end = i + 1;
        while (end < sides.size() && sides[end].pair == sides[i].pair)
            ++end;
        Defects& d = count.parts[count.partOf[sides[i].face]];
        if (end - i == 1)
            ++d.open;
        else if (end - i > 2)
            ++d.crowded;
        else if (sides[i].up == sides[i + 1].up)
            ++d.disagreeing;
        i = end;
    }
    return count;
}

// A repair's input and result compared part by part on one joining: parts
// that the repair merged (or split) are compared as one, linked through the
// faces both keep (the same three positions).
struct Comparison {
    Defects before, after;
    size_t partsBefore = 0, partsAfter = 0;
    size_t groupsWorse = 0;  // groups with more of some kind of defect
    size_t groupsMerged = 0; // groups of more than one input part
};

inline Comparison compareRepair(const std::vector<float>& xyzIn, const std::vector<uint32_t>& in,
                                const std::vector<float>& xyzOut, const std::vector<uint32_t>& out,
                                Joining joining) {
    const PartCount before = countParts(vertexIds(xyzIn, joining), in);
    const PartCount after = countParts(vertexIds(xyzOut, joining), out);
    // Faces are matched by the bits of their corners' coordinates, in any order.
    auto tripleKey = [](const std::vector<float>& xyz, const std::vector<uint32_t>& indices,
                        size_t f) {
        std::array<std::array<uint32_t, 3>, 3> corners;
        for (size_t k = 0; k < 3; ++k)
            std::memcpy(corners[k].data(), &xyz[3 * size_t(indices[3 * f + k])], 12);
        std::sort(corners.begin(), corners.end());
        uint64_t h = 1469598103934665603ULL;
        for (const auto& c : corners)
            for (const uint32_t w : c)
                h = (h ^ w) * 1099511628211ULL;
        return h;
    };
    std::unordered_map<uint64_t, uint32_t> inPartOf;
    inPartOf.reserve(in.size() / 3);
    for (size_t f = 0; f < in.size() / 3; ++f)
        if (before.partOf[f] != PartCount::kNone)
            inPartOf.emplace(tripleKey(xyzIn, in, f), before.partOf[f]);
    const uint32_t inParts = uint32_t(before.parts.size());
    std::vector<uint32_t> parent(before.parts.size() + after.parts.size());
    std::iota(parent.begin(), parent.end(), 0u);
    for (size_t f = 0; f < out.size() / 3; ++f) {
        if (after.partOf[f] == PartCount::kNone)
            continue;
        const auto found = inPartOf.find(tripleKey(xyzOut, out, f));
        if (found != inPartOf.end())
            parent[rootOf(parent, found->second)] = rootOf(parent, inParts + after.partOf[f]);
    }
    std::vector<Defects> sumIn(parent.size()), sumOut(parent.size());
    std::vector<uint32_t> inputParts(parent.size(), 0);
    for (uint32_t p = 0; p < inParts; ++p) {
        sumIn[rootOf(parent, p)] += before.parts[p];
        ++inputParts[rootOf(parent, p)];
    }
    for (uint32_t p = 0; p < after.parts.size(); ++p)
        sumOut[rootOf(parent, inParts + p)] += after.parts[p];
    Comparison c;
    c.before = before.total();
    c.after = after.total();
    c.partsBefore = before.parts.size();
    c.partsAfter = after.parts.size();
    for (uint32_t n = 0; n < parent.size(); ++n) {
        if (rootOf(parent, n) != n)
            continue;
        c.groupsWorse += sumOut[n].anyAbove(sumIn[n]);
        c.groupsMerged += inputParts[n] > 1;
    }
    return c;
}

} // namespace bench
