#pragma once

#include <cstdint>
#include <vector>

namespace qxrepair {

// The mesh handed to and returned by the repair library as flat arrays.
struct _s_mesh_data {
    std::vector<float> vertices;   // x, y, z per vertex
    std::vector<float> normals;    // x, y, z per face
    std::vector<uint32_t> indices; // three vertex indices per face
};

} // namespace qxrepair
