/*
 * Shows where a move goes as up to six coloured arrows, one for each signed axis direction, drawn
 * from a position. The arrows are turned and coloured once at construction. A new offset only
 * marks them outdated, and render rebuilds their lengths and visibility first. It then draws them
 * between beginRender and endRender, which save and restore the matrix and GL state.
 */
#include "graph/src/AxisArrow.h"

#include <GL/gl.h>

#include <cmath>

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;

// Turns (about X, Y, Z, degrees) that point an arrow's local +z along its axis.
const float kTurns[AxisArrow::COUNT][3] = {
    {0.0f, 90.0f, 0.0f},  {0.0f, -90.0f, 0.0f}, // x+, x-
    {-90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f},  // y+, y-
    {0.0f, 0.0f, 0.0f},   {180.0f, 0.0f, 0.0f}, // z+, z-
};

} // namespace

AxisArrow::AxisArrow(const qxmesh::Vector3& offset, const qxmesh::Vector3& position)
    : m_position(position),
      m_offset(offset), m_axisColors{Color(1.0f, 0.0f, 0.0f), Color(0.0f, 1.0f, 0.0f),
                                     Color(0.0f, 0.0f, 1.0f)} {
    initArrows();
}

void AxisArrow::initArrows() {
    for (int i = 0; i < COUNT; ++i) {
        m_arrows[i].setRotation(kTurns[i][0], kTurns[i][1], kTurns[i][2]);
        // i / 2 maps an arrow to its axis: X_PLUS and X_MINUS (0, 1) take colour 0, red; Z_PLUS
        // and Z_MINUS (4, 5) take colour 2, blue.
        m_arrows[i].setFirstColor(m_axisColors[i / 2]);
        m_arrows[i].useSecondColor(false);
    }
}

void AxisArrow::setOffset(const qxmesh::Vector3& offset) {
    m_offset = offset;
    m_outdated = true;
}

void AxisArrow::updateArrows() {
    // Every arrow is hidden first, so an arrow whose component has since dropped within tolerance
    // does not stay shown.
    for (auto& arrow : m_arrows) {
        arrow.setShown(false);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float v = m_offset[axis];
        if (v > kTolerance || v < -kTolerance) {
            // Index is 2 * axis, plus 1 for a negative component: an offset y of -3 gives index 3,
            // Y_MINUS, with length 3.
            Arrow& arrow = m_arrows[2 * axis + (v > 0.0f ? 0 : 1)];
            arrow.setLength(std::fabs(v));
            arrow.setShown(true);
        }
    }
    m_outdated = false;
}

void AxisArrow::render() {
    if (!m_shown) {
        return;
    }
    if (m_outdated) {
        updateArrows();
    }
    beginRender();
    for (auto& arrow : m_arrows) {
        arrow.render();
    }
    endRender();
}

void AxisArrow::beginRender() {
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glLineWidth(2.0f);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glTranslatef(m_position.x, m_position.y, m_position.z);
}

void AxisArrow::endRender() {
    glPopAttrib();
    glPopMatrix();
}

} // namespace graph
