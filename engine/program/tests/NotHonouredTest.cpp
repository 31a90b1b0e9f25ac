// The settings this engine leaves undone, told only where they would make a
// difference.

#include "engine/program/src/NotHonoured.h"

#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/ConfigWords.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace qxslicer;

namespace {

// Scans the field table for an exact path match; a path with no field throws out_of_range carrying
// that path, so a listed setting missing from the table fails its case instead of passing
// silently.
const ConfigField& field(const std::string& path) {
    for (const ConfigField& f : configFields()) {
        if (path == f.path) {
            return f;
        }
    }
    throw std::out_of_range(path);
}

// Another value of the field than its default, within its range or table.
void changeField(slicer_config_t& cfg, const ConfigField& f) {
    // Bool and Enum fields flip between 0 and 1: a default of 0 becomes 1, and any other default
    // becomes 0.
    if (f.type == FieldType::Bool || f.type == FieldType::Enum) {
        f.set(cfg, f.def == 0 ? 1 : 0);
        return;
    }
    // Numbers step by 1 for Int and by 0.5 otherwise, upward unless that passes the maximum. For
    // example, an Int with default 10 and max 10 is set to 9.
    const double step = f.type == FieldType::Int ? 1 : 0.5;
    f.set(cfg, f.def + step <= f.max ? f.def + step : f.def - step);
}

std::set<std::string> paths(const std::vector<NotHonoured>& found) {
    // A set, so the order and any repeats of the reports drop out of the comparison.
    std::set<std::string> out;
    for (const NotHonoured& n : found) {
        out.insert(n.path);
    }
    return out;
}

class NotHonouredTest : public testing::Test {
protected:
    // Each test starts from the parser's defaults and an empty plan, with the word tables filled.
    NotHonouredTest() {
        ConfigParser().set_default(cfg);
        fillWordTables();
    }
    slicer_config_t cfg;
    SlicePlan plan;
};

TEST_F(NotHonouredTest, NothingAtTheDefaults) {
    EXPECT_TRUE(notHonoured(cfg, plan).empty());
    // Turning on the plan's line supports and prime tower with default settings still tells
    // nothing.
    plan.lineSupport = plan.primeTower = true;
    EXPECT_TRUE(notHonoured(cfg, plan).empty());
}

// Every setting of the table, changed alone from its default (with what
// its rule needs switched on), is told, and told alone.
TEST_F(NotHonouredTest, EverySettingChangedAloneIsToldAlone) {
    // What a row needs besides its own setting to make a difference.
    const std::map<std::string, std::function<void(slicer_config_t&, SlicePlan&)>> needs = {
        {"lineSupport.firstSolidCnt", [](slicer_config_t&, SlicePlan& p) { p.lineSupport = true; }},
        {"lineSupport.firstSolidDensity",
         [](slicer_config_t& c, SlicePlan& p) {
             // The density of the base only matters once there are base layers, so two are asked
             // for. That count is itself a changed setting and is expected as well.
             p.lineSupport = true;
             c.lineSupport.firstSolidCnt = 2;
         }},
        {"primeTower.bottomSizeRatio0",
         [](slicer_config_t&, SlicePlan& p) { p.primeTower = true; }},
        {"preExtrude.margin", [](slicer_config_t&, SlicePlan& p) { p.wipeLine = true; }},
    };
    // With the prime tower on and the towers kept apart, these six are told together. None of them
    // is changed through changeField.
    const std::set<std::string> twoSided = {
        "primeTower.combinedTower", "primeTower.posX1",      "primeTower.posY1",
        "primeTower.outerSize1",    "primeTower.innerSize1", "primeTower.bottomSizeRatio1"};
    for (const std::string& path : notHonouredPaths()) {
        SCOPED_TRACE(path);
        // A fresh copy of the defaults and a fresh plan for every path, so no change carries over
        // to the next path.
        slicer_config_t c = cfg;
        SlicePlan p;
        std::set<std::string> expected = {path};
        if (twoSided.count(path)) {
            // A second tower of its own: every setting of it is told.
            p.primeTower = true;
            c.primeTower.combinedTower = false;
            expected = twoSided;
        } else if (path == "dittoPrint.extruderGap" || path == "calPad.enable") {
            c.dittoPrint.enable = true;
            c.calPad.enable = true;
            expected = {"dittoPrint.extruderGap", "calPad.enable"};
        } else {
            const auto need = needs.find(path);
            if (need != needs.end()) {
                need->second(c, p);
            }
            // The row's own change comes after its needs. A need for a row of the table touches
            // only other settings or the plan.
            changeField(c, field(path));
            if (path == "lineSupport.firstSolidDensity") {
                expected.insert("lineSupport.firstSolidCnt"); // the base layers it needs
            }
        }
        const std::vector<NotHonoured> found = notHonoured(c, p);
        EXPECT_EQ(paths(found), expected);
        for (const NotHonoured& n : found) {
            EXPECT_FALSE(n.reason.empty());
            // rfind from position 0 is a prefix test: the header must begin "path = value (".
            EXPECT_EQ(headerText(n).rfind(n.path + " = " + n.value + " (", 0), 0u);
        }
    }
}

// Settings with a rule of their own are told only where they make a difference.
TEST_F(NotHonouredTest, RulesTellOnlyWhatMakesADifference) {
    // Each case pairs a change with the exact set of paths told; an empty set means the change is
    // told nowhere.
    const struct {
        const char* what;
        std::function<void(slicer_config_t&, SlicePlan&)> set;
        std::set<std::string> told;
    } cases[] = {
        {"overlapping shells allowed their default share",
         [](slicer_config_t& c, SlicePlan&) { c.shell.innerOverlapRatio = 0.3f; },
         {}},
        {"support base without line supports",
         [](slicer_config_t& c, SlicePlan&) { c.lineSupport.firstSolidCnt = 3; },
         {}},
        {"support base at full density",
         [](slicer_config_t& c, SlicePlan& p) {
             p.lineSupport = true;
             c.lineSupport.firstSolidCnt = 3;
         },
         {"lineSupport.firstSolidCnt"}},
        {"a second tower without a prime tower",
         [](slicer_config_t& c, SlicePlan&) { c.primeTower.combinedTower = false; },
         {}},
        {"a tower of one extruder, printed as a mesh with its own foot",
         [](slicer_config_t& c, SlicePlan& p) {
             c.primeTower.enable = true;
             c.primeTower.bottomSizeRatio0 = 2;
             c.primeTower.bottomGradient0 = 10;
             p.towerMeshes = {"tower0.stl"};
         },
         {}},
        {"the engine's own tower for two extruders",
         [](slicer_config_t& c, SlicePlan& p) {
             c.primeTower.enable = true;
             p.primeTower = true;
         },
         {}},
        {"a skirt's margin", [](slicer_config_t& c, SlicePlan&) { c.preExtrude.margin = 8; }, {}},
        {"a purge line's margin",
         [](slicer_config_t& c, SlicePlan& p) {
             p.wipeLine = true;
             c.preExtrude.margin = 8;
         },
         {"preExtrude.margin"}},
        {"solid infill combined once",
         [](slicer_config_t& c, SlicePlan&) { c.infill.solidCombineCnt = 1; },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy of the defaults and a fresh plan.
        slicer_config_t block = cfg;
        SlicePlan p;
        c.set(block, p);
        EXPECT_EQ(paths(notHonoured(block, p)), c.told);
    }
}

} // namespace
