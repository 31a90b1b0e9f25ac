/*
 * Checks DataMgr's built-in tables and its loading of the slice profile database. The first tests
 * read languages, materials and machines through DataMgr::instance() and the static lookups,
 * including the error text each lookup gives for an unknown key. The later tests build a small
 * profile.dat with ProfileDatFixture, load it into a test machine from machineWith(), and inspect
 * the per-nozzle DatSolution it fills. They look at its materials, its single-material and
 * two-material profile groups, and the messages for parts that could not be read.
 */
#include "src/back/DataMgr.h"

#include "gcode/src/GTimeParam.h"
#include "support/ErrorText.h"
#include "support/ProfileDatFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace ProfileDatFixture;

namespace {

// A machine "M" with the given nozzles, at the defaults otherwise.
DatMachine machineWith(std::vector<float> nozzles) {
    // initMachineBase fills the defaults first. The name "M" then sets the folder prefix, so
    // database entries are keyed "M-0.4", "M-0.6" and so on.
    DatMachine m{};
    DataMgr::initMachineBase(m);
    m.name = "M";
    m.nozzleDiameters = std::move(nozzles);
    return m;
}

// Turns a braced list into the vector type mixable() returns, so the two compare directly with
// EXPECT_EQ.
std::vector<std::pair<int, float>> pairs(std::initializer_list<std::pair<int, float>> l) {
    return l;
}

} // namespace

TEST(DataMgr, LanguagesAndMaterialsComeInTableOrder) {
    const DataMgr* d = DataMgr::instance();
    QStringList codes;
    for (const DatLanguage& l : d->languages()) {
        codes << l.name;
        // Every language in the table is expected to have noColon false.
        EXPECT_FALSE(l.noColon);
    }
    // Codes come back in table order.
    EXPECT_EQ(codes.join(' '), "de_DE en_US es_CL fr_FR it_IT ja_JP ko_KR pl_PL pt_BR ru_RU "
                               "zh_CN zh_TW");
    EXPECT_EQ(DataMgr::language("ja_JP").displayName, "日本語");
    EXPECT_EQ(errorOf([] { DataMgr::language("en_GB"); }), "invalid language");

    ASSERT_FALSE(d->materials().empty());
    EXPECT_EQ(d->materials().front().name, "ABS");
    EXPECT_EQ(d->materials().back().name, "Wanhua-TPU(65A)");
    // Material ids need not be consecutive: 110001 exists while 25 does not.
    EXPECT_EQ(DataMgr::material(110001).density, 1.366f);
    EXPECT_EQ(DataMgr::material(11).displayName, "PA12-CF (9891BK)");
    EXPECT_EQ(errorOf([] { DataMgr::material(25); }), "invalid material id");
}

TEST(DataMgr, MaterialIdsByNameOrAlias) {
    const struct {
        const char* name;
        int id;
    } cases[] = {{"PLA", 1},
                 {"PACF", 11},
                 {"PA12-CF(9891)", 11},
                 {"Flexible Filament", 4},
                 {"pla", -1},
                 {"", -1},
                 {"Polymide-CoPA", 20003}, // two rows share the name; the first wins
                 {"Polymide-PA (COPA)", 20001},
                 {"PA", 6}};
    // Names and aliases match exactly and with case: "pla" and "" give -1, while both "PACF" and
    // "PA12-CF(9891)" give 11.
    for (const auto& c : cases) {
        EXPECT_EQ(DataMgr::getMaterialId(c.name), c.id) << c.name;
    }
    // Row 20001 carries the same name as row 20003. The name lookup above returning 20003
    // therefore shows that row comes first, and 20001 is still reached by "Polymide-PA (COPA)".
    EXPECT_EQ(DataMgr::material(20001).name, "Polymide-CoPA");
}

TEST(DataMgr, MachineTableAndItsDefaults) {
    const DatMachine& vk = DataMgr::machine(34);
    EXPECT_EQ(vk.name, "VK240");
    EXPECT_EQ(vk.machineType, "VK240");
    EXPECT_EQ(vk.pid, 189);
    EXPECT_FALSE(vk.dualExtruder);
    // Table values override the base defaults: seqPrint is false here but true on a fresh base
    // machine.
    EXPECT_FALSE(vk.seqPrint);
    EXPECT_TRUE(vk.bigThumbnail && vk.auxFan && vk.wipeExtrude && vk.cameraSnapshot);
    EXPECT_EQ(vk.maxExtruderTemp, 280.0f);
    EXPECT_EQ(vk.maxOuterShellSpeed, 200.0f);
    EXPECT_EQ(vk.travelZSpeed, 50.0f);
    EXPECT_EQ(vk.sizeX, 220.0f);
    EXPECT_EQ(vk.gcodeFlavor, 1);
    EXPECT_EQ(vk.nozzleDiameters, (std::vector<float>{0.25f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(vk.filamentDiameters, std::vector<float>{1.75f});
    EXPECT_EQ(errorOf([] { DataMgr::machine(5); }), "invalid machine id");

    const DatMachine base = machineWith({0.4f});
    // A zero-initialised machine after initMachineBase shows the bare defaults: id -1, name
    // "Invalid", one 0.4 nozzle and 1.75 filament.
    DatMachine fresh{};
    DataMgr::initMachineBase(fresh);
    EXPECT_EQ(fresh.id, -1);
    EXPECT_EQ(fresh.name, "Invalid");
    EXPECT_EQ(fresh.nozzleDiameters, std::vector<float>{0.4f});
    EXPECT_EQ(fresh.filamentDiameters, std::vector<float>{1.75f});
    EXPECT_EQ(fresh.maxInnerShellSpeed, 200.0f);
    EXPECT_TRUE(fresh.seqPrint && fresh.layerPause && fresh.cameraSnapshot);
    // machineWith changes only the name and nozzles, so timeParams still hold the base values.
    EXPECT_EQ(base.timeParams[1], 18000.0f);

    const DataMgr* d = DataMgr::instance();
    // Support and prime tower settings are read from the instance, not from a machine.
    EXPECT_EQ(d->supportCfg().type, 1);
    EXPECT_EQ(d->supportCfg().overhagThresh, 55.0);
    EXPECT_EQ(d->supportCfg().lineSpacing, 0.2);
    EXPECT_EQ(d->primeTowerCfg().number, 2);
    EXPECT_EQ(d->primeTowerCfg().thickness, 2.5);
}

TEST(DataMgr, TimeParametersInThePlannersOrder) {
    graph::GTimeParam p; // its defaults differ from the VK240 in every field
    // The list below follows the planner struct's field order: planner speed, minimum feed rate,
    // four maximum feed rates, acceleration, four maximum accelerations and three jerks.
    DataMgr::getTimeParam(34, p);
    const float got[] = {p.minPlannerSpeed,
                         p.minFeedRate,
                         p.maxFeedRate[0],
                         p.maxFeedRate[1],
                         p.maxFeedRate[2],
                         p.maxFeedRate[3],
                         p.acceleration,
                         p.maxAcceleration[0],
                         p.maxAcceleration[1],
                         p.maxAcceleration[2],
                         p.maxAcceleration[3],
                         p.jerkXY,
                         p.jerkZ,
                         p.jerkE};
    const float want[] = {0.05f, 0.05f, 600, 600,   15, 30, 10000,
                          20000, 20000, 150, 20000, 10, 10, 5};
    // std::equal compares all 14 values position by position, so swapping two fields fails even
    // when the set of values matches.
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    // Id 0 names no machine, so the call throws.
    EXPECT_EQ(errorOf([&] { DataMgr::getTimeParam(0, p); }), "invalid machine id");
}

TEST(DataMgr, FolderNamesUseTheShortestNozzleNumber) {
    const DatMachine& vk = DataMgr::machine(34);
    QStringList folders;
    for (float n : vk.nozzleDiameters) {
        // Each folder name is the machine name, a dash and the nozzle in its shortest decimal
        // form, so 0.4 gives "0.4" rather than the float's longer expansion.
        folders << DataMgr::solutionFolder(vk, n);
    }
    EXPECT_EQ(folders.join(' '), "VK240-0.25 VK240-0.4 VK240-0.6 VK240-0.8");
}

// Loading the descriptions of a crafted database.
TEST(DataMgr, GroupsProfilesByMaterialAndDiameter) {
    Files files;
    // Entries are keyed "<machine>-<nozzle>/..." with a .info description per nozzle. Each profile
    // directory has its own .info naming its profiles, one entry per profile holding key=value
    // lines.
    const QString path = files.write(pack({
        {"M-0.4/.info",
         R"({"materials":[{"name":"PLA","filamentSizes":[1.75,"2.85"]},{"name":"Nylon"},)"
         R"({"name":"PACF","filamentSizes":[1.75]}],)"
         R"("datProfiles":[{"name":"PLA","filamentSize":1.75,"directory":"A"},)"
         R"({"name":"PLA","filamentSize":"1.75","directory":"B"},)"
         R"({"name":"Nylon","filamentSize":1.75,"directory":"A"},)"
         R"({"name":"PVA","filamentSize":1.75,"directory":"Obj"}],)"
         R"("datProfile2s":[{"name0":"PLA","name1":"ABS","filamentSize0":1.75,)"
         R"("filamentSize1":1.75,"directory":"B"},)"
         R"({"name0":"ABS","name1":"PLA","filamentSize0":1.75,"filamentSize1":1.75,)"
         R"("directory":"A"},)"
         R"({"name0":"PLA","name1":"PVA","filamentSize0":1.75,"filamentSize1":1.75,)"
         R"("directory":"A"}]})"},
        {"M-0.4/A/.info", R"(["Standard","Fine"])"},
        {"M-0.4/A/Standard", "layerHeight=0.2"},
        {"M-0.4/A/Fine", "layerHeight=0.1\nlayerPauses=[5]"},
        {"M-0.4/B/.info", R"(["Fast"])"},
        {"M-0.4/B/Fast", "layerHeight=0.3"},
        {"M-0.4/Obj/.info", R"({"Fast":1})"},
        {"M-0.6/.info", R"([{"materials":[]}])"},
    }));
    std::vector<DatMachine> machines{machineWith({0.4f, 0.6f})};
    // No messages are expected, even though M-0.6's description is a list rather than an object.
    EXPECT_TRUE(DataMgr::loadSliceProfiles(machines, path).isEmpty());
    const DatSolution& s = machines[0].solutions.at(0.4f);

    ASSERT_EQ(s.materials.size(), 2u); // the unknown "Nylon" is left out
    EXPECT_EQ(s.materials[0].materialId, 1);
    // The text "2.85" in filamentSizes is read as the number 2.85.
    EXPECT_EQ(s.materials[0].filamentSizes, (std::vector<float>{1.75f, 2.85f}));
    // "PACF" is accepted as the alias of material 11.
    EXPECT_EQ(s.materials[1].materialId, 11);

    // Both PLA folders end in one group, the first folder's profiles first; a
    // diameter written as text is the same diameter.
    // PVA's folder description is an object, not a list: it has no profiles,
    // so it gets no group.
    ASSERT_EQ(s.profiles.size(), 1u);
    EXPECT_EQ(s.profiles[0].materialId, 1);
    QStringList names;
    for (const auto& [name, profile] : s.profiles[0].profiles) {
        names << name;
    }
    // A's profiles come in the order its .info lists them, then B's Fast.
    EXPECT_EQ(names.join(' '), "Standard Fine Fast");
    EXPECT_EQ(s.profiles[0].profiles[1].second.layerHeight, 0.1f);
    // A bracketed value such as layerPauses=[5] is parsed into a list of layer indexes.
    EXPECT_EQ(s.profiles[0].profiles[1].second.layerPauses, LayerIdxs{5});
    EXPECT_EQ(s.profiles[0].profiles[2].second.layerHeight, 0.3f);
    EXPECT_EQ(s.profiles[0].profiles[0].second.baseSpeed, 60.0f); // unset keys keep defaults
    // PVA, id 8, got no single-material group, so the lookup finds none.
    EXPECT_EQ(s.findProfile(8, 1.75f), nullptr);

    // (PLA, ABS) and (ABS, PLA) are separate groups; either order finds the
    // first that holds both.
    ASSERT_EQ(s.profile2s.size(), 3u);
    // profile2s keeps file order: (PLA, ABS) from B, (ABS, PLA) from A, then (PLA, PVA) from A.
    // Group 0 therefore holds B's Fast.
    const int absPla[2] = {0, 1}, pvaSecond[2] = {1, 8}, pvaFirst[2] = {8, 1}, plaPla[2] = {1, 1};
    const float sizes[2] = {1.75f, 1.75f}, mixed[2] = {1.75f, 2.85f};
    EXPECT_EQ(s.findProfile2(absPla, sizes), &s.profile2s[0]);
    EXPECT_EQ(s.profile2s[0].materialIds[0], 1);
    EXPECT_EQ(s.profile2s[0].profiles.front().first, "Fast");
    EXPECT_EQ(s.findProfile2(pvaSecond, sizes), &s.profile2s[2]);
    EXPECT_EQ(s.findProfile2(pvaFirst, sizes), &s.profile2s[2]);
    // Two PLA extruders have no group, and the diameters must match as well as the ids.
    EXPECT_EQ(s.findProfile2(plaPla, sizes), nullptr);
    EXPECT_EQ(s.findProfile2(absPla, mixed), nullptr);

    // PLA may share the plate with itself, ABS (twice: both groups) and PVA;
    // PVA only with PLA.
    EXPECT_EQ(s.mixable(1, 1.75f), pairs({{1, 1.75f}, {0, 1.75f}, {0, 1.75f}, {8, 1.75f}}));
    // In the PLA list above, PLA itself comes before the pair partners, which follow the groups'
    // file order. PVA sits only in the third group.
    EXPECT_EQ(s.mixable(8, 1.75f), pairs({{1, 1.75f}}));
    // PLA at 2.85 has no profiles of either kind, so nothing can share the plate with it.
    EXPECT_TRUE(s.mixable(1, 2.85f).empty());

    // A folder description that is a list, not an object, gives no choices.
    const DatSolution& empty = machines[0].solutions.at(0.6f);
    EXPECT_TRUE(empty.materials.empty() && empty.profiles.empty() && empty.profile2s.empty());
}

// What cannot be loaded is reported, and the nozzles concerned offer no (or
// fewer) choices instead of ending the program.
TEST(DataMgr, MissingPartsOfTheDatabaseGiveMessagesAndEmptyChoices) {
    Files files;
    const QString path = files.write(pack({
        {"M-0.4/.info", R"({"materials":[{"name":"PLA","filamentSizes":[1.75]}],)"
                        R"("datProfiles":[{"name":"PLA","filamentSize":1.75,"directory":"A"},)"
                        R"({"name":"ABS","filamentSize":1.75,"directory":"Gone"}]})"},
        {"M-0.4/A/.info", R"(["Standard","Lost"])"},
        {"M-0.4/A/Standard", "layerHeight=0.2"},
        {"M-0.6/.info", "{not json"},
    }));
    std::vector<DatMachine> machines{machineWith({0.4f, 0.6f, 0.8f})};
    // Loading goes on after each failure and gathers one message per skipped part, in the order
    // the database is walked.
    const QStringList errors = DataMgr::loadSliceProfiles(machines, path);
    const QStringList want{
        "Built-in profile M-0.4/A/Lost not loaded: profile.dat has no entry \"M-0.4/A/Lost\"",
        "Built-in profiles of M-0.4/Gone not loaded: profile.dat has no entry "
        "\"M-0.4/Gone/.info\"",
        "Built-in profiles of M-0.6 not loaded: unterminated object",
        "Built-in profiles of M-0.8 not loaded: profile.dat has no entry \"M-0.8/.info\"",
    };
    // The four messages cover a profile listed in a .info but absent, a directory with no .info, a
    // description that is not valid JSON, and a nozzle with no folder at all.
    EXPECT_EQ(errors, want);
    const auto& sol = machines[0].solutions;
    // Every nozzle still gets a solution, left empty where its description failed.
    ASSERT_EQ(sol.size(), 3u);
    ASSERT_EQ(sol.at(0.4f).profiles.size(), 1u);
    // Standard is kept while Lost is dropped. The ABS group from Gone is missing entirely.
    EXPECT_EQ(sol.at(0.4f).profiles[0].profiles.size(), 1u);
    EXPECT_TRUE(sol.at(0.6f).materials.empty() && sol.at(0.6f).profiles.empty());

    std::vector<DatMachine> noDatabase{machineWith({0.4f, 0.6f})};
    // A database file that cannot be opened gives one message with the system's error text and the
    // path.
    EXPECT_EQ(DataMgr::loadSliceProfiles(noDatabase, "/nonexistent/profile.dat"),
              QStringList{"Built-in profiles not loaded: No such file or directory "
                          "/nonexistent/profile.dat"});
    // Each nozzle still gets an empty solution, so callers see no choices instead of a missing
    // key.
    EXPECT_EQ(noDatabase[0].solutions.size(), 2u);
    EXPECT_TRUE(noDatabase[0].solutions.at(0.6f).profiles.empty());
}

TEST(DataMgr, JsonFaultsCarryTheParsersText) {
    QVariant out;
    // The message is the JSON parser's own text.
    EXPECT_EQ(errorOf([&] { DataMgr::readJsonFile("[1,", out); }), "unterminated array");
    // Here the JSON text itself is passed in, and the array becomes a QVariant list holding mixed
    // element types.
    DataMgr::readJsonFile(R"({"a":[1,"x"]})", out);
    EXPECT_EQ(out.toMap().value("a").toList().size(), 2);
}
