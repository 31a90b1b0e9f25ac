#pragma once

#include "src/ui/view/ValuePanelDlg.h"

class QDoubleSpinBox;

// The arrange panel: lays out every model on the plate with the gap the user
// chooses between them.
class AutoLayoutDlg : public ValuePanelDlg {
    Q_OBJECT
public:
    explicit AutoLayoutDlg(QWidget* parent);

    QDoubleSpinBox* spaceBox() const { return m_space; }

private:
    void apply() override;

    QDoubleSpinBox* m_space;
};
