/*
 * Draws an Arrow in OpenGL: a line to the neck, then a cone from a GLU quadric that is created at
 * the first render and freed by the destructor. beginRender pushes the matrix, places and turns
 * the arrow and sets the active colour; endRender pops the matrix.
 */
#include "graph/src/Arrow.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace graph {

namespace {

constexpr float kConeHeight = 2.0f;
constexpr double kConeRadius = 1.0;
constexpr int kConeSlices = 16;

} // namespace

Arrow::Arrow(float length) : m_length(length) {}

Arrow::~Arrow() {
    if (m_quadric) {
        gluDeleteQuadric(m_quadric);
    }
}

void Arrow::setRotation(float x, float y, float z) {
    m_rotateX = x;
    m_rotateY = y;
    m_rotateZ = z;
}

void Arrow::render() {
    if (!m_shown) {
        return;
    }
    beginRender();
    const float neck = m_length - kConeHeight;
    glLineWidth(3.0f);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, neck);
    glEnd();
    // While gluNewQuadric yields null, the cone is skipped and creation is tried again on the next
    // render.
    if (!m_quadric) {
        m_quadric = gluNewQuadric();
    }
    if (m_quadric) {
        glTranslatef(0.0f, 0.0f, neck);
        gluCylinder(m_quadric, kConeRadius, 0.0, kConeHeight, kConeSlices, 1);
    }
    endRender();
}

void Arrow::beginRender() {
    glPushMatrix();
    glTranslatef(m_translation.x, m_translation.y, m_translation.z);
    glRotatef(m_rotateX, 1.0f, 0.0f, 0.0f);
    glRotatef(m_rotateY, 0.0f, 1.0f, 0.0f);
    glRotatef(m_rotateZ, 0.0f, 0.0f, 1.0f);
    glColor4fv(color().data());
}

void Arrow::endRender() {
    glPopMatrix();
}

} // namespace graph
