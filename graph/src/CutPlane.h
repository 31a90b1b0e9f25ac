#pragma once

#include "graph/src/RenderMesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {
class Ray;
}

namespace graph {

class PickInfo;
class Scene;

// The visible plane of the cut tool: a thin round disc lying in the cut
// plane, large enough to cross the models being cut, drawn in translucent red
// (brighter while the mouse holds it) and hit by the scene's point pick so
// that it can be dragged. The edit manager owns, places and sizes it; the
// scene it is attached to draws it in model editing. Every visible change
// asks that scene for a redraw of the cut plane.
class CutPlane {
public:
    CutPlane();
    CutPlane(const qxmesh::Vector3& normal, float d);

    void setScene(Scene* scene) { m_scene = scene; }
    Scene* scene() const { return m_scene; }

    void show();
    void hide();
    bool isShown() const { return m_shown; }
    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }
    bool isDrawn() const { return m_drawn; }

    // Moves the plane. A normal of zero length (a drawn line of no length)
    // or a value that is not finite is refused: false, nothing changes.
    bool update(const qxmesh::Plane& plane);
    bool update(const qxmesh::Vector3& normal, float d);
    const qxmesh::Plane& plane() const { return m_plane; }

    // Sizes the disc to reach 5 mm beyond the box's corners (radius at least
    // 5) and centres it on the box. A box that holds nothing (the invalid box
    // of an empty selection) or is not finite is refused: false, nothing changes.
    bool setCutAABB(const qxmesh::AABB& box);
    float discRadius() const { return m_radius; }
    const qxmesh::Vector3& boxCenter() const { return m_boxCenter; }
    const RenderMesh& disc() const { return m_disc; }

    void needRerender();
    // Marks the placement for recomputation and asks for a redraw.
    void needUpdate();

    void render();
    // False, changing nothing, without a disc mesh.
    bool beginRender();
    void endRender();
    void updateTransform() const;
    // The disc's placement in the scene (recomputed when outdated).
    const qxmesh::Matrix4& transform() const;

    // Hit test of the disc: the distance along the ray and the point and
    // normal of the hit, in scene coordinates. Nothing else of `info` changes.
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray) const;

private:
    bool m_shown = false;
    mutable bool m_transformOutdated = true;
    bool m_drawn = true;
    bool m_picked = false;
    qxmesh::Plane m_plane;
    float m_radius = 1.0f;
    qxmesh::Vector3 m_boxCenter;
    RenderMesh m_disc;
    mutable qxmesh::Matrix4 m_transform = qxmesh::Matrix4::identity;
    Scene* m_scene = nullptr; // attached, not owned
};

} // namespace graph
