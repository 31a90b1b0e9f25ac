#include "support/src/PillarSupport.h"
#include "support/src/ModelSliceData.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

namespace {

using support::IntPoint;
using support::PillarSupport;
using support::SupportPath;
using support::SupportPoint;

void record(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

SupportPath tip(int64_t x, int64_t y, int32_t layer, qxmesh::Vector3 normal = {0, 0, -1}) {
    SupportPath path;
    path.points.push_back({x, y, layer});
    path.normal = normal;
    path.modelIndex = 0;
    return path;
}

// The settings task's defaults: layer 0.2, 3 tip layers, 2 base layers,
// post 2.0, tip 0.6.
class PillarSupportTest : public ::testing::Test {
protected:
    void SetUp() override { fixtures::resizeCache(cache, 120); }

    std::vector<support::SupportPath> posts(const std::vector<SupportPath>& in) {
        std::vector<SupportPath> work = in;
        pillars.makeSupportTop(work, param);
        pillars.makeSupportPath(work, param, nullptr, nullptr, 40, 90);
        pillars.makeSupportBase(work, param);
        return work;
    }

    support::ModelSliceData cache;
    support::SupportParam param;
    PillarSupport pillars{&cache};
};

TEST_F(PillarSupportTest, TheTopPointStepsAlongTheNormal) {
    struct Case {
        qxmesh::Vector3 normal;
        int32_t tipLayer;
        bool kept;
        int64_t x;
        int32_t layer;
    };
    const Case cases[] = {
        {{0, 0, -1}, 90, true, 0, 87},    // straight below, 3 layers lower
        {{1, 0, -1}, 90, true, 600, 87},  // t0 = 0.6 mm along (1, 0): not limited
        {{5, 0, -1}, 90, true, 2000, 88}, // 3 mm sideways is limited to 2 mm, t = 0.4
        {{0, 0, -0.0005f}, 90, false, 0, 0}, {{0, 0, -0.002f}, 90, true, 0, 87},
        {{0, 0, -1}, 2, true, 0, 0}, // -1 clamped to the plate
        {{0, 0, -1}, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<SupportPath> paths = {tip(0, 0, c.tipLayer, c.normal)};
        pillars.makeSupportTop(paths, param);
        ASSERT_EQ(c.kept ? 1u : 0u, paths.size()) << c.normal.z;
        if (!c.kept)
            continue;
        ASSERT_EQ(2u, paths[0].points.size());
        EXPECT_EQ(c.x, paths[0].points[1].x) << c.normal.x;
        EXPECT_EQ(c.layer, paths[0].points[1].layer) << c.normal.x;
    }
}

TEST_F(PillarSupportTest, TheLeanCircleHasTheTipRadius) {
    // A tiny block on exactly one point of the circle finds that point.
    struct Case {
        int64_t dx, dy;
    };
    for (const Case& c :
         {Case{300, 0}, Case{212, 212}, Case{277, 114}, Case{114, 277}, Case{-277, -114}}) {
        fixtures::resizeCache(cache, 10);
        fixtures::addBlock(cache, 5, 5, c.dx - 5, c.dy - 5, c.dx + 5, c.dy + 5);
        IntPoint out(-1, -1);
        ASSERT_TRUE(pillars.getPointInPolygon(IntPoint(0, 0), 5, param, out));
        EXPECT_EQ(IntPoint(c.dx, c.dy), out);
    }
    IntPoint out(-1, -1);
    EXPECT_FALSE(pillars.getPointInPolygon(IntPoint(5000, 5000), 5, param, out));
    EXPECT_EQ(IntPoint(-1, -1), out);
}

TEST_F(PillarSupportTest, APostEndsWhereItsAxisEntersTheModel) {
    fixtures::addBlock(cache, 0, 40, -1000, -1000, 1000, 1000);
    const auto work = posts({tip(0, 0, 93)});
    ASSERT_EQ(1u, work.size());
    const auto& p = work[0].points;
    ASSERT_EQ(4u, p.size());
    EXPECT_EQ(90, p[1].layer);
    EXPECT_EQ(42, p[2].layer); // k = min(3, 2) layers above the end
    EXPECT_EQ(40, p[3].layer);
    EXPECT_EQ(0, p[3].x);
    EXPECT_TRUE(work[0].hasFoot);
}

TEST_F(PillarSupportTest, SixLayersAgainstTheModelsSideEndAPost) {
    struct Case {
        int64_t side; // how far the model's side lies off the axis
        int touching; // layers from 60 down with the model beside the post
        bool ended;
    };
    const Case cases[] = {
        {200, 5, false},
        {200, 6, true},
        {800, 6, true},   // within the post's radius, if not within the tip's
        {1100, 6, false}, // in the clearance zone, clear of the post
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        fixtures::resizeCache(cache, 120);
        // Never under the axis itself; the clearance zone reaches the axis.
        fixtures::addBlock(cache, 60 - c.touching + 1, 60, c.side, -1000, 3000, 1000, 1200);
        const auto work = posts({tip(0, 0, 93)});
        ASSERT_EQ(1u, work.size());
        const SupportPoint end = work[0].points.back();
        if (c.ended) {
            EXPECT_EQ(55, end.layer); // the sixth touching layer
            EXPECT_EQ(c.side, end.x); // the nearest point of the side at the first of them
            EXPECT_EQ(0, end.y);
            EXPECT_EQ(57, work[0].points[work[0].points.size() - 2].layer);
        } else {
            EXPECT_EQ(0, end.layer);
        }
        EXPECT_TRUE(work[0].hasFoot);
    }
}

TEST_F(PillarSupportTest, ABaseNeedsRoomBesideTheModel) {
    struct Case {
        bool clearanceNearBase;
        std::vector<int32_t> layers;
        bool foot;
    };
    const Case cases[] = {
        {false, {30, 27, 2, 0}, true},
        {true, {30, 27, 0}, false},
    };
    for (const Case& c : cases) {
        fixtures::resizeCache(cache, 120);
        if (c.clearanceNearBase) // the zone reaches the axis, the model does not
            fixtures::addBlock(cache, 1, 2, 1500, -1000, 3000, 1000, 2000);
        const auto work = posts({tip(0, 0, 30)});
        ASSERT_EQ(1u, work.size());
        std::vector<int32_t> layers;
        for (const SupportPoint& p : work[0].points)
            layers.push_back(p.layer);
        EXPECT_EQ(c.layers, layers);
        EXPECT_EQ(c.foot, work[0].hasFoot);
    }
}

TEST_F(PillarSupportTest, PostsWithinReachOfTheModelAllTheWayAreRemoved) {
    struct Case {
        int32_t tipLayer;
        bool blockAtLayer1;
        size_t kept;
    };
    const Case cases[] = {
        {2, false, 1}, // top on layer 0; layer 1 is tested and free
        {2, true, 0},  // ... and inside the margin
        {1, false, 0}, // no layer left to test
        {30, false, 1},
    };
    for (const Case& c : cases) {
        fixtures::resizeCache(cache, 120);
        if (c.blockAtLayer1)
            fixtures::addBlock(cache, 1, 1, 500, -500, 1500, 500);
        std::vector<support::PathNodePtr> out;
        pillars.generatePaths(out, {tip(0, 0, c.tipLayer)}, param, nullptr, nullptr, 40, 100);
        EXPECT_EQ(c.kept, out.size()) << c.tipLayer;
    }
}

TEST_F(PillarSupportTest, ProgressAndLinksForFewPosts) {
    std::vector<int> reports;
    std::vector<support::PathNodePtr> out;
    pillars.generatePaths(out, {}, param, record, &reports, 40, 100);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(std::vector<int>{87}, reports);

    param.linkPillars = true;
    reports.clear();
    pillars.generatePaths(out, {tip(0, 0, 90)}, param, record, &reports, 40, 100);
    ASSERT_EQ(1u, out.size()); // one pillar: nothing to link
    EXPECT_EQ(90, out[0]->points.front().layer);
    EXPECT_EQ(87, reports.back());
}

TEST_F(PillarSupportTest, CheckPathStepsOverAZeroHeightSegment) {
    fixtures::addBlock(cache, 10, 12, 1000, -500, 2000, 500);
    struct Case {
        std::vector<SupportPoint> points;
        bool clear;
    };
    const Case cases[] = {
        {{{0, 0, 30}, {0, 0, 27}, {0, 0, 27}, {0, 0, 0}}, true},
        {{{0, 0, 30}, {1500, 0, 27}, {1500, 0, 27}, {1500, 0, 0}}, false},
        {{{0, 0, 30}, {3000, 0, 0}}, false}, // slants through the block
        {{}, true},
    };
    for (const Case& c : cases) {
        SupportPath path;
        path.points = c.points;
        EXPECT_EQ(c.clear, pillars.checkPath(path)) << c.points.size();
    }
}

} // namespace
