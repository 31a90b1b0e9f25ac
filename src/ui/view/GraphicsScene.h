#pragma once

#include "src/ui/view/GScenePainter.h"
#include "src/ui/view/MainContextMenu.h"
#include "src/ui/view/SceneInput.h"
#include "src/ui/view/SupportContextMenu.h"

#include <QGraphicsScene>

#include <optional>

namespace graph {
struct PrimeTowerParam;
}
namespace support {
struct SupportParam;
}

// The scene of the 3-D view: its background is the OpenGL rendering of the
// document, its foreground the painter's read-outs, cut line and pick
// rectangle, and its items the panels over the view. Mouse, wheel and key
// input that no panel takes turns into picks, camera moves and edits through
// the graph facade, as the interface state decides (see SceneInput.h).
//
// While any task runs the document is not edited from here (the task may be
// reading it on the worker, and the graph library has no locks); picking,
// hovering and the camera stay available. GUI thread only.
class GraphicsScene : public QGraphicsScene {
    Q_OBJECT

public:
    GraphicsScene();
    ~GraphicsScene() override;

    // The support generator's record for the user's support settings.
    support::SupportParam getSupportParam() const;
    // The prime-tower record for the user's tower settings, with the free
    // plate the next slice needs round a tower's base (SliceRequest::towerReach;
    // worked out again at each press and each entry into tower editing).
    graph::PrimeTowerParam getPrimeTowerParam() const;

    // Continues or starts a drag; true when it handled the move.
    bool doDrag(QGraphicsSceneMouseEvent* event);

    // What the input tables read now.
    sceneinput::Snapshot snapshot() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

    // Draws the document into the view's context.
    virtual void renderDocument();

private:
    sceneinput::GlPoint glPoint(const QPointF& scenePos) const;
    void hover(const sceneinput::GlPoint& c, Qt::KeyboardModifiers modifiers);
    void repaint();
    void queueOutOfMemoryBox();
    // Asks for the next frame of a picture drawn in parts, once.
    void continueDrawing();
    // Says why the tower of the last press was not placed.
    void tellRefusedTower();

    bool m_modelDrag = false;
    bool m_cutPlaneDrag = false;
    bool m_supportDrag = false;
    bool m_pressHit = false;
    // Why the last press in tower editing placed no tower (a
    // graph::PrimeTowerSpot); told when the press ends as a click.
    int m_refusedTower = 0;
    // The free plate a tower needs round its base, while known.
    mutable std::optional<float> m_towerReach;
    GScenePainter m_painter;
    MainContextMenu m_modelMenu{nullptr};
    SupportContextMenu m_supportMenu{nullptr};
    // A box about running out of memory is queued or showing: later frames
    // that fail too do not add another.
    bool m_outOfMemoryBox = false;
    // The next frame is the first, or the first with a loaded file: the log
    // says how long it took. Every other frame says it at debug level, so
    // the log shows when the window last drew.
    bool m_firstFrame = true;
    bool m_logNextFrame = false;
    bool m_drawingContinues = false;
};
