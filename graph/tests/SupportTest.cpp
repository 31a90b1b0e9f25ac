/*
 * Exercises trees of supports built from unit boxes: links between a parent and its children,
 * breadth-first listing, extruder and status passing down the tree, colour selection by scene mode
 * and states, dirty marking up to the scene, the support box, copying, and weak back links.
 * makeTree links each node on both sides, child to parent and parent to child, and tests hand the
 * root to a model when the model's counts or box must see the tree.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PickContainer.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Singleton.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <gtest/gtest.h>

#include <iterator>

using graph::Support;
using graph::test::RecordingScene;
using qxmesh::Vector3;

namespace {

class SupportTest : public graph::test::DocumentTest {
protected:
    // piece(x) spans x..x+1 in x and 0..1 in y and z, so pieces 0 to 4 give a tree whose box runs
    // from (0,0,0) to (5,1,1).
    std::shared_ptr<Support> piece(float x) {
        return graph::test::makeSupport(Vector3(x, 0, 0), Vector3(x + 1, 1, 1));
    }

    // root with children A and B; A has A1 and B has B1.
    struct Tree {
        std::shared_ptr<Support> root, a, b, a1, b1;
    };
    // Each node gets its model first; then both ends of every link are set, the child's back link
    // with setParentSupport and the parent's list with addChild.
    Tree makeTree(const std::shared_ptr<graph::Model>& model) {
        Tree t{piece(0), piece(1), piece(2), piece(3), piece(4)};
        for (const auto& s : {t.root, t.a, t.b, t.a1, t.b1}) {
            s->setParentModel(model, false);
        }
        t.a->setParentSupport(t.root);
        t.b->setParentSupport(t.root);
        t.a1->setParentSupport(t.a);
        t.b1->setParentSupport(t.b);
        t.root->addChild(t.a);
        t.root->addChild(t.b);
        t.a->addChild(t.a1);
        t.b->addChild(t.b1);
        return t;
    }
};

TEST_F(SupportTest, DescendantsListChildrenBeforeTheirChildren) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    const Tree t = makeTree(model);
    model->addSupport(t.root);
    const std::vector<std::shared_ptr<Support>> expected = {t.a, t.b, t.a1, t.b1};
    // Breadth-first: both children of the root come before either grandchild. The nest count
    // leaves out the root (4), while the model's count includes it (5).
    EXPECT_EQ(expected, t.root->nestChildren());
    EXPECT_EQ(4, t.root->getNestChildCount());
    EXPECT_EQ(5, model->getAllSupportCount());
    const std::vector<std::shared_ptr<Support>> all = {t.root, t.a, t.b, t.a1, t.b1};
    EXPECT_EQ(all, model->allSupports());
    EXPECT_TRUE(t.root->hasChild(t.b1));
    EXPECT_FALSE(t.a->hasChild(t.b1));
    EXPECT_TRUE(t.a1->attachFlag());
    EXPECT_FALSE(t.root->attachFlag());
    // The model's support box spans the whole tree.
    EXPECT_EQ(Vector3(0, 0, 0), model->supportAABB().min);
    EXPECT_EQ(Vector3(5, 1, 1), model->supportAABB().max);
}

TEST_F(SupportTest, ExtrudersAndStatusCarryDownTheTree) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    model->setExtruder(graph::ET_RIGHT);
    const Tree t = makeTree(model);
    model->addSupport(t.root);

    // Setting a to the left extruder reaches a1, so left counts a and a1 (2) and right counts
    // root, b and b1 (3).
    t.a->setExtruder(graph::ET_LEFT, false);
    EXPECT_EQ(graph::ET_LEFT, t.a1->extruder());
    EXPECT_EQ(2, model->getSupportCount(graph::ET_LEFT));
    EXPECT_EQ(3, model->getSupportCount(graph::ET_RIGHT));
    EXPECT_TRUE(model->hasSupport(graph::ET_LEFT));
    EXPECT_FALSE(model->hasSupport(graph::ET_RIGHT)); // only supports following the model

    // Unchanged: the children are not visited.
    t.a1->setExtruder(graph::ET_RIGHT, false);
    // a1 was set to right on its own; if this call with an unchanged value walked the subtree, a1
    // would return to left.
    t.a->setExtruder(graph::ET_LEFT, true);
    EXPECT_EQ(graph::ET_RIGHT, t.a1->extruder());

    // Picking the root marks every descendant picked.
    t.root->setStatus(graph::RS_PICKED);
    for (const auto& s : {t.a, t.b, t.a1, t.b1}) {
        EXPECT_TRUE(s->isPicked());
    }
    auto c = piece(9);
    t.b->addChild(c);
    EXPECT_TRUE(c->isPicked()); // a new child takes its parent's status
}

// While supports are edited a support shows the support colours of its own
// state; elsewhere, and drawn transparent, the model colours of its state and,
// when the scene highlights both, of its model's.
TEST_F(SupportTest, ColourFollowsTheModeAndThePickAndHoverStates) {
    using graph::ColorManager;
    // Each setter gets the next shade in red, 0.1 up to 0.8 in setter order, so the model colours
    // take 0.1 to 0.4 and the support colours 0.5 to 0.8.
    auto* colors = ColorManager::instance();
    // Every entry its own colour, so that no two answers can be confused.
    const auto setters = {
        &ColorManager::setModelColor,        &ColorManager::setPickedModelColor,
        &ColorManager::setModelHoverColor,   &ColorManager::setPickedModelHoverColor,
        &ColorManager::setSupportColor,      &ColorManager::setPickedSupportColor,
        &ColorManager::setSupportHoverColor, &ColorManager::setPickedSupportHoverColor};
    float shade = 0.0f;
    for (auto set : setters) {
        (colors->*set)(graph::ET_LEFT, graph::Color(shade += 0.1f, 0.5f, 0.5f));
    }
    auto* scene = graph::Singleton<graph::Scene>::instance();
    // With both highlighted, the model's own state enters the choice, as the fourth and last cases
    // show.
    scene->setHighlightType(graph::HT_MODEL_AND_SUPPORT);
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    model->setExtruder(graph::ET_LEFT);
    const std::shared_ptr<Support> support = piece(0);
    support->setParentModel(model, false);

    struct Case {
        graph::RenderMode scene;
        graph::ModelRenderMode draw;
        int own, model; // status bits
        const graph::Color& (ColorManager::*expected)(int) const;
    };
    // In the fourth case only the support is picked and only its model hovered, and the expected
    // colour is the picked support hover colour. The last case, a hovered support of a picked
    // model in model edit, gives the picked model hover colour.
    const Case cases[] = {
        {graph::RM_SUPPORT_EDIT, graph::MRM_NORMAL, 0, 0, &ColorManager::getSupportColor},
        {graph::RM_SUPPORT_EDIT, graph::MRM_NORMAL, graph::RS_PICKED, 0,
         &ColorManager::getPickedSupportColor},
        {graph::RM_SUPPORT_EDIT, graph::MRM_NORMAL, graph::RS_HOVER, 0,
         &ColorManager::getSupportHoverColor},
        {graph::RM_SUPPORT_EDIT, graph::MRM_NORMAL, graph::RS_PICKED, graph::RS_HOVER,
         &ColorManager::getPickedSupportHoverColor},
        {graph::RM_SUPPORT_EDIT, graph::MRM_TRANSPARENT, graph::RS_HOVER, 0,
         &ColorManager::getModelHoverColor},
        {graph::RM_MODEL_EDIT, graph::MRM_NORMAL, 0, 0, &ColorManager::getModelColor},
        {graph::RM_MODEL_EDIT, graph::MRM_NORMAL, 0, graph::RS_PICKED,
         &ColorManager::getPickedModelColor},
        {graph::RM_MODEL_EDIT, graph::MRM_NORMAL, graph::RS_HOVER, graph::RS_PICKED,
         &ColorManager::getPickedModelHoverColor},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        scene->setRenderMode(c.scene, false);
        // resetStatus replaces the whole status each round, so a bit from one case cannot carry
        // into the next.
        support->resetStatus(c.own);
        model->resetStatus(c.model);
        EXPECT_EQ(support->getSupportColor(c.draw, graph::ET_NONE),
                  (colors->*c.expected)(graph::ET_LEFT))
            << i;
    }
}

TEST_F(SupportTest, ChildChangesMarkTheTreeAndTheProjectOnce) {
    RecordingScene scene;
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    const Tree t = makeTree(model);
    model->addSupport(t.root);
    scene.addModel(model);
    // Dirty state and counters are cleared after setup, so only the child change below is
    // measured.
    scene.setDirty(false);
    scene.resetCounts();

    auto c = piece(7);
    c->setParentModel(model, false);
    // Adding under a1 marks a1, a and the root dirty but not the sibling b, and the support box
    // grows to x 8 from piece(7).
    c->setParentSupport(t.a1);
    t.a1->addChild(c);
    EXPECT_TRUE(t.a1->dirtyFlag());
    EXPECT_TRUE(t.a->dirtyFlag());
    EXPECT_TRUE(t.root->dirtyFlag());
    EXPECT_FALSE(t.b->dirtyFlag());
    EXPECT_TRUE(scene.isDirty());
    EXPECT_EQ(Vector3(8, 1, 1), model->supportAABB().max);

    scene.setDirty(false);
    scene.resetCounts();
    // Adding a child that is already present is a no-op: no dirty call is recorded.
    t.a1->addChild(c); // already there
    EXPECT_EQ(0, scene.dirtyTrue);
    EXPECT_FALSE(scene.isDirty());

    auto* picks = graph::Singleton<graph::PickContainer>::instance();
    // c is hovered and picked before removal, so the test can check that removeChild clears the
    // hover, the pick and the attach flag.
    picks->setHoverObject(c);
    picks->addSupport(c);
    t.a1->removeChild(c);
    EXPECT_EQ(nullptr, picks->hoverObject());
    EXPECT_FALSE(c->isPicked());
    EXPECT_FALSE(c->attachFlag());
    EXPECT_TRUE(scene.isDirty());
    ASSERT_FALSE(scene.types.empty());
    for (auto type : scene.types) {
        EXPECT_EQ(graph::UT_SUPPORT, type);
    }
    EXPECT_EQ(graph::UT_MODEL, scene.updateType()); // kept as a model redraw here
}

TEST_F(SupportTest, AChangeReportedThroughACleanModelKeepsTheProjectModified) {
    RecordingScene scene;
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    // The scene is attached to the model directly instead of through addModel.
    model->setScene(&scene);
    // A tree not yet handed to its model, its root already modified.
    const Tree t = makeTree(model);
    t.root->setDirtyFlag();
    scene.setDirty(true);
    ASSERT_FALSE(model->dirtyFlag());
    // Reporting through a model that is not dirty must not clear the project's dirty state: no
    // setDirty(false) is recorded.
    t.root->supportChanged();
    EXPECT_TRUE(scene.isDirty());
    EXPECT_EQ(0, scene.dirtyFalse);
    model->setScene(nullptr);
}

TEST_F(SupportTest, BoxIsComputedOnFirstUseFromOwnPiecesOnly) {
    support::SupportStructure structure;
    structure.openTop = true;
    structure.points = {Vector3(0, 0, 2), Vector3(0, 0, 0)};
    structure.meshes.emplace_back(graph::test::makeBoxMesh(Vector3(0, 0, 0), Vector3(1, 1, 1)),
                                  qxmesh::Matrix4::identity);
    qxmesh::Matrix4 up = qxmesh::Matrix4::identity;
    // Putting 1 in the last column of the z row lifts the second mesh to z 1..2, so the box
    // reaches z 2.
    up[2][3] = 1;
    structure.meshes.emplace_back(graph::test::makeBoxMesh(Vector3(0, 0, 0), Vector3(1, 1, 1)), up);
    support::SupportParam param;
    param.useBall = false;
    auto s = std::make_shared<Support>(structure, param);
    EXPECT_TRUE(s->isError());
    EXPECT_EQ(-1.0f, s->param().optionalSize);
    // The child lies at 5..6, yet the box max stays (1,1,2) from the two meshes.
    s->addChild(graph::test::makeSupport(Vector3(5, 5, 5), Vector3(6, 6, 6)));
    EXPECT_EQ(Vector3(1, 1, 2), s->getAABB().max); // the child is not in it

    s->translate(Vector3(0, 0, 3));
    // The copy takes the meshes but not the children.
    const Support copy(*s);
    EXPECT_EQ(Vector3(0, 0, 3), copy.getAABB().min); // a stale box copies stale
    EXPECT_TRUE(copy.children().empty());
    EXPECT_EQ(2u, copy.getMeshInfo().size());
    EXPECT_EQ(s->getMeshInfo()[1].first, copy.getMeshInfo()[1].first); // meshes shared

    // A default-built support has never computed a box, so it reads as a default AABB.
    const Support empty;
    EXPECT_EQ(qxmesh::AABB().min, empty.getAABB().min); // never computed: all zero
}

TEST_F(SupportTest, DuplicateCopiesTheTreeForAnotherModel) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    const Tree t = makeTree(model);
    auto other = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
    // duplicate builds new nodes for the other model; parent links point inside the copy, and the
    // four descendants are kept.
    const auto copy = t.root->duplicate(other, nullptr);
    ASSERT_EQ(2u, copy->children().size());
    EXPECT_NE(t.a, copy->children()[0]);
    EXPECT_EQ(other, copy->children()[0]->getParentModel());
    EXPECT_EQ(copy, copy->children()[0]->getParentSupport());
    EXPECT_EQ(copy->children()[0], copy->children()[0]->children()[0]->getParentSupport());
    EXPECT_EQ(4, copy->getNestChildCount());
}

TEST_F(SupportTest, BackLinksDoNotKeepModelsOrParentsAlive) {
    std::weak_ptr<graph::Model> gone;
    std::shared_ptr<Support> kept;
    {
        // Model and tree live only in this block; only a1 is held outside it.
        auto model = graph::test::makeBoxModel(Vector3(0, 0, 1), Vector3(1, 1, 2));
        const Tree t = makeTree(model);
        model->addSupport(t.root);
        gone = model;
        kept = t.a1;
    }
    // The model expiring shows supports do not own it; a1's parent support reading null shows the
    // parent link does not own either.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(nullptr, kept->getParentModel());
    EXPECT_EQ(nullptr, kept->getParentSupport());
    kept->setDirtyFlag(); // with its tree gone it notifies nobody
    kept->supportChanged();
}

TEST_F(SupportTest, TransformMatrixSpansTheTwoPoints) {
    const struct {
        Vector3 a, b;
        bool downward;
        Vector3 probe, image;
    } cases[] = {
        {Vector3(1, 0, 4), Vector3(0, 0, 0), false, Vector3(0, 0, 1), Vector3(1, 0, 4)},
        {Vector3(1, 0, 4), Vector3(0, 0, 0), false, Vector3(0, 0, 0), Vector3(0, 0, 0)},
        {Vector3(0, 0, 4), Vector3(2, 0, 0), true, Vector3(0, 0, 1), Vector3(2, 0, 0)},
        {Vector3(0, 0, 1), Vector3(3, 0, 1), false, Vector3(0, 0, 1), Vector3(0, 0, 1)},
    };
    for (const auto& c : cases) {
        // The matrix maps the origin to b and unit z to a, or to b when downward is set. In the
        // last case a and b share a height, and unit z maps to a at (0,0,1).
        const Vector3 p = Support::makeTransformMatrix(c.a, c.b, c.downward) * c.probe;
        EXPECT_NEAR(c.image.x, p.x, 1e-4f);
        EXPECT_NEAR(c.image.y, p.y, 1e-4f);
        EXPECT_NEAR(c.image.z, p.z, 1e-4f);
    }
}

} // namespace
