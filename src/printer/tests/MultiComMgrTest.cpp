// The manager of every open printer: ids, the current printer, the cache and
// the order of its signals, against simulators on loopback.
#include "src/printer/MultiComMgr.h"

#include "src/printer/ComReconnect.h"

#include "com/sim/FakeUsb.h"
#include "com/src/ComFact.h"

#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <atomic>

namespace {

using printertest::ManagerLog;
using printertest::NetSim;
using printertest::waitFor;

class MultiComMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        printertest::ensureCoreApp();
        ComConnection::setTiming(printertest::fastTiming());
        MultiComMgr::resetForTests();
        mgr = MultiComMgr::instance();
    }
    void TearDown() override {
        MultiComMgr::resetForTests(); // ends and waits for every connection
        QCoreApplication::processEvents();
        ComConnection::setTiming(ComConnectionTiming());
        ComConnection::setUsbApi(nullptr);
    }
    bool waitReady(const std::vector<int>& ids) {
        return waitFor(
            [&] {
                std::vector<int> ready;
                mgr->getReadyConnections(ready);
                return ready == ids;
            },
            8000);
    }

    MultiComMgr* mgr = nullptr;
};

TEST_F(MultiComMgrTest, IdsCurrentPrinterAndLookups) {
    NetSim nets[3];
    nets[0].sim.update([](comsim::PrinterState& s) { s.name = "Lab"; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mgr->openConnection("127.0.0.1", nets[i].port), i);
    ASSERT_TRUE(waitReady({0, 1, 2}));
    EXPECT_EQ(mgr->getConnectionCnt(), 3);
    // Three printers behind one address: each is named with its port.
    EXPECT_EQ(mgr->getConnectionDescription(0),
              QString("Lab - (IP: 127.0.0.1:%1)").arg(nets[0].port));
    EXPECT_EQ(mgr->getConnectionName(0), "Lab");
    EXPECT_EQ(mgr->getProtocolVersion(1), "2.0");
    std::vector<int> ready{99};
    mgr->getReadyConnections(ready);
    EXPECT_EQ(ready, (std::vector<int>{99, 0, 1, 2}));

    int id = -5;
    EXPECT_FALSE(mgr->isConnected("127.000.000.001", nets[1].port, id)) << "compared as text";
    EXPECT_TRUE(mgr->isConnected("127.0.0.1", nets[1].port, id));
    EXPECT_EQ(id, 1);

    // No current printer: commands are refused and destroyed.
    QPointer<ComReconnect> refused = new ComReconnect(1);
    EXPECT_FALSE(mgr->putCmdCurrent(refused));
    EXPECT_TRUE(refused.isNull());
    bool ok = true;
    mgr->datCurrent(&ok);
    EXPECT_FALSE(ok);

    ManagerLog log(*mgr);
    EXPECT_FALSE(mgr->setCurrentConnection(-1));
    EXPECT_FALSE(mgr->setCurrentConnection(7));
    EXPECT_EQ(mgr->getCurrentConnection(), -1);
    EXPECT_TRUE(mgr->setCurrentConnection(1));
    EXPECT_EQ(log.events, (QStringList{"datExtruderDistUpdatedCurrent", "datInfoUpdatedCurrent",
                                       "datPosUpdatedCurrent", "datPrintInfoUpdatedCurrent",
                                       "datStatusUpdatedCurrent", "datTempUpdatedCurrent",
                                       "currentConnectionChanged(1)"}));
    log.events.clear();
    EXPECT_TRUE(mgr->setCurrentConnection(1));
    EXPECT_TRUE(mgr->setCurrentConnection(1));
    EXPECT_TRUE(log.events.isEmpty()) << "already current";
    EXPECT_FALSE(mgr->setCurrentConnection(-1));
    EXPECT_EQ(mgr->getCurrentConnection(), 1);

    // Status polls: the current printer's come with the current-signal, others' alone.
    ASSERT_TRUE(waitFor(
        [&] { return log.has("datStatusUpdated(1)") && log.has("datStatusUpdated(2)"); }, 5000));
    for (int i = 0; i < log.events.size(); ++i) {
        const QString next = log.events.value(i + 1);
        if (log.events[i] == "datStatusUpdated(1)") {
            EXPECT_EQ(next, "datStatusUpdatedCurrent");
        }
        if (log.events[i] == "datStatusUpdated(2)" || log.events[i] == "datStatusUpdated(0)") {
            EXPECT_NE(next, "datStatusUpdatedCurrent");
        }
    }

    // The first ends; a new one takes the next id, never 0 again.
    EXPECT_TRUE(mgr->closeConnection(0));
    ASSERT_TRUE(waitReady({1, 2}));
    EXPECT_FALSE(mgr->isConnected(0));
    EXPECT_EQ(mgr->openConnection("127.0.0.1", nets[0].port), 3);
    ASSERT_TRUE(waitReady({1, 2, 3}));

    EXPECT_FALSE(mgr->isCloseAll());
    EXPECT_TRUE(mgr->closeConnection(1));
    EXPECT_FALSE(mgr->isCloseAll());
    // Shutdown: every thread has ended when exit returns; the connections are
    // forgotten only as their last signals arrive.
    mgr->exit(3000);
    EXPECT_TRUE(mgr->isCloseAll());
    EXPECT_EQ(mgr->getConnectionCnt(), 3);
    ASSERT_TRUE(waitFor([&] { return mgr->getConnectionCnt() == 0; }, 8000));
    for (auto& net : nets)
        EXPECT_EQ(net.count("~M602"), net.port == nets[0].port ? 2 : 1);
    EXPECT_FALSE(mgr->closeAllConnection());
    EXPECT_TRUE(mgr->isCloseAll());
}

TEST_F(MultiComMgrTest, DisconnectingTheCurrentPrinterEndsInOrderAfterItsRelease) {
    NetSim net;
    const int id = mgr->openConnection("127.0.0.1", net.port);
    ASSERT_TRUE(waitReady({id}));
    ASSERT_TRUE(mgr->setCurrentConnection(id));
    ManagerLog log(*mgr);
    int releasedAtEnd = -1;
    bool knownAtEnd = false, knownAtState = true;
    QObject::connect(mgr, &MultiComMgr::disconnectFinished, &log, [&](int) {
        releasedAtEnd = net.count("~M602");
        knownAtEnd = mgr->isConnected(id);
    });
    QObject::connect(mgr, &MultiComMgr::connectStateChanged, &log,
                     [&](int, bool) { knownAtState = mgr->isConnected(id); });
    ASSERT_TRUE(mgr->closeConnection(id));
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(0,0)"); }, 5000));
    QStringList ends;
    for (const QString& e : log.events)
        if (!e.startsWith("dat"))
            ends << e;
    EXPECT_EQ(ends, (QStringList{"disconnectFinished(0)", "currentConnectionChanged(-1)",
                                 "connectStateChanged(0,0)"}));
    EXPECT_EQ(releasedAtEnd, 1);
    EXPECT_TRUE(knownAtEnd);
    EXPECT_FALSE(knownAtState);
    EXPECT_EQ(mgr->getCurrentConnection(), -1);
    EXPECT_EQ(mgr->getConnectionCnt(), 0);
}

TEST_F(MultiComMgrTest, AFailedConnectIsForgottenBeforeItIsTold) {
    NetSim net;
    comsim::Faults f;
    f.occupied = true;
    net.sim.set_faults(f);
    const int id = mgr->openConnection("127.0.0.1", net.port);
    EXPECT_TRUE(mgr->isConnected(id));
    bool told = false, known = true, ok = true;
    int machineId = -1;
    QObject::connect(mgr, &MultiComMgr::connectFinished, mgr,
                     [&](int got, bool succeed, bool occupied) {
                         told = got == id && !succeed && occupied;
                         known = mgr->isConnected(id);
                         machineId = mgr->dat(id, &ok).info.machineId;
                     });
    ASSERT_TRUE(waitFor([&] { return told; }, 5000));
    EXPECT_FALSE(known);
    EXPECT_FALSE(ok);
    EXPECT_EQ(machineId, 0) << "the default records of id -1";
    EXPECT_EQ(mgr->getConnectionDescription(id), "");
    ComConnectionInfo info;
    EXPECT_FALSE(mgr->getConnectionInfo(id, info));
}

// Whoever hears that a printer connected and lets the event loop turn (a
// dialog that closes on it, a wait that ends) finds it ready at once: the
// readiness comes in the same turn, after the success.
TEST_F(MultiComMgrTest, APrinterThatConnectedIsReadyBeforeTheEventLoopTurns) {
    NetSim nets[5];
    std::vector<int> ids;
    QStringList order;
    std::vector<int> readyByThen;
    QObject::connect(mgr, &MultiComMgr::connectFinished, mgr, [&](int id, bool succeed, bool) {
        order << QString("finished %1 %2").arg(id).arg(succeed);
        QMetaObject::invokeMethod(
            mgr,
            [&, id] {
                std::vector<int> ready;
                mgr->getReadyConnections(ready);
                if (std::find(ready.begin(), ready.end(), id) != ready.end())
                    readyByThen.push_back(id);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(mgr, &MultiComMgr::connectStateChanged, mgr, [&](int id, bool connected) {
        order << QString("state %1 %2").arg(id).arg(connected);
    });
    for (NetSim& net : nets)
        ids.push_back(mgr->openConnection("127.0.0.1", net.port));
    ASSERT_TRUE(waitReady(ids));
    QCoreApplication::processEvents();
    std::sort(readyByThen.begin(), readyByThen.end());
    EXPECT_EQ(readyByThen, ids);
    for (int id : ids) {
        const int finished = order.indexOf(QString("finished %1 1").arg(id));
        EXPECT_GE(finished, 0) << id;
        EXPECT_EQ(order.value(finished + 1), QString("state %1 1").arg(id));
    }
}

// The error names the printer as its row does: by its address alone, and with
// the port while another printer of that name shares the address.
TEST_F(MultiComMgrTest, ConnectionErrorsNameThePrinter) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "two printers behind one address" : "one printer");
        NetSim net, other;
        for (NetSim* n : {&net, &other})
            n->sim.update([](comsim::PrinterState& s) { s.name = "Lab"; });
        std::vector<int> ids{mgr->openConnection("127.0.0.1", net.port)};
        if (twin)
            ids.push_back(mgr->openConnection("127.0.0.1", other.port));
        ASSERT_TRUE(waitReady(ids));
        ManagerLog log(*mgr);
        net.setSilent(true);
        const int id = ids.front();
        ASSERT_TRUE(
            waitFor([&] { return log.has(QString("connectStateChanged(%1,0)").arg(id)); }, 30000));
        const QString address = twin ? QString("127.0.0.1:%1").arg(net.port) : QString("127.0.0.1");
        EXPECT_TRUE(log.has(
            QString("connectionError(%1,Lab - (IP: %2) Network error!)").arg(id).arg(address)))
            << log.events.join('\n').toStdString();
        MultiComMgr::resetForTests();
        mgr = MultiComMgr::instance();
    }
}

// Printers that stop answering hold their threads for a command's time-out
// each; the threads end side by side, so exit's limit is one for all of them,
// not one for each in turn.
TEST_F(MultiComMgrTest, ExitWaitsForTheThreadsSideBySideWithinOneLimit) {
    // Time-outs long enough that the threads are still held after three
    // limits, with room for a loaded machine between one limit and three.
    ComConnectionTiming timing = printertest::fastTiming();
    timing.cmdTimeout = 3000;
    ComConnection::setTiming(timing);
    NetSim nets[3];
    for (int i = 0; i < 3; ++i)
        mgr->openConnection("127.0.0.1", nets[i].port);
    ASSERT_TRUE(waitReady({0, 1, 2}));
    for (NetSim& net : nets)
        net.setSilent(true);
    QElapsedTimer clock;
    clock.start();
    mgr->exit(800);
    const qint64 took = clock.elapsed();
    EXPECT_LT(took, 2000) << "three limits of 800 ms in turn";
    EXPECT_FALSE(mgr->allEnded()) << "the silent printers still hold their threads";
    ASSERT_TRUE(waitFor([&] { return mgr->allEnded(); }, 30000));
    ASSERT_TRUE(waitFor([&] { return mgr->getConnectionCnt() == 0; }, 3000));
    EXPECT_TRUE(mgr->allEnded());
    for (NetSim& net : nets)
        EXPECT_EQ(net.count("~M602"), 1) << "each printer is asked to let go";
}

TEST_F(MultiComMgrTest, UsbPrintersAreKnownByBusAndAddress) {
    NetSim net;
    net.sim.update([](comsim::PrinterState& s) { s.name = "Bench"; });
    comsim::FakeUsb bus;
    comsim::FakeUsbDevice dev = net.usbDevice();
    dev.bus = 3;
    dev.address = 9;
    dev.product = "VK240 \xE9"; // bytes of the device, read as Latin-1
    bus.add(dev);
    std::vector<com::usb_dev> found;
    ASSERT_EQ(com::ComFact(bus).list_dev(found), 0);
    ASSERT_EQ(found.size(), 1u);
    ComConnection::setUsbApi(&bus);

    const int id = mgr->openConnection(found[0]);
    ASSERT_TRUE(waitReady({id}));
    EXPECT_EQ(mgr->getConnectionDescription(id),
              QString::fromUtf8("Bench - (USB: VK240 \xC3\xA9)"));
    com::usb_dev same{};
    same.bus = 3;
    same.address = 9; // nothing else compared
    EXPECT_TRUE(mgr->isConnected(same));
    same.address = 8;
    EXPECT_FALSE(mgr->isConnected(same));
    ComConnectionInfo info;
    ASSERT_TRUE(mgr->getConnectionInfo(id, info));
    EXPECT_TRUE(info.isUsb);
    EXPECT_EQ(info.port, 0);
    mgr->closeConnection(id);
    ASSERT_TRUE(waitFor([&] { return mgr->getConnectionCnt() == 0; }, 5000));
}

} // namespace
