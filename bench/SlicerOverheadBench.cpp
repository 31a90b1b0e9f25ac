// The slicer program's cost over the engine alone: a model of 160,000
// triangles (and one of 1,000,000) is sliced by qxslicer.exe from its
// parameter file, and by CuraEngine on the very command line the program
// gives it. The difference
// is the program's own work (reading the job, converting the model, following
// the engine, rewriting the G-code); it is to stay under 10 % of the engine's
// time. Run on an optimised build:
//   build/<dir>/bench/SlicerOverheadBench

#include "bench/BenchSupport.h"
#include "bench/TorusModel.h"
#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/CuraEngineRun.h"
#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/ModelConverter.h"
#include "engine/program/src/SliceJob.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Rings and sides of the torus: 2 x 400 x 200 = 160,000 triangles, and
// 2 x 1000 x 500 = 1,000,000.
const int kRings = 400;
const int kSides = 200;
const int kMillionRings = 1000;
const int kMillionSides = 500;

struct Job : bench::TorusJob {
    std::string params;
};

Job makeJob(int rings, int sides) {
    Job j{bench::makeTorusJob("qxslicer-bench", rings, sides), ""};
    j.params = j.dir + "/params.txt";
    bench::writeTorusParams(j, j.params, "*preExtrudeLen0:120*preExtrudeLen1:120");
    return j;
}

// Processor time (user and system) of the children waited for so far: the
// program with its engine, or the engine alone. On a busy machine it shows
// the work done where the wall clock shows the waiting too.
double childrenCpu() {
    return bench::cpuSecondsOf(RUSAGE_CHILDREN);
}

struct Run {
    double wall = 0;
    double cpu = 0;
};

// The whole program, from its parameter file.
Run runProgram(const Job& j) {
    const double cpu = childrenCpu();
    const double wall = bench::runSlicerProgram(j.params);
    return {wall, childrenCpu() - cpu};
}

struct Times {
    Run engine;
    double convert = 0; // the program's own steps, timed alone
    double rewrite = 0;
};

// The engine alone, on the command line the program builds for this job; the
// program's conversion before it and its rewriting after it are timed apart.
Times runEngine(const Job& j) {
    Times times;
    auto start = std::chrono::steady_clock::now();
    const std::vector<qxslicer::ConvertedModel> converted = {
        qxslicer::convertModel(j.job.models[0], j.dir + "/torus.stl", qxmesh::Vector3())};
    times.convert = bench::secondsSince(start);
    const qxslicer::SlicePlan plan = qxslicer::makePlan(j.job, j.cfg, converted, j.dir);
    const std::vector<std::string> args =
        qxslicer::CuraEngineRun::commandLine(j.cfg, plan, j.dir + "/engine.gcode");
    const double cpu = childrenCpu();
    start = std::chrono::steady_clock::now();
    qxslicer::ChildProcess engine;
    std::string error;
    if (!engine.start(args, error)) {
        throw std::runtime_error(error);
    }
    const qxslicer::ChildProcess::Exit exit = engine.wait([](const std::string&) {});
    if (!exit.exited || exit.code != 0) {
        throw std::runtime_error("the engine failed");
    }
    times.engine = {bench::secondsSince(start), childrenCpu() - cpu};

    start = std::chrono::steady_clock::now();
    qxslicer::rewriteGcode(j.dir + "/engine.gcode", qxslicer::CuraEngineRun::dialect(),
                           qxslicer::makeRewriteSettings(j.job, j.cfg, plan),
                           j.dir + "/rewritten.gcode", nullptr);
    times.rewrite = bench::secondsSince(start);
    return times;
}

void BM_SlicerOverhead(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    const int sides = static_cast<int>(state.range(1));
    const Job j = makeJob(rings, sides);
    Times sum;
    Run program;
    for (auto _ : state) {
        const Times t = runEngine(j);
        const Run p = runProgram(j);
        sum.engine.wall += t.engine.wall;
        sum.engine.cpu += t.engine.cpu;
        sum.convert += t.convert;
        sum.rewrite += t.rewrite;
        program.wall += p.wall;
        program.cpu += p.cpu;
        state.SetIterationTime(p.wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_s"] = sum.engine.wall / n;
    state.counters["program_s"] = program.wall / n;
    state.counters["overhead_%"] = (program.wall - sum.engine.wall) / sum.engine.wall * 100.0;
    state.counters["engine_cpu_s"] = sum.engine.cpu / n;
    state.counters["program_cpu_s"] = program.cpu / n;
    state.counters["cpu_overhead_%"] = (program.cpu - sum.engine.cpu) / sum.engine.cpu * 100.0;
    // The program's own steps timed alone, against the engine's wall time.
    state.counters["convert_s"] = sum.convert / n;
    state.counters["rewrite_s"] = sum.rewrite / n;
    state.counters["own_%"] = (sum.convert + sum.rewrite) / sum.engine.wall * 100.0;
    state.counters["triangles"] = 2.0 * rings * sides;
    std::system(("rm -rf " + j.dir).c_str());
}

BENCHMARK(BM_SlicerOverhead)
    ->Args({kRings, kSides})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_SlicerOverhead)
    ->Args({kMillionRings, kMillionSides})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
