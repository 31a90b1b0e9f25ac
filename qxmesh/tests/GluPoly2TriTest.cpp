/*
 * Tests GluPoly2Tri, a wrapper that triangulates planar contours with the odd winding rule.
 * Triangles come back as index triples into the caller's points. Points the tessellator creates
 * are appended to the new-point list and numbered after the inputs. getIndex returns true on
 * failure, so success is checked with EXPECT_FALSE. The helpers rebuild XY points, compute signed
 * areas over both point lists and sort triangle sets. This lets the cases check winding, covered
 * area, holes, appending, fan and strip conversion, error reporting, contour-end parsing and
 * thread isolation.
 */
#include "qxmesh/src/GluPoly2Tri.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <thread>

using namespace qxmesh;

namespace {

struct Point {
    double x, y;
};

// Signed area in the XY plane of a triangle over input points and new points.
double signedArea(const std::vector<double>& points, const std::vector<double>& newVex,
                  const int* t) {
    const int count = int(points.size() / 3);
    auto at = [&](int i) {
        const double* p = i < count ? &points[3 * size_t(i)] : &newVex[3 * size_t(i - count)];
        return Point{p[0], p[1]};
    };
    const Point a = at(t[0]), b = at(t[1]), c = at(t[2]);
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Every point gets z = 0, so all contours lie in the XY plane.
std::vector<double> xy(std::initializer_list<Point> points) {
    std::vector<double> out;
    for (const Point& p : points)
        out.insert(out.end(), {p.x, p.y, 0.0});
    return out;
}

// Triangles as sorted index triples, for comparing sets.
std::vector<std::array<int, 3>> triangleSet(const std::vector<int>& tris) {
    std::vector<std::array<int, 3>> set;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::array<int, 3> t = {tris[i], tris[i + 1], tris[i + 2]};
        std::sort(t.begin(), t.end());
        set.push_back(t);
    }
    std::sort(set.begin(), set.end());
    return set;
}

class GluPoly2TriTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture and therefore its own triangulator using the odd winding
    // rule.
    GluPoly2Tri tess{GLU_TESS_WINDING_ODD};
};

} // namespace

TEST_F(GluPoly2TriTest, FillsContoursWithTrianglesWoundLikeTheOutline) {
    struct Case {
        const char* name;
        std::vector<double> points;
        std::vector<int> ends;
        size_t triangles;
        double area;
        // Under the odd rule a hole is wound either way and still stays empty: a point inside it
        // lies within two contours, which is an even count.
        int winding; // sign of every triangle's area in the XY plane
    };
    const Case cases[] = {
        {"square", xy({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), {4}, 2, 1.0, 1},
        {"clockwise square", xy({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), {4}, 2, 1.0, -1},
        {"square with a hole",
         xy({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3}, {3, 3}, {3, 1}}),
         {4, 8},
         8,
         12.0,
         1},
        {"hole wound like the outline",
         xy({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1}, {3, 3}, {1, 3}}),
         {4, 8},
         8,
         12.0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned long count = c.points.size() / 3;
        std::vector<double> newVex;
        std::vector<int> tris;
        // No contours cross in these cases, so no points are created and newVex must stay empty.
        EXPECT_FALSE(tess.getIndex(c.points.data(), count, c.ends, newVex, tris));
        EXPECT_TRUE(newVex.empty());
        ASSERT_EQ(tris.size(), 3 * c.triangles);
        double area = 0;
        for (size_t t = 0; t < tris.size(); t += 3) {
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(tris[t + k], 0);
                ASSERT_LT(tris[t + k], int(count));
            }
            const double a = signedArea(c.points, newVex, &tris[t]);
            // A positive product means the triangle turns the same way as the outline; for the
            // clockwise square every area is negative.
            EXPECT_GT(a * c.winding, 0.0);
            area += std::fabs(a);
            // Nothing inside the hole: no centroid strictly within (1, 3) x (1, 3).
            double cx = 0, cy = 0;
            for (int k = 0; k < 3; ++k) {
                cx += c.points[3 * size_t(tris[t + k])] / 3;
                cy += c.points[3 * size_t(tris[t + k]) + 1] / 3;
            }
            // Only the two cases with holes have eight points. Their covered area is 16 − 4 = 12,
            // split into 8 triangles.
            if (count == 8) {
                EXPECT_FALSE(cx > 1 && cx < 3 && cy > 1 && cy < 3);
            }
        }
        EXPECT_NEAR(area, c.area, 1e-9);
    }
}

// Told the normal, the tessellator winds every triangle counter-clockwise
// about it, whichever way the contour runs and wherever it begins.
TEST_F(GluPoly2TriTest, AGivenNormalSetsTheWinding) {
    // An L beginning with three points on one line, and the same run backwards.
    const std::vector<double> ell =
        xy({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}});
    std::vector<double> backwards;
    backwards.reserve(ell.size());
    // Copies triples from the end back to the start. Because k is unsigned, the loop stops when k
    // drops from 3 to 0, rather than going below zero.
    for (size_t k = ell.size(); k >= 3; k -= 3) {
        backwards.insert(backwards.end(), ell.begin() + long(k - 3), ell.begin() + long(k));
    }
    // With each normal sign the areas are multiplied by z, so every triangle must turn
    // counter-clockwise about the given normal. The L covers 2·2 − 1 = 3.
    for (double z : {1.0, -1.0}) {
        tess.setNormal(0.0, 0.0, z);
        const std::vector<double>* runs[] = {&ell, &backwards};
        for (const std::vector<double>* points : runs) {
            std::vector<double> newVex;
            std::vector<int> tris;
            EXPECT_FALSE(tess.getIndex(points->data(), 8, {8}, newVex, tris));
            double area = 0;
            for (size_t t = 0; t < tris.size(); t += 3) {
                const double a = signedArea(*points, newVex, &tris[t]) * z;
                EXPECT_GE(a, 0.0) << "normal z " << z;
                area += a;
            }
            EXPECT_NEAR(3.0, area, 1e-9) << "normal z " << z;
        }
    }
}

TEST_F(GluPoly2TriTest, CrossingContourGetsANewPointAfterTheListed) {
    // The bow tie's edges from (0,0) to (1,1) and from (1,0) to (0,1) cross at (0.5, 0.5), which
    // becomes a new point.
    const std::vector<double> bowTie = xy({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    struct Case {
        const char* name;
        std::vector<double> newVex; // already in the list
        // The new index is 4 plus the number of points already in the list: 4 for an empty list
        // and 5 when one point is already there.
        int newIndex;
    };
    const Case cases[] = {{"empty list", {}, 4}, {"list holding one point", {7, 8, 9}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> newVex = c.newVex;
        std::vector<int> tris;
        EXPECT_FALSE(tess.getIndex(bowTie.data(), 4, {4}, newVex, tris));
        ASSERT_EQ(newVex.size(), c.newVex.size() + 3);
        EXPECT_TRUE(std::equal(c.newVex.begin(), c.newVex.end(), newVex.begin()));
        EXPECT_NEAR(newVex[newVex.size() - 3], 0.5, 1e-12);
        EXPECT_NEAR(newVex[newVex.size() - 2], 0.5, 1e-12);
        EXPECT_NEAR(newVex[newVex.size() - 1], 0.0, 1e-12);
        EXPECT_EQ(tris.size(), 6u);
        // The crossing point is the shared tip of the two lobes, so exactly two triangles use it.
        EXPECT_EQ(std::count(tris.begin(), tris.end(), c.newIndex), 2);
        for (int i : tris)
            EXPECT_TRUE(i < 4 || i == c.newIndex) << i;
    }

    // This overload records, for each new point, its source indices and weights. One entry is
    // already present, so the crossing is numbered 5, and its four weights sum to 1.
    std::vector<p2t_vex_info_t> info(1);
    std::vector<int> tris;
    EXPECT_FALSE(tess.getIndex(bowTie.data(), 4, {4}, info, tris));
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(std::count(tris.begin(), tris.end(), 5), 2);
    const p2t_vex_info_t& crossing = info[1];
    EXPECT_NEAR(crossing.vex[0], 0.5, 1e-12);
    EXPECT_NEAR(crossing.vex[1], 0.5, 1e-12);
    std::vector<int> sources(crossing.srcIdx, crossing.srcIdx + 4);
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(sources, (std::vector<int>{0, 1, 2, 3}));
    double weights = 0;
    for (double w : crossing.weight)
        weights += w;
    EXPECT_NEAR(weights, 1.0, 1e-6);
}

TEST_F(GluPoly2TriTest, AppendsToWhatTheListsHold) {
    const std::vector<double> square = xy({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    std::vector<double> newVex;
    // Earlier contents of tris stay in front, and the two new triangles are appended after them.
    std::vector<int> tris = {7, 8, 9};
    EXPECT_FALSE(tess.getIndex(square.data(), 4, {4}, newVex, tris));
    ASSERT_EQ(tris.size(), 9u);
    EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 3), (std::vector<int>{7, 8, 9}));

    tris.clear();
    // A count of zero with no ends produces nothing and still reports success.
    EXPECT_FALSE(tess.getIndex(square.data(), 0, {}, newVex, tris));
    EXPECT_TRUE(tris.empty());
    EXPECT_TRUE(newVex.empty());
}

TEST_F(GluPoly2TriTest, RawRunsConvertToTheSameTriangles) {
    const std::vector<double> ring =
        xy({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3}, {3, 3}, {3, 1}});
    std::vector<double> newVex;
    std::vector<int> converted;
    tess.getIndex(ring.data(), 8, {4, 8}, newVex, converted);

    std::vector<int> tris, fans, strips;
    // The raw overload returns separate runs of triangles, fans and strips. convertIndex then
    // appends the fans and strips as triangles to tris. The result is compared as a set, because
    // the order differs from the direct call.
    EXPECT_FALSE(tess.getIndex(ring.data(), 8, {4, 8}, newVex, tris, fans, strips));
    EXPECT_EQ(tris.size() % 3, 0u);
    GluPoly2Tri::convertIndex(tris, fans, strips);
    EXPECT_EQ(triangleSet(tris), triangleSet(converted));
}

TEST_F(GluPoly2TriTest, ConvertsFansAndStripsRunByRun) {
    struct Case {
        const char* name;
        std::vector<int> fans;
        std::vector<int> strips;
        std::vector<int> triangles;
    };
    // Each run is a count followed by that many indices. A fan repeats its first index, and a
    // strip flips every second triangle so that all keep one winding: 10,11,12 then 12,11,13 then
    // 12,13,14. Runs shorter than three give nothing, and a run claiming more indices than remain,
    // such as 9 with only 4 and 5 left, is dropped.
    const Case cases[] = {
        {"fan", {5, 10, 11, 12, 13, 14}, {}, {10, 11, 12, 10, 12, 13, 10, 13, 14}},
        {"strip keeps one winding",
         {},
         {5, 10, 11, 12, 13, 14},
         {10, 11, 12, 12, 11, 13, 12, 13, 14}},
        {"short runs give nothing", {2, 1, 2, 0}, {1, 4}, {}},
        {"fans before strips", {3, 1, 2, 3, 3, 4, 5, 6}, {3, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a run longer than the list is dropped", {3, 1, 2, 3, 9, 4, 5}, {}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The {0, 0, 0} prefix checks that conversion appends rather than replaces.
        std::vector<int> tris = {0, 0, 0};
        GluPoly2Tri::convertIndex(tris, c.fans, c.strips);
        std::vector<int> expected = {0, 0, 0};
        expected.insert(expected.end(), c.triangles.begin(), c.triangles.end());
        EXPECT_EQ(tris, expected);
    }
}

TEST_F(GluPoly2TriTest, TessellatorErrorsArePrintedAndReported) {
    const std::vector<double> square = xy({{0, 0}, {1, 0}, {1e200, 1}, {0, 1}});
    std::vector<double> newVex;
    std::vector<int> tris;
    testing::internal::CaptureStdout();
    // The error text is printed to stdout and the call reports failure.
    const bool failed = tess.getIndex(square.data(), 4, {4}, newVex, tris);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(failed);
    EXPECT_NE(out.find("GLU_TESS_ERROR 1873b\n"), std::string::npos) << out; // coordinate too large

    // The error does not stick to the next call.
    const std::vector<double> fine = xy({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    tris.clear();
    EXPECT_FALSE(tess.getIndex(fine.data(), 4, {4}, newVex, tris));
    EXPECT_EQ(tris.size(), 6u);
}

TEST_F(GluPoly2TriTest, BareTessellationOutsideACallHasNowhereToWrite) {
    const std::vector<double> square = xy({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // With only a flag and no output lists, the call reports failure.
    EXPECT_TRUE(tess.getIndex(square.data(), 4, {4}, true));
}

TEST_F(GluPoly2TriTest, ContourEndsAreNotReadPastTheirList) {
    // Ends that stop short of the count, and ends beyond it, read only what is there.
    const std::vector<double> two =
        xy({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 0}, {6, 0}, {6, 1}, {5, 1}});
    std::vector<double> newVex;
    std::vector<int> tris;
    // With eight points and ends {4}, both squares are triangulated, giving 12 indices. With a
    // count of 4, ends past the count are never reached.
    EXPECT_FALSE(tess.getIndex(two.data(), 8, {4}, newVex, tris));
    EXPECT_EQ(tris.size(), 12u);
    tris.clear();
    EXPECT_FALSE(tess.getIndex(two.data(), 4, {4, 8, 12}, newVex, tris));
    EXPECT_EQ(tris.size(), 6u);
    // A contour closes only where the point number equals the end under the cursor:
    // after the end 4 the cursor waits on 2, which no later point equals, so the
    // second square stays whole instead of falling apart at 6.
    tris.clear();
    EXPECT_FALSE(tess.getIndex(two.data(), 8, {4, 2, 6, 8}, newVex, tris));
    EXPECT_EQ(tris.size(), 12u);
    EXPECT_TRUE(newVex.empty());
}

TEST(GluPoly2TriThreads, TriangulatorsOnTwoThreadsKeepTheirOwnLists) {
    // Two threads triangulate different contours over and over, each with its
    // own triangulator: the triangles of one must never land in the other's
    // lists, and every triangle must name a point of its own call.
    struct Job {
        // Each thread gets its own Job, so ok is written by only one thread.
        std::vector<double> points;
        std::vector<int> ends;
        size_t triangles;
        bool ok = true;
    };
    Job square{{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {4}, 2};
    Job ring{{0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0, 1, 1, 0, 3, 1, 0, 3, 3, 0, 1, 3, 0}, {4, 8}, 8};
    auto run = [](Job* job) {
        GluPoly2Tri tess(GLU_TESS_WINDING_ODD);
        const size_t count = job->points.size() / 3;
        // The loop stops at the first failing round, and ok keeps that result.
        for (int i = 0; i < 5000 && job->ok; ++i) {
            std::vector<double> newVex;
            std::vector<int> tris;
            const bool failed = tess.getIndex(job->points.data(), count, job->ends, newVex, tris);
            job->ok = !failed && newVex.empty() && tris.size() == 3 * job->triangles &&
                      std::all_of(tris.begin(), tris.end(),
                                  [&](int t) { return t >= 0 && size_t(t) < count; });
        }
    };
    std::thread a(run, &square), b(run, &ring);
    a.join();
    b.join();
    EXPECT_TRUE(square.ok);
    EXPECT_TRUE(ring.ok);
}
