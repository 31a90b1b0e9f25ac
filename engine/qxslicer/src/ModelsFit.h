#pragma once

#include "engine/qxslicer/src/SlicerConfig.h"

#include <vector>

namespace qxslicer {

// A model's or a support's box in the plate's coordinates, millimetres.
struct FitBox {
    float min[3];
    float max[3];
};

// Whether the models of a job fit what the machine prints, as the slicer
// program judges a job before it slices it. The application asks the same
// rule before it hands a job over, so that it never offers a job the program
// will refuse, and names the same numbers.
//
// Only a box standing on the plate (its bottom not below it) is judged beside
// the plate: of a model sunk into the plate, the part beneath may be the
// wider, and what is printed of it is judged once it is sliced. Every box's
// top is judged against the machine's height, and the highest top against the
// middle of the first layer, where the engine cuts that layer: models all
// below it leave nothing to print.
struct ModelsFit {
    struct Side {
        bool beyond = false;
        float low = 0; // how far the standing boxes reach, all of them together
        float high = 0;
        float plateLow = 0;
        float plateHigh = 0;
    };
    Side side[2]; // X, Y
    bool tooHigh = false;
    bool tooThin = false;
    float top = 0;         // the highest box's top
    float height = 0;      // the machine's
    float firstMiddle = 0; // the middle of the first layer

    bool fits() const { return !side[0].beyond && !side[1].beyond && !tooHigh && !tooThin; }
};

// `cfg` gives the plate (its middle and size) and the first layer. A job
// sliced with a list of layer heights (`layerList`) may give its first layer
// another height, so its thinness is not judged here. No boxes fit.
ModelsFit judgeModelsFit(const std::vector<FitBox>& boxes, const slicer_config_t& cfg,
                         bool layerList);

// Shrinkage compensation as the program applies it before the judgement:
// every model and support grows or shrinks by the settings' scales about the
// middle of all models (supports not counted) in X and Y, and about the plate
// in Z. `active` is false when the settings scale nothing.
struct ShrinkageScale {
    bool active = false;
    float scale[3] = {1, 1, 1};
    float centre[2] = {0, 0};
};
ShrinkageScale shrinkageScale(const slicer_config_t& cfg, const std::vector<FitBox>& modelBoxes);
// Whether the settings scale the models at all: the models' boxes are needed
// only then.
bool scalesModels(const slicer_config_t& cfg);
// The box of a scaled model is its box scaled: the scaling keeps the order
// of coordinates (its factors are positive).
FitBox scaledBox(const FitBox& box, const ShrinkageScale& how);

} // namespace qxslicer
