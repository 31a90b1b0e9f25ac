// The probe the window tests rest their "the window never goes deaf" checks
// on: it must see a GUI thread that blocks, name where, and stay quiet while
// a modal dialog runs its own loop.

#include "support/GuiWatchdog.h"
#include "support/UiTestApp.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Longer than the limit the window tests allow, so that a probe that missed
// it would let a real block pass those tests.
const unsigned long kBlockMs = GuiWatchdog::kLimitMs + 300;

class GuiWatchdogTest : public ::testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

TEST_F(GuiWatchdogTest, SeesABlockInAQueuedCallAndNamesTheStepAndEvent) {
    GuiWatchdog dog;
    dog.start();
    QTest::qWait(50);
    dog.mark(QStringLiteral("the blocking call"));
    QObject receiver;
    receiver.setObjectName(QStringLiteral("blocker"));
    QMetaObject::invokeMethod(
        &receiver, [] { QThread::msleep(kBlockMs); }, Qt::QueuedConnection);
    // The block, then the first tick after it, which a loaded machine may
    // deliver late.
    QElapsedTimer clock;
    clock.start();
    while (dog.longestGapMs() < static_cast<qint64>(kBlockMs) && clock.elapsed() < 10000) {
        QTest::qWait(20);
    }
    dog.mark(QStringLiteral("after"));
    QTest::qWait(50);
    dog.stop();

    EXPECT_GE(dog.longestGapMs(), static_cast<qint64>(kBlockMs)) << dog.report().toStdString();
    const QString report = dog.report();
    EXPECT_TRUE(report.contains(QStringLiteral("\"the blocking call\""))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("MetaCall to QObject blocker")))
        << report.toStdString();
}

TEST_F(GuiWatchdogTest, CountsAGapStillOpenAtStopAndForgetsItOnRestart) {
    GuiWatchdog dog;
    dog.start();
    QTest::qWait(50);
    QThread::msleep(kBlockMs); // no event is handled before the stop
    dog.stop();
    EXPECT_GE(dog.longestGapMs(), static_cast<qint64>(kBlockMs)) << dog.report().toStdString();

    // A modal dialog's own loop keeps the probe ticking: no gap.
    dog.start();
    QDialog modal;
    modal.setModal(true);
    QTimer::singleShot(kBlockMs, &modal, &QDialog::accept);
    modal.exec();
    dog.stop();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

// A widget that takes its time to paint.
class SlowPainter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QThread::msleep(kBlockMs);
    }
};

TEST_F(GuiWatchdogTest, PaintsLeftOutAreNotGapsButOtherBlocksStillAre) {
    SlowPainter slow;
    slow.resize(40, 40);
    slow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slow));
    QTest::qWait(50);
    const int paintsBefore = slow.paints;

    GuiWatchdog dog;
    dog.leaveOutPaintsOf(&slow);
    dog.start();
    slow.repaint();
    slow.update();
    QTest::qWait(200);
    dog.stop();
    EXPECT_GE(slow.paints, paintsBefore + 2) << "the paints still reach the widget";
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();

    dog.start();
    QObject blocker;
    QMetaObject::invokeMethod(
        &blocker, [] { QThread::msleep(kBlockMs + 10); }, Qt::QueuedConnection);
    slow.update();
    QTest::qWait(200);
    dog.stop();
    EXPECT_GE(dog.longestGapMs(), static_cast<qint64>(kBlockMs)) << dog.report().toStdString();
}

} // namespace
