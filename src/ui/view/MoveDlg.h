#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The move tool panel: the picked models' position (centre X and Y, bottom
// Z) in three boxes; a typed value moves the models there. "On Platform" and
// "Center" move them onto the plate and to its centre.
class MoveDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit MoveDlg(QWidget* parent);

    QDoubleSpinBox* box(int axis) const { return m_boxes[axis]; }
    QPushButton* platformButton() const { return m_platformBtn; }
    QPushButton* centerButton() const { return m_centerBtn; }

public slots:
    void translate();
    void onMoveX();
    void onMoveY();
    void onMoveZ();
    void onModelUpdated();
    void onUpdatedZSpin();
    void onUiModeChanged(int mode, int lastMode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void moveAxis(int axis);
    // Moves the picked models so that their position on `axis` is `target`.
    void moveTo(int axis, double target);

    QLabel* m_labels[3];
    QDoubleSpinBox* m_boxes[3];
    QPushButton* m_platformBtn;
    QPushButton* m_centerBtn;
    bool m_updating = false;
};
