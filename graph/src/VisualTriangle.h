#pragma once

#include "qxmesh/src/base/Triangle.h"

#include <memory>

namespace graph {

class MeshModel;

// The marker of the facet found under the mouse by the lay-flat tool: the
// triangle in scene coordinates drawn as a red outline, with the mesh model
// it belongs to.
class VisualTriangle : public qxmesh::Triangle {
public:
    VisualTriangle() = default;
    VisualTriangle(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1, const qxmesh::Vector3& p2);
    VisualTriangle(const qxmesh::Vector3& normal, const qxmesh::Vector3& p0,
                   const qxmesh::Vector3& p1, const qxmesh::Vector3& p2);
    explicit VisualTriangle(const qxmesh::Triangle& triangle);

    void setTriangle(const qxmesh::Triangle& triangle);
    // The normal is recomputed from the vertices.
    void setTriangle(const qxmesh::Vector3& p0, const qxmesh::Vector3& p1,
                     const qxmesh::Vector3& p2);

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    void setModel(const std::shared_ptr<MeshModel>& model) { m_model = model; }
    const std::shared_ptr<MeshModel>& model() const { return m_model; }

    // Nothing when hidden.
    void render();
    void beginRender();
    void endRender();

private:
    bool m_visible = true;
    std::shared_ptr<MeshModel> m_model;
};

} // namespace graph
