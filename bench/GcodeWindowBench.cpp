// The window with a large G-code job: a generated job of 100 MB (other
// slicers' output joined) is loaded as File > Load File loads the file chosen,
// and its preview drawn; the layer slider is stepped down and up again; then
// the job is sent with "Send GCode" three times, to three printer simulators
// on loopback in turn. A probe on the window's thread ticks every 5 ms; the
// longest gap between two ticks is the longest the window left its user
// without an answer. Printed for the load (from the choice until the preview
// is drawn and the window rests), for each slider step (until the picture is
// whole again, with the frames it took) and for each send (from the press
// until the upload has ended), with the event the gap fell in. Nothing is
// left out: the 3-D view's frames count as the user meets them. Goal: 200 ms.
// Run on an optimised build with a screen:
//   xvfb-run -a -s "-screen 0 1920x1200x24" build/release/bench/GcodeWindowBench
#include "bench/EventLoopWait.h"
#include "bench/JoinedGcodeJobs.h"
#include "src/ui/tests/support/GuiWatchdog.h"

#include "com/sim/PrinterSim.h"
#include "com/src/NetDiscovery.h"
#include "graph/src/PreviewPicture.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/app/MainWindow.h"
#include "src/ui/app/ProgramEntry.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/GraphicsView.h"
#include "src/ui/view/OverlayIconBtn.h"
#include "src/ui/view/OverlayMenu.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QMessageBox>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const long long kJobBytes = 100LL << 20;
const int kSends = 3;
const qint64 kGoalMs = 200;

using bench::waitFor;

// Runs the event loop for `ms`.
void rest(int ms) {
    QElapsedTimer timer;
    timer.start();
    waitFor([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

// Closes every message box that shows up, keeping what it said: the road
// below asks for none.
class BoxCloser : public QObject {
public:
    explicit BoxCloser(QStringList& said) {
        connect(&m_timer, &QTimer::timeout, this, [&said] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said << QStringLiteral("unexpected box: %1").arg(box->text());
                box->reject();
            }
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

// Counts the paints of the 3-D view.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QGraphicsView* view) : m_view(view ? view->viewport() : nullptr) {
        if (m_view) {
            m_view->installEventFilter(this);
        }
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view && event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }

private:
    QWidget* m_view;
};

struct Bench {
    QString job;
    std::vector<unsigned short> ports;
    std::vector<qint64> gaps;
    // What the bench tells: printed once the program has given standard
    // output back.
    QStringList said;
    bool failed = false;

    void fail(const char* what) {
        said << QStringLiteral("failed: %1").arg(QLatin1String(what));
        failed = true;
    }

    void run(MainWindow* w) {
        BoxCloser boxes(said);
        w->resize(1280, 800);
        rest(1000);
        GuiWatchdog dog;
        GraphMgr* graph = GraphMgr::instance();

        // The load, as File > Load File goes on once the file is chosen.
        dog.start();
        dog.mark("load");
        QElapsedTimer took;
        took.start();
        if (!LoadDlgMgr::instance()->loadFile(job)) {
            fail("the load did not start");
            return;
        }
        if (!waitFor(
                [&] { return !TaskMgr::instance()->isBusy() && graph->getGcodeLayerCnt() > 0; },
                600000)) {
            fail("the job was not loaded");
            return;
        }
        const qint64 loadedMs = took.elapsed();
        dog.mark("preview");
        // The preview's frames, until its picture is whole, and the panels
        // it fills.
        rest(500);
        waitFor([] { return !graph::PreviewPicture::lastFrameUnfinished(); }, 300000);
        const qint64 drawnMs = took.elapsed();
        rest(1000);
        dog.stop();
        said << QStringLiteral("load: read in %1 ms, drawn in %2 ms, %3 layers; longest "
                               "unanswered: %4")
                    .arg(loadedMs)
                    .arg(drawnMs)
                    .arg(graph->getGcodeLayerCnt())
                    .arg(dog.report());
        gaps.push_back(dog.longestGapMs());

        // The layer slider stepped down and up again, as its arrow keys do:
        // the time until the picture is whole again, and the frames drawn.
        QSlider* slider = nullptr;
        GraphicsView* view = nullptr;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String("layerSlider")) {
                slider = qobject_cast<QSlider*>(widget);
            } else if (auto* v = qobject_cast<GraphicsView*>(widget)) {
                view = v;
            }
        }
        if (!slider || !view) {
            fail("no layer slider or no 3-D view");
            return;
        }
        const struct {
            const char* name;
            QAbstractSlider::SliderAction action;
        } steps[] = {{"down", QAbstractSlider::SliderSingleStepSub},
                     {"up", QAbstractSlider::SliderSingleStepAdd}};
        for (const auto& step : steps) {
            dog.start();
            dog.mark(QStringLiteral("layer step %1").arg(QLatin1String(step.name)));
            FrameCounter frames(view);
            took.restart();
            slider->triggerAction(step.action);
            // The frame the step asks for, then those that complete it.
            waitFor([&] { return frames.count > 0; }, 60000);
            waitFor([] { return !graph::PreviewPicture::lastFrameUnfinished(); }, 300000);
            const qint64 ms = took.elapsed();
            dog.stop();
            said << QStringLiteral("layer step %1 to %2: drawn in %3 ms over %4 frames; longest "
                                   "unanswered: %5")
                        .arg(QLatin1String(step.name))
                        .arg(slider->value())
                        .arg(ms)
                        .arg(frames.count)
                        .arg(dog.report());
            rest(500);
        }

        // A printer of its own for each send: each prints what it took.
        MultiComMgr* printers = MultiComMgr::instance();
        std::vector<int> ids;
        for (unsigned short port : ports) {
            ids.push_back(printers->openConnection("127.0.0.1", port));
        }
        if (!bench::waitConnected(ids, 20000)) {
            fail("the printers did not connect");
            return;
        }
        MultiSendMgr* send = MultiSendMgr::instance();
        for (int i = 0; i < kSends; ++i) {
            const int id = ids[size_t(i)];
            printers->setCurrentConnection(id);
            bool done = false;
            const QMetaObject::Connection c = QObject::connect(
                send, &MultiSendMgr::sendMultiGcodeDone, [&](const MultiCmdExecInfo& info) {
                    done = true;
                    if (!info.succeeded.contains(id)) {
                        said << QStringLiteral("send %1 did not reach the printer").arg(i + 1);
                    }
                });
            dog.start();
            dog.mark(QStringLiteral("send %1").arg(i + 1));
            took.restart();
            OverlayIconBtn* print = w->overlayMenu()->gcodeBar()->printButton();
            if (!print->isEnabled()) {
                fail("the print button is disabled");
                return;
            }
            print->click();
            if (!waitFor([&] { return done || send->isBusy(); }, 60000)) {
                fail("the send did not start");
                return;
            }
            const bool ended = waitFor([&] { return done; }, 600000);
            QObject::disconnect(c);
            rest(500);
            dog.stop();
            if (!ended) {
                fail("the upload did not end");
                return;
            }
            said << QStringLiteral("send %1: uploaded in %2 ms; longest unanswered: %3")
                        .arg(i + 1)
                        .arg(took.elapsed())
                        .arg(dog.report());
            gaps.push_back(dog.longestGapMs());
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    // A home and a temporary folder of the run's own keep the user's
    // untouched; the program's files come from the build's application folder.
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("TMPDIR", home.path().toLocal8Bit().constData(), 1);
    if (!qEnvironmentVariableIsSet("QX_APP_DIR")) {
        qputenv("QX_APP_DIR", QX_APP_DIR);
    }
    {
        // A returning user: no first-run question; no web service to ask.
        QDir().mkpath(home.filePath(".Quovin3DSlicer"));
        QSettings config(home.filePath(".Quovin3DSlicer/config"), QSettings::IniFormat);
        config.setValue("version", QString::fromLatin1(ConfigMgr::kVersion));
        config.setValue("general_/serverUrls", QStringList{"http://127.0.0.1:9/"});
    }
    // Printers are searched for on no network interface of this machine.
    qputenv(com::discovery_interfaces_env, "qx-none");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    Bench bench;
    bench.job = home.filePath("joined.gcode");
    const bench::JoinedJobs written = bench::writeJoinedJobs(bench.job.toStdString(), kJobBytes, 0);
    if (written.bytes < 0) {
        std::printf("cannot write the job\n");
        return 1;
    }
    comsim::SimOptions options;
    options.temp_rate = 0;
    options.print_rate = 0;
    std::vector<std::unique_ptr<comsim::PrinterSim>> sims;
    for (int i = 0; i < kSends; ++i) {
        sims.push_back(std::make_unique<comsim::PrinterSim>(options));
        std::string error;
        bench.ports.push_back(sims.back()->listen_tcp("127.0.0.1", 0, error));
        if (bench.ports.back() == 0) {
            std::printf("no printer simulator: %s\n", error.c_str());
            return 1;
        }
    }

    Application app(argc, argv);
    // The program writes its log over standard output: the bench's own
    // lines go to the output it was started with.
    std::fflush(stdout);
    const int out = dup(1);
    const int code = ProgramEntry::run(app, [&] {
        QTimer::singleShot(0, [&] {
            MainWindow* w = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* main = qobject_cast<MainWindow*>(top)) {
                    w = main;
                }
            }
            if (w) {
                bench.run(w);
                w->close();
            } else {
                bench.fail("no main window");
                QCoreApplication::exit(1);
            }
        });
    });
    std::fflush(stdout);
    dup2(out, 1);
    ::close(out);
    for (auto& sim : sims) {
        sim->stop();
    }
    for (const QString& line : bench.said) {
        std::printf("%s\n", qPrintable(line));
    }
    std::printf("job: %.1f MB, %lld lines\n", double(written.bytes) / 1e6, written.lines);
    qint64 worst = 0;
    for (qint64 gap : bench.gaps) {
        worst = std::max(worst, gap);
    }
    std::printf("longest unanswered moment: %lld ms (goal: %lld)\n", static_cast<long long>(worst),
                static_cast<long long>(kGoalMs));
    return bench.failed || code != 0 ? 1 : 0;
}
