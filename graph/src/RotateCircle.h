#pragma once

#include "graph/src/AngleShape.h"
#include "graph/src/Circle.h"
#include "graph/src/Color.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

namespace graph {

// The three rotation rings of the rotate manipulator around one centre, with
// the arc that shows the angle turned. Rings are numbered as bits: 1 the X
// ring (its axis is x), 2 the Y ring, 4 the Z ring; 0 is none. It finds the
// ring under a viewport point (the picked ring, drawn in its pure colour,
// the others pale) and the angle under the point on that ring.
class RotateCircle {
public:
    enum Ring { NONE = 0, X = 1, Y = 2, Z = 4 };

    explicit RotateCircle(float radius);

    void render();
    void beginRender();
    void endRender();

    // Shows the X ring when `flags` is 0 or has bit 1, the Y ring for 0 or
    // bit 2, the Z ring for 0 or bit 4. True when flags is 0 (all three).
    bool show(int flags);
    // Hides the rings and the arc.
    void hide();
    bool isShown() const;

    // Changes of the rings' place, size or visibility ask for a new picture.
    void setPosition(const qxmesh::Vector3& position);
    const qxmesh::Vector3& getPosition() const { return m_position; }
    // A positive radius; the arc follows it.
    void setRadius(float radius);
    float getRadius() const { return m_radius; }
    // The tube radius of the rings.
    void setSize(float size);
    float getSize() const { return m_size; }

    void showAngleArc() { m_arc.show(); }
    void hideAngleArc() { m_arc.hide(); }
    bool isAngleArcShown() const { return m_arc.isShown(); }

    // The ring under the viewport point, seen through `view` (scene to eye),
    // the projection and the viewport; it becomes the picked ring. A ring
    // nearer along the ray wins; at equal distances X before Y before Z.
    int pointPick(const qxmesh::Vector2& point, const qxmesh::Matrix4& view,
                  const double* projection, const int* viewport);
    // Which of the rings a pick chooses, from the hit distances of the X, Y
    // and Z rings (+infinity for a ring missed or hidden).
    static int nearestRing(const float distances[3]);

    // The angle under the point on the picked ring and the point on the
    // ring relative to the centre. False, outputs untouched, with no ring
    // picked or when the angle cannot be read (the ring seen edge-on).
    bool getIntersectPointAndDegree(const qxmesh::Vector2& point, qxmesh::Vector3& onRing,
                                    float& angle);
    // Starts the arc at the angle (degrees): it becomes the begin and the
    // current angle, with a sweep of 0.
    float setBeginAngleArc(float angle);
    float setBeginAngleArc(const qxmesh::Vector2& point, qxmesh::Vector3& onRing);
    // Continues the arc to the angle, unwrapped against the current one so
    // that crossing 0/360 goes on past it; returns the unwrapped angle. The
    // point form keeps the current angle where none can be read.
    float setEndAngleArc(float angle);
    float setEndAngleArc(const qxmesh::Vector2& point, qxmesh::Vector3& onRing);
    float beginAngle() const { return m_beginAngle; }
    float currentAngle() const { return m_currentAngle; }

    int getRotateAxis() const { return m_picked; }
    // The picked ring's colour, white with none.
    Color getRotateAxisColor() const;
    void needRerender() { m_needRedraw = true; }
    bool isNeedRerender() const { return m_needRedraw; }
    // The colours and orientations of construction; rings and arc hidden.
    void initRotateAxis();

    const Circle& circle(Ring ring) const;
    const AngleShape& arc() const { return m_arc; }

private:
    Circle& ring(int index) { return index == 0 ? m_x : (index == 1 ? m_y : m_z); }
    Circle* pickedRing();

    bool m_needRedraw = true;
    float m_radius;
    float m_size = 0.5f;
    qxmesh::Vector3 m_position;
    int m_picked = NONE;
    AngleShape m_arc;
    Circle m_x;
    Circle m_y;
    Circle m_z;
    float m_beginAngle = 0.0f;
    float m_currentAngle = 0.0f;
};

} // namespace graph
