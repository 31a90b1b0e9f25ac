#pragma once

#include "src/ui/frame/ConfigDlg.h"

class QDoubleSpinBox;
class QLabel;

// The angle from which the 3-D view marks model surfaces as steep
// overhangs: kept as "overhangThresh" of the general settings and handed to
// the scene. Built once by the main window, which hands the stored angle to
// the scene at start through it.
class OverhangPrefDlg : public ConfigDlg {
public:
    explicit OverhangPrefDlg(QWidget* parent);

    QDoubleSpinBox* angleBox() const { return m_angle; }

    // Shows the stored angle (clamped to the box's range) and runs modally.
    int exec() override;
    void onOk();
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QLabel* m_label;
    QDoubleSpinBox* m_angle;
};
