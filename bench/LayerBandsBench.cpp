// The cost of a list of layer heights: a torus of 160,000 triangles, 18 mm
// high, is sliced by qxslicer.exe with the base layer height of 0.2 mm, and
// with the list 0.3 mm for layers 1 to 20, 0.1 mm for 21 to 40 and the base
// above (three bands, each an engine run over the whole job, run at once as
// the program does). The same three runs one after another, then joined, show
// what running them at once saves. Wall and processor time (user and system,
// the engines' included) of each; the join alone. Run on an optimised build:
//   build/<dir>/bench/LayerBandsBench

#include "bench/BenchSupport.h"
#include "bench/TorusModel.h"
#include "engine/program/src/BandJoiner.h"
#include "engine/program/src/CuraEngineRun.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/ModelConverter.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/SliceJob.h"
#include "engine/program/src/SlicePlan.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const int kRings = 400;
const int kSides = 200; // 2 x 400 x 200 = 160,000 triangles
const char kHeights[] = "1,0.3;21,0.1;41,0.2;";

struct Job {
    std::string dir;
    qxslicer::SliceJob job;
    qxslicer::slicer_config_t cfg;
};

// The torus lying on the plate, 78 mm across and 18 mm high; settings at
// their defaults on a 220 mm machine, layers of 0.2 mm.
Job makeJob() {
    Job j;
    j.dir = "/tmp/qxslicer-bands-" + std::to_string(::getpid());
    if (std::system(("mkdir -p " + j.dir).c_str()) != 0) {
        throw std::runtime_error("cannot make " + j.dir);
    }
    qxslicer::JobModel model;
    model.path = j.dir + "/torus.qxm";
    bench::writeTorusModel(model.path, kRings, kSides);
    qxslicer::ConfigParser parser;
    parser.set_default(j.cfg);
    j.cfg.platform.sizeX = j.cfg.platform.sizeY = j.cfg.platform.sizeZ = 220;
    j.cfg.layerHeight = 0.2f;
    j.job.models = {model};
    j.job.output = j.dir + "/out.gcode";
    j.job.configFile = j.dir + "/settings.cfg";
    parser.save(std::make_shared<qxslicer::DiskFile>(j.job.configFile), j.cfg);
    return j;
}

// The program's parameter file for the job, with the list or without.
std::string writeParams(const Job& j, bool heights) {
    const std::string path = j.dir + (heights ? "/bands.txt" : "/base.txt");
    std::ofstream params(path);
    params << "\"" QX_SLICER_PROGRAM "\"" QX_SLICER_PROGRAM "\n"
           << "\"-G\" \"" << j.job.output << "\"\n"
           << "\"--config\" \"" << j.job.configFile << "\"\n"
           << "\"--model\" \"file:" << j.job.models[0].path
           << "*extruder:0*type:model*format:qxm*sequence:0\"\n";
    if (heights) {
        params << "\"--gradual-heights\" \"" << kHeights << "\"\n";
    }
    return path;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of this process and of the children waited for.
double cpuSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    return total;
}

struct Run {
    double wall = 0;
    double cpu = 0;
    double join = 0;
};

Run runProgram(const std::string& params) {
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(QX_SLICER_PROGRAM, QX_SLICER_PROGRAM, params.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the program failed");
    }
    return {seconds(start), cpuSeconds() - cpu, 0};
}

// The bands' runs one after another, then joined: the program's work but for
// running them at once.
Run runBandsInTurn(const Job& j) {
    qxslicer::SliceJob job = j.job;
    job.gradualHeights = qxslicer::parseStepList(kHeights);
    const std::vector<qxslicer::ConvertedModel> converted = {
        qxslicer::convertModel(job.models[0], j.dir + "/torus.stl", qxmesh::Vector3())};
    const qxslicer::SlicePlan plan = qxslicer::makePlan(job, j.cfg, converted, j.dir);
    const double cpu = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::vector<qxslicer::BandPart> parts(plan.bands.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        parts[k].gcode = j.dir + "/band" + std::to_string(k) + ".gcode";
        parts[k].firstEngineLayer = plan.bands[k].firstEngineLayer;
        parts[k].layerCount = plan.bands[k].layerCount;
        parts[k].firstLayer = plan.bands[k].firstModelLayer;
        qxslicer::Progress quiet([](double) {});
        qxslicer::CuraEngineRun::run(qxslicer::bandConfig(j.cfg, plan.bands[k]), plan,
                                     parts[k].gcode, quiet);
    }
    const auto joining = std::chrono::steady_clock::now();
    qxslicer::joinBands(parts, qxslicer::CuraEngineRun::dialect(), qxslicer::JoinFeeds(),
                        j.dir + "/joined.gcode");
    return {seconds(start), cpuSeconds() - cpu, seconds(joining)};
}

void BM_LayerBands(benchmark::State& state) {
    const Job j = makeJob();
    const std::string base = writeParams(j, false);
    const std::string bands = writeParams(j, true);
    Run sum[3];
    for (auto _ : state) {
        const Run runs[3] = {runProgram(base), runProgram(bands), runBandsInTurn(j)};
        for (int k = 0; k < 3; ++k) {
            sum[k].wall += runs[k].wall;
            sum[k].cpu += runs[k].cpu;
            sum[k].join += runs[k].join;
        }
        state.SetIterationTime(runs[1].wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["base_s"] = sum[0].wall / n;
    state.counters["bands_s"] = sum[1].wall / n;
    state.counters["in_turn_s"] = sum[2].wall / n;
    state.counters["base_cpu_s"] = sum[0].cpu / n;
    state.counters["bands_cpu_s"] = sum[1].cpu / n;
    state.counters["in_turn_cpu_s"] = sum[2].cpu / n;
    state.counters["join_s"] = sum[2].join / n;
    std::system(("rm -rf " + j.dir).c_str());
}

BENCHMARK(BM_LayerBands)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
