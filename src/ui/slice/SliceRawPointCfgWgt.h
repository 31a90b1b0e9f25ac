#pragma once

#include "src/back/SliceRangeCfg.h"
#include "src/ui/slice/SliceCfgListWgt.h"

class AddSliceRawPointCfgDlg;

// Editor of a list of bare layer numbers (pause layers), shown as a grid of
// three columns filled row by row, in ascending order, each layer once.
class SliceRawPointCfgWgt : public SliceCfgListWgt {
    Q_OBJECT

public:
    explicit SliceRawPointCfgWgt(QWidget* host = nullptr);

    void getCfg(LayerIdxs& cfgs) const { cfgs = m_cfgs; }
    // Takes the list in ascending order, rebuilds the grid and signals, also
    // when the list is the same.
    void setCfg(const LayerIdxs& cfgs);

    AddSliceRawPointCfgDlg* rawDialog() const { return m_dlg; }

public slots:
    void updateItems() override;
    void onFontSizeChanged(int size);

protected:
    bool addEntry() override;
    int entryCount() const override { return int(m_cfgs.size()); }
    int entryOfCell(int row, int column) const override;
    void removeEntries(const std::vector<bool>& marked) override;
    void clearEntries() override { m_cfgs.clear(); }

private:
    LayerIdxs m_cfgs;
    QTableWidget* m_grid = nullptr;
    AddSliceRawPointCfgDlg* m_dlg = nullptr;
};
