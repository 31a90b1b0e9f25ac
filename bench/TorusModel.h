#pragma once

// The torus of the slicer benchmarks as a ".qxm" file the slicer program reads.
#include "bench/BenchSupport.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// A torus lying on the plate, 78 mm across and 18 mm high, of
// 2 x rings x sides triangles.
inline void writeTorusModel(const std::string& path, int rings, int sides) {
    std::vector<float> xyz;
    appendTorusVertices(xyz, rings, sides, 30.0f, 9.0f);
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3)
        mesh->vertices.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2] + 9.0f);
    appendTorusFaces(mesh->indices, rings, sides);
    if (qxmesh::QXMParser().save(path, {{mesh, qxmesh::Matrix4::identity}}, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace bench
