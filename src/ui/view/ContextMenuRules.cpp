/*
 * Holds the model menu's entries as a table of rows, each with its text, separator, whether it
 * changes the document, and an enable rule. modelEnabled() evaluates each row against the facts
 * gathered when the menu opens. Rows that change the document are also turned off while a task
 * runs.
 */
#include "src/ui/view/ContextMenuRules.h"

namespace ctxmenu {

namespace {

bool anyPicked(const SceneFacts& f) {
    return f.picked > 0;
}

bool anyModel(const SceneFacts& f) {
    return f.models > 0;
}

// Duplicate and mirror printing give each model both extruders.
bool extruderChoice(const SceneFacts& f) {
    // Only in normal frame mode (0), with two extruders and something picked.
    return f.picked > 0 && f.frameMode == 0 && f.twoExtruders;
}

// A group prints with one extruder, and contours cannot join one.
bool bindable(const SceneFacts& f) {
    // Needs at least two picked models, none of them contours, all on one extruder.
    return f.pickedContours == 0 && f.picked >= 2 && !f.dualPicked;
}

bool unbindable(const SceneFacts& f) {
    return f.bound;
}

bool alignable(const SceneFacts& f) {
    return f.pickedSupports == 0 && f.picked >= 2;
}

bool splittable(const SceneFacts& f) {
    return f.pickedContours == 0 && f.pickedSupports == 0 && f.picked > 0 && !f.bound;
}

// Columns: entry, text, separator before, changes the document, rule. SelectAll is the only row
// that does not change the document, so it stays available while a task runs.
const std::array<ModelRow, ModelEntryCount> kModelRows = {{
    {Center, TextId::MenuCenterSelectedModels, false, true, anyPicked},
    {Delete, TextId::MenuDeleteSelectedModels, false, true, anyPicked},
    {Copy, TextId::MenuCopySelectedModels, false, true, anyPicked},
    {SelectAll, TextId::MenuSelectAllModels, true, false, anyModel},
    {RightExtruder, TextId::MenuChooseRightExtruderToPrint, false, true, extruderChoice},
    {LeftExtruder, TextId::MenuChooseLeftExtruderToPrint, false, true, extruderChoice},
    {ClearPlatform, TextId::MenuClearPlatform, true, true, anyModel},
    {Bind, TextId::MenuBindingModels, true, true, bindable},
    {Unbind, TextId::MenuUnbindingModels, false, true, unbindable},
    {Align, TextId::MenuAlignModels, false, true, alignable},
    {Split, TextId::MenuSplitModel, false, true, splittable},
}};

} // namespace

const std::array<ModelRow, ModelEntryCount>& modelRows() {
    return kModelRows;
}

std::array<bool, ModelEntryCount> modelEnabled(const SceneFacts& facts) {
    // Starts with every entry off; each row then sets its own slot.
    std::array<bool, ModelEntryCount> out{};
    for (const ModelRow& row : kModelRows) {
        // Indexed by row.entry, so a row's slot does not depend on its place in the table. For
        // example, with 2 picked models and a task running, Center is off but SelectAll is on.
        out[row.entry] = row.allowed(facts) && !(row.changesDocument && facts.taskRunning);
    }
    return out;
}

bool supportEnabled(bool supportPicked, bool taskRunning) {
    return supportPicked && !taskRunning;
}

} // namespace ctxmenu
