// The expert slicing dialog as the main window makes it at start-up: built
// with all ten pages, then shown once (the page widths are fitted at the
// first show). Run on a Release build under xvfb-run (xcb); the goal for
// both together is below 0.5 s.
#include "src/ui/app/Application.h"
#include "src/ui/frame/UiResources.h"
#include "src/ui/slice/SliceDlgExpert.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_ExpertDialogConstruct(benchmark::State& state) {
    for (auto _ : state) {
        auto* dlg = new SliceDlgExpert;
        benchmark::DoNotOptimize(dlg);
        // Destruction is not part of the start-up.
        state.PauseTiming();
        delete dlg;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpertDialogConstruct)->Unit(benchmark::kMillisecond);

void BM_ExpertDialogConstructAndFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        auto* dlg = new SliceDlgExpert;
        dlg->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        dlg->hide();
        delete dlg;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpertDialogConstructAndFirstShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The interface state reads and writes the user's settings: a home of
    // the run's own keeps the user's untouched.
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
    int qtArgc = 1;
    Application app(qtArgc, argv);
    initUiResources();
    app.initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
