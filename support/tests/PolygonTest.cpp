/*
 * Exercises the polygon helpers on small integer rectangles: Boolean operations under their fill
 * rules, offsets of closed and open paths, splitting rings into parts, lengths and areas,
 * simplification, cleanup of degenerate paths, nesting-based orientation repair, and the
 * ring-coverage and line-clipping helpers. The fixtures' rect builds a ring whose trailing true
 * flag gives it negative area, as the hole checked on 749 shows, and area sums signed areas over a
 * list. Each test builds its own input, so no state is shared between tests.
 */
#include "support/src/Polygon.h"
#include "support/src/BoostGeo.h"
#include "support/src/PolyOrderFix.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::area;
using fixtures::rect;
using support::IntPoint;
using support::Path;
using support::Paths;
using support::Polygon;

// PointInPolygon returns 1 only strictly inside, so a point on an edge adds nothing; a point
// inside both an outer ring and its hole counts 2 and is reported outside.
bool inside(const Paths& paths, const IntPoint& p) {
    // Even-odd over all rings, so holes count.
    int count = 0;
    for (const Path& path : paths)
        count += ClipperLib::PointInPolygon(p, path) == 1;
    return count % 2 == 1;
}

TEST(PolygonTest, BooleansAndTheirFilling) {
    Paths out;
    // Two overlapping squares join into one outline.
    Polygon::union_(Paths{rect(0, 0, 2000, 2000), rect(1000, 1000, 3000, 3000)}, out);
    ASSERT_EQ(1u, out.size());
    // 2000² + 2000² minus the 1000² overlap gives 7e6.
    EXPECT_DOUBLE_EQ(7e6, area(out));

    // Non-zero: a square drawn inside with the same orientation is no hole.
    Polygon::union_(Paths{rect(0, 0, 10000, 10000), rect(2000, 2000, 4000, 4000)}, out);
    ASSERT_EQ(1u, out.size());
    // 10000² = 1e8; the inner square adds no area and no hole ring.
    EXPECT_DOUBLE_EQ(1e8, area(out));

    // Two-list union, and out the same list as an input.
    Paths a{rect(0, 0, 1000, 1000)};
    // The output aliases the first input; the two squares are disjoint, so both rings remain.
    Polygon::union_(a, Paths{rect(2000, 0, 3000, 1000)}, a);
    EXPECT_EQ(2u, a.size());

    // Even-odd: the doubly covered part of a self-overlapping subject is gone.
    const Paths subject{rect(0, 0, 2000, 2000), rect(1000, 0, 3000, 2000)};
    Polygon::intersect(subject, Paths{rect(-100, -100, 5000, 5000)}, out);
    // Each square is 4e6, and the 1000 by 2000 overlap is counted out of both: 8e6 − 2·2e6 = 4e6.
    EXPECT_DOUBLE_EQ(4e6, area(out));
    EXPECT_FALSE(inside(out, IntPoint(1500, 1000)));
    Polygon::difference(subject, Paths{rect(0, 0, 500, 2000)}, out);
    // Cutting the 500 by 2000 strip off the first square's single-covered part leaves 4e6 − 1e6 =
    // 3e6.
    EXPECT_DOUBLE_EQ(3e6, area(out));
    EXPECT_TRUE(inside(out, IntPoint(2500, 1000)));
    EXPECT_FALSE(inside(out, IntPoint(1500, 1000)));
}

TEST(PolygonTest, OpeningRemovesStripsNarrowerThanTwiceTheDistance) {
    const int d = 600;
    Paths out;
    // Shrinking by 600 erases a strip 1100 wide, and growing back by 600 has nothing left to
    // restore.
    Polygon::offset(Paths{rect(0, 0, 10000, 1100)}, -d, d, out); // 1.1 mm < 1.2 mm
    EXPECT_TRUE(out.empty());
    Polygon::offset(Paths{rect(0, 0, 2000, 2000)}, -d, d, out);
    ASSERT_EQ(1u, out.size());
    EXPECT_DOUBLE_EQ(4e6, area(out)); // mitred: the corners stay square
    // A single offset of 500 on every side turns 2000 into 3000, and 3000² = 9e6 only if the
    // corners stay square.
    Polygon::offset(Paths{rect(0, 0, 2000, 2000)}, 500, out);
    EXPECT_DOUBLE_EQ(9e6, area(out));
}

TEST(PolygonTest, ClosedLineOffsetIsABandAroundTheLine) {
    Paths band;
    // An open two-point path grows into a band 1000 wide, at least 10000·1000 = 1e7 in area, and
    // at most 11000·1000 if each end also reaches out 500.
    Polygon::offset(Path{{0, 0}, {10000, 0}}, 500, band);
    ASSERT_FALSE(band.empty());
    EXPECT_TRUE(inside(band, IntPoint(5000, 400)));
    EXPECT_TRUE(inside(band, IntPoint(5000, -400)));
    EXPECT_FALSE(inside(band, IntPoint(5000, 600)));
    EXPECT_GE(std::fabs(area(band)), 1e7);
    EXPECT_LE(std::fabs(area(band)), 1.1e7 + 1);
}

TEST(PolygonTest, IslandPartsComeBeforeTheirEnclosingPart) {
    const Paths paths{rect(0, 0, 10000, 10000), rect(2000, 2000, 8000, 8000, true),
                      rect(4000, 4000, 6000, 6000)};
    std::vector<support::Part> parts;
    // The island inside the hole becomes the first part on its own; the outer ring and its hole
    // form the second.
    Polygon::split(paths, parts);
    ASSERT_EQ(2u, parts.size());
    ASSERT_EQ(1u, parts[0].size());
    EXPECT_DOUBLE_EQ(4e6, ClipperLib::Area(parts[0][0]));
    ASSERT_EQ(2u, parts[1].size());
    EXPECT_DOUBLE_EQ(1e8, ClipperLib::Area(parts[1][0]));
    EXPECT_DOUBLE_EQ(-3.6e7, ClipperLib::Area(parts[1][1]));

    const struct {
        IntPoint p;
        bool inside;
    } cases[] = {{{1000, 1000}, true},
                 {{3000, 3000}, false},
                 {{5000, 5000}, true},
                 {{2000, 5000}, false},
                 {{11000, 0}, false}}; // a hole's boundary is outside
    for (const auto& c : cases)
        EXPECT_EQ(c.inside, Polygon::isPointInPolygons(paths, c.p)) << c.p.X;
    EXPECT_TRUE(Polygon::isPointInPart(parts[1], IntPoint(0, 0)));
    EXPECT_FALSE(Polygon::isPointInPart(parts[1], IntPoint(2000, 5000))); // on the hole
}

TEST(PolygonTest, Lengths) {
    const Path square = rect(0, 0, 1000, 1000);
    // Closed, the edge from the last point back to the first counts too: 4·1000 against 3·1000.
    EXPECT_FLOAT_EQ(4000.0f, Polygon::length(square, true));
    EXPECT_FLOAT_EQ(3000.0f, Polygon::length(square, false));
    // Equal start and end indices give the whole loop, 0 to 2 covers two edges, and 3 to 0 wraps
    // across the closing edge.
    EXPECT_FLOAT_EQ(4000.0f, Polygon::length(square, size_t(2), size_t(2)));
    EXPECT_FLOAT_EQ(2000.0f, Polygon::length(square, size_t(0), size_t(2)));
    EXPECT_FLOAT_EQ(1000.0f, Polygon::length(square, size_t(3), size_t(0))); // wraps
    EXPECT_FLOAT_EQ(0.0f, Polygon::length(Path{{5, 5}}, false));
    // Twice the area of a right triangle with legs 2 is 4, with the sign showing the turn
    // direction.
    EXPECT_DOUBLE_EQ(4.0, Polygon::signedArea2({0, 0}, {2, 0}, {0, 2})); // counter-clockwise
    EXPECT_DOUBLE_EQ(-4.0, Polygon::signedArea2({0, 0}, {0, 2}, {2, 0}));
}

TEST(PolygonTest, SimplificationDropsSlightBendsAndKeepsCorners) {
    // A 10 micrometre bump between neighbours 100 micrometres apart goes.
    Path bumped{{0, 0}, {50, 10}, {100, 0}, {100, 1000}, {0, 1000}};
    Polygon::optimizePolygon(bumped, 50, 10);
    EXPECT_EQ(4u, bumped.size());
    EXPECT_EQ(bumped.end(), std::find(bumped.begin(), bumped.end(), IntPoint(50, 10)));
    // Dropping the bump leaves the 100 by 1000 rectangle, area 1e5.
    EXPECT_DOUBLE_EQ(1e5, std::fabs(ClipperLib::Area(bumped)));

    // The corners of a 1 mm square stay.
    Path square = rect(0, 0, 1000, 1000);
    Polygon::optimizePolygon(square, 50, 10);
    EXPECT_EQ(rect(0, 0, 1000, 1000), square);

    // A point closer than distTol to its predecessor goes.
    Path crowded{{0, 0}, {1000, 0}, {1005, 3}, {1000, 1000}, {0, 1000}};
    Polygon::optimizePolygon(crowded, 50, 10);
    EXPECT_EQ(4u, crowded.size());

    // A long run of slight bends adds up and is not flattened as a whole.
    Path arc;
    for (int i = 0; i <= 40; ++i) {
        const double a = 3.14159265 * i / 40;
        arc.emplace_back(int64_t(10000 * std::cos(a)), int64_t(10000 * std::sin(a)));
    }
    // Requiring more than 10 of the 41 points shows the half circle is not reduced to a few
    // chords.
    Polygon::optimizePolygon(arc, 50, 10);
    EXPECT_GT(arc.size(), 10u);
}

TEST(PolygonTest, TwoPointsLeftCloserThanTheToleranceEmptyThePath) {
    const struct {
        int64_t gap;
        size_t left;
    } cases[] = {{40, 0}, {60, 2}};
    for (const auto& c : cases) {
        Path path{{0, 0}, {c.gap, 0}, {500, 500}};
        // At gap 60 two of the three points survive; at gap 40 the two survivors lie closer than
        // 50, so nothing is left.
        Polygon::removeInvalidPoint(path, {false, false, true}, 50);
        EXPECT_EQ(c.left, path.size()) << c.gap;
        Paths paths{path, rect(0, 0, 1000, 1000)};
        // The path left with 0 or 2 points falls below the count of 3 and is removed, leaving only
        // the square.
        Polygon::removeInvalidPath(paths, 3);
        ASSERT_EQ(1u, paths.size());
        EXPECT_EQ(rect(0, 0, 1000, 1000), paths[0]);
    }
    Paths tiny{rect(0, 0, 10, 10), rect(0, 0, 1000, 1000), rect(0, 0, 20, 20)};
    // 200 falls between the areas 100 and 400, so only the 10 by 10 square goes, and the order of
    // the rest is kept.
    Polygon::removeTinyPolygon(tiny, 200);
    ASSERT_EQ(2u, tiny.size());
    EXPECT_EQ(rect(0, 0, 20, 20), tiny[1]);
}

TEST(PolygonTest, OrientationFollowsNesting) {
    const struct {
        Paths given;
        Paths fixed;
    } cases[] = {
        // Outer clockwise, hole counter-clockwise: both turn.
        {{rect(0, 0, 100, 100, true), rect(20, 20, 80, 80)},
         {rect(0, 0, 100, 100), rect(20, 20, 80, 80, true)}},
        // Already right: nothing changes.
        {{rect(0, 0, 100, 100), rect(20, 20, 80, 80, true)},
         {rect(0, 0, 100, 100), rect(20, 20, 80, 80, true)}},
        // An island in the hole, and a second outline beside, all wrong.
        {{rect(40, 40, 60, 60, true), rect(0, 0, 100, 100, true), rect(20, 20, 80, 80),
          rect(200, 0, 300, 100, true)},
         {rect(40, 40, 60, 60), rect(0, 0, 100, 100), rect(20, 20, 80, 80, true),
          rect(200, 0, 300, 100)}},
        // A hole touching the outer boundary is still inside it.
        {{rect(0, 0, 100, 100), rect(0, 0, 50, 50)},
         {rect(0, 0, 100, 100), rect(0, 0, 50, 50, true)}},
    };
    for (const auto& c : cases) {
        Paths paths = c.given;
        support::PolyOrderFix fix;
        // Rings are turned by nesting depth: outlines and islands end with positive area, holes
        // with negative, whatever order they are listed in.
        fix.fixPointOrder(paths);
        EXPECT_EQ(c.fixed, paths);
        // The fixer's working containers must be empty after the call, so one instance can be
        // reused.
        EXPECT_TRUE(fix.entries.empty());
        EXPECT_TRUE(fix.children.empty());
    }
}

TEST(PolygonTest, RingCoverageAndLineClipping) {
    const struct {
        Path a, b;
        bool covered;
    } cases[] = {{rect(10, 10, 20, 20), rect(0, 0, 100, 100), true},
                 {rect(0, 0, 50, 50, true), rect(0, 0, 100, 100), true}, // touches, either way
                 {rect(50, 50, 150, 150), rect(0, 0, 100, 100), false},
                 {rect(0, 0, 100, 100), rect(10, 10, 20, 20), false},
                 {rect(200, 200, 300, 300), rect(0, 0, 100, 100), false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.covered, support::BoostGeo::isCoveredByRing(c.a, c.b));

    // A line across a square with a hole comes out in two pieces.
    const std::vector<support::Part> parts{{rect(0, 0, 1000, 1000), rect(400, 400, 600, 600, true)},
                                           {rect(2000, 0, 3000, 1000)}};
    Paths pieces;
    // The line at y 500 gives 0–400 and 600–1000 in the holed square and 2000–2500 in the second:
    // 400 + 400 + 500.
    support::BoostGeo::intersectLinestrPolys(Path{{-500, 500}, {2500, 500}}, parts, pieces);
    ASSERT_EQ(3u, pieces.size());
    float total = 0;
    for (const Path& piece : pieces)
        total += Polygon::length(piece, false);
    EXPECT_FLOAT_EQ(400.0f + 400.0f + 500.0f, total);
}

} // namespace
