#pragma once

#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <thread>

// When the second press of a double click comes, as a busy machine hands it
// to the window.
enum class SecondPress {
    BackToBack,  // before the first press's task reaches its thread
    AfterStart,  // once that task has started on its thread
    AfterItsEnd, // once it has ended there, before the window hears so
};

// The runs of one task, seen on the task thread as they start and stop.
class TaskRuns {
public:
    explicit TaskRuns(const TaskBase& task) {
        const auto count = [this, &task](auto signal, std::atomic<int>& runs) {
            QObject::connect(
                TaskMgr::instance(), signal, &m_context,
                [&task, &runs](TaskBase* t) {
                    if (t == &task) {
                        ++runs;
                    }
                },
                Qt::DirectConnection);
        };
        count(&TaskMgr::taskStarted, starts);
        count(&TaskMgr::taskStoped, stops);
    }

    // Waits for `moment` of the first run without letting the window's
    // events in: the task thread's signals wait for the GUI thread as a busy
    // window's do. False when it did not come.
    bool reach(SecondPress moment) const {
        const std::atomic<int>& count = moment == SecondPress::AfterStart ? starts : stops;
        if (moment == SecondPress::BackToBack) {
            return true;
        }
        QElapsedTimer clock;
        clock.start();
        while (count == 0 && clock.elapsed() < 60000) {
            std::this_thread::yield();
        }
        return count > 0;
    }

    std::atomic<int> starts{0};
    std::atomic<int> stops{0};

private:
    QObject m_context;
};

// The second click of a double click, as the window gets it: a press that
// the window's input marks as doubling the one before, then the release.
inline void secondClick(QWidget* button) {
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}
