#pragma once

namespace graph {

// Which extruder prints a model or support. A model with ET_NONE prints with
// the right extruder; a support with ET_NONE follows its model.
enum ExtruderType {
    ET_NONE = 0,
    ET_LEFT = 1,
    ET_RIGHT = 2,
};

} // namespace graph
