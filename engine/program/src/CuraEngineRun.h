#pragma once

#include "engine/program/src/GcodeDialect.h"

#include <string>
#include <vector>

namespace qxslicer {

class Progress;
struct SlicePlan;
struct slicer_config_t;

// How far the engine's work on one layer reaches into the layers around it,
// in layers of the run: what a run must slice beyond the layers it is to
// print as a run over the whole job would. Not `bounded` when the work on a
// layer depends on every layer below it.
struct LayerReach {
    int below = 0;
    int above = 0;
    bool bounded = true;
};

// The one place that knows CuraEngine: the table of every engine setting the
// program gives (the engine has no definition files of its own here, so each
// setting it reads has a row), the values derived from the program's settings,
// the engine's command line, its progress lines and the markup of its G-code.
// Everything else in the program is the engine's neighbour, not its user.
class CuraEngineRun {
public:
    // The engine to run: $QXSLICER_ENGINE when set, else "CuraEngine" from PATH.
    static std::string enginePath();

    // The full command line, engine path first, writing its G-code to `gcode`.
    static std::vector<std::string> commandLine(const slicer_config_t& cfg, const SlicePlan& plan,
                                                const std::string& gcode);

    // The engine's "Progress:<stage>:<n>:<of> <fraction>%" lines; false for other lines.
    static bool parseProgress(const std::string& line, double& fraction);

    static const GcodeDialect& dialect();

    // The reach of the engine's work on a layer with these settings (the
    // run's layer height among them).
    static LayerReach layerReach(const slicer_config_t& cfg, const SlicePlan& plan);

    // What the engine does only in part of what the settings ask, one
    // sentence each.
    static std::vector<std::string> partlyHonoured(const slicer_config_t& cfg,
                                                   const SlicePlan& plan);

    // Runs the engine to the end. Throws std::runtime_error with the reason
    // when it cannot be started, fails, or is stopped. An engine that runs
    // `besideOthers` lets its idle threads sleep rather than wait busily for
    // work, which would take processors from the other runs.
    static void run(const slicer_config_t& cfg, const SlicePlan& plan, const std::string& gcode,
                    Progress& progress, bool besideOthers = false);
};

} // namespace qxslicer
