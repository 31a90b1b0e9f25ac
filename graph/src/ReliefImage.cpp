/*
 * Builds printable relief meshes from a picture, where each sample's grey sets how far the surface
 * stands out: a flat plate, a hollow column with an optional solid floor, and a ball.
 * makeReliefImage, makeReliefImagecolumn and makeReliefImageSphere validate sizes, report a
 * ReliefRefusal on failure, flatten transparency onto white and resample the picture before
 * building. The plate and the column fill caller-supplied arrays: vertices as x, y, z float
 * triples and indices as triangle triples. The ball returns a new qxmesh::Mesh. The shared helpers
 * turn a pixel into a 0..255 relief value, lay vertex rings at matching angles and stitch
 * neighbouring rows or rings with triangledata.
 */
#include "graph/src/ReliefImage.h"

#include "qxmesh/src/Mesh.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

// True only when every value is finite, so NaN or an infinity in any size refuses the request; an
// empty list passes.
bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Relief samples read from one picture in 32-bit RGB.
QImage rgbOf(const QImage& image) {
    // Every later pixelAt call reads one 32-bit word per pixel, so each picture goes through here
    // first; a picture already in RGB32 is returned as it is.
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

// Gives the pixel as a 0xAARRGGBB word. The image must be RGB32 and x, y must lie inside it, since
// nothing here checks the bounds.
unsigned pixelAt(const QImage& rgb, int x, int y) {
    return reinterpret_cast<const unsigned*>(rgb.constScanLine(y))[x];
}

// The angle of sample k of n around a ring: single-precision degrees,
// converted, plus pi; the first sample lies on -X.
double ringAngle(int k, int n) {
    // Inner and outer rings built with the same n use these same angles, so sample k of one ring
    // lines up with sample k of the next for the strips between them.
    const float degrees = float(k) * (360.0f / float(n));
    return double(degrees * 0.0174532924f) + 3.1415926;
}

void appendPoint(std::vector<float>& points, double x, double y) {
    points.push_back(float(x));
    points.push_back(float(y));
}

// The closing point of a ring: its first point again, bit for bit, so that
// the seam welds shut.
void closeRing(std::vector<float>& points, size_t first) {
    points.push_back(points[first]);
    points.push_back(points[first + 1]);
}

} // namespace

// Integer weights 11, 16 and 5 out of 32 for red, green and blue, with alpha ignored. White gives
// 32 * 255 / 32 = 255; pure red gives 2805 / 32 = 87.
int ReliefImage::grayValue(unsigned rgb) {
    return (11 * int((rgb >> 16) & 0xff) + 16 * int((rgb >> 8) & 0xff) + 5 * int(rgb & 0xff)) / 32;
}

// Always 0..255. With darkerIsThicker, black gives 255 (the full range) and white gives 0.
int ReliefImage::reliefValue(unsigned rgb, bool darkerIsThicker) {
    const int grey = grayValue(rgb);
    return darkerIsThicker ? 255 - grey : grey;
}

// A picture that is null or has no alpha channel comes back untouched. Otherwise it is painted
// over white, so transparent areas read as white.
QImage ReliefImage::onWhite(const QImage& image) {
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// Never enlarges: requests are first capped at the picture's size, and the picture is smoothly
// rescaled only when fewer samples are wanted. A zero count gives a null image.
QImage ReliefImage::sampleImage(const QImage& image, int columns, int rows) {
    columns = std::min(columns, image.width());
    rows = std::min(rows, image.height());
    if (columns < image.width() || rows < image.height()) {
        if (columns < 1 || rows < 1)
            return QImage();
        return image.scaled(columns, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // scaledToWidth keeps the aspect ratio, so a 1 x 5 picture becomes 2 x 10. A single column or
    // row could not form any quad.
    if (image.width() == 1)
        return image.scaledToWidth(2, Qt::FastTransformation);
    if (image.height() == 1)
        return image.scaledToHeight(2, Qt::FastTransformation);
    return image;
}

// Stitches row start..start+count-1 to the row directly after it with count - 1 quads of two
// triangles each. upward and !upward give opposite windings. A count below 2 adds nothing.
void ReliefImage::triangledata(std::vector<uint32_t>& indices, uint32_t count, uint32_t start,
                               bool upward) {
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const uint32_t b = start + i;
        const uint32_t t = start + count + i;
        if (upward)
            indices.insert(indices.end(), {b, t + 1, t, b + 1, t + 1, b});
        else
            indices.insert(indices.end(), {t, t + 1, b, b, t + 1, b + 1});
    }
}

bool ReliefImage::makeReliefImage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                  const QImage& image, float width, float depth, float range,
                                  float baseThickness, float spacing, bool darkerIsThicker,
                                  ReliefRefusal& reason) {
    if (image.isNull()) {
        reason = ReliefRefusal::NoPicture;
        return false;
    }
    // A zero range or base thickness is allowed; a non-positive spacing is not, because it is a
    // divisor.
    if (!finite({width, depth, range, baseThickness, spacing}) || !(spacing > 0.0f) ||
        range < 0.0f || baseThickness < 0.0f) {
        reason = ReliefRefusal::BadSize;
        return false;
    }
    // Samples across and deep, rounded to nearest: a width of 100 at a spacing of 0.4 asks for
    // 250.
    const float wanted[2] = {std::trunc(width / spacing + 0.5f),
                             std::trunc(depth / spacing + 0.5f)};
    if (!(wanted[0] >= 2.0f && wanted[1] >= 2.0f)) {
        reason = ReliefRefusal::TooFewAcross;
        return false;
    }
    // The wanted counts are capped at the picture's own pixels, so a small picture gives coarser
    // samples rather than an enlarged copy.
    const QImage samples =
        sampleImage(onWhite(image), int(std::min(wanted[0], float(image.width()))),
                    int(std::min(wanted[1], float(image.height()))));
    // processimage divides by w - 1 and h - 1, so both must be at least 2.
    if (samples.width() < 2 || samples.height() < 2) {
        reason = ReliefRefusal::TooFewAcross;
        return false;
    }
    processimage(vertices, indices, samples, width, depth, range, baseThickness, darkerIsThicker);
    return true;
}

// Vertex layout: w*h top samples, then one foot per border sample at z = 0, then one centre. For 3
// x 3 samples that is 9 + 8 + 1 = 18 vertices. Output arrays are cleared first.
void ReliefImage::processimage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                               const QImage& image, float width, float depth, float range,
                               float baseThickness, bool darkerIsThicker) {
    const QImage rgb = rgbOf(image);
    const int w = rgb.width(), h = rgb.height();
    // The sample pitch spans exactly width and depth, and the mid offsets centre the plate on the
    // origin in x and y.
    const float dx = width / float(w - 1), dy = depth / float(h - 1);
    const float midX = float(w - 1) / 2.0f, midY = float(h - 1) / 2.0f;
    vertices.clear();
    indices.clear();
    // Matches the layout: w*h + (2w + 2h - 4) border feet + 1 centre, three floats each.
    vertices.reserve(size_t(w * h + 2 * w + 2 * h - 3) * 3);

    auto put = [&vertices](float x, float y, float z) {
        vertices.insert(vertices.end(), {x, y, z});
    };
    // The top, row by row from the front; the picture's top row at the back.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Top row y is read from picture row h - 1 - y, so the picture appears upright when
            // seen from above with +Y at the back.
            const int v = reliefValue(pixelAt(rgb, x, h - 1 - y), darkerIsThicker);
            put((float(x) - midX) * dx, (float(y) - midY) * dy,
                baseThickness + float(v) * range / 255.0f);
        }
    }
    // The foot under the border samples, in row-major order.
    std::vector<int> border; // top vertex of each border entry
    // Gives 2w + 2h - 4 entries, each corner counted once.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1)
                border.push_back(y * w + x);
        }
    }
    const uint32_t foot = uint32_t(w * h);
    // Only the entries for border top vertices are filled; the rest stay 0 and are never read by
    // edge.
    std::vector<uint32_t> footOf(size_t(w * h), 0);
    for (size_t k = 0; k < border.size(); ++k) {
        const float* top = &vertices[size_t(border[k]) * 3];
        const float x = top[0], y = top[1];
        put(x, y, 0.0f);
        footOf[size_t(border[k])] = foot + uint32_t(k);
    }
    const uint32_t centre = foot + uint32_t(border.size());
    // The hub of the bottom: each border edge adds one triangle from its two feet to this point.
    put(0.0f, 0.0f, 0.0f);

    // Top surface: rows y and y + 1 stitched for each pair of neighbouring rows.
    for (int y = 0; y + 1 < h; ++y)
        triangledata(indices, uint32_t(w), uint32_t(y * w), true);

    // Each border edge: its wall, then the foot's triangle to the centre,
    // both wound to face out (the pair p, q runs along +X or +Y).
    auto edge = [&](uint32_t p, uint32_t q, bool wallForward) {
        const uint32_t bp = footOf[p], bq = footOf[q];
        if (wallForward)
            indices.insert(indices.end(), {bp, bq, q, bp, q, p, bq, bp, centre});
        else
            indices.insert(indices.end(), {bq, bp, p, bq, p, q, bp, bq, centre});
    };
    const uint32_t W = uint32_t(w);
    // Front and back edges run along +X. They share the quad order but flip the winding, so both
    // walls face outward.
    for (uint32_t x = 0; x + 1 < W; ++x) {
        edge(x, x + 1, true);                                              // front, -Y
        edge(uint32_t(h - 1) * W + x, uint32_t(h - 1) * W + x + 1, false); // back, +Y
    }
    // Left and right edges run along +Y, with the same kind of flip as the front and back.
    for (uint32_t y = 0; y + 1 < uint32_t(h); ++y) {
        edge(y * W, (y + 1) * W, false);                // left, -X
        edge(y * W + W - 1, (y + 1) * W + W - 1, true); // right, +X
    }
}

bool ReliefImage::makeReliefImagecolumn(std::vector<float>& vertices,
                                        std::vector<uint32_t>& indices, const QImage& image,
                                        float radiusA, float radiusB, float height, float range,
                                        float baseThickness, float solidThickness, float spacing,
                                        bool darkerIsThicker, bool upright, ReliefRefusal& reason) {
    if (image.isNull()) {
        reason = ReliefRefusal::NoPicture;
        return false;
    }
    if (!finite({radiusA, radiusB, height, range, baseThickness, solidThickness, spacing}) ||
        !(spacing > 0.0f) || !(height > 0.0f) || !(radiusA > 0.0f) || !(radiusB > 0.0f) ||
        range < 0.0f || baseThickness < 0.0f || solidThickness < 0.0f) {
        reason = ReliefRefusal::BadSize;
        return false;
    }
    // Samples around the mean circumference and rows along the height. Radii 10 and 10 at a
    // spacing of 0.5 give trunc(62.83 / 0.5) = 125 around; a height of 30 gives 60 rows.
    const double around = std::trunc(double(radiusA + radiusB) / 2.0 * 2.0 * 3.1415926 / spacing);
    const float along = std::trunc(height / spacing);
    // A single scale factor for both directions keeps the picture's aspect ratio. A 500 x 200
    // picture with the counts above gets min(0.25, 0.3) = 0.25, giving 125 x 50 samples.
    const double factor =
        std::min(around / double(image.width()), double(along) / double(image.height()));
    const int columns = int(std::trunc(double(image.width()) * factor + 0.5));
    const int rows = int(std::trunc(double(image.height()) * factor + 0.5));
    // Negative counts are clamped to 0, so sampleImage returns a null image instead of scaling.
    const QImage samples = sampleImage(onWhite(image), std::max(columns, 0), std::max(rows, 0));
    if (samples.isNull()) {
        // Nothing to sample: too thin to go around, or too low for two rows.
        reason = around < 3.0 ? ReliefRefusal::TooFewAround : ReliefRefusal::TooFewRows;
        return false;
    }
    return processimagecolumn(vertices, indices, samples, radiusA, radiusB, height, range,
                              baseThickness, solidThickness, darkerIsThicker, upright, reason);
}

// Vertex layout: h outer rings of n + 1 points, then an inner ring at the floor and one at the
// rim, then two centres when there is a floor. Output arrays are cleared only after all checks
// pass.
bool ReliefImage::processimagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                     const QImage& image, float radiusA, float radiusB,
                                     float height, float range, float baseThickness,
                                     float solidThickness, bool darkerIsThicker, bool upright,
                                     ReliefRefusal& reason) {
    const int w = image.width(), h = image.height();
    if (h < 2) {
        reason = ReliefRefusal::TooFewRows;
        return false;
    }
    // Simplifies to (radiusA + radiusB) * pi * h / height, so each sample around is about one row
    // step wide. Radii 10 and 10 with h = 50 over a height of 30 give 104.7, so n = 104.
    const float nFloat =
        float(w) * ((radiusA + radiusB) * 3.14159f / height / (float(w) / float(h)));
    if (!(nFloat >= 3.0f) || nFloat > 1e6f) {
        reason = nFloat > 1e6f ? ReliefRefusal::TooManySamples : ReliefRefusal::TooFewAround;
        return false;
    }
    const int n = int(nFloat);
    // At most m picture columns are read per ring. Samples from m to n come from the ramp in
    // pluscircledata or stay at zero relief.
    const int m = std::min(n, w);
    const float ringStep = height / float(h - 1);
    // Ring i has radius radiusB + i * radiusStep, a linear taper between the two radii.
    const float radiusStep = (radiusA - radiusB) / float(h);
    // Number of bottom rings under the solid floor, rounded: a solidThickness of 1.5 at a ring
    // step of 0.6 gives 3.
    const int solidRings = int(std::trunc(solidThickness / ringStep + 0.5f));
    // The inner wall is the outer ring's radius minus baseThickness, taken at the floor ring and
    // at the top ring. Both must stay positive for a hollow inside.
    const float innerFoot = (radiusB + float(solidRings) * radiusStep) - baseThickness;
    const float innerTop = (radiusB + float(h - 1) * radiusStep) - baseThickness;
    // The floor must leave at least one ring of wall above it, otherwise the wall is reported as
    // too thick for the radii.
    if (!(baseThickness < std::min(radiusA, radiusB)) || !(innerFoot > 0.0f) ||
        !(innerTop > 0.0f) || solidRings >= h - 1) {
        reason =
            solidRings >= h - 1 ? ReliefRefusal::SolidEndTooThick : ReliefRefusal::WallTooThick;
        return false;
    }
    const QImage rgb = rgbOf(image);
    // n samples plus the closing duplicate that welds the seam.
    const uint32_t ring = uint32_t(n + 1);
    vertices.clear();
    indices.clear();
    // Space for h outer rings, two inner rings and the two centre points.
    vertices.reserve(size_t(h + 2) * ring * 3 + 6);

    std::vector<float> points;
    float radius = radiusB;
    for (int i = 0; i < h; ++i) {
        points.clear();
        pluscircledata(rgb, points, m, i, radius, range, n, darkerIsThicker, upright);
        // Ring heights run from 0 at i = 0 to height at the last ring.
        const float z = float(i) * height / float(h - 1);
        for (size_t k = 0; k < ring; ++k)
            vertices.insert(vertices.end(), {points[2 * k], points[2 * k + 1], z});
        if (i < h - 1)
            triangledata(indices, ring, uint32_t(i) * ring, true);
        radius += radiusStep;
    }
    // Inner floor ring at solidThickness and inner rim ring at the full height.
    const float innerZ[2] = {solidThickness, height};
    const float innerR[2] = {innerFoot, innerTop};
    for (int c = 0; c < 2; ++c) {
        points.clear();
        circledata(points, n, innerR[c]);
        for (size_t k = 0; k < ring; ++k)
            vertices.insert(vertices.end(), {points[2 * k], points[2 * k + 1], innerZ[c]});
    }
    // P is the inner floor ring, Q the inner rim ring, T the outer top ring and F the outer bottom
    // ring.
    const uint32_t P = uint32_t(h) * ring, Q = uint32_t(h + 1) * ring;
    const uint32_t T = uint32_t(h - 1) * ring, F = 0;
    // The inner wall is wound opposite to the outer wall so that it faces into the hole.
    triangledata(indices, ring, P, false);
    // Flat rim joining the inner and outer top rings.
    for (uint32_t k = 0; k < uint32_t(n); ++k)
        indices.insert(indices.end(), {Q + k, T + k, T + k + 1, Q + k + 1, Q + k, T + k + 1});
    // No floor: an annulus joins the outer bottom ring to the inner floor ring, leaving the tube
    // open.
    if (solidRings < 1) {
        for (uint32_t k = 0; k < uint32_t(n); ++k)
            indices.insert(indices.end(), {F + k, P + k, P + k + 1, P + k + 1, F + k + 1, F + k});
    } else {
        // A floor fan at the top of the solid rings covers the hole, and a foot fan at z = 0
        // closes the bottom, wound facing down.
        const uint32_t floorCentre = uint32_t(h + 2) * ring, footCentre = floorCentre + 1;
        vertices.insert(vertices.end(), {0.0f, 0.0f, float(solidRings) * ringStep});
        vertices.insert(vertices.end(), {0.0f, 0.0f, 0.0f});
        for (uint32_t k = 0; k < uint32_t(n); ++k)
            indices.insert(indices.end(), {floorCentre, P + k, P + k + 1});
        for (uint32_t k = 0; k < uint32_t(n); ++k)
            indices.insert(indices.end(), {footCentre, F + k + 1, F + k});
    }
    return true;
}

// Appends n + 1 points for one ring: radius plus the relief of picture row ring, with the first
// point repeated to close the ring. columns is the number of picture columns to use.
void ReliefImage::pluscircledata(const QImage& image, std::vector<float>& points, int columns,
                                 int ring, float radius, float range, int samples,
                                 bool darkerIsThicker, bool upright) {
    const QImage rgb = rgbOf(image);
    const int m = columns, n = samples;
    // With upright, the picture's top row lands on the top ring.
    const int row = upright ? rgb.height() - 1 - ring : ring;
    auto relief = [&](int column) {
        return double(reliefValue(pixelAt(rgb, column, row), darkerIsThicker)) * range / 255.0;
    };
    const size_t first = points.size();
    // When more than 30 samples lie past the picture, 15 on each side of the gap ease the relief
    // to and from zero so the edge leaves no step. For n = 104 and m = 60, samples 60..74 and
    // 89..103 ramp.
    const bool gap = m + 30 < n;
    for (int k = 0; k < n; ++k) {
        double r = 0.0;
        if (k < m) {
            // Without upright, the columns are read mirrored.
            r = relief(upright ? k : m - 1 - k);
        } else if (gap && k < m + 15) {
            // Sample m gets 14/15 of the last used column's relief, falling to 0 at m + 14.
            r = double(14 - (k - m)) / 15.0 * relief(upright ? m - 1 : 0);
        } else if (gap && k >= n - 15) {
            // Rises from 1/15 at n - 15 to the full relief at n - 1, meeting the column used by
            // sample 0.
            r = double(k - n + 16) / 15.0 * relief(upright ? 0 : m - 1);
        }
        const double theta = ringAngle(k, n);
        appendPoint(points, std::cos(theta) * (double(radius) + r),
                    std::sin(theta) * (double(radius) + r));
    }
    closeRing(points, first);
}

// A plain ring of samples + 1 points at a fixed radius, laid at the same angles as the relief
// rings.
void ReliefImage::circledata(std::vector<float>& points, int samples, float radius) {
    const size_t first = points.size();
    for (int k = 0; k < samples; ++k) {
        const double theta = ringAngle(k, samples);
        appendPoint(points, std::cos(theta) * double(radius), std::sin(theta) * double(radius));
    }
    closeRing(points, first);
}

// Mean grey of one row, not inverted. The row is clamped into the picture, and a null picture
// gives 0.
float ReliefImage::calcLineAverageGray(const QImage& image, int row) {
    const QImage rgb = rgbOf(image);
    if (rgb.isNull())
        return 0.0f;
    row = std::max(0, std::min(row, rgb.height() - 1));
    float sum = 0.0f;
    for (int x = 0; x < rgb.width(); ++x)
        sum += float(grayValue(pixelAt(rgb, x, row)));
    return sum / float(rgb.width());
}

// Builds a closed shell as two nested spheroids: the inner surface at radius, and the outer at
// radius plus baseThickness, pushed out by the relief. mapMode 0 stretches the picture over the
// ball, 1 keeps its aspect ratio by cropping or padding rows, and 2 keeps every row and flattens
// or stretches the ball to fit.
std::shared_ptr<qxmesh::Mesh> ReliefImage::makeReliefImageSphere(const QImage& image, float radius,
                                                                 int mapMode, float baseThickness,
                                                                 float range, float spacing,
                                                                 bool darkerIsThicker,
                                                                 ReliefRefusal& reason) {
    if (image.isNull()) {
        reason = ReliefRefusal::NoPicture;
        return nullptr;
    }
    if (!finite({radius, baseThickness, range, spacing}) || !(radius > 0.0f) || range < 0.0f ||
        baseThickness < 0.0f) {
        reason = ReliefRefusal::BadSize;
        return nullptr;
    }
    // Any other map mode falls back to stretching.
    if (mapMode < 0 || mapMode > 2)
        mapMode = 0;
    // A column of samples per pixel of the picture around the ball, unless
    // the spacing allows fewer. Too few columns or rows from the picture's
    // own pixels are the picture's fault, which no diameter mends; from the
    // spacing, the ball is too small.
    int nc = image.width();
    // Arc length per pixel column: a radius of 10 with a 400-pixel picture gives 62.83 / 400 =
    // 0.157.
    float step = 6.2831855f * radius / float(nc);
    bool byPicture = true;
    // Only a spacing coarser than the picture's own pitch reduces the number of columns.
    if (spacing > 0.0f && spacing > step) {
        const float around = std::trunc(6.2831855f * radius / spacing);
        // Very large counts become 0, which keeps the int conversion in range; the check below
        // refuses them.
        nc = around < 1e6f ? int(around) : 0;
        step = spacing;
        byPicture = false;
    }
    const ReliefRefusal tooFew =
        byPicture ? ReliefRefusal::PictureTooSmall : ReliefRefusal::TooFewAround;
    if (nc < 3 || nc > 100000) {
        reason = nc > 100000 ? ReliefRefusal::TooManySamples : tooFew;
        return nullptr;
    }
    const QImage flat = onWhite(image);
    QImage prepared;
    // Half as many rows as columns, since the rows span 180 degrees and the columns 360.
    int nr = nc / 2;
    float c = radius;
    if (mapMode == 0) {
        prepared = flat.scaled(nc, nr, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Scaled to the column count, keeping the picture's aspect ratio.
        const QImage wide = flat.scaledToWidth(nc, Qt::FastTransformation);
        if (mapMode == 2) {
            prepared = wide;
            nr = wide.height();
            // The polar half-axis is chosen so the rows keep the column step. With step 0.157 and
            // 100 rows, c = 0.157 * 100 / pi = 5.0, a flattened ball.
            c = step * float(nr) / 3.1415927f;
        } else if (wide.height() >= nr) {
            // A taller picture is cropped to its middle nr rows.
            prepared = wide.copy(0, (wide.height() - nr) / 2, nc, nr);
        } else {
            // Centred, the rows above filled with its first row, below with its last.
            const QImage rgbWide = rgbOf(wide);
            prepared = QImage(nc, nr, QImage::Format_RGB32);
            const int top = (nr - rgbWide.height()) / 2;
            for (int y = 0; y < nr; ++y) {
                const int from = std::max(0, std::min(y - top, rgbWide.height() - 1));
                std::copy_n(reinterpret_cast<const unsigned*>(rgbWide.constScanLine(from)), nc,
                            reinterpret_cast<unsigned*>(prepared.scanLine(y)));
            }
        }
    }
    // Two rows are needed to give at least one ring between the poles.
    if (nr < 2 || prepared.isNull()) {
        reason = tooFew;
        return nullptr;
    }
    const QImage rgb = rgbOf(prepared);
    const float outerR = radius + baseThickness, outerC = c + baseThickness;
    // Per-shell ring vertices. Layout: inner north pole, K inner, inner south pole, outer north
    // pole, K outer, outer south pole, for 2K + 4 in all.
    const uint32_t K = uint32_t(nr - 1) * uint32_t(nc);

    auto mesh = std::make_shared<qxmesh::Mesh>("relief_sphere");
    std::vector<qxmesh::Vector3>& v = mesh->vertices;
    v.resize(size_t(2 * K + 4));
    v[0] = qxmesh::Vector3(0.0f, 0.0f, c);
    v[K + 1] = qxmesh::Vector3(0.0f, 0.0f, -c);
    for (int r = 0; r + 1 < nr; ++r) {
        // Rings sit at theta = (r + 1) * pi / nr, which excludes the poles; those are added
        // separately.
        const float theta = float(r + 1) * 3.1415927f / float(nr);
        const float sinT = std::sin(theta), cosT = std::cos(theta);
        for (int j = 0; j < nc; ++j) {
            const float phi = float(j) * 6.2831855f / float(nc);
            const float cosP = std::cos(phi), sinP = std::sin(phi);
            v[1 + size_t(r) * nc + j] =
                qxmesh::Vector3(cosP * sinT * radius, sinP * sinT * radius, cosT * c);
            qxmesh::Vector3 at(cosP * sinT * outerR, sinP * sinT * outerR, cosT * outerC);
            // The gradient of the outer spheroid, so the relief pushes out square to its surface
            // even when c differs from radius.
            qxmesh::Vector3 normal(at.x / (outerR * outerR), at.y / (outerR * outerR),
                                   at.z / (outerC * outerC));
            normal.normalise();
            const float lift =
                float(reliefValue(pixelAt(rgb, j, r), darkerIsThicker)) * range / 255.0f;
            // Ring r reads picture row r, so the last row reaches the mesh only through the south
            // pole's lift.
            v[K + 3 + size_t(r) * nc + j] = at + normal * lift;
        }
    }
    // Each pole is lifted by the average relief of its edge row, so the cap follows that row's
    // mean shade.
    auto poleLift = [&](int row) {
        const float grey = calcLineAverageGray(rgb, row);
        return (darkerIsThicker ? 255.0f - grey : grey) * range / 255.0f;
    };
    v[K + 2] = qxmesh::Vector3(0.0f, 0.0f, outerC + poleLift(0));
    v[2 * K + 3] = qxmesh::Vector3(0.0f, 0.0f, -(outerC + poleLift(nr - 1)));

    std::vector<uint32_t>& f = mesh->indices;
    f.reserve(size_t(4 * K) * 3);
    const uint32_t NC = uint32_t(nc), last = uint32_t(nr - 2);
    // j % NC wraps the last column back to the first, closing each ring without a duplicate
    // vertex.
    auto I = [&](uint32_t r, uint32_t j) { return 1 + r * NC + j % NC; };
    auto O = [&](uint32_t r, uint32_t j) { return K + 3 + r * NC + j % NC; };
    for (uint32_t j = 0; j < NC; ++j) {
        // Inner faces are wound opposite to the outer ones, so the hollow inside faces inward.
        // This gives 4K triangles in all, as reserved.
        f.insert(f.end(), {0, I(0, j + 1), I(0, j)});
        f.insert(f.end(), {K + 1, I(last, j), I(last, j + 1)});
        for (uint32_t r = 0; r < last; ++r) {
            f.insert(f.end(), {I(r, j), I(r, j + 1), I(r + 1, j + 1)});
            f.insert(f.end(), {I(r, j), I(r + 1, j + 1), I(r + 1, j)});
        }
        f.insert(f.end(), {K + 2, O(0, j), O(0, j + 1)});
        f.insert(f.end(), {2 * K + 3, O(last, j + 1), O(last, j)});
        for (uint32_t r = 0; r < last; ++r) {
            f.insert(f.end(), {O(r, j), O(r + 1, j + 1), O(r, j + 1)});
            f.insert(f.end(), {O(r, j), O(r + 1, j), O(r + 1, j + 1)});
        }
    }
    // Face normals come from the finished triangles, then the bounding box is refreshed before
    // platformMesh.
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    mesh->updateBoundingBox();
    mesh->platformMesh();
    return mesh;
}

} // namespace graph
