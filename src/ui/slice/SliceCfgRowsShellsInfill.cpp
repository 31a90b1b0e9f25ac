/*
 * Builds the row tables of the Shells and Infill pages as vectors of SliceCfgRowDef from the
 * cfgrow builders, with rows in section order and each section opened by a title() row. Several
 * rows depend on choices on the same page through validIf, keyed by the choice's setting key: the
 * start-point optimisation row reads shellPrintOrder and shellStartPosMode, and the infill angle
 * rows read fillPattern. Choice values do not follow display order, so conditions must use the
 * numbers given in the item lists, not the items' positions.
 */
#include "src/ui/slice/SliceCfgRowTables.h"

// The Shells and Infill pages.

namespace cfgtables {

using namespace cfgrow;
using T = TextId;

// The Thickness section includes a display row with no key, followed by the keyed shell count and
// overlap rows.
std::vector<SliceCfgRowDef> shells() {
    // Built apart so that at() and wraps() can place it as a title-style row with the wide label
    // limit. It is inserted after the Speed rows. Its value 2 (SetAntiOverrushDeceleration) is
    // what shellAlterableStartPos tests.
    SliceCfgRowDef printOrder = intChoice("shellPrintOrder", T::SetShellPrintOrder,
                                          {{T::SetFromInnerToOuter, 0},
                                           {T::SetFromOuterToInner, 1},
                                           {T::SetAntiOverrushDeceleration, 2}})
                                    .at(CfgPlace::TitleWithControl)
                                    .wraps(CfgWrap::Wide);
    // The start-point mode lists values 1, 2 and 0 in that order, so the random option (0) shows
    // last; each item carries its own tip and a true flag. Only the right-extruder coordinates get
    // a short X or Y text through oneText(), and the left pair needs two extruders.
    // shellAlterableStartPos joins two conditions: print order 2, and a start-point mode test on 0
    // carrying the true flag. It also passes false as the second argument of validIf.
    return {
        title(T::SetThickness),
        number("shellCnt", T::SetShellCount, 1, 0, "").tipOf(T::TipPerimeterShells),
        display(T::SupShellThickness, 0, 1000, 2, "mm"),
        number("shellMaxOverlapRatio", T::SetOverlapPerimeter, 5, 0, "%")
            .tipOf(T::TipOverlapPerimeter),
        title(T::SetSpeed),
        number("shellOuterSpeedRatio", T::SetExteriorSpeed, 5, 0, "%").tipOf(T::TipExteriorSpeed),
        number("shellOuterMaxSpeed", T::SetExteriorMaximumSpeed, 5, 0, "mm/s")
            .tipOf(T::TipExteriorMaximumSpeed)
            .beforeMachine(80),
        number("shellVisibleInnerSpeedRatio", T::SetVisibleInteriorSpeed, 5, 0, "%")
            .tipOf(T::TipVisibleInteriorSpeed),
        number("shellVisibleInnerMaxSpeed", T::SetVisibleInteriorMaxSpeed, 5, 0, "mm/s"),
        number("shellInvisibleInnerSpeedRatio", T::SetInvisibleInteriorSpeed, 5, 0, "%")
            .tipOf(T::TipInvisibleInteriorSpeed),
        number("shellInvisibleInnerMaxSpeed", T::SetInvisibleInteriorMaxSpeed, 5, 0, "mm/s"),
        printOrder,
        title(T::SetStartPoints),
        intChoice("shellStartPosMode", T::DlgMode,
                  {{T::SetClosestToSpecificLocation, 1, T::TipStartPointSpecificLocation, true},
                   {T::SetInnerRecessPoint, 2, T::TipStartPointInnerRecess, true},
                   {T::SetUseRandomStartPoints, 0, T::TipStartPointRandom, true}})
            .tipOf(T::TipStartPoints),
        number("shellStartPosClosestX0", T::SetRightExtruderX, 10, 1, "mm")
            .oneText("X")
            .tipOf(T::TipStartPointX),
        number("shellStartPosClosestY0", T::SetRightExtruderY, 10, 1, "mm")
            .oneText("Y")
            .tipOf(T::TipStartPointY),
        number("shellStartPosClosestX1", T::SetLeftExtruderX, 10, 1, "mm")
            .tipOf(T::TipStartPointX)
            .needs(NeedTwoExtruders),
        number("shellStartPosClosestY1", T::SetLeftExtruderY, 10, 1, "mm")
            .tipOf(T::TipStartPointY)
            .needs(NeedTwoExtruders),
        yesNo("shellAlterableStartPos", T::SetPermitOptimizeStartPoints)
            .tipOf(T::TipPermitOptimizeStartPoints)
            .validIf({{"shellPrintOrder", {2}}, {"shellStartPosMode", {0}, true}}, false),
        title(T::SetStartPointAcceleration),
        yesNo("shellStartAccEnable", T::SetEnableStartPointAcceleration),
        number("shellStartAccDist", T::SetStartPointAccelerationDistance, 5, 1, "mm"),
    };
}

// fillPattern values differ from display order; for example, Grid shows second but holds 4. As a
// result, fillStartAngle applies to Line, Triangle and Grid (0, 2, 4), and fillCrossAngle to Line
// (0) alone, so adding a pattern means checking both value lists. fillLayerDensitys is a per-layer
// list given no ProfileBound, unlike the Printer temperature lists. The three small-area number
// rows share a single tip.
std::vector<SliceCfgRowDef> infill() {
    return {
        title(T::SetGeneral),
        number("fillTopSolidCnt", T::SetTopSolidLayers, 1, 0, "").tipOf(T::TipTopSolidLayers),
        number("fillBottomSolidCnt", T::SetBottomSolidLayers, 1, 0, "")
            .tipOf(T::TipBottomSolidLayers),
        number("fillDensity", T::SetFillDensity, 5, 0, "%").tipOf(T::TipFillDensity),
        intChoice("fillPattern", T::SetFillPattern,
                  {{T::SetLine, 0},
                   {T::SetGrid, 4},
                   {T::SetHexagon, 1},
                   {T::SetTriangle, 2},
                   {T::Set3DInfill, 3}})
            .tipOf(T::TipFillPattern),
        number("fillStartAngle", T::SetStartAngle, 5, 0, kDegree)
            .tipOf(T::TipStartAngle)
            .validIf({{"fillPattern", {0, 2, 4}}}),
        number("fillCrossAngle", T::SetCrossAngle, 5, 0, kDegree)
            .tipOf(T::TipCrossAngle)
            .validIf({{"fillPattern", {0}}}),
        number("fillOverlapShellRatio", T::SetOverlapPerimeter, 5, 0, "%")
            .tipOf(T::TipInfillOverlap),
        yesNo("vaseMode", T::SetVaseMode).tipOf(T::TipVaseMode),
        title(T::SetSpeed),
        number("fillSolidSpeedRatio", T::SetSolidSpeed, 5, 0, "%").tipOf(T::TipSolidSpeed),
        number("fillSoildOnSparseSpeedRatio", T::SetFirstTopSolidLayerSpeed, 5, 0, "%"),
        number("fillSparseSpeedRatio", T::SetSparseSpeed, 5, 0, "%").tipOf(T::TipSparseSpeed),
        title(T::SetCombineInfill),
        number("fillSolidCombineCnt", T::SetMaximumSolidCombine, 1, 0, "")
            .tipOf(T::TipMaximumSolidCombine),
        number("fillSparseCombineCnt", T::SetMaximumSparseCombine, 1, 0, "")
            .tipOf(T::TipMaximumSparseCombine),
        number("fillMinCombineLayerArea", T::SetCombineAreaThreshold, 10, 0, "mm^2")
            .tipOf(T::TipCombineAreaThreshold),
        title(T::SetStrengthInfill),
        number("fillInsideSolidInterval", T::SetIntervalLayers, 10, 0, "")
            .tipOf(T::TipStrengthInfillInterval),
        number("fillInsideSolidCnt", T::SetSolidLayers, 1, 0, "")
            .tipOf(T::TipStrengthInfillSolidLayers),
        check("fillLayerDensityEnable", T::SetInfillDensityControl)
            .tipOf(T::TipInfillDensityControl),
        rangeList("fillLayerDensitys", T::SetDensity, 20, 0, "%", 0, 100),
        title(T::SetSmallAreaFillingReinforcement),
        yesNo("fillSmallAreaEnable", T::SetEnableSmallAreaFillingReinforcement),
        number("fillSmallAreaThreashold", T::SetSmallAreaFillingReinforcementThreshold, 5, 0,
               "mm^2")
            .tipOf(T::TipSmallAreaFillingReinforcement),
        number("fillSmallAreaWidth", T::SetSmallAreaFillingReinforcementWidth, 5, 0, "mm")
            .tipOf(T::TipSmallAreaFillingReinforcement),
        number("fillSmallAreaDensity", T::SetSmallAreaFillingReinforcementDensity, 5, 0, "%")
            .tipOf(T::TipSmallAreaFillingReinforcement),
    };
}

} // namespace cfgtables
