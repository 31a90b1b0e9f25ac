/*
 * Turns a machine record into CfgNeed flags, supplies the row makers the page tables are written
 * with, holds each page's table, and works out a list's lower end from a per-cent key. Each maker
 * fills only the fields its row kind uses and leaves the rest at the struct's defaults; the tables
 * then refine rows through the chaining setters. sliceCfgRows builds all ten tables on its first
 * call and afterwards hands out references into that static array.
 */
#include "src/ui/slice/SliceCfgRowDef.h"

#include "src/back/DatMachine.h"
#include "src/ui/slice/SliceCfgRowTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

unsigned cfgMachineFlags(const DatMachine& m) {
    // Each CfgNeed bit is paired with the record field that grants it. A bit missing from this
    // list is never set, so no machine meets a need that asks for it.
    const std::pair<unsigned, bool> flags[] = {
        {NeedTwoExtruders, m.dualExtruder},
        {NeedPlatform, m.heatedPlatform},
        {NeedChamber, m.heatedChamber},
        {NeedAcceleration, m.accelerationCtrl},
        {NeedCrossRetract, m.retractCrossOutlineOnly},
        {NeedRightFanMode, m.coolingFanCtrl},
        {NeedRightFanSpeed, m.fanSpeedCtrl},
        {NeedLeftFan, m.separatedFan},
        {NeedBackFan, m.extraFan},
        {NeedAuxFan, m.auxFan},
        {NeedIdleCooling, m.idleExtruderTemp},
        {NeedLinearAdvance, m.linearAdvance},
        {NeedPause, m.layerPause},
        {NeedSequential, m.seqPrint},
    };
    unsigned has = NeedNothing;
    for (const auto& f : flags) {
        if (f.second) {
            has |= f.first;
        }
    }
    return has;
}

bool cfgMachineMeets(const DatMachine& m, unsigned need) {
    // Every bit of need is required, and NeedNothing is met by any machine. For example,
    // NeedLinearAdvance | NeedTwoExtruders on a one-extruder machine with linear advance leaves
    // only NeedLinearAdvance after the mask, so the result is false.
    return (cfgMachineFlags(m) & need) == need;
}

namespace cfgrow {

SliceCfgRowDef title(TextId label) {
    SliceCfgRowDef row;
    row.ctrl = CfgCtrl::Title;
    row.label = label;
    row.wrap = CfgWrap::Wide;
    return row;
}

SliceCfgRowDef number(const char* key, TextId label, double step, int decimals, const char* unit) {
    SliceCfgRowDef row;
    row.key = key;
    row.label = label;
    row.step = step;
    row.decimals = decimals;
    row.unit = unit;
    // Number is the struct's default ctrl, so only the number's own fields are set. Keyed controls
    // get a mark unless a table calls unmarked().
    row.marked = true;
    return row;
}

SliceCfgRowDef yesNo(const char* key, TextId label) {
    // Yes carries 1 and is listed first; No carries 0.
    return boolChoice(key, label, {{TextId::DlgYes, 1}, {TextId::DlgNo, 0}});
}

SliceCfgRowDef boolChoice(const char* key, TextId label, std::vector<CfgItem> items) {
    // Differs from intChoice only by the boolItems flag; the items still carry ints.
    SliceCfgRowDef row = intChoice(key, label, std::move(items));
    row.boolItems = true;
    return row;
}

SliceCfgRowDef intChoice(const char* key, TextId label, std::vector<CfgItem> items) {
    SliceCfgRowDef row;
    row.key = key;
    row.ctrl = CfgCtrl::Choice;
    row.label = label;
    row.items = std::move(items);
    row.marked = true;
    return row;
}

SliceCfgRowDef check(const char* key, TextId label) {
    SliceCfgRowDef row;
    row.key = key;
    row.ctrl = CfgCtrl::Check;
    row.label = label;
    row.marked = true;
    return row;
}

SliceCfgRowDef display(TextId label, float low, float high, int decimals, const char* unit) {
    SliceCfgRowDef row;
    row.label = label;
    // low and high, not listLow and listHigh, bound this shown number; marked keeps its default of
    // false.
    row.display = true;
    row.low = low;
    row.high = high;
    row.decimals = decimals;
    row.unit = unit;
    return row;
}

SliceCfgRowDef rangeList(const char* key, TextId header, double value, int decimals,
                         const char* unit, float low, float high, ProfileBound bound) {
    SliceCfgRowDef row;
    row.key = key;
    row.ctrl = CfgCtrl::RangeList;
    // marked stays false, so a table calls withMark() where a list needs a mark.
    row.place = CfgPlace::ListOwnRow;
    row.listHeader = header;
    row.listValue = value;
    row.decimals = decimals;
    row.unit = unit;
    row.listLow = low;
    row.listHigh = high;
    row.listBound = bound;
    return row;
}

} // namespace cfgrow

const std::vector<SliceCfgRowDef>& sliceCfgRows(CfgPage page) {
    // A function-local static, built once on the first call. The order must follow CfgPage's
    // enumerators, because the page's int value indexes this array.
    static const std::vector<SliceCfgRowDef> tables[kCfgPageCount] = {
        cfgtables::printer(),  cfgtables::general(), cfgtables::shells(),    cfgtables::infill(),
        cfgtables::supports(), cfgtables::raft(),    cfgtables::additions(), cfgtables::cooling(),
        cfgtables::advanced(), cfgtables::others(),
    };
    return tables[int(page)];
}

float cfgListLow(const SliceCfgRowDef& def, float base) {
    // The key is looked up by name; a name not in the key table gives null and falls back to
    // listLow.
    const SliceProfileKey* of =
        def.listPercentOf ? findSliceProfileKey(QString::fromLatin1(def.listPercentOf)) : nullptr;
    if (!of || base <= 0) {
        return def.listLow;
    }
    // The slack keeps a quotient that is whole but for rounding at that whole.
    const double least = std::ceil(100.0 * double(of->low) / double(base) - 1e-4);
    // Clamped into listLow..listHigh. With a least of 0.1, a base of 0.05 gives 200, which a
    // listHigh of 100 cuts to 100.
    return float(std::min(double(def.listHigh), std::max(double(def.listLow), least)));
}
