#pragma once

#include "support/src/SupportType.h"

#include <cstdint>
#include <memory>

namespace qxmesh {
class Mesh;
}

namespace support {

// The standard solids every support is drawn with, built once for the current
// sizes in a unit frame (round shapes on the z axis from z 0 to 1, the ball
// about the origin) and shared by all supports, each placing them by a matrix.
// One instance per process (Singleton<SupportMesh>); one caller at a time.
class SupportMesh {
public:
    enum ShapeType { CYLINDER = 0, TIP = 1, BASE = 2 };

    SupportMesh() = default;
    ~SupportMesh();
    SupportMesh(const SupportMesh&) = delete;
    SupportMesh& operator=(const SupportMesh&) = delete;

    // Rebuilds the tip, post, base and ball unless every radius is within
    // 0.001 mm of the built one and the segment count is the same.
    void initialize(int32_t type, float postRadius, float tipRadius, float ballRadius,
                    float baseRadius, int32_t segments);
    // Rebuilds the line column unless its half side is within 0.001 mm.
    void initialize(float halfSide);
    bool needUpdate(float postRadius, float tipRadius, float ballRadius, float baseRadius,
                    int32_t segments) const;
    bool needUpdateCuboid(float halfSide) const;
    std::shared_ptr<qxmesh::Mesh> getData(SupportDateType type) const;
    // Releases every shape and forgets the sizes, so the next initialize builds.
    void destory();
    // Releases shapes 0 to n - 1.
    void destoryData(int n);

    std::shared_ptr<qxmesh::Mesh> createShape(ShapeType shape, bool flip) const;
    std::shared_ptr<qxmesh::Mesh> createCuboid() const;

    // How many times each kind of shape was built: lets a caller tell a kept
    // shape from a rebuilt one without comparing meshes.
    int roundBuilds() const { return m_roundBuilds; }
    int cuboidBuilds() const { return m_cuboidBuilds; }

    int32_t lastType = ST_TREE;
    int32_t segments = 0;
    float postRadius = 0.0f;
    float tipRadius = 0.0f;
    float ballRadius = 0.0f;
    float baseRadius = 0.0f;
    float angleStep = 0.0f;
    float halfSide = 0.0f;
    std::shared_ptr<qxmesh::Mesh> shapes[5];

private:
    int m_roundBuilds = 0;
    int m_cuboidBuilds = 0;
};

} // namespace support
