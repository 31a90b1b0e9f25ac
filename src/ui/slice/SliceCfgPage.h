#pragma once

#include "src/ui/slice/SliceCfgRowDef.h"

#include <QWidget>

#include <vector>

class QFontMetrics;
class QGridLayout;
class QLabel;
class SliceCfgResetBtn;
struct SliceProfile;
struct SliceProfileKey;

// The widgets one table row became. The page owns them (the grid makes it
// their parent); `mark` is null for rows without a reset mark.
struct SliceCfgRow {
    const SliceCfgRowDef* def = nullptr;
    const SliceProfileKey* key = nullptr; // null for titles and unkeyed rows
    QLabel* label = nullptr;
    QWidget* control = nullptr;
    SliceCfgResetBtn* mark = nullptr;
    bool valid = true;
};

// One settings page of the expert slicing dialog, built from its table of
// rows: the grid (label, gap, mark, control; the other pages with an indent
// column that section titles span), the controls set up from the table and
// the profile key table, and the operations that apply a machine record and
// a nozzle size, the texts and the label wrapping to every row.
class SliceCfgPage : public QWidget {
public:
    // `host` is the dialog over which the lists' add dialogs open.
    SliceCfgPage(CfgPage page, QWidget* host);

    CfgPage page() const { return m_page; }
    const std::vector<SliceCfgRow>& rows() const { return m_rows; }
    // The row of a profile key, or null.
    const SliceCfgRow* rowOf(const char* key) const;
    int labelColumn() const { return m_printer ? 0 : 1; }
    int markColumn() const { return m_printer ? 2 : 3; }
    int controlColumn() const { return m_printer ? 3 : 4; }
    QGridLayout* grid() const { return m_grid; }
    // Moves every row `count` grid rows down, making room above the table's
    // rows for the dialog's own (the Printer page's machine and materials).
    void shiftRows(int count);

    // Validity (label and control shown, control enabled, mark valid) and
    // ranges from the machine's flags and maxima and the nozzle size; the
    // label wording for one or two extruders; the "Control Module" items.
    void applyMachine(const DatMachine& machine, float nozzle);
    // The ranges that follow the nozzle size alone.
    void applyNozzle(const DatMachine& machine, float nozzle);
    // Whether the machine applied last has what the row needs.
    bool machineAllows(const SliceCfgRow& row) const {
        return (m_flags & row.def->need) == row.def->need;
    }
    // Switches one row (and its mark) on or off as a unit.
    void setRowValid(const SliceCfgRow& row, bool valid);
    // Shows the profile's value in every keyed row, in table order, through
    // the controls' own setters (no signal blocked): a number box bounds and
    // rounds it, a choice without an item of that value keeps its item.
    // Percent rows show the key's fraction times 100 in single precision.
    void loadProfile(const SliceProfile& profile);
    // Hands a marked row's button the profile's value of its key as its
    // reference, in the unit the row shows.
    static void setMarkReference(const SliceCfgRow& row, const SliceProfile& profile);
    // Writes every keyed row, hidden ones included, into its key.
    void getSliceProfile(SliceProfile& profile) const;
    // Every text of the rows in the current language.
    void translate();
    // Word wrapping of the labels for a font size index (0, 1, 2).
    void updateLblsWordWarp(int fontSize);
    // The marks' fixed size and their column's minimum width.
    void setMarkSize(int size);

protected:
    // A language change sets every text again and wraps the labels anew.
    void changeEvent(QEvent* event) override;
    // Once its layout has settled, the page grows to the height its rows
    // need at its width (see fitHeight).
    bool event(QEvent* event) override;

private:
    void build(QWidget* host);
    QWidget* makeControl(SliceCfgRow& row, QWidget* host);
    void layoutRows();
    void setRange(const SliceCfgRow& row, const DatMachine* machine, float nozzle);
    // A list whose values are per cent of another row's value takes the lower
    // end that row's value allows, now and at each change of it.
    void followListBases();
    float listLow(const SliceCfgRow& row) const;
    // The row a list's values are per cent of, when it has a number field;
    // null otherwise.
    const SliceCfgRow* listBase(const SliceCfgRowDef& def) const;
    void showMachineValue(const SliceCfgRow& row, const DatMachine& machine);
    // The page lies in a scroll area that leaves its size to the page. A
    // hidden page takes the dialog's font size only when it shows, after the
    // dialog sized it: its wrapped labels then need more lines than it has
    // room for, and would be cut without this.
    void fitHeight();

    CfgPage m_page;
    bool m_printer;
    int m_fontSize = 0;     // of the last wrapping
    unsigned m_flags = ~0u; // of the machine applied last; all before any
    QGridLayout* m_grid = nullptr;
    std::vector<SliceCfgRow> m_rows;
};

// The label widths at which a row label (narrow) and a section title or a
// Printer page label (wide) wrap, for a font size index.
int cfgWrapLimit(CfgWrap wrap, int fontSize);

// The width a label needs to draw `text` on one line: the pen's advance or
// the last glyph's ink, whichever reaches further. A label narrower than
// that cuts the text's end.
int cfgTextWidth(const QFontMetrics& metrics, const QString& text);
