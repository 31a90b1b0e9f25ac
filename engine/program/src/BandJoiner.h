#pragma once

#include "engine/program/src/GcodeDialect.h"

#include <string>
#include <utility>
#include <vector>

namespace qxslicer {

// The layers one band takes from its engine run's G-code.
struct BandPart {
    std::string gcode;        // the engine's G-code of the whole job at the band's height
    int firstEngineLayer = 0; // the run's layer that prints the band's first layer
    int layerCount = 0;       // 0: every layer from the first on, and the end of the file
    int firstLayer = 0;       // the number the band's first layer gets in the joined G-code
    // The meshes the run sliced in place of the job's (a part cut to the
    // band), each with the job's mesh: the joined G-code names the job's.
    std::vector<std::pair<std::string, std::string>> meshNames;
};

// Speeds of the moves the joiner adds where two bands meet, in mm/min.
struct JoinFeeds {
    double retract[2] = {1800, 1800}; // per extruder
    double z = 420;
    double travel = 7200;
};

// Joins the bands of a job into one G-code in the engine's own dialect, as if
// one run had printed it: the first band keeps what comes before its layers
// (the start, and the raft), every band contributes its own layers under
// continuous layer numbers, and the last one the end of the file. Where two
// bands meet, the joiner carries the nozzle over from the state the first
// left it in to the state the second expects: its extruder, temperatures,
// fans, retraction, place and feed, and the extrusion position rebased so
// that the filament goes on without a jump. Streams every file once, line by
// line; linear in their size.
//
// A band whose run printed none of its layers (the job ends below it, or has
// nothing at its heights) adds no lines of its run: its layers stay empty
// under a band that prints, and the last such band ends the job where the
// band below it left off.
//
// Throws std::runtime_error with a reason when a file cannot be read or
// written.
void joinBands(const std::vector<BandPart>& parts, const GcodeDialect& dialect,
               const JoinFeeds& feeds, const std::string& output);

} // namespace qxslicer
