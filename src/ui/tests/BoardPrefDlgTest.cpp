// The on-board preferences against a simulated printer on loopback: the name
// validator, renaming with its read-back, the refusals, the nozzle distance
// of a two-tool printer, the firmware tip and the dialog's picture.
#include "src/ui/printer/BoardPrefDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComStartPrint.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/printer/MInfoDlg.h"

#include "printer/ConnectFixture.h"
#include "printer/ToolDlgHarness.h"
#include "support/BoxScript.h"
#include "support/PrinterTestSupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using connecttest::ConnectFixture;
using printertest::NetSim;
using printertest::waitFor;
using tooldlgtest::boxTexts;
using tooldlgtest::clickLater;

// Members are built in declaration order: the connection fixture, then the shared connection
// manager, then a preferences dialog parented to the fixture's window. This order guarantees f
// exists before dlg takes &f.window.
class BoardPrefDlgTest : public testing::Test {
protected:
    // The tip flag is shared configuration that HidingTheTipIsStored changes, so every test starts
    // with it cleared.
    void SetUp() override { ConfigMgr::instance()->hideBoardTip = false; }

    // Connects the simulator, makes it current and waits for its records.
    int open(NetSim& sim) {
        const int id = tooldlgtest::openNet(sim);
        com->setCurrentConnection(id);
        // Clearing the log after the connection settles means changes() later sees only what the
        // dialog caused, not the connection's own traffic.
        sim.sim.clear_requests();
        return id;
    }
    // The requests that change something on the printer, or read it back.
    static QStringList changes(const NetSim& sim) {
        QStringList out;
        for (const QString& r : sim.requests()) {
            // Keeps the rename (~M610) and distance (~M612) commands and their read-backs ~M115
            // and ~M650. Status polls are dropped, so a test can compare an exact list.
            if (r.startsWith("~M610") || r.startsWith("~M612") || r == "~M115" || r == "~M650") {
                out << r;
            }
        }
        return out;
    }

    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
    BoardPrefDlg dlg{&f.window};
};

// Lengths count UTF-8 bytes, not characters. 32 'a' pass and 33 fail; the euro sign takes 3 bytes,
// so 10 make 30 and 11 make 33. Semicolons and control characters (CR, LF, DEL, tab) are refused.
// The empty string passes here; the dialog refuses a blank name on OK.
TEST(ComNameValidatorTest, BytesSeparatorAndControlCharacters) {
    const struct {
        QString input;
        QValidator::State state;
    } cases[] = {
        {QString(32, 'a'), QValidator::Acceptable},
        {QString(33, 'a'), QValidator::Invalid},
        {QString(10, QChar(0x20AC)), QValidator::Acceptable}, // 30 bytes
        {QString(11, QChar(0x20AC)), QValidator::Invalid},    // 33 bytes
        {QString(), QValidator::Acceptable},
        {"Shop floor 2", QValidator::Acceptable},
        {"a;b", QValidator::Invalid},
        {"a\rb", QValidator::Invalid},
        {"a\nb", QValidator::Invalid},
        {"a\r\n~M26", QValidator::Invalid},
        {QString("a") + QChar(0x7F), QValidator::Invalid},
        {"tab\there", QValidator::Invalid},
    };
    _ComNameValidator v;
    for (const auto& c : cases) {
        QString input = c.input;
        // After each case, validate must have left both the text and the cursor position as they
        // were.
        int pos = 3;
        EXPECT_EQ(v.validate(input, pos), c.state) << c.input.toStdString();
        EXPECT_EQ(input, c.input);
        EXPECT_EQ(pos, 3);
    }
}

// The script step runs once the dialog is shown modally. It records what the dialog opened with,
// types a new name and presses OK through clickLater. exec(-1) takes the current connection that
// open() set, which connectionId then reports.
TEST_F(BoardPrefDlgTest, RenameSendsNameThenReadsBack) {
    MInfoDlg info(&f.window);
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    QString shown;
    bool distShown = true, tipShown = true;
    BoxScript script({[&](QWidget*) {
        shown = dlg.nameEdit()->text();
        distShown = dlg.xSpin()->isVisible();
        tipShown = dlg.tipLabel()->isVisible();
        dlg.nameEdit()->setText("Shop floor 2");
        clickLater(dlg.okButton());
    }});
    EXPECT_EQ(dlg.exec(-1), QDialog::Accepted);
    EXPECT_EQ(dlg.connectionId(), id);
    EXPECT_EQ(shown, "VK240");
    EXPECT_FALSE(distShown) << "a one-tool printer has no distance row";
    EXPECT_FALSE(tipShown) << "machine 34 never gets the firmware tip";
    // The rename lands asynchronously, so the test waits for the manager's record to change. The
    // log must then show the name first and the ~M115 read-back after it.
    ASSERT_TRUE(waitFor([&] { return com->dat(id).info.name == "Shop floor 2"; }, 3000));
    EXPECT_EQ(changes(sim), (QStringList{"~M610 Shop floor 2", "~M115"}));
    EXPECT_EQ(sim.sim.state().name, "Shop floor 2");
    // The information dialog follows the read-back.
    EXPECT_EQ(info.value(1)->text(), "Shop floor 2");
}

TEST_F(BoardPrefDlgTest, OkWithoutChangeSendsNothing) {
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    BoxScript script({[&](QWidget*) { clickLater(dlg.okButton()); }});
    // OK with the name left as shown must send no command at all.
    EXPECT_EQ(dlg.exec(id), QDialog::Accepted);
    // A status poll or two pass meanwhile; nothing else is asked.
    QTest::qWait(500);
    EXPECT_EQ(changes(sim), QStringList());
}

TEST_F(BoardPrefDlgTest, BlankNameIsRefusedAndTheDialogStays) {
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    bool stillOpen = false;
    // Three steps run in turn. The first shows the dialog, blanks the name with spaces only and
    // presses OK. The second answers the warning. The third must meet the same dialog still shown,
    // then cancels it.
    BoxScript script({
        [&](QWidget*) {
            dlg.nameEdit()->setText("   ");
            clickLater(dlg.okButton());
        },
        BoxScript::click("OK"),
        [&](QWidget* w) {
            stillOpen = w == &dlg && dlg.isVisible();
            clickLater(dlg.cancelButton());
        },
    });
    EXPECT_EQ(dlg.exec(id), QDialog::Rejected);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxTexts(script), QStringList{"Warning|Machine name can not be blank."});
    // Gives a stray command time to arrive before asserting that none came and the simulator kept
    // its name.
    QTest::qWait(300);
    EXPECT_EQ(changes(sim), QStringList());
    EXPECT_EQ(sim.sim.state().name, "VK240");
}

TEST_F(BoardPrefDlgTest, DisconnectWhileOpenClosesAndSendsNothing) {
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    BoxScript script({[&](QWidget*) {
        dlg.nameEdit()->setText("Never sent");
        // Closing the connection while the dialog is up must reject it, without the typed name
        // ever being sent.
        com->closeConnection(id);
    }});
    EXPECT_EQ(dlg.exec(id), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(changes(sim), QStringList());
    EXPECT_EQ(sim.sim.state().name, "VK240");
}

TEST_F(BoardPrefDlgTest, PrinterGoneBeforeOpeningOpensNothing) {
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    com->closeConnection(id);
    // Waits until the manager sees the connection closed. exec then returns 0 without showing
    // anything, so the empty script records no box.
    ASSERT_TRUE(waitFor([&] { return !com->isConnected(id); }, 3000));
    BoxScript script;
    EXPECT_EQ(dlg.exec(id), 0);
    EXPECT_TRUE(script.seen.empty());
}

TEST_F(BoardPrefDlgTest, PrinterReceivingAFileIsBusy) {
    comsim::SimOptions o = NetSim::stillOptions();
    // A low upload rate keeps the 1 MiB job in the sending state while the dialog is opened.
    o.upload_rate = 64 * 1024;
    NetSim sim(o);
    const int id = open(sim);
    QTemporaryDir dir;
    const QString job = dir.filePath("job.g");
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1 << 20, 'G'));
    file.close();
    EXPECT_TRUE(com->putCmd(id, new ComStartPrint(job, "job.g", nullptr, nullptr)));
    ASSERT_TRUE(waitFor([&] { return com->dat(id).status.state == ComStateSending; }, 5000));

    BoxScript script({BoxScript::click("OK")});
    // A printer that is receiving a file gets an information box instead of the dialog, and exec
    // returns 0.
    EXPECT_EQ(dlg.exec(id), 0);
    EXPECT_EQ(boxTexts(script), QStringList{"Information|Machine is busy, pending..."});
    EXPECT_EQ(script.seen.size(), 1u) << "the dialog itself never showed";
    // Stops the upload so the send does not carry on past the test.
    com->abortStartPrint(id);
}

// The simulator is set to two tools with distances 1.5 and -0.5 before connecting. The first
// records therefore already carry them. The base SetUp runs first, so the tip flag is cleared too.
struct TwoTools : BoardPrefDlgTest {
    void SetUp() override {
        BoardPrefDlgTest::SetUp();
        sim.sim.update([](comsim::PrinterState& s) {
            s.tool_count = 2;
            s.extruder_dist_x = 1.5f;
            s.extruder_dist_y = -0.5f;
        });
        id = open(sim);
    }
    NetSim sim{NetSim::stillOptions()};
    int id = -1;
};

TEST_F(TwoTools, ChangedDistanceIsSentThenReadBack) {
    double x = 0, y = 0;
    bool visible = false, enabled = false;
    BoxScript script({[&](QWidget*) {
        x = dlg.xSpin()->value();
        y = dlg.ySpin()->value();
        visible = dlg.xSpin()->isVisible() && dlg.distLabel()->isVisible();
        enabled = dlg.xSpin()->isEnabled() && dlg.ySpin()->isEnabled();
        // One step up from 1.5 gives 1.6. It is sent with three decimals as X1.600 Y-0.500, then
        // read back with ~M650.
        dlg.xSpin()->stepUp();
        clickLater(dlg.okButton());
    }});
    EXPECT_EQ(dlg.exec(id), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, -0.5);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(
        waitFor([&] { return std::abs(com->dat(id).extruderDist.x - 1.6f) < 1e-4f; }, 3000));
    EXPECT_EQ(changes(sim), (QStringList{"~M612 X1.600 Y-0.500", "~M650"}));
}

TEST_F(TwoTools, DistanceOfAPrinterNotReadyIsShownDisabledAndNotSent) {
    // With the machine busy, the dialog still opens, unlike the sending case. Its distance boxes
    // show but stay disabled.
    sim.sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Busy; });
    ASSERT_TRUE(waitFor([&] { return com->dat(id).status.state == ComStateBusy; }, 5000));
    bool visible = false, enabled = true;
    BoxScript script({[&](QWidget*) {
        visible = dlg.xSpin()->isVisible();
        enabled = dlg.xSpin()->isEnabled() || dlg.ySpin()->isEnabled();
        dlg.xSpin()->setValue(3.0); // not a user's edit, but OK must still leave it
        clickLater(dlg.okButton());
    }});
    EXPECT_EQ(dlg.exec(id), QDialog::Accepted);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(enabled);
    // Time for a stray command to arrive before asserting that none was sent.
    QTest::qWait(300);
    EXPECT_EQ(changes(sim), QStringList());
}

TEST_F(TwoTools, PictureAndTexts) {
    QImage picture;
    BoxScript script({[&](QWidget*) {
        // The picture is taken while the dialog is shown and laid out, before Cancel closes it.
        picture = connecttest::savePicture(&dlg, "BoardPrefDlg");
        clickLater(dlg.cancelButton());
    }});
    dlg.exec(id);
    EXPECT_EQ(dlg.windowTitle(), "On Board Preferences");
    EXPECT_EQ(dlg.findChildren<QLabel*>().first()->text(), "Machine Name (32 Bytes):");
    EXPECT_EQ(dlg.distLabel()->text(), "Extruder Distance:");
    EXPECT_EQ(dlg.hideTipCheck()->text(), "Don't show this message again");
    EXPECT_EQ(dlg.xSpin()->suffix(), "mm");
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    EXPECT_EQ(dlg.cancelButton()->text(), "Cancel");
    ASSERT_FALSE(picture.isNull());
    // The name editor's white field and the frame's buttons are drawn.
    EXPECT_GT(picture.width(), 200);
    // The edit's geometry is relative to its parent, so adding the parent's position maps it into
    // the dialog's coordinates when that parent sits directly in the dialog. The sample point lies
    // a third of the width right of the centre.
    const QRect edit = dlg.nameEdit()->geometry().translated(dlg.nameEdit()->parentWidget()->pos());
    EXPECT_EQ(picture.pixelColor(edit.center() + QPoint(edit.width() / 3, 0)), QColor(Qt::white));
}

// The table lists which machine ids get the tip; ids such as -1, 44 and 64 get none. With the hide
// flag set, no id gets it.
TEST(BoardPrefTipTest, ShownForOlderMachinesUntilHidden) {
    const struct {
        int id;
        bool shown;
    } cases[] = {{0, true},  {1, false},  {2, true},   {3, true},   {4, false},  {5, false},
                 {6, true},  {7, true},   {8, true},   {9, true},   {10, true},  {11, true},
                 {12, true}, {13, false}, {34, false}, {-1, false}, {44, false}, {64, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoardPrefDlg::firmwareTipShown(c.id, false), c.shown) << c.id;
        EXPECT_FALSE(BoardPrefDlg::firmwareTipShown(c.id, true)) << c.id;
    }
}

// Toggling the check box stores the value at once. A ConfigMgr read fresh from the system sources
// sees it both when set and when cleared.
TEST_F(BoardPrefDlgTest, HidingTheTipIsStored) {
    dlg.hideTipCheck()->setChecked(true);
    EXPECT_TRUE(ConfigMgr::instance()->hideBoardTip);
    ConfigMgr stored(ConfigMgr::Sources::fromSystem());
    EXPECT_TRUE(stored.hideBoardTip);
    dlg.hideTipCheck()->setChecked(false);
    EXPECT_FALSE(ConfigMgr(ConfigMgr::Sources::fromSystem()).hideBoardTip);
}

// The font size sets the tip's minimum width and padding: 360 and 4 px for small, 400 and 5 for
// middle, 480 and 6 for large. The check box takes the same style as the label.
TEST_F(BoardPrefDlgTest, TipWidthAndPaddingFollowTheFontSize) {
    const struct {
        FontSize size;
        int width;
        const char* style;
    } cases[] = {
        {FontMiddle, 400, "background-color:lightgray;padding:5px;"},
        {FontLarge, 480, "background-color:lightgray;padding:6px;"},
        {FontSmall, 360, "background-color:lightgray;padding:4px;"},
    };
    for (const auto& c : cases) {
        UiStateMgr::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(dlg.tipLabel()->minimumWidth(), c.width);
        EXPECT_EQ(dlg.tipLabel()->styleSheet(), c.style);
        EXPECT_EQ(dlg.hideTipCheck()->styleSheet(), c.style);
    }
}

} // namespace
