/*
 * Draws and hit-tests the cut tool's disc. The disc is a thin cylinder mesh sized from a box and
 * placed where the current plane passes nearest the box centre. update and setCutAABB change the
 * plane or the disc and go through needUpdate, which marks the cached placement outdated.
 * transform() rebuilds the placement through updateTransform only when it is next read, so render
 * and pointPick always see the latest plane. render brackets the disc's draw with beginRender and
 * endRender, which save and restore the GL matrix and every GL attribute.
 */
#include "graph/src/CutPlane.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace graph {

namespace {

// The disc reaches this far beyond the corners of the box it is sized to.
constexpr float kDiscMargin = 5.0f;
constexpr float kDiscThickness = 0.2f;
constexpr int kDiscSegments = 64;
// Radii closer than this keep the disc mesh already made.
constexpr float kRadiusTolerance = 0.001f;

bool isFinite(const qxmesh::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

CutPlane::CutPlane() = default;

// A plane built from values starts shown; a default one starts hidden.
CutPlane::CutPlane(const qxmesh::Vector3& normal, float d) : m_shown(true), m_plane(normal, d) {}

void CutPlane::show() {
    if (!m_shown) {
        m_shown = true;
        needRerender();
    }
}

void CutPlane::hide() {
    if (m_shown) {
        m_shown = false;
        needRerender();
    }
}

void CutPlane::setPicked(bool picked) {
    if (m_picked != picked) {
        m_picked = picked;
        needRerender();
    }
}

bool CutPlane::update(const qxmesh::Plane& plane) {
    return update(plane.normal, plane.d);
}

bool CutPlane::update(const qxmesh::Vector3& normal, float d) {
    // The normal is stored as given, not normalized; updateTransform divides by its squared
    // length, which is why zero is refused here.
    if (!isFinite(normal) || !std::isfinite(d) || normal.squaredLength() == 0.0f) {
        return false;
    }
    // An unchanged plane returns true without marking the placement or asking for a redraw.
    if (normal == m_plane.normal && d == m_plane.d) {
        return true;
    }
    m_plane = qxmesh::Plane(normal, d);
    needUpdate();
    return true;
}

bool CutPlane::setCutAABB(const qxmesh::AABB& box) {
    const qxmesh::Vector3 half = box.getHalfSize();
    // Example: a 20 x 20 x 10 box has half size (10, 10, 5), of length 15, so the radius is 20.
    const float radius = std::max(kDiscMargin, half.length() + kDiscMargin);
    // An inverted box, min above max, gives a negative half size and is refused before any field
    // changes.
    if (!isFinite(box.min) || !isFinite(box.max) || half.x < 0.0f || half.y < 0.0f ||
        half.z < 0.0f || !std::isfinite(radius)) {
        return false;
    }
    m_boxCenter = box.getCenter();
    // The mesh is remade only when none exists or the radius moved by more than kRadiusTolerance;
    // the box centre is taken every time.
    if (!m_disc.mesh() || std::fabs(radius - m_radius) > kRadiusTolerance) {
        m_disc.setMesh(qxmesh::Simple3DObject::makeCylinder(radius, kDiscThickness, kDiscSegments));
        m_radius = radius;
    }
    needUpdate();
    return true;
}

void CutPlane::needRerender() {
    if (m_scene) {
        m_scene->needRerender(UT_CUT_PLANE);
    }
}

void CutPlane::needUpdate() {
    m_transformOutdated = true;
    needRerender();
}

void CutPlane::updateTransform() const {
    const auto& mesh = m_disc.mesh();
    const qxmesh::Vector3 c = mesh ? mesh->box.getCenter() : qxmesh::Vector3::zero;
    const qxmesh::Vector3& n = m_plane.normal;
    const float nn = n.squaredLength();
    qxmesh::Matrix3 r = qxmesh::Matrix3::identity;
    qxmesh::Vector3 q = m_boxCenter;
    // Without a normal there is no plane to lie in: the disc stays flat at the box centre.
    if (nn > 0.0f) {
        r.makeupMatrix(qxmesh::Vector3::unitZ, n);
        // Projects the box centre onto the plane n·p + d = 0; dividing by nn lets n have any
        // length. Example: n = (0, 0, 2), d = -4, centre (1, 1, 5): 10 - 4 = 6, 6 / 4 = 1.5, so q
        // = (1, 1, 5) - (0, 0, 3) = (1, 1, 2), which lies on z = 2.
        q = m_boxCenter - n * ((n.dotProduct(m_boxCenter) + m_plane.d) / nn);
    }
    // T(q) * T(c) * R * T(-c): turned about the disc's own centre, moved to q.
    m_transform.makeTransform(q + c - r * c, qxmesh::Vector3::unitScale, r);
    m_transformOutdated = false;
}

const qxmesh::Matrix4& CutPlane::transform() const {
    if (m_transformOutdated) {
        updateTransform();
    }
    return m_transform;
}

void CutPlane::render() {
    if (!m_shown) {
        return;
    }
    if (beginRender()) {
        m_disc.render();
        endRender();
    }
    m_drawn = false;
}

bool CutPlane::beginRender() {
    if (!m_disc.mesh()) {
        return false;
    }
    glPushMatrix();
    // Every attribute is saved, so the material and blend state set below ends with endRender's
    // glPopAttrib.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const ColorManager* colors = Singleton<ColorManager>::instance();
    const Color& color = m_picked ? colors->getCutPlanePickedColor() : colors->getCutPlaneColor();
    const float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, color.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, color.data());
    // Black specular and zero shininess give the disc no highlight.
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The disc keeps its thickness on screen however far the view is zoomed.
    const float k = m_scene ? m_scene->scaleFactor() : 1.0f;
    qxmesh::Matrix4 thin = qxmesh::Matrix4::identity;
    // Only the local z, the disc's thickness, is scaled by 1 / k; a zero or negative factor leaves
    // it unscaled.
    thin[2][2] = k > 0.0f ? 1.0f / k : 1.0f;
    double gl[16];
    // The thinning is multiplied on the right, so it acts in the disc's own frame before the
    // placement turns it into the plane.
    PublicFunc::toGLMatrix(transform() * thin, gl);
    glMultMatrixd(gl);
    return true;
}

void CutPlane::endRender() {
    glPopAttrib();
    glPopMatrix();
}

bool CutPlane::pointPick(PickInfo& info, const qxmesh::Ray& ray) const {
    if (!m_disc.mesh()) {
        return false;
    }
    const qxmesh::Matrix4& placed = transform();
    // The ray is taken into the disc's local frame with the inverse placement, and the hit is
    // mapped back with the placement; the distance is taken from the local hit as it is.
    const qxmesh::Ray local = PublicFunc::transformRay(ray, placed.inverse());
    std::vector<RenderMesh::PickResult> hits;
    if (!m_disc.pointPick(local, hits)) {
        return false;
    }
    const RenderMesh::PickResult& nearest = hits.front();
    info.distance = nearest.distance;
    info.point = placed * nearest.point;
    // Only the 3x3 part turns the normal, so the placement's translation does not move it.
    info.normal = placed.extract3x3Matrix() * nearest.normal;
    return true;
}

} // namespace graph
