#pragma once

#include "src/back/SliceRangeCfg.h"
#include "src/ui/slice/SliceCfgListWgt.h"

class AddSliceRangeCfgDlg;

// Editor of a per-layer range list (first layer, last layer, value), kept in
// order of first layer; its add dialog refuses a range that shares a layer
// with one of the list.
class SliceRangeCfgWgt : public SliceValueCfgWgt {
    Q_OBJECT

public:
    explicit SliceRangeCfgWgt(QWidget* host = nullptr);

    void getCfg(SliceRangeCfgs& cfgs) const { cfgs = m_cfgs; }
    // Takes the list in order of first layer (a profile file may hold it in
    // any order). A list equal to the current one changes nothing and does
    // not signal.
    void setCfg(const SliceRangeCfgs& cfgs);
    // A new host for the add dialog, which keeps its window flags.
    void setSliceDlg(QWidget* host);

    AddSliceRangeCfgDlg* rangeDialog() const { return m_dlg; }

protected:
    bool addEntry() override;
    int entryCount() const override { return int(m_cfgs.size()); }
    void removeEntries(const std::vector<bool>& marked) override;
    void clearEntries() override { m_cfgs.clear(); }
    QStringList rowTexts(int row) const override;
    void translate() override;

private:
    SliceRangeCfgs m_cfgs;
    AddSliceRangeCfgDlg* m_dlg = nullptr;
};
