#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qxslicer {

// The kinds of extrusion an engine tells apart in its G-code, in the
// program's own words.
enum class MoveKind {
    OuterWall,
    InnerWall,
    Skin,
    Infill,
    Support,
    SupportInterface,
    Adhesion, // skirt or brim lines around the models
    PrimeTower,
    Other,
    Count
};

// How an engine marks up the G-code it writes: Marlin-style moves in absolute
// extrusion (G92 E resets allowed), tool changes as "T<n>", a marker line at
// the start of every layer and one before every run of one kind of move.
struct GcodeDialect {
    std::string layerMarker; // followed by the layer's number; raft layers are below 0
    std::string kindMarker;  // followed by one of the words of `kinds`
    std::string meshMarker;  // followed by the path of the mesh the lines after it print
    std::vector<std::pair<std::string, MoveKind>> kinds;
};

} // namespace qxslicer
