/*
 * Tests EditManagerImpl's model edits on a scene with a 100 x 100 x 100 frame and two boxes, a and
 * b, made fresh for each test. Each test picks models through PickContainer, calls an edit, and
 * then reads the scene, the pick and the per-mode CommandStacks of the CommandManager singleton.
 * Tests that loop over cases call SetUp and TearDown themselves, because the graph singletons are
 * reset each time. The placement tests treat the plate as x and y -50..50 and check that copies
 * and new models stay clear of each other in x and y, and count those left beside the plate.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "support/src/SupportParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using graph::CommandManager;
using graph::EditManagerImpl;
using graph::Model;
using graph::PickContainer;
using graph::Scene;
using graph::Singleton;
using qxmesh::AABB;
using qxmesh::Vector3;

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// Checks each axis to within 1e-3 and labels failures with what.
void expectNear(const Vector3& expected, const Vector3& actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-3f) << what;
}

// The strict comparisons mean boxes that only touch along an edge do not count as overlapping.
bool overlapXY(const AABB& a, const AABB& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// a spans x -20..-10, y -20..0, z 0..5 and b spans 10..20 in x and y, z 0..10, so the two are
// apart on the plate.
class EditManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        scene = Singleton<Scene>::instance();
        // The frame's 100 size gives the plate and build volume the tests measure against.
        scene->addFrame(new graph::BaseFrame(Vector3(100, 100, 100), scene));
        a = graph::test::makeBoxModel(Vector3(-20, -20, 0), Vector3(-10, 0, 5), "a.stl");
        b = graph::test::makeBoxModel(Vector3(10, 10, 0), Vector3(20, 20, 10), "b.stl");
        scene->addModel(a);
        scene->addModel(b);
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    void pick(const Models& models) {
        PickContainer* p = Singleton<PickContainer>::instance();
        p->clearModel();
        // In PM_ADD each addModel adds to the pick instead of replacing it. The mode is put back
        // to PM_REPLACE afterwards, which the add test expects to find.
        p->setPickMode(graph::PM_ADD);
        for (const auto& m : models) {
            p->addModel(m);
        }
        p->setPickMode(graph::PM_REPLACE);
    }
    // Stack 0 is the one translatePickedModel records on outside the preview, as leaveARedoStep's
    // redo check shows.
    graph::CommandStack& history(int mode = 0) {
        return *Singleton<CommandManager>::instance()->commandStack(mode);
    }
    // A step that can be redone, to show that a refused edit keeps it.
    void leaveARedoStep() {
        ASSERT_TRUE(edit.translatePickedModel(1, 0, 0));
        ASSERT_TRUE(edit.undo());
    }

    EditManagerImpl edit;
    Scene* scene = nullptr;
    std::shared_ptr<Model> a;
    std::shared_ptr<Model> b;
};

TEST_F(EditManagerTest, EditsOfThePickedModelsAreRefusedWhenEditingIsNotPossible) {
    struct Op {
        const char* name;
        std::function<bool(EditManagerImpl&)> call;
    };
    const Op ops[] = {
        {"delete", [](EditManagerImpl& e) { return e.deletePickedModel(); }},
        {"move", [](EditManagerImpl& e) { return e.translatePickedModel(1, 2, 3); }},
        {"rotate", [](EditManagerImpl& e) { return e.rotatePickedModel(0, 0, 1, 30); }},
        {"platform", [](EditManagerImpl& e) { return e.platformPickedModel(); }},
        {"centre", [](EditManagerImpl& e) { return e.centerPickedModel(); }},
        {"maximise", [](EditManagerImpl& e) { return e.maximizePickedModel(true, 0); }},
        {"scale", [](EditManagerImpl& e) { return e.scalePickedModel(2, 2, 2); }},
        {"reset position", [](EditManagerImpl& e) { return e.resetPickedModelPosition(); }},
        {"reset rotation", [](EditManagerImpl& e) { return e.resetPickedModelRotation(); }},
        {"reset scale", [](EditManagerImpl& e) { return e.resetPickedModelScale(); }},
        {"extruder", [](EditManagerImpl& e) { return e.setPickedModelExtruder(graph::ET_LEFT); }},
        {"reset extruder", [](EditManagerImpl& e) { return e.resetPickedModelExtruder(); }},
        {"duplicate", [](EditManagerImpl& e) { return e.duplicatePickedModel(2) == 0; }},
    };
    const struct {
        const char* name;
        std::function<void(EditManagerTest&)> make;
    } situations[] = {
        {"G-code preview",
         [](EditManagerTest& t) { t.scene->setRenderMode(graph::RM_GCODE_PREVIEW, true); }},
        {"support editing",
         [](EditManagerTest& t) { t.scene->setRenderMode(graph::RM_SUPPORT_EDIT, true); }},
        {"nothing picked", [](EditManagerTest& t) { t.pick({}); }},
    };
    // Each situation is paired with each op on a fresh scene, with a picked and a redo step left
    // behind.
    for (const auto& s : situations) {
        for (const auto& op : ops) {
            SCOPED_TRACE(std::string(s.name) + ": " + op.name);
            SetUp();
            pick({a});
            leaveARedoStep();
            s.make(*this);
            const Vector3 before = a->translation();
            EXPECT_FALSE(op.call(edit));
            expectNear(before, a->translation(), "unmoved");
            // No stack of modes 0 to 3 may gain a step, and the redo step must survive the refused
            // edit.
            for (int mode = 0; mode < 4; ++mode) {
                EXPECT_FALSE(history(mode).canUndo());
            }
            EXPECT_TRUE(history(0).canRedo()) << "the redo list is kept";
            EXPECT_EQ(2u, scene->getModels().size());
            TearDown();
        }
    }

    // An empty scene: no model to edit even with a stale pick.
    SetUp();
    pick({a});
    // The pick still names a, but with both models gone canEdit fails, and so do edits that don't
    // use the pick.
    scene->removeModel(a);
    scene->removeModel(b);
    EXPECT_FALSE(EditManagerImpl::canEdit());
    EXPECT_FALSE(edit.translatePickedModel(1, 0, 0));
    EXPECT_FALSE(edit.resetModelExtruder());
    EXPECT_FALSE(edit.convertToSingleExtruder());
    EXPECT_FALSE(edit.layoutModels(5, graph::LT_DEFAULT));
}

TEST_F(EditManagerTest, AddModelPicksInAdditionAndRecordsOnTheCurrentHistory) {
    // An empty list is refused.
    EXPECT_FALSE(edit.addModel({}, graph::ET_LEFT, true));
    pick({a});
    auto c = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto d = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    ASSERT_TRUE(edit.addModel({c, d}, graph::ET_LEFT, true));
    const auto* picks = Singleton<PickContainer>::instance();
    // Added models join the existing pick after a, and the pick mode ends as PM_REPLACE.
    EXPECT_EQ((Models{a, c, d}), picks->pickedModels());
    EXPECT_EQ(graph::PM_REPLACE, picks->pickMode());
    EXPECT_EQ((Models{a, b, c, d}), scene->getModels());
    EXPECT_EQ(graph::ET_LEFT, c->extruder());

    // The extruder a model was added for is the one a reset returns to.
    pick({c});
    ASSERT_TRUE(edit.setPickedModelExtruder(graph::ET_RIGHT));
    // The reset goes back to ET_LEFT, the extruder c was added with, not to none.
    ASSERT_TRUE(edit.resetPickedModelExtruder());
    EXPECT_EQ(graph::ET_LEFT, c->extruder());

    // In the G-code preview the model is added on that mode's own history,
    // where it is never undone.
    scene->setRenderMode(graph::RM_GCODE_PREVIEW, true);
    auto e = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    ASSERT_TRUE(edit.addModel({e}, graph::ET_NONE, false));
    EXPECT_EQ(e, scene->getModels().back());
    // In the preview the add lands on the preview's own stack, and undo refuses there, so the
    // model stays while stack 0 keeps its steps.
    EXPECT_EQ(1u, history(graph::RM_GCODE_PREVIEW).undoCount());
    EXPECT_FALSE(edit.undo()) << "no undo in the G-code preview";
    EXPECT_TRUE(history(0).canUndo());
    EXPECT_EQ(e, scene->getModels().back());
}

TEST_F(EditManagerTest, DuplicateCountsAndPlacement) {
    struct Case {
        int count;
        size_t picked;
        size_t copies;
    };
    // A count of 0 or below still makes one copy per picked model. Three copies of two picked
    // models make six.
    for (const Case c : {Case{0, 1, 1}, Case{-5, 1, 1}, Case{1, 2, 2}, Case{3, 2, 6}}) {
        SCOPED_TRACE(c.count);
        SetUp();
        const Models picked = c.picked == 1 ? Models{a} : Models{a, b};
        pick(picked);
        ASSERT_EQ(0, edit.duplicatePickedModel(c.count));
        const Models models = scene->getModels();
        ASSERT_EQ(2 + c.copies, models.size());
        // All copies go in as one step, so one undo removes them all.
        EXPECT_EQ(1u, history().undoCount()) << "one step for all copies";
        EXPECT_EQ(picked, Singleton<PickContainer>::instance()->pickedModels());
        for (size_t i = 2; i < models.size(); ++i) {
            const auto& copy = models[i];
            EXPECT_FALSE(copy->isPicked());
            // The copy's place is its initial pose.
            expectNear(Vector3(0, 0, 0), copy->translation(), "copy translation");
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlapXY(copy->allAABB(), models[j]->allAABB()))
                    << "copy " << i << " on model " << j;
            }
        }
        ASSERT_TRUE(edit.undo());
        EXPECT_EQ((Models{a, b}), scene->getModels());
        TearDown();
    }

    // Nothing picked: no copies, no empty step, the redo list survives.
    SetUp();
    pick({a});
    leaveARedoStep();
    pick({});
    // 1 means nothing was done: no step is recorded and the redo step is kept.
    EXPECT_EQ(1, edit.duplicatePickedModel(1));
    EXPECT_FALSE(edit.canUndo());
    EXPECT_TRUE(edit.canRedo());
}

// Copies go on free plate space; those the plate has no room for stand
// beside it and are counted. The plate is 100 x 100 about the origin; the
// blocks are 45 mm wide and deep, so four fit two by two with 3 mm between.
// The count is of copies without room: one taller than the 100 mm machine
// found room all the same.
TEST_F(EditManagerTest, CopiesWithoutRoomOnThePlateAreCounted) {
    struct Case {
        const char* what;
        Vector3 min;
        int count;
        int beyond;
        float height = 10;
    };
    // A 45 block in the middle leaves 27.5 on each side, too little for another, so all three
    // copies go beside the plate. From a corner, 45 + 3 + 45 = 93 fits within 100 two by two, so
    // three copies fit and a fourth does not. Height does not count against room.
    const Case cases[] = {
        {"in the middle, no room around it", Vector3(-22.5f, -22.5f, 0), 3, 3},
        {"in a corner, two by two", Vector3(-50, -50, 0), 3, 0},
        {"in a corner, one too many", Vector3(-50, -50, 0), 4, 1},
        {"taller than the machine, in a corner, two by two", Vector3(-50, -50, 0), 3, 0, 120},
    };
    auto onPlate = [](const AABB& box) {
        return box.min.x >= -50.001f && box.max.x <= 50.001f && box.min.y >= -50.001f &&
               box.max.y <= 50.001f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        scene->removeModel(a);
        scene->removeModel(b);
        auto block = graph::test::makeBoxModel(c.min, c.min + Vector3(45, 45, c.height));
        scene->addModel(block);
        pick({block});
        int beyond = -1;
        // beyond is given back as the number of copies placed off the plate; every copy is made
        // either way.
        ASSERT_EQ(0, edit.duplicatePickedModel(c.count, beyond));
        EXPECT_EQ(c.beyond, beyond);
        const Models models = scene->getModels();
        ASSERT_EQ(size_t(1 + c.count), models.size()) << "every copy is made";
        int off = 0;
        for (size_t i = 0; i < models.size(); ++i) {
            off += onPlate(models[i]->allAABB()) ? 0 : 1;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlapXY(models[i]->allAABB(), models[j]->allAABB()))
                    << "copy " << i << " on model " << j;
            }
        }
        EXPECT_EQ(c.beyond, off) << "the count is what stands beside the plate";
        EXPECT_EQ(1u, history().undoCount());
        TearDown();
    }
}

TEST_F(EditManagerTest, CopiesOfAMeshModelAreNumberedAndBringTheirSupports) {
    auto model = std::make_shared<graph::MeshModel>(
        graph::test::makeBoxMesh(Vector3(30, 30, 3), Vector3(40, 40, 13)));
    model->setName("part.stl");
    // The sequence from DataCache numbers the copies part-1 and part-2.
    model->setSequence(Singleton<graph::DataCache>::instance()->getModelNameSequence("part.stl"));
    auto support = graph::test::makeSupport(Vector3(32, 32, 0), Vector3(34, 34, 3));
    support->setParentModel(model, false);
    model->addSupport(support);
    scene->addModel(model);
    pick({model});

    ASSERT_EQ(0, edit.duplicatePickedModel(2));
    const Models models = scene->getModels();
    ASSERT_EQ(5u, models.size());
    const char* names[] = {"part-1.stl", "part-2.stl"};
    for (size_t i = 0; i < 2; ++i) {
        // The copies follow a, b and model in the scene, so they sit at indices 3 and 4.
        const auto& copy = models[3 + i];
        EXPECT_EQ(names[i], copy->fullName());
        ASSERT_EQ(1u, copy->supports().size());
        const auto copied = copy->supports()[0];
        // Each copy gets its own support object, not a shared one.
        EXPECT_NE(support, copied);
        // The support stands under its copy as the original stands under the model.
        const Vector3 shift = copy->aabb().min - model->aabb().min;
        expectNear(support->getAABB().min + shift, copied->getAABB().min, "support moved along");
        EXPECT_NEAR(0.0f, shift.z, 1e-4f) << "copies keep their height";
        for (const auto& other : {a, b, std::shared_ptr<Model>(model)}) {
            EXPECT_FALSE(overlapXY(copy->allAABB(), other->allAABB()));
        }
    }
}

TEST_F(EditManagerTest, RotationKeepsTheHeightOnlyAboutTheVertical) {
    // b is raised so its bottom is at 4, to show a turn about z keeps that height.
    b->translate(Vector3(0, 0, 4), true);
    pick({b});
    ASSERT_TRUE(edit.rotatePickedModel(0, 0, 1, 90));
    EXPECT_NEAR(4.0f, b->aabb().min.z, 1e-4f);
    expectNear(Vector3(15, 15, 9), b->aabb().getCenter(), "turned about its own centre");
    ASSERT_TRUE(edit.rotatePickedModel(1, 0, 0, 90));
    // A turn about x changes which face is lowest, and the model is set back onto the plate at 0.
    EXPECT_NEAR(0.0f, b->aabb().min.z, 1e-4f) << "dropped onto the plate";
}

// The plate is 100 x 100 about the origin; the block's bottom centre stands
// 10 mm off the middle in y, so it has 80 mm of room there, not 100.
TEST_F(EditManagerTest, MaximiseFillsThePlateFromTheBottomCentre) {
    auto block = graph::test::makeBoxModel(Vector3(0, 0, 2), Vector3(10, 20, 7));
    scene->addModel(block);
    pick({block});
    // The block is 10 x 20 x 5 with its bottom centre at (5,10,2). The room from that centre to
    // the plate edges is 2 * 45 = 90 in x and 2 * 40 = 80 in y, and 100 - 2 = 98 above the bottom.
    // Uniform scaling takes the smallest factor, min(90/10, 80/20, 98/5) = 4, so the size becomes
    // 40 x 80 x 20.
    ASSERT_TRUE(edit.maximizePickedModel(true, 0));
    expectNear(Vector3(4, 4, 4), block->scaleFactor(), "factors");
    expectNear(
        Vector3(5, 10, 2),
        Vector3(block->aabb().getCenter().x, block->aabb().getCenter().y, block->aabb().min.z),
        "bottom centre kept");
    expectNear(Vector3(40, 80, 20), block->aabb().getSize(), "size");
    EXPECT_NEAR(50.0f, block->aabb().max.y, 1e-3f) << "up to the plate's edge, not over it";
    ASSERT_TRUE(edit.undo());
    expectNear(Vector3(10, 20, 5), block->aabb().getSize(), "undone");

    // Per axis, each axis has its own room: 90 in x, 80 in y.
    ASSERT_TRUE(edit.maximizePickedModel(false, 0));
    // Per axis each factor is taken on its own: 90/10 = 9, 80/20 = 4, 98/5 = 19.6.
    expectNear(Vector3(9, 4, 19.6f), block->scaleFactor(), "factors per axis");
    EXPECT_NEAR(50.0f, block->aabb().max.x, 1e-3f);
    ASSERT_TRUE(edit.undo());

    // Nothing to grow, or no room left: refused, nothing recorded.
    auto point = graph::test::makeBoxModel(Vector3(1, 1, 1), Vector3(1, 1, 1));
    scene->addModel(point);
    pick({point});
    // A zero-size model cannot be scaled to fill anything.
    EXPECT_FALSE(edit.maximizePickedModel(true, 0));
    pick({block});
    // With 60 as the second argument it is refused too, and nothing is recorded, so the earlier
    // undo can still be redone.
    EXPECT_FALSE(edit.maximizePickedModel(true, 60));
    EXPECT_TRUE(edit.canRedo());
}

// Scaling grows a model from its bottom: one standing above the plate has
// only the height above its bottom, or its top would leave the build volume.
TEST_F(EditManagerTest, MaximiseKeepsAModelAboveThePlateInsideTheBuildVolume) {
    auto slender = graph::test::makeBoxModel(Vector3(0, 0, 10), Vector3(2, 2, 30));
    scene->addModel(slender);
    pick({slender});
    // Room above the bottom is 100 - 10 = 90. In x and y the room is 2 * 49 = 98 against a size of
    // 2, so the height rules: 90/20 = 4.5, bringing the top to 10 + 90 = 100.
    ASSERT_TRUE(edit.maximizePickedModel(true, 0));
    EXPECT_NEAR(10.0f, slender->aabb().min.z, 1e-3f) << "bottom kept";
    EXPECT_NEAR(100.0f, slender->aabb().max.z, 1e-3f) << "up to the top of the volume";
    expectNear(Vector3(4.5f, 4.5f, 4.5f), slender->scaleFactor(), "factors");
    ASSERT_TRUE(edit.undo());
    ASSERT_TRUE(edit.redo());
    EXPECT_NEAR(100.0f, slender->aabb().max.z, 1e-3f) << "redone";
}

TEST_F(EditManagerTest, ZeroScaleFactorsAreRefused) {
    pick({a});
    // A factor of zero on any axis is refused and records nothing.
    for (const Vector3& f : {Vector3(0, 1, 1), Vector3(1, 1, 0), Vector3(0, 0, 0)}) {
        EXPECT_FALSE(edit.scalePickedModel(f.x, f.y, f.z));
    }
    EXPECT_FALSE(edit.canUndo());
    ASSERT_TRUE(edit.scalePickedModel(0.5f, 1, 2));
    expectNear(Vector3(0.5f, 1, 2), a->scaleFactor(), "factors");
}

TEST_F(EditManagerTest, MirrorNeedsAPickAndWorksInEveryMode) {
    // Nothing to do is -1, which no caller takes for done (0) or a failure.
    EXPECT_EQ(-1, edit.mirrorPickedModel(graph::AT_X));
    EXPECT_FALSE(edit.canUndo());
    pick({a});
    EXPECT_EQ(-1, edit.mirrorPickedModel(static_cast<graph::AxisType>(3)));
    scene->setRenderMode(graph::RM_GCODE_PREVIEW, true);
    const float before = a->aabb().min.x;
    // Mirroring is allowed in the preview and lands on that mode's stack.
    EXPECT_EQ(0, edit.mirrorPickedModel(graph::AT_X));
    EXPECT_EQ(1u, history(graph::RM_GCODE_PREVIEW).undoCount());
    EXPECT_NEAR(before, a->aabb().min.x, 1e-4f) << "mirrored about its own centre";
}

TEST_F(EditManagerTest, PickedModelReadOuts) {
    // The support sits under a, from z -2 to 0, so read-outs that include supports reach below the
    // plate.
    auto support = graph::test::makeSupport(Vector3(-18, -18, -2), Vector3(-16, -16, 0));
    support->setParentModel(a, false);
    a->addSupport(support);
    pick({a, b});
    float x = -1, y = -1, z = -1;
    EXPECT_EQ(2, edit.getPickedModelSize(x, y, z));
    // Together a and b span x -20..20 and y -20..20. With the support, z runs -2..10: a size of 40
    // x 40 x 12, centre (0,0) and bottom -2. Both calls return the count of picked models.
    expectNear(Vector3(40, 40, 12), Vector3(x, y, z), "size with supports");
    EXPECT_EQ(2, edit.getPickedModelPosition(x, y, z));
    expectNear(Vector3(0, 0, -2), Vector3(x, y, z), "centre and bottom");
    EXPECT_EQ(1, edit.getPickedModelSupportCount());
    EXPECT_EQ(2, edit.getPickedModelCount());

    // The scale against the loaded meshes: shared by the picked models (and
    // the members of a picked group), or none.
    ASSERT_TRUE(edit.scalePickedModel(0.5f, 2, 1));
    ASSERT_TRUE(edit.getPickedModelScale(x, y, z));
    expectNear(Vector3(0.5f, 2, 1), Vector3(x, y, z), "shared scale");
    pick({b});
    // Scaling b alone makes the two models' scales differ, so no shared scale exists.
    ASSERT_TRUE(edit.scalePickedModel(2, 1, 1));
    pick({a, b});
    EXPECT_FALSE(edit.getPickedModelScale(x, y, z)) << "the models differ";
    auto group = std::make_shared<graph::BindModel>(std::vector<std::shared_ptr<Model>>{a, b});
    scene->addModel(group);
    pick({group});
    EXPECT_FALSE(edit.getPickedModelScale(x, y, z)) << "the members differ";
    pick({a});
    ASSERT_TRUE(edit.getPickedModelScale(x, y, z));
    expectNear(Vector3(0.5f, 2, 1), Vector3(x, y, z), "one model");

    scene->setRenderMode(graph::RM_SUPPORT_EDIT, true);
    x = y = z = -7;
    // In support editing the read-outs return 0 or false and leave the outputs untouched.
    EXPECT_EQ(0, edit.getPickedModelSize(x, y, z));
    EXPECT_EQ(0, edit.getPickedModelPosition(x, y, z));
    EXPECT_FALSE(edit.getPickedModelScale(x, y, z));
    expectNear(Vector3(-7, -7, -7), Vector3(x, y, z), "untouched");
}

TEST_F(EditManagerTest, PlacementWithoutUndoAndExtruderResults) {
    const float before = a->aabb().min.x;
    // false records nothing, so placement can run without an undo step.
    ASSERT_TRUE(edit.centerAndPlatformModel({a}, false));
    EXPECT_NEAR(0.0f, a->aabb().getCenter().x, 1e-4f);
    EXPECT_NE(before, a->aabb().min.x);
    EXPECT_FALSE(edit.canUndo()) << "not recorded";
    EXPECT_FALSE(edit.centerAndPlatformModel({}, true));
    ASSERT_TRUE(edit.centerModel({b}));
    EXPECT_TRUE(edit.canUndo());

    // The extruder edits answer whether there is something to redraw.
    pick({a});
    ASSERT_TRUE(edit.setPickedModelExtruder(graph::ET_LEFT));
    scene->clearUpdateType();
    // clearUpdateType empties the pending redraw, so setting the same extruder again has nothing
    // to redraw.
    EXPECT_FALSE(edit.setPickedModelExtruder(graph::ET_LEFT)) << "no change";

    // Extruder resets and the single-extruder conversion work in any mode.
    scene->setRenderMode(graph::RM_GCODE_PREVIEW, true);
    scene->clearUpdateType();
    EXPECT_TRUE(edit.convertToSingleExtruder());
    // a was set to ET_LEFT above; converting to a single extruder gives ET_RIGHT.
    EXPECT_EQ(graph::ET_RIGHT, a->extruder());
}

TEST_F(EditManagerTest, LayoutOperations) {
    pick({a});
    leaveARedoStep();
    // An unknown layout type is refused and the redo step is kept.
    EXPECT_FALSE(edit.layoutModels(5, static_cast<graph::LayoutType>(7)));
    EXPECT_TRUE(edit.canRedo());
    int beyond = -1;
    ASSERT_TRUE(edit.layoutModels(5, graph::LT_DEFAULT, beyond));
    EXPECT_EQ(0, beyond);
    const AABB arranged = scene->getBoundingBox(true);
    expectNear(Vector3(0, 0, 0), Vector3(arranged.getCenter().x, arranged.getCenter().y, 0),
               "centred");
    ASSERT_TRUE(edit.undo());
    expectNear(Vector3(-20, -20, 0), a->aabb().min, "back in place");

    // With 100 mm between them, ten 10 mm blocks run on past the 100 mm
    // plate: those beyond it are counted.
    Models blocks{a, b};
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(10, 10, 10)));
        scene->addModel(blocks.back());
    }
    // At 100 mm spacing, ten models cannot all fit on the 100 mm plate. beyond must equal the
    // count found by checking each box against the plate.
    ASSERT_TRUE(edit.layoutModels(100, graph::LT_DEFAULT, beyond));
    int off = 0;
    for (const auto& block : blocks) {
        const AABB box = block->allAABB();
        off += box.min.x >= -50.001f && box.max.x <= 50.001f && box.min.y >= -50.001f &&
                       box.max.y <= 50.001f
                   ? 0
                   : 1;
    }
    EXPECT_GT(off, 0);
    EXPECT_EQ(off, beyond);
    ASSERT_TRUE(edit.undo());
    for (size_t i = 2; i < blocks.size(); ++i) {
        scene->removeModel(blocks[i]);
    }

    // One model placed beside the others.
    EXPECT_EQ(-1, edit.layoutModel({}, beyond));
    auto c = graph::test::makeBoxModel(Vector3(-15, -15, 3), Vector3(-5, -5, 8));
    scene->addModel(c);
    // c is set onto the plate from its raised bottom at 3 and placed clear of a and b in x and y.
    ASSERT_EQ(0, edit.layoutModel({c}, beyond));
    EXPECT_EQ(0, beyond);
    EXPECT_NEAR(0.0f, c->aabb().min.z, 1e-4f);
    for (const auto& other : {a, b}) {
        EXPECT_FALSE(overlapXY(c->aabb(), other->aabb()));
    }
    const size_t steps = history().undoCount();
    // A model already at a free place gives -1 and records no step.
    EXPECT_EQ(-1, edit.layoutModel({c}, beyond)) << "already at a free place";
    EXPECT_EQ(steps, history().undoCount());
}

namespace {

// Allows 0.001 past each plate edge for rounding.
bool insidePlate(const AABB& box) {
    return box.min.x >= -50.001f && box.max.x <= 50.001f && box.min.y >= -50.001f &&
           box.max.y <= 50.001f;
}

// On the plate and no taller than the 100 mm machine.
bool insideMachine(const AABB& box) {
    // Only height is checked against the machine, since insidePlate already covers x and y.
    return insidePlate(box) && box.max.z - box.min.z <= 100.001f;
}

} // namespace

// New models go where the 100 x 100 plate has room, anywhere on it; the
// models that stand never move. What finds no room stands beside the plate,
// clear of everything, and is counted, as is what is taller than the 100 mm
// machine, once also where it is too wide.
TEST_F(EditManagerTest, NewModelsTakeTheRoomThePlateHasAndMoveNothingElse) {
    // a and b stand where the user put them: front left, back right.
    struct Box {
        Vector3 min, max;
    };
    struct Case {
        const char* what;
        // Each entry becomes a new model, added to the scene before layoutModel runs.
        std::vector<Box> news; // each made at the plate centre
        int beyond;
    };
    const Case cases[] = {
        {"one that fits only between the others", {{Vector3(-25, -25, 0), Vector3(15, 25, 9)}}, 0},
        {"a group of two that the plate has room for",
         {{Vector3(-30, -10, 0), Vector3(-10, 10, 4)}, {Vector3(10, -10, 0), Vector3(30, 10, 4)}},
         0},
        {"a group wider than the plate, each part of which fits",
         {{Vector3(-60, -5, 0), Vector3(-40, 5, 4)}, {Vector3(40, -5, 0), Vector3(60, 5, 4)}},
         0},
        {"one larger than the plate", {{Vector3(-70, -10, 0), Vector3(70, 10, 4)}}, 1},
        {"one the plate has room for, one it has none for",
         {{Vector3(-10, -10, 0), Vector3(10, 10, 4)}, {Vector3(-45, -45, 0), Vector3(45, 45, 4)}},
         1},
        {"one taller than the machine", {{Vector3(-20, -20, 0), Vector3(-10, -10, 120)}}, 1},
        {"one taller than the machine and one that fits",
         {{Vector3(-20, -20, 0), Vector3(-10, -10, 120)},
          {Vector3(10, -10, 0), Vector3(30, 10, 4)}},
         1},
        {"one taller and wider than the machine",
         {{Vector3(-70, -10, 0), Vector3(70, 10, 120)}},
         1},
    };
    // The scene is not reset between cases; each case removes its new models at the end, and a and
    // b must stay in place throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AABB aBefore = a->allAABB();
        const AABB bBefore = b->allAABB();
        Models news;
        for (const Box& box : c.news) {
            news.push_back(graph::test::makeBoxModel(box.min, box.max));
            scene->addModel(news.back());
        }
        const size_t steps = history().undoCount();
        int beyond = -1;
        ASSERT_EQ(0, edit.layoutModel(news, beyond));
        EXPECT_EQ(c.beyond, beyond);
        expectNear(aBefore.min, a->allAABB().min, "a stays");
        expectNear(bBefore.min, b->allAABB().min, "b stays");
        Models all{a, b};
        all.insert(all.end(), news.begin(), news.end());
        int off = 0;
        const AABB plate(Vector3(-50, -50, 0), Vector3(50, 50, 100));
        for (size_t i = 0; i < all.size(); ++i) {
            // Whatever is off the plate or taller than the machine is counted, and the total must
            // match beyond.
            off += insideMachine(all[i]->allAABB()) ? 0 : 1;
            // What has no room on the plate leaves it free for the next.
            EXPECT_TRUE(insidePlate(all[i]->allAABB()) || !overlapXY(all[i]->allAABB(), plate))
                << i << " covers the plate";
            for (size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(overlapXY(all[i]->allAABB(), all[j]->allAABB()))
                    << i << " meets " << j;
            }
        }
        EXPECT_EQ(c.beyond, off);
        // Undone step by step, the new models are back where they were made.
        while (history().undoCount() > steps) {
            ASSERT_TRUE(edit.undo());
        }
        for (size_t i = 0; i < news.size(); ++i) {
            expectNear(c.news[i].min, news[i]->allAABB().min, "undone");
            scene->removeModel(news[i]);
        }
    }
}

// "Maximum" on a model beside the plate brings it onto the plate as it
// grows, in one step the undo takes back whole.
TEST_F(EditManagerTest, MaximiseBringsAModelBesideThePlateOntoIt) {
    auto far = graph::test::makeBoxModel(Vector3(-280, -5, 0), Vector3(-260, 5, 10));
    scene->addModel(far);
    pick({far});
    // The model is 20 wide, so a width of 100 means a factor of 5. It is moved onto the plate in
    // the same step.
    ASSERT_TRUE(edit.maximizePickedModel(true, 0));
    const AABB box = far->aabb();
    EXPECT_NEAR(100.0f, box.getSize().x, 1e-3f) << "as wide as the plate";
    EXPECT_GE(box.min.x, -50.001f);
    EXPECT_LE(box.max.x, 50.001f);
    EXPECT_GE(box.min.y, -50.001f);
    EXPECT_LE(box.max.y, 50.001f);
    ASSERT_TRUE(edit.undo());
    // One undo restores both the place and the size.
    expectNear(Vector3(-280, -5, 0), far->aabb().min, "undone");
    expectNear(Vector3(20, 10, 10), far->aabb().getSize(), "undone");
}

TEST_F(EditManagerTest, DeleteAndReplace) {
    EXPECT_FALSE(edit.deleteModel({}));
    auto part = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    EXPECT_FALSE(edit.replaceModel({}, {a}));
    // The replacement goes at the end of the scene in place of a.
    ASSERT_TRUE(edit.replaceModel({part}, {a}));
    EXPECT_EQ((Models{b, part}), scene->getModels());
    ASSERT_TRUE(edit.undo());
    // Undo puts a back at the end, after b, not at its old front place.
    EXPECT_EQ((Models{b, a}), scene->getModels());
    ASSERT_TRUE(edit.deleteModel({b}));
    EXPECT_EQ((Models{a}), scene->getModels());
    // Clearing empties both the undo and the redo lists.
    edit.clearCommandStack();
    EXPECT_FALSE(edit.canUndo());
    EXPECT_FALSE(edit.canRedo());
}

} // namespace

// The support kind the slice and the save dialog go by: the accepted
// parameters, or while supports are edited the ones they were made with.
TEST_F(EditManagerTest, CurrentSupportTypeFollowsTheParametersInForce) {
    // Both parameter sets are stored with different types, so which one is read shows in the
    // result.
    graph::DataCache* cache = Singleton<graph::DataCache>::instance();
    support::SupportParam accepted;
    accepted.type = support::ST_LINE;
    support::SupportParam editing;
    editing.type = support::ST_PILLAR;
    cache->setSupportParam(accepted);
    cache->setEditSupportParam(editing);
    EXPECT_EQ(support::ST_LINE, edit.getCurrentSupportType());
    scene->setRenderMode(graph::RM_SUPPORT_EDIT, true);
    // While supports are edited the editing parameters' type is reported; otherwise the accepted
    // one is.
    EXPECT_EQ(support::ST_PILLAR, edit.getCurrentSupportType());
}
