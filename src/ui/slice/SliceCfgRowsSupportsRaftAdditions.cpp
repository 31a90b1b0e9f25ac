/*
 * Builds the row tables of the Supports, Raft and Additions pages as vectors of SliceCfgRowDef.
 * supports() opens with a keyless type choice and filters every other row through one of four
 * shared condition sets on that choice. Because of this, a linear row and a treelike row never
 * have their conditions met together. raft() and additions() are plain sectioned lists, and their
 * two extruder choices share one item list from extruderItems(). In additions(), the brim
 * contact-area row depends on brimMode through validIf.
 */
#include "src/ui/slice/SliceCfgRowTables.h"

// The Supports, Raft and Additions pages.

namespace cfgtables {

using namespace cfgrow;
using T = TextId;

// Linear is listed first but holds 1, and treelike holds 0. The condition sets below therefore
// test {1} for linear rows and {0} for treelike rows.
std::vector<SliceCfgRowDef> supports() {
    // Chooses which family of rows shows; no setting, no mark.
    SliceCfgRowDef type =
        intChoice(nullptr, T::SupSupportsType, {{T::SupLinear, 1}, {T::SupTreelike, 0}})
            .at(CfgPlace::TitleWithControl)
            .wraps(CfgWrap::Wide)
            .unmarked()
            .named(kCfgSupportsType);
    // line is the base condition. grid and polyline add a supportLinePattern test on top of it, so
    // a path row applies only with linear supports and the matching path shape.
    const std::vector<CfgWhen> line = {{kCfgSupportsType, {1}}};
    // grid differs from polyline only by the true flag on the pattern test. supportLinePattern
    // offers 0 (Polyline) and 1 (Grid), so the flagged test on 0 is the one standing for Grid. For
    // example, pattern 1 brings in supportLinePathDensity, while pattern 0 brings in
    // supportLinePathSpace and supportLineWithOutline.
    const std::vector<CfgWhen> grid = {{kCfgSupportsType, {1}}, {"supportLinePattern", {0}, true}};
    const std::vector<CfgWhen> polyline = {{kCfgSupportsType, {1}}, {"supportLinePattern", {0}}};
    // Tree rows need only the type choice at 0; no pattern test applies to them.
    const std::vector<CfgWhen> tree = {{kCfgSupportsType, {0}}};
    // Each row after the type choice carries exactly one of line, grid, polyline or tree, and a
    // new row given none would not follow the type choice. supportLinePattern itself sits under
    // line, so its value only matters while linear supports are chosen.
    std::vector<SliceCfgRowDef> rows = {
        type,
        number("supportLineSpeedRatio", T::SetSpeed, 5, 0, "%")
            .tipOf(T::TipLinearSupportSpeed)
            .validIf(line),
        number("supportLineShellMaxSpeed", T::SetMaximumShellSpeedAboveTheSupport, 5, 0, "mm/s")
            .validIf(line),
        number("supportLineInfillMaxSpeed", T::SetMaximumInfillSpeedAboveTheSupport, 5, 0, "mm/s")
            .validIf(line),
        number("supportLineSpaceXy", T::SetSpaceToModelXY, 0.05, 2, "mm")
            .tipOf(T::TipSupportSpaceToModelXY)
            .validIf(line),
        number("supportLineSpaceZ", T::SetSpaceToModelZ, 0.05, 2, "mm")
            .tipOf(T::TipSupportSpaceToModelZ)
            .validIf(line),
        number("supportLineSpaceRaft", T::SetSpaceToRaftZ, 0.05, 2, "mm")
            .tipOf(T::TipSupportSpaceToRaftZ)
            .validIf(line),
        intChoice("supportLinePattern", T::SetPathShape, {{T::SetPolyline, 0}, {T::SetGrid, 1}})
            .tipOf(T::TipSupportPathShape)
            .validIf(line),
        number("supportLinePathDensity", T::SetPathDensity, 5, 0, "%")
            .tipOf(T::TipSupportPathDensity)
            .validIf(grid),
        number("supportLinePathSpace", T::SetPathSpace, 0.5, 1, "mm")
            .tipOf(T::TipSupportPathSpace)
            .validIf(polyline),
        number("supportLineThickness", T::SetSupportThickness, 5, 0, "%")
            .tipOf(T::TipSupportThickness)
            .validIf(line),
        number("supportLineTopSolidCnt", T::SetTopSolidLayers, 1, 0, "")
            .tipOf(T::TipSupportTopSolid)
            .validIf(line),
        number("supportLinePathAngle", T::SetPathAngle, 5, 0, kDegree)
            .tipOf(T::TipSupportPathAngle)
            .validIf(line),
        number("supportLineTopSolidDensity", T::SetTopSolidDensity, 5, 0, "%").validIf(line),
        number("supportLineHorzExpansion", T::SetHorizontalExpansion, 1, 1, "mm")
            .tipOf(T::TipSupportHorizontalExpansion)
            .validIf(line),
        yesNo("supportLineWithOutline", T::SetPrintOutline)
            .tipOf(T::TipSupportPrintOutline)
            .validIf(polyline),
        number("supportLineRaftCnt", T::SetRaftLayers, 1, 0, "")
            .tipOf(T::TipSupportBasePlate)
            .validIf(line),
        number("supportLineRaftDensity", T::SetRaftDensity, 5, 0, "%")
            .tipOf(T::TipSupportBaseDensity)
            .validIf(line),
        number("supportTreeSpeedRatio", T::SetSpeed, 5, 0, "%")
            .tipOf(T::TipTreelikeSupportSpeed)
            .validIf(tree),
        number("supportTreeSpaceXy", T::SetSpaceToModelXY, 0.05, 2, "mm")
            .tipOf(T::TipSupportSpaceToModelXY)
            .validIf(tree),
        number("supportTreeShellCnt", T::SetShellCount, 1, 0, "")
            .tipOf(T::TipTreelikeSupportShells)
            .validIf(tree),
        yesNo("supportTreeAutoZHop", T::SetAutoSetupZHop).tipOf(T::TipAutoSetupZHop).validIf(tree),
    };
    return rows;
}

namespace {

// Shared by raft() and additions(). Here 0 is automatic matching, the right extruder is 1 and the
// left is 2. This differs from key suffixes elsewhere, where 0 is right and 1 is left. A fresh
// vector is returned on each call.
std::vector<CfgItem> extruderItems() {
    return {{T::SetAutomatch, 0}, {T::SetRightExtruder, 1}, {T::SetLeftExtruder, 2}};
}

} // namespace

// Rows form the General, Bottom, Middle and Top sections; only the extruder choice needs two
// extruders. The extra tip text that raftTopCnt passes through tipWith writes the Celsius sign
// inline rather than through kCelsius.
std::vector<SliceCfgRowDef> raft() {
    return {
        title(T::SetGeneral),
        yesNo("raftEnable", T::SetEnableRaft).tipOf(T::TipEnableRaft),
        intChoice("raftExtruderType", T::SetSelectExtruder, extruderItems())
            .needs(NeedTwoExtruders),
        number("raftMargin", T::SetMargin, 0.5, 1, "mm").tipOf(T::TipRaftMargin),
        number("raftAboveLift", T::SetSpaceToModelZ, 0.01, 2, "mm").tipOf(T::TipRaftSpaceToModelZ),
        number("raftAboveExtrusionRatio", T::SetAboveRaftExtrusionRatio, 1, 0, "%")
            .tipOf(T::TipAboveRaftExtrusionRatio),
        number("raftAboveMaxSpeed", T::SetAboveRaftMaximumSpeed, 5, 0, "mm/s")
            .tipOf(T::TipAboveRaftMaximumSpeed),
        title(T::SetBottomLayer),
        number("raftBottomHeight", T::SetLayerHeight, 0.01, 2, "mm")
            .tipOf(T::TipRaftBottomLayerHeight),
        number("raftBottomPathWidth", T::SetPathWidth, 0.1, 1, "mm")
            .tipOf(T::TipRaftBottomPathWidth),
        number("raftBottomDensity", T::SetFillDensity, 10, 0, "%").tipOf(T::TipRaftBottomDensity),
        number("raftBottomSpeed", T::SetSpeed, 5, 0, "mm/s").tipOf(T::TipRaftBottomSpeed),
        title(T::SetMiddleLayers),
        number("raftMiddleHeight", T::SetLayerHeight, 0.01, 2, "mm")
            .tipOf(T::TipRaftMiddleThickness),
        number("raftMiddleCnt", T::SetLayersCount, 1, 0, "").tipOf(T::TipRaftMiddleLayers),
        number("raftMiddlePathWidth", T::SetPathWidth, 0.1, 1, "mm"),
        number("raftMiddleDensity", T::SetFillDensity, 10, 0, "%"),
        number("raftMiddleSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipRaftMiddleSpeed),
        title(T::SetTopLayers),
        number("raftTopHeight", T::SetLayerHeight, 0.01, 2, "mm").tipOf(T::TipRaftTopThickness),
        number("raftTopCnt", T::SetLayersCount, 1, 0, "")
            .tipOf(T::TipRaftTopLayers)
            .tipWith("110\u2103"),
        number("raftTopPathWidth", T::SetPathWidth, 0.1, 1, "mm"),
        number("raftTopSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipRaftTopSpeed),
        number("raftTopAngleBetweenModel", T::SetAngleBetweenModel, 5, 0, kDegree),
    };
}

// brimMode is a three-way choice rather than yesNo: 0 fully enables the brim, 1 disables it and 2
// enables it by contact area. Only value 2 makes brimMaxContactArea valid. The wiping-tower
// section holds a single speed row.
std::vector<SliceCfgRowDef> additions() {
    return {
        title(T::SetPreExtrusion),
        yesNo("preExtrudeEnable", T::SetEnablePreExtrusion).tipOf(T::TipEnablePreExtrusion),
        number("preExtrudeMargin", T::SetMargin, 0.5, 1, "mm").tipOf(T::TipPreExtrusionMargin),
        number("preExtrudeLen", T::SetPathLength, 10, 0, "mm").tipOf(T::TipPreExtrusionLength),
        number("preExtrudeSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipPreExtrusionSpeed),
        title(T::SetWall),
        yesNo("wallEnable", T::SetEnableWall).tipOf(T::TipEnableWall),
        number("wallShellCnt", T::SetShellCount, 1, 0, "").tipOf(T::TipWallShells),
        number("wallMargin", T::SetMargin, 0.5, 1, "mm").tipOf(T::TipWallMargin),
        number("wallSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipWallSpeed),
        yesNo("wallGenInner", T::SetGenerateWallInsideHoles),
        title(T::SetBrim),
        intChoice("brimMode", T::SetEnableBrim,
                  {{T::SetFullyEnable, 0}, {T::SetDisable, 1}, {T::SetEnableByContactArea, 2}})
            .tipOf(T::TipEnableBrim),
        number("brimMaxContactArea", T::SetMaxContactArea, 10, 0, "mm^2")
            .tipOf(T::TipBrimMaxContactArea)
            .validIf({{"brimMode", {2}}}),
        intChoice("brimExtruderType", T::SetSelectExtruder, extruderItems())
            .needs(NeedTwoExtruders),
        number("brimMargin", T::SetMargin, 0.5, 1, "mm").tipOf(T::TipBrimWidth),
        number("brimSpaceToModel", T::SetDesiredGapBetweenObject, 0.1, 1, "mm")
            .tipOf(T::TipBrimGap),
        number("brimLayerCnt", T::SetBrimLayers, 1, 0, "").tipOf(T::TipBrimLayers),
        number("brimSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipBrimSpeed),
        yesNo("brimGenInner", T::SetGenerateBrimInsideHoles),
        title(T::SetWipingTower),
        number("primeTowerSpeed", T::SetSpeed, 10, 0, "mm/s").tipOf(T::TipWipingTowerSpeed),
    };
}

} // namespace cfgtables
