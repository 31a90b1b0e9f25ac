/*
 * Turns a job, the engine's settings and the converted models into a plan of meshes for the
 * slicing engine, and then into the settings the G-code rewriting applies to the engine's output.
 * makePlan picks the used extruders, the adhesion, the raft and the layer bands. It then groups
 * the models by sequence number and gives each group its model and support meshes, box meshes for
 * changed infill, slabs for small-island density and the wall, and, in some one-extruder jobs,
 * prime towers. Region meshes are written under workDir and moved by plan.shift, which puts the
 * platform centre at the origin; makeRewriteSettings adds that shift back in its offset.
 * makeRewriteSettings reads the plan's adhesion, bands, warnings and mesh paths, so it runs after
 * makePlan.
 */
#include "engine/program/src/SlicePlan.h"

#include "engine/program/src/ExtraRegions.h"
#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/SliceJob.h"
#include "engine/qxslicer/src/ConfigWords.h"
#include "engine/qxslicer/src/PrintReach.h"
#include "engine/qxslicer/src/SlicerConfig.h"
#include "qxmesh/src/Simple3DObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace qxslicer {

namespace {

// Words of the settings that pick a mode.
constexpr int kStopAtCenter = 0;
// Compared with cfg.fan.auxState; any other state gives the rewriting an aux fan speed of -1.
constexpr int kAuxAlwaysOn = 0;
constexpr int kAuxAlwaysOff = 1;
// Compared with cfg.fan.extraState; any other state sets the back fan to 0 when a speed is given.
constexpr int kExtraAlwaysOn = 0;
// Travel lift is left out of the rewrite settings only in this state.
constexpr int kLiftAlwaysOff = 1;
constexpr double kPi = 3.14159265358979323846;
// Density regions reach this far beyond their models, so no wall is cut.
constexpr float kRegionMargin = 1.0f;
// Densities closer than this count as equal, so float noise from the step lists does not split a
// run of layers into separate regions.
constexpr float kSameDensity = 1e-4f;

// "%g" gives the shortest form up to six significant digits: 0.2f prints as "0.2", not as its
// float value 0.200000003, and 15.0f prints as "15".
std::string format(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

// Lowest extruder that prints, or `preferred` when it prints.
int pickExtruder(const SlicePlan& plan, int preferred) {
    // A preferred index outside 0 and 1, or an extruder with no model, falls back to the lowest
    // used one. When neither is used the result is 1; makePlan only calls this after it has made
    // sure there is a model.
    if (preferred >= 0 && preferred < 2 && plan.extruderUsed[preferred]) {
        return preferred;
    }
    return plan.extruderUsed[0] ? 0 : 1;
}

// Maps the settings' surround choice to the plan's adhesion, with a small model base taken into
// account; None and any value not listed give no adhesion.
Adhesion chooseAdhesion(const slicer_config_t& cfg, const std::vector<ConvertedModel>& converted,
                        const SliceJob& job) {
    // The same choice the checks before slicing count on.
    switch (surroundOf(cfg, hasSmallBase(job, cfg, converted))) {
    case Surround::Raft:
        return Adhesion::Raft;
    case Surround::Brim:
        return Adhesion::Brim;
    case Surround::Skirt:
        return Adhesion::Skirt;
    case Surround::None:
        break;
    }
    return Adhesion::None;
}

// Model moves are the walls, skin and infill, as opposed to support, adhesion, tower and other
// moves. Over a raft only these get the raft's above-extrusion ratio on the first layer.
bool isModelMove(MoveKind kind) {
    return kind == MoveKind::OuterWall || kind == MoveKind::InnerWall || kind == MoveKind::Skin ||
           kind == MoveKind::Infill;
}

// Printed layers (raft included) of a group whose models reach up to `top`.
int groupLayers(const slicer_config_t& cfg, int raftLayers, float top) {
    // One first layer, plus enough normal layers to reach top. For example, with a first layer of
    // 0.3, layers of 0.2 and top 1.0: (1.0 - 0.3) / 0.2 = 3.5, which rounds up to 4, so 5 layers.
    // The 1e-4 keeps a top that lies on a layer boundary, such as 1.1 giving 4.0000001, from
    // adding a layer. A top at or below the first layer gives 1.
    int layers = 1;
    if (top > cfg.firstLayerHeight) {
        layers +=
            static_cast<int>(std::ceil((top - cfg.firstLayerHeight) / cfg.layerHeight - 1e-4f));
    }
    return raftLayers + layers;
}

// The infill of one model layer.
struct InfillState {
    // Fraction from 0 to 1.
    float density = 0;
    // Sparse layers printed together; 1 means no combining.
    int combine = 1;
    bool solid = false;

    // Densities compare within kSameDensity; combine and solid must match exactly.
    bool operator==(const InfillState& o) const {
        return std::fabs(density - o.density) < kSameDensity && combine == o.combine &&
               solid == o.solid;
    }
    bool operator!=(const InfillState& o) const { return !(*this == o); }
};

// The infill of each model layer of a group: the settings' density and
// combined layers, changed by the density steps (printed layers counted from
// 1, raft included), forced solid at the strength layers, and not combined
// where a layer's area is below the threshold.
std::vector<InfillState> infillStates(const SliceJob& job, const slicer_config_t& cfg,
                                      const SlicePlan& plan, int firstLayer, int layers,
                                      const std::vector<double>& areas) {
    // The state every layer starts with. Its combine is at least 1, even when the settings hold 0
    // or a negative count.
    InfillState base;
    base.density = cfg.infill.density;
    base.combine = std::max(1, cfg.infill.sparseCombineCnt);
    std::vector<InfillState> states(static_cast<std::size_t>(std::max(0, layers)), base);
    const StepList& steps = job.resetDensities;
    // Index into the sorted step list. It only moves forward, so each step is applied once and its
    // density holds until the next step's layer.
    std::size_t step = 0;
    float density = base.density;
    const int interval = cfg.infill.insideSolidInterval;
    for (int i = 0; i < layers; ++i) {
        InfillState& state = states[static_cast<std::size_t>(i)];
        // Printed layer number from 1: the layers of earlier groups, then the raft, then this
        // layer. For example, with firstLayer 0 and a raft of 5, model layer 0 is printed layer 6.
        const int printed = firstLayer + plan.raftLayers + i + 1;
        while (step < steps.size() && steps[step].first <= printed) {
            // Step values outside 0 to 1 are clamped.
            density = std::clamp(steps[step].second, 0.0f, 1.0f);
            ++step;
        }
        state.density = density;
        // Every interval model layers, insideSolidCnt layers are solid, but never within the first
        // interval. With interval 10 and a count of 2, model layers 10, 11, 20, 21 and so on are
        // solid. A solid layer does not change the running density, so the next layer takes it
        // back.
        if (interval > 0 && i >= interval && i % interval < cfg.infill.insideSolidCnt) {
            state.solid = true;
            state.density = 1.0f;
            state.combine = 1;
        }
        // A layer whose summed model area is known (above zero) and below the threshold is not
        // combined. Layers without an area entry, or with an area of zero, keep their combine.
        if (state.combine > 1 && cfg.infill.minCombineLayerArea > 0 &&
            static_cast<std::size_t>(i) < areas.size() && areas[static_cast<std::size_t>(i)] > 0 &&
            areas[static_cast<std::size_t>(i)] < cfg.infill.minCombineLayerArea) {
            state.combine = 1;
        }
    }
    return states;
}

// Regions of another infill over the models of one group and extruder: one
// mesh of boxes per kind of infill, a box per run of layers.
void addInfillRegions(const std::vector<InfillState>& states, const slicer_config_t& cfg,
                      const SlicePlan& plan, const qxmesh::AABB& box, int extruder,
                      const std::string& workDir, std::vector<PlanMesh>& meshes, int& count) {
    // Layers in this state need no region: the engine already prints them from the settings.
    InfillState base;
    base.density = cfg.infill.density;
    base.combine = std::max(1, cfg.infill.sparseCombineCnt);
    std::vector<std::pair<InfillState, std::vector<qxmesh::AABB>>> kinds;
    const int layers = static_cast<int>(states.size());
    // Walks runs of equal states; i jumps to the start of the next run.
    for (int i = 0; i < layers;) {
        const InfillState& state = states[static_cast<std::size_t>(i)];
        int j = i + 1;
        while (j < layers && states[static_cast<std::size_t>(j)] == state) {
            ++j;
        }
        // The run's bottom is the bottom of its first layer in the plan's bands. Its top is the
        // bottom of the next run, or, for the last run, the box top plus the margin, so the top of
        // the model is covered.
        const float bottom = layerBottom(plan.bands, i);
        const float top = j < layers ? layerBottom(plan.bands, j) : box.max.z + kRegionMargin;
        // Empty runs and runs starting above the models make no box.
        if (state != base && top > bottom && bottom <= box.max.z) {
            // The box covers the models' extent widened by the margin on each side and moved by
            // the plan's shift into the engine's coordinates. Z stays as the bands give it.
            const qxmesh::AABB region(
                qxmesh::Vector3(box.min.x - kRegionMargin + plan.shift[0],
                                box.min.y - kRegionMargin + plan.shift[1], bottom),
                qxmesh::Vector3(box.max.x + kRegionMargin + plan.shift[0],
                                box.max.y + kRegionMargin + plan.shift[1], top));
            // Runs with the same state, for example density steps that return to an earlier value,
            // share one mesh, in the order of their first appearance.
            auto kind = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const auto& k) { return k.first == state; });
            if (kind == kinds.end()) {
                kinds.push_back({state, {}});
                kind = kinds.end() - 1;
            }
            kind->second.push_back(region);
        }
        i = j;
    }
    for (const auto& kind : kinds) {
        PlanMesh mesh;
        mesh.role = PlanMesh::Density;
        mesh.extruder = extruder;
        mesh.density = kind.first.density;
        mesh.combine = kind.first.combine;
        mesh.solid = kind.first.solid;
        // count runs across groups and extruders and numbers every region file of the job, so no
        // file overwrites another.
        mesh.path = workDir + "/density" + std::to_string(count++) + ".stl";
        if (!writeBoxesMesh(mesh.path, kind.second)) {
            throw std::runtime_error("cannot write the engine's model file " + mesh.path);
        }
        meshes.push_back(mesh);
    }
}

// A mesh of slabs from outlines of the plate; false when there is nothing.
bool writeSlabs(const std::string& path, LayerLoops loops, const SlicePlan& plan,
                const slicer_config_t& cfg) {
    // loops is taken by value, so moving it here leaves the caller's outlines in place.
    moveLoops(loops, plan.shift[0], plan.shift[1]);
    // Slabs are stacked from the plate with the settings' heights, one per outline layer.
    LayerHeights heights;
    heights.first = cfg.firstLayerHeight;
    heights.other = cfg.layerHeight;
    heights.count = static_cast<int>(loops.size());
    return writeLayerSlabs(path, loops, heights, 0);
}

// Meshes made from the outlines of a group's models: denser infill in
// small islands, and the wall around the models.
void addOutlineRegions(const SliceJob& job, const slicer_config_t& cfg,
                       const std::vector<ConvertedModel>& converted,
                       const std::vector<std::size_t>& group, const std::string& workDir,
                       SlicePlan& plan, std::vector<PlanMesh>& meshes, int& count) {
    // Outlines of the group's non-support models, one set per extruder.
    LayerLoops outlines[2];
    for (std::size_t i : group) {
        if (!job.models[i].isSupport()) {
            addLoops(outlines[job.models[i].extruder], converted[i].layerLoops);
        }
    }
    // Islands below the area or width thresholds get their own denser infill.
    const auto& small = cfg.infillSmallDensity;
    if (small.enable) {
        for (int e = 0; e < 2; ++e) {
            PlanMesh mesh;
            mesh.role = PlanMesh::Density;
            mesh.extruder = e;
            mesh.density = std::clamp(small.density, 0.0f, 1.0f);
            mesh.combine = 1;
            mesh.order = 2; // over the density of its layers
            // count advances even when writeSlabs finds nothing, so some numbers have no file.
            mesh.path = workDir + "/density" + std::to_string(count++) + ".stl";
            if (writeSlabs(mesh.path,
                           smallIslands(outlines[e], small.areaThreshold, small.widthThreshold),
                           plan, cfg)) {
                meshes.push_back(mesh);
            }
        }
    }
    if (cfg.wall.enable) {
        // The wall surrounds the models of both extruders together.
        LayerLoops all = outlines[0];
        addLoops(all, outlines[1]);
        PlanMesh mesh;
        mesh.role = PlanMesh::Wall;
        // The wall is printed by the extruder that starts the print.
        mesh.extruder = plan.firstExtruder;
        mesh.path = workDir + "/wall" + std::to_string(count++) + ".stl";
        // The wall's width is its shell count, at least 1, times the path width: 2 shells of 0.4
        // give 0.8.
        const double width = std::max(1, cfg.wall.count) * static_cast<double>(cfg.pathWidth);
        if (writeSlabs(mesh.path,
                       ringAround(all, cfg.wall.distance, width, !cfg.wall.excludeInterior), plan,
                       cfg)) {
            meshes.push_back(mesh);
            // The rewriting receives these paths through RewriteSettings::wallMeshes.
            plan.wallMeshes.push_back(mesh.path);
        }
    }
}

// The settings of prime tower `t` (0 or 1).
struct TowerSettings {
    float x = 0, y = 0;  // its centre on the plate
    float outer = 0;     // side
    float inner = 0;     // side of its hollow
    float baseRatio = 1; // the foot's side to the tower's
    int gradient = 5;    // degrees: the foot rises by its overhang times this tangent
};

// Fields ending in 0 belong to tower 0, and those ending in 1 to any other t.
TowerSettings towerSettings(const slicer_config_t& cfg, int t) {
    const auto& p = cfg.primeTower;
    const bool first = t == 0;
    TowerSettings s;
    s.x = first ? p.posX0 : p.posX1;
    s.y = first ? p.posY0 : p.posY1;
    s.outer = first ? p.outerSize0 : p.outerSize1;
    s.inner = first ? p.innerSize0 : p.innerSize1;
    s.baseRatio = first ? p.bottomSizeRatio0 : p.bottomSizeRatio1;
    s.gradient = first ? p.bottomGradient0 : p.bottomGradient1;
    return s;
}

// The prime towers of a job printed with one extruder, as meshes of the job
// on that extruder from the plate up to `top`, shaped as the window draws
// them. No tool change primes on them; each layer starts at the first, so
// the nozzle lays what it oozed on the way there before it prints the models.
void addTowerMeshes(const slicer_config_t& cfg, float top, const std::string& workDir,
                    SlicePlan& plan, std::vector<PlanMesh>& meshes) {
    // A combined tower is only tower 0.
    const int towers = cfg.primeTower.combinedTower ? 1 : 2;
    for (int t = 0; t < towers; ++t) {
        const TowerSettings tower = towerSettings(cfg, t);
        const float wall =
            qxmesh::Simple3DObject::towerWall(tower.outer, (tower.outer - tower.inner) / 2.0f);
        // The foot is never narrower than the tower.
        const float base = tower.outer * std::max(1.0f, tower.baseRatio);
        // The gradient is clamped to 1 through 85 degrees before its tangent is taken: 5 degrees
        // gives a slope of about 0.0875.
        const auto slope =
            static_cast<float>(std::tan(std::clamp(tower.gradient, 1, 85) * kPi / 180.0));
        const float foot = qxmesh::Simple3DObject::towerFootHeight(tower.outer, base, top, slope);
        const float x = tower.x + plan.shift[0];
        const float y = tower.y + plan.shift[1];
        PlanMesh mesh;
        mesh.role = PlanMesh::Tower;
        mesh.extruder = pickExtruder(plan, 0);
        // Shells to fill the wall: a wall of 1.2 with paths of 0.4 gives ceil(3.0 - 0.001) = 3.
        // The small subtraction keeps float noise from adding a shell, and there is always at
        // least 1.
        mesh.shells = std::max(1, static_cast<int>(std::ceil(wall / cfg.pathWidth - 1e-3f)));
        // Tower files are named by tower index, not by the region count, so they cannot collide
        // with the region files.
        mesh.path = workDir + "/tower" + std::to_string(t) + ".stl";
        if (!writeTowerMesh(mesh.path, x, y, tower.outer, base, foot, top, wall)) {
            throw std::runtime_error("cannot write the engine's model file " + mesh.path);
        }
        meshes.push_back(mesh);
        plan.towerMeshes.push_back(mesh.path);
        // Each layer starts at tower 0's centre, in engine coordinates.
        if (t == 0) {
            plan.layerStart[0] = x;
            plan.layerStart[1] = y;
        }
    }
}

} // namespace

// True when any non-support model has a base area below the brim's limit. converted is indexed in
// the same order as job.models.
bool hasSmallBase(const SliceJob& job, const slicer_config_t& cfg,
                  const std::vector<ConvertedModel>& converted) {
    for (std::size_t i = 0; i < converted.size(); ++i) {
        if (!job.models[i].isSupport() &&
            converted[i].baseArea < static_cast<double>(cfg.brim.maxEnableBaseArea)) {
            return true;
        }
    }
    return false;
}

// Flow ratio of each move kind. Support follows the tree or line support settings by the plan's
// support kind, and every other kind uses the base ratio.
float flowOf(const slicer_config_t& cfg, const SlicePlan& plan, MoveKind kind) {
    switch (kind) {
    case MoveKind::Skin:
        return cfg.infill.solidExtrusionRatio;
    case MoveKind::Infill:
        return cfg.infill.sparseExtrusionRatio;
    case MoveKind::Support:
    case MoveKind::SupportInterface:
        return plan.treeSupport ? cfg.extrusionRatio : cfg.lineSupport.extrusionRatio;
    default:
        return cfg.extrusionRatio;
    }
}

// The settings' speed for a ratio: baseSpeed times the ratio, capped by maximum and by the volume
// limit over the path's cross-section, and never below 1. For example, a base of 60 and a ratio of
// 0.5 give 30; with a maximum of 40, a width of 0.4, layers of 0.2 (a section of 0.08) and a
// volume limit of 2, the cap is 25, so the result is 25.
double settingsSpeed(const slicer_config_t& cfg, double ratio, double maximum) {
    const double section = static_cast<double>(cfg.pathWidth) * cfg.layerHeight;
    const double speed = std::min(cfg.baseSpeed * ratio, maximum);
    return std::max(1.0, std::min(speed, cfg.maxVolumeSpeed / section));
}

float engineFirstLayerFlow(const slicer_config_t& cfg, const SlicePlan& plan) {
    // The flow the engine gives its first layer: over a raft, the raft's above ratio; otherwise
    // the settings' first-layer ratio.
    return plan.adhesion == Adhesion::Raft ? cfg.raft.aboveExtrusionRatio : cfg.firstExtrusionRatio;
}

// At least one bottom layer and no negative middle count. The top count is taken as it stands: 1 +
// 2 + 2 gives 5.
int raftLayerCount(const slicer_config_t& cfg) {
    return std::max(1, cfg.raft.bottomLayerCnt) + std::max(0, cfg.raft.middleLayerCnt) +
           cfg.raft.topLayerCnt;
}

int firstLayerTemp(const slicer_config_t& cfg, const SlicePlan& plan, int extruder) {
    // Extruder 1 is the left one; any other index takes the right temperature.
    const int temp = extruder == 1 ? cfg.leftTemp : cfg.rightTemp;
    // The raft's bottom lies on the cold plate: a little hotter holds better.
    return plan.adhesion == Adhesion::Raft ? temp + cfg.raft.bottomTempAdjust : temp;
}

SlicePlan makePlan(const SliceJob& job, const slicer_config_t& cfg,
                   const std::vector<ConvertedModel>& converted, const std::string& workDir) {
    // Warnings keep their order: conversion notes first, then the extruder, height and tower notes
    // added below.
    SlicePlan plan;
    // What the conversion mended comes first, in the models' order.
    for (const ConvertedModel& model : converted) {
        if (!model.warning.empty()) {
            plan.warnings.push_back(model.warning);
            if (model.openEdgesLeft > 0 && cfg.fixOpenPoly.enable) {
                plan.warnings.back() += ", and each layer's outline is closed across its gaps";
            }
        }
    }
    // Adding this shift moves plate coordinates so that the platform centre lands at the origin of
    // the engine's coordinates.
    plan.shift[0] = -cfg.platform.centerX;
    plan.shift[1] = -cfg.platform.centerY;

    bool anyModel = false;
    bool supportOn[2] = {false, false};
    for (const JobModel& model : job.models) {
        // Support models count as using their extruder too.
        plan.extruderUsed[model.extruder] = true;
        anyModel = anyModel || !model.isSupport();
        if (model.isSupport()) {
            supportOn[model.extruder] = true;
            plan.treeSupport = plan.treeSupport || model.kind == JobModel::TreeSupport;
            plan.lineSupport = plan.lineSupport || model.kind == JobModel::LineSupport;
        }
    }
    // Support meshes alone are not sliced.
    if (!anyModel) {
        throw std::runtime_error("the job has no model to slice");
    }
    // One extruder is counted whenever extruder 1 is unused, even if extruder 0 is unused as well.
    plan.extruderCount = plan.extruderUsed[1] ? 2 : 1;
    // Supports go to extruder 0 unless only extruder 1 has them.
    plan.supportExtruder = supportOn[0] || !supportOn[1] ? 0 : 1;
    if (supportOn[0] && supportOn[1]) {
        plan.warnings.push_back("the engine prints all supports with one extruder: the right one");
    }

    plan.adhesion = chooseAdhesion(cfg, converted, job);
    // The raft and brim settings name their extruder; pickExtruder replaces it when that extruder
    // prints nothing.
    const int preferred = plan.adhesion == Adhesion::Raft   ? cfg.raft.extruderId
                          : plan.adhesion == Adhesion::Brim ? cfg.brim.extruderId
                                                            : 0;
    plan.adhesionExtruder = pickExtruder(plan, preferred);
    plan.firstExtruder =
        plan.adhesion == Adhesion::None ? pickExtruder(plan, 0) : plan.adhesionExtruder;
    plan.raftLayers = plan.adhesion == Adhesion::Raft ? raftLayerCount(cfg) : 0;
    plan.wipeLine = cfg.wipeExtrude.enable;
    if (plan.adhesion == Adhesion::Skirt) {
        const int e = plan.adhesionExtruder;
        // The skirt length comes from the first model's value for the adhesion extruder. A
        // negative value means it was not given, and the settings' pre-extrude length is used
        // instead.
        const float given = job.models.front().preExtrudeLen[e];
        plan.skirtLength =
            given >= 0 ? given : (e == 1 ? cfg.preExtrude.length1 : cfg.preExtrude.length0);
    }

    const bool bothExtruders = plan.extruderUsed[0] && plan.extruderUsed[1];
    // Here the prime tower only marks a two-extruder job; towers for one-extruder jobs are added
    // as meshes further down.
    plan.primeTower = cfg.primeTower.enable && bothExtruders;

    // Groups by sequence number, in rising order: one group unless sequential.
    std::map<int, std::vector<std::size_t>> bySequence;
    for (std::size_t i = 0; i < job.models.size(); ++i) {
        bySequence[job.models[i].sequence].push_back(i);
    }
    // The job's top includes support models.
    float jobTop = 0;
    for (const ConvertedModel& model : converted) {
        jobTop = std::max(jobTop, model.box.max.z);
    }
    const bool oneByOne = bySequence.size() > 1;
    // Sequential groups ignore per-layer heights, and the warning names the base height they get.
    if (oneByOne && !job.gradualHeights.empty()) {
        plan.warnings.push_back("per-layer heights apply to models printed all at once: sliced "
                                "model after model with the base layer height of " +
                                format(cfg.layerHeight) + " mm");
    }
    // One set of bands serves every group.
    plan.bands =
        planLayerBands(oneByOne ? StepList() : job.gradualHeights, cfg, plan.raftLayers, jobTop);
    // A model as tall as the machine ends at its height. Over a raft it
    // stands higher than the machine anyway, and models printed one after
    // another stay under the gantry.
    if (!oneByOne && plan.raftLayers == 0) {
        endAtHeight(plan.bands, jobTop, cfg.platform.sizeZ);
    }
    // Counts raft layers once per group, as groupLayers is given the raft count.
    int firstLayer = 0; // printed layers of the groups before
    int regions = 0;
    for (const auto& entry : bySequence) {
        std::vector<PlanMesh> meshes;
        // Invalid boxes, which stay invalid for an extruder with no model, are skipped below by
        // checking min.x against max.x.
        qxmesh::AABB boxes[2] = {qxmesh::AABB::invalid, qxmesh::AABB::invalid};
        float top = 0;
        std::vector<double> areas; // of the group's models at each layer
        for (std::size_t i : entry.second) {
            const JobModel& model = job.models[i];
            PlanMesh mesh;
            mesh.role = model.isSupport() ? PlanMesh::Support : PlanMesh::Model;
            mesh.extruder = model.extruder;
            mesh.path = converted[i].meshPath;
            // Meshes whose conversion left open edges are passed to the engine as open when the
            // settings allow it.
            mesh.keepOpen = cfg.fixOpenPoly.enable && converted[i].openEdgesLeft > 0;
            meshes.push_back(mesh);
            if (!model.isSupport()) {
                boxes[model.extruder].merge(converted[i].box);
                top = std::max(top, converted[i].box.max.z);
                // Layer areas of the group's models are summed by layer index.
                const std::vector<double>& own = converted[i].layerAreas;
                areas.resize(std::max(areas.size(), own.size()), 0.0);
                for (std::size_t k = 0; k < own.size(); ++k) {
                    areas[k] += own[k];
                }
            }
        }
        // Model layers only: the raft is added inside infillStates through the printed layer
        // number.
        const int layers = groupLayers(cfg, 0, top);
        const std::vector<InfillState> states =
            infillStates(job, cfg, plan, firstLayer, layers, areas);
        for (int e = 0; e < 2; ++e) {
            if (boxes[e].min.x <= boxes[e].max.x) {
                addInfillRegions(states, cfg, plan, boxes[e], e, workDir, meshes, regions);
            }
        }
        addOutlineRegions(job, cfg, converted, entry.second, workDir, plan, meshes, regions);
        firstLayer += groupLayers(cfg, plan.raftLayers, top);
        plan.groups.push_back(std::move(meshes));
    }
    // Beside models printed one after another a tower would be printed whole
    // before them, and a spiral cannot rise through a second part: there it
    // is left out, and named as not honoured.
    const bool spiral = cfg.spiralize.vaseMode || cfg.spiralize.spiralizeMode;
    if (cfg.primeTower.enable && !bothExtruders && !oneByOne && !spiral) {
        // The towers join the first group, reach the job's full height and use its first used
        // extruder.
        addTowerMeshes(cfg, jobTop, workDir, plan, plan.groups.front());
    }
    return plan;
}

namespace {

// The job's layer height above its first layer: the one all its bands
// have, or "varies" (per-layer heights, a last layer thinned to end at the
// machine's height).
std::string layerHeightWord(const slicer_config_t& cfg, const SlicePlan& plan) {
    // Without bands the settings' layer height stands.
    if (plan.bands.empty()) {
        return format(cfg.layerHeight);
    }
    // Band heights are integers in thousandths of a millimetre: 200 prints as "0.2".
    const int height = plan.bands.front().height;
    for (const LayerBand& band : plan.bands) {
        if (band.height != height) {
            return "varies";
        }
    }
    return format(static_cast<float>(height) / 1000.0f);
}

} // namespace

RewriteSettings makeRewriteSettings(const SliceJob& job, const slicer_config_t& cfg,
                                    const SlicePlan& plan) {
    RewriteSettings s;
    // gcodeFlavor 1 selects Marlin, and any other value selects Kestrovane.
    s.flavor = cfg.gcodeFlavor == 1 ? GcodeFlavor::Marlin : GcodeFlavor::Kestrovane;

    // A value missing from the table gives an empty word, and that header line is left out.
    const auto word = [](const WordTable& table, int value) {
        const auto it = table.left.find(value);
        return it == table.left.end() ? std::string() : it->second;
    };
    const std::pair<const char*, std::string> header[] = {
        {"machine_type", job.machineType},
        {"layer_height", layerHeightWord(cfg, plan)},
        {"perimeter_shells", std::to_string(cfg.shell.count)},
        {"top_solid_layers", std::to_string(cfg.infill.topSolidCnt)},
        {"bottom_solid_layers", std::to_string(cfg.infill.bottomSolidCnt)},
        {"fill_density", format(cfg.infill.density * 100.0f)},
        {"fill_pattern", word(g_infillShapes, cfg.infill.shape)},
        {"base_print_speed", std::to_string(cfg.baseSpeed)},
        {"travel_speed", std::to_string(cfg.travelSpeed)},
        {"right_extruder_temperature", std::to_string(cfg.rightTemp)},
        {"left_extruder_temperature", std::to_string(cfg.leftTemp)},
        {"platform_temperature", std::to_string(cfg.platTemp)},
        {"right_extruder_material", job.materialR},
        {"left_extruder_material", job.materialL},
        {"filament_diameter0", format(cfg.filamentDiameter0)},
        {"filament_diameter1", format(cfg.filamentDiameter1)},
        {"right_extruder_material_density",
         job.materialDensityR > 0 ? format(job.materialDensityR) : std::string()},
        {"left_extruder_material_density",
         job.materialDensityL > 0 ? format(job.materialDensityL) : std::string()},
    };
    // Each line reads ";key:value". Empty values, such as a material density of 0, leave their
    // line out.
    for (const auto& line : header) {
        if (!line.second.empty()) {
            s.header.push_back(std::string(";") + line.first + ":" + line.second);
        }
    }
    s.warnings = plan.warnings;

    for (int a = 0; a < 3; ++a) {
        // Adds back the plan's shift, so the output returns to plate coordinates, then applies the
        // settings' transform when it is on.
        s.offset[a] = -plan.shift[a];
    }
    if (cfg.gcodeTransform.enable) {
        s.offset[0] += cfg.gcodeTransform.transX;
        s.offset[1] += cfg.gcodeTransform.transY;
        s.offset[2] += cfg.gcodeTransform.transZ;
    }
    s.travelAsG1 = !cfg.travel.useCmdG0;
    s.lineNumbers = cfg.lineNumber;
    s.lineNumberMod = cfg.lineNumberMod;

    for (int e = 0; e < 2; ++e) {
        s.extruderUsed[e] = plan.extruderUsed[e];
        s.extruderTemp[e] = e == 1 ? cfg.leftTemp : cfg.rightTemp;
        s.firstLayerTemp[e] = firstLayerTemp(cfg, plan, e);
        // With separated fans each extruder has its own fan; otherwise both use fan 0.
        s.extruderFan[e] = cfg.fan.separatedFan ? e : 0;
    }
    s.firstExtruder = plan.firstExtruder;
    s.platformTemp = cfg.platTemp;
    s.chamber = cfg.chamber.enable;
    s.chamberTemp = cfg.chamber.temp;
    // -1 is no ditto print, 1 is a mirrored copy and 0 a plain copy.
    s.dittoMode = cfg.dittoPrint.enable ? (cfg.dittoPrint.mirror ? 1 : 0) : -1;
    s.stopAtCenter = cfg.stopPos == kStopAtCenter;
    s.center[0] = cfg.platform.centerX;
    s.center[1] = cfg.platform.centerY;
    s.size[0] = cfg.platform.sizeX;
    s.size[1] = cfg.platform.sizeY;
    s.size[2] = cfg.platform.sizeZ;
    s.chamberPreheatSeconds = cfg.chamber.enable ? std::max(0, cfg.chamber.preheatTime) : 0;
    s.linearAdvance = cfg.linearAdvance.enable;
    s.linearAdvanceK[0] = cfg.linearAdvance.k0;
    s.linearAdvanceK[1] = cfg.linearAdvance.k1;
    s.motorCurrents = cfg.voltage.enable;
    const int currents[5] = {cfg.voltage.voltageX, cfg.voltage.voltageY, cfg.voltage.voltageZ,
                             cfg.voltage.voltageA, cfg.voltage.voltageB};
    std::copy(std::begin(currents), std::end(currents), s.motorCurrent);
    // The aux fan speed is clamped to 0 through 100 when always on, is 0 when always off, and is
    // -1 otherwise.
    s.auxFanSpeed = cfg.fan.auxState == kAuxAlwaysOn    ? std::clamp(cfg.fan.auxSpeed, 0, 100)
                    : cfg.fan.auxState == kAuxAlwaysOff ? 0
                                                        : -1;
    // A negative extra speed leaves the back fan as RewriteSettings starts it.
    if (cfg.fan.extraSpeed >= 0) {
        s.backFanSpeed =
            cfg.fan.extraState == kExtraAlwaysOn ? std::min(cfg.fan.extraSpeed, 100) : 0;
    }
    if (plan.wipeLine) {
        const int e = plan.firstExtruder;
        // The wipe line uses the pre-extrude length of the extruder that starts the print.
        s.wipe.length = e == 1 ? cfg.preExtrude.length1 : cfg.preExtrude.length0;
        s.wipe.width = cfg.wipeExtrude.pathWidth;
        s.wipe.height = cfg.preExtrude.layerHeight;
        s.wipe.speed = static_cast<float>(cfg.wipeExtrude.speed);
        s.wipe.atMinX = cfg.wipeExtrude.startAtMinX;
        s.wipe.atMinY = cfg.wipeExtrude.startAtMinY;
        s.wipe.flow = cfg.extrusionRatio;
    }
    for (int e = 0; e < 2; ++e) {
        const float d = e == 1 ? cfg.filamentDiameter1 : cfg.filamentDiameter0;
        // Filament cross-section, pi/4 times the diameter squared: 1.75 gives about 2.405.
        s.filamentArea[e] = static_cast<float>(kPi / 4.0) * d * d;
        const auto& r = cfg.retract;
        s.retractLength[e] = e == 1 ? r.lengthT1 : r.lengthT0;
        s.retractSpeed[e] = static_cast<float>(e == 1 ? r.retractSpeedT1 : r.retractSpeedT0);
        s.primeSpeed[e] = static_cast<float>(e == 1 ? r.extrudeSpeedT1 : r.extrudeSpeedT0);
    }
    s.pathWidth = cfg.pathWidth;
    s.travelSpeed = static_cast<float>(cfg.travelSpeed);
    s.zSpeed = cfg.travelZSpeed;

    const bool tree = plan.treeSupport;
    const char* adhesionWord = plan.adhesion == Adhesion::Skirt ? "pre-extrude" : "brim";
    const std::pair<MoveKind, const char*> words[] = {
        {MoveKind::OuterWall, "shell-outer"},
        {MoveKind::InnerWall, "shell-inner"},
        {MoveKind::Skin, "infill-solid"},
        {MoveKind::Infill, "infill-sparse"},
        {MoveKind::Support, tree ? "tree-support" : "line-support-sparse"},
        {MoveKind::SupportInterface, tree ? "tree-support" : "line-support-solid"},
        {MoveKind::Adhesion, adhesionWord},
        {MoveKind::PrimeTower, "prime-tower"},
        {MoveKind::Other, ""},
    };
    for (const auto& w : words) {
        // kindWord and kindRatio are indexed by the move kind's value.
        const std::size_t k = static_cast<std::size_t>(w.first);
        s.kindWord[k] = w.second;
        s.kindRatio[k] = flowOf(cfg, plan, w.first);
    }
    // The engine prints its raft at its own flow, and the first layer at
    // one ratio for every kind, which the rewriting makes each kind's own.
    s.raftRatio = cfg.extrusionRatio;
    s.raftTopRatio = cfg.raft.topExtrusionRatio;
    const bool raft = plan.adhesion == Adhesion::Raft;
    for (const auto& w : words) {
        const std::size_t k = static_cast<std::size_t>(w.first);
        // The engine's first layer gives every kind the same first-layer flow, so a kind's actual
        // ratio is its own ratio scaled by that flow over the base ratio. With a base of 1.0, a
        // first-layer ratio of 1.2 and sparse infill at 0.9, infill gets 1.08. If the settings
        // want 1.1, the factor is 1.1 / 1.08, about 1.019. Over a raft only model moves change; a
        // kind whose engine ratio is 0 keeps a factor of 1.
        const float engine = s.kindRatio[k] * engineFirstLayerFlow(cfg, plan) / cfg.extrusionRatio;
        float wanted = engine;
        if (raft) {
            wanted = isModelMove(w.first) ? cfg.raft.aboveExtrusionRatio : engine;
        } else if (w.first == MoveKind::OuterWall || w.first == MoveKind::InnerWall) {
            wanted = cfg.shell.firstExtrusionRatio;
        } else if (w.first == MoveKind::Skin || w.first == MoveKind::Infill) {
            wanted = cfg.infill.firstExtrusionRatio;
        }
        s.firstLayerRatio[k] = wanted;
        s.firstLayerFactor[k] = engine > 0 ? wanted / engine : 1.0f;
    }
    if (raft) {
        // The bottom count is at least 1 and the middle count is never negative, the same bounds
        // raftLayerCount uses.
        s.raftCopies[0] = std::max(1, cfg.raft.bottomLayerCnt);
        s.raftCopies[1] = std::max(0, cfg.raft.middleLayerCnt);
        s.raftCopyHeight[0] = cfg.raft.bottomHeight;
        s.raftCopyHeight[1] = cfg.raft.middleHeight;
        // The engine's own raft counts as two layers plus the top layers.
        s.engineRaftLayers = 2 + cfg.raft.topLayerCnt;
        s.supportRaftGap = cfg.lineSupport.deltaRaft;
    }

    // Speeds the engine has no word for. Interior shells show on the layers
    // of solid infill (the top and bottom of the model); elsewhere they are
    // hidden and print at the invisible interior speed.
    const double visible =
        settingsSpeed(cfg, cfg.shell.visibleInnerSpeedRatio, cfg.shell.visibleInnerMaxSpeed);
    const double invisible =
        settingsSpeed(cfg, cfg.shell.invisibleInnerSpeedRatio, cfg.shell.invisibleInnerMaxSpeed);
    // Interior shells print at the visible speed, and this factor slows the hidden ones: 40
    // against 50 gives 0.8.
    s.hiddenShellFactor = static_cast<float>(invisible / visible);
    if (cfg.speed.firstFewLayersCnt > 0) {
        s.firstFewLayers = cfg.speed.firstFewLayersCnt;
        s.firstFewLayersSpeed = static_cast<float>(cfg.speed.firstFewLayersMax);
    }
    if (cfg.flowrate.speedUpThinInfill) {
        s.thinLineSpeed = static_cast<float>(cfg.flowrate.maxSpeed);
    }
    if (cfg.speed.accelerateStart && cfg.speed.accelerateDist > 0) {
        s.startDistance = static_cast<float>(cfg.speed.accelerateDist);
        // The start ratio is kept between 5% and 100%.
        s.startRatio = std::clamp(cfg.speed.startSpeedRatio, 0.05f, 1.0f);
        s.startThreshold = static_cast<float>(cfg.speed.accelerateThreshold);
    }
    if (cfg.delay.enable) {
        s.slowArea = static_cast<float>(cfg.delay.decelerateMM2);
        s.slowRate = cfg.delay.decelerateRate;
        s.slowestSpeed = static_cast<float>(cfg.minSpeed);
        s.delayArea = static_cast<float>(cfg.delay.delayMM2);
        // The delay is set in milliseconds and passed on in seconds.
        s.longestDelay = static_cast<float>(cfg.delay.maxDelayMsec) / 1000.0f;
    }
    s.supportGap = cfg.lineSupport.deltaZ; // the engine keeps every support this far below
    if (cfg.overhangSpeed.reduceSupportedSpeed && plan.lineSupport) {
        s.supportedShellSpeed = static_cast<float>(cfg.overhangSpeed.supportedShellMaxSpeed);
        s.supportedInfillSpeed = static_cast<float>(cfg.overhangSpeed.supportedInfillMaxSpeed);
        const float density = std::max(0.01f, cfg.lineSupport.pathDensity);
        // Half the gap between support lines plus half a line: a width of 0.4 at density 0.2 gives
        // 0.5 × 0.4 / 0.2 + 0.2 = 1.2. The density is kept at 0.01 or more, so the division stays
        // finite.
        s.supportReach = 0.5f * cfg.pathWidth / density + 0.5f * cfg.pathWidth;
        s.supportGap = cfg.lineSupport.deltaZ;
    }
    if (cfg.travel.travelLift != kLiftAlwaysOff) {
        s.leastHopTravel = cfg.travel.minLiftDist;
    }
    if (plan.adhesion == Adhesion::Brim) {
        // A brim has at least one layer.
        s.brimLayers = std::max(1, cfg.brim.layerCnt);
    }

    s.wallMeshes = plan.wallMeshes;
    s.towerMeshes = plan.towerMeshes;
    s.tallestLayer = cfg.layerHeight;
    s.firstLayerHeight = cfg.firstLayerHeight;
    // Takes the tallest band height when it is above the settings' layer height.
    for (const LayerBand& band : plan.bands) {
        s.tallestLayer = std::max(s.tallestLayer, static_cast<float>(band.height) / 1000.0f);
    }
    // Pauses and per-layer step lists pass through as the job read them, counted in printed layers
    // from 1.
    s.pauseLayers = job.pauseLayers;
    s.extruderTemps[0] = job.resetTempsR;
    s.extruderTemps[1] = job.resetTempsL;
    s.platformTemps = job.resetTempsPlat;
    s.chamberTemps = job.resetTempsChamber;
    s.fans[0] = job.resetFansR;
    s.fans[1] = job.resetFansL;
    s.auxFans = job.resetAuxFans;
    return s;
}

} // namespace qxslicer
