/*
 * Draws a rotation's angle marker in immediate-mode OpenGL: two spokes and an arc in the shape's
 * XY plane. The setters mark a change only when a value moves by more than the tolerance, and
 * render clears that mark, so isChanged reports edits made since the last draw.
 */
#include "graph/src/AngleShape.h"

#include <GL/gl.h>

#include <cassert>
#include <cmath>

namespace graph {

namespace {

constexpr double kTolerance = 0.001;
constexpr double kPi = 3.14159265358979323846;
// The arc between the spokes is drawn at this radius, in steps of this many degrees.
constexpr double kArcRadius = 5.0;
constexpr double kArcStep = 2.0;

double toRadians(double degrees) {
    return degrees * kPi / 180.0;
}

} // namespace

AngleShape::AngleShape(double radius, double degree) : m_radius(radius), m_degree(degree) {}

void AngleShape::setRadius(float radius) {
    assert(radius > 0 && "radius > 0");
    // This also rejects zero, negatives and NaN when assert is compiled out.
    if (!(radius > 0.0f)) {
        return;
    }
    if (std::fabs(radius - m_radius) > kTolerance) {
        m_radius = radius;
        m_changed = true;
    }
}

void AngleShape::setDegree(float degree) {
    if (std::fabs(degree - m_degree) > kTolerance) {
        m_degree = degree;
        m_changed = true;
    }
}

void AngleShape::setRotation(float x, float y, float z) {
    m_rotateX = x;
    m_rotateY = y;
    m_rotateZ = z;
}

void AngleShape::render() {
    if (!m_shown) {
        return;
    }
    beginRender();
    const double theta = toRadians(m_degree);
    glBegin(GL_LINES);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(m_radius, 0.0, 0.0);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(m_radius * std::cos(theta), m_radius * std::sin(theta), 0.0);
    glEnd();
    // The arc runs from the smaller angle to the larger one.
    const double from = m_degree <= kTolerance ? m_degree : 0.0;
    const double to = m_degree <= kTolerance ? 0.0 : m_degree;
    glBegin(GL_LINE_STRIP);
    for (double a = from; a < to; a += kArcStep) {
        glVertex3d(kArcRadius * std::cos(toRadians(a)), kArcRadius * std::sin(toRadians(a)), 0.0);
    }
    // Lands exactly on the end, which the 2-degree steps may skip.
    glVertex3d(kArcRadius * std::cos(toRadians(to)), kArcRadius * std::sin(toRadians(to)), 0.0);
    glEnd();
    endRender();
    m_changed = false;
}

void AngleShape::beginRender() {
    // The saved bits cover the enables, line width and colour changed below, and endRender
    // restores them.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glLineWidth(3.0f);
    glColor4fv(m_color.data());
    // Vertices are turned about Z, then Y, then X, then moved.
    glTranslatef(m_translation.x, m_translation.y, m_translation.z);
    glRotatef(m_rotateX, 1.0f, 0.0f, 0.0f);
    glRotatef(m_rotateY, 0.0f, 1.0f, 0.0f);
    glRotatef(m_rotateZ, 0.0f, 0.0f, 1.0f);
}

void AngleShape::endRender() {
    glPopMatrix();
    glPopAttrib();
}

} // namespace graph
