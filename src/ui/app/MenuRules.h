#pragma once

#include <QString>

// The enable and show rules of the main window's menus, as plain functions
// of what the window reads when a rule runs. Each rule answers only for the
// entries it sets; the window applies them in the order its signals come, and
// the rule that ran last decides an entry.
namespace menurules {

struct Terms {
    int mode = 0;             // UI mode: 0 model, 1 G-code preview, 2 supports, 3 wiping tower
    int supportEdit = 0;      // support edit mode: 0 add, 1 delete, 2 pick, 3 none
    bool slicing = false;     // a slicing task is queued or running
    bool busy = false;        // any task is queued or running (true while slicing)
    int picked = 0;           // picked models
    bool pickedError = false; // some picked model is broken
    int pickedSupports = 0;   // supports of the picked models
    bool supportPicked = false;
    int models = 0;
    int supports = 0;    // supports in the document
    int supportType = 0; // 2: pillar supports
    bool canUndo = false;
    bool canRedo = false;
    bool sending = false; // a multi-printer upload runs
    int connections = 0;
};

// Document edits read the document, which a task on the worker may be reading
// or changing at the same time: they wait for every task, not only slices.
bool deleteEnabled(const Terms& t);
bool selectAllEnabled(const Terms& t);

struct PickStates {
    bool duplicateMirror, align, repair, mirrorZ;
};
PickStates onPicked(const Terms& t);

struct EditStates {
    bool undo, redo, clearUndo, duplicateMirror, align, repair, supports, wipingTower;
};
EditStates modelEdit(const Terms& t);

struct ProjStates {
    bool editMenu, undo, redo, clearUndo, supports, wipingTower;
};
ProjStates onProjState(const Terms& t);

struct ConnectStates {
    bool connect, recentConnections, disconnectAll;
};
ConnectStates connect(const Terms& t);

struct ModeStates {
    bool editMenu, toolsMenu, printMenu;
    bool newProj, saveProj, loadFile, saveAs, examples, gallery, recentFiles, mirrorZ;
    bool showOutline, showSliceOutline, overhangMenu; // visibility
};
// `t.mode` is the new mode; `gcodeFile` the file of the preview.
ModeStates onUiMode(const Terms& t, const QString& gcodeFile, int machineId);

// Undo, redo and clearing the stack once a support generation has stopped.
struct UndoStates {
    bool undo, redo, clearUndo;
};
UndoStates afterGenSupport(const Terms& t);
// "New Project" once a task that blocks new projects has stopped.
bool newProjAfterTask(const Terms& t);

struct MachineFlags {
    int id = 0;
    bool dualExtruder = false;
    bool netConnect0 = false;
    bool netConnect1 = false;
    bool firmwareUpdate = false;
};
struct MachineStates {
    // visibility
    bool align, connect, disconnectAll, multiCtrl, boardPref, machineInfo;
    bool recentConnections, controlPanel, updateFirmware, resetBoard;
    // the Print menu as a whole
    bool printMenu;
    bool closeMultiCtrl;
};
MachineStates onMachine(const MachineFlags& m, bool slicing);

} // namespace menurules
