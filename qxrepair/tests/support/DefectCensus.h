#pragma once

#include "qxrepair/src/core/MeshData.h"
#include "support/MeshCensus.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace qxrepair::test {

// The census of a repair record (support/MeshCensus.h), by default on
// positions, as a slicer sees the record's edges.
DefectCensus defectCensus(const _s_mesh_data& mesh, Vertices vertices = Vertices::AtPosition);

// Success when no part of `before` came out of the repair with more defects
// of any kind, both records counted on `vertices`, parts the repair joined
// (or split) compared as one group (compareRepair). The failure message
// names each group that got worse, with its counts.
::testing::AssertionResult noPartWorse(const _s_mesh_data& before, const _s_mesh_data& after,
                                       Vertices vertices = Vertices::AtPosition);

// Faces of `after` that `before` does not have (by their three positions)
// with a side whose vertex pair has more than two faces in `after`.
size_t newFacesOnCrowdedPairs(const _s_mesh_data& before, const _s_mesh_data& after);

} // namespace qxrepair::test
