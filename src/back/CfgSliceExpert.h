#pragma once

#include <QString>

// The last choice of the expert slicing dialog for one machine and nozzle.
struct CfgSliceExpert {
    int material0 = 0;
    int material1 = 0;
    float filamentSize0 = 0;
    float filamentSize1 = 0;
    QString qualityName;
};
