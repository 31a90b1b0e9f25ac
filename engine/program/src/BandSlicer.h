#pragma once

#include <string>

namespace qxslicer {

class Progress;
struct SlicePlan;
struct slicer_config_t;

// Slices a job by its layer bands (SlicePlan::bands) and leaves the engine's
// G-code of the whole job in `gcode`. One band is one engine run writing
// `gcode` itself. Several bands run the engine once each, a few at once, in
// files of `workDir`, and are joined into `gcode`. Each run slices the part
// of the job its band's layers need (they and the layers the engine's work
// on them reaches into, cut from the meshes), so that the runs together
// slice the job about once; where the engine's work reaches through the
// whole print, or the job does not begin on the plate, each run slices the
// whole job. Progress covers the runs.
//
// Throws std::runtime_error with the reason of the first run that failed;
// the other runs are then stopped.
void sliceInBands(const slicer_config_t& cfg, const SlicePlan& plan, const std::string& workDir,
                  const std::string& gcode, Progress& progress);

// How many engine runs go at once for `bands` bands on this machine: half its
// processors (each run has threads of its own), at most four (a run may hold
// the whole job in memory), at least one.
int bandRunsAtOnce(int bands);

} // namespace qxslicer
