/*
 * Finds the settings in a slicer_config_t that this engine does not act on and whose values would
 * make a difference to the print. notHonoured walks the kRows table in order, looks up each row's
 * path among configFields(), and reads the value as a double. It calls the value harmless by the
 * row's own rule, or, when the row has none, by its equality with the field's default. Each
 * setting that is not harmless is collected with its value, written as the settings file writes
 * it, and the row's reason. headerText turns one finding into a line, and notHonouredPaths lists
 * every path in the table.
 */
#include "engine/program/src/NotHonoured.h"

#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace qxslicer {

namespace {

using Harmless = bool (*)(const slicer_config_t&, const SlicePlan&);

// One setting this engine has no use for. Without a rule of its own, leaving
// it undone changes nothing while it holds its default.
struct Row {
    // Must equal a ConfigField path character for character (strcmp). Otherwise notHonoured throws
    // std::logic_error on its first call.
    const char* path;
    const char* reason;
    // Null means the setting is harmless only while it equals its field's default. A rule replaces
    // that comparison entirely.
    Harmless harmless;
};

// A count of 0 or 1 combines nothing, so solid infill on every layer is what was asked.
bool noSolidCombining(const slicer_config_t& cfg, const SlicePlan&) {
    return cfg.infill.solidCombineCnt <= 1;
}

// Harmless when no base layers are asked for, or when the plan prints no line support at all.
bool noSupportBase(const slicer_config_t& cfg, const SlicePlan& plan) {
    return cfg.lineSupport.firstSolidCnt <= 0 || !plan.lineSupport;
}

// The density matters only where a base would be printed. A density of exactly 1.0f is harmless
// even then.
bool noSupportBaseDensity(const slicer_config_t& cfg, const SlicePlan& plan) {
    return noSupportBase(cfg, plan) || cfg.lineSupport.firstSolidDensity == 1.0f;
}

bool noDitto(const slicer_config_t& cfg, const SlicePlan&) {
    return !cfg.dittoPrint.enable;
}

bool noCalibrationPad(const slicer_config_t& cfg, const SlicePlan&) {
    return !cfg.calPad.enable;
}

// The engine builds one tower that serves both extruders.
bool oneTower(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Harmless when the plan builds no prime tower, or when the settings already ask for one
    // combined tower. The second extruder's tower settings in the table share this rule.
    return !plan.primeTower || cfg.primeTower.combinedTower;
}

bool overlapAtDefault(const slicer_config_t& cfg, const SlicePlan&) {
    // Checks against 0.3 with a tolerance rather than the field's stored default. For example,
    // 0.30005 (off by 5e-5) passes, while 0.3002 is reported.
    return std::fabs(cfg.shell.innerOverlapRatio - 0.3f) < 1e-4f;
}

// Declared ahead because its definition needs fieldOf and sameAsDefault, which come after the
// rules.
bool atDefault(const slicer_config_t& cfg, const char* path);

// The purge line of a wipe machine runs along the plate's edge, wherever
// the models stand.
bool noPurgeLineMargin(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Harmless without a wipe line. With one, the margin must still hold its default.
    return !plan.wipeLine || atDefault(cfg, "preExtrude.margin");
}

bool evenTowerBottom(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Only a ratio within 1e-3 of 1.0 counts as an even tower. For example, 1.0005 passes and 1.01
    // is reported.
    return !plan.primeTower || std::fabs(cfg.primeTower.bottomSizeRatio0 - 1.0f) < 1e-3f;
}

// A job of one extruder prints its towers as meshes, feet included.
bool towerFoot0(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Any tower mesh in the plan makes the foot setting harmless, whatever its value.
    return !plan.towerMeshes.empty() || atDefault(cfg, "primeTower.bottomGradient0");
}

bool towerFoot1(const slicer_config_t& cfg, const SlicePlan& plan) {
    return !plan.towerMeshes.empty() || atDefault(cfg, "primeTower.bottomGradient1");
}

// The engine builds its own tower for two extruders; one extruder's job
// prints it as a mesh, unless the plan had to leave it out.
bool towerPrinted(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Reported only when the tower is enabled but the plan has neither an engine tower nor tower
    // meshes.
    return !cfg.primeTower.enable || plan.primeTower || !plan.towerMeshes.empty();
}

// clang-format off
const Row kRows[] = {
    // Settings the dialogs and the machine data give.
    {"startEndFlavor", "the start and end code is that of the G-code flavour", nullptr},
    {"infill.solidCombineCnt", "solid infill is printed on every layer", noSolidCombining},
    {"lineSupport.firstSolidCnt", "supports have no base layers of their own", noSupportBase},
    {"lineSupport.firstSolidDensity", "supports have no base layers of their own", noSupportBaseDensity},
    {"calPad.enable", "no calibration pad is printed", noCalibrationPad},
    {"preExtrude.margin", "the purge line runs along the plate's edge", noPurgeLineMargin},
    {"dittoPrint.extruderGap", "the firmware keeps its own gap between the copies", noDitto},
    {"primeTower.enable", "with one extruder a prime tower is printed only beside models printed all at once, not in vase mode", towerPrinted},
    {"primeTower.bottomSizeRatio0", "the prime tower is as wide at its foot as above", evenTowerBottom},
    {"primeTower.combinedTower", "one prime tower serves both extruders", oneTower},
    {"primeTower.posX1", "one prime tower serves both extruders", oneTower},
    {"primeTower.posY1", "one prime tower serves both extruders", oneTower},
    {"primeTower.outerSize1", "one prime tower serves both extruders", oneTower},
    {"primeTower.innerSize1", "one prime tower serves both extruders", oneTower},
    {"primeTower.bottomSizeRatio1", "one prime tower serves both extruders", oneTower},
    {"shell.innerOverlapRatio", "overlapping shells of thin walls are printed in full, however much they overlap", overlapAtDefault},

    // Settings of the base file only: the engine plans these its own way.
    {"combinedExtruder", "two extruders through one nozzle are not supported", nullptr},
    {"platPartition", "the plate is heated as a whole", nullptr},
    {"useCmdM603", "the print range is stated as the flavour states it", nullptr},
    {"fixOpenPoly.maxGapDist", "outlines the model's mend leaves open are closed whatever their gap", nullptr},
    {"fixOpenPoly.maxGapRatio", "outlines the model's mend leaves open are closed whatever their gap", nullptr},
    {"shell.hangOuterSpeedRatioAD", "overhanging outer shells follow the overhang speeds", nullptr},
    {"shell.maxThinwallRatio", "thin walls are planned by the engine", nullptr},
    {"shell.minThinwallRatio", "thin walls are planned by the engine", nullptr},
    {"shell.thinwallTirmRatio", "thin walls are planned by the engine", nullptr},
    {"shell.minInnerShellRatio", "thin walls are planned by the engine", nullptr},
    {"shell.fragThresholdRatio", "thin walls are planned by the engine", nullptr},
    {"shell.fixedThicknessPart", "thin walls are planned by the engine", nullptr},
    {"shell.seamSpeedRatio", "seams print at the shells' speed", nullptr},
    {"shell.seamDecelerateDist", "seams print at the shells' speed", nullptr},
    {"shell.maxConcaveAngle", "the engine finds corners for seams itself", nullptr},
    {"shell.maxConvexAngle", "the engine finds corners for seams itself", nullptr},
    {"shell.decSpeedAreaThreshold", "small layers slow down by their area", nullptr},
    {"shell.randInnerStart", "interior shells start where the outer shell starts", nullptr},
    {"infill.solidDensity", "solid infill is solid", nullptr},
    {"infill.maxThinwallRatio", "thin infill is planned by the engine", nullptr},
    {"infill.thinwallRatioStep", "thin infill is planned by the engine", nullptr},
    {"infill.thinwallStepCnt", "thin infill is planned by the engine", nullptr},
    {"infill.thinwallTirmRatio", "thin infill is planned by the engine", nullptr},
    {"infill.decSpeedAreaThreshold", "small layers slow down by their area", nullptr},
    {"bridge.angleResolution", "the engine finds the bridges' direction itself", nullptr},
    {"holeInfill.enable", "holes get no infill of their own", nullptr},
    {"holeInfill.bottomLayerCnt", "holes get no infill of their own", nullptr},
    {"holeInfill.density", "holes get no infill of their own", nullptr},
    {"holeInfill.shape", "holes get no infill of their own", nullptr},
    {"holeInfill.overlapRatio", "holes get no infill of their own", nullptr},
    {"holeInfill.speedRatio", "holes get no infill of their own", nullptr},
    {"raft.outlineMaxSpeed", "the raft's outline prints at its layer's speed", nullptr},
    {"raft.bottomTravelSpeed", "the raft's bottom travels at the travel speed", nullptr},
    {"raft.bottomAboveHeight", "the raft has no layers between bottom and middle", nullptr},
    {"raft.bottomAboveWidth0", "the raft has no layers between bottom and middle", nullptr},
    {"raft.bottomAboveWidth1", "the raft has no layers between bottom and middle", nullptr},
    {"raft.bottomAboveLayerCnt", "the raft has no layers between bottom and middle", nullptr},
    {"raft.bottomAboveSpeed", "the raft has no layers between bottom and middle", nullptr},
    {"raft.topCrossAngle", "the raft's top layers cross at right angles", nullptr},
    {"calPad.layerHeight", "no calibration pad is printed", nullptr},
    {"calPad.margin", "no calibration pad is printed", nullptr},
    {"calPad.density", "no calibration pad is printed", nullptr},
    {"calPad.speed", "no calibration pad is printed", nullptr},
    {"preExtrude.maxSquaredSize", "the pre-extrusion follows the models' outline", nullptr},
    {"retract.outsideEnableDistRatio", "travel outside the models retracts as inside", nullptr},
    {"retract.useCmdG2", "retraction moves are straight", nullptr},
    {"wall.extrusionRatio", "the wall prints at the extrusion ratio", nullptr},
    {"primeTower.bottomGradient0", "the prime tower is as wide at its foot as above", towerFoot0},
    {"primeTower.bottomGradient1", "the prime tower is as wide at its foot as above", towerFoot1},
    {"transTower.enable", "no transition tower is printed", nullptr},
    {"transTower.posX", "no transition tower is printed", nullptr},
    {"transTower.posY", "no transition tower is printed", nullptr},
    {"transTower.sizeX", "no transition tower is printed", nullptr},
    {"transTower.sizeY", "no transition tower is printed", nullptr},
    {"transTower.minDensity", "no transition tower is printed", nullptr},
    {"transTower.maxDensity", "no transition tower is printed", nullptr},
    {"transTower.firstMinDensity", "no transition tower is printed", nullptr},
    {"transTower.colorVolume", "no transition tower is printed", nullptr},
    {"transTower.speed", "no transition tower is printed", nullptr},
    {"lineSupport.areaUnionMaxDist", "supports are joined by their posts' spacing", nullptr},
    {"lineSupport.separateInterface", "supports and models share the interface layers", nullptr},
    {"lineSupport.topIntfcCnt", "supports and models share the interface layers", nullptr},
    {"lineSupport.bottomIntfcCnt", "supports and models share the interface layers", nullptr},
    {"treeSupport.bottomIntfcCnt", "supports and models share the interface layers", nullptr},
    {"vibrate.enable", "no vibration compensation", nullptr},
    {"vibrate.maxSpeed", "no vibration compensation", nullptr},
    {"vibrate.maxTurnDist", "no vibration compensation", nullptr},
    {"vibrate.maxTurnDelta", "no vibration compensation", nullptr},
    {"speed.decelerateZExtruder", "the two-extruder interface prints at its own speed", nullptr},
    {"speed.zExtruderIntfcSpeedRatio", "the two-extruder interface prints at its own speed", nullptr},
    {"chamber.fanSpeed", "the chamber's fan is left to the firmware", nullptr},
    {"delay.decelerateDiffRatio", "small layers slow down by their area alone", nullptr},
    {"travel.minCrossOutlineSpan", "travel avoids outlines by the shortest way", nullptr},
    {"travel.traveInsideThinwall", "travel avoids outlines by the shortest way", nullptr},
    {"travel.spiralizeLift", "a spiral print does not lift", nullptr},
    {"tailTravel.enable", "a shell's end is not wiped", nullptr},
    {"tailTravel.retractLen", "a shell's end is not wiped", nullptr},
    {"tailTravel.travelDist", "a shell's end is not wiped", nullptr},
    {"tailTravel.liftHeight", "a shell's end is not wiped", nullptr},
    {"tailTravel.travelSpeed", "a shell's end is not wiped", nullptr},
    {"spiralize.spiralizeStartLayer", "a spiral starts above the bottom layers", nullptr},
    {"spiralize.extraRetractLen", "a spiral's end retracts as any travel", nullptr},
    {"spiralize.extraExtrudeLen", "a spiral's end retracts as any travel", nullptr},
    {"spiralize.extraRetractSpeed", "a spiral's end retracts as any travel", nullptr},
    {"spiralize.extraExtrudeSpeed", "a spiral's end retracts as any travel", nullptr},
    {"preSetExtruder.enable", "the idle extruder is not primed ahead", nullptr},
    {"preSetExtruder.preLength", "the idle extruder is not primed ahead", nullptr},
    {"extrusionOfs.enable", "extrusion is not offset", nullptr},
    {"extrusionOfs.ofsLen", "extrusion is not offset", nullptr},
    {"extrusionOfs.maxOfsRatio", "extrusion is not offset", nullptr},
    {"extrusionOfs.stepCnt", "extrusion is not offset", nullptr},
    {"wasteExtrude.enable", "no waste is extruded", nullptr},
    {"wasteExtrude.length", "no waste is extruded", nullptr},
    {"wasteExtrude.speed", "no waste is extruded", nullptr},
    {"wasteExtrude.distModel", "no waste is extruded", nullptr},
    {"wasteExtrude.minDistZ", "no waste is extruded", nullptr},
    {"wasteExtrude.minDistXy", "no waste is extruded", nullptr},
    {"wasteWall.enable", "no waste wall is printed", nullptr},
    {"wasteWall.length", "no waste wall is printed", nullptr},
    {"wasteWall.speed", "no waste wall is printed", nullptr},
    {"wasteWall.posX", "no waste wall is printed", nullptr},
    {"wasteWall.posY", "no waste wall is printed", nullptr},
    {"wasteWall.sizeX", "no waste wall is printed", nullptr},
    {"wasteWall.sizeY", "no waste wall is printed", nullptr},
    {"wasteWall.maxShellCnt", "no waste wall is printed", nullptr},
};
// clang-format on

const ConfigField& fieldOf(const char* path) {
    // Linear search, so notHonoured costs rows times fields comparisons. If two fields shared a
    // path, the first would win.
    for (const ConfigField& f : configFields()) {
        if (std::strcmp(f.path, path) == 0) {
            return f;
        }
    }
    // Only reached when a path used here is not among configFields. The exception names that path.
    throw std::logic_error(std::string("no setting ") + path);
}

// As the settings file writes it.
std::string textOf(const ConfigField& f, double value) {
    switch (f.type) {
    // Any nonzero value prints as true.
    case FieldType::Bool:
        return value != 0 ? "true" : "false";
    case FieldType::Enum: {
        // With no word table, a default-constructed iterator stands in. It is never compared or
        // dereferenced, because f.words is tested first.
        const auto it = f.words ? f.words->left.find(static_cast<int>(value))
                                : WordTable::left_const_iterator();
        // A value missing from the word table prints as its integer. For example, 7 gives "7", and
        // 2.9 would give "2", since the cast truncates.
        return f.words && it != f.words->left.end() ? it->second
                                                    : std::to_string(static_cast<int>(value));
    }
    case FieldType::Int:
        // Goes through long long so counts beyond int range print whole. Any fraction is dropped.
        return std::to_string(static_cast<long long>(value));
    default: {
        // %g gives at most six significant digits. For example, 0.25 gives "0.25" and 1234567
        // gives "1.23457e+06". 32 bytes hold any %g output of a double.
        char text[32];
        std::snprintf(text, sizeof(text), "%g", value);
        return text;
    }
    }
}

bool sameAsDefault(const ConfigField& f, double value) {
    if (f.type == FieldType::Float) {
        // Both sides are narrowed to float, so a float setting read back as a double still matches
        // its default. For example, 0.1f widens to 0.10000000149…, which differs from 0.1 as a
        // double but not as floats. All other types compare as exact doubles.
        return static_cast<float>(value) == static_cast<float>(f.def);
    }
    return value == f.def;
}

bool atDefault(const slicer_config_t& cfg, const char* path) {
    // Throws std::logic_error through fieldOf when the path is not a known field.
    const ConfigField& f = fieldOf(path);
    return sameAsDefault(f, f.get(cfg));
}

} // namespace

std::vector<NotHonoured> notHonoured(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Must run before textOf, which looks up enum words in the tables this fills.
    fillWordTables();
    std::vector<NotHonoured> found;
    // Findings come out in table order, one per row. Rows that share a reason are not merged.
    for (const Row& row : kRows) {
        const ConfigField& f = fieldOf(row.path);
        const double value = f.get(cfg);
        // A row with a rule can differ from its default and still be harmless. For example,
        // primeTower.combinedTower with no tower in the plan is not reported.
        const bool harmless = row.harmless ? row.harmless(cfg, plan) : sameAsDefault(f, value);
        if (!harmless) {
            // The value is the text the settings file would hold, so the header shows what the
            // user set.
            found.push_back({row.path, textOf(f, value), row.reason});
        }
    }
    return found;
}

std::string headerText(const NotHonoured& setting) {
    // For example, a combine count of 3 gives "infill.solidCombineCnt = 3 (solid infill is printed
    // on every layer)".
    return setting.path + " = " + setting.value + " (" + setting.reason + ")";
}

std::vector<std::string> notHonouredPaths() {
    // Lists every row in table order, whatever the settings hold, including paths whose rules
    // would find them harmless.
    std::vector<std::string> paths;
    for (const Row& row : kRows) {
        paths.push_back(row.path);
    }
    return paths;
}

} // namespace qxslicer
