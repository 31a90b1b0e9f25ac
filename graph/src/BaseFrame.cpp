/*
 * Draws the build volume and its warnings. On each render it finds the extruders in use, from the
 * models or from the G-code preview. It then recomputes the fence flags against the scene's
 * bounding box, widened by any visible prime towers. Last, it draws the grid, side strips, border,
 * axes, fences and gap walls between beginRender and endRender. The fence flags set by
 * updateFanceState are the state that renderFences and renderGapWalls read. pointPick intersects a
 * ray with the volume's faces and asks the scene for a redraw when the hit face changes.
 */
#include "graph/src/BaseFrame.h"

#include "graph/src/GcodeModel.h"

#include "graph/src/ExtruderType.h"
#include "graph/src/Model.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace graph {

namespace {

// Boxes may exceed the plate by this much in x and y, and in z by twice that.
constexpr float kSideTolerance = 0.0025f;
constexpr float kHeightTolerance = 0.005f;

// The camera box is a square of half-width 1.75 times the size's diagonal, from z 0 up to the
// height: size (200, 200, 100) has diagonal 300, so x and y run from -525 to 525.
qxmesh::AABB extentOf(const qxmesh::Vector3& size) {
    const float r = 1.75f * size.length();
    return qxmesh::AABB(qxmesh::Vector3(-r, -r, 0.0f), qxmesh::Vector3(r, r, size.z));
}

} // namespace

BaseFrame::BaseFrame(const qxmesh::Vector3& size, Scene* scene)
    : m_scene(scene), m_size(size), m_extentAABB(extentOf(size)) {
    // Puts the fence flags in their start state through the same path render uses.
    updateFanceState(qxmesh::AABB(), false, false);
}

BaseFrame::~BaseFrame() = default;

void BaseFrame::setFrameSize(const qxmesh::Vector3& size) {
    m_size = size;
    m_extentAABB = extentOf(size);
}

void BaseFrame::resetFanceState() {
    m_leftFence = m_rightFence = m_topFence = m_bottomFence = false;
    m_frontFence = m_backFence = m_separateLeftFence = m_separateRightFence = false;
}

void BaseFrame::updateFanceState(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) {
    // Flags are cleared before the enabled check, so with fences disabled every flag reads false.
    resetFanceState();
    if (!m_fenceEnabled) {
        return;
    }
    qxmesh::AABB all = box;
    if (m_scene) {
        for (ExtruderType e : {ET_LEFT, ET_RIGHT}) {
            const auto tower = m_scene->primeTower(e);
            if (tower && tower->isVisible()) {
                // A tower's footprint is a square of the larger of its size and base size, laid at
                // z 0, so merging it can only widen the box in x and y or pull its bottom to 0.
                const float half = 0.5f * std::max(tower->size(), tower->baseSize());
                const qxmesh::Vector2 p = tower->position();
                all.merge(qxmesh::AABB(qxmesh::Vector3(p.x - half, p.y - half, 0.0f),
                                       qxmesh::Vector3(p.x + half, p.y + half, 0.0f)));
            }
        }
    }
    updateFanceStateX(all, leftUsed, rightUsed);
    updateFanceStateYZ(all);
}

void BaseFrame::updateFanceStateX(const qxmesh::AABB& box, bool leftUsed, bool rightUsed) {
    const float w = m_size.x;
    // Without a scene the mode is FM_NORMAL, so the ditto branch below, which dereferences
    // m_scene, is reached only with a scene.
    const FrameMode mode = m_scene ? m_scene->frameMode() : FM_NORMAL;
    if (mode == FM_NORMAL) {
        const float s = m_scene ? m_scene->extruderSideSpace() : 0.0f;
        // The right extruder in use reserves the side space at the left edge, and the left
        // extruder reserves it at the right edge. Example: width 300, space 20, right extruder
        // used: the left limit is -130, so a box starting at -131 gives -131 + 130 = -1 < -0.0025
        // and sets the left fence.
        const float a = rightUsed ? s : 0.0f;
        const float b = leftUsed ? s : 0.0f;
        m_leftFence = box.min.x - (a - 0.5f * w) < -kSideTolerance;
        m_rightFence = box.max.x - (0.5f * w - b) > kSideTolerance;
        return;
    }
    // Each copy has a quarter of what is left beside the gap on either side of
    // its centre; the second copy is printed mirrored in mirror mode.
    const float h = (w - m_scene->dittoMidSpace()) * 0.25f;
    // Example: width 300, gap 20, gives h = 70. A box reaching x = 75 sets the right fence, plus
    // the separate-left fence in duplicate mode or the left fence in mirror mode.
    if (box.max.x - h > kSideTolerance) {
        m_rightFence = true;
        (mode == FM_DUPLICATE ? m_separateLeftFence : m_leftFence) = true;
    }
    if (box.min.x + h < -kSideTolerance) {
        m_separateRightFence = true;
        (mode == FM_DUPLICATE ? m_leftFence : m_separateLeftFence) = true;
    }
}

void BaseFrame::updateFanceStateYZ(const qxmesh::AABB& box) {
    const float halfDepth = 0.5f * m_size.y;
    // Front is -y and back is +y. Bottom and top use the looser height tolerance.
    m_frontFence = box.min.y + halfDepth < -kSideTolerance;
    m_backFence = box.max.y - halfDepth > kSideTolerance;
    m_bottomFence = box.min.z < -kHeightTolerance;
    m_topFence = box.max.z - m_size.z > kHeightTolerance;
}

void BaseFrame::setFrameColor(const Color& floor, const Color& frame) {
    m_floorColor = floor;
    m_frameColor = frame;
}

bool BaseFrame::isLightMode() const {
    if (!m_scene || m_scene->renderMode() != RM_SUPPORT_EDIT) {
        return false;
    }
    // Takes the plate's up axis into eye space.
    const qxmesh::Vector3 n =
        PublicFunc::getNormalMatrix(m_scene->viewMatrix()) * qxmesh::Vector3::unitZ;
    // Light mode needs that axis to have positive eye y, and its cross product with eye +y to stay
    // below 0.99 in length.
    return n.y > 0.0f && n.crossProduct(qxmesh::Vector3::unitY).length() < 0.99f;
}

void BaseFrame::beginRender() {
    glPushMatrix();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT);
    glDepthMask(GL_FALSE); // stays off for what the pass draws after the frame
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BaseFrame::endRender() {
    glPopAttrib();
    glPopMatrix();
}

namespace {

// Emits the four corners of an axis-aligned rectangle at height z. It must be called between
// glBegin(GL_QUADS) and glEnd.
void quad(float x0, float y0, float x1, float y1, float z) {
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
}

void color(const Color& c, float alpha) {
    glColor4f(c.r, c.g, c.b, alpha);
}

} // namespace

void BaseFrame::render() {
    // Both flags stay false without a scene. They feed the fence update as well as the side strips
    // and the fence positions.
    bool leftUsed = false, rightUsed = false;
    if (m_scene) {
        // In G-code preview the extruders in use are those the G-code
        // consumes filament on; the preview model gives them.
        if (m_scene->renderMode() != RM_GCODE_PREVIEW) {
            PublicFunc::getNestExtruerFlags(m_scene->getModels(), leftUsed, rightUsed);
        } else if (const GcodeModel* gcode = m_scene->gcodeModel()) {
            leftUsed = gcode->usesExtruder(ET_LEFT);
            rightUsed = gcode->usesExtruder(ET_RIGHT);
        }
        // Without a scene the fence flags keep whatever the last update left.
        updateFanceState(m_scene->getBoundingBox(true), leftUsed, rightUsed);
    }
    const bool light = isLightMode();
    beginRender();
    renderGrid(light);
    renderSideSpaces(light, leftUsed, rightUsed);
    renderBorder(light);
    renderAxes();
    renderFences(leftUsed, rightUsed);
    renderGapWalls();
    endRender();
}

void BaseFrame::renderGrid(bool light) {
    const float w = m_size.x, d = m_size.y;
    // In light mode the grid runs to the plate edge. Otherwise it stops 5% of the width inside,
    // where renderBorder fills solid strips. Example: width 300 gives margin 15, half-width 135,
    // and lines at 0, 10, ... 130 on each side.
    const float m = light ? 0.0f : 0.05f * w;
    const float hw = 0.5f * w - m, hd = 0.5f * d - m;
    color(m_floorColor, light ? 0.1f : 0.75f);
    glBegin(GL_QUADS);
    // The centre lines are drawn for +0 and -0 alike.
    for (float e = 0.0f; e < hw; e += 10.0f) {
        // Each grid line is a quad 0.6 wide running the full depth plus 0.3 at each end.
        quad(e - 0.3f, -hd - 0.3f, e + 0.3f, hd + 0.3f, m_floorZ);
        quad(-e - 0.3f, -hd - 0.3f, -e + 0.3f, hd + 0.3f, m_floorZ);
    }
    for (float e = 0.0f; e < hd; e += 10.0f) {
        quad(-hw - 0.3f, e - 0.3f, hw + 0.3f, e + 0.3f, m_floorZ);
        quad(-hw - 0.3f, -e - 0.3f, hw + 0.3f, -e + 0.3f, m_floorZ);
    }
    glEnd();
}

void BaseFrame::renderSideSpaces(bool light, bool leftUsed, bool rightUsed) {
    const float s = m_scene ? m_scene->extruderSideSpace() : 0.0f;
    // Nothing is drawn for a side space under 0.01, which includes the no-scene case.
    if (s < 0.01f) {
        return;
    }
    const float hw = 0.5f * m_size.x, hd = 0.5f * m_size.y;
    glColor4f(1.0f, 0.0f, 0.0f, light ? 0.05f : 0.25f);
    glBegin(GL_QUADS);
    // Matches the limits in updateFanceStateX: the left extruder in use marks a strip at the +x
    // edge, and the right extruder one at the -x edge.
    if (leftUsed) {
        quad(hw - s, -hd, hw, hd, m_floorZ);
    }
    if (rightUsed) {
        quad(-hw, -hd, -hw + s, hd, m_floorZ);
    }
    glEnd();
}

void BaseFrame::renderBorder(bool light) {
    const float w = m_size.x, d = m_size.y, h = m_size.z;
    glPushMatrix();
    // Moves the origin to the front-left corner, so the vertices below run from 0 to w and 0 to d.
    glTranslatef(-0.5f * w, -0.5f * d, 0.0f);
    glLineWidth(1.0f);
    color(m_frameColor, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex3f(0, 0, h);
    glVertex3f(w, 0, h);
    glVertex3f(w, d, h);
    glVertex3f(0, d, h);
    glEnd();
    glBegin(GL_LINES);
    for (const float x : {0.0f, w}) {
        for (const float y : {0.0f, d}) {
            glVertex3f(x, y, m_floorZ);
            glVertex3f(x, y, h);
        }
    }
    glEnd();
    color(m_floorColor, light ? 0.4f : 0.5f);
    if (light) {
        glBegin(GL_LINE_LOOP);
        glVertex3f(0, 0, m_floorZ);
        glVertex3f(w, 0, m_floorZ);
        glVertex3f(w, d, m_floorZ);
        glVertex3f(0, d, m_floorZ);
        glEnd();
    } else {
        // Example: width 300 gives strips 15 wide and a triangle of half-width 11.25. The front
        // and back strips run between the side strips so the corners do not overlap. The triangle
        // points out past the front edge, to -y.
        const float m = 0.05f * w;
        const float t = 0.75f * m;
        glBegin(GL_QUADS);
        quad(m, 0, w - m, m, m_floorZ);
        quad(w - m, 0, w, d, m_floorZ);
        quad(m, d - m, w - m, d, m_floorZ);
        quad(0, 0, m, d, m_floorZ);
        glEnd();
        glBegin(GL_TRIANGLES); // marks the front edge
        glVertex3f(0.5f * w - t, 0, m_floorZ);
        glVertex3f(0.5f * w + t, 0, m_floorZ);
        glVertex3f(0.5f * w, -t, m_floorZ);
        glEnd();
    }
    glPopMatrix();
}

void BaseFrame::renderAxes() {
    // The axes are 5% of the volume's diagonal long and start 3.82 in from the front-left corner,
    // 1 above the plate.
    const float l = 0.05f * m_size.length();
    glPushMatrix();
    glTranslatef(3.82f - 0.5f * m_size.x, 3.82f - 0.5f * m_size.y, 1.0f);
    glBegin(GL_LINES);
    glColor3f(1, 0, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(l, 0, 0);
    glColor3f(0, 1, 0);
    glVertex3f(0, 0, 0);
    glVertex3f(0, l, 0);
    glColor3f(0, 0, 1);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, l);
    glEnd();
    // The letters face the viewer: drawn under the view's inverse rotation.
    qxmesh::Matrix4 facing = m_scene ? m_scene->viewMatrix().inverse() : qxmesh::Matrix4::identity;
    // Clears the last entry of the first three rows before the matrix is multiplied in at each
    // letter's place.
    facing[0][3] = facing[1][3] = facing[2][3] = 0.0f;
    double glmat[16];
    PublicFunc::toGLMatrix(facing, glmat);
    struct Letter {
        float r, g, b;
        qxmesh::Vector3 at;
        std::vector<float> lines; // x, z pairs of segment ends
    };
    const Letter letters[3] = {
        {1, 0, 0, {l + 1, 0, 0}, {-0.8f, 1, 0.8f, -1, 0.8f, 1, -0.8f, -1}},
        {0, 1, 0, {0, l + 1, 0}, {-0.8f, 1, 0, 0, 0.8f, 1, -0.8f, -1}},
        {0, 0, 1, {0, 0, l + 2}, {-0.8f, 1, 0.8f, 1, 0.8f, 1, -0.8f, -1, -0.8f, -1, 0.8f, -1}},
    };
    for (const auto& letter : letters) {
        glPushMatrix();
        glTranslatef(letter.at.x, letter.at.y, letter.at.z);
        glMultMatrixd(glmat);
        glColor3f(letter.r, letter.g, letter.b);
        glBegin(GL_LINES);
        // One vertex per x, z pair; GL_LINES joins vertices two by two. So X's 8 numbers give 2
        // segments, Y's 8 give 2, and Z's 12 give 3.
        for (size_t i = 0; i + 1 < letter.lines.size(); i += 2) {
            glVertex3f(letter.lines[i], 0, letter.lines[i + 1]);
        }
        glEnd();
        glPopMatrix();
    }
    glPopMatrix();
}

void BaseFrame::renderFences(bool leftUsed, bool rightUsed) {
    const float s = m_scene ? m_scene->extruderSideSpace() : 0.0f;
    const float hw = 0.5f * m_size.x, hd = 0.5f * m_size.y, h = m_size.z, z0 = m_floorZ;
    // Side fences are drawn at the same side-space-shifted limits that the normal-mode test in
    // updateFanceStateX checks.
    const float left = -hw + (rightUsed ? s : 0.0f);
    const float right = hw - (leftUsed ? s : 0.0f);
    glColor4f(0.5f, 0.0f, 0.0f, 0.25f);
    glBegin(GL_QUADS);
    if (m_leftFence) {
        glNormal3f(-1, 0, 0);
        glVertex3f(left, -hd, z0);
        glVertex3f(left, hd, z0);
        glVertex3f(left, hd, h);
        glVertex3f(left, -hd, h);
    }
    if (m_rightFence) {
        glNormal3f(1, 0, 0);
        glVertex3f(right, -hd, z0);
        glVertex3f(right, hd, z0);
        glVertex3f(right, hd, h);
        glVertex3f(right, -hd, h);
    }
    if (m_topFence) {
        glNormal3f(0, 0, 1);
        quad(-hw, -hd, hw, hd, h);
    }
    if (m_bottomFence) {
        glNormal3f(0, 0, -1);
        quad(-hw, -hd, hw, hd, z0);
    }
    for (const auto& [on, y, ny] : {std::tuple<bool, float, float>{m_frontFence, -hd, -1.0f},
                                    std::tuple<bool, float, float>{m_backFence, hd, 1.0f}}) {
        if (on) {
            glNormal3f(0, ny, 0);
            glVertex3f(-hw, y, z0);
            glVertex3f(hw, y, z0);
            glVertex3f(hw, y, h);
            glVertex3f(-hw, y, h);
        }
    }
    glEnd();
}

void BaseFrame::renderGapWalls() {
    if (!m_scene || m_scene->frameMode() == FM_NORMAL) {
        return;
    }
    // Gap walls stand at plus and minus half the middle gap: a gap of 20 puts them at x = -10 and
    // 10. Each is red when its separate fence is set and grey otherwise.
    const float g = 0.5f * m_scene->dittoMidSpace();
    const float hd = 0.5f * m_size.y;
    glBegin(GL_QUADS);
    for (const auto& [x, on] : {std::pair<float, bool>{-g, m_separateLeftFence},
                                std::pair<float, bool>{g, m_separateRightFence}}) {
        if (on) {
            glColor4f(0.5f, 0.0f, 0.0f, 0.15f);
        } else {
            glColor4f(0.5f, 0.5f, 0.5f, 0.15f);
        }
        glVertex3f(x, -hd, m_floorZ);
        glVertex3f(x, hd, m_floorZ);
        glVertex3f(x, hd, m_size.z);
        glVertex3f(x, -hd, m_size.z);
    }
    glEnd();
}

bool BaseFrame::pointPick(FramePicked& picked, const qxmesh::Ray& ray) {
    const float x0 = -0.5f * m_size.x, x1 = 0.5f * m_size.x;
    const float y0 = -0.5f * m_size.y, y1 = 0.5f * m_size.y;
    // The pick box runs from z 0, not from the slightly lowered floor the grid is drawn on.
    const float z0 = 0.0f, z1 = m_size.z;
    // Two triangles per face: front, back, left, right, top, bottom.
    const qxmesh::Vector3 faces[6][4] = {
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}},
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}},
    };
    // 0 means no hit yet. A hit stores face index + 1, matching the numbering in FramePicked.
    int face = 0;
    float nearest = 0.0f;
    for (int f = 0; f < 6; ++f) {
        const qxmesh::Vector3* q = faces[f];
        const std::pair<bool, float> hits[2] = {qxmesh::Math::intersects(ray, q[0], q[1], q[2]),
                                                qxmesh::Math::intersects(ray, q[0], q[2], q[3])};
        for (const auto& hit : hits) {
            // Only hits ahead of the ray origin count, and the nearest over both triangles of all
            // faces wins.
            if (hit.first && hit.second > 0.0f && (face == 0 || hit.second < nearest)) {
                face = f + 1;
                nearest = hit.second;
            }
        }
    }
    // Written even on a miss, so the caller sees 0.
    picked.face = face;
    // A redraw is requested only when the highlighted face changes, including a change to none.
    if (face != m_pickedFace) {
        m_pickedFace = face;
        if (m_scene) {
            m_scene->needRerender(UT_FRAME);
        }
    }
    return face != 0;
}

bool BaseFrame::resetFramePicked() {
    // No redraw is requested here. The returned flag tells the caller whether something was
    // highlighted that now needs clearing.
    const bool was = m_pickedFace != 0;
    m_pickedFace = 0;
    return was;
}

} // namespace graph
