/*
 * Checks GScenePainter's static text helpers and its two drawing gestures. adjustText gets
 * readouts out of order and must sort them by height, then push overlapping neighbours apart by
 * the same amount each way. drawTexts must paint a readout at its place in a colour turned to
 * bytes by truncation. The cut line and pick rectangle must report a gesture of no size as false
 * from their end calls. The drawing checks paint onto transparent ARGB images, mapping GL points
 * (y grows upward) onto painter rows (row = image height - y), then compare single pixels or whole
 * images.
 */
#include "src/ui/view/GScenePainter.h"

#include "support/UiTestApp.h"

#include "graph/src/TextInfo.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Every readout gets x 40 and, by default, the same text, so all of them share one bounding box;
// the overlap arithmetic below depends on that.
graph::TextInfo readout(int y, const QString& text = QStringLiteral("Xg 12.5")) {
    graph::TextInfo t;
    t.x = 40;
    t.y = y;
    t.text = text;
    return t;
}

// A transparent start means any pixel with non-zero alpha afterwards was put there by the painter;
// the empty-image comparisons rely on this.
QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The pixels the painter's draw() leaves on a transparent image.
QImage drawn(GScenePainter& painter, int w, int h) {
    // The whole image is passed as the view rectangle, so a GL y maps to painter row h - y.
    QImage image = blank(w, h);
    QPainter p(&image);
    painter.drawCutLine(&p, QRectF(0, 0, w, h));
    painter.drawPickRect(&p, QRectF(0, 0, w, h));
    // Ending the painter before the image is returned makes sure every drawing step has reached
    // the image.
    p.end();
    return image;
}

class GScenePainterTest : public ::testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
    QFont font() const {
        QFont f;
        // A fixed pixel size keeps the metrics, and so every expected offset, independent of the
        // screen's DPI.
        f.setPixelSize(14);
        return f;
    }
};

} // namespace

TEST_F(GScenePainterTest, TwoReadoutsMoveApartByHalfTheirOverlap) {
    const QFontMetrics metrics(font());
    // All readouts below use this text, so this one box gives every readout's extent relative to
    // its y.
    const QRect box = metrics.boundingRect(QStringLiteral("Xg 12.5"));
    // n: bottom of the lower box minus top of the upper one; -1 is apart.
    struct Case {
        int n;
        int d;
    };
    // d is how far each box moves: half the overlap, rounded down. An overlap of 1 moves nothing,
    // 2 and 3 move each box by 1, and 7 moves each by 3, leaving a gap of 0 or 1.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {7, 3}};
    for (const Case& c : cases) {
        // The second readout's box top lands at box.bottom() - n, which is n rows before the first
        // box's bottom; for n = -1 the boxes are one row apart.
        const int upper = box.bottom() - box.top() - c.n;
        // Given out of order: the adjustment sorts by height first.
        QVector<graph::TextInfo> texts{readout(upper), readout(0)};
        GScenePainter::adjustText(texts, metrics);
        // The readout at the smaller y moves toward smaller y, the other toward larger y, by the
        // same d.
        EXPECT_EQ(texts[0].y, 0 - c.d) << "overlap " << c.n;
        EXPECT_EQ(texts[1].y, upper + c.d) << "overlap " << c.n;
    }
}

TEST_F(GScenePainterTest, ThreeReadoutsMoveOnlyTheOuterTwoUntilTheyTouchTheMiddle) {
    const QFontMetrics metrics(font());
    const QRect box = metrics.boundingRect(QStringLiteral("Xg 12.5"));
    const int h = box.height();
    // middle puts the second box a few rows into the first, and high puts the third a few rows
    // into the second, so both pairs overlap.
    const int middle = h - 4;
    const int high = middle + h - 6;
    QVector<graph::TextInfo> texts{readout(middle), readout(high + 2), readout(0), readout(high)};
    // Sorted: 0, middle, high, high + 2; each box overlaps its neighbour's by
    // a few rows, and the fourth is never looked at.
    GScenePainter::adjustText(texts, metrics);
    ASSERT_EQ(texts.size(), 4);
    auto boxOf = [&](const graph::TextInfo& t) { return box.translated(0, t.y); };
    EXPECT_EQ(texts[1].y, middle);
    EXPECT_LT(texts[0].y, 0);
    EXPECT_GT(texts[2].y, high);
    // QRect::bottom() is inclusive, so equal bottom and top means the moved box and the middle one
    // share exactly one row.
    EXPECT_EQ(boxOf(texts[0]).bottom(), boxOf(texts[1]).top());
    EXPECT_EQ(boxOf(texts[2]).top(), boxOf(texts[1]).bottom());
    // Index 3 now holds the readout that was passed second, which shows the vector was reordered
    // in place.
    EXPECT_EQ(texts[3].y, high + 2);

    // Apart already: nothing moves.
    QVector<graph::TextInfo> apart{readout(0), readout(3 * h), readout(6 * h)};
    GScenePainter::adjustText(apart, metrics);
    EXPECT_EQ(apart[0].y, 0);
    EXPECT_EQ(apart[1].y, 3 * h);
    EXPECT_EQ(apart[2].y, 6 * h);
}

TEST_F(GScenePainterTest, AReadoutIsDrawnInItsTruncatedColourAtItsPlace) {
    graph::TextInfo t = readout(30, QStringLiteral("MMM"));
    // Channels are floats in 0..1. 0.5 times 255 is 127.5, which truncation makes 127 and rounding
    // makes 128; the loop tells the two apart.
    t.color[0] = 1.0f;
    t.color[1] = 0.5f;
    t.color[2] = 0.0f;
    QImage image = blank(200, 100);
    QPainter p(&image);
    QFont f = font();
    // A large bold face gives enough solid glyph interior for the exact-colour count; antialiased
    // edge pixels may differ from it.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    GScenePainter::drawTexts(&p, QRectF(0, 0, 200, 100), {t});
    p.end();
    saveTestImage(image, QStringLiteral("painter-readout"));

    // Scans every painted pixel, counting those in the exact truncated colour and tracking the
    // ink's top, bottom and left edges.
    int exact = 0;
    int top = 100, bottom = -1, left = 200;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) == 0) {
                continue;
            }
            EXPECT_NE(px, qRgba(255, 128, 0, 255)) << "rounded, not truncated";
            exact += px == qRgba(255, 127, 0, 255);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
        }
    }
    // More than 50 exact pixels shows the glyph interiors carry the converted colour unblended.
    EXPECT_GT(exact, 50);
    // The baseline lies at 100 - 30 = 70: capitals stand on it.
    EXPECT_LE(bottom, 70);
    EXPECT_GE(bottom, 68);
    // The ink may rise no more than one pixel size above the baseline.
    EXPECT_GT(top, 70 - 30);
    // The text starts at t.x = 40; a few columns are allowed for the glyphs' side bearing.
    EXPECT_GE(left, 40);
    EXPECT_LE(left, 44);
}

TEST_F(GScenePainterTest, ShapesOfNoSizeEndWithFalse) {
    GScenePainter painter;
    EXPECT_FALSE(painter.isDrawingCutLine());
    EXPECT_FALSE(painter.isDrawingPickRect());

    painter.beginDrawCutLine(QPointF(10, 10));
    EXPECT_TRUE(painter.isDrawingCutLine());
    // A begin with no move is a line of zero length: end returns false and drawing stops.
    EXPECT_FALSE(painter.endDrawCutLine());
    EXPECT_FALSE(painter.isDrawingCutLine());

    painter.beginDrawCutLine(QPointF(10, 10));
    painter.moveCutLine(QPointF(30, 10.5));
    EXPECT_TRUE(painter.endDrawCutLine());
    // After an end that returns true, the start and end points stay readable.
    EXPECT_EQ(painter.cutLineStart(), QPointF(10, 10));
    EXPECT_EQ(painter.cutLineEnd(), QPointF(30, 10.5));

    painter.beginDrawPickRect(QPointF(5, 5));
    painter.movePickRect(QPointF(40, 40));
    // The size comes from the last move only, so a drag that returns to its start ends empty even
    // after a larger detour.
    painter.movePickRect(QPointF(5, 5)); // back where it began
    EXPECT_FALSE(painter.endDrawPickRect());
    painter.beginDrawPickRect(QPointF(5, 5));
    // A one-unit move in y alone, with x unchanged, is already enough for end to return true.
    painter.movePickRect(QPointF(5, 6));
    EXPECT_TRUE(painter.endDrawPickRect());
}

TEST_F(GScenePainterTest, CutLineIsDrawnFromGlPointsWhileDrawing) {
    GScenePainter painter;
    painter.beginDrawCutLine(QPointF(10, 20));
    // A horizontal line at GL y 20, from x 10 to 90.
    painter.moveCutLine(QPointF(90, 20));
    QImage image = drawn(painter, 100, 100);
    saveTestImage(image, QStringLiteral("painter-cutline"));
    // GL y 20 is painter row 80.
    const QRgb px = image.pixel(50, 80);
    EXPECT_GT(qAlpha(px), 100);
    // The line's colour has more blue than red.
    EXPECT_EQ(qBlue(image.pixel(50, 80)) > qRed(px), true);
    // Row 20 would be hit if y were not flipped, so it must stay empty.
    EXPECT_EQ(qAlpha(image.pixel(50, 20)), 0);

    painter.endDrawCutLine();
    // Once the gesture has ended, nothing is drawn any more.
    EXPECT_TRUE(sameImage(drawn(painter, 100, 100), blank(100, 100)));
}

TEST_F(GScenePainterTest, RectangleDrawnEitherWayCoversTheSamePixels) {
    GScenePainter forward;
    forward.beginDrawPickRect(QPointF(20, 70)); // upper left in GL points
    forward.movePickRect(QPointF(60, 30));
    GScenePainter backward;
    backward.beginDrawPickRect(QPointF(60, 30)); // lower right
    backward.movePickRect(QPointF(20, 70));
    const QImage a = drawn(forward, 100, 100);
    const QImage b = drawn(backward, 100, 100);
    saveTestImage(a, QStringLiteral("painter-rect"));
    // Start and end are normalised, so dragging in either direction gives identical pixels.
    EXPECT_TRUE(sameImage(a, b));
    // Filled inside (painter rows 30..70), empty outside.
    EXPECT_GT(qAlpha(a.pixel(40, 50)), 0);
    EXPECT_EQ(qAlpha(a.pixel(40, 10)), 0);
    EXPECT_EQ(qAlpha(a.pixel(80, 50)), 0);
}
