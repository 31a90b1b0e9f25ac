#pragma once

namespace graph {

// Whether a prime tower may stand at a place of the plate, and why not.
enum PrimeTowerSpot : int {
    // Inside the usable plate and clear of the models.
    PTS_FREE = 0,
    // Its base, or what the slicing lays round it, reaches beyond the usable
    // plate.
    PTS_OFF_PLATE = 1,
    // It would stand on a model or its supports, or against them.
    PTS_ON_MODEL = 2,
};

} // namespace graph
