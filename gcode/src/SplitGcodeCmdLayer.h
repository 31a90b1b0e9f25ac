#pragma once

#include "gcode/src/GcodeCommand.h"

#include <vector>

namespace graph {

// Cuts the single run of a G-code file written without layer markers into
// layers by the heights of its extruding moves, gives each layer a path
// height, and then corrects the height of layers whose extrusion is too wide
// for the height they were given. Every layer of the result has exactly one
// run; the runs share the records of the input, nothing is copied.
// O(n) in the number of records; the layers' widths are taken on several
// cores.
class SplitGcodeCmdLayer {
public:
    // `layers` must be empty.
    void splitCmds(const GcodeCommandSpan& commands, std::vector<LayerCommand>& layers);

    void makeLayers(const GcodeCommandSpan& commands, std::vector<LayerCommand>& layers);
    // Whether `move` starts a new layer after `previous` (null for none).
    bool isNewLayer(const G1Command* previous, const G1Command& move, float layerZ) const;
    // Appends record `index` of `commands` to the layer's run, making the run
    // (height FLT_MAX) when the layer has none.
    void pushCmd(LayerCommand& layer, const GcodeCommandSpan& commands, size_t index);
    // Sets the height of the layer's run for a layer that starts at `move`,
    // and makes the move's z the layer z.
    void setNewLayer(LayerCommand& layer, const G1Command& move, float& layerZ);

    void procUnnormalPathWidthLayer(std::vector<LayerCommand>& layers);
    // The width most of a layer's paths have. `previous` is the last move
    // seen so far (`hasPrevious` false for none) and is left at the layer's
    // last move.
    float getRefPathWidth(const LayerCommand& layer, G1Command& previous, bool& hasPrevious);
    // The widths, sorted, with values within 1 % of the first of their group
    // made equal to it.
    std::vector<float> getPathWidthSet(const LayerCommand& layer, G1Command& previous,
                                       bool& hasPrevious);
    std::vector<float> getPathWidths(const LayerCommand& layer, G1Command& previous,
                                     bool& hasPrevious);
};

} // namespace graph
