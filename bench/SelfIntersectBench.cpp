// Times the self-intersection removal on generated closed tori of 250,000,
// 500,000 and 1,000,000 faces (the topology is built outside the timing), so
// that its growth per doubling shows; single-threaded. Run on an optimised
// build: build/<dir>/bench/SelfIntersectBench
#include "bench/BenchSupport.h"
#include "bench/GeneratedMeshes.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RemoveSelfIntersect(benchmark::State& state) {
    const int rings = static_cast<int>(state.range(0));
    const int sides = static_cast<int>(state.range(1));
    const qxrepair::_s_mesh_data mesh = bench::repairRecord(bench::makeClosedTorus(rings, sides));
    unsigned removed = 0;
    bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<qxrepair::ModelRepairData>(mesh);
        state.ResumeTiming();
        removed = data->removeSelfInterSectFace();
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["faces"] = static_cast<double>(2 * rings * sides);
    state.counters["removed"] = removed;
}
BENCHMARK(BM_RemoveSelfIntersect)
    ->Args({500, 250})
    ->Args({1000, 250})
    ->Args({1000, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
