// The view part of the scene: preset views, the fit of the build volume, the
// projection, turning, zooming and panning, and the conversions between the
// viewport and the scene.
#include "graph/src/BaseFrame.h"
#include "graph/src/Camera.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Ray.h"

#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace graph {

namespace {

// Used only to turn degrees into radians in the projection math below.
constexpr double kPi = 3.14159265358979323846;
// Vertical field of view of the perspective projection, degrees.
constexpr double kFieldOfView = 45.0;
// tan of half the field of view.
const float kTanHalfFov = static_cast<float>(std::tan(kFieldOfView * 0.5 * kPi / 180.0));
// Share of the vertical field of view that the build volume's height fills in the home view.
// resetScene divides the half height by it, so h = 100 gives m_orthoHalfHeight ≈ 117.6.
constexpr float kHomeFill = 0.85f;
constexpr float kPresetFill = 0.7f;
// Lower bound that setScale puts on its factor; scale() does not apply it.
constexpr float kMinScale = 0.2f;
// Zoom limits on the frame's view box after the zoom: zoomed out too far when
// its nearest side no longer reaches in front of the camera's axis origin,
// zoomed in too far when its far side runs beyond this.
constexpr float kZoomOutLimitY = -1.0f;
// canScale tests both limits on the y range of the frame's extent box after the candidate scale
// only, without rotation or translation.
constexpr float kZoomInLimitY = 100000.0f;

// Each row gives setView a world-space rotation, about x then z, and the fill that resetScene uses
// to place the camera.
struct PresetView {
    float pitch; // about x, degrees
    float yaw;   // about z, degrees
    float fill;
};

// By ViewMode; any other value looks from the front.
const PresetView kPresetViews[] = {
    {27.0f, 30.0f, kHomeFill},   // home
    {90.0f, 0.0f, kPresetFill},  // top
    {-90.0f, 0.0f, kPresetFill}, // bottom
    {0.0f, 0.0f, kPresetFill},   // front
    {0.0f, 180.0f, kPresetFill}, // back
    {0.0f, 90.0f, kPresetFill},  // left
    {0.0f, -90.0f, kPresetFill}, // right
};

// Copies the 3×3 rotation into the upper-left of an identity 4×4, so the result has no translation
// and its last row stays (0, 0, 0, 1).
qxmesh::Matrix4 toMatrix4(const qxmesh::Matrix3& r) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[i][j] = r[i][j];
        }
    }
    return m;
}

// Returns viewport x and y, with the window depth in z, in the form that unproject takes back.
qxmesh::Vector3 project(const qxmesh::Vector3& p, const qxmesh::Matrix4& modelView,
                        const double* projection, const int* viewport) {
    return PublicFunc::sceneToViewport(p, modelView, projection, viewport);
}

qxmesh::Vector3 unproject(double x, double y, double depth, const qxmesh::Matrix4& modelView,
                          const double* projection, const int* viewport) {
    double glView[16];
    PublicFunc::toGLMatrix(modelView, glView);
    double ox = 0, oy = 0, oz = 0;
    gluUnProject(x, y, depth, glView, projection, viewport, &ox, &oy, &oz);
    return {static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(oz)};
}

// The matrices gluPerspective and glOrtho multiply on, in OpenGL order, so
// that the scene knows its projection without a context.
void perspectiveMatrix(double fovy, double aspect, double zNear, double zFar, double* m) {
    // Column-major: m[11] = -1 moves -z into w. For fovy 45 the cotangent is 1/tan(22.5°) ≈ 2.414,
    // so an aspect of 2 gives m[0] ≈ 1.207.
    const double radians = fovy / 2 * kPi / 180;
    const double deltaZ = zFar - zNear;
    const double cotangent = std::cos(radians) / std::sin(radians);
    std::fill(m, m + 16, 0.0);
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(zFar + zNear) / deltaZ;
    m[11] = -1;
    m[14] = -2 * zNear * zFar / deltaZ;
}

// Column-major, with the translation in m[12..14] and m[15] = 1, matching glOrtho.
void orthoMatrix(double l, double r, double b, double t, double n, double f, double* m) {
    std::fill(m, m + 16, 0.0);
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    m[15] = 1;
}

} // namespace

// Only debug builds stop on a missing camera; other builds go on with the identity.
qxmesh::Matrix4 Scene::getCameraMatrix() const {
    assert(m_camera && "m_camera");
    return m_camera ? m_camera->getViewMatrix() : qxmesh::Matrix4::identity;
}

// Points go through the copy matrix first, then the scene's view, then the camera. Picking and the
// scene conversions below use this order.
qxmesh::Matrix4 Scene::getCameraViewMatrix() const {
    return getCameraMatrix() * getViewMatrix() * m_copyMatrix;
}

// Rebuilt only when a setter has marked it dirty, so it must be mutable. Points are rotated first,
// then scaled, then translated.
const qxmesh::Matrix4& Scene::getViewMatrix() const {
    if (m_viewDirty) {
        m_viewMatrix = qxmesh::Matrix4::translation(m_translation) * m_scale * m_rotation;
        m_viewDirty = false;
    }
    return m_viewMatrix;
}

// Starts from a clean view, applies the preset's turn, and then lets resetScene place the camera
// and lift against the turned frame.
void Scene::setView(const ViewMode& mode) {
    // The table is indexed by the mode itself, so its rows must follow the enum's order from
    // VM_HOME to VM_RIGHT.
    const bool known = mode >= VM_HOME && mode <= VM_RIGHT;
    const PresetView& preset = kPresetViews[known ? mode : VM_FRONT];
    const float fill = known ? preset.fill : kPresetFill;
    m_rotation = qxmesh::Matrix4::identity;
    m_scale = qxmesh::Matrix4::identity;
    m_translation = qxmesh::Vector3::zero;
    m_viewDirty = true;
    rotate(qxmesh::Vector3(preset.pitch, 0.0f, preset.yaw), qxmesh::Vector3::zero, RTS_WORLD);
    resetScene(mode, fill);
    updateCamera();
    m_viewDirty = true;
    ShaderManager::instance()->setViewScale(m_projectionMode, scaleFactor());
}

// Expects a view with only rotation, as setView leaves it. The frame is centred in x and y and
// stands on z = 0. After the view transform, h is half its z extent and d is the offset to its
// centre, for home, or to its near side, for the other views.
void Scene::resetScene(const ViewMode& mode, float fill) {
    if (!m_camera) {
        return;
    }
    const qxmesh::Vector3 size = frameSize();
    const qxmesh::AABB frame(qxmesh::Vector3(-0.5f * size.x, -0.5f * size.y, 0.0f),
                             qxmesh::Vector3(0.5f * size.x, 0.5f * size.y, size.z));
    const qxmesh::AABB box = PublicFunc::transformBox(getViewMatrix(), frame);
    const float h = 0.5f * (box.max.z - box.min.z);
    const float d = std::fabs(mode == VM_HOME ? box.getCenter().y : box.min.y);
    // The orthographic half height that setFrustum divides by scaleFactor.
    m_orthoHalfHeight = h / fill;
    // The volume's height fills `fill` of the vertical field of view.
    m_camera->setPosition(qxmesh::Vector3(0.0f, -(h / fill / kTanHalfFov + d), 0.0f));
    // Must come before project and unproject below, since they read m_projectionMatrix for the new
    // camera distance.
    setFrustum();

    // Lift the volume so that its centre shows at the centre of the viewport.
    const qxmesh::Vector3 center = box.getCenter();
    const qxmesh::Matrix4 cameraView = m_camera->getViewMatrix();
    // Only the camera matrix is used here, because box is already in view space.
    const float depth = project(center, cameraView, m_projectionMatrix, m_viewport).z;
    const qxmesh::Vector3 q =
        unproject(m_viewport[0] + m_viewport[2] / 2, m_viewport[1] + m_viewport[3] / 2, depth,
                  cameraView, m_projectionMatrix, m_viewport);
    // The z gap between the volume's centre and the scene point shown at the viewport centre at
    // the same depth. In perspective it is scaled by 1 − tan(22.5°) ≈ 0.586.
    float lift = q.z - center.z;
    if (m_projectionMode == PJ_PERSPECTIVE) {
        lift *= 1.0f - kTanHalfFov;
    }
    m_translation = qxmesh::Vector3(0.0f, 0.0f, lift);
    m_viewDirty = true;
}

// In orthographic mode the camera stands back half the diagonal of the frame's extent in view
// space. The far plane is at least 1000, so a diagonal of 1500 sets it to 1500.
void Scene::updateCamera() {
    if (!m_camera || !m_baseFrame) {
        return;
    }
    const qxmesh::AABB box = PublicFunc::transformBox(getViewMatrix(), m_baseFrame->extentAABB());
    const float length = box.getSize().length();
    if (m_projectionMode == PJ_ORTHOGRAPHIC) {
        m_camera->setPosition(qxmesh::Vector3(0.0f, -0.5f * length, 0.0f));
    }
    m_camera->setFar(std::max(1000.0f, length));
}

// The orthographic box is the half height widened by the viewport's aspect and narrowed by the
// zoom. For 800×600, h = 120 and k = 2, it spans −80…80 by −60…60. The matrix is loaded into
// OpenGL only when a context is current.
void Scene::setFrustum() {
    const double nearPlane = m_camera ? m_camera->nearPlane() : 1.0;
    const double farPlane = m_camera ? m_camera->farPlane() : 1000.0;
    const double width = m_viewport[2];
    const double height = m_viewport[3];
    if (m_projectionMode == PJ_ORTHOGRAPHIC) {
        const double h = m_orthoHalfHeight;
        const double k = scaleFactor();
        const double w = width * h / height;
        orthoMatrix(-w / k, w / k, -h / k, h / k, nearPlane, farPlane, m_projectionMatrix);
    } else {
        perspectiveMatrix(kFieldOfView, width / height, nearPlane, farPlane, m_projectionMatrix);
    }
    if (QOpenGLContext::currentContext()) {
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(m_projectionMatrix);
    }
    updateCamera();
}

// RTS_VIEW premultiplies, so the turn acts after the current rotation about a centre given in
// scaled space, mapped back through the inverse scale. RTS_WORLD postmultiplies, so the turn acts
// first about a model-space centre. Any other space leaves the rotation as it is.
void Scene::rotate(const qxmesh::Vector3& degrees, const qxmesh::Vector3& center,
                   const RotateSpace& space) {
    qxmesh::Matrix3 euler;
    euler.fromEulerAnglesXYZ(degrees.x * qxmesh::Math::deg2Rad, degrees.y * qxmesh::Math::deg2Rad,
                             degrees.z * qxmesh::Math::deg2Rad);
    const qxmesh::Matrix4 turn = toMatrix4(euler);
    if (space == RTS_VIEW) {
        const qxmesh::Vector3 c = m_scale.inverse() * center;
        m_rotation =
            qxmesh::Matrix4::translation(c) * turn * qxmesh::Matrix4::translation(-c) * m_rotation;
    } else if (space == RTS_WORLD) {
        m_rotation = m_rotation * qxmesh::Matrix4::translation(center) * turn *
                     qxmesh::Matrix4::translation(-center);
    }
    m_viewDirty = true;
}

// Scales about center by moving it to the origin, scaling on the diagonal and moving it back.
qxmesh::Matrix4 Scene::makeScaleMatrix(const qxmesh::Vector3& factors,
                                       const qxmesh::Vector3& center) {
    qxmesh::Matrix4 diag = qxmesh::Matrix4::identity;
    diag[0][0] = factors.x;
    diag[1][1] = factors.y;
    diag[2][2] = factors.z;
    return qxmesh::Matrix4::translation(center) * diag * qxmesh::Matrix4::translation(-center);
}

// Without a frame there is nothing to limit, so every scale passes.
bool Scene::canScale(const qxmesh::Matrix4& scale) const {
    if (!m_baseFrame) {
        return true;
    }
    const qxmesh::AABB box = PublicFunc::transformBox(scale, m_baseFrame->extentAABB());
    return box.min.y <= kZoomOutLimitY && box.max.y <= kZoomInLimitY;
}

void Scene::scale(float factor, const qxmesh::Vector3& center) {
    // A factor of zero or less would collapse or mirror the whole view.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        return;
    }
    // The view translates after it scales, so the centre is taken back out of the translation
    // before scaling about it.
    const qxmesh::Vector3 c = center - m_translation;
    const qxmesh::Matrix4 scaled =
        makeScaleMatrix(qxmesh::Vector3(factor, factor, factor), c) * m_scale;
    if (!canScale(scaled)) {
        return;
    }
    m_scale = scaled;
    updateCamera();
    m_viewDirty = true;
    ShaderManager::instance()->setViewScale(m_projectionMode, scaleFactor());
}

// The zoom centre is the point under the cursor at the depth of the world origin. The cursor
// coordinates are truncated to ints.
void Scene::mouseScale(float factor, float x, float y) {
    const float depth = worldToViewport(qxmesh::Vector3::zero).z;
    scale(factor, viewportToWorld(static_cast<int>(x), static_cast<int>(y), depth));
}

// Replaces the scale outright instead of composing, and skips the canScale limits.
void Scene::setScale(float factor, const qxmesh::Vector3& center) {
    const float k = std::max(kMinScale, factor);
    m_scale = makeScaleMatrix(qxmesh::Vector3(k, k, k), center);
    updateCamera();
    m_viewDirty = true;
    ShaderManager::instance()->setViewScale(m_projectionMode, scaleFactor());
}

void Scene::translate(const qxmesh::Vector3& delta) {
    m_translation += delta;
    m_viewDirty = true;
}

void Scene::setTranslate(const qxmesh::Vector3& value) {
    m_translation = value;
    m_viewDirty = true;
}

// Saves the perspective camera's y when leaving perspective and restores it on return. In
// orthographic mode updateCamera places the camera.
void Scene::setProjectionMode(ProjectionMode mode) {
    if (mode == m_projectionMode) {
        return;
    }
    // The orthographic camera stands where the view box needs it; going back
    // puts the perspective camera where it was.
    if (m_projectionMode == PJ_PERSPECTIVE && m_camera) {
        m_perspectiveDistance = m_camera->position().y;
    }
    if (mode == PJ_PERSPECTIVE && m_camera) {
        m_camera->setPosition(qxmesh::Vector3(0.0f, m_perspectiveDistance, 0.0f));
    }
    m_projectionMode = mode;
    m_updateType = UT_VIEW;
    ShaderManager::instance()->setViewScale(m_projectionMode, scaleFactor());
}

// The "world" conversions use only the camera matrix. The "scene" ones also apply the view and
// copy matrices.
qxmesh::Vector3 Scene::worldToViewport(const qxmesh::Vector3& point) const {
    return project(point, getCameraMatrix(), m_projectionMatrix, m_viewport);
}

qxmesh::Vector3 Scene::viewportToWorld(int x, int y, float depth) const {
    return unproject(x, y, depth, getCameraMatrix(), m_projectionMatrix, m_viewport);
}

qxmesh::Vector3 Scene::viewportToWorld(int x, int y) const {
    return viewportToWorld(x, y, worldToViewport(qxmesh::Vector3::zero).z);
}

qxmesh::Vector3 Scene::sceneToViewport(const qxmesh::Vector3& point) const {
    return project(point, getCameraViewMatrix(), m_projectionMatrix, m_viewport);
}

qxmesh::Vector3 Scene::viewportToScene(int x, int y, float depth) const {
    return unproject(x, y, depth, getCameraViewMatrix(), m_projectionMatrix, m_viewport);
}

// A depth of 1.0 means nothing was drawn there, or there is no context. In that case the z = 0
// plate point is used if it lies inside the frame's extent, otherwise the depth of the scene
// origin.
qxmesh::Vector3 Scene::viewportToScene(int x, int y) const {
    float depth = getViewportDepth(x, y);
    if (depth == 1.0f) {
        const qxmesh::Vector3 onPlate = getPointOnXYPlane(
            qxmesh::Vector2(static_cast<float>(x), static_cast<float>(y)), 0.0f, false);
        if (m_baseFrame) {
            const qxmesh::AABB& box = m_baseFrame->extentAABB();
            if (onPlate.x >= box.min.x && onPlate.x <= box.max.x && onPlate.y >= box.min.y &&
                onPlate.y <= box.max.y) {
                return onPlate;
            }
        }
        depth = sceneToViewport(qxmesh::Vector3::zero).z;
    }
    return viewportToScene(x, y, depth);
}

float Scene::getViewportDepth(int x, int y) const {
    if (!QOpenGLContext::currentContext()) {
        return 1.0f;
    }
    float depth = 1.0f;
    // Reads from whichever framebuffer is bound, at coordinates relative to the viewport's origin.
    glReadPixels(x - m_viewport[0], y - m_viewport[1], 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

// Unprojects the near and far points of the pick ray. When they lie on opposite sides of z = 0, t
// is the ratio in which the point at height splits them. For n.z = 10, f.z = −30 and height 0, t =
// 1/3 and the point's z is (10 − 10)/(4/3) = 0. Otherwise the far point is kept. The point can
// then be clamped to the frame, and distance is measured from the near point.
qxmesh::Vector3 Scene::getPointOnXYPlane(const qxmesh::Vector2& point, float height, bool clamp,
                                         float* distance) const {
    const qxmesh::Matrix4 view = getCameraViewMatrix();
    const qxmesh::Vector3 n =
        unproject(point.x, point.y, 0.0, view, m_projectionMatrix, m_viewport);
    const qxmesh::Vector3 f =
        unproject(point.x, point.y, 1.0, view, m_projectionMatrix, m_viewport);
    qxmesh::Vector3 p = f;
    // Only a view ray that crosses the plate plane between the near and the
    // far point meets it.
    if (std::fabs(n.z - f.z) > 0.001f && n.z * f.z < -0.001f) {
        const float t = (height - n.z) / (f.z - height);
        p = qxmesh::Vector3((n.x + t * f.x) / (1.0f + t), (n.y + t * f.y) / (1.0f + t), height);
    }
    if (clamp && m_baseFrame) {
        const qxmesh::AABB& box = m_baseFrame->extentAABB();
        p.x = std::min(std::max(p.x, box.min.x), box.max.x);
        p.y = std::min(std::max(p.y, box.min.y), box.max.y);
    }
    if (distance) {
        *distance = (n - p).length();
    }
    return p;
}

// Returns the point on the view ray whose x and y come nearest to base's. For n = (0,0,10), f =
// (10,0,0) and base = (5,3,·), t = 0.5 gives (5,0,5). A ray with no horizontal run returns base.
qxmesh::Vector3 Scene::getVertical3DPoint(int x, int y, const qxmesh::Vector3& base) const {
    const qxmesh::Vector3 n = viewportToScene(x, y, 0.0f);
    const qxmesh::Vector3 f = viewportToScene(x, y, 1.0f);
    const float dx = f.x - n.x;
    const float dy = f.y - n.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 == 0.0f) {
        return base;
    }
    const float t = ((base.x - n.x) * dx + (base.y - n.y) * dy) / d2;
    return qxmesh::Vector3(n.x + t * dx, n.y + t * dy, n.z + t * (f.z - n.z));
}

// Includes the copy matrix, so the ray meets models placed as the first copy.
qxmesh::Ray Scene::getSceneRay(const qxmesh::Vector2& point) const {
    return PublicFunc::getRay(point, getCameraViewMatrix(), m_viewport, m_projectionMatrix);
}

qxmesh::Matrix4 makeTransform(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1, float width,
                              float drop) {
    qxmesh::Vector3 n = p1 - p0;
    n.normalise();
    const qxmesh::Vector3 s = p0 - n * 0.2f;
    const float low = std::max(0.0f, s.z - drop);
    qxmesh::Matrix3 turn;
    turn.makeupMatrix(qxmesh::Vector3::unitX, n);
    qxmesh::Matrix4 size = qxmesh::Matrix4::identity;
    size[0][0] = (p1 - p0 + n * 0.4f).length() + 0.4f;
    size[1][1] = width;
    size[2][2] = std::fabs(s.z - low);
    return qxmesh::Matrix4::translation(qxmesh::Vector3(s.x, s.y, 0.5f * (low + s.z))) *
           toMatrix4(turn) * size;
}

} // namespace graph
