#pragma once

#include "support/src/SupportType.h"

#include <cstdint>

namespace support {

// The settings of one support request, in millimetres and degrees. The
// generator takes it by const reference and never changes it. The member
// defaults are the values used where no user setting applies.
struct SupportParam {
    int32_t type = ST_TREE;      // a SupportType value
    float overhangAngle = 45.0f; // largest unsupported angle from the vertical
    float spacing = 3.6f;        // between support points, or between line stations
    float layerHeight = 0.2f;
    bool thinAreaSections = true; // how points are placed in thin leftovers of an overhang
    bool touchPlateOnly = true;   // keep only supports that stand on the plate
    bool linkPillars = false;     // cross links between pillars
    bool useBall = false;         // a ball of ballSize where a support touches a model
    bool bottomLayersOnly = false;
    float zOffset = 0.1f; // added to a model's lowest z for its first layer
    float postSize = 2.0f;
    float tipSize = 0.6f;
    float ballSize = 0.8f;
    float baseSize = 3.6f;
    int32_t segments = 16; // sides of every round shape
    int32_t tipLayers = 3;
    int32_t baseLayers = 2;
    float liftHeight = 0.0f; // read by the editing side only

    SupportType kind() const { return supportKind(type); }

    // The record a stored support is rebuilt with: its five stored values over
    // the defaults. A stored ball size of -1 means no ball was used.
    static SupportParam fromStored(int32_t type, float postSize, float tipSize, float baseSize,
                                   float ballSize);
};

} // namespace support
