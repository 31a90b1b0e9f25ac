// One printer row against simulated printers on their own loopback addresses:
// texts and controls by machine state, temperatures, the details button, the
// commands the buttons send, the upload cycle, the held send results and the
// row's pictures.
#include "src/ui/printer/MMachineItem.h"

#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/printer/SendOutcome.h"

#include "com/sim/PrinterSim.h"
#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/PrinterTestSupport.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using comsim::Machine;
using printertest::waitFor;

constexpr int kVk240 = 34;
constexpr int kHoldMs = 1200;
constexpr int kPollMs = 150;

// A simulated printer on 127.0.0.<host>, still unless told.
struct Printer {
    explicit Printer(int host, long long uploadRate = 0) : sim(options(uploadRate)) {
        address = QString("127.0.0.%1").arg(host);
        std::string error;
        port = sim.listen_tcp(address.toStdString(), 0, error);
        if (port == 0)
            throw std::runtime_error("simulator cannot listen: " + error);
    }
    static comsim::SimOptions options(long long uploadRate) {
        comsim::SimOptions o;
        o.temp_rate = 0;
        o.print_rate = 0;
        o.upload_rate = uploadRate;
        return o;
    }
    void set(const std::function<void(comsim::PrinterState&)>& change) { sim.update(change); }
    int count(const std::string& request) const {
        int n = 0;
        for (std::string r : sim.requests()) {
            while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
                r.pop_back();
            n += r == request;
        }
        return n;
    }

    comsim::PrinterSim sim;
    QString address;
    unsigned short port = 0;
};

class MMachineItemTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        registerComRetTypes();
        ComConnectionTiming t = printertest::fastTiming();
        t.pollMs = kPollMs;
        t.cmdTimeout = 1000;
        t.transport.close_delay_ms = 300;
        ComConnection::setTiming(t);
        CurrentMachine::setSource([] { return kVk240; });
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        MMachineItem::setResultHoldMs(kHoldMs);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        m_rows.clear();
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        QCoreApplication::processEvents();
        CurrentMachine::setSource(nullptr);
        ComConnection::setTiming(ComConnectionTiming());
        MMachineItem::setResultHoldMs(5000);
    }

    // Connects to the printer and returns a shown row bound to it.
    MMachineItem& row(Printer& p) {
        MultiComMgr* mgr = MultiComMgr::instance();
        const int id = mgr->openConnection(p.address, p.port);
        EXPECT_TRUE(waitFor(
            [&] {
                std::vector<int> ready;
                mgr->getReadyConnections(ready);
                return std::count(ready.begin(), ready.end(), id) == 1 &&
                       !mgr->dat(id).info.name.isEmpty();
            },
            8000));
        // The polled records (status, temperatures, progress) follow.
        QTest::qWait(3 * kPollMs);
        m_rows.push_back(std::make_unique<MMachineItem>());
        MMachineItem& r = *m_rows.back();
        r.setup(id);
        r.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&r));
        return r;
    }

    static bool waitText(MMachineItem& r, const QString& text, int ms = 4000) {
        return waitFor([&] { return r.statusLabel()->text() == text; }, ms);
    }

    // Lets `ms` pass, then checks that the row still shows `text`, as it must
    // while the hold begun at `since` lasts. Read after the hold on a loaded
    // machine (a coarse timer may also end it a little early), the text is
    // not checked: the hold may rightly have ended.
    static void expectHeld(MMachineItem& r, const QString& text, const QElapsedTimer& since,
                           int ms) {
        QTest::qWait(ms);
        const QString shown = r.statusLabel()->text();
        if (since.elapsed() < kHoldMs * 9 / 10) {
            EXPECT_EQ(shown, text);
        }
    }

    // A job of `bytes` for a real upload.
    QString job(int bytes) {
        const QString path = m_dir.filePath("job.gx");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'G'));
        return path;
    }

    // The colour at the middle of a widget of the row, as drawn.
    static QColor colourAt(MMachineItem& r, QWidget* part, QPoint offset = QPoint()) {
        const QImage image = r.grab().toImage();
        const QPoint p = part->mapTo(&r, part->rect().center() + offset);
        return QColor(image.pixel(p));
    }

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<MMachineItem>> m_rows;
};

// Which progress controls show: bar and percentage, pause, resume, abort.
struct Shown {
    bool bar, pause, resume, abort;
};

Shown shown(MMachineItem& r) {
    return {r.progressBar()->isVisibleTo(&r), r.pauseButton()->isVisibleTo(&r),
            r.resumeButton()->isVisibleTo(&r), r.abortButton()->isVisibleTo(&r)};
}

void expectShown(MMachineItem& r, Shown want) {
    const Shown got = shown(r);
    EXPECT_EQ(got.bar, want.bar);
    EXPECT_EQ(r.percentLabel()->isVisibleTo(&r), want.bar);
    EXPECT_EQ(got.pause, want.pause);
    EXPECT_EQ(got.resume, want.resume);
    EXPECT_EQ(got.abort, want.abort);
}

TEST_F(MMachineItemTest, StatusTextAndControlsFollowTheMachineState) {
    struct Case {
        Machine machine;
        QString text;
        Shown shown;
    };
    const Case cases[] = {
        {Machine::Ready, "Idle......", {false, false, false, false}},
        {Machine::Busy, "Busy", {false, false, false, false}},
        {Machine::Error, "Error", {false, false, false, false}},
        {Machine::Homing, "Homing", {false, false, false, false}},
        {Machine::Paused, "Paused", {true, false, true, true}},
        {Machine::Heating, "Preheat", {true, false, false, true}},
        {Machine::Printing, "Printing...", {true, true, false, true}},
        {Machine::Completed, "Completed", {false, false, false, false}},
    };
    Printer p(11);
    MMachineItem& r = row(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        p.set([&](comsim::PrinterState& s) { s.machine = c.machine; });
        ASSERT_TRUE(waitText(r, c.text));
        expectShown(r, c.shown);
    }

    // State 8 is the client's own: a real upload, slowed by the printer.
    Printer slow(12, 20 * 1024);
    MMachineItem& sending = row(slow);
    ASSERT_TRUE(
        MultiSendMgr::instance()->sendMultiGcode({sending.m_connId}, job(80 * 1024), "part.gx"));
    ASSERT_TRUE(waitText(sending, "Streaming printing file..."));
    expectShown(sending, {true, false, false, true});
}

TEST_F(MMachineItemTest, TemperaturesByToolCountAndTargets) {
    Printer one(21);
    one.set([](comsim::PrinterState& s) {
        s.tool_count = 1;
        s.temp[0] = 25;
    });
    MMachineItem& r1 = row(one);
    EXPECT_EQ(r1.rightTempLabel()->text(), "25℃");
    EXPECT_FALSE(r1.leftTempLabel()->isVisibleTo(&r1));
    EXPECT_TRUE(r1.rightTempLabel()->isVisibleTo(&r1));
    // The built-in machine has a heated platform.
    EXPECT_TRUE(r1.platformLabel()->isVisibleTo(&r1));

    one.set([](comsim::PrinterState& s) {
        s.temp[0] = 180;
        s.target[0] = 210;
        s.temp[2] = 60;
        s.target[2] = 0;
    });
    ASSERT_TRUE(waitFor([&] { return r1.rightTempLabel()->text() == "180/210℃"; }, 3000));
    EXPECT_EQ(r1.platformLabel()->text(), "60℃");

    Printer two(22);
    two.set([](comsim::PrinterState& s) {
        s.tool_count = 2;
        s.temp[1] = 200;
        s.target[1] = 220;
    });
    MMachineItem& r2 = row(two);
    EXPECT_EQ(r2.rightTempLabel()->text(), "R: 25℃");
    EXPECT_EQ(r2.leftTempLabel()->text(), "L: 200/220℃");
    EXPECT_TRUE(r2.leftTempLabel()->isVisibleTo(&r2));
}

// A row set up before the printer's first records came shows the empty ones
// (machine id 0, which the built-in data lacks) and fills in as they arrive.
TEST_F(MMachineItemTest, SetupBeforeTheFirstRecordsFillsInLater) {
    Printer p(25);
    p.set([](comsim::PrinterState& s) { s.name = "Early"; });
    MMachineItem r;
    r.setup(MultiComMgr::instance()->openConnection(p.address, p.port));
    EXPECT_FALSE(r.platformLabel()->isVisibleTo(&r));
    EXPECT_EQ(r.addressLabel()->text(), "127.0.0.25");
    EXPECT_TRUE(waitFor([&] { return r.nameLabel()->text() == "Early"; }, 8000));
    EXPECT_TRUE(r.platformLabel()->isVisibleTo(&r));
}

TEST_F(MMachineItemTest, DetailsButtonNeedsAProtocolAboveTwo) {
    const struct {
        std::string version;
        bool enabled;
    } cases[] = {{"2.0", false}, {"", false}, {"2.1", true}};
    int host = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Printer p(++host);
        p.set([&](comsim::PrinterState& s) { s.version = c.version; });
        MMachineItem& r = row(p);
        EXPECT_EQ(r.detailsButton()->isEnabled(), c.enabled);
    }
    // The button opens the printer's detail dialog, modal, with the row as
    // parent; a second click opens the same dialog again.
    MMachineItem& r = *m_rows.back();
    QSignalSpy hide(&r, &MMachineItem::_hideRightMenu);
    for (int opening = 0; opening < 2; ++opening) {
        bool seen = false;
        QString title;
        // The dialog may take a while to build on a busy machine; the timer
        // goes with this pass, so it never answers for the next one.
        QPointer<QTimer> answering = answerNextModal(
            [&](QWidget* w) {
                title = w->windowTitle();
                EXPECT_EQ(w->parentWidget(), &r);
                w->close();
            },
            &seen, 60000);
        r.detailsButton()->click();
        delete answering.data();
        EXPECT_TRUE(seen);
        EXPECT_EQ(title, "Machine Detail");
    }
    EXPECT_EQ(r.findChildren<QDialog*>().size(), 1);
    EXPECT_EQ(hide.size(), 2);
}

// Answers the next question box with the button `yes` names.
void answerQuestion(bool yes, QString* text = nullptr) {
    answerNextModal([=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        if (text)
            *text = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

TEST_F(MMachineItemTest, ButtonsSendTheirCommands) {
    Printer p(41);
    MMachineItem& r = row(p);
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Printing; });
    ASSERT_TRUE(waitText(r, "Printing..."));
    r.pauseButton()->click();
    EXPECT_TRUE(waitFor([&] { return p.count("~M25") == 1; }, 3000));

    p.set([](comsim::PrinterState& s) { s.machine = Machine::Paused; });
    ASSERT_TRUE(waitText(r, "Paused"));
    r.resumeButton()->click();
    EXPECT_TRUE(waitFor([&] { return p.count("~M24") == 1; }, 3000));

    p.set([](comsim::PrinterState& s) { s.machine = Machine::Printing; });
    ASSERT_TRUE(waitText(r, "Printing..."));
    QString asked;
    answerQuestion(false, &asked);
    r.abortButton()->click();
    EXPECT_EQ(asked, "Do you want to abort printing?");
    QTest::qWait(3 * kPollMs);
    EXPECT_EQ(p.count("~M26"), 0);
    answerQuestion(true);
    r.abortButton()->click();
    EXPECT_TRUE(waitFor([&] { return p.count("~M26") == 1; }, 3000));
}

// A command for a printer whose connection has ended meanwhile is told, not
// dropped without a word.
TEST_F(MMachineItemTest, ACommandForAPrinterThatHasGoneIsTold) {
    Printer p(43);
    MMachineItem& r = row(p);
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Printing; });
    ASSERT_TRUE(waitText(r, "Printing..."));
    MultiComMgr* mgr = MultiComMgr::instance();
    const int id = r.m_connId;
    ASSERT_TRUE(mgr->closeConnection(id));
    ASSERT_TRUE(waitFor([&] { return !mgr->isConnected(id); }, 8000));
    ASSERT_TRUE(r.pauseButton()->isVisible());
    BoxScript script({BoxScript::click("OK")});
    r.pauseButton()->click();
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, "Error");
    EXPECT_EQ(script.seen[0].text, "Network error!");
    EXPECT_EQ(p.count("~M25"), 0);
}

TEST_F(MMachineItemTest, UploadCycleSelectsTheRowAndTurnsTheBarGreen) {
    Printer p(51, 40 * 1024);
    MMachineItem& r = row(p);
    QSignalSpy started(&r, &MMachineItem::_sendGcodeStarted);
    QSignalSpy selected(&r, &MMachineItem::selectedStateChanged);
    ASSERT_TRUE(MultiSendMgr::instance()->sendMultiGcode({r.m_connId}, job(100 * 1024), "part.gx"));
    ASSERT_TRUE(waitText(r, "Streaming printing file..."));
    // Progress of the upload, in its own colour.
    ASSERT_TRUE(waitFor([&] { return r.progressBar()->value() >= 20; }, 5000));
    const QColor upload =
        colourAt(r, r.progressBar(), QPoint(-r.progressBar()->width() / 2 + 6, 0));
    saveTestImage(r.grab().toImage(), "MMachineItem-upload");
    EXPECT_EQ(upload, QColor("#409cfb"));
    EXPECT_TRUE(r.checkBox()->isChecked());
    EXPECT_TRUE(r.m_selected);
    EXPECT_FALSE(r.checkBox()->isEnabled());
    EXPECT_FALSE(r.detailsButton()->isEnabled());
    EXPECT_TRUE(r.abortButton()->isEnabled());

    // The printer starts the job once the upload is in; the print percentage
    // shows in the print colour.
    p.set([](comsim::PrinterState& s) { s.print_done = 0; });
    ASSERT_TRUE(waitText(r, "Printing...", 10000));
    p.set([](comsim::PrinterState& s) {
        s.print_total = 1000;
        s.print_done = 500;
    });
    ASSERT_TRUE(waitFor([&] { return r.percentLabel()->text() == "50%"; }, 3000));
    saveTestImage(r.grab().toImage(), "MMachineItem-print");
    EXPECT_EQ(colourAt(r, r.progressBar(), QPoint(-r.progressBar()->width() / 2 + 6, 0)),
              QColor("#0cd89c"));
    ASSERT_EQ(started.size(), 1);
    EXPECT_FALSE(started[0][0].toBool());
    EXPECT_EQ(selected.size(), 1);
}

// The printer stops answering as its upload is stopped, so the close of the
// upload waits out its time on the printer's thread: the row says at once
// that the upload stopped, offers nothing more to abort, and keeps saying so
// while the printer takes its time.
TEST_F(MMachineItemTest, AStoppedUploadSaysSoAtOnce) {
    Printer p(61, 100 * 1024);
    MMachineItem& r = row(p);
    ASSERT_TRUE(MultiSendMgr::instance()->sendMultiGcode({r.m_connId}, job(300 * 1024), "part.gx"));
    ASSERT_TRUE(waitText(r, "Streaming printing file..."));
    comsim::Faults silent;
    silent.silent = true;
    p.sim.set_faults(silent);
    QString asked;
    answerQuestion(true, &asked);
    r.abortButton()->click();
    EXPECT_EQ(asked, "Printing file is sending, do you want to abort?");
    EXPECT_EQ(r.statusLabel()->text(), "Upload stopped");
    expectShown(r, {false, false, false, false});
    EXPECT_FALSE(r.isEnabled());
    EXPECT_FALSE(MultiSendMgr::instance()->isBusy());
    QTest::qWait(2 * kHoldMs);
    EXPECT_EQ(r.statusLabel()->text(), "Upload stopped");
    expectShown(r, {false, false, false, false});
    // The page gives the row back at the end of the batch, and its result
    // names the stop rather than a failure.
    r.setMachineStatus(true);
    EXPECT_TRUE(r.isEnabled());
    r.sendGcodeStatus(2);
    EXPECT_EQ(r.statusLabel()->text(), "Upload stopped");
    EXPECT_TRUE(p.sim.state().files.empty());
    MultiComMgr::instance()->cutOffAll();
}

// Keeps the question that comes up open until `when` holds (or answer() is
// called), then clicks `button`, and notes whether the question was still
// open at that moment: one that went by itself is answered by no one. Gives
// up after `limitMs` with "No", so that a case fails instead of hanging.
class LateAnswer : public QObject {
public:
    LateAnswer(QString button, std::function<bool()> when, int limitMs = 20000)
        : m_button(std::move(button)), m_when(std::move(when)), m_limitMs(limitMs) {
        connect(&m_timer, &QTimer::timeout, this, &LateAnswer::tick);
        m_timer.start(20);
        m_clock.start();
    }

    // Answers with `button` now, if the question is open.
    void answer() {
        if (m_done || !m_taken)
            return;
        m_done = true;
        openWhenAnswered = m_box && m_box->isVisible();
        if (openWhenAnswered)
            BoxScript::click(m_button)(m_box);
    }

    QString text;
    bool openWhenAnswered = false;

private:
    void tick() {
        if (m_done)
            return;
        if (!m_taken) {
            m_box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (m_box && m_box->isVisible()) {
                m_taken = true;
                text = m_box->text();
            }
            return;
        }
        if (!m_box || !m_box->isVisible()) {
            m_done = true; // went by itself
        } else if (m_when && m_when()) {
            answer();
        } else if (m_clock.elapsed() > m_limitMs) {
            m_done = true;
            BoxScript::click("No")(m_box);
        }
    }

    QString m_button;
    std::function<bool()> m_when;
    int m_limitMs;
    QPointer<QMessageBox> m_box;
    bool m_taken = false;
    bool m_done = false;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

// The question to stop an upload waits for its answer, however long the
// user takes. "Yes" stops what runs by then: the upload, or the print it
// has become, also in the moment after the upload got through and before a
// poll shows the print; "No" leaves the print running. An upload whose
// printer has all of the file no longer hears the cancel: the printer's
// answer to the close is held until "Yes" has cancelled it, and its print
// starts all the same, to be stopped.
TEST_F(MMachineItemTest, TheUploadStopQuestionWaitsForTheUser) {
    enum class When { Uploading, FileIn, UploadEnds, Printing };
    struct Case {
        const char* name;
        When when;
        const char* button;
        bool printed; // the job reached the printer and its print started
        bool stopped; // the printer was told to stop its print
        QString text; // the row's state afterwards
    };
    const Case cases[] = {
        {"yes while uploading", When::Uploading, "Yes", false, false, "Upload stopped"},
        {"yes once the printer has the file", When::FileIn, "Yes", true, true, "Idle......"},
        {"yes as the upload ends", When::UploadEnds, "Yes", true, true, "Idle......"},
        {"yes once printing", When::Printing, "Yes", true, true, "Idle......"},
        {"no once printing", When::Printing, "No", true, false, "Printing..."},
    };
    MultiComMgr* com = MultiComMgr::instance();
    MultiSendMgr* send = MultiSendMgr::instance();
    int host = 62;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(waitFor([&] { return !send->isBusy(); }, 10000));
        Printer p(host++, 100 * 1024);
        MMachineItem& r = row(p);
        const int id = r.m_connId;
        ASSERT_TRUE(send->sendMultiGcode({id}, job(300 * 1024), "part.gx"));
        ASSERT_TRUE(waitText(r, "Streaming printing file..."));
        const std::string file = "0:/user/part.gx";
        const std::string start = "~M23 " + file;

        // Once printing, the question is answered only after the row has
        // shown the print through a few of the printer's polls. With the
        // file in, it is answered while the printer holds its answer to the
        // close (each line of it a while), which it holds from before the
        // data ends: nothing else is asked on the link while it uploads.
        size_t askedWhenPrinting = 0;
        bool held = false;
        int startsWhenAnswered = -1;
        LateAnswer late(c.button, [&] {
            switch (c.when) {
            case When::Uploading:
                return com->dat(id).status.state == ComStateSending &&
                       r.progressBar()->value() >= 30;
            case When::FileIn:
                if (!held && r.progressBar()->value() >= 30) {
                    comsim::Faults slow = p.sim.faults();
                    slow.reply_delay_ms = 1500;
                    p.sim.set_faults(slow);
                    held = true;
                }
                if (!held || p.sim.state().files.count(file) == 0)
                    return false;
                startsWhenAnswered = p.count(start);
                return true;
            case When::Printing:
                if (r.statusLabel()->text() != "Printing...")
                    return false;
                if (askedWhenPrinting == 0)
                    askedWhenPrinting = p.sim.requests().size();
                return p.sim.requests().size() >= askedWhenPrinting + 9;
            default:
                return false;
            }
        });
        QObject guard;
        QObject::connect(com, &MultiComMgr::sendGcodeDone, &guard, [&](int done, ComSendRet ret) {
            if (c.when == When::UploadEnds && done == id && ret.code == 0)
                late.answer();
        });
        r.abortButton()->click();
        EXPECT_EQ(late.text, "Printing file is sending, do you want to abort?");
        EXPECT_TRUE(late.openWhenAnswered) << "the question went before it was answered";
        if (c.when == When::Uploading || c.when == When::FileIn) {
            EXPECT_EQ(r.statusLabel()->text(), "Upload stopped");
        }
        if (c.when == When::FileIn) {
            EXPECT_EQ(startsWhenAnswered, 0) << "the print had started before the answer";
            p.sim.set_faults(comsim::Faults()); // the printer answers at once again
        }

        if (c.printed) {
            EXPECT_TRUE(waitFor([&] { return p.sim.state().files.count(file) == 1; }, 10000));
        }
        // The printer's held answer takes a few seconds yet.
        if (c.stopped) {
            EXPECT_TRUE(waitFor([&] { return p.count("~M26") == 1; }, 15000));
        } else if (c.printed) {
            // A few polls more, time enough for a stop to have gone out.
            const size_t asked = p.sim.requests().size();
            EXPECT_TRUE(waitFor([&] { return p.sim.requests().size() >= asked + 9; }, 5000));
            EXPECT_EQ(p.count("~M26"), 0);
        }
        EXPECT_TRUE(waitText(r, c.text, 5000)) << r.statusLabel()->text().toStdString();
        EXPECT_EQ(p.sim.state().machine,
                  c.printed && !c.stopped ? Machine::Printing : Machine::Ready);
        EXPECT_EQ(p.sim.state().files.count(file), c.printed ? 1u : 0u);
    }
    com->cutOffAll();
}

// Five rows uploading one batch: aborting one row's upload comes back at
// once, with the other four still uploading, and the window answers all the
// while.
TEST_F(MMachineItemTest, AbortingOneUploadAmongFiveLeavesTheOthersGoing) {
    std::vector<std::unique_ptr<Printer>> printers;
    std::vector<MMachineItem*> rows;
    QList<int> ids;
    for (int host = 111; host <= 115; ++host) {
        printers.push_back(std::make_unique<Printer>(host, 100 * 1024));
        rows.push_back(&row(*printers.back()));
        ids << rows.back()->m_connId;
    }
    MultiSendMgr* send = MultiSendMgr::instance();
    ASSERT_TRUE(send->sendMultiGcode(ids, job(2000 * 1024), "part.gx")); // twenty seconds
    for (MMachineItem* r : rows)
        ASSERT_TRUE(waitText(*r, "Streaming printing file..."));
    MMachineItem& aborted = *rows[1];

    GuiWatchdog dog;
    dog.start();
    QString asked;
    answerQuestion(true, &asked);
    aborted.abortButton()->click();
    EXPECT_EQ(asked, "Printing file is sending, do you want to abort?");
    EXPECT_TRUE(send->isBusy()) << "the click came back only once the batch had ended";
    for (MMachineItem* r : rows) {
        if (r != &aborted) {
            EXPECT_EQ(r->statusLabel()->text(), "Streaming printing file...");
        }
    }
    EXPECT_FALSE(aborted.isEnabled());
    // The others go on, and so does the window.
    QTest::qWait(1500);
    EXPECT_TRUE(send->isBusy());
    for (MMachineItem* r : rows) {
        if (r != &aborted) {
            EXPECT_EQ(r->statusLabel()->text(), "Streaming printing file...");
        }
    }
    dog.stop();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_TRUE(printers[1]->sim.state().files.empty());
    // The printers' end closes the links, and with them the uploads.
}

TEST_F(MMachineItemTest, SendResultsAreHeldOnTheStatusText) {
    Printer p(71);
    MMachineItem& r = row(p);
    ASSERT_TRUE(waitText(r, "Idle......"));

    // "Skip" stays through the polls until the hold ends.
    QElapsedTimer held;
    held.start();
    r.sendGcodeStatus(0);
    EXPECT_EQ(r.statusLabel()->text(), "Skip");
    expectHeld(r, "Skip", held, kHoldMs / 2);
    // Another result restarts the hold rather than ending it early.
    held.restart();
    r.sendGcodeStatus(0);
    expectHeld(r, "Skip", held, kHoldMs * 3 / 4);
    ASSERT_TRUE(waitText(r, "Idle......", kHoldMs * 4));

    // Result 1 shows nothing, and still holds: a state change reaches the
    // text only after the hold.
    held.restart();
    r.sendGcodeStatus(1);
    EXPECT_EQ(r.statusLabel()->text(), "Idle......");
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Busy; });
    expectHeld(r, "Idle......", held, kHoldMs / 2);
    ASSERT_TRUE(waitText(r, "Busy", kHoldMs * 4));

    // A printer that prints is told of its skip too, and the text held.
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Printing; });
    ASSERT_TRUE(waitText(r, "Printing..."));
    held.restart();
    r.sendGcodeStatus(0);
    EXPECT_EQ(r.statusLabel()->text(), "Skip");
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Paused; });
    expectHeld(r, "Skip", held, kHoldMs / 2);
    EXPECT_TRUE(waitText(r, "Paused", kHoldMs * 4));
}

// A printer whose card is full fails at once and says why; the result stays
// while the summary that names it is open, however long, and a full hold from
// its close, so that the user who closes it still finds the row's reason.
TEST_F(MMachineItemTest, AResultStaysAWhileAfterTheSummaryCloses) {
    Printer p(72);
    MMachineItem& r = row(p);
    p.set([](comsim::PrinterState& s) { s.free_bytes = 1000; });
    MultiSendMgr* send = MultiSendMgr::instance();
    QElapsedTimer sinceDone;
    QObject guard;
    QObject::connect(send, &MultiSendMgr::sendMultiGcodeDone, &guard, [&] {
        sinceDone.start();
        SendOutcome::tell(nullptr, send->info());
    });
    ASSERT_TRUE(send->sendMultiGcode({r.m_connId}, job(80 * 1024), "part.gx"));
    ASSERT_TRUE(waitFor([&] { return sinceDone.isValid(); }, 5000));
    EXPECT_EQ(r.statusLabel()->text(), "Failed (Out of space)");
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_TRUE(box);
    EXPECT_TRUE(
        qobject_cast<QMessageBox*>(box)->text().endsWith(": Printer's TF card is out of space."));
    // Open across two holds, closed just before a third would end.
    QTest::qWait(kHoldMs * 2 + kHoldMs * 3 / 4 - int(sinceDone.elapsed()));
    EXPECT_EQ(r.statusLabel()->text(), "Failed (Out of space)");
    QElapsedTimer sinceClose;
    sinceClose.start();
    box->close();
    expectHeld(r, "Failed (Out of space)", sinceClose, kHoldMs / 2);
    EXPECT_TRUE(waitText(r, "Idle......", kHoldMs * 4));
    EXPECT_TRUE(p.sim.state().files.empty());
}

TEST_F(MMachineItemTest, CurrentMarkerFollowsTheCurrentPrinter) {
    Printer a(81), b(82);
    MMachineItem& ra = row(a);
    MMachineItem& rb = row(b);
    MultiComMgr* mgr = MultiComMgr::instance();
    auto marked = [](MMachineItem& r) {
        const QImage image = r.grab().toImage();
        saveTestImage(image, QString("MMachineItem-marker-%1").arg(r.m_connId));
        const QRect marker(r.currentMarker()->mapTo(&r, QPoint()), r.currentMarker()->size());
        for (int y = marker.top(); y <= marker.bottom(); ++y)
            for (int x = marker.left(); x <= marker.right(); ++x)
                if (QColor(image.pixel(x, y)) == QColor("#0cd89c"))
                    return true;
        return false;
    };
    ASSERT_TRUE(mgr->setCurrentConnection(ra.m_connId));
    EXPECT_TRUE(marked(ra));
    EXPECT_FALSE(marked(rb));
    ASSERT_TRUE(mgr->setCurrentConnection(rb.m_connId));
    EXPECT_FALSE(marked(ra));
    EXPECT_TRUE(marked(rb));
}

TEST_F(MMachineItemTest, HoverTintsOnlyAnEnabledRow) {
    Printer p(91);
    MMachineItem& r = row(p);
    const QPoint background(5, r.height() - 3);
    auto colour = [&](const char* name) {
        const QImage image = r.grab().toImage();
        saveTestImage(image, QString("MMachineItem-hover-") + name);
        return QColor(image.pixel(background));
    };
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    const QColor before = colour("before");
    QApplication::sendEvent(&r, &enter);
    EXPECT_EQ(colour("in"), QColor("#e4f7f1"));
    QApplication::sendEvent(&r, &leave);
    EXPECT_EQ(colour("out"), QColor("#ffffff"));

    r.setMachineStatus(false);
    const QColor disabled = colour("disabled");
    QApplication::sendEvent(&r, &enter);
    EXPECT_EQ(colour("disabledIn"), disabled);
    EXPECT_NE(before, QColor("#e4f7f1"));
}

TEST_F(MMachineItemTest, SizesNamesAndTooltips) {
    Printer p(101);
    p.set([](comsim::PrinterState& s) { s.name = "<b>x</b>"; });
    MMachineItem& r = row(p);
    EXPECT_EQ(r.nameLabel()->text(), "<b>x</b>");
    EXPECT_EQ(r.nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(r.nameLabel()->toolTip().endsWith("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_EQ(r.addressLabel()->text(), "127.0.0.101");

    UiStateMgr* ui = UiStateMgr::instance();
    const FontSize old = ui->fontSize();
    const struct {
        FontSize font;
        QSize size;
    } sizes[] = {{FontSmall, {1050, 50}}, {FontMiddle, {1150, 60}}, {FontLarge, {1250, 70}}};
    for (const auto& s : sizes) {
        ui->setFontSize(s.font, nullptr);
        EXPECT_EQ(r.size(), s.size);
        const QImage image = r.grab().toImage();
        EXPECT_EQ(image.size(), s.size * image.devicePixelRatio());
    }
    ui->setFontSize(old, nullptr);

    const QString longName(60, QChar('W'));
    Printer q(102);
    q.set([&](comsim::PrinterState& s) { s.name = longName.toStdString(); });
    MMachineItem& rl = row(q);
    const QString shownName = rl.nameLabel()->text();
    EXPECT_LT(shownName.size(), longName.size());
    EXPECT_TRUE(shownName.endsWith(QChar(0x2026)));
    EXPECT_TRUE(rl.nameLabel()->toolTip().endsWith(shownName));
}

// Every control picture of the row and its menu is there, and no two look
// alike, so a pixel check tells which one shows.
TEST(MMachineItemPictures, EachPictureIsThereAndDistinct) {
    ensureUiApp();
    QStringList names = {":/ctrl-top", ":/qmenu-arrow", ":/qmenu-arrowSelect"};
    for (const char* control : {"pause", "resume", "abort", "details"})
        for (const char* form : {"", "Press", "Hover", "Disable"})
            names << QString(":/ctrl-%1%2").arg(control, form);
    std::vector<QImage> images;
    for (const QString& name : names) {
        images.push_back(QImage(name).convertToFormat(QImage::Format_ARGB32));
        ASSERT_FALSE(images.back().isNull()) << name.toStdString();
    }
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_FALSE(sameImage(images[i], images[j]))
                << names[int(i)].toStdString() << " " << names[int(j)].toStdString();
}

} // namespace
