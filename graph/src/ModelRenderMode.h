#pragma once

namespace graph {

// How models are drawn in the scene.
enum ModelRenderMode {
    MRM_NORMAL = 0,
    MRM_SUPPORT_PREVIEW = 1, // the support preview only
    MRM_TRANSPARENT = 2,
    MRM_GRADUAL = 3, // coloured by layer height
};

} // namespace graph
