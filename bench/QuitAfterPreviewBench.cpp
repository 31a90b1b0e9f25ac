// Quit after the preview of a large job: the program is started on an X
// server of its own (Xvfb) with a generated job of 1,000,000 lines (other
// slicers' output joined) on its command line, as a returning user. Once the
// log tells that the job's first frame is drawn, File > Quit is chosen from
// the keyboard (a question, should one come, is answered No) and the time
// from the Quit to the end of the process is measured. Prints each run and
// the median. Goal: 3 s on the eight-core build machine. Run on an optimised
// build:
//   build/release/bench/QuitAfterPreviewBench [runs] [program]
// (by default the program of the bench's own build; another build's
// program, say one from before a change, may be named instead).
#include "bench/BenchSupport.h"
#include "bench/JoinedGcodeJobs.h"
#include "bench/ProgramOnXvfb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const long long kLines = 1000000;
const int kTimeoutMs = 300000;

bool waitUntil(const std::function<bool()>& ready, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// One start, preview and Quit; the ms from the Quit to the end of the
// process, or -1.
qint64 quitOnce(const QString& program, const QString& job) {
    bench::ProgramOnXvfb run;
    QProcess& app = run.app();
    if (!run.start(program, {job})) {
        return -1;
    }
    qint64 quitMs = -1;
    const bool drawn = waitUntil(
        [&] {
            const QByteArray log = run.log();
            const int loaded = log.indexOf("TaskLoadFile finished");
            return loaded >= 0 && log.indexOf(" Frame drawn", loaded) >= 0;
        },
        kTimeoutMs);
    const QString window =
        run.tool("xdotool", {"search", "--name", "^Quovin 3D Slicer"}).section('\n', 0, 0);
    if (drawn && !window.isEmpty()) {
        const QStringList pid = {"search", "--onlyvisible", "--pid",
                                 QString::number(app.processId())};
        run.tool("xdotool", {"windowfocus", "--sync", window});
        const QStringList before = run.tool("xdotool", pid).split('\n');
        run.tool("xdotool", {"key", "--clearmodifiers", "alt+f"});
        // Keys sent before the menu is there go elsewhere.
        const bool menu = waitUntil(
            [&] {
                for (const QString& w : run.tool("xdotool", pid).split('\n')) {
                    if (!before.contains(w)) {
                        return true;
                    }
                }
                return false;
            },
            60000);
        if (menu) {
            run.tool("xdotool", {"key", "Up"}); // the last entry: Quit
            QElapsedTimer sinceQuit;
            run.tool("xdotool", {"key", "Return"});
            sinceQuit.start();
            bool answered = false;
            while (app.state() == QProcess::Running && sinceQuit.elapsed() < kTimeoutMs) {
                if (!answered) {
                    const QString question =
                        run.tool("xdotool", {"search", "--onlyvisible", "--name", "^Information$"});
                    if (!question.isEmpty() &&
                        run.tool("xdotool", {"getwindowfocus"}) == question) {
                        // Yes has the focus, the next button is No.
                        run.tool("xdotool", {"key", "Tab", "space"});
                        answered = true;
                    }
                }
                app.waitForFinished(20);
            }
            if (app.state() == QProcess::NotRunning) {
                quitMs = sinceQuit.elapsed();
            }
        }
    }
    if (quitMs < 0) {
        std::printf("%s\n", run.log().right(3000).constData());
    }
    return quitMs;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString program = argc > 2
                                ? QString::fromLocal8Bit(argv[2])
                                : QCoreApplication::applicationDirPath() + "/../app/Quovin3DSlicer";
    QTemporaryDir data;
    const QString job = data.filePath("joined.gcode");
    const bench::JoinedJobs written = bench::writeJoinedJobs(job.toStdString(), 0, kLines);
    if (written.bytes < 0) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(job));
        return 1;
    }
    std::printf("job: %lld lines, %.1f MB\n", written.lines, double(written.bytes) / 1e6);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const qint64 ms = quitOnce(program, job);
        if (ms < 0) {
            std::printf("run %d: the preview was not drawn or the program did not end\n", i + 1);
            return 1;
        }
        std::printf("run %d: ended %lld ms after Quit\n", i + 1, ms);
        times.push_back(double(ms));
    }
    std::printf("median: %.0f ms from Quit to the end of the program (goal: 3000)\n",
                bench::median(times));
    return 0;
}
