#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QLabel;
class QPushButton;
class QSpinBox;

// The duplicate panel: adds the chosen number of copies of the picked
// models, placed by the automatic layout.
class DuplicateDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit DuplicateDlg(QWidget* parent);

    QSpinBox* countBox() const { return m_count; }
    QPushButton* okButton() const { return m_ok; }

public slots:
    void translate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();

    QLabel* m_caption;
    QSpinBox* m_count;
    QPushButton* m_ok;
};
