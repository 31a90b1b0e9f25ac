/*
 * Builds the row tables of the Printer and General settings pages as vectors of SliceCfgRowDef,
 * assembled from the cfgrow builders and their chained modifiers. printer() lists temperature rows
 * and four per-layer temperature lists, each tied by validIf to one value of a keyless
 * control-module choice, then forces every row's wrap to Wide before returning. general() mixes
 * builder rows with one point-list row filled in field by field, and uses two local lambdas so the
 * overhang and acceleration rows share their number arguments. kDegree is also used by the Shells,
 * Infill, Supports and Raft tables, while kAcceleration stays inside this file's unnamed
 * namespace.
 */
#include "src/ui/slice/SliceCfgRowTables.h"

// The Printer and General pages. The Printer page's first rows (machine,
// nozzle, materials and the profile choice) belong to the dialog frame.

namespace cfgtables {

const char* const kCelsius = "\u2103";
const char* const kDegree = "\u00b0";

namespace {

const char* const kAcceleration = "mm/s\u00b2";

} // namespace

using namespace cfgrow;
using T = TextId;

// Key suffix 0 carries the right-extruder label and suffix 1 the left. Only the left row, the
// platform row and the chamber rows are gated by needs(), and row 0 alone gets a second label
// through one().
std::vector<SliceCfgRowDef> printer() {
    // The control-module choice has a null key, so no setting is written for it. The four
    // rangeList rows test it through the name kCfgControlModule, one value each. For example,
    // picking SetPlatform (2) leaves layerPlatTemps as the only list whose validIf condition
    // holds, and picking SetRightExtruder (0) leaves layerExtruderTemps0.
    std::vector<SliceCfgRowDef> rows = {
        number("extruderTemp0", T::SetRightExtruderTemperature, 1, 0, kCelsius)
            .one(T::SetExtruderTemperature)
            .tipOf(T::TipExtruderTemperature),
        number("extruderTemp1", T::SetLeftExtruderTemperature, 1, 0, kCelsius)
            .tipOf(T::TipExtruderTemperature)
            .needs(NeedTwoExtruders),
        number("platformTemp", T::SetPlatformTemperature, 1, 0, kCelsius)
            .tipOf(T::TipPlatformTemperature)
            .needs(NeedPlatform),
        number("chamberTemp", T::SetChamberTemperature, 1, 0, kCelsius).needs(NeedChamber),
        number("chamberPreheatTime", T::SetChamberPreheatTime, 1, 0, "min")
            .tipOf(T::TipChamberPreheatTime)
            .needs(NeedChamber),
        check("layerTempsEnable", T::SetTemperatureControlList).tipOf(T::TipTemperatureControlList),
        intChoice(nullptr, T::SetControlModule,
                  {{T::SetRightExtruder, 0},
                   {T::SetLeftExtruder, 1},
                   {T::SetPlatform, 2},
                   {T::SetChamber, 3}})
            .tipOf(T::TipControlModule)
            .unmarked()
            .named(kCfgControlModule),
        rangeList("layerExtruderTemps0", T::SetTemperature, 200, 0, kCelsius, 0, 10000,
                  ProfileBound::ExtruderTemp)
            .validIf({{kCfgControlModule, {0}}}),
        rangeList("layerExtruderTemps1", T::SetTemperature, 200, 0, kCelsius, 0, 10000,
                  ProfileBound::ExtruderTemp)
            .validIf({{kCfgControlModule, {1}}}),
        rangeList("layerPlatTemps", T::SetTemperature, 50, 0, kCelsius, 0, 10000,
                  ProfileBound::PlatformTemp)
            .validIf({{kCfgControlModule, {2}}}),
        rangeList("layerChamberTemps", T::SetTemperature, 30, 0, kCelsius, 0, 10000,
                  ProfileBound::ChamberTemp)
            .validIf({{kCfgControlModule, {3}}}),
    };
    // Every label of the Printer page takes the wide limit.
    for (SliceCfgRowDef& row : rows) {
        // This runs after the whole list is built, so it overrides any wrap a builder set. The
        // Shells and Supports pages set Wide per row with wraps() instead.
        row.wrap = CfgWrap::Wide;
    }
    return rows;
}

// Rows come in sections, each opened by title(). Where a title is given needs(NeedAcceleration) or
// needs(NeedTwoExtruders), it carries the same requirement as the rows under it, so the section
// heading and its rows share one gate.
std::vector<SliceCfgRowDef> general() {
    // Every overhang speed row shares the same 10, 0 and mm/s arguments; only the key and label
    // differ.
    auto overhang = [](const char* key, TextId label) { return number(key, label, 10, 0, "mm/s"); };
    // Each acceleration row uses the mm/s² unit and carries NeedAcceleration, matching the
    // Acceleration title.
    auto acceleration = [](const char* key, TextId label) {
        return number(key, label, 100, 0, kAcceleration).needs(NeedAcceleration);
    };
    // The variable layer-height point list is not made by a builder call here, so its fields are
    // set one by one.
    SliceCfgRowDef layerHeights;
    layerHeights.key = "layerLHeights";
    layerHeights.ctrl = CfgCtrl::PointList;
    layerHeights.label = T::SetVariableLayerHeight;
    layerHeights.place = CfgPlace::LabelledList;
    layerHeights.listHeader = T::SetPercent;
    layerHeights.listValue = 100;
    layerHeights.decimals = 0;
    layerHeights.unit = "%";
    layerHeights.listLow = 10;
    layerHeights.listHigh = 100;
    // Names the layerHeight key, which matches the % unit and the SetPercent header. listLow and
    // listHigh set the list's limits at 10 and 100.
    layerHeights.listPercentOf = "layerHeight";
    // The condition goes in the when field rather than through validIf. It holds only while
    // layerLHeightsEnable is 1, which is the SetVariableLayerHeight item of the mode choice;
    // choosing SetFixedLayerHeight (0) makes it fail.
    layerHeights.when = {{"layerLHeightsEnable", {1}}};
    // In the retraction rows, the suffix-0 group gives each row an alternate label through one()
    // and has no requirement. The suffix-1 group and both E groups of the switch-extruder section
    // all need two extruders, and so does the switch-extruder title.
    return {
        title(T::SetLayerHeight),
        boolChoice("layerLHeightsEnable", T::SetLayerHeightMode,
                   {{T::SetFixedLayerHeight, 0}, {T::SetVariableLayerHeight, 1}}),
        number("layerHeight", T::SetLayerHeight, 0.01, 2, "mm").tipOf(T::TipLayerHeight),
        number("firstLayerHeight", T::SetFirstLayerHeight, 0.01, 2, "mm")
            .tipOf(T::TipFirstLayerHeight),
        layerHeights,
        title(T::SetSpeed),
        number("baseSpeed", T::SetBasePrintSpeed, 10, 0, "mm/s").tipOf(T::TipBasePrintSpeed),
        number("travelSpeed", T::SetTravelSpeed, 10, 0, "mm/s").tipOf(T::TipTravelSpeed),
        number("minSpeed", T::SetMinimumSpeed, 1, 0, "mm/s").tipOf(T::TipMinimumSpeed),
        number("firstLayerMaxSpeed", T::SetFirstLayerMaximumSpeed, 5, 0, "mm/s")
            .tipOf(T::TipFirstLayerMaximumSpeed),
        number("firstLayerMaxTravelSpeed", T::SetFirstLayerMaximumTravelSpeed, 10, 0, "mm/s")
            .tipOf(T::TipFirstLayerMaximumTravelSpeed),
        number("firstFewLayerCnt", T::SetSlowDownFirstFewLayers, 1, 0, "")
            .tipOf(T::TipSlowDownFirstFewLayers),
        number("firstFewLayerMaxSpeed", T::SetFirstFewLayersMaxSpeed, 5, 0, "mm/s"),
        title(T::SetSlowDownForOverhangs),
        yesNo("overhangSpeedEnable", T::SetEnableSlowDownForOverhangs)
            .tipOf(T::TipSlowDownForOverhangs),
        overhang("overhangSpeedShell75", T::SetMaximumSpeedWhenOverhang75),
        overhang("overhangSpeedShell50", T::SetMaximumSpeedWhenOverhang50),
        overhang("overhangSpeedShell25", T::SetMaximumSpeedWhenOverhang25),
        overhang("overhangSpeedShell10", T::SetMaximumSpeedWhenOverhang10),
        overhang("overhangSpeedInfill", T::SetMaximumSpeedWhenEnableOverhangInfill),
        title(T::SetAcceleration).needs(NeedAcceleration),
        acceleration("accelerationGeneral", T::SetDefaultAcceleration),
        acceleration("accelerationOuterShell", T::SetExteriorShellAcceleration),
        acceleration("accelerationInnerShell", T::SetInteriorShellAcceleration),
        acceleration("accelerationSolidInfill", T::SetSolidInfillAcceleration),
        acceleration("accelerationSparseInfill", T::SetSparseInfillAcceleration),
        acceleration("accelerationTravel", T::SetTravelAcceleration),
        title(T::SetRetraction),
        number("retractLen0", T::SetRightExtruderLength, 0.1, 1, "mm").one(T::SetRetractionLength),
        number("retractInSpeed0", T::SetRightRetractSpeed, 5, 0, "mm/s").one(T::SetRetractSpeed),
        number("retractOutSpeed0", T::SetRightExtrudeSpeed, 5, 0, "mm/s").one(T::SetExtrudeSpeed),
        number("retractOverExtrudeLen0", T::SetRightExtraRestartLength, 0.1, 1, "mm")
            .one(T::SetExtraRestartLength),
        number("retractLen1", T::SetLeftExtruderLength, 0.1, 1, "mm").needs(NeedTwoExtruders),
        number("retractInSpeed1", T::SetLeftRetractSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOutSpeed1", T::SetLeftExtrudeSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOverExtrudeLen1", T::SetLeftExtraRestartLength, 0.1, 1, "mm")
            .needs(NeedTwoExtruders),
        yesNo("retractCrossOutlineOnly", T::SetOnlyRetractWhenCrossingOutline)
            .tipOf(T::TipOnlyRetractWhenCrossingOutline)
            .needs(NeedCrossRetract),
        title(T::SetRetractionWhileSwitchExtruder).needs(NeedTwoExtruders),
        number("retractLenE0", T::SetRightExtruderLength, 0.1, 1, "mm").needs(NeedTwoExtruders),
        number("retractInSpeedE0", T::SetRightRetractSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOutSpeedE0", T::SetRightExtrudeSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOverExtrudeLenE0", T::SetRightExtraRestartLength, 0.1, 1, "mm")
            .needs(NeedTwoExtruders),
        number("retractLenE1", T::SetLeftExtruderLength, 0.1, 1, "mm").needs(NeedTwoExtruders),
        number("retractInSpeedE1", T::SetLeftRetractSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOutSpeedE1", T::SetLeftExtrudeSpeed, 5, 0, "mm/s").needs(NeedTwoExtruders),
        number("retractOverExtrudeLenE1", T::SetLeftExtraRestartLength, 0.1, 1, "mm")
            .needs(NeedTwoExtruders),
    };
}

} // namespace cfgtables
