#pragma once

#include "src/ui/view/OverlayTitleWgt.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The wiping-tower panel of tower editing (UI mode 3): the number and sizes
// of the towers, written into the user's settings at once and to the
// configuration file when tower editing ends, and what a click on the plate
// does (add a tower, the right or the left extruder's, delete one). On a
// machine with one extruder there is one tower and no number row.
// GUI thread only.
class PrimeTowerDlg : public OverlayTitleWgt {
    Q_OBJECT
public:
    explicit PrimeTowerDlg(QWidget* parent);

    enum Box { Number, Size, BaseSize, Thickness, BoxCount };
    // The edit buttons in the order of their edit modes.
    enum Edit { Add, AddRight, AddLeft, Delete, EditCount };
    QDoubleSpinBox* box(Box b) const { return m_boxes[b]; }
    QLabel* label(Box b) const { return m_labels[b]; }
    QPushButton* editButton(Edit e) const { return m_edits[e]; }
    QPushButton* restoreButton() const { return m_restoreBtn; }
    QPushButton* backButton() const { return m_backBtn; }

    void translate();
    void loadConfig();
    void updateTowerNumber();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void onSizeValueChanged(double size);
    void onPrimeTowerNumberChanged();
    void onEditBtnToggled(bool checked);
    void onSetDef();
    void onMachineIdChanged();
    void onUiModeChanged(int mode, int lastMode);

    QLabel* m_labels[BoxCount];
    QDoubleSpinBox* m_boxes[BoxCount];
    QPushButton* m_restoreBtn;
    QWidget* m_separators[2];
    QPushButton* m_edits[EditCount];
    QPushButton* m_backBtn;
};
