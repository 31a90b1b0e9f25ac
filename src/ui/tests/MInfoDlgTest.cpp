// The printer information dialog against simulated printers on loopback:
// what it shows, markup shown literally, the road without a printer, closing
// on disconnect, its widths and its picture.
#include "src/ui/printer/MInfoDlg.h"

#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"

#include "printer/ConnectFixture.h"
#include "printer/ToolDlgHarness.h"
#include "support/BoxScript.h"
#include "support/PrinterTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using connecttest::ConnectFixture;
using printertest::NetSim;
using printertest::waitFor;

// Reads the text of each value label in row order, so index 0 is the machine type and index 5 the
// extruder count, matching the captions checked below.
QStringList shownValues(const MInfoDlg& dlg) {
    QStringList out;
    for (int row = 0; row < MInfoDlg::kRows; ++row) {
        out << dlg.value(row)->text();
    }
    return out;
}

class MInfoDlgTest : public testing::Test {
protected:
    // The dialog reads the current printer, so this waits up to 2000 ms until the manager has one
    // before returning the new connection's id.
    int open(NetSim& sim) {
        const int id = tooldlgtest::openNet(sim);
        EXPECT_TRUE(waitFor([&] { return com->getCurrentConnection() != -1; }, 2000));
        return id;
    }
    // Runs the dialog, noting what it showed, and closes it.
    QStringList shownByExec() {
        QStringList shown;
        // The handler runs as the dialog comes up and copies its values only when the widget is
        // the dialog itself. The queued reject runs later from exec's own event loop, so exec
        // returns after the values are read.
        BoxScript script({[&](QWidget* w) {
            if (w == &dlg) {
                shown = shownValues(dlg);
            }
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        }});
        dlg.exec();
        return shown;
    }

    // Members are built in declaration order, so the fixture and its window exist before the
    // dialog that takes the window as parent. They are destroyed in reverse, so the dialog goes
    // first.
    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
    MInfoDlg dlg{&f.window};
};

TEST_F(MInfoDlgTest, ShowsWhatTheCurrentPrinterReports) {
    NetSim sim(NetSim::stillOptions());
    sim.sim.update([](comsim::PrinterState& s) { s.name = "Bench A"; });
    open(sim);
    // Only the name is set above; the other five values come from the simulator's defaults.
    EXPECT_EQ(shownByExec(), (QStringList{"Quovin 3D VK240", "Bench A", "V2.4.1", "QV240A000001",
                                          "X 220 mm, Y 220 mm, Z 220 mm", "1"}));
    const char* captions[] = {"Machine Type:",  "Machine Name:", "Firmware Version:",
                              "Serial Number:", "Machine Size:", "Extruder Count:"};
    for (int row = 0; row < MInfoDlg::kRows; ++row) {
        EXPECT_EQ(dlg.caption(row)->text(), captions[row]);
    }
}

TEST_F(MInfoDlgTest, FractionalSizesKeepTheirDecimals) {
    NetSim sim(NetSim::stillOptions());
    sim.sim.update([](comsim::PrinterState& s) {
        // A whole size prints without decimals while 220.5 keeps its ".5", as the next check shows
        // for X against Y and Z.
        s.size_x = 220.5f;
        s.tool_count = 2;
    });
    open(sim);
    const QStringList shown = shownByExec();
    EXPECT_EQ(shown.value(4), "X 220.5 mm, Y 220 mm, Z 220 mm");
    EXPECT_EQ(shown.value(5), "2");
}

TEST_F(MInfoDlgTest, MarkupFromThePrinterIsShownLiterally) {
    NetSim sim(NetSim::stillOptions());
    sim.sim.update([](comsim::PrinterState& s) {
        s.name = "<b>x</b>";
        s.firmware = "<i>1</i>";
        s.serial = "<a href='http://x'>S</a>";
    });
    open(sim);
    const QStringList shown = shownByExec();
    EXPECT_EQ(shown.value(1), "<b>x</b>");
    EXPECT_EQ(shown.value(2), "<i>1</i>");
    EXPECT_EQ(shown.value(3), "<a href='http://x'>S</a>");
    // A one-character label gives a yardstick: "<b>x</b>" drawn as plain text has eight
    // characters, so it must be more than three times as wide.
    QLabel bare("x");
    for (int row = 0; row < MInfoDlg::kRows; ++row) {
        EXPECT_EQ(dlg.value(row)->textFormat(), Qt::PlainText) << row;
    }
    // Drawn as typed: the tags take room of their own.
    EXPECT_GT(dlg.value(1)->sizeHint().width(), 3 * bare.sizeHint().width());
}

TEST_F(MInfoDlgTest, WithoutAPrinterTheConnectDialogComesAndCancelShowsNothing) {
    // With no connection, exec first brings up the connect dialog. Rejecting it means only one box
    // is seen, the information dialog never shows, and exec returns 0.
    BoxScript script({BoxScript::reject(), BoxScript::reject()});
    EXPECT_EQ(dlg.exec(), 0);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].className, "ConnectMachineDlg");
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(MInfoDlgTest, DisconnectingClosesIt) {
    NetSim sim(NetSim::stillOptions());
    const int id = open(sim);
    bool shown = false;
    BoxScript script({[&](QWidget* w) {
        // The first widget shown must be the dialog. Closing its connection from inside the
        // handler must then reject it.
        shown = w == &dlg;
        com->closeConnection(id);
    }});
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(MInfoDlgTest, DisconnectingClosesItAlsoWhenAnotherPrinterBecomesCurrent) {
    NetSim a(NetSim::stillOptions()), b(NetSim::stillOptions());
    b.sim.update([](comsim::PrinterState& s) { s.name = "Second"; });
    const int first = open(a);
    const int second = open(b);
    // Printer a is made current so the dialog shows it. Closing a must then both reject the dialog
    // and hand "current" to b.
    com->setCurrentConnection(first);
    bool shown = false;
    BoxScript script({[&](QWidget* w) {
        shown = w == &dlg;
        com->closeConnection(first);
    }});
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(waitFor([&] { return com->getCurrentConnection() == second; }, 3000));
    // The values follow the new current printer.
    ASSERT_TRUE(waitFor([&] { return dlg.value(1)->text() == "Second"; }, 3000));
}

TEST_F(MInfoDlgTest, MinimumWidthFollowsTheFontSize) {
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FontMiddle, 400}, {FontLarge, 480}, {FontSmall, 360}};
    for (const auto& c : cases) {
        UiStateMgr::instance()->setFontSize(c.size, nullptr);
        EXPECT_EQ(dlg.contentFrame()->minimumWidth(), c.width) << c.size;
    }
}

TEST_F(MInfoDlgTest, Picture) {
    NetSim sim(NetSim::stillOptions());
    open(sim);
    QImage picture;
    BoxScript script({[&](QWidget* w) {
        picture = connecttest::savePicture(&dlg, "MInfoDlg");
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }});
    dlg.exec();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(dlg.windowTitle().isEmpty());
    EXPECT_GE(picture.width(), 360);
    // Captions in the left third, values right of them: the label areas are
    // not all background.
    const QRect value = dlg.value(0)->geometry().translated(dlg.contentFrame()->pos());
    // The corner pixel at (2, 2) is taken as the background colour.
    const QColor background = picture.pixelColor(2, 2);
    int ink = 0;
    // Along the label's middle row, every pixel that differs from the background counts as ink.
    // More than five means the machine type text was drawn.
    for (int x = value.left(); x < value.right(); ++x) {
        ink += picture.pixelColor(x, value.center().y()) != background;
    }
    EXPECT_GT(ink, 5) << "the machine type is drawn";
}

} // namespace
