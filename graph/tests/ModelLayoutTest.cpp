#include "support/DocumentFixtures.h"

#include "graph/src/ModelLayout.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using graph::Model;
using graph::ModelLayout;
using graph::Rectangle;
using qxmesh::AABB;
using qxmesh::Vector3;

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

class ModelLayoutTest : public graph::test::DocumentTest {};

// A model of size (sx, sy, sz) standing somewhere off the plate, not on it.
std::shared_ptr<Model> block(float sx, float sy, float sz, float x = 300.0f, float y = -200.0f,
                             float z = 7.0f) {
    return graph::test::makeBoxModel(Vector3(x, y, z), Vector3(x + sx, y + sy, z + sz));
}

// The models' boxes (with supports) after the translations.
std::vector<AABB> placed(const Models& models, const std::vector<Vector3>& offsets) {
    std::vector<AABB> boxes;
    for (size_t i = 0; i < models.size(); ++i) {
        AABB box = models[i]->allAABB();
        box.translate(offsets[i]);
        boxes.push_back(box);
    }
    return boxes;
}

void expectCentre(float x, float y, const AABB& box, const std::string& what) {
    EXPECT_NEAR(x, box.getCenter().x, 1e-3f) << what;
    EXPECT_NEAR(y, box.getCenter().y, 1e-3f) << what;
}

// Whether two boxes share more than an edge in x and y.
bool overlapXY(const AABB& a, const AABB& b) {
    constexpr float eps = 1e-3f;
    return a.min.x < b.max.x - eps && b.min.x < a.max.x - eps && a.min.y < b.max.y - eps &&
           b.min.y < a.max.y - eps;
}

TEST_F(ModelLayoutTest, ASingleModelGoesToThePlateCentreOntoThePlate) {
    auto model = block(10, 20, 5);
    auto support = graph::test::makeSupport(Vector3(300, -200, 4), Vector3(302, -198, 7));
    model->addSupport(support);
    const ModelLayout layout(200, 150, 7, -3);
    for (const auto type : {graph::LT_DEFAULT, graph::LT_HIGH_CENTER}) {
        SCOPED_TRACE(type);
        std::vector<Vector3> offsets;
        layout.makeLayout(offsets, {model}, type, 5.0f);
        ASSERT_EQ(1u, offsets.size());
        const AABB box = placed({model}, offsets)[0];
        expectCentre(7, -3, box, "centre");
        EXPECT_NEAR(0.0f, box.min.z, 1e-4f) << "the support's foot rests on the plate";
    }
    std::vector<Vector3> untouched{Vector3(1, 2, 3)};
    layout.makeLayout(untouched, {model}, static_cast<graph::LayoutType>(2), 5.0f);
    layout.makeLayout(untouched, {}, graph::LT_DEFAULT, 5.0f);
    ASSERT_EQ(1u, untouched.size());
    EXPECT_EQ(Vector3(1, 2, 3), untouched[0]);
}

TEST_F(ModelLayoutTest, DefaultLayoutExamples) {
    struct Case {
        const char* name;
        float width, depth;
        std::vector<Vector3> sizes;           // in list order
        std::vector<qxmesh::Vector2> centres; // expected, same order
    };
    const Case cases[] = {
        {"two cubes side by side",
         200,
         200,
         {{20, 20, 20}, {20, 20, 20}},
         {{-12.5f, 0}, {12.5f, 0}}},
        {"four cubes: the fourth fills the hole behind the second",
         200,
         200,
         {{20, 20, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20}},
         {{-12.5f, -12.5f}, {12.5f, -12.5f}, {-12.5f, 12.5f}, {12.5f, 12.5f}}},
        {"a full row makes the next one go behind",
         100,
         200,
         {{30, 80, 5}, {30, 80, 5}, {30, 80, 5}, {30, 80, 5}},
         {{-35, -42.5f}, {0, -42.5f}, {35, -42.5f}, {-35, 42.5f}}},
        {"too big either way: starts at the plate's left edge",
         50,
         50,
         {{40, 40, 5}, {40, 40, 5}},
         {{-5, 0}, {40, 0}}},
        {"a small model takes the hole behind a smaller neighbour",
         200,
         200,
         {{10, 10, 1}, {40, 40, 40}, {20, 20, 20}},
         {{17.5f, 10}, {-12.5f, 0}, {22.5f, -10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Models models;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            // Scattered start places: the result must not depend on them.
            models.push_back(
                block(c.sizes[i].x, c.sizes[i].y, c.sizes[i].z, 50.0f * i, -30.0f * i));
        }
        std::vector<Vector3> offsets;
        ModelLayout(c.width, c.depth, 0, 0).makeLayout(offsets, models, graph::LT_DEFAULT, 5.0f);
        const auto boxes = placed(models, offsets);
        for (size_t i = 0; i < boxes.size(); ++i) {
            expectCentre(c.centres[i].x, c.centres[i].y, boxes[i], "model " + std::to_string(i));
            EXPECT_NEAR(0.0f, boxes[i].min.z, 1e-4f);
        }
    }
}

TEST_F(ModelLayoutTest, HighCentreLayoutPutsTheTallestInTheMiddle) {
    // Three equal cubes after a tall one listed last.
    Models models{block(20, 20, 20, 0, 0), block(20, 20, 20, 40, 0), block(20, 20, 20, 80, 0),
                  block(10, 10, 60, 120, 0)};
    std::vector<Vector3> offsets;
    ModelLayout(200, 200, 4, -6).makeLayout(offsets, models, graph::LT_HIGH_CENTER, 5.0f);
    const auto boxes = placed(models, offsets);
    expectCentre(4, -6, boxes[3], "tallest");
    // The first cube goes behind it; the second takes the free strip at the
    // box's front left corner, which keeps the width-to-depth ratio lower than
    // going outside the box would.
    expectCentre(4, -6 + 20, boxes[0], "first cube behind");
    expectCentre(4 - 20, -6 - 5, boxes[1], "second cube in front, on the left");
    for (const auto& box : boxes) {
        EXPECT_NEAR(0.0f, box.min.z, 1e-4f);
    }

    // The worked example: equal cubes around the origin.
    Models cubes{block(20, 20, 20, 0, 0), block(20, 20, 20, 40, 0), block(20, 20, 20, 80, 0)};
    ModelLayout(200, 200, 0, 0).makeLayout(offsets, cubes, graph::LT_HIGH_CENTER, 5.0f);
    const auto cubeBoxes = placed(cubes, offsets);
    expectCentre(0, 0, cubeBoxes[0], "first");
    expectCentre(0, 25, cubeBoxes[1], "second behind");
    expectCentre(25, 12.5f, cubeBoxes[2], "third to the right");
}

TEST_F(ModelLayoutTest, MixedSizesNeverOverlap) {
    std::mt19937 random(15);
    std::uniform_real_distribution<float> size(2.0f, 40.0f);
    Models models;
    for (int i = 0; i < 60; ++i) {
        models.push_back(block(size(random), size(random), size(random), 5.0f * i, 3.0f * i));
    }
    for (const auto type : {graph::LT_DEFAULT, graph::LT_HIGH_CENTER}) {
        SCOPED_TRACE(type);
        std::vector<Vector3> offsets;
        ModelLayout(220, 220, 0, 0).makeLayout(offsets, models, type, 3.0f);
        const auto boxes = placed(models, offsets);
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                ASSERT_FALSE(overlapXY(boxes[i], boxes[j])) << i << " and " << j;
            }
        }
    }

    // Copies placed one set after another beside what is already there.
    const ModelLayout layout(220, 220, 0, 0);
    Models occupied(models.begin(), models.begin() + 5);
    const Models group{models[5], models[6]};
    for (int pass = 0; pass < 12; ++pass) {
        Vector3 offset;
        layout.getOptimalPos(offset, occupied, group, 3.0f);
        // The group's own members may overlap one another; only the others count.
        Models copies;
        for (const auto& m : group) {
            copies.push_back(m->duplicate());
            copies.back()->translate(offset, true);
            for (const auto& other : occupied) {
                ASSERT_FALSE(overlapXY(copies.back()->allAABB(), other->allAABB())) << pass;
            }
        }
        occupied.insert(occupied.end(), copies.begin(), copies.end());
    }
}

TEST_F(ModelLayoutTest, GroupPlacement) {
    const ModelLayout layout(200, 200, 100, 100);
    const auto cube = block(20, 20, 20, 0, 0, 3);
    Vector3 offset;
    layout.getOptimalPos(offset, {}, {cube}, 3.0f);
    EXPECT_EQ(Vector3(90, 90, -3), offset) << "nothing fixed: onto the plate centre";

    // Beside a fixed cube at the origin; the plate centre is not added.
    const auto fixed = block(20, 20, 20, -10, -10, 0);
    layout.getOptimalPos(offset, {fixed}, {cube}, 5.0f);
    EXPECT_EQ(Vector3(-10, 15, -3), offset);
    layout.getOptimalPos(offset, {fixed}, {}, 5.0f);
    EXPECT_EQ(Vector3(0, 0, 0), offset) << "an empty group stays";
}

TEST_F(ModelLayoutTest, GroupPlacementKeepsOffOtherModelsSupports) {
    // Two fixed blocks with a 40 mm gap; the left one has a support standing
    // in the gap. The copy must not land on it.
    auto left = block(40, 40, 10, -60, -20, 0);
    auto support = graph::test::makeSupport(Vector3(-10, 0, 0), Vector3(-5, 5, 8));
    support->setParentModel(left, false);
    left->addSupport(support);
    auto right = block(40, 40, 10, 20, -20, 0);
    auto moving = block(20, 20, 5, 100, 100, 0);
    Vector3 offset;
    ModelLayout(220, 220, 0, 0).getOptimalPos(offset, {left, right}, {moving}, 3.0f);
    AABB box = moving->allAABB();
    box.translate(offset);
    EXPECT_FALSE(overlapXY(box, support->getAABB()));
    EXPECT_FALSE(overlapXY(box, left->aabb()));
    EXPECT_FALSE(overlapXY(box, right->aabb()));
    expectCentre(8, 7, box, "in the gap, spacing right of the support");
}

// The group placement would take the block past the plate's left edge,
// though the plate has room for it beside the fixed models: the placement
// kept on the plate puts it there, the spacing away from both. A plate with
// no such room says so and leaves the group placement.
TEST_F(ModelLayoutTest, PlatePlacementUsesTheRoomLeftOnThePlate) {
    const ModelLayout layout(220, 220, 0, 0);
    const auto right = block(150, 220, 10, -40, -110, 0);
    const auto corner = block(20, 10, 10, -80, 100, 0);
    const auto moving = block(40, 40, 5);
    auto within = [](const AABB& box) {
        return box.min.x >= -110.001f && box.max.x <= 110.001f && box.min.y >= -110.001f &&
               box.max.y <= 110.001f;
    };
    auto gap = [](const AABB& a, const AABB& b) {
        return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                        std::max(a.min.y - b.max.y, b.min.y - a.max.y));
    };
    Vector3 beside;
    layout.getOptimalPos(beside, {right, corner}, {moving}, 3.0f);
    AABB box = moving->allAABB();
    box.translate(beside);
    ASSERT_FALSE(within(box)) << "the group placement leaves the plate";

    Vector3 offset;
    ASSERT_TRUE(layout.getPlatePos(offset, {right, corner}, {moving}, 3.0f));
    box = moving->allAABB();
    box.translate(offset);
    EXPECT_TRUE(within(box));
    EXPECT_GE(gap(box, right->allAABB()), 3.0f - 1e-3f);
    EXPECT_GE(gap(box, corner->allAABB()), 3.0f - 1e-3f);
    EXPECT_NEAR(0.0f, box.min.z, 1e-4f) << "on the plate";

    // A fourth 100 mm block beside three in the plate's corners has no room.
    const auto a = block(100, 100, 10, -110, -110, 0);
    const auto b = block(100, 100, 10, 10, -110, 0);
    const auto c = block(100, 100, 10, -110, 10, 0);
    const auto d = block(100, 100, 10);
    ASSERT_TRUE(layout.getPlatePos(offset, {a, b, c}, {d}, 3.0f)) << "the fourth corner";
    box = d->allAABB();
    box.translate(offset);
    expectCentre(43, 43, box, "the fourth corner, the spacing off the others");
    const auto e = block(100, 100, 10, 10, 10, 0);
    EXPECT_FALSE(layout.getPlatePos(offset, {a, b, c, e}, {d}, 3.0f));
    layout.getOptimalPos(beside, {a, b, c, e}, {d}, 3.0f);
    EXPECT_EQ(beside, offset) << "beside the plate, as the group placement puts it";
}

// Models placed one by one share the room: each takes what those before it
// left, clear of them by the spacing; one the plate has no room left for is
// said and takes none. Three 100 mm blocks stand in the corners of a 220 mm
// plate; the fourth corner takes one more; the small block stood where that
// one goes.
TEST_F(ModelLayoutTest, ModelsPlacedInTurnTakeTheRoomLeftByTheOnesBefore) {
    const ModelLayout layout(220, 220, 0, 0);
    const Models fixed{block(100, 100, 10, -110, -110, 0), block(100, 100, 10, 10, -110, 0),
                       block(100, 100, 10, -110, 10, 0)};
    const Models moving{block(100, 100, 10), block(100, 100, 10), block(10, 10, 5, 40, 40, 0)};
    std::vector<Vector3> offsets;
    std::vector<bool> onPlate;
    layout.getFreePlatePositions(offsets, onPlate, fixed, moving, 3.0f);
    ASSERT_EQ(moving.size(), offsets.size());
    EXPECT_EQ((std::vector<bool>{true, false, true}), onPlate);
    EXPECT_EQ(Vector3::zero, offsets[1]) << "no room left: not moved";
    const std::vector<AABB> boxes = placed(moving, offsets);
    // The fourth corner's room spans x and y -7 to 110: the nearest point
    // of it to where the block stood (centre 350, -150).
    expectCentre(60, 43, boxes[0], "the fourth corner");
    auto gap = [](const AABB& a, const AABB& b) {
        return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                        std::max(a.min.y - b.max.y, b.min.y - a.max.y));
    };
    for (size_t i : {size_t(0), size_t(2)}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(0.0f, boxes[i].min.z, 1e-4f) << "on the plate";
        EXPECT_TRUE(boxes[i].min.x >= -110.001f && boxes[i].max.x <= 110.001f &&
                    boxes[i].min.y >= -110.001f && boxes[i].max.y <= 110.001f);
        for (const auto& other : fixed) {
            EXPECT_GE(gap(boxes[i], other->allAABB()), 3.0f - 1e-3f);
        }
    }
    EXPECT_GE(gap(boxes[2], boxes[0]), 3.0f - 1e-3f) << "clear of the one placed before it";
}

TEST_F(ModelLayoutTest, FreeRectangleSteps) {
    // Splitting: the parts outside, left, right, front, back, each spanning f.
    std::vector<Rectangle> free{Rectangle(0, 0, 10, 10), Rectangle(20, 20, 30, 30)};
    std::vector<Rectangle> pieces;
    ModelLayout::splitRemainingRectangle(free, pieces, Rectangle(2, 3, 4, 5));
    ASSERT_EQ(1u, free.size());
    EXPECT_EQ(20.0f, free[0].minX);
    ASSERT_EQ(4u, pieces.size());
    const float expected[4][4] = {{0, 0, 2, 10}, {4, 0, 10, 10}, {0, 0, 10, 3}, {0, 5, 10, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], pieces[i].minX);
        EXPECT_EQ(expected[i][1], pieces[i].minY);
        EXPECT_EQ(expected[i][2], pieces[i].maxX);
        EXPECT_EQ(expected[i][3], pieces[i].maxY);
    }

    // Merging: a covered piece is dropped, a covering one replaces, one of the
    // same width extends, anything else is appended.
    std::vector<Rectangle> list{Rectangle(0, 0, 10, 10)};
    ModelLayout::updateRemainingRectangle(list, {Rectangle(2, 2, 8, 8)}, 0);
    ASSERT_EQ(1u, list.size());
    ModelLayout::updateRemainingRectangle(list, {Rectangle(0, 5, 10, 30)}, 0);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(30.0f, list[0].maxY);
    EXPECT_EQ(0.0f, list[0].minY);
    ModelLayout::updateRemainingRectangle(list, {Rectangle(-1, -1, 12, 31)}, 0);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(-1.0f, list[0].minX);
    ModelLayout::updateRemainingRectangle(list, {Rectangle(5, 20, 40, 25)}, 0);
    EXPECT_EQ(2u, list.size());

    // The hole with the smallest min y; ties go to the first.
    const std::vector<Rectangle> holes{Rectangle(0, 9, 5, 20), Rectangle(0, 4, 3, 20),
                                       Rectangle(10, 4, 20, 20), Rectangle(30, 4, 40, 20)};
    EXPECT_EQ(2, ModelLayout::insertRemainingRectangle(Rectangle(0, 0, 4, 4), holes));
    EXPECT_EQ(-1, ModelLayout::insertRemainingRectangle(Rectangle(0, 0, 50, 4), holes));
}

} // namespace
