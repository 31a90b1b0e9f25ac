/*
 * Checks the order and return code ModelSliceSort gives for a table of footprint layouts. Each
 * case builds box models from floor rectangles and heights, sorts a copy of the list with spacing
 * 20 in x, 30 in y and a height limit of 50, and then checks three things: the result code, the
 * order by identity against the input positions, and the reported smallest space. The fixture
 * resets the shared singletons around each test and gives the scene a 200-unit frame before any
 * sorting runs.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/ModelSliceSort.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <cfloat>

using graph::ModelSliceSort;
using qxmesh::Vector3;

namespace {

class ModelSliceSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts every test from fresh singletons, so frames or flags from an earlier test cannot
        // change the sort.
        graph::test::resetGraphSingletons();
        auto* scene = graph::Singleton<graph::Scene>::instance();
        scene->addFrame(new graph::BaseFrame(Vector3(200, 200, 200), scene));
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }
};

// Floor rectangle from (x0, y0) to (x1, y1), standing from z 0 up to height.
struct Box {
    float x0, y0, x1, y1, height;
};

// xSpace 20, ySpace 30, height limit 50. `order` lists the input positions in
// the expected print order.
TEST_F(ModelSliceSortTest, ChecksSpacingAndTallModelsAndWalksThePlate) {
    const struct {
        const char* name;
        std::vector<Box> boxes;
        // Expected return of sort; the table uses 0, 1 for spacing too tight, and 2 when models
        // exceed the height limit.
        int result;
        std::vector<int> order;
        float minSpace;
    } cases[] = {
        {"no models", {}, 0, {}, FLT_MAX},
        {"touching edges", {{0, 0, 10, 10, 5}, {10, 0, 20, 10, 5}}, 1, {0, 1}, FLT_MAX},
        {"side by side exactly the space apart",
         {{0, 0, 10, 10, 5}, {30, 0, 40, 10, 5}},
         1,
         {0, 1},
         FLT_MAX},
        {"side by side a little further",
         {{0, 0, 10, 10, 5}, {30.01f, 0, 40, 10, 5}},
         0,
         {1, 0},
         20.01f},
        {"one behind the other too close",
         {{0, 0, 10, 10, 5}, {0, 35, 10, 45, 5}},
         1,
         {0, 1},
         FLT_MAX},
        {"diagonal, far enough in y", {{0, 0, 10, 10, 5}, {11, 41, 20, 50, 5}}, 0, {1, 0}, 31.0f},
        {"two tall models", {{0, 0, 10, 10, 60}, {50, 50, 60, 60, 70}}, 2, {0, 1}, 40.0f},
        {"the tall model comes last",
         {{50, 50, 60, 60, 80}, {-60, -60, -50, -50, 5}},
         0,
         {1, 0},
         100.0f},
        {"a row walks from the nearest",
         {{-60, 0, -50, 10, 5}, {0, 0, 10, 10, 5}, {60, 0, 70, 10, 5}},
         0,
         {2, 1, 0},
         50.0f},
        {"equally near: the one further back first",
         {{95, -5, 105, 5, 5}, {-5, 95, 5, 105, 5}},
         0,
         {1, 0},
         90.0f},
    };
    for (const auto& c : cases) {
        std::vector<graph::ModelPtr> input;
        for (const auto& b : c.boxes) {
            input.push_back(
                graph::test::makeBoxModel(Vector3(b.x0, b.y0, 0), Vector3(b.x1, b.y1, b.height)));
        }
        // The sort reorders this copy in place, so input still holds the table's positions for the
        // order check.
        std::vector<graph::ModelPtr> models = input;
        // Starts negative so the cases can see the value the sort writes.
        float minSpace = -1;
        ModelSliceSort sorter(20, 30, 50);
        // The walk starts at (200, 200), beyond the plate's back-right corner.
        EXPECT_EQ(c.result, sorter.sort(models, minSpace)) << c.name;
        ASSERT_EQ(c.order.size(), models.size()) << c.name;
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(input[c.order[i]], models[i]) << c.name << " " << i;
        }
        // Cases expecting 1 skip the space check; in the diagonal case the x gap of 1 is below 20
        // but the y gap 41 - 10 = 31 exceeds 30, and 31 is the expected value.
        if (c.result != 1) {
            EXPECT_FLOAT_EQ(c.minSpace, minSpace) << c.name;
        }
    }
}

} // namespace
