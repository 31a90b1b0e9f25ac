#include "src/ui/view/SceneInput.h"

#include <cmath>

namespace sceneinput {

namespace {

// One wheel notch is 120 eighths of a degree and zooms by this factor.
constexpr float kZoomPerNotch = 1.1f;
constexpr float kNotch = 120.0f;

// The names the input tables use, read off a snapshot once.
struct Modes {
    explicit Modes(const Snapshot& s)
        : model(s.uiMode == 0), support(s.uiMode == 2), tower(s.uiMode == 3), idle(!s.taskBusy),
          draggable(model &&
                    (s.editMode == 0 || s.editMode == 2 || (s.editMode == 1 && s.rotateMode == 0))),
          cutLine(model && s.editMode == 3 && s.cutDir == 0),
          treeAdd(support && s.supportEditMode == 0 && s.supportType == 0),
          sidedTower(tower && (s.towerEditMode == 1 || s.towerEditMode == 2)),
          surfaceToPlate(model && s.editMode == 1 && s.rotateMode == 1) {}

    bool model, support, tower;
    bool idle;
    bool draggable;      // move, scale or free rotation of the picked models
    bool cutLine;        // cut mode with a line drawn by hand
    bool treeAdd;        // tree supports placed by dragging
    bool sidedTower;     // a tower for one named extruder
    bool surfaceToPlate; // rotation by laying a face on the plate
};

// The tower tools' extruders: any, right, left (graph::ExtruderType values).
int towerExtruder(int towerEditMode) {
    switch (towerEditMode) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

} // namespace

GlPoint glPoint(const QPointF& scenePos, double viewHeight) {
    return GlPoint{scenePos.x(), viewHeight - scenePos.y()};
}

bool controlAlone(Qt::KeyboardModifiers modifiers) {
    return modifiers == Qt::ControlModifier;
}

bool shiftAlone(Qt::KeyboardModifiers modifiers) {
    return modifiers == Qt::ShiftModifier;
}

Drag dragAction(const Snapshot& s, Qt::KeyboardModifiers modifiers, Qt::MouseButtons held) {
    // A drag in progress continues whatever the buttons and keys are now.
    if (s.modelDrag) {
        return Drag::ContinueModel;
    }
    if (s.drawingCutLine) {
        return Drag::ContinueCutLine;
    }
    if (s.drawingPickRect) {
        return Drag::ContinuePickRect;
    }
    if (s.cutPlaneDrag) {
        return Drag::ContinueCutPlane;
    }
    if (s.supportDrag) {
        return Drag::ContinueSupport;
    }

    const Modes m(s);
    const bool control = controlAlone(modifiers);
    const bool shift = shiftAlone(modifiers);
    const bool left = held == Qt::LeftButton;
    const bool right = held == Qt::RightButton;
    const bool middle = held == Qt::MiddleButton;

    if (control && left &&
        (m.model || (m.support && (s.supportEditMode == 1 || s.supportEditMode == 2)))) {
        return Drag::StartPickRect;
    }
    // Dragging edits the document, which a running task may be reading: no
    // drag starts while any task runs.
    if (left && m.draggable && m.idle && (s.pickedModels > 0 || s.hasSlc)) {
        return Drag::StartModel;
    }
    if (left && m.cutLine && s.pickedModels > 0 && m.idle) {
        return Drag::StartCutLine;
    }
    if (left && m.treeAdd && m.idle) {
        return Drag::StartSupport;
    }
    if (middle || (left && !shift && !m.draggable && !m.cutLine && !m.treeAdd && !m.sidedTower) ||
        (right && shift)) {
        return Drag::Pan;
    }
    if ((right && !shift) || (left && shift && !m.draggable && !m.cutLine)) {
        return Drag::Orbit;
    }
    return Drag::None;
}

bool isHandled(Drag drag) {
    return drag != Drag::None;
}

bool verticalDrag(const Snapshot& s, Qt::KeyboardModifiers modifiers) {
    // Models with supports stay on the plate when moved; only the other tools
    // use Shift for their vertical axis regardless.
    return shiftAlone(modifiers) && (s.pickedModelSupports == 0 || s.editMode != 0);
}

Hover hoverAction(const Snapshot& s, Qt::KeyboardModifiers modifiers) {
    const Modes m(s);
    Hover h;
    if (m.model) {
        h.kind = HoverKind::PointPick;
    } else if (m.support) {
        switch (s.supportEditMode) {
        case 1:
        case 2:
            h.kind = HoverKind::PointPick;
            break;
        case 3:
            h.kind = HoverKind::PointPickModel;
            break;
        case 0:
            if (m.idle) {
                h.kind = HoverKind::SupportPreview;
                h.preview = !controlAlone(modifiers) && s.supportType != 0;
            }
            break;
        default:
            break;
        }
    } else if (m.tower) {
        if (s.towerEditMode == 3) {
            h.kind = HoverKind::PointPick;
        } else if (m.idle) {
            // The preview tower is an object of the document too.
            h.kind = HoverKind::TowerPreview;
            h.extruder = towerExtruder(s.towerEditMode);
        }
    }
    return h;
}

Press pressAction(const Snapshot& s, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    Press p;
    if (button != Qt::LeftButton) {
        return p;
    }
    const Modes m(s);
    const bool control = controlAlone(modifiers);
    p.handled = true;
    p.pickMode = control ? 1 : 0;
    if (m.model) {
        p.kind = PressKind::Pick;
        if (m.surfaceToPlate) {
            p.kind = PressKind::PickThenFacet;
        } else if (s.editMode == 3 && m.idle) {
            p.kind = PressKind::PickThenCutPlane;
        }
    } else if (m.support && m.idle) {
        switch (s.supportEditMode) {
        case 3:
            p.kind = PressKind::PickModel;
            break;
        case 2:
            p.kind = PressKind::Pick;
            break;
        case 1:
            p.kind = control ? PressKind::Pick : PressKind::DeleteSupport;
            break;
        case 0:
            // Tree supports are placed by dragging; a click places a line support.
            if (!control && s.supportType == 1) {
                p.kind = PressKind::AddSupport;
            }
            break;
        default:
            break;
        }
    } else if (m.tower && m.idle) {
        if (s.towerEditMode >= 0 && s.towerEditMode <= 2) {
            p.kind = PressKind::AddTower;
            p.extruder = towerExtruder(s.towerEditMode);
        } else {
            p.kind = PressKind::DeleteTower;
        }
    }
    return p;
}

Release releaseAction(const Snapshot& s, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                      bool moved) {
    const Modes m(s);
    Release r;
    if (button == Qt::LeftButton) {
        const bool click = !s.pressHit && !moved; // a click into empty space
        const bool control = controlAlone(modifiers);
        r.clearModels =
            (m.model && click && !control) || (m.support && s.supportEditMode == 3 && click);
        r.clearSupports = m.support && click && !control;
        r.endModelDrag = s.modelDrag;
        r.endCutLine = s.drawingCutLine;
        r.addCutPlane = s.drawingCutLine && m.idle;
        r.endPickRect = s.drawingPickRect;
        r.endCutPlane = s.cutPlaneDrag;
        r.endSupport = s.supportDrag;
    } else if (button == Qt::RightButton && !moved) {
        // A right drag turns the camera; only a right click opens a menu.
        if (m.model) {
            r.menu = Menu::Model;
        } else if (m.support && s.supportEditMode == 2) {
            r.menu = Menu::Support;
        }
    }
    return r;
}

DoubleClick doubleClickAction(const Snapshot& s, Qt::MouseButton button) {
    DoubleClick d;
    if (button != Qt::LeftButton) {
        return d;
    }
    const Modes m(s);
    if (m.surfaceToPlate) {
        d.kind = m.idle ? DoubleClickKind::Snap : DoubleClickKind::TellBusy;
    } else if (m.model && s.editMode == 3 && s.pickedModels > 0) {
        d.kind = DoubleClickKind::StartCut;
    }
    // A double click on a model in model editing never reaches the camera.
    d.viewMode = !(s.pressHit && m.model);
    return d;
}

float zoomFactor(int delta) {
    return std::pow(kZoomPerNotch, static_cast<float>(delta) / kNotch);
}

bool dropsSupportPreview(int key) {
    return key == Qt::Key_Control;
}

FocusLoss focusLossAction(const Snapshot& s) {
    FocusLoss f;
    f.endModelDrag = s.modelDrag;
    f.endCutLine = s.drawingCutLine;
    f.endPickRect = s.drawingPickRect;
    f.endCutPlane = s.cutPlaneDrag;
    return f;
}

} // namespace sceneinput
