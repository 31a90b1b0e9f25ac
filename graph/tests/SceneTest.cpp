/*
 * Tests graph::Scene's bookkeeping without drawing anything: the starting prime towers and flags,
 * scene display settings passed to added models and taken back on removal, the dirty flag, redraw
 * requests under each render mode, copy placement in the duplicate and mirror frame modes,
 * viewport clamping, tower slot swapping in single-tower mode, binding and unbinding together with
 * picks, bounding boxes, and freeing on clear. Most tests build a local Scene. Those that bind or
 * clear use the Scene and PickContainer singletons, because the pick state they check lives there.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <cmath>

using graph::Scene;
using qxmesh::Vector3;

namespace {

class SceneTest : public graph::test::DocumentTest {
protected:
    // A unit cube with its low corner at (x, 0, 0); spacing x by 2 or more keeps the boxes apart.
    std::shared_ptr<graph::test::BoxModel> box(float x) {
        return graph::test::makeBoxModel(Vector3(x, 0, 0), Vector3(x + 1, 1, 1));
    }
};

TEST_F(SceneTest, StartsWithHiddenTowersOnBothExtrudersAndNoChange) {
    Scene scene;
    EXPECT_FALSE(scene.primeTower(graph::ET_RIGHT)->isVisible());
    EXPECT_FALSE(scene.primeTower(graph::ET_LEFT)->isVisible());
    EXPECT_FALSE(scene.previewPrimeTower()->isVisible());
    // ET_NONE resolves to the right extruder's slot, the same tower object.
    EXPECT_EQ(graph::ET_RIGHT, scene.primeTower(graph::ET_NONE)->extruder());
    EXPECT_EQ(graph::ET_LEFT, scene.primeTower(graph::ET_LEFT)->extruder());
    EXPECT_EQ(scene.primeTower(graph::ET_NONE), scene.primeTower(graph::ET_RIGHT));
    EXPECT_TRUE(scene.isDoublePrimeTower());
    EXPECT_EQ(graph::UT_NONE, scene.updateType());
    EXPECT_FALSE(scene.isDirty());
    EXPECT_TRUE(scene.isSeparateHistory());
    EXPECT_EQ(graph::HT_MODEL_AND_SUPPORT, scene.highlightType());
}

TEST_F(SceneTest, ModelsTakeTheSceneSettingsAndLoseThemWhenRemoved) {
    Scene scene;
    scene.showOutline(true);
    scene.showSteep(true);
    scene.setSteepAngle(60.0f);
    auto model = box(0);
    scene.addModel(model);
    // A null model is ignored, so the count stays at one.
    scene.addModel(nullptr);
    EXPECT_EQ(1u, scene.getModels().size());
    EXPECT_EQ(&scene, model->scene());
    EXPECT_EQ(graph::DM_SHADED_OUTLINE, model->getDisplayMode());
    EXPECT_TRUE(model->isSteepShown());
    // A 60 degree steep angle is kept as the sine of 90 - 60 = 30 degrees, 0.5; 0.017453292
    // converts degrees to radians.
    EXPECT_NEAR(std::sin(30.0f * 0.017453292f), model->steepSinValue(), 1e-6f);
    EXPECT_TRUE(scene.isDirty());

    scene.showOutline(false);
    EXPECT_EQ(graph::DM_SHADED, model->getDisplayMode());

    // Picking and hovering the model lets the removal below show that both references are dropped.
    auto* picks = graph::Singleton<graph::PickContainer>::instance();
    picks->addModel(model);
    picks->setHoverObject(model);
    scene.setDirty(false);
    // Removing a model the scene does not hold leaves the dirty flag clear.
    scene.removeModel(box(5)); // not in the scene
    EXPECT_FALSE(scene.isDirty());
    scene.removeModel(model);
    EXPECT_TRUE(scene.isDirty());
    EXPECT_EQ(nullptr, model->scene());
    EXPECT_FALSE(model->isSteepShown());
    EXPECT_TRUE(picks->pickedModels().empty());
    EXPECT_EQ(nullptr, picks->hoverObject());
    EXPECT_TRUE(scene.getModels().empty());
}

TEST_F(SceneTest, DirtyFollowsTheModelsUntilCleared) {
    Scene scene;
    auto model = box(0);
    scene.addModel(model);
    model->translate(Vector3(1, 0, 0), false);
    // Clearing the scene's flag also clears the model's own, so the later setExtruder is what
    // marks the scene dirty again.
    scene.setDirty(false);
    EXPECT_FALSE(scene.isDirty());
    EXPECT_FALSE(model->dirtyFlag());
    model->setExtruder(graph::ET_LEFT);
    EXPECT_TRUE(scene.isDirty());

    scene.setDirty(false);
    scene.clearModel();
    EXPECT_TRUE(scene.isDirty());
    EXPECT_EQ(nullptr, model->scene());
    scene.setDirty(false);
    // Clearing an already empty scene does not mark it dirty.
    scene.clearModel(); // nothing to clear
    EXPECT_FALSE(scene.isDirty());
}

TEST_F(SceneTest, RedrawRequestsAndRenderMode) {
    Scene scene;
    // Each case sets a render mode, requests an update and expects a kept type: in model edit a
    // UT_SUPPORT request reads back as UT_MODEL, in support edit it stays UT_SUPPORT, and a
    // UT_PRIME_TOWER request survives model edit.
    const struct {
        graph::RenderMode mode;
        graph::UpdateType asked;
        graph::UpdateType kept;
    } cases[] = {{graph::RM_MODEL_EDIT, graph::UT_SUPPORT, graph::UT_MODEL},
                 {graph::RM_SUPPORT_EDIT, graph::UT_SUPPORT, graph::UT_SUPPORT},
                 {graph::RM_MODEL_EDIT, graph::UT_PRIME_TOWER, graph::UT_PRIME_TOWER}};
    for (const auto& c : cases) {
        scene.setRenderMode(c.mode, true);
        scene.needRerender(c.asked);
        EXPECT_EQ(c.kept, scene.updateType());
    }
    scene.setRenderMode(graph::RM_SUPPORT_EDIT, true);
    // The second argument is applied only when the mode actually changes.
    scene.setRenderMode(graph::RM_SUPPORT_EDIT, false); // same mode: the flag is not taken
    EXPECT_TRUE(scene.isSeparateHistory());
    // The update type is cleared first, so the UT_VIEW checked below comes from the mode change
    // alone.
    scene.clearUpdateType();
    scene.setRenderMode(graph::RM_PRIME_TOWER_EDIT, false);
    EXPECT_FALSE(scene.isSeparateHistory());
    EXPECT_EQ(graph::UT_VIEW, scene.updateType());
}

TEST_F(SceneTest, CopiesSitInTheirHalvesOfThePlate) {
    Scene scene;
    // A 200 mm frame: with no gap the copies sit at x = +50 and -50.
    scene.addFrame(new graph::BaseFrame(Vector3(200, 200, 200), &scene));
    const struct {
        graph::FrameMode mode;
        float gap;
        Vector3 firstOfOrigin, secondOfOrigin, secondOfX1;
    } cases[] = {
        {graph::FM_NORMAL, 0, Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(1, 0, 0)},
        {graph::FM_DUPLICATE, 0, Vector3(50, 0, 0), Vector3(-50, 0, 0), Vector3(-49, 0, 0)},
        {graph::FM_DUPLICATE, -5, Vector3(50, 0, 0), Vector3(-50, 0, 0), Vector3(-49, 0, 0)},
        {graph::FM_MIRROR, 0, Vector3(50, 0, 0), Vector3(-50, 0, 0), Vector3(-51, 0, 0)},
        {graph::FM_DUPLICATE, 10, Vector3(52.5f, 0, 0), Vector3(-52.5f, 0, 0),
         Vector3(-51.5f, 0, 0)},
    };
    // Mirror mode flips x on the second copy, so x = 1 lands at -51 rather than -49. A negative
    // gap behaves as zero, and a 10 mm gap pushes each copy 2.5 mm outward, to 52.5.
    for (const auto& c : cases) {
        scene.setFrameDittoMidSpace(c.gap);
        scene.setFrameMode(c.mode);
        EXPECT_GE(scene.dittoMidSpace(), 0.0f);
        EXPECT_EQ(c.firstOfOrigin, scene.copyMatrix() * Vector3(0, 0, 0)) << c.mode << c.gap;
        EXPECT_EQ(c.secondOfOrigin, scene.secondCopyMatrix() * Vector3(0, 0, 0)) << c.mode;
        EXPECT_EQ(c.secondOfX1, scene.secondCopyMatrix() * Vector3(1, 0, 0)) << c.mode;
    }
    scene.setDirty(false);
    // Setting the current mode again marks nothing dirty.
    scene.setFrameMode(scene.frameMode());
    EXPECT_FALSE(scene.isDirty());
    scene.setFrameMode(graph::FM_NORMAL);
    EXPECT_TRUE(scene.isDirty());
    EXPECT_EQ(graph::UT_FRAME, scene.updateType());
    // A negative side space is clamped to zero.
    scene.setFrameExtruderSideSpace(-3);
    EXPECT_EQ(0.0f, scene.extruderSideSpace());
}

TEST_F(SceneTest, ViewportHeightIsNeverZero) {
    Scene scene;
    // A zero height is stored as 1 while the width of 640 is kept.
    scene.setViewPort(0, 0, 640, 0);
    int v[4];
    scene.getViewport(v);
    EXPECT_EQ(640, v[2]);
    EXPECT_EQ(1, v[3]);
}

// Each case lists the tower visibility before single-tower mode and the expected result. With only
// the second tower visible, the two swap slots so the visible one comes first. With both visible,
// the second is hidden.
TEST_F(SceneTest, SingleTowerModeKeepsTheVisibleTowerInTheFirstSlot) {
    const struct {
        bool firstVisible, secondVisible;
        bool firstAfter, secondAfter;
        bool swapped;
    } cases[] = {
        {false, true, true, false, true},
        {true, true, true, false, false},
        {true, false, true, false, false},
        {false, false, false, false, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        const auto first = scene.primeTower(graph::ET_RIGHT);
        const auto second = scene.primeTower(graph::ET_LEFT);
        first->setVisible(c.firstVisible);
        second->setVisible(c.secondVisible);
        scene.setDoublePrimeTower(false);
        EXPECT_FALSE(scene.isDoublePrimeTower());
        EXPECT_EQ(c.swapped, scene.primeTower(graph::ET_RIGHT) == second);
        EXPECT_EQ(c.firstAfter, scene.primeTower(graph::ET_RIGHT)->isVisible());
        EXPECT_EQ(c.secondAfter, scene.primeTower(graph::ET_LEFT)->isVisible());
        // In single mode the second slot's extruder becomes ET_NONE, and double mode restores both
        // extruders.
        EXPECT_EQ(graph::ET_NONE, scene.primeTower(graph::ET_LEFT)->extruder());
        scene.setDoublePrimeTower(true);
        EXPECT_EQ(graph::ET_RIGHT, scene.primeTower(graph::ET_RIGHT)->extruder());
        EXPECT_EQ(graph::ET_LEFT, scene.primeTower(graph::ET_LEFT)->extruder());
    }
}

TEST_F(SceneTest, BindingCarriesThePickOverAndUnbindingGivesItBack) {
    auto* scene = graph::Singleton<Scene>::instance();
    auto* picks = graph::Singleton<graph::PickContainer>::instance();
    auto a = box(0), b = box(2), c = box(4);
    for (const auto& m : {a, b, c}) {
        scene->addModel(m);
    }
    // PM_ADD lets both a and b be picked. Going back to PM_REPLACE lets the test check that
    // unbinding keeps that mode.
    picks->setPickMode(graph::PM_ADD);
    picks->addModel(a);
    picks->addModel(b);
    picks->setPickMode(graph::PM_REPLACE);

    auto group = graph::PublicFunc::bindModels({a, b});
    group->setExtruder(graph::ET_LEFT);
    scene->bindModel(group, {a, b});
    // Binding removes the members from the list and appends the group after the remaining models.
    const std::vector<graph::ModelPtr> afterBind = {c, group};
    EXPECT_EQ(afterBind, scene->getModels());
    EXPECT_EQ(group, a->parentModel());
    ASSERT_EQ(1u, picks->pickedModels().size());
    EXPECT_EQ(group, picks->pickedModels()[0]);
    const std::vector<graph::ModelPtr> flat = {c, a, b};
    // allModels puts the group's members in the group's place.
    EXPECT_EQ(flat, scene->allModels());

    // Unbinding appends the members again, hands the pick back to them, and passes on the group's
    // extruder, which is why b ends up ET_LEFT.
    scene->unbindModel(group, group->models());
    const std::vector<graph::ModelPtr> afterUnbind = {c, a, b};
    EXPECT_EQ(afterUnbind, scene->getModels());
    EXPECT_EQ(nullptr, a->parentModel());
    const std::vector<graph::ModelPtr> picked = {a, b};
    EXPECT_EQ(picked, picks->pickedModels());
    EXPECT_EQ(graph::PM_REPLACE, picks->pickMode());
    EXPECT_EQ(graph::ET_LEFT, b->extruder());
}

TEST_F(SceneTest, BoundingBoxOfModelsOrNothing) {
    Scene scene;
    // An empty scene returns the invalid box.
    EXPECT_EQ(qxmesh::AABB::invalid.min, scene.getBoundingBox(true).min);
    auto model = box(3);
    // The support reaches down to z = -2, so only the bounding box that includes supports extends
    // below the plate.
    model->addSupport(graph::test::makeSupport(Vector3(3, 0, -2), Vector3(4, 1, 0)));
    scene.addModel(model);
    EXPECT_EQ(Vector3(3, 0, 0), scene.getBoundingBox(false).min);
    EXPECT_EQ(Vector3(3, 0, -2), scene.getBoundingBox(true).min);
}

// Nothing of a filled document survives clearing it: the sanitizer build's
// leak check fails this test when a back link owns what owns it.
TEST_F(SceneTest, ClearedDocumentLeavesNothingBehind) {
    // Weak pointers to void watch objects of any type without keeping them alive.
    std::vector<std::weak_ptr<void>> watched;
    {
        auto* scene = graph::Singleton<Scene>::instance();
        auto* picks = graph::Singleton<graph::PickContainer>::instance();
        std::vector<graph::ModelPtr> members;
        for (int i = 0; i < 4; ++i) {
            auto model = box(float(2 * i));
            auto root = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
            auto child = graph::test::makeSupport(Vector3(0, 0, -2), Vector3(1, 1, -1));
            // Root and child support link to their model and to each other in both directions, and
            // picks and hover add further references that clearing has to release.
            root->setParentModel(model, false);
            child->setParentModel(model, false);
            child->setParentSupport(root);
            root->addChild(child);
            model->addSupport(root);
            scene->addModel(model);
            picks->setPickMode(graph::PM_ADD);
            picks->addModel(model);
            picks->addSupport(child);
            picks->setHoverObject(root);
            watched.push_back(model);
            watched.push_back(root);
            watched.push_back(child);
            if (i < 2) {
                members.push_back(model);
            }
        }
        // The first two models are bound into a group, and a duplicate of the group is added as
        // its own model.
        auto group = graph::PublicFunc::bindModels(members);
        scene->bindModel(group, members);
        auto copy = group->duplicate();
        scene->addModel(copy);
        watched.push_back(group);
        watched.push_back(copy);
        // Picks are reset before the models are cleared, so neither container is left holding the
        // objects.
        picks->reset();
        scene->clearModel();
    }
    for (const auto& w : watched) {
        // Every local shared pointer went out of scope at the end of the block, so each watched
        // object must now be gone.
        EXPECT_TRUE(w.expired());
    }
}

} // namespace
