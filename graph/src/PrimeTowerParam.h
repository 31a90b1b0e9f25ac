#pragma once

namespace graph {

// The user's prime-tower settings, mm.
struct PrimeTowerParam {
    float size = 0.0f;      // outer width
    float baseSize = 0.0f;  // width of the foot
    float thickness = 0.0f; // wall thickness
    // How far the print reaches beyond the foot on the plate: what the
    // slicing settings lay round the tower (a raft, a brim, a skirt), which
    // must stand on the plate too. Not a setting of the tower: its caller's.
    float reach = 0.0f;
};

} // namespace graph
