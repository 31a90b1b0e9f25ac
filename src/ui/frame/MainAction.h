#pragma once

#include <QObject>

class QEvent;
class QPushButton;

// The button Enter presses in a dialog: the dialog's main action (Slice, OK,
// Apply), which the dialog declares (set), or the accept button of a
// standard button box (message boxes). The toolkit makes a dialog that
// declares none take the first button of its focus chain as the default,
// whatever it does (a mode switch, Import, Cancel); an Enter that would
// press such a button does nothing instead. Enter on a button that has the
// focus still presses that button, as Space does. Installed once for the
// whole application (install). GUI thread only.
class MainAction : public QObject {
public:
    // `button` is its dialog's main action: Enter presses it wherever the
    // focus is in the dialog, but for a button that has it.
    static void set(QPushButton* button);
    static bool isMain(const QPushButton* button);
    // Puts the rule in force for every dialog; calls after the first do
    // nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainAction() = default;
};
