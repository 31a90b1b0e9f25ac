/*
 * Shared helpers for the printer tests: they create one QCoreApplication on demand, register a
 * test environment that ends every MultiComMgr connection after the last case, supply short
 * connection timings, and provide a wait loop that keeps Qt events flowing. They also wrap the
 * printer simulator, either behind a TCP listener (NetSim) or linked straight to a ComConnection
 * (SimClient), and record ComConnection and MultiComMgr signals as text lines that tests can
 * compare. useFastConnections sets the timing before it resets the manager, and endConnections
 * resets the manager before it restores the default timing.
 */
#include "support/PrinterTestSupport.h"

#include "src/printer/MultiComMgr.h"

#include "com/sim/FakeUsb.h"
#include "com/src/PrinterModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace printertest {

namespace {

// Cases of one test program share a process, and one may leave a printer
// connected. Its connection thread would go on polling after main returns,
// into objects the process's exit has already destroyed; the program's own
// close ends every connection first, and so does this, once the last case
// has run.
class EndConnectionsAtExit : public ::testing::Environment {
public:
    // Does nothing when no case ever created the core application.
    void TearDown() override {
        if (!QCoreApplication::instance())
            return;
        MultiComMgr* mgr = MultiComMgr::instance();
        // Waits up to 10 s for connections to end normally; any that are still running are then
        // cut off and given 5 s more.
        mgr->exit(10000);
        if (!mgr->allEnded()) {
            mgr->cutOffAll();
            mgr->exit(5000);
        }
    }
};

// The call takes ownership of the environment; the variable exists only so that registration
// happens during static initialisation.
[[maybe_unused]] ::testing::Environment* const endConnectionsAtExit =
    ::testing::AddGlobalTestEnvironment(new EndConnectionsAtExit);

} // namespace

// argc and argv are static because QCoreApplication keeps references to them for its whole life.
// The application is created with new and never deleted, and registerComRetTypes runs only
// alongside that single creation.
void ensureCoreApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qxprinter-test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        registerComRetTypes();
    }
}

// Millisecond timings short enough that connect, command and upload failures end within a few
// seconds in tests.
ComConnectionTiming fastTiming() {
    ComConnectionTiming t;
    t.cmdTimeout = 300;
    t.connectTimeout = 2000;
    t.reconnectTimeout = 2000;
    t.transport.drain_ms = 50;
    t.transport.packet_ms = 200;
    t.transport.close_delay_ms = 50;
    t.transport.progress_ms = 100;
    t.transport.upload_wait_ms = 2000;
    t.transport.stall_pause_ms = 200;
    t.transport.resend_pause_ms = 100;
    t.transport.reconnect_ms = 2000;
    return t;
}

// Polls done(), running events for up to 20 ms and then sleeping 5 ms per round. After the limit
// it checks done() once more, so a condition met during the last round still returns true.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Port 0 lets the system choose a free port; listen_tcp reports failure by returning 0, and the
// constructor then throws.
NetSim::NetSim(const comsim::SimOptions& options) : sim(options) {
    std::string error;
    port = sim.listen_tcp("127.0.0.1", 0, error);
    if (port == 0)
        throw std::runtime_error("simulator cannot listen: " + error);
}

// Sets temp_rate and print_rate to zero; every other option keeps its default.
comsim::SimOptions NetSim::stillOptions() {
    comsim::SimOptions o;
    o.temp_rate = 0;
    o.print_rate = 0;
    return o;
}

// The ConnectionLog's ComConnection is linked straight to the simulator through link_opener,
// without any network.
SimClient::SimClient()
    : sim(NetSim::stillOptions()), com(&comsim::PrinterSim::link_opener, &sim, "", false) {}

// Raises cmdTimeout from fastTiming's 300 ms to 1000 ms. The timing is set before resetForTests,
// which is the order this helper uses.
void useFastConnections(int pollMs) {
    ComConnectionTiming t = fastTiming();
    t.pollMs = pollMs;
    t.cmdTimeout = 1000;
    ComConnection::setTiming(t);
    MultiComMgr::resetForTests();
}

// Runs pending events once after the reset, then restores the default timing so later cases do not
// inherit the fast one.
void endConnections() {
    MultiComMgr::resetForTests();
    QCoreApplication::processEvents();
    ComConnection::setTiming(ComConnectionTiming());
}

// Ready means the id appears exactly once among the ready connections and its info name has been
// filled in. The id is returned even if the wait timed out, so callers must check readiness
// themselves.
int openReady(const QString& ip, unsigned short port, int ms) {
    MultiComMgr* mgr = MultiComMgr::instance();
    const int id = mgr->openConnection(ip, port);
    waitFor(
        [&] {
            std::vector<int> ready;
            mgr->getReadyConnections(ready);
            return std::count(ready.begin(), ready.end(), id) == 1 &&
                   !mgr->dat(id).info.name.isEmpty();
        },
        ms);
    return id;
}

// Trailing CR and LF characters are stripped, so "M115\r\n" becomes "M115".
QStringList NetSim::requests() const {
    QStringList out;
    for (const std::string& r : sim.requests()) {
        QString line = QString::fromUtf8(r.data(), static_cast<int>(r.size()));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        out << line;
    }
    return out;
}

// Counts only whole-line exact matches against the stripped requests.
int NetSim::count(const QString& request) const {
    return requests().count(request);
}

// Reads the current faults and changes only the silent flag, so any other faults stay set.
void NetSim::setSilent(bool silent) {
    comsim::Faults f = sim.faults();
    f.silent = silent;
    sim.set_faults(f);
}

// Builds a USB device with the maker vendor id and the vk240 product id, backed by this simulator.
comsim::FakeUsbDevice NetSim::usbDevice() {
    comsim::FakeUsbDevice dev;
    dev.vid = com::usb_vid_maker;
    dev.pid = com::vk240::product_id;
    dev.manufacturer = "Quovin";
    dev.product = "VK240";
    dev.serial = "QV240A000001";
    dev.sim = &sim;
    return dev;
}

// Each signal becomes one text line, with booleans written as 0 or 1; for example, a successful
// connect that is not occupied is logged as "connectFinished(1,0)".
ConnectionLog::ConnectionLog(ComConnection& c) {
    auto add = [this](const QString& e) { events << e; };
    connect(&c, &ComConnection::connectFinished, this, [add](bool ok, bool occupied) {
        add(QString("connectFinished(%1,%2)").arg(int(ok)).arg(int(occupied)));
    });
    connect(&c, &ComConnection::connectionError, this,
            [add](const QString& msg) { add("connectionError(" + msg + ")"); });
    connect(&c, &ComConnection::connectStateChanged, this,
            [add](bool on) { add(QString("connectStateChanged(%1)").arg(int(on))); });
    connect(&c, &ComConnection::disconnectFinished, this, [add] { add("disconnectFinished"); });
    connect(&c, &ComConnection::abortPrintDone, this,
            [add](const ComRet& r) { add(QString("abortPrintDone(%1)").arg(r.code)); });
    connect(&c, &ComConnection::pausePrintDone, this,
            [add](const ComRet& r) { add(QString("pausePrintDone(%1)").arg(r.code)); });
    connect(&c, &ComConnection::continePrintDone, this,
            [add](const ComRet& r) { add(QString("continePrintDone(%1)").arg(r.code)); });
    connect(&c, &ComConnection::sendGcodeDone, this,
            [add](const ComRet& r) { add(QString("sendGcodeDone(%1)").arg(r.code)); });
    connect(&c, &ComConnection::extruderDistUpdated, this,
            [add](const ComExtruderDist&) { add("extruderDistUpdated"); });
    connect(&c, &ComConnection::infoUpdated, this, [add](const ComInfo&) { add("infoUpdated"); });
    connect(&c, &ComConnection::posUpdated, this, [add](const ComPos&) { add("posUpdated"); });
    connect(&c, &ComConnection::printInfoUpdated, this,
            [add](const ComPrintInfo&) { add("printInfoUpdated"); });
    connect(&c, &ComConnection::statusUpdated, this,
            [add](const ComStatus&) { add("statusUpdated"); });
    connect(&c, &ComConnection::tempUpdated, this, [add](const ComTemp&) { add("tempUpdated"); });
}

// Drops everything before the first connectFinished and every event ending in "Updated". For
// example, [infoUpdated, connectFinished(1,0), tempUpdated, disconnectFinished] gives
// [connectFinished(1,0), disconnectFinished]; a connectionError that comes before connectFinished
// is dropped too.
QStringList ConnectionLog::ends() const {
    QStringList out;
    bool started = false;
    for (const QString& e : events) {
        if (e.startsWith("connectFinished"))
            started = true;
        if (started && !e.endsWith("Updated"))
            out << e;
    }
    return out;
}

// Works like ConnectionLog but puts the connection id first, as in "connectFinished(2,1,0)".
ManagerLog::ManagerLog(MultiComMgr& m) {
    auto add = [this](const QString& e) { events << e; };
    connect(&m, &MultiComMgr::connectFinished, this, [add](int id, bool ok, bool occupied) {
        add(QString("connectFinished(%1,%2,%3)").arg(id).arg(int(ok)).arg(int(occupied)));
    });
    connect(&m, &MultiComMgr::connectionError, this, [add](int id, const QString& msg) {
        add(QString("connectionError(%1,%2)").arg(id).arg(msg));
    });
    connect(&m, &MultiComMgr::connectStateChanged, this, [add](int id, bool on) {
        add(QString("connectStateChanged(%1,%2)").arg(id).arg(int(on)));
    });
    connect(&m, &MultiComMgr::currentConnectionChanged, this,
            [add](int id) { add(QString("currentConnectionChanged(%1)").arg(id)); });
    connect(&m, &MultiComMgr::disconnectFinished, this,
            [add](int id) { add(QString("disconnectFinished(%1)").arg(id)); });
    connect(&m, &MultiComMgr::sendGcodeDone, this, [add](int id, const ComRet& r) {
        add(QString("sendGcodeDone(%1,%2)").arg(id).arg(r.code));
    });
    connect(&m, &MultiComMgr::pausePrintDone, this, [add](int id, const ComRet& r) {
        add(QString("pausePrintDone(%1,%2)").arg(id).arg(r.code));
    });
    // Pairs each per-id update signal with its Current variant. Both are logged, for example
    // "datTempUpdated(3)" and "datTempUpdatedCurrent".
    const struct {
        void (MultiComMgr::*withId)(int);
        void (MultiComMgr::*current)();
        const char* name;
    } updates[] = {
        {&MultiComMgr::datExtruderDistUpdated, &MultiComMgr::datExtruderDistUpdatedCurrent,
         "datExtruderDistUpdated"},
        {&MultiComMgr::datInfoUpdated, &MultiComMgr::datInfoUpdatedCurrent, "datInfoUpdated"},
        {&MultiComMgr::datPosUpdated, &MultiComMgr::datPosUpdatedCurrent, "datPosUpdated"},
        {&MultiComMgr::datPrintInfoUpdated, &MultiComMgr::datPrintInfoUpdatedCurrent,
         "datPrintInfoUpdated"},
        {&MultiComMgr::datStatusUpdated, &MultiComMgr::datStatusUpdatedCurrent, "datStatusUpdated"},
        {&MultiComMgr::datTempUpdated, &MultiComMgr::datTempUpdatedCurrent, "datTempUpdated"},
    };
    for (const auto& u : updates) {
        const QString name = u.name;
        connect(&m, u.withId, this,
                [add, name](int id) { add(QString("%1(%2)").arg(name).arg(id)); });
        connect(&m, u.current, this, [add, name] { add(name + "Current"); });
    }
}

} // namespace printertest
