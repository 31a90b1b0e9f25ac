// What the engine is told: its command line, the values derived from the
// settings file, and what it says back.

#include "engine/program/src/CuraEngineRun.h"

#include "engine/program/src/SlicePlan.h"

#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

using namespace qxslicer;

namespace {

// A command line taken apart: the settings of the whole print, of each
// extruder and of each mesh, and the meshes of each group.
struct EngineCall {
    // Settings given before any -e or -l word; the engine reads these for the whole print.
    std::map<std::string, std::string> global;
    // Keyed by the number after -e, so "-e1" fills entry 1; an -e with no -s after it still
    // creates an empty entry.
    std::map<int, std::map<std::string, std::string>> extruders;
    // One -l word: the extruder in force when it appeared, the path in the word after it, and the
    // -s settings that follow until the next -e, -l or --next.
    struct Mesh {
        int extruder;
        std::string path;
        std::map<std::string, std::string> settings;
    };
    // Starts with one empty group so meshes before any --next land in group 0; each --next appends
    // one, so two groups take exactly one --next.
    std::vector<std::vector<Mesh>> groups{1};
    std::string output;
    // Counted before the assignment overwrites, so a duplicate key keeps its later value and only
    // this count shows it.
    int repeated = 0; // keys given twice in one place
};

// Walks the words once, keeping `scope` pointed at the map that -s settings go into: global at
// first, an extruder's after -e, a mesh's after -l.
EngineCall takeApart(const std::vector<std::string>& args) {
    EngineCall call;
    std::map<std::string, std::string>* scope = &call.global;
    int extruder = 0;
    // Parsing begins at the fourth word; the first three are never looked at.
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Matches any word beginning "-e"; atoi reads the digits after it, so "-e1" gives extruder
        // 1 and later meshes take that number too.
        if (a.compare(0, 2, "-e") == 0) {
            extruder = std::atoi(a.c_str() + 2);
            scope = &call.extruders[extruder];
        } else if (a == "-l") {
            // Consumes the following word as the path, so the loop's ++i then moves past it.
            call.groups.back().push_back({extruder, args[++i], {}});
            scope = &call.groups.back().back().settings;
        } else if (a == "-s") {
            const std::string& setting = args[++i];
            // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c".
            const std::size_t equals = setting.find('=');
            call.repeated += scope->count(setting.substr(0, equals)) ? 1 : 0;
            (*scope)[setting.substr(0, equals)] = setting.substr(equals + 1);
        } else if (a == "--next") {
            call.groups.emplace_back();
        } else if (a == "-o") {
            call.output = args[++i];
        } else {
            // Records a failure but keeps going, so one unknown word does not hide the checks on
            // the rest.
            ADD_FAILURE() << "unexpected argument " << a;
        }
    }
    return call;
}

class CuraEngineRunTest : public testing::Test {
protected:
    // Smallest valid plan: one group holding one model mesh on extruder 0, with extruder 0 marked
    // as used.
    CuraEngineRunTest() {
        plan.groups = {{{PlanMesh::Model, 0, "/w/model0.stl", 0}}};
        plan.extruderUsed[0] = true;
    }

    // Builds the engine's command line from the current cfg and plan and takes it apart, so each
    // test changes cfg or plan first and then calls this.
    EngineCall call() {
        return takeApart(CuraEngineRun::commandLine(cfg, plan, "/w/engine.gcode"));
    }

    slicer_config_t cfg = qxtest::machineConfig();
    SlicePlan plan;
};

TEST_F(CuraEngineRunTest, EverySettingOnceAndEachExtruderItsOwn) {
    cfg.rightTemp = 200;
    cfg.leftTemp = 215;
    cfg.retract.lengthT0 = 1.3f;
    cfg.retract.lengthT1 = 2.5f;
    cfg.filamentDiameter1 = 2.85f;
    plan.extruderUsed[1] = true;
    plan.extruderCount = 2;
    // With extruder 1 first, the global copy of each extruder setting must come from extruder 1.
    // In this fixture rightTemp feeds extruder 0 and leftTemp extruder 1.
    plan.firstExtruder = 1;
    const EngineCall c = call();
    EXPECT_EQ(c.repeated, 0);
    EXPECT_GT(c.global.size(), 400u);
    ASSERT_EQ(c.extruders.size(), 2u);
    EXPECT_EQ(c.extruders.at(0).at("material_print_temperature"), "200");
    EXPECT_EQ(c.extruders.at(1).at("material_print_temperature"), "215");
    EXPECT_EQ(c.extruders.at(0).at("retraction_amount"), "1.3");
    EXPECT_EQ(c.extruders.at(1).at("retraction_amount"), "2.5");
    EXPECT_EQ(c.extruders.at(1).at("material_diameter"), "2.85");
    // What the engine reads outside any extruder is the first extruder's.
    EXPECT_EQ(c.global.at("material_print_temperature"), "215");
    // Every extruder key must also appear exactly once among the global settings.
    for (const auto& extruder : c.extruders) {
        for (const auto& setting : extruder.second) {
            EXPECT_EQ(c.global.count(setting.first), 1u) << setting.first;
        }
    }
    EXPECT_EQ(c.global.at("machine_extruder_count"), "2");
    EXPECT_EQ(c.output, "/w/engine.gcode");
}

TEST_F(CuraEngineRunTest, ValuesDerivedFromTheSettings) {
    using Change = std::function<void(slicer_config_t&, SlicePlan&)>;
    // Each case names itself, changes a fresh config and plan, and lists global keys with their
    // exact text.
    const struct {
        const char* what;
        Change change;
        std::vector<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {"grid infill: two line sets per layer",
         [](slicer_config_t& c, SlicePlan&) {
             c.infill.shape = 2;
             // Grid with 0.4 mm paths: 0.4 × 2 / 0.2 = 4 mm between lines. The hexagon case below
             // gives 0.4 × 3 / 0.15 = 8.
             c.infill.density = 0.2f;
         },
         {{"infill_pattern", "grid"},
          {"infill_sparse_density", "20"},
          {"infill_line_distance", "4"}}},
        {"hexagons: three",
         [](slicer_config_t& c, SlicePlan&) { c.infill.density = 0.15f; },
         {{"infill_pattern", "trihexagon"}, {"infill_line_distance", "8"}}},
        {"no infill",
         [](slicer_config_t& c, SlicePlan&) { c.infill.density = 0; },
         {{"infill_line_distance", "0"}}},
        {"lines cross at the given angles",
         [](slicer_config_t& c, SlicePlan&) {
             c.infill.shape = 0;
             c.infill.startAngle = 30;
             c.infill.crossAngle = 60;
         },
         {{"infill_pattern", "lines"}, {"infill_angles", "[60,0]"}}},
        {"the prime tower by its corner, on a plate centred off the origin",
         [](slicer_config_t& c, SlicePlan& p) {
             c.primeTower.posX0 = 40;
             c.primeTower.posY0 = 40;
             c.primeTower.outerSize0 = 20;
             // The expected minimum volume matches (20² − 16²) × 0.2 = 144 × 0.2 = 28.8.
             c.primeTower.innerSize0 = 16;
             c.layerHeight = 0.2f;
             p.shift[0] = -10;
             p.primeTower = true;
         },
         {{"prime_tower_enable", "true"},
          {"prime_tower_position_x", "40"},
          {"prime_tower_position_y", "30"},
          {"prime_tower_min_volume", "28.8"}}},
        {"speeds held below the melting volume",
         [](slicer_config_t& c, SlicePlan&) {
             c.maxVolumeSpeed = 5.6f;
             c.pathWidth = 0.4f;
             // 5.6 / (0.4 × 0.2) = 70 mm/s, which caps both the print and the infill speed.
             c.layerHeight = 0.2f;
         },
         {{"speed_print", "70"}, {"speed_infill", "70"}}},
        {"speeds as ratios of the base speed with their maxima",
         [](slicer_config_t& c, SlicePlan&) {
             c.baseSpeed = 100;
             c.shell.outerSpeedRatio = 0.5f;
             // The outer wall's ratio gives 100 × 0.5 = 50, held to its 40 maximum; top and bottom
             // get 100 × 0.7 = 70.
             c.shell.outerMaxSpeed = 40;
             c.infill.solidSpeedRatio = 0.7f;
         },
         {{"speed_wall_0", "40"}, {"speed_topbottom", "70"}, {"speed_print", "100"}}},
        {"raft lines spaced by their density",
         [](slicer_config_t& c, SlicePlan& p) {
             p.adhesion = Adhesion::Raft;
             c.raft.bottomWidth = 2;
             // Line spacing is width over density: 2 / 0.5 = 4.
             c.raft.bottomDensity = 0.5f;
             c.raft.topLayerCnt = 3;
         },
         {{"adhesion_type", "raft"},
          {"raft_base_line_spacing", "4"},
          {"raft_surface_layers", "3"},
          {"layer_0_z_overlap", "0"}}},
        {"a brim as wide as its margin",
         [](slicer_config_t& c, SlicePlan& p) {
             p.adhesion = Adhesion::Brim;
             c.brim.margin = 5;
             // 5 mm / 0.4 mm = 12.5 lines, written as 13.
             c.pathWidth = 0.4f;
         },
         {{"adhesion_type", "brim"}, {"brim_line_count", "13"}}},
        {"the pre-extrusion as a skirt",
         [](slicer_config_t& c, SlicePlan& p) {
             p.adhesion = Adhesion::Skirt;
             p.skirtLength = 80;
             c.preExtrude.margin = 4;
         },
         {{"adhesion_type", "skirt"}, {"skirt_brim_minimal_length", "80"}, {"skirt_gap", "4"}}},
        {"a random seam",
         [](slicer_config_t& c, SlicePlan&) { c.shell.startMode = 4; },
         {{"z_seam_type", "random"}}},
        {"the seam at the closest point to the given place",
         [](slicer_config_t& c, SlicePlan& p) {
             c.shell.startMode = 0;
             c.shell.startClosestX0 = 20;
             // The seam's X is the config's place moved by the plan's shift: 20 + (−5) = 15.
             p.shift[0] = -5;
         },
         {{"z_seam_type", "back"}, {"z_seam_x", "15"}}},
        {"lifts only over outlines, no retraction inside",
         [](slicer_config_t& c, SlicePlan&) {
             c.travel.travelLift = 2;
             c.retract.interiorEnable = false;
         },
         {{"retraction_hop_enabled", "true"},
          {"retraction_hop_only_when_collides", "true"},
          {"retraction_combing", "all"}}},
        {"skins drop strips narrower than the walls and grow by as much",
         [](slicer_config_t& c, SlicePlan&) {
             c.shell.count = 3;
             // Three walls of 0.4 mm give 1.2 for the preshrink and for the expansion.
             c.pathWidth = 0.4f;
         },
         {{"top_skin_preshrink", "1.2"},
          {"bottom_skin_preshrink", "1.2"},
          {"top_skin_expand_distance", "1.2"}}},
        {"travel inside combs off the skin",
         [](slicer_config_t& c, SlicePlan&) { c.retract.interiorEnable = true; },
         {{"retraction_combing", "noskin"}}},
        {"flows are the extrusion ratios",
         [](slicer_config_t& c, SlicePlan&) {
             c.extrusionRatio = 1.05f;
             c.infill.sparseExtrusionRatio = 1.2f;
             // Each ratio is written as a percentage: 1.05 → 105, 1.2 → 120, 0.6 → 60.
             c.lineSupport.extrusionRatio = 0.6f;
         },
         {{"material_flow", "105"},
          {"infill_material_flow", "120"},
          {"support_material_flow", "60"}}},
        {"tree supports keep their walls",
         [](slicer_config_t& c, SlicePlan& p) {
             p.treeSupport = true;
             c.treeSupport.shellCnt = 3;
             c.treeSupport.deltaXY = 0.25f;
         },
         {{"support_wall_count", "3"},
          {"support_xy_distance", "0.25"},
          {"support_enable", "false"}}},
    };
    // Each case starts from a fresh config and a plan rebuilt the way the fixture builds it, so no
    // case sees an earlier case's changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cfg = qxtest::machineConfig();
        plan = SlicePlan();
        plan.groups = {{{PlanMesh::Model, 0, "/w/model0.stl", 0}}};
        plan.extruderUsed[0] = true;
        c.change(cfg, plan);
        const EngineCall call = this->call();
        for (const auto& kv : c.expected) {
            // An ASSERT inside this loop returns from the whole test, so a missing key skips the
            // later cases and the checks below.
            ASSERT_EQ(call.global.count(kv.first), 1u) << kv.first;
            EXPECT_EQ(call.global.at(kv.first), kv.second) << kv.first;
        }
    }

    // The shortest retracted travel: two path widths, the retraction, or the
    // settings' share of the width, whichever is longest.
    const struct {
        float ratio, length;
        const char* expected;
    } travels[] = {{1, 1.3f, "1.3"}, {1, 0.5f, "0.8"}, {5, 1.3f, "2"}};
    for (const auto& t : travels) {
        cfg = qxtest::machineConfig();
        cfg.pathWidth = 0.4f;
        cfg.retract.insideEnableDistRatio = t.ratio;
        cfg.retract.lengthT0 = t.length;
        EXPECT_EQ(call().extruders.at(0).at("retraction_min_travel"), t.expected) << t.ratio;
    }

    // A fan that stays off is off for its extruder.
    cfg = qxtest::machineConfig();
    // Fan state 1 keeps the fan off, so extruder 0 must report cool_fan_enabled as false.
    cfg.fan.state0 = 1;
    EXPECT_EQ(call().extruders.at(0).at("cool_fan_enabled"), "false");
}

TEST_F(CuraEngineRunTest, MeshesByGroupWithTheirRoles) {
    plan.extruderUsed[1] = true;
    plan.extruderCount = 2;
    // Two groups, so the command line must hold exactly one --next; the second group's meshes sit
    // on extruder 1.
    plan.groups = {{{PlanMesh::Model, 0, "/w/a.stl", 0}, {PlanMesh::Support, 0, "/w/s.stl", 0}},
                   {{PlanMesh::Model, 1, "/w/b.stl", 0}, {PlanMesh::Density, 1, "/w/d.stl", 0.8f}}};
    // A model with holes left: its outlines are closed across their gaps.
    plan.groups[1][0].keepOpen = true;
    const EngineCall c = call();
    ASSERT_EQ(c.groups.size(), 2u);
    ASSERT_EQ(c.groups[0].size(), 2u);
    ASSERT_EQ(c.groups[1].size(), 2u);
    EXPECT_EQ(c.groups[0][0].path, "/w/a.stl");
    // A plain model mesh gets no -s words of its own.
    EXPECT_TRUE(c.groups[0][0].settings.empty());
    EXPECT_EQ(c.groups[0][1].settings.at("support_mesh"), "true");
    EXPECT_EQ(c.groups[0][1].settings.at("support_mesh_drop_down"), "false");
    EXPECT_EQ(c.groups[1][0].extruder, 1);
    EXPECT_EQ(c.groups[1][0].settings.at("meshfix_keep_open_polygons"), "true");
    // A density mesh gets infill only: no walls and no top layers, with its density 0.8 written as
    // 80.
    const auto& density = c.groups[1][1].settings;
    EXPECT_EQ(density.at("infill_mesh"), "true");
    EXPECT_EQ(density.at("infill_sparse_density"), "80");
    EXPECT_EQ(density.at("infill_line_distance"), "1.5"); // 0.4 mm x 3 / 0.8
    EXPECT_EQ(density.at("wall_line_count"), "0");
    EXPECT_EQ(density.at("top_layers"), "0");
    EXPECT_EQ(c.repeated, 0);
}

// Progress lines carry a fraction between the tab and the '%'; a line whose number does not parse,
// or that has no such field, is refused.
TEST(CuraEngineRun, ProgressLinesGiveTheWholeFraction) {
    const struct {
        const char* line;
        bool progress;
        double fraction;
    } cases[] = {
        {"Progress:inset+skin:12:100 \t0.427153%", true, 0.427153},
        {"Progress:process:1:1 \t1.000000%", true, 1.0},
        {"Progress: slice accomplished in 0.191s", false, 0},
        {"Progress:export:3:100 \tabc%", false, 0},
        {"[ERROR] Arithmetic exception.", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at −1, and the fraction is only compared when the line is accepted.
        double fraction = -1;
        EXPECT_EQ(CuraEngineRun::parseProgress(c.line, fraction), c.progress) << c.line;
        if (c.progress) {
            EXPECT_DOUBLE_EQ(fraction, c.fraction);
        }
    }
}

TEST(CuraEngineRun, TheEngineCanBeNamed) {
    // Cleared first so the default name shows whatever the surrounding environment holds.
    unsetenv("QXSLICER_ENGINE");
    EXPECT_EQ(CuraEngineRun::enginePath(), "CuraEngine");
    setenv("QXSLICER_ENGINE", "/opt/engine/CuraEngine", 1);
    EXPECT_EQ(CuraEngineRun::enginePath(), "/opt/engine/CuraEngine");
    // Left unset so later tests in the same process see the default.
    unsetenv("QXSLICER_ENGINE");
}

} // namespace
