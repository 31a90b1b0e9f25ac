// The plane cut of a closed torus through its middle (across the hole, so
// each cap is a ring with a hole), at 250,000, 500,000 and 1,000,000 faces,
// to show the cost grows with the mesh and no faster. Run on an optimised
// build: build/<dir>-rel/bench/CutBench

#include "graph/src/PlaneCut.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// A torus of about `faces` faces, twice as many segments round the ring as
// round the tube.
std::shared_ptr<qxmesh::Mesh> torus(int faces) {
    const int tubes = int(std::lround(std::sqrt(double(faces) / 4.0)));
    return qxmesh::Simple3DObject::makeTorus(100.0f, 30.0f, tubes, 2 * tubes);
}

void BM_CutTorus(benchmark::State& state) {
    const auto mesh = torus(int(state.range(0)));
    for (auto _ : state) {
        qxmesh::Mesh pos;
        qxmesh::Mesh neg;
        graph::PlaneCut().cutMesh(*mesh, qxmesh::Vector3(0.0f, 0.0f, 0.37f), qxmesh::Vector3::unitZ,
                                  pos, neg);
        benchmark::DoNotOptimize(pos.indices.data());
        benchmark::DoNotOptimize(neg.indices.data());
    }
    state.counters["faces"] = double(mesh->faceCount());
    state.SetItemsProcessed(state.iterations() * int64_t(mesh->faceCount()));
}
BENCHMARK(BM_CutTorus)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
