/*
 * Tests binding, unbinding, unifying, renaming and splitting of models through EditManagerImpl,
 * working against the shared Scene singleton. Each test adds box models through fixture helpers
 * and calls one edit method. It then checks scene order, names, extruders or matrices, and checks
 * what undo and redo restore. An edit that succeeds records a step in the CommandManager
 * singleton, so a refused edit is checked by canUndo staying false. Splitting runs on its own
 * thread under a DocumentLease and only fills a result list; replaceModel then puts the parts into
 * the scene as a separate undoable step.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/ThreadOwner.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using graph::BindModel;
using graph::EditManagerImpl;
using graph::MeshModel;
using graph::Model;
using graph::PublicFunc;
using graph::Scene;
using graph::Singleton;
using qxmesh::Matrix4;
using qxmesh::Vector3;

namespace {

// Vector equality compares the shared_ptrs by address, so EXPECT_EQ on Models checks that the
// exact model objects are present and in order.
typedef std::vector<std::shared_ptr<Model>> Models;

// Compares cell by cell with a 1e-5 tolerance, because a placement rebuilt from other operations
// can differ in the last bits; on failure the label names the model and the cell.
void expectSameMatrix(const Matrix4& expected, const Matrix4& actual, const std::string& what) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(expected[r][c], actual[r][c], 1e-5f)
                << what << " [" << r << "][" << c << "]";
        }
    }
}

class EditManagerGroupTest : public graph::test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The scene pointer is fetched again on every SetUp, which matters because the
        // table-driven test calls SetUp once per case.
        scene = Singleton<Scene>::instance();
    }

    // Each box is 5 mm wide starting at x, so models added 10 apart never touch; for example
    // add("b", 10) spans x 10 to 15.
    std::shared_ptr<Model> add(const std::string& name, float x,
                               graph::ExtruderType extruder = graph::ET_RIGHT) {
        auto model = graph::test::makeBoxModel(Vector3(x, 0, 0), Vector3(x + 5, 5, 5), name);
        model->setExtruder(extruder);
        scene->addModel(model);
        return model;
    }
    void pick(const Models& models) { graph::test::pickModels(models); }
    // Reads the same command history that edit.undo and edit.redo walk, so it shows whether an
    // edit recorded a step.
    bool canUndo() { return Singleton<graph::CommandManager>::instance()->canUndo(); }

    // One EditManagerImpl per test; the table-driven test reuses it across its cases.
    EditManagerImpl edit;
    Scene* scene = nullptr;
};

// --- Binding -------------------------------------------------------------------

TEST_F(EditManagerGroupTest, GroupsAreNamedAfterTheirFirstModel) {
    auto a = add("part.stl", 0);
    auto b = add("other.stl", 10);
    auto c = add("part.stl", 20);
    auto d = add("x", 30);
    // A group takes its first model's name with "-bind" before the extension; a second group from
    // the same base name gets the next sequence, shown as "-1".
    ASSERT_TRUE(edit.bindModels({a, b}));
    ASSERT_TRUE(edit.bindModels({c, d}));
    const Models models = scene->getModels();
    ASSERT_EQ(2u, models.size());
    EXPECT_EQ("part-bind.stl", models[0]->fullName());
    EXPECT_EQ("part-bind-1.stl", models[1]->fullName());

    // With no extension, "-bind" goes at the end of the name; "x" is a fresh base name, so it gets
    // no sequence suffix.
    auto e = add("x", 40);
    auto f = add("x", 50);
    ASSERT_TRUE(edit.bindModels({e, f}));
    EXPECT_EQ("x-bind", scene->getModels().back()->fullName()) << "no extension: appended";
}

TEST_F(EditManagerGroupTest, BindingAGroupWithAFurtherModelAndItsUndo) {
    auto a = add("a.stl", 0);
    auto b = add("b.stl", 10);
    auto c = add("c.stl", 20);
    ASSERT_TRUE(edit.bindModels({a, b}));
    // The new group is appended at the end of the scene.
    const auto old = scene->getModels().back();
    // Binding a group with a further model flattens it: the new group holds a, b and c directly,
    // not the old group.
    ASSERT_TRUE(edit.bindModels({old, c}));
    ASSERT_EQ(1u, scene->getModels().size());
    const auto group = PublicFunc::modelToBindModel(scene->getModels().front());
    ASSERT_TRUE(group);
    EXPECT_EQ((Models{a, b, c}), group->models());

    // The first undo brings back the old group object with its own members.
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ((Models{old, c}), scene->getModels());
    EXPECT_EQ((Models{a, b}), PublicFunc::modelToBindModel(old)->models());
    ASSERT_TRUE(edit.undo());
    // The second undo puts a and b back after c, at the end of the scene rather than at their
    // first places.
    EXPECT_EQ((Models{c, a, b}), scene->getModels());
    ASSERT_TRUE(edit.redo());
    ASSERT_TRUE(edit.redo());
    // Redoing both steps restores the very group object made by the second bind.
    EXPECT_EQ(Models{group}, scene->getModels());
}

// The group is left only when both members are left; any right or none member makes it right, and
// binding writes that value to each member as well.
TEST_F(EditManagerGroupTest, TheGroupsExtruderAndUndoGivesEachMemberItsOwn) {
    const struct {
        const char* name;
        graph::ExtruderType first, second, group;
    } cases[] = {
        {"two left", graph::ET_LEFT, graph::ET_LEFT, graph::ET_LEFT},
        {"left and right", graph::ET_LEFT, graph::ET_RIGHT, graph::ET_RIGHT},
        {"right and left", graph::ET_RIGHT, graph::ET_LEFT, graph::ET_RIGHT},
        {"none counts as right", graph::ET_LEFT, graph::ET_NONE, graph::ET_RIGHT},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh document so earlier groups and history do not leak in.
        SetUp();
        auto a = add("a.stl", 0, c.first);
        auto b = add("b.stl", 10, c.second);
        ASSERT_TRUE(edit.bindModels({a, b})) << c.name;
        const auto group = scene->getModels().front();
        EXPECT_EQ(c.group, group->extruder()) << c.name;
        EXPECT_EQ(c.group, group->initExtruder()) << c.name;
        EXPECT_EQ(c.group, a->extruder()) << c.name;
        EXPECT_EQ(c.group, b->extruder()) << c.name;
        ASSERT_TRUE(edit.undo()) << c.name;
        EXPECT_EQ(c.first, a->extruder()) << c.name;
        EXPECT_EQ(c.second, b->extruder()) << c.name;
    }
}

TEST_F(EditManagerGroupTest, UnbindingTakesOnlyGroupsApart) {
    auto a = add("a.stl", 0, graph::ET_LEFT);
    auto b = add("b.stl", 10, graph::ET_LEFT);
    auto c = add("c.stl", 20);
    auto d = add("d.stl", 30);
    ASSERT_TRUE(edit.bindModels({a, b}));
    const auto group = scene->getModels().back();
    pick({group, c});
    EXPECT_TRUE(edit.hasBindModelPicked());

    // The non-groups c and d are left in place; only the group is dissolved, and its members are
    // appended after them.
    ASSERT_TRUE(edit.unbindModels({c, group, d}));
    EXPECT_EQ((Models{c, d, a, b}), scene->getModels());
    EXPECT_EQ(graph::ET_LEFT, a->extruder()) << "members keep the group's extruder";
    // Once the group is gone, nothing picked counts as a group.
    EXPECT_FALSE(edit.hasBindModelPicked());

    ASSERT_TRUE(edit.undo());
    // Undo puts the group back at the end with its original members.
    EXPECT_EQ((Models{c, d, group}), scene->getModels());
    EXPECT_EQ((Models{a, b}), PublicFunc::modelToBindModel(group)->models());

    // Nothing to bind or unbind: refused, nothing recorded.
    ASSERT_TRUE(edit.undo());
    // Undoing the bind empties the history, so any step recorded by the refused calls below would
    // show up.
    EXPECT_FALSE(canUndo());
    // A single model, an empty list, or a list with no group is refused.
    EXPECT_FALSE(edit.bindModels({a}));
    EXPECT_FALSE(edit.bindModels({}));
    EXPECT_FALSE(edit.unbindModels({a, b}));
    EXPECT_FALSE(edit.unbindModels({}));
    EXPECT_FALSE(canUndo());
}

// --- Unify and rename ---------------------------------------------------------------

TEST_F(EditManagerGroupTest, UnifyGivesTheOthersTheFirstModelsPlacement) {
    auto first = add("left.stl", 0);
    auto second = add("right.stl", 10);
    auto third = add("third.stl", 20);
    // The third model gets an initial matrix with an x offset of 40, so the test shows unify folds
    // that into the transform and resets the initial matrix to identity.
    Matrix4 init = Matrix4::identity;
    init[0][3] = 40;
    third->setInitMatrix(init);
    second->translate(Vector3(0, 3, 0), true);
    first->translate(Vector3(12, -4, 2), true);
    // The first model gets a 0.8 rad turn about the normalised (0,1,1) axis through (3,3,3), then
    // a mirroring scale of (-1,2,1), so the copied placement is far from trivial.
    first->rotate(Vector3(0, 1, 1).normalisedCopy(), 0.8f, Vector3(3, 3, 3));
    first->scale(Vector3(-1, 2, 1), Vector3(0, 0, 0));
    const Matrix4 reference = first->fullTransformedMatrix();
    const Matrix4 secondBefore = second->fullTransformedMatrix();
    const Matrix4 thirdBefore = third->fullTransformedMatrix();

    pick({first, second, third});
    edit.unifyPickedModels();
    expectSameMatrix(reference, first->fullTransformedMatrix(), "first");
    expectSameMatrix(reference, second->fullTransformedMatrix(), "second");
    expectSameMatrix(reference, third->fullTransformedMatrix(), "third");
    EXPECT_EQ(Matrix4::identity, third->initMatrix());

    // One undo restores both other models and the third's initial matrix.
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(secondBefore, second->fullTransformedMatrix());
    EXPECT_EQ(thirdBefore, third->fullTransformedMatrix());
    EXPECT_EQ(init, third->initMatrix());

    // Picking a single model records no step.
    pick({first});
    edit.unifyPickedModels();
    EXPECT_FALSE(canUndo()) << "one model: nothing to unify";
}

TEST_F(EditManagerGroupTest, RenameShowsTheNewNameAndUndoTheOld) {
    auto model = add("a.stl", 0);
    // Sequence 2 is shown as "-2" before the extension.
    model->setSequence(2);
    ASSERT_EQ("a-2.stl", model->fullName());
    // As a save leaves the project: nothing modified.
    model->clearDirtyFlag();
    scene->setDirty(false);
    // The name holds a UTF-8 é, and the test expects the same UTF-8 bytes back from fullName.
    edit.setModelName(model, QString::fromUtf8("b\xc3\xa9.stl"));
    EXPECT_EQ("b\xc3\xa9.stl", model->fullName());
    EXPECT_TRUE(scene->isDirty()) << "the name is saved with the project";
    // The new name is known: the next model of that name is numbered after it.
    EXPECT_EQ(1, Singleton<graph::DataCache>::instance()->getModelNameSequence("b\xc3\xa9.stl"));
    // Flags are cleared again so that only the undo can set them.
    model->clearDirtyFlag();
    scene->setDirty(false);
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ("a-2.stl", model->fullName());
    EXPECT_TRUE(scene->isDirty()) << "an undone rename modifies the project too";
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ("b\xc3\xa9.stl", model->fullName());

    // A null model records nothing, so the following undo reverts the redone rename, back to
    // "a-2.stl".
    edit.setModelName(nullptr, "c.stl");
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ("a-2.stl", model->fullName()) << "an empty pointer records no step";
}

// --- Split ------------------------------------------------------------------------

// Three separate 2 mm cubes along x in one mesh.
std::shared_ptr<MeshModel> threeCubes(const std::string& name) {
    std::vector<std::pair<Vector3, Vector3>> boxes;
    for (int i = 0; i < 3; ++i) {
        // Cubes start at x 0, 5 and 10 and are 2 wide, leaving 3 mm gaps, so the mesh has three
        // separate shells; cube i is centred at (5i+1, 1, 1).
        boxes.emplace_back(Vector3(i * 5.0f, 0, 0), Vector3(i * 5.0f + 2, 2, 2));
    }
    const auto mesh = graph::test::makeBoxesMesh(boxes);
    // The model is not added to the scene; each test decides where it goes.
    auto model = std::make_shared<MeshModel>(mesh);
    model->setName(name);
    return model;
}

struct ProgressLog {
    std::vector<int> values;
    // Static, so it converts to a plain function pointer; the user pointer passed with it is the
    // log.
    static void record(int percent, void* user) {
        static_cast<ProgressLog*>(user)->values.push_back(percent);
    }
};

// The split as the application runs it: on the task thread under a lease.
int splitOnWorker(EditManagerImpl& edit, Models& results, Models& sources, ProgressLog* log) {
    int result = -1;
    // The lambda captures by reference; joining before the return keeps edit, results, sources and
    // log alive while the split runs.
    std::thread worker([&] {
        graph::DocumentLease lease;
        // Without a log, both the callback and its user pointer are null.
        result = edit.splitModels(results, sources, log ? &ProgressLog::record : nullptr, log);
    });
    worker.join();
    return result;
}

TEST_F(EditManagerGroupTest, SplitMakesAModelOfEachShellInPlace) {
    auto cubes = threeCubes("cubes.stl");
    cubes->setExtruder(graph::ET_LEFT);
    cubes->translate(Vector3(10, 20, 0), true);
    // Translated, then turned 0.5 rad about z, so the placement that the parts must copy is not
    // the identity.
    cubes->rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
    scene->addModel(cubes);
    const Matrix4 placement = cubes->fullTransformedMatrix();

    Models results;
    Models sources{cubes};
    // 0 means success; cubes stays in sources because it was split.
    ASSERT_EQ(0, splitOnWorker(edit, results, sources, nullptr));
    EXPECT_EQ(Models{cubes}, sources);
    ASSERT_EQ(3u, results.size());
    // Nothing entered the document yet: that is the replacement's step, on
    // the GUI thread, which also numbers the parts.
    EXPECT_EQ(Models{cubes}, scene->getModels());
    ASSERT_TRUE(edit.replaceModel(results, sources));
    EXPECT_EQ(results, scene->getModels());
    // All parts share the name "cubes-split.stl" and take sequences 0, 1 and 2; sequence 0 shows
    // no suffix.
    const char* shown[] = {"cubes-split.stl", "cubes-split-1.stl", "cubes-split-2.stl"};
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& part = results[i];
        EXPECT_EQ("cubes-split.stl", part->name());
        EXPECT_EQ(static_cast<int>(i), part->sequence());
        EXPECT_EQ(shown[i], part->fullName());
        EXPECT_EQ(graph::ET_LEFT, part->extruder());
        // Each part keeps the source's whole matrix, so its vertices stay in the source's local
        // coordinates.
        EXPECT_EQ(placement, part->fullTransformedMatrix());
        // Each shell stands where it stood: its box centre is the source's
        // cube i, taken through the source's placement.
        const Vector3 centre = placement * Vector3(i * 5.0f + 1, 1, 1);
        const Vector3 got = part->aabb().getCenter();
        EXPECT_NEAR(centre.x, got.x, 1e-3f);
        EXPECT_NEAR(centre.y, got.y, 1e-3f);
        EXPECT_NEAR(centre.z, got.z, 1e-3f);
    }
    // One undo replaces all three parts with the source.
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(Models{cubes}, scene->getModels());
}

TEST_F(EditManagerGroupTest, SplitOfSolidsGroupsAndNothing) {
    auto solid =
        std::make_shared<MeshModel>(graph::test::makeBoxMesh(Vector3(0, 0, 0), Vector3(3, 3, 3)));
    solid->setName("solid.stl");
    Models results;
    Models sources{solid};
    // A mesh with one shell still returns 0, but it yields no parts and is removed from sources,
    // so sources ends up listing only the models that were split.
    EXPECT_EQ(0, splitOnWorker(edit, results, sources, nullptr));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(sources.empty());

    // A group or a contour model has no shells of its own: it is skipped,
    // and the meshes around it are still split.
    auto group = PublicFunc::bindModels({threeCubes("g.stl"), threeCubes("h.stl")});
    auto contour = std::make_shared<graph::SlcModel>();
    auto cubes = threeCubes("cubes.stl");
    sources = {group, contour, cubes};
    EXPECT_EQ(0, splitOnWorker(edit, results, sources, nullptr));
    // The group and the contour model are dropped from sources; only the cubes' three parts are
    // produced.
    EXPECT_EQ(Models{cubes}, sources);
    EXPECT_EQ(3u, results.size());

    Models none;
    // An empty source list returns 1.
    EXPECT_EQ(1, splitOnWorker(edit, results, none, nullptr));
}

TEST_F(EditManagerGroupTest, EachModelOwnsAThirdOfTheProgress) {
    Models results;
    // Three sources of three cubes each give nine parts.
    Models sources{threeCubes("a.stl"), threeCubes("b.stl"), threeCubes("c.stl")};
    ProgressLog log;
    ASSERT_EQ(0, splitOnWorker(edit, results, sources, &log));
    EXPECT_EQ(9u, results.size());
    ASSERT_FALSE(log.values.empty());
    EXPECT_TRUE(std::is_sorted(log.values.begin(), log.values.end()));
    // Progress never falls and ends at 99; model k ends its share at 33 × (k+1), that is 33, 66
    // and 99.
    EXPECT_EQ(99, log.values.back());
    for (int end : {33, 66, 99}) {
        EXPECT_NE(log.values.end(), std::find(log.values.begin(), log.values.end(), end)) << end;
    }
}

} // namespace
