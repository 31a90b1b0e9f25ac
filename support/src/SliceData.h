#pragma once

#include "support/src/Units.h"

#include <cstdint>
#include <vector>

namespace support {

// The section of one model in one layer. Mesh models come out of a union:
// outer contours counter-clockwise, holes clockwise. Contour models keep the
// orientation of their file.
struct ModelData {
    int32_t modelIndex = 0; // mesh count + position for contour models
    Paths polygons;         // closed, first point not repeated
};

// One layer of all models: one entry per model, at the same position in every
// layer of a SliceData (an entry may have no polygons).
struct LayerData {
    std::vector<ModelData> models;
};

// The slices of all models; position = layer index, layer 0 lowest.
struct SliceData {
    std::vector<LayerData> layers;
};

} // namespace support
