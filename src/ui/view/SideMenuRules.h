#pragma once

#include <array>

enum class TextId : int;

// What the side menu's buttons are and when each may be used, as data the
// menu walks and tests read.
namespace sidemenu {

enum Button {
    View,
    Move,
    Rotate,
    Scale,
    Cut,
    Duplicate,
    AutoLayout,
    Supports,
    PrimeTower,
    MultiCtrl,
    Connect,
    ButtonCount
};

// A machine that can neither be connected to nor sent jobs from the side
// menu.
constexpr int kUnconnectableMachine = 5;

// The state the enable rules read.
struct Facts {
    int models = 0;         // models in the scene
    bool busy = false;      // a task runs on the task thread (a slice among them)
    int pickedSupports = 0; // supports hanging on the picked models
    int pickedSlc = 0;      // picked slice-contour models
    int supportType = 0;    // the support type in use (2: pillars)
    int supports = 0;       // supports in the scene
    int machineId = 0;
    bool uploading = false; // a multi-printer upload runs
};

struct ButtonInfo {
    const char* icon; // resource base name; "Press" and "Disable" follow it
    TextId toolTip;
};
const ButtonInfo& info(Button button);

// Which buttons the facts leave enabled. Every task reads the document on
// the task thread, and the graph library has no locks: whatever edits the
// document waits for any task, not only a slice.
std::array<bool, ButtonCount> enabled(const Facts& facts);

} // namespace sidemenu
