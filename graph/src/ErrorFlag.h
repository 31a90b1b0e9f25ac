#pragma once

namespace graph {

// Result of a model's mesh test.
enum ErrorFlag {
    EF_UNTESTED = 0,
    EF_ERROR = 1, // not closed or not consistently oriented
    EF_NO_ERROR = 2,
};

} // namespace graph
