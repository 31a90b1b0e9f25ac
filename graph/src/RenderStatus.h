#pragma once

namespace graph {

// Status bits of a drawn object; both may be set.
enum RenderStatus {
    RS_HOVER = 1,
    RS_PICKED = 2,
};

} // namespace graph
