#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The scale tool panel: per axis the picked models' size (mm or inch) and
// their scale in percent of the loaded meshes (since the last reset when
// the picked models' scales differ); a typed size or percentage
// scales the models, uniformly or along that axis alone. "Maximum" scales
// them up to the largest size the build volume holds.
class ScaleDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit ScaleDlg(QWidget* parent);

    QDoubleSpinBox* sizeBox(int axis) const { return m_sizeBoxes[axis]; }
    QDoubleSpinBox* percentBox(int axis) const { return m_percentBoxes[axis]; }
    QCheckBox* uniformBox() const { return m_uniformBox; }
    QCheckBox* inchBox() const { return m_inchBox; }
    QPushButton* maximumButton() const { return m_maximumBtn; }

    // Shown units per millimetre: 0.03937008 in inches, else 1.
    float getSizeFactor() const;
    // The scale factor of an edit, or 0 when the edit is to be ignored: a
    // typed size over a picked extent of zero (a flat model) has no finite
    // factor.
    static float factorForSize(double typed, float pickedSize, float sizeFactor);
    // The factor "Maximum" scaled by, from the picked size before and after
    // (mm); 1 when the sizes tell none.
    static float maximumFactor(const float before[3], const float after[3]);

public slots:
    void translate();
    void onScaleX();
    void onScaleY();
    void onScaleZ();
    void onInchMmChanged();
    void onModelUpdated();
    // Scales the picked models up to the build volume and keeps counting the
    // percentages from the last reset.
    void onMaximum();
    void onUiModeChanged(int mode, int lastMode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();
    void scaleAxis(int axis, QObject* sender);
    // "Maximum": the picked models grow to fill the plate.
    void maximize();
    // The percentage an axis shows: the picked models' scale against the
    // meshes they were loaded with when they share one, so that 100 % is
    // the loaded size whatever steps led here; else the scale since the
    // last reset.
    float shownPercent(int axis) const;
    // Writes the boxes from the scene; callers hold the updating flag.
    void updateSpinVal();
    // updateSpinVal() under the updating flag.
    void showScene();
    void resetFromScene();
    // The size boxes' suffix: mm or the translated inch.
    void showSizeUnit();

    QLabel* m_labels[3];
    QDoubleSpinBox* m_sizeBoxes[3];
    QDoubleSpinBox* m_percentBoxes[3];
    QCheckBox* m_uniformBox;
    QCheckBox* m_inchBox;
    QPushButton* m_maximumBtn;
    float m_percents[3] = {100, 100, 100};
    bool m_updating = false;
};
