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

void BM_LayerBands(benchmark::State& state) {
    const bench::TorusJob j = makeJob();
    const std::string plain = writeParams(j, "plain", "");
    const std::string list = writeParams(j, "list", kHeights);
    const std::string other = writeParams(j, "list2", kOtherHeights);
    const std::string coarse = writeParams(j, "coarse", kCoarse);
    std::vector<double> plainWall, plainCpu, listWall, listCpu, otherWall, otherCpu;
    for (auto _ : state) {
        const Run alone = runProgram(coarse);
        state.counters["coarse_s"] = alone.wall;
        state.counters["coarse_cpu_s"] = alone.cpu;
        for (int round = 0; round < kRounds; ++round) {
            const Run a = runProgram(plain);
            const Run b = runProgram(list);
            const Run c = runProgram(other);
            plainWall.push_back(a.wall);
            plainCpu.push_back(a.cpu);
            listWall.push_back(b.wall);
            listCpu.push_back(b.cpu);
            otherWall.push_back(c.wall);
            otherCpu.push_back(c.cpu);
        }
        state.SetIterationTime(bench::median(listWall));
    }
    state.counters["plain_s"] = bench::median(plainWall);
    state.counters["plain_cpu_s"] = bench::median(plainCpu);
    state.counters["list_s"] = bench::median(listWall);
    state.counters["list_cpu_s"] = bench::median(listCpu);
    state.counters["wall_ratio"] = bench::median(listWall) / bench::median(plainWall);
    state.counters["cpu_ratio"] = bench::median(listCpu) / bench::median(plainCpu);
    state.counters["list2_s"] = bench::median(otherWall);
    state.counters["list2_cpu_s"] = bench::median(otherCpu);
    state.counters["wall_ratio2"] = bench::median(otherWall) / bench::median(plainWall);
    state.counters["cpu_ratio2"] = bench::median(otherCpu) / bench::median(plainCpu);
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) {
        state.counters["load"] = load[0];
    }
    std::system(("rm -rf " + j.dir).c_str());
}

BENCHMARK(BM_LayerBands)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
