// Builds the repair topology of a generated closed mesh of about a million
// faces (alone, and followed by the first records a repair adds) and of a cone
// whose two tips are in every face; reports the time per build and the
// process's peak resident size.
#include "bench/BenchSupport.h"
#include "bench/GeneratedMeshes.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using bench::peakMegabytes;
using bench::QuietStdout;

// Argument 0: construction alone. Argument 1: construction, then a thousand
// faces added the way hole filling adds them (with their edges), which is
// where an oversized next record block would show in the peak.
const int kAdded = 1000;

void BM_RepairTopology1M(benchmark::State& state) {
    const qxrepair::_s_mesh_data mesh =
        bench::repairRecord(bench::makeClosedTorus(1000, 500)); // 1,000,000 faces
    const bool addRecords = state.range(0) != 0;
    size_t edges = 0;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            qxrepair::ModelRepairData data(mesh);
            if (addRecords) {
                std::vector<qxrepair::Face*> added;
                for (int k = 0; k < kAdded; ++k)
                    data.addFilledFace(0, 1, 2, added);
                data.updateTopologyForAddFace(added);
            }
            edges = data.edges.size();
            benchmark::DoNotOptimize(edges);
        }
    }
    state.counters["faces"] = double(mesh.indices.size() / 3);
    state.counters["edges"] = double(edges);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RepairTopology1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cone of n sides: its apex and its base centre are each in n faces. The
// lists of such a vertex must be built without searching them per face.
qxrepair::_s_mesh_data makeCone(int n) {
    qxrepair::_s_mesh_data mesh;
    mesh.vertices = {0.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * float(i) / float(n);
        mesh.vertices.insert(mesh.vertices.end(), {20.0f * std::cos(a), 20.0f * std::sin(a), 0.0f});
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t r0 = uint32_t(2 + i), r1 = uint32_t(2 + (i + 1) % n);
        mesh.indices.insert(mesh.indices.end(), {0u, r0, r1, 1u, r1, r0});
    }
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    return mesh;
}

void BM_RepairTopologyCone(benchmark::State& state) {
    const qxrepair::_s_mesh_data mesh = makeCone(int(state.range(0)));
    {
        QuietStdout quiet;
        for (auto _ : state) {
            qxrepair::ModelRepairData data(mesh);
            benchmark::DoNotOptimize(data.vertices[0]->adjFaces.size());
        }
    }
    state.counters["faces"] = double(mesh.indices.size() / 3);
}
BENCHMARK(BM_RepairTopologyCone)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
