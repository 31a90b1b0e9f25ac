#pragma once

#include "src/ui/slice/SliceCfgRowDef.h"

#include <QPointer>

#include <cstring>

#include <utility>
#include <vector>

class QComboBox;
class QWidget;
class SliceCfgPage;
class SliceCfgResetBtn;
struct SliceCfgRow;
struct SliceProfile;

// The ten settings pages of the expert slicing dialog and the map of their
// reset marks. The map is walked in one fixed order, page by page and, on a
// page, with each left/right pair side by side; the references and "Restore
// Defaults" rely on it, so it never follows the controls' addresses.
//
// The pages are made without a parent for the dialog to place; those still
// without one when this goes are deleted with it.
class SliceCfgPages {
public:
    using ResetBtnEntry = std::pair<QWidget*, SliceCfgResetBtn*>;

    explicit SliceCfgPages(QWidget* host);
    ~SliceCfgPages();
    SliceCfgPages(const SliceCfgPages&) = delete;
    SliceCfgPages& operator=(const SliceCfgPages&) = delete;

    SliceCfgPage* page(CfgPage which) const { return m_pages[int(which)]; }
    const std::vector<ResetBtnEntry>& resetBtns() const { return m_resetBtns; }
    // The mark of a control, or null for a control without one.
    SliceCfgResetBtn* resetBtnOf(const QWidget* control) const;

    void applyMachine(const DatMachine& machine, float nozzle);
    void applyNozzle(const DatMachine& machine, float nozzle);
    // The profile in every keyed row and back, page by page in table order
    // (so "Top Solid Layers" is set before "Vase Mode"). Keys without a row
    // (the five voltages) are left alone.
    void loadProfile(const SliceProfile& profile);
    void getSliceProfile(SliceProfile& profile) const;
    // Switches the rows whose condition reads the choice `trigger` (a key or
    // a choice's name; null: every conditioned row) as the choices' current
    // item data say, and fits the pages whose rows it switched. A row the
    // machine lacks stays off.
    void applyRules(const char* trigger);
    // The choice of a key or of a named choice without key, or null.
    QComboBox* choiceNamed(const char* name) const;
    // The row of a key on any page, or null.
    const SliceCfgRow* rowOf(const char* key) const;
    // The built-in profile as every mark's reference, in map order.
    void setMarkReferences(const SliceProfile& profile);
    // Every mark's reset in map order, then the lists without marks emptied.
    void resetAll();
    // Hides every mark (a custom profile or no profile is shown) or lets
    // them show where they differ from their reference.
    void setMarksCustom(bool custom);
    // Marks h x h (h the base widget height) and the labels' wrapping.
    void onFontSizeChanged(int fontSize);

private:
    QPointer<SliceCfgPage> m_pages[kCfgPageCount];
    std::vector<ResetBtnEntry> m_resetBtns;
};
