#pragma once

namespace graph {

// How the automatic layout arranges the models on the plate. Values come
// from callers as plain numbers; an unknown one arranges nothing.
enum LayoutType : int {
    LT_DEFAULT = 0,     // largest first, packed from a corner, centred on the plate
    LT_HIGH_CENTER = 1, // tallest in the middle, the others at the nearest free place
};

} // namespace graph
