#pragma once

#include "src/ui/view/ValuePanelDlg.h"

class QSpinBox;

// The duplicate panel: adds the chosen number of copies of the picked
// models, placed by the automatic layout.
class DuplicateDlg : public ValuePanelDlg {
    Q_OBJECT
public:
    explicit DuplicateDlg(QWidget* parent);

    QSpinBox* countBox() const { return m_count; }

private:
    void apply() override;

    QSpinBox* m_count;
};
