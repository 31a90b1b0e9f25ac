#pragma once

#include "graph/src/AxisArrow.h"
#include "graph/src/DraggingMode.h"
#include "graph/src/RotateCircle.h"
#include "graph/src/ScaleBox.h"
#include "graph/src/TextInfo.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>

namespace graph {

class MoveCommand;
class RotateCommand;
class ScaleCommand;
class Scene;

// Turns mouse drags into moves, turns and resizes of the picked models, with
// arrows, rotation rings or a box drawn around them and up to three coloured
// read-outs (X, Y, Z) for the 3-D view to show.
//
// One drag is one undo step: beginDrag makes a live command of the mode
// without running it, every drag step puts the models back where they stood
// when the drag began and runs the command with the new value, and endDrag
// records it once. A drag that changed nothing records nothing; a drag left
// open when the mode changes, before the next begin or while an undo comes,
// is settled the same way, so no live edit is ever left unrecorded.
//
// The edit manager owns it and attaches it to the scene (Scene::
// setModelManipulation) while a mode 1 to 3 is set. GUI thread only.
class ModelManipulation {
public:
    explicit ModelManipulation(Scene* scene = nullptr);
    ~ModelManipulation();
    ModelManipulation(const ModelManipulation&) = delete;
    ModelManipulation& operator=(const ModelManipulation&) = delete;

    // Set and cleared by the scene that attaches it.
    void setScene(Scene* scene) { m_mainScene = scene; }
    Scene* scene() const { return m_mainScene; }

    // The gadget of the mode around the picked models; nothing without one.
    void render();
    void beginRender() {}
    void endRender() {}

    // Settles an open drag first; in rotate mode with models picked the
    // rings are fitted and shown.
    void setDraggingMode(const DraggingMode& mode);
    DraggingMode getDraggingMode() const { return m_draggingMode; }

    // In rotate mode: rings sized to the picked models (at least a sixth of
    // the plate's larger side) and shown, only the Z ring when a
    // slice-contour model is among them.
    void showRotateCircle();
    void hideRotateCircle();
    // Fits the rings to the models' new place (after an undo or a redo).
    void update();

    // The ring under the viewport point (RotateCircle's numbers), 0 outside
    // rotate mode, without picked models or without rings. During a turn
    // the ring turned about stays the picked one.
    int pickRotateAxis(const qxmesh::Vector2& point);
    bool isRotateCircleShown() const { return m_rotateCircle.isShown(); }
    bool needRereaderRotateCircle() const;

    void beginDrag(const qxmesh::Vector2& point);
    void drag(const qxmesh::Vector2& point, bool vertical);
    void endDrag();
    // Whether a drag holds a live command.
    bool isDragging() const;

    // Read-outs 1 (X), 2 (Y) and 3 (Z).
    const TextInfo& dragText(int index) const { return m_dragTexts[index]; }

    const AxisArrow& axisArrow() const { return m_axisArrow; }
    const RotateCircle& rotateCircle() const { return m_rotateCircle; }
    const ScaleBox& scaleBox() const { return m_scaleBox; }

    // The smallest factor a scale drag reaches (the mouse far down).
    static float minimumScaleFactor();
    // The factor of a scale drag whose mouse moved `dy` pixels up.
    static float scaleFactorOf(float dy);

private:
    class Live;

    void beginTranslating(const qxmesh::Vector2& point);
    void beginRotating(const qxmesh::Vector2& point);
    void beginScaling();
    void dragTranslating(const qxmesh::Vector2& point, bool vertical);
    void dragRotating(const qxmesh::Vector2& point);
    void dragScaling(const qxmesh::Vector2& point);
    // Records the live command when it changed something, else puts the
    // models back; hides the gadgets of the drag.
    void settle();
    qxmesh::Vector3 get3DPositionOnXYPlane(const qxmesh::Vector2& point) const;
    qxmesh::Vector3 get3DPositionOnXZPlane(const qxmesh::Vector2& point) const;
    void updateTranslateText(const qxmesh::Vector3& offset);
    void updateScalingText();
    void updateRotateText(const qxmesh::Vector3& point, float angle);
    void setText(int index, const QString& text, const qxmesh::Vector3& at, const Color& color);
    void clearDragText();

    Scene* m_mainScene;
    DraggingMode m_draggingMode = DM_NONE;
    AxisArrow m_axisArrow;
    RotateCircle m_rotateCircle;
    ScaleBox m_scaleBox;
    qxmesh::Vector2 m_lastMouse;
    std::unique_ptr<Live> m_live; // owns the live command while a drag lasts
    MoveCommand* m_moveCommand = nullptr;
    RotateCommand* m_rotateCommand = nullptr;
    ScaleCommand* m_scaleCommand = nullptr;
    TextInfo m_dragTexts[3];
    bool m_zStarted = false;
    qxmesh::Vector3 m_startPoint;
    qxmesh::Vector3 m_lastPoint;
    double m_beginAngle = 0.0;
};

} // namespace graph
