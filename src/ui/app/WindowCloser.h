#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;
class WaitBox;

// The end of the program's work once the close questions have been answered,
// run as steps on a timer of the GUI thread rather than as waits: each step
// asks something to stop (printer threads, the task thread, ...) and is over
// when its condition holds or its deadline has passed. Work that cannot be
// stopped (a load, a save) is waited for without a deadline; printers are let
// go side by side. Meanwhile the window keeps drawing, and a modal box,
// shown without a loop of its own, says that it is closing and holds the
// input. No step's own call may block for long: each asks, and the timer
// looks again.
class WindowCloser : public QObject {
public:
    struct Step {
        const char* name;            // in the log when its deadline passes
        std::function<void()> start; // may be empty
        std::function<bool()> done;  // empty: over once started
        int deadlineMs;              // 0: none
    };

    // A child of the window it closes.
    explicit WindowCloser(QWidget* window);
    ~WindowCloser() override;

    // Runs the steps in order, then `finished`; the box shows from now until
    // `finished` is called.
    void run(std::vector<Step> steps, std::function<void()> finished);
    bool isRunning() const { return m_running; }

private:
    void tick();
    void finish();

    QWidget* m_window;
    QPointer<WaitBox> m_box;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_started = false; // the step m_next has been started
    bool m_running = false;
    std::function<void()> m_finished;
};
