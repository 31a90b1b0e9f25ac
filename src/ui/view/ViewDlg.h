#pragma once

#include "src/ui/view/SideMenuDlg.h"

class QLabel;
class QPushButton;

// The view tool panel: six buttons that turn the camera to a fixed view of
// the plate (top, bottom, left, right, front, back).
class ViewDlg : public SideMenuDlg {
    Q_OBJECT
public:
    explicit ViewDlg(QWidget* parent);

    static constexpr int kViewCount = 6;
    QPushButton* button(int view) const { return m_buttons[view]; }
    QLabel* caption(int view) const { return m_captions[view]; }

public slots:
    void translate();
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void setupLayout();
    void connectEvent();

    QPushButton* m_buttons[kViewCount];
    QLabel* m_captions[kViewCount];
};
