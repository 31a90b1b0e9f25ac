#include "support/src/LineSupport.h"
#include "support/src/ModelSliceData.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

namespace {

using support::IntPoint;
using support::LineSupport;
using support::SupportLayout;
using support::SupportPath;

void record(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

// Stations 1 mm apart, columns 2 mm wide: a pitch of 3 mm. The square that
// finds a grazing area has a half side of 500 micrometres.
class LineSupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::resizeCache(cache, 40);
        area.layers.resize(40);
        lines.setStationSpace(1000);
        lines.setBoxLength(2000);
    }

    void addArea(int layer, const support::Path& ring, int32_t model = 0) {
        SupportLayout::ModelArea entry;
        entry.modelIndex = model;
        SupportLayout::PartArea part;
        part.area = {ring};
        entry.parts.push_back(part);
        area.layers[size_t(layer)].push_back(entry);
    }

    std::vector<SupportPath> generate(std::vector<int>* reports = nullptr) {
        std::vector<SupportPath> paths;
        lines.generateSupport(paths, area, reports ? record : nullptr, reports, 62, 95);
        return paths;
    }

    // The columns of the station at (x, y) as (top layer, bottom layer).
    static std::vector<std::pair<int, int>> columnsAt(const std::vector<SupportPath>& paths,
                                                      int64_t x, int64_t y) {
        std::vector<std::pair<int, int>> out;
        for (const SupportPath& p : paths) {
            EXPECT_EQ(2u, p.points.size());
            if (p.points[0].x == x && p.points[0].y == y)
                out.emplace_back(p.points[0].layer, p.points[1].layer);
        }
        return out;
    }

    support::ModelSliceData cache;
    SupportLayout::SupportArea area;
    LineSupport lines{&cache};
};

TEST_F(LineSupportTest, AnAreaSmallerThanOnePitchGetsOneCentredStation) {
    addArea(10, fixtures::rect(10000, 20000, 10500, 20800));
    const auto paths = generate();
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(10250, paths[0].points[0].x);
    EXPECT_EQ(20400, paths[0].points[0].y);
    EXPECT_EQ(10, paths[0].points[0].layer);
    EXPECT_EQ(0, paths[0].points[1].layer);
    EXPECT_TRUE(paths[0].hasTip);
    EXPECT_TRUE(paths[0].hasFoot);
}

TEST_F(LineSupportTest, TwoLayersOfAreaGiveTwoPointsAndColumnsStopOnTheModelBelow) {
    struct Case {
        int modelTop; // -1: nothing below
        std::vector<std::pair<int, int>> columns;
    };
    const Case cases[] = {
        {-1, {{11, 0}}}, // the highest reaches the plate: the lower point gets nothing
        {8, {{11, 8}}},  // 3 layers above the model: a column; 2 layers: none
        {9, {}},
    };
    addArea(10, fixtures::rect(-1000, -1000, 1000, 1000), 3);
    addArea(11, fixtures::rect(-1000, -1000, 1000, 1000), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelTop);
        fixtures::resizeCache(cache, 40);
        if (c.modelTop >= 0)
            fixtures::addBlock(cache, 0, c.modelTop, -5000, -5000, 5000, 5000);
        const auto paths = generate();
        EXPECT_EQ(c.columns, columnsAt(paths, 0, 0));
        for (const SupportPath& p : paths)
            EXPECT_EQ(3, p.modelIndex);

        // The station's own points, before the columns drop.
        std::vector<SupportPath> station(2);
        station[0].points = {{0, 0, 11}};
        station[1].points = {{0, 0, 10}};
        lines.updateSupportPath(station);
        EXPECT_EQ(c.modelTop == 8 || c.modelTop < 0 ? 2u : 1u, station[0].points.size());
        EXPECT_EQ(1u, station[1].points.size());
    }
}

TEST_F(LineSupportTest, AGrazingRunOfLayersGetsOnePointInItsMiddle) {
    // A 6 mm area on layer 30 puts stations at 0, 3000 and 6000; a sliver at
    // layers 20 to 24 passes 300 micrometres beside the station (3000, 3000).
    addArea(30, fixtures::rect(0, 0, 6000, 6000));
    for (int l = 20; l <= 24; ++l)
        addArea(l, fixtures::rect(3300, 2900, 3400, 3100));
    // A model under layer 30 lets the lower point make a column of its own.
    fixtures::addBlock(cache, 26, 27, 2500, 2500, 3500, 3500);
    const auto paths = generate();
    const std::vector<std::pair<int, int>> expected = {{30, 27}, {22, 0}};
    EXPECT_EQ(expected, columnsAt(paths, 3000, 3000));
    EXPECT_EQ(9u, paths.size() - 1); // every station of the 3 x 3 grid, and the sliver's
}

TEST_F(LineSupportTest, AColumnKeepsItsSquareOutOfTheModel) {
    // A column of 2 mm from a point at (0, 0) on layer 30; the overhang angle
    // of 45 degrees lets faces cross half its diagonal over 8 layers.
    struct Block {
        int from, to;
        int64_t x0, x1; // across y from -5 mm to 5 mm
    };
    struct Case {
        const char* what;
        std::vector<Block> blocks;
        int bottom; // -1: no column
    };
    const Case cases[] = {
        {"nothing below", {}, 0},
        {"a wall beside it from the top down", {{0, 29, -5000, -600}}, -1},
        {"the overhang sloping away across its top", {{25, 29, 600, 5000}}, 0},
        {"a ledge its square meets, its centre does not", {{0, 10, 600, 5000}}, 11},
        {"a face rising under its foot",
         {{0, 8, -100, 5000}, {9, 9, 300, 5000}, {10, 10, 600, 5000}},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::resizeCache(cache, 40);
        for (const Block& b : c.blocks)
            fixtures::addBlock(cache, b.from, b.to, b.x0, -5000, b.x1, 5000);
        std::vector<SupportPath> station(1);
        station[0].points = {{0, 0, 30}};
        lines.updateSupportPath(station);
        if (c.bottom < 0) {
            EXPECT_EQ(1u, station[0].points.size());
        } else {
            ASSERT_EQ(2u, station[0].points.size());
            EXPECT_EQ(c.bottom, station[0].points[1].layer);
            EXPECT_EQ(0, station[0].points[1].x);
        }
    }
}

TEST_F(LineSupportTest, ProgressRunsFrom65ToAtMost72Then95) {
    addArea(10, fixtures::rect(0, 0, 60000, 60000));
    std::vector<int> reports;
    generate(&reports);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(65, reports.front());
    EXPECT_EQ(95, reports.back());
    for (size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_GT(reports[i], reports[i - 1]);
        EXPECT_LE(reports[i], 72);
    }
    EXPECT_GT(reports.size(), 3u); // the station walk reports on its own

    // No area at all: no station and no report from the walk.
    area.layers.assign(40, {});
    reports.clear();
    EXPECT_TRUE(generate(&reports).empty());
    EXPECT_EQ((std::vector<int>{65, 95}), reports);
}

TEST_F(LineSupportTest, QueriesBeyondTheAreaAnswerFalse) {
    addArea(10, fixtures::rect(0, 0, 1000, 1000));
    lines.optimizeSupportArea(area);
    int32_t model = -7;
    EXPECT_TRUE(lines.isPointInLayerPolygon(IntPoint(500, 500), 10, model));
    EXPECT_EQ(0, model);
    model = -7;
    for (int layer : {-1, 40, 1000}) {
        EXPECT_FALSE(lines.isPointInLayerPolygon(IntPoint(500, 500), layer, model));
        EXPECT_FALSE(lines.isIntersectLayerPolygon(IntPoint(500, 500), 500, layer, model));
    }
    EXPECT_EQ(-7, model);
    // The square meets the area across its edge, but not from farther off.
    EXPECT_TRUE(lines.isIntersectLayerPolygon(IntPoint(1400, 500), 500, 10, model));
    EXPECT_FALSE(lines.isIntersectLayerPolygon(IntPoint(1600, 500), 500, 10, model));
}

TEST_F(LineSupportTest, IntersectFindsTheFirstModelLayerInEitherDirection) {
    fixtures::addBlock(cache, 5, 8, 0, 0, 1000, 1000, 0, 2);
    fixtures::addBlock(cache, 20, 22, 0, 0, 1000, 1000, 0, 4);
    struct Case {
        int32_t layer;
        bool down;
        int32_t offset;
        std::pair<int32_t, int32_t> expected;
    };
    const Case cases[] = {
        {15, true, 1, {2, 8}},    {15, false, 1, {4, 20}}, {21, true, 0, {4, 21}},
        {21, true, 2, {2, 8}},    {4, true, 1, {-1, -1}},  {23, false, 1, {-1, -1}},
        {39, false, 1, {-1, -1}}, {2, true, 10, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, lines.intersect(IntPoint(500, 500), c.layer, c.down, c.offset))
            << c.layer << (c.down ? " down" : " up");
}

} // namespace
