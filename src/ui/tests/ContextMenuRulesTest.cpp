// The enable rules of the scene menus over states the document cannot yet
// reach in this build (bound groups, contours, two extruders).

#include "src/ui/view/ContextMenuRules.h"

#include "support/scene/EntryNames.h"

#include <gtest/gtest.h>

#include <string>

using namespace ctxmenu;

namespace {

// Checks the context menu's enable rules. Each case builds scene facts, runs modelEnabled on them,
// turns the enabled entries into one string of names and compares it with the names the case
// expects. picked() gives the common base, and each case changes one fact of it: a bound group,
// contours, supports, a pick spanning both extruders, one extruder, a frame mode or a running
// task.
std::string enabledNames(const SceneFacts& facts) {
    return scenetest::enabledNames(modelEnabled(facts));
}

// Picks count of count + 1 models, so the scene always holds an unpicked model. It also sets two
// extruders as the base that the cases change.
SceneFacts picked(int count) {
    SceneFacts f;
    f.picked = count;
    f.models = count + 1;
    f.twoExtruders = true;
    return f;
}

TEST(ContextMenuRules, ModelMenuStates) {
    struct Case {
        const char* name;
        SceneFacts facts;
        const char* enabled;
    };
    SceneFacts group = picked(1);
    group.bound = true;
    SceneFacts contours = picked(2);
    contours.pickedContours = 1;
    SceneFacts supported = picked(2);
    supported.pickedSupports = 3;
    SceneFacts dual = picked(2);
    dual.dualPicked = true;
    SceneFacts oneExtruder = picked(1);
    oneExtruder.twoExtruders = false;
    SceneFacts mirror = picked(1);
    mirror.frameMode = 2;
    SceneFacts busy = picked(2);
    busy.taskRunning = true;
    // Default facts with only a task running. With no models the table expects not even SelectAll.
    SceneFacts busyEmpty;
    busyEmpty.taskRunning = true;

    const Case cases[] = {
        {"nothing", SceneFacts{}, ""},
        {"one picked", picked(1), "Center Delete Copy SelectAll Right Left Clear Split"},
        {"two picked", picked(2), "Center Delete Copy SelectAll Right Left Clear Bind Align Split"},
        {"a bound group", group, "Center Delete Copy SelectAll Right Left Clear Unbind"},
        {"with contours", contours, "Center Delete Copy SelectAll Right Left Clear Align"},
        {"with supports", supported, "Center Delete Copy SelectAll Right Left Clear Bind"},
        {"both extruders", dual, "Center Delete Copy SelectAll Right Left Clear Align Split"},
        {"one extruder", oneExtruder, "Center Delete Copy SelectAll Clear Split"},
        {"mirror frame", mirror, "Center Delete Copy SelectAll Clear Split"},
        {"task running", busy, "SelectAll"},
        {"task running, no models", busyEmpty, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enabledNames(c.facts), c.enabled);
    }
}

} // namespace
