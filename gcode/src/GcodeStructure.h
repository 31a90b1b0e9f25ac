#pragma once

namespace graph {

// Kind of a G-code path, as the readers classify each move.
enum GcodeStructure {
    GS_SPARSE_INFILL = 0,
    GS_SOLID_INFILL = 1,
    GS_BRIDGE = 2,
    GS_INNER_SHELL = 3,
    GS_OUTER_SHELL = 4,
    GS_SUPPORT = 5,
    GS_RAFT = 6,
    GS_BRIM = 7,
    GS_WALL = 8,
    GS_PRIME_TOWER = 9,
    GS_TRAVEL = 10,
    GS_RETRACTION = 11,
    GS_OTHER = 12,
};

} // namespace graph
