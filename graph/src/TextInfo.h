#pragma once

#include <QString>

namespace graph {

// One read-out of a mouse drag: where the 3-D view draws it (viewport
// pixels), the text (empty when nothing is shown) and its colour.
struct TextInfo {
    int x = 0;
    int y = 0;
    QString text;
    float color[3] = {0.0f, 0.0f, 0.0f}; // red, green, blue, 0..1
};

} // namespace graph
