// Automatic arrangement of many models of mixed sizes on the plate, the
// placement of one more copy beside them and of as many new models in the
// room they leave, for 50, 200 and 800 models.
// Run on an optimised build: build/<dir>-rel/bench/AutoLayoutBench

#include "graph/src/MeshModel.h"
#include "graph/src/ModelLayout.h"
#include "qxmesh/src/Simple3DObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Models from 4 to 60 mm a side, a few tall ones, scattered as loaded.
std::vector<std::shared_ptr<graph::Model>> mixedModels(int count) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> side(4.0f, 60.0f);
    std::uniform_real_distribution<float> height(2.0f, 40.0f);
    std::uniform_real_distribution<float> place(-100.0f, 100.0f);
    const auto cube = qxmesh::Simple3DObject::makeCube(1.0f);
    std::vector<std::shared_ptr<graph::Model>> models;
    models.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const qxmesh::Vector3 min(place(random), place(random), 0.0f);
        const float h = (i % 10 == 0) ? 3.0f * height(random) : height(random);
        // One shared cube mesh, sized and placed by each model's initial matrix.
        qxmesh::Matrix4 placement = qxmesh::Matrix4::identity;
        placement[0][0] = side(random);
        placement[1][1] = side(random);
        placement[2][2] = h;
        placement[0][3] = min.x;
        placement[1][3] = min.y;
        auto model = std::make_shared<graph::MeshModel>(cube);
        model->setInitMatrix(placement);
        models.push_back(std::move(model));
    }
    return models;
}

void runLayout(benchmark::State& state, graph::LayoutType type) {
    const auto models = mixedModels(int(state.range(0)));
    const graph::ModelLayout layout(220.0f, 220.0f, 0.0f, 0.0f);
    std::vector<qxmesh::Vector3> offsets;
    for (auto _ : state) {
        layout.makeLayout(offsets, models, type, 5.0f);
        benchmark::DoNotOptimize(offsets.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_DefaultLayout(benchmark::State& state) {
    runLayout(state, graph::LT_DEFAULT);
}
BENCHMARK(BM_DefaultLayout)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_HighCenterLayout(benchmark::State& state) {
    runLayout(state, graph::LT_HIGH_CENTER);
}
BENCHMARK(BM_HighCenterLayout)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// `count` mixed models where the default layout puts them.
std::vector<std::shared_ptr<graph::Model>> arrangedModels(const graph::ModelLayout& layout,
                                                          int count) {
    auto models = mixedModels(count);
    std::vector<qxmesh::Vector3> offsets;
    layout.makeLayout(offsets, models, graph::LT_DEFAULT, 5.0f);
    for (size_t i = 0; i < models.size(); ++i) {
        models[i]->translate(offsets[i], true);
    }
    return models;
}

// One copy placed beside n models already arranged: the step a duplicate
// repeats for every set of copies.
void BM_PlaceCopy(benchmark::State& state) {
    const graph::ModelLayout layout(220.0f, 220.0f, 0.0f, 0.0f);
    const auto models = arrangedModels(layout, int(state.range(0)));
    const std::vector<std::shared_ptr<graph::Model>> moving{models.front()};
    qxmesh::Vector3 offset;
    for (auto _ : state) {
        layout.getOptimalPos(offset, models, moving, 3.0f);
        benchmark::DoNotOptimize(offset);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlaceCopy)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond)->Complexity();

// The models of a load placed one by one in the room n arranged models
// leave on the plate: the step a load of many parts takes when its group
// finds no room as a whole.
void BM_PlaceLoad(benchmark::State& state) {
    const graph::ModelLayout layout(220.0f, 220.0f, 0.0f, 0.0f);
    const auto fixed = arrangedModels(layout, int(state.range(0)));
    const auto moving = mixedModels(int(state.range(0)));
    std::vector<qxmesh::Vector3> offsets;
    std::vector<bool> placed;
    for (auto _ : state) {
        layout.getFreePlatePositions(offsets, placed, fixed, moving, 3.0f);
        benchmark::DoNotOptimize(offsets.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlaceLoad)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
