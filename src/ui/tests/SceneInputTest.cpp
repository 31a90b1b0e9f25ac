/*
 * Checks the sceneinput decision functions against tables of interface states. Each case builds a
 * Snapshot with a setup function. It then passes the Snapshot, with modifiers and buttons, to
 * dragAction, hoverAction, pressAction, releaseAction, doubleClickAction or focusLossAction, and
 * compares the returned record field by field. The shared setups modelView and movePicked,
 * combined through with(), describe the common states, and each case streams its name into failure
 * messages so a broken row can be found. Separate tests pin down glPoint's coordinate flip, the
 * modifier predicates, zoomFactor's wheel scaling and which key drops the support preview.
 */
#include "src/ui/view/SceneInput.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sceneinput;

namespace {

using StateFn = std::function<void(Snapshot&)>;

// Starts from a default-constructed Snapshot and applies setup only when the function is
// non-empty. Every field a case does not set therefore keeps Snapshot's default, and the tables
// depend on those defaults.
Snapshot make(const StateFn& setup) {
    Snapshot s;
    if (setup) {
        setup(s);
    }
    return s;
}

// Interface states the tables share.
const StateFn modelView = [](Snapshot& s) { s.uiMode = 0, s.editMode = 4; };
// Edit mode 0 with one picked model: the state in which a plain left drag starts moving a model.
// The comma operator runs the assignments left to right inside one expression statement.
const StateFn movePicked = [](Snapshot& s) { s.uiMode = 0, s.editMode = 0, s.pickedModels = 1; };

// Composes two setups: base runs first, so more can overwrite its fields. For example, "scale
// picked" turns movePicked's editMode 0 into 2 but keeps pickedModels at 1. The lambda captures
// both functions by value, so the result stays valid after the arguments go away.
StateFn with(StateFn base, StateFn more) {
    return [=](Snapshot& s) { base(s), more(s); };
}

// Modifier sets named once for all tables; ctrlShift is the combination that checks control and
// shift only count when held alone.
const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

TEST(SceneInput, GlPointMeasuresFromTheBottomAndTruncatesTowardZero) {
    struct Case {
        QPointF scene;
        double height;
        double x, y;
        int ix, iy;
    };
    const Case cases[] = {
        {{10.7, 20.3}, 100, 10.7, 79.7, 10, 79},
        {{0, 0}, 480, 0, 480, 0, 480},
        {{3.9, 100.5}, 100, 3.9, -0.5, 3, 0}, // toward zero, not down
        {{-1.5, 120}, 100, -1.5, -20, -1, -20},
    };
    // Each row is checked for both the exact doubles and the truncated integers, so one row can
    // fail on either independently.
    for (const Case& c : cases) {
        const GlPoint p = glPoint(c.scene, c.height);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
        EXPECT_EQ(p.ix(), c.ix);
        EXPECT_EQ(p.iy(), c.iy);
    }
}

// Both predicates need the modifier set to be exactly one flag. Any extra bit, even the keypad
// flag that Qt adds for keypad keys, makes them false, as does a different single modifier.
TEST(SceneInput, ControlAndShiftCountOnlyWhenHeldAlone) {
    EXPECT_TRUE(controlAlone(ctrl));
    EXPECT_FALSE(controlAlone(ctrlShift));
    EXPECT_FALSE(controlAlone(ctrl | Qt::KeypadModifier));
    EXPECT_FALSE(controlAlone(Qt::AltModifier));
    EXPECT_TRUE(shiftAlone(shift));
    EXPECT_FALSE(shiftAlone(ctrlShift));
    EXPECT_FALSE(shiftAlone(shift | Qt::AltModifier));
}

// Each row gives an interface state, the modifiers and the buttons held during a move, and the
// Drag the move must produce. Left with right together yields None, a right drag orbits (panning
// with shift), and taskBusy blocks starting a model, cut line or tree-support drag but not an
// orbit. A drag already in progress continues whatever buttons or modifiers are held, even with
// none or while busy.
TEST(SceneInput, DragTable) {
    struct Case {
        const char* name;
        StateFn setup;
        Qt::KeyboardModifiers mods;
        Qt::MouseButtons held;
        Drag drag;
    };
    // M appears only in the "rectangle continues" row, to show a pick rectangle keeps going with
    // the middle button. The middle drag on its own is covered by the next test.
    const Qt::MouseButtons L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    const Case cases[] = {
        // Model editing.
        {"move picked", movePicked, none, L, Drag::StartModel},
        {"move nothing picked", [](Snapshot& s) { s.editMode = 0; }, none, L, Drag::None},
        {"move contours only", [](Snapshot& s) { s.editMode = 0, s.hasSlc = true; }, none, L,
         Drag::StartModel},
        {"scale picked", with(movePicked, [](Snapshot& s) { s.editMode = 2; }), none, L,
         Drag::StartModel},
        {"free rotation picked", with(movePicked, [](Snapshot& s) { s.editMode = 1; }), none, L,
         Drag::StartModel},
        {"surface to platform pans",
         with(movePicked, [](Snapshot& s) { s.editMode = 1, s.rotateMode = 1; }), none, L,
         Drag::Pan},
        {"view mode pans", modelView, none, L, Drag::Pan},
        {"view mode shift orbits", modelView, shift, L, Drag::Orbit},
        {"move shift drags", movePicked, shift, L, Drag::StartModel},
        {"control picks by rectangle", movePicked, ctrl, L, Drag::StartPickRect},
        {"control rectangle in cut mode",
         [](Snapshot& s) { s.editMode = 3, s.cutDir = 0, s.pickedModels = 1; }, ctrl, L,
         Drag::StartPickRect},
        {"control and shift is no rectangle", modelView, ctrlShift, L, Drag::Pan},
        {"left and right together", movePicked, none, L | R, Drag::None},
        {"left and right in view mode", modelView, none, L | R, Drag::None},
        {"right orbits", movePicked, none, R, Drag::Orbit},
        {"shift right pans", movePicked, shift, R, Drag::Pan},
        {"cut line", [](Snapshot& s) { s.editMode = 3, s.cutDir = 0, s.pickedModels = 1; }, none, L,
         Drag::StartCutLine},
        {"cut line shift as without",
         [](Snapshot& s) { s.editMode = 3, s.cutDir = 0, s.pickedModels = 1; }, shift, L,
         Drag::StartCutLine},
        {"cut line nothing picked", [](Snapshot& s) { s.editMode = 3, s.cutDir = 0; }, none, L,
         Drag::None},
        {"cut with a preset plane pans", [](Snapshot& s) { s.editMode = 3, s.cutDir = 1; }, none, L,
         Drag::Pan},
        // No document edit while a task runs; the camera still moves.
        {"move while slicing or loading", with(movePicked, [](Snapshot& s) { s.taskBusy = true; }),
         none, L, Drag::None},
        {"cut line while loading",
         [](Snapshot& s) { s.editMode = 3, s.cutDir = 0, s.pickedModels = 1, s.taskBusy = true; },
         none, L, Drag::None},
        {"orbit while loading", with(movePicked, [](Snapshot& s) { s.taskBusy = true; }), none, R,
         Drag::Orbit},
        // G-code preview.
        {"gcode left pans", [](Snapshot& s) { s.uiMode = 1; }, none, L, Drag::Pan},
        {"gcode control left pans", [](Snapshot& s) { s.uiMode = 1; }, ctrl, L, Drag::Pan},
        {"gcode shift left orbits", [](Snapshot& s) { s.uiMode = 1; }, shift, L, Drag::Orbit},
        // Support editing.
        {"tree add", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 0, s.supportType = 0; },
         none, L, Drag::StartSupport},
        {"tree add with control", [](Snapshot& s) { s.uiMode = 2, s.supportType = 0; }, ctrl, L,
         Drag::StartSupport},
        {"tree add shift", [](Snapshot& s) { s.uiMode = 2, s.supportType = 0; }, shift, L,
         Drag::StartSupport},
        {"tree add while busy",
         [](Snapshot& s) { s.uiMode = 2, s.supportType = 0, s.taskBusy = true; }, none, L,
         Drag::None},
        {"line add pans", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1; }, none, L, Drag::Pan},
        {"delete control rectangle", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, ctrl,
         L, Drag::StartPickRect},
        {"pick models control pans", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 3; }, ctrl,
         L, Drag::Pan},
        // Prime-tower editing.
        {"any tower pans", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 0; }, none, L,
         Drag::Pan},
        {"right tower nothing", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 1; }, none, L,
         Drag::None},
        {"left tower nothing", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 2; }, none, L,
         Drag::None},
        {"delete tower pans", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 3; }, none, L,
         Drag::Pan},
        {"sided tower shift orbits", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 1; }, shift,
         L, Drag::Orbit},
        // Drags in progress continue whatever is held now.
        {"model drag continues", [](Snapshot& s) { s.modelDrag = true; }, ctrlShift, R,
         Drag::ContinueModel},
        {"cut line continues", [](Snapshot& s) { s.drawingCutLine = true; }, none, Qt::NoButton,
         Drag::ContinueCutLine},
        {"rectangle continues", [](Snapshot& s) { s.drawingPickRect = true; }, none, M,
         Drag::ContinuePickRect},
        {"cut plane continues", [](Snapshot& s) { s.cutPlaneDrag = true; }, shift, L,
         Drag::ContinueCutPlane},
        {"support continues", [](Snapshot& s) { s.supportDrag = true, s.taskBusy = true; }, none, L,
         Drag::ContinueSupport},
        {"no button", movePicked, none, Qt::NoButton, Drag::None},
    };
    // The enums are cast to int so a failing row prints numeric values, and streaming c.name
    // identifies which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(dragAction(make(c.setup), c.mods, c.held)),
                  static_cast<int>(c.drag))
            << c.name;
    }
    // isHandled reports false for Drag::None and true for a start action such as StartSupport, as
    // checked here.
    EXPECT_FALSE(isHandled(Drag::None));
    EXPECT_TRUE(isHandled(Drag::StartSupport));
}

// Covers 4 interface modes × 5 tool indices × 4 modifier sets, 80 combinations in all. A model is
// picked so that a model tool could otherwise claim the drag, yet every combination must pan.
TEST(SceneInput, MiddleDragPansInEveryModeWithAnyModifiers) {
    for (int ui = 0; ui < 4; ++ui) {
        for (int tool = 0; tool < 5; ++tool) {
            for (Qt::KeyboardModifiers mods : {none, ctrl, shift, ctrlShift}) {
                Snapshot s;
                s.uiMode = ui;
                // The chained assignment gives the model, support and tower tool fields the same
                // index, so one loop pass exercises the matching tool of every mode.
                s.editMode = s.supportEditMode = s.towerEditMode = tool;
                s.pickedModels = 1;
                EXPECT_EQ(dragAction(s, mods, Qt::MiddleButton), Drag::Pan)
                    << "mode " << ui << " tool " << tool;
            }
        }
    }
}

// verticalDrag is true only with shift held alone. In edit mode 0, a picked model with supports
// stays in the plate plane (row two), while edit mode 2 still gives true with supports. No
// modifiers, or control with shift, give false.
TEST(SceneInput, ShiftDragOfAModelWithSupportsStaysInThePlatePlane) {
    struct Case {
        int editMode;
        int supports;
        Qt::KeyboardModifiers mods;
        bool vertical;
    };
    const Case cases[] = {
        {0, 0, shift, true}, {0, 2, shift, false},     {2, 2, shift, true},
        {0, 0, none, false}, {0, 0, ctrlShift, false},
    };
    for (const Case& c : cases) {
        Snapshot s;
        s.editMode = c.editMode;
        // pickedModelSupports is a count; the rows use 0 and 2.
        s.pickedModelSupports = c.supports;
        EXPECT_EQ(verticalDrag(s, c.mods), c.vertical)
            << "edit " << c.editMode << " supports " << c.supports;
    }
}

// Each row gives hover kind, extruder and preview flag. The sided tower modes map across:
// towerEditMode 1 reports extruder 2 and mode 2 reports extruder 1, while every other row reports
// 0. Only line-type supports (types 1 and 2) without control set preview; tree add (type 0) hovers
// with no preview. Busy support-add and tower rows give None, but busy model view still picks.
TEST(SceneInput, HoverTable) {
    struct Case {
        const char* name;
        StateFn setup;
        Qt::KeyboardModifiers mods;
        HoverKind kind;
        int extruder;
        bool preview;
    };
    const Case cases[] = {
        {"model", modelView, none, HoverKind::PointPick, 0, false},
        {"model while busy", [](Snapshot& s) { s.taskBusy = true; }, none, HoverKind::PointPick, 0,
         false},
        {"gcode", [](Snapshot& s) { s.uiMode = 1; }, none, HoverKind::None, 0, false},
        {"support delete", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, none,
         HoverKind::PointPick, 0, false},
        {"support pick", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 2; }, none,
         HoverKind::PointPick, 0, false},
        {"support pick models", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 3; }, none,
         HoverKind::PointPickModel, 0, false},
        {"line add", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1; }, none,
         HoverKind::SupportPreview, 0, true},
        {"line add type 2", [](Snapshot& s) { s.uiMode = 2, s.supportType = 2; }, none,
         HoverKind::SupportPreview, 0, true},
        {"line add control", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1; }, ctrl,
         HoverKind::SupportPreview, 0, false},
        {"tree add", [](Snapshot& s) { s.uiMode = 2, s.supportType = 0; }, none,
         HoverKind::SupportPreview, 0, false},
        {"add while busy", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1, s.taskBusy = true; },
         none, HoverKind::None, 0, false},
        {"any tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 0; }, none,
         HoverKind::TowerPreview, 0, false},
        {"right tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 1; }, none,
         HoverKind::TowerPreview, 2, false},
        {"left tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 2; }, none,
         HoverKind::TowerPreview, 1, false},
        {"tower while busy",
         [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 1, s.taskBusy = true; }, none,
         HoverKind::None, 0, false},
        {"delete tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 3; }, none,
         HoverKind::PointPick, 0, false},
    };
    for (const Case& c : cases) {
        // Only the three fields checked here are compared; hoverAction needs no button because
        // hover happens with none pressed.
        const Hover h = hoverAction(make(c.setup), c.mods);
        EXPECT_EQ(h.kind, c.kind) << c.name;
        EXPECT_EQ(h.extruder, c.extruder) << c.name;
        EXPECT_EQ(h.preview, c.preview) << c.name;
    }
}

// pickMode is 1 only when control is held alone: control with shift gives 0, which replaces the
// selection. A busy cut falls back to a plain Pick instead of PickThenCutPlane. Every left press
// reports handled, even when kind is None, and the right press is the only unhandled row.
TEST(SceneInput, PressTable) {
    struct Case {
        const char* name;
        StateFn setup;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool handled;
        int pickMode;
        PressKind kind;
        int extruder;
    };
    const Qt::MouseButton L = Qt::LeftButton;
    const Case cases[] = {
        {"right press", modelView, Qt::RightButton, none, false, 0, PressKind::None, 0},
        {"model", modelView, L, none, true, 0, PressKind::Pick, 0},
        {"model control toggles", modelView, L, ctrl, true, 1, PressKind::Pick, 0},
        {"model control and shift replaces", modelView, L, ctrlShift, true, 0, PressKind::Pick, 0},
        {"surface to platform", [](Snapshot& s) { s.editMode = 1, s.rotateMode = 1; }, L, none,
         true, 0, PressKind::PickThenFacet, 0},
        {"cut", [](Snapshot& s) { s.editMode = 3; }, L, none, true, 0, PressKind::PickThenCutPlane,
         0},
        {"cut while busy", [](Snapshot& s) { s.editMode = 3, s.taskBusy = true; }, L, none, true, 0,
         PressKind::Pick, 0},
        {"gcode", [](Snapshot& s) { s.uiMode = 1; }, L, none, true, 0, PressKind::None, 0},
        {"support busy",
         [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 2, s.taskBusy = true; }, L, none, true,
         0, PressKind::None, 0},
        {"pick models", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 3; }, L, ctrl, true, 1,
         PressKind::PickModel, 0},
        {"pick supports", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 2; }, L, none, true,
         0, PressKind::Pick, 0},
        {"delete with control picks", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, L,
         ctrl, true, 1, PressKind::Pick, 0},
        {"delete", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, L, none, true, 0,
         PressKind::DeleteSupport, 0},
        {"add line", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1; }, L, none, true, 0,
         PressKind::AddSupport, 0},
        {"add line with control", [](Snapshot& s) { s.uiMode = 2, s.supportType = 1; }, L, ctrl,
         true, 1, PressKind::None, 0},
        {"add with type 2", [](Snapshot& s) { s.uiMode = 2, s.supportType = 2; }, L, none, true, 0,
         PressKind::None, 0},
        {"add tree", [](Snapshot& s) { s.uiMode = 2, s.supportType = 0; }, L, none, true, 0,
         PressKind::None, 0},
        {"any tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 0; }, L, none, true, 0,
         PressKind::AddTower, 0},
        {"right tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 1; }, L, none, true, 0,
         PressKind::AddTower, 2},
        {"left tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 2; }, L, none, true, 0,
         PressKind::AddTower, 1},
        {"delete tower", [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 3; }, L, none, true, 0,
         PressKind::DeleteTower, 0},
        {"tower while busy",
         [](Snapshot& s) { s.uiMode = 3, s.towerEditMode = 0, s.taskBusy = true; }, L, none, true,
         0, PressKind::None, 0},
    };
    for (const Case& c : cases) {
        // Unlike dragAction, pressAction gets the single button that went down, not the set of
        // buttons held.
        const Press p = pressAction(make(c.setup), c.button, c.mods);
        EXPECT_EQ(p.handled, c.handled) << c.name;
        EXPECT_EQ(p.pickMode, c.pickMode) << c.name;
        EXPECT_EQ(p.kind, c.kind) << c.name;
        EXPECT_EQ(p.extruder, c.extruder) << c.name;
    }
}

// moved says whether release happened apart from the press. Clearing happens only on a left click
// without a move that hits nothing and lacks control alone: control with shift still clears. In
// support pick-models mode, control keeps the supports but clears the models, and a plain click
// there clears both. A right click without a move opens a menu in model view and support pick mode
// only; a right drag opens none.
TEST(SceneInput, ReleaseTable) {
    struct Case {
        const char* name;
        StateFn setup;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool moved;
        bool clearModels, clearSupports;
        Menu menu;
    };
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton;
    const Case cases[] = {
        {"click into empty space", modelView, L, none, false, true, false, Menu::None},
        {"control click keeps", modelView, L, ctrl, false, false, false, Menu::None},
        {"control shift click clears", modelView, L, ctrlShift, false, true, false, Menu::None},
        {"click on a model keeps", [](Snapshot& s) { s.pressHit = true; }, L, none, false, false,
         false, Menu::None},
        {"press and release apart keeps", modelView, L, none, true, false, false, Menu::None},
        {"gcode click", [](Snapshot& s) { s.uiMode = 1; }, L, none, false, false, false,
         Menu::None},
        {"pick models control click", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 3; }, L,
         ctrl, false, true, false, Menu::None},
        {"pick models click", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 3; }, L, none,
         false, true, true, Menu::None},
        {"delete click", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, L, none, false,
         false, true, Menu::None},
        {"right click model", modelView, R, none, false, false, false, Menu::Model},
        {"right drag model", modelView, R, none, true, false, false, Menu::None},
        {"right click support pick", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 2; }, R,
         none, false, false, false, Menu::Support},
        {"right click support delete", [](Snapshot& s) { s.uiMode = 2, s.supportEditMode = 1; }, R,
         none, false, false, false, Menu::None},
        {"right click gcode", [](Snapshot& s) { s.uiMode = 1; }, R, none, false, false, false,
         Menu::None},
        {"right click tower", [](Snapshot& s) { s.uiMode = 3; }, R, none, false, false, false,
         Menu::None},
    };
    for (const Case& c : cases) {
        // releaseAction gets the released button, the modifiers at release and the moved flag, and
        // returns both the clearing choices and any menu.
        const Release r = releaseAction(make(c.setup), c.button, c.mods, c.moved);
        EXPECT_EQ(r.clearModels, c.clearModels) << c.name;
        EXPECT_EQ(r.clearSupports, c.clearSupports) << c.name;
        EXPECT_EQ(r.menu, c.menu) << c.name;
    }
}

// A left release ends all five drag kinds at once whatever their state, but asks for a new cut
// plane only while no task is busy.
TEST(SceneInput, LeftReleaseEndsEveryDragAndAddsTheCutPlaneOnlyWhenIdle) {
    Snapshot s;
    s.modelDrag = s.drawingCutLine = s.drawingPickRect = s.cutPlaneDrag = s.supportDrag = true;
    Release r = releaseAction(s, Qt::LeftButton, none, true);
    EXPECT_TRUE(r.endModelDrag && r.endCutLine && r.endPickRect && r.endCutPlane && r.endSupport);
    EXPECT_TRUE(r.addCutPlane);

    // taskBusy stays set for the following right-button release, which must end none of the drags.
    s.taskBusy = true;
    r = releaseAction(s, Qt::LeftButton, none, true);
    EXPECT_TRUE(r.endCutLine);
    EXPECT_FALSE(r.addCutPlane);

    r = releaseAction(s, Qt::RightButton, none, true);
    EXPECT_FALSE(r.endModelDrag || r.endCutLine || r.endPickRect || r.endCutPlane || r.endSupport);
}

// viewMode is true for a left double click that hits nothing, and in support mode (uiMode 2) even
// on a hit. It is false for the right button and for a hit outside support mode.
// Surface-to-platform snaps whether or not a model is hit, and tells the user about a busy task
// instead. The cut starts only with a model picked.
TEST(SceneInput, DoubleClickTable) {
    struct Case {
        const char* name;
        StateFn setup;
        Qt::MouseButton button;
        DoubleClickKind kind;
        bool viewMode;
    };
    // Shared setups reused with with() to add pressHit or taskBusy to the same tool state.
    const StateFn surface = [](Snapshot& s) { s.editMode = 1, s.rotateMode = 1; };
    const StateFn cut = [](Snapshot& s) { s.editMode = 3, s.pickedModels = 1; };
    const Case cases[] = {
        {"empty space turns the camera", modelView, Qt::LeftButton, DoubleClickKind::None, true},
        {"model keeps the camera", [](Snapshot& s) { s.pressHit = true; }, Qt::LeftButton,
         DoubleClickKind::None, false},
        {"right button", modelView, Qt::RightButton, DoubleClickKind::None, false},
        {"surface to platform", surface, Qt::LeftButton, DoubleClickKind::Snap, true},
        {"surface to platform on a model", with(surface, [](Snapshot& s) { s.pressHit = true; }),
         Qt::LeftButton, DoubleClickKind::Snap, false},
        {"surface to platform while busy", with(surface, [](Snapshot& s) { s.taskBusy = true; }),
         Qt::LeftButton, DoubleClickKind::TellBusy, true},
        {"cut", cut, Qt::LeftButton, DoubleClickKind::StartCut, true},
        {"cut nothing picked", [](Snapshot& s) { s.editMode = 3; }, Qt::LeftButton,
         DoubleClickKind::None, true},
        {"support mode on a model", [](Snapshot& s) { s.uiMode = 2, s.pressHit = true; },
         Qt::LeftButton, DoubleClickKind::None, true},
    };
    for (const Case& c : cases) {
        // doubleClickAction takes only the state and the button; modifiers play no part in it.
        const DoubleClick d = doubleClickAction(make(c.setup), c.button);
        EXPECT_EQ(d.kind, c.kind) << c.name;
        EXPECT_EQ(d.viewMode, c.viewMode) << c.name;
    }
}

TEST(SceneInput, WheelKeysAndFocusLoss) {
    // The factor is 1.1 raised to delta / 120: one notch (120) gives 1.1, −120 gives 1 / 1.1, −240
    // gives 1 / 1.21, and 0 leaves the zoom at 1.
    EXPECT_FLOAT_EQ(zoomFactor(120), 1.1f);
    EXPECT_FLOAT_EQ(zoomFactor(-120), 1.0f / 1.1f);
    EXPECT_FLOAT_EQ(zoomFactor(-240), 1.0f / 1.21f);
    EXPECT_FLOAT_EQ(zoomFactor(0), 1.0f);

    // Pressing control drops the support preview, matching the hover table, where control turns
    // the line-add preview off; shift leaves it in place.
    EXPECT_TRUE(dropsSupportPreview(Qt::Key_Control));
    EXPECT_FALSE(dropsSupportPreview(Qt::Key_Shift));

    // All five drag flags are set, and focusLossAction must end the four checked drags. The
    // default Snapshot has no drag flag set, so nothing is ended on the second call.
    Snapshot s;
    s.modelDrag = s.drawingCutLine = s.drawingPickRect = s.cutPlaneDrag = s.supportDrag = true;
    FocusLoss f = focusLossAction(s);
    EXPECT_TRUE(f.endModelDrag && f.endCutLine && f.endPickRect && f.endCutPlane);
    f = focusLossAction(Snapshot());
    EXPECT_FALSE(f.endModelDrag || f.endCutLine || f.endPickRect || f.endCutPlane);
}
