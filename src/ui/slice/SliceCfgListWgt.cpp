/*
 * Drives the per-layer list editors: a table of entries, add and delete buttons above it, and the
 * add dialog that asks for each new entry. setupList must run once with the table and the dialog
 * before the buttons work. The subclass supplies the entry storage and its count, add, clear and
 * remove steps, and every change ends in updateItems and itemCountChanged. SliceValueCfgWgt fills
 * a table whose last column holds each entry's value with its unit.
 */
#include "src/ui/slice/SliceCfgListWgt.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgTblWgt.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonSize = 24;

} // namespace

SliceCfgListWgt::SliceCfgListWgt(QWidget* host) : QWidget(nullptr), m_host(host) {
    m_addBtn = new QPushButton(this);
    m_addBtn->setFixedSize(kButtonSize, kButtonSize);
    m_addBtn->setStyleSheet(
        StyleSheetMgr::buttonImg(":/slice-add", ":/slice-addHover", ":/slice-addPress"));
    m_delBtn = new QPushButton(this);
    m_delBtn->setFixedSize(kButtonSize, kButtonSize);
    m_delBtn->setStyleSheet(StyleSheetMgr::buttonImg(":/slice-del", ":/slice-delHover",
                                                     ":/slice-delPress", ":/slice-delDisable"));
    m_delBtn->setEnabled(false);
}

SliceCfgListWgt::~SliceCfgListWgt() {
    // The host would otherwise keep (and later delete) a dialog that asks
    // this editor's list; one the host already deleted is gone from m_dlg.
    if (AddSliceCfgDlg* dlg = addDialog()) {
        dlg->setParent(nullptr);
        delete dlg;
    }
}

void SliceCfgListWgt::setupList(QTableWidget* table, AddSliceCfgDlg* dlg) {
    m_table = table;
    m_dlg = dlg;

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addWidget(m_addBtn);
    buttons->addWidget(m_delBtn);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(buttons);
    layout->addWidget(m_table);
    layout->addStretch(1);

    connect(m_addBtn, &QPushButton::clicked, this, &SliceCfgListWgt::onAddItem);
    connect(m_delBtn, &QPushButton::clicked, this, &SliceCfgListWgt::onDelItem);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &SliceCfgListWgt::onSelectionChanged);
}

AddSliceCfgDlg* SliceCfgListWgt::addDialog() const {
    return m_dlg;
}

void SliceCfgListWgt::moveAddDlgTo(QWidget* host) {
    m_host = host;
    if (AddSliceCfgDlg* dlg = addDialog()) {
        // Passing the dialog's own window flags keeps it a separate dialog window; setParent
        // without flags would reset them and embed the dialog in the host.
        dlg->setParent(host, dlg->windowFlags());
    }
}

int SliceCfgListWgt::entryOfCell(int row, int) const {
    // Each cell maps to the entry of its row; the column is ignored.
    return row;
}

void SliceCfgListWgt::clear() {
    if (entryCount() == 0) {
        return;
    }
    clearEntries();
    updateItems();
    emit itemCountChanged();
}

void SliceCfgListWgt::onAddItem() {
    // When addEntry answers false, nothing changes and no signal is sent.
    if (!addEntry()) {
        return;
    }
    updateItems();
    emit itemCountChanged();
}

void SliceCfgListWgt::onDelItem() {
    const int count = entryCount();
    std::vector<bool> marked(std::size_t(count), false);
    // selectedIndexes lists every selected cell, so a row selected across several columns marks
    // its entry more than once, which the flags absorb. With 3 entries and rows 0 and 2 selected,
    // the flags are true, false, true, and entry 1 stays. Entries outside 0 to count-1 are
    // skipped.
    for (const QModelIndex& cell : m_table->selectionModel()->selectedIndexes()) {
        const int entry = entryOfCell(cell.row(), cell.column());
        if (entry >= 0 && entry < count) {
            marked[std::size_t(entry)] = true;
        }
    }
    removeEntries(marked);
    updateItems();
    // The rows have shifted after the removal, so whatever remains selected is dropped.
    m_table->clearSelection();
    emit itemCountChanged();
}

void SliceCfgListWgt::onSelectionChanged() {
    m_delBtn->setEnabled(m_table->selectionModel()->hasSelection());
}

// ---- editors with a value column

SliceValueCfgWgt::SliceValueCfgWgt(QWidget* host, int valueColumn)
    : SliceCfgListWgt(host), m_valueColumn(valueColumn) {}

void SliceValueCfgWgt::setupValueList(AddSliceCfgDlg* dlg) {
    m_cfgTable = new SliceCfgTblWgt(this);
    m_cfgTable->setColumnCount(m_valueColumn + 1);
    translate();
    setupList(m_cfgTable, dlg);
    // After the table's own sizes, which it connected first.
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &SliceValueCfgWgt::updateItems);
    updateItems();
}

void SliceValueCfgWgt::initValueData(double value, int decimals, const QString& unit) {
    m_unit = unit;
    m_cutValue.reset();
    addDialog()->initValueData(value, decimals, unit);
    updateItems();
}

void SliceValueCfgWgt::setValueRange(double minimum, double maximum) {
    QDoubleSpinBox* box = addDialog()->valueBox();
    // After an earlier, narrower range cut the value, the value to restore is the one that was
    // cut, not the clamped value the box now shows.
    const double wanted = m_cutValue ? *m_cutValue : box->value();
    box->setRange(minimum, maximum);
    box->setValue(wanted);
    // Example: a value of 50 with a new range of 0 to 20 shows 20 and remembers 50; a later range
    // of 0 to 100 sets 50 again and forgets it.
    if (box->value() != wanted) {
        m_cutValue = wanted;
    } else {
        m_cutValue.reset();
    }
}

void SliceValueCfgWgt::setValueHeaderText(const QString& text) {
    m_cfgTable->setValueHeaderText(m_valueColumn, text);
    addDialog()->setValueText(text);
}

QString SliceValueCfgWgt::valueText(float value) const {
    // Six significant digits, with the unit appended directly: 0.2f becomes "0.2" plus the unit,
    // without its float rounding error.
    return QString::number(double(value), 'g', 6) + m_unit;
}

void SliceValueCfgWgt::updateItems() {
    const int count = entryCount();
    const int height = StyleSheetMgr::baseWgtHeight();
    // One row of the base height for each entry, plus one for the header: 3 entries at 30 give
    // 120.
    m_cfgTable->setFixedHeight((count + 1) * height);
    // Shrinking the row count drops the cells of removed rows. Cells of kept rows are reused, and
    // only missing ones are created, centred.
    m_cfgTable->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const QStringList texts = rowTexts(row);
        for (int column = 0; column < texts.size(); ++column) {
            QTableWidgetItem* cell = m_cfgTable->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                m_cfgTable->setItem(row, column, cell);
            }
            cell->setText(texts[column]);
        }
    }
    adjustSize();
}

void SliceValueCfgWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SliceCfgListWgt::changeEvent(event);
}
