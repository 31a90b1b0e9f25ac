#pragma once

#include "src/ui/view/OverlayIconBtn.h"

class TaskBase;

// The large button at the top of the 3-D view: "Start Slicing" asks the main
// window for the slicing dialog; while a slice task runs it reads "Stop
// Slicing", is red when pressed and asks to abort the slice.
class SliceBtn : public OverlayIconBtn {
    Q_OBJECT
public:
    SliceBtn(QWidget* parent, bool roundRight);

    bool isSlicing() const { return m_slicing; }

    Q_INVOKABLE void adjustSize() { QWidget::adjustSize(); }

    // The three icons of a state and theme (0 light, else dark): normal,
    // pressed, disabled.
    struct Icons {
        const char* normal;
        const char* pressed;
        const char* disabled;
    };
    static Icons iconsFor(bool slicing, int theme);

public slots:
    void translate();
    void resetIcon();
    void onClicked();
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void connectEvent();

    bool m_slicing = false;
};
