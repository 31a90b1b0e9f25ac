#pragma once

#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

// The eye of the 3-D view. It stands on the negative y axis and looks at the
// origin with z up; it only moves closer or farther. Turning, zooming and
// panning move the scene instead (the scene's view transform).
class Camera {
public:
    Camera();
    Camera(const qxmesh::Vector3& position, const qxmesh::Vector3& target,
           const qxmesh::Vector3& up);

    void lookAt(const qxmesh::Vector3& position, const qxmesh::Vector3& target,
                const qxmesh::Vector3& up);
    void setPosition(const qxmesh::Vector3& position);
    const qxmesh::Vector3& position() const { return m_position; }
    const qxmesh::Vector3& target() const { return m_target; }
    const qxmesh::Vector3& up() const { return m_up; }

    void setNear(double value) { m_near = value; }
    double nearPlane() const { return m_near; }
    void setFar(double value) { m_far = value; }
    double farPlane() const { return m_far; }

    // Maps view space to eye space (as gluLookAt would).
    const qxmesh::Matrix4& getViewMatrix() const { return m_viewMatrix; }

private:
    double m_near = 1.0;
    double m_far = -1.0; // until the scene sets it
    qxmesh::Vector3 m_position;
    qxmesh::Vector3 m_target;
    qxmesh::Vector3 m_up;
    qxmesh::Matrix4 m_viewMatrix = qxmesh::Matrix4::identity;
};

} // namespace graph
