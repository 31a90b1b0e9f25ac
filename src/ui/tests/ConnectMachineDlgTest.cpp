// The connect dialog's scan page, "Connect All" and its result dialog, with
// one printer on the fake USB bus and network printers simulated on
// 127.0.0.21 to 127.0.0.23. The network search itself is the device
// utilities' business (tested in network namespaces); here it may use no
// interface, and the network rows come from records naming the simulators.
#include "src/ui/printer/ConnectMachineDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/MainWndAid.h"
#include "src/printer/ComConnection.h"
#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/Ip4Edit.h"
#include "src/ui/frame/WaitBox.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/ConnectResDlg.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MachineDetailDlg.h"
#include "src/ui/printer/MachineListWidget.h"
#include "src/ui/printer/MultiCtrlProDlg.h"

#include "com/sim/FakeUsb.h"
#include "com/src/ComFact.h"

#include "com/src/NetDiscovery.h"
#include "com/tests/support/NetNamespaces.h"
#include "printer/ConnectFixture.h"
#include "support/GuiWatchdog.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

using connecttest::Answerer;
using connecttest::ConnectFixture;
using connecttest::LoopSim;
using connecttest::waitFor;

const char kLongName[] = "Workshop <b>&co</b> printer on the second floor";

com::wifi_dev wifi(const char* name, const char* ip, bool occupied) {
    com::wifi_dev d{};
    std::strncpy(d.name, name, sizeof d.name - 1);
    std::strncpy(d.ip, ip, sizeof d.ip - 1);
    d.port = 8899;
    d.pid = comsim::PrinterSim::product_id;
    d.occupied = occupied ? 1 : 0;
    return d;
}

MachineListWidget* row(ConnectMachineDlg* dlg, int i) {
    return qobject_cast<MachineListWidget*>(dlg->scanList()->itemWidget(dlg->scanList()->item(i)));
}

QStringList treeTexts(QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        out << top->text(0);
        for (int j = 0; j < top->childCount(); ++j) {
            out << "  " + top->child(j)->text(0);
        }
    }
    return out;
}

// A USB bus whose listing waits until the test lets it go (at most a few
// seconds): a scan that takes as long as the test wants.
class GatedUsb : public comsim::FakeUsb {
public:
    int get_device_list(std::vector<com::usb_device_ref*>& devices) override {
        std::unique_lock<std::mutex> lock(m_lock);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::seconds(4), [this] { return m_open; });
        lock.unlock();
        return FakeUsb::get_device_list(devices);
    }
    bool entered() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_entered;
    }
    void open() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

void printGap(const GuiWatchdog& dog) {
    std::printf("longest GUI thread gap: %s\n", qPrintable(dog.report()));
}

class ConnectMachineDlgTest : public testing::Test {
protected:
    void SetUp() override {
        comsim::FakeUsbDevice d;
        d.vid = com::usb_vid_maker;
        d.pid = comsim::PrinterSim::product_id;
        d.product = "Quovin 3D";
        d.manufacturer = "Quovin";
        d.serial = "U1";
        d.sim = &usbSim;
        bus.add(d);
        ComConnection::setUsbApi(&bus);
    }
    comsim::PrinterSim usbSim;
    comsim::FakeUsb bus;
    ConnectFixture f;
    MultiComMgr* com = MultiComMgr::instance();
};

TEST_F(ConnectMachineDlgTest, ScanListsUsbFirstAndConnectAllSkipsTheOccupied) {
    LoopSim free("127.0.0.21", 8899, "Net One");
    LoopSim taken("127.0.0.22", 8899, "Net Two");
    taken.setFaults([](comsim::Faults& x) { x.occupied = true; });
    ConnectMachineDlg* dlg = f.menus.connectDlg;

    std::vector<com::usb_dev> usb;
    QStringList scanned, rowTexts, resultTree;
    QString longShown, longTip;
    bool rescanOffWhileScanning = false;
    int step = 0;
    Answerer answer([&](QWidget* w) {
        if (auto* result = qobject_cast<ConnectResDlg*>(w)) {
            resultTree = treeTexts(result->tree());
            connecttest::savePicture(result, "ConnectResDlg");
            QMetaObject::invokeMethod(result, "accept", Qt::QueuedConnection);
            return true;
        }
        if (w != dlg) {
            return false;
        }
        switch (step) {
        case 0: // opened on the scan page; its scan runs
            rescanOffWhileScanning = rescanOffWhileScanning || !dlg->rescanButton()->isEnabled();
            if (dlg->scanList()->count() == 1 && dlg->rescanButton()->isEnabled()) {
                for (int i = 0; i < dlg->scanList()->count(); ++i) {
                    scanned << row(dlg, i)->info().name + " / " + row(dlg, i)->info().address;
                }
                dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
                connecttest::savePicture(dlg, "ConnectMachineDlgAddress");
                dlg->tabs()->setCurrentIndex(ConnectMachineDlg::ScanPage);
                ++step;
            }
            break;
        case 1: // the page switch scanned again
            if (dlg->scanList()->count() == 1 && dlg->rescanButton()->isEnabled()) {
                // The same USB record a scan gives, from a scan of its own.
                ComScanThd probe;
                probe.start();
                probe.wait();
                usb = probe.usbDevs;
                dlg->showScanResult(usb, {wifi("Net One", "127.0.0.21", false),
                                          wifi("Net Two", "127.0.0.22", true),
                                          wifi(kLongName, "127.0.0.23", false)});
                for (int i = 0; i < dlg->scanList()->count(); ++i) {
                    rowTexts << row(dlg, i)->nameLabel()->text() + " / " +
                                    row(dlg, i)->info().address;
                }
                longShown = row(dlg, 3)->nameLabel()->text();
                longTip = row(dlg, 3)->nameLabel()->toolTip();
                connecttest::savePicture(dlg, "ConnectMachineDlgScan");
                QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
                ++step;
            }
            break;
        case 2: // back from "Connect All" with failures: the dialog stays
            if (resultTree.isEmpty()) {
                break;
            }
            // Everything listed is connected now: "Connect All" closes at once.
            dlg->showScanResult(usb, {wifi("Net One", "127.0.0.21", false)});
            QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
            ++step;
            break;
        default:
            break;
        }
        return true;
    });
    ConnectMgr::instance()->connectNew(&f.window);

    EXPECT_EQ(step, 3);
    EXPECT_TRUE(rescanOffWhileScanning);
    EXPECT_EQ(scanned, QStringList{"Quovin 3D / USB"});
    EXPECT_EQ(rowTexts.mid(0, 3), (QStringList{"Quovin 3D / USB", "Net One / 127.0.0.21",
                                               "Net Two (Occupied) / 127.0.0.22"}));
    EXPECT_NE(longShown, QString::fromLatin1(kLongName));
    EXPECT_TRUE(longShown.endsWith(QChar(0x2026))) << longShown.toStdString();
    EXPECT_EQ(longTip, "<p style='white-space:pre;'>Workshop &lt;b&gt;&amp;co&lt;/b&gt; printer on "
                       "the second floor");
    EXPECT_EQ(resultTree, (QStringList{"Occupied", "  Net Two - IP: 127.0.0.22", "Connect Failed",
                                       QString("  ") + kLongName + " - IP: 127.0.0.23"}));
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
    EXPECT_FALSE(dlg->isVisible());

    // The USB printer and the free network one are connected; the occupied
    // one was never tried.
    std::vector<int> ready;
    com->getReadyConnections(ready);
    ASSERT_EQ(ready.size(), 2u);
    EXPECT_FALSE(taken.requests().contains("~M601 S1"));
    EXPECT_TRUE(free.requests().contains("~M601 S1"));
    int id = -1;
    EXPECT_TRUE(com->isConnected("127.0.0.21", 8899, id));

    // The multi-printer window came up on group 1, one row for each.
    MultiCtrlProDlg* multi = f.menus.multiCtrl;
    ASSERT_TRUE(multi->isVisible());
    const QList<MMachineItem*> rows = multi->page(0)->rows();
    ASSERT_EQ(rows.size(), 2);
    QStringList names;
    for (MMachineItem* row : rows) {
        names << row->nameLabel()->text();
        EXPECT_EQ(row->statusLabel()->text(), "Idle......");
    }
    EXPECT_TRUE(names.contains("Net One")) << names.join(",").toStdString();
    connecttest::savePicture(multi, "MultiCtrlProDlgConnected");
}

// Printers behind one address differ only by their ports: the scan's rows and
// the "Connect All" result name each by address and port, and a printer alone
// at its address by the address.
TEST_F(ConnectMachineDlgTest, PrintersBehindOneAddressAreListedWithTheirPorts) {
    LoopSim first("127.0.0.26", 0, "Bravo"), second("127.0.0.26", 0, "Bravo");
    LoopSim alone("127.0.0.28", 0, "Echo");
    const unsigned short occupied[] = {first.port, second.port};
    for (LoopSim* sim : {&first, &second, &alone}) {
        sim->setFaults([](comsim::Faults& x) { x.occupied = true; });
    }
    // Two ports of one address where nobody answers any more.
    LoopSim gone1("127.0.0.27", 0, "Delta"), gone2("127.0.0.27", 0, "Delta");
    const unsigned short refusing[] = {gone1.port, gone2.port};
    gone1.sim.stop();
    gone2.sim.stop();
    auto at = [](const char* name, const char* ip, unsigned short port, bool taken) {
        com::wifi_dev d = wifi(name, ip, taken);
        d.port = port;
        return d;
    };
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    ASSERT_EQ(dlg->tabs()->currentIndex(), ConnectMachineDlg::ScanPage);
    dlg->showScanResult({}, {at("Bravo", "127.0.0.26", occupied[0], true),
                             at("Bravo", "127.0.0.26", occupied[1], true),
                             at("Delta", "127.0.0.27", refusing[0], false),
                             at("Delta", "127.0.0.27", refusing[1], false),
                             at("Echo", "127.0.0.28", alone.port, true)});
    QStringList addresses;
    for (int i = 0; i < dlg->scanList()->count(); ++i) {
        addresses << row(dlg, i)->info().address;
    }
    auto port = [](const char* ip, unsigned short p) {
        return QStringLiteral("%1:%2").arg(ip).arg(p);
    };
    EXPECT_EQ(addresses,
              (QStringList{port("127.0.0.26", occupied[0]), port("127.0.0.26", occupied[1]),
                           port("127.0.0.27", refusing[0]), port("127.0.0.27", refusing[1]),
                           "127.0.0.28"}));

    QStringList resultTree;
    Answerer answer([&](QWidget* w) {
        if (auto* result = qobject_cast<ConnectResDlg*>(w)) {
            resultTree = treeTexts(result->tree());
            QMetaObject::invokeMethod(result, "accept", Qt::QueuedConnection);
        }
        return true;
    });
    dlg->connectButton()->click();
    ASSERT_TRUE(waitFor([&] { return !resultTree.isEmpty(); }, 10000));
    EXPECT_EQ(resultTree.mid(0, 5),
              (QStringList{"Occupied", "  Bravo - IP: " + port("127.0.0.26", occupied[0]),
                           "  Bravo - IP: " + port("127.0.0.26", occupied[1]),
                           "  Echo - IP: 127.0.0.28", "Connect Failed"}));
    // The failures are listed as they come.
    QStringList failed = resultTree.mid(5);
    failed.sort();
    QStringList expected{"  Delta - IP: " + port("127.0.0.27", refusing[0]),
                         "  Delta - IP: " + port("127.0.0.27", refusing[1])};
    expected.sort();
    EXPECT_EQ(failed, expected);
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join('\n').toStdString();
}

TEST_F(ConnectMachineDlgTest, TheScanThreadListsUsbThenNetworkPrinters) {
    if (geteuid() != 0 || !comtest::run("ip -V")) {
        GTEST_SKIP() << "needs root and iproute2";
    }
    comtest::Namespaces spaces;
    ASSERT_TRUE(spaces.ok()) << "namespaces not made";
    // The search may use the test namespaces' interfaces only.
    qputenv(com::discovery_interfaces_env, "qxb1,qxb2");
    comtest::NsPrinter ours(spaces.a, "10.9.10.1", "Ours");
    comtest::NsPrinter taken(spaces.c, "10.9.9.1", "Taken");
    comsim::Faults occupied = taken.sim.faults();
    occupied.occupied = true;
    taken.sim.set_faults(occupied);

    // A thread made inside the client namespace stays in it.
    ComScanThd scan;
    comtest::inNamespace(spaces.b, [&] {
        scan.start();
        scan.wait();
    });
    qputenv(com::discovery_interfaces_env, "qx-none");
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    dlg->showScanResult(scan.usbDevs, scan.wifiDevs);
    QStringList rows;
    for (int i = 0; i < dlg->scanList()->count(); ++i) {
        rows << row(dlg, i)->nameLabel()->text() + " / " + row(dlg, i)->info().address;
    }
    // Network printers in the search's order: subnets by their text.
    EXPECT_EQ(rows,
              (QStringList{"Quovin 3D / USB", "Ours / 10.9.10.1", "Taken (Occupied) / 10.9.9.1"}));
    EXPECT_EQ(dlg->scanList()->currentRow(), 0);
}

// A scan is a queued result: the dialog answers while the bus is being
// listed, and a dialog that goes meanwhile does not wait for the listing.
TEST_F(ConnectMachineDlgTest, AScanNeverHoldsTheWindow) {
    GatedUsb gated;
    ComConnection::setUsbApi(&gated);
    GuiWatchdog dog;
    dog.start();

    auto* dlg = new ConnectMachineDlg(&f.window);
    dlg->show();
    dog.mark("scan running");
    dlg->onScan();
    EXPECT_TRUE(dlg->isScanning());
    EXPECT_FALSE(dlg->rescanButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return gated.entered(); }, 3000));
    // The dialog takes input while the scan runs.
    QTest::mouseClick(dlg->tabs()->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      dlg->tabs()->tabBar()->tabRect(ConnectMachineDlg::AddressPage).center());
    EXPECT_EQ(dlg->tabs()->currentIndex(), ConnectMachineDlg::AddressPage);

    dog.mark("dialog deleted during the scan");
    delete dlg;
    QTest::qWait(50);
    dog.stop();
    printGap(dog);
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    EXPECT_GE(ComScanThd::alive(), 1);
    // Let go, the scan ends and deletes itself.
    gated.open();
    EXPECT_TRUE(waitFor([] { return ComScanThd::alive() == 0; }, 5000));

    // A dialog that stays gets the result once the listing ends.
    ComConnection::setUsbApi(&bus);
    dlg = f.menus.connectDlg;
    dlg->showScanResult({}, {});
    dlg->onScan();
    EXPECT_TRUE(waitFor([&] { return !dlg->isScanning(); }, 5000));
    EXPECT_TRUE(dlg->rescanButton()->isEnabled());
    ASSERT_EQ(dlg->scanList()->count(), 1);
    EXPECT_EQ(row(dlg, 0)->info().address, "USB");
    EXPECT_TRUE(waitFor([] { return ComScanThd::alive() == 0; }, 5000));
}

// An attempt on the address page shows the waiting box and returns to the
// event loop; the box's Cancel gives the attempt up, and a printer that
// answers closes the box and the dialog.
TEST_F(ConnectMachineDlgTest, AnAttemptWaitsInItsBoxAndCanBeGivenUp) {
    LoopSim silent("127.0.0.24", 8899, "Silent");
    silent.setFaults([](comsim::Faults& x) { x.silent = true; });
    LoopSim answering("127.0.0.25", 8899, "Answering");
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    QSignalSpy tried(dlg, &ConnectMachineDlg::ipPortConnected);
    QSignalSpy listShown(MainWndAid::instance(), &MainWndAid::execMultiCtrl);
    Answerer answer;
    GuiWatchdog dog;
    dog.start();

    dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
    dlg->ipEdit()->setText("127.0.0.24:8899");
    dlg->show();
    dog.mark("attempt on a silent printer");
    QTest::mouseClick(dlg->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(dlg->isConnecting());
    ASSERT_TRUE(waitFor([&] { return dlg->waitBox()->isVisible(); }, 1000));
    EXPECT_EQ(dlg->waitBox()->label()->text(), "Connecting, please wait...");
    EXPECT_EQ(QApplication::activeModalWidget(), dlg->waitBox());
    EXPECT_EQ(com->getConnectionCnt(), 1);
    QTest::qWait(300);
    dog.mark("attempt given up");
    QTest::mouseClick(dlg->waitBox()->stopButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg->isConnecting());
    EXPECT_FALSE(dlg->waitBox()->isVisible());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(waitFor([&] { return com->getConnectionCnt() == 0; }, 5000));
    EXPECT_EQ(tried.count(), 0);

    dog.mark("attempt on an answering printer");
    dlg->ipEdit()->setText("127.0.0.25:8899");
    QTest::mouseClick(dlg->connectButton(), Qt::LeftButton);
    EXPECT_TRUE(dlg->isConnecting());
    ASSERT_TRUE(waitFor([&] { return !dlg->isConnecting(); }, 5000));
    dog.stop();
    printGap(dog);
    EXPECT_FALSE(dlg->waitBox()->isVisible());
    EXPECT_FALSE(dlg->isVisible());
    ASSERT_EQ(tried.count(), 1);
    EXPECT_EQ(tried.at(0).at(0).toString(), "127.0.0.25:8899");
    EXPECT_GE(listShown.count(), 1);
    int id = -1;
    EXPECT_TRUE(com->isConnected("127.0.0.25", 8899, id));
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

// Keys go to the address part that has the focus, as the user types them.
void typeAddress(ConnectMachineDlg* dlg, const QString& keys) {
    dlg->ipEdit()->part(0)->select();
    for (QChar c : keys) {
        QWidget* target = dlg->focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, c.toLatin1());
    }
}

// An address typed with a leading zero in a part connects to the printer
// that part names, and the editor shows that address; an attempt that fails
// says why when the connection knows.
TEST_F(ConnectMachineDlgTest, ATypedAddressConnectsAsShownAndAFailureSaysWhy) {
    LoopSim printer("127.0.0.1", 0, "Local");
    LoopSim gone("127.0.0.1", 0, "Gone");
    const unsigned short gonePort = gone.port;
    gone.sim.stop();
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    QSignalSpy tried(dlg, &ConnectMachineDlg::ipPortConnected);
    Answerer answer;
    dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
    dlg->show();
    ASSERT_TRUE(activate(dlg));

    typeAddress(dlg, QStringLiteral("127.0.0.01:%1").arg(printer.port));
    QTest::mouseClick(dlg->connectButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->ipEdit()->part(3)->text(), "1");
    EXPECT_EQ(dlg->ipEdit()->text(), QStringLiteral("127.0.0.1:%1").arg(printer.port));
    ASSERT_TRUE(waitFor([&] { return !dlg->isConnecting(); }, 5000));
    int id = -1;
    EXPECT_TRUE(com->isConnected("127.0.0.1", printer.port, id));
    EXPECT_EQ(printer.requests().value(0), "~M601 S1");
    ASSERT_EQ(tried.count(), 1);
    EXPECT_EQ(tried.at(0).at(0).toString(), QStringLiteral("127.0.0.1:%1").arg(printer.port));
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();

    dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
    dlg->show();
    ASSERT_TRUE(activate(dlg));
    typeAddress(dlg, QStringLiteral("127.0.0.1:%1").arg(gonePort));
    QTest::mouseClick(dlg->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !dlg->isConnecting() && !answer.boxes.isEmpty(); }, 5000));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(gonePort);
    EXPECT_EQ(answer.boxes.value(0),
              "Error|Connect failed!\n" + address +
                  " refused the connection: no printer accepts connections at this port.");
    EXPECT_TRUE(dlg->isVisible());
}

// As the user reaches the address with the keyboard: the dialog opens on the
// scan page showing the newest recent address, Left goes to the address page,
// Tab into the address, the new one typed over it, Return. The attempt goes
// to the typed address; nothing typed is left in the editor's own text, which
// would show through the parts when the dialog opens again.
TEST_F(ConnectMachineDlgTest, AnAddressTabbedIntoAndTypedIsTheOneConnected) {
    LoopSim old("127.0.0.1", 0, "Old");
    LoopSim typed("127.0.0.1", 0, "Typed");
    const QString oldAddress = QStringLiteral("127.0.0.1:%1").arg(old.port);
    const QString typedAddress = QStringLiteral("127.0.0.1:%1").arg(typed.port);
    ConfigMgr::instance()->recentIpPort = QStringList{oldAddress};
    ConnectMachineDlg* dlg = f.menus.connectDlg;
    ASSERT_EQ(dlg->tabs()->currentIndex(), ConnectMachineDlg::ScanPage);
    QSignalSpy tried(dlg, &ConnectMachineDlg::ipPortConnected);

    QWidget* openedOn = nullptr;
    QWidget* tabbedTo = nullptr;
    QString shownBefore, shownAfter, ownText;
    int step = 0;
    Answerer answer([&](QWidget* w) {
        if (w != dlg || !activate(dlg)) {
            return false;
        }
        // Every key goes where the keyboard sends it: to the focus.
        auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        if (step == 0) {
            openedOn = QApplication::focusWidget();
            shownBefore = dlg->ipEdit()->text();
            key(Qt::Key_Left);
            key(Qt::Key_Tab);
            tabbedTo = QApplication::focusWidget();
            for (QChar c : typedAddress) {
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            }
            shownAfter = dlg->ipEdit()->text();
            key(Qt::Key_Return);
        } else {
            // Opened again: what it shows, then Escape.
            shownBefore = dlg->ipEdit()->text();
            ownText = dlg->ipEdit()->QLineEdit::text();
            connecttest::savePicture(dlg, "ConnectMachineDlgReopened");
            key(Qt::Key_Escape);
        }
        ++step;
        return true;
    });
    f.connectAct.trigger();

    ASSERT_EQ(step, 1);
    EXPECT_EQ(openedOn, dlg->tabs()->tabBar());
    EXPECT_EQ(shownBefore.toStdString(), oldAddress.toStdString());
    EXPECT_EQ(tabbedTo, dlg->ipEdit()->part(0))
        << (tabbedTo ? tabbedTo->metaObject()->className() : "nothing") << " has the focus";
    EXPECT_EQ(shownAfter.toStdString(), typedAddress.toStdString());
    int id = -1;
    EXPECT_TRUE(com->isConnected("127.0.0.1", typed.port, id));
    EXPECT_EQ(typed.requests().value(0).toStdString(), "~M601 S1");
    EXPECT_FALSE(old.requests().contains("~M601 S1"));
    EXPECT_EQ(tried.count(), 1);
    EXPECT_EQ(tried.value(0).value(0).toString().toStdString(), typedAddress.toStdString());
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();

    f.connectAct.trigger();
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(shownBefore.toStdString(), typedAddress.toStdString());
    EXPECT_EQ(ownText.toStdString(), "");
}

// The failure's reason follows "Connect failed!" on a line of its own, with
// the address it concerns; without a reason, or for a USB printer, the box
// says only that the connect failed.
TEST(ConnectMachineDlgText, AFailureNamesItsReason) {
    ensureUiApp();
    const QString at = QStringLiteral("10.0.0.7:8899");
    const struct {
        ConnectFailure failure;
        QString ipPort;
        QString text;
    } cases[] = {
        {ConnectFailure::Unknown, at, "Connect failed!"},
        {ConnectFailure::BadAddress, at,
         "Connect failed!\n10.0.0.7:8899 is not a valid network address."},
        {ConnectFailure::Refused, at,
         "Connect failed!\n10.0.0.7:8899 refused the connection: no printer accepts "
         "connections at this port."},
        {ConnectFailure::NoAnswer, at,
         "Connect failed!\n10.0.0.7:8899 did not answer. Check the address and that the "
         "printer is switched on and in this network."},
        {ConnectFailure::NotPrinter, at,
         "Connect failed!\n10.0.0.7:8899 accepted the connection but did not answer as a "
         "printer: check the port."},
        {ConnectFailure::Refused, QString(), "Connect failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.failure));
        EXPECT_EQ(ConnectMachineDlg::connectFailedText(int(c.failure), c.ipPort), c.text);
    }
}

// What the README promises of the links: jobs go to printers over USB and the
// network, the two kinds of printer this dialog finds and connects; a
// printer on a serial line is never connected, the line serving only a
// board's reset and firmware.
TEST(ConnectMachineDlgText, TheReadmeNamesTheLinksThatCarryJobs) {
    QFile readme(QStringLiteral(QX_TEST_DATA_DIR "/../../../../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const int title = text.indexOf("# Quovin3D Slicer");
    ASSERT_GE(title, 0);
    // The opening paragraph, its lines joined.
    const int start = text.indexOf("\n\n", title) + 2;
    const QString opening = text.mid(start, text.indexOf("\n\n", start) - start).simplified();
    EXPECT_TRUE(opening.contains("sends jobs to one or many printers over USB or the network."))
        << opening.toStdString();
    EXPECT_FALSE(opening.contains("USB, serial or the network")) << opening.toStdString();
}

TEST(MachineDetailDlg, OneModelOnePicture) {
    for (unsigned short pid : {0, 0xBD, 34, 0xFFFF}) {
        EXPECT_EQ(MachineDetailDlg::getMachineIcon(pid), ":/mac-pellomar7x") << pid;
    }
}

} // namespace
