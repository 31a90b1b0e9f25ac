#pragma once

#include "src/back/SliceRangeCfg.h"
#include "src/ui/slice/SliceCfgListWgt.h"

class AddSlicePointCfgDlg;

// Editor of a per-layer point list (layer, value), kept in order of layer,
// each layer at most once.
class SlicePointCfgWgt : public SliceValueCfgWgt {
    Q_OBJECT

public:
    explicit SlicePointCfgWgt(QWidget* host = nullptr);

    void getCfg(LayerIdxValues& cfgs) const { cfgs = m_cfgs; }
    // Takes the list in order of layer, rebuilds the table and signals, also
    // when the list is the same.
    void setCfg(const LayerIdxValues& cfgs);

    AddSlicePointCfgDlg* pointDialog() const { return m_dlg; }

protected:
    bool addEntry() override;
    int entryCount() const override { return int(m_cfgs.size()); }
    void removeEntries(const std::vector<bool>& marked) override;
    void clearEntries() override { m_cfgs.clear(); }
    QStringList rowTexts(int row) const override;
    void translate() override;

private:
    LayerIdxValues m_cfgs;
    AddSlicePointCfgDlg* m_dlg = nullptr;
};
