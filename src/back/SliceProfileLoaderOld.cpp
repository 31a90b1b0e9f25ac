/*
 * Reads profile files of the older format into a SliceProfile, together with the machine id,
 * nozzle size and profile name. After ProfileFile opens the file, loadProfile sets those three
 * from their own keys and then applies every kOldKeys row in table order. Each row maps one older
 * key onto a member through a Conv, whose reading follows the member's type. Copy rows take a
 * member already migrated, so each must stay below the row that fills its source. A missing file
 * is run through the same reader with no keys.
 */
#include "src/back/SliceProfileLoaderOld.h"

#include "src/back/ProfileFile.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"

#include <QFileInfo>
#include <QSettings>

#include <cassert>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// How an older value becomes the target's. Which reading (number, integer or
// truth value) applies follows from the target's type.
enum class Conv {
    // The key's value read as a number, an integer or a truth value according to the target, with
    // no further change.
    Plain,
    Percent,       // the file holds per cent: divided by 100
    Negated,       // a truth value, inverted
    NumberAsTruth, // a number, true when it is not 0
    // Example: older 0 becomes 1, older 1 becomes 2, and absence or any other value becomes 0.
    Extruder,      // convertExtruderType; an absent key counts as -1
    Brim,          // a truth value through convertBrimMode
    // Reads through getFanMode on the settings rather than through the row's value, so a shared
    // "fanMode" key can serve both rows.
    FanMode,       // getFanMode for the row's extruder index
    Copy,          // no key: the target takes the value of `from`
};

// A row's conv must fit its target's type; apply asserts on any other pairing.
struct OldKey {
    const char* key; // null for a copy
    // Held in the same variant the key table uses, so apply can visit it with the member's real
    // type.
    SliceProfileKey::Member target;
    Conv conv;
    // Read from the profile when the row is applied, so it yields the value its own row just
    // migrated, or the value passed in when that key was absent.
    float SliceProfile::*from = nullptr; // for Conv::Copy
    // Picks fanMode0 or fanMode1 when the file has no shared "fanMode".
    int index = 0;                       // for Conv::FanMode
};

using P = SliceProfile;

// Every older key in the order in which it is read. Keys the older format did
// not have ("supportExtruder" is older but has no counterpart) are absent,
// and their targets keep the values passed in.
const OldKey kOldKeys[] = {
    {"rightTemp", &P::extruderTemp0, Conv::Plain},
    {"leftTemp", &P::extruderTemp1, Conv::Plain},
    {"platTemp", &P::platformTemp, Conv::Plain},
    {"chamberTemp", &P::chamberTemp, Conv::Plain},
    {"layerHeight", &P::layerHeight, Conv::Plain},
    {"firstHeight", &P::firstLayerHeight, Conv::Plain},
    {"baseSpeed", &P::baseSpeed, Conv::Plain},
    {"travelSpeed", &P::travelSpeed, Conv::Plain},
    {"minSpeed", &P::minSpeed, Conv::Plain},
    {"firstMaxSpeed", &P::firstLayerMaxSpeed, Conv::Plain},
    {"firstMaxTravelSpeed", &P::firstLayerMaxTravelSpeed, Conv::Plain},
    {"retractLen0", &P::retractLen0, Conv::Plain},
    {"retractLen1", &P::retractLen1, Conv::Plain},
    {"retractSpeed0", &P::retractInSpeed0, Conv::Plain},
    {"retractSpeed1", &P::retractInSpeed1, Conv::Plain},
    {"retractSpeed0", &P::retractOutSpeed0, Conv::Plain},
    {"retractSpeed1", &P::retractOutSpeed1, Conv::Plain},
    {"reduceRetraction", &P::retractCrossOutlineOnly, Conv::Plain},
    // The older format had one retraction set; the second starts as a copy.
    {nullptr, &P::retractLenE0, Conv::Copy, &P::retractLen0},
    {nullptr, &P::retractLenE1, Conv::Copy, &P::retractLen1},
    {nullptr, &P::retractInSpeedE0, Conv::Copy, &P::retractInSpeed0},
    {nullptr, &P::retractInSpeedE1, Conv::Copy, &P::retractInSpeed1},
    {nullptr, &P::retractOutSpeedE0, Conv::Copy, &P::retractOutSpeed0},
    {nullptr, &P::retractOutSpeedE1, Conv::Copy, &P::retractOutSpeed1},
    {"perimeterShellCnt", &P::shellCnt, Conv::Plain},
    {"perimeterMaxOverlap", &P::shellMaxOverlapRatio, Conv::Percent},
    {"perimeterOuterSpeed", &P::shellOuterSpeedRatio, Conv::Percent},
    {"perimeterOuterMaxSpeed", &P::shellOuterMaxSpeed, Conv::Plain},
    {"perimeterVisibleInnerSpeed", &P::shellVisibleInnerSpeedRatio, Conv::Percent},
    {"perimeterInvisibleInnerSpeed", &P::shellInvisibleInnerSpeedRatio, Conv::Percent},
    {"shellPrintOrder", &P::shellPrintOrder, Conv::Plain},
    {"perimeterStartMode", &P::shellStartPosMode, Conv::Plain},
    {"perimeterStartClosestX0", &P::shellStartPosClosestX0, Conv::Plain},
    {"perimeterStartClosestY0", &P::shellStartPosClosestY0, Conv::Plain},
    {"perimeterStartClosestX1", &P::shellStartPosClosestX1, Conv::Plain},
    {"perimeterStartClosestY1", &P::shellStartPosClosestY1, Conv::Plain},
    {"perimeterAlterableStart", &P::shellAlterableStartPos, Conv::Plain},
    {"shellStartAccEnable", &P::shellStartAccEnable, Conv::Plain},
    {"shellStartAccDist", &P::shellStartAccDist, Conv::Plain},
    {"infillTopSolidCnt", &P::fillTopSolidCnt, Conv::Plain},
    {"infillBottomSolidCnt", &P::fillBottomSolidCnt, Conv::Plain},
    {"infillDensity", &P::fillDensity, Conv::Percent},
    {"infillPattern", &P::fillPattern, Conv::Plain},
    {"infillStartAngle", &P::fillStartAngle, Conv::Plain},
    {"infillCrossAngle", &P::fillCrossAngle, Conv::Plain},
    {"infillOverlap", &P::fillOverlapShellRatio, Conv::Percent},
    {"infillSolidSpeed", &P::fillSolidSpeedRatio, Conv::Percent},
    {nullptr, &P::fillSoildOnSparseSpeedRatio, Conv::Copy, &P::fillSolidSpeedRatio},
    {"infillSparseSpeed", &P::fillSparseSpeedRatio, Conv::Percent},
    {"infillSolidCombineCnt", &P::fillSolidCombineCnt, Conv::Plain},
    {"infillSparseCombineCnt", &P::fillSparseCombineCnt, Conv::Plain},
    {"infillMinCombineLayerArea", &P::fillMinCombineLayerArea, Conv::Plain},
    {"infillInsideSolidInterval", &P::fillInsideSolidInterval, Conv::Plain},
    {"infillInsideSolidCnt", &P::fillInsideSolidCnt, Conv::Plain},
    {"infillVaseMode", &P::vaseMode, Conv::Plain},
    {"supportLineSpeed", &P::supportLineSpeedRatio, Conv::Percent},
    {"supportLineShellMaxSpeed", &P::supportLineShellMaxSpeed, Conv::Plain},
    {"supportLineInfillMaxSpeed", &P::supportLineInfillMaxSpeed, Conv::Plain},
    {"supportLineSpaceXy", &P::supportLineSpaceXy, Conv::Plain},
    {"supportLineSpaceZ", &P::supportLineSpaceZ, Conv::Plain},
    {"supportLineSpaceRaft", &P::supportLineSpaceRaft, Conv::Plain},
    {"supportLinePathShape", &P::supportLinePattern, Conv::Plain},
    {"supportLinePathDensity", &P::supportLinePathDensity, Conv::Plain},
    {"supportLinePathSpace", &P::supportLinePathSpace, Conv::Plain},
    {"supportLinePathAngle", &P::supportLinePathAngle, Conv::Plain},
    {"supportLineThickness", &P::supportLineThickness, Conv::Plain},
    {"supportLineTopSolidCnt", &P::supportLineTopSolidCnt, Conv::Plain},
    {"supportLineTopSolidDensity", &P::supportLineTopSolidDensity, Conv::Percent},
    {"supportLineHorzExpansion", &P::supportLineHorzExpansion, Conv::Plain},
    {"supportLineOutline", &P::supportLineWithOutline, Conv::Plain},
    {"supportTreeSpeed", &P::supportTreeSpeedRatio, Conv::Percent},
    {"supportTreeSpaceXy", &P::supportTreeSpaceXy, Conv::Plain},
    {"supportTreeShellCnt", &P::supportTreeShellCnt, Conv::Plain},
    {"supportTreeAutoZHop", &P::supportTreeAutoZHop, Conv::Plain},
    {"raftEnable", &P::raftEnable, Conv::Plain},
    {"raftExtruder", &P::raftExtruderType, Conv::Extruder},
    {"raftMargin", &P::raftMargin, Conv::Plain},
    {"raftAboveLift", &P::raftAboveLift, Conv::Plain},
    {"raftAboveExtrusionRatio", &P::raftAboveExtrusionRatio, Conv::Percent},
    {"raftAboveMaxSpeed", &P::raftAboveMaxSpeed, Conv::Plain},
    {"raftBottomHeight", &P::raftBottomHeight, Conv::Plain},
    {"raftBottomPathWidth", &P::raftBottomPathWidth, Conv::Plain},
    {"raftBottomDensity", &P::raftBottomDensity, Conv::Plain},
    {"raftBottomSpeed", &P::raftBottomSpeed, Conv::Plain},
    {"raftMiddleHeight", &P::raftMiddleHeight, Conv::Plain},
    {"raftMiddleCnt", &P::raftMiddleCnt, Conv::Plain},
    {"raftMiddleSpeed", &P::raftMiddleSpeed, Conv::Plain},
    {"raftTopHeight", &P::raftTopHeight, Conv::Plain},
    {"raftTopCnt", &P::raftTopCnt, Conv::Plain},
    {"raftTopPathWidth", &P::raftTopPathWidth, Conv::Plain},
    {"raftTopSpeed", &P::raftTopSpeed, Conv::Plain},
    {"preExtrudeEnable", &P::preExtrudeEnable, Conv::Plain},
    {"preExtrudeMargin", &P::preExtrudeMargin, Conv::Plain},
    {"preExtrudeLen", &P::preExtrudeLen, Conv::Plain},
    {"preExtrudeSpeed", &P::preExtrudeSpeed, Conv::Plain},
    {"wallEnable", &P::wallEnable, Conv::NumberAsTruth},
    {"wallShellCnt", &P::wallShellCnt, Conv::Plain},
    {"wallMargin", &P::wallMargin, Conv::Plain},
    {"wallSpeed", &P::wallSpeed, Conv::Plain},
    {"wallExcludeInterior", &P::wallGenInner, Conv::Negated},
    {"brimEnable", &P::brimMode, Conv::Brim},
    {"brimExtruder", &P::brimExtruderType, Conv::Extruder},
    {"brimMargin", &P::brimMargin, Conv::Plain},
    {"brimLayerCnt", &P::brimLayerCnt, Conv::Plain},
    {"brimSpeed", &P::brimSpeed, Conv::Plain},
    {"brimGenInterior", &P::brimGenInner, Conv::Plain},
    {"primeTowerSpeed", &P::primeTowerSpeed, Conv::Plain},
    {"deceAreaThreshold", &P::decelerateAreaThreshold, Conv::Plain},
    {"delayAreaThreshold", &P::delayAreaThreshold, Conv::Plain},
    {"delayMaxTime", &P::delayMaxTime, Conv::Plain},
    {"fanMode0", &P::fanMode0, Conv::FanMode, nullptr, 0},
    {"fanMode1", &P::fanMode1, Conv::FanMode, nullptr, 1},
    {"fanSpeed0", &P::fanSpeed0, Conv::Plain},
    {"fanSpeed1", &P::fanSpeed1, Conv::Plain},
    {"extFanMode", &P::extraFanMode, Conv::Plain},
    {"bridgeEnable", &P::bridgeEnable, Conv::Plain},
    {"bridgeAreaThreshold", &P::bridgeAreaThreshold, Conv::Plain},
    {"bridgeSpeed", &P::bridgeSpeedRatio, Conv::Percent},
    {"extrusionRatio", &P::extrusionRatio, Conv::Percent},
    {"firstExtrusionRatio", &P::firstExtrusionRatio, Conv::Percent},
    {"pathWidth", &P::pathWidth, Conv::Plain},
    {"pathPrecision", &P::pathPrecision, Conv::Plain},
    {"fuzzyEnable", &P::fuzzyEnable, Conv::Plain},
    {"fuzzyOutsideOnly", &P::fuzzyOutsideOnly, Conv::Plain},
    {"fuzzyThickness", &P::fuzzyThickness, Conv::Plain},
    {"fuzzyPointDist", &P::fuzzyPointDist, Conv::Plain},
    {"voltageX", &P::voltageX, Conv::Plain},
    {"voltageY", &P::voltageY, Conv::Plain},
    {"voltageZ", &P::voltageZ, Conv::Plain},
    {"voltageA", &P::voltageE0, Conv::Plain},
    {"voltageB", &P::voltageE1, Conv::Plain},
    {"shrinkageOffsetX", &P::shrinkageOffsetX, Conv::Plain},
    {"shrinkageOffsetY", &P::shrinkageOffsetY, Conv::Plain},
    {"shrinkageOffsetZ", &P::shrinkageOffsetZ, Conv::Plain},
    {"offsetEnable", &P::offsetEnable, Conv::Plain},
    {"offsetOuter", &P::offsetOuter, Conv::Plain},
    {"offsetInner", &P::offsetInner, Conv::Plain},
    {"zHopMode", &P::zHopMode, Conv::Plain},
    {"zHopHeight", &P::zHopHeight, Conv::Plain},
    {"zHopMinDist", &P::zHopMinDist, Conv::Plain},
    {"sequentialPrinting", &P::sequentialPrinting, Conv::Plain},
};

// A NaN fallback lets an absent key and a non-finite value both show as a non-finite result, which
// the callers skip so the target stays untouched.
constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();

// Applies one row. An absent key leaves the target alone unless the row says
// otherwise; a number that is not finite counts as absent.
void apply(const OldKey& row, const QSettings& settings,
           const SliceProfileLoader::KeySource& source, SliceProfile& profile) {
    // Copy rows have no key and see an invalid variant.
    const QVariant value = row.key ? source(QString::fromLatin1(row.key)) : QVariant();
    std::visit(
        [&](auto member) {
            auto& target = profile.*member;
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, float>) {
                switch (row.conv) {
                case Conv::Plain:
                    // Text that is not a number gives 0, while absence or a non-finite number
                    // keeps the target.
                    target = SliceProfileLoader::toFloat(value, target);
                    break;
                case Conv::Percent:
                    // Not target * 100 / 100 for an absent key: that round
                    // trip can change the last bit.
                    if (const float f = SliceProfileLoader::toFloat(value, kAbsent);
                        std::isfinite(f)) {
                        // Example: "50" gives 0.5.
                        target = f / 100;
                    }
                    break;
                case Conv::Copy:
                    // Example: retractLenE0 takes retractLen0 after the "retractLen0" row has run.
                    target = profile.*row.from;
                    break;
                default:
                    // With NDEBUG the assert is compiled out and the row leaves the target as it
                    // was.
                    assert(!"conversion does not fit a float");
                }
            } else if constexpr (std::is_same_v<T, int>) {
                switch (row.conv) {
                case Conv::Plain:
                    // A present value that is not a number reads as 0.
                    target = value.isValid() ? value.toInt() : target;
                    break;
                case Conv::Extruder:
                    // An absent key still overwrites the target: -1 falls to the default case and
                    // gives 0.
                    target = SliceProfileLoaderOld::convertExtruderType(
                        value.isValid() ? value.toInt() : -1);
                    break;
                case Conv::Brim:
                    if (value.isValid()) {
                        // Example: brimEnable=true gives brim mode 0 and false gives 1.
                        target = SliceProfileLoaderOld::convertBrimMode(value.toBool());
                    }
                    break;
                case Conv::FanMode:
                    // The current target is the default when the file's mode is absent or not
                    // kept.
                    target = SliceProfileLoaderOld::getFanMode(settings, row.index, target);
                    break;
                default:
                    assert(!"conversion does not fit an int");
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                switch (row.conv) {
                case Conv::Plain:
                    target = value.isValid() ? value.toBool() : target;
                    break;
                case Conv::Negated:
                    // Example: wallExcludeInterior=true leaves wallGenInner false.
                    target = value.isValid() ? !value.toBool() : target;
                    break;
                case Conv::NumberAsTruth:
                    if (const float f = SliceProfileLoader::toFloat(value, kAbsent);
                        std::isfinite(f)) {
                        // Example: "2" gives true and "0" false. Non-numeric text reads as 0, so
                        // it gives false.
                        target = f != 0;
                    }
                    break;
                default:
                    assert(!"conversion does not fit a bool");
                }
            } else {
                // Reached only if a row named a list member.
                assert(!"the older format has no lists");
            }
        },
        row.target);
}

} // namespace

bool SliceProfileLoaderOld::loadProfile(const QString& path, SliceProfile& profile, int& machineId,
                                        float& nozzleSize, QString& profileName) {
    const auto read = [&](QSettings& settings) {
        const SliceProfileLoader::KeySource source = SliceProfileLoader::keySource(settings);
        // Unlike the custom loader, these three outputs are always overwritten, with defaults -1,
        // 0.4 and the file's name.
        machineId = getMachineId(settings, -1);
        nozzleSize = SliceProfileLoader::toFloat(source(QStringLiteral("nozzleSize")), 0.4f);
        const QVariant name = source(QStringLiteral("profileName"));
        // Example: the path "/p/my.old.ini" gives the name "my.old", the part before the last dot.
        profileName = name.isValid() ? name.toString() : QFileInfo(path).completeBaseName();
        for (const OldKey& row : kOldKeys) {
            apply(row, settings, source, profile);
        }
    };
    // Refused leaves every output untouched and gives false.
    switch (ProfileFile::read(path, read)) {
    case ProfileFile::State::Refused:
        return false;
    case ProfileFile::State::Missing:
        // No error of its own: it reads as a file without keys.
        ProfileFile::readEmpty(path, read);
        return true;
    case ProfileFile::State::Read:
        break;
    }
    return true;
}

int SliceProfileLoaderOld::getMachineId(const QSettings& settings, int def) {
    // An absent key gives def, and text that is not a number gives 0.
    const int id = settings.value(QStringLiteral("machineId"), def).toInt();
    // Ids 13, 18 and 22 read as 9; every other id passes unchanged.
    return id == 13 || id == 18 || id == 22 ? 9 : id;
}

int SliceProfileLoaderOld::convertExtruderType(int oldExtruder) {
    switch (oldExtruder) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

int SliceProfileLoaderOld::convertBrimMode(bool enabled) {
    // True gives 0 and false gives 1, the same mapping getStdConfig uses for brimEnable.
    return enabled ? 0 : 1;
}

int SliceProfileLoaderOld::getFanMode(const QSettings& settings, int index, int def) {
    // A shared "fanMode" key, when present, wins for both indices over fanMode0 and fanMode1.
    const QString key = settings.contains(QStringLiteral("fanMode"))
                            ? QStringLiteral("fanMode")
                            : QStringLiteral("fanMode%1").arg(index);
    const int mode = settings.value(key, -1).toInt();
    if (mode == 4) {
        return 3; // the older number of "ON (while printing raft top)"
    }
    // Example: an absent key (-1) or a mode of 3 gives def, while 0, 1 and 2 pass unchanged.
    return mode == -1 || mode > 2 ? def : mode;
}
