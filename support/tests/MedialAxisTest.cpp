/*
 * Tests MedialAxis, which turns a part's rings into centre lines. construct is tried on whole
 * shapes: a strip, a triangle, a ring, awkward outlines and random ones. pruneGraph and buildPath
 * are run on a node tree set by hand, and cleanPart and hasCrossingSegments on rings of their own.
 * Most geometric checks measure distances with distanceToPaths within a small tolerance instead of
 * comparing exact points. One MedialAxis object is reused for several parts in a row, so each
 * construct call has to start from nothing.
 */
#include "support/src/MedialAxis.h"
#include "support/src/Polygon.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using fixtures::rect;
using support::IntPoint;
using support::MedialAxis;
using support::Path;
using support::Paths;

// Shortest distance from (x, y) to open polylines. Each segment between consecutive points is
// tried, with the point's projection clamped onto it (t in [0, 1]). No closing segment is added,
// and a one-point path counts as a point. A zero-length segment uses t = 0, its first end. With no
// segment or point at all the result stays 1e300, so any check against a small tolerance fails.
double distanceToPaths(const Paths& paths, double x, double y) {
    double best = 1e300;
    for (const Path& path : paths) {
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const double ax = double(path[i].X), ay = double(path[i].Y);
            const double bx = double(path[i + 1].X), by = double(path[i + 1].Y);
            const double dx = bx - ax, dy = by - ay;
            const double len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
            t = std::max(0.0, std::min(1.0, t));
            best = std::min(best, std::hypot(ax + t * dx - x, ay + t * dy - y));
        }
        if (path.size() == 1)
            best = std::min(best, std::hypot(double(path[0].X) - x, double(path[0].Y) - y));
    }
    return best;
}

// A 20 x 2 mm strip gives an axis along y = 1000 that runs the full length from x = 0 to x =
// 20000, and it comes out as a single path.
TEST(MedialAxisTest, AStripGivesOneStraightCentreLine) {
    MedialAxis axis;
    Paths out;
    axis.construct({rect(0, 0, 20000, 2000)}, 1800, out);
    ASSERT_EQ(1u, out.size());
    const Path& line = out[0];
    ASSERT_GE(line.size(), 2u);
    // From the middle of one short side to the middle of the other.
    const IntPoint ends[2] = {line.front(), line.back()};
    EXPECT_EQ(20000, std::abs(ends[0].X - ends[1].X));
    for (const IntPoint& p : line)
        EXPECT_EQ(1000, p.Y);
    EXPECT_EQ(0, std::min(ends[0].X, ends[1].X));
    // length(line, false) measures the open polyline, so a length of exactly 20000 between ends
    // 20000 apart also rules out any doubling back.
    EXPECT_FLOAT_EQ(20000.0f, support::Polygon::length(line, false));
}

TEST(MedialAxisTest, AnEquilateralTriangleGivesOneLineThroughItsCentre) {
    // The height h is about 8660, and the centroid checked below sits at h / 3 above the base.
    const double side = 10000, h = side * std::sqrt(3.0) / 2;
    const Path triangle{{0, 0}, {int64_t(side), 0}, {int64_t(side / 2), int64_t(h)}};
    MedialAxis axis;
    Paths out;
    axis.construct({triangle}, 1800, out);
    ASSERT_EQ(1u, out.size());
    ASSERT_GE(out[0].size(), 2u);
    // From the middle of a side through the centre to the opposite corner.
    const double cx = side / 2, cy = h / 3;
    EXPECT_LT(distanceToPaths(out, cx, cy), 5.0);
    const IntPoint a = out[0].front(), b = out[0].back();
    const double length = std::hypot(double(a.X - b.X), double(a.Y - b.Y));
    // An end-to-end span of h, with the polyline length equal to it within 5 micrometres, shows
    // the line is straight and spans the full height.
    EXPECT_NEAR(h, length, 5.0);
    EXPECT_NEAR(support::Polygon::length(out[0], false), length, 5.0); // straight
}

TEST(MedialAxisTest, ARingKeepsItsCycle) {
    MedialAxis axis;
    Paths out;
    // The second rect, flagged true, serves as the hole, which leaves a band 2 mm wide whose
    // middle runs 1 mm inside the outer square.
    axis.construct({rect(0, 0, 10000, 10000), rect(2000, 2000, 8000, 8000, true)}, 1800, out);
    ASSERT_FALSE(out.empty());
    // The middle of every side of the ring lies on the axis.
    const double mids[4][2] = {{5000, 1000}, {9000, 5000}, {5000, 9000}, {1000, 5000}};
    for (const auto& m : mids)
        EXPECT_LT(distanceToPaths(out, m[0], m[1]), 2.0) << m[0] << "," << m[1];
}

TEST(MedialAxisTest, SideBranchesShorterThanThePruneLengthGo) {
    // A hand-made tree: a straight axis 0 - 1 - 2 with a side branch 1 - 3.
    const struct {
        double branch;
        bool kept;
    } cases[] = {{999.0, false}, {1000.0, true}, {1500.0, true}};
    for (const auto& c : cases) {
        MedialAxis axis;
        axis.nodes.resize(4);
        // Fills one node and links it under its parent, with -1 marking the root. Node 1 has
        // degree 3 and is the junction.
        auto set = [&](int i, double x, double y, int degree, int parent) {
            axis.nodes[size_t(i)].x = x;
            axis.nodes[size_t(i)].y = y;
            axis.nodes[size_t(i)].degree = degree;
            axis.nodes[size_t(i)].parent = parent;
            if (parent >= 0)
                axis.nodes[size_t(parent)].children.push_back(i);
        };
        set(0, 0, 0, 1, -1);
        set(1, 5000, 0, 3, 0);
        set(2, 10000, 0, 1, 1);
        set(3, 5000, c.branch, 1, 1);
        axis.pruneGraph(1000.0);
        EXPECT_EQ(c.kept ? 2u : 1u, axis.nodes[1].children.size()) << c.branch;
        Paths out;
        // One path when the branch was pruned and two when it was kept; in both cases the first
        // path starts at the root.
        axis.buildPath(out);
        EXPECT_EQ(c.kept ? 2u : 1u, out.size()) << c.branch;
        EXPECT_EQ(IntPoint(0, 0), out[0].front());
    }
}

TEST(MedialAxisTest, AwkwardPartsGiveNoCrash) {
    // A single ring that passes through (2000, 2000) twice.
    const Paths figureEight{{{0, 0},
                             {4000, 0},
                             {4000, 2000},
                             {2000, 2000},
                             {2000, 4000},
                             {0, 4000},
                             {0, 2000},
                             {2000, 2000},
                             {2000, 0}}};
    const Paths repeated{
        {{0, 0}, {0, 0}, {20000, 0}, {20000, 0}, {20000, 2000}, {0, 2000}, {0, 0}}};
    const Paths crossing{{{0, 0}, {10000, 10000}, {10000, 0}, {0, 10000}}}; // a bow tie
    // All three points lie on y = 0, so the ring encloses no area and no line is expected.
    const Paths collinear{{{0, 0}, {1000, 0}, {2000, 0}}};
    const struct {
        const char* what;
        Paths part;
        bool lines;
    } cases[] = {{"figure eight", figureEight, true},
                 {"repeated points", repeated, true},
                 {"crossing outline", crossing, true},
                 {"collinear", collinear, false},
                 {"empty", {}, false},
                 {"empty ring", {Path{}}, false}};
    MedialAxis axis; // one object for one part after another
    for (const auto& c : cases) {
        // out starts with a dummy path, so an empty result shows that construct clears it instead
        // of appending to it.
        Paths out{{{1, 1}}};
        axis.construct(c.part, 1000, out);
        EXPECT_EQ(c.lines, !out.empty()) << c.what;
    }
    // The repeated points do not change the strip's axis.
    Paths out;
    // At prune length 1800 the strip with doubled points gives the same 20000 line as the clean
    // strip.
    axis.construct(repeated, 1800, out);
    ASSERT_EQ(1u, out.size());
    EXPECT_FLOAT_EQ(20000.0f, support::Polygon::length(out[0], false));
}

TEST(MedialAxisTest, CleaningLeavesSoundInputAndRefusesCrossings) {
    Paths clean;
    // cleanPart succeeds and puts the outer ring first; its area of 1e4 is the whole 100 x 100
    // square.
    EXPECT_TRUE(MedialAxis::cleanPart({rect(0, 0, 100, 100), rect(20, 20, 80, 80, true)}, clean));
    ASSERT_EQ(2u, clean.size());
    EXPECT_DOUBLE_EQ(1e4, ClipperLib::Area(clean[0])); // the outer ring first
    // Two holes that overlap each other become one.
    EXPECT_TRUE(MedialAxis::cleanPart(
        {rect(0, 0, 100, 100), rect(20, 20, 60, 60, true), rect(40, 40, 80, 80, true)}, clean));
    // After the merge no edges cross, although the same raw input is reported as crossing in the
    // table below.
    EXPECT_FALSE(MedialAxis::hasCrossingSegments(clean));

    const struct {
        const char* what;
        Paths rings;
        bool bad;
    } cases[] = {
        {"square", {rect(0, 0, 100, 100)}, false},
        {"bow tie", {{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}, true},
        {"tall bow tie", {{{0, 0}, {100, 10000}, {100, 0}, {0, 10000}}}, true},
        {"tall strip", {rect(0, 0, 100, 10000)}, false},
        {"overlapping holes",
         {rect(0, 0, 100, 100), rect(20, 20, 60, 60, true), rect(40, 40, 80, 80, true)},
         true},
        {"a hole touching the outline at a corner",
         {rect(0, 0, 100, 100), rect(0, 0, 50, 50, true)},
         true},
        {"rings sharing one corner", {rect(0, 0, 100, 100), rect(100, 100, 200, 200)}, false},
        {"a vertex on another ring's edge",
         {rect(0, 0, 100, 100), {{100, 50}, {200, 0}, {200, 100}}},
         true},
    };
    // Touching counts as crossing when a hole meets its outline at a corner or a vertex sits on
    // another ring's edge, but not when two separate rings share only one corner point.
    for (const auto& c : cases)
        EXPECT_EQ(c.bad, MedialAxis::hasCrossingSegments(c.rings)) << c.what;
}

TEST(MedialAxisTest, RandomOutlinesGiveNoCrash) {
    // The fixed seed makes the 200 random parts identical on every run, so a failure can be
    // replayed. Each part has one to three rings of 3 to 12 points within a 10 mm square. Only a
    // crash or an empty output line counts as a failure.
    std::mt19937 random(11);
    std::uniform_int_distribution<int64_t> coordinate(-5000, 5000);
    std::uniform_int_distribution<int> count(3, 12);
    MedialAxis axis;
    for (int i = 0; i < 200; ++i) {
        Paths part(1 + i % 3);
        for (Path& ring : part)
            for (int k = count(random); k > 0; --k)
                ring.emplace_back(coordinate(random), coordinate(random));
        Paths out;
        axis.construct(part, 1000, out);
        for (const Path& line : out)
            EXPECT_FALSE(line.empty());
    }
}

} // namespace
