// Tree and line supports end to end through the generator's entry, on the
// benchmark torus standing on edge and on a 60 mm disc on a stem (about
// 200,000 faces each), with the application's default settings: tree post
// 3.0 mm, base 6.0 mm, 4 tip layers, 30 base layers; line column 1.5 mm,
// station space 0.2 mm; overhang angle 55 degrees. Each stage is timed from
// the pipeline's own progress marks (slice, support areas or points, filter,
// planning, structures). Goals on one core of an optimised build: a tree
// generation under 10 s, a line generation under 5 s, and a second tree
// generation with another post size (slices kept) at least 30 % faster than
// the first.
// Pillars on the torus and the disc with the same defaults (post 2.0 mm), with and
// without cross links; the tip-normal stage (40 % mark) is reported on its
// own. Goal: under 10 s.
// A small model among large ones costs what it and what lies under it cost:
// tree supports for the disc with a plate-sized ring (230 mm across, about
// 400,000 faces) lying round it, or standing on the ring, and with it alone.
// Goal: "ratio", the time among the others over the time alone, at most 1.5.
// Run: build/release/bench/SupportBench

#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"
#include "support/tests/SupportModels.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

typedef std::chrono::steady_clock Clock;

const support::ModelInfo& torus() {
    static const support::ModelInfo models = supportmodels::standingTorus();
    return models;
}

const support::ModelInfo& disc() {
    static const support::ModelInfo models = supportmodels::discOnStem();
    return models;
}

support::SupportParam treeParam(float postSize = 3.0f) {
    support::SupportParam param;
    param.type = support::ST_TREE;
    param.overhangAngle = 55.0f;
    param.postSize = postSize;
    param.baseSize = 6.0f;
    param.tipLayers = std::max(3, int(1.5f * postSize));
    param.baseLayers = int(6.0f / 0.2f + 0.5f);
    return param;
}

support::SupportParam lineParam() {
    support::SupportParam param;
    param.type = support::ST_LINE;
    param.overhangAngle = 55.0f;
    param.postSize = 1.5f;
    param.spacing = 0.2f;
    return param;
}

// The time at which each progress mark was first reached.
struct StageClock {
    Clock::time_point start = Clock::now();
    std::map<int, double> reached;
    static void mark(int percent, void* user) {
        auto* self = static_cast<StageClock*>(user);
        if (!self->reached.count(percent))
            self->reached[percent] =
                std::chrono::duration<double>(Clock::now() - self->start).count();
    }
    double at(int percent) const {
        auto it = reached.find(percent);
        return it == reached.end() ? 0.0 : it->second;
    }
};

struct Stage {
    const char* name;
    int from, to;
};

size_t countStructures(const std::vector<support::SupportStructurePtr>& list) {
    size_t n = list.size();
    for (const auto& s : list)
        n += countStructures(s->children);
    return n;
}

void runPipeline(benchmark::State& state, const support::ModelInfo& models,
                 const support::SupportParam& param, const std::vector<Stage>& stages) {
    std::map<std::string, double> totals;
    size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        support::SupportGenerator().clearCachedData();
        state.ResumeTiming();
        StageClock clock;
        std::vector<std::vector<support::SupportStructurePtr>> out;
        support::SupportGenerator().generateSupport(out, {0}, models, param, StageClock::mark,
                                                    &clock);
        for (const Stage& s : stages)
            totals[s.name] += clock.at(s.to) - clock.at(s.from);
        made = out.empty() ? 0 : countStructures(out[0]);
    }
    for (const auto& t : totals)
        state.counters[t.first + "_s"] = t.second / double(state.iterations());
    state.counters["structures"] = double(made);
}

const std::vector<Stage> kTreeStages = {
    {"slice", 0, 10}, {"points", 10, 20}, {"plan", 22, 95}, {"structures", 95, 100}};
const std::vector<Stage> kPillarStages = {{"slice", 0, 15},
                                          {"points", 15, 30},
                                          {"tipNormals", 32, 40},
                                          {"posts", 40, 87},
                                          {"linksAndStructures", 87, 100}};
const std::vector<Stage> kLineStages = {
    {"slice", 0, 25}, {"areas", 25, 60}, {"lines", 62, 95}, {"structures", 95, 100}};

void BM_TreeTorus(benchmark::State& state) {
    runPipeline(state, torus(), treeParam(), kTreeStages);
}
BENCHMARK(BM_TreeTorus)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TreeDisc(benchmark::State& state) {
    runPipeline(state, disc(), treeParam(), kTreeStages);
}
BENCHMARK(BM_TreeDisc)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LineTorus(benchmark::State& state) {
    runPipeline(state, torus(), lineParam(), kLineStages);
}
BENCHMARK(BM_LineTorus)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LineDisc(benchmark::State& state) {
    runPipeline(state, disc(), lineParam(), kLineStages);
}
BENCHMARK(BM_LineDisc)->Unit(benchmark::kMillisecond)->Iterations(2);

support::SupportParam pillarParam(bool links) {
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.overhangAngle = 55.0f;
    param.linkPillars = links;
    return param;
}

void BM_PillarTorus(benchmark::State& state) {
    runPipeline(state, torus(), pillarParam(false), kPillarStages);
}
BENCHMARK(BM_PillarTorus)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PillarTorusLinked(benchmark::State& state) {
    runPipeline(state, torus(), pillarParam(true), kPillarStages);
}
BENCHMARK(BM_PillarTorusLinked)->Unit(benchmark::kMillisecond)->Iterations(2);

// Under the disc the pillars are tall and stand on the plate: links stay.
void BM_PillarDisc(benchmark::State& state) {
    runPipeline(state, disc(), pillarParam(false), kPillarStages);
}
BENCHMARK(BM_PillarDisc)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PillarDiscLinked(benchmark::State& state) {
    runPipeline(state, disc(), pillarParam(true), kPillarStages);
}
BENCHMARK(BM_PillarDiscLinked)->Unit(benchmark::kMillisecond)->Iterations(2);

// A ring 230 mm across lying on the plate round the origin, its tube 30 mm
// thick: 800 x 250 quads, its whole underside overhanging.
const support::MeshInfo& plateSizedRing() {
    static const support::MeshInfo ring = [] {
        std::vector<supportmodels::ProfilePoint> circle;
        for (int k = 0; k < 250; ++k) {
            const float a = 2.0f * supportmodels::kPi * float(k) / 250.0f;
            circle.push_back({100.0f + 15.0f * std::cos(a), 15.0f + 15.0f * std::sin(a)});
        }
        return supportmodels::place(
            supportmodels::sweep("ring", circle, 800, 2.0f * supportmodels::kPi),
            qxmesh::Matrix4::identity);
    }();
    return ring;
}

// The disc's tree supports alone and among the models of `plate` (the disc
// is model `index` there). Both runs start from an empty cache; the time is
// that among the others.
void runAloneAndAmong(benchmark::State& state, const support::MeshInfo& disc,
                      const support::ModelInfo& plate, int32_t index) {
    support::ModelInfo alone;
    alone.meshes = {disc};
    alone.box = disc.box;
    double aloneTime = 0, amongTime = 0;
    size_t aloneMade = 0, amongMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        support::SupportGenerator().clearCachedData();
        std::vector<std::vector<support::SupportStructurePtr>> out;
        auto t0 = Clock::now();
        support::SupportGenerator().generateSupport(out, {0}, alone, treeParam(), nullptr, nullptr);
        aloneTime += std::chrono::duration<double>(Clock::now() - t0).count();
        aloneMade = out.empty() ? 0 : countStructures(out[0]);
        support::SupportGenerator().clearCachedData();
        out.clear();
        state.ResumeTiming();
        t0 = Clock::now();
        support::SupportGenerator().generateSupport(out, {index}, plate, treeParam(), nullptr,
                                                    nullptr);
        amongTime += std::chrono::duration<double>(Clock::now() - t0).count();
        amongMade = out.empty() ? 0 : countStructures(out[0]);
    }
    state.counters["alone_s"] = aloneTime / double(state.iterations());
    state.counters["among_s"] = amongTime / double(state.iterations());
    state.counters["ratio"] = amongTime / aloneTime;
    state.counters["structures_alone"] = double(aloneMade);
    state.counters["structures_among"] = double(amongMade);
}

support::ModelInfo plateOf(const std::vector<support::MeshInfo>& meshes) {
    support::ModelInfo plate;
    plate.meshes = meshes;
    plate.box = qxmesh::AABB::invalid;
    for (const support::MeshInfo& m : meshes)
        plate.box.merge(m.box);
    return plate;
}

// The disc in the middle of the ring, out of reach of its faces.
void BM_TreeDiscBesidePlateSized(benchmark::State& state) {
    const support::MeshInfo& small = disc().meshes[0];
    runAloneAndAmong(state, small, plateOf({plateSizedRing(), small}), 1);
}
BENCHMARK(BM_TreeDiscBesidePlateSized)->Unit(benchmark::kMillisecond)->Iterations(2);

// The disc's stem standing on the ring's tube: its supports end on the ring,
// of which only the part within their reach is sliced.
void BM_TreeDiscOnPlateSized(benchmark::State& state) {
    const support::MeshInfo raised = supportmodels::place(
        disc().meshes[0].mesh, qxmesh::Matrix4::translation(qxmesh::Vector3(100, 0, 30)));
    runAloneAndAmong(state, raised, plateOf({plateSizedRing(), raised}), 1);
}
BENCHMARK(BM_TreeDiscOnPlateSized)->Unit(benchmark::kMillisecond)->Iterations(2);

// A first tree generation from an empty cache, then one with another post
// size: the slices are kept, only the outlines for the new clearance are
// prepared again. The time is that of the second; "speedup" is 1 - second /
// first (goal: at least 0.30).
void BM_TreeTorusSecondPostSize(benchmark::State& state) {
    double first = 0, second = 0;
    for (auto _ : state) {
        state.PauseTiming();
        support::SupportGenerator().clearCachedData();
        std::vector<std::vector<support::SupportStructurePtr>> out;
        auto t0 = Clock::now();
        support::SupportGenerator().generateSupport(out, {0}, torus(), treeParam(3.0f), nullptr,
                                                    nullptr);
        first += std::chrono::duration<double>(Clock::now() - t0).count();
        const uint64_t sliced =
            support::Singleton<support::ModelSliceData>::instance().sliceCount();
        out.clear();
        state.ResumeTiming();
        t0 = Clock::now();
        support::SupportGenerator().generateSupport(out, {0}, torus(), treeParam(2.0f), nullptr,
                                                    nullptr);
        second += std::chrono::duration<double>(Clock::now() - t0).count();
        if (support::Singleton<support::ModelSliceData>::instance().sliceCount() != sliced)
            state.SkipWithError("the second generation sliced again");
    }
    state.counters["first_s"] = first / double(state.iterations());
    state.counters["second_s"] = second / double(state.iterations());
    state.counters["speedup"] = 1.0 - second / first;
}
BENCHMARK(BM_TreeTorusSecondPostSize)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
