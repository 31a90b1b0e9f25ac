#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// The one way the interface shows a message box: modal, with one of the
// program's own 24-pixel pictures in place of the platform's icon. `parent`
// may be null (the box is then a window of its own). A key pressed before a
// box could be seen (its first picture on the screen) does not answer it: it
// was meant for what stood there before. The box's property kSeenAtProperty
// holds the window system's time of that picture once it is known.
class MsgBox {
public:
    MsgBox() = delete;

    // OK only; return QMessageBox::Ok.
    static int critical(QWidget* parent, const QString& title, const QString& text);
    static int information(QWidget* parent, const QString& title, const QString& text);
    static int warning(QWidget* parent, const QString& title, const QString& text);
    // Yes and No; QMessageBox::Yes or QMessageBox::No (also for Escape).
    // With `moot`, a question about work that may end by itself while the box
    // is open (a task the user is asked to abort): `moot` is checked every
    // kMootCheckMs, and once it holds the box closes unanswered and this
    // gives kMoot, also when `moot` held before any box showed (none shows
    // then).
    static int question(QWidget* parent, const QString& title, const QString& text,
                        const std::function<bool()>& moot = {});
    // Three buttons; the position (0, 1, 2) of the one clicked. Escape and
    // closing the window click the button at `onEscape`, by default the
    // third, which the callers make the answer that leaves things as they
    // are (Ignore, Cancel); with -1 they do not answer and give -1. A button
    // whose text names no accelerator gets one of its own (a free letter of
    // its text, else its position's digit).
    static int question(QWidget* parent, const QString& title, const QString& text,
                        const QString& button1, const QString& button2, const QString& button3,
                        int onEscape = 2);
    // The same three-button question without waiting for it: the box is
    // shown (modal) and this returns; `answered` runs with the position once
    // a button has been clicked, from the event loop. Escape, the window's
    // close and the accelerators as for the waiting form.
    static void ask(QWidget* parent, const QString& title, const QString& text,
                    const QString& button1, const QString& button2, const QString& button3,
                    std::function<void(int)> answered, int onEscape = 2);

    // The Yes/No question without waiting for it: the box is shown and this
    // returns, and `answered` runs later from the event loop with
    // QMessageBox::Yes or QMessageBox::No (also for Escape).
    static void askYesNo(QWidget* parent, const QString& title, const QString& text,
                         std::function<void(int)> answered);
    static constexpr int kMoot = -1;
    static constexpr const char* kSeenAtProperty = "seenAt";
    static constexpr int kMootCheckMs = 50;

    // A warning or an error with OK only that the program shows of its own
    // accord (a printer that failed, settings that could not be written), not
    // in answer to the user's last command. Shown without waiting for it (modal,
    // deleted once closed), but never over a message box that is open: the
    // user may be about to click a question's button right where the new box
    // would appear. It waits behind the open box (see whenNoBoxOpen), and boxes
    // that wait show one after another.
    static void showWarning(QWidget* parent, const QString& title, const QString& text);
    static void showCritical(QWidget* parent, const QString& title, const QString& text);

    // Runs `then` at once when no message box is open; otherwise from the
    // event loop once none is, after whatever was waiting before it. A call
    // that opens a box makes the calls after it wait for that box in turn.
    // Nothing runs when `context` has gone by then. GUI thread only.
    static void whenNoBoxOpen(QObject* context, std::function<void()> then);

    // The two refusals the window's commands share. The task thread is busy
    // (an information box): a command that reads or edits the document waits
    // for the running task. The box closes by itself once no task runs, and
    // none shows when none runs.
    static void tellBusy(QWidget* parent);
    // The same box for a command that waits for the task: it closes by
    // itself once `over` holds (the task has ended and the command runs).
    static void tellBusy(QWidget* parent, const std::function<bool()>& over);
    // A printer command found no open link to its printer (an error box):
    // the connection has ended or is ending.
    static void tellNotSent(QWidget* parent);
};
