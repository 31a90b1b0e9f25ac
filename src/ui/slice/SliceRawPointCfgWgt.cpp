/*
 * Shows bare layer numbers as a grid three columns wide, filled row by row. The constructor styles
 * the grid and hides its headers, scroll bars, focus and editing, then registers it with the add
 * dialog through setupList. The grid's size comes entirely from updateItems: the section sizes set
 * by onFontSizeChanged times the row and column counts derived from the entry count. entryOfCell
 * maps a selected cell back to its index in m_cfgs, so removal works on list positions.
 */
#include "src/ui/slice/SliceRawPointCfgWgt.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgListOps.h"
#include "src/ui/slice/SliceCfgSizes.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Width of the grid in cells; updateItems derives the row and column counts from it.
constexpr int kGridColumns = 3;

// Cells draw their own right and bottom lines, and the table draws the top and left lines, which
// together form a full frame. Padding cells are styled as disabled to blend into the background.
const StyleRule kGridSheet[] = {
    {"QTableWidget", "background-color: #fafafa; border-top: 1px solid #dfe2e6; "
                     "border-left: 1px solid #dfe2e6"},
    {"QTableWidget::item", "background-color: white; border-right: 1px solid #dfe2e6; "
                           "border-bottom: 1px solid #dfe2e6"},
    {"QTableWidget::item:hover, QTableWidget::item:selected",
     "background-color: #e4f7f1; color: #333333"},
    {"QTableWidget::item:disabled", "background-color: #fafafa; border: none"},
};

} // namespace

SliceRawPointCfgWgt::SliceRawPointCfgWgt(QWidget* host) : SliceCfgListWgt(host) {
    m_grid = new QTableWidget(this);
    m_grid->setStyleSheet(joinStyleRules(kGridSheet));
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setShowGrid(false);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setMinimumSectionSize(0);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Zero height until updateItems sizes the grid, so an empty list takes no room.
    m_grid->setFixedHeight(0);
    m_dlg = new AddSliceRawPointCfgDlg(host);
    setupList(m_grid, m_dlg);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &SliceRawPointCfgWgt::onFontSizeChanged);
    // Called once here to set the initial section sizes and build the grid.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void SliceRawPointCfgWgt::setCfg(const LayerIdxs& cfgs) {
    m_cfgs = cfgs;
    slicecfglist::sortByLayer(m_cfgs);
    updateItems();
    emit itemCountChanged();
}

bool SliceRawPointCfgWgt::addEntry() {
    if (m_dlg->exec(m_cfgs) != QDialog::Accepted) {
        return false;
    }
    int layer = 0;
    m_dlg->getCfg(layer);
    slicecfglist::insertByLayer(m_cfgs, layer);
    return true;
}

int SliceRawPointCfgWgt::entryOfCell(int row, int column) const {
    // Row-major index: with three columns, cell (1, 2) is entry 5. With fewer than three entries
    // there is one row, and the narrower column count still maps each cell correctly.
    return row * m_grid->columnCount() + column;
}

void SliceRawPointCfgWgt::removeEntries(const std::vector<bool>& marked) {
    slicecfglist::removeMarked(m_cfgs, marked);
}

void SliceRawPointCfgWgt::onFontSizeChanged(int size) {
    m_grid->horizontalHeader()->setDefaultSectionSize(sliceCfgColumnWidth(size));
    m_grid->verticalHeader()->setDefaultSectionSize(StyleSheetMgr::baseWgtHeight());
    updateItems();
}

void SliceRawPointCfgWgt::updateItems() {
    const int count = int(m_cfgs.size());
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 rows, and 0 entries give 0 rows.
    const int rows = (count + 2) / kGridColumns;
    // Fewer than three entries narrow the grid; for example, 2 entries give one row of 2 columns.
    const int columns = count < kGridColumns ? count : kGridColumns;
    m_grid->setRowCount(rows);
    m_grid->setColumnCount(columns);
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    const int columnWidth = m_grid->horizontalHeader()->defaultSectionSize();
    for (int r = 0; r < rows; ++r) {
        m_grid->setRowHeight(r, rowHeight);
    }
    for (int c = 0; c < columns; ++c) {
        m_grid->setColumnWidth(c, columnWidth);
    }
    // The extra pixel leaves room for the 1px top and left border the style sheet draws on the
    // table.
    m_grid->setFixedHeight(count == 0 ? 0 : rows * rowHeight + 1);
    m_grid->setFixedWidth(columns * columnWidth + 1);
    // Existing items are reused. Cells past the last entry (7 and 8 when there are 7 entries) are
    // blanked and given no flags, so they cannot be selected and take the disabled style.
    for (int i = 0; i < rows * columns; ++i) {
        QTableWidgetItem* cell = m_grid->item(i / columns, i % columns);
        if (!cell) {
            cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(i / columns, i % columns, cell);
        }
        if (i < count) {
            cell->setText(QString::number(m_cfgs[std::size_t(i)]));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        } else {
            cell->setText(QString());
            cell->setFlags(Qt::NoItemFlags);
        }
    }
    // Lets the widget follow the grid's new fixed size.
    adjustSize();
}
