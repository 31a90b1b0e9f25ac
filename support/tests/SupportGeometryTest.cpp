/*
 * Unit checks of the support library's integer geometry: millimetres to microns, heights to
 * layers, IntPoint arithmetic and ordering, empty and filled AABB2i boxes, and point-in-polygon
 * with a hole. Most tests keep their cases in a local table, loop over it and stream the input
 * after each expectation, so a failure names its case.
 */
#include "support/src/AABB2i.h"
#include "support/src/PathPolygon.h"
#include "support/src/Polygon.h"
#include "support/src/Units.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

namespace {

using support::IntPoint;

TEST(SupportGeometryTest, MillimetresBecomeMicronsTruncatedTowardZero) {
    // Each row pairs a length in millimetres with the micron count expected back. The ±0.0004 rows
    // show that a sub-micron length gives zero in both signs.
    const struct {
        float mm;
        int64_t microns;
    } cases[] = {{1.7f, 1700},  {-1.7f, -1699}, {0.0f, 0},         {0.0004f, 0},
                 {-0.0004f, 0}, {0.1f, 100},    {2000.0f, 2000000}};
    for (const auto& c : cases)
        EXPECT_EQ(c.microns, support::mmToMicrons(c.mm)) << c.mm;
    EXPECT_FLOAT_EQ(1.7f, support::micronsToMm(1700));
}

TEST(SupportGeometryTest, LayersAndHeights) {
    // 0.39 / 0.2 = 1.95 gives layer 1 and 0.41 / 0.2 = 2.05 gives layer 2, so the fraction of a
    // layer is dropped.
    EXPECT_EQ(1, support::heightToLayer(0.39f, 0.2f));
    EXPECT_EQ(2, support::heightToLayer(0.41f, 0.2f));
    EXPECT_EQ(0.0f, support::layerToHeight(0, 0.2f, -0.1f)); // never below the plate
    EXPECT_FLOAT_EQ(0.5f, support::layerToHeight(2, 0.2f, 0.1f));
}

TEST(SupportGeometryTest, PointArithmeticTruncatesTowardZero) {
    using support::operator*;
    using support::operator/;
    // Halving 5 gives 2, and halving -5 gives -2 rather than -3: scaling by a double truncates
    // each coordinate toward zero.
    const struct {
        IntPoint got, want;
    } cases[] = {
        {IntPoint(5, 7) / 2.0, IntPoint(2, 3)},
        {IntPoint(-5, 7) * 0.5, IntPoint(-2, 3)},
        {IntPoint(-5, -7) / 2.0, IntPoint(-2, -3)},
        {support::operator-(IntPoint(3, -4)), IntPoint(-3, 4)},
        {support::operator+(IntPoint(1, 2), IntPoint(10, 20)), IntPoint(11, 22)},
        {support::operator-(IntPoint(1, 2), IntPoint(10, 20)), IntPoint(-9, -18)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.want.X, c.got.X);
        EXPECT_EQ(c.want.Y, c.got.Y);
    }
    IntPoint p(10, 20);
    // The compound operators return the point, so they chain: 10 × 3 / 4 = 7.5 truncates to 7, and
    // 20 × 3 / 4 = 15.
    support::operator/=(support::operator*=(p, 3.0), 4.0);
    EXPECT_EQ(IntPoint(7, 15), p);
}

TEST(SupportGeometryTest, PointsOrderByXThenY) {
    const struct {
        IntPoint a, b;
        bool less;
    } cases[] = {{{1, 9}, {2, 0}, true},
                 {{2, 0}, {2, 0}, false},
                 {{2, -1}, {2, 0}, true},
                 {{2, 0}, {1, 9}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.less, support::operator<(c.a, c.b)) << c.a.X << "," << c.a.Y;
}

TEST(SupportGeometryTest, EmptyBoxesContainNothing) {
    const support::AABB2i empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(INT64_MAX, empty.minX);
    EXPECT_EQ(INT64_MIN, empty.maxY);
    EXPECT_FALSE(empty.contains(IntPoint(0, 0)));
    EXPECT_EQ(empty, support::Polygon::aabb(support::Paths{}));
    EXPECT_EQ(empty, support::Polygon::aabb(support::Paths{support::Path{}}));

    const support::AABB2i box = support::Polygon::aabb(fixtures::rect(-5, 0, 10, 20));
    EXPECT_TRUE(box.contains(IntPoint(-5, 20))); // edges are inside
    EXPECT_FALSE(box.contains(IntPoint(-6, 0)));
}

TEST(SupportGeometryTest, HoleBoundaryIsOutsideAndOuterBoundaryInside) {
    // A counter-clockwise outer square 10 mm across holds a clockwise 2 mm hole. Points on the
    // outer edge or corner count as inside. Points on the hole's edge or at its centre count as
    // outside.
    support::PathPolygon polygon;
    for (const auto& ring :
         {fixtures::rect(0, 0, 10000, 10000), fixtures::rect(4000, 4000, 6000, 6000, true)})
        polygon.rings.push_back({support::Polygon::aabb(ring), ring});
    const struct {
        IntPoint p;
        bool inside;
    } cases[] = {{{0, 5000}, true},      {{10000, 10000}, true}, {{2000, 2000}, true},
                 {{4000, 5000}, false},  {{5000, 6000}, false},  {{5000, 5000}, false},
                 {{10001, 5000}, false}, {{-1, -1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.inside, polygon.contains(c.p)) << c.p.X << "," << c.p.Y;
    EXPECT_FALSE(support::PathPolygon().contains(IntPoint(0, 0)));
}

} // namespace
