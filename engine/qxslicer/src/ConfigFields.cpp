/*
 * Describes every setting of the slicer's settings record as one row of a constant table, and
 * reads and writes any of them by number. Each row gives a dotted path, a field type, the byte
 * offset of the field inside slicer_config_t, a default, and either an inclusive numeric range or
 * a word table, plus a written flag. get and set go through the offset alone, converting between
 * the field's own type and double, so callers can walk configFields() and treat every setting the
 * same way. The row macros check at compile time that the row's declared type is the field's real
 * type.
 */
#include "engine/qxslicer/src/ConfigFields.h"

#include "engine/qxslicer/src/SlicerConfig.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

namespace qxslicer {

// Splits the dotted path at its first dot and returns the part before it, or an empty string when
// there is no dot. For example, "shell.count" gives "shell" and "precision" gives "".
std::string ConfigField::section() const {
    const char* dot = std::strchr(path, '.');
    // std::string(path, dot) is the iterator-pair constructor, so it copies the characters from
    // the start of path up to, but not including, the dot.
    return dot ? std::string(path, dot) : std::string();
}

// The counterpart of section(): returns what follows the first dot, or the whole path for a
// top-level setting. For example, "platform.sizeX" gives "sizeX" and "precision" gives
// "precision".
std::string ConfigField::key() const {
    // Only the first dot is looked for, so a path such as "a.b.c" would split into section "a" and
    // key "b.c".
    const char* dot = std::strchr(path, '.');
    return dot ? std::string(dot + 1) : std::string(path);
}

// Returns the setting's current value in cfg as a double, whatever its stored type, so one numeric
// interface covers floats, flags, integers and enumerations.
double ConfigField::get(const slicer_config_t& cfg) const {
    // offset is the offsetof value the table stored for this row, so this points at the field's
    // first byte inside the record.
    const char* at = reinterpret_cast<const char*>(&cfg) + offset;
    switch (type) {
    // Float fields are widened to double exactly. For example, a stored 0.18f comes back as the
    // double nearest that float, not as 0.18.
    case FieldType::Float: {
        float v;
        // Copying the bytes into a local of the right type, rather than casting the pointer,
        // avoids strict-aliasing and alignment problems.
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    // Flags come back as 1.0 or 0.0, so a caller comparing them with numbers needs no special
    // case.
    case FieldType::Bool: {
        bool v;
        std::memcpy(&v, at, sizeof v);
        return v ? 1.0 : 0.0;
    }
    // Every type other than Float and Bool lands here. The Int and Enum macros both declare their
    // fields as int32_t, so reading four bytes matches them.
    default: {
        int32_t v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    }
}

// Stores value into cfg's field for this row, converting it to the field's type. It does not check
// value against the row's lo/hi range or word table; the number is written as given.
void ConfigField::set(slicer_config_t& cfg, double value) const {
    char* at = reinterpret_cast<char*>(&cfg) + offset;
    switch (type) {
    case FieldType::Float: {
        // Narrowing to float rounds to the nearest representable value. For example, 0.1 is stored
        // as about 0.1000000015.
        const float v = static_cast<float>(value);
        std::memcpy(at, &v, sizeof v);
        break;
    }
    case FieldType::Bool: {
        // Any non-zero value counts as true. For example, 0.5 and -1 both set the flag, and only
        // exactly 0 clears it.
        const bool v = value != 0;
        std::memcpy(at, &v, sizeof v);
        break;
    }
    default: {
        // The cast truncates toward zero. For example, 2.9 is stored as 2 and -2.9 as -2, so a
        // caller wanting rounding must round before calling.
        const int32_t v = static_cast<int32_t>(value);
        std::memcpy(at, &v, sizeof v);
        // Each branch copies exactly sizeof of its local, so only the field's own bytes change and
        // neighbouring fields are untouched.
        break;
    }
    }
}

// get and set copy sizeof(bool) and sizeof(float) bytes through raw offsets, and the message
// states that the settings block holds one-byte bools. A platform where either size differs fails
// the build here rather than mis-reading the record.
static_assert(sizeof(bool) == 1 && sizeof(float) == 4, "the settings block holds one-byte bools");

namespace {

// The offset of a field whose declared type is Want; a row whose macro does
// not match the record's field does not compile.
template <class Field, class Want>
constexpr std::size_t checkedOffset(std::size_t offset) {
    // Field is the member's real type, found with decltype and stripped of its reference, and Want
    // is the type the row's macro claims. For example, writing QX_INT for a float member stops
    // compilation with this message.
    static_assert(std::is_same<Field, Want>::value, "setting type differs from its field");
    // The offset is passed through unchanged, so the check costs nothing at run time and the call
    // can sit inside the table's initializer.
    return offset;
}

// clang-format off
#define QX_FIELD(path, type, ctype, def, lo, hi, words, written)                                   \
    {#path, FieldType::type,                                                                       \
     checkedOffset<std::remove_reference_t<decltype(std::declval<slicer_config_t&>().path)>,       \
                   ctype>(offsetof(slicer_config_t, path)),                                        \
     def, lo, hi, words, written}
// clang-format on
#define QX_FLOAT(path, def, lo, hi) QX_FIELD(path, Float, float, def, lo, hi, nullptr, true)
// Identical to QX_FLOAT except that the row's written flag is false. The row still carries a
// default and a range like any other float setting.
#define QX_FLOAT_UNWRITTEN(path, def, lo, hi)                                                      \
    QX_FIELD(path, Float, float, def, lo, hi, nullptr, false)
// Integer settings must be declared int32_t, which is the four-byte type that get and set read and
// write for them.
#define QX_INT(path, def, lo, hi) QX_FIELD(path, Int, int32_t, def, lo, hi, nullptr, true)
// A flag's default is turned into 1 or 0 so the row's default has the same numeric form that get
// returns. Its range is given as 0, 0 because no numeric range is recorded for flags.
#define QX_BOOL(path, def) QX_FIELD(path, Bool, bool, (def ? 1 : 0), 0, 0, nullptr, true)
// Enumerated settings are stored as int32_t like integers. The row keeps the address of the
// setting's word table instead of a range, and def is the stored number, not a word. A member
// declared with any other type, including an enum type, fails checkedOffset.
#define QX_ENUM(path, def, words) QX_FIELD(path, Enum, int32_t, def, 0, 0, &words, true)

// The settings, in the order of the settings file: default, then the inclusive
// range of numbers or the word table of enumerated settings.
const ConfigField kFields[] = {
    QX_FLOAT(precision, 0.1, 0.01, 0.4),
    QX_FLOAT(filamentDiameter0, 1.75, 0.1, 10.0),
    QX_FLOAT(filamentDiameter1, 1.75, 0.1, 10.0),
    QX_FLOAT(extrusionRatio, 1.09, 0.5, 5.0),
    QX_FLOAT(firstExtrusionRatio, 1.09, 0.5, 5.0),
    QX_FLOAT(layerHeight, 0.18, 0.01, 2.0),
    QX_FLOAT(firstLayerHeight, 0.27, 0.01, 2.0),
    QX_FLOAT(pathWidth, 0.4, 0.2, 2.0),
    QX_INT(baseSpeed, 80, 10, 1000),
    QX_INT(travelSpeed, 120, 10, 1000),
    QX_FLOAT(travelZSpeed, 7, 1.0, 1000.0),
    QX_INT(minSpeed, 5, 1, 20),
    QX_FLOAT(maxVolumeSpeed, 1000, 1.0, 1000.0),
    QX_INT(rightTemp, 200, 0, 1000),
    QX_INT(leftTemp, 200, 0, 1000),
    QX_BOOL(combinedExtruder, false),
    QX_INT(platTemp, 50, 0, 300),
    QX_BOOL(platPartition, false),
    QX_BOOL(lineNumber, false),
    QX_INT(lineNumberMod, 0, 0, 1000000000),
    QX_ENUM(stopPos, 1, g_stopPoses),
    QX_ENUM(gcodeFlavor, 0, g_gcodeFlavors),
    QX_ENUM(startEndFlavor, 0, g_startEndFlavors),
    QX_BOOL(useCmdM603, false),
    // [platform]
    QX_FLOAT(platform.sizeX, 100, 1.0, 10000.0),
    QX_FLOAT(platform.sizeY, 100, 1.0, 10000.0),
    QX_FLOAT(platform.sizeZ, 100, 1.0, 10000.0),
    QX_FLOAT(platform.centerX, 0, -10000.0, 10000.0),
    QX_FLOAT(platform.centerY, 0, -10000.0, 10000.0),
    // [gcodeTransform]
    QX_BOOL(gcodeTransform.enable, false),
    QX_FLOAT(gcodeTransform.transX, 0, -1000.0, 1000.0),
    QX_FLOAT(gcodeTransform.transY, 0, -1000.0, 1000.0),
    QX_FLOAT(gcodeTransform.transZ, 0, -1000.0, 1000.0),
    // [fixOpenPoly]
    QX_BOOL(fixOpenPoly.enable, true),
    QX_FLOAT(fixOpenPoly.maxGapDist, 10, 0.0, 100.0),
    QX_FLOAT(fixOpenPoly.maxGapRatio, 0.3, 0.0, 1.0),
    // [modelTransform]
    QX_BOOL(modelTransform.enable, false),
    QX_FLOAT(modelTransform.scaleX, 1, 0.1, 10.0),
    QX_FLOAT(modelTransform.scaleY, 1, 0.1, 10.0),
    QX_FLOAT(modelTransform.scaleZ, 1, 0.1, 10.0),
    // [dimension]
    QX_BOOL(dimension.enable, false),
    QX_FLOAT(dimension.innerOfs, 0.1, -10.0, 10.0),
    QX_FLOAT(dimension.outerOfs, 0, -10.0, 10.0),
    // [shell]
    QX_INT(shell.count, 2, 0, 1000),
    QX_INT(shell.outerMaxSpeed, 40, 10, 1000),
    QX_FLOAT(shell.outerSpeedRatio, 0.5, 0.1, 1.0),
    QX_FLOAT(shell.hangOuterSpeedRatioAD, 0.5, 0.1, 1.0),
    QX_INT(shell.visibleInnerMaxSpeed, 200, 10, 1000),
    QX_FLOAT(shell.visibleInnerSpeedRatio, 0.7, 0.1, 1.0),
    QX_INT(shell.invisibleInnerMaxSpeed, 200, 10, 1000),
    QX_FLOAT(shell.invisibleInnerSpeedRatio, 1, 0.1, 1.0),
    QX_FLOAT(shell.innerOverlapRatio, 0.3, 0.0, 0.5),
    QX_FLOAT(shell.maxThinwallRatio, 1.3, 1.1, 1.9),
    QX_FLOAT(shell.minThinwallRatio, 0.4, 0.2, 0.8),
    QX_FLOAT(shell.thinwallTirmRatio, 0.25, 0.0, 1.0),
    QX_FLOAT(shell.minInnerShellRatio, 2, 1.0, 15.0),
    QX_FLOAT(shell.fragThresholdRatio, 15, 1.0, 100.0),
    QX_BOOL(shell.fixedThicknessPart, false),
    QX_FLOAT(shell.firstExtrusionRatio, 1.09, 0.5, 2.0),
    QX_FLOAT(shell.seamSpeedRatio, 0.15, 0.05, 1.0),
    QX_FLOAT(shell.seamDecelerateDist, 10, 0.0, 20.0),
    QX_ENUM(shell.startMode, 0, g_shellStarts),
    QX_FLOAT(shell.startClosestX0, -10000, -10000.0, 10000.0),
    QX_FLOAT(shell.startClosestY0, -100, -10000.0, 10000.0),
    QX_FLOAT(shell.startClosestX1, -10000, -10000.0, 10000.0),
    QX_FLOAT(shell.startClosestY1, -100, -10000.0, 10000.0),
    QX_FLOAT(shell.maxConcaveAngle, 175, 10.0, 180.0),
    QX_FLOAT(shell.maxConvexAngle, 150, 10.0, 180.0),
    QX_BOOL(shell.alterableStart, true),
    QX_FLOAT(shell.decSpeedAreaThreshold, 30, 0.0, 500.0),
    QX_ENUM(shell.shellPlanType, 0, g_shellPlanTypes),
    QX_BOOL(shell.randInnerStart, false),
    // [fuzzySkin]
    QX_BOOL(fuzzySkin.enable, false),
    QX_BOOL(fuzzySkin.outsideOnly, false),
    QX_FLOAT(fuzzySkin.thickness, 0.3, 0.01, 100.0),
    QX_FLOAT(fuzzySkin.pointDist, 0.8, 0.1, 1000.0),
    // [infill]
    QX_INT(infill.topSolidCnt, 3, 0, 30),
    QX_INT(infill.bottomSolidCnt, 3, 0, 30),
    QX_FLOAT(infill.density, 0.15, 0.0, 1.0),
    QX_FLOAT(infill.solidDensity, 1, 0.0, 1.0),
    QX_ENUM(infill.shape, 3, g_infillShapes),
    QX_FLOAT(infill.overlapRatio, 0.15, -0.7, 0.7),
    QX_INT(infill.startAngle, 45, 0, 180),
    QX_INT(infill.crossAngle, 90, 0, 180),
    QX_INT(infill.topMaxSpeed, 70, 10, 1000),
    QX_FLOAT(infill.solidSpeedRatio, 0.7, 0.1, 1.0),
    QX_FLOAT(infill.solidOnSparseSpeedRatio, 0.7, 0.1, 1.0),
    QX_FLOAT(infill.sparseSpeedRatio, 1, 0.1, 1.0),
    QX_INT(infill.solidCombineCnt, 1, 1, 4),
    QX_INT(infill.sparseCombineCnt, 2, 1, 4),
    QX_FLOAT(infill.minCombineLayerArea, 150, 0.0, 10000.0),
    QX_INT(infill.insideSolidInterval, 0, 0, 9999),
    QX_INT(infill.insideSolidCnt, 1, 1, 30),
    QX_FLOAT(infill.maxThinwallRatio, 1.71, 1.0, 2.0),
    QX_FLOAT(infill.thinwallRatioStep, 0.5, 0.1, 1.0),
    QX_INT(infill.thinwallStepCnt, 3, 1, 10),
    QX_FLOAT(infill.thinwallTirmRatio, 0.25, 0.0, 0.4),
    QX_FLOAT(infill.solidExtrusionRatio, 1.09, 0.5, 5.0),
    QX_FLOAT(infill.sparseExtrusionRatio, 1.09, 0.5, 5.0),
    QX_FLOAT(infill.firstExtrusionRatio, 1.09, 0.5, 5.0),
    QX_FLOAT(infill.decSpeedAreaThreshold, 30, 0.0, 500.0),
    // [infillSmallDensity]
    QX_BOOL(infillSmallDensity.enable, false),
    QX_FLOAT(infillSmallDensity.density, 0.5, 0.0, 1.0),
    QX_FLOAT(infillSmallDensity.areaThreshold, 25, 5.0, 1000.0),
    QX_FLOAT(infillSmallDensity.widthThreshold, 2.5, 0.0, 50.0),
    // [bridge]
    QX_BOOL(bridge.enable, true),
    QX_FLOAT(bridge.minArea, 15, 5.0, 500.0),
    QX_FLOAT(bridge.speedRatio, 0.8, 0.5, 1.0),
    QX_INT(bridge.angleResolution, 15, 5, 30),
    // [ironing]
    QX_BOOL(ironing.enable, false),
    QX_FLOAT(ironing.lineSpace, 0.1, 0.05, 2.0),
    QX_FLOAT(ironing.extrusionRatio, 0.1, 0.0, 2.0),
    QX_FLOAT(ironing.inset, 0.3, 0.0, 4.0),
    QX_INT(ironing.speed, 15, 5, 1000),
    // [holeInfill]
    QX_BOOL(holeInfill.enable, false),
    QX_INT(holeInfill.bottomLayerCnt, 3, 1, 100),
    QX_FLOAT(holeInfill.density, 0.3, 0.0, 1.0),
    QX_ENUM(holeInfill.shape, 1, g_holeInfillShapes),
    QX_FLOAT(holeInfill.overlapRatio, 0.15, -0.7, 0.7),
    QX_FLOAT(holeInfill.speedRatio, 1, 0.1, 1.0),
    // [raft]
    QX_BOOL(raft.enable, false),
    QX_INT(raft.extruderId, 0, 0, 1),
    QX_FLOAT(raft.margin, 5, 3.0, 10.0),
    QX_FLOAT(raft.liftHeight, 0.2, 0.0, 0.4),
    QX_FLOAT(raft.aboveExtrusionRatio, 0.6, 0.1, 2.0),
    QX_INT(raft.aboveCrossAngle, 90, 0, 180),
    QX_INT(raft.outlineMaxSpeed, 80, 20, 1000),
    QX_FLOAT(raft.bottomHeight, 0.4, 0.2, 2.0),
    QX_FLOAT(raft.bottomWidth, 2, 0.4, 4.0),
    QX_FLOAT(raft.bottomDensity, 0.5, 0.01, 1.0),
    QX_INT(raft.bottomLayerCnt, 1, 1, 3),
    QX_INT(raft.bottomSpeed, 10, 5, 1000),
    QX_INT(raft.bottomTravelSpeed, 70, 5, 1000),
    QX_FLOAT(raft.bottomAboveHeight, 0.4, 0.2, 2.0),
    QX_FLOAT(raft.bottomAboveWidth0, 1.5, 0.4, 4.0),
    QX_FLOAT(raft.bottomAboveWidth1, 1, 0.4, 4.0),
    QX_INT(raft.bottomAboveLayerCnt, 0, 0, 3),
    QX_INT(raft.bottomAboveSpeed, 15, 5, 1000),
    QX_FLOAT(raft.middleHeight, 0.2, 0.1, 2.0),
    QX_FLOAT(raft.middleWidth, 0.4, 0.1, 2.0),
    QX_FLOAT(raft.middleDensity, 0.3, 0.01, 1.0),
    QX_INT(raft.middleLayerCnt, 1, 0, 3),
    QX_INT(raft.middleSpeed, 60, 5, 1000),
    QX_FLOAT(raft.topHeight, 0.2, 0.1, 2.0),
    QX_FLOAT(raft.topWidth, 0.4, 0.1, 2.0),
    QX_FLOAT(raft.topDensity, 0.95, 0.01, 1.0),
    QX_INT(raft.topCrossAngle, 90, 0, 180),
    QX_INT(raft.topLayerCnt, 2, 1, 4),
    QX_INT(raft.topSpeed, 60, 5, 1000),
    QX_FLOAT(raft.topExtrusionRatio, 1.09, 0.5, 2.0),
    QX_INT(raft.bottomTempAdjust, 5, 0, 20),
    // [calPad]
    QX_BOOL(calPad.enable, false),
    QX_FLOAT(calPad.layerHeight, 0.2, 0.05, 2.0),
    QX_FLOAT(calPad.margin, 5, 3.0, 10.0),
    QX_FLOAT(calPad.density, 0.3, 0.1, 1.0),
    QX_INT(calPad.speed, 80, 10, 1000),
    // [preExtrude]
    QX_BOOL(preExtrude.enable, true),
    QX_FLOAT(preExtrude.margin, 5, 3.0, 10.0),
    QX_FLOAT(preExtrude.length0, 120, 0.0, 1000.0),
    QX_FLOAT(preExtrude.length1, 120, 0.0, 1000.0),
    QX_FLOAT(preExtrude.maxSquaredSize, 60, 0.0, 500.0),
    QX_FLOAT(preExtrude.layerHeight, 0.2, 0.1, 2.0),
    QX_FLOAT(preExtrude.pathWidth, 1.6, 0.4, 2.0),
    QX_INT(preExtrude.speed, 20, 10, 1000),
    // [wipeExtrude]
    QX_BOOL(wipeExtrude.enable, false),
    QX_BOOL(wipeExtrude.startAtMinX, false),
    QX_BOOL(wipeExtrude.startAtMinY, false),
    QX_FLOAT(wipeExtrude.pathWidth, 1.6, 0.4, 2.0),
    QX_INT(wipeExtrude.speed, 20, 10, 1000),
    // [retract]
    QX_FLOAT(retract.lengthT0, 1.3, 0.0, 50.0),
    QX_INT(retract.retractSpeedT0, 30, 5, 200),
    QX_INT(retract.extrudeSpeedT0, 30, 5, 200),
    QX_FLOAT(retract.overExtrudeT0, 0, -10.0, 10.0),
    QX_FLOAT(retract.lengthT1, 1.3, 0.0, 50.0),
    QX_INT(retract.retractSpeedT1, 30, 5, 200),
    QX_INT(retract.extrudeSpeedT1, 30, 5, 200),
    QX_FLOAT(retract.overExtrudeT1, 0, -10.0, 10.0),
    QX_FLOAT(retract.lengthE0, 1.3, 0.0, 150.0),
    QX_INT(retract.retractSpeedE0, 30, 5, 200),
    QX_INT(retract.extrudeSpeedE0, 30, 5, 200),
    QX_FLOAT(retract.overExtrudeE0, 0, -150.0, 150.0),
    QX_FLOAT(retract.lengthE1, 1.3, 0.0, 150.0),
    QX_INT(retract.retractSpeedE1, 30, 5, 200),
    QX_INT(retract.extrudeSpeedE1, 30, 5, 200),
    QX_FLOAT(retract.overExtrudeE1, 0, -150.0, 150.0),
    QX_FLOAT(retract.insideEnableDistRatio, 1, 0.0, 100.0),
    QX_FLOAT(retract.outsideEnableDistRatio, 0, 0.0, 100.0),
    QX_BOOL(retract.interiorEnable, true),
    QX_BOOL(retract.changeExtruderEnable, true),
    QX_BOOL(retract.useCmdG2, false),
    // [wall]
    QX_BOOL(wall.enable, false),
    QX_INT(wall.count, 2, 1, 5),
    QX_FLOAT(wall.distance, 2.5, 1.0, 15.0),
    QX_INT(wall.speed, 60, 10, 1000),
    QX_FLOAT(wall.extrusionRatio, 1.09, 0.5, 2.0),
    QX_BOOL(wall.excludeInterior, false),
    // [brim]
    QX_ENUM(brim.state, 1, g_brimStats),
    QX_INT(brim.extruderId, 0, 0, 1),
    QX_FLOAT(brim.maxEnableBaseArea, 200, 1.0, 10000.0),
    QX_FLOAT(brim.margin, 5, 1.0, 10.0),
    QX_FLOAT(brim.spaceToModel, 0, 0.0, 10.0),
    QX_INT(brim.layerCnt, 1, 1, 5),
    QX_INT(brim.speed, 60, 10, 1000),
    QX_BOOL(brim.genInterior, false),
    // [primeTower]
    QX_BOOL(primeTower.enable, false),
    QX_BOOL(primeTower.combinedTower, true),
    QX_FLOAT(primeTower.posX0, 50, -1000.0, 1000.0),
    QX_FLOAT(primeTower.posY0, 50, -1000.0, 1000.0),
    QX_FLOAT(primeTower.outerSize0, 20, 10.0, 100.0),
    QX_FLOAT(primeTower.innerSize0, 16, 0.0, 100.0),
    QX_FLOAT(primeTower.bottomSizeRatio0, 1, 1.0, 5.0),
    QX_INT(primeTower.bottomGradient0, 5, 1, 85),
    QX_FLOAT(primeTower.posX1, -50, -1000.0, 1000.0),
    QX_FLOAT(primeTower.posY1, -50, -1000.0, 1000.0),
    QX_FLOAT(primeTower.outerSize1, 20, 10.0, 100.0),
    QX_FLOAT(primeTower.innerSize1, 16, 0.0, 100.0),
    QX_FLOAT(primeTower.bottomSizeRatio1, 1, 1.0, 5.0),
    QX_INT(primeTower.bottomGradient1, 5, 1, 85),
    QX_INT(primeTower.speed, 60, 10, 1000),
    // [transTower]
    QX_BOOL(transTower.enable, false),
    QX_FLOAT(transTower.posX, 50, -1000.0, 1000.0),
    QX_FLOAT(transTower.posY, 50, -1000.0, 1000.0),
    QX_FLOAT(transTower.sizeX, 30, 10.0, 1000.0),
    QX_FLOAT(transTower.sizeY, 30, 10.0, 1000.0),
    QX_FLOAT(transTower.minDensity, 0.05, 0.01, 1.0),
    QX_FLOAT(transTower.maxDensity, 0.95, 0.5, 1.0),
    QX_FLOAT(transTower.firstMinDensity, 0.25, 0.05, 1.0),
    QX_FLOAT(transTower.colorVolume, 15, 1.0, 1000.0),
    QX_INT(transTower.speed, 60, 10, 1000),
    // [lineSupport]
    QX_FLOAT(lineSupport.speedRatio, 1, 0.1, 1.0),
    QX_FLOAT(lineSupport.deltaXY, 0.35, 0.0, 1.0),
    QX_FLOAT(lineSupport.deltaZ, 0.2, 0.0, 1.0),
    QX_FLOAT(lineSupport.deltaRaft, 0.15, 0.0, 0.4),
    QX_FLOAT(lineSupport.postUnionSpace, 0.21, 0.0, 10.0),
    QX_FLOAT(lineSupport.areaUnionMaxDist, 4, 1.0, 50.0),
    QX_FLOAT(lineSupport.margin, 0, 0.0, 50.0),
    QX_FLOAT(lineSupport.pathDensity, 0.2, 0.02, 0.5),
    QX_INT(lineSupport.pathAngle, 45, 0, 180),
    QX_FLOAT(lineSupport.extrusionRatio, 0.6, 0.25, 1.5),
    QX_BOOL(lineSupport.outlinePath, false),
    QX_ENUM(lineSupport.pathShape, 0, g_lineSupportShapes),
    QX_INT(lineSupport.topSolidCnt, 0, 0, 10),
    QX_FLOAT(lineSupport.topSolidDensity, 1, 0.1, 1.0),
    QX_INT(lineSupport.firstSolidCnt, 0, 0, 10),
    QX_FLOAT(lineSupport.firstSolidDensity, 1, 0.1, 1.0),
    QX_BOOL(lineSupport.separateInterface, false),
    QX_INT(lineSupport.topIntfcCnt, 3, 1, 10),
    QX_INT(lineSupport.bottomIntfcCnt, 3, 1, 10),
    // [treeSupport]
    QX_INT(treeSupport.maxSpeed, 60, 10, 1000),
    QX_FLOAT(treeSupport.speedRatio, 0.6, 0.1, 1.0),
    QX_FLOAT(treeSupport.deltaXY, 0.2, 0.05, 0.5),
    QX_INT(treeSupport.shellCnt, 3, 1, 4),
    QX_BOOL(treeSupport.separateInterface, false),
    QX_INT(treeSupport.topIntfcCnt, 3, 1, 10),
    QX_INT(treeSupport.bottomIntfcCnt, 3, 1, 10),
    // [vibrate]
    QX_BOOL(vibrate.enable, false),
    QX_INT(vibrate.maxSpeed, 25, 5, 1000),
    QX_FLOAT(vibrate.maxTurnDist, 5, 1.0, 50.0),
    QX_FLOAT(vibrate.maxTurnDelta, 0.1, 0.05, 0.5),
    // [overhangSpeed]
    QX_BOOL(overhangSpeed.reduceOverhangSpeed, false),
    QX_INT(overhangSpeed.overhangShellMaxSpeed75, 100, 5, 1000),
    QX_INT(overhangSpeed.overhangShellMaxSpeed50, 100, 5, 1000),
    QX_INT(overhangSpeed.overhangShellMaxSpeed25, 100, 5, 1000),
    QX_INT(overhangSpeed.overhangShellMaxSpeed10, 100, 5, 1000),
    QX_INT(overhangSpeed.overhangInfillMaxSpeed, 100, 5, 1000),
    QX_BOOL(overhangSpeed.reduceSupportedSpeed, false),
    QX_INT(overhangSpeed.supportedShellMaxSpeed, 100, 5, 1000),
    QX_INT(overhangSpeed.supportedInfillMaxSpeed, 100, 5, 1000),
    // [speed]
    QX_INT(speed.firstLayerMax, 20, 5, 200),
    QX_INT(speed.firstLayerMaxTravel, 70, 5, 200),
    QX_INT(speed.firstFewLayersCnt, 0, 0, 1000),
    QX_INT(speed.firstFewLayersMax, 20, 5, 200),
    QX_BOOL(speed.accelerateStart, true),
    QX_INT(speed.accelerateThreshold, 30, 10, 100),
    QX_FLOAT(speed.startSpeedRatio, 0.8, 0.5, 1.0),
    QX_INT(speed.accelerateDist, 50, 10, 200),
    QX_BOOL(speed.decelerateZExtruder, false),
    QX_FLOAT(speed.zExtruderIntfcSpeedRatio, 0.5, 0.1, 1.0),
    // [flowrate]
    QX_BOOL(flowrate.speedUpThinInfill, false),
    QX_INT(flowrate.maxSpeed, 80, 10, 1000),
    // [fan]
    QX_BOOL(fan.separatedFan, false),
    QX_ENUM(fan.state0, 2, g_fanStats),
    QX_INT(fan.speed0, -1, -1, 100),
    QX_ENUM(fan.state1, 2, g_fanStats),
    QX_INT(fan.speed1, -1, -1, 100),
    QX_ENUM(fan.extraState, 0, g_extraFanStats),
    QX_INT(fan.extraSpeed, -1, -1, 100),
    QX_ENUM(fan.auxState, 2, g_auxFanStats),
    QX_INT(fan.auxSpeed, 60, 0, 100),
    // [chamber]
    QX_BOOL(chamber.enable, false),
    QX_INT(chamber.fanSpeed, 60, 0, 100),
    QX_INT(chamber.temp, 40, 0, 300),
    QX_INT(chamber.preheatTime, 0, 0, 100000),
    // [delay]
    QX_BOOL(delay.enable, true),
    QX_INT(delay.decelerateMM2, 50, 25, 10000),
    QX_FLOAT(delay.decelerateRate, 1, 0.1, 5.0),
    QX_FLOAT(delay.decelerateDiffRatio, 1000, 1.0, 1000.0),
    QX_INT(delay.delayMM2, 25, 0, 300),
    QX_INT(delay.maxDelayMsec, 3000, 1000, 6000),
    // [travel]
    QX_BOOL(travel.avoidCrossOutline, true),
    QX_BOOL(travel.minCrossOutlineSpan, false),
    QX_BOOL(travel.traveInsideThinwall, false),
    QX_ENUM(travel.travelLift, 1, g_travelLiftModes),
    QX_FLOAT(travel.liftHeight, 1, 0.1, 10.0),
    QX_FLOAT(travel.minLiftDist, 10, 0.0, 1000.0),
    QX_BOOL(travel.spiralizeLift, false),
    QX_BOOL(travel.useCmdG0, false),
    // [tailTravel]
    QX_BOOL(tailTravel.enable, true),
    QX_FLOAT(tailTravel.retractLen, 2.5, 0.0, 50.0),
    QX_FLOAT(tailTravel.travelDist, 20, 0.0, 100.0),
    QX_FLOAT(tailTravel.liftHeight, 0.1, 0.0, 10.0),
    QX_INT(tailTravel.travelSpeed, 100, 10, 1000),
    // [spiralize]
    QX_BOOL(spiralize.vaseMode, false),
    QX_BOOL(spiralize.spiralizeMode, false),
    QX_INT(spiralize.spiralizeStartLayer, 0, 0, 10000),
    QX_FLOAT(spiralize.extraRetractLen, 0, 0.0, 50.0),
    QX_FLOAT(spiralize.extraExtrudeLen, 0, 0.0, 50.0),
    QX_INT(spiralize.extraRetractSpeed, 30, 5, 1000),
    QX_INT(spiralize.extraExtrudeSpeed, 30, 5, 1000),
    // [preSetExtruder]
    QX_BOOL(preSetExtruder.enable, false),
    QX_FLOAT(preSetExtruder.preLength, 100, 1.0, 1000.0),
    // [idleExtruderTemp]
    QX_BOOL(idleExtruderTemp.enable, false),
    QX_INT(idleExtruderTemp.coolingTemp0, 180, 0, 1000),
    QX_INT(idleExtruderTemp.coolingTemp1, 180, 0, 1000),
    QX_INT(idleExtruderTemp.heatAheadOfTime, 30, 0, 600),
    // [extrusionOfs]
    QX_BOOL(extrusionOfs.enable, false),
    QX_FLOAT(extrusionOfs.ofsLen, 100, 10.0, 1000.0),
    QX_FLOAT(extrusionOfs.maxOfsRatio, 1.5, 1.1, 2.0),
    QX_INT(extrusionOfs.stepCnt, 10, 1, 100),
    // [wasteExtrude]
    QX_BOOL(wasteExtrude.enable, false),
    QX_FLOAT(wasteExtrude.length, 10, 1.0, 1000.0),
    QX_INT(wasteExtrude.speed, 50, 10, 1000),
    QX_FLOAT_UNWRITTEN(wasteExtrude.distModel, 10, 1.0, 100.0),
    QX_FLOAT(wasteExtrude.minDistZ, 10, 1.0, 100.0),
    QX_FLOAT(wasteExtrude.minDistXy, 5, 1.0, 25.0),
    // [wasteWall]
    QX_BOOL(wasteWall.enable, false),
    QX_FLOAT(wasteWall.length, 10, 1.0, 1000.0),
    QX_INT(wasteWall.speed, 100, 10, 1000),
    QX_FLOAT(wasteWall.posX, 0, -1000.0, 1000.0),
    QX_FLOAT(wasteWall.posY, -200, -1000.0, 1000.0),
    QX_FLOAT(wasteWall.sizeX, 500, 0.1, 1000.0),
    QX_FLOAT(wasteWall.sizeY, 1.6, 0.1, 1000.0),
    QX_INT(wasteWall.maxShellCnt, 1, 1, 100),
    // [dittoPrint]
    QX_BOOL(dittoPrint.enable, false),
    QX_BOOL(dittoPrint.mirror, true),
    QX_FLOAT(dittoPrint.extruderGap, 34, 0.0, 100.0),
    // [voltage]
    QX_BOOL(voltage.enable, true),
    QX_INT(voltage.voltageX, 100, 80, 127),
    QX_INT(voltage.voltageY, 100, 80, 127),
    QX_INT(voltage.voltageZ, 40, 20, 100),
    QX_INT(voltage.voltageA, 100, 60, 120),
    QX_INT(voltage.voltageB, 100, 60, 120),
    // [acceleration]
    QX_BOOL(acceleration.enable, false),
    QX_INT(acceleration.general, 20000, 10, 100000),
    QX_INT(acceleration.outerShell, 5000, 10, 100000),
    QX_INT(acceleration.innerShell, 10000, 10, 100000),
    QX_INT(acceleration.solidInfill, 10000, 10, 100000),
    QX_INT(acceleration.sparseInfill, 20000, 10, 100000),
    QX_INT(acceleration.travel, 20000, 10, 100000),
    // [linearAdvance]
    QX_BOOL(linearAdvance.enable, false),
    QX_FLOAT(linearAdvance.k0, 0, 0.0, 10.0),
    QX_FLOAT(linearAdvance.k1, 0, 0.0, 10.0),
};

#undef QX_FIELD
#undef QX_FLOAT
#undef QX_FLOAT_UNWRITTEN
#undef QX_INT
#undef QX_BOOL
#undef QX_ENUM

} // namespace

// Hands out the whole table from its first row to one past its last, so callers see every setting
// in settings-file order. The table is a namespace-scope constant, so it outlives any caller
// holding the range.
ConfigFieldRange configFields() {
    return {std::begin(kFields), std::end(kFields)};
}

} // namespace qxslicer
