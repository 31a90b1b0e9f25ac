/*
 * Draws one rotation ring as a torus and maps viewport points and rays onto it. render wraps
 * renderMesh between beginRender, which pushes the matrix, sets the colour and applies the ring's
 * turn, and endRender, which pops it. renderMesh builds the torus when needed, draws it and keeps
 * the matrices and viewport of that moment. Those matrices include the turn, so
 * getIntersectPointOnPlane unprojects straight into the ring's own frame. pointPick instead turns
 * a scene ray into that frame before testing the mesh.
 */
#include "graph/src/Circle.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

namespace graph {

namespace {

constexpr int kTubeSegments = 16;
constexpr int kRingSegments = 48;
constexpr float kSizeTolerance = 0.001f;
constexpr float kAxisTolerance = 0.001f;

bool unproject(const qxmesh::Vector2& point, double depth, const double* modelView,
               const double* projection, const int* viewport, double* out) {
    return gluUnProject(point.x, point.y, depth, modelView, projection, viewport, &out[0], &out[1],
                        &out[2]) == GL_TRUE;
}

} // namespace

Circle::Circle(float radius, float tubeRadius, const qxmesh::Vector3& orientation,
               const Color& color)
    : m_radius(radius), m_tubeRadius(tubeRadius), m_orientation(orientation), m_color(color) {}

void Circle::render() {
    if (!m_shown) {
        return;
    }
    beginRender();
    renderMesh();
    endRender();
}

void Circle::beginRender() {
    glPushMatrix();
    // Alpha is forced to 1, so the ring is drawn opaque whatever m_color.a holds.
    const Color c(m_color.r, m_color.g, m_color.b, 1.0f);
    if (glIsEnabled(GL_LIGHTING)) {
        // No highlight or glow left by other drawing: the ring shows its own hue.
        const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, c.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    } else {
        glColor4fv(c.data());
    }
    // The orientation's length is the angle in degrees, as glRotatef takes it; a zero vector means
    // no turn and also avoids dividing by zero.
    const float angle = m_orientation.length();
    if (angle > 0.0f) {
        glRotatef(angle, m_orientation.x / angle, m_orientation.y / angle, m_orientation.z / angle);
    }
}

void Circle::renderMesh() {
    circleMesh();
    m_mesh.render();
    // The angle look-up works with what was on the screen.
    glGetDoublev(GL_MODELVIEW_MATRIX, m_modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, m_projection);
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    m_drawn = true;
}

void Circle::endRender() {
    glPopMatrix();
}

const RenderMesh& Circle::circleMesh() {
    if (m_meshOutdated || !m_mesh.mesh()) {
        m_mesh.setMesh(qxmesh::Simple3DObject::makeTorus(m_radius, m_tubeRadius, kTubeSegments,
                                                         kRingSegments));
        m_meshOutdated = false;
    }
    return m_mesh;
}

void Circle::setRadius(float radius) {
    // A change of 0.001 or less is dropped entirely: m_radius keeps its old value too, so setting
    // 5.0005 on 5.0 still reads back 5.0.
    if (std::fabs(radius - m_radius) > kSizeTolerance) {
        m_radius = radius;
        m_meshOutdated = true;
    }
}

void Circle::setSize(float tubeRadius) {
    if (std::fabs(tubeRadius - m_tubeRadius) > kSizeTolerance) {
        m_tubeRadius = tubeRadius;
        m_meshOutdated = true;
    }
}

qxmesh::Matrix3 Circle::turn() const {
    qxmesh::Matrix3 r = qxmesh::Matrix3::identity;
    const float angle = m_orientation.length();
    if (angle > 0.0f) {
        // This is the same angle glRotatef gets in beginRender, converted to radians for
        // fromAngleAxis, so the matrix matches the drawn turn.
        r.fromAngleAxis(m_orientation / angle, angle * qxmesh::Math::deg2Rad);
    }
    return r;
}

bool Circle::getIntersectPointOnPlane(const qxmesh::Vector2& point, qxmesh::Vector3& out) const {
    if (!m_drawn) {
        return false;
    }
    double n[3];
    double f[3];
    if (!unproject(point, 0.0, m_modelView, m_projection, m_viewport, n) ||
        !unproject(point, 1.0, m_modelView, m_projection, m_viewport, f)) {
        return false;
    }
    // Seen edge-on the view ray runs within the ring's plane and meets it
    // nowhere or everywhere: there is no angle to read.
    const double dz = f[2] - n[2];
    if (dz == 0.0) {
        return false;
    }
    // t is where the ray reaches z = 0, the ring's plane: near (2,0,4) and far (4,0,-4) give dz =
    // -8, t = 0.5 and the hit (3,0).
    const double t = -n[2] / dz;
    const double x = n[0] + t * (f[0] - n[0]);
    const double y = n[1] + t * (f[1] - n[1]);
    // A nearly edge-on view makes dz tiny and x or y infinite.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    const double length = std::hypot(x, y);
    // The hit is scaled out to the ring, so with radius 10 the hit (3,0) becomes (10,0,0); the
    // exact centre has no direction and yields zero.
    out = length > 0.0 ? qxmesh::Vector3(static_cast<float>(x * m_radius / length),
                                         static_cast<float>(y * m_radius / length), 0.0f)
                       : qxmesh::Vector3::zero;
    return true;
}

bool Circle::getIntersectPointAndDegree(const qxmesh::Vector2& point, qxmesh::Vector3& onRing,
                                        float& angle) const {
    qxmesh::Vector3 q;
    if (!getIntersectPointOnPlane(point, q)) {
        return false;
    }
    angle = getDegreeValue(q);
    // The angle is read in the ring's frame; only the returned point is turned into scene axes.
    onRing = turn() * q;
    return true;
}

float Circle::getDegreeValue(const qxmesh::Vector3& q) {
    // atan alone covers -90..90, and the branches place the quadrants: (1,1) gives 45, (1,-1)
    // gives 315, (-1,1) gives 135 and (-1,-1) gives 225.
    if (q.x > kAxisTolerance) {
        const float degrees = std::atan(q.y / q.x) * qxmesh::Math::rad2Deg;
        return degrees < -kAxisTolerance ? degrees + 360.0f : degrees;
    }
    if (q.x < -kAxisTolerance) {
        return std::atan(q.y / q.x) * qxmesh::Math::rad2Deg + 180.0f;
    }
    return q.y > kAxisTolerance ? 90.0f : -90.0f;
}

bool Circle::pointPick(const qxmesh::Ray& ray, float& distance) {
    const RenderMesh& mesh = circleMesh();
    if (!mesh.mesh()) {
        return false;
    }
    // Into the ring's own frame: the inverse of a rotation is its transpose.
    const qxmesh::Matrix3 r = turn();
    const qxmesh::Matrix3 back = r.transpose();
    const qxmesh::Ray local(back * ray.origin, back * ray.direction);
    std::vector<RenderMesh::PickResult> hits;
    if (!mesh.pointPick(local, hits)) {
        return false;
    }
    // The first reported hit is turned back into scene axes, so the distance is measured from the
    // caller's origin.
    distance = (r * hits.front().point - ray.origin).length();
    return true;
}

} // namespace graph
