// The automatic repair of a generated torus of about 1,000,000 faces with
// 1,000 holes and a few hundred over-shared edges. The argument scales the hole
// boundaries: 0 no holes (the rest of the repair alone), 1 holes of 20-200
// boundary edges, 2 the same holes with twice the boundary length each.
// Reports the time per repair and the process's peak resident size.
#include "bench/BenchSupport.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const int kRings = 1000; // around the big circle
const int kSides = 500;  // around the tube

struct Generated {
    qxrepair::_s_mesh_data mesh;
    long long boundaryEdges = 0;
    int holes = 0;
    int badEdges = 0;
};

// A torus of quads split into two triangles each, with rectangular holes and
// lone fins on a few hundred intact edges.
Generated generate(int boundaryScale) {
    Generated g;
    // Holes first, as rectangles of quads in rings [0, kRings): 1 to 3 quads
    // across and as long as the wanted boundary needs, packed in columns.
    struct Rect {
        int ring, side, along, across;
    };
    std::vector<Rect> rects;
    long long removedQuads = 0;
    std::mt19937 rng(12345);
    if (boundaryScale > 0) {
        const int columnWidth = 4; // up to 3 quads across plus a gap
        int column = 0;
        int ring = 0;
        for (int h = 0; h < 1000; ++h) {
            const int boundary = std::uniform_int_distribution<int>(20, 200)(rng) * boundaryScale;
            const int across = std::uniform_int_distribution<int>(1, 3)(rng);
            const int along = boundary / 2 - across; // boundary = 2 (along + across)
            if (ring + along + 1 > kRings) {
                ++column;
                ring = 0;
            }
            if ((column + 1) * columnWidth > kSides - 8)
                break;
            rects.push_back({ring, column * columnWidth, along, across});
            removedQuads += (long long)along * across;
            g.boundaryEdges += 2 * (along + across);
            ++g.holes;
            ring += along + 1;
        }
    }
    // Extra rings without holes make up for the faces the holes take, so
    // every variant hands about a million faces to the repair.
    const int rings = kRings + int((removedQuads + kSides - 1) / kSides);

    qxrepair::_s_mesh_data& mesh = g.mesh;
    mesh.vertices.reserve(size_t(rings) * kSides * 3 + 3000);
    bench::appendTorusVertices(mesh.vertices, rings, kSides);
    auto at = [rings](int i, int j) {
        return uint32_t(((i + rings) % rings) * kSides + ((j + kSides) % kSides));
    };
    std::vector<uint8_t> removed(size_t(rings) * kSides, 0); // per quad
    for (const Rect& r : rects)
        for (int i = r.ring; i < r.ring + r.along; ++i)
            for (int j = r.side; j < r.side + r.across; ++j)
                removed[size_t(i) * kSides + size_t(j)] = 1;

    mesh.indices.reserve(size_t(rings) * kSides * 6 + 3000);
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < kSides; ++j) {
            if (removed[size_t(i) * kSides + size_t(j)])
                continue;
            const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }

    // Lone fins on ring edges of the last sides, which the holes never reach:
    // one fin makes an edge of three faces, two make one of four.
    for (int k = 0; k < 300; ++k) {
        const int i = std::uniform_int_distribution<int>(0, rings - 1)(rng);
        const int j = kSides - 1 - (k % 3) * 2;
        const uint32_t a = at(i, j), b = at(i + 1, j);
        const int fins = k < 100 ? 2 : 1;
        for (int f = 0; f < fins; ++f) {
            const uint32_t apex = uint32_t(mesh.vertices.size() / 3);
            for (uint32_t axis = 0; axis < 3; ++axis)
                mesh.vertices.push_back(
                    0.5f * (mesh.vertices[3 * a + axis] + mesh.vertices[3 * b + axis]) +
                    (axis == 2 ? 1.0f + float(f) : 0.0f));
            mesh.indices.insert(mesh.indices.end(), {a, b, apex});
        }
        ++g.badEdges;
    }
    mesh.normals.assign(mesh.indices.size(), 0.0f);
    return g;
}

using bench::peakMegabytes;
using bench::QuietStdout;

void BM_RepairAuto1M(benchmark::State& state) {
    const Generated g = generate(int(state.range(0)));
    size_t facesOut = 0;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            qxrepair::RepairModel model(g.mesh);
            qxrepair::_s_mesh_data out;
            model.repairAuto(out, nullptr, nullptr);
            facesOut = out.indices.size() / 3;
            benchmark::DoNotOptimize(facesOut);
        }
    }
    state.counters["faces_in"] = double(g.mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
    state.counters["holes"] = g.holes;
    state.counters["boundary_edges"] = double(g.boundaryEdges);
    state.counters["bad_edges"] = g.badEdges;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RepairAuto1M)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
