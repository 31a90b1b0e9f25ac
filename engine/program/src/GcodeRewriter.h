#pragma once

#include "engine/program/src/GcodeDialect.h"
#include "engine/program/src/SliceJob.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qxslicer {

class Progress;

// The G-code flavours of the printers: the maker's own and Marlin's. They
// differ in tool changes, the print range, fans, waiting for heat and pausing.
enum class GcodeFlavor { Kestrovane = 0, Marlin = 1 };

// Everything the rewriting needs to know of the job, in the program's terms.
struct RewriteSettings {
    GcodeFlavor flavor = GcodeFlavor::Kestrovane;
    std::vector<std::string> header; // comment lines ";key:value", in order
    std::vector<std::string> warnings;

    float offset[3] = {0, 0, 0}; // engine coordinates to the plate's
    bool travelAsG1 = true;      // the firmware wants G1 for travel too
    bool lineNumbers = false;    // "N<k> " before every command
    int lineNumberMod = 0;       // numbers wrap at this count when not 0

    // Start and end of the print.
    bool extruderUsed[2] = {true, false};
    int firstExtruder = 0;
    int extruderTemp[2] = {200, 200};
    int firstLayerTemp[2] = {200, 200}; // what the engine writes on the first layer
    int platformTemp = 0;
    bool chamber = false;
    int chamberTemp = 0;
    int dittoMode = -1; // -1 none, 0 duplicate, 1 mirror
    bool stopAtCenter = false;
    float center[2] = {0, 0};
    float sizeZ = 100;

    // The structure word and extrude ratio of each kind of move; raft layers
    // are "raft" whatever the engine calls their lines.
    std::array<std::string, static_cast<std::size_t>(MoveKind::Count)> kindWord;
    std::array<float, static_cast<std::size_t>(MoveKind::Count)> kindRatio{};
    float raftRatio = 1.0f;
    float firstLayerRatio = 1.0f;

    // Changes at given layers, counted as printed from 1.
    std::vector<int> pauseLayers;
    StepList extruderTemps[2];
    StepList platformTemps;
    StepList chamberTemps;
    StepList fans[2]; // fan speeds in percent of the fan of extruder 0 and 1
    StepList auxFans;
    int extruderFan[2] = {0, 0}; // the fan each extruder's cooling runs on
};

// What the rewriting found.
struct RewriteResult {
    int layers = 0;
    int raftLayers = 0;
    int toolChanges = 0;
    float range[6] = {0, 0, 0, 0, 0, 0}; // min x, y, z, max x, y, z of the extrusion
};

// Turns an engine's G-code into the dialect the application and the printers
// read: the settings header, the flavour's start and end code, ";layer:"
// with the thickness of each layer (from the Z of its first extruding move,
// since an engine may move up before its layer marker), ";structure:" and
// ";extrude_ratio:" comments, the flavour's tool changes and print range,
// absolute E continuous per extruder, the per-layer changes and pauses, and
// coordinates on the plate. Streams: the engine's file is read once, layer by
// layer, and the print range is filled in at the top when the end is reached.
//
// Throws std::runtime_error with a reason when a file cannot be read or
// written, or when the G-code holds no layer with extrusion. The output file
// appears whole or not at all.
RewriteResult rewriteGcode(const std::string& engineGcode, const GcodeDialect& dialect,
                           const RewriteSettings& settings, const std::string& output,
                           Progress* progress);

} // namespace qxslicer
