// Loads a generated binary STL of 2 million facets and reports facets per
// second and the process's peak memory. Run on an optimised build:
//   build/<dir>/bench/StlLoadBench

#include "bench/BenchSupport.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kRings = 1000;
const int kSegments = 1000; // 2 * 1000 * 1000 facets

// Writes a closed surface of 2 * kRings * kSegments facets, row by row as a
// mesh exporter would, without holding the mesh in memory.
template <typename Point>
std::string writeStl(const char* name, Point point) {
    const std::string path =
        "/tmp/qxmesh-bench-" + std::to_string(::getpid()) + "-" + name + ".stl";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    char header[80] = "generated";
    out.write(header, 80);
    const uint32_t count = 2u * kRings * kSegments;
    out.write(reinterpret_cast<const char*>(&count), 4);
    std::vector<char> row;
    for (int i = 0; i < kRings; ++i) {
        row.clear();
        for (int j = 0; j < kSegments; ++j) {
            const qxmesh::Vector3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1),
                                  d = point(i, j + 1);
            const qxmesh::Vector3 facets[2][4] = {{{0, 0, 0}, a, b, c}, {{0, 0, 0}, a, c, d}};
            for (const auto& f : facets) {
                const char* p = reinterpret_cast<const char*>(f);
                row.insert(row.end(), p, p + 48);
                row.push_back(0);
                row.push_back(0);
            }
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    return path;
}

qxmesh::Vector3 torus(int i, int j) {
    const double u = 2.0 * M_PI * (i % kRings) / kRings;
    const double v = 2.0 * M_PI * (j % kSegments) / kSegments;
    const double r = 50.0 + 20.0 * std::cos(v);
    return {float(r * std::cos(u)), float(r * std::sin(u)), float(20.0 * std::sin(v))};
}

// A flat grid: the case where a hash of x + y + z puts whole diagonals into
// one bucket.
qxmesh::Vector3 flatGrid(int i, int j) {
    return {float(i) * 0.1f, float(j) * 0.1f, 0.0f};
}

void loadStl(benchmark::State& state, const std::string& path) {
    size_t facets = 0;
    {
        bench::QuietStdout quiet; // the reader's count lines would flood the report
        for (auto _ : state) {
            qxmesh::Mesh mesh;
            qxmesh::STLParser parser;
            if (parser.loadMesh(mesh, path, nullptr) != 0) {
                state.SkipWithError("load failed");
                break;
            }
            facets = mesh.faceCount();
            benchmark::DoNotOptimize(mesh.vertices.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * facets));
    state.counters["facets/s"] = benchmark::Counter(static_cast<double>(facets),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MiB"] = bench::peakMegabytes();
}

void BM_LoadBinaryStlTorus(benchmark::State& state) {
    static const std::string path = writeStl("torus", torus);
    loadStl(state, path);
}

void BM_LoadBinaryStlFlatGrid(benchmark::State& state) {
    static const std::string path = writeStl("grid", flatGrid);
    loadStl(state, path);
}

} // namespace

BENCHMARK(BM_LoadBinaryStlTorus)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadBinaryStlFlatGrid)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* name : {"torus", "grid"})
        std::remove(
            ("/tmp/qxmesh-bench-" + std::to_string(::getpid()) + "-" + name + ".stl").c_str());
    return 0;
}
