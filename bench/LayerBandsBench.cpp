// The cost of a list of layer heights: a torus of 160,000 triangles, 18 mm
// high, sliced by qxslicer.exe with the base layer height of 0.2 mm (the
// plain job) and with the list 0.3 mm for layers 1 to 20, 0.1 mm for 21 to 40
// and the base above (three bands, each an engine run over its band's part of
// the job, run at once as the program does); and with the same list but
// 0.25 mm for the first band ("list2"). Five rounds, each the plain job and
// then the lists' jobs, so that the machine's load falls on all alike: the
// medians of the wall and processor time (user and system, the engines'
// included) of each and the lists' against the plain job's, and the load
// average at the end. Once, before the rounds, the plain job at 0.3 mm
// ("coarse"): what the engine's work on the list's 0.3 mm layers costs by
// itself (one of them, whose overhang over the layer below is as wide as the
// outer wall's line, costs the engine half a minute looking for bridges: see
// the README on lists of layer heights). Run on an optimised build:
//   build/<dir>/bench/LayerBandsBench

#include "bench/BenchSupport.h"
#include "bench/TorusModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

const int kRings = 400;
const int kSides = 200; // 2 x 400 x 200 = 160,000 triangles
const int kRounds = 5;
const char kHeights[] = "1,0.3;21,0.1;41,0.2;";
const char kOtherHeights[] = "1,0.25;21,0.1;41,0.2;";
const char kCoarse[] = "1,0.3;";

// The torus with layers of 0.2 mm.
bench::TorusJob makeJob() {
    return bench::makeTorusJob("qxslicer-bands", kRings, kSides,
                               [](qxslicer::slicer_config_t& cfg) { cfg.layerHeight = 0.2f; });
}

// The program's parameter file for the job, with a list of heights or none.
std::string writeParams(const bench::TorusJob& j, const std::string& name,
                        const std::string& heights) {
    const std::string path = j.dir + "/" + name + ".txt";
    bench::writeTorusParams(j, path, "",
                            heights.empty() ? "" : "\"--gradual-heights\" \"" + heights + "\"\n");
    return path;
}

// Processor time of this process and of the children waited for.
double cpuSeconds() {
    return bench::cpuSecondsOf(RUSAGE_SELF) + bench::cpuSecondsOf(RUSAGE_CHILDREN);
}

struct Run {
    double wall = 0;
    double cpu = 0;
};

Run runProgram(const std::string& params) {
    const double cpu = cpuSeconds();
    const double wall = bench::runSlicerProgram(params);
    return {wall, cpuSeconds() - cpu};
}

// A job timed in every round, and its runs. Its counters are "<name>_s" and
// "<name>_cpu_s" (medians); a list's also "wall_ratio<ratio>" and
// "cpu_ratio<ratio>" against the plain job.
struct Series {
    const char* name;
    const char* heights; // the list, or none
    const char* ratio;   // none for the plain job
    std::string params = {};
    std::vector<double> wall = {}, cpu = {};
};

void BM_LayerBands(benchmark::State& state) {
    const bench::TorusJob j = makeJob();
    Series series[] = {
        {"plain", "", nullptr}, {"list", kHeights, ""}, {"list2", kOtherHeights, "2"}};
    for (Series& s : series) {
        s.params = writeParams(j, s.name, s.heights);
    }
    const Series& plain = series[0];
    const Series& list = series[1];
    const std::string coarse = writeParams(j, "coarse", kCoarse);
    for (auto _ : state) {
        const Run alone = runProgram(coarse);
        state.counters["coarse_s"] = alone.wall;
        state.counters["coarse_cpu_s"] = alone.cpu;
        for (int round = 0; round < kRounds; ++round) {
            for (Series& s : series) {
                const Run run = runProgram(s.params);
                s.wall.push_back(run.wall);
                s.cpu.push_back(run.cpu);
            }
        }
        state.SetIterationTime(bench::median(list.wall));
    }
    for (const Series& s : series) {
        const std::string name = s.name;
        state.counters[name + "_s"] = bench::median(s.wall);
        state.counters[name + "_cpu_s"] = bench::median(s.cpu);
        if (s.ratio) {
            state.counters[std::string("wall_ratio") + s.ratio] =
                bench::median(s.wall) / bench::median(plain.wall);
            state.counters[std::string("cpu_ratio") + s.ratio] =
                bench::median(s.cpu) / bench::median(plain.cpu);
        }
    }
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) {
        state.counters["load"] = load[0];
    }
    std::system(("rm -rf " + j.dir).c_str());
}

BENCHMARK(BM_LayerBands)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
