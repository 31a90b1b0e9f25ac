#include "src/ui/view/SideMenuRules.h"

#include "src/back/TextId.h"

namespace sidemenu {

namespace {

// The conditions a button may need, all of which must hold.
enum Need : unsigned {
    Model = 1u << 0,            // a model in the scene
    Idle = 1u << 1,             // no task runs
    NoPickedSupports = 1u << 2, // the picked models carry no supports
    NoPickedSlc = 1u << 3,      // no slice-contour model is picked
    NoPillarSupports = 1u << 4, // not: pillar supports in the scene
    Connectable = 1u << 5,      // the machine can be reached from here
    NoUpload = 1u << 6,         // no multi-printer upload runs
};

struct Row {
    Button button;
    ButtonInfo info;
    unsigned needs;
};

const Row kRows[ButtonCount] = {
    {View, {"menu-view", TextId::ToolView}, 0},
    {Move, {"menu-move", TextId::ToolMove}, Model | Idle},
    {Rotate, {"menu-rotate", TextId::ToolRotate}, Model | Idle | NoPickedSupports},
    {Scale, {"menu-scale", TextId::ToolScale}, Model | Idle | NoPickedSupports},
    {Cut, {"menu-cut", TextId::ToolCut}, Model | Idle | NoPickedSupports | NoPickedSlc},
    {Duplicate, {"menu-duplicate", TextId::MenuDuplicate}, Model | Idle},
    {AutoLayout, {"menu-autoLayout", TextId::MenuAutoLayoutAll}, Model | Idle},
    {Supports, {"menu-support", TextId::MenuSupports}, Model | Idle | NoPillarSupports},
    {PrimeTower, {"menu-primeTower", TextId::MenuWipingTower}, Model | Idle},
    {MultiCtrl, {"menu-mctrl", TextId::TitleMultiMachineControl}, Connectable},
    {Connect, {"menu-connect", TextId::ConnConnectMachine}, Connectable | NoUpload},
};

bool holds(unsigned need, const Facts& f) {
    switch (need) {
    case Model:
        return f.models > 0;
    case Idle:
        return !f.busy;
    case NoPickedSupports:
        return f.pickedSupports == 0;
    case NoPickedSlc:
        return f.pickedSlc == 0;
    case NoPillarSupports:
        return !(f.supportType == 2 && f.supports > 0);
    case Connectable:
        return f.machineId != kUnconnectableMachine;
    case NoUpload:
        return !f.uploading;
    }
    return false;
}

} // namespace

const ButtonInfo& info(Button button) {
    return kRows[button].info;
}

std::array<bool, ButtonCount> enabled(const Facts& facts) {
    std::array<bool, ButtonCount> out{};
    for (const Row& row : kRows) {
        bool on = true;
        for (unsigned need = 1; need <= NoUpload; need <<= 1) {
            if ((row.needs & need) && !holds(need, facts)) {
                on = false;
            }
        }
        out[row.button] = on;
    }
    return out;
}

} // namespace sidemenu
