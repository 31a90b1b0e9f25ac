#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The arrange panel: lays out every model on the plate with the gap the user
// chooses between them.
class AutoLayoutDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit AutoLayoutDlg(QWidget* parent);

    QDoubleSpinBox* spaceBox() const { return m_space; }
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
    QDoubleSpinBox* m_space;
    QPushButton* m_ok;
};
