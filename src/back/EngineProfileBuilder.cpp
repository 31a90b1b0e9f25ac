/*
 * Turns the application's slice profile, the machine data, the material choice and the facts of
 * the scene into the settings block and side lists that the external slicer runs with.
 * getBaseProfile fills the block from the slicer's default settings file and from the machine. The
 * platform, material, prime tower and profile steps then each overwrite their own fields of the
 * same engine::SliceProfile. Most profile values reach the block through the kRows table: each row
 * names a slicer field by path, reads a profile member by key and passes it through a Conv rule,
 * and setValue writes the result at the field's byte offset in the field's own type. Per-layer
 * range lists become step lists of (start layer, value) pairs that fall back to a base value after
 * each range. profileKeysOf and checkTable read the same table, one to look up rows from the
 * slicer side and one to check that every row's keys exist.
 */
#include "src/back/EngineProfileBuilder.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "qxmesh/src/Log.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/SliceCheckRules.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceSceneFacts.h"
#include "src/back/Utils.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

// How a profile value becomes a slicer setting.
enum class Conv {
    Copy,        // unchanged
    Int,         // truncated toward zero
    Minutes,     // minutes to seconds, truncated
    Seconds,     // seconds to milliseconds, truncated
    Not,         // a flag, negated
    NonZero,     // a flag: the value is not 0
    OnePlus,     // a compensation to a scale
    StartMode,   // shell start position: 1 -> 0, 2 -> 1, else 4 (random)
    PlanType,    // shell order: 0 -> 1, 1 -> 2, else 0 (seam)
    InfillShape, // 0 -> 0, 2 -> 1, 4 -> 2, 1 -> 3, else 4 (3dInfill)
    ExtraFan,    // 0 -> 0 (always on), else 1 (always off)
    BrimState,   // 0 -> 0, 1 -> 1, else 2
};

// Rows are applied in table order, so a later write to the same field wins, as does the code after
// the loop in convertProfile. Several rows may read one profile key: extrusionRatio feeds four
// slicer settings and preExtrudeLen feeds two.
struct ConvRow {
    const char* engineKey;  // key of the slicer's settings file
    const char* profileKey; // INI key of the application's profile
    Conv conv;
};

// Every setting that passes from the profile to the slicer by a fixed rule.
// The settings that depend on the machine or the scene follow in code.
// clang-format off
const ConvRow kRows[] = {
    {"rightTemp", "extruderTemp0", Conv::Int},
    {"leftTemp", "extruderTemp1", Conv::Int},
    {"platTemp", "platformTemp", Conv::Int},
    {"chamber.temp", "chamberTemp", Conv::Int},
    {"chamber.preheatTime", "chamberPreheatTime", Conv::Minutes},
    {"layerHeight", "layerHeight", Conv::Copy},
    {"firstLayerHeight", "firstLayerHeight", Conv::Copy},
    {"baseSpeed", "baseSpeed", Conv::Int},
    {"travelSpeed", "travelSpeed", Conv::Int},
    {"minSpeed", "minSpeed", Conv::Int},
    {"speed.firstLayerMaxTravel", "firstLayerMaxTravelSpeed", Conv::Int},
    {"speed.firstFewLayersCnt", "firstFewLayerCnt", Conv::Int},
    {"speed.firstFewLayersMax", "firstFewLayerMaxSpeed", Conv::Int},
    {"overhangSpeed.reduceOverhangSpeed", "overhangSpeedEnable", Conv::Copy},
    {"overhangSpeed.overhangShellMaxSpeed75", "overhangSpeedShell75", Conv::Int},
    {"overhangSpeed.overhangShellMaxSpeed50", "overhangSpeedShell50", Conv::Int},
    {"overhangSpeed.overhangShellMaxSpeed25", "overhangSpeedShell25", Conv::Int},
    {"overhangSpeed.overhangShellMaxSpeed10", "overhangSpeedShell10", Conv::Int},
    {"overhangSpeed.overhangInfillMaxSpeed", "overhangSpeedInfill", Conv::Int},
    {"acceleration.general", "accelerationGeneral", Conv::Int},
    {"acceleration.outerShell", "accelerationOuterShell", Conv::Int},
    {"acceleration.innerShell", "accelerationInnerShell", Conv::Int},
    {"acceleration.solidInfill", "accelerationSolidInfill", Conv::Int},
    {"acceleration.sparseInfill", "accelerationSparseInfill", Conv::Int},
    {"acceleration.travel", "accelerationTravel", Conv::Int},
    {"retract.lengthT0", "retractLen0", Conv::Copy},
    {"retract.overExtrudeT0", "retractOverExtrudeLen0", Conv::Copy},
    {"retract.retractSpeedT0", "retractInSpeed0", Conv::Int},
    {"retract.extrudeSpeedT0", "retractOutSpeed0", Conv::Int},
    {"retract.lengthT1", "retractLen1", Conv::Copy},
    {"retract.overExtrudeT1", "retractOverExtrudeLen1", Conv::Copy},
    {"retract.retractSpeedT1", "retractInSpeed1", Conv::Int},
    {"retract.extrudeSpeedT1", "retractOutSpeed1", Conv::Int},
    {"retract.lengthE0", "retractLenE0", Conv::Copy},
    {"retract.overExtrudeE0", "retractOverExtrudeLenE0", Conv::Copy},
    {"retract.retractSpeedE0", "retractInSpeedE0", Conv::Int},
    {"retract.extrudeSpeedE0", "retractOutSpeedE0", Conv::Int},
    {"retract.lengthE1", "retractLenE1", Conv::Copy},
    {"retract.overExtrudeE1", "retractOverExtrudeLenE1", Conv::Copy},
    {"retract.retractSpeedE1", "retractInSpeedE1", Conv::Int},
    {"retract.extrudeSpeedE1", "retractOutSpeedE1", Conv::Int},
    {"retract.interiorEnable", "retractCrossOutlineOnly", Conv::Not},
    {"flowrate.maxSpeed", "baseSpeed", Conv::Int},
    {"shell.count", "shellCnt", Conv::Int},
    {"shell.innerOverlapRatio", "shellMaxOverlapRatio", Conv::Copy},
    {"shell.outerSpeedRatio", "shellOuterSpeedRatio", Conv::Copy},
    {"shell.visibleInnerSpeedRatio", "shellVisibleInnerSpeedRatio", Conv::Copy},
    {"shell.invisibleInnerSpeedRatio", "shellInvisibleInnerSpeedRatio", Conv::Copy},
    {"shell.outerMaxSpeed", "shellOuterMaxSpeed", Conv::Int},
    {"shell.visibleInnerMaxSpeed", "shellVisibleInnerMaxSpeed", Conv::Int},
    {"shell.invisibleInnerMaxSpeed", "shellInvisibleInnerMaxSpeed", Conv::Int},
    {"shell.startMode", "shellStartPosMode", Conv::StartMode},
    {"shell.startClosestX0", "shellStartPosClosestX0", Conv::Copy},
    {"shell.startClosestY0", "shellStartPosClosestY0", Conv::Copy},
    {"shell.startClosestX1", "shellStartPosClosestX1", Conv::Copy},
    {"shell.startClosestY1", "shellStartPosClosestY1", Conv::Copy},
    {"shell.alterableStart", "shellAlterableStartPos", Conv::Copy},
    {"shell.shellPlanType", "shellPrintOrder", Conv::PlanType},
    {"speed.accelerateStart", "shellStartAccEnable", Conv::Copy},
    {"speed.accelerateDist", "shellStartAccDist", Conv::Int},
    {"infill.topSolidCnt", "fillTopSolidCnt", Conv::Int},
    {"infill.bottomSolidCnt", "fillBottomSolidCnt", Conv::Int},
    {"infill.density", "fillDensity", Conv::Copy},
    {"infill.shape", "fillPattern", Conv::InfillShape},
    {"infill.startAngle", "fillStartAngle", Conv::Int},
    {"infill.crossAngle", "fillCrossAngle", Conv::Int},
    {"infill.overlapRatio", "fillOverlapShellRatio", Conv::Copy},
    {"spiralize.vaseMode", "vaseMode", Conv::Copy},
    {"infill.solidSpeedRatio", "fillSolidSpeedRatio", Conv::Copy},
    {"infill.sparseSpeedRatio", "fillSparseSpeedRatio", Conv::Copy},
    {"infill.solidOnSparseSpeedRatio", "fillSoildOnSparseSpeedRatio", Conv::Copy},
    {"infill.solidCombineCnt", "fillSolidCombineCnt", Conv::Int},
    {"infill.sparseCombineCnt", "fillSparseCombineCnt", Conv::Int},
    {"infill.minCombineLayerArea", "fillMinCombineLayerArea", Conv::Copy},
    {"infill.insideSolidInterval", "fillInsideSolidInterval", Conv::Int},
    {"infill.insideSolidCnt", "fillInsideSolidCnt", Conv::Int},
    {"infillSmallDensity.enable", "fillSmallAreaEnable", Conv::Copy},
    {"infillSmallDensity.areaThreshold", "fillSmallAreaThreashold", Conv::Copy},
    {"infillSmallDensity.widthThreshold", "fillSmallAreaWidth", Conv::Copy},
    {"infillSmallDensity.density", "fillSmallAreaDensity", Conv::Copy},
    {"treeSupport.speedRatio", "supportTreeSpeedRatio", Conv::Copy},
    {"treeSupport.deltaXY", "supportTreeSpaceXy", Conv::Copy},
    {"treeSupport.shellCnt", "supportTreeShellCnt", Conv::Int},
    {"lineSupport.speedRatio", "supportLineSpeedRatio", Conv::Copy},
    {"lineSupport.deltaXY", "supportLineSpaceXy", Conv::Copy},
    {"lineSupport.deltaZ", "supportLineSpaceZ", Conv::Copy},
    {"lineSupport.deltaRaft", "supportLineSpaceRaft", Conv::Copy},
    {"lineSupport.pathAngle", "supportLinePathAngle", Conv::Int},
    {"lineSupport.topSolidCnt", "supportLineTopSolidCnt", Conv::Int},
    {"lineSupport.firstSolidCnt", "supportLineRaftCnt", Conv::Int},
    {"lineSupport.extrusionRatio", "supportLineThickness", Conv::Copy},
    {"lineSupport.topSolidDensity", "supportLineTopSolidDensity", Conv::Copy},
    {"lineSupport.margin", "supportLineHorzExpansion", Conv::Copy},
    {"lineSupport.firstSolidDensity", "supportLineRaftDensity", Conv::Copy},
    {"overhangSpeed.supportedShellMaxSpeed", "supportLineShellMaxSpeed", Conv::Int},
    {"overhangSpeed.supportedInfillMaxSpeed", "supportLineInfillMaxSpeed", Conv::Int},
    {"raft.enable", "raftEnable", Conv::Copy},
    {"raft.margin", "raftMargin", Conv::Copy},
    {"raft.liftHeight", "raftAboveLift", Conv::Copy},
    {"raft.aboveExtrusionRatio", "raftAboveExtrusionRatio", Conv::Copy},
    {"raft.bottomHeight", "raftBottomHeight", Conv::Copy},
    {"raft.bottomWidth", "raftBottomPathWidth", Conv::Copy},
    {"raft.bottomDensity", "raftBottomDensity", Conv::Copy},
    {"raft.bottomSpeed", "raftBottomSpeed", Conv::Int},
    {"raft.middleHeight", "raftMiddleHeight", Conv::Copy},
    {"raft.middleWidth", "raftMiddlePathWidth", Conv::Copy},
    {"raft.middleDensity", "raftMiddleDensity", Conv::Copy},
    {"raft.middleLayerCnt", "raftMiddleCnt", Conv::Int},
    {"raft.middleSpeed", "raftMiddleSpeed", Conv::Int},
    {"raft.topHeight", "raftTopHeight", Conv::Copy},
    {"raft.topWidth", "raftTopPathWidth", Conv::Copy},
    {"raft.topLayerCnt", "raftTopCnt", Conv::Int},
    {"raft.topSpeed", "raftTopSpeed", Conv::Int},
    {"raft.aboveCrossAngle", "raftTopAngleBetweenModel", Conv::Int},
    {"preExtrude.enable", "preExtrudeEnable", Conv::Copy},
    {"preExtrude.margin", "preExtrudeMargin", Conv::Copy},
    {"preExtrude.length0", "preExtrudeLen", Conv::Copy},
    {"preExtrude.length1", "preExtrudeLen", Conv::Copy},
    {"preExtrude.speed", "preExtrudeSpeed", Conv::Int},
    {"wall.enable", "wallEnable", Conv::Copy},
    {"wall.distance", "wallMargin", Conv::Copy},
    {"wall.count", "wallShellCnt", Conv::Int},
    {"wall.speed", "wallSpeed", Conv::Int},
    {"wall.excludeInterior", "wallGenInner", Conv::Not},
    {"brim.state", "brimMode", Conv::BrimState},
    {"brim.maxEnableBaseArea", "brimMaxContactArea", Conv::Copy},
    {"brim.margin", "brimMargin", Conv::Copy},
    {"brim.spaceToModel", "brimSpaceToModel", Conv::Copy},
    {"brim.genInterior", "brimGenInner", Conv::Copy},
    {"brim.layerCnt", "brimLayerCnt", Conv::Int},
    {"brim.speed", "brimSpeed", Conv::Int},
    {"primeTower.speed", "primeTowerSpeed", Conv::Int},
    {"delay.decelerateMM2", "decelerateAreaThreshold", Conv::Int},
    {"delay.delayMM2", "delayAreaThreshold", Conv::Int},
    {"delay.maxDelayMsec", "delayMaxTime", Conv::Seconds},
    {"idleExtruderTemp.enable", "idleExtruderTempEnable", Conv::Copy},
    {"idleExtruderTemp.coolingTemp0", "idleExtruderTempCoolingTemp0", Conv::Int},
    {"idleExtruderTemp.coolingTemp1", "idleExtruderTempCoolingTemp1", Conv::Int},
    {"idleExtruderTemp.heatAheadOfTime", "idleExtruderTempHeatAheadOfTime", Conv::Int},
    {"bridge.enable", "bridgeEnable", Conv::Copy},
    {"bridge.minArea", "bridgeAreaThreshold", Conv::Copy},
    {"bridge.speedRatio", "bridgeSpeedRatio", Conv::Copy},
    {"extrusionRatio", "extrusionRatio", Conv::Copy},
    {"infill.solidExtrusionRatio", "extrusionRatio", Conv::Copy},
    {"infill.sparseExtrusionRatio", "extrusionRatio", Conv::Copy},
    {"raft.topExtrusionRatio", "extrusionRatio", Conv::Copy},
    {"firstExtrusionRatio", "firstExtrusionRatio", Conv::Copy},
    {"shell.firstExtrusionRatio", "firstExtrusionRatio", Conv::Copy},
    {"infill.firstExtrusionRatio", "firstExtrusionRatio", Conv::Copy},
    {"pathWidth", "pathWidth", Conv::Copy},
    {"precision", "pathPrecision", Conv::Copy},
    {"ironing.enable", "ironingEnable", Conv::Copy},
    {"fuzzySkin.enable", "fuzzyEnable", Conv::Copy},
    {"fuzzySkin.outsideOnly", "fuzzyOutsideOnly", Conv::Copy},
    {"fuzzySkin.thickness", "fuzzyThickness", Conv::Copy},
    {"fuzzySkin.pointDist", "fuzzyPointDist", Conv::Copy},
    {"voltage.voltageX", "voltageX", Conv::Int},
    {"voltage.voltageY", "voltageY", Conv::Int},
    {"voltage.voltageZ", "voltageZ", Conv::Int},
    {"voltage.voltageA", "voltageE0", Conv::Int},
    {"voltage.voltageB", "voltageE1", Conv::Int},
    {"linearAdvance.k0", "linearAdvanceK0", Conv::Copy},
    {"linearAdvance.k1", "linearAdvanceK1", Conv::Copy},
    {"maxVolumeSpeed", "maxVolumeSpeed", Conv::Copy},
    {"dimension.enable", "offsetEnable", Conv::Copy},
    {"dimension.outerOfs", "offsetOuter", Conv::Copy},
    {"dimension.innerOfs", "offsetInner", Conv::Copy},
    {"modelTransform.scaleX", "shrinkageOffsetX", Conv::OnePlus},
    {"modelTransform.scaleY", "shrinkageOffsetY", Conv::OnePlus},
    {"modelTransform.scaleZ", "shrinkageOffsetZ", Conv::OnePlus},
    {"gcodeTransform.enable", "zTranslate", Conv::NonZero},
    {"gcodeTransform.transZ", "zTranslate", Conv::Copy},
};
// clang-format on

// The slicer's settings by key, made once.
const qxslicer::ConfigField* engineField(const char* key) {
    // Built on the first call and kept for the rest of the run. A path listed twice keeps its
    // first field, because emplace does not replace an existing entry.
    static const auto byKey = [] {
        std::unordered_map<std::string, const qxslicer::ConfigField*> m;
        for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
            m.emplace(f.path, &f);
        }
        return m;
    }();
    // The lookup is exact and case-sensitive on the full dotted path, such as "chamber.temp";
    // nullptr tells the caller that the key is unknown.
    const auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

// A float truncated toward zero into an int setting; a NaN gives 0 and a
// value beyond the int range its nearest end (the settings file's clamping
// then brings it into the setting's own range).
int32_t toInt(double v) {
    // A NaN is caught first because std::clamp passes a NaN through unchanged, and casting a NaN
    // to an integer is undefined.
    if (std::isnan(v)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // Clamping before the cast keeps the cast defined: 2.9 gives 2, -2.9 gives -2 and 1e10 gives
    // 2147483647.
    return static_cast<int32_t>(std::trunc(std::clamp(v, lo, hi)));
}

// Writes one setting of the block by key; an unknown key is a programming
// error of the tables here.
void setValue(qxslicer::slicer_config_t& cfg, const char* key, double v) {
    const qxslicer::ConfigField* f = engineField(key);
    if (!f) {
        throw std::out_of_range(std::string("unknown slicer setting ") + key);
    }
    // The field is addressed as raw bytes at its offset inside the block, and memcpy stores the
    // value without reading the block through a pointer of another type.
    char* at = reinterpret_cast<char*>(&cfg) + f->offset;
    // The double is narrowed to the field's stored type. A Float takes the nearest float, Int and
    // Enum fields go through toInt (3.7 becomes 3), and a Bool is true for any nonzero value, so
    // 0.5 becomes true.
    switch (f->type) {
    case qxslicer::FieldType::Float: {
        const float x = static_cast<float>(v);
        std::memcpy(at, &x, sizeof x);
        break;
    }
    case qxslicer::FieldType::Int:
    case qxslicer::FieldType::Enum: {
        const int32_t x = toInt(v);
        std::memcpy(at, &x, sizeof x);
        break;
    }
    case qxslicer::FieldType::Bool: {
        const bool x = v != 0;
        std::memcpy(at, &x, sizeof x);
        break;
    }
    }
}

// A profile value as a number; lists are not read here.
double profileValue(const SliceProfile& p, const char* key) {
    // The key is looked up by name in the profile's key table. Its member is a variant of
    // pointers-to-member, so only float, int and bool members can be read here as one number.
    const SliceProfileKey* k = findSliceProfileKey(QString::fromLatin1(key));
    if (!k) {
        throw std::out_of_range(std::string("unknown profile key ") + key);
    }
    if (auto m = std::get_if<float SliceProfile::*>(&k->member)) {
        return p.**m;
    }
    if (auto m = std::get_if<int SliceProfile::*>(&k->member)) {
        return p.**m;
    }
    if (auto m = std::get_if<bool SliceProfile::*>(&k->member)) {
        // A bool becomes 1 or 0 so that the Not and NonZero rules can compare it with 0 like any
        // other number.
        return p.**m ? 1 : 0;
    }
    // Reached only for the list alternatives of the variant. checkTable reports a row that points
    // at such a member before any conversion runs.
    throw std::out_of_range(std::string("profile key is a list ") + key);
}

// Converted in single precision, as the values are kept.
double convert(Conv conv, double v) {
    // f is the single-precision value used by the Minutes, Seconds and OnePlus rules. Minutes
    // turns 1.5 into 90, Seconds turns 0.25 into 250, and OnePlus turns a compensation of 0.002
    // into a scale of 1.002.
    const float f = static_cast<float>(v);
    switch (conv) {
    case Conv::Copy:
        // Copy returns the double unchanged; setValue narrows it later if the field is a float.
        return v;
    case Conv::Int:
        return toInt(v);
    case Conv::Minutes:
        return toInt(f * 60);
    case Conv::Seconds:
        return toInt(f * 1000);
    case Conv::Not:
        // Not and NonZero compare the raw value with 0, so any nonzero number, 0.5 included,
        // counts as set.
        return v == 0 ? 1 : 0;
    case Conv::NonZero:
        return v != 0 ? 1 : 0;
    case Conv::OnePlus:
        return 1 + f;
    case Conv::StartMode:
        // The comparisons are exact on the double: 1.0 and 2.0 match, while 1.5 falls through to
        // the last choice.
        return v == 1 ? 0 : v == 2 ? 1 : 4;
    case Conv::PlanType:
        return v == 0 ? 1 : v == 1 ? 2 : 0;
    case Conv::InfillShape: {
        // The shape is looked up by its truncated value and then checked against the original
        // value. So 2 maps to 1, while 2.5 truncates to 2, fails the check and becomes 4; a value
        // absent from the map, such as 3, also becomes 4.
        static const std::map<int, int> shapes = {{0, 0}, {2, 1}, {4, 2}, {1, 3}};
        const auto it = shapes.find(toInt(v));
        return it != shapes.end() && double(it->first) == v ? it->second : 4;
    }
    case Conv::ExtraFan:
        return v == 0 ? 0 : 1;
    case Conv::BrimState:
        return v == 0 ? 0 : v == 1 ? 1 : 2;
    }
    // Every enumerator returns above, so this line only passes through a Conv value outside the
    // enum, unchanged as Copy would.
    return v;
}

// 1 right, 2 left; anything else follows the models (right when they use it).
int extruderIdOf(int type, const SliceSceneFacts& scene) {
    // For example, type 0 gives 0 when scene.modelRight is set and 1 otherwise, whether or not any
    // model actually uses the left extruder.
    if (type == 1) {
        return 0;
    }
    if (type == 2) {
        return 1;
    }
    return scene.modelRight ? 0 : 1;
}

// 0, 1 or 2 stays, anything else (a negative too) is 3.
int fanState(int mode) {
    // For example, -1 and 5 both become 3.
    return mode >= 0 && mode <= 2 ? mode : 3;
}

// A step list, noting the first list whose ranges share a layer.
void steps(const SliceRangeCfgs& ranges, float base, engine::StepList& out, const char* key,
           QString* badKey, bool& ok) {
    // convertSliceRangeCfgs is evaluated first, so the list is converted even after an earlier
    // failure. The "&& ok" test only makes sure that badKey keeps the name of the first failing
    // list.
    if (!EngineProfileBuilder::convertSliceRangeCfgs(ranges, base, out) && ok) {
        ok = false;
        if (badKey) {
            *badKey = QString::fromLatin1(key);
        }
    }
}

// Writes one tower into slot 0 when index is 0 and into slot 1 for any other index.
void setTower(qxslicer::slicer_config_t& cfg, int index, const SliceSceneFacts::Tower& t) {
    auto& pt = cfg.primeTower;
    // The inner edge is the outer size less one wall on each side: a size of 20 with a wall of 2
    // gives 16.
    const float inner = t.size - 2 * t.wall;
    // The base is taken as a ratio of the size: a base of 30 over a size of 20 gives 1.5. A size
    // of 0 gives 0 instead of a division by zero.
    const float ratio = t.size != 0 ? t.baseSize / t.size : 0.0f;
    if (index == 0) {
        pt.posX0 = t.x;
        pt.posY0 = t.y;
        pt.outerSize0 = t.size;
        pt.innerSize0 = inner;
        pt.bottomSizeRatio0 = ratio;
    } else {
        pt.posX1 = t.x;
        pt.posY1 = t.y;
        pt.outerSize1 = t.size;
        pt.innerSize1 = inner;
        pt.bottomSizeRatio1 = ratio;
    }
}

} // namespace

// Only the switch time, the x3g and sequential flags, the two material ids and the two densities
// are set here; every other field keeps its default construction.
engine::SliceProfile EngineProfileBuilder::emptyProfile() {
    engine::SliceProfile p;
    p.extruderSwitchTime = 0;
    p.x3g = false;
    p.sequential = false;
    p.materialIdR = 255;
    p.materialIdL = 255;
    p.materialDensityR = 0;
    p.materialDensityL = 0;
    return p;
}

// Reads the slicer's defaults file from engineDir into a copy of the current block, then applies
// the machine's fixed settings. On a read failure it logs, fills reason when given and returns
// false. engine is left untouched in that case, because only the assignments at the end write to
// it.
bool EngineProfileBuilder::getBaseProfile(engine::SliceProfile& engine, const DatMachine& machine,
                                          int frameMode, const QString& engineDir,
                                          const QString& tempDir, QString* reason) {
    const QString path = Utils::joinPath(engineDir, QStringLiteral("default-fdm.cfg"));
    // Working on a copy keeps engine.config unchanged when the parser throws partway through.
    qxslicer::slicer_config_t cfg = engine.config;
    try {
        // The same bytes for the path as the slicing job uses for its files.
        const QByteArray name = QFile::encodeName(path);
        // The parser reads the file through DiskFile into cfg. Any std::exception it throws
        // becomes a false return with the path and message.
        qxslicer::ConfigParser().load(
            std::make_shared<qxslicer::DiskFile>(std::string(name.constData(), name.size())), cfg);
    } catch (const std::exception& e) {
        const QString why = QStringLiteral("the slicer's base settings %1 cannot be read: %2")
                                .arg(path, QString::fromLocal8Bit(e.what()));
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", qPrintable(why));
        if (reason) {
            *reason = why;
        }
        return false;
    }

    // Flavour values outside these tables are errors of the machine data.
    static const std::map<int, int> gcodeFlavors = {{0, 0}, {1, 1}};
    static const std::map<int, int> startEndFlavors = {{0, 0}, {1, 1}, {2, 2}};
    cfg.chamber.enable = machine.heatedChamber;
    cfg.gcodeFlavor = gcodeFlavors.at(machine.gcodeFlavor);
    cfg.startEndFlavor = startEndFlavors.at(machine.startEndFlavor);
    cfg.wall.excludeInterior = machine.independentX;
    cfg.stopPos = machine.id == 7 ? 0 : 1; // center, else homing
    cfg.lineNumber = machine.lineNumber;
    cfg.lineNumberMod = machine.lineNumberMod;
    cfg.travelZSpeed = machine.travelZSpeed;
    // The union spacing is 5% above the support line spacing, so a spacing of 2.0 gives 2.1.
    cfg.lineSupport.postUnionSpace =
        static_cast<float>(DataMgr::instance()->supportCfg().lineSpacing * 1.05);
    cfg.flowrate.speedUpThinInfill = true;
    cfg.voltage.enable = machine.voltage;

    // Ditto printing and the calibration pad are turned on only for a machine with independent X
    // carriages and a nonzero frameMode; mode 2 also mirrors the copy. In every other case these
    // fields keep the values from the file.
    if (frameMode != 0 && machine.independentX) {
        cfg.calPad.enable = true;
        cfg.dittoPrint.enable = true;
        cfg.dittoPrint.mirror = frameMode == 2;
        cfg.dittoPrint.extruderGap = machine.dittoMidSpace;
    }

    // The block is written back only after the file load and the flavour lookups have succeeded.
    engine.config = cfg;
    engine.x3g = machine.id == 5;
    // Seconds the print-time estimate adds per extruder change.
    engine.extruderSwitchTime = machine.independentX ? 6 : 0;
    engine.tempDir = tempDir;
    // configFile and program are joined onto the same engineDir as the file just read.
    engine.configFile = path;
    engine.program = Utils::joinPath(engineDir, QStringLiteral("qxslicer.exe"));
    engine.machineType = machine.machineType;
    return true;
}

// Sets the print area from the machine. When the machine reserves side space for its extruders, it
// narrows that area to the extruders the profile and scene use.
void EngineProfileBuilder::getPlatformProfile(engine::SliceProfile& engine,
                                              const SliceProfile& profile,
                                              const DatMachine& machine,
                                              const SliceSceneFacts& scene) {
    auto& plat = engine.config.platform;
    plat.sizeX = machine.sizeX;
    plat.sizeY = machine.sizeY;
    plat.sizeZ = machine.sizeZ;
    // With sizeX 300 and a side of 20: both extruders give 260, the right one alone gives 280 with
    // centerX moved 10 to the right, the left one alone gives 280 moved 10 to the left, and
    // neither leaves 300.
    const float side = machine.extruderSideSpace;
    // With no side space, extruder usage is never asked for, and centerX keeps its current value.
    if (side == 0) {
        return;
    }
    bool right = false;
    bool left = false;
    SliceCheckRules::extruderUsedEx(profile, scene, right, left);
    if (right && left) {
        plat.sizeX -= 2 * side;
    } else if (right) {
        // centerX is shifted from its current value rather than set, while sizeX is reset from the
        // machine first. A second call on the same block therefore moves the centre again.
        plat.centerX += side / 2;
        plat.sizeX -= side;
    } else if (left) {
        plat.centerX -= side / 2;
        plat.sizeX -= side;
    }
}

// Slot 0 of the choice fills the R fields and slot 1 the L fields; each slot also sets its
// filament diameter in the block.
void EngineProfileBuilder::getMaterialProfile(engine::SliceProfile& engine,
                                              const SliceMaterialChoice& choice) {
    int ids[2];
    QString names[2];
    float densities[2];
    for (int i = 0; i < 2; ++i) {
        // A disabled slot gets id -1, a diameter of 1.75, a density of 0 and an empty name. An
        // enabled slot keeps its own id and filament size.
        const int id = choice.enabled[i] ? choice.materialId[i] : -1;
        const float diameter = choice.enabled[i] ? choice.filamentSize[i] : 1.75f;
        (i == 0 ? engine.config.filamentDiameter0 : engine.config.filamentDiameter1) = diameter;
        ids[i] = id;
        // Id -2 marks a custom material whose name and density come from choice.customProfile;
        // without one, the call throws.
        if (id == -2) {
            if (!choice.customProfile) {
                throw std::out_of_range("no custom profile for a custom material");
            }
            names[i] =
                i == 0 ? choice.customProfile->materialName0 : choice.customProfile->materialName1;
            densities[i] = i == 0 ? choice.customProfile->materialDensity0
                                  : choice.customProfile->materialDensity1;
        } else if (id == -1) {
            densities[i] = 0;
        } else {
            // Any other id is read from the material data through DataMgr::material.
            const DatMaterial& m = DataMgr::material(id);
            names[i] = m.name;
            densities[i] = m.density;
        }
    }
    engine.materialIdR = ids[0];
    engine.materialIdL = ids[1];
    engine.materialR = names[0];
    engine.materialL = names[1];
    engine.materialDensityR = densities[0];
    engine.materialDensityL = densities[1];
}

// Enables the prime tower and fills one or two tower slots from the scene, or disables it when the
// scene has no tower.
void EngineProfileBuilder::getPrimeTowerProfile(engine::SliceProfile& engine,
                                                const SliceSceneFacts& scene) {
    auto& pt = engine.config.primeTower;
    // Disabling returns before any slot is written, so the positions and sizes keep their previous
    // values.
    if (scene.primeTowerCnt == 0) {
        pt.enable = false;
        return;
    }
    if (scene.doublePrimeTower) {
        // With two towers, scene slot 2 is the right tower and slot 1 the left. When both are
        // visible, each gets its own slot; otherwise one combined tower is built from the visible
        // one, or from the left one if neither is visible.
        const SliceSceneFacts::Tower& right = scene.towers[2];
        const SliceSceneFacts::Tower& left = scene.towers[1];
        if (right.visible && left.visible) {
            pt.combinedTower = false;
            setTower(engine.config, 0, right);
            setTower(engine.config, 1, left);
        } else {
            pt.combinedTower = true;
            setTower(engine.config, 0, right.visible ? right : left);
        }
    } else {
        pt.combinedTower = true;
        // A single tower is always read from scene slot 0.
        setTower(engine.config, 0, scene.towers[0]);
    }
    pt.enable = true;
}

// Sorts a copy by first layer, stably, so ranges that start on the same layer keep their input
// order. It emits one step at each range's start and a step back to base after each range that the
// next range does not immediately follow. Ranges 10–19 at 50 and 25–29 at 60 with base 40 give
// (10,50),(20,40),(25,60),(30,40). An empty input gives an empty list and true.
bool EngineProfileBuilder::convertSliceRangeCfgs(const SliceRangeCfgs& ranges, float base,
                                                 engine::StepList& out) {
    SliceRangeCfgs sorted = ranges;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const SliceRangeCfg& a, const SliceRangeCfg& b) { return a.first < b.first; });
    bool disjoint = true;
    out.clear();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const SliceRangeCfg& r = sorted[i];
        out.emplace_back(r.first, r.value);
        // Joined means the next range starts no later than the layer after this one ends, so no
        // return to base falls between them. With 10–19 and 20–29, this gives
        // (10,a),(20,b),(30,base).
        const bool joined = i + 1 < sorted.size() && sorted[i + 1].first <= r.last + 1;
        // Only a true overlap marks failure: 10–19 followed by 15–25 fails, while 10–19 followed
        // by 20–29 does not. Only neighbours in sorted order are compared, and the step list is
        // still built in full.
        if (i + 1 < sorted.size() && sorted[i + 1].first <= r.last) {
            disjoint = false;
        }
        if (!joined) {
            out.emplace_back(r.last + 1, base);
        }
    }
    return disjoint;
}

// Fills the fan states, speeds and per-layer fan steps. Returns false if an enabled fan list has
// overlapping ranges and names the first such list in badKey. The step lists are not cleared here,
// so a disabled list keeps whatever it held.
bool EngineProfileBuilder::convertCoolingFanProfile(const SliceProfile& p,
                                                    engine::SliceProfile& engine,
                                                    const DatMachine& machine, QString* badKey) {
    bool ok = true;
    auto& fan = engine.config.fan;
    // state0 is always written. speed0 and its layer list are written only on a machine with fan
    // speed control; otherwise speed0 keeps its earlier value.
    fan.state0 = fanState(p.fanMode0);
    if (machine.fanSpeedCtrl) {
        fan.speed0 = toInt(p.fanSpeed0);
        if (p.fanLayerSpeedsEnable0) {
            steps(p.fanLayerSpeeds0, p.fanSpeed0, engine.resetFansR, "fanLayerSpeeds0", badKey, ok);
        }
    }
    if (machine.separatedFan) {
        // separatedFan is only ever set to true here, never cleared, and the second fan's state,
        // speed and list are written only in this branch.
        fan.separatedFan = true;
        fan.state1 = fanState(p.fanMode1);
        if (machine.fanSpeedCtrl) {
            fan.speed1 = toInt(p.fanSpeed1);
            if (p.fanLayerSpeedsEnable1) {
                steps(p.fanLayerSpeeds1, p.fanSpeed1, engine.resetFansL, "fanLayerSpeeds1", badKey,
                      ok);
            }
        }
    }
    // The auxiliary fan list falls back to auxFanSpeed after each range. Its state and speed are
    // set in convertProfile.
    if (machine.auxFan && p.auxFanLayerSpeedsEnable) {
        steps(p.auxFanLayerSpeeds, p.auxFanSpeed, engine.resetAuxFans, "auxFanLayerSpeeds", badKey,
              ok);
    }
    return ok;
}

void EngineProfileBuilder::convertZHopProfile(const SliceProfile& p, engine::SliceProfile& engine,
                                              const DatMachine& machine,
                                              const SliceSceneFacts& scene) {
    auto& travel = engine.config.travel;
    // dual holds only when models use both extruders on machine id 17 or 20 and the scene is not a
    // ditto print.
    const bool dual = scene.modelRight && scene.modelLeft &&
                      (machine.id == 17 || machine.id == 20) &&
                      !SliceCheckRules::isDittoPrint(machine, scene);
    // With automatic z-hop on, supports present and a supportType of 0, the lift mode is fixed at
    // 2 with no minimum distance, and zHopMode is ignored.
    if (p.supportTreeAutoZHop && scene.supportCnt > 0 && scene.supportType == 0) {
        travel.travelLift = 2; // when crossing an outline
        // Outside the dual case the lift is at least 0.2: a layer height of 0.1 gives 0.2, and 0.3
        // gives 0.3.
        travel.liftHeight = dual ? p.zHopHeight : std::max(p.layerHeight, 0.2f);
        travel.minLiftDist = 0;
        return;
    }
    // zHopMode 1, 2 and 3 become lift modes 0, 1 and 2. Any other mode becomes 2 in the dual case
    // and 1 otherwise.
    if (p.zHopMode >= 1 && p.zHopMode <= 3) {
        travel.travelLift = p.zHopMode - 1;
    } else {
        travel.travelLift = dual ? 2 : 1;
    }
    travel.liftHeight = p.zHopHeight;
    travel.minLiftDist = p.zHopMinDist;
}

// Writes the whole profile into the block. It returns false when a per-layer list has overlapping
// ranges, with the first such list named in badKey, but the rest of the block is still written. An
// unknown table key throws std::out_of_range.
bool EngineProfileBuilder::convertProfile(const SliceProfile& p, engine::SliceProfile& engine,
                                          const DatMachine& machine, const SliceSceneFacts& scene,
                                          QString* badKey) {
    qxslicer::slicer_config_t& cfg = engine.config;
    // The extra width is added only in frame mode 0 with both extruders in use. getPlatformProfile
    // resets sizeX from the machine, so it must run before this call for the addition to remain.
    if (machine.dualExtraX != 0 && scene.frameMode == 0) {
        bool right = false;
        bool left = false;
        SliceCheckRules::extruderUsedEx(p, scene, right, left);
        if (right && left) {
            cfg.platform.sizeX += machine.dualExtraX;
        }
    }

    for (const ConvRow& row : kRows) {
        // Every row is applied on every machine; the code below then overrides the fields that
        // depend on other settings, the machine or the scene.
        setValue(cfg, row.engineKey, convert(row.conv, profileValue(p, row.profileKey)));
    }

    // Rules that depend on another setting, the machine or the scene.
    cfg.speed.firstLayerMax = toInt(p.raftEnable ? p.raftAboveMaxSpeed : p.firstLayerMaxSpeed);
    cfg.acceleration.enable = machine.accelerationCtrl;
    // Any nonzero pattern selects the triangle path with its own density and an outline. Pattern 0
    // derives the density from spacing: a width of 0.4 over a spacing of 2.0 gives 0.2.
    if (p.supportLinePattern != 0) {
        cfg.lineSupport.pathShape = 1; // triangle
        cfg.lineSupport.pathDensity = p.supportLinePathDensity;
        cfg.lineSupport.outlinePath = true;
    } else {
        cfg.lineSupport.pathShape = 0; // polyline
        cfg.lineSupport.pathDensity = p.pathWidth / p.supportLinePathSpace;
        cfg.lineSupport.outlinePath = p.supportLineWithOutline;
    }
    cfg.overhangSpeed.reduceSupportedSpeed = p.supportLineReduceSpeed != 0;
    // Types 1 and 2 choose the right and left extruder; other types follow the models, as
    // extruderIdOf decides.
    cfg.raft.extruderId = extruderIdOf(p.raftExtruderType, scene);
    cfg.brim.extruderId = extruderIdOf(p.brimExtruderType, scene);
    if (machine.wipeExtrude) {
        cfg.wipeExtrude.enable = p.preExtrudeEnable;
        // No row writes preExtrude.pathWidth, so the wipe takes the width that the base settings
        // gave the block.
        cfg.wipeExtrude.pathWidth = cfg.preExtrude.pathWidth;
        cfg.wipeExtrude.speed = toInt(p.preExtrudeSpeed);
    }
    // A speed of -1 leaves the fan on the backboard alone: a machine without
    // one is sent no command for it.
    if (machine.extraFan) {
        // Mode 0 keeps the extra fan always on, and any other mode turns it off.
        cfg.fan.extraState = static_cast<int>(convert(Conv::ExtraFan, p.extraFanMode));
        cfg.fan.extraSpeed = toInt(p.extraFanSpeed);
    } else {
        cfg.fan.extraSpeed = -1;
    }
    if (machine.auxFan) {
        cfg.fan.auxState = 0; // always on
        cfg.fan.auxSpeed = toInt(p.auxFanSpeed);
    } else {
        cfg.fan.auxState = 2; // not available
    }
    cfg.linearAdvance.enable = machine.linearAdvance;
    // A shrinkage of 0 already maps to a scale of 1 through OnePlus, so the transform is enabled
    // only when offsets are on or some axis has a nonzero shrinkage.
    cfg.modelTransform.enable = p.offsetEnable || p.shrinkageOffsetX != 0 ||
                                p.shrinkageOffsetY != 0 || p.shrinkageOffsetZ != 0;

    // Per-layer lists and print order. A list or a print order the machine
    // cannot carry out never reaches the slicer, even when its hidden row
    // still holds a value.
    engine.resetTempsR.clear();
    engine.resetTempsL.clear();
    engine.resetTempsPlat.clear();
    engine.resetTempsChamber.clear();
    engine.gradualHeights.clear();
    engine.resetDensities.clear();
    engine.resetFansR.clear();
    engine.resetFansL.clear();
    engine.resetAuxFans.clear();
    bool ok = true;
    // One flag drives all four temperature lists, and each list falls back to its own base
    // temperature after a range.
    if (p.layerTempsEnable) {
        steps(p.layerExtruderTemps0, p.extruderTemp0, engine.resetTempsR, "layerExtruderTemps0",
              badKey, ok);
        steps(p.layerExtruderTemps1, p.extruderTemp1, engine.resetTempsL, "layerExtruderTemps1",
              badKey, ok);
        steps(p.layerPlatTemps, p.platformTemp, engine.resetTempsPlat, "layerPlatTemps", badKey,
              ok);
        steps(p.layerChamberTemps, p.chamberTemp, engine.resetTempsChamber, "layerChamberTemps",
              badKey, ok);
    }
    if (p.layerLHeightsEnable) {
        // Gradual heights are copied as they are; they are neither turned into steps nor checked
        // for overlap.
        engine.gradualHeights = p.layerLHeights;
    }
    if (p.fillLayerDensityEnable) {
        // The base density is multiplied by 100 before it closes each range, so 0.2 becomes 20.
        steps(p.fillLayerDensitys, p.fillDensity * 100, engine.resetDensities, "fillLayerDensitys",
              badKey, ok);
    }
    // badKey is passed only while no list has failed, so a name already stored is never replaced.
    if (!convertCoolingFanProfile(p, engine, machine, ok ? badKey : nullptr)) {
        ok = false;
    }
    // A machine without layer pauses gets an empty pause list, and sequential printing needs both
    // the machine and the profile to allow it.
    engine.pauseLayers = machine.layerPause ? p.layerPauses : LayerIdxs();
    engine.sequential = machine.seqPrint && p.sequentialPrinting;

    // Runs last; it writes only the travel fields and reads the profile, machine and scene, none
    // of which earlier steps change.
    convertZHopProfile(p, engine, machine, scene);
    return ok;
}

// Collects, in table order, every profile key whose row writes engineKey, using an exact
// comparison. A key that no row names gives an empty list.
QStringList EngineProfileBuilder::profileKeysOf(const QString& engineKey) {
    QStringList keys;
    for (const ConvRow& row : kRows) {
        if (engineKey == QLatin1String(row.engineKey)) {
            keys << QString::fromLatin1(row.profileKey);
        }
    }
    return keys;
}

// Reports every row whose slicer key is not a known field, or whose profile key is unknown or
// refers to a list member. It returns an empty string when all rows pass and the names joined with
// ", " otherwise; one row can add both of its keys.
QString EngineProfileBuilder::checkTable() {
    QStringList bad;
    for (const ConvRow& row : kRows) {
        if (!engineField(row.engineKey)) {
            bad << QString::fromLatin1(row.engineKey);
        }
        const SliceProfileKey* k = findSliceProfileKey(QString::fromLatin1(row.profileKey));
        if (!k || std::holds_alternative<SliceRangeCfgs SliceProfile::*>(k->member) ||
            std::holds_alternative<LayerIdxValues SliceProfile::*>(k->member) ||
            std::holds_alternative<LayerIdxs SliceProfile::*>(k->member)) {
            bad << QString::fromLatin1(row.profileKey);
        }
    }
    return bad.join(QStringLiteral(", "));
}
