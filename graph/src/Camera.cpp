/*
 * Holds the eye position, target and up vector together with the view matrix built from them. The
 * vector constructor and setPosition both go through lookAt, which rebuilds the matrix and stores
 * the vectors.
 */
#include "graph/src/Camera.h"

namespace graph {

Camera::Camera() : m_up(qxmesh::Vector3::unitY) {
    m_viewMatrix.lookAt(m_position, m_target, m_up);
}

Camera::Camera(const qxmesh::Vector3& position, const qxmesh::Vector3& target,
               const qxmesh::Vector3& up) {
    lookAt(position, target, up);
}

void Camera::lookAt(const qxmesh::Vector3& position, const qxmesh::Vector3& target,
                    const qxmesh::Vector3& up) {
    m_viewMatrix.lookAt(position, target, up);
    m_position = position;
    m_target = target;
    m_up = up;
}

void Camera::setPosition(const qxmesh::Vector3& position) {
    lookAt(position, m_target, m_up);
}

} // namespace graph
