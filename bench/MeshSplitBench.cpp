// Shell split, face adjacency and lay-flat search on generated meshes of realistic
// size, and the edit manager's split into models. Run on an optimised build:
// build/<dir>-rel/bench/MeshSplitBench

#include "graph/src/EditManagerImpl.h"
#include "graph/src/MeshModel.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLevel.h"
#include "qxmesh/src/MeshSplit.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/Simple3DObject.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qxmesh;

namespace {

// A scan full of islands: n separate triangles, each its own shell.
std::shared_ptr<Mesh> looseTriangles(int n) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(3 * size_t(n));
    mesh->indices.reserve(3 * size_t(n));
    for (int i = 0; i < n; ++i) {
        const float x = float(i % 1000), y = float(i / 1000);
        const uint32_t b = uint32_t(mesh->vertices.size());
        mesh->vertices.emplace_back(x, y, 0.0f);
        mesh->vertices.emplace_back(x + 0.5f, y, 0.0f);
        mesh->vertices.emplace_back(x, y + 0.5f, 0.0f);
        mesh->indices.insert(mesh->indices.end(), {b, b + 1, b + 2});
        mesh->normals.emplace_back(0.0f, 0.0f, 1.0f);
    }
    return mesh;
}

// About a million faces in one closed shell.
std::shared_ptr<Mesh> bigSphere() {
    return Simple3DObject::makeSphere(50.0f, 1000, 501);
}

void BM_SplitLooseTriangles(benchmark::State& state) {
    const auto mesh = looseTriangles(int(state.range(0)));
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(*mesh);
    for (auto _ : state) {
        auto parts = MeshSplit::splitMeshByShell(*mesh, adjacency);
        benchmark::DoNotOptimize(parts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitLooseTriangles)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AdjacencyAndSplitLooseTriangles(benchmark::State& state) {
    const auto mesh = looseTriangles(int(state.range(0)));
    for (auto _ : state) {
        auto parts = MeshSplit::splitMeshByShell(*mesh, MeshTriAdjacency::getTriAdjacencys(*mesh));
        benchmark::DoNotOptimize(parts.data());
    }
}
BENCHMARK(BM_AdjacencyAndSplitLooseTriangles)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AdjacencyMillionFaces(benchmark::State& state) {
    const auto mesh = bigSphere();
    for (auto _ : state) {
        TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(*mesh);
        benchmark::DoNotOptimize(adjacency.data());
    }
    state.counters["faces"] = double(mesh->faceCount());
}
BENCHMARK(BM_AdjacencyMillionFaces)->Unit(benchmark::kMillisecond);

void BM_ShellsMillionFaces(benchmark::State& state) {
    const auto mesh = bigSphere();
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(*mesh);
    for (auto _ : state) {
        auto shells = MeshSplit::splitTriIndices(*mesh, adjacency);
        benchmark::DoNotOptimize(shells.data());
    }
}
BENCHMARK(BM_ShellsMillionFaces)->Unit(benchmark::kMillisecond);

void BM_LevelPlaneMillionFaces(benchmark::State& state) {
    const auto mesh = bigSphere();
    const TriAdjacency adjacency = MeshTriAdjacency::getTriAdjacencys(*mesh);
    for (auto _ : state) {
        Plane plane;
        benchmark::DoNotOptimize(MeshLevel::getLevelPlane(*mesh, adjacency, plane));
    }
}
BENCHMARK(BM_LevelPlaneMillionFaces)->Unit(benchmark::kMillisecond);

// A thousand separate spheres of about a thousand faces each, in one mesh.
std::shared_ptr<Mesh> thousandSpheres() {
    const auto sphere = Simple3DObject::makeSphere(2.0f, 25, 21);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(sphere->vertices.size() * 1000);
    mesh->indices.reserve(sphere->indices.size() * 1000);
    for (int i = 0; i < 1000; ++i) {
        const Vector3 offset(float(i % 40) * 5.0f, float(i / 40) * 5.0f, 0.0f);
        const uint32_t base = uint32_t(mesh->vertices.size());
        for (const Vector3& v : sphere->vertices) {
            mesh->vertices.push_back(v + offset);
        }
        for (uint32_t index : sphere->indices) {
            mesh->indices.push_back(base + index);
        }
    }
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// The split as the task thread runs it: adjacency, shells and one model per
// shell. There is no GL context here, so the models' display lists are not
// built; their failure notes are kept off the output.
void BM_SplitModelsThousandShells(benchmark::State& state) {
    const auto source = std::make_shared<graph::MeshModel>(thousandSpheres());
    source->setName("spheres.stl");
    graph::EditManagerImpl edit;
    setLogSink([](LogLevel, const char*, void*) {}, nullptr);
    for (auto _ : state) {
        std::vector<std::shared_ptr<graph::Model>> results;
        std::vector<std::shared_ptr<graph::Model>> sources{source};
        edit.splitModels(results, sources, nullptr, nullptr);
        benchmark::DoNotOptimize(results.data());
        if (results.size() != 1000) {
            state.SkipWithError("not a thousand shells");
            break;
        }
    }
    setLogSink(nullptr, nullptr);
    state.counters["faces"] = double(source->mesh()->faceCount());
}
BENCHMARK(BM_SplitModelsThousandShells)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
