/*
 * Drives the rotate manipulator: three rings around one centre and an arc that shows the angle
 * turned. A pick casts a ray from a viewport point into the rings' frame at the centre and keeps
 * the nearest hit ring as the picked one. That pick then sets the colours, the plane of the arc
 * and the ring through which angle reads go. setBeginAngleArc starts the arc and each
 * setEndAngleArc continues it, and the sweep follows the unwrapped angle. Changes that alter the
 * picture set the redraw flag, which endRender clears after drawing.
 */
#include "graph/src/RotateCircle.h"

#include "graph/src/PublicFunc.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace graph {

namespace {

// Slack for angle comparisons in degrees, and for deciding whether a new radius is a real change.
constexpr float kTolerance = 0.001f;
// The starting tube radius of each ring, equal to the default m_size.
constexpr float kTubeRadius = 0.5f;

// Pure colours mark the picked ring and the arc; the pale ones below mark the other rings.
const Color kPureX(1.0f, 0.0f, 0.0f);
const Color kPureY(0.0f, 1.0f, 0.0f);
const Color kPureZ(0.0f, 0.0f, 1.0f);
const Color kPaleX(1.0f, 0.3f, 0.3f);
const Color kPaleY(0.3f, 1.0f, 0.3f);
const Color kPaleZ(0.3f, 0.3f, 1.0f);

// Each ring lies in its own XY plane and is turned so that its axis is the
// one it rotates about: the X ring by -90 degrees about y, the Y ring by -90
// about x.
const qxmesh::Vector3 kTurnX(0.0f, -90.0f, 0.0f);
const qxmesh::Vector3 kTurnY(-90.0f, 0.0f, 0.0f);

// Ring bits in the same order as ring(index), so index 0, 1, 2 maps to X, Y, Z.
const int kRingBits[3] = {RotateCircle::X, RotateCircle::Y, RotateCircle::Z};

} // namespace

RotateCircle::RotateCircle(float radius)
    : m_radius(radius), m_arc(radius, 0.0), m_x(radius, kTubeRadius, kTurnX, kPureX),
      m_y(radius, kTubeRadius, kTurnY, kPureY),
      m_z(radius, kTubeRadius, qxmesh::Vector3::zero, kPureZ) {
    // The manipulator starts hidden; show() must be called before it draws or picks anything.
    hide();
}

void RotateCircle::render() {
    // Hidden rings draw nothing and leave the redraw flag as it is.
    if (!isShown()) {
        return;
    }
    beginRender();
    // Colours are refreshed every frame from the pick, so a new pick needs no other update.
    m_x.setColor(m_picked == X ? kPureX : kPaleX);
    m_y.setColor(m_picked == Y ? kPureY : kPaleY);
    m_z.setColor(m_picked == Z ? kPureZ : kPaleZ);
    m_arc.setColor(getRotateAxisColor());
    // The arc lies in the picked ring's plane, starting at the begin angle.
    if (m_picked == X) {
        m_arc.setRotation(0.0f, -90.0f, m_beginAngle);
    } else if (m_picked == Y) {
        m_arc.setRotation(-90.0f, 0.0f, m_beginAngle);
    }
    // For the Z ring the arc keeps the (0, 0, begin angle) rotation from setBeginAngleArc, which
    // already lies in the XY plane.
    m_arc.render();
    m_x.render();
    m_y.render();
    m_z.render();
    endRender();
}

void RotateCircle::beginRender() {
    glPushMatrix();
    // endRender restores this saved state, so the two calls must pair; lighting is on so the rings
    // are shaded.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_MATERIAL); // the rings set their material themselves
    glTranslatef(m_position.x, m_position.y, m_position.z);
}

void RotateCircle::endRender() {
    // Pops in the reverse order of beginRender and marks the picture as drawn.
    glPopAttrib();
    glPopMatrix();
    m_needRedraw = false;
}

bool RotateCircle::show(int flags) {
    // Example: flags 5 shows the X and Z rings and hides Y; flags 0 shows all three and returns
    // true.
    const bool x = flags == 0 || (flags & X) != 0;
    const bool y = flags == 0 || (flags & Y) != 0;
    const bool z = flags == 0 || (flags & Z) != 0;
    // Shown again as they are, the rings need no new picture: the scene
    // refits them at every pick, and hovering must not redraw all the time.
    if (x != m_x.isShown() || y != m_y.isShown() || z != m_z.isShown()) {
        m_needRedraw = true;
    }
    m_x.setShown(x);
    m_y.setShown(y);
    m_z.setShown(z);
    return flags == 0;
}

void RotateCircle::setPosition(const qxmesh::Vector3& position) {
    if (position != m_position) {
        m_position = position;
        m_needRedraw = true;
    }
}

void RotateCircle::hide() {
    m_x.setShown(false);
    m_y.setShown(false);
    m_z.setShown(false);
    m_arc.hide();
}

bool RotateCircle::isShown() const {
    return m_x.isShown() || m_y.isShown() || m_z.isShown();
}

void RotateCircle::setRadius(float radius) {
    // A change of 0.001 or less asks for no redraw, though the new radius is still stored.
    if (std::fabs(radius - m_radius) > kTolerance) {
        m_needRedraw = true;
    }
    m_radius = radius;
    m_x.setRadius(radius);
    m_y.setRadius(radius);
    m_z.setRadius(radius);
    // A zero or negative radius leaves the arc at its old radius.
    if (radius > 0.0f) {
        m_arc.setRadius(radius);
    }
}

void RotateCircle::setSize(float size) {
    // Unlike radius and position, a size change does not set the redraw flag.
    m_size = size;
    m_x.setSize(size);
    m_y.setSize(size);
    m_z.setSize(size);
}

int RotateCircle::nearestRing(const float distances[3]) {
    // With every distance infinite nothing is below FLT_MAX and NONE is returned; {inf, 3, 3}
    // gives Y.
    int result = NONE;
    float best = FLT_MAX;
    for (int i = 0; i < 3; ++i) {
        // Strictly nearer only: at equal distances the earlier ring stays.
        if (distances[i] < best) {
            best = distances[i];
            result = kRingBits[i];
        }
    }
    return result;
}

int RotateCircle::pointPick(const qxmesh::Vector2& point, const qxmesh::Matrix4& view,
                            const double* projection, const int* viewport) {
    if (!isShown()) {
        return NONE;
    }
    // The ray is built in the rings' own frame at the centre, so each ring tests it without
    // knowing the position.
    const qxmesh::Matrix4 atCentre = qxmesh::Matrix4::translation(m_position);
    const qxmesh::Ray ray = PublicFunc::getRay(point, view * atCentre, viewport, projection);
    float distances[3];
    for (int i = 0; i < 3; ++i) {
        float d = 0.0f;
        // Hidden or missed rings count as infinitely far and cannot win.
        distances[i] = ring(i).isShown() && ring(i).pointPick(ray, d)
                           ? d
                           : std::numeric_limits<float>::infinity();
    }
    const int result = nearestRing(distances);
    if (result != m_picked) {
        m_needRedraw = true;
    }
    m_picked = result;
    return result;
}

Circle* RotateCircle::pickedRing() {
    switch (m_picked) {
    case X:
        return &m_x;
    case Y:
        return &m_y;
    case Z:
        return &m_z;
    default:
        return nullptr;
    }
}

const Circle& RotateCircle::circle(Ring which) const {
    // Any value other than X or Y, NONE included, gives the Z ring.
    return which == X ? m_x : (which == Y ? m_y : m_z);
}

bool RotateCircle::getIntersectPointAndDegree(const qxmesh::Vector2& point, qxmesh::Vector3& onRing,
                                              float& angle) {
    const Circle* ring = pickedRing();
    if (!ring) {
        return false;
    }
    m_needRedraw = false;
    return ring->getIntersectPointAndDegree(point, onRing, angle);
}

float RotateCircle::setBeginAngleArc(float angle) {
    m_arc.setRotation(0.0f, 0.0f, angle);
    m_beginAngle = angle;
    m_currentAngle = angle;
    m_arc.setDegree(0.0f);
    m_needRedraw = true;
    return angle;
}

float RotateCircle::setBeginAngleArc(const qxmesh::Vector2& point, qxmesh::Vector3& onRing) {
    // Starts from the current angle, so when no angle can be read the arc restarts where it is.
    float angle = m_currentAngle;
    getIntersectPointAndDegree(point, onRing, angle);
    return setBeginAngleArc(angle);
}

float RotateCircle::setEndAngleArc(float angle) {
    const float a = m_beginAngle;
    const float b = m_currentAngle;
    float c = angle;
    // Past the seam the angle goes on beyond 360 (or below 0) instead of
    // jumping back by a full turn.
    if (b - a > kTolerance && 180.0f + c - b < -kTolerance) {
        // Example: begin 10, current 350, new 5: current is past begin and 180 + 5 - 350 = -165,
        // so the angle becomes 365.
        c += 360.0f;
    } else if (b - a < -kTolerance && c - (b + 180.0f) > kTolerance) {
        // Mirror case: begin 350, current 10, new 355: 355 - 190 = 165 > 0.001, so the angle
        // becomes -5.
        c -= 360.0f;
    }
    m_currentAngle = c;
    float sweep = c - a;
    // The sweep stays inside a full turn: begin 10 and angle 365 give 355, while begin 0 and angle
    // 365 give 5.
    if (sweep - 360.0f >= -kTolerance) {
        sweep -= 360.0f;
    } else if (sweep + 360.0f <= kTolerance) {
        sweep += 360.0f;
    }
    m_arc.setDegree(sweep);
    m_needRedraw = true;
    return c;
}

float RotateCircle::setEndAngleArc(const qxmesh::Vector2& point, qxmesh::Vector3& onRing) {
    float angle = 0.0f;
    // Without a picked ring or a readable angle, the arc and the current angle stay unchanged.
    if (!getIntersectPointAndDegree(point, onRing, angle)) {
        return m_currentAngle;
    }
    return setEndAngleArc(angle);
}

Color RotateCircle::getRotateAxisColor() const {
    switch (m_picked) {
    case X:
        return kPureX;
    case Y:
        return kPureY;
    case Z:
        return kPureZ;
    default:
        return Color();
    }
}

void RotateCircle::initRotateAxis() {
    m_x.setColor(kPureX);
    // Restores the colours and orientations set at construction, then hides everything.
    m_x.setOrientation(kTurnX);
    m_y.setColor(kPureY);
    m_y.setOrientation(kTurnY);
    m_z.setColor(kPureZ);
    m_z.setOrientation(qxmesh::Vector3::zero);
    hide();
}

} // namespace graph
