#pragma once

#include "src/printer/ComRet.h"

// The latest state of one printer as its connection reported it.
struct ComDat {
    ComExtruderDist extruderDist;
    ComInfo info;
    ComPos pos;
    ComPrintInfo printInfo;
    ComStatus status;
    ComTemp temp;
};
