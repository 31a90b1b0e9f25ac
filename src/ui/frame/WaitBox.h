#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class TaskBase;

// A wait the window has to sit through because its caller needs the outcome
// before it goes on: printers being let go, a save before the window closes,
// a task being stopped. The box names what is awaited, shows the progress
// when there is any and, where the caller allows it, lets the user stop
// waiting (the work itself goes on). While it waits the event loop runs with
// user input to the other windows held by the box's modality, so the window
// keeps drawing and the queued results that end the wait arrive. Every wait
// has a deadline; at the deadline the user is told that the work has not
// ended yet.
//
// The window's close shows the same box without a wait of its own (show(),
// not modal) while its steps run as timers.
class WaitBox : public QDialog {
    Q_OBJECT
public:
    enum Outcome {
        Done,     // the condition came true
        TimedOut, // the deadline passed first (the user has been told)
        Stopped,  // the user stopped waiting
    };

    WaitBox(QWidget* parent, const QString& text, bool stoppable);

    void setText(const QString& text);
    // 0 to 100; -1 shows a bar that only says the work goes on.
    void setProgress(int percent);
    // Shows the progress reports of this task (its text and percent).
    void followTask(const TaskBase* task);

    // Runs until `done` holds, `deadlineMs` has passed or the user stopped
    // waiting. `done` is checked at once, every 20 ms and on check().
    Outcome wait(std::function<bool()> done, int deadlineMs);
    // Checks the condition now; connect what may end the wait to it.
    void check();

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* stopButton() const { return m_stop; }

    // A wait's deadline: `normalMs`, or the cap when one is set and shorter.
    // Tests cap the deadlines to see them pass; 0 removes the cap.
    static int deadline(int normalMs);
    static void setDeadlineCap(int ms);

protected:
    void reject() override;

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_stop;
    bool m_stoppable;
    bool m_waiting = false;
    std::function<bool()> m_done;
    QTimer m_poll;
    QTimer m_deadline;
    Outcome m_outcome = Done;
};
