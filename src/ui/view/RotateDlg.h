#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The rotate tool panel: an angle per axis (the turn made from this panel
// since the last pick; a typed angle turns by the difference), quarter-turn
// buttons, and "Surface to Platform", which sets the rotate mode in which a
// double click in the view lays a face on the plate. Slice-contour models
// can only be flipped: half-turn buttons replace the X and Y controls.
class RotateDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit RotateDlg(QWidget* parent);

    QDoubleSpinBox* box(int axis) const { return m_boxes[axis]; }
    QPushButton* quarterButton(int axis) const { return m_quarterBtns[axis]; }
    // X and Y only; null for Z.
    QPushButton* halfButton(int axis) const { return axis < 2 ? m_halfBtns[axis] : nullptr; }
    QCheckBox* snapBox() const { return m_snapBox; }

public slots:
    void translate();
    void onRotateX();
    void onRotateY();
    void onRotateZ();
    void onSnapChanged(bool checked);
    void onPickedModelChanged();
    void onModelUpdated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void rotateAxis(int axis, QObject* sender);
    void resetAngles();

    QLabel* m_labels[3];
    QDoubleSpinBox* m_boxes[3];
    QPushButton* m_quarterBtns[3];
    QPushButton* m_halfBtns[2];
    QCheckBox* m_snapBox;
    float m_last[3] = {0, 0, 0};
    bool m_contour = false;
    bool m_updating = false;
};
