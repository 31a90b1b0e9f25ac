/*
 * Provides a styled, read-only table for per-layer list settings. Its column widths and row
 * heights follow the application font size, and it highlights the whole row under the mouse. The
 * constructor applies the sheet, fixes header behaviour, installs RowHoverDelegate, subscribes to
 * UiStateMgr font-size changes and applies the current size once. In this class, column widths are
 * set only through updateColumnWidth, which runs after a header text is set, after a font-size
 * change and after the widget's font changes. Hover state lives in the delegate; the table sets it
 * from mouse moves and clears it on leave.
 */
#include "src/ui/slice/SliceCfgTblWgt.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/SliceCfgSizes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace {

const StyleRule kTableSheet[] = {
    {"QTableWidget", "background-color: #fafafa; gridline-color: #dfe2e6; border: none"},
    {"QTableWidget::item", "background-color: white"},
    {"QTableWidget::item:hover, QTableWidget::item:selected",
     "background-color: #e4f7f1; color: #333333"},
    {"QHeaderView", "background-color: #fafafa"},
    {"QHeaderView::section",
     "background-color: #f0f1f2; border: 1px solid #dfe2e6; border-left-width: 0px"},
    {"QHeaderView::section:first", "border-left-width: 1px"},
    {"QHeaderView::section:only-one", "border-left-width: 1px"},
};

} // namespace

// Forces the hover state onto every cell of the remembered row and strips it from all other cells.
// This makes the sheet's item:hover colour cover the whole row rather than only the cell under the
// cursor; a value of -1 matches no row.
void RowHoverDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    if (index.row() == m_hoverRow) {
        opt.state |= QStyle::State_MouseOver;
    } else {
        opt.state &= ~QStyle::State_MouseOver;
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

SliceCfgTblWgt::SliceCfgTblWgt(QWidget* parent) : QTableWidget(parent) {
    setStyleSheet(joinStyleRules(kTableSheet));
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    // Rows are exactly as high as the font size asks, whatever the style's
    // own minimum.
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setMouseTracking(true);
    m_delegate = new RowHoverDelegate(this);
    setItemDelegate(m_delegate);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            &SliceCfgTblWgt::onFontSizeChanged);
    // Sizes the table for the font size already in effect, so it starts correct before any change
    // signal arrives.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void SliceCfgTblWgt::setValueHeaderText(int column, const QString& text) {
    // The table takes ownership of the new header item, replacing any earlier item for that
    // column.
    setHorizontalHeaderItem(column, new QTableWidgetItem(text));
    updateColumnWidth(column);
}

void SliceCfgTblWgt::updateColumnWidth(int column) {
    const int standard = horizontalHeader()->defaultSectionSize();
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    if (!header) {
        setColumnWidth(column, standard);
        return;
    }
    // The header's own measure holds the margins and borders of its style:
    // the text's width plus 8 alone left a long header cut at both ends.
    const int wanted = std::max(QFontMetrics(font()).horizontalAdvance(header->text()) + 8,
                                horizontalHeader()->sectionSizeHint(column));
    // The width is never below the default and never above 1.5 times it. For example, with a
    // default of 130, a wanted 150 gives 150, a wanted 240 is capped at 195 and a wanted 100 is
    // raised to 130.
    setColumnWidth(column, wanted > standard ? std::min(wanted, int(1.5 * standard)) : standard);
}

void SliceCfgTblWgt::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // The application's sheet gives the table its new font after the
    // font-size change has fitted the columns: fit them again in it.
    if (event->type() == QEvent::FontChange) {
        for (int c = 0; c < columnCount(); ++c) {
            updateColumnWidth(c);
        }
    }
}

void SliceCfgTblWgt::onFontSizeChanged(int size) {
    const int height = StyleSheetMgr::baseWgtHeight();
    // The default width must be set before the loop, because updateColumnWidth reads it as both
    // its floor and the base of its cap.
    horizontalHeader()->setDefaultSectionSize(sliceCfgColumnWidth(size));
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
    for (int c = 0; c < columnCount(); ++c) {
        updateColumnWidth(c);
    }
}

void SliceCfgTblWgt::setHoverRow(int row) {
    if (row != m_delegate->hoverRow()) {
        m_delegate->setHoverRow(row);
        // Repaints only when the row actually changes, so moves within one row do not redraw.
        viewport()->update();
    }
}

void SliceCfgTblWgt::leaveEvent(QEvent* event) {
    setHoverRow(-1);
    QTableWidget::leaveEvent(event);
}

void SliceCfgTblWgt::mouseMoveEvent(QMouseEvent* event) {
    // rowAt returns -1 below the last row, which clears the highlight there.
    setHoverRow(rowAt(event->pos().y()));
    QTableWidget::mouseMoveEvent(event);
}
