#pragma once

#include "src/ui/view/OverlayTitleWgt.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TaskGenSupport;

// The supports panel of support editing (UI mode 2): the kind of supports
// and their sizes, written into the user's support settings at once and to
// the configuration file when support editing ends; automatic generation for
// the picked or all models on the task thread; removal; and the click modes
// of the 3-D view (add, delete, assign to an extruder). The whole panel is
// disabled while any task runs; a generation is stopped with the cancel of
// the task line (StatusBar). GUI thread only.
class SupportDlg : public OverlayTitleWgt {
    Q_OBJECT
public:
    explicit SupportDlg(QWidget* parent);

    // The rows from top to bottom, for the tests.
    enum Row { Overhang, PostDiameter, BaseDiameter, BaseHeight, PillarSize, RowCount };
    QDoubleSpinBox* box(Row row) const { return m_boxes[row]; }
    QCheckBox* touchPlatformBox() const { return m_touchBox; }
    QPushButton* treeButton() const { return m_treeBtn; }
    QPushButton* linearButton() const { return m_linearBtn; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* deleteButton() const { return m_delBtn; }
    QPushButton* extruderButton() const { return m_extruderBtn; }
    QPushButton* autoButton() const { return m_autoBtn; }
    QPushButton* clearButton() const { return m_clearBtn; }
    QPushButton* backButton() const { return m_backBtn; }

    // The one generation task of the panel, made at its first use.
    static TaskGenSupport& supportTask();

    void translate();
    void loadConfig();
    void updateSetExtruderBtn();
    void syncSupportType();
    void onAutoSupport();
    void onClearSupport();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void onSupportTypeToggled(bool checked);
    void onEditModeTollged(bool checked);
    void onUiModeChanged(int mode, int lastMode);
    // Asks before a user's change of the type while supports of the other
    // type are in the scene; true when the change may go on.
    bool confirmTypeChange(QObject* button);

    QLabel* m_typeLabel;
    QPushButton* m_treeBtn;
    QPushButton* m_linearBtn;
    QLabel* m_labels[RowCount];
    QDoubleSpinBox* m_boxes[RowCount];
    QCheckBox* m_touchBox;
    QWidget* m_separators[2];
    QLabel* m_manualLabel;
    QPushButton* m_addBtn;
    QPushButton* m_delBtn;
    QPushButton* m_extruderBtn;
    QPushButton* m_autoBtn;
    QPushButton* m_clearBtn;
    QPushButton* m_backBtn;
    // Set while the panel itself follows the scene: such a change asks nothing.
    bool m_syncing = false;
};
