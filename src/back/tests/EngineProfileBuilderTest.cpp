/*
 * Checks how EngineProfileBuilder turns a SliceProfile, a DatMachine and the scene facts into the
 * slicer's engine::SliceProfile. Most tests build the result the way converted() does. First comes
 * an empty profile, then getBaseProfile fills it from the settings file and the machine, and then
 * convertProfile writes the user's settings over it. engineValue reads one setting back by its
 * settings-file key through the qxslicer field table. Other tests call the narrower steps alone:
 * range lists turned into layer steps, materials, prime towers and the plate. The last test runs
 * every ranged profile key at both ends on every machine and checks the settings file's bounds.
 */
#include "src/back/EngineProfileBuilder.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceSceneFacts.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

// A setting of the block by its settings-file key, as a number.
double engineValue(const qxslicer::slicer_config_t& cfg, const char* key) {
    // Linear search of the field table by dotted key; the first field whose path matches exactly
    // gives the value, converted to double whatever the field's own type.
    for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
        if (std::strcmp(f.path, key) == 0) {
            return f.get(cfg);
        }
    }
    // A key that names no field throws with the key as its message, so a misspelt key in a test
    // fails loudly instead of reading some default.
    throw std::out_of_range(key);
}

// A machine from DataMgr's base values with a 200 mm cube of build space; id 900 is the one the
// conversion cases use unless a row asks for another.
DatMachine plainMachine() {
    DatMachine m{};
    DataMgr::initMachineBase(m);
    m.id = 900;
    m.sizeX = m.sizeY = m.sizeZ = 200;
    return m;
}

// The profile converted on a machine and scene, from a block of defaults.
engine::SliceProfile converted(const SliceProfile& p, const DatMachine& m,
                               const SliceSceneFacts& scene = {}) {
    // The order matters: the base step fills the whole block from the settings file and the
    // machine, and convertProfile then overwrites what the profile decides; called the other way
    // round, the base would wipe the profile's values.
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot return from a function that returns a
    // value; a missing settings file is still reported, and the caller gets what the conversion
    // alone produced.
    EXPECT_TRUE(EngineProfileBuilder::getBaseProfile(
        e, m, scene.frameMode, PathMgr::instance()->engineDir, PathMgr::instance()->appTempDir));
    EngineProfileBuilder::convertProfile(p, e, m, scene);
    return e;
}

using Steps = engine::StepList;

} // namespace

TEST(EngineProfileBuilder, EveryTableRowNamesASettingAndAProfileKey) {
    // checkTable returns an empty string when every row of the builder's table names both a
    // settings field and a profile key; otherwise its text shows in the failure.
    EXPECT_EQ(EngineProfileBuilder::checkTable().toStdString(), "");
}

TEST(EngineProfileBuilder, ConvertsValuesByTheirRules) {
    struct Case {
        const char* what;
        // Sets only the fields the row is about on a default SliceProfile; every other setting
        // keeps the profile's default.
        std::function<void(SliceProfile&)> set;
        const char* key;
        // Compared with EXPECT_FLOAT_EQ, so float targets such as 1.02f or 0.4f / 2 match what the
        // block holds; the unit rows check scaling: 2.5 preheat minutes arrive as 150 seconds, a
        // 0.0015 s delay as 1 ms, and 215.9 degrees as 215.
        double expected;
        // An empty function leaves a default SliceSceneFacts, and machineId defaults to
        // plainMachine's id, so most rows differ only in the profile.
        std::function<void(SliceSceneFacts&)> scene = {};
        int machineId = 900;
    };
    // Models on both extruders, the scene the machine-specific Z hop rows need.
    const auto bothSides = [](SliceSceneFacts& s) { s.modelRight = s.modelLeft = true; };
    // Both sides plus one support, with supportType left at the scene's default; used only by the
    // machine 20 row.
    const auto treeSupports = [](SliceSceneFacts& s) {
        s.modelRight = s.modelLeft = true;
        s.supportCnt = 1;
    };
    // Z hop mode 0 with a 0.6 mm height, shared by the three machine rows so that only the machine
    // id decides the expected lift.
    const auto zHop = [](SliceProfile& p) {
        p.zHopMode = 0;
        p.zHopHeight = 0.6f;
    };
    // Enumerations are remapped, not copied: infill pattern 0, 1, 2, 3, 4 becomes shape 0, 3, 1,
    // 4, 2; start mode 0, 1, 2 becomes 4, 0, 1; print order 0, 1, 2 becomes plan type 1, 2, 0; fan
    // mode -1 becomes state 3 while 2 stays 2.
    const Case cases[] = {
        {"infill pattern 3", [](SliceProfile& p) { p.fillPattern = 3; }, "infill.shape", 4},
        {"infill pattern 0", [](SliceProfile& p) { p.fillPattern = 0; }, "infill.shape", 0},
        {"infill pattern 2", [](SliceProfile& p) { p.fillPattern = 2; }, "infill.shape", 1},
        {"infill pattern 4", [](SliceProfile& p) { p.fillPattern = 4; }, "infill.shape", 2},
        {"infill pattern 1", [](SliceProfile& p) { p.fillPattern = 1; }, "infill.shape", 3},
        {"start mode 0", [](SliceProfile& p) { p.shellStartPosMode = 0; }, "shell.startMode", 4},
        {"start mode 1", [](SliceProfile& p) { p.shellStartPosMode = 1; }, "shell.startMode", 0},
        {"start mode 2", [](SliceProfile& p) { p.shellStartPosMode = 2; }, "shell.startMode", 1},
        {"order 0", [](SliceProfile& p) { p.shellPrintOrder = 0; }, "shell.shellPlanType", 1},
        {"order 1", [](SliceProfile& p) { p.shellPrintOrder = 1; }, "shell.shellPlanType", 2},
        {"order 2", [](SliceProfile& p) { p.shellPrintOrder = 2; }, "shell.shellPlanType", 0},
        {"fan mode -1", [](SliceProfile& p) { p.fanMode0 = -1; }, "fan.state0", 3},
        {"fan mode 2", [](SliceProfile& p) { p.fanMode0 = 2; }, "fan.state0", 2},
        {"preheat minutes", [](SliceProfile& p) { p.chamberPreheatTime = 2.5f; },
         "chamber.preheatTime", 150},
        {"delay seconds", [](SliceProfile& p) { p.delayMaxTime = 0.0015f; }, "delay.maxDelayMsec",
         1},
        {"temperature truncated", [](SliceProfile& p) { p.extruderTemp0 = 215.9f; }, "rightTemp",
         215},
        {"outline retraction negated", [](SliceProfile& p) { p.retractCrossOutlineOnly = true; },
         "retract.interiorEnable", 0},
        {"inner wall negated", [](SliceProfile& p) { p.wallGenInner = false; },
         "wall.excludeInterior", 1},
        {"brim mode 2", [](SliceProfile& p) { p.brimMode = 2; }, "brim.state", 2},
        {"extra fan mode 1", [](SliceProfile& p) { p.extraFanMode = 1; }, "fan.extraState", 1},
        {"first layer without raft",
         [](SliceProfile& p) {
             // Without a raft the first layer keeps its own limit of 21; the raft's 13 is ignored
             // until the next row turns the raft on.
             p.firstLayerMaxSpeed = 21;
             p.raftAboveMaxSpeed = 13;
         },
         "speed.firstLayerMax", 21},
        {"first layer on a raft",
         [](SliceProfile& p) {
             p.raftEnable = true;
             p.firstLayerMaxSpeed = 21;
             p.raftAboveMaxSpeed = 13;
         },
         "speed.firstLayerMax", 13},
        {"shrinkage scales", [](SliceProfile& p) { p.shrinkageOffsetY = 0.02f; },
         "modelTransform.scaleY", 1.02f},
        {"shrinkage switches the transform on",
         [](SliceProfile& p) { p.shrinkageOffsetZ = -0.01f; }, "modelTransform.enable", 1},
        {"z translate", [](SliceProfile& p) { p.zTranslate = 0.1f; }, "gcodeTransform.enable", 1},
        {"polyline supports from the spacing",
         [](SliceProfile& p) {
             // Pattern 0 derives the density from width over spacing: 0.4 / 2 = 0.2, whatever
             // supportLinePathDensity holds.
             p.supportLinePattern = 0;
             p.pathWidth = 0.4f;
             p.supportLinePathSpace = 2;
         },
         "lineSupport.pathDensity", 0.4f / 2},
        {"triangle supports keep their density",
         [](SliceProfile& p) {
             // Pattern 1 is checked only for its shape; its density of 0.3 is set but not read
             // back.
             p.supportLinePattern = 1;
             p.supportLinePathDensity = 0.3f;
         },
         "lineSupport.pathShape", 1},
        {"raft on the right by default", [](SliceProfile& p) { p.raftExtruderType = 0; },
         "raft.extruderId", 0, [](SliceSceneFacts& s) { s.modelRight = true; }},
        {"raft follows left-only models", [](SliceProfile& p) { p.raftExtruderType = 0; },
         "raft.extruderId", 1, [](SliceSceneFacts& s) { s.modelLeft = true; }},
        {"brim on the left", [](SliceProfile& p) { p.brimExtruderType = 2; }, "brim.extruderId", 1},
        {"tree supports lift at least 0.2",
         [](SliceProfile& p) {
             // A 0.1 mm layer on tree supports still lifts by 0.2, the floor the row name states.
             p.supportTreeAutoZHop = true;
             p.layerHeight = 0.1f;
         },
         "travel.liftHeight", 0.2f,
         [](SliceSceneFacts& s) {
             // One tree support (type 0) under a model on the right extruder.
             s.supportCnt = 1;
             s.supportType = 0;
             s.modelRight = true;
         }},
        {"tree supports lift across outlines",
         [](SliceProfile& p) { p.supportTreeAutoZHop = true; }, "travel.travelLift", 2,
         [](SliceSceneFacts& s) {
             // No model side is set here, and the lift across outlines is still expected as 2.
             s.supportCnt = 1;
             s.supportType = 0;
         }},
        {"line supports keep the Z hop mode",
         [](SliceProfile& p) {
             // Support type 1 with auto Z hop on: the profile's Z hop mode 1 decides, giving
             // travelLift 0.
             p.supportTreeAutoZHop = true;
             p.zHopMode = 1;
             p.zHopHeight = 0.6f;
         },
         "travel.travelLift", 0,
         [](SliceSceneFacts& s) {
             s.supportCnt = 1;
             s.supportType = 1;
         }},
        {"unknown Z hop mode never lifts", [](SliceProfile& p) { p.zHopMode = 0; },
         "travel.travelLift", 1},
        // Machines 17 and 20 lift across outlines when both sides print.
        {"two sides on machine 17", zHop, "travel.travelLift", 2, bothSides, 17},
        {"two sides on machine 20", zHop, "travel.travelLift", 2, bothSides, 20},
        {"two sides elsewhere", zHop, "travel.travelLift", 1, bothSides, 21},
        {"tree supports on machine 20 lift by the Z hop",
         [](SliceProfile& p) {
             // On machine 20 with tree supports on both sides, the lift height follows zHopHeight,
             // 0.6, instead of the 0.2 floor.
             p.supportTreeAutoZHop = true;
             p.zHopHeight = 0.6f;
         },
         "travel.liftHeight", 0.6f, treeSupports, 20},
    };
    // One machine for every row: the loop changes only its id, and extraFan stays on so the extra
    // fan row sees a fan.
    DatMachine m = plainMachine();
    m.extraFan = true;
    for (const Case& c : cases) {
        m.id = c.machineId;
        // A fresh profile and scene per row, so no row's settings leak into the next.
        SliceProfile p;
        c.set(p);
        SliceSceneFacts scene;
        if (c.scene) {
            c.scene(scene);
        }
        // Each row runs the whole base-then-convert path, reading the settings file again.
        const engine::SliceProfile e = converted(p, m, scene);
        // All rows share this one assertion, so the row's name goes into the failure message.
        EXPECT_FLOAT_EQ(engineValue(e.config, c.key), c.expected) << c.what;
    }

    // A machine without a fan on its backboard is sent no speed for one.
    m.extraFan = false;
    SliceProfile p;
    p.extraFanSpeed = 40;
    // With no fan on the machine the speed 40 is replaced by -1; the same profile on a machine
    // with one passes 40 through.
    EXPECT_FLOAT_EQ(engineValue(converted(p, m).config, "fan.extraSpeed"), -1);
    m.extraFan = true;
    EXPECT_FLOAT_EQ(engineValue(converted(p, m).config, "fan.extraSpeed"), 40);
}

TEST(EngineProfileBuilder, RangesBecomeStepsInLayerOrder) {
    struct Case {
        SliceRangeCfgs ranges;
        Steps expected;
        // The expected return of convertSliceRangeCfgs: true only when no two ranges share a
        // layer.
        bool disjoint;
    };
    // Each range {from, to, value} gives a step at from and, unless the next range starts at to +
    // 1, a step back to the default 210 at to + 1: {1,5,220},{8,10,230} gives 1→220, 6→210, 8→230,
    // 11→210. Unsorted input comes out in layer order; in the last row layer 6 lies in both
    // ranges, so the call answers false yet the later range still takes layer 6.
    const Case cases[] = {
        {{{1, 5, 220}, {6, 10, 230}}, {{1, 220}, {6, 230}, {11, 210}}, true},
        {{{1, 5, 220}, {8, 10, 230}}, {{1, 220}, {6, 210}, {8, 230}, {11, 210}}, true},
        {{{8, 10, 230}, {1, 5, 220}}, {{1, 220}, {6, 210}, {8, 230}, {11, 210}}, true},
        {{}, {}, true},
        {{{1, 6, 220}, {6, 10, 230}}, {{1, 220}, {6, 230}, {11, 210}}, false},
    };
    for (const Case& c : cases) {
        // Starts non-empty so the empty row shows that the output is replaced, not appended to.
        Steps out = {{99, 1}};
        EXPECT_EQ(EngineProfileBuilder::convertSliceRangeCfgs(c.ranges, 210, out), c.disjoint);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(EngineProfileBuilder, StepListsFollowTheirSwitchesAndTheMachine) {
    SliceProfile p;
    p.extruderTemp0 = 210;
    // Two adjacent ranges with 210 as the temperature to return to, as in the range test.
    p.layerExtruderTemps0 = {{1, 5, 220}, {6, 10, 230}};
    // Plate range on layers 3 and 4; the step back at layer 5 goes to the plate's default, which
    // the second pass expects as 50.
    p.layerPlatTemps = {{3, 4, 60}};
    p.fillDensity = 0.15f;
    // Density 40 on layers 2 and 3; the base fill density 0.15 comes back as a step value of 15, a
    // percentage.
    p.fillLayerDensitys = {{2, 3, 40}};
    p.fanSpeed0 = 80;
    // Fan off on layers 1 and 2, then the base 80 from layer 3; this list has its own switch on
    // the next line.
    p.fanLayerSpeeds0 = {{1, 2, 0}};
    p.fanLayerSpeedsEnable0 = true;
    // Pause layers pass through as given, but only to a machine that can pause.
    p.layerPauses = {12, 30};
    p.sequentialPrinting = true;

    DatMachine m = plainMachine();
    // First pass: every per-layer list is off except the fan's, and the machine offers only fan
    // control.
    m.fanSpeedCtrl = true;
    m.layerPause = false;
    m.seqPrint = false;
    engine::SliceProfile e = converted(p, m);
    EXPECT_TRUE(e.resetTempsR.empty()); // per-layer temperatures are off
    EXPECT_TRUE(e.resetTempsPlat.empty());
    EXPECT_TRUE(e.resetDensities.empty());
    // The fan list arrives because both its own switch and the machine's fan control are on.
    EXPECT_EQ(e.resetFansR, (Steps{{1, 0}, {3, 80}}));
    EXPECT_TRUE(e.pauseLayers.empty()); // the machine cannot pause
    EXPECT_FALSE(e.sequential);         // nor print one at a time

    // Second pass flips every switch: per-layer temperatures and densities on; a machine without
    // fan control but with pauses and sequential printing.
    p.layerTempsEnable = true;
    p.fillLayerDensityEnable = true;
    m.fanSpeedCtrl = false;
    m.layerPause = true;
    m.seqPrint = true;
    // e is replaced by a fresh conversion, so nothing of the first pass survives.
    e = converted(p, m);
    EXPECT_EQ(e.resetTempsR, (Steps{{1, 220}, {6, 230}, {11, 210}}));
    EXPECT_EQ(e.resetTempsPlat, (Steps{{3, 60}, {5, 50}}));
    // Two steps, the range's at layer 2 and the return to the base density; only the second one's
    // value is checked.
    EXPECT_EQ(e.resetDensities.size(), 2u);
    EXPECT_FLOAT_EQ(e.resetDensities[1].second, 15);
    EXPECT_TRUE(e.resetFansR.empty()); // no settable fan speed
    EXPECT_EQ(e.pauseLayers, (std::vector<int>{12, 30}));
    EXPECT_TRUE(e.sequential);
}

TEST(EngineProfileBuilder, RefusesRangesThatShareALayer) {
    SliceProfile p;
    p.layerTempsEnable = true;
    // Both ranges contain layer 5.
    p.layerPlatTemps = {{1, 5, 60}, {5, 9, 70}};
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    QString bad;
    // convertProfile reports the refusal by returning false and names the list through the
    // optional out-parameter.
    EXPECT_FALSE(EngineProfileBuilder::convertProfile(p, e, plainMachine(), {}, &bad));
    EXPECT_EQ(bad, "layerPlatTemps");

    p.layerTempsEnable = false; // a list that never reaches the slicer is no reason
    bad.clear();
    // The same e is reused after the refused call; the conversion now succeeds and names nothing.
    EXPECT_TRUE(EngineProfileBuilder::convertProfile(p, e, plainMachine(), {}, &bad));
    EXPECT_TRUE(bad.isEmpty());
}

TEST(EngineProfileBuilder, BaseFileSetsPathsAndMachineValues) {
    // A fresh folder that holds no base settings file.
    QTemporaryDir empty;
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    // A marker value: had the failed call written to the block, it would no longer read 7.
    e.config.layerHeight = 7;
    const DatMachine& vk = DataMgr::machine(34);
    // The temp folder argument is a plain string; only its copy into the result is checked below.
    EXPECT_FALSE(EngineProfileBuilder::getBaseProfile(e, vk, 0, empty.path(), "/t"));
    EXPECT_EQ(e.config.layerHeight, 7);
    EXPECT_TRUE(e.configFile.isEmpty());

    const QString engineDir = PathMgr::instance()->engineDir;
    // With the shipped engine folder the base file loads, and the block holds the file's values
    // together with those that follow from machine 34 in frame mode 0.
    ASSERT_TRUE(EngineProfileBuilder::getBaseProfile(e, vk, 0, engineDir, "/t"));
    EXPECT_EQ(e.configFile, QDir(engineDir).filePath("default-fdm.cfg"));
    EXPECT_EQ(e.program, QDir(engineDir).filePath("qxslicer.exe"));
    EXPECT_EQ(e.tempDir, "/t");
    EXPECT_EQ(e.machineType, "VK240");
    EXPECT_FALSE(e.x3g);
    EXPECT_EQ(e.extruderSwitchTime, 0);
    EXPECT_EQ(e.config.lineSupport.postUnionSpace, 0.21f);
    EXPECT_EQ(e.config.gcodeFlavor, 1);
    EXPECT_EQ(e.config.stopPos, 1);
    EXPECT_TRUE(e.config.flowrate.speedUpThinInfill);
    EXPECT_FALSE(e.config.dittoPrint.enable);

    // A duplicate or mirror print on a machine that can make one.
    DatMachine ditto = plainMachine();
    ditto.id = 7;
    ditto.independentX = true;
    ditto.dittoMidSpace = 33;
    // Frame mode 2 on this machine gives a mirrored duplicate: ditto and the calibration pad on,
    // mirror set, the gap taken from dittoMidSpace, stop position 0 and an extruder switch time of
    // 6.
    ASSERT_TRUE(EngineProfileBuilder::getBaseProfile(e, ditto, 2, engineDir, "/t"));
    EXPECT_TRUE(e.config.dittoPrint.enable && e.config.calPad.enable && e.config.dittoPrint.mirror);
    EXPECT_EQ(e.config.dittoPrint.extruderGap, 33);
    EXPECT_EQ(e.config.stopPos, 0);
    EXPECT_EQ(e.extruderSwitchTime, 6);

    DatMachine x3g = plainMachine();
    x3g.id = 5; // writes X3G
    // Only the machine id differs from the plain machine, and it alone switches the result to X3G
    // output.
    ASSERT_TRUE(EngineProfileBuilder::getBaseProfile(e, x3g, 0, engineDir, "/t"));
    EXPECT_TRUE(e.x3g);

    // An unknown gcodeFlavor makes getBaseProfile throw std::out_of_range instead of writing a
    // flavour.
    ditto.gcodeFlavor = 5;
    EXPECT_THROW(EngineProfileBuilder::getBaseProfile(e, ditto, 0, engineDir, "/t"),
                 std::out_of_range);
}

TEST(EngineProfileBuilder, BaseFileIsFoundUnderANonAsciiFolder) {
    QTemporaryDir dir;
    // The engine folder has a non-ASCII name and holds only the base settings file, which is all
    // getBaseProfile needs to succeed.
    const QString engineDir = dir.filePath(QString::fromUtf8("moteur-é"));
    ASSERT_TRUE(QDir().mkpath(engineDir));
    ASSERT_TRUE(QFile::copy(QDir(PathMgr::instance()->engineDir).filePath("default-fdm.cfg"),
                            QDir(engineDir).filePath("default-fdm.cfg")));
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    EXPECT_TRUE(EngineProfileBuilder::getBaseProfile(e, DataMgr::machine(34), 0, engineDir, "/t"));
}

TEST(EngineProfileBuilder, MaterialsOfBothSides) {
    // The first material of the built-in data stands for any known material.
    const DatMaterial& pla = DataMgr::instance()->materials().front();
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    SliceMaterialChoice c; // one extruder: the left side is disabled
    c.materialId[0] = pla.id;
    c.filamentSize[0] = 2.85f;
    // An id and a diameter are set for the disabled left side too; neither may reach the result.
    c.materialId[1] = 3;
    c.filamentSize[1] = 2.85f;
    EngineProfileBuilder::getMaterialProfile(e, c);
    EXPECT_EQ(e.materialIdR, pla.id);
    EXPECT_EQ(e.materialR, pla.name);
    EXPECT_EQ(e.materialDensityR, pla.density);
    EXPECT_EQ(e.config.filamentDiameter0, 2.85f);
    // The disabled side reports id -1, no name, density 0 and a 1.75 diameter, not the 2.85 set in
    // the choice.
    EXPECT_EQ(e.materialIdL, -1);
    EXPECT_EQ(e.config.filamentDiameter1, 1.75f);
    EXPECT_EQ(e.materialL, "");
    EXPECT_EQ(e.materialDensityL, 0);

    CustomSliceProfile custom;
    custom.materialName0 = "Mine";
    custom.materialDensity0 = 1.5f;
    custom.materialName1 = "Other";
    c.enabled[1] = true;
    // With id -2 and no custom profile the material lookup throws std::out_of_range; once the
    // custom profile is attached, names and density come from it.
    c.materialId[0] = c.materialId[1] = -2;
    EXPECT_THROW(EngineProfileBuilder::getMaterialProfile(e, c), std::out_of_range);
    c.customProfile = &custom;
    EngineProfileBuilder::getMaterialProfile(e, c);
    EXPECT_EQ(e.materialIdR, -2);
    EXPECT_EQ(e.materialR, "Mine");
    EXPECT_EQ(e.materialDensityR, 1.5f);
    EXPECT_EQ(e.materialL, "Other");
    // Now that the left side is enabled its 2.85 diameter passes through.
    EXPECT_EQ(e.config.filamentDiameter1, 2.85f);
}

TEST(EngineProfileBuilder, PrimeTowers) {
    SliceSceneFacts s;
    // Each tower is {visible, x, y, outer size, bottom size, wall}; the expectations show index 0
    // used for the single tower when doublePrimeTower is off, and 1 and 2 for the pair.
    s.towers[0] = {true, 10, 20, 15, 25, 2.5f};
    s.towers[1] = {true, 30, 40, 16, 20, 3};
    s.towers[2] = {true, 50, 60, 10, 20, 1};
    const auto towers = [](const SliceSceneFacts& s) {
        engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
        // Enabled beforehand so the zero-count case shows getPrimeTowerProfile switching it off.
        e.config.primeTower.enable = true;
        EngineProfileBuilder::getPrimeTowerProfile(e, s);
        return e.config.primeTower;
    };

    s.primeTowerCnt = 0;
    EXPECT_FALSE(towers(s).enable);

    s.primeTowerCnt = 1;
    auto t = towers(s);
    EXPECT_TRUE(t.enable && t.combinedTower);
    EXPECT_EQ(t.posX0, 10);
    EXPECT_EQ(t.posY0, 20);
    EXPECT_EQ(t.outerSize0, 15);
    EXPECT_EQ(t.innerSize0, 10); // size - 2 x wall
    // The bottom ratio is bottom over outer size: 25 / 15.
    EXPECT_FLOAT_EQ(t.bottomSizeRatio0, 25.0f / 15);

    // Two towers: towers[2] becomes tower 0 with inner 10 - 2 × 1 = 8, and towers[1] becomes tower
    // 1 with inner 16 - 2 × 3 = 10 and ratio 20 / 16.
    s.primeTowerCnt = 2;
    s.doublePrimeTower = true;
    t = towers(s);
    EXPECT_TRUE(t.enable);
    EXPECT_FALSE(t.combinedTower);
    EXPECT_EQ(t.posX0, 50); // the right tower first
    EXPECT_EQ(t.innerSize0, 8);
    EXPECT_EQ(t.posX1, 30);
    EXPECT_EQ(t.innerSize1, 10);
    EXPECT_FLOAT_EQ(t.bottomSizeRatio1, 20.0f / 16);

    // doublePrimeTower is still set: with one tower counted and towers[2] hidden, towers[1]
    // becomes the combined tower, not towers[0].
    s.primeTowerCnt = 1;
    s.towers[2].visible = false; // only the left one stands
    t = towers(s);
    EXPECT_TRUE(t.combinedTower);
    EXPECT_EQ(t.posX0, 30);
}

TEST(EngineProfileBuilder, PlateLosesTheSideOnlyOneExtruderReaches) {
    struct Case {
        bool right, left;
        float centerShift, sizeX;
    };
    // With a side space of 20 on the 200 mm plate centred at 100: right only gives centre 110 and
    // size 180, i.e. 20 to 200; left only the mirror of that; both sides 160 about 100; neither
    // leaves the plate as it was.
    const Case cases[] = {{true, false, 10, 180},
                          {false, true, -10, 180},
                          {true, true, 0, 160},
                          {false, false, 0, 200}};
    DatMachine m = plainMachine();
    m.extruderSideSpace = 20;
    for (const Case& c : cases) {
        engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
        // A starting centre, so the shift can be read off it.
        e.config.platform.centerX = 100;
        SliceSceneFacts s;
        s.usedRight = c.right;
        s.usedLeft = c.left;
        EngineProfileBuilder::getPlatformProfile(e, SliceProfile(), m, s);
        EXPECT_EQ(e.config.platform.centerX, 100 + c.centerShift);
        EXPECT_EQ(e.config.platform.sizeX, c.sizeX);
        EXPECT_EQ(e.config.platform.sizeY, 200);
    }

    // A raft on the left counts as using it.
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    SliceSceneFacts s;
    s.usedRight = true;
    SliceProfile p;
    p.raftEnable = true;
    // Raft extruder type 2 counts as the left side; with the right side in use too, both count and
    // the width is 160.
    p.raftExtruderType = 2;
    EngineProfileBuilder::getPlatformProfile(e, p, m, s);
    EXPECT_EQ(e.config.platform.sizeX, 160);
}

TEST(EngineProfileBuilder, NozzleSpacingWidensTheXRangeForTwoExtruders) {
    DatMachine m = plainMachine();
    // The extra X room for two nozzles, expected only when both extruders are used in normal frame
    // mode.
    m.dualExtraX = 30;
    SliceSceneFacts s;
    s.usedRight = s.usedLeft = true;
    // The reference width comes from an empty scene, so the comparison isolates the extra 30 mm.
    const float base = converted(SliceProfile(), m, {}).config.platform.sizeX;
    EXPECT_EQ(converted(SliceProfile(), m, s).config.platform.sizeX, base + 30);
    s.frameMode = 1; // a duplicate print keeps the plate
    EXPECT_EQ(converted(SliceProfile(), m, s).config.platform.sizeX, base);
}

// Every value the expert dialog accepts for a key (the ends of its range on
// every machine and nozzle) reaches the slicer inside the range its settings
// file keeps: a value beyond that range would be clamped by the slicer and
// print otherwise than the dialog shows. Walks both tables, so a new key or
// setting is covered; a setting that stands out of range already with the
// profile's defaults is told too.
TEST(EngineProfileBuilder, EveryValueTheDialogAcceptsReachesTheSlicerUnclamped) {
    // Lists every numeric setting whose value lies outside its field's min and max; with a base,
    // settings equal to the base's are skipped so a key is blamed only for what it changed.
    const auto outOfRange = [](const engine::SliceProfile& e, const engine::SliceProfile* base) {
        QStringList found;
        for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
            // Only Float and Int fields carry a range to check.
            if (f.type != qxslicer::FieldType::Float && f.type != qxslicer::FieldType::Int) {
                continue;
            }
            const double v = f.get(e.config);
            if (base && v == f.get(base->config)) {
                continue;
            }
            // A float setting holds its bound in single precision.
            const double lo = f.type == qxslicer::FieldType::Float ? double(float(f.min)) : f.min;
            const double hi = f.type == qxslicer::FieldType::Float ? double(float(f.max)) : f.max;
            if (v < lo || v > hi) {
                // The message shows the bounds as the table holds them, before the float rounding.
                found << QString("%1 = %2 (%3 to %4)").arg(f.path).arg(v).arg(f.min).arg(f.max);
            }
        }
        return found;
    };
    QStringList faults;
    // An empty machine list would let the loop below pass without checking anything.
    ASSERT_FALSE(DataMgr::instance()->machines().empty());
    for (const DatMachine& machine : DataMgr::instance()->machines()) {
        engine::SliceProfile base = EngineProfileBuilder::emptyProfile();
        // Frame mode 0 and a placeholder temp folder; only the block's values matter here.
        ASSERT_TRUE(EngineProfileBuilder::getBaseProfile(base, machine, 0,
                                                         PathMgr::instance()->engineDir, "/t"));
        const SliceProfile defaults;
        // The defaults conversion serves twice: its own out-of-range settings are faults, and it
        // is the base against which each key's change is measured.
        engine::SliceProfile atDefaults = base;
        EngineProfileBuilder::convertProfile(defaults, atDefaults, machine, {});
        for (const QString& f : outOfRange(atDefaults, nullptr)) {
            faults << QString("%1: defaults: %2").arg(machine.name, f);
        }
        // Machines without a nozzle list are checked with a 0.4 mm nozzle, so their upper bounds
        // are still tried.
        std::vector<float> nozzles = machine.nozzleDiameters;
        if (nozzles.empty()) {
            nozzles.push_back(0.4f);
        }
        for (const SliceProfileKey& key : sliceProfileKeys()) {
            // The key's member is a variant; only float and int members of SliceProfile can take
            // the range's float ends, so other keys and keys without a range are skipped.
            const auto member = std::get_if<float SliceProfile::*>(&key.member);
            const auto intMember = std::get_if<int SliceProfile::*>(&key.member);
            if (!key.hasRange() || (!member && !intMember)) {
                continue;
            }
            for (const float nozzle : nozzles) {
                // Both ends of the dialog's range: the fixed low end and the upper end, which may
                // depend on the machine and the nozzle.
                for (const float value : {key.low, key.upper(machine, nozzle)}) {
                    SliceProfile p;
                    if (member) {
                        // member points at the pointer-to-member held in the variant, so it is
                        // dereferenced once and then applied to p.
                        p.** member = value;
                    } else {
                        // Int members get the end truncated toward zero by the cast.
                        p.** intMember = static_cast<int>(value);
                    }
                    // A copy of the loaded base, so each value starts from the same settings file
                    // and machine.
                    engine::SliceProfile e = base;
                    EngineProfileBuilder::convertProfile(p, e, machine, {});
                    for (const QString& f : outOfRange(e, &atDefaults)) {
                        const QString fault = QString("%1 = %2: %3").arg(key.key).arg(value).arg(f);
                        // The same fault can come from several nozzles or machines; it is listed
                        // once.
                        if (!faults.contains(fault)) {
                            faults << fault;
                        }
                    }
                }
            }
        }
    }
    // Every fault comes out in one failure, one per line.
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
