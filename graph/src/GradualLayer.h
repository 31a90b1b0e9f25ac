#pragma once

namespace graph {

// One entry of the colouring by layer height: the layer height shown (each 0.1
// is one palette step) and where it applies, 0 at the bottom of the drawn
// objects and 1 at their top. Lists of them are kept in ascending relativeHeight.
struct GradualLayer {
    float layerHeight = 0.0f;
    float relativeHeight = 0.0f;
};

} // namespace graph
