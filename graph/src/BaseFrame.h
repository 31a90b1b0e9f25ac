#pragma once

#include "graph/src/Color.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {
class Ray;
}

namespace graph {

class Scene;

// The printer's build volume in the 3-D view: the plate centred on the origin,
// x from -W/2 to W/2, y from -D/2 (front) to D/2 (back), z from 0 to H. It
// knows on which sides something sticks out of the printable area (the fences)
// and which face of the volume lies under the mouse.
class BaseFrame {
public:
    struct FramePicked {
        int face = 0; // 0 none, 1 front, 2 back, 3 left, 4 right, 5 top, 6 bottom
    };

    BaseFrame(const qxmesh::Vector3& size, Scene* scene);
    ~BaseFrame();

    void setScene(Scene* scene) { m_scene = scene; }
    Scene* scene() const { return m_scene; }
    void setFrameSize(const qxmesh::Vector3& size);
    const qxmesh::Vector3& frameSize() const { return m_size; }
    // The box the camera is fitted to.
    const qxmesh::AABB& extentAABB() const { return m_extentAABB; }
    float floorZ() const { return m_floorZ; }
    void setFrameColor(const Color& floor, const Color& frame);
    const Color& floorColor() const { return m_floorColor; }
    const Color& frameColor() const { return m_frameColor; }

    // Updates the fences from the scene and draws grid, border, outline, axes,
    // side strips, fences and the walls of the middle gap.
    void render();
    void beginRender();
    void endRender();
    // Support editing seen from above: the plate is drawn faint.
    bool isLightMode() const;

    void setFenceEnabled(bool enabled) { m_fenceEnabled = enabled; }
    bool isFenceEnabled() const { return m_fenceEnabled; }
    // Recomputes the fences for a box of everything on the plate and the
    // extruders in use; visible prime towers widen the box by their footprint.
    void updateFanceState(const qxmesh::AABB& box, bool leftUsed, bool rightUsed);
    void updateFanceStateX(const qxmesh::AABB& box, bool leftUsed, bool rightUsed);
    void updateFanceStateYZ(const qxmesh::AABB& box);
    void resetFanceState();

    bool leftFence() const { return m_leftFence; }
    bool rightFence() const { return m_rightFence; }
    bool topFence() const { return m_topFence; }
    bool bottomFence() const { return m_bottomFence; }
    bool frontFence() const { return m_frontFence; }
    bool backFence() const { return m_backFence; }
    bool separateLeftFence() const { return m_separateLeftFence; }
    bool separateRightFence() const { return m_separateRightFence; }

    // The face of the volume nearest along the ray; asks for a redraw when it changes.
    bool pointPick(FramePicked& picked, const qxmesh::Ray& ray);
    // Whether a face was highlighted.
    bool resetFramePicked();
    int pickedFace() const { return m_pickedFace; }

private:
    void renderGrid(bool light);
    void renderSideSpaces(bool light, bool leftUsed, bool rightUsed);
    void renderBorder(bool light);
    void renderAxes();
    void renderFences(bool leftUsed, bool rightUsed);
    void renderGapWalls();

    Scene* m_scene = nullptr;
    qxmesh::Vector3 m_size;
    qxmesh::AABB m_extentAABB;
    float m_floorZ = -0.05f;
    Color m_floorColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color m_frameColor{1.0f, 1.0f, 1.0f, 0.75f};
    bool m_fenceEnabled = true;
    bool m_leftFence = false;
    bool m_rightFence = false;
    bool m_topFence = false;
    bool m_bottomFence = false;
    bool m_frontFence = false;
    bool m_backFence = false;
    bool m_separateLeftFence = false;
    bool m_separateRightFence = false;
    int m_pickedFace = 0;
};

} // namespace graph
