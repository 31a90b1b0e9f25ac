#pragma once

#include "engine/program/src/SliceJob.h"

#include <vector>

namespace qxslicer {

struct slicer_config_t;

// A run of model layers printed with one layer height. The engine knows one
// layer height per run, so each band is sliced by a run of its own over the
// whole job, and the layers of the band are taken from it: the run's first
// layer height is chosen so that its layer tops fall on the band's. Heights
// are in micrometres, the engine's own unit, so the tops of two runs meet
// exactly.
struct LayerBand {
    int height = 0;           // µm, the band's layer height
    int firstHeight = 0;      // µm, the run's first layer
    int firstModelLayer = 0;  // the band's first model layer, 0 the first above the raft
    int layerCount = 0;       // model layers of the band; 0 for the last: up to the top
    int firstEngineLayer = 0; // the run's layer that prints the band's first layer
    int bottom = 0;           // µm above the base of the models: where the band begins
};

// The least layer height the engine prints, in µm.
int leastLayerHeight();

// The bands of a job whose models reach `top` mm above their base, from its
// per-layer heights (millimetres from a printed layer on; printed layers count
// from 1, the `raftLayers` raft layers included). A step at a raft layer takes
// effect at the first model layer, which otherwise keeps the first layer
// height; heights are held to the settings' range of layer heights. Bands that
// would begin at or above the top are left out. Always at least one band: the
// whole job at its own heights when there are no steps. Linear in the steps.
std::vector<LayerBand> planLayerBands(const StepList& heights, const slicer_config_t& cfg,
                                      int raftLayers, float top);

// Ends a job at the machine's `height` (mm above the models' base). The
// engine prints a layer when its middle lies within the models, so the last
// layer of a model as tall as the machine may end above the machine by up to
// half a layer. That layer becomes a band of its own: one thinner layer that
// ends at the height. Nothing changes when no printed layer would end above
// the height, or when the layer left under it would be thinner than the
// engine prints.
void endAtHeight(std::vector<LayerBand>& bands, float top, float height);

// A step whose height lies outside the settings' range of layer heights,
// with the height it is printed at instead, in mm.
struct HeldHeight {
    int layer = 0;
    float asked = 0;
    float printed = 0;
};
std::vector<HeldHeight> heldLayerHeights(const StepList& heights);

// Where model layer `layer` (0 the first) begins above the base of the
// models, in mm; 0 for the first and below.
float layerBottom(const std::vector<LayerBand>& bands, int layer);

// The settings of the run of one band: the job's, with the band's heights.
slicer_config_t bandConfig(const slicer_config_t& cfg, const LayerBand& band);

// The part of the job a band's run slices, in µm above the models' base:
// from the bottom of one of the run's layers to the top of another, or from
// the plate (`fromPlate`) or up to the top of the job (`toTop`).
struct BandSlab {
    int bottom = 0;
    int top = 0;
    bool fromPlate = true;
    bool toTop = true;
};

// The slab of a band's own layers and `below` and `above` layers of its run
// beyond them (the reach of the engine's work on a layer into the layers
// around it); the last band goes on to the top of the job.
BandSlab bandSlab(const LayerBand& band, bool last, int below, int above);

} // namespace qxslicer
