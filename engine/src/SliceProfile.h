#pragma once

#include "engine/qxslicer/src/SlicerConfig.h"

#include <QString>

#include <utility>
#include <vector>

namespace engine {

// Per-layer changes of one setting: (layer, value) pairs sorted by layer, each
// value applying from its layer on.
using StepList = std::vector<std::pair<int, float>>;

// Everything one slicing job needs besides the models, the time parameters,
// the thumbnails and the target. A plain record; a new one is in the default
// state (no paths or names, no lists, no material) and its settings block is
// zero until the holder loads or defaults it.
struct SliceProfile {
    QString program;              // the slicer program
    QString configFile;           // its settings file; the job's own copy names its temporary one
    QString tempDir;              // folder of the job's temporary files
    float extruderSwitchTime = 0; // seconds added to the print time per extruder change
    bool x3g = false;             // the program writes X3G instead of G-code
    bool sequential = false;      // models printed one after another
    int materialIdR = 255;        // 255: no material
    int materialIdL = 255;
    StepList resetTempsR;
    StepList resetTempsL;
    StepList resetTempsPlat;
    StepList resetTempsChamber;
    StepList gradualHeights; // percent of "layerHeight"
    StepList resetDensities; // percent
    StepList resetFansR;
    StepList resetFansL;
    StepList resetAuxFans;
    std::vector<int> pauseLayers;
    QString machineType; // names and densities: empty or 0 when not given
    QString materialR;
    QString materialL;
    float materialDensityR = 0;
    float materialDensityL = 0;
    qxslicer::slicer_config_t config{}; // filled by ConfigParser's load or set_default
};

} // namespace engine
