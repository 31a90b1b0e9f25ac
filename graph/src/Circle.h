#pragma once

#include "graph/src/Color.h"
#include "graph/src/RenderMesh.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {
class Ray;
}

namespace graph {

// One rotation ring: a torus lying in its own XY plane, turned into place by
// its orientation (a rotation vector: the direction is the axis, the length
// the angle in degrees). It keeps the matrices it was last drawn with, so
// that a viewport point can be turned into an angle on it.
class Circle {
public:
    Circle(float radius, float tubeRadius, const qxmesh::Vector3& orientation, const Color& color);

    void render();
    void beginRender();
    void renderMesh();
    void endRender();
    // The torus, made again when the radius or tube radius changed.
    const RenderMesh& circleMesh();

    // A change within 0.001 keeps the torus already made.
    void setRadius(float radius);
    float radius() const { return m_radius; }
    void setSize(float tubeRadius);
    float size() const { return m_tubeRadius; }
    void setOrientation(const qxmesh::Vector3& orientation) { m_orientation = orientation; }
    const qxmesh::Vector3& orientation() const { return m_orientation; }
    void setColor(const Color& color) { m_color = color; }
    const Color& color() const { return m_color; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

    // The point of the ring's plane under the viewport point, pushed out to
    // the ring, in the ring's own coordinates. False when it cannot be read:
    // the ring was never drawn, or is seen edge-on, so that the view ray
    // runs within its plane.
    bool getIntersectPointOnPlane(const qxmesh::Vector2& point, qxmesh::Vector3& out) const;
    // That point's angle on the ring (degrees) and the point turned into the
    // scene's axes, relative to the ring's centre. False as above; the
    // outputs are then untouched.
    bool getIntersectPointAndDegree(const qxmesh::Vector2& point, qxmesh::Vector3& onRing,
                                    float& angle) const;
    // The angle of a point of the ring's plane: 0 on +x, counter-clockwise,
    // straight up 90 and straight down -90, other points below the x axis
    // 180 to 360.
    static float getDegreeValue(const qxmesh::Vector3& point);

    // Hit test of the torus with a ray in the coordinates the ring is drawn
    // in (before its own turn); the distance from the ray's origin.
    bool pointPick(const qxmesh::Ray& ray, float& distance);

private:
    qxmesh::Matrix3 turn() const;

    float m_radius;
    float m_tubeRadius;
    qxmesh::Vector3 m_orientation;
    Color m_color;
    bool m_shown = true;
    bool m_meshOutdated = true;
    bool m_drawn = false; // the kept matrices are those of a drawing
    double m_modelView[16] = {};
    double m_projection[16] = {};
    int m_viewport[4] = {};
    RenderMesh m_mesh;
};

} // namespace graph
