#pragma once

struct CustomSliceProfile;

// The materials a slicing dialog's combos hold, index 0 the right extruder and
// index 1 the left one, as the engine profile's assembly reads them.
struct SliceMaterialChoice {
    // A side whose combos are disabled (the left one on a one-extruder
    // machine) takes no material.
    bool enabled[2] = {true, false};
    int materialId[2] = {255, 255}; // a material id, or -2 for the custom profile
    float filamentSize[2] = {1.75f, 1.75f};
    // The custom profile chosen when a side holds -2; its material names and
    // densities go to the slicer. Not owned.
    const CustomSliceProfile* customProfile = nullptr;
};
