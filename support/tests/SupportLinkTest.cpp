/*
 * Tests how SupportLink joins neighbouring pillar paths with link segments. It covers the distance
 * band that decides whether two pillars are linked, the rise of each link, and the exact zig-zag
 * for two tall pillars. It also covers blocking by model geometry or by touch-plate-only mode, and
 * the pruning of links around one node. Each test sizes a 300-layer ModelSliceData cache,
 * initialises a SupportLink from it and a SupportParam, and feeds it PathNode pillars built by
 * pillar(). linkSupports puts the input pillars and any link segments into one output vector, so
 * tests count or search that vector.
 */
#include "support/src/SupportLink.h"
#include "support/src/ModelSliceData.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using support::PathNodePtr;
using support::SupportLink;
using support::SupportNode;

// A straight pillar at (x, y) from layer `first` down to `last`.
PathNodePtr pillar(int64_t x, int64_t y, int32_t first, int32_t last) {
    auto node = std::make_shared<support::PathNode>();
    // Points run from the top layer down to the bottom one; a pillar ending at layer 0 stands on
    // the plate.
    node->points = {{x, y, first}, {x, y, last}};
    node->modelIndex = 0;
    return node;
}

class SupportLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is sized before init receives its address; tests that change param call init
        // again so the change reaches the links.
        fixtures::resizeCache(cache, 300);
        links.init(&cache, param);
    }

    support::ModelSliceData cache;
    support::SupportParam param; // spacing 3.6, post 2.0, layer 0.2, 3 tip layers
    SupportLink links;
};

TEST_F(SupportLinkTest, PairsCloserThanOneAndAQuarterPostsAreNotLinked) {
    // The test checks each threshold from both sides: 2499 is below minLinkDistance and 12601 is
    // above farLinkDistance, while 2500, 5400 and 8000 fall inside the band and get linked.
    EXPECT_FLOAT_EQ(2500, links.minLinkDistance);
    EXPECT_FLOAT_EQ(5400, links.linkDistance);
    EXPECT_FLOAT_EQ(12600, links.farLinkDistance);
    struct Case {
        int64_t distance;
        bool linked;
    };
    for (const Case& c : {Case{2499, false}, Case{2500, true}, Case{5400, true}, Case{8000, true},
                          Case{12601, false}}) {
        std::vector<PathNodePtr> out;
        links.linkSupports({pillar(0, 0, 205, 0), pillar(c.distance, 0, 205, 0)}, out);
        // Any link adds segment nodes to the two pillars, so more than two entries means the pair
        // was linked.
        EXPECT_EQ(c.linked, out.size() > 2) << c.distance;
        // Link segments join points at different x, so only the two vertical pillars pass this
        // filter, whether or not a link was made.
        EXPECT_EQ(2, std::count_if(out.begin(), out.end(), [](const PathNodePtr& n) {
                      return n->points.size() == 2 && n->points[0].x == n->points[1].x;
                  }));
    }
}

TEST_F(SupportLinkTest, TheRiseFollowsTheDistance) {
    // Under the default param both distances give a rise of 30 layers.
    EXPECT_EQ(30, links.riseFor(2500));
    EXPECT_EQ(30, links.riseFor(5400));
    // The new spacing only takes effect through the second init call, after which 12000 gives a
    // rise of 60.
    param.spacing = 10;
    links.init(&cache, param);
    EXPECT_EQ(60, links.riseFor(12000));
}

TEST_F(SupportLinkTest, TwoTallPillarsGetTheWorkedZigZag) {
    // Sections [10, 200] on both: last layer 5 + 5, first layer 205 - 5.
    const PathNodePtr a = pillar(0, 0, 205, 5), b = pillar(3000, 0, 205, 5);
    SupportNode na, nb;
    na.x = 0, nb.x = 3000;
    std::vector<PathNodePtr> out;
    // Each segment climbs 30 layers, the rise found above. The first segment leaves a at 45 and
    // lands on b at 15, and the next leaves b at 75 and lands on a at 45. The last one leaves b at
    // 195, below the section top of 200, and lands on a at 165.
    links.makeLinks(a, b, out, na, nb, links.linkDistance);
    struct Segment {
        const support::PathNode* from;
        int32_t fromLayer;
        const support::PathNode* to;
        int32_t toLayer;
    };
    const Segment expected[] = {{a.get(), 45, b.get(), 15},   {b.get(), 75, a.get(), 45},
                                {a.get(), 105, b.get(), 75},  {b.get(), 135, a.get(), 105},
                                {a.get(), 165, b.get(), 135}, {b.get(), 195, a.get(), 165}};
    ASSERT_EQ(6u, out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const support::PathNode& s = *out[i];
        const Segment& e = expected[i];
        // A segment's parent is the pillar at its upper end, and its first point lies on that
        // pillar.
        EXPECT_EQ(e.from, s.getParent().get()) << i;
        EXPECT_EQ(e.from->points[0].x, s.points[0].x) << i;
        EXPECT_EQ(e.fromLayer, s.points[0].layer) << i;
        EXPECT_EQ(e.to->points[0].x, s.points[1].x) << i;
        EXPECT_EQ(e.toLayer, s.points[1].layer) << i;
        // Link segments carry neither a tip nor a foot.
        EXPECT_FALSE(s.hasTip || s.hasFoot);
    }
    // The link is stored once on each node, pointing at the other node, and both sides share the
    // same segment list.
    ASSERT_EQ(1u, na.links.size());
    ASSERT_EQ(1u, nb.links.size());
    EXPECT_EQ(&nb, na.links[0].neighbour);
    EXPECT_EQ(na.links[0].linkNodes, nb.links[0].linkNodes);
}

TEST_F(SupportLinkTest, AShortSectionGetsOneLink) {
    std::vector<int32_t> z1, z2;
    SupportLink::layoutNodeZ(10, 40, 40, 70, 30, z1, z2);
    // Only rising to pillar 2 fits: zA is the mean (10 + 40 + 10 + 40) / 4.
    EXPECT_EQ(std::vector<int32_t>{25}, z1);
    // The second height is the first plus the 30-layer rise: 25 + 30 = 55.
    EXPECT_EQ(std::vector<int32_t>{55}, z2);
}

TEST_F(SupportLinkTest, AModelBetweenPillarsBlocksTheirLinks) {
    // The block sits between the pillars at x 0 and 3000 through the cached layers, so no link
    // passes and only the two pillars come back.
    fixtures::addBlock(cache, 0, 299, 1000, -500, 2000, 500);
    std::vector<PathNodePtr> out;
    links.linkSupports({pillar(0, 0, 205, 5), pillar(3000, 0, 205, 5)}, out);
    EXPECT_EQ(2u, out.size());
}

TEST_F(SupportLinkTest, TouchPlateOnlyLeavesPillarsOnTheModelUnlinked) {
    // With touchPlateOnly set, the pillar ending at layer 40 stands on the model and is left out
    // of linking, while the one ending at 0 stands on the plate.
    param.touchPlateOnly = true;
    links.init(&cache, param);
    std::vector<PathNodePtr> out;
    const PathNodePtr onModel = pillar(3000, 0, 205, 40);
    links.linkSupports({pillar(0, 0, 205, 0), onModel}, out);
    ASSERT_EQ(2u, out.size());
    // The unlinked pillar comes back as the same pointer and keeps its place in the input order.
    EXPECT_EQ(onModel, out[1]);
}

// Nodes linked to each other by hand, with one stand-in segment per link.
struct Star {
    std::vector<std::shared_ptr<SupportNode>> nodes;
    std::vector<PathNodePtr> segments;
    // Nodes default to a height of 100.
    void node(int64_t x, int64_t y, int32_t height = 100) {
        auto n = std::make_shared<SupportNode>();
        n->x = x, n->y = y, n->height = height;
        nodes.push_back(n);
    }
    // Each link is stored on both nodes with one shared segment, as makeLinks does, so removal can
    // be checked from the far side.
    void link(size_t i, size_t j) {
        auto s = pillar(0, 0, 10, 0);
        segments.push_back(s);
        nodes[i]->links.push_back({nodes[j].get(), {s}});
        nodes[j]->links.push_back({nodes[i].get(), {s}});
    }
};

TEST_F(SupportLinkTest, LinksInAlmostOneDirectionKeepTheNearer) {
    struct Case {
        double farther; // length of the 1 degree link
        size_t keptNeighbour;
    };
    // For farther = 4000, truncation puts the third node at (3999, 69), about 3999.6 away. That is
    // nearer than node 1 at 4000, so it is kept. For 6000, node 1 is nearer and is kept; for 3000,
    // node 2 is kept.
    for (const Case& c : {Case{6000, 1}, Case{3000, 2}, Case{4000, 2}}) {
        Star star;
        star.node(0, 0);
        star.node(4000, 0);
        const double a = 3.14159265 / 180;
        star.node(int64_t(c.farther * std::cos(a)), int64_t(c.farther * std::sin(a)));
        star.link(0, 1);
        star.link(0, 2);
        // Two links about 1 degree apart overlap, so one of them is dropped from both of its
        // nodes.
        links.removeLappedLinks(*star.nodes[0]);
        ASSERT_EQ(1u, star.nodes[0]->links.size()) << c.farther;
        EXPECT_EQ(star.nodes[c.keptNeighbour].get(), star.nodes[0]->links[0].neighbour);
        // The erased link is gone on the other side and its segment is emptied.
        const size_t erased = c.keptNeighbour == 1 ? 2 : 1;
        EXPECT_TRUE(star.nodes[erased]->links.empty());
        std::vector<PathNodePtr> out = star.segments;
        // Segments emptied by the removal are dropped, leaving only the kept link's segment.
        SupportLink::eraseRemovedDstNodes(out);
        ASSERT_EQ(1u, out.size());
        EXPECT_EQ(star.nodes[0]->links[0].linkNodes[0], out[0]);
    }
}

TEST_F(SupportLinkTest, PillarsInARowGiveFiniteValues) {
    // Tips in a straight row: the cosines of their arms round to about 1.
    for (int64_t step : {3001, 2999, 3333, 4567}) {
        Star star;
        star.node(0, 0);
        for (int k = 1; k <= 3; ++k)
            star.node(step * k, 7 * k);
        star.node(-step, -7);
        for (size_t k = 1; k <= 4; ++k)
            star.link(0, k);
        for (size_t i = 0; i < 4; ++i) {
            for (size_t j = i + 1; j < 4; ++j) {
                // Near-collinear arms must not overflow or produce a non-finite score; pair scores
                // stay positive and below 100000000.
                const int v = links.calcLinkPairVal(*star.nodes[0], i, j);
                EXPECT_GT(v, 0) << step;
                EXPECT_LT(v, 100000000) << step;
                for (size_t k = 0; k < 4; ++k) {
                    if (k == i || k == j)
                        continue;
                    // Triple scores must stay above INT_MIN and below 400000000 for every third
                    // arm k.
                    const int w = links.calcLinkPair3Val(*star.nodes[0], i, j, k);
                    EXPECT_GT(w, INT_MIN) << step;
                    EXPECT_LT(w, 400000000) << step;
                }
            }
        }
        // Trimming leaves two or three of the four arms.
        links.reduceNodeLinks(*star.nodes[0]);
        EXPECT_LE(star.nodes[0]->links.size(), 3u);
        EXPECT_GE(star.nodes[0]->links.size(), 2u);
    }
}

TEST_F(SupportLinkTest, ErasedLinksLeaveTheirPillars) {
    // Three short pillars in a row: links between short pillars are erased.
    std::vector<PathNodePtr> pillars = {pillar(0, 0, 40, 0), pillar(3000, 0, 40, 0),
                                        pillar(6000, 0, 40, 0)};
    std::vector<PathNodePtr> out;
    std::vector<std::shared_ptr<SupportNode>> nodes;
    // makeFullLinks on its own does produce links among these pillars.
    links.makeFullLinks(pillars, out, nodes);
    EXPECT_FALSE(out.empty());
    out.clear();
    // linkSupports then erases those links because the pillars are only 40 layers tall, and
    // returns the pillars without any emptied segment.
    links.linkSupports(pillars, out);
    for (const PathNodePtr& p : pillars)
        EXPECT_NE(out.end(), std::find(out.begin(), out.end(), p));
    for (const PathNodePtr& n : out)
        EXPECT_FALSE(n->points.empty());
    EXPECT_EQ(3u, out.size());
}

} // namespace
