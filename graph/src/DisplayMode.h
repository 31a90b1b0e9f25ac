#pragma once

namespace graph {

// How a model is drawn.
enum DisplayMode {
    DM_SHADED = 0,
    DM_EDGES = 1,
    DM_SHADED_OUTLINE = 2,
};

} // namespace graph
