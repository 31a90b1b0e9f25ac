/*
 * Edits a (layer, value) point list on the shared value-list base. The constructor makes the add
 * dialog and hands it to setupValueList. setCfg takes a sorted copy, addEntry inserts what the
 * dialog returns, and rowTexts and translate fill the table's layer column and its header.
 */
#include "src/ui/slice/SlicePointCfgWgt.h"

#include "src/back/TextMgr.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgListOps.h"
#include "src/ui/slice/SliceCfgTblWgt.h"

SlicePointCfgWgt::SlicePointCfgWgt(QWidget* host) : SliceValueCfgWgt(host, 1) {
    m_dlg = new AddSlicePointCfgDlg(host);
    setupValueList(m_dlg);
}

// No comparison with the current list, so the table is rebuilt and itemCountChanged is emitted on
// every call.
void SlicePointCfgWgt::setCfg(const LayerIdxValues& cfgs) {
    m_cfgs = cfgs;
    slicecfglist::sortByLayer(m_cfgs);
    updateItems();
    emit itemCountChanged();
}

bool SlicePointCfgWgt::addEntry() {
    // The dialog is given the current list; a rejected dialog leaves the list unchanged.
    if (m_dlg->exec(m_cfgs) != QDialog::Accepted) {
        return false;
    }
    std::pair<int, float> entry;
    m_dlg->getCfg(entry.first, entry.second);
    slicecfglist::insertByLayer(m_cfgs, entry);
    return true;
}

void SlicePointCfgWgt::removeEntries(const std::vector<bool>& marked) {
    slicecfglist::removeMarked(m_cfgs, marked);
}

QStringList SlicePointCfgWgt::rowTexts(int row) const {
    // Table rows map one to one onto m_cfgs in layer order.
    const auto& entry = m_cfgs[std::size_t(row)];
    return {QString::number(entry.first), valueText(entry.second)};
}

void SlicePointCfgWgt::translate() {
    cfgTable()->setValueHeaderText(0, TextMgr::get(TextId::SetLayer));
}
