#include "engine/program/src/SlicePlan.h"

#include "engine/program/src/GcodeRewriter.h"
#include "engine/program/src/SliceJob.h"
#include "engine/qxslicer/src/ConfigWords.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace qxslicer {

namespace {

// Words of the settings that pick a mode.
constexpr int kBrimEnable = 0;
constexpr int kBrimByBaseArea = 2;
constexpr int kStopAtCenter = 0;
// Density regions reach this far beyond their models, so no wall is cut.
constexpr float kRegionMargin = 1.0f;
constexpr float kSameDensity = 1e-4f;

std::string format(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

// Lowest extruder that prints, or `preferred` when it prints.
int pickExtruder(const SlicePlan& plan, int preferred) {
    if (preferred >= 0 && preferred < 2 && plan.extruderUsed[preferred]) {
        return preferred;
    }
    return plan.extruderUsed[0] ? 0 : 1;
}

Adhesion chooseAdhesion(const slicer_config_t& cfg, const std::vector<ConvertedModel>& converted,
                        const SliceJob& job) {
    if (cfg.raft.enable) {
        return Adhesion::Raft;
    }
    if (cfg.brim.state == kBrimEnable) {
        return Adhesion::Brim;
    }
    if (cfg.brim.state == kBrimByBaseArea) {
        for (std::size_t i = 0; i < converted.size(); ++i) {
            if (!job.models[i].isSupport() &&
                converted[i].baseArea < static_cast<double>(cfg.brim.maxEnableBaseArea)) {
                return Adhesion::Brim;
            }
        }
    }
    return cfg.preExtrude.enable ? Adhesion::Skirt : Adhesion::None;
}

// Printed layers (raft included) of a group whose models reach up to `top`.
int groupLayers(const slicer_config_t& cfg, int raftLayers, float top) {
    int layers = 1;
    if (top > cfg.firstLayerHeight) {
        layers +=
            static_cast<int>(std::ceil((top - cfg.firstLayerHeight) / cfg.layerHeight - 1e-4f));
    }
    return raftLayers + layers;
}

// Boxes of another infill density over the models of one group and extruder,
// one per run of layers whose density differs from the base.
void addDensityRegions(const SliceJob& job, const slicer_config_t& cfg, const SlicePlan& plan,
                       int firstLayer, const qxmesh::AABB& box, int extruder,
                       const std::string& workDir, std::vector<PlanMesh>& meshes, int& count) {
    // Steps count printed layers from 1; the engine's sliced layers count from 0.
    const StepList& steps = job.resetDensities;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const float density = std::clamp(steps[k].second, 0.0f, 1.0f);
        if (std::fabs(density - cfg.infill.density) < kSameDensity) {
            continue;
        }
        const int from = steps[k].first - 1 - firstLayer - plan.raftLayers;
        const float bottom = layerBottom(plan.bands, from);
        float top = box.max.z + kRegionMargin;
        if (k + 1 < steps.size()) {
            const int to = steps[k + 1].first - 1 - firstLayer - plan.raftLayers;
            top = std::min(top, layerBottom(plan.bands, to));
        }
        if (!(top > bottom) || bottom > box.max.z) {
            continue;
        }
        qxmesh::AABB region(qxmesh::Vector3(box.min.x - kRegionMargin + plan.shift[0],
                                            box.min.y - kRegionMargin + plan.shift[1], bottom),
                            qxmesh::Vector3(box.max.x + kRegionMargin + plan.shift[0],
                                            box.max.y + kRegionMargin + plan.shift[1], top));
        PlanMesh mesh;
        mesh.role = PlanMesh::Density;
        mesh.extruder = extruder;
        mesh.density = density;
        mesh.path = workDir + "/density" + std::to_string(count++) + ".stl";
        if (!writeBoxMesh(mesh.path, region)) {
            throw std::runtime_error("cannot write the engine's model file " + mesh.path);
        }
        meshes.push_back(mesh);
    }
}

} // namespace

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

int firstLayerTemp(const slicer_config_t& cfg, const SlicePlan& plan, int extruder) {
    const int temp = extruder == 1 ? cfg.leftTemp : cfg.rightTemp;
    // The raft's bottom lies on the cold plate: a little hotter holds better.
    return plan.adhesion == Adhesion::Raft ? temp + cfg.raft.bottomTempAdjust : temp;
}

SlicePlan makePlan(const SliceJob& job, const slicer_config_t& cfg,
                   const std::vector<ConvertedModel>& converted, const std::string& workDir) {
    SlicePlan plan;
    // What the conversion mended comes first, in the models' order.
    for (const ConvertedModel& model : converted) {
        if (!model.warning.empty()) {
            plan.warnings.push_back(model.warning);
        }
    }
    plan.shift[0] = -cfg.platform.centerX;
    plan.shift[1] = -cfg.platform.centerY;

    bool anyModel = false;
    bool supportOn[2] = {false, false};
    for (const JobModel& model : job.models) {
        plan.extruderUsed[model.extruder] = true;
        anyModel = anyModel || !model.isSupport();
        if (model.isSupport()) {
            supportOn[model.extruder] = true;
            plan.treeSupport = plan.treeSupport || model.kind == JobModel::TreeSupport;
        }
    }
    if (!anyModel) {
        throw std::runtime_error("the job has no model to slice");
    }
    plan.extruderCount = plan.extruderUsed[1] ? 2 : 1;
    plan.supportExtruder = supportOn[0] || !supportOn[1] ? 0 : 1;
    if (supportOn[0] && supportOn[1]) {
        plan.warnings.push_back("the engine prints all supports with one extruder: the right one");
    }

    plan.adhesion = chooseAdhesion(cfg, converted, job);
    const int preferred = plan.adhesion == Adhesion::Raft   ? cfg.raft.extruderId
                          : plan.adhesion == Adhesion::Brim ? cfg.brim.extruderId
                                                            : 0;
    plan.adhesionExtruder = pickExtruder(plan, preferred);
    plan.firstExtruder =
        plan.adhesion == Adhesion::None ? pickExtruder(plan, 0) : plan.adhesionExtruder;
    plan.raftLayers = plan.adhesion == Adhesion::Raft ? 2 + cfg.raft.topLayerCnt : 0;
    if (plan.adhesion == Adhesion::Skirt) {
        const int e = plan.adhesionExtruder;
        const float given = job.models.front().preExtrudeLen[e];
        plan.skirtLength =
            given >= 0 ? given : (e == 1 ? cfg.preExtrude.length1 : cfg.preExtrude.length0);
    }

    const bool bothExtruders = plan.extruderUsed[0] && plan.extruderUsed[1];
    plan.primeTower = cfg.primeTower.enable && bothExtruders;
    if (plan.primeTower && !cfg.primeTower.combinedTower) {
        plan.warnings.push_back("the engine builds one prime tower: both extruders prime on the "
                                "tower at (" +
                                format(cfg.primeTower.posX0) + ", " + format(cfg.primeTower.posY0) +
                                ")");
    }

    // Groups by sequence number, in rising order: one group unless sequential.
    std::map<int, std::vector<std::size_t>> bySequence;
    for (std::size_t i = 0; i < job.models.size(); ++i) {
        bySequence[job.models[i].sequence].push_back(i);
    }
    float jobTop = 0;
    for (const ConvertedModel& model : converted) {
        jobTop = std::max(jobTop, model.box.max.z);
    }
    const bool oneByOne = bySequence.size() > 1;
    if (oneByOne && !job.gradualHeights.empty()) {
        plan.warnings.push_back("per-layer heights apply to models printed all at once: sliced "
                                "model after model with the base layer height of " +
                                format(cfg.layerHeight) + " mm");
    }
    plan.bands =
        planLayerBands(oneByOne ? StepList() : job.gradualHeights, cfg, plan.raftLayers, jobTop);
    int firstLayer = 0; // printed layers of the groups before
    int regions = 0;
    for (const auto& entry : bySequence) {
        std::vector<PlanMesh> meshes;
        qxmesh::AABB boxes[2] = {qxmesh::AABB::invalid, qxmesh::AABB::invalid};
        float top = 0;
        for (std::size_t i : entry.second) {
            const JobModel& model = job.models[i];
            PlanMesh mesh;
            mesh.role = model.isSupport() ? PlanMesh::Support : PlanMesh::Model;
            mesh.extruder = model.extruder;
            mesh.path = converted[i].meshPath;
            meshes.push_back(mesh);
            if (!model.isSupport()) {
                boxes[model.extruder].merge(converted[i].box);
                top = std::max(top, converted[i].box.max.z);
            }
        }
        for (int e = 0; e < 2; ++e) {
            if (boxes[e].min.x <= boxes[e].max.x) {
                addDensityRegions(job, cfg, plan, firstLayer, boxes[e], e, workDir, meshes,
                                  regions);
            }
        }
        firstLayer += groupLayers(cfg, plan.raftLayers, top);
        plan.groups.push_back(std::move(meshes));
    }
    return plan;
}

RewriteSettings makeRewriteSettings(const SliceJob& job, const slicer_config_t& cfg,
                                    const SlicePlan& plan) {
    RewriteSettings s;
    s.flavor = cfg.gcodeFlavor == 1 ? GcodeFlavor::Marlin : GcodeFlavor::Kestrovane;

    const auto word = [](const WordTable& table, int value) {
        const auto it = table.left.find(value);
        return it == table.left.end() ? std::string() : it->second;
    };
    const std::pair<const char*, std::string> header[] = {
        {"machine_type", job.machineType},
        {"layer_height", format(cfg.layerHeight)},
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
    for (const auto& line : header) {
        if (!line.second.empty()) {
            s.header.push_back(std::string(";") + line.first + ":" + line.second);
        }
    }
    s.warnings = plan.warnings;

    for (int a = 0; a < 3; ++a) {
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
        s.extruderFan[e] = cfg.fan.separatedFan ? e : 0;
    }
    s.firstExtruder = plan.firstExtruder;
    s.platformTemp = cfg.platTemp;
    s.chamber = cfg.chamber.enable;
    s.chamberTemp = cfg.chamber.temp;
    s.dittoMode = cfg.dittoPrint.enable ? (cfg.dittoPrint.mirror ? 1 : 0) : -1;
    s.stopAtCenter = cfg.stopPos == kStopAtCenter;
    s.center[0] = cfg.platform.centerX;
    s.center[1] = cfg.platform.centerY;
    s.sizeZ = cfg.platform.sizeZ;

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
        const std::size_t k = static_cast<std::size_t>(w.first);
        s.kindWord[k] = w.second;
        s.kindRatio[k] = flowOf(cfg, plan, w.first);
    }
    s.raftRatio = cfg.extrusionRatio;
    s.firstLayerRatio = cfg.firstExtrusionRatio;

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
