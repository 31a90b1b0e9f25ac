// The board-reset dialog against boards simulated on pseudo-terminals linked
// as ttyACM* in a test folder: the port choice, the confirmation, the
// clearing on the task thread and its two outcomes, and the picture.
#include "src/ui/printer/ResetPrinterDlg.h"

#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/view/StatusBar.h"

#include "com/sim/PrinterSim.h"
#include "printer/ConnectFixture.h"
#include "printer/ToolDlgHarness.h"
#include "support/PrinterTestSupport.h"
#include "tasks/BlockingTask.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using connecttest::ConnectFixture;
using printertest::NetSim;
using printertest::waitFor;
using tooldlgtest::boxTexts;
using tooldlgtest::clickLater;
using tooldlgtest::items;

// Box texts are compared as title and text joined by "|", the form used by every expected box in
// this file.
const QString kQuestion = "Information|Clearing motherboard might interrupt the printer's task, "
                          "ensure your printer is in an idle state.";

// A board counts as cleared when the first 512 bytes of a copy of its simulated EEPROM all read
// 0xFF.
bool cleared(const comsim::PrinterSim& board) {
    const std::vector<unsigned char> eeprom = board.state().eeprom;
    return std::all_of(eeprom.begin(), eeprom.begin() + 512,
                       [](unsigned char b) { return b == 0xFF; });
}

class ResetPrinterDlgTest : public testing::Test {
protected:
    void SetUp() override { TaskMgr::instance()->init(nullptr); }
    // The clearing runs on the task thread, so each test waits up to 20 seconds for the task
    // manager to go idle, then lets pending events run, before the next test starts.
    void TearDown() override {
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 20000));
        QTest::qWait(200);
    }

    // Members are built in declaration order, so the fixture's window exists before dlg takes it
    // as parent, and dlg is destroyed before it.
    ConnectFixture f;
    tooldlgtest::SerialPorts ports;
    comsim::PrinterSim board{NetSim::stillOptions()};
    ResetPrinterDlg dlg{&f.window};
};

TEST_F(ResetPrinterDlgTest, NoPortThenRescanNoAndYes) {
    QStringList first, rescanned, kept;
    QString port;
    // Each step answers the next window shown: the dialog itself, then each box it opens, in
    // order.
    BoxScript script({
        [&](QWidget*) {
            first = items(dlg.serialCombo());
            // No port is listed yet, so OK brings the "No machine available" warning, answered by
            // the next step.
            clickLater(dlg.okButton());
        },
        BoxScript::click("OK"),
        [&](QWidget*) {
            port = ports.add(board, "ttyACM0");
            // Rescan must pick up the port added after the dialog opened.
            dlg.rescanButton()->click();
            rescanned = items(dlg.serialCombo());
            clickLater(dlg.okButton());
        },
        BoxScript::click("No"),
        [&](QWidget*) {
            // After "No" the dialog is shown again with its port still chosen; OK then asks the
            // same question a second time.
            kept = QStringList{dlg.serialCombo()->currentText()};
            clickLater(dlg.okButton());
        },
        BoxScript::click("Yes"),
        BoxScript::click("OK"),
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(first, QStringList());
    EXPECT_EQ(rescanned, QStringList{port});
    EXPECT_EQ(kept, QStringList{port}) << "No keeps the dialog and its port";
    // The completion box can arrive after exec returns, as the clearing finishes on the task
    // thread, hence the wait.
    ASSERT_TRUE(waitFor([&] { return boxTexts(script).size() == 4; }, 10000));
    EXPECT_EQ(boxTexts(script), (QStringList{"Warning|No machine available.", kQuestion, kQuestion,
                                             "Information|Clear motherboard completed."}));
    EXPECT_TRUE(cleared(board));
}

TEST_F(ResetPrinterDlgTest, SilentBoardGivesTheTasksErrorInTheStatusBar) {
    StatusBar status(&f.window);
    comsim::Faults faults;
    faults.silent = true;
    // A silent board never answers, so the clearing fails with an error box and its EEPROM stays
    // untouched.
    board.set_faults(faults);
    ports.add(board, "ttyACM1");
    BoxScript script({
        [&](QWidget*) { clickLater(dlg.okButton()); },
        BoxScript::click("Yes"),
        BoxScript::click("OK"),
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(waitFor([&] { return boxTexts(script).size() == 2; }, 15000));
    EXPECT_EQ(boxTexts(script),
              (QStringList{kQuestion, "Error|Error occurred when clearing motherboard!"}));
    EXPECT_FALSE(cleared(board));
}

TEST_F(ResetPrinterDlgTest, RunningTaskRefusesToOpen) {
    BlockingTask blocker;
    ASSERT_TRUE(blocker.start());
    BoxScript script({BoxScript::click("OK")});
    // With a task already running, exec returns 0 after the pending box, without the dialog steps
    // ever running.
    EXPECT_EQ(dlg.exec(), 0);
    blocker.release();
    EXPECT_EQ(boxTexts(script), QStringList{"Information|Last task is in progress, pending..."});
}

TEST_F(ResetPrinterDlgTest, TaskTakenMeanwhileKeepsTheDialogOpen) {
    ports.add(board, "ttyACM0");
    BlockingTask blocker;
    bool stillOpen = false;
    BoxScript script({
        [&](QWidget*) {
            // Started only after the dialog opened, so the busy check happens on OK after "Yes",
            // and the dialog stays open for the fourth step.
            ASSERT_TRUE(blocker.start()); // after the dialog opened
            clickLater(dlg.okButton());
        },
        BoxScript::click("Yes"),
        BoxScript::click("OK"),
        [&](QWidget* w) {
            stillOpen = w == &dlg;
            clickLater(dlg.cancelButton());
        },
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    blocker.release();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxTexts(script),
              (QStringList{kQuestion, "Information|Last task is in progress, pending..."}));
    EXPECT_FALSE(cleared(board));
}

TEST_F(ResetPrinterDlgTest, MinimumWidthFollowsTheFontSize) {
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FontMiddle, 400}, {FontLarge, 480}, {FontSmall, 360}};
    for (const auto& c : cases) {
        UiStateMgr::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(dlg.minimumWidth(), c.width) << c.size;
    }
}

TEST_F(ResetPrinterDlgTest, PictureAndTexts) {
    const QString port = ports.add(board, "ttyACM0");
    QImage picture;
    BoxScript script({[&](QWidget*) {
        // Taken while the dialog is shown, then Cancel closes it.
        picture = connecttest::savePicture(&dlg, "ResetPrinterDlg");
        clickLater(dlg.cancelButton());
    }});
    dlg.exec();
    EXPECT_EQ(dlg.windowTitle(), "Reset Motherboard Completely");
    EXPECT_EQ(dlg.findChild<QLabel*>()->text(), "Select Serial:");
    EXPECT_EQ(dlg.rescanButton()->text(), "Rescan");
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    EXPECT_EQ(dlg.cancelButton()->text(), "Cancel");
    EXPECT_EQ(dlg.serialCombo()->currentText(), port);
    ASSERT_FALSE(picture.isNull());
    // 360 is the minimum width for the small font.
    EXPECT_GE(picture.width(), 360);
    // OK sits under the port box, Cancel under Rescan.
    EXPECT_EQ(dlg.okButton()->x(), dlg.serialCombo()->x());
    EXPECT_EQ(dlg.cancelButton()->x(), dlg.rescanButton()->x());
    EXPECT_GT(dlg.okButton()->y(), dlg.serialCombo()->y());
}

} // namespace
