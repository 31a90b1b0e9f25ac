#pragma once

#include <QWidget>

// Shows where the keyboard focus is once the user moves it with the keyboard
// (Tab, Shift+Tab, an accelerator): a ring around the focused control, drawn
// over its neighbours in the control's own window, also in a panel over the
// 3-D view. A mouse press hides it until the keyboard moves the focus again,
// as the mouse then shows where the user acts. With the ring, Enter presses
// the focused button outside dialogs too, as Space does (in a dialog the
// dialog's own rules for Enter hold). Space or Enter on a focused button
// without the ring shows the ring and does nothing else: the keys act on
// what is shown focused. Put in force once for the whole application
// (install). GUI thread only.
class FocusRing : public QWidget {
public:
    static constexpr int kMargin = 3;
    static constexpr int kWidth = 2;
    static constexpr QRgb kColor = 0xff0a8f68;

    // Puts the ring in force for every window; calls after the first do
    // nothing.
    static void install();
    // The control the ring is shown around, or null while none shows.
    static QWidget* ringed();

    // The ring's picture, a child of the focused control's parent, or of the
    // nearest ancestor that holds it whole; made by the application's watcher.
    explicit FocusRing(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
