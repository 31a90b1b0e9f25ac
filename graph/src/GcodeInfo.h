#pragma once

#include "qxmesh/src/base/AABB.h"

namespace graph {

// Summary of a job for dialogs, the printable-area tests and the slicing
// bridge.
struct GcodeInfo {
    float printTime = 0.0f; // minutes, extruder changes included
    float filamentR = 0.0f; // metres, right extruder (ExtruderType 2, the file's T0)
    float filamentL = 0.0f; // metres, left extruder (ExtruderType 1); equals filamentR in
                            // duplicate and mirror frame modes
    qxmesh::AABB box;
    int frameMode = 0; // a graph::FrameMode: 0 normal, 1 duplicate, 2 mirror
};

} // namespace graph
