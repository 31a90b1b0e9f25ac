#pragma once

#include "engine/qxslicer/src/PrintReach.h"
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
//
// The prime towers' feet are judged with what the engine lays around them
// (a raft, a brim, a skirt): their outline on the first layer is known
// before slicing, a model's is not, so what is laid around the models is
// judged once the print is made.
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

    // The prime towers, each foot grown by what is laid around it.
    struct Towers {
        bool any = false;
        bool footBeyond = false;            // a foot itself reaches beyond the plate
        Surround surround = Surround::None; // what is laid around the feet
        float reach = 0;                    // how far, mm
        Side side[2];
    };
    Towers towers;

    // The finished print, as the slicer program measures it at the end: the
    // parts beside the plate (bits of PrintPart) and its extents. Only a
    // verdict read back from the program's reason holds it.
    struct Print {
        unsigned parts = 0;
        Side side[2];
        bool tooHigh = false;
        float top = 0;
        float height = 0; // the machine's, when too high
    };
    Print print;

    bool fits() const {
        for (const Side* sides : {side, towers.side, print.side}) {
            if (sides[0].beyond || sides[1].beyond) {
                return false;
            }
        }
        return !tooHigh && !tooThin && !print.tooHigh;
    }
};

// The parts of a finished print the slicer program names when it does not
// fit, in the order it names them.
enum class PrintPart : unsigned { Models, Supports, PrimeTower, Raft, SkirtOrBrim, Count };

// What the settings do not tell of a job, for its prime towers.
struct TowerFacts {
    bool bothExtruders = false; // the engine builds its own tower
    bool oneByOne = false;      // models printed one after another: no tower
    SmallBase smallBase = SmallBase::Unknown;
};

// `cfg` gives the plate (its middle and size), the first layer, the prime
// towers and what is laid around the print. A job sliced with a list of
// layer heights (`layerList`) may give its first layer another height, so its
// thinness is not judged here. No boxes fit.
ModelsFit judgeModelsFit(const std::vector<FitBox>& boxes, const slicer_config_t& cfg,
                         bool layerList, const TowerFacts& towers = {});

// The prime towers' feet on the first layer, where the engine cuts it, in
// the plate's coordinates: the towers the slicer program builds for a job
// printed with one extruder (a square tube on a foot that flares out to the
// base, up to `top`, the models' top), or the engine's own round tower
// where both extruders print. None when the settings place no tower, or
// where the program leaves it out (models printed one after another, a
// spiral).
std::vector<FitBox> towerFeet(const slicer_config_t& cfg, const TowerFacts& facts, float top);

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
