/*
 * Tests how the slice button and the status bar react to the task manager singleton's
 * `taskStarted` and `taskStoped` signals, using real tasks on the task thread as well as signals
 * emitted by hand. The button tracks only tasks whose type is exactly `TaskSlice`. While idle it
 * asks `MainWndAid` for the slice dialog. While slicing it asks a Yes/No question before aborting.
 * The status bar shows a task's label, its progress and a cancel button, and reports one error box
 * per failure. Message boxes are answered by callbacks armed with `answerNextModal` before the
 * click or step that opens them.
 */
#include "src/ui/view/SliceBtn.h"
#include "src/ui/view/StatusBar.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/UiStateMgr.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/DefaultSlice.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

// Every test here shares the task manager singleton, so one test's task must be finished before
// the next test begins.
class SliceBtnTest : public testing::Test {
protected:
    void SetUp() override {
        // The facade and the task thread as the 3-D view makes them.
        qxtest::viewFacade();
        ensureUiApp();
    }
    void TearDown() override {
        // The limit is three minutes (180000 ms), which leaves room for a real slice. Processing
        // events afterwards delivers any stop signal still queued, so it reaches the widgets of
        // this test and not those of the next.
        EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 180000));
        QCoreApplication::processEvents();
    }
};

// Icons are compared by their rendered 24-pixel images, because two `QIcon` objects built from the
// same resource have no equality to test.
bool showsIcon(const QIcon& icon, const char* path) {
    return sameImage(icon.pixmap(24).toImage(), QIcon(path).pixmap(24).toImage());
}

// A slice of another kind: the button follows TaskSlice itself only.
class OtherSlice : public TaskSlice {};

// Answers the next message box with `which` and keeps its title and text.
struct Answer {
    QString title;
    QString text;
    int boxes = 0;
};

// The `ASSERT_NE` inside the callback only leaves the callback. If the modal is not a message box,
// no button is clicked and the failure is still recorded.
QTimer* answerBox(QMessageBox::StandardButton which, Answer& out, int timeoutMs = 5000) {
    return answerNextModal(
        [which, &out](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            out.title = box->windowTitle();
            out.text = box->text();
            ++out.boxes;
            box->button(which)->click();
        },
        nullptr, timeoutMs);
}

TEST_F(SliceBtnTest, OnlyASliceTaskTurnsTheButtonIntoStop) {
    auto* ui = UiStateMgr::instance();
    // Starting from the light theme makes the disabled stop icon checked below the light variant.
    ui->setUiThemeType(ThemeLight, nullptr);
    SliceBtn button(nullptr, true);
    auto idle = [&] {
        EXPECT_FALSE(button.isSlicing());
        EXPECT_EQ(button.text(), "Start Slicing");
        EXPECT_EQ(button.pressedBackgroundColor(), "#0cd89c");
        EXPECT_TRUE(showsIcon(button.icon(), ":/gcode_start"));
    };
    idle();

    // A load (any task but a slice) runs through without touching it, and
    // so does a task derived from the slice.
    qxtest::TaskRecorder recorder;
    qxtest::ScriptTask load(QStringLiteral("load"));
    ASSERT_TRUE(TaskMgr::instance()->doTask(&load));
    ASSERT_TRUE(recorder.waitStoped(load));
    idle();
    OtherSlice other;
    // The signal is emitted directly, with no thread involved. The button must ignore
    // `OtherSlice`, so a subclass of `TaskSlice` does not count as a slice.
    emit TaskMgr::instance()->taskStarted(&other);
    idle();

    TaskSlice slice;
    emit TaskMgr::instance()->taskStarted(&slice);
    EXPECT_TRUE(button.isSlicing());
    EXPECT_EQ(button.text(), "Stop Slicing");
    EXPECT_EQ(button.pressedBackgroundColor(), "#fe556c");
    EXPECT_TRUE(button.styleSheet().contains("#fe556c"));
    EXPECT_TRUE(showsIcon(button.icon(), ":/gcode_stop"));
    // The disabled stop icon depends on the theme: switching to dark while the button is disabled
    // must swap the picture at once.
    button.setEnabled(false);
    EXPECT_TRUE(showsIcon(button.icon(), ":/gcode_stopDisableLight"));
    ui->setUiThemeType(ThemeDark, nullptr);
    EXPECT_TRUE(showsIcon(button.icon(), ":/gcode_stopDisableDark"));
    ui->setUiThemeType(ThemeLight, nullptr);
    button.setEnabled(true);

    // Stopping a task other than the slice leaves the button in its slicing state.
    emit TaskMgr::instance()->taskStoped(&other);
    EXPECT_TRUE(button.isSlicing());
    emit TaskMgr::instance()->taskStoped(&slice);
    idle();
}

TEST_F(SliceBtnTest, StartAsksForTheDialogAndStopAsksBeforeAborting) {
    SliceBtn button(nullptr, true);
    // A click while idle only emits `execSlice`, exactly once. Later clicks made while slicing
    // must not add to this count.
    QSignalSpy execSlice(MainWndAid::instance(), &MainWndAid::execSlice);
    button.click();
    EXPECT_EQ(execSlice.size(), 1);

    // A real slice of a 20 mm cube with the build's slicer program.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString cube = tmp.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(cube, 20.0f));
    const auto models = qxtest::loadOnWorker(cube);
    ASSERT_EQ(models.size(), 1u);
    TaskSlice slice;
    slice.setObjectName(QStringLiteral("slice"));
    ASSERT_TRUE(slicetest::armDefaultSlice(slice, models, tmp.path()));
    qxtest::TaskRecorder recorder;
    ASSERT_TRUE(TaskMgr::instance()->doTask(&slice));
    // `taskStarted` comes from the task thread, so the state is polled for instead of checked at
    // once.
    ASSERT_TRUE(qxtest::waitFor([&] { return button.isSlicing(); }));
    EXPECT_EQ(button.text(), "Stop Slicing");

    // Records whether the slice was still running when the box was answered. If the slice had
    // already ended, the No/Yes checks would prove nothing about aborting.
    std::atomic<bool> busyWhenAnswered{false};
    auto answer = [&](QMessageBox::StandardButton which, Answer& out) {
        return answerNextModal([which, &out, &busyWhenAnswered](QWidget* w) {
            busyWhenAnswered = TaskMgr::instance()->isBusy();
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            out.text = box->text();
            ++out.boxes;
            box->button(which)->click();
        });
    };
    // The question comes without holding the click: it returns at once.
    Answer no;
    answer(QMessageBox::No, no);
    button.click();
    ASSERT_TRUE(qxtest::waitFor([&] { return no.boxes == 1; }));
    EXPECT_EQ(no.text, "Slice task is in progress, do you want to abort it?");
    ASSERT_TRUE(busyWhenAnswered) << "the slice ended before the question was answered";
    // The No answer is handled after the box closes, so the events are checked only after a short
    // wait.
    QTest::qWait(100); // the answer goes on from the event loop
    const auto afterNo = recorder.of(slice);
    EXPECT_EQ(std::find(afterNo.begin(), afterNo.end(), "aborted slice"), afterNo.end());
    // Clicking while a slice runs asks the question but never requests the slice dialog again.
    EXPECT_EQ(execSlice.size(), 1);

    Answer yes;
    answer(QMessageBox::Yes, yes);
    button.click();
    ASSERT_TRUE(qxtest::waitFor([&] { return yes.boxes == 1; }));
    ASSERT_TRUE(busyWhenAnswered) << "the slice ended before the question was answered";
    // The button follows the thread's stop signal.
    ASSERT_TRUE(recorder.waitStoped(slice));
    const auto events = recorder.of(slice);
    EXPECT_NE(std::find(events.begin(), events.end(), "aborted slice"), events.end());
    ASSERT_TRUE(qxtest::waitFor([&] { return !button.isSlicing(); }));
    EXPECT_EQ(button.text(), "Start Slicing");
}

TEST_F(SliceBtnTest, StatusBarFollowsATaskAndReportsItsFailureOnce) {
    StatusBar bar(nullptr);
    bar.show();
    EXPECT_TRUE(bar.label()->text().isEmpty());
    EXPECT_FALSE(bar.progressBar()->isVisible());

    qxtest::TaskRecorder recorder;
    // The script on the task thread waits at each gate value. This lets the test check each state
    // (label only, step text, progress, error) before allowing the next one.
    std::atomic<int> gate{0};
    auto waitGate = [&gate](int n) {
        while (gate < n) {
            QThread::msleep(2);
        }
    };
    qxtest::ScriptTask task(QStringLiteral("load"), [&](qxtest::ScriptTask& t) {
        waitGate(1);
        // A progress of -1 changes the label text but keeps the progress bar hidden. Only the
        // later value of 40 shows it.
        t.progress(-1);
        waitGate(2);
        t.progress(40);
        waitGate(3);
        emit t.errored(TaskError{TaskError::LoadFile, QStringLiteral("The file is broken.")});
    });
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    ASSERT_TRUE(qxtest::waitFor([&] { return bar.label()->text() == "Script"; }));
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.progressBar()->isVisible());

    gate = 1;
    ASSERT_TRUE(qxtest::waitFor([&] { return bar.label()->text() == "load step"; }));
    EXPECT_FALSE(bar.progressBar()->isVisible());

    gate = 2;
    ASSERT_TRUE(qxtest::waitFor([&] { return bar.progressBar()->isVisible(); }));
    EXPECT_EQ(bar.progressBar()->value(), 40);

    Answer error;
    // The box watcher is armed before the gate opens, so the error box raised on the task's
    // failure is answered rather than left blocking.
    answerBox(QMessageBox::Ok, error);
    gate = 3;
    ASSERT_TRUE(recorder.waitStoped(task));
    ASSERT_TRUE(qxtest::waitFor([&] { return !bar.isVisible(); }));
    EXPECT_EQ(error.boxes, 1);
    EXPECT_EQ(error.title, "Error");
    EXPECT_EQ(error.text, "The file is broken.");
    // No second box follows.
    bool again = false;
    // A second watcher waits 300 ms for any further modal. The 400 ms wait outlasts it, so `again`
    // staying false means no second box appeared.
    answerNextModal([](QWidget* w) { w->close(); }, &again, 300);
    QTest::qWait(400);
    EXPECT_FALSE(again);
}

// The cancel beside the progress is offered for a task that can stop and
// for no other; a press stops its task without a question, and the line
// goes once the task has ended.
TEST_F(SliceBtnTest, StatusBarOffersCancelOnlyForATaskThatCanStop) {
    StatusBar bar(nullptr);
    bar.show();
    for (const bool abortable : {false, true}) {
        SCOPED_TRACE(abortable ? "abortable" : "not abortable");
        qxtest::TaskRecorder recorder;
        std::atomic<bool> release{false};
        qxtest::ScriptTask task(QStringLiteral("work"), [&](qxtest::ScriptTask& t) {
            t.progress(30);
            while (!t.abortRequested && !release) {
                QThread::msleep(2);
            }
            if (t.abortRequested) {
                emit t.aborted();
            }
        });
        task.abortable = abortable;
        // The task ends before it goes, whatever fails.
        struct Ends {
            std::atomic<bool>& release;
            ~Ends() {
                release = true;
                TaskMgr::instance()->waitTask(10000);
            }
        } ends{release};
        ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
        ASSERT_TRUE(qxtest::waitFor([&] { return bar.progressBar()->isVisible(); }));
        QAbstractButton* cancel = bar.cancelButton();
        EXPECT_EQ(cancel->isVisible(), abortable);
        bool asked = false;
        // Any modal dialog appearing here would set `asked`. Cancel must stop the task without
        // asking a question.
        answerNextModal([](QWidget* w) { w->close(); }, &asked, 300);
        if (abortable) {
            EXPECT_EQ(cancel->text(), "Cancel");
            // The line is a window of its own here, shown anew by the task.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
            // Both presses of a double click.
            QTest::mouseClick(cancel, Qt::LeftButton);
            // The first press disables the button. The test then expects exactly one "aborted
            // work" event.
            QTest::mouseClick(cancel, Qt::LeftButton);
            EXPECT_FALSE(cancel->isEnabled());
        } else {
            // A task that cannot be aborted is ended by releasing its loop instead.
            release = true;
        }
        ASSERT_TRUE(recorder.waitStoped(task));
        ASSERT_TRUE(qxtest::waitFor([&] { return !bar.isVisible(); }));
        // Waiting 400 ms outlasts the 300 ms modal watcher, so `asked` is settled before it is
        // read.
        QTest::qWait(400);
        EXPECT_FALSE(asked);
        EXPECT_EQ(task.abortRequested.load(), abortable);
        const auto events = recorder.of(task);
        EXPECT_EQ(std::count(events.begin(), events.end(), "aborted work"), abortable ? 1 : 0);
    }
}

TEST_F(SliceBtnTest, StatusTextFollowsTheTheme) {
    StatusBar bar(nullptr);
    auto* ui = UiStateMgr::instance();
    ui->setUiThemeType(ThemeDark, nullptr);
    // The label's style sheet is replaced whenever the theme changes, not set only when the bar is
    // built.
    EXPECT_EQ(bar.label()->styleSheet(), "QLabel{color: white;}");
    ui->setUiThemeType(ThemeLight, nullptr);
    EXPECT_EQ(bar.label()->styleSheet(), "QLabel{color: #333333;}");
}

} // namespace
