#include "src/ui/app/MenuRules.h"

namespace menurules {

namespace {

// The preview and the wiping-tower editor show no undo stack of their own.
bool undoMode(int mode) {
    return mode != 1 && mode != 3;
}

// Aligning moves models and the wiping-tower editor may add or drop towers:
// both wait for any task, which may be reading the document.
bool alignOk(const Terms& t) {
    return t.picked > 1 && t.mode == 0 && !t.busy && t.pickedSupports == 0;
}

bool wipingTowerOk(const Terms& t) {
    return !t.busy && t.mode == 0 && t.models > 0;
}

bool repairOk(const Terms& t) {
    return t.mode == 0 && t.pickedError && !t.slicing;
}

bool duplicateOk(const Terms& t) {
    return t.mode == 0 && t.picked > 0 && !t.busy;
}

bool supportsOk(const Terms& t) {
    return !t.slicing && t.mode == 0 && t.models > 0 && (t.supportType != 2 || t.supports == 0);
}

// Machine ids of models the built-in data does not hold; the conditions on
// them stay for data that may name them.
const int kMachineNoNet = 5;
const int kMachineNoPanelA = 33;
const int kMachineNoPanelB = 34;

} // namespace

bool deleteEnabled(const Terms& t) {
    if (t.busy) {
        return false;
    }
    return (t.picked > 0 && t.mode == 0) || (t.mode == 2 && t.supportPicked && t.supportEdit == 1);
}

bool selectAllEnabled(const Terms& t) {
    return (t.mode == 0 && t.models > 0) ||
           (t.mode == 2 && t.supports > 0 && (t.supportEdit == 2 || t.supportEdit == 3));
}

PickStates onPicked(const Terms& t) {
    return {duplicateOk(t), alignOk(t), repairOk(t), t.pickedSupports == 0 && t.mode == 0};
}

EditStates modelEdit(const Terms& t) {
    EditStates s{};
    s.undo = !t.busy && t.canUndo && undoMode(t.mode);
    s.redo = !t.busy && t.canRedo && undoMode(t.mode);
    s.clearUndo = s.undo || s.redo;
    s.duplicateMirror = duplicateOk(t);
    s.align = alignOk(t);
    s.repair = repairOk(t);
    s.supports = supportsOk(t);
    s.wipingTower = wipingTowerOk(t);
    return s;
}

ProjStates onProjState(const Terms& t) {
    // A change of the project while a task runs must not hand the undo stack
    // back: the worker may be reading the document.
    ProjStates s{};
    s.editMenu = t.mode != 1;
    s.undo = !t.busy && t.canUndo && undoMode(t.mode);
    s.redo = !t.busy && t.canRedo && undoMode(t.mode);
    s.clearUndo = s.undo || s.redo;
    s.supports = supportsOk(t);
    s.wipingTower = wipingTowerOk(t);
    return s;
}

ConnectStates connect(const Terms& t) {
    const bool free = t.mode < 2 && !t.sending;
    return {free, free, free && t.connections > 0};
}

ModeStates onUiMode(const Terms& t, const QString& gcodeFile, int machineId) {
    const int m = t.mode;
    ModeStates s{};
    s.editMenu = m != 1;
    s.toolsMenu = m < 2;
    s.printMenu = !gcodeFile.endsWith(QLatin1String(".x3g"), Qt::CaseInsensitive) &&
                  machineId != kMachineNoNet;
    // Loads and saves run on the task thread, one task at a time: while a
    // task runs they could not start.
    s.newProj = m == 0 && !t.busy;
    s.saveProj = m != 1 && !t.busy;
    s.loadFile = m < 2 && !t.busy;
    s.saveAs = m != 1 && !t.busy;
    s.examples = m == 0 && !t.busy;
    s.gallery = m == 0 && !t.busy;
    s.recentFiles = m == 0 && !t.busy;
    s.mirrorZ = t.pickedSupports == 0 && m == 0;
    s.showOutline = m != 1;
    s.showSliceOutline = m == 2;
    s.overhangMenu = m != 1;
    return s;
}

UndoStates afterGenSupport(const Terms& t) {
    UndoStates s{};
    s.undo = !t.busy && t.canUndo && undoMode(t.mode);
    s.redo = !t.busy && t.canRedo && undoMode(t.mode);
    s.clearUndo = s.undo || s.redo;
    return s;
}

bool newProjAfterTask(const Terms& t) {
    return t.mode == 0 && !t.busy;
}

MachineStates onMachine(const MachineFlags& m, bool slicing) {
    MachineStates s{};
    const bool net = m.id != kMachineNoNet;
    s.align = !slicing && m.dualExtruder;
    s.connect = net;
    s.disconnectAll = net;
    s.multiCtrl = net;
    s.boardPref = net;
    s.machineInfo = net;
    s.recentConnections = m.netConnect0 || m.netConnect1;
    s.controlPanel = m.id != kMachineNoNet && m.id != kMachineNoPanelA && m.id != kMachineNoPanelB;
    s.updateFirmware = m.firmwareUpdate;
    s.resetBoard = m.id == kMachineNoNet;
    s.printMenu = net;
    s.closeMultiCtrl = !net;
    return s;
}

} // namespace menurules
