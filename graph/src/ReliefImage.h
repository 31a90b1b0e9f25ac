#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace qxmesh {
class Mesh;
}

namespace graph {

// Pictures made into printable solids whose thickness follows the picture's
// brightness: a flat plate, a tube, canister or lamp (a hollow cylinder or
// truncated cone with the picture around it) and a hollow ball or ellipsoid.
// The array builders fill x, y, z per vertex (mm) and three indices per
// triangle, each wound so that (b - a) x (c - a) points out of the solid;
// ModelLoader::getReliefImageMesh makes the mesh. A builder given sizes it
// cannot make a solid of returns false with the reason and fills nothing.
class ReliefImage {
public:
    // The grey value of a pixel, (11 red + 16 green + 5 blue) / 32, and the
    // relief value: the grey value, or 255 less it when darker is thicker.
    static int grayValue(unsigned rgb);
    static int reliefValue(unsigned rgb, bool darkerIsThicker);
    // The picture as it shows on white paper. A transparent pixel's colour is
    // whatever its encoder left there (often black), so every builder reads
    // a picture with an alpha channel through this first.
    static QImage onWhite(const QImage& image);

    // The plate: the picture sampled to width / spacing by depth / spacing
    // samples at most (never enlarged), centred on the origin, its foot at
    // z = 0 and its top between `baseThickness` and that plus `range`.
    static bool makeReliefImage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                const QImage& image, float width, float depth, float range,
                                float baseThickness, float spacing, bool darkerIsThicker,
                                std::string& reason);
    // The plate from a picture whose pixels are the samples.
    static void processimage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                             const QImage& image, float width, float depth, float range,
                             float baseThickness, bool darkerIsThicker);
    // The triangles of the strip between two rows of `count` vertices, the
    // first starting at `start`, the second at start + count.
    static void triangledata(std::vector<uint32_t>& indices, uint32_t count, uint32_t start,
                             bool upward);

    // The hollow cylinder or truncated cone: radius A at the top, B at the
    // foot, height `height`; the picture pushes the outer wall out by up to
    // `range` over a wall of `baseThickness`. A solid thickness of half a
    // ring step or more closes the foot end with a floor that thick. Not
    // upright, the picture is turned for a print that stands on its open
    // end once turned over (the lamp).
    static bool makeReliefImagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                      const QImage& image, float radiusA, float radiusB,
                                      float height, float range, float baseThickness,
                                      float solidThickness, float spacing, bool darkerIsThicker,
                                      bool upright, std::string& reason);
    static bool processimagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                   const QImage& image, float radiusA, float radiusB, float height,
                                   float range, float baseThickness, float solidThickness,
                                   bool darkerIsThicker, bool upright, std::string& reason);
    // The n + 1 points (x, y) of ring `ring` at base radius `radius`, the
    // picture's relief added; the last repeats the first exactly.
    static void pluscircledata(const QImage& image, std::vector<float>& points, int columns,
                               int ring, float radius, float range, int samples,
                               bool darkerIsThicker, bool upright);
    // The n + 1 points of a plain circle; the last repeats the first exactly.
    static void circledata(std::vector<float>& points, int samples, float radius);

    // The hollow ball (map mode 0 and 1) or ellipsoid (2) of radius R with a
    // wall of `baseThickness` plus the relief; it stands on z = 0. Null,
    // with the reason, for sizes it cannot make a solid of.
    static std::shared_ptr<qxmesh::Mesh>
    makeReliefImageSphere(const QImage& image, float radius, int mapMode, float baseThickness,
                          float range, float spacing, bool darkerIsThicker, std::string& reason);
    // The mean grey value of a row (limited to the picture's rows).
    static float calcLineAverageGray(const QImage& image, int row);

    // The picture brought to at most `columns` x `rows` samples (smooth
    // filtering, aspect ignored) and never enlarged, but to two samples
    // where it is one pixel wide or high. Also used by the seal.
    static QImage sampleImage(const QImage& image, int columns, int rows);
};

} // namespace graph
