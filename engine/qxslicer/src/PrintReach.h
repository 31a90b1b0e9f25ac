#pragma once

#include "engine/qxslicer/src/SlicerConfig.h"

namespace qxslicer {

// What the engine lays on the plate around everything its first layer
// prints (models, supports, prime towers): a raft under it all, a brim
// against it, or a skirt at a distance. A machine that purges on a line at
// the plate's edge prints no skirt.
enum class Surround { None, Raft, Brim, Skirt };

// Whether a model's base is small enough for the brim the settings give
// only to small bases: known once the models are read, not before.
enum class SmallBase { No, Yes, Unknown };

// The surround the settings choose, as the slicer program chooses it.
Surround surroundOf(const slicer_config_t& cfg, bool smallBase);

// How far the surround reaches beyond the outline of what stands on the
// first layer, to the middle of its outermost path, as the slicer program
// measures a print against the plate.
//
// `least` is what is printed for certain: with a brim only for small bases
// and the bases unknown it is the lesser of both choices, and a skirt is
// counted with one loop. `most` is the farthest it can reach: a skirt adds
// loops until it is as long as the settings ask ("preExtrude.length0" and
// "length1", the longer of them), and each loop round an outline of
// `outlineLength` mm and more is longer than round a smaller one, so the
// loops are counted for an outline of that length (0: a point, the most
// loops). The figures were measured on the engine: a raft's outermost path
// runs 0.2 mm inside its margin, a brim's and a skirt's lines lie side by
// side from their gap.
struct PrintReach {
    Surround surround = Surround::None; // what reaches `least`
    float least = 0;
    float most = 0;
};
PrintReach printReach(const slicer_config_t& cfg, SmallBase smallBase, float outlineLength);

} // namespace qxslicer
