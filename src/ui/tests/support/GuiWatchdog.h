#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

// A probe on the GUI thread: a timer ticks every few milliseconds and the
// longest gap between two ticks is kept, with the step the test had named
// when that gap ended. A tick comes whenever the thread runs its event loop,
// nested loops of modal dialogs included; only a thread that blocks (a wait
// on another thread, a socket or a process, a long computation) makes a gap.
//
// Tests wait for their conditions with event-processing waits (waitFor,
// QTest::qWait), never with a sleep, while the watchdog runs.
class QWidget;

class GuiWatchdog : public QObject {
public:
    // The longest the window may stay deaf in a test. The waits this probe
    // exists to catch last seconds (a printer thread, a mail server, a task
    // that will not stop); painting with the software renderer in a
    // sanitizer build, with every core busy running other tests, can take
    // several hundred milliseconds on its own.
    static constexpr qint64 kLimitMs = 1000;

    explicit GuiWatchdog(int tickMs = 5);

    // Starts or restarts the probe, forgetting earlier gaps. The first start
    // of a process shows, for a moment, the kinds of window the flows bring up
    // (message boxes with the program's pictures, a dialog with a busy bar):
    // what the toolkit loads for the first of each (fonts, styles, pictures)
    // is the process starting, not the flow under test, and takes longer
    // than the limit in a sanitizer build.
    void start();
    void stop();
    // Names what the test does from now on, for the report of a gap.
    void mark(const QString& step) { m_step = step; }
    // Leaves the time the thread spends painting `widget` out of the gaps,
    // for a test that measures what the window does around the pictures
    // rather than how fast this machine draws them (the 3-D view, drawn by
    // a software renderer in a sanitizer build). Filters installed on the
    // application after this probe see each of those paints twice.
    void leaveOutPaintsOf(const QWidget* widget) { m_leftOut.insert(widget); }

    qint64 longestGapMs() const { return m_longest; }
    // "<gap> ms, ending during <step>, in <event>": the event is the one
    // the thread was handling when it went quiet longest within that gap.
    QString report() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void warmUp();
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    QString m_step;
    QString m_worstStep;
    // The event that started last, and the longest quiet stretch after an
    // event since the last tick.
    qint64 m_eventAt = 0;
    QString m_event;
    qint64 m_quietMs = -1;
    QString m_quietAfter;
    QString m_worstEvent;
    // The widgets whose paints are left out, the time they took since the
    // last tick, and whether one of them is being painted now.
    QSet<const QWidget*> m_leftOut;
    qint64 m_leftOutMs = 0;
    bool m_paintingLeftOut = false;
};
