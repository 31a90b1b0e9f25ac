// The automatic repair of generated meshes, one repair per iteration; reports
// the time per repair and the process's peak resident size.
//
// BM_RepairAuto1M: a torus of about 1,000,000 faces with 1,000 holes and a few
// hundred over-shared edges. The argument scales the hole boundaries: 0 no
// holes (the rest of the repair alone), 1 holes of 20-200 boundary edges, 2
// the same holes with twice the boundary length each.
//
// BM_RepairLargeHole: an open cylinder whose rim is one hole of n edges (the
// argument), about 9n faces. Closing the hole costs O(n log n) in the rim
// length: each ear cut rates its two neighbours again, and an ear is tested
// only against the rim vertices a k-d tree finds near it (the tree skips
// what is already cut). The rest of the repair is linear in the faces, so a
// doubling of the rim should cost little more than twice the time.
//
// Whole-process comparisons with another program on the same files use
// bench/MeshTool (it writes the files these meshes come from).
#include "bench/BenchSupport.h"
#include "bench/GeneratedMeshes.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using bench::peakMegabytes;
using bench::QuietStdout;

// Repairs the record once per iteration; the faces handed back.
size_t repairEach(benchmark::State& state, const qxrepair::_s_mesh_data& mesh) {
    size_t facesOut = 0;
    QuietStdout quiet;
    for (auto _ : state) {
        qxrepair::RepairModel model(mesh);
        qxrepair::_s_mesh_data out;
        model.repairAuto(out, nullptr, nullptr);
        facesOut = out.indices.size() / 3;
        benchmark::DoNotOptimize(facesOut);
    }
    return facesOut;
}

void BM_RepairAuto1M(benchmark::State& state) {
    const bench::FlatMesh g = bench::makeHoledTorus(int(state.range(0)));
    const qxrepair::_s_mesh_data mesh = bench::repairRecord(g);
    const size_t facesOut = repairEach(state, mesh);
    state.counters["faces_in"] = double(mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
    state.counters["holes"] = g.holes;
    state.counters["boundary_edges"] = double(g.boundaryEdges);
    state.counters["bad_edges"] = g.badEdges;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RepairAuto1M)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RepairLargeHole(benchmark::State& state) {
    const qxrepair::_s_mesh_data mesh =
        bench::repairRecord(bench::makeOpenCylinder(int(state.range(0))));
    const size_t facesOut = repairEach(state, mesh);
    state.counters["faces_in"] = double(mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
}
BENCHMARK(BM_RepairLargeHole)
    ->Arg(32768)
    ->Arg(65536)
    ->Arg(100000)
    ->Arg(131072)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
