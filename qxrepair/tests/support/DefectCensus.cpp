#include "support/DefectCensus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <utility>

namespace qxrepair::test {

namespace {

// One id per position; a coordinate that is not finite is a vertex of its own.
std::vector<uint32_t> weldedIds(const std::vector<float>& xyz) {
    std::map<std::array<uint32_t, 3>, uint32_t> first;
    std::vector<uint32_t> ids(xyz.size() / 3);
    for (size_t v = 0; v < ids.size(); ++v) {
        const float* p = &xyz[3 * v];
        ids[v] = static_cast<uint32_t>(v);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
            continue;
        std::array<uint32_t, 3> key;
        for (int k = 0; k < 3; ++k) {
            const float plain = p[k] + 0.0f; // -0 is 0
            std::memcpy(&key[size_t(k)], &plain, sizeof plain);
        }
        ids[v] = first.emplace(key, static_cast<uint32_t>(v)).first->second;
    }
    return ids;
}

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

std::array<uint32_t, 3> sortedTriple(const std::vector<uint32_t>& ids,
                                     const std::vector<uint32_t>& indices, size_t face) {
    std::array<uint32_t, 3> t = {ids[indices[3 * face]], ids[indices[3 * face + 1]],
                                 ids[indices[3 * face + 2]]};
    std::sort(t.begin(), t.end());
    return t;
}

void add(PartDefects& sum, const PartDefects& d) {
    sum.open += d.open;
    sum.overShared += d.overShared;
    sum.wronglyWound += d.wronglyWound;
}

} // namespace

PartDefects DefectCensus::total() const {
    PartDefects sum;
    for (const PartDefects& d : parts)
        add(sum, d);
    return sum;
}

DefectCensus defectCensus(const _s_mesh_data& mesh, Vertices vertices) {
    std::vector<uint32_t> ids(mesh.vertices.size() / 3);
    if (vertices == Vertices::AtPosition)
        ids = weldedIds(mesh.vertices);
    else
        std::iota(ids.begin(), ids.end(), 0u);
    const size_t faces = mesh.indices.size() / 3;
    // Every side of every face, by its vertex pair: (face, runs from the
    // smaller id to the larger).
    std::map<std::pair<uint32_t, uint32_t>, std::vector<std::pair<uint32_t, bool>>> sides;
    std::vector<bool> inPart(faces, false);
    for (size_t f = 0; f < faces; ++f) {
        const std::array<uint32_t, 3> t = sortedTriple(ids, mesh.indices, f);
        if (t[0] == t[1] || t[1] == t[2])
            continue;
        inPart[f] = true;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t a = ids[mesh.indices[3 * f + k]];
            const uint32_t b = ids[mesh.indices[3 * f + (k + 1) % 3]];
            sides[{std::min(a, b), std::max(a, b)}].push_back({uint32_t(f), a < b});
        }
    }
    UnionFind joined(faces);
    for (const auto& pair : sides)
        for (const auto& side : pair.second)
            joined.join(side.first, pair.second.front().first);
    DefectCensus census;
    census.partOfFace.assign(faces, DefectCensus::kNoPart);
    std::map<uint32_t, uint32_t> partOfRoot;
    for (size_t f = 0; f < faces; ++f) {
        if (!inPart[f])
            continue;
        const auto found =
            partOfRoot.emplace(joined.find(uint32_t(f)), uint32_t(census.parts.size()));
        if (found.second)
            census.parts.emplace_back();
        census.partOfFace[f] = found.first->second;
    }
    for (const auto& pair : sides) {
        const auto& uses = pair.second;
        PartDefects& part = census.parts[census.partOfFace[uses.front().first]];
        if (uses.size() == 1)
            ++part.open;
        else if (uses.size() > 2)
            ++part.overShared;
        else if (uses[0].second == uses[1].second)
            ++part.wronglyWound;
    }
    return census;
}

::testing::AssertionResult noPartWorse(const _s_mesh_data& before, const _s_mesh_data& after,
                                       Vertices vertices) {
    const DefectCensus in = defectCensus(before, vertices);
    const DefectCensus out = defectCensus(after, vertices);
    // A result face that the input has too (the same three positions) ties
    // its result part to that face's input part.
    const std::vector<uint32_t> inIds = weldedIds(before.vertices);
    const std::vector<uint32_t> outIds = weldedIds(after.vertices);
    std::map<std::array<uint32_t, 3>, uint32_t> inPartOf;
    for (size_t f = 0; f < in.partOfFace.size(); ++f)
        if (in.partOfFace[f] != DefectCensus::kNoPart)
            inPartOf.emplace(sortedTriple(inIds, before.indices, f), in.partOfFace[f]);
    // Nodes: the input parts, then the result parts.
    const uint32_t inParts = static_cast<uint32_t>(in.parts.size());
    UnionFind groups(in.parts.size() + out.parts.size());
    for (size_t f = 0; f < out.partOfFace.size(); ++f) {
        if (out.partOfFace[f] == DefectCensus::kNoPart)
            continue;
        // The result's vertex ids are the input's: positions compare as ids.
        std::array<uint32_t, 3> t = sortedTriple(outIds, after.indices, f);
        for (uint32_t& v : t)
            v = v < inIds.size() ? inIds[v] : v;
        std::sort(t.begin(), t.end());
        const auto found = inPartOf.find(t);
        if (found != inPartOf.end())
            groups.join(found->second, inParts + out.partOfFace[f]);
    }
    std::map<uint32_t, std::pair<PartDefects, PartDefects>> sums; // group: before, after
    for (uint32_t p = 0; p < inParts; ++p)
        add(sums[groups.find(p)].first, in.parts[p]);
    for (uint32_t p = 0; p < out.parts.size(); ++p)
        add(sums[groups.find(inParts + p)].second, out.parts[p]);
    std::ostringstream worse;
    for (const auto& group : sums) {
        const PartDefects& b = group.second.first;
        const PartDefects& a = group.second.second;
        if (a.open > b.open || a.overShared > b.overShared || a.wronglyWound > b.wronglyWound)
            worse << "\n  a part went from " << b.open << " open, " << b.overShared
                  << " over-shared, " << b.wronglyWound << " wrongly wound edges to " << a.open
                  << ", " << a.overShared << ", " << a.wronglyWound;
    }
    if (worse.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "parts made worse:" << worse.str();
}

size_t newFacesOnCrowdedPairs(const _s_mesh_data& before, const _s_mesh_data& after) {
    const std::vector<uint32_t> inIds = weldedIds(before.vertices);
    const std::vector<uint32_t> outIds = weldedIds(after.vertices);
    std::set<std::array<uint32_t, 3>> old;
    for (size_t f = 0; f < before.indices.size() / 3; ++f)
        old.insert(sortedTriple(inIds, before.indices, f));
    std::map<std::pair<uint32_t, uint32_t>, size_t> uses;
    auto pairOf = [&](size_t f, size_t k) {
        const uint32_t a = outIds[after.indices[3 * f + k]];
        const uint32_t b = outIds[after.indices[3 * f + (k + 1) % 3]];
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    const size_t faces = after.indices.size() / 3;
    for (size_t f = 0; f < faces; ++f)
        for (size_t k = 0; k < 3; ++k)
            ++uses[pairOf(f, k)];
    size_t crowded = 0;
    for (size_t f = 0; f < faces; ++f) {
        if (old.count(sortedTriple(outIds, after.indices, f)))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            if (uses[pairOf(f, k)] > 2) {
                ++crowded;
                break;
            }
        }
    }
    return crowded;
}

} // namespace qxrepair::test
