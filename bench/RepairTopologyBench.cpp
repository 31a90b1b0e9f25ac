// Builds the repair topology of a generated closed mesh of about a million
// faces and reports the time per build and the process's peak resident size.
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace {

// A closed torus of rings x sides quads, two triangles each.
qxrepair::_s_mesh_data makeTorus(int rings, int sides) {
    qxrepair::_s_mesh_data mesh;
    mesh.vertices.reserve(size_t(rings) * sides * 3);
    for (int i = 0; i < rings; ++i) {
        const float u = 6.2831853f * float(i) / float(rings);
        for (int j = 0; j < sides; ++j) {
            const float v = 6.2831853f * float(j) / float(sides);
            mesh.vertices.push_back((100.0f + 30.0f * std::cos(v)) * std::cos(u));
            mesh.vertices.push_back((100.0f + 30.0f * std::cos(v)) * std::sin(u));
            mesh.vertices.push_back(30.0f * std::sin(v));
        }
    }
    auto at = [&](int i, int j) { return uint32_t((i % rings) * sides + (j % sides)); };
    mesh.indices.reserve(size_t(rings) * sides * 6);
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    return mesh;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes
}

void BM_RepairTopology1M(benchmark::State& state) {
    const qxrepair::_s_mesh_data mesh = makeTorus(1000, 500); // 1,000,000 faces
    // The init lines go to stdout; keep them out of the benchmark's table.
    std::fflush(stdout);
    const int savedStdout = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (savedStdout >= 0 && devNull >= 0)
        dup2(devNull, STDOUT_FILENO);
    size_t edges = 0;
    for (auto _ : state) {
        qxrepair::ModelRepairData data(mesh);
        edges = data.edges.size();
        benchmark::DoNotOptimize(edges);
    }
    std::fflush(stdout);
    if (savedStdout >= 0 && devNull >= 0)
        dup2(savedStdout, STDOUT_FILENO);
    if (devNull >= 0)
        close(devNull);
    if (savedStdout >= 0)
        close(savedStdout);
    state.counters["faces"] = double(mesh.indices.size() / 3);
    state.counters["edges"] = double(edges);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RepairTopology1M)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
