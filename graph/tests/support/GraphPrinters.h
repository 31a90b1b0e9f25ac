#pragma once

#include "graph/src/Color.h"

#include <ostream>

namespace graph {

// Readable colours in gtest failure messages.
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace graph
