// One printer connection against the simulator: connecting, the first queries,
// polls, failure limits, reconnection and the ways a connection ends.
#include "src/printer/ComConnection.h"

#include "src/printer/ComCmds.h"
#include "src/printer/ComReconnect.h"

#include "src/back/PathMgr.h"

#include "com/sim/FakeUsb.h"
#include "com/src/ComFact.h"

#include "support/PrinterTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using printertest::ConnectionLog;
using printertest::NetSim;
using printertest::waitFor;

// A successful connect ends with these two signals in this order; connectFinished(0,1) is seen
// instead for an occupied printer.
const QStringList kConnected = {"connectFinished(1,0)", "connectStateChanged(1)"};

class ComConnectionTest : public ::testing::Test {
protected:
    // Each test gets a core application and short timings; TearDown restores the default timing
    // and clears any USB API, so no test passes its settings on to the next.
    void SetUp() override {
        printertest::ensureCoreApp();
        ComConnection::setTiming(printertest::fastTiming());
    }
    void TearDown() override {
        ComConnection::setTiming(ComConnectionTiming());
        ComConnection::setUsbApi(nullptr);
    }

    // Waits for the thread's last signal to arrive.
    static bool waitEnded(ComConnection& c, ConnectionLog& log, int ms) {
        const bool ok = waitFor([&] { return c.isFinished(); }, ms);
        QCoreApplication::processEvents();
        static_cast<void>(log);
        return ok;
    }
};

TEST_F(ComConnectionTest, ConnectsWithFirstQueriesPollsAndReleasesOnDisconnect) {
    NetSim net;
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    // The direct connection takes the count of release requests on the emitting thread at the
    // moment disconnectFinished is emitted, not later when an event is delivered.
    std::atomic<int> releasedAtEnd{-1};
    QObject::connect(
        &c, &ComConnection::disconnectFinished, &c, [&] { releasedAtEnd = net.count("~M602"); },
        Qt::DirectConnection);
    QElapsedTimer connected;
    connected.start();
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    EXPECT_EQ(log.ends(), kConnected);
    // Every first query's signal must come before connectFinished(1,0): the connect is reported
    // only after the first queries.
    for (const char* update : {"extruderDistUpdated", "infoUpdated", "posUpdated",
                               "printInfoUpdated", "statusUpdated", "tempUpdated"})
        EXPECT_EQ(log.events.indexOf(update) < log.events.indexOf("connectFinished(1,0)"), true)
            << update;
    const QStringList first = {"~M601 S1", "~M115", "~M650", "~M115",
                               "~M114",    "~M27",  "~M119", "~M105"};
    EXPECT_EQ(net.requests().mid(0, first.size()), first);

    // A poll of the three every second, one of a kind at a time: two rounds
    // at least, and never more than a round for each second that passed.
    QStringList polls;
    // At least two rounds of polls must come within 30 s.
    ASSERT_TRUE(waitFor(
        [&] {
            polls = net.requests().mid(first.size());
            return polls.size() >= 6;
        },
        30000));
    // At most one round of three per elapsed second plus one: after 2.4 s that is 3 × 3 = 9.
    ASSERT_LE(polls.size(), 3 * (connected.elapsed() / 1000 + 1));
    // Each full triple must repeat the same order; a partial last triple is not checked.
    for (int i = 0; i + 2 < polls.size(); i += 3)
        EXPECT_EQ(polls.mid(i, 3), (QStringList{"~M119", "~M105", "~M27"})) << i;
    QString version;
    c.getProtocolVersion(version);
    EXPECT_EQ(version, "2.0");

    // isSetDisconnect is already true on return, before the thread has ended.
    c.disconnect();
    EXPECT_TRUE(c.isSetDisconnect());
    ASSERT_TRUE(waitEnded(c, log, 5000));
    EXPECT_EQ(log.ends(),
              (kConnected + QStringList{"disconnectFinished", "connectStateChanged(0)"}));
    EXPECT_EQ(releasedAtEnd.load(), 1) << "the printer is released before the end is told";

    // No transport any more: refused, and destroyed.
    QPointer<ComReconnect> late = new ComReconnect(1);
    EXPECT_FALSE(c.putCmd(late, 3, false));
    EXPECT_TRUE(late.isNull());
    EXPECT_FALSE(c.abortStartPrint());
    c.getProtocolVersion(version);
    EXPECT_TRUE(version.isEmpty());
}

// Each block uses its own simulator. An occupied printer reports only connectFinished(0,1). A
// foreign type gets as far as the extruder-distance update, fails with (0,0) and is sent one
// release. With nothing listening, only connectFinished(0,0) is seen.
TEST_F(ComConnectionTest, RefusedAndForeignPrintersEndWhileConnecting) {
    {
        NetSim net;
        comsim::Faults f;
        f.occupied = true;
        net.sim.set_faults(f);
        ComConnection c("127.0.0.1", net.port);
        ConnectionLog log(c);
        c.connect();
        ASSERT_TRUE(waitEnded(c, log, 5000));
        EXPECT_EQ(log.events, QStringList{"connectFinished(0,1)"});
    }
    {
        NetSim net;
        net.sim.update([](comsim::PrinterState& s) { s.type = "Quovin 3D VK250"; });
        ComConnection c("127.0.0.1", net.port);
        ConnectionLog log(c);
        c.connect();
        ASSERT_TRUE(waitEnded(c, log, 5000));
        EXPECT_EQ(log.events, (QStringList{"extruderDistUpdated", "connectFinished(0,0)"}));
        EXPECT_EQ(net.count("~M602"), 1) << "control is given back";
    }
    {
        NetSim net;
        const unsigned short port = net.port;
        net.sim.stop(); // nobody listens
        ComConnection c("127.0.0.1", port);
        ConnectionLog log(c);
        c.connect();
        ASSERT_TRUE(waitEnded(c, log, 5000));
        EXPECT_EQ(log.events, QStringList{"connectFinished(0,0)"});
    }
}

// A loopback port whose only place in the accept queue is taken by a
// connection nobody accepts: the next connect's handshake goes unanswered,
// as it does with an address where no machine answers.
class UnansweredPort {
public:
    // Binding to port 0 lets the system choose a free loopback port, which getsockname reads back.
    // listen with a backlog of 0 and the filler's unaccepted connect take the queue's place; any
    // failing step throws, so the test stops before it relies on the port.
    UnansweredPort() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(m_listener, 0) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            throw std::runtime_error("cannot listen");
        port = ntohs(at.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(m_filler, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
            throw std::runtime_error("cannot fill the queue");
    }
    ~UnansweredPort() {
        ::close(m_filler);
        ::close(m_listener);
    }
    unsigned short port = 0;

private:
    int m_listener = -1;
    int m_filler = -1;
};

// A network connect that fails says why, where the system told: the address
// is none, nothing listens at the port, nothing answers at all, or something
// accepts the connection but answers not as a printer does. A success and an
// occupied printer say nothing of the kind.
TEST_F(ComConnectionTest, AFailedConnectSaysWhy) {
    // Each simulator gets its fault before the cases run; the closed one's port is kept after it
    // stops so that nothing listens there.
    NetSim closed;
    const unsigned short closedPort = closed.port;
    closed.sim.stop();
    NetSim silent;
    silent.setSilent(true);
    NetSim noisy;
    comsim::Faults garbage;
    garbage.garbage = true;
    noisy.sim.set_faults(garbage);
    NetSim occupied;
    comsim::Faults taken;
    taken.occupied = true;
    occupied.sim.set_faults(taken);
    NetSim fine;
    UnansweredPort unanswered;
    struct Case {
        const char* name;
        const char* ip;
        unsigned short port;
        QList<int> failures;
        const char* finished;
    };
    // Malformed addresses fail as BadAddress before any network use. The closed port gives
    // Refused, the filled queue NoAnswer, and silence or noise NotPrinter. Occupied and working
    // printers raise no connectFailed and differ only in connectFinished.
    const Case cases[] = {
        {"leading zero",
         "127.0.0.01",
         fine.port,
         {int(ConnectFailure::BadAddress)},
         "connectFinished(0,0)"},
        {"empty part",
         "127..0.1",
         fine.port,
         {int(ConnectFailure::BadAddress)},
         "connectFinished(0,0)"},
        {"nobody listens",
         "127.0.0.1",
         closedPort,
         {int(ConnectFailure::Refused)},
         "connectFinished(0,0)"},
        {"no answer",
         "127.0.0.1",
         unanswered.port,
         {int(ConnectFailure::NoAnswer)},
         "connectFinished(0,0)"},
        {"silent",
         "127.0.0.1",
         silent.port,
         {int(ConnectFailure::NotPrinter)},
         "connectFinished(0,0)"},
        {"noise",
         "127.0.0.1",
         noisy.port,
         {int(ConnectFailure::NotPrinter)},
         "connectFinished(0,0)"},
        {"occupied", "127.0.0.1", occupied.port, {}, "connectFinished(0,1)"},
        {"printer", "127.0.0.1", fine.port, {}, "connectFinished(1,0)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ComConnection c(QString::fromLatin1(k.ip), k.port);
        ConnectionLog log(c);
        QList<int> failures;
        // receiver is the connection's context, so the lambda is cut off when it goes out of scope
        // at the end of the case, before failures does.
        QObject receiver;
        QObject::connect(&c, &ComConnection::connectFailed, &receiver,
                         [&](int failure) { failures << failure; });
        c.connect();
        ASSERT_TRUE(waitFor([&] { return log.has(k.finished); }, 8000));
        EXPECT_EQ(failures, k.failures);
        // Every case is disconnected and waited for, so no thread outlives its simulators.
        c.disconnect();
        ASSERT_TRUE(waitEnded(c, log, 8000));
    }
}

// The fake bus carries the simulator's device; list_dev must find exactly one. setUsbApi sends the
// connection through the fake bus, and TearDown clears it.
TEST_F(ComConnectionTest, SilentUsbPrinterEndsAtItsFourthFailureWithoutReconnecting) {
    NetSim net; // its state and faults; the link is the fake bus
    comsim::FakeUsb bus;
    bus.add(net.usbDevice());
    std::vector<com::usb_dev> found;
    ASSERT_EQ(com::ComFact(bus).list_dev(found), 0);
    ASSERT_EQ(found.size(), 1u);
    ComConnection::setUsbApi(&bus);

    ComConnection c(found[0]);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    // Over USB the handshake request ends in S0, where a network connection sends S1.
    EXPECT_EQ(net.requests().value(0), "~M601 S0");
    net.setSilent(true);
    ASSERT_TRUE(waitEnded(c, log, 8000));
    EXPECT_EQ(log.ends(), (kConnected + QStringList{"connectionError(Network error!)",
                                                    "connectStateChanged(0)"}));
    // A single handshake after the printer went silent shows that a USB connection ends without
    // reconnecting.
    EXPECT_EQ(net.count("~M601 S0"), 1) << "no reconnection over USB";
    ComConnectionInfo info;
    c.getConnectionInfo(info);
    EXPECT_TRUE(info.isUsb);
    EXPECT_EQ(info.usbDev.address, found[0].address);
    EXPECT_TRUE(info.ip.isEmpty());
}

TEST_F(ComConnectionTest, SilentNetworkPrinterIsReconnectedThreeTimesThenEnds) {
    NetSim net;
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    ASSERT_EQ(net.count("~M601 S1"), 1);

    // The first reconnection finds the printer answering again: the count starts over.
    net.setSilent(true);
    // Silence first shows as a release; answering again then gives a second handshake, and status
    // updates go on without the connection ending.
    ASSERT_TRUE(waitFor([&] { return net.count("~M602") >= 1; }, 8000));
    net.setSilent(false);
    ASSERT_TRUE(waitFor([&] { return net.count("~M601 S1") == 2; }, 8000));
    const int statusBefore = log.count("statusUpdated");
    ASSERT_TRUE(waitFor([&] { return log.count("statusUpdated") > statusBefore; }, 5000));
    EXPECT_FALSE(log.has("connectStateChanged(0)"));

    // Silent for good: three more reconnections, each with the handshake, then the end.
    net.setSilent(true);
    ASSERT_TRUE(waitEnded(c, log, 30000));
    // Five handshakes in all: the first, the reconnection that found the printer answering again,
    // and three more before the end.
    EXPECT_EQ(net.count("~M601 S1"), 5);
    EXPECT_EQ(log.ends(), (kConnected + QStringList{"connectionError(Network error!)",
                                                    "connectStateChanged(0)"}));
}

TEST_F(ComConnectionTest, RejectedRepliesEndTheConnectionAfterTen) {
    NetSim net;
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    // Requests are cleared so that only those answered with noise and the final release are
    // counted.
    net.sim.clear_requests();
    comsim::Faults f;
    f.garbage = true;
    net.sim.set_faults(f);
    ASSERT_TRUE(waitEnded(c, log, 15000));
    EXPECT_EQ(log.ends(), (kConnected + QStringList{"connectionError(Network error!)",
                                                    "connectStateChanged(0)"}));
    // Eleven answered with noise (one more may have been on its way), and the release.
    const QStringList asked = net.requests();
    EXPECT_EQ(asked.last(), "~M602");
    // The release is left out of the count, so 11 or 12 requests were answered with noise before
    // the connection ended.
    EXPECT_GE(asked.size() - 1, 11);
    EXPECT_LE(asked.size() - 1, 12);
    EXPECT_EQ(net.count("~M601 S1"), 0) << "rejected replies never reconnect";
}

// A command that waits for a slow printer, so the thread is busy when asked to end.
TEST_F(ComConnectionTest, DisconnectDuringALongCommandWaitsForIt) {
    ComConnectionTiming t = printertest::fastTiming();
    // A 5000 ms command timeout lets the 400 ms delayed reply arrive, so the pause is still
    // running when the disconnect is asked. pausePrintDone(0) before disconnectFinished shows that
    // the running command is finished first.
    t.cmdTimeout = 5000;
    ComConnection::setTiming(t);
    NetSim net;
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    comsim::Faults f;
    f.reply_delay_ms = 400;
    net.sim.set_faults(f);
    ASSERT_TRUE(c.putCmd(new ComPausePrint, 3, false));
    ASSERT_TRUE(waitFor([&] { return net.count("~M25") == 1; }, 5000));
    c.disconnect();
    ASSERT_TRUE(waitEnded(c, log, 10000));
    EXPECT_EQ(log.ends(), (kConnected + QStringList{"pausePrintDone(0)", "disconnectFinished",
                                                    "connectStateChanged(0)"}));
}

// Holds the connection thread, as a long command does, until opened.
class HoldCmd : public ComCmd {
public:
    // The flags are atomic because the test thread and the connection thread share them: holding
    // is set when exec starts, and exec checks open every 2 ms.
    struct Gate {
        std::atomic<bool> holding{false};
        std::atomic<bool> open{false};
    };
    explicit HoldCmd(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    ComRet* exec(com::Com*) override {
        m_gate->holding = true;
        while (!m_gate->open)
            QThread::msleep(2);
        // The returned record lives in the command itself.
        return &m_ret;
    }

private:
    std::shared_ptr<Gate> m_gate;
    ComRet m_ret;
};

// A stop of the print queued while the thread is busy, and the disconnect
// asked right after it: the stop still reaches the printer, before its
// release; another command waiting goes with the connection.
TEST_F(ComConnectionTest, APrintStopQueuedBeforeADisconnectReachesThePrinter) {
    NetSim net;
    net.sim.update([](comsim::PrinterState& s) {
        s.machine = comsim::Machine::Printing;
        s.current_file = "0:/user/job.gx";
    });
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));
    auto gate = std::make_shared<HoldCmd::Gate>();
    ASSERT_TRUE(c.putCmd(new HoldCmd(gate), 3, false));
    ASSERT_TRUE(waitFor([&] { return gate->holding.load(); }, 5000));
    ASSERT_TRUE(c.putCmd(new ComAbortPrint, 3, false));
    ASSERT_TRUE(c.putCmd(new ComContinuePrint, 3, false));
    // Only requests made after this point are compared.
    const int before = net.requests().size();
    c.disconnect();
    gate->open = true;
    ASSERT_TRUE(waitEnded(c, log, 10000));
    EXPECT_EQ(log.ends(), (kConnected + QStringList{"abortPrintDone(0)", "disconnectFinished",
                                                    "connectStateChanged(0)"}));
    // The abort request and then the release reach the printer, and the continue queued after the
    // abort is never sent.
    EXPECT_EQ(net.requests().mid(before), (QStringList{"~M26", "~M602"}));
    EXPECT_EQ(net.sim.state().machine, comsim::Machine::Ready);
}

TEST_F(ComConnectionTest, SilencingOneOfThreePrintersEndsOnlyItsConnection) {
    NetSim nets[3];
    std::unique_ptr<ComConnection> conns[3];
    std::unique_ptr<ConnectionLog> logs[3];
    for (int i = 0; i < 3; ++i) {
        conns[i].reset(new ComConnection("127.0.0.1", nets[i].port));
        logs[i].reset(new ConnectionLog(*conns[i]));
        conns[i]->connect();
    }
    ASSERT_TRUE(waitFor(
        [&] {
            for (auto& l : logs)
                if (!l->has("connectStateChanged(1)"))
                    return false;
            return true;
        },
        8000));
    nets[1].setSilent(true);
    // Up to 20 s leaves time for the failure limit and the reconnections of a network printer.
    ASSERT_TRUE(waitFor([&] { return conns[1]->isFinished(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(logs[1]->has("connectStateChanged(0)"));
    // Growing poll counts on the other two show that their connections kept working after the
    // second ended.
    const int polled0 = nets[0].count("~M119"), polled2 = nets[2].count("~M119");
    EXPECT_TRUE(waitFor([&] { return nets[0].count("~M119") > polled0; }, 20000));
    EXPECT_TRUE(waitFor([&] { return nets[2].count("~M119") > polled2; }, 20000));
    for (int i : {0, 2}) {
        EXPECT_FALSE(logs[i]->has("connectStateChanged(0)"));
        conns[i]->disconnect();
    }
    for (int i : {0, 2})
        EXPECT_TRUE(waitEnded(*conns[i], *logs[i], 5000));
}

TEST_F(ComConnectionTest, UnusableLogFolderFailsTheConnectWithItsReason) {
    PathMgr* paths = PathMgr::instance();
    const QString saved = paths->appTempDir;
    // The folder and its parent do not exist, so the connection's log file cannot be opened.
    paths->appTempDir = QDir::temp().filePath("no-such-folder/deeper");
    NetSim net;
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    const bool ended = waitEnded(c, log, 5000);
    // The path is restored before any assertion, so a failed one does not leave it changed for
    // later tests.
    paths->appTempDir = saved;
    ASSERT_TRUE(ended);
    EXPECT_EQ(log.events, (QStringList{"connectFinished(0,0)",
                                       "connectionError(Network error! : open log file failure)"}));
}

TEST_F(ComConnectionTest, ALogThatFillsUpStillEndsTheConnectionCleanly) {
    NetSim net;
    QDir(PathMgr::instance()->appTempDir).mkpath(".");
    ComConnection c("127.0.0.1", net.port);
    ConnectionLog log(c);
    c.connect();
    ASSERT_TRUE(waitFor([&] { return log.has("connectStateChanged(1)"); }, 5000));

    // Files of this process may not grow any more: the next log line fails.
    const QFileInfoList logs =
        QDir(PathMgr::instance()->appTempDir).entryInfoList(QDir::Files, QDir::Time);
    ASSERT_FALSE(logs.isEmpty());
    // The Time sort puts the newest file first; its size plus 64 bytes becomes the limit, so the
    // next log lines soon go past it.
    const long long largest = logs.first().size(); // this connection's, the newest
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved = {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(largest + 64);
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool ended = waitEnded(c, log, 8000);
    // The limit and the signal action are restored before any assertion.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);

    ASSERT_TRUE(ended);
    // Here the state change comes before connectionError, the reverse of the order seen for a
    // silent printer.
    EXPECT_EQ(log.ends(),
              (kConnected + QStringList{"connectStateChanged(0)",
                                        "connectionError(Network error! : It's not enough disk "
                                        "space)"}));
}

} // namespace
