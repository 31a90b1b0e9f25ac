/*
 * Exercises PickContainer against three box models and three supports built fresh for each test.
 * Picks go in through addModel, addModels and addSupport under a pick mode. Each test reads the
 * result back from the container's lists and from the picked and hover bits on the objects
 * themselves. The graph singletons are reset before and after every test so no selection or scene
 * state carries over. The reset test shows the bits stay on the models and supports even after the
 * container lets them go.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/PickContainer.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <algorithm>

using graph::PickContainer;
using qxmesh::Vector3;

namespace {

class PickContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        for (int i = 0; i < 3; ++i) {
            // Model i spans x from 10*i to 10*i+1, so the three boxes never overlap: model 0
            // covers 0..1, model 2 covers 20..21.
            models.push_back(graph::test::makeBoxModel(Vector3(float(10 * i), 0, 0),
                                                       Vector3(float(10 * i + 1), 1, 1)));
            supports.push_back(graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1)));
            // Supports 0 and 2 hang from model 0 and support 1 from model 1; the support-removal
            // test relies on this parentage.
            supports.back()->setParentModel(models[i % 2], false);
        }
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    std::vector<std::shared_ptr<graph::test::BoxModel>> models;
    std::vector<std::shared_ptr<graph::Support>> supports;
};

// Picks applied in order from an empty selection; the result lists model indices.
TEST_F(PickContainerTest, ModesCombineAPickWithTheSelection) {
    const struct {
        const char* name;
        graph::PickMode mode;
        std::vector<int> picks;
        std::vector<int> selected;
    } cases[] = {
        {"replace", graph::PM_REPLACE, {0, 1}, {1}},
        {"replace keeps a selection that holds the pick", graph::PM_REPLACE, {0}, {0}},
        {"toggle adds", graph::PM_TOGGLE, {0, 1}, {0, 1}},
        {"toggle removes", graph::PM_TOGGLE, {0, 1, 0}, {1}},
        {"toggle the only one", graph::PM_TOGGLE, {2, 2}, {}},
        {"add never removes", graph::PM_ADD, {0, 1, 0, 1}, {0, 1}},
    };
    // Each case starts a new container but reuses the fixture's models. For example, "toggle
    // removes" picks 0, 1, 0: 0 goes in, 1 joins, and the second 0 takes 0 out again, leaving {1}.
    for (const auto& c : cases) {
        PickContainer picks;
        picks.setPickMode(c.mode);
        for (int i : c.picks) {
            picks.addModel(models[i]);
        }
        std::vector<graph::ModelPtr> expected;
        for (int i : c.selected) {
            expected.push_back(models[i]);
        }
        // The vectors are compared in order, so the container must keep picks in the order they
        // were added.
        EXPECT_EQ(expected, picks.pickedModels()) << c.name;
        for (int i = 0; i < 3; ++i) {
            const bool listed = std::count(c.selected.begin(), c.selected.end(), i) > 0;
            EXPECT_EQ(listed, models[i]->isPicked()) << c.name << " " << i;
        }
        // Clears the models' picked bits, which would otherwise carry into the next case's bit
        // checks, since the models are shared.
        picks.clearModel();
    }
}

// A list of models joins the selection in every mode, and the mode stays.
TEST_F(PickContainerTest, AddingAListNeitherReplacesNorToggles) {
    for (const graph::PickMode mode : {graph::PM_REPLACE, graph::PM_TOGGLE, graph::PM_ADD}) {
        PickContainer picks;
        picks.setPickMode(mode);
        picks.addModel(models[0]);
        // The duplicate models[0] and the null entry are skipped, so the result is the three
        // models once each, in order.
        picks.addModels({models[0], nullptr, models[1], models[2]});
        const std::vector<graph::ModelPtr> all(models.begin(), models.end());
        EXPECT_EQ(all, picks.pickedModels()) << mode;
        EXPECT_TRUE(models[0]->isPicked()) << mode;
        EXPECT_EQ(mode, picks.pickMode());
    }
}

TEST_F(PickContainerTest, ReplaceKeepsAMultiSelectionAndLeavesSupportsAlone) {
    PickContainer picks;
    picks.setPickMode(graph::PM_ADD);
    picks.addModel(models[0]);
    picks.addModel(models[1]);
    picks.addSupport(supports[0]);
    picks.setPickMode(graph::PM_REPLACE);
    // In replace mode, a pick already in a multi-selection keeps that selection whole. Only a pick
    // outside it, models[2] below, replaces it.
    picks.addModel(models[1]);
    EXPECT_EQ(2u, picks.pickedModels().size());
    picks.addModel(models[2]);
    EXPECT_EQ(1u, picks.pickedModels().size());
    EXPECT_FALSE(models[0]->isPicked());
    EXPECT_TRUE(supports[0]->isPicked());

    picks.addSupport(supports[1]); // replaces the supports, keeps the models
    EXPECT_FALSE(supports[0]->isPicked());
    EXPECT_EQ(1u, picks.pickedModels().size());
}

TEST_F(PickContainerTest, EmptyPointersAndEmptyListsChangeNothing) {
    PickContainer picks;
    picks.addModel(nullptr);
    picks.addSupport(nullptr);
    picks.removeModel(nullptr);
    picks.removeModelSupport(static_cast<graph::Model*>(nullptr));
    EXPECT_EQ(qxmesh::AABB().min, picks.getModelAABB().min); // the box flag untouched
    EXPECT_FALSE(picks.clearModel());
    EXPECT_FALSE(picks.clearSupport());
    picks.setHoverObject(nullptr);
    EXPECT_EQ(nullptr, picks.hoverObject());
}

TEST_F(PickContainerTest, HoverMovesItsBitAndIgnoresTheSameObject) {
    graph::test::RecordingScene scene;
    models[0]->setScene(&scene);
    PickContainer picks;
    picks.setHoverObject(models[0]);
    EXPECT_EQ(graph::RS_HOVER, models[0]->status());
    scene.resetCounts();
    // Hovering the object that is already hovered must not ask the scene to rerender.
    picks.setHoverObject(models[0]);
    EXPECT_EQ(0, scene.rerenders);
    picks.setHoverObject(models[1]);
    EXPECT_EQ(0, models[0]->status());
    EXPECT_EQ(graph::RS_HOVER, models[1]->status());
    picks.setHoverObject(nullptr);
    EXPECT_EQ(0, models[1]->status());
    // Detaches the model before the local scene is destroyed, so the model keeps no pointer to a
    // dead scene.
    models[0]->setScene(nullptr);
}

TEST_F(PickContainerTest, RemovingAModelsSupportsTakesEveryOneOfThem) {
    PickContainer picks;
    picks.setPickMode(graph::PM_ADD);
    for (const auto& s : supports) {
        picks.addSupport(s); // parents: model 0, 1, 0
    }
    // Both supports parented to model 0 are removed, not just the first one found.
    picks.removeModelSupport(models[0]);
    ASSERT_EQ(1u, picks.pickedSupports().size());
    EXPECT_EQ(supports[1], picks.pickedSupports()[0]);
    EXPECT_FALSE(supports[0]->isPicked());
    EXPECT_FALSE(supports[2]->isPicked());
}

TEST_F(PickContainerTest, BoxFollowsThePickedModelsAndResetKeepsBits) {
    PickContainer picks;
    picks.setPickMode(graph::PM_ADD);
    picks.addModel(models[0]);
    picks.addModel(models[2]);
    EXPECT_EQ(Vector3(0, 0, 0), picks.getModelAABB().min);
    // The box is the union of model 0 (x 0..1) and model 2 (x 20..21).
    EXPECT_EQ(Vector3(21, 1, 1), picks.getModelAABB().max);
    models[2]->translate(Vector3(5, 0, 0), false);
    // The box is taken from the models when it is asked for. Moving model 2 by 5 therefore shifts
    // the max to 26 without picking it again.
    EXPECT_EQ(Vector3(26, 1, 1), picks.getModelAABB().max);
    picks.clearModel();
    EXPECT_EQ(qxmesh::AABB::invalid.min, picks.getModelAABB().min);

    picks.addModel(models[1]);
    picks.addSupport(supports[1]);
    picks.setHoverObject(models[1]);
    // reset empties both lists and the hover pointer but leaves each object's status bits as they
    // were.
    picks.reset();
    EXPECT_TRUE(picks.pickedModels().empty());
    EXPECT_TRUE(picks.pickedSupports().empty());
    EXPECT_EQ(nullptr, picks.hoverObject());
    EXPECT_EQ(graph::RS_HOVER | graph::RS_PICKED, models[1]->status());
    EXPECT_TRUE(supports[1]->isPicked());
}

} // namespace
