/*
 * Defines the rows of the Cooling, Advanced and Others pages as data: each row is a maker call
 * refined by chained setters. sliceCfgRows calls each of these functions once and keeps what it
 * returns. Row order is the order on the page and the order loadProfile sets the keys, so moving a
 * row changes both. Rows that depend on the machine carry need flags. The right-fan rows also
 * switch to one-fan wording when the machine lacks NeedLeftFan.
 */
#include "src/ui/slice/SliceCfgRowTables.h"

// The Cooling, Advanced and Others pages.

namespace cfgtables {

using namespace cfgrow;
using T = TextId;

namespace {

// The fan rows are section titles carrying their control.
SliceCfgRowDef fanRow(SliceCfgRowDef row, unsigned need) {
    // The chain works on the copy taken by value, and the returned reference is copied out.
    // needs() assigns, so it replaces any need the row had before.
    return row.at(CfgPlace::TitleWithControl).wraps(CfgWrap::Wide).needs(need);
}

// Both side fans share these item data 0–3, so fanMode0 and fanMode1 read and write the same
// values. The list order is the order shown.
std::vector<CfgItem> fanModes() {
    return {{T::SetAlwaysOn, 0},
            {T::SetAlwaysOff, 1},
            {T::SetONWhenFirstLayerPrinted, 2},
            {T::SetONWhilePrintingRaftTop, 3}};
}

// Speed lists: a Speed header, the add dialog starting at 100, no decimals, and 0 to 100 %.
// rangeList leaves them unmarked; the two side lists below add withMark(), while the auxiliary
// list stays unmarked.
SliceCfgRowDef fanList(const char* key, unsigned need) {
    return rangeList(key, T::SetSpeed, 100, 0, "%", 0, 100).needs(need);
}

} // namespace

std::vector<SliceCfgRowDef> cooling() {
    // A keyless 8 px spacer, in force only with NeedRightFanSpeed, between the side fans and the
    // back and auxiliary fans.
    SliceCfgRowDef spacer;
    spacer.ctrl = CfgCtrl::Spacer;
    spacer.need = NeedRightFanSpeed;
    // oneWithout(…, NeedLeftFan) gives the right-fan rows the plain one-fan wording on a machine
    // without a left fan, in place of the default test for two extruders. The mode rows need
    // NeedRightFanMode, while the speed rows and lists need NeedRightFanSpeed.
    return {
        title(T::SetDecelerateDelayForFilamentCooling),
        number("decelerateAreaThreshold", T::SetDecelerationAreaThreshold, 5, 0, "mm^2")
            .tipOf(T::TipDecelerationAreaThreshold),
        number("delayAreaThreshold", T::SetDelayAreaThreshold, 5, 0, "mm^2")
            .tipOf(T::TipDelayAreaThreshold),
        number("delayMaxTime", T::SetMaximumDelayTime, 1, 1, "s").tipOf(T::TipMaximumDelayTime),
        fanRow(intChoice("fanMode0", T::SetRightCoolingFanControl, fanModes())
                   .oneWithout(T::SetCoolingFanControl, NeedLeftFan)
                   .tipOf(T::TipCoolingFanControl),
               NeedRightFanMode),
        fanRow(number("fanSpeed0", T::SetRightCoolingFanDefaultSpeed, 5, 0, "%")
                   .oneWithout(T::SetCoolingFanDefaultSpeed, NeedLeftFan),
               NeedRightFanSpeed),
        fanRow(check("fanLayerSpeedsEnable0", T::SetRightCoolingFanControlList)
                   .oneWithout(T::SetCoolingFanControlList, NeedLeftFan)
                   .tipOf(T::TipCoolingFanControlList),
               NeedRightFanSpeed),
        fanList("fanLayerSpeeds0", NeedRightFanSpeed).withMark(),
        fanRow(intChoice("fanMode1", T::SetLeftCoolingFanControl, fanModes())
                   .tipOf(T::TipCoolingFanControl),
               NeedLeftFan),
        fanRow(number("fanSpeed1", T::SetLeftCoolingFanDefaultSpeed, 5, 0, "%"), NeedLeftFan),
        fanRow(check("fanLayerSpeedsEnable1", T::SetLeftCoolingFanControlList)
                   .tipOf(T::TipCoolingFanControlList),
               NeedLeftFan),
        fanList("fanLayerSpeeds1", NeedLeftFan).withMark(),
        spacer,
        fanRow(intChoice("extraFanMode", T::SetBackFanStatus,
                         {{T::SetAlwaysOn, 0}, {T::SetAlwaysOff, 1}})
                   .tipOf(T::TipBackFanStatus),
               NeedBackFan),
        fanRow(number("extraFanSpeed", T::SetBackFanSpeed, 5, 0, "%"), NeedBackFan),
        fanRow(number("auxFanSpeed", T::SetSpeedOfModelCoolingFan, 5, 0, "%"), NeedAuxFan),
        fanRow(check("auxFanLayerSpeedsEnable", T::SetModelCoolingAuxiliaryFanControlList),
               NeedAuxFan),
        fanList("auxFanLayerSpeeds", NeedAuxFan),
        title(T::SetCoolDownInactiveExtruder).needs(NeedIdleCooling),
        yesNo("idleExtruderTempEnable", T::SetEnable).needs(NeedIdleCooling),
        number("idleExtruderTempCoolingTemp0", T::SetRightCoolingTemperatureExtruder, 1, 0,
               kCelsius)
            .needs(NeedIdleCooling),
        number("idleExtruderTempCoolingTemp1", T::SetLeftCoolingTemperatureExtruder, 1, 0, kCelsius)
            .needs(NeedIdleCooling),
        number("idleExtruderTempHeatAheadOfTime", T::SetHeatUpAheadOfTime, 1, 0, "s")
            .needs(NeedIdleCooling),
    };
}

// linearAdvanceK1 needs both linear advance and two extruders. K0 needs only linear advance and,
// through one(), shows the plain K-factor wording where labelFlag's default NeedTwoExtruders is
// missing. All these rows use CfgWrap::None, so their labels never wrap.
std::vector<SliceCfgRowDef> advanced() {
    return {
        title(T::SetBridge),
        yesNo("bridgeEnable", T::SetEnableBridge).tipOf(T::TipBridge),
        number("bridgeAreaThreshold", T::SetBridgeAreaThreshold, 5, 0, "mm^2")
            .tipOf(T::TipBridgeAreaThreshold),
        number("bridgeSpeedRatio", T::SetSpeed, 5, 0, "%").tipOf(T::TipBridgeSpeedRatio),
        title(T::SetExtrusionRatio),
        number("extrusionRatio", T::SetExtrusionRatio, 1, 0, "%").tipOf(T::TipExtrusionRatio),
        number("firstExtrusionRatio", T::SetFirstLayerExtrusionRatio, 1, 0, "%")
            .tipOf(T::TipFirstLayerExtrusionRatio),
        title(T::SetPath),
        number("pathWidth", T::SetPathWidth, 0.01, 2, "mm").tipOf(T::TipPathWidth),
        number("pathPrecision", T::SetPathPrecision, 0.01, 2, "mm").tipOf(T::TipPathPrecision),
        title(T::SetIroning),
        yesNo("ironingEnable", T::SetEnableIroning).tipOf(T::TipIroning),
        title(T::SetFuzzySkin),
        yesNo("fuzzyEnable", T::SetEnableFuzzySkin).tipOf(T::TipFuzzySkin),
        yesNo("fuzzyOutsideOnly", T::SetFuzzySkinOutsideOnly).tipOf(T::TipFuzzySkinOutsideOnly),
        number("fuzzyThickness", T::SetFuzzySkinThickness, 0.01, 2, "mm")
            .tipOf(T::TipFuzzySkinThickness),
        number("fuzzyPointDist", T::SetFuzzySkinPointDist, 0.01, 2, "mm")
            .tipOf(T::TipFuzzySkinPointDist),
        title(T::SetLinearAdvance).needs(NeedLinearAdvance).wraps(CfgWrap::None),
        number("linearAdvanceK0", T::SetRightExtruderKFactor, 0.1, 3, "")
            .one(T::SetKFactor)
            .needs(NeedLinearAdvance)
            .wraps(CfgWrap::None),
        number("linearAdvanceK1", T::SetLeftExtruderKFactor, 0.1, 3, "")
            .needs(NeedLinearAdvance | NeedTwoExtruders)
            .wraps(CfgWrap::None),
        number("maxVolumeSpeed", T::SetMaximumFlowRate, 1, 0, "mm^3/s")
            .at(CfgPlace::TitleWithControl)
            .wraps(CfgWrap::None)
            .tipOf(T::TipMaximumFlowRate),
    };
}

std::vector<SliceCfgRowDef> others() {
    // The true argument puts the shared shrinkage tooltip on the control only, and tipWith fills
    // its %1 with the axis letter.
    auto shrinkage = [](const char* key, TextId label, const char* axis) {
        return number(key, label, 0.1, 2, "%")
            .tipOf(T::TipShrinkageCompensation, true)
            .tipWith(axis);
    };
    // Disabled numbers showing the machine value CfgShows names, with their own 0.1 to 1000 mm
    // range; the left-nozzle rows add NeedTwoExtruders to the sequential need.
    auto clearance = [](TextId label, CfgShows what, unsigned need) {
        return display(label, 0.1f, 1000, 2, "mm").showing(what).needs(need);
    };
    // Built field by field because none of the makers makes a LayerList: a keyed, labelled list
    // whose label sits at its top, in force only with NeedPause.
    SliceCfgRowDef pauses;
    pauses.key = "layerPauses";
    pauses.ctrl = CfgCtrl::LayerList;
    pauses.label = T::SetPauseLayers;
    pauses.place = CfgPlace::LabelledList;
    pauses.need = NeedPause;
    const unsigned seq = NeedSequential;
    return {
        title(T::SetMaterialShrinkageCompensation),
        shrinkage("shrinkageOffsetX", T::SetXCompensation, "X"),
        shrinkage("shrinkageOffsetY", T::SetYCompensation, "Y"),
        shrinkage("shrinkageOffsetZ", T::SetZCompensation, "Z"),
        title(T::SetDimensionalAdjustments),
        yesNo("offsetEnable", T::SetEnableAdjustments).tipOf(T::TipDimensionalAdjustments),
        number("offsetOuter", T::SetExternalCompensation, 0.01, 2, "mm")
            .tipOf(T::TipExternalCompensation),
        number("offsetInner", T::SetInternalCompensation, 0.01, 2, "mm")
            .tipOf(T::TipInternalCompensation),
        number("zTranslate", T::SetZOffset, 0.01, 2, "mm")
            .at(CfgPlace::TitleWithControl)
            .wraps(CfgWrap::Wide),
        title(T::SetZHop),
        intChoice("zHopMode", T::SetZHopMode,
                  {{T::SetAutomatch, 0},
                   {T::SetAlwaysEnable, 1},
                   {T::SetAlwaysDisable, 2},
                   {T::SetEnableWhenCrossOutline, 3}})
            .tipOf(T::TipZHop),
        number("zHopHeight", T::SetZHopHeight, 0.01, 2, "mm").tipOf(T::TipZHopHeight),
        number("zHopMinDist", T::SetZHopMinimumDistance, 0.1, 2, "mm")
            .tipOf(T::TipZHopMinimumDistance),
        title(T::SetPauseAtLayers).needs(NeedPause),
        pauses,
        title(T::SetSequentialPrinting).needs(seq),
        yesNo("sequentialPrinting", T::SetEnableSequentialPrinting)
            .tipOf(T::TipSequentialPrinting)
            .needs(seq),
        clearance(T::SetRightNozzleMarginX, CfgShows::MarginX0, seq)
            .one(T::SetNozzleMarginX)
            .tipOf(T::TipNozzleMargin),
        clearance(T::SetRightNozzleMarginY, CfgShows::MarginY0, seq)
            .one(T::SetNozzleMarginY)
            .tipOf(T::TipNozzleMargin),
        clearance(T::SetLeftNozzleMarginX, CfgShows::MarginX1, seq | NeedTwoExtruders)
            .tipOf(T::TipNozzleMargin),
        clearance(T::SetLeftNozzleMarginY, CfgShows::MarginY1, seq | NeedTwoExtruders)
            .tipOf(T::TipNozzleMargin),
        clearance(T::SetGantryHeight, CfgShows::Gantry, seq).tipOf(T::TipGantryHeight),
    };
}

} // namespace cfgtables
