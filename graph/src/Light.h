#pragma once

#include "graph/src/Color.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

class Scene;

// The light of the 3-D view. The drawing pass uses its position as a
// direction fixed to the eye, so the models are lit from where one looks.
class Light {
public:
    explicit Light(Scene* scene) : m_scene(scene) {}

    void setScene(Scene* scene) { m_scene = scene; }
    Scene* scene() const { return m_scene; }
    void setAmbient(const Color& color) { m_ambient = color; }
    const Color& ambient() const { return m_ambient; }
    void setDiffuse(const Color& color) { m_diffuse = color; }
    const Color& diffuse() const { return m_diffuse; }
    void setPosition(const qxmesh::Vector3& position) { m_position = position; }
    const qxmesh::Vector3& position() const { return m_position; }

private:
    Color m_ambient;
    Color m_diffuse;
    qxmesh::Vector3 m_position;
    Scene* m_scene = nullptr;
};

} // namespace graph
