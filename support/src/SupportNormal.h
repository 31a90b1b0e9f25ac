#pragma once

#include "qxmesh/src/base/Vector3.h"
#include "support/src/SupportPath.h"

#include <memory>
#include <vector>

namespace qxmesh {
class Mesh;
}

namespace support {

struct ModelInfo;
struct SupportParam;

// Fits each support tip to its model's surface before pillars are built:
// looks along the vertical through the tip, moves the tip onto the lowest
// crossing within a band around its height and takes that face's normal, in
// plate space, as the path's normal. Only mesh models have faces; paths of
// contour models keep theirs.
//
// Cost: faces are binned once per model on a grid in x and y, so a tip tests
// only the faces whose box covers its x and y.
class SupportNormal {
public:
    int generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& models,
                           const SupportParam& param) const;

    // The faces of one model on the plate, binned by x and y.
    class FaceGrid;
    // The lowest crossing of the vertical line through origin with a face that
    // reaches into [origin.z - range, origin.z + range]; the first face in
    // index order on ties. The normal is the face's stored (model-space) one.
    static bool pointPick(const qxmesh::Vector3& origin, const FaceGrid& grid, float range,
                          qxmesh::Vector3& point, qxmesh::Vector3& normal);
};

class SupportNormal::FaceGrid {
public:
    FaceGrid(const std::shared_ptr<qxmesh::Mesh>& mesh, std::vector<qxmesh::Vector3> world);
    const std::vector<uint32_t>* cellAt(float x, float y) const;

    std::shared_ptr<qxmesh::Mesh> mesh;
    std::vector<qxmesh::Vector3> world; // the vertices on the plate

private:
    float m_x0 = 0, m_y0 = 0, m_cell = 1;
    int m_nx = 0, m_ny = 0;
    std::vector<std::vector<uint32_t>> m_cells; // face indices, ascending
};

} // namespace support
