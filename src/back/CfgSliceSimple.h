#pragma once

#include <QString>

// The last choice of the simple slicing dialog for one machine and nozzle.
// Material ids and filament diameters are per extruder index (0 right,
// 1 left); the quality names a built-in profile of the material.
struct CfgSliceSimple {
    int material0 = 0;
    int material1 = 0;
    float filamentSize0 = 0;
    float filamentSize1 = 0;
    int supportExtruder = 0; // kept for the file; the dialogs neither set nor use it
    QString qualityName;
};
