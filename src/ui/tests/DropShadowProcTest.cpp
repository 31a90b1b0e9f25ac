/*
 * Checks the drop-shadow blur against a plain reference written here. referenceBlur runs
 * blurLine's integer accumulator over every row, then over every column, with a factor derived
 * from the radius. The tests compare alpha grids that alphaOf takes from DropShadowProc's output.
 * Radii 0, 2 and 3 must match the reference exactly. Radius 4 must match a half-size blur with
 * half the radius, scaled back up. Drawing must leave the picture over its shadow.
 */
#include "src/ui/frame/DropShadowProc.h"

#include "support/UiTestApp.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class DropShadowProcTest : public testing::Test {
protected:
    // A UI application must exist before any QPixmap is made, so every test starts with it.
    void SetUp() override { ensureUiApp(); }
};

using Alpha = std::vector<std::vector<int>>; // [y][x]

// Copies each pixel's alpha into a grid indexed [y][x], so two images compare with one EXPECT_EQ
// and a failure prints both grids.
Alpha alphaOf(const QImage& image) {
    Alpha a(image.height(), std::vector<int>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            a[y][x] = qAlpha(image.pixel(x, y));
        }
    }
    return a;
}

// The blur written out plainly: each row first to last and back, then each
// column top to bottom and back, one accumulator per line.
void blurLine(std::vector<int*> line, int factor) {
    // z holds the running value scaled by 2^22. For a constant input a it settles where a*1024
    // equals z>>12, that is z = a<<22, and the output is a again. At factor 4095, a first pixel of
    // 255 from z = 0 gives z = 4095*261120 = 1069286400, and z>>22 = 254.
    long long z = 0;
    auto step = [&](int* a) {
        z += factor * (*a * 1024LL - (z >> 12));
        *a = int(z >> 22);
    };
    for (size_t i = 0; i < line.size(); ++i) {
        step(line[i]);
    }
    // The backward pass starts one before the end because the last element was just written, and z
    // carries over from the forward pass without a reset.
    for (int i = int(line.size()) - 2; i >= 0; --i) {
        step(line[i]);
    }
}

Alpha referenceBlur(Alpha a, float r) {
    // A larger factor follows the input more closely. For r = 3, (2/255)^(1/3) is about 0.1987, so
    // the factor is 4096*0.8013, about 3282. A radius near zero takes 4095, so the output nearly
    // copies its input.
    const int factor =
        r <= 0.00001f ? 4095 : int(std::lround(4096.0 * (1.0 - std::pow(2.0 / 255.0, 1.0 / r))));
    // The width is read from the first row, so the grid must have at least one row.
    const int h = int(a.size()), w = int(a[0].size());
    for (int y = 0; y < h; ++y) {
        std::vector<int*> line;
        for (int x = 0; x < w; ++x) {
            line.push_back(&a[y][x]);
        }
        blurLine(line, factor);
    }
    // Columns are blurred after rows and read the row-blurred values, so swapping the passes would
    // not give the same integers.
    for (int x = 0; x < w; ++x) {
        std::vector<int*> line;
        for (int y = 0; y < h; ++y) {
            line.push_back(&a[y][x]);
        }
        blurLine(line, factor);
    }
    return a;
}

// A 14 x 11 picture: transparent margins around an opaque block with one
// half-transparent pixel.
QPixmap picture() {
    QImage img(14, 11, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 9; ++x) {
            img.setPixel(x, y, qRgba(200, 40, 40, 255));
        }
    }
    // The image stores premultiplied colour, so the half-transparent pixel is premultiplied before
    // it is written. Its alpha of 128 gives the block a soft edge at x = 9.
    img.setPixel(9, 5, qPremultiply(qRgba(200, 40, 40, 128)));
    return QPixmap::fromImage(img);
}

QImage shadowOf(const QPixmap& pic, int radius, const QColor& color) {
    // The target has the picture's size and its premultiplied format, and procBlurImage fills it
    // in place.
    QImage image(pic.size(), QImage::Format_ARGB32_Premultiplied);
    DropShadowProc::procBlurImage(image, pic, radius, color);
    return image;
}

} // namespace

TEST_F(DropShadowProcTest, BlurFactorFollowsTheRadius) {
    EXPECT_EQ(DropShadowProc::blurFactor(0), 4095);
    EXPECT_EQ(DropShadowProc::blurFactor(1), 4064); // 4096 (1 - 2/255)
    // Traced through the factor formula: 4096 * (1 - 0.1987) rounds to 3282.
    EXPECT_EQ(DropShadowProc::blurFactor(3), 3282);
}

TEST_F(DropShadowProcTest, SmallRadiusShadowEqualsTheIntegerSteps) {
    const QPixmap pic = picture();
    for (int radius : {0, 2, 3}) {
        SCOPED_TRACE(radius);
        const QImage shadow = shadowOf(pic, radius, QColor(10, 20, 30));
        saveTestImage(shadow, QStringLiteral("shadow-r%1").arg(radius));
        // Exact equality means the production blur takes the same integer steps, the same pass
        // order and the same factor as the reference.
        EXPECT_EQ(alphaOf(shadow), referenceBlur(alphaOf(pic.toImage()), float(radius)));
        // Every pixel carries the shadow colour with the blurred alpha.
        const QRgb centre = shadow.pixel(6, 5);
        // (read back unpremultiplied, so within rounding)
        EXPECT_NEAR(qRed(centre), 10, 2);
        EXPECT_NEAR(qGreen(centre), 20, 2);
        EXPECT_NEAR(qBlue(centre), 30, 2);
    }
    // Radius 0 barely spreads: the shadow is the silhouette.
    const Alpha silhouette = alphaOf(shadowOf(pic, 0, Qt::black));
    // The threshold of 250 leaves room for the rounding of the first step, which already yields
    // 254 from 255.
    EXPECT_GE(silhouette[5][6], 250);
    EXPECT_EQ(silhouette[1][1], 0);
    // Radius 3 spreads beyond the block.
    EXPECT_GT(alphaOf(shadowOf(pic, 3, Qt::black))[5][2], 0);
}

TEST_F(DropShadowProcTest, RadiusFourIsBlurredAtHalfSizeWithHalfTheRadius) {
    const QPixmap pic = picture();
    const QImage shadow = shadowOf(pic, 4, Qt::black);
    ASSERT_EQ(shadow.size(), pic.size());

    // 14 x 11 halves to 7 x 5 by integer division, with smooth scaling in both directions.
    const QImage half = pic.toImage().scaled(7, 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Alpha blurred = referenceBlur(alphaOf(half), 2.0f);
    QImage halfShadow(half.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            halfShadow.setPixel(x, y, qRgba(0, 0, 0, blurred[y][x]));
        }
    }
    const QImage expected =
        halfShadow.scaled(pic.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(alphaOf(shadow), alphaOf(expected));
    // The full-size blur at radius 4 differs, which shows the half-size path was taken.
    EXPECT_NE(alphaOf(shadow), referenceBlur(alphaOf(pic.toImage()), 4.0f));

    // A picture too thin to halve is blurred at full size.
    QImage line(1, 9, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    line.setPixel(0, 4, qRgba(255, 255, 255, 255));
    const QPixmap thin = QPixmap::fromImage(line);
    // A width of 1 would halve to 0, so the full-size blur at radius 4 is expected.
    EXPECT_EQ(alphaOf(shadowOf(thin, 4, Qt::black)), referenceBlur(alphaOf(line), 4.0f));
}

TEST_F(DropShadowProcTest, DrawingPaintsShadowUnderThePicture) {
    const QPixmap pic = picture();
    QImage canvas(pic.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        DropShadowProc::drawWithDropShadow(p, pic, 3, Qt::black);
        // A null pixmap must draw nothing; the corner check below would catch any red.
        DropShadowProc::drawWithDropShadow(p, QPixmap(), 3, Qt::red); // nothing
    }
    EXPECT_EQ(canvas.pixel(6, 5), qRgb(200, 40, 40)) << "the picture on top";
    EXPECT_LT(qRed(canvas.pixel(3, 5)), 255) << "grey shadow beside the block";
    // The far corner lies beyond the reach of a radius-3 shadow, so it stays the canvas white.
    EXPECT_EQ(canvas.pixel(13, 0), qRgb(255, 255, 255));
}
