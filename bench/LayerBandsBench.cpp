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
#include "engine/qxslicer/src/SlicerConfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

const int kRings = 400;
const int kSides = 200; // 2 x 400 x 200 = 160,000 triangles
const char kHeights[] = "1,0.3;21,0.1;41,0.2;";

// The torus with layers of 0.2 mm.
bench::TorusJob makeJob() {
    return bench::makeTorusJob("qxslicer-bands", kRings, kSides,
                               [](qxslicer::slicer_config_t& cfg) { cfg.layerHeight = 0.2f; });
}

// The program's parameter file for the job, with the list or without.
std::string writeParams(const bench::TorusJob& j, bool heights) {
    const std::string path = j.dir + (heights ? "/bands.txt" : "/base.txt");
    bench::writeTorusParams(
        j, path, "", heights ? "\"--gradual-heights\" \"" + std::string(kHeights) + "\"\n" : "");
    return path;
}

// Processor time of this process and of the children waited for.
double cpuSeconds() {
    return bench::cpuSecondsOf(RUSAGE_SELF) + bench::cpuSecondsOf(RUSAGE_CHILDREN);
}

struct Run {
    double wall = 0;
    double cpu = 0;
    double join = 0;
};

Run runProgram(const std::string& params) {
    const double cpu = cpuSeconds();
    const double wall = bench::runSlicerProgram(params);
    return {wall, cpuSeconds() - cpu, 0};
}

// The bands' runs one after another, then joined: the program's work but for
// running them at once.
Run runBandsInTurn(const bench::TorusJob& j) {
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
    return {bench::secondsSince(start), cpuSeconds() - cpu, bench::secondsSince(joining)};
}

void BM_LayerBands(benchmark::State& state) {
    const bench::TorusJob j = makeJob();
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
