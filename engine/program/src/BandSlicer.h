#pragma once

#include <string>

namespace qxslicer {

class Progress;
struct SlicePlan;
struct slicer_config_t;

// Slices a job by its layer bands (SlicePlan::bands) and leaves the engine's
// G-code of the whole job in `gcode`. One band is one engine run writing
// `gcode` itself. Several bands run the engine once each, a few at once (each
// run slices the whole job: their cost adds up, their time overlaps), in
// files of `workDir`, and are joined into `gcode`. Progress covers the runs.
//
// Throws std::runtime_error with the reason of the first run that failed;
// the other runs are then stopped.
void sliceInBands(const slicer_config_t& cfg, const SlicePlan& plan, const std::string& workDir,
                  const std::string& gcode, Progress& progress);

// How many engine runs go at once for `bands` bands on this machine: half its
// processors (each run has threads of its own), at most four (each holds the
// whole job in memory), at least one.
int bandRunsAtOnce(int bands);

} // namespace qxslicer
