// Slicing for supports: a closed torus of 200,000 faces, 100 mm across and
// 30 mm thick, standing on edge (500 layers of 0.2 mm), sliced into the slice
// cache from empty, and the same request again (a cache hit). Goals on one
// core of an optimised build: under 1 s and under 10 ms.
// Then the support areas of its slices (makeArea) and the areas with the
// support points (makeLayout), each stage on its own; goal: both together
// under 3 s.
// Run: build/release/bench/SupportSliceBench

#include "bench/GeneratedMeshes.h"
#include "qxmesh/src/Mesh.h"
#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportLayout.h"
#include "support/src/SupportParam.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 400 x 250 quads of two faces: 200,000 faces.
support::ModelInfo standingTorus() {
    const bench::FlatMesh flat = bench::makeClosedTorus(400, 250, 35.0f, 15.0f);
    auto mesh = std::make_shared<qxmesh::Mesh>("torus");
    mesh->vertices.reserve(flat.vertices.size() / 3);
    for (size_t i = 0; i + 2 < flat.vertices.size(); i += 3)
        mesh->vertices.emplace_back(flat.vertices[i], flat.vertices[i + 1], flat.vertices[i + 2]);
    mesh->indices = flat.indices;
    mesh->updateBoundingBox();
    support::MeshInfo record;
    record.mesh = mesh;
    // A quarter turn about x stands the ring up; its lowest point touches the plate.
    record.matrix = qxmesh::Matrix4(1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 50, 0, 0, 0, 1);
    record.box = qxmesh::AABB::invalid;
    for (const auto& v : mesh->vertices)
        record.box.merge(record.matrix * v);
    support::ModelInfo models;
    models.meshes.push_back(record);
    models.box = record.box;
    return models;
}

const support::ModelInfo& torus() {
    static const support::ModelInfo models = standingTorus();
    return models;
}

support::ModelSliceData& cache() {
    return support::Singleton<support::ModelSliceData>::instance();
}

void BM_SliceTorusFromEmpty(benchmark::State& state) {
    const support::SupportParam param;
    for (auto _ : state) {
        state.PauseTiming();
        support::SupportGenerator().clearCachedData();
        state.ResumeTiming();
        cache().sliceModel(torus(), param, nullptr, nullptr, 0, 100);
        benchmark::DoNotOptimize(cache().sliceData.layers.data());
    }
    state.counters["layers"] = double(cache().sliceData.layers.size());
    state.counters["faces"] = double(torus().meshes[0].mesh->faceCount());
}
BENCHMARK(BM_SliceTorusFromEmpty)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SliceTorusCacheHit(benchmark::State& state) {
    const support::SupportParam param;
    support::SupportGenerator().clearCachedData();
    cache().sliceModel(torus(), param, nullptr, nullptr, 0, 100);
    const uint64_t sliced = cache().sliceCount();
    for (auto _ : state) {
        cache().sliceModel(torus(), param, nullptr, nullptr, 0, 100);
        benchmark::DoNotOptimize(cache().sliceData.layers.data());
    }
    if (cache().sliceCount() != sliced)
        state.SkipWithError("the second request sliced again");
}
BENCHMARK(BM_SliceTorusCacheHit)->Unit(benchmark::kMicrosecond);

const support::SliceData& torusSlices() {
    static const support::SliceData slices = [] {
        support::SupportGenerator().clearCachedData();
        cache().sliceModel(torus(), support::SupportParam(), nullptr, nullptr, 0, 100);
        return cache().sliceData;
    }();
    return slices;
}

void BM_TorusSupportAreas(benchmark::State& state) {
    const support::SupportParam param;
    size_t parts = 0;
    for (auto _ : state) {
        support::SupportLayout::SupportArea area;
        support::SupportLayout().makeArea(torusSlices(), param, area);
        parts = 0;
        for (const auto& layer : area.layers)
            for (const auto& model : layer)
                for (const auto& part : model.parts)
                    parts += !part.area.empty();
        benchmark::DoNotOptimize(area.layers.data());
    }
    state.counters["overhangParts"] = double(parts);
}
BENCHMARK(BM_TorusSupportAreas)->Unit(benchmark::kMillisecond);

void BM_TorusSupportAreasAndPoints(benchmark::State& state) {
    const support::SupportParam param;
    const std::vector<qxmesh::AABB> boxes{torus().meshes[0].box};
    size_t points = 0;
    for (auto _ : state) {
        std::vector<support::SupportPath> paths;
        support::SupportLayout().makeLayout(torusSlices(), param, boxes, paths);
        points = paths.size();
        benchmark::DoNotOptimize(paths.data());
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_TorusSupportAreasAndPoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
