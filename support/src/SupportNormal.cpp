/*
 * Snaps support tips onto mesh surfaces and records the surface normal at each tip.
 * generatePathNormal transforms each mesh's vertices to plate space, bins its faces into a
 * FaceGrid and builds one normal matrix per model. For every path it then casts an upward vertical
 * ray from below the tip through pointPick, which tests only the faces listed in the grid cell
 * under the tip. Grids and matrices follow the order of models.meshes, and a path's modelIndex
 * selects both.
 */
#include "support/src/SupportNormal.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Ray.h"
#include "support/src/GenerationStop.h"
#include "support/src/ModelInfo.h"
#include "support/src/SupportParam.h"
#include "support/src/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace support {

namespace {

// Normals turn with the inverse transpose of the model's linear part, which
// stays right under a non-uniform scale; for rotations, uniform scales and
// mirrors it equals the orthonormal part, and the result is normalised.
qxmesh::Matrix3 normalMatrix(const qxmesh::Matrix4& matrix) {
    // For an affine matrix the upper-left 3x3 of the 4x4 inverse is the inverse of the linear
    // part, so translation drops out.
    return matrix.inverse().extract3x3Matrix().transpose();
}

} // namespace

// Covers the x-y rectangle of the plate-space vertices with square cells and lists in each cell
// every face whose x-y box overlaps it; faces are visited in index order, so each list ascends.
// With no mesh, faces or vertices, m_cells stays empty and cellAt returns null.
SupportNormal::FaceGrid::FaceGrid(const std::shared_ptr<qxmesh::Mesh>& mesh_,
                                  std::vector<qxmesh::Vector3> world_)
    : mesh(mesh_), world(std::move(world_)) {
    const size_t faces = mesh ? mesh->indices.size() / 3 : 0;
    if (faces == 0 || world.empty())
        return;
    float x1 = -std::numeric_limits<float>::max(), y1 = x1;
    m_x0 = m_y0 = std::numeric_limits<float>::max();
    for (const qxmesh::Vector3& v : world) {
        m_x0 = std::min(m_x0, v.x), x1 = std::max(x1, v.x);
        m_y0 = std::min(m_y0, v.y), y1 = std::max(y1, v.y);
    }
    // About two faces per cell on average.
    const float area = std::max(1e-6f, (x1 - m_x0) * (y1 - m_y0));
    // A 100 by 50 mm model with 10000 faces gives sqrt(5000 * 2 / 10000) = 1 mm, so 101 by 51
    // cells.
    m_cell = std::max(1e-3f, std::sqrt(area * 2.0f / float(faces)));
    m_nx = std::min(4096, int((x1 - m_x0) / m_cell) + 1);
    m_ny = std::min(4096, int((y1 - m_y0) / m_cell) + 1);
    // Recomputed so the cells span the range even when a count was capped at 4096, with the
    // largest x and y inside the last cell; in the example the cell becomes about 0.9902 mm and x
    // = 100 falls in cell 100.
    m_cell = std::max((x1 - m_x0) / float(m_nx), (y1 - m_y0) / float(m_ny)) * 1.0001f + 1e-6f;
    m_cells.resize(size_t(m_nx) * size_t(m_ny));
    for (uint32_t f = 0; f < faces; ++f) {
        if (f % kItemsPerStopCheck == 0)
            checkStop();
        const uint32_t* idx = &mesh->indices[3 * size_t(f)];
        if (idx[0] >= world.size() || idx[1] >= world.size() || idx[2] >= world.size())
            continue;
        const qxmesh::Vector3 &a = world[idx[0]], &b = world[idx[1]], &c = world[idx[2]];
        const int i0 = int((std::min({a.x, b.x, c.x}) - m_x0) / m_cell);
        const int i1 = int((std::max({a.x, b.x, c.x}) - m_x0) / m_cell);
        const int j0 = int((std::min({a.y, b.y, c.y}) - m_y0) / m_cell);
        const int j1 = int((std::max({a.y, b.y, c.y}) - m_y0) / m_cell);
        for (int j = std::max(0, j0); j <= std::min(m_ny - 1, j1); ++j)
            for (int i = std::max(0, i0); i <= std::min(m_nx - 1, i1); ++i)
                m_cells[size_t(j) * size_t(m_nx) + size_t(i)].push_back(f);
    }
}

const std::vector<uint32_t>* SupportNormal::FaceGrid::cellAt(float x, float y) const {
    // The negated tests also reject NaN.
    if (m_cells.empty() || !(x >= m_x0) || !(y >= m_y0))
        return nullptr;
    const int i = int((x - m_x0) / m_cell), j = int((y - m_y0) / m_cell);
    if (i >= m_nx || j >= m_ny)
        return nullptr;
    return &m_cells[size_t(j) * size_t(m_nx) + size_t(i)];
}

int SupportNormal::generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& models,
                                      const SupportParam& param) const {
    if (models.meshes.empty())
        return 0;
    std::vector<FaceGrid> grids;
    std::vector<qxmesh::Matrix3> normals;
    grids.reserve(models.meshes.size());
    for (const MeshInfo& record : models.meshes) {
        std::vector<qxmesh::Vector3> world;
        if (record.mesh) {
            world.reserve(record.mesh->vertices.size());
            for (const qxmesh::Vector3& v : record.mesh->vertices)
                world.push_back(record.matrix * v);
        }
        grids.emplace_back(record.mesh, std::move(world));
        normals.push_back(normalMatrix(record.matrix));
    }
    // Ten layers on each side of the tip: with 0.2 mm layers, 2 mm below and 2 mm above.
    const float range = 10.0f * param.layerHeight;
    for (SupportPath& path : paths) {
        checkStop();
        // Paths whose modelIndex does not index models.meshes keep their tip and normal.
        if (path.points.empty() || path.modelIndex < 0 ||
            size_t(path.modelIndex) >= models.meshes.size())
            continue;
        SupportPoint& tip = path.points.front();
        const qxmesh::Vector3 origin(float(tip.x) / 1000.0f, float(tip.y) / 1000.0f,
                                     float(tip.layer) * param.layerHeight);
        qxmesh::Vector3 hit, face;
        if (!pointPick(origin, grids[size_t(path.modelIndex)], range, hit, face))
            continue;
        // Only the tip's x and y are rewritten; its layer stays.
        tip.x = mmToMicrons(hit.x);
        tip.y = mmToMicrons(hit.y);
        // The picked face normal is in model space, so it is turned by the normal matrix and
        // normalised.
        qxmesh::Vector3 n = normals[size_t(path.modelIndex)] * face;
        n.normalise();
        path.normal = n;
    }
    return 0;
}

bool SupportNormal::pointPick(const qxmesh::Vector3& origin, const FaceGrid& grid, float range,
                              qxmesh::Vector3& point, qxmesh::Vector3& normal) {
    if (!grid.mesh || grid.mesh->indices.size() < 3)
        return false;
    const std::vector<uint32_t>* cell = grid.cellAt(origin.x, origin.y);
    if (!cell)
        return false;
    const float zLow = origin.z - range, zHigh = origin.z + range;
    // Starting at the band's bottom and pointing up, the ray distance grows with height, so the
    // smallest distance is the lowest crossing.
    const qxmesh::Ray ray(qxmesh::Vector3(origin.x, origin.y, zLow), qxmesh::Vector3(0, 0, 1));
    float best = std::numeric_limits<float>::max();
    bool found = false;
    const std::vector<uint32_t>& indices = grid.mesh->indices;
    for (uint32_t f : *cell) {
        const qxmesh::Vector3& a = grid.world[indices[3 * size_t(f)]];
        const qxmesh::Vector3& b = grid.world[indices[3 * size_t(f) + 1]];
        const qxmesh::Vector3& c = grid.world[indices[3 * size_t(f) + 2]];
        if ((a.z < zLow && b.z < zLow && c.z < zLow) || (a.z > zHigh && b.z > zHigh && c.z > zHigh))
            continue;
        const std::pair<bool, float> r = qxmesh::Math::intersects(ray, a, b, c);
        // The strict comparison keeps the first face on equal distances and also rejects NaN.
        if (!r.first || !(r.second < best))
            continue;
        best = r.second;
        point = ray.getPoint(r.second);
        // A stored normal is indexed by face; without one the normal is computed from the
        // model-space vertices, so both stay in model space.
        normal = f < grid.mesh->normals.size()
                     ? grid.mesh->normals[f]
                     : qxmesh::Math::calculateFaceNormal(
                           grid.mesh->vertices[indices[3 * size_t(f)]],
                           grid.mesh->vertices[indices[3 * size_t(f) + 1]],
                           grid.mesh->vertices[indices[3 * size_t(f) + 2]]);
        found = true;
    }
    return found;
}

} // namespace support
