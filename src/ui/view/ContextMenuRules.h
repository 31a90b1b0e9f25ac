#pragma once

#include "src/back/TextId.h"

#include <array>

// What the 3-D view's right-click menus offer and when each entry is
// enabled, as plain data the menus walk and tests read.
namespace ctxmenu {

// The model menu's entries, in menu order.
enum ModelEntry {
    Center,
    Delete,
    Copy,
    SelectAll,
    RightExtruder,
    LeftExtruder,
    ClearPlatform,
    Bind,
    Unbind,
    Align,
    Split,
    ModelEntryCount
};

// What the enable rules read, gathered when the menu opens.
struct SceneFacts {
    int picked = 0;         // picked models
    int models = 0;         // models in the document
    bool bound = false;     // a bound group is among the picked models
    int pickedContours = 0; // picked slice-contour models
    int pickedSupports = 0; // supports of the picked models
    int frameMode = 0;      // graph::FrameMode: 0 normal, 1 duplicate, 2 mirror
    bool twoExtruders = false;
    bool dualPicked = false;  // picked models on both the left and the right extruder
    bool taskRunning = false; // the task thread is busy, whatever its task
};

struct ModelRow {
    ModelEntry entry;
    TextId text;
    bool separatorBefore;
    // Entries that change the document are off while any task runs: a task
    // reads the document on the worker without a lock.
    bool changesDocument;
    // The rule apart from the running task.
    bool (*allowed)(const SceneFacts&);
};

// One row per entry, in menu order.
const std::array<ModelRow, ModelEntryCount>& modelRows();

std::array<bool, ModelEntryCount> modelEnabled(const SceneFacts& facts);

// The support menu's two entries (right, then left extruder) share one rule.
bool supportEnabled(bool supportPicked, bool taskRunning);

} // namespace ctxmenu
