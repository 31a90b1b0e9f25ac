/*
 * Holds a triangle with a visibility flag and a mesh model, and draws it as a red outline in
 * immediate-mode OpenGL; render wraps the three vertices in beginRender and endRender, which save
 * and restore the matrix and all attributes so this line style does not leak into later drawing.
 */
#include "graph/src/VisualTriangle.h"

#include <GL/gl.h>

namespace graph {

VisualTriangle::VisualTriangle(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1,
                               const qxmesh::Vector3& p2)
    : qxmesh::Triangle(p0, p1, p2) {}

VisualTriangle::VisualTriangle(const qxmesh::Vector3& normal_, const qxmesh::Vector3& p0,
                               const qxmesh::Vector3& p1, const qxmesh::Vector3& p2)
    : qxmesh::Triangle(normal_, p0, p1, p2) {}

VisualTriangle::VisualTriangle(const qxmesh::Triangle& triangle) : qxmesh::Triangle(triangle) {}

// Takes the given normal as it is, unlike the three-point overload, which derives it.
void VisualTriangle::setTriangle(const qxmesh::Triangle& triangle) {
    normal = triangle.normal;
    for (int i = 0; i < 3; ++i) {
        vertices[i] = triangle.vertices[i];
    }
}

void VisualTriangle::setTriangle(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1,
                                 const qxmesh::Vector3& p2) {
    vertices[0] = p0;
    vertices[1] = p1;
    vertices[2] = p2;
    calculateNormal();
}

void VisualTriangle::render() {
    if (!m_visible) {
        return;
    }
    beginRender();
    glBegin(GL_LINE_LOOP);
    for (const auto& v : vertices) {
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    endRender();
}

void VisualTriangle::beginRender() {
    glPushMatrix();
    // Pushing all attribute bits lets endRender undo the lighting, line width and colour changes
    // with one pop.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glLineWidth(1.5f);
    glColor3f(1.0f, 0.0f, 0.0f);
}

void VisualTriangle::endRender() {
    glPopMatrix();
    glPopAttrib();
}

} // namespace graph
