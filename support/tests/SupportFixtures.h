#pragma once

// Models for the support tests, built from the mesh library's primitives and
// placed by matrices, and small helpers over integer paths.
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "support/src/ModelInfo.h"
#include "support/src/ModelSliceData.h"
#include "support/src/Units.h"
#include "support/tests/SupportModels.h"

#include <cmath>
#include <memory>

namespace fixtures {

inline qxmesh::Matrix4 moved(float x, float y, float z) {
    return qxmesh::Matrix4::translation(qxmesh::Vector3(x, y, z));
}

// The mesh record with its box on the plate.
inline support::MeshInfo placed(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                const qxmesh::Matrix4& matrix) {
    return supportmodels::place(mesh, matrix);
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

// A slice cache made by hand, for planners that only ask it questions:
// `layers` empty layers of 0.2 mm.
inline void resizeCache(support::ModelSliceData& cache, int layers) {
    cache.layerHeight = 0.2f;
    cache.polygons.assign(size_t(layers), {});
    cache.clearancePolygons.assign(size_t(layers), {});
    cache.layerBoxes.assign(size_t(layers), support::AABB2i());
    cache.sliceData.layers.assign(size_t(layers), {});
}

// A rectangular model section on layers from..to; its clearance zone is the
// section grown by `grow`.
inline void addBlock(support::ModelSliceData& cache, int from, int to, int64_t x0, int64_t y0,
                     int64_t x1, int64_t y1, int64_t grow = 0, int32_t model = 0) {
    auto append = [model](std::vector<support::ModelPolygons>& layer, const support::Path& ring) {
        support::ModelPolygons entry;
        entry.modelIndex = model;
        support::ModelSliceData::updatePathPolygons({ring}, entry.polygons);
        support::ModelSliceData::updateAABB(entry.polygons, entry.box);
        layer.push_back(entry);
    };
    for (int l = from; l <= to; ++l) {
        append(cache.polygons[size_t(l)], rect(x0, y0, x1, y1));
        append(cache.clearancePolygons[size_t(l)],
               rect(x0 - grow, y0 - grow, x1 + grow, y1 + grow));
        support::ModelData section;
        section.modelIndex = model;
        section.polygons = {rect(x0, y0, x1, y1)};
        cache.sliceData.layers[size_t(l)].models.push_back(section);
        cache.layerBoxes[size_t(l)].merge(support::IntPoint(x0, y0));
        cache.layerBoxes[size_t(l)].merge(support::IntPoint(x1, y1));
    }
}

} // namespace fixtures
