// What the load's model check costs on a closed mesh of 2 million faces: the
// closure test alone, the inside-out test alone, and both as the model
// manager runs them. Run on an optimised build:
//   build/<dir>/bench/MeshClosureBench

#include "bench/BenchSupport.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshClosure.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times the load's model check on one generated torus of 2,000,000 faces: the closure test alone,
// the inside-out test alone, and both chained. torus() builds the mesh once from the flat xyz
// array, and every benchmark reuses it, so building never enters the timing.
const int kRings = 1000;
const int kSides = 1000; // 2 * 1000 * 1000 faces

const qxmesh::Mesh& torus() {
    // A function-local static, so the lambda runs on the first call only, with thread-safe
    // initialisation by the language's rules.
    static const std::unique_ptr<qxmesh::Mesh> mesh = [] {
        std::vector<float> xyz;
        bench::appendTorusVertices(xyz, kRings, kSides);
        auto m = std::make_unique<qxmesh::Mesh>();
        m->vertices.reserve(xyz.size() / 3);
        // The bound i + 2 < size reads whole xyz triples only.
        for (size_t i = 0; i + 2 < xyz.size(); i += 3)
            m->vertices.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2]);
        bench::appendTorusFaces(m->indices, kRings, kSides);
        return m;
    }();
    return *mesh;
}

void BM_ClosedAndOriented(benchmark::State& state) {
    const qxmesh::Mesh& mesh = torus();
    for (auto _ : state)
        benchmark::DoNotOptimize(qxmesh::MeshClosure::isClosedAndOriented(mesh));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(mesh.faceCount()));
}

void BM_InsideOutPart(benchmark::State& state) {
    const qxmesh::Mesh& mesh = torus();
    for (auto _ : state)
        benchmark::DoNotOptimize(qxmesh::MeshClosure::hasInsideOutPart(mesh));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(mesh.faceCount()));
}

void BM_ModelCheck(benchmark::State& state) {
    const qxmesh::Mesh& mesh = torus();
    // The && short-circuits, so the inside-out test is timed only when the closure test returns
    // true.
    for (auto _ : state)
        benchmark::DoNotOptimize(qxmesh::MeshClosure::isClosedAndOriented(mesh) &&
                                 !qxmesh::MeshClosure::hasInsideOutPart(mesh));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(mesh.faceCount()));
}

} // namespace

// MinTime(1.0) makes each benchmark repeat for at least one second.
BENCHMARK(BM_ClosedAndOriented)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_InsideOutPart)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ModelCheck)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
