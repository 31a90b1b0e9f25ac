#pragma once

#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qxrepair::test {

// An exchange record from xyz triples and index triples; every face gets a
// zero normal (the repair computes its own).
_s_mesh_data makeMesh(const std::vector<float>& xyz, const std::vector<uint32_t>& indices);

// The repair data of the record, its construction's progress lines kept off
// the test's output.
std::unique_ptr<ModelRepairData> buildQuietly(const _s_mesh_data& mesh);

// Closed torus of `rings` x `sides` quads, each split into two triangles,
// consistently wound outwards, appended after what the record holds and
// shifted along x by `offsetX`.
void appendTorus(_s_mesh_data& mesh, int rings, int sides, float offsetX = 0.0f);

// An open strip of `count` triangles (count + 2 vertices) shifted along y.
void appendStrip(_s_mesh_data& mesh, int count, float offsetY = 0.0f);

} // namespace qxrepair::test
