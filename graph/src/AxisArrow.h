#pragma once

#include "graph/src/Arrow.h"
#include "graph/src/Color.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

// The arrows of a move: from its position, one arrow along each axis in the
// direction and over the distance of that component of the offset (none for
// a component within 0.001), in the axis colours X red, Y green, Z blue.
class AxisArrow {
public:
    enum Which { X_PLUS, X_MINUS, Y_PLUS, Y_MINUS, Z_PLUS, Z_MINUS, COUNT };

    AxisArrow(const qxmesh::Vector3& offset, const qxmesh::Vector3& position);

    // Draws nothing while hidden; rebuilds the arrows first when outdated.
    void render();
    void beginRender();
    void endRender();
    // Shows the arrows the offset needs, now.
    void updateArrows();
    // The arrows' turns and axis colours of construction.
    void initArrows();

    void setPosition(const qxmesh::Vector3& position) { m_position = position; }
    const qxmesh::Vector3& position() const { return m_position; }
    // A new offset outdates the arrows.
    void setOffset(const qxmesh::Vector3& offset);
    const qxmesh::Vector3& offset() const { return m_offset; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void setOutdated() { m_outdated = true; }
    bool isOutdated() const { return m_outdated; }
    const Arrow& arrow(Which which) const { return m_arrows[which]; }

private:
    qxmesh::Vector3 m_position;
    qxmesh::Vector3 m_offset;
    Arrow m_arrows[COUNT];
    Color m_axisColors[3];
    bool m_shown = false;
    bool m_outdated = true;
};

} // namespace graph
