#pragma once

#include "graph/src/ReliefRefusal.h"

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace graph {

// The seal: a rectangular stamp block W x D whose top, between the foot
// height and that plus the pattern thickness, follows the picture laid
// front to back the other way round from the relief plate, so that the
// pattern prints mirrored as a stamp needs. Arrays as ReliefImage's.
class Image2Stl {
public:
    static bool makeSeal(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                         const QImage& image, float width, float depth, float footHeight,
                         float patternThickness, float spacing, bool darkerIsThicker,
                         ReliefRefusal& reason);
    // The picture brought to at most W / spacing x D / spacing samples.
    static void preprocessImage(const QImage& image, float width, float depth, float spacing,
                                QImage& prepared);
    static void genVertexs(std::vector<float>& vertices, const QImage& prepared, float width,
                           float depth, float footHeight, float patternThickness,
                           bool darkerIsThicker);
    static void genIndexs(std::vector<uint32_t>& indices, const QImage& prepared);
};

} // namespace graph
