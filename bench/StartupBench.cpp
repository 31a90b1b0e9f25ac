// Start-up with a large model: the program is started five times, each on an
// X server of its own (Xvfb), with a closed torus of 2,000,000 facets (a
// binary STL) on its command line, as a returning user, and the time from
// the start of the process to the first frame drawn after the load is read
// from its log ("ui.log", each line headed by the milliseconds since the
// start). Prints each run's steps as the log gives them and the median.
// Goal: 4 s on the eight-core build machine. Run on an optimised build:
//   build/release/bench/StartupBench [runs]
#include "bench/BenchSupport.h"
#include "bench/ProgramOnXvfb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kSide = 1000; // 2 x 1000 x 1000 facets
const int kTimeoutMs = 180000;

// A closed torus of 2 x side x side facets, 60 mm across, facet normals
// left zero (the reader computes them).
bool writeTorusStl(const QString& path, int side) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const double R = 20, r = 10, pi = std::acos(-1.0);
    auto point = [&](int i, int j, float* out) {
        const double u = 2 * pi * (i % side) / side, v = 2 * pi * (j % side) / side;
        out[0] = float((R + r * std::cos(v)) * std::cos(u));
        out[1] = float((R + r * std::cos(v)) * std::sin(u));
        out[2] = float(r + r * std::sin(v));
    };
    QByteArray head(80, ' ');
    const quint32 count = quint32(2 * side * side);
    head.append(reinterpret_cast<const char*>(&count), 4);
    if (file.write(head) != head.size()) {
        return false;
    }
    QByteArray ring;
    for (int i = 0; i < side; ++i) {
        ring.clear();
        for (int j = 0; j < side; ++j) {
            const int corners[2][3][2] = {{{i, j}, {i + 1, j}, {i + 1, j + 1}},
                                          {{i, j}, {i + 1, j + 1}, {i, j + 1}}};
            for (const auto& t : corners) {
                float facet[12] = {0, 0, 0};
                for (int k = 0; k < 3; ++k) {
                    point(t[k][0], t[k][1], facet + 3 + 3 * k);
                }
                ring.append(reinterpret_cast<const char*>(facet), sizeof facet);
                ring.append(2, '\0');
            }
        }
        if (file.write(ring) != ring.size()) {
            return false;
        }
    }
    return file.flush();
}

// The ms stamp of the first frame drawn after the load, once the log has
// it; -1 before.
qint64 firstFrameAfterLoad(const QByteArray& log) {
    const int loaded = log.indexOf("TaskLoadFile finished");
    const int frame = loaded < 0 ? -1 : log.indexOf("Frame drawn", loaded);
    if (frame < 0) {
        return -1;
    }
    // The line begins with the milliseconds, then the level.
    const int lineStart = log.lastIndexOf('\n', frame) + 1;
    bool number = false;
    const qint64 ms =
        log.mid(lineStart, frame - lineStart).trimmed().split(' ').value(0).toLongLong(&number);
    return number ? ms : -1;
}

// One start; the ms to the first frame of the model, or -1. The log's lines
// go to `log`.
qint64 startOnce(const QString& program, const QString& model, QByteArray& log) {
    bench::ProgramOnXvfb run;
    if (!run.start(program, {model})) {
        return -1;
    }
    qint64 ms = -1;
    QElapsedTimer timer;
    timer.start();
    while (ms < 0 && timer.elapsed() < kTimeoutMs && run.app().state() == QProcess::Running) {
        QThread::msleep(50);
        log = run.log();
        ms = firstFrameAfterLoad(log);
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString program = QCoreApplication::applicationDirPath() + "/../app/Quovin3DSlicer";
    QTemporaryDir data;
    const QString model = data.filePath("torus.stl");
    if (!writeTorusStl(model, kSide)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(model));
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QByteArray log;
        const qint64 ms = startOnce(program, model, log);
        std::printf("run %d: %s", i + 1, log.constData());
        if (ms < 0) {
            std::printf("run %d: no frame of the model\n", i + 1);
            return 1;
        }
        std::printf("run %d: %d facets drawn %lld ms after the start\n\n", i + 1, 2 * kSide * kSide,
                    ms);
        times.push_back(double(ms));
    }
    std::printf("median: %.0f ms to the first frame of the model (goal: 4000)\n",
                bench::median(times));
    return 0;
}
