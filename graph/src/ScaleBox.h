#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

// The white edges of a box: the box of the models being scaled.
class ScaleBox {
public:
    ScaleBox() = default;
    explicit ScaleBox(const qxmesh::AABB& box) : m_box(box) {}
    ScaleBox(const qxmesh::Vector3& min, const qxmesh::Vector3& max) : m_box(min, max) {}

    void render();
    void beginRender();
    void endRender();

    void setBox(const qxmesh::AABB& box) { m_box = box; }
    const qxmesh::AABB& box() const { return m_box; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

private:
    bool m_shown = true;
    qxmesh::AABB m_box;
};

} // namespace graph
