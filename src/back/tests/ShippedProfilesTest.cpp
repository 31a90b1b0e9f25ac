/*
 * Checks the profile database shipped with the application from three sides: what DataMgr serves
 * for machine 34, the raw INI texts in profile.dat measured against the expert dialog's key table,
 * and every loaded value as it reaches the slicer measured against the slicer's own field limits.
 * The first test also pins the errors raised for a wrong material, nozzle or machine id. In the
 * third test, slicerRows pairs each slicer field path with the conversion a profile value
 * undergoes, and slicerField finds that field's type and min/max by path in
 * qxslicer::configFields.
 */
#include "src/back/DataMgr.h"
#include "src/back/ProfileDatLoader.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"

#include "engine/qxslicer/src/ConfigFields.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

// The shipped database: every nozzle of the VK240 offers PLA 1.75 in three
// qualities, with values inside the expert dialog's ranges and in proportion to
// the nozzle.
TEST(ShippedProfiles, LoadForEveryNozzleOfTheMachine) {
    // Any error gathered while the DataMgr singleton was built is joined into the failure text, so
    // a broken profile is named instead of merely counted.
    const DataMgr* d = DataMgr::instance();
    EXPECT_TRUE(d->profileErrors().isEmpty()) << d->profileErrors().join('\n').toStdString();
    const DatMachine& vk = DataMgr::machine(34);
    // Equal sizes, together with the at() lookup below succeeding for each diameter, mean no
    // listed nozzle lacks a solution and no solution is left over.
    ASSERT_EQ(vk.solutions.size(), vk.nozzleDiameters.size());
    for (float nozzle : vk.nozzleDiameters) {
        // Tags every failure inside this loop with the nozzle diameter, so a failure on one nozzle
        // is told apart from the others.
        SCOPED_TRACE(nozzle);
        const DatSolution& s = vk.solutions.at(nozzle);
        ASSERT_EQ(s.materials.size(), 1u);
        EXPECT_EQ(s.materials[0].materialId, 1);
        // The material list must hold only PLA (id 1), offered only as 1.75 filament.
        EXPECT_EQ(s.materials[0].filamentSizes, std::vector<float>{1.75f});
        EXPECT_TRUE(s.profile2s.empty()); // one extruder

        // Looks the group up by machine, nozzle, material id and filament size; the loop below
        // then walks its named profiles in stored order.
        const DatProfile& pla = DataMgr::getDatProfile(34, nozzle, 1, 1.75f);
        QStringList names;
        for (const auto& [name, p] : pla.profiles) {
            names << name;
            SCOPED_TRACE(name.toStdString());
            // For a 0.4 nozzle these bounds give a path width of exactly 0.4 and a layer height
            // between 0.1 and 0.32.
            EXPECT_FLOAT_EQ(p.pathWidth, nozzle);
            EXPECT_GE(p.layerHeight, 0.25f * nozzle);
            EXPECT_LE(p.layerHeight, 0.8f * nozzle);
            // Base speed times the path's cross-section must stay within the volumetric limit,
            // e.g. 0.4 wide by 0.2 high at 60 gives 4.8.
            EXPECT_LE(p.baseSpeed * p.pathWidth * p.layerHeight, p.maxVolumeSpeed);
            EXPECT_GE(p.extruderTemp0, 190.0f);
            EXPECT_LE(p.extruderTemp0, 230.0f);
            EXPECT_FLOAT_EQ(p.raftTopPathWidth, nozzle);
        }
        // The profiles are an ordered sequence, so this fixes both the names and their order.
        EXPECT_EQ(names.join(' '), "Standard Fine Fast");
        // The index comes from names, which was filled in the same order as pla.profiles, so it
        // points at the matching pair.
        const auto byName = [&](const char* n) -> const SliceProfile& {
            return pla.profiles[size_t(names.indexOf(n))].second;
        };
        // Fine must be thinner than Standard and Standard thinner than Fast, which keeps the three
        // qualities distinct.
        EXPECT_LT(byName("Fine").layerHeight, byName("Standard").layerHeight);
        EXPECT_LT(byName("Standard").layerHeight, byName("Fast").layerHeight);

        // PLA 1.75 mixes only with itself, while material id 0 yields an empty list instead of an
        // error.
        EXPECT_EQ(DataMgr::getMixableMaterialFilamentSizes(34, nozzle, 1, 1.75f),
                  (std::vector<std::pair<int, float>>{{1, 1.75f}}));
        EXPECT_TRUE(DataMgr::getMixableMaterialFilamentSizes(34, nozzle, 0, 1.75f).empty());
        // Two extruder entries where the second material is id 0; the dual-extruder lookup has to
        // reject it with the same message as the single lookup below.
        const int plaAbs[2] = {1, 0};
        const float sizes[2] = {1.75f, 1.75f};
        EXPECT_EQ(errorOf([&] { DataMgr::getDatProfile2(34, nozzle, plaAbs, sizes); }),
                  "invalid material id");
    }
    // The three failure kinds: an unknown material id and an unknown machine id give readable
    // error texts, but a diameter the machine lacks, such as 0.5, surfaces as std::out_of_range.
    EXPECT_EQ(errorOf([] { DataMgr::getDatProfile(34, 0.4f, 0, 1.75f); }), "invalid material id");
    EXPECT_THROW(DataMgr::getDatProfile(34, 0.5f, 1, 1.75f), std::out_of_range);
    EXPECT_EQ(errorOf([] { DataMgr::getDatProfile(35, 0.4f, 1, 1.75f); }), "invalid machine id");
}

// Every line of a shipped profile text sets a known key to a value of its kind
// that the expert dialog would accept for this machine and nozzle.
TEST(ShippedProfiles, TextsSetOnlyKnownKeysWithinTheEditorsRanges) {
    // Reads the raw texts instead of the parsed profiles, so a bad key or value is caught even if
    // loading would replace it with a default.
    const DatMachine& vk = DataMgr::machine(34);
    // QX_APP_DIR is the application directory given at build time; profile.dat there is the same
    // file the application ships.
    const ProfileDatLoader db(QDir(QX_APP_DIR).filePath("profile.dat"));
    for (float nozzle : vk.nozzleDiameters) {
        // Maps the nozzle diameter to the folder name under which its texts are stored in
        // profile.dat.
        const QString folder = DataMgr::solutionFolder(vk, nozzle);
        for (const char* quality : {"Standard", "Fine", "Fast"}) {
            SCOPED_TRACE((folder + "/" + quality).toStdString());
            // Parses one quality's INI text into key/value pairs without applying them to a
            // SliceProfile.
            const QMap<QString, QVariant> keys =
                SliceProfileLoader::parseIniText(db.getProfileDat(folder, "PLA-1.75", quality));
            // An empty map would let a missing or unreadable text pass every check below, so
            // emptiness fails on its own.
            EXPECT_FALSE(keys.isEmpty());
            for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
                const SliceProfileKey* k = findSliceProfileKey(it.key());
                // An unknown key stops this test at once, since the key table is needed for every
                // check that follows.
                ASSERT_NE(k, nullptr) << it.key().toStdString();
                const QString text = it.value().toString();
                // Boolean values must be spelled exactly true or false; a value such as 1 fails
                // here.
                if (k->kind == ProfileKind::Bool) {
                    EXPECT_TRUE(QStringList({"true", "false"}).contains(text))
                        << text.toStdString();
                    continue;
                }
                // No list is shipped yet; a list would need its own check here.
                ASSERT_TRUE(k->kind != ProfileKind::RangeList &&
                            k->kind != ProfileKind::LayerValueList &&
                            k->kind != ProfileKind::LayerList)
                    << it.key().toStdString();
                bool ok = false;
                const double v = k->kind == ProfileKind::Int ? text.toInt(&ok) : text.toDouble(&ok);
                ASSERT_TRUE(ok) << it.key().toStdString() << "=" << text.toStdString();
                // A Count is parsed as a double but must still be whole: 2.5 fails, 2 passes.
                if (k->kind == ProfileKind::Count) {
                    EXPECT_EQ(v, std::floor(v)) << it.key().toStdString();
                }
                // The lower bound is fixed, but the upper bound is computed from the machine and
                // nozzle, so the same key may allow more on a larger nozzle.
                if (k->hasRange()) {
                    EXPECT_GE(v, k->low) << it.key().toStdString();
                    EXPECT_LE(v, k->upper(vk, nozzle)) << it.key().toStdString();
                }
            }
        }
    }
}

namespace {

// How a profile value reaches one slicer setting when a slice is prepared:
// most are copied or truncated to whole numbers, a few change unit.
struct SlicerRow {
    // Must match a ConfigField path exactly, as slicerField compares with strcmp.
    const char* field; // section.key of the slicer setting
    // Converts a whole profile to the number the slicer setting receives, so a row can combine
    // several members or change unit.
    std::function<double(const SliceProfile&)> value;
};

// Widens the member to double unchanged, e.g. a layer height of 0.2f.
#define QX_COPY(field, member)                                                                     \
    {                                                                                              \
        field, [](const SliceProfile& p) { return double(p.member); }                              \
    }
// Truncates toward zero as the slicer's whole-number settings do, e.g. 59.9 becomes 59.
#define QX_WHOLE(field, member)                                                                    \
    {                                                                                              \
        field, [](const SliceProfile& p) { return std::trunc(p.member); }                          \
    }

// Some fields appear twice, such as speed.firstLayerMax and lineSupport.pathDensity, because two
// members reach the same setting in different cases (with a raft, or grid versus polyline
// support), and one member may feed several fields, like extrusionRatio; each source is checked
// against the field's range separately.
const std::vector<SlicerRow>& slicerRows() {
    // Built once on first use. The hand-written rows scale instead of copying: preheat time times
    // 60 (1.5 gives 90), delay time times 1000 (0.25 gives 250), scale as 1 plus the shrinkage
    // offset (0.02 gives 1.02), and polyline support density as path width over path space (0.4
    // over 2 gives 0.2).
    static const std::vector<SlicerRow> rows{
        QX_WHOLE("rightTemp", extruderTemp0),
        QX_WHOLE("leftTemp", extruderTemp1),
        QX_WHOLE("platTemp", platformTemp),
        QX_WHOLE("chamber.temp", chamberTemp),
        {"chamber.preheatTime",
         [](const SliceProfile& p) { return std::trunc(p.chamberPreheatTime * 60); }},
        QX_COPY("layerHeight", layerHeight),
        QX_COPY("firstLayerHeight", firstLayerHeight),
        QX_WHOLE("baseSpeed", baseSpeed),
        QX_WHOLE("flowrate.maxSpeed", baseSpeed),
        QX_WHOLE("travelSpeed", travelSpeed),
        QX_WHOLE("minSpeed", minSpeed),
        QX_WHOLE("speed.firstLayerMax", firstLayerMaxSpeed),
        QX_WHOLE("speed.firstLayerMax", raftAboveMaxSpeed), // with a raft
        QX_WHOLE("speed.firstLayerMaxTravel", firstLayerMaxTravelSpeed),
        QX_WHOLE("speed.firstFewLayersCnt", firstFewLayerCnt),
        QX_WHOLE("speed.firstFewLayersMax", firstFewLayerMaxSpeed),
        QX_WHOLE("overhangSpeed.overhangShellMaxSpeed75", overhangSpeedShell75),
        QX_WHOLE("overhangSpeed.overhangShellMaxSpeed50", overhangSpeedShell50),
        QX_WHOLE("overhangSpeed.overhangShellMaxSpeed25", overhangSpeedShell25),
        QX_WHOLE("overhangSpeed.overhangShellMaxSpeed10", overhangSpeedShell10),
        QX_WHOLE("overhangSpeed.overhangInfillMaxSpeed", overhangSpeedInfill),
        QX_WHOLE("acceleration.general", accelerationGeneral),
        QX_WHOLE("acceleration.outerShell", accelerationOuterShell),
        QX_WHOLE("acceleration.innerShell", accelerationInnerShell),
        QX_WHOLE("acceleration.solidInfill", accelerationSolidInfill),
        QX_WHOLE("acceleration.sparseInfill", accelerationSparseInfill),
        QX_WHOLE("acceleration.travel", accelerationTravel),
        QX_COPY("retract.lengthT0", retractLen0),
        QX_COPY("retract.overExtrudeT0", retractOverExtrudeLen0),
        QX_WHOLE("retract.retractSpeedT0", retractInSpeed0),
        QX_WHOLE("retract.extrudeSpeedT0", retractOutSpeed0),
        QX_COPY("retract.lengthT1", retractLen1),
        QX_COPY("retract.overExtrudeT1", retractOverExtrudeLen1),
        QX_WHOLE("retract.retractSpeedT1", retractInSpeed1),
        QX_WHOLE("retract.extrudeSpeedT1", retractOutSpeed1),
        QX_COPY("retract.lengthE0", retractLenE0),
        QX_COPY("retract.overExtrudeE0", retractOverExtrudeLenE0),
        QX_WHOLE("retract.retractSpeedE0", retractInSpeedE0),
        QX_WHOLE("retract.extrudeSpeedE0", retractOutSpeedE0),
        QX_COPY("retract.lengthE1", retractLenE1),
        QX_COPY("retract.overExtrudeE1", retractOverExtrudeLenE1),
        QX_WHOLE("retract.retractSpeedE1", retractInSpeedE1),
        QX_WHOLE("retract.extrudeSpeedE1", retractOutSpeedE1),
        QX_WHOLE("shell.count", shellCnt),
        QX_COPY("shell.innerOverlapRatio", shellMaxOverlapRatio),
        QX_COPY("shell.outerSpeedRatio", shellOuterSpeedRatio),
        QX_COPY("shell.visibleInnerSpeedRatio", shellVisibleInnerSpeedRatio),
        QX_COPY("shell.invisibleInnerSpeedRatio", shellInvisibleInnerSpeedRatio),
        QX_WHOLE("shell.outerMaxSpeed", shellOuterMaxSpeed),
        QX_WHOLE("shell.visibleInnerMaxSpeed", shellVisibleInnerMaxSpeed),
        QX_WHOLE("shell.invisibleInnerMaxSpeed", shellInvisibleInnerMaxSpeed),
        QX_COPY("shell.startClosestX0", shellStartPosClosestX0),
        QX_COPY("shell.startClosestY0", shellStartPosClosestY0),
        QX_COPY("shell.startClosestX1", shellStartPosClosestX1),
        QX_COPY("shell.startClosestY1", shellStartPosClosestY1),
        QX_WHOLE("speed.accelerateDist", shellStartAccDist),
        QX_WHOLE("infill.topSolidCnt", fillTopSolidCnt),
        QX_WHOLE("infill.bottomSolidCnt", fillBottomSolidCnt),
        QX_COPY("infill.density", fillDensity),
        QX_WHOLE("infill.startAngle", fillStartAngle),
        QX_WHOLE("infill.crossAngle", fillCrossAngle),
        QX_COPY("infill.overlapRatio", fillOverlapShellRatio),
        QX_COPY("infill.solidSpeedRatio", fillSolidSpeedRatio),
        QX_COPY("infill.sparseSpeedRatio", fillSparseSpeedRatio),
        QX_COPY("infill.solidOnSparseSpeedRatio", fillSoildOnSparseSpeedRatio),
        QX_WHOLE("infill.solidCombineCnt", fillSolidCombineCnt),
        QX_WHOLE("infill.sparseCombineCnt", fillSparseCombineCnt),
        QX_COPY("infill.minCombineLayerArea", fillMinCombineLayerArea),
        QX_WHOLE("infill.insideSolidInterval", fillInsideSolidInterval),
        QX_WHOLE("infill.insideSolidCnt", fillInsideSolidCnt),
        QX_COPY("infillSmallDensity.areaThreshold", fillSmallAreaThreashold),
        QX_COPY("infillSmallDensity.widthThreshold", fillSmallAreaWidth),
        QX_COPY("infillSmallDensity.density", fillSmallAreaDensity),
        QX_COPY("treeSupport.speedRatio", supportTreeSpeedRatio),
        QX_COPY("treeSupport.deltaXY", supportTreeSpaceXy),
        QX_WHOLE("treeSupport.shellCnt", supportTreeShellCnt),
        QX_COPY("lineSupport.speedRatio", supportLineSpeedRatio),
        QX_COPY("lineSupport.deltaXY", supportLineSpaceXy),
        QX_COPY("lineSupport.deltaZ", supportLineSpaceZ),
        QX_COPY("lineSupport.deltaRaft", supportLineSpaceRaft),
        QX_COPY("lineSupport.pathDensity", supportLinePathDensity), // grid pattern
        {"lineSupport.pathDensity",                                 // polyline pattern
         [](const SliceProfile& p) { return double(p.pathWidth / p.supportLinePathSpace); }},
        QX_WHOLE("lineSupport.pathAngle", supportLinePathAngle),
        QX_WHOLE("lineSupport.topSolidCnt", supportLineTopSolidCnt),
        QX_WHOLE("lineSupport.firstSolidCnt", supportLineRaftCnt),
        QX_COPY("lineSupport.extrusionRatio", supportLineThickness),
        QX_COPY("lineSupport.topSolidDensity", supportLineTopSolidDensity),
        QX_COPY("lineSupport.margin", supportLineHorzExpansion),
        QX_COPY("lineSupport.firstSolidDensity", supportLineRaftDensity),
        QX_WHOLE("overhangSpeed.supportedShellMaxSpeed", supportLineShellMaxSpeed),
        QX_WHOLE("overhangSpeed.supportedInfillMaxSpeed", supportLineInfillMaxSpeed),
        QX_COPY("raft.margin", raftMargin),
        QX_COPY("raft.liftHeight", raftAboveLift),
        QX_COPY("raft.aboveExtrusionRatio", raftAboveExtrusionRatio),
        QX_COPY("raft.bottomHeight", raftBottomHeight),
        QX_COPY("raft.bottomWidth", raftBottomPathWidth),
        QX_COPY("raft.bottomDensity", raftBottomDensity),
        QX_WHOLE("raft.bottomSpeed", raftBottomSpeed),
        QX_COPY("raft.middleHeight", raftMiddleHeight),
        QX_COPY("raft.middleWidth", raftMiddlePathWidth),
        QX_COPY("raft.middleDensity", raftMiddleDensity),
        QX_WHOLE("raft.middleLayerCnt", raftMiddleCnt),
        QX_WHOLE("raft.middleSpeed", raftMiddleSpeed),
        QX_COPY("raft.topHeight", raftTopHeight),
        QX_COPY("raft.topWidth", raftTopPathWidth),
        QX_WHOLE("raft.topLayerCnt", raftTopCnt),
        QX_WHOLE("raft.topSpeed", raftTopSpeed),
        QX_WHOLE("raft.aboveCrossAngle", raftTopAngleBetweenModel),
        QX_COPY("preExtrude.margin", preExtrudeMargin),
        QX_COPY("preExtrude.length0", preExtrudeLen),
        QX_COPY("preExtrude.length1", preExtrudeLen),
        QX_WHOLE("preExtrude.speed", preExtrudeSpeed),
        QX_WHOLE("wipeExtrude.speed", preExtrudeSpeed),
        QX_COPY("wall.distance", wallMargin),
        QX_WHOLE("wall.count", wallShellCnt),
        QX_WHOLE("wall.speed", wallSpeed),
        QX_COPY("brim.maxEnableBaseArea", brimMaxContactArea),
        QX_COPY("brim.margin", brimMargin),
        QX_COPY("brim.spaceToModel", brimSpaceToModel),
        QX_WHOLE("brim.layerCnt", brimLayerCnt),
        QX_WHOLE("brim.speed", brimSpeed),
        QX_WHOLE("primeTower.speed", primeTowerSpeed),
        QX_WHOLE("delay.decelerateMM2", decelerateAreaThreshold),
        QX_WHOLE("delay.delayMM2", delayAreaThreshold),
        {"delay.maxDelayMsec",
         [](const SliceProfile& p) { return std::trunc(p.delayMaxTime * 1000); }},
        QX_WHOLE("fan.speed0", fanSpeed0),
        QX_WHOLE("fan.speed1", fanSpeed1),
        QX_WHOLE("fan.extraSpeed", extraFanSpeed),
        QX_WHOLE("fan.auxSpeed", auxFanSpeed),
        QX_WHOLE("idleExtruderTemp.coolingTemp0", idleExtruderTempCoolingTemp0),
        QX_WHOLE("idleExtruderTemp.coolingTemp1", idleExtruderTempCoolingTemp1),
        QX_WHOLE("idleExtruderTemp.heatAheadOfTime", idleExtruderTempHeatAheadOfTime),
        QX_COPY("bridge.minArea", bridgeAreaThreshold),
        QX_COPY("bridge.speedRatio", bridgeSpeedRatio),
        QX_COPY("extrusionRatio", extrusionRatio),
        QX_COPY("infill.solidExtrusionRatio", extrusionRatio),
        QX_COPY("infill.sparseExtrusionRatio", extrusionRatio),
        QX_COPY("raft.topExtrusionRatio", extrusionRatio),
        QX_COPY("firstExtrusionRatio", firstExtrusionRatio),
        QX_COPY("shell.firstExtrusionRatio", firstExtrusionRatio),
        QX_COPY("infill.firstExtrusionRatio", firstExtrusionRatio),
        QX_COPY("pathWidth", pathWidth),
        QX_COPY("precision", pathPrecision),
        QX_COPY("fuzzySkin.thickness", fuzzyThickness),
        QX_COPY("fuzzySkin.pointDist", fuzzyPointDist),
        QX_WHOLE("voltage.voltageX", voltageX),
        QX_WHOLE("voltage.voltageY", voltageY),
        QX_WHOLE("voltage.voltageZ", voltageZ),
        QX_WHOLE("voltage.voltageA", voltageE0),
        QX_WHOLE("voltage.voltageB", voltageE1),
        QX_COPY("linearAdvance.k0", linearAdvanceK0),
        QX_COPY("linearAdvance.k1", linearAdvanceK1),
        QX_COPY("maxVolumeSpeed", maxVolumeSpeed),
        QX_COPY("dimension.outerOfs", offsetOuter),
        QX_COPY("dimension.innerOfs", offsetInner),
        {"modelTransform.scaleX", [](const SliceProfile& p) { return 1.0 + p.shrinkageOffsetX; }},
        {"modelTransform.scaleY", [](const SliceProfile& p) { return 1.0 + p.shrinkageOffsetY; }},
        {"modelTransform.scaleZ", [](const SliceProfile& p) { return 1.0 + p.shrinkageOffsetZ; }},
        QX_COPY("gcodeTransform.transZ", zTranslate),
        QX_COPY("travel.liftHeight", zHopHeight),
        QX_COPY("travel.minLiftDist", zHopMinDist),
    };
    return rows;
}

#undef QX_COPY
#undef QX_WHOLE

// Linear search of the slicer's field table; nullptr means the path names no field, which the test
// reports with the path.
const qxslicer::ConfigField* slicerField(const char* path) {
    for (const qxslicer::ConfigField& f : qxslicer::configFields()) {
        if (std::strcmp(f.path, path) == 0) {
            return &f;
        }
    }
    return nullptr;
}

} // namespace

// Every value of every shipped profile, as it reaches the slicer, lies inside
// the range the slicer settings clamp to: nothing a user picks unchanged is
// silently altered on the way.
TEST(ShippedProfiles, ValuesLieInsideTheSlicerSettingsRanges) {
    // Walks the solutions map itself, not nozzleDiameters, so every stored solution, every
    // material group and every named profile is covered.
    const DatMachine& vk = DataMgr::machine(34);
    for (const auto& [nozzle, solution] : vk.solutions) {
        for (const DatProfile& group : solution.profiles) {
            for (const auto& [name, profile] : group.profiles) {
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(nozzle).arg(name).toStdString());
                for (const SlicerRow& row : slicerRows()) {
                    const qxslicer::ConfigField* f = slicerField(row.field);
                    ASSERT_NE(f, nullptr) << row.field;
                    // Only numeric fields have a min and max to compare against; any other type
                    // stops the test with the path.
                    ASSERT_TRUE(f->type == qxslicer::FieldType::Float ||
                                f->type == qxslicer::FieldType::Int)
                        << row.field;
                    // A float setting holds and clamps single-precision values.
                    const bool isFloat = f->type == qxslicer::FieldType::Float;
                    // Float fields round both the value and the limits to float. A 0.1f value
                    // widened to double is about 0.1000000015, which would exceed a double max of
                    // 0.1, yet as floats the two are equal. Int fields compare unrounded.
                    auto held = [&](double x) { return isFloat ? double(float(x)) : x; };
                    const double v = held(row.value(profile));
                    // Both bounds are inclusive: a value equal to the field's min or max passes.
                    EXPECT_GE(v, held(f->min)) << row.field;
                    EXPECT_LE(v, held(f->max)) << row.field;
                }
            }
        }
    }
}
