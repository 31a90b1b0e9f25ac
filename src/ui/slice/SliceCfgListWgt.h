#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class AddSliceCfgDlg;
class QPushButton;
class QTableWidget;
class SliceCfgTblWgt;

// What the three per-layer list editors share: an add button, a delete
// button and a table above the list; adding through the editor's add dialog,
// deleting the selected entries, the delete button's enable rule and the
// signal after every change. The editors differ in their entry, their table
// and their add dialog.
//
// The editor is made without a parent (the host's layout adopts it). Its add
// dialog opens over the host given to the constructor, or is a window of its
// own without one; the editor takes it back from the host and deletes it
// before it goes itself.
class SliceCfgListWgt : public QWidget {
    Q_OBJECT

public:
    ~SliceCfgListWgt() override;

    // Empties a non-empty list (and signals); an empty one is left alone.
    void clear();

    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* deleteButton() const { return m_delBtn; }
    QTableWidget* table() const { return m_table; }
    // Null once the host has deleted it.
    AddSliceCfgDlg* addDialog() const;
    QWidget* sliceDlg() const { return m_host; }

signals:
    // After every add, delete, non-empty clear and changing setCfg.
    void itemCountChanged();

public slots:
    void onAddItem();
    void onDelItem();
    virtual void updateItems() = 0;

protected:
    explicit SliceCfgListWgt(QWidget* host);

    // The derived editor's table and add dialog (the dialog parented to the
    // host); lays the editor out and connects it.
    void setupList(QTableWidget* table, AddSliceCfgDlg* dlg);
    void moveAddDlgTo(QWidget* host);

    // Runs the add dialog over the list; true when an entry was added.
    virtual bool addEntry() = 0;
    virtual int entryCount() const = 0;
    // The entry a table cell shows, or -1.
    virtual int entryOfCell(int row, int column) const;
    virtual void removeEntries(const std::vector<bool>& marked) = 0;
    virtual void clearEntries() = 0;

private:
    void onSelectionChanged();

    QPointer<QWidget> m_host;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_delBtn = nullptr;
    QTableWidget* m_table = nullptr;
    QPointer<AddSliceCfgDlg> m_dlg;
};

// The range and point editors: a table with a value column whose cells read
// the value followed by the unit, and an add dialog with a value box that
// the host sets up.
class SliceValueCfgWgt : public SliceCfgListWgt {
    Q_OBJECT

public:
    // The add dialog's value box: range 0 to 10000, `value`, `decimals` and
    // `unit` as suffix; the unit also follows every value in the table.
    void initValueData(double value, int decimals, const QString& unit);
    // Call after initValueData, which resets the range. A range that cut the
    // add dialog's value back (a machine without a chamber) gives the value
    // back once a later range allows it.
    void setValueRange(double minimum, double maximum);
    // The value column's header and the value box's label.
    void setValueHeaderText(const QString& text);

    SliceCfgTblWgt* cfgTable() const { return m_cfgTable; }

public slots:
    void updateItems() override;

protected:
    SliceValueCfgWgt(QWidget* host, int valueColumn);

    void setupValueList(AddSliceCfgDlg* dlg);
    // The texts of one row's cells.
    virtual QStringList rowTexts(int row) const = 0;
    QString valueText(float value) const;
    void changeEvent(QEvent* event) override;
    virtual void translate() = 0;

private:
    int m_valueColumn;
    QString m_unit;
    SliceCfgTblWgt* m_cfgTable = nullptr;
    std::optional<double> m_cutValue; // the value a range cut back
};
