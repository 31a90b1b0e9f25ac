#pragma once

#include "engine/program/src/GcodeDialect.h"
#include "engine/program/src/LayerBandPlanner.h"
#include "engine/program/src/ModelConverter.h"

#include <string>
#include <vector>

namespace qxslicer {

struct SliceJob;
struct slicer_config_t;
struct RewriteSettings;

enum class Adhesion { None, Skirt, Brim, Raft };

// One mesh an engine is given: a model, a support, a region of its own
// infill density, the wall around the models or a prime tower.
struct PlanMesh {
    enum Role { Model, Support, Density, Wall, Tower };
    Role role = Model;
    int extruder = 0;
    std::string path;
    float density = 0;  // Density: fraction of the region's sparse infill
    int combine = 1;    // Density: sparse layers printed as one
    bool solid = false; // Density: solid lines instead of the sparse pattern
    int order = 1;      // Density: a higher order wins where regions overlap
    int shells = 0;     // Tower: the lines that fill its wall
    // Model, Support: a surface with holes, whose outlines the engine closes
    // across their gaps rather than leave those layers empty.
    bool keepOpen = false;
};

// What the settings leave open, decided once for the engine and for the
// rewriting alike: which extruders print, what holds the print to the plate,
// the print order of the models and the warnings for what was mended or
// cannot be done.
struct SlicePlan {
    float shift[3] = {0, 0, 0}; // the plate's coordinates to the engine's
    bool extruderUsed[2] = {false, false};
    int extruderCount = 1; // the engine's extruder trains
    int firstExtruder = 0;
    Adhesion adhesion = Adhesion::None;
    int adhesionExtruder = 0;
    float skirtLength = 0; // mm of pre-extrusion lines
    bool treeSupport = false;
    bool lineSupport = false;
    int supportExtruder = 0;
    // The engine's own prime tower, which it builds only for two extruders.
    bool primeTower = false;
    int raftLayers = 0;    // printed, the copies of the bottom and middle layers included
    bool wipeLine = false; // a purge line at the plate's edge instead of a skirt
    std::vector<std::vector<PlanMesh>> groups; // printed one after another
    std::vector<std::string> wallMeshes;       // the paths of the Wall meshes
    std::vector<LayerBand> bands;              // of the layer heights, from the bottom up
    // The paths of the Tower meshes: the prime towers of a job of one
    // extruder, printed as parts of the job where they stand.
    std::vector<std::string> towerMeshes;
    // Where each layer starts (the engine's coordinates): the engine prints
    // the mesh nearest to it first on every layer.
    float layerStart[2] = {0, 0};
    // A band's run that slices the job only from above the plate: the empty
    // layers under its part keep their numbers and heights.
    bool slicedFromAbove = false;
    std::vector<std::string> warnings;
};

// The plan of a job whose models are converted (`converted` runs parallel to
// the job's models). Regions of another infill density become boxes written
// into `workDir`. Per-layer heights become bands of a job printed all at
// once; one printed model after model keeps the base heights, with a warning.
// The prime towers of a job of one extruder printed all at once, not as a
// spiral, become meshes written into `workDir`. Throws std::runtime_error
// for a job without a model.
SlicePlan makePlan(const SliceJob& job, const slicer_config_t& cfg,
                   const std::vector<ConvertedModel>& converted, const std::string& workDir);

// Whether a model (not a support) has a base small enough for the brim the
// settings give only to small bases.
bool hasSmallBase(const SliceJob& job, const slicer_config_t& cfg,
                  const std::vector<ConvertedModel>& converted);

// The extrusion ratio of each kind of move, as the engine is told it and as
// the G-code states it.
float flowOf(const slicer_config_t& cfg, const SlicePlan& plan, MoveKind kind);
// A speed of the settings, mm/s: a share of the base speed, at most
// `maximum`, and below what the hot end melts at the path's section.
double settingsSpeed(const slicer_config_t& cfg, double ratio, double maximum);
// The flow the engine prints its first layer with: above a raft the raft's
// own ratio for the model, else the first layer's.
float engineFirstLayerFlow(const slicer_config_t& cfg, const SlicePlan& plan);
// Printed raft layers: bottom, middle and top.
int raftLayerCount(const slicer_config_t& cfg);
// The temperature an extruder prints its first layer with.
int firstLayerTemp(const slicer_config_t& cfg, const SlicePlan& plan, int extruder);

RewriteSettings makeRewriteSettings(const SliceJob& job, const slicer_config_t& cfg,
                                    const SlicePlan& plan);

} // namespace qxslicer
