/*
 * Edits (first layer, last layer, value) range lists on the shared value-list base. The list stays
 * sorted by first layer, and the table shows two layer columns before the value, each with a
 * header text and a tooltip.
 */
#include "src/ui/slice/SliceRangeCfgWgt.h"

#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgListOps.h"
#include "src/ui/slice/SliceCfgTblWgt.h"

SliceRangeCfgWgt::SliceRangeCfgWgt(QWidget* host) : SliceValueCfgWgt(host, 2) {
    m_dlg = new AddSliceRangeCfgDlg(host);
    setupValueList(m_dlg);
}

void SliceRangeCfgWgt::setCfg(const SliceRangeCfgs& cfgs) {
    SliceRangeCfgs sorted = cfgs;
    slicecfglist::sortByLayer(sorted);
    // The copy is sorted before the comparison, so a list loaded in another order still counts as
    // equal. For example, {[5,9],[1,3]} against a current {[1,3],[5,9]} returns early, with no
    // rebuild and no signal.
    if (SliceProfile::isEqualRangeCfgs(sorted, m_cfgs)) {
        return;
    }
    m_cfgs = std::move(sorted);
    updateItems();
    emit itemCountChanged();
}

// Forwards to the base's moveAddDlgTo.
void SliceRangeCfgWgt::setSliceDlg(QWidget* host) {
    moveAddDlgTo(host);
}

bool SliceRangeCfgWgt::addEntry() {
    if (m_dlg->exec(m_cfgs) != QDialog::Accepted) {
        return false;
    }
    SliceRangeCfg entry;
    // The dialog fills in the first layer, the last layer and the value of the new range.
    m_dlg->getCfg(entry.first, entry.last, entry.value);
    slicecfglist::insertByLayer(m_cfgs, entry);
    return true;
}

void SliceRangeCfgWgt::removeEntries(const std::vector<bool>& marked) {
    slicecfglist::removeMarked(m_cfgs, marked);
}

QStringList SliceRangeCfgWgt::rowTexts(int row) const {
    const SliceRangeCfg& entry = m_cfgs[std::size_t(row)];
    return {QString::number(entry.first), QString::number(entry.last), valueText(entry.value)};
}

void SliceRangeCfgWgt::translate() {
    SliceCfgTblWgt* table = cfgTable();
    table->setValueHeaderText(0, TextMgr::get(TextId::SetStartLayer));
    // Columns 0 and 1 are the start layer and the end layer; each gets its own tooltip.
    table->horizontalHeaderItem(0)->setToolTip(TextMgr::get(TextId::TipTempControlStartLayer));
    table->setValueHeaderText(1, TextMgr::get(TextId::SetEndLayer));
    table->horizontalHeaderItem(1)->setToolTip(TextMgr::get(TextId::TipTempControlEndLayer));
}
