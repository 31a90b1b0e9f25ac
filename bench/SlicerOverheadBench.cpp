// The slicer program's cost over the engine alone: a model of 160,000
// triangles is sliced by qxslicer.exe from its parameter file, and by
// CuraEngine on the very command line the program gives it. The difference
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
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const int kRings = 400;
const int kSides = 200; // 2 x 400 x 200 = 160,000 triangles

struct Job {
    std::string dir;
    std::string params;
    qxslicer::SliceJob job;
    qxslicer::slicer_config_t cfg;
};

Job makeJob() {
    Job j;
    j.dir = "/tmp/qxslicer-bench-" + std::to_string(::getpid());
    if (std::system(("mkdir -p " + j.dir).c_str()) != 0) {
        throw std::runtime_error("cannot make " + j.dir);
    }
    bench::writeTorusModel(j.dir + "/torus.qxm", kRings, kSides);
    qxslicer::ConfigParser parser;
    parser.set_default(j.cfg);
    j.cfg.platform.sizeX = j.cfg.platform.sizeY = j.cfg.platform.sizeZ = 220;
    parser.save(std::make_shared<qxslicer::DiskFile>(j.dir + "/settings.cfg"), j.cfg);

    qxslicer::JobModel model;
    model.path = j.dir + "/torus.qxm";
    j.job.models = {model};
    j.job.output = j.dir + "/out.gcode";
    j.job.configFile = j.dir + "/settings.cfg";
    j.params = j.dir + "/params.txt";
    std::ofstream(j.params) << "\"" QX_SLICER_PROGRAM "\"" QX_SLICER_PROGRAM "\n"
                            << "\"-G\" \"" << j.job.output << "\"\n"
                            << "\"--config\" \"" << j.job.configFile << "\"\n"
                            << "\"--model\" \"file:" << model.path
                            << "*extruder:0*type:model*format:qxm*sequence:0*"
                               "preExtrudeLen0:120*preExtrudeLen1:120\"\n";
    return j;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time (user and system) of the children waited for so far: the
// program with its engine, or the engine alone. On a busy machine it shows
// the work done where the wall clock shows the waiting too.
double childrenCpu() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

struct Run {
    double wall = 0;
    double cpu = 0;
};

// The whole program, from its parameter file.
Run runProgram(const Job& j) {
    const double cpu = childrenCpu();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(QX_SLICER_PROGRAM, QX_SLICER_PROGRAM, j.params.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the program failed");
    }
    return {seconds(start), childrenCpu() - cpu};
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
    times.convert = seconds(start);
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
    times.engine = {seconds(start), childrenCpu() - cpu};

    start = std::chrono::steady_clock::now();
    qxslicer::rewriteGcode(j.dir + "/engine.gcode", qxslicer::CuraEngineRun::dialect(),
                           qxslicer::makeRewriteSettings(j.job, j.cfg, plan),
                           j.dir + "/rewritten.gcode", nullptr);
    times.rewrite = seconds(start);
    return times;
}

void BM_SlicerOverhead(benchmark::State& state) {
    const Job j = makeJob();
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
    state.counters["triangles"] = 2.0 * kRings * kSides;
    std::system(("rm -rf " + j.dir).c_str());
}

BENCHMARK(BM_SlicerOverhead)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
