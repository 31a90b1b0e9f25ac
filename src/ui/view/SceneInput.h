#pragma once

#include <QPointF>
#include <Qt>

// What the 3-D scene does with a press, release, double click, wheel turn,
// move or key: plain functions over a snapshot of the interface state, so the
// whole input table reads (and is tested) without a window. The scene takes
// the snapshot, asks here, and carries the answer out through the graph
// facade.
namespace sceneinput {

// A point of the view with y measured from the bottom, as the graph library
// takes it; integer operations get the coordinates truncated toward zero.
struct GlPoint {
    double x = 0;
    double y = 0;
    int ix() const { return static_cast<int>(x); }
    int iy() const { return static_cast<int>(y); }
    QPointF point() const { return QPointF(x, y); }
};
GlPoint glPoint(const QPointF& scenePos, double viewHeight);

// Control and Shift count only when held alone.
bool controlAlone(Qt::KeyboardModifiers modifiers);
bool shiftAlone(Qt::KeyboardModifiers modifiers);

// Everything the decisions read: the interface modes, the task thread, the
// document's picks, the scene's own drag state and what this build can do.
struct Snapshot {
    int uiMode = 0;          // UiMode
    int editMode = 4;        // ModelEditMode
    int rotateMode = 0;      // ModelRotateMode
    int cutDir = 1;          // ModelCutDir
    int supportEditMode = 0; // SupportEditMode
    int towerEditMode = 1;   // PrimeTowerEditMode
    int supportType = 0;     // the "type" support setting: 0 tree, 1 line
    bool taskBusy = false;   // a task reads the document: slicing, saving, repairing
    int pickedModels = 0;
    int pickedModelSupports = 0;
    bool hasSlc = false;
    // The scene's drag state.
    bool modelDrag = false;
    bool cutPlaneDrag = false;
    bool supportDrag = false;
    bool pressHit = false;
    bool drawingCutLine = false;
    bool drawingPickRect = false;
};

// --- Moves ---------------------------------------------------------------
enum class Drag {
    None, // not handled: the move hover-picks
    ContinueModel,
    ContinueCutLine,
    ContinuePickRect,
    ContinueCutPlane,
    ContinueSupport,
    StartPickRect,
    StartModel,
    StartCutLine,
    StartSupport, // handled whether or not a support starts
    Pan,
    Orbit,
};
Drag dragAction(const Snapshot& s, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held);
bool isHandled(Drag drag);
// A model drag moves vertically rather than in the plate plane.
bool verticalDrag(const Snapshot& s, Qt::KeyboardModifiers modifiers);

enum class HoverKind { None, PointPick, PointPickModel, SupportPreview, TowerPreview };
struct Hover {
    HoverKind kind = HoverKind::None;
    int extruder = 0;     // graph::ExtruderType, for TowerPreview
    bool preview = false; // SupportPreview: place a preview support
};
Hover hoverAction(const Snapshot& s, Qt::KeyboardModifiers modifiers);

// --- Presses -------------------------------------------------------------
enum class PressKind {
    None,
    Pick,             // pointPick; the result is the press-hit flag
    PickThenFacet,    // pointPick, then highlight the face under the point
    PickThenCutPlane, // pointPick; when it hit, start dragging the cut plane
    PickModel,        // pointPickModel
    DeleteSupport,
    AddSupport,
    AddTower,
    DeleteTower,
};
struct Press {
    bool handled = false; // a left press: the pick mode is set
    int pickMode = 0;     // graph::PickMode
    PressKind kind = PressKind::None;
    int extruder = 0; // graph::ExtruderType, for AddTower
};
Press pressAction(const Snapshot& s, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// --- Releases ------------------------------------------------------------
enum class Menu { None, Model, Support };
struct Release {
    bool clearModels = false;
    bool clearSupports = false;
    bool endModelDrag = false;
    bool endCutLine = false;
    bool addCutPlane = false; // when the ended line has a length
    bool endPickRect = false;
    bool endCutPlane = false;
    bool endSupport = false;
    Menu menu = Menu::None;
};
// `moved`: the release lies elsewhere than the press.
Release releaseAction(const Snapshot& s, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                      bool moved);

// --- Double clicks -------------------------------------------------------
enum class DoubleClickKind { None, Snap, StartCut, TellBusy };
struct DoubleClick {
    DoubleClickKind kind = DoubleClickKind::None;
    bool viewMode = false; // then turn the camera to the side under the point
};
DoubleClick doubleClickAction(const Snapshot& s, Qt::MouseButton button);

// --- Wheel, keys, focus --------------------------------------------------
// The zoom factor of a wheel turn of `delta` eighths of a degree.
float zoomFactor(int delta);
// Pressing Control drops the support preview that follows the mouse.
bool dropsSupportPreview(int key);

struct FocusLoss {
    bool endModelDrag = false;
    bool endCutLine = false;
    bool endPickRect = false;
    bool endCutPlane = false;
};
// Every drag ends but the support drag, which the next left release finishes.
FocusLoss focusLossAction(const Snapshot& s);

} // namespace sceneinput
