#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

// Paints every cell of the hovered row as hovered, so the whole row takes the
// hover colour instead of the one cell under the pointer.
class RowHoverDelegate : public QStyledItemDelegate {
public:
    explicit RowHoverDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    int hoverRow() const { return m_hoverRow; }
    void setHoverRow(int row) { m_hoverRow = row; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_hoverRow = -1;
};

// The table of a per-layer list editor: a fixed flat look, whole rows
// selected and hovered, no editing, and row, header and column sizes that
// follow the interface's font size.
class SliceCfgTblWgt : public QTableWidget {
    Q_OBJECT

public:
    explicit SliceCfgTblWgt(QWidget* parent = nullptr);

    // A new header item with `text` on `column`, whose width is then fitted.
    void setValueHeaderText(int column, const QString& text);
    // What the header's text needs (its width plus 8, or more where the
    // header's margins ask it), at least the default column width and at
    // most 1.5 times it; the default width when the column has no header.
    void updateColumnWidth(int column);

    RowHoverDelegate* hoverDelegate() const { return m_delegate; }

public slots:
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setHoverRow(int row);

    RowHoverDelegate* m_delegate = nullptr;
};
