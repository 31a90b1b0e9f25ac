#include "support/src/PathPlanning.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::IntPoint;
using support::PathNode;
using support::PathNodePtr;
using support::PathPlanning;
using support::SupportPath;
using support::SupportPoint;

SupportPoint pt(int64_t x, int64_t y, int32_t layer) {
    SupportPoint p;
    p.x = x;
    p.y = y;
    p.layer = layer;
    return p;
}

// A support point as the layout makes it: one point, normal straight down.
SupportPath supportPoint(int64_t x, int64_t y, int32_t layer, int32_t model = 0) {
    SupportPath path;
    path.points.push_back(pt(x, y, layer));
    path.normal = qxmesh::Vector3(0, 0, -1);
    path.modelIndex = model;
    return path;
}

PathNodePtr node(std::initializer_list<SupportPoint> points, bool hasTip = true) {
    auto n = std::make_shared<PathNode>();
    n->points = points;
    n->hasTip = hasTip;
    n->modelIndex = 0;
    return n;
}

void link(const PathNodePtr& junction, const PathNodePtr& left, const PathNodePtr& right) {
    junction->leftChild = left;
    junction->rightChild = right;
    left->parent = junction;
    if (right)
        right->parent = junction;
}

class PlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resize(80);
        param.postSize = 2.0f;
        param.layerHeight = 0.2f;
        param.overhangAngle = 45.0f;
    }

    void resize(int layers) { fixtures::resizeCache(cache, layers); }
    // A block whose clearance zone reaches `grow` beyond it.
    void addBlock(int from, int to, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                  int64_t grow = 0) {
        fixtures::addBlock(cache, from, to, x0, y0, x1, y1, grow);
    }

    PathPlanning planner() {
        PathPlanning p(&cache);
        p.setSupportParam(param);
        p.prepareGrowth();
        return p;
    }

    std::vector<PathNodePtr> plan(const std::vector<SupportPath>& paths) {
        PathPlanning p = planner();
        std::vector<PathNodePtr> roots;
        p.generatePaths(paths, roots, nullptr, nullptr, 22, 95);
        return roots;
    }

    support::ModelSliceData cache;
    support::SupportParam param;
};

TEST_F(PlannerTest, TwoTipsThreeMillimetresApartJoinEightLayersBelowAndReachThePlate) {
    const auto roots = plan({supportPoint(0, 0, 50), supportPoint(3000, 0, 50)});
    ASSERT_EQ(1u, roots.size());
    const PathNode& trunk = *roots[0];
    // The tips end 3 layers down (47); (3000 + 200) * 0.5 / 200 = 8 layers more.
    EXPECT_EQ(1500, trunk.points.front().x);
    EXPECT_EQ(47 - 8, trunk.points.front().layer);
    EXPECT_EQ(0, trunk.points.back().layer);
    EXPECT_TRUE(trunk.hasFoot);
    EXPECT_FALSE(trunk.hasTip);
    for (const PathNodePtr& branch : {trunk.leftChild, trunk.rightChild}) {
        ASSERT_TRUE(branch);
        EXPECT_TRUE(branch->hasTip);
        EXPECT_EQ(50, branch->points.front().layer);
        EXPECT_EQ(trunk.points.front().x, branch->points.back().x);
        EXPECT_EQ(trunk.points.front().layer, branch->points.back().layer);
        EXPECT_EQ(branch->getParent().get(), &trunk);
    }
}

TEST_F(PlannerTest, TipsFartherApartThanEightPostsNeverJoin) {
    const auto roots = plan({supportPoint(0, 0, 50), supportPoint(16500, 0, 50)});
    ASSERT_EQ(2u, roots.size());
    for (const PathNodePtr& root : roots) {
        EXPECT_TRUE(root->hasTip);
        EXPECT_FALSE(root->leftChild || root->rightChild);
        EXPECT_EQ(0, root->points.back().layer);
        EXPECT_EQ(root->points.front().x, root->points.back().x);
    }
}

TEST_F(PlannerTest, AJunctionWhereItsPostWouldNotFitIsNotPlanned) {
    PathPlanning p = planner();
    const PathNodePtr a = node({pt(0, 0, 47)}), b = node({pt(3000, 0, 47)});
    PathPlanning::NodePair pair;
    SupportPoint j;
    float best = 1e30f;
    ASSERT_TRUE(p.getValidNodePairGroup(pair, j, best, {a, b}));
    EXPECT_EQ(1500, j.x);
    EXPECT_EQ(39, j.layer);

    addBlock(39, 39, 1000, -500, 2000, 500);
    best = 1e30f;
    EXPECT_FALSE(p.getValidNodePairGroup(pair, j, best, {a, b}));
    EXPECT_FALSE(p.getValidNodePair(pair, j, {a, b}));

    // Beside the model, where the trunk's post would not fit, neither.
    resize(80);
    addBlock(39, 39, 2000, -500, 3000, 500, 1300);
    best = 1e30f;
    EXPECT_FALSE(p.getValidNodePairGroup(pair, j, best, {a, b}));
}

TEST_F(PlannerTest, ABranchAboutToTouchTheModelLandsOneLayerAbove) {
    // A runs from (0, 47) to the junction at (1500, 39); at layer 43 it would
    // stand at x 750, inside the block.
    addBlock(0, 43, 600, -300, 900, 300);
    PathPlanning p = planner();
    const PathNodePtr a = node({pt(0, 0, 50), pt(0, 0, 47)});
    const PathNodePtr b = node({pt(3000, 0, 50), pt(3000, 0, 47)});
    std::vector<PathNodePtr> frontier = {a, b};
    for (int layer = 47; layer >= 44; --layer)
        p.growPaths(frontier, layer);

    ASSERT_EQ(1u, p.roots().size());
    EXPECT_EQ(a, p.roots()[0]);
    EXPECT_TRUE(a->hasFoot);
    EXPECT_EQ(44, a->points.back().layer);
    EXPECT_EQ(750, a->points.back().x);
    EXPECT_TRUE(a->parent.expired());
    // The partner keeps a vertex where its plan was cancelled.
    EXPECT_EQ(44, b->points.back().layer);
    EXPECT_NEAR(3000 - 562, b->points.back().x, 1); // 3/8 of the way to (1500, 39)
}

TEST_F(PlannerTest, BranchesWithinAPostRadiusJoinUnlessTheirPlannedJunctionIsNearer) {
    struct Case {
        int64_t partnerOffset; // how far each planned partner lies outside the pair
        bool joined;
    };
    for (const Case& c : {Case{600, false}, Case{2400, true}}) {
        SCOPED_TRACE(c.partnerOffset);
        PathPlanning p = planner();
        const PathNodePtr a = node({pt(0, 0, 40)}), b = node({pt(800, 0, 40)});
        const PathNodePtr ca = node({pt(-c.partnerOffset, 0, 40)});
        const PathNodePtr cb = node({pt(800 + c.partnerOffset, 0, 40)});
        const PathNodePtr pa = node({pt(-c.partnerOffset / 2, 0, 30)}, false);
        const PathNodePtr pb = node({pt(800 + c.partnerOffset / 2, 0, 30)}, false);
        link(pa, a, ca);
        link(pb, b, cb);
        std::vector<PathNodePtr> frontier = {a, b, ca, cb};
        p.combinePaths(frontier, 40, 1000);
        const PathNodePtr junction = a->getParent();
        ASSERT_TRUE(junction);
        EXPECT_EQ(c.joined, junction != pa);
        if (c.joined) {
            EXPECT_EQ(b, junction->rightChild);
            EXPECT_EQ(400, junction->points.front().x);
            EXPECT_EQ(40 - 2, junction->points.front().layer); // 800 * 0.5 / 200
        }
    }
}

TEST_F(PlannerTest, AJunctionNearThePlateIsClampedToLayerZero) {
    PathPlanning p = planner();
    const PathNodePtr a = node({pt(0, 0, 1)}), b = node({pt(900, 0, 1)});
    std::vector<PathNodePtr> frontier = {a, b};
    p.combinePaths(frontier, 1, 1000);
    const PathNodePtr junction = a->getParent();
    ASSERT_TRUE(junction);
    EXPECT_EQ(0, junction->points.front().layer);
}

TEST_F(PlannerTest, PairsAreSearchedOnlyWithinGroupsOf250) {
    // 600 candidates 20 mm apart on a line; a close pair inside one group or
    // straddling two (positions 250 and 251).
    struct Case {
        int closeA, closeB; // zero-based, moved close together
        int otherA, otherB;
        int expectA;
    };
    const Case cases[] = {
        {249, 250, 10, 11, 10},  // 3 mm across groups, 5 mm inside: the 5 mm pair wins
        {549, 550, -1, -1, 549}, // the last, short group is searched too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeA);
        PathPlanning p = planner();
        std::vector<PathNodePtr> candidates;
        for (int i = 0; i < 600; ++i) {
            int64_t x = int64_t(i) * 20000;
            if (i == c.closeB)
                x = int64_t(c.closeA) * 20000 + 3000;
            if (i == c.otherB)
                x = int64_t(c.otherA) * 20000 + 5000;
            candidates.push_back(node({pt(x, 0, 50)}));
        }
        PathPlanning::NodePair pair;
        SupportPoint j;
        ASSERT_TRUE(p.getValidNodePair(pair, j, candidates));
        const int first =
            int(std::find(candidates.begin(), candidates.end(), pair.first) - candidates.begin());
        const int second =
            int(std::find(candidates.begin(), candidates.end(), pair.second) - candidates.begin());
        EXPECT_EQ(c.expectA, std::min(first, second));
        EXPECT_EQ(c.expectA + 1, std::max(first, second));
    }
}

TEST_F(PlannerTest, PushPathPointDropsPointsOnAStraightLine) {
    struct Case {
        bool keepAll;
        SupportPoint p;
        size_t expected;
    };
    const Case cases[] = {
        {false, pt(300, 300, 5), 2},
        {true, pt(300, 300, 5), 3},
        {false, pt(300, 300, 0), 3},
        // On the line in the plane but at another slope: kept, or the branch
        // would be built off the way it was planned.
        {false, pt(300, 300, 10), 3},
        {false, pt(100, 100, 5), 3}, // straight down after the lean
    };
    for (const Case& c : cases) {
        PathPlanning p = planner();
        std::vector<SupportPoint> points = {pt(0, 0, 20), pt(100, 100, 15)};
        p.pushPathPoint(points, c.p, c.keepAll);
        EXPECT_EQ(c.expected, points.size()) << c.p.x << " " << c.p.layer;
        EXPECT_EQ(c.p.x, points.back().x);
        EXPECT_EQ(c.p.layer, points.back().layer);
    }
    PathPlanning p = planner();
    std::vector<SupportPoint> bent = {pt(0, 0, 20), pt(100, 100, 15)};
    p.pushPathPoint(bent, pt(300, 200, 10), false);
    EXPECT_EQ(3u, bent.size());
}

TEST_F(PlannerTest, CheckPathFindsAModelBetweenTipAndEnd) {
    addBlock(10, 20, 4000, -1000, 6000, 1000);
    PathPlanning p = planner();
    SupportPath path;
    struct Case {
        std::vector<SupportPoint> points;
        bool clear;
    };
    const Case cases[] = {
        {{pt(5000, 0, 40), pt(5000, 0, 0)}, false},           // straight through the block
        {{pt(0, 0, 40), pt(0, 0, 0)}, true},                  // beside it
        {{pt(0, 0, 40), pt(10000, 0, 0)}, false},             // slanting through it
        {{pt(5000, 0, 22), pt(5000, 0, 20)}, true},           // fewer layers than the tip
        {{pt(5000, 0, 40), pt(0, 0, 30), pt(0, 0, 0)}, true}, // steps aside above it
        {{}, true},
    };
    for (const Case& c : cases) {
        path.points = c.points;
        EXPECT_EQ(c.clear, p.checkPath(path)) << c.points.size();
    }
}

TEST_F(PlannerTest, RootsTooShortForTipAndContactAreDropped) {
    // A wide block up to layer 6: a tip ends on it at layer 7.
    addBlock(0, 6, -10000, -10000, 10000, 10000);
    struct Case {
        int32_t tipLayer;
        size_t roots;
    };
    for (const Case& c : {Case{10, 0}, Case{20, 1}}) {
        const auto roots = plan({supportPoint(0, 0, c.tipLayer)});
        ASSERT_EQ(c.roots, roots.size()) << c.tipLayer;
        if (c.roots) {
            EXPECT_EQ(7, roots[0]->points.back().layer);
            EXPECT_TRUE(roots[0]->hasFoot);
        }
    }
}

TEST_F(PlannerTest, ABaseOfZeroLayersClearsTheFootOnThePlate) {
    for (int32_t base : {0, 2}) {
        param.baseLayers = base;
        const auto roots = plan({supportPoint(0, 0, 20)});
        ASSERT_EQ(1u, roots.size());
        EXPECT_EQ(0, roots[0]->points.back().layer);
        EXPECT_EQ(base > 0, roots[0]->hasFoot);
    }
}

TEST_F(PlannerTest, ATipEndsWhereItsPostFitsOrIsDropped) {
    // A thin wall under the tips (0.4 mm wide, up to layer 69); the post of
    // 1 mm radius must fit at the tip's end, 3 layers down.
    struct Case {
        int64_t tipX;
        bool kept;
        int64_t endX;
    };
    const Case cases[] = {
        {3000, true, 3000}, // room straight below
        {700, true, 1300},  // straight below the post would touch the wall: one reach aside
        {0, false, 0},      // on the wall: one reach aside is not enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipX);
        resize(80);
        addBlock(0, 69, -200, -5000, 200, 5000);
        std::vector<SupportPath> paths = {supportPoint(c.tipX, 0, 70)};
        planner().generateTopPaths(paths);
        ASSERT_EQ(c.kept ? 1u : 0u, paths.size());
        if (c.kept) {
            EXPECT_EQ(67, paths[0].points.back().layer);
            EXPECT_EQ(c.endX, paths[0].points.back().x);
        }
    }

    // Inside a wide block no candidate is free.
    resize(80);
    addBlock(0, 79, -10000, -10000, 10000, 10000);
    std::vector<SupportPath> paths = {supportPoint(0, 0, 70)};
    planner().generateTopPaths(paths);
    EXPECT_TRUE(paths.empty());
}

TEST_F(PlannerTest, LeaningTowardsTheModelsStopsWhereThePostWouldNotFit) {
    // A block (its clearance zone 1.3 mm wide) beside a branch that stands
    // outside the layer's box: the lean of 2 mm towards it would end inside
    // the block.
    addBlock(0, 60, 0, -1000, 1000, 1000, 1300);
    SupportPoint out;
    PathPlanning p = planner();
    ASSERT_TRUE(p.getValidPathPoint(out, pt(2500, 0, 50), 10, false));
    EXPECT_EQ(40, out.layer);
    EXPECT_EQ(2500, out.x); // straight down, where the post fits
    // Farther out the lean ends clear of the zone and is taken.
    ASSERT_TRUE(p.getValidPathPoint(out, pt(5000, 0, 50), 10, false));
    EXPECT_EQ(3000, out.x);
}

TEST_F(PlannerTest, ABranchLandsWhereItsPostWouldTouchTheModel) {
    // A straight branch from (0, 50) planned down to layer 20 passes 900
    // micrometres beside a block that rises to layer 30: its post of 1 mm
    // radius would touch the block at layer 30, so it lands on layer 31, on
    // the nearest point of the block.
    addBlock(0, 30, 900, -1000, 3000, 1000);
    PathPlanning p = planner();
    const PathNodePtr a = node({pt(0, 0, 50), pt(0, 0, 47)});
    const PathNodePtr target = node({pt(0, 0, 20)}, false);
    link(target, a, nullptr);
    std::vector<PathNodePtr> frontier = {a};
    for (int layer = 47; layer >= 31 && !frontier.empty(); --layer)
        p.growPaths(frontier, layer);
    ASSERT_EQ(1u, p.roots().size());
    EXPECT_EQ(a, p.roots()[0]);
    EXPECT_TRUE(a->hasFoot);
    EXPECT_EQ(pt(900, 0, 31).x, a->points.back().x);
    EXPECT_EQ(0, a->points.back().y);
    EXPECT_EQ(31, a->points.back().layer);
}

TEST_F(PlannerTest, ABaseThatWouldNotFitIsLeftOffAndTheRootKeepsItsWay) {
    // A tip over the plate with a low bump 1.4 mm beside it: the post clears
    // the bump, the base (1.8 mm across at the plate) would not.
    param.baseSize = 3.6f;
    param.baseLayers = 10;
    struct Case {
        bool bump;
        std::vector<int32_t> layers;
        bool foot;
    };
    const Case cases[] = {
        {false, {35, 32, 10, 0}, true},
        {true, {35, 32, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bump);
        resize(80);
        // Models far off on either side put the branch inside the layers'
        // boxes, where it grows straight down.
        addBlock(0, 40, -20000, -5000, -19000, 5000);
        addBlock(0, 40, 19000, -5000, 20000, 5000);
        if (c.bump)
            addBlock(0, 2, 1400, -1000, 3000, 1000);
        const auto roots = plan({supportPoint(0, 0, 35)});
        ASSERT_EQ(1u, roots.size());
        std::vector<int32_t> layers;
        for (const SupportPoint& q : roots[0]->points) {
            layers.push_back(q.layer);
            EXPECT_EQ(0, q.x);
        }
        EXPECT_EQ(c.layers, layers);
        EXPECT_EQ(c.foot, roots[0]->hasFoot);
    }
}

TEST_F(PlannerTest, TheBaseRunNeverReachesIntoTheTip) {
    // A tip 12 layers above the plate with 10 base layers: the tip keeps its
    // 3 layers and the base takes the 9 below them.
    param.baseLayers = 10;
    const auto roots = plan({supportPoint(0, 0, 12)});
    ASSERT_EQ(1u, roots.size());
    std::vector<int32_t> layers;
    for (const SupportPoint& q : roots[0]->points)
        layers.push_back(q.layer);
    EXPECT_EQ((std::vector<int32_t>{12, 9, 0}), layers);
    EXPECT_TRUE(roots[0]->hasFoot);
}

TEST_F(PlannerTest, DroppedTreesAreReleased) {
    std::weak_ptr<PathNode> leaf;
    {
        const auto roots = plan({supportPoint(0, 0, 50), supportPoint(3000, 0, 50)});
        ASSERT_EQ(1u, roots.size());
        leaf = roots[0]->leftChild;
        ASSERT_FALSE(leaf.expired());
    }
    EXPECT_TRUE(leaf.expired());
}

} // namespace
