#pragma once

#include "qxrepair/src/core/MeshData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxrepair::test {

// How a slicer sees a record's edges: vertices at exactly the same position
// are one vertex, and an edge is a pair of them. Open edges have one face,
// over-shared ones more than two, wrongly wound ones two that run them the
// same way.
struct PartDefects {
    size_t open = 0;
    size_t overShared = 0;
    size_t wronglyWound = 0;
};

// Which corners are one vertex: those at exactly the same position, as a
// slicer sees them, or only those of one index, as the file gives them (and
// as the load's check and the window's error edges see them).
enum class Vertices { AtPosition, ByIndex };

// The record's faces grouped into parts (faces joined across shared edges)
// with each part's defects. Faces with a repeated corner belong to no part.
struct DefectCensus {
    static constexpr uint32_t kNoPart = UINT32_MAX;
    std::vector<uint32_t> partOfFace;
    std::vector<PartDefects> parts;
    PartDefects total() const;
};
DefectCensus defectCensus(const _s_mesh_data& mesh, Vertices vertices = Vertices::AtPosition);

// Success when no part of `before` came out of the repair with more defects
// of any kind, both records counted on `vertices`. Parts that the repair
// joined (or split) are compared as one: the input parts and result parts
// linked by the faces they keep in common (the same three positions) are
// summed on both sides. The failure message names each group that got
// worse, with its counts.
::testing::AssertionResult noPartWorse(const _s_mesh_data& before, const _s_mesh_data& after,
                                       Vertices vertices = Vertices::AtPosition);

// Faces of `after` that `before` does not have (by their three positions)
// with a side whose vertex pair has more than two faces in `after`.
size_t newFacesOnCrowdedPairs(const _s_mesh_data& before, const _s_mesh_data& after);

} // namespace qxrepair::test
