#pragma once

#include "qxmesh/src/Mesh.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

// Small meshes made in code for the graph tests.
namespace graphtest {

// A mesh of the vertices and faces (three indices each) with its face normals
// and box.
inline std::shared_ptr<qxmesh::Mesh> makeMesh(std::initializer_list<qxmesh::Vector3> vertices,
                                              std::initializer_list<uint32_t> indices) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    mesh->vertices.assign(vertices.begin(), vertices.end());
    mesh->indices.assign(indices.begin(), indices.end());
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// The unit cube from (0, 0, 0) to (1, 1, 1), faces wound outwards; each side
// is split along the diagonal from its lowest corner.
inline std::shared_ptr<qxmesh::Mesh> unitCube() {
    return makeMesh(
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
         3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
}

// A flat strip of the given number of triangles facing +z.
inline std::shared_ptr<qxmesh::Mesh> triangleStrip(uint32_t faces) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    const uint32_t columns = faces / 2 + 1;
    for (uint32_t i = 0; i <= columns; ++i) {
        mesh->vertices.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        mesh->vertices.emplace_back(static_cast<float>(i), 1.0f, 0.0f);
    }
    for (uint32_t f = 0; f < faces; ++f) {
        const uint32_t i = f / 2;
        if (f % 2 == 0)
            mesh->indices.insert(mesh->indices.end(), {2 * i, 2 * i + 2, 2 * i + 1});
        else
            mesh->indices.insert(mesh->indices.end(), {2 * i + 1, 2 * i + 2, 2 * i + 3});
    }
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace graphtest
