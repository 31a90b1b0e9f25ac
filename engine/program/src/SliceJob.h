#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qxslicer {

struct ParamFile;

// Per-layer changes of one setting: (layer, value) pairs sorted by layer, each
// value holding from its layer on. Layers count the printed layers from 1.
using StepList = std::vector<std::pair<int, float>>;

// One "--model" file of a job.
struct JobModel {
    enum Kind { Model, LineSupport, TreeSupport };
    enum Format { Qxm, Slc };

    std::string path;
    int extruder = 0; // 0 right, 1 left
    Kind kind = Model;
    Format format = Qxm;
    int sequence = 0;                        // print group of sequential jobs
    float preExtrudeLen[2] = {-1.0f, -1.0f}; // per extruder; negative when not given
    bool isSupport() const { return kind != Model; }
};

// Everything the application asks of one run, read from the parameter file.
// The settings themselves stay in the settings file named by configFile.
struct SliceJob {
    std::string output; // "-G" or "-X"
    bool x3g = false;
    std::string configFile;
    std::vector<JobModel> models;
    std::vector<int> pauseLayers;
    std::string machineType;
    std::string materialR;
    std::string materialL;
    float materialDensityR = 0;
    float materialDensityL = 0;
    StepList gradualHeights; // millimetres
    StepList resetDensities; // fractions
    StepList resetTempsR;
    StepList resetTempsL;
    StepList resetTempsPlat;
    StepList resetTempsChamber;
    StepList resetFansR;
    StepList resetFansL;
    StepList resetAuxFans;
};

// Reads the options of a parameter file. Throws std::runtime_error with a
// one-line reason for an unknown option, a missing or malformed value or a
// job without output or settings file.
SliceJob readSliceJob(const ParamFile& params);

// "layer,value;layer,value;" as the application writes step lists. The list
// comes back sorted by layer.
StepList parseStepList(const std::string& text);

} // namespace qxslicer
