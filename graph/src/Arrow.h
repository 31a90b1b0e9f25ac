#pragma once

#include "graph/src/Color.h"
#include "qxmesh/src/base/Vector3.h"

struct GLUquadric;

namespace graph {

// One arrow along its local +z, from the origin to its length: a line to
// two short of the tip, then a cone of base radius 1 and height 2. An arrow
// shorter than 2 draws its line backwards and its cone from below the origin.
class Arrow {
public:
    explicit Arrow(float length = 1.0f);
    ~Arrow();
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    void render();
    void beginRender();
    void endRender();

    void setLength(float length) { m_length = length; }
    float length() const { return m_length; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void setTranslation(const qxmesh::Vector3& translation) { m_translation = translation; }
    // Turns about X, then Y, then Z, degrees.
    void setRotation(float x, float y, float z);
    qxmesh::Vector3 rotation() const { return qxmesh::Vector3(m_rotateX, m_rotateY, m_rotateZ); }
    void setFirstColor(const Color& color) { m_firstColor = color; }
    void setSecondColor(const Color& color) { m_secondColor = color; }
    void useSecondColor(bool use) { m_useSecondColor = use; }
    const Color& color() const { return m_useSecondColor ? m_secondColor : m_firstColor; }

private:
    bool m_shown = true;
    bool m_useSecondColor = false;
    float m_length;
    qxmesh::Vector3 m_translation;
    float m_rotateX = 0.0f;
    float m_rotateY = 0.0f;
    float m_rotateZ = 0.0f;
    Color m_firstColor;
    Color m_secondColor;
    Color m_thirdColor;
    GLUquadric* m_quadric = nullptr; // made at the first drawing
};

} // namespace graph
