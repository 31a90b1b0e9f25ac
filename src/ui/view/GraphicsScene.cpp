/*
 * Turns mouse, wheel, key and focus events that no panel accepted into calls on the GraphMgr
 * facade, and draws the document as the scene's background. Each handler takes a Snapshot of the
 * interface state plus this scene's own drag flags, asks a sceneinput table (pressAction,
 * dragAction, releaseAction and the others) what to do, and carries that out. The drag flags are
 * set by a press or the start of a drag, and cleared by the release or by losing focus. Because
 * they go into every later snapshot, the tables see the gesture in progress. The tower reach is
 * cached until the interface mode changes or a tower press comes in.
 */
#include "src/ui/view/GraphicsScene.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/SupportParamOf.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/slice/SliceRequest.h"
#include "src/ui/view/ViewLinks.h"

#include "graph/src/PreviewPicture.h"
#include "graph/src/PrimeTowerParam.h"
#include "support/src/SupportParam.h"

#include "qxmesh/src/Log.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <new>

using namespace sceneinput;

namespace {

QWidget* boxParent() {
    // A QGraphicsScene is no widget, so message boxes are parented to the main window.
    return MainWndAid::instance()->mainWnd;
}

} // namespace

GraphicsScene::GraphicsScene() {
    GraphMgr* graph = GraphMgr::instance();
    // update() only schedules a repaint of the views, so several signals in one pass of the event
    // loop give one frame.
    connect(graph, &GraphMgr::sceneUpdated, this, [this]() { update(); });
    // The log tells when what was loaded is first on the screen.
    for (auto loaded : {&GraphMgr::projLoaded, &GraphMgr::gcodeLoaded}) {
        connect(graph, loaded, this, [this]() { m_logNextFrame = true; });
    }
    connect(graph, &GraphMgr::modelLoaded, this, [this]() { m_logNextFrame = true; });
    // Clearing the cache makes the next getPrimeTowerParam ask SliceRequest for the reach again.
    connect(UiStateMgr::instance(), &UiStateMgr::uiModeChanged, this,
            [this]() { m_towerReach.reset(); });
}

GraphicsScene::~GraphicsScene() = default;

support::SupportParam GraphicsScene::getSupportParam() const {
    return supportParamOf(ConfigMgr::instance()->supportCfg);
}

graph::PrimeTowerParam GraphicsScene::getPrimeTowerParam() const {
    const CfgPrimeTower& cfg = ConfigMgr::instance()->primeTowerCfg;
    graph::PrimeTowerParam p;
    p.size = static_cast<float>(cfg.size);
    p.baseSize = static_cast<float>(cfg.baseSize);
    p.thickness = static_cast<float>(cfg.thickness);
    // The reach is computed only while the cache is empty. The field is mutable so that this const
    // getter can fill it.
    if (!m_towerReach) {
        m_towerReach = SliceRequest::towerReach(p.size);
    }
    p.reach = *m_towerReach;
    return p;
}

// The sceneinput tables read nothing but this record, so any state they decide on has to be copied
// in here.
Snapshot GraphicsScene::snapshot() const {
    const UiStateMgr* ui = UiStateMgr::instance();
    GraphMgr* g = GraphMgr::instance();
    Snapshot s;
    s.uiMode = ui->uiMode();
    s.editMode = ui->modelEditMode();
    s.rotateMode = ui->modelRotateMode();
    s.cutDir = ui->modelCutDir();
    s.supportEditMode = ui->supportEditMode();
    s.towerEditMode = ui->primeTowerEditMode();
    s.supportType = ConfigMgr::instance()->supportCfg.type;
    s.taskBusy = g->documentInUse();
    s.pickedModels = g->getPickedModelCnt();
    s.pickedModelSupports = g->getPickedModelSupportCnt();
    s.hasSlc = g->hasSlc();
    s.modelDrag = m_modelDrag;
    s.cutPlaneDrag = m_cutPlaneDrag;
    s.supportDrag = m_supportDrag;
    s.pressHit = m_pressHit;
    s.drawingCutLine = m_painter.isDrawingCutLine();
    s.drawingPickRect = m_painter.isDrawingPickRect();
    return s;
}

GlPoint GraphicsScene::glPoint(const QPointF& scenePos) const {
    return sceneinput::glPoint(scenePos, sceneRect().height());
}

void GraphicsScene::repaint() {
    update();
}

void GraphicsScene::renderDocument() {
    GraphMgr::instance()->render();
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF&) {
    // The painter's OpenGL engine keeps its own programs and arrays bound;
    // the graph library draws with the fixed pipeline and its own state.
    painter->beginNativePainting();
    try {
        QElapsedTimer frame;
        frame.start();
        renderDocument();
        const long long ms = static_cast<long long>(frame.elapsed());
        // The flag is read and then cleared before logging, so only the very first frame is logged
        // at normal level as the first.
        const bool first = m_firstFrame;
        m_firstFrame = false;
        if (first) {
            qxmesh::logText("First frame drawn in %lld ms\n", ms);
        }
        // A large preview is drawn over several frames, the window answering
        // between them; the frame after a load is told once it is whole.
        const bool incomplete = graph::PreviewPicture::lastFrameUnfinished();
        // continueDrawing queues one more update for the next part of the picture.
        if (incomplete) {
            continueDrawing();
        }
        // A file loaded before the window first drew is in that frame too.
        if (m_logNextFrame && !incomplete) {
            m_logNextFrame = false;
            qxmesh::logText("Frame drawn in %lld ms\n", ms);
        } else if (!first) {
            qxmesh::logAt(qxmesh::LogLevel::Debug, "Frame drawn in %lld ms\n", ms);
        }
        // Native painting is ended on both paths. Otherwise the painter would stay in native mode
        // after an exception.
        painter->endNativePainting();
    } catch (const std::bad_alloc&) {
        painter->endNativePainting();
        // A box shown from inside painting would paint again under it and
        // fail again with every frame: drop what cannot be drawn, and tell
        // the user once the paint is over.
        GraphMgr::instance()->removeUnrenderableModel();
        queueOutOfMemoryBox();
    }
}

void GraphicsScene::continueDrawing() {
    // Several unfinished frames in a row still queue only one timer.
    if (m_drawingContinues) {
        return;
    }
    m_drawingContinues = true;
    // After what waits in the queue: input between two parts of a picture
    // is answered first.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before update(), so the frame it triggers can queue the part after
        // it.
        m_drawingContinues = false;
        update();
    });
}

void GraphicsScene::queueOutOfMemoryBox() {
    // The same guard as continueDrawing: while a box is queued or showing, failing frames add no
    // second box.
    if (m_outOfMemoryBox) {
        return;
    }
    m_outOfMemoryBox = true;
    QTimer::singleShot(0, this, [this]() {
        MsgBox::critical(boxParent(), TextMgr::get(TextId::TitleError),
                         TextMgr::get(TextId::MsgOutOfMemory));
        // The flag is cleared only once MsgBox::critical has returned.
        m_outOfMemoryBox = false;
    });
}

void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect) {
    m_painter.draw(painter, rect);
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The base class runs first so that panel items get the press. If it is accepted, a panel took
    // it.
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted()) {
        return;
    }
    // A press no control over the view took is the view's: the keyboard is
    // the view's too, no longer that of the control that last had it (the
    // panels' layer covers the whole view and would keep it).
    setFocusItem(nullptr, Qt::MouseFocusReason);
    const Press press = pressAction(snapshot(), event->button(), event->modifiers());
    // A press the table does not handle leaves the pick mode and every flag unchanged.
    if (!press.handled) {
        return;
    }
    GraphMgr* g = GraphMgr::instance();
    const GlPoint p = glPoint(event->scenePos());
    // The pick mode is set before the switch, so every case runs under the mode the table chose.
    g->setPickMode(static_cast<graph::PickMode>(press.pickMode));
    switch (press.kind) {
    case PressKind::None:
        break;
    case PressKind::Pick:
        // m_pressHit goes into later snapshots as pressHit, where the drag and release tables read
        // it.
        m_pressHit = g->pointPick(p.ix(), p.iy(), false);
        break;
    case PressKind::PickThenFacet:
        m_pressHit = g->pointPick(p.ix(), p.iy(), false);
        g->highlightPickedFacet(p.ix(), p.iy());
        break;
    case PressKind::PickThenCutPlane:
        m_pressHit = g->pointPick(p.ix(), p.iy(), false);
        // A cut-plane drag starts only when the press hit something and the facade agreed to begin
        // the drag.
        if (m_pressHit && g->beginDragCutPlane(static_cast<float>(p.x), static_cast<float>(p.y))) {
            m_cutPlaneDrag = true;
        }
        break;
    case PressKind::PickModel:
        m_pressHit = g->pointPickModel(p.ix(), p.iy(), false);
        break;
    case PressKind::DeleteSupport:
        g->deleteSupport(p.ix(), p.iy());
        m_pressHit = false;
        break;
    case PressKind::AddSupport:
        g->addSupport(p.ix(), p.iy(), getSupportParam(), false);
        break;
    case PressKind::AddTower: {
        m_towerReach.reset(); // the slicing choice may have changed meanwhile
        const graph::PrimeTowerParam param = getPrimeTowerParam();
        // The spot check is recorded before the tower is added. Any value other than
        // graph::PTS_FREE is reported at release if the press ends as a click.
        m_refusedTower = g->getPrimeTowerSpot(p.ix(), p.iy(), param);
        g->addPrimeTower(static_cast<graph::ExtruderType>(press.extruder), p.ix(), p.iy(), param,
                         false);
        break;
    }
    case PressKind::DeleteTower:
        g->deletePrimeTower(p.ix(), p.iy());
        break;
    }
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseMoveEvent(event);
    // Moves are first offered to panel items. A move that is handled as a drag skips hover, so no
    // hover preview runs during a drag.
    if (!event->isAccepted() && doDrag(event)) {
        return;
    }
    hover(glPoint(event->scenePos()), event->modifiers());
}

bool GraphicsScene::doDrag(QGraphicsSceneMouseEvent* event) {
    // One snapshot serves both the table lookup and verticalDrag, so both read the same state.
    const Snapshot s = snapshot();
    const Drag drag = dragAction(s, event->modifiers(), event->buttons());
    GraphMgr* g = GraphMgr::instance();
    const GlPoint c = glPoint(event->scenePos());
    // q is the previous event position. Pan and Orbit use the step from q to c, and the Start
    // cases begin their gesture at q.
    const GlPoint q = glPoint(event->lastScenePos());
    switch (drag) {
    case Drag::None:
        break;
    case Drag::ContinueModel:
        g->dragPickedModel(c.ix(), c.iy(), verticalDrag(s, event->modifiers()));
        break;
    case Drag::ContinueCutLine:
        m_painter.moveCutLine(c.point());
        repaint();
        break;
    case Drag::ContinuePickRect:
        m_painter.movePickRect(c.point());
        repaint();
        break;
    case Drag::ContinueCutPlane:
        g->dragCutPlane(static_cast<float>(c.x), static_cast<float>(c.y));
        break;
    case Drag::ContinueSupport:
        g->dragPreviewSupport(c.ix(), c.iy(), getSupportParam());
        break;
    case Drag::StartPickRect:
        // Begun at the previous point so the first movement is not lost; the
        // next move repaints.
        m_painter.beginDrawPickRect(q.point());
        m_painter.movePickRect(c.point());
        break;
    case Drag::StartModel:
        g->setPickMode(graph::PM_ADD); // keep what the press picked
        g->beginDragPickedModel(q.ix(), q.iy());
        g->dragPickedModel(c.ix(), c.iy(), verticalDrag(s, event->modifiers()));
        m_modelDrag = true;
        break;
    case Drag::StartCutLine:
        m_painter.beginDrawCutLine(q.point());
        m_painter.moveCutLine(c.point());
        break;
    case Drag::StartSupport:
        // The support-drag flag is set only when the facade accepted the start point.
        if (g->beginAddSupport(q.ix(), q.iy())) {
            g->dragPreviewSupport(c.ix(), c.iy(), getSupportParam());
            m_supportDrag = true;
        }
        break;
    case Drag::Pan:
        g->translate(c.ix(), c.iy(), q.ix(), q.iy());
        break;
    case Drag::Orbit:
        // Yaw follows the horizontal step and pitch the vertical step with its sign reversed: a
        // 5-pixel move to the right yaws by 5.
        g->yaw(static_cast<float>(c.x - q.x));
        g->pitch(static_cast<float>(q.y - c.y));
        break;
    }
    // The result tells mouseMoveEvent whether to skip hover.
    return isHandled(drag);
}

void GraphicsScene::hover(const GlPoint& c, Qt::KeyboardModifiers modifiers) {
    const Hover h = hoverAction(snapshot(), modifiers);
    GraphMgr* g = GraphMgr::instance();
    switch (h.kind) {
    case HoverKind::None:
        break;
    case HoverKind::PointPick:
        // Hover uses the same pick and preview calls as a press, but with the preview argument
        // true.
        g->pointPick(c.ix(), c.iy(), true);
        break;
    case HoverKind::PointPickModel:
        g->pointPickModel(c.ix(), c.iy(), true);
        break;
    case HoverKind::SupportPreview:
        g->mouseMoveForSupport(c.ix(), c.iy(), getSupportParam(), true, h.preview);
        break;
    case HoverKind::TowerPreview:
        g->addPrimeTower(static_cast<graph::ExtruderType>(h.extruder), c.ix(), c.iy(),
                         getPrimeTowerParam(), true);
        break;
    }
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->isAccepted()) {
        return;
    }
    const Qt::MouseButton button = event->button();
    // Any difference from where that button went down counts as moved, even one pixel.
    const bool moved = event->scenePos() != event->buttonDownScenePos(button);
    const Release r = releaseAction(snapshot(), button, event->modifiers(), moved);
    GraphMgr* g = GraphMgr::instance();
    // A press that starts a pan is no attempt to place a tower.
    if (button == Qt::LeftButton && !moved && m_refusedTower != graph::PTS_FREE) {
        tellRefusedTower();
    }
    // The reason is cleared on every release, so a later click never reports a refusal from an
    // earlier press.
    m_refusedTower = graph::PTS_FREE;
    if (r.clearModels) {
        g->clearPickedModel();
    }
    if (r.clearSupports) {
        g->clearPickedSupports();
    }
    if (r.endModelDrag) {
        g->endDragPickedModel();
        m_modelDrag = false;
    }
    // endDrawCutLine runs only when the table ends the line. A plane is added only if the painter
    // reports a drawn line and the table asks for one.
    if (r.endCutLine && m_painter.endDrawCutLine() && r.addCutPlane) {
        const QPointF a = m_painter.cutLineStart();
        const QPointF b = m_painter.cutLineEnd();
        g->addCutPlane(static_cast<float>(a.x()), static_cast<float>(a.y()),
                       static_cast<float>(b.x()), static_cast<float>(b.y()));
        viewlinks::cutLineDrawn();
    }
    // The view is repainted even when no plane was added, so the line disappears.
    if (r.endCutLine) {
        repaint();
    }
    if (r.endPickRect) {
        // rectanglePick gets the painter's corner points cast to whole pixels, and only when the
        // painter reports a rectangle.
        if (m_painter.endDrawPickRect()) {
            const QPointF a = m_painter.pickRectStart();
            const QPointF b = m_painter.pickRectEnd();
            g->rectanglePick(static_cast<int>(a.x()), static_cast<int>(a.y()),
                             static_cast<int>(b.x()), static_cast<int>(b.y()));
        }
        repaint();
    }
    if (r.endCutPlane) {
        g->endDragCutPlane();
        m_cutPlaneDrag = false;
    }
    if (r.endSupport) {
        // The support ends at the release position, not at the last move.
        const GlPoint p = glPoint(event->scenePos());
        g->endAddSupport(p.ix(), p.iy(), getSupportParam());
        m_supportDrag = false;
    }
    if (r.menu == Menu::Model) {
        // Menus open at the global cursor position.
        m_modelMenu.popup(QCursor::pos());
    } else if (r.menu == Menu::Support) {
        m_supportMenu.popup(QCursor::pos());
    }
}

void GraphicsScene::tellRefusedTower() {
    // Not waited for: the box comes while the view still handles the click.
    const TextId why = m_refusedTower == graph::PTS_ON_MODEL ? TextId::MsgWipingTowerHereOnModel
                       : m_refusedTower == graph::PTS_SURROUND_OFF_PLATE
                           ? TextId::MsgWipingTowerHereSurroundOffPlatform
                           : TextId::MsgWipingTowerHereOffPlatform;
    MsgBox::showWarning(boxParent(), TextMgr::get(TextId::TitleWarning), TextMgr::get(why));
}

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted()) {
        return;
    }
    // The second press of a double click is a press into the view as well.
    setFocusItem(nullptr, Qt::MouseFocusReason);
    // Only a left double click goes on to the table.
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const DoubleClick d = doubleClickAction(snapshot(), event->button());
    GraphMgr* g = GraphMgr::instance();
    const GlPoint p = glPoint(event->scenePos());
    switch (d.kind) {
    case DoubleClickKind::None:
        break;
    case DoubleClickKind::Snap: {
        bool hasSupport = false;
        // snapModel sets hasSupport. When it is true, the user is warned.
        g->snapModel(p.ix(), p.iy(), hasSupport);
        if (hasSupport) {
            MsgBox::warning(boxParent(), TextMgr::get(TextId::TitleWarning),
                            TextMgr::get(TextId::MsgSupportsNoSurfaceToPlatform));
        }
        break;
    }
    case DoubleClickKind::StartCut:
        viewlinks::startCut();
        break;
    case DoubleClickKind::TellBusy:
        MsgBox::tellBusy(boxParent());
        break;
    }
    // The view-mode change is applied after whichever action the kind chose, including None.
    if (d.viewMode) {
        g->setViewMode(p.ix(), p.iy());
    }
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event) {
    QGraphicsScene::wheelEvent(event);
    // Only vertical wheel turns that no panel accepted zoom the view, about the point under the
    // cursor.
    if (!event->isAccepted() && event->orientation() == Qt::Vertical) {
        const GlPoint p = glPoint(event->scenePos());
        GraphMgr::instance()->mouseScale(p.ix(), p.iy(), zoomFactor(event->delta()));
    }
    // Wheel turns never scroll the view.
    event->accept();
}

void GraphicsScene::keyPressEvent(QKeyEvent* event) {
    // The previewed support is reset before the key goes on to the scene's focus item.
    if (dropsSupportPreview(event->key())) {
        GraphMgr::instance()->resetPreviewedSupport();
    }
    QGraphicsScene::keyPressEvent(event);
}

void GraphicsScene::focusOutEvent(QFocusEvent*) {
    // Losing focus ends the gestures the table names and clears their flags, so the next snapshot
    // does not report a drag that is still running.
    const FocusLoss f = focusLossAction(snapshot());
    GraphMgr* g = GraphMgr::instance();
    if (f.endModelDrag) {
        g->endDragPickedModel();
        m_modelDrag = false;
    }
    if (f.endCutLine) {
        m_painter.endDrawCutLine();
    }
    if (f.endPickRect) {
        m_painter.endDrawPickRect();
    }
    if (f.endCutPlane) {
        g->endDragCutPlane();
        m_cutPlaneDrag = false;
    }
}
