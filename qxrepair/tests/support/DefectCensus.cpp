/*
 * Adapts the census to the mesh record and to gtest. One overload unpacks a mesh, and another
 * turns a repair comparison into an assertion that names each part made worse. A third counts new
 * faces that sit on edges shared by more than two faces, comparing faces through position ids
 * rather than raw indices.
 */
#include "support/DefectCensus.h"

#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace qxrepair::test {

DefectCensus defectCensus(const _s_mesh_data& mesh, Vertices vertices) {
    return defectCensus(mesh.vertices, mesh.indices, vertices);
}

::testing::AssertionResult noPartWorse(const _s_mesh_data& before, const _s_mesh_data& after,
                                       Vertices vertices) {
    // compareRepair pairs parts across the two meshes; any group whose worse() is true adds a line
    // of before and after edge counts to the message.
    const RepairComparison c =
        compareRepair(before.vertices, before.indices, after.vertices, after.indices, vertices);
    std::ostringstream worse;
    for (const PartGroup& group : c.groups) {
        const PartDefects& b = group.before;
        const PartDefects& a = group.after;
        if (group.worse())
            worse << "\n  a part went from " << b.open << " open, " << b.overShared
                  << " over-shared, " << b.wronglyWound << " wrongly wound edges to " << a.open
                  << ", " << a.overShared << ", " << a.wronglyWound;
    }
    if (worse.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "parts made worse:" << worse.str();
}

size_t newFacesOnCrowdedPairs(const _s_mesh_data& before, const _s_mesh_data& after) {
    census::PlaceIds places;
    const std::vector<uint32_t> inPlaces = places.of(before.vertices);
    const std::vector<uint32_t> outPlaces = places.of(after.vertices);
    const std::vector<uint32_t> outIds = vertexIds(after.vertices, Vertices::AtPosition);
    // Both meshes take ids from the one `places` object; a face is old when its corners' ids, in
    // any order, form a face of the input.
    std::set<std::array<uint32_t, 3>> old;
    for (size_t f = 0; f < before.indices.size() / 3; ++f)
        old.insert(census::sortedTriple(inPlaces, before.indices, f));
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
        if (old.count(census::sortedTriple(outPlaces, after.indices, f)))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            // A new face counts once if any of its edges is used by more than two faces of the
            // output.
            if (uses[pairOf(f, k)] > 2) {
                ++crowded;
                break;
            }
        }
    }
    return crowded;
}

} // namespace qxrepair::test
