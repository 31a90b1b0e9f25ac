// The main window's enable rules over states the window reaches only with a
// real slice, printer connections or machines this build does not hold; the
// window's own test checks them in place.

#include "src/ui/app/MenuRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace menurules;

namespace {

// A document with two models, one picked, and an undo step.
Terms base() {
    // Each case starts from this state and changes only the fields its lambda sets, so every
    // expected string below reads as a difference from two models, one picked and an undo step,
    // with all other fields left as `Terms t;` sets them.
    Terms t;
    t.models = 2;
    t.picked = 1;
    t.canUndo = true;
    return t;
}

// Joins the names whose flag is true, in the order given, with single spaces: {{"a", true}, {"b",
// false}, {"c", true}} gives "a c", and all false gives "". That empty string is how a case
// expects every entry off.
std::string flags(std::initializer_list<std::pair<const char*, bool>> entries) {
    std::string out;
    for (const auto& e : entries) {
        if (e.second) {
            // The space goes only before the second and later names, so the result never starts or
            // ends with a blank and compares exactly with the expected strings.
            out += out.empty() ? "" : " ";
            out += e.first;
        }
    }
    return out;
}

std::string editNames(const EditStates& s) {
    // The order here is fixed, so the expected strings in ModelEditEntries must list their names
    // in this order.
    return flags({{"undo", s.undo},
                  {"redo", s.redo},
                  {"clear", s.clearUndo},
                  {"dup", s.duplicateMirror},
                  {"align", s.align},
                  {"repair", s.repair},
                  {"supports", s.supports},
                  {"tower", s.wipingTower}});
}

// One table row: a name printed on failure, a tweak applied in place to a fresh base(), and the
// flags string that tweak must yield.
struct Case {
    const char* name;
    std::function<void(Terms&)> change;
    const char* expected;
};

TEST(MenuRules, ModelEditEntries) {
    // Lambdas set several fields with the comma operator, so "redo only" clears canUndo and sets
    // canRedo in one statement. As the table reads, slicing, G-code preview (mode 1) and tower
    // editing (mode 3) turn every edit entry off. Support editing (mode 2) keeps only undo and
    // clear. Another busy task keeps only supports. Align needs two picked models and no picked
    // supports.
    const Case cases[] = {
        {"idle with one pick", [](Terms&) {}, "undo clear dup supports tower"},
        {"redo only", [](Terms& t) { t.canUndo = false, t.canRedo = true; },
         "redo clear dup supports tower"},
        {"slicing", [](Terms& t) { t.slicing = t.busy = true; }, ""},
        // A load or save reads the document: edits wait, the supports panel
        // not (it greys itself).
        {"other task", [](Terms& t) { t.busy = true; }, "supports"},
        {"other task, two picked", [](Terms& t) { t.busy = true, t.picked = 2; }, "supports"},
        {"two picked", [](Terms& t) { t.picked = 2; }, "undo clear dup align supports tower"},
        {"two picked, one with supports", [](Terms& t) { t.picked = 2, t.pickedSupports = 3; },
         "undo clear dup supports tower"},
        {"broken model picked", [](Terms& t) { t.pickedError = true; },
         "undo clear dup repair supports tower"},
        {"pillar supports present", [](Terms& t) { t.supportType = 2, t.supports = 1; },
         "undo clear dup tower"},
        {"tree supports present", [](Terms& t) { t.supportType = 1, t.supports = 1; },
         "undo clear dup supports tower"},
        {"empty document", [](Terms& t) { t.models = t.picked = 0; }, "undo clear"},
        {"G-code preview", [](Terms& t) { t.mode = 1; }, ""},
        {"support editing", [](Terms& t) { t.mode = 2; }, "undo clear"},
        {"tower editing", [](Terms& t) { t.mode = 3; }, ""},
    };
    // Each case gets its own base(), so one case's changes never reach the next.
    for (const Case& c : cases) {
        Terms t = base();
        c.change(t);
        // The streamed name shows which row failed, since all rows share this single EXPECT.
        EXPECT_EQ(editNames(modelEdit(t)), c.expected) << c.name;
    }
}

TEST(MenuRules, ProjectStateKeepsUndoOffWhileAnyTaskRuns) {
    // Whenever busy is set, undo and clear go off while the edit menu stays. Only preview (mode 1)
    // turns the edit menu off as well.
    const Case cases[] = {
        {"idle", [](Terms&) {}, "edit undo clear supports tower"},
        {"slicing", [](Terms& t) { t.slicing = t.busy = true; }, "edit"},
        {"generating supports", [](Terms& t) { t.busy = true; }, "edit supports"},
        {"preview", [](Terms& t) { t.mode = 1; }, ""},
        {"tower editing", [](Terms& t) { t.mode = 3; }, "edit"},
    };
    for (const Case& c : cases) {
        Terms t = base();
        c.change(t);
        const ProjStates s = onProjState(t);
        EXPECT_EQ(flags({{"edit", s.editMenu},
                         {"undo", s.undo},
                         {"redo", s.redo},
                         {"clear", s.clearUndo},
                         {"supports", s.supports},
                         {"tower", s.wipingTower}}),
                  c.expected)
            << c.name;
    }
}

TEST(MenuRules, DeleteSelectAllAndPicks) {
    // In mode 2 delete depends on supportEdit with a support picked: 1 enables it and 0 does not.
    // Select-all is on for supportEdit 2 when supports exist, and off for supportEdit 3 when none
    // do.
    const Case cases[] = {
        {"model picked", [](Terms&) {}, "del all dup mirrorZ"},
        {"nothing picked", [](Terms& t) { t.picked = 0; }, "all mirrorZ"},
        {"task running", [](Terms& t) { t.busy = true; }, "all mirrorZ"},
        {"task running, two picked", [](Terms& t) { t.busy = true, t.picked = 2; }, "all mirrorZ"},
        {"picked supports", [](Terms& t) { t.picked = 2, t.pickedSupports = 1; }, "del all dup"},
        {"support delete mode with a pick",
         [](Terms& t) { t.mode = 2, t.supportEdit = 1, t.supportPicked = true, t.supports = 1; },
         "del"},
        {"support add mode with a pick",
         [](Terms& t) { t.mode = 2, t.supportEdit = 0, t.supportPicked = true, t.supports = 1; },
         ""},
        {"support pick mode", [](Terms& t) { t.mode = 2, t.supportEdit = 2, t.supports = 4; },
         "all"},
        {"support none mode without supports", [](Terms& t) { t.mode = 2, t.supportEdit = 3; }, ""},
        {"preview", [](Terms& t) { t.mode = 1; }, ""},
    };
    for (const Case& c : cases) {
        Terms t = base();
        c.change(t);
        const PickStates p = onPicked(t);
        // Delete and select-all come from free functions of Terms, while the pick entries come
        // from the PickStates that onPicked returns.
        EXPECT_EQ(flags({{"del", deleteEnabled(t)},
                         {"all", selectAllEnabled(t)},
                         {"dup", p.duplicateMirror},
                         {"align", p.align},
                         {"repair", p.repair},
                         {"mirrorZ", p.mirrorZ}}),
                  c.expected)
            << c.name;
    }
}

TEST(MenuRules, ConnectEntries) {
    // Sending, support editing and tower editing turn all three entries off. Preview keeps them,
    // and disconnect needs at least one connection.
    const Case cases[] = {
        {"no connection", [](Terms&) {}, "connect recent"},
        {"one connection", [](Terms& t) { t.connections = 1; }, "connect recent disconnect"},
        {"uploading", [](Terms& t) { t.connections = 2, t.sending = true; }, ""},
        {"preview", [](Terms& t) { t.mode = 1, t.connections = 1; }, "connect recent disconnect"},
        {"support editing", [](Terms& t) { t.mode = 2, t.connections = 1; }, ""},
        {"tower editing", [](Terms& t) { t.mode = 3, t.connections = 1; }, ""},
    };
    for (const Case& c : cases) {
        Terms t = base();
        c.change(t);
        const ConnectStates s = connect(t);
        EXPECT_EQ(flags({{"connect", s.connect},
                         {"recent", s.recentConnections},
                         {"disconnect", s.disconnectAll}}),
                  c.expected)
            << c.name;
    }
}

TEST(MenuRules, UiModeEntries) {
    // The G-code path and the machine are passed to onUiMode beside Terms, so each row sets them
    // along with mode and busy.
    struct ModeCase {
        int mode;
        const char* gcode;
        int machine;
        bool busy;
        const char* expected;
    };
    // Print is chosen by the path's suffix alone, with no regard to case: ".X3G" and ".x3g" both
    // drop it, while "x3g.gcode" keeps it. With mode 0 and idle, machine 5 drops print where 34
    // keeps it.
    const ModeCase cases[] = {
        {0, "", 34, false,
         "edit tools print new save load saveAs examples gallery recent mirrorZ outline overhang"},
        // A task keeps a new project, loads and saves away: the task thread
        // takes one task at a time.
        {0, "", 34, true, "edit tools print mirrorZ outline overhang"},
        {1, "/tmp/a.gcode", 34, true, "tools print"},
        {1, "/tmp/a.gcode", 34, false, "tools print load"},
        {1, "/tmp/a.X3G", 34, false, "tools load"},
        {1, "/tmp/a.x3g", 34, false, "tools load"},
        {1, "/tmp/x3g.gcode", 34, false, "tools print load"},
        {2, "", 34, false, "edit print save saveAs sliceOutline outline overhang"},
        {3, "", 34, false, "edit print save saveAs outline overhang"},
        {0, "", 5, false,
         "edit tools new save load saveAs examples gallery recent mirrorZ outline overhang"},
    };
    for (const ModeCase& c : cases) {
        Terms t = base();
        // Only mode and busy change from base(); picks, undo and connections stay as base() sets
        // them.
        t.mode = c.mode;
        t.busy = c.busy;
        const ModeStates s = onUiMode(t, QString::fromLatin1(c.gcode), c.machine);
        EXPECT_EQ(flags({{"edit", s.editMenu},
                         {"tools", s.toolsMenu},
                         {"print", s.printMenu},
                         {"new", s.newProj},
                         {"save", s.saveProj},
                         {"load", s.loadFile},
                         {"saveAs", s.saveAs},
                         {"examples", s.examples},
                         {"gallery", s.gallery},
                         {"recent", s.recentFiles},
                         {"mirrorZ", s.mirrorZ},
                         {"sliceOutline", s.showSliceOutline},
                         {"outline", s.showOutline},
                         {"overhang", s.overhangMenu}}),
                  c.expected)
            << c.mode << " " << c.gcode << " " << c.machine;
    }
}

TEST(MenuRules, AfterTasks) {
    // One Terms is carried through all steps, so each check sees the changes of the steps before
    // it.
    Terms t = base();
    t.canRedo = true;
    UndoStates u = afterGenSupport(t);
    EXPECT_TRUE(u.undo && u.redo && u.clearUndo);
    // Tower editing (mode 3) turns all three undo entries off even though canUndo and canRedo are
    // still set.
    t.mode = 3;
    u = afterGenSupport(t);
    EXPECT_FALSE(u.undo || u.redo || u.clearUndo);
    // Mode goes back to 0 first, so busy alone is what turns the entries off in the next check.
    t.mode = 0;
    t.busy = true; // the next task already runs when the queued stop arrives
    u = afterGenSupport(t);
    EXPECT_FALSE(u.undo || u.redo || u.clearUndo);
    EXPECT_FALSE(newProjAfterTask(t));
    t.busy = false;
    EXPECT_TRUE(newProjAfterTask(t));
    // Preview keeps a new project off even when no task runs.
    t.mode = 1;
    EXPECT_FALSE(newProjAfterTask(t));
}

TEST(MenuRules, MachineEntries) {
    // onMachine takes only the machine's flags and whether a slice runs, and no Terms. The first
    // MachineFlags field is the id printed on failure.
    struct MachineCase {
        MachineFlags machine;
        bool slicing;
        const char* expected;
    };
    // A running slice (third row) still leaves print on.
    const MachineCase cases[] = {
        {{34, false, false, false, false}, false, "connect disconnect multi board info print"},
        {{34, true, true, false, true},
         false,
         "align connect disconnect multi board info recent firmware print"},
        {{34, true, false, true, false}, true, "connect disconnect multi board info recent print"},
        {{33, false, false, false, false}, false, "connect disconnect multi board info print"},
        {{40, false, false, false, false},
         false,
         "connect disconnect multi board info panel print"},
        {{5, false, true, true, false}, false, "recent reset close"},
    };
    for (const MachineCase& c : cases) {
        const MachineStates s = onMachine(c.machine, c.slicing);
        EXPECT_EQ(flags({{"align", s.align},
                         {"connect", s.connect},
                         {"disconnect", s.disconnectAll},
                         {"multi", s.multiCtrl},
                         {"board", s.boardPref},
                         {"info", s.machineInfo},
                         {"recent", s.recentConnections},
                         {"panel", s.controlPanel},
                         {"firmware", s.updateFirmware},
                         {"reset", s.resetBoard},
                         {"print", s.printMenu},
                         {"close", s.closeMultiCtrl}}),
                  c.expected)
            << c.machine.id;
    }
}

} // namespace
