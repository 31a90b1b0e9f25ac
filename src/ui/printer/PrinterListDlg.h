#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QTreeWidget;
struct MultiCmdExecInfo;

// A read-only list of the connected printers, one row each: description,
// state, temperatures, upload percent and the last batch's outcome, so a
// person sees a job go. It stands where the multi-printer window will be.
class PrinterListDlg : public QDialog {
    Q_OBJECT

public:
    enum Column { Description, State, Temperatures, Upload, Outcome, ColumnCount };

    explicit PrinterListDlg(QWidget* parent);

    // Rows of the connections, ascending by id.
    void refresh();
    QTreeWidget* tree() const { return m_tree; }
    // The word for a machine state (0 ready ... 8 sending).
    static QString stateText(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void onSendDone(const MultiCmdExecInfo& info);

    QTreeWidget* m_tree;
    QMap<int, int> m_percent;     // upload percent by connection id
    QMap<int, QString> m_outcome; // the last batch's word by connection id
};
