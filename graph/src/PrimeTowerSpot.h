#pragma once

namespace graph {

// Whether a prime tower may stand at a place of the plate, and why not.
enum PrimeTowerSpot : int {
    // Inside the usable plate and clear of the models.
    PTS_FREE = 0,
    // Its base reaches beyond the usable plate.
    PTS_OFF_PLATE = 1,
    // It would stand on a model or its supports, or against them.
    PTS_ON_MODEL = 2,
    // Its base stands on the plate, but what the slicing lays round it (a
    // raft, a brim, a skirt) would reach beyond.
    PTS_SURROUND_OFF_PLATE = 3,
};

} // namespace graph
