/*
 * Declares the editable slicing profile from one list of keys. ProfileValue maps each ProfileKind
 * to the C++ type that holds it, and the key list, expanded by a macro that reads only its kind
 * and name, becomes the members of SliceProfile. The default and range columns are left to the key
 * table that the constructor and both comparisons in SliceProfile.cpp walk, so a member made
 * outside the list is neither defaulted by that walk nor compared. CustomSliceProfile extends a
 * profile with two material names and two densities that also sit outside the table.
 */
#pragma once

#include "src/back/SliceRangeCfg.h"

#include <QString>

// How a profile key's value is held and shown. Fraction is a float that the
// expert dialog shows in per cent; Count is a float that holds a whole number.
enum class ProfileKind { Float, Fraction, Count, Int, Bool, RangeList, LayerValueList, LayerList };

// The primary template serves every kind without a specialization below, so Float, Fraction and
// Count all become float members: shellCnt holds 2.0f, and fillDensity holds 0.15f, which the
// expert dialog shows as 15. A ProfileKind added later without its own specialization also becomes
// a float member, and the constructor then gives it its default through the arithmetic branch
// without complaint.
template <ProfileKind K>
struct ProfileValue {
    using type = float;
};
// Int keys hold a choice, and their range spans the choices: fillPattern's 0 to 4 offers five,
// shellPrintOrder's 0 to 2 offers three. The constructor converts the row's default to int, and
// the comparison uses plain ==.
template <>
struct ProfileValue<ProfileKind::Int> {
    using type = int;
};
// Bool rows write their default as true or false and their range as 0 to 1; the constructor sets
// the member to whether the table's default is non-zero, so layerTempsEnable starts false and
// overhangSpeedEnable starts true.
template <>
struct ProfileValue<ProfileKind::Bool> {
    using type = bool;
};
// The per-layer temperature, density and fan speed lists use this type, the only one whose
// equality goes through isEqualRangeCfgs, comparing each entry's first and last layer and its
// value. The constructor clears these lists rather than reading a default into them, so the {} in
// their rows has no effect on a new profile.
template <>
struct ProfileValue<ProfileKind::RangeList> {
    using type = SliceRangeCfgs;
};
// Only layerLHeights uses this kind, with a range of 10 to 100. It starts empty, and
// isEqualSettings compares it with the type's own == rather than with isEqualRangeCfgs.
template <>
struct ProfileValue<ProfileKind::LayerValueList> {
    using type = LayerIdxValues;
};
// Only layerPauses uses this kind; kNone on both bounds leaves it with no editor. Like the other
// lists it starts empty and is compared with its type's own ==.
template <>
struct ProfileValue<ProfileKind::LayerList> {
    using type = LayerIdxs;
};

// Every key of a slicing profile, in the order in which profile files hold
// them: kind, key (also the member's name), default, and the range within which
// the expert dialog lets the user set it. A bound written kName is taken from
// the current machine (kNozzle: the larger of 0.4 and the nozzle size); kNone
// means the key has no editor. For a list the range applies to its values; an
// Int key's range spans its choices.
//
// This one list declares the members and builds the key table, so a key is
// added or changed in one row.
#define QX_SLICE_PROFILE_KEYS(X)                                                                   \
    /* Temperatures */                                                                             \
    X(Float, extruderTemp0, 210, 0, kExtruderTemp)                                                 \
    X(Float, extruderTemp1, 210, 0, kExtruderTemp)                                                 \
    X(Float, platformTemp, 50, 0, kPlatformTemp)                                                   \
    X(Float, chamberTemp, 30, 0, kChamberTemp)                                                     \
    X(Float, chamberPreheatTime, 0, 0, 1000)                                                       \
    /* Per-layer temperatures */                                                                   \
    X(Bool, layerTempsEnable, false, 0, 1)                                                         \
    X(RangeList, layerExtruderTemps0, {}, 0, kExtruderTemp)                                        \
    X(RangeList, layerExtruderTemps1, {}, 0, kExtruderTemp)                                        \
    X(RangeList, layerPlatTemps, {}, 0, kPlatformTemp)                                             \
    X(RangeList, layerChamberTemps, {}, 0, kChamberTemp)                                           \
    /* Layer heights */                                                                            \
    X(Bool, layerLHeightsEnable, false, 0, 1)                                                      \
    X(Float, layerHeight, 0.18, 0.01, kNozzle)                                                     \
    X(Float, firstLayerHeight, 0.27, 0.01, kNozzle)                                                \
    X(LayerValueList, layerLHeights, {}, 10, 100)                                                  \
    /* Speeds */                                                                                   \
    X(Float, baseSpeed, 60, 10, kSpeed)                                                            \
    X(Float, travelSpeed, 80, 10, kTravelSpeed)                                                    \
    X(Float, minSpeed, 5, 1, 20)                                                                   \
    X(Float, firstLayerMaxSpeed, 20, 5, 60)                                                        \
    X(Float, firstLayerMaxTravelSpeed, 70, 5, 200)                                                 \
    X(Count, firstFewLayerCnt, 0, 0, 100)                                                          \
    X(Float, firstFewLayerMaxSpeed, 30, 5, 200)                                                    \
    /* Overhang speeds */                                                                          \
    X(Bool, overhangSpeedEnable, true, 0, 1)                                                       \
    X(Float, overhangSpeedShell75, 50, 5, kSpeed)                                                  \
    X(Float, overhangSpeedShell50, 80, 5, kSpeed)                                                  \
    X(Float, overhangSpeedShell25, 100, 5, kSpeed)                                                 \
    X(Float, overhangSpeedShell10, 100, 5, kSpeed)                                                 \
    X(Float, overhangSpeedInfill, 100, 5, kSpeed)                                                  \
    /* Accelerations */                                                                            \
    X(Float, accelerationGeneral, 20000, 100, 50000)                                               \
    X(Float, accelerationOuterShell, 5000, 100, 50000)                                             \
    X(Float, accelerationInnerShell, 10000, 100, 50000)                                            \
    X(Float, accelerationSolidInfill, 10000, 100, 50000)                                           \
    X(Float, accelerationSparseInfill, 20000, 100, 50000)                                          \
    X(Float, accelerationTravel, 20000, 100, 50000)                                                \
    /* Retraction */                                                                               \
    X(Float, retractLen0, 1.3, 0, 20)                                                              \
    X(Float, retractLen1, 1.3, 0, 20)                                                              \
    X(Float, retractInSpeed0, 30, 10, 100)                                                         \
    X(Float, retractInSpeed1, 30, 10, 100)                                                         \
    X(Float, retractOutSpeed0, 30, 10, 100)                                                        \
    X(Float, retractOutSpeed1, 30, 10, 100)                                                        \
    X(Float, retractOverExtrudeLen0, 0, 0, 10)                                                     \
    X(Float, retractOverExtrudeLen1, 0, 0, 10)                                                     \
    X(Bool, retractCrossOutlineOnly, false, 0, 1)                                                  \
    /* Second retraction set, read with the first set as fallback */                               \
    X(Float, retractLenE0, 1.3, 0, 50)                                                             \
    X(Float, retractLenE1, 1.3, 0, 50)                                                             \
    X(Float, retractInSpeedE0, 30, 10, 100)                                                        \
    X(Float, retractInSpeedE1, 30, 10, 100)                                                        \
    X(Float, retractOutSpeedE0, 30, 10, 100)                                                       \
    X(Float, retractOutSpeedE1, 30, 10, 100)                                                       \
    X(Float, retractOverExtrudeLenE0, 0, 0, 10)                                                    \
    X(Float, retractOverExtrudeLenE1, 0, 0, 10)                                                    \
    /* Shells */                                                                                   \
    X(Count, shellCnt, 2, 1, 1000)                                                                 \
    X(Fraction, shellMaxOverlapRatio, 0.3, 0.0, 0.5)                                               \
    X(Fraction, shellOuterSpeedRatio, 0.5, 0.1, 1.0)                                               \
    X(Float, shellOuterMaxSpeed, 40, 10, kOuterShellSpeed)                                         \
    X(Fraction, shellVisibleInnerSpeedRatio, 0.7, 0.1, 1.0)                                        \
    X(Float, shellVisibleInnerMaxSpeed, 200, 10, kInnerShellSpeed)                                 \
    X(Fraction, shellInvisibleInnerSpeedRatio, 0.7, 0.1, 1.0)                                      \
    X(Float, shellInvisibleInnerMaxSpeed, 200, 10, kInnerShellSpeed)                               \
    X(Int, shellPrintOrder, 2, 0, 2)                                                               \
    X(Int, shellStartPosMode, 1, 0, 2)                                                             \
    X(Float, shellStartPosClosestX0, -10000, -10000, 10000)                                        \
    X(Float, shellStartPosClosestY0, -100, -10000, 10000)                                          \
    X(Float, shellStartPosClosestX1, -10000, -10000, 10000)                                        \
    X(Float, shellStartPosClosestY1, -100, -10000, 10000)                                          \
    X(Bool, shellAlterableStartPos, true, 0, 1)                                                    \
    X(Bool, shellStartAccEnable, true, 0, 1)                                                       \
    X(Float, shellStartAccDist, 50, 10, 200)                                                       \
    /* Infill */                                                                                   \
    X(Count, fillTopSolidCnt, 3, 0, 30)                                                            \
    X(Count, fillBottomSolidCnt, 3, 0, 30)                                                         \
    X(Fraction, fillDensity, 0.15, 0.0, 1.0)                                                       \
    X(Int, fillPattern, 1, 0, 4)                                                                   \
    X(Float, fillStartAngle, 45, 0, 180)                                                           \
    X(Float, fillCrossAngle, 90, 0, 180)                                                           \
    X(Fraction, fillOverlapShellRatio, 0.3, 0.0, 0.7)                                              \
    X(Fraction, fillSolidSpeedRatio, 0.6, 0.1, 1.0)                                                \
    X(Fraction, fillSparseSpeedRatio, 1, 0.5, 1.0)                                                 \
    X(Fraction, fillSoildOnSparseSpeedRatio, 0.6, 0.1, 1.0)                                        \
    X(Count, fillSolidCombineCnt, 1, 1, 4)                                                         \
    X(Count, fillSparseCombineCnt, 2, 1, 4)                                                        \
    X(Float, fillMinCombineLayerArea, 150, 0, 10000)                                               \
    X(Count, fillInsideSolidInterval, 0, 0, 9999)                                                  \
    X(Count, fillInsideSolidCnt, 1, 1, 30)                                                         \
    X(Bool, fillLayerDensityEnable, false, 0, 1)                                                   \
    X(RangeList, fillLayerDensitys, {}, 0, 100)                                                    \
    X(Bool, vaseMode, false, 0, 1)                                                                 \
    X(Bool, fillSmallAreaEnable, false, 0, 1)                                                      \
    X(Float, fillSmallAreaThreashold, 25, 5, 500)                                                  \
    X(Float, fillSmallAreaWidth, 0, 0, 25)                                                         \
    X(Fraction, fillSmallAreaDensity, 0.5, 0.0, 1.0)                                               \
    /* Line supports */                                                                            \
    X(Fraction, supportLineSpeedRatio, 1, 0.1, 1.0)                                                \
    X(Float, supportLineShellMaxSpeed, 50, 5, kSpeed)                                              \
    X(Float, supportLineInfillMaxSpeed, 50, 5, kSpeed)                                             \
    X(Float, supportLineSpaceXy, 0.35, 0, 1)                                                       \
    X(Float, supportLineSpaceZ, 0.2, 0, 1)                                                         \
    X(Float, supportLineSpaceRaft, 0.15, 0, 0.4)                                                   \
    X(Int, supportLinePattern, 0, 0, 1)                                                            \
    X(Fraction, supportLinePathDensity, 0.2, 0.05, 0.5)                                            \
    X(Float, supportLinePathSpace, 2, 0.8, 10)                                                     \
    X(Float, supportLinePathAngle, 45, 0, 180)                                                     \
    X(Fraction, supportLineThickness, 0.7, 0.4, 1.25)                                              \
    X(Count, supportLineTopSolidCnt, 0, 0, 10)                                                     \
    X(Fraction, supportLineTopSolidDensity, 1, 0.1, 1.0)                                           \
    X(Float, supportLineHorzExpansion, 0, 0, 10)                                                   \
    X(Bool, supportLineWithOutline, false, 0, 1)                                                   \
    X(Count, supportLineRaftCnt, 0, 0, 10)                                                         \
    X(Fraction, supportLineRaftDensity, 1, 0.1, 1.0)                                               \
    /* Tree supports */                                                                            \
    X(Fraction, supportTreeSpeedRatio, 0.6, 0.3, 1.0)                                              \
    X(Float, supportTreeSpaceXy, 0.2, 0.05, 0.5)                                                   \
    X(Count, supportTreeShellCnt, 3, 1, 4)                                                         \
    X(Bool, supportTreeAutoZHop, true, 0, 1)                                                       \
    /* Raft */                                                                                     \
    X(Bool, raftEnable, false, 0, 1)                                                               \
    X(Int, raftExtruderType, 0, 0, 2)                                                              \
    X(Float, raftMargin, 5, 3, 10)                                                                 \
    X(Float, raftAboveLift, 0.15, 0, 0.4)                                                          \
    X(Fraction, raftAboveExtrusionRatio, 0.95, 0.1, 1.5)                                           \
    X(Float, raftAboveMaxSpeed, 15, 5, 60)                                                         \
    X(Float, raftBottomHeight, 0.4, 0.2, kNozzle)                                                  \
    X(Float, raftBottomPathWidth, 1.5, 1, 4)                                                       \
    X(Fraction, raftBottomDensity, 0.4, 0.1, 0.95)                                                 \
    X(Float, raftBottomSpeed, 10, 5, 30)                                                           \
    X(Float, raftMiddleHeight, 0.3, 0.1, kNozzle)                                                  \
    X(Count, raftMiddleCnt, 1, 0, 3)                                                               \
    X(Float, raftMiddlePathWidth, 0.4, 0.2, 2)                                                     \
    X(Fraction, raftMiddleDensity, 0.3, 0.1, 1.0)                                                  \
    X(Float, raftMiddleSpeed, 60, 10, 80)                                                          \
    X(Float, raftTopHeight, 0.2, 0.1, kNozzle)                                                     \
    X(Count, raftTopCnt, 2, 1, 4)                                                                  \
    X(Float, raftTopPathWidth, 0.4, 0.2, 2)                                                        \
    X(Float, raftTopSpeed, 60, 10, 120)                                                            \
    X(Float, raftTopAngleBetweenModel, 90, 0, 180)                                                 \
    /* Pre-extrusion */                                                                            \
    X(Bool, preExtrudeEnable, true, 0, 1)                                                          \
    X(Float, preExtrudeMargin, 5, 3, 10)                                                           \
    X(Float, preExtrudeLen, 120, 50, 200)                                                          \
    X(Float, preExtrudeSpeed, 20, 10, 50)                                                          \
    /* Wall */                                                                                     \
    X(Bool, wallEnable, false, 0, 1)                                                               \
    X(Count, wallShellCnt, 2, 1, 5)                                                                \
    X(Float, wallMargin, 2.5, 1, 10)                                                               \
    X(Float, wallSpeed, 60, 10, 120)                                                               \
    X(Bool, wallGenInner, true, 0, 1)                                                              \
    /* Brim */                                                                                     \
    X(Int, brimMode, 1, 0, 2)                                                                      \
    X(Float, brimMaxContactArea, 200, 1, 600)                                                      \
    X(Int, brimExtruderType, 0, 0, 2)                                                              \
    X(Float, brimMargin, 5, 1, 10)                                                                 \
    X(Float, brimSpaceToModel, 0.1, 0, 2)                                                          \
    X(Count, brimLayerCnt, 1, 1, 5)                                                                \
    X(Float, brimSpeed, 60, 10, 120)                                                               \
    X(Bool, brimGenInner, true, 0, 1)                                                              \
    /* Prime tower and slowing down */                                                             \
    X(Float, primeTowerSpeed, 60, 10, 120)                                                         \
    X(Float, decelerateAreaThreshold, 50, 25, 2500)                                                \
    X(Float, delayAreaThreshold, 0, 0, 300)                                                        \
    X(Float, delayMaxTime, 1.5, 1, 6)                                                              \
    /* Fans */                                                                                     \
    X(Int, fanMode0, 2, 0, 3)                                                                      \
    X(Int, fanMode1, 2, 0, 3)                                                                      \
    X(Float, fanSpeed0, 100, 0, 100)                                                               \
    X(Float, fanSpeed1, 100, 0, 100)                                                               \
    X(Bool, fanLayerSpeedsEnable0, false, 0, 1)                                                    \
    X(Bool, fanLayerSpeedsEnable1, false, 0, 1)                                                    \
    X(RangeList, fanLayerSpeeds0, {}, 0, 100)                                                      \
    X(RangeList, fanLayerSpeeds1, {}, 0, 100)                                                      \
    X(Int, extraFanMode, 0, 0, 1)                                                                  \
    X(Float, extraFanSpeed, 100, 0, 100)                                                           \
    X(Float, auxFanSpeed, 100, 0, 100)                                                             \
    X(Bool, auxFanLayerSpeedsEnable, false, 0, 1)                                                  \
    X(RangeList, auxFanLayerSpeeds, {}, 0, 100)                                                    \
    /* Idle extruder */                                                                            \
    X(Bool, idleExtruderTempEnable, false, 0, 1)                                                   \
    X(Float, idleExtruderTempCoolingTemp0, 180, 0, kExtruderTemp)                                  \
    X(Float, idleExtruderTempCoolingTemp1, 180, 0, kExtruderTemp)                                  \
    X(Float, idleExtruderTempHeatAheadOfTime, 30, 0, 500)                                          \
    /* Bridges */                                                                                  \
    X(Bool, bridgeEnable, true, 0, 1)                                                              \
    X(Float, bridgeAreaThreshold, 15, 5, 500)                                                      \
    X(Fraction, bridgeSpeedRatio, 0.8, 0.5, 1.0)                                                   \
    /* Extrusion and paths */                                                                      \
    X(Fraction, extrusionRatio, 1.09, 0.5, 2.0)                                                    \
    X(Fraction, firstExtrusionRatio, 1.09, 0.5, 2.0)                                               \
    X(Float, pathWidth, 0.4, 0.2, 0.8)                                                             \
    X(Float, pathPrecision, 0.1, 0.05, 0.3)                                                        \
    /* Ironing and fuzzy skin */                                                                   \
    X(Bool, ironingEnable, false, 0, 1)                                                            \
    X(Bool, fuzzyEnable, false, 0, 1)                                                              \
    X(Bool, fuzzyOutsideOnly, false, 0, 1)                                                         \
    X(Float, fuzzyThickness, 0.3, 0.01, 100)                                                       \
    X(Float, fuzzyPointDist, 0.8, 0.1, 1000)                                                       \
    /* Motors, linear advance and flow */                                                          \
    X(Float, voltageX, 100, kNone, kNone)                                                          \
    X(Float, voltageY, 100, kNone, kNone)                                                          \
    X(Float, voltageZ, 40, kNone, kNone)                                                           \
    X(Float, voltageE0, 100, kNone, kNone)                                                         \
    X(Float, voltageE1, 100, kNone, kNone)                                                         \
    X(Float, linearAdvanceK0, 0, 0, 10)                                                            \
    X(Float, linearAdvanceK1, 0, 0, 10)                                                            \
    X(Float, maxVolumeSpeed, 20, 1, 32)                                                            \
    /* Dimensions */                                                                               \
    X(Fraction, shrinkageOffsetX, 0, -0.05, 0.05)                                                  \
    X(Fraction, shrinkageOffsetY, 0, -0.05, 0.05)                                                  \
    X(Fraction, shrinkageOffsetZ, 0, -0.05, 0.05)                                                  \
    X(Bool, offsetEnable, false, 0, 1)                                                             \
    X(Float, offsetOuter, 0, -1, 1)                                                                \
    X(Float, offsetInner, 0, -1, 1)                                                                \
    X(Float, zTranslate, 0, -1, 1)                                                                 \
    /* Z hop */                                                                                    \
    X(Int, zHopMode, 2, 0, 3)                                                                      \
    X(Float, zHopHeight, 0.8, 0.1, 10)                                                             \
    X(Float, zHopMinDist, 1, 0.1, 100)                                                             \
    /* Pauses and print order */                                                                   \
    X(LayerList, layerPauses, {}, kNone, kNone)                                                    \
    X(Bool, sequentialPrinting, false, 0, 1)

// The application's editable slicing profile: every setting a user can change
// before slicing. A plain value; copies own copies of their lists.
struct SliceProfile {
// Reads only the first two columns. kind is pasted after ProfileKind:: and so must be spelled
// exactly as an enumerator, and name becomes the member's name. The default and both bounds are
// dropped here, so no member gets an initializer from this line: each stays unset until the
// SliceProfile constructor's walk of the key table assigns it.
#define QX_DECLARE_PROFILE_MEMBER(kind, name, def, low, high)                                      \
    ProfileValue<ProfileKind::kind>::type name;
    // Declares one member per row, in row order, from extruderTemp0 through sequentialPrinting. A
    // row added to the list gets its member here with nothing else to edit in this struct, but its
    // type must suit both walks in SliceProfile.cpp: be a bool, an arithmetic type, or a type with
    // clear(), and support ==. A bound written kNozzle is resolved per machine: with a 0.6 nozzle
    // layerHeight may reach 0.6, with a 0.25 nozzle it may still reach 0.4.
    QX_SLICE_PROFILE_KEYS(QX_DECLARE_PROFILE_MEMBER)
#undef QX_DECLARE_PROFILE_MEMBER

    // Switches the slicer's speed limits over supports (non-zero: on). Kept in
    // no file; only the conversion for the slicer reads it.
    float supportLineReduceSpeed;

    // Every key at its default, every list empty.
    SliceProfile();

    // Same length and, entry by entry, the same layers and bit-equal values
    // (a NaN never equals anything).
    static bool isEqualRangeCfgs(const SliceRangeCfgs& a, const SliceRangeCfgs& b);
    // Every key of the key table holds the same value in both, compared as
    // exactly (a NaN never equals anything).
    static bool isEqualSettings(const SliceProfile& a, const SliceProfile& b);
};

// A profile the user saved under a name of their own, with the materials it was
// made for. Machine, nozzle and name travel beside it.
struct CustomSliceProfile : SliceProfile {
    // The material names are not in the key table, so isEqualSettings ignores them: two custom
    // profiles that differ only in names or densities compare equal. The names start empty.
    QString materialName0;
    QString materialName1;
    // The densities start at 0 through these initializers, because the inherited constructor sets
    // only the table's members and supportLineReduceSpeed.
    float materialDensity0 = 0;
    float materialDensity1 = 0;
};
