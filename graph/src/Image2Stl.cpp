/*
 * Turns a picture into a closed triangle mesh of a stamp block. makeSeal checks the sizes,
 * resamples the picture to a grid of about one sample per spacing, then fills a flat xyz vertex
 * array and a triangle index array. SealLayout fixes where each vertex sits in that array, and
 * genVertexs and genIndexs both rely on it, so both must take w and h from the same prepared
 * image. Vertex 0 is the bottom centre, followed by the foot outline at z = 0 and then the w x h
 * top grid.
 */
#include "graph/src/Image2Stl.h"

#include "graph/src/ReliefImage.h"

#include <QImage>

#include <cmath>

namespace graph {

namespace {

// Foot vertices of the block's edges (see genVertexs).
struct SealLayout {
    // Indices 1..2w hold the front and back foot vertices interleaved, then the inner left and
    // right rows interleaved, then the top grid row by row; with w = h = 2 that gives 9 vertices,
    // foot 1..4 and top 5..8.
    uint32_t w, h;
    uint32_t front(uint32_t j) const { return 1 + 2 * j; }
    uint32_t back(uint32_t j) const { return 2 + 2 * j; }
    uint32_t top(uint32_t r, uint32_t j) const { return 2 * w + 2 * h - 3 + r * w + j; }
    // Row r of the left and right foot edges, the corners at either end.
    uint32_t left(uint32_t r) const {
        // The end rows return the front or back corner vertex, so adjoining walls share their
        // corners instead of duplicating them.
        return r == 0 ? front(0) : r == h - 1 ? back(0) : 2 * w + 1 + 2 * (r - 1);
    }
    uint32_t right(uint32_t r) const {
        return r == 0 ? front(w - 1) : r == h - 1 ? back(w - 1) : 2 * w + 2 + 2 * (r - 1);
    }
};

} // namespace

bool Image2Stl::makeSeal(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                         const QImage& image, float width, float depth, float footHeight,
                         float patternThickness, float spacing, bool darkerIsThicker,
                         std::string& reason) {
    if (image.isNull()) {
        reason = "the picture is empty";
        return false;
    }
    for (float value : {width, depth, footHeight, patternThickness, spacing}) {
        if (!std::isfinite(value) || value < 0.0f) {
            reason = "a size is not a finite positive number";
            return false;
        }
    }
    // Spacing divides the sizes in preprocessImage, and a block whose foot height and pattern
    // thickness add up to zero would have no height.
    if (!(spacing > 0.0f) || !(footHeight + patternThickness > 0.0f)) {
        reason = "a size is not a finite positive number";
        return false;
    }
    QImage prepared;
    preprocessImage(ReliefImage::onWhite(image), width, depth, spacing, prepared);
    // A null image from preprocessImage has width 0 and lands here too; two samples per side are
    // needed because genVertexs divides by w - 1 and h - 1.
    if (prepared.width() < 2 || prepared.height() < 2) {
        reason = "fewer than two samples across the seal";
        return false;
    }
    genVertexs(vertices, prepared, width, depth, footHeight, patternThickness, darkerIsThicker);
    genIndexs(indices, prepared);
    return true;
}

void Image2Stl::preprocessImage(const QImage& image, float width, float depth, float spacing,
                                QImage& prepared) {
    // Example: width 40 and spacing 0.5 give 80 columns; width 0.2 gives round(0.4) = 0 and is
    // refused.
    const double columns = std::round(double(width) / double(spacing));
    const double rows = std::round(double(depth) / double(spacing));
    // Written with a negated test so a NaN count also fails; each count is capped at a million
    // before the int conversion.
    if (!(columns >= 1.0 && rows >= 1.0) || columns > 1e6 || rows > 1e6) {
        prepared = QImage();
        return;
    }
    prepared = ReliefImage::sampleImage(image, int(columns), int(rows));
}

void Image2Stl::genVertexs(std::vector<float>& vertices, const QImage& prepared, float width,
                           float depth, float footHeight, float patternThickness,
                           bool darkerIsThicker) {
    // RGB32 holds one 32-bit word per pixel, which lets each scanline be read as unsigned values.
    const QImage rgb = prepared.convertToFormat(QImage::Format_RGB32);
    const uint32_t w = uint32_t(rgb.width()), h = uint32_t(rgb.height());
    // The samples reach edge to edge: 80 columns across 40 give dx = 40 / 79, about 0.506, and x
    // runs from -20 to 20.
    const float dx = width / float(w - 1), dy = depth / float(h - 1);
    auto xAt = [&](uint32_t j) { return float(j) * dx - width / 2.0f; };
    auto yAt = [&](uint32_t r) { return float(r) * dy - depth / 2.0f; };
    // Filling with zeros leaves vertex 0 at the origin, the hub of the bottom fan.
    vertices.assign(size_t(w * h + 2 * w + 2 * h - 3) * 3, 0.0f);
    auto set = [&vertices](uint32_t index, float x, float y, float z) {
        vertices[size_t(index) * 3] = x;
        vertices[size_t(index) * 3 + 1] = y;
        vertices[size_t(index) * 3 + 2] = z;
    };
    const SealLayout layout{w, h};
    for (uint32_t j = 0; j < w; ++j) {
        set(layout.front(j), xAt(j), -depth / 2.0f, 0.0f);
        set(layout.back(j), xAt(j), depth / 2.0f, 0.0f);
    }
    // Only the inner rows; the corner rows were set by the front and back loop.
    for (uint32_t r = 1; r + 1 < h; ++r) {
        set(layout.left(r), -width / 2.0f, yAt(r), 0.0f);
        set(layout.right(r), width / 2.0f, yAt(r), 0.0f);
    }
    // Image row 0 sits at the front edge, y = -depth / 2. Example: a foot height of 2 and a
    // thickness of 1 put a value of 255 at z = 3 and a value of 0 at z = 2.
    for (uint32_t r = 0; r < h; ++r) {
        const unsigned* line = reinterpret_cast<const unsigned*>(rgb.constScanLine(int(r)));
        for (uint32_t j = 0; j < w; ++j) {
            const int v = ReliefImage::reliefValue(line[j], darkerIsThicker);
            set(layout.top(r, j), xAt(j), yAt(r),
                footHeight + float(v) * patternThickness / 255.0f);
        }
    }
}

void Image2Stl::genIndexs(std::vector<uint32_t>& indices, const QImage& prepared) {
    const uint32_t w = uint32_t(prepared.width()), h = uint32_t(prepared.height());
    const SealLayout s{w, h};
    indices.clear();
    // Bottom fan 2w + 2h - 4, walls 4(w - 1) + 4(h - 1), top 2(w - 1)(h - 1); with w = h = 2 that
    // is 14 triangles.
    indices.reserve(size_t(2 * w * h + 4 * w + 4 * h - 10) * 3);
    auto tri = [&indices](uint32_t a, uint32_t b, uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    };
    // Bottom fan around vertex 0, wound so that every triangle's normal points down (-z).
    for (uint32_t j = 0; j + 1 < w; ++j) {
        tri(0, s.front(j + 1), s.front(j));
        tri(0, s.back(j), s.back(j + 1));
    }
    for (uint32_t r = 0; r + 1 < h; ++r) {
        tri(0, s.left(r), s.left(r + 1));
        tri(0, s.right(r + 1), s.right(r));
    }
    // The front wall joins the foot edge to top row 0 and the back wall joins it to row h - 1, two
    // triangles per step.
    for (uint32_t j = 0; j + 1 < w; ++j) {
        tri(s.front(j), s.front(j + 1), s.top(0, j));
        tri(s.top(0, j), s.front(j + 1), s.top(0, j + 1));
        tri(s.back(j + 1), s.back(j), s.top(h - 1, j));
        tri(s.back(j + 1), s.top(h - 1, j), s.top(h - 1, j + 1));
    }
    // The left and right walls join the foot to top columns 0 and w - 1; their corner foot
    // vertices are the ones the front and back walls use.
    for (uint32_t r = 0; r + 1 < h; ++r) {
        const uint32_t p = s.left(r), q = s.left(r + 1);
        const uint32_t p2 = s.right(r), q2 = s.right(r + 1);
        tri(p, s.top(r, 0), q);
        tri(q, s.top(r, 0), s.top(r + 1, 0));
        tri(s.top(r, w - 1), p2, q2);
        tri(s.top(r, w - 1), q2, s.top(r + 1, w - 1));
    }
    // Two triangles per grid cell, wound so that their normals point up (+z).
    for (uint32_t r = 0; r + 1 < h; ++r) {
        for (uint32_t j = 0; j + 1 < w; ++j) {
            tri(s.top(r, j), s.top(r, j + 1), s.top(r + 1, j));
            tri(s.top(r, j + 1), s.top(r + 1, j + 1), s.top(r + 1, j));
        }
    }
}

} // namespace graph
