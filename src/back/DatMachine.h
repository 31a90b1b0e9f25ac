#pragma once

#include "src/back/SliceProfile.h"

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

using DMachineId = int;

// A named built-in profile.
using DatNamedProfile = std::pair<QString, SliceProfile>;

// A material offered with one nozzle, and its filament diameters.
struct DatSolutionMaterial {
    int materialId = -1;
    std::vector<float> filamentSizes;
};

// The built-in profiles for one material and filament diameter.
struct DatProfile {
    int materialId = -1;
    float filamentSize = 0;
    std::vector<DatNamedProfile> profiles;
};

// The built-in profiles for two materials, extruder 0 first.
struct DatProfile2 {
    int materialIds[2] = {-1, -1};
    float filamentSizes[2] = {0, 0};
    std::vector<DatNamedProfile> profiles;
};

// Everything built in for one machine and one nozzle diameter.
struct DatSolution {
    std::vector<DatSolutionMaterial> materials;
    std::vector<DatProfile> profiles;
    std::vector<DatProfile2> profile2s;

    // The group of one material and diameter; null when there is none.
    const DatProfile* findProfile(int materialId, float filamentSize) const;
    // The first group holding the two materials and diameters in the given or
    // the swapped order; null when there is none.
    const DatProfile2* findProfile2(const int materialIds[2], const float filamentSizes[2]) const;
    // What may go on the other extruder while one holds (materialId,
    // filamentSize): the same material when it has profiles of its own, and
    // the partner of every two-material group it belongs to. May repeat.
    std::vector<std::pair<int, float>> mixable(int materialId, float filamentSize) const;
};

// A printer model: what it is, what it can do, the limits of its settings and
// its built-in profiles. Every record starts from DataMgr::initMachineBase, so
// a machine is described by its differences from those defaults.
struct DatMachine {
    DMachineId id;
    QString name;        // also the profile database's folder names, "%1-%2"
    QString machineType; // the type text for the slicer and the mode panel
    int pid;             // USB product id
    bool dualExtruder;
    int fixedExtruder;
    bool independentX;
    bool bigThumbnail;
    bool heatedPlatform;
    bool heatedChamber;
    bool filamentDetect;
    bool servo;
    bool coolingFanCtrl;
    bool fanSpeedCtrl;
    bool separatedFan;
    bool extraFan;
    bool auxFan;
    bool limitSwitches;
    bool zMinSwitch;
    bool netConnect0;
    bool netConnect1;
    bool cameraSnapshot;
    bool voltage;
    bool linearAdvance;
    bool accelerationCtrl;
    bool layerPause;
    bool idleExtruderTemp;
    bool retractCrossOutlineOnly;
    bool wipeExtrude;
    bool lineNumber;
    int lineNumberMod;
    bool seqPrint;
    int ledType; // 0 none, 1 colour light, 2 light on/off
    bool overTempWarn;
    bool firmwareUpdate;
    // Firmware updating needs no printer on USB: the firmware manager checks
    // online by the machine's own product id instead of detecting one.
    bool noUsbDetect;
    float maxPlatformTemp;
    float maxExtruderTemp;
    float nozzleTempLimit;
    float maxChamberTemp;
    float maxSpeed;
    float maxTravelSpeed;
    float maxOuterShellSpeed;
    float maxInnerShellSpeed;
    float travelZSpeed;
    float sizeX;
    float sizeY;
    float sizeZ;
    float dualExtraX;
    float extruderSideSpace;
    float dittoMidSpace;
    float seqMarginX[2]; // right, left extruder
    float seqMarginY[2];
    float gantryHeight;
    // Motion limits of the print-time estimate, stored as: minimum planner
    // speed; maximum feed rate X, Y, Z, E; minimum feed rate; acceleration;
    // maximum acceleration X, Y, Z, E; jerk XY, Z, E.
    float timeParams[14];
    int gcodeFlavor;
    int startEndFlavor;
    std::set<int> extraPids;
    std::map<int, QString> pidTypeNames;
    std::vector<float> nozzleDiameters;
    std::vector<float> filamentDiameters;
    std::map<float, DatSolution> solutions; // by nozzle diameter
};
