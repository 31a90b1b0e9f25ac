#pragma once

// Models for the support tests, built from the mesh library's primitives and
// placed by matrices, and small helpers over integer paths.
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "support/src/ModelInfo.h"
#include "support/src/Units.h"

#include <cmath>
#include <memory>

namespace fixtures {

inline qxmesh::Matrix4 moved(float x, float y, float z) {
    return qxmesh::Matrix4::translation(qxmesh::Vector3(x, y, z));
}

// The mesh record with its box on the plate.
inline support::MeshInfo placed(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                const qxmesh::Matrix4& matrix) {
    support::MeshInfo info;
    info.mesh = mesh;
    info.matrix = matrix;
    info.box = qxmesh::AABB::invalid;
    for (const auto& v : mesh->vertices)
        info.box.merge(matrix * v);
    return info;
}

inline support::ModelInfo models(std::initializer_list<support::MeshInfo> meshes) {
    support::ModelInfo info;
    info.meshes = meshes;
    info.box = qxmesh::AABB::invalid;
    for (const auto& m : info.meshes)
        info.box.merge(m.box);
    if (info.meshes.empty())
        info.box = qxmesh::AABB();
    return info;
}

// An axis-aligned square (or rectangle) path, counter-clockwise unless `cw`.
inline support::Path rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool cw = false) {
    support::Path p = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (cw)
        std::reverse(p.begin(), p.end());
    return p;
}

inline double area(const support::Paths& paths) {
    double a = 0;
    for (const auto& p : paths)
        a += ClipperLib::Area(p);
    return a;
}

// Signed volume by the divergence theorem: positive when the faces wind
// counter-clockwise seen from outside.
inline double signedVolume(const qxmesh::Mesh& mesh) {
    double v = 0;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        v += a.dotProduct(b.crossProduct(c)) / 6.0;
    }
    return v;
}

} // namespace fixtures
