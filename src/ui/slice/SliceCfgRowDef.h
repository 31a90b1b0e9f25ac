#pragma once

#include "src/back/SliceProfileKeys.h"
#include "src/back/TextId.h"

#include <utility>
#include <vector>

struct DatMachine;

// One row of an expert settings page, as data: the pages are tables of these
// and one builder makes every page's widgets from them (SliceCfgPage).
// A keyed row's range and percent conversion come from the profile key table
// (its kind and bounds), so each key has one range in the program.

enum class CfgCtrl : unsigned char {
    Title,     // a section title without a control
    Number,    // QDoubleSpinBox
    Choice,    // ComboBox with bool or int item data
    Check,     // QCheckBox without text
    RangeList, // SliceRangeCfgWgt
    PointList, // SlicePointCfgWgt
    LayerList, // SliceRawPointCfgWgt
    Spacer,    // an empty widget of 8 px in the indent column
};

// What a display row shows of the machine record.
enum class CfgShows : unsigned char { Nothing, MarginX0, MarginY0, MarginX1, MarginY1, Gantry };

// The machine record's flags a row needs, all of them, to be in force.
enum CfgNeed : unsigned {
    NeedNothing = 0,
    NeedTwoExtruders = 1u << 0,
    NeedPlatform = 1u << 1,
    NeedChamber = 1u << 2,
    NeedAcceleration = 1u << 3,
    NeedCrossRetract = 1u << 4,
    NeedRightFanMode = 1u << 5,
    NeedRightFanSpeed = 1u << 6,
    NeedLeftFan = 1u << 7,
    NeedBackFan = 1u << 8,
    NeedAuxFan = 1u << 9,
    NeedIdleCooling = 1u << 10,
    NeedLinearAdvance = 1u << 11,
    NeedPause = 1u << 12,      // shown or hidden only, never disabled
    NeedSequential = 1u << 13, // shown or hidden only, never disabled
};

// The CfgNeed flags a machine record has.
unsigned cfgMachineFlags(const DatMachine& machine);
// Whether `machine` has every flag of `need`.
bool cfgMachineMeets(const DatMachine& machine, unsigned need);

// Which width limit wraps the row's label.
enum class CfgWrap : unsigned char { Wide, Narrow, None };

enum class CfgPlace : unsigned char {
    Plain,           // label, mark, control in one grid row
    ListOwnRow,      // a list in a grid row of its own, no label
    LabelledList,    // a list beside its label, the label at the top
    TitleWithControl // the label is a section title; the control stands beside it
};

struct CfgItem {
    TextId text;
    int value;
    TextId tip{}; // an item's own tooltip where `hasTip`
    bool hasTip = false;
};

// One term of a row's condition: the current item data of the choice named
// `on` (a key, or the name of a choice without key) is among `values`, or,
// with `except`, is not.
struct CfgWhen {
    const char* on = nullptr;
    std::vector<int> values;
    bool except = false;
};

struct SliceCfgRowDef {
    const char* key = nullptr; // null: a section title without a setting
    // Names a choice without key that other rows' conditions read.
    const char* name = nullptr;
    // The row is in force only while every term holds (and the machine has
    // what `need` asks); an empty list: always.
    std::vector<CfgWhen> when;
    // Whether the page fits itself again after the condition switched the row.
    bool refits = true;
    CfgCtrl ctrl = CfgCtrl::Number;
    TextId label{};
    TextId labelOne{}; // the wording on a machine with one extruder
    bool hasLabelOne = false;
    unsigned labelFlag = NeedTwoExtruders; // without it the one-extruder wording
    const char* plainOne = nullptr;        // an untranslated one-extruder wording
    TextId tip{};
    bool hasTip = false;
    const char* tipArg = nullptr; // fills the tooltip's %1
    bool tipOnControlOnly = false;
    double step = 1;
    int decimals = 2;
    const char* unit = "";
    unsigned need = NeedNothing;
    bool marked = false;
    CfgWrap wrap = CfgWrap::Narrow;
    CfgPlace place = CfgPlace::Plain;
    bool boolItems = false;
    // The upper end of a machine-bounded range before a machine is applied.
    float highBeforeMachine = 10000;
    // A number shown without a key (always disabled): its own range.
    bool display = false;
    float low = 0;
    float high = 10000;
    CfgShows shows = CfgShows::Nothing;
    std::vector<CfgItem> items;
    // Lists: value header, the add dialog's value, decimals and unit, and the
    // value range (its upper end from the machine where `listBound` says).
    TextId listHeader{};
    double listValue = 0;
    float listLow = 0;
    float listHigh = 10000;
    ProfileBound listBound = ProfileBound::Fixed;
    // A list whose values are per cent of this key's value: its lower end
    // rises so that no value it takes lies below the key's own least (see
    // cfgListLow).
    const char* listPercentOf = nullptr;

    SliceCfgRowDef& one(TextId text) {
        labelOne = text;
        hasLabelOne = true;
        return *this;
    }
    SliceCfgRowDef& beforeMachine(float high) {
        highBeforeMachine = high;
        return *this;
    }
    SliceCfgRowDef& oneText(const char* text) {
        plainOne = text;
        return *this;
    }
    SliceCfgRowDef& tipOf(TextId text, bool controlOnly = false) {
        tip = text;
        hasTip = true;
        tipOnControlOnly = controlOnly;
        return *this;
    }
    SliceCfgRowDef& tipWith(const char* arg) {
        tipArg = arg;
        return *this;
    }
    SliceCfgRowDef& needs(unsigned flags) {
        need = flags;
        return *this;
    }
    SliceCfgRowDef& wraps(CfgWrap w) {
        wrap = w;
        return *this;
    }
    SliceCfgRowDef& oneWithout(TextId text, unsigned flag) {
        one(text);
        labelFlag = flag;
        return *this;
    }
    SliceCfgRowDef& withMark() {
        marked = true;
        return *this;
    }
    SliceCfgRowDef& showing(CfgShows what) {
        shows = what;
        return *this;
    }
    SliceCfgRowDef& unmarked() {
        marked = false;
        return *this;
    }
    SliceCfgRowDef& named(const char* n) {
        name = n;
        return *this;
    }
    SliceCfgRowDef& validIf(std::vector<CfgWhen> terms, bool refit = true) {
        when = std::move(terms);
        refits = refit;
        return *this;
    }
    SliceCfgRowDef& at(CfgPlace p) {
        place = p;
        return *this;
    }
};

// The names of the two choices without key that conditions read.
inline constexpr const char* kCfgControlModule = "controlModule";
inline constexpr const char* kCfgSupportsType = "supportsType";

// Row makers, so that a page's table reads row by row.
namespace cfgrow {

SliceCfgRowDef title(TextId label);
SliceCfgRowDef number(const char* key, TextId label, double step, int decimals, const char* unit);
SliceCfgRowDef yesNo(const char* key, TextId label);
SliceCfgRowDef boolChoice(const char* key, TextId label, std::vector<CfgItem> items);
SliceCfgRowDef intChoice(const char* key, TextId label, std::vector<CfgItem> items);
SliceCfgRowDef check(const char* key, TextId label);
// A number without key, always disabled, unmarked.
SliceCfgRowDef display(TextId label, float low, float high, int decimals, const char* unit);
// An unmarked range list in a row of its own.
SliceCfgRowDef rangeList(const char* key, TextId header, double value, int decimals,
                         const char* unit, float low, float high,
                         ProfileBound bound = ProfileBound::Fixed);

} // namespace cfgrow

// The pages' tables, in page order.
enum class CfgPage {
    Printer,
    General,
    Shells,
    Infill,
    Supports,
    Raft,
    Additions,
    Cooling,
    Advanced,
    Others
};
constexpr int kCfgPageCount = 10;
// The rows of a page whose table this build has; empty for the others.
const std::vector<SliceCfgRowDef>& sliceCfgRows(CfgPage page);

// The lower end of a list's value range while the key its values are per
// cent of (`listPercentOf`) holds `base`: `listLow`, raised to the whole
// per cent that keeps the value at or above the key's least. Without such a
// key, or with a base of 0 or less, `listLow`.
float cfgListLow(const SliceCfgRowDef& def, float base);
