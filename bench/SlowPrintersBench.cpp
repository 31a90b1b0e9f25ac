// The window's thread while every printer answers three seconds late: two
// printer simulators on loopback are connected, then made slow; a third, slow
// from the start, is tried meanwhile; a job is sent to the two and both are
// let go. A probe on the window's thread ticks every 5 ms; the longest gap
// between two ticks is the longest the window left its user without an
// answer, printed for each step with the event the gap fell in. The
// transports wait on their own threads, so no step should come near a
// quarter of an answer. Goal: 750 ms.
// Run on an optimised build with a screen:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/SlowPrintersBench
#include "bench/EventLoopWait.h"
#include "src/ui/tests/support/GuiWatchdog.h"

#include "com/sim/PrinterSim.h"
#include "com/src/NetDiscovery.h"
#include "src/printer/ComConnection.h"
#include "src/printer/HeldJob.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kAnswerMs = 3000;
const qint64 kGoalMs = kAnswerMs / 4;

using bench::waitFor;

// A small job of straight moves; the printers store what they are sent.
bool writeJob(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QByteArray text = ";FLAVOR:Marlin\nG28\n";
    for (int layer = 0; layer < 40; ++layer) {
        text += "G1 Z" + QByteArray::number(0.2 * (layer + 1), 'f', 2) + "\n";
        for (int i = 0; i < 50; ++i) {
            text += "G1 X" + QByteArray::number(10 + i) + " Y" + QByteArray::number(10 + layer) +
                    " E" + QByteArray::number(0.05 * i, 'f', 3) + "\n";
        }
    }
    return file.write(text) == text.size();
}

struct Printer {
    explicit Printer(const char* address)
        : sim([] {
              comsim::SimOptions options;
              options.temp_rate = 0;
              options.print_rate = 0;
              return options;
          }()) {
        std::string error;
        port = sim.listen_tcp(address, 0, error);
        ip = QString::fromLatin1(address);
    }
    comsim::PrinterSim sim;
    QString ip;
    unsigned short port = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Printers are searched for on no network interface of this machine.
    qputenv(com::discovery_interfaces_env, "qx-none");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString job = dir.filePath(QStringLiteral("slow.gcode"));
    if (!dir.isValid() || !writeJob(job)) {
        std::printf("cannot write the job\n");
        return 1;
    }
    // Answers, each whole and at once, three seconds after the request.
    comsim::Faults slow;
    slow.merge_lines = true;
    slow.reply_delay_ms = kAnswerMs;
    ComConnectionTiming timing;
    // Waits for each reply that outlast the slow answers.
    timing.cmdTimeout = 2 * kAnswerMs;
    timing.connectTimeout = 2000;
    ComConnection::setTiming(timing);

    Printer first("127.0.0.61"), second("127.0.0.62"), late("127.0.0.63");
    if (first.port == 0 || second.port == 0 || late.port == 0) {
        std::printf("no printer simulator\n");
        return 1;
    }
    MultiComMgr* printers = MultiComMgr::instance();
    const QList<int> ids{printers->openConnection(first.ip, first.port),
                         printers->openConnection(second.ip, second.port)};
    if (!bench::waitConnected({ids.begin(), ids.end()}, 20000)) {
        std::printf("the printers did not connect\n");
        return 1;
    }
    first.sim.set_faults(slow);
    second.sim.set_faults(slow);
    late.sim.set_faults(slow);

    GuiWatchdog dog;
    qint64 worst = 0;
    bool failed = false;
    const auto step = [&](const char* name, const std::function<bool()>& run) {
        dog.start();
        dog.mark(QString::fromLatin1(name));
        QElapsedTimer took;
        took.start();
        const bool done = run();
        dog.stop();
        std::printf("%s: %s in %lld ms; longest unanswered: %s\n", name, done ? "done" : "NOT DONE",
                    static_cast<long long>(took.elapsed()), qPrintable(dog.report()));
        worst = std::max(worst, dog.longestGapMs());
        failed = failed || !done;
    };

    step("polls and a late printer tried", [&] {
        bool lateEnded = false;
        const QMetaObject::Connection c = QObject::connect(
            printers, &MultiComMgr::connectFinished, [&](int, bool, bool) { lateEnded = true; });
        printers->openConnection(late.ip, late.port);
        const bool ended = waitFor([&] { return lateEnded; }, 60000);
        QObject::disconnect(c);
        return ended;
    });
    step("send to both", [&] {
        MultiSendMgr* send = MultiSendMgr::instance();
        bool sent = false;
        const QMetaObject::Connection c = QObject::connect(
            send, &MultiSendMgr::sendMultiGcodeDone,
            [&](const MultiCmdExecInfo& info) { sent = info.succeeded.size() == ids.size(); });
        const bool ended = send->sendMultiGcode(ids, job, QStringLiteral("slow.gcode")) &&
                           waitFor([&] { return !send->isBusy(); }, 120000);
        QObject::disconnect(c);
        return ended && sent;
    });
    step("let go", [&] {
        printers->closeAllConnection();
        return waitFor([&] { return printers->getConnectionCnt() == 0; }, 60000);
    });
    printers->exit(10000);
    for (Printer* p : {&first, &second, &late}) {
        p->sim.stop();
    }
    std::printf("longest unanswered moment: %lld ms (goal: %lld)\n", static_cast<long long>(worst),
                static_cast<long long>(kGoalMs));
    return failed ? 1 : 0;
}
