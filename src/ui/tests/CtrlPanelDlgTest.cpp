// The control panel against simulated printers on loopback: what each
// control sends, in order (the connection's polls M119, M105 and M27 left
// out), what the panel shows of the printer, when it opens and closes, the
// machines the built-in data lacks through a lookup of the test's own, and
// that nothing it does waits for a printer on the GUI thread.
#include "src/ui/printer/CtrlPanelDlg.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/CtrlExtruderWgt.h"
#include "src/ui/printer/CtrlJogImgWgt.h"
#include "src/ui/printer/CtrlMachine.h"
#include "src/ui/printer/CtrlTempPlot.h"
#include "src/ui/printer/CtrlTempWgt.h"

#include "com/sim/PrinterSim.h"
#include "com/src/Com.h"
#include "support/LanguageScope.h"
#include "support/PrinterIoWatch.h"
#include "support/PrinterTestSupport.h"
#include "support/UiTestApp.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using comsim::Machine;
using printertest::NetSim;
using printertest::waitFor;

// Drives the control panel against simulated printers on loopback. The fixture connects a printer
// with poll intervals of kPollMs, makes it current and shows the panel. It then clears the
// requests, so each test sees only what its own actions send. A timer answers message boxes and
// records their titles and texts. Comparisons use sent(), which drops the polls, and sentAfter(),
// which waits for the expected count and then two poll periods more, so a request that should not
// come has time to show. MachineOverride serves a changed copy of machine 34 through the panel's
// lookup.
constexpr int kPollMs = 150;

class CtrlPanelDlgTest : public testing::Test {
protected:
    // The order matters. The fast connections and the ConnectMgr reset come before any panel
    // exists, and the lookup is cleared so the panel starts from the built-in machine data.
    void SetUp() override {
        ensureUiApp();
        registerComRetTypes();
        printertest::useFastConnections(kPollMs);
        ConnectMgr::resetForTests(); // bound to the new manager when next used
        CtrlMachine::setLookup(nullptr);
        m_boxes.clear();
        // Message boxes are recorded and closed as they come.
        QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Recorded as "title|text", the form the busy-printer test compares.
                m_boxes << box->windowTitle() + "|" + box->text();
                // Closing the box ends its modal loop, so a test that opened it goes on.
                box->done(0);
            }
        });
        m_boxCloser.start(50);
    }
    // The timer is stopped and disconnected before the panel goes. SetUp connects it again, and
    // MachineRecordsDecideWhatShows calls TearDown and SetUp between its cases, so without the
    // disconnect the closer would run once more per case.
    void TearDown() override {
        m_boxCloser.stop();
        QObject::disconnect(&m_boxCloser, nullptr, nullptr, nullptr);
        // The panel is destroyed while its connections still exist; only then are the connections
        // ended.
        m_panel.reset();
        printertest::endConnections();
        // A MachineOverride's lookup points into that object, so it is cleared before the object
        // leaves scope.
        CtrlMachine::setLookup(nullptr);
    }

    // The panel, built as the main window builds it: before any printer.
    CtrlPanelDlg& panel() {
        // Built on first use, so a test may connect printers first and the panel still starts with
        // none.
        if (!m_panel)
            m_panel = std::make_unique<CtrlPanelDlg>();
        return *m_panel;
    }
    const CtrlPanelDlg::Controls& c() { return panel().controls(); }

    // Connects the printer, makes it current and waits for its polled records.
    int connect(NetSim& sim) {
        // The panel must exist before the connection, so it sees the printer arrive and become
        // current.
        panel();
        MultiComMgr* mgr = MultiComMgr::instance();
        const int id = printertest::openReady("127.0.0.1", sim.port);
        // An empty name on the connection's data means the printer never answered.
        EXPECT_NE(mgr->dat(id).info.name, "") << "not connected";
        // Three poll periods let the polled records reach the connection before it is made
        // current.
        QTest::qWait(3 * kPollMs);
        EXPECT_TRUE(mgr->setCurrentConnection(id));
        // Delivers the queued signals of the current change, so the panel has taken the printer
        // before the caller goes on.
        QCoreApplication::processEvents();
        return id;
    }
    // Connects the printer and opens the panel on it; the requests so far are
    // forgotten.
    void open(NetSim& sim) {
        connect(sim);
        sim.sim.clear_requests();
        panel().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
        // Showing the panel first puts the printer in relative mode with G91, so that request
        // marks the panel as open. Two more poll periods let any other requests of the opening
        // arrive before they are cleared.
        ASSERT_TRUE(waitFor([&] { return sent(sim).value(0) == "~G91"; }, 3000));
        QTest::qWait(2 * kPollMs);
        sim.sim.clear_requests();
    }
    // What the printer received, without the connection's polls.
    static QStringList sent(const NetSim& sim) {
        QStringList out;
        for (const QString& r : sim.requests()) {
            // The connection's polls for the switches, the temperatures and the progress come on
            // their own at any time, so they would make every expected list flaky.
            if (r != "~M119" && r != "~M105" && r != "~M27")
                out << r;
        }
        return out;
    }
    // Waits until as many requests as expected came, then a little more for
    // any that should not come.
    static QStringList sentAfter(const NetSim& sim, int count) {
        // The waitFor result is not checked; a shortfall shows in the caller's comparison of the
        // returned list.
        waitFor([&] { return sent(sim).size() >= count; }, 3000);
        QTest::qWait(2 * kPollMs);
        return sent(sim);
    }
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    std::unique_ptr<CtrlPanelDlg> m_panel;
    QTimer m_boxCloser;
    QStringList m_boxes;
};

// A copy of the built-in machine with some flags changed, served for the
// printer's machine id.
struct MachineOverride {
    // Copies the built-in record of machine 34 and applies the change. It then points the lookup
    // at the copy for id 34, and at nothing for any other id. The lambda keeps a pointer to this
    // object's member, so the object must outlive the panel's use of it and must not be copied or
    // moved.
    explicit MachineOverride(const std::function<void(DatMachine&)>& change)
        : record(DataMgr::machine(34)) {
        change(record);
        const DatMachine* r = &record;
        CtrlMachine::setLookup([r](int id) { return id == 34 ? r : nullptr; });
    }
    // The record the lookup serves. A case that changes its id field is still served for id 34.
    DatMachine record;
};

TEST_F(CtrlPanelDlgTest, ShowPutsThePrinterInRelativeModeAndOpens) {
    NetSim sim;
    open(sim);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().windowTitle(), "Control Panel");
}

// A printing machine makes show() raise a message box and stay hidden. Not even G91 is sent.
TEST_F(CtrlPanelDlgTest, ABusyPrinterKeepsThePanelClosed) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) { s.machine = Machine::Printing; });
    connect(sim);
    sim.sim.clear_requests();
    panel().show();
    EXPECT_EQ(m_boxes, QStringList{"Information|Machine is busy, pending..."});
    EXPECT_FALSE(panel().isVisible());
    QTest::qWait(2 * kPollMs);
    EXPECT_TRUE(sent(sim).isEmpty());
}

// The panel belongs to one printer; making another printer current hides it.
TEST_F(CtrlPanelDlgTest, AnotherCurrentPrinterClosesThePanel) {
    NetSim first, second;
    const int other = connect(second);
    open(first);
    ASSERT_TRUE(MultiComMgr::instance()->setCurrentConnection(other));
    EXPECT_FALSE(panel().isVisible());
}

// A stepped jog stops and queries the position before the move, and queries again after it. With a
// 1 mm step and the default XY speed this gives "G1 X1.000 F2000.000".
TEST_F(CtrlPanelDlgTest, JoggingSendsMovesStopsAndQueries) {
    NetSim sim;
    open(sim);
    ImgPushBtn* plusX = c().jogImg->button(0);
    ImgPushBtn* minusZ = c().jogImg->button(5);
    ASSERT_TRUE(c().jogImg->isVisible());

    c().step->setCurrentIndex(2); // "1mm"
    click(plusX);
    EXPECT_EQ(sentAfter(sim, 4), (QStringList{"~M112", "~M114", "~G1 X1.000 F2000.000", "~M114"}));

    sim.sim.clear_requests();
    // The last step entry is the continuous jog. A press starts a 1000 mm move at the axis speed,
    // Z at 800, and the release sends the stop and the position query.
    c().step->setCurrentIndex(c().step->count() - 1);
    EXPECT_EQ(c().step->currentText(), "Continuous Jog");
    QTest::mousePress(minusZ, Qt::LeftButton, Qt::NoModifier, minusZ->rect().center());
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~G1 Z-1000.000 F800.000"});
    QTest::mouseRelease(minusZ, Qt::LeftButton, Qt::NoModifier, minusZ->rect().center());
    EXPECT_EQ(sentAfter(sim, 3), (QStringList{"~G1 Z-1000.000 F800.000", "~M112", "~M114"}))
        << "the release stops; its click adds nothing";

    // A press let go outside the button still stops the axis.
    sim.sim.clear_requests();
    QTest::mousePress(minusZ, Qt::LeftButton, Qt::NoModifier, minusZ->rect().center());
    // The release falls outside the button, so there is no click, yet the release still stops the
    // axis.
    QTest::mouseRelease(minusZ, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_EQ(sentAfter(sim, 3), (QStringList{"~G1 Z-1000.000 F800.000", "~M112", "~M114"}));
}

// A printer that starts heating while the axis runs closes the panel, and the running move is
// stopped with M112.
TEST_F(CtrlPanelDlgTest, HeatingDuringAContinuousJogClosesThePanelAndStops) {
    NetSim sim;
    open(sim);
    ImgPushBtn* minusZ = c().jogImg->button(5);
    QTest::mousePress(minusZ, Qt::LeftButton, Qt::NoModifier, minusZ->rect().center());
    ASSERT_EQ(sentAfter(sim, 1), QStringList{"~G1 Z-1000.000 F800.000"});
    sim.sim.update([](comsim::PrinterState& s) { s.machine = Machine::Heating; });
    EXPECT_TRUE(waitFor([&] { return !panel().isVisible(); }, 3000));
    EXPECT_EQ(sentAfter(sim, 2).mid(0, 2), (QStringList{"~G1 Z-1000.000 F800.000", "~M112"}));
}

// The stop goes to the printer that moves, not to the one made current.
TEST_F(CtrlPanelDlgTest, AnotherCurrentPrinterDuringAContinuousJogStopsTheMovingOne) {
    NetSim moving, other;
    const int otherId = connect(other);
    open(moving);
    other.sim.clear_requests();
    ImgPushBtn* plusY = c().jogImg->button(2);
    QTest::mousePress(plusY, Qt::LeftButton, Qt::NoModifier, plusY->rect().center());
    // The press on button 2 is the +Y jog, at the XY speed of 2000.
    ASSERT_EQ(sentAfter(moving, 1), QStringList{"~G1 Y1000.000 F2000.000"});
    ASSERT_TRUE(MultiComMgr::instance()->setCurrentConnection(otherId));
    EXPECT_FALSE(panel().isVisible());
    // Only the moving printer gets the stop and the query, though the other printer is already
    // current.
    EXPECT_EQ(sentAfter(moving, 3), (QStringList{"~G1 Y1000.000 F2000.000", "~M112", "~M114"}));
    EXPECT_TRUE(sent(other).isEmpty()) << sent(other).join(' ').toStdString();
}

// For each control, the table lists what one action sends. Centring switches to absolute mode with
// G90, moves the axis to 0 at that axis's speed, returns to relative mode with G91 and queries the
// position. The fan pair at index 1 sends nothing on a one-fan machine.
TEST_F(CtrlPanelDlgTest, CentreZeroHomingAndSpeeds) {
    NetSim sim;
    open(sim);
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    } cases[] = {
        {"centre y",
         [&] { click(c().center[2]); },
         {"~G90", "~G1 Y0.000 F2000.000", "~G91", "~M114"}},
        {"centre z",
         [&] { click(c().center[3]); },
         {"~G90", "~G1 Z0.000 F800.000", "~G91", "~M114"}},
        {"zero", [&] { click(c().makeZero); }, {"~G92 X0.000 Y0.000 Z0.000", "~M114"}},
        {"homing all", [&] { c().homing[0]->trigger(); }, {"~G28 X Y Z", "~M114"}},
        {"homing z", [&] { c().homing[3]->trigger(); }, {"~G28 Z", "~M114"}},
        {"motors on", [&] { click(c().enableMotor); }, {"~M17"}},
        {"motors off", [&] { click(c().disableMotor); }, {"~M18"}},
        {"light on", [&] { click(c().ledOn); }, {"~M146 r255 g255 b255 F0"}},
        {"light off", [&] { click(c().ledOff); }, {"~M146 r0 g0 b0 F0"}},
        {"one fan on", [&] { click(c().fanOn[0]); }, {"~M106"}},
        {"one fan off", [&] { click(c().fanOff[0]); }, {"~M107"}},
        {"second pair on one fan", [&] { click(c().fanOff[1]); }, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        sim.sim.clear_requests();
        k.act();
        // For the empty list the count is 0, so sentAfter only waits the two poll periods in which
        // a stray request would show.
        EXPECT_EQ(sentAfter(sim, k.expected.size()), k.expected);
    }

    // Typing below the range and leaving the field clamps it; the slider follows.
    c().xySpeedEdt->selectAll();
    QTest::keyClicks(c().xySpeedEdt, "100");
    QTest::keyClick(c().xySpeedEdt, Qt::Key_Return);
    // 100 is below the XY minimum of 500, so Enter leaves 500 in the field and moves the slider
    // there.
    EXPECT_EQ(c().xySpeedEdt->text(), "500");
    EXPECT_EQ(c().xySpeedSld->value(), 500);
    c().zSpeedSld->setValue(1000);
    EXPECT_EQ(c().zSpeedEdt->text(), "1000");
    sim.sim.clear_requests();
    click(c().center[0]);
    // The centre move uses the clamped speed: F500.000, not the typed 100.
    EXPECT_EQ(sentAfter(sim, 4), (QStringList{"~G90", "~G1 X0.000 F500.000", "~G91", "~M114"}));
}

TEST_F(CtrlPanelDlgTest, ExtruderMotorMoves) {
    NetSim sim;
    open(sim);
    CtrlExtruderWgt* e = c().extruder;
    ASSERT_TRUE(e->isVisible());
    // With the box defaults the forward move is "G1 E14.399 F172.787". E is F times the duration
    // in minutes: 172.787 × 5 / 60 ≈ 14.399, so the default duration is 5 s.
    click(e->forwardButton());
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~G1 E14.399 F172.787"});
    sim.sim.clear_requests();
    e->speedBox()->setValue(10);
    e->durationBox()->setCurrentIndex(e->durationBox()->findText("300s"));
    click(e->reverseButton());
    // At 10 rpm the feed doubles, from 172.787 to 345.575. Over 300 s that is 345.575 × 5 =
    // 1727.875, sent negative for the reverse move.
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~G1 E-1727.875 F345.575"});
    sim.sim.clear_requests();
    click(e->stopButton());
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~M112"});
}

// The first row is the extruder and the third the platform. A single-tool printer hides the middle
// row.
TEST_F(CtrlPanelDlgTest, TemperatureRowsSendAndAreBoundByTheMachine) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) { s.target[2] = 45; });
    open(sim);
    CtrlTempWgt* first = c().temp[0];
    CtrlTempWgt* platform = c().temp[2];
    EXPECT_FALSE(c().temp[1]->isVisible()) << "one tool";
    EXPECT_EQ(first->targetLabel()->text(), "Extruder Target");
    // The simulator's platform target of 45 is in the field once the printer becomes current.
    EXPECT_EQ(platform->targetEdit()->text(), "45") << "the cached target when it became current";

    first->targetEdit()->setText("210");
    click(first->applyButton());
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~M104 S210 T0"});
    sim.sim.clear_requests();
    platform->targetEdit()->setText("60");
    click(platform->applyButton());
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~M140 S60"});

    // The built-in machine's heaters go to 280 and 110 degrees.
    const struct {
        CtrlTempWgt* row;
        const char* typed;
        const char* kept;
    } bounds[] = {{first, "300", "280"}, {platform, "150", "110"}, {first, "275", "275"}};
    for (const auto& b : bounds) {
        b.row->targetEdit()->clear();
        QTest::keyClicks(b.row->targetEdit(), b.typed);
        QTest::keyClick(b.row->targetEdit(), Qt::Key_Return);
        EXPECT_EQ(b.row->targetEdit()->text(), b.kept) << b.typed;
    }
    // With no machine record, id -1, the tops fall back to 300 for the extruder and 150 for the
    // platform.
    EXPECT_EQ(CtrlTempWgt::topOf(CtrlTempWgt::FirstExtruder, -1), 300) << "no record";
    EXPECT_EQ(CtrlTempWgt::topOf(CtrlTempWgt::Platform, -1), 150);
}

// The note under a field after its last ended edit; empty when none shows.
std::string noteUnder(QLineEdit* edit) {
    // Only one note shows per window. It counts only when it belongs to this field, so a note
    // under another field reads as no note.
    const FieldNote* note = FieldNote::shownIn(edit->window());
    return note && note->field() == edit ? note->text().toStdString() : std::string();
}

// A target reaches the printer as the field shows it once the edit has
// ended: typed with either decimal mark, rounded to a whole degree, beyond
// the machine's range as the range's end, empty as 0 (the heater off), and
// what is no number not at all; a note under the field names what was
// corrected. A press on "Apply"
// that corrects the target sends nothing; the next press sends what the
// field then shows.
TEST_F(CtrlPanelDlgTest, TypedTargetsReachThePrinterAsTheFieldShowsThem) {
    NetSim sim;
    open(sim);
    // Focus moves, and edits end, within the active window.
    QApplication::setActiveWindow(&panel());
    ASSERT_EQ(QApplication::activeWindow(), &panel());
    const QString extruderLimit = "Only values from 0 to 280 are possible; %1 is used.";
    const QString platformLimit = "Only values from 0 to 110 are possible; %1 is used.";
    const QString extruderNaN = "Not a number: enter a value from 0 to 280.";
    const QString rounded = "Rounded to %1, the nearest value this field can hold.";
    struct Case {
        int row; // 0 the extruder, 2 the platform
        const char* language;
        const char* typed; // over the shown "200"
        bool enter;        // Enter ends the edit, else the press on "Apply"
        const char* shown;
        QString note;
        const char* sent; // by the press on "Apply" that sends
    };
    // The language decides the decimal mark. In German "212,6" rounds to 213, and in French a
    // typed "212.6" also gives 213. In English "1,5" is no number, so the field goes back to 200.
    // Empty or blank text means 0 and brings no note.
    const Case cases[] = {
        {0, "en_US", "215", true, "215", "", "~M104 S215 T0"},
        {0, "de_DE", "212,6", true, "213", rounded.arg(213), "~M104 S213 T0"},
        {0, "fr_FR", "212.6", false, "213", rounded.arg(213), "~M104 S213 T0"},
        {2, "de_DE", "60,4", true, "60", rounded.arg(60), "~M140 S60"},
        {0, "en_US", "3000", true, "280", extruderLimit.arg(280), "~M104 S280 T0"},
        {0, "en_US", "-5", true, "0", extruderLimit.arg(0), "~M104 S0 T0"},
        {0, "en_US", "", true, "0", "", "~M104 S0 T0"},
        {2, "en_US", " ", false, "0", "", "~M140 S0"},
        {0, "en_US", "2o5", false, "200", extruderNaN, "~M104 S200 T0"},
        {0, "en_US", "1,5", false, "200", extruderNaN, "~M104 S200 T0"},
        {2, "en_US", "150", false, "110", platformLimit.arg(110), "~M140 S110"},
        {2, "en_US", "95", false, "95", "", "~M140 S95"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.row << " " << k.language << " '" << k.typed << "'"
                                        << (k.enter ? " Enter" : " Apply"));
        // The case's language holds until the end of this iteration, so each case parses in its
        // own locale.
        LanguageScope language(k.language);
        CtrlTempWgt* row = c().temp[k.row];
        QLineEdit* edit = row->targetEdit();
        // Every case starts from "200", the value the no-number cases fall back to.
        edit->setText("200");
        // A note of the case before, or a busy machine, may have taken the
        // activation: the panel gets it back before the field is typed in.
        QApplication::setActiveWindow(&panel());
        edit->setFocus(Qt::MouseFocusReason);
        // Typing reaches the field only once it has focus. Up to five seconds are allowed for the
        // window system to hand it over.
        ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }, 5000));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(k.typed));
        // The typing sends nothing yet; cleared here, the list holds only what the ending Enter or
        // Apply sends.
        sim.sim.clear_requests();
        if (k.enter) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            click(row->applyButton());
        }
        EXPECT_EQ(edit->text().toStdString(), k.shown);
        EXPECT_EQ(noteUnder(edit), k.note.toStdString());
        // An Apply press that leaves the text as typed sends at once, and the case ends here.
        if (!k.enter && k.note.isEmpty()) {
            EXPECT_EQ(sentAfter(sim, 1).join(" ").toStdString(), k.sent);
            continue;
        }
        // Enter, or an Apply press that corrected the text, only settles the field. A second press
        // on Apply sends the value the field now shows.
        EXPECT_EQ(sentAfter(sim, 0).join(" ").toStdString(), "")
            << "nothing before the field is settled";
        click(row->applyButton());
        EXPECT_EQ(sentAfter(sim, 1).join(" ").toStdString(), k.sent);
    }
}

// The speed fields give the jog moves what they show.
TEST_F(CtrlPanelDlgTest, TypedSpeedsMoveAsTheFieldShowsThem) {
    NetSim sim;
    open(sim);
    struct Case {
        bool xy;
        const char* language;
        const char* typed;
        const char* shown;
        QString note;
        const char* move; // of the centre button
    };
    // The XY range is 500 to 9000 and the Z range 300 to 1200. In English "2,500" is no number, so
    // the field keeps the 2000 set through the slider. In German "950,4" rounds to 950, and 12000
    // is cut to 1200.
    const Case cases[] = {
        {true, "en_US", "2,500", "2000", "Not a number: enter a value from 500 to 9000.",
         "~G1 X0.000 F2000.000"},
        {true, "en_US", "3500", "3500", "", "~G1 X0.000 F3500.000"},
        {false, "de_DE", "950,4", "950", "Rounded to 950, the nearest value this field can hold.",
         "~G1 Z0.000 F950.000"},
        {false, "en_US", "12000", "1200",
         "Only values from 300 to 1200 are possible; 1200 is used.", "~G1 Z0.000 F1200.000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.language << " '" << k.typed << "'");
        LanguageScope language(k.language);
        QLineEdit* edit = k.xy ? c().xySpeedEdt : c().zSpeedEdt;
        (k.xy ? c().xySpeedSld : c().zSpeedSld)->setValue(k.xy ? 2000 : 800);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(k.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text().toStdString(), k.shown);
        EXPECT_EQ(noteUnder(edit), k.note.toStdString());
        sim.sim.clear_requests();
        click(c().center[k.xy ? 0 : 3]);
        // Entry 1 of the centring sequence, after G90, is the move that carries the speed.
        EXPECT_EQ(sentAfter(sim, 4).value(1).toStdString(), k.move);
    }
}

// The extruder motor turns at the speed its box shows: a German 2,5 is 2.5
// revolutions a minute, and a speed beyond the box's range is corrected
// before any move.
TEST_F(CtrlPanelDlgTest, TypedMotorSpeedsMoveAsTheBoxShowsThem) {
    NetSim sim;
    open(sim);
    QApplication::setActiveWindow(&panel());
    ASSERT_EQ(QApplication::activeWindow(), &panel());
    CtrlExtruderWgt* e = c().extruder;
    QDoubleSpinBox* speed = e->speedBox();
    // What the printer receives for a speed set by the program.
    const auto moveAt = [&](double rpm) {
        speed->setValue(rpm);
        sim.sim.clear_requests();
        click(e->forwardButton());
        return sentAfter(sim, 1).join(" ").toStdString();
    };
    struct Case {
        const char* language;
        const char* typed;
        double rpm;     // the speed the move runs at
        bool corrected; // the first press only shows the correction
    };
    const Case cases[] = {
        {"de_DE", "2,5", 2.5, false},
        {"en_US", "7.25", 7.25, false},
        {"en_US", "25", 10, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.language << " '" << k.typed << "'");
        // The reference is taken before the case's language applies, so it does not depend on how
        // that language parses.
        const std::string expected = moveAt(k.rpm);
        LanguageScope language(k.language);
        speed->setValue(5);
        speed->setFocus(Qt::MouseFocusReason);
        speed->selectAll();
        QTest::keyClick(speed, Qt::Key_Delete);
        QTest::keyClicks(speed, QString::fromUtf8(k.typed));
        sim.sim.clear_requests();
        // The press ends the typed edit. For the case of 25, above the box's top of 10, the first
        // press only corrects the value to 10 and sends nothing; the second press sends the move.
        click(e->forwardButton());
        EXPECT_DOUBLE_EQ(speed->value(), k.rpm);
        if (k.corrected) {
            EXPECT_EQ(sentAfter(sim, 0).join(" ").toStdString(), "");
            click(e->forwardButton());
        }
        EXPECT_EQ(sentAfter(sim, 1).join(" ").toStdString(), expected);
    }
}

TEST_F(CtrlPanelDlgTest, ATwoToolPrinterShowsTheLeftRow) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) { s.tool_count = 2; });
    open(sim);
    EXPECT_TRUE(c().temp[1]->isVisible());
    // With two tools, the first row is named for the right extruder and the second row appears for
    // the left one.
    EXPECT_EQ(c().temp[0]->targetLabel()->text(), "Right Target");
    EXPECT_EQ(c().temp[0]->currentLabel()->text(), "Right Current");
    EXPECT_EQ(c().temp[1]->targetLabel()->text(), "Left Target");
}

TEST_F(CtrlPanelDlgTest, ShowsPositionsSwitchesAndFilament) {
    NetSim sim;
    sim.sim.update([](comsim::PrinterState& s) {
        s.x1 = 12.34f;
        s.y = -3.06f;
        s.z = 100;
        s.endstop_x = 1;
        s.endstop_z = 1;
        s.filament = false;
    });
    open(sim);
    sim.sim.clear_requests();
    click(c().stop); // a stop and a position query
    EXPECT_EQ(sentAfter(sim, 2), (QStringList{"~M112", "~M114"}));
    ASSERT_TRUE(waitFor([&] { return c().posEdt[0]->text() == "12.3"; }, 3000))
        << c().posEdt[0]->text().toStdString();
    // Positions show one decimal: 12.34 as 12.3, -3.06 as -3.1 and 100 as 100.0. Index 1 is a
    // second X field, so Y is at index 2 and Z at index 3.
    EXPECT_EQ(c().posEdt[2]->text(), "-3.1");
    EXPECT_EQ(c().posEdt[3]->text(), "100.0");
    const QString on = "<font color='#800000'>Triggered</font>";
    const QString off = "<font color='#008000'>Not Triggered</font>";
    // An endstop value of 1 shows as triggered in dark red. Y was left at 0, so its switch shows
    // as not triggered in green.
    EXPECT_EQ(c().switchVal[0]->text(), on);
    EXPECT_EQ(c().switchVal[1]->text(), off);
    EXPECT_EQ(c().switchVal[2]->text(), on);
    EXPECT_EQ(c().filamentVal->text(), "<font color='#800000'>Filament Unoaded</font>");
    sim.sim.update([](comsim::PrinterState& s) { s.filament = true; });
    EXPECT_TRUE(waitFor(
        [&] { return c().filamentVal->text() == "<font color='#008000'>Filament Loaded</font>"; },
        3000));
}

// Machines the built-in data lacks, through the panel's machine lookup.
TEST_F(CtrlPanelDlgTest, MachineRecordsDecideWhatShows) {
    // Each case serves machine 34 with one change and checks which controls the panel shows.
    // Turning on independentX swaps the jog picture for jog tabs and splits X in two. Turning on
    // dualExtruder swaps the extruder group for tabs. Changing the id alters the fan group.
    const struct {
        const char* what;
        std::function<void(DatMachine&)> change;
        std::function<void(const CtrlPanelDlg::Controls&)> check;
    } cases[] = {
        {"built-in", [](DatMachine&) {},
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_TRUE(c.jogImg->isVisible());
             EXPECT_FALSE(c.jogTab->isVisible());
             EXPECT_EQ(c.posLbl[0]->text(), "X");
             EXPECT_FALSE(c.posEdt[1]->isVisible());
             EXPECT_TRUE(c.extruderGrp->isVisible());
             EXPECT_FALSE(c.extruderTab->isVisible());
             EXPECT_TRUE(c.limitGrp->isVisible());
             EXPECT_TRUE(c.filamentGrp->isVisible());
             EXPECT_TRUE(c.fanGrp->isVisible());
             EXPECT_FALSE(c.servoGrp->isVisible());
             EXPECT_FALSE(c.ledColor->isVisible());
             EXPECT_TRUE(c.ledOn->isVisible());
             EXPECT_EQ(c.switchLbl[2]->text(), "Z Maximum Switch:");
             EXPECT_TRUE(c.fanOn[1]->isVisible()) << "id 34 never runs the fan update";
             EXPECT_TRUE(c.temp[2]->isVisible());
         }},
        {"two carriages", [](DatMachine& m) { m.independentX = true; },
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_FALSE(c.jogImg->isVisible());
             EXPECT_TRUE(c.jogTab->isVisible());
             EXPECT_EQ(c.posLbl[0]->text(), "X Right");
             EXPECT_TRUE(c.posEdt[1]->isVisible());
             EXPECT_TRUE(c.center[1]->isVisible());
         }},
        {"two extruders", [](DatMachine& m) { m.dualExtruder = true; },
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_FALSE(c.extruderGrp->isVisible());
             EXPECT_TRUE(c.extruderTab->isVisible());
         }},
        {"servo, colour light, Z at the minimum, no platform",
         [](DatMachine& m) {
             m.servo = true;
             m.ledType = 1;
             m.zMinSwitch = true;
             m.heatedPlatform = false;
             m.limitSwitches = false;
             m.filamentDetect = false;
         },
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_TRUE(c.servoGrp->isVisible());
             EXPECT_TRUE(c.ledColor->isVisible());
             EXPECT_FALSE(c.ledOn->isVisible());
             EXPECT_EQ(c.switchLbl[2]->text(), "Z Minimum Switch:");
             EXPECT_FALSE(c.temp[2]->isVisible());
             EXPECT_FALSE(c.limitGrp->isVisible());
             EXPECT_FALSE(c.filamentGrp->isVisible());
         }},
        {"id 9", [](DatMachine& m) { m.id = 9; },
         [](const CtrlPanelDlg::Controls& c) { EXPECT_FALSE(c.fanGrp->isVisible()); }},
        {"two fans on another model",
         [](DatMachine& m) {
             m.id = 2;
             m.separatedFan = true;
         },
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_EQ(c.fanIcon[0]->styleSheet(), "border-image: url(:/ctrl-fanR);");
             EXPECT_TRUE(c.fanIcon[1]->isVisible());
             EXPECT_TRUE(c.fanOff[1]->isEnabled());
         }},
        {"one fan on another model", [](DatMachine& m) { m.id = 2; },
         [](const CtrlPanelDlg::Controls& c) {
             EXPECT_EQ(c.fanIcon[0]->styleSheet(), "border-image: url(:/ctrl-fan);");
             EXPECT_FALSE(c.fanIcon[1]->isVisible());
             EXPECT_FALSE(c.fanOn[1]->isVisible());
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Declared before the simulator and the connection, so the record outlives both within the
        // case.
        MachineOverride machine(k.change);
        NetSim sim;
        open(sim);
        k.check(c());
        // Ends the panel and the connections and clears the lookup, then starts afresh. The next
        // case then builds a new panel from its own record, and this case's record leaves scope
        // unused.
        TearDown();
        SetUp();
    }
}

TEST_F(CtrlPanelDlgTest, TwoFansAndTwoCarriagesSendTheirTools) {
    MachineOverride machine([](DatMachine& m) {
        m.separatedFan = true;
        m.independentX = true;
    });
    NetSim sim;
    open(sim);
    const struct {
        QPushButton* button;
        const char* request;
    } fans[] = {{c().fanOn[0], "~M106 T0"},
                {c().fanOn[1], "~M106 T1"},
                {c().fanOff[0], "~M107 T0"},
                {c().fanOff[1], "~M107 T1"}};
    for (const auto& f : fans) {
        sim.sim.clear_requests();
        click(f.button);
        EXPECT_EQ(sentAfter(sim, 1), QStringList{f.request});
    }
    // Homing keeps the selected carriage active.
    sim.sim.clear_requests();
    c().jogTab->setCurrentIndex(1);
    EXPECT_EQ(c().extruderTab->currentIndex(), 1);
    // Choosing the second jog tab also selects the second extruder tab and sends M108 T1.
    EXPECT_EQ(sentAfter(sim, 1), QStringList{"~M108 T1"}) << "the tab selects its extruder";
    sim.sim.clear_requests();
    c().homing[1]->trigger();
    // Homing X leaves the carriage choice to the printer, so the selected tool is sent again after
    // the position query.
    EXPECT_EQ(sentAfter(sim, 3), (QStringList{"~G28 X", "~M114", "~M108 T1"}));
}

// No printer I/O on the GUI thread, and a silent printer never stalls it.
TEST_F(CtrlPanelDlgTest, NothingWaitsOnTheGuiThread) {
    // Statics, because the observer below is a lambda without captures and can reach only static
    // or global state.
    static std::atomic<int> onGui{0}, elsewhere{0};
    static QThread* gui = nullptr;
    gui = QThread::currentThread();
    onGui = elsewhere = 0;
    // Counts each request by the thread that issues it. A request from the GUI thread would mean
    // the window talks to the printer itself.
    com::Com::set_request_observer(
        [](const char*, void*) { (QThread::currentThread() == gui ? onGui : elsewhere)++; },
        nullptr);
    NetSim sim;
    open(sim);
    comsim::Faults silent;
    silent.silent = true;
    // From here the printer answers nothing, so any command awaited on the calling thread would
    // hang until its time-out.
    sim.sim.set_faults(silent);

    // A command waiting on the GUI thread would hold it for the whole command
    // time-out (a second), while its transport waits for the printer.
    PrinterIoWatch io;
    // Index 1 selects a stepped jog, so each click sends a bounded move, not a continuous one.
    c().step->setCurrentIndex(1);
    for (int t = 0; t < 6; ++t)
        click(c().jogImg->button(t));
    for (QAction* a : c().homing)
        a->trigger();
    for (QWidget* w : std::initializer_list<QWidget*>{
             c().stop, c().center[0], c().center[2], c().center[3], c().makeZero, c().fanOn[0],
             c().fanOff[0], c().enableMotor, c().disableMotor, c().ledOn, c().ledOff,
             c().extruder->forwardButton(), c().extruder->reverseButton(),
             c().extruder->stopButton(), c().temp[0]->applyButton(), c().temp[2]->applyButton()})
        click(w);
    // One second, the command time-out, gives the transports time to run into the silent printer
    // before the counts are read.
    QTest::qWait(1000);
    // The observer is removed before the counts are read, so later tests do not count into these
    // statics.
    com::Com::set_request_observer(nullptr, nullptr);
    EXPECT_EQ(io.unanswered.load(), 0) << "the window waited for the silent printer";
    EXPECT_GT(io.elsewhere.load(), 0) << "the watch saw the printer's I/O";
    EXPECT_EQ(onGui.load(), 0);
    EXPECT_GT(elsewhere.load(), 0);
}

// The panel's picture at each font size; the heating note is as wide as the
// chart.
TEST_F(CtrlPanelDlgTest, PicturesAtEachFontSize) {
    NetSim sim;
    open(sim);
    UiStateMgr* ui = UiStateMgr::instance();
    const FontSize before = ui->fontSize();
    // The expected widths of the stop button at font sizes 0, 1 and 2.
    const int stops[3] = {56, 70, 98};
    for (int size : {0, 1, 2}) {
        ui->setFontSize(static_cast<FontSize>(size), nullptr);
        // Gives the panel time to lay out again at the new font size before widths are read.
        QTest::qWait(100);
        EXPECT_EQ(c().note->width(), c().plot->width()) << size;
        EXPECT_EQ(c().stop->width(), stops[size]);
        const QImage image = panel().grab().toImage();
        saveTestImage(image, QString("ctrl-panel-font%1").arg(size));
        EXPECT_FALSE(image.isNull());
        EXPECT_GE(image.width(), c().plot->width());
    }
    // Restores the font size from before the test, so later tests start from the same size.
    ui->setFontSize(before, nullptr);
}

} // namespace
