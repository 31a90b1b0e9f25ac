#pragma once

#include "graph/src/Color.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

// The arc that shows how far a rotation has turned: two spokes from the
// centre, one along +x and one at the sweep angle, joined by an arc, drawn
// as lines in its own XY plane after its translation and its turns about X,
// Y and Z (degrees).
class AngleShape {
public:
    AngleShape(double radius, double degree);

    void render();
    void beginRender();
    void endRender();

    // Precondition: a positive radius. Changes within 0.001 are ignored.
    void setRadius(float radius);
    double radius() const { return m_radius; }
    // The sweep, degrees; changes within 0.001 are ignored.
    void setDegree(float degree);
    double degree() const { return m_degree; }
    bool isChanged() const { return m_changed; }

    void show() { m_shown = true; }
    void hide() { m_shown = false; }
    bool isShown() const { return m_shown; }
    void setTranslation(const qxmesh::Vector3& translation) { m_translation = translation; }
    void setRotation(float x, float y, float z);
    qxmesh::Vector3 rotation() const { return qxmesh::Vector3(m_rotateX, m_rotateY, m_rotateZ); }
    void setColor(const Color& color) { m_color = color; }
    const Color& color() const { return m_color; }

private:
    double m_radius;
    double m_degree;
    bool m_shown = true;
    bool m_changed = false;
    qxmesh::Vector3 m_translation;
    float m_rotateX = 0.0f;
    float m_rotateY = 0.0f;
    float m_rotateZ = 0.0f;
    Color m_color;
};

} // namespace graph
