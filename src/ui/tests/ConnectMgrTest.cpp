// The connection coordinator with the connect dialog, the current-printer
// dialog and the recent menu as the window wires them, against printer
// simulators on 127.0.0.5 to 127.0.0.21, each test case on addresses of its
// own. The fixture makes the connection manager, the coordinator and the
// sender afresh for each case, so the cases share one process.
#include "src/ui/printer/ConnectMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TaskMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/TaskFirmware.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/Ip4Edit.h"
#include "src/ui/frame/WaitBox.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MultiCtrlProDlg.h"
#include "src/ui/printer/RecentIPPortMenu.h"
#include "src/ui/printer/SetCurrentDlg.h"

#include "printer/ConnectFixture.h"
#include "support/GuiWatchdog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using connecttest::Answerer;
using connecttest::ConnectFixture;
using connecttest::LoopSim;
using connecttest::waitFor;

const char kMac[] = "88:A9:A7:1F:00:0C";

QStringList recentEntries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            break;
        }
        out << a->text();
    }
    return out;
}

// Clicks the dialog's connect button once, from the event loop.
std::function<bool(QWidget*)> clickConnectOnce() {
    auto clicked = std::make_shared<bool>(false);
    return [clicked](QWidget* w) {
        auto* dlg = qobject_cast<ConnectMachineDlg*>(w);
        if (!dlg) {
            return false;
        }
        if (!*clicked) {
            *clicked = true;
            QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
        } else {
            // A refused attempt leaves the dialog open: close it.
            QMetaObject::invokeMethod(dlg, "reject", Qt::QueuedConnection);
        }
        return true;
    };
}

// The printers the current-printer dialog offers, in its order.
QStringList offeredTexts(SetCurrentDlg* dlg) {
    QStringList out;
    for (int i = 0; i < dlg->list()->count(); ++i) {
        out << dlg->list()->item(i)->text();
    }
    return out;
}

std::vector<int> ready() {
    std::vector<int> ids;
    MultiComMgr::instance()->getReadyConnections(ids);
    return ids;
}

class ConnectMgrTest : public testing::Test {
protected:
    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
    ConnectMgr* mgr = ConnectMgr::instance();
};

TEST_F(ConnectMgrTest, TypedAddressConnectsAndIsRemembered) {
    LoopSim sim("127.0.0.5");
    sim.sim.update([](comsim::PrinterState& s) { s.mac = kMac; });
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    Answerer answer([dlg](QWidget* w) {
        if (w != dlg) {
            return false;
        }
        if (dlg->tabs()->currentIndex() != ConnectMachineDlg::AddressPage) {
            dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
            return false;
        }
        // Typed part by part, as a person would.
        const char* parts[] = {"127", "0", "0", "5", "8899"};
        for (int i = 0; i < 5; ++i) {
            dlg->ipEdit()->part(i)->clear();
            QTest::keyClicks(dlg->ipEdit()->part(i), QString::fromLatin1(parts[i]));
        }
        QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
        return true;
    });
    f.connectAct.trigger();
    ASSERT_EQ(ready().size(), 1u);
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
    EXPECT_EQ(dlg->ipEdit()->text(), "127.0.0.5:8899");
    EXPECT_TRUE(sim.requests().contains("~M601 S1"));
    EXPECT_EQ(com->getCurrentConnection(), ready()[0]);
    EXPECT_EQ(recentEntries(f.menus.recentMenu), QStringList{"127.0.0.5:8899"});
    EXPECT_TRUE(f.menus.recentMenu->isEnabled());
    // The multi-printer window came up after the connection.
    EXPECT_TRUE(f.menus.multiCtrl->isVisible());
    const std::set<QString>& infos = ConfigMgr::instance()->machineInfos;
    EXPECT_EQ(infos, (std::set<QString>{"189,88:a9:a7:1f:00:0c"}));

    // The same printer again: already connected, nothing new is tried or
    // remembered, and it stays current.
    Answerer again(clickConnectOnce());
    mgr->connectNew(&f.window, "127.0.0.5:8899");
    EXPECT_EQ(ready().size(), 1u);
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_TRUE(again.boxes.isEmpty());
}

// The whole address typed in one go, its port after a ":", over the one the
// editor shows: the connection goes to that address and port.
TEST_F(ConnectMgrTest, AnAddressTypedWithItsPortConnectsThere) {
    LoopSim sim("127.0.0.21", 21601);
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    bool typed = false;
    Answerer answer([dlg, &typed](QWidget* w) {
        if (w != dlg) {
            return false;
        }
        if (dlg->tabs()->currentIndex() != ConnectMachineDlg::AddressPage) {
            dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
            return false;
        }
        if (typed) {
            // A failed attempt leaves the dialog open: close it.
            QMetaObject::invokeMethod(dlg, "reject", Qt::QueuedConnection);
            return true;
        }
        typed = true;
        dlg->ipEdit()->setText("192.168.100.200:8899");
        dlg->ipEdit()->part(0)->select();
        // Each key to the part that has the focus, as the keyboard sends it.
        for (char c : std::string("127.0.0.21:21601")) {
            QTest::keyClick(dlg->focusWidget(), c);
        }
        QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
        return true;
    });
    f.connectAct.trigger();
    EXPECT_EQ(dlg->ipEdit()->text(), "127.0.0.21:21601");
    ASSERT_EQ(ready().size(), 1u) << answer.boxes.join("\n").toStdString();
    EXPECT_TRUE(sim.requests().contains("~M601 S1"));
    EXPECT_EQ(recentEntries(f.menus.recentMenu), QStringList{"127.0.0.21:21601"});
}

TEST_F(ConnectMgrTest, FailedAndOccupiedAttemptsAreToldAndStillRecorded) {
    LoopSim occupied("127.0.0.6");
    occupied.setFaults([](comsim::Faults& x) { x.occupied = true; });
    struct Case {
        const char* address;
        const char* box;
    };
    const Case cases[] = {
        {"127.0.0.7:8899", "Error|Connect failed!\n127.0.0.7:8899 refused the connection: no "
                           "printer accepts connections at this port."},
        {"127.0.0.6:8899", "Information|This machine has been occupied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Answerer answer(clickConnectOnce());
        mgr->connectNew(&f.window, QString::fromLatin1(c.address));
        EXPECT_EQ(answer.boxes, QStringList{QString::fromLatin1(c.box)});
        EXPECT_EQ(f.menus.connectDlg->tabs()->currentIndex(), ConnectMachineDlg::AddressPage);
        EXPECT_EQ(recentEntries(f.menus.recentMenu).value(0), QString::fromLatin1(c.address));
        EXPECT_TRUE(ready().empty());
    }
    EXPECT_EQ(com->getConnectionCnt(), 0);
    EXPECT_TRUE(ConfigMgr::instance()->machineInfos.empty());
}

TEST_F(ConnectMgrTest, WithoutAPrinterTheCurrentCheckOpensTheDialogToConnectOne) {
    LoopSim sim("127.0.0.17");
    Answerer answer([this](QWidget* w) {
        ConnectMachineDlg* dlg = f.menus.connectDlg;
        if (w != dlg || dlg->tabs()->currentIndex() == ConnectMachineDlg::AddressPage) {
            return false;
        }
        dlg->ipEdit()->setText("127.0.0.17:8899");
        dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
        QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
        return true;
    });
    EXPECT_TRUE(mgr->checkAndSetCurrent());
    // The attempt waits in its box over the dialog.
    EXPECT_EQ(answer.dialogs, (QStringList{"ConnectMachineDlg", "WaitBox"}));
    ASSERT_EQ(ready().size(), 1u);
    // With a current printer nothing shows.
    EXPECT_TRUE(mgr->checkAndSetCurrent());
    EXPECT_EQ(answer.dialogs.size(), 2);
}

TEST_F(ConnectMgrTest, TheDialogWaitsForItsOwnAttemptOnly) {
    LoopSim silent("127.0.0.18");
    silent.setFaults([](comsim::Faults& x) { x.silent = true; });
    LoopSim other("127.0.0.19");
    bool otherOpened = false;
    Answerer answer([&](QWidget* w) {
        if (w != f.menus.connectDlg) {
            return false;
        }
        if (!otherOpened) {
            otherOpened = true;
            QMetaObject::invokeMethod(f.menus.connectDlg->connectButton(), "click",
                                      Qt::QueuedConnection);
            // Another window's printer finishes connecting meanwhile.
            QTimer::singleShot(300, [&] { com->openConnection(other.ip, other.port); });
        } else {
            QMetaObject::invokeMethod(f.menus.connectDlg, "reject", Qt::QueuedConnection);
        }
        return true;
    });
    mgr->connectNew(&f.window, "127.0.0.18:8899");
    EXPECT_EQ(answer.boxes, QStringList{"Error|Connect failed!\n127.0.0.18:8899 accepted the "
                                        "connection but did not answer as a printer: check the "
                                        "port."});
    int id = -1;
    EXPECT_FALSE(com->isConnected(silent.ip, silent.port, id));
    EXPECT_TRUE(com->isConnected(other.ip, other.port, id));
}

TEST_F(ConnectMgrTest, FirstReadyPrinterBecomesCurrentAndTheUserChoosesAmongSeveral) {
    LoopSim a("127.0.0.11", 8899, "Mid");
    LoopSim b("127.0.0.12", 8899, "Zed");
    LoopSim c("127.0.0.13", 8899, "Alpha");
    QList<int> currents;
    QObject::connect(com, &MultiComMgr::currentConnectionChanged, &f.window,
                     [&](int id) { currents << id; });
    const int ida = com->openConnection(a.ip, a.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
    const int idb = com->openConnection(b.ip, b.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 2; }, 5000));
    EXPECT_EQ(com->getCurrentConnection(), ida);
    EXPECT_EQ(currents, QList<int>{ida});
    const int idc = com->openConnection(c.ip, c.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 3; }, 5000));

    // The current printer goes; the other two are offered in text order. One
    // of them leaves while the dialog is open, and the close button makes the
    // highlighted one current.
    SetCurrentDlg* dlg = f.menus.currentDlg;
    QStringList offered, afterLeave;
    bool leaveAsked = false;
    Answerer answer([&](QWidget* w) {
        if (w != dlg) {
            return false;
        }
        if (offered.isEmpty()) {
            offered = offeredTexts(dlg);
            connecttest::savePicture(dlg, "SetCurrentDlg");
        }
        if (!leaveAsked) {
            leaveAsked = true;
            com->closeConnection(idb);
            return true;
        }
        if (dlg->list()->count() == 1 && afterLeave.isEmpty()) {
            afterLeave << dlg->list()->item(0)->text();
            QMetaObject::invokeMethod(dlg, "close", Qt::QueuedConnection);
        }
        return true;
    });
    a.sim.stop();
    ASSERT_TRUE(waitFor([&] { return !afterLeave.isEmpty() && !dlg->isVisible(); }, 10000));
    EXPECT_EQ(offered, (QStringList{"Alpha - (IP: 127.0.0.13)", "Zed - (IP: 127.0.0.12)"}));
    EXPECT_EQ(afterLeave, QStringList{"Alpha - (IP: 127.0.0.13)"});
    EXPECT_EQ(com->getCurrentConnection(), idc);
    EXPECT_EQ(answer.dialogs, QStringList{"SetCurrentDlg"});
}

// Three printers of one name behind one address: the lost one's error box and
// the choice of the next current printer name each by its port.
TEST_F(ConnectMgrTest, PrintersOfOneNameBehindOneAddressAreNamedByTheirPorts) {
    LoopSim a("127.0.0.20", 0, "Bravo");
    LoopSim b("127.0.0.20", 0, "Bravo");
    LoopSim c("127.0.0.20", 0, "Bravo");
    const int ida = com->openConnection(a.ip, a.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
    com->openConnection(b.ip, b.port);
    com->openConnection(c.ip, c.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 3; }, 5000));
    ASSERT_EQ(com->getCurrentConnection(), ida);

    SetCurrentDlg* dlg = f.menus.currentDlg;
    QStringList offered;
    Answerer answer([&](QWidget* w) {
        if (w != dlg) {
            return false;
        }
        if (offered.isEmpty()) {
            offered = offeredTexts(dlg);
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        }
        return true;
    });
    a.sim.stop();
    ASSERT_TRUE(waitFor([&] { return !offered.isEmpty() && !dlg->isVisible(); }, 10000));
    auto named = [](const LoopSim& s) {
        return QStringLiteral("Bravo - (IP: 127.0.0.20:%1)").arg(s.port);
    };
    EXPECT_EQ(answer.boxes, QStringList{"Error|" + named(a) + " Network error!"});
    QStringList both{named(b), named(c)};
    both.sort();
    EXPECT_EQ(offered, both);
    // The error box came first; the choice waited behind it.
    EXPECT_EQ(answer.dialogs, QStringList{"SetCurrentDlg"});
}

// A printer fails while the user is answering the question to abort its
// print, asked by the page's "Abort" or by the printer's row: its error box
// waits until the question is answered, so that the click meant for the
// question's button stays the question's. The row goes with its printer
// meanwhile; the question stays.
TEST_F(ConnectMgrTest, AnErrorBoxWaitsBehindAnOpenQuestion) {
    for (bool fromRow : {false, true}) {
        SCOPED_TRACE(fromRow ? "the row's question" : "the page's question");
        LoopSim p("127.0.0.20", 0, "Bravo");
        p.sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Printing; });
        const int id = com->openConnection(p.ip, p.port);
        ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
        f.menus.multiCtrl->show();
        MTableProWgt* page = f.menus.multiCtrl->page(0);
        ASSERT_TRUE(waitFor([&] { return page->rows().size() == 1; }, 5000));
        MMachineItem* row = page->rows().front();
        row->setSelected(true);
        QWidget* abort = fromRow ? static_cast<QWidget*>(row->abortButton()) : page->abortButton();
        ASSERT_TRUE(waitFor([&] { return abort->isVisible() && abort->isEnabled(); }, 5000));

        // Driven from a timer: the question waits in a loop of its own.
        QPointer<QMessageBox> question;
        QStringList boxesWhileAsked, later;
        bool asked = false, answered = false, questionStayedOnTop = false, done = false;
        QElapsedTimer gone;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!asked) {
                if (box && box->text() == "Do you want to abort printing?") {
                    question = box;
                    asked = true;
                    p.sim.stop();
                }
                return;
            }
            if (!answered) {
                if (!question || com->isConnected(id)) {
                    return;
                }
                // The connection has ended and its error has come: give a
                // box a moment to show, then answer the question.
                if (!gone.isValid()) {
                    gone.start();
                }
                if (gone.elapsed() < 300) {
                    return;
                }
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* other = qobject_cast<QMessageBox*>(w);
                    if (other && other != question && other->isVisible()) {
                        boxesWhileAsked << other->text();
                    }
                }
                questionStayedOnTop = box == question;
                answered = true;
                QMetaObject::invokeMethod(question->button(QMessageBox::No), "click",
                                          Qt::QueuedConnection);
                return;
            }
            if (box && box != question && !later.contains(box->text())) {
                later << box->text();
                QMetaObject::invokeMethod(box->buttons().value(0), "click", Qt::QueuedConnection);
                done = true;
            }
        });
        tick.start(20);
        QMetaObject::invokeMethod(abort, "click", Qt::QueuedConnection);
        ASSERT_TRUE(waitFor([&] { return done; }, 20000))
            << "asked: " << asked << ", answered: " << answered << " "
            << boxesWhileAsked.join('|').toStdString() << ", connected: " << com->isConnected(id);
        EXPECT_TRUE(boxesWhileAsked.isEmpty()) << boxesWhileAsked.join('\n').toStdString();
        EXPECT_TRUE(questionStayedOnTop);
        EXPECT_EQ(later, QStringList{"Bravo - (IP: 127.0.0.20) Network error!"});
        EXPECT_TRUE(page->rows().isEmpty());
    }
}

TEST_F(ConnectMgrTest, WithTwoTheOtherTakesOverAndDisconnectAllChoosesNone) {
    LoopSim a("127.0.0.14");
    LoopSim b("127.0.0.15");
    Answerer answer; // the lost printer's error box
    const int ida = com->openConnection(a.ip, a.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
    const int idb = com->openConnection(b.ip, b.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 2; }, 5000));
    ASSERT_EQ(com->getCurrentConnection(), ida);
    a.sim.stop();
    ASSERT_TRUE(waitFor([&] { return com->getCurrentConnection() == idb; }, 10000));
    EXPECT_TRUE(answer.dialogs.isEmpty());

    LoopSim c("127.0.0.16");
    com->openConnection(c.ip, c.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 2; }, 5000));
    QList<int> currents;
    QObject::connect(com, &MultiComMgr::currentConnectionChanged, &f.window,
                     [&](int id) { currents << id; });
    EXPECT_TRUE(mgr->disconnectAll());
    EXPECT_EQ(com->getConnectionCnt(), 0);
    EXPECT_EQ(currents, QList<int>{-1});
    answer.dialogs.removeAll("WaitBox"); // the wait's own box
    EXPECT_TRUE(answer.dialogs.isEmpty()) << answer.dialogs.join(' ').toStdString();

    // Nothing left: the call returns at once, without the wait for printers
    // (ten seconds at most).
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(mgr->disconnectAll());
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(ConnectMgrTest, DisconnectingAPrinterStillConnectingEndsWithItsAttempt) {
    LoopSim silent("127.0.0.9");
    silent.setFaults([](comsim::Faults& x) { x.silent = true; });
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "disconnectAll" : "disconnect");
        const int id = com->openConnection(silent.ip, silent.port);
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(all ? mgr->disconnectAll() : mgr->disconnect(id));
        EXPECT_LT(clock.elapsed(), 4500) << "within the 2 s connect limit and its drain";
        EXPECT_FALSE(com->isConnected(id));
    }
}

// A printer slow to let go: the wait shows its box while the window goes on
// answering. One that stays silent past the deadline is told of, and its
// connection still ends on its own.
TEST_F(ConnectMgrTest, ADisconnectWaitsInItsBoxUpToADeadline) {
    LoopSim slow("127.0.0.17");
    com->openConnection(slow.ip, slow.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
    slow.setFaults([](comsim::Faults& x) { x.reply_delay_ms = 250; });
    QString shown;
    Answerer answer([&](QWidget* w) {
        if (auto* box = qobject_cast<WaitBox*>(w)) {
            shown = box->label()->text();
        }
        return true;
    });
    GuiWatchdog dog;
    dog.start();
    EXPECT_TRUE(mgr->disconnectAll());
    dog.stop();
    EXPECT_EQ(shown, "Disconnecting, please wait...");
    EXPECT_EQ(com->getConnectionCnt(), 0);
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join('\n').toStdString();

    LoopSim silent("127.0.0.18");
    const int id = com->openConnection(silent.ip, silent.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));
    silent.setFaults([](comsim::Faults& x) { x.silent = true; });
    WaitBox::setDeadlineCap(200);
    EXPECT_FALSE(mgr->disconnect(id));
    WaitBox::setDeadlineCap(0);
    EXPECT_EQ(answer.boxes,
              QStringList{"Information|The work has not ended yet. Please try again in a moment."});
    ASSERT_TRUE(waitFor([&] { return !com->isConnected(id); }, 10000));
}

TEST_F(ConnectMgrTest, AFirmwareTaskRefusesEveryDisconnect) {
    LoopSim a("127.0.0.10");
    const int id = com->openConnection(a.ip, a.port);
    ASSERT_TRUE(waitFor([&] { return ready().size() == 1; }, 5000));

    // A flash whose avrdude keeps still for a while, from the PATH.
    QTemporaryDir bin;
    QFile script(bin.filePath("avrdude"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 30\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    TaskMgr* tasks = TaskMgr::instance();
    tasks->init(nullptr); // a flash needs no OpenGL
    TaskFirmware task;
    task.setSilenceLimit(1500); // then the task stops it
    task.setArgs(bin.filePath("fw.hex"), 0xBD, QStringLiteral("/dev/ttyACM9"));
    ASSERT_TRUE(tasks->doTask(&task));
    ASSERT_TRUE(waitFor([] { return TaskMgr::instance()->isBusy(); }, 2000));

    Answerer answer;
    EXPECT_FALSE(mgr->disconnect(id));
    EXPECT_FALSE(mgr->disconnectAll());
    ASSERT_TRUE(waitFor([&] { return answer.boxes.size() == 2; }, 2000));
    const QString refusal = "Information|Update firmware task is in progress, pending...";
    EXPECT_EQ(answer.boxes, (QStringList{refusal, refusal}));
    EXPECT_EQ(ready(), std::vector<int>{id});

    ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 20000));
    qputenv("PATH", path);
    EXPECT_TRUE(mgr->disconnect(id));
    EXPECT_EQ(com->getConnectionCnt(), 0);
    EXPECT_TRUE(tasks->exit(5000)); // no thread may outlive the program
}

} // namespace
