// Supports in the document: the conversions to and from the support
// generator, automatic generation (its first half on a worker, as the task
// thread runs it), the support commands with the data cache's phase lists,
// and the folding of a support-editing phase into one model-editing step.
#include "support/SceneGl.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/DataCache.h"
#include "graph/src/EditCommand.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/SlcModel.h"
#include "support/src/ModelInfo.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <thread>

using graph::DataCache;
using graph::EditManagerImpl;
using graph::Model;
using graph::Singleton;
using graph::Support;
using qxmesh::Vector3;

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;
typedef std::vector<std::shared_ptr<Support>> Supports;

// Builds a slice-data model of four 0.5-thick layers. Each layer is one closed 10 x 6 rectangle
// whose fifth point repeats the first. The conversion test uses it to show that slice models go to
// the generator's slice list and not its mesh list.
std::shared_ptr<graph::SlcModel> contourModel() {
    auto data = std::make_shared<qxmesh::slc_data_t>();
    data->layerThickness = 0.5f;
    data->layers.assign(4, {{{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}});
    auto model = std::make_shared<graph::SlcModel>();
    model->setData(std::make_shared<graph::RenderSlcData>(data));
    return model;
}

// A generator result with two points, top then bottom. Its one mesh is a box reaching 1 beyond
// bottom.x/bottom.y and top.x/top.y, from bottom.z to top.z, with an identity matrix. Children are
// appended by the caller to build a tree.
std::shared_ptr<support::SupportStructure> column(const Vector3& top, const Vector3& bottom) {
    auto s = std::make_shared<support::SupportStructure>();
    s->points = {top, bottom};
    s->meshes.emplace_back(graph::test::makeBoxMesh(Vector3(bottom.x - 1, bottom.y - 1, bottom.z),
                                                    Vector3(top.x + 1, top.y + 1, top.z)),
                           qxmesh::Matrix4::identity);
    return s;
}

class EditManagerSupportTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        SceneGlTest::SetUp();
        // The DataCache singleton holds the added and removed lists of the current support-editing
        // phase, and both the accepted and the editing support parameters.
        cache = Singleton<DataCache>::instance();
    }

    // The CommandManager singleton keeps one CommandStack per render mode, so each mode's undo
    // history can be checked on its own.
    graph::CommandStack& history(int mode) {
        return *Singleton<graph::CommandManager>::instance()->commandStack(mode);
    }
    // ASSERT_TRUE inside a helper only returns from the helper. A refused mode change still lets
    // the calling test go on, but the test is marked failed.
    void enterSupportEditing() {
        ASSERT_TRUE(m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true));
    }
    void leaveTo(graph::RenderMode mode) { m_manager.setRenderMode(mode, true); }
    // Sends the command through the CommandManager singleton, the same path the document's own
    // edits take, so it lands on the current mode's history.
    static void run(graph::Command* command) {
        Singleton<graph::CommandManager>::instance()->callCommand(command, true);
    }
    static float lowZ(const std::shared_ptr<Model>& model) { return model->aabb().min.z; }
    // getCachedSupport always fills both phase lists; added and removed each return one of them.
    Supports added() const {
        Supports a, r;
        cache->getCachedSupport(a, r);
        return a;
    }
    Supports removed() const {
        Supports a, r;
        cache->getCachedSupport(a, r);
        return r;
    }
    // A support of the model from its own list, owned by it.
    std::shared_ptr<Support> attached(const std::shared_ptr<Model>& model, const Vector3& min,
                                      const Vector3& max) {
        // The model's addSupport makes the support the model's own before editing starts, unlike
        // the generator's results, which stay unattached until addSupport.
        return addSupport(model, min, max);
    }

    // The first half of generation on a worker under a lease, as the task thread runs it.
    int generateOnWorker(Supports& out, const Models& models, const support::SupportParam& param,
                         qxmesh::ProgressCallback progress = nullptr, void* user = nullptr) {
        // Starts at -1 so a body that never ran is told apart from the 0 to 3 codes
        // generateSupport returns. The lambda captures by reference, which holds because join
        // returns only after the worker is done.
        int result = -1;
        std::thread worker([&] {
            // The lease lives for the whole generateSupport call, as it would on the task thread.
            graph::DocumentLease lease;
            result = edit.generateSupport(out, models, param, progress, user);
        });
        worker.join();
        return result;
    }

    EditManagerImpl edit;
    DataCache* cache = nullptr;
};

// --- Conversions --------------------------------------------------------------

TEST_F(EditManagerSupportTest, ModelsBecomeTheGeneratorsInputInItsOrder) {
    // The slice model comes first in the list on purpose, to show the conversion reorders the
    // caller's vector in place.
    auto s = contourModel();
    auto m1 = addBox(Vector3(0, 0, 2), Vector3(4, 4, 6));
    auto m2 = addBox(Vector3(10, 0, 0), Vector3(14, 4, 4));
    Models list{s, m1, m2};
    support::ModelInfo info;
    // The conversion puts meshes first in their given order and slice models last. info.box spans
    // all of them: min z is 0 from m2's bottom, max x is 14 from m2's right side.
    EditManagerImpl::convertModelToModelInfo(list, info, 0.0f);
    EXPECT_EQ((Models{m1, m2, s}), list);
    ASSERT_EQ(2u, info.meshes.size());
    EXPECT_EQ(m1->mesh(), info.meshes[0].mesh);
    EXPECT_EQ(m2->mesh(), info.meshes[1].mesh);
    ASSERT_EQ(1u, info.slcs.size());
    EXPECT_EQ(s->data()->data(), info.slcs[0].slc);
    EXPECT_EQ(0.0f, info.box.min.z);
    EXPECT_EQ(14.0f, info.box.max.x);

    // A lift of 5 shows the model standing at 2 three higher, box and matrix.
    Models one{m1};
    support::ModelInfo lifted;
    // m1 stands at z 2..6. With a lift of 5 its bottom goes to 5, a shift of 3, so the box becomes
    // 5..9 and the matrix maps the old bottom point (0,0,2) to z 5.
    EditManagerImpl::convertModelToModelInfo(one, lifted, 5.0f);
    ASSERT_EQ(1u, lifted.meshes.size());
    EXPECT_FLOAT_EQ(5.0f, lifted.meshes[0].box.min.z);
    EXPECT_FLOAT_EQ(9.0f, lifted.meshes[0].box.max.z);
    EXPECT_FLOAT_EQ(5.0f, (lifted.meshes[0].matrix * Vector3(0, 0, 2)).z);
    EXPECT_FLOAT_EQ(2.0f, lowZ(m1)) << "the model itself does not move";
    // 0.001 or less lifts nothing.
    support::ModelInfo flat;
    // A lift of 0.001 leaves the box where it was, at 2.
    EditManagerImpl::convertModelToModelInfo(one, flat, 0.001f);
    EXPECT_FLOAT_EQ(2.0f, flat.meshes[0].box.min.z);
}

TEST_F(EditManagerSupportTest, ParametersAndTreesConvertToSceneSupports) {
    support::SupportParam param;
    param.type = support::ST_LINE;
    param.useBall = false;
    param.ballSize = 1.2f;
    // With useBall off the optional size is -1. With it on, the optional size is ballSize, 1.2
    // here.
    EXPECT_EQ(-1.0f, EditManagerImpl::convertSupportParam(param).optionalSize);
    param.useBall = true;
    EXPECT_EQ(1.2f, EditManagerImpl::convertSupportParam(param).optionalSize);
    EXPECT_EQ(support::ST_LINE, EditManagerImpl::convertSupportParam(param).type);

    auto model = addBox(Vector3(0, 0, 10), Vector3(4, 4, 14));
    model->setExtruder(graph::ET_LEFT);
    // Builds a three-level tree: root 10 to 6, child 6 to 3 with a sideways step to x 3,
    // grandchild 3 to 0.
    auto root = column(Vector3(2, 2, 10), Vector3(2, 2, 6));
    auto child = column(Vector3(2, 2, 6), Vector3(3, 2, 3));
    child->children.push_back(column(Vector3(3, 2, 3), Vector3(3, 2, 0)));
    root->children.push_back(child);
    Supports out;
    EditManagerImpl::convertSupport(out, {{root}}, Models{model}, param);
    ASSERT_EQ(1u, out.size());
    // withDescendants flattens the one root into parent-before-child order, so index 1's parent is
    // index 0 and index 2's parent is index 1.
    const Supports tree = Support::withDescendants(out);
    ASSERT_EQ(3u, tree.size());
    EXPECT_EQ(nullptr, tree[0]->getParentSupport());
    EXPECT_EQ(tree[0], tree[1]->getParentSupport());
    EXPECT_EQ(tree[1], tree[2]->getParentSupport());
    for (const auto& s : tree) {
        EXPECT_EQ(model, s->getParentModel());
        // Every converted node takes the owning model's extruder, not just the root.
        EXPECT_EQ(graph::ET_LEFT, s->extruder());
    }
    EXPECT_TRUE(model->supports().empty()) << "converted, not attached";
}

TEST_F(EditManagerSupportTest, APointOnASupportMovesOntoItsCentrePath) {
    support::SupportStructure path;
    // Without a tip, the path's top is an open end, not a point on a model.
    path.hasTip = false; // the top found no model
    path.points = {Vector3(0, 0, 10), Vector3(2, 0, 8), Vector3(2, 0, 0)};
    auto s = std::make_shared<Support>(path, Support::Param());
    struct Case {
        float z;
        Vector3 expected;
    };
    // The query point's x and y (7,7) are ignored; only z picks the place on the path. At 8.5 the
    // point lies on the first segment from z 10 to z 8, three quarters along, so x = 0 + 0.75 * 2
    // = 1.5. At z 4 it lies on the vertical segment at x 2. Heights outside 0..10 clamp to the
    // ends.
    const Case cases[] = {
        {11.0f, Vector3(0, 0, 10)}, // above the top
        {9.5f, Vector3(0, 0, 10)},  // just under an open top
        {8.5f, Vector3(1.5f, 0, 8.5f)}, {4.0f, Vector3(2, 0, 4)},
        {-1.0f, Vector3(2, 0, 0)}, // below the bottom
    };
    for (const Case& c : cases) {
        const Vector3 got = EditManagerImpl::convertSupportPoint(s, Vector3(7, 7, c.z));
        EXPECT_NEAR(c.expected.x, got.x, 1e-4f) << c.z;
        EXPECT_NEAR(c.expected.y, got.y, 1e-4f) << c.z;
        EXPECT_NEAR(c.expected.z, got.z, 1e-4f) << c.z;
    }
    // With its top on a model the point just under the top is interpolated.
    path.hasTip = true;
    auto tipped = std::make_shared<Support>(path, Support::Param());
    // With a tip, 9.5 is a quarter along the first segment, giving x 0.5 rather than snapping to
    // the top.
    EXPECT_NEAR(0.5f, EditManagerImpl::convertSupportPoint(tipped, Vector3(0, 0, 9.5f)).x, 1e-4f);
}

// --- Generation ----------------------------------------------------------------

TEST_F(EditManagerSupportTest, GenerationOnlyInSupportEditingAndForModels) {
    auto model = addBox(Vector3(-5, -5, 10), Vector3(5, 5, 20));
    Supports out{std::make_shared<Support>()};
    // Outside support editing the call returns 1 and empties the caller's vector. The model is not
    // lifted: it stays at 10.
    EXPECT_EQ(1,
              edit.generateSupport(out, Models{model}, support::SupportParam(), nullptr, nullptr));
    EXPECT_TRUE(out.empty());
    EXPECT_FLOAT_EQ(10.0f, lowZ(model));
    enterSupportEditing();
    // Inside support editing, an empty model list also returns 1.
    EXPECT_EQ(1, edit.generateSupport(out, Models{}, support::SupportParam(), nullptr, nullptr));
    // Adding an empty list reports success but records no step on the support-editing history.
    EXPECT_TRUE(edit.addSupport(Supports{}));
    EXPECT_FALSE(history(graph::RM_SUPPORT_EDIT).canUndo());
}

TEST_F(EditManagerSupportTest, AGroupsSupportsBelongToItsMembers) {
    auto left = std::make_shared<graph::MeshModel>(
        graph::test::makeBoxMesh(Vector3(-20, -5, 10), Vector3(-10, 5, 20)));
    auto right = std::make_shared<graph::MeshModel>(
        graph::test::makeBoxMesh(Vector3(10, -5, 10), Vector3(20, 5, 20)));
    left->setExtruder(graph::ET_LEFT);
    right->setExtruder(graph::ET_RIGHT);
    // Generation is asked for the group as a whole, but each support must name the member under it
    // as its owner.
    auto group = graph::PublicFunc::bindModels({left, right});
    m_scene->addModel(group);
    enterSupportEditing();
    Supports out;
    ASSERT_EQ(0, generateOnWorker(out, Models{group}, support::SupportParam()));
    ASSERT_FALSE(out.empty());
    bool seen[2] = {false, false};
    for (const auto& s : out) {
        const auto owner = s->getParentModel();
        ASSERT_TRUE(owner == left || owner == right);
        EXPECT_EQ(owner->extruder(), s->extruder());
        // The bool index maps left to 0 and right to 1.
        seen[owner == right] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(EditManagerSupportTest, OnlyTheRequestedModelGetsSupportsTheOthersBlock) {
    auto floating = addBox(Vector3(-10, -10, 30), Vector3(10, 10, 40));
    auto below = addBox(Vector3(-10, -10, 0), Vector3(0, 10, 10)); // under half of it
    auto aside = addBox(Vector3(40, 40, 0), Vector3(50, 50, 10));
    enterSupportEditing();
    support::SupportParam param;
    // With touchPlateOnly set, posts may not stand on other models, so they have to go around the
    // box below.
    param.touchPlateOnly = true;
    Supports out;
    ASSERT_EQ(0, generateOnWorker(out, Models{floating}, param));
    ASSERT_FALSE(out.empty());
    // No post reaches more than 0.5 mm into the model below: along every
    // piece's axis, its radius keeps that far from the model's box.
    const qxmesh::AABB blocker = below->aabb();
    // A sample of a post's axis counts as inside when it lies within postSize/2 - 0.5 of the box
    // sideways and more than 0.5 below its top. For example, with postSize 2 the axis must keep
    // 0.5 outside the box, so the post's side enters it by at most 0.5.
    const float reach = param.postSize / 2 - 0.5f;
    for (const auto& s : Support::withDescendants(out)) {
        EXPECT_EQ(floating, s->getParentModel());
        const auto& points = s->points();
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            // Each segment is checked at 21 evenly spaced points, its two ends included.
            for (int i = 0; i <= 20; ++i) {
                const Vector3 p = points[k] + (points[k + 1] - points[k]) * (float(i) / 20);
                const bool inside = p.x < blocker.max.x + reach && p.x > blocker.min.x - reach &&
                                    p.y < blocker.max.y + reach && p.y > blocker.min.y - reach &&
                                    p.z < blocker.max.z - 0.5f;
                EXPECT_FALSE(inside) << "a support runs through the model below at (" << p.x << ", "
                                     << p.y << ", " << p.z << ")";
            }
        }
    }
    // Models that were not asked for get no supports, whether they block or not.
    EXPECT_TRUE(below->supports().empty());
    EXPECT_TRUE(aside->supports().empty());
}

TEST_F(EditManagerSupportTest, PillarsLiftTheModelsWithTheirSupportsAndUndoLowersThem) {
    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 10));
    auto other = addBox(Vector3(30, 30, 2), Vector3(40, 40, 6));
    // The old support is built under other, from z 0 to 2, before the phase starts.
    auto old = attached(other, Vector3(34, 34, 0), Vector3(36, 36, 2));
    enterSupportEditing();
    support::SupportParam param;
    param.type = support::ST_PILLAR;
    param.liftHeight = 5.0f;
    param.postSize = 1.5f;
    Supports out;
    ASSERT_EQ(0, generateOnWorker(out, Models{model}, param));
    ASSERT_FALSE(out.empty());
    ASSERT_TRUE(edit.addSupport(out));
    // Pillar generation lifts every model, not only the one asked for. Each model gets its own
    // offset so its bottom ends at 5: model goes 0 to 5 (offset 5), other goes 2 to 5 (offset 3).
    EXPECT_FLOAT_EQ(5.0f, lowZ(model));
    EXPECT_FLOAT_EQ(5.0f, lowZ(other));
    // The old support moves by its model's offset of 3, so its bottom goes from 0 to 3.
    EXPECT_FLOAT_EQ(3.0f, old->getAABB().min.z) << "an old support moves with its model";
    EXPECT_EQ(out, model->supports());
    // The parameters used for generation are stored as the editing ones.
    EXPECT_EQ(5.0f, cache->editSupportParam().liftHeight);
    EXPECT_EQ(out, added());
    // One undo takes back both the supports and the lift of every model.
    ASSERT_TRUE(edit.undo());
    EXPECT_FLOAT_EQ(0.0f, lowZ(model));
    EXPECT_FLOAT_EQ(2.0f, lowZ(other));
    EXPECT_FLOAT_EQ(0.0f, old->getAABB().min.z);
    EXPECT_TRUE(model->supports().empty());
    EXPECT_TRUE(added().empty());
}

TEST_F(EditManagerSupportTest, FailuresOfTheGeneratorAreReportedByCode) {
    auto model = addBox(Vector3(-5, -5, 10), Vector3(5, 5, 20));
    enterSupportEditing();
    struct Case {
        // Each thrower is called from the progress callback, so the exception rises from inside
        // generateSupport. The code and the start of the printed text show how it was caught.
        std::function<void()> thrower;
        int code;
        const char* printed;
    };
    // bad_alloc gives 2. Any other std::exception gives 3: runtime_error prints as Runtime Error
    // with its message, while other std::exceptions print as Unknown Error with their message. A
    // non-std throw gives 1 and a fixed text.
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, 2, "Bad Alloc: "},
        {[] { throw std::runtime_error("disk"); }, 3, "Runtime Error: disk"},
        {[] { throw std::logic_error("odd"); }, 3, "Unknown Error: odd"},
        {[] { throw 7; }, 1, "Unknown Error!"},
    };
    const support::SupportParam before = cache->editSupportParam();
    for (const Case& c : cases) {
        support::SupportParam param;
        param.postSize = 7.0f;
        Supports out;
        int result = -1;
        // printed runs the lambda and returns what was printed during it, so the error text can be
        // checked.
        const std::string text = graph::test::printed([&] {
            result = edit.generateSupport(
                out, Models{model}, param,
                [](int, void* user) { (*static_cast<const std::function<void()>*>(user))(); },
                const_cast<std::function<void()>*>(&c.thrower));
        });
        EXPECT_EQ(c.code, result) << c.printed;
        EXPECT_EQ(0u, text.find(c.printed)) << text;
        // A failed run does not store its parameters: postSize 7 never reaches the editing
        // parameters.
        EXPECT_EQ(before.postSize, cache->editSupportParam().postSize);
    }
}

TEST_F(EditManagerSupportTest, ProgressReachesTheEndOnTheWorker) {
    addBox(Vector3(-5, -5, 10), Vector3(5, 5, 20));
    enterSupportEditing();
    struct Log {
        std::vector<int> values;
        std::thread::id thread;
    } log;
    Supports out;
    ASSERT_EQ(0, generateOnWorker(
                     out, m_scene->getModels(), support::SupportParam(),
                     [](int percent, void* user) {
                         auto* l = static_cast<Log*>(user);
                         l->values.push_back(percent);
                         l->thread = std::this_thread::get_id();
                     },
                     &log));
    ASSERT_FALSE(log.values.empty());
    EXPECT_EQ(100, log.values.back());
    // The last call reports 100, and it comes from the worker thread, not the test's thread.
    EXPECT_NE(std::this_thread::get_id(), log.thread);
    // Generation only returns the supports; attaching them is addSupport's job.
    EXPECT_TRUE(m_scene->getModels().front()->supports().empty()) << "not attached yet";
    ASSERT_TRUE(edit.addSupport(out));
    EXPECT_EQ(out, m_scene->getModels().front()->supports());
}

// --- Commands ---------------------------------------------------------------------

TEST_F(EditManagerSupportTest, AddWithLiftMovesEachModelByItsOwnOffset) {
    auto low = addBox(Vector3(-10, -10, 0), Vector3(0, 0, 5));
    auto high = addBox(Vector3(10, 10, 2), Vector3(20, 20, 5));
    enterSupportEditing();
    support::SupportParam param;
    param.liftHeight = 5.0f;
    // The lift height is read from the cache's editing parameters when the command runs, not given
    // to the command.
    cache->setEditSupportParam(param);
    auto fresh = graph::test::makeSupport(Vector3(-6, -6, 0), Vector3(-4, -4, 5));
    fresh->setParentModel(low, false);
    // Steps: do, undo, redo.
    struct Step {
        // A pointer to undo or redo, so one loop checks both directions against the expected
        // heights and list sizes.
        bool (EditManagerImpl::*call)();
        float lowZ, highZ;
        size_t added;
    };
    // The true argument asks for the lift. low goes 0 to 5 (offset 5) and high goes 2 to 5 (offset
    // 3), so both end at 5.
    run(new graph::SupportAddCommand(Supports{fresh}, true));
    EXPECT_FLOAT_EQ(5.0f, lowZ(low));
    EXPECT_FLOAT_EQ(5.0f, lowZ(high));
    EXPECT_EQ(Supports{fresh}, added());
    // Undo puts each model back by its own offset (low to 0, high to 2) and empties the added list
    // and the model's list. Redo brings both models back to 5.
    const Step steps[] = {{&EditManagerImpl::undo, 0.0f, 2.0f, 0u},
                          {&EditManagerImpl::redo, 5.0f, 5.0f, 1u}};
    for (const Step& s : steps) {
        ASSERT_TRUE((edit.*s.call)());
        EXPECT_FLOAT_EQ(s.lowZ, lowZ(low));
        EXPECT_FLOAT_EQ(s.highZ, lowZ(high));
        EXPECT_EQ(s.added, added().size());
        EXPECT_EQ(s.added, low->supports().size());
    }
    // A lift of 0.001 moves nothing.
    param.liftHeight = 0.001f;
    cache->setEditSupportParam(param);
    // Even an empty support list with lift 0.001 leaves low at 5.
    run(new graph::SupportAddCommand(Supports{}, true));
    EXPECT_FLOAT_EQ(5.0f, lowZ(low));
}

TEST_F(EditManagerSupportTest, LiftOffsetsStayWithTheirModels) {
    auto a = addBox(Vector3(-10, -10, 0), Vector3(0, 0, 5));
    auto b = addBox(Vector3(10, 10, 1), Vector3(20, 20, 5));
    support::SupportParam param;
    param.liftHeight = 3.0f;
    cache->setEditSupportParam(param);
    // The command is made while a and b are in the scene.
    graph::SupportAddCommand command(Supports{}, true);
    // The scene changes between the command's making and its run: a leaves,
    // c comes in front.
    m_scene->removeModel(a);
    auto c = addBox(Vector3(30, 30, 4), Vector3(40, 40, 6));
    // Only b moves, from 1 up to 3. a has left the scene, and c, added after the command was made,
    // keeps its 4.
    command.start();
    EXPECT_FLOAT_EQ(0.0f, lowZ(a));
    EXPECT_FLOAT_EQ(3.0f, lowZ(b));
    EXPECT_FLOAT_EQ(4.0f, lowZ(c));
    // cancel takes b back down by its own offset, to 1, and leaves c as it was.
    command.cancel();
    EXPECT_FLOAT_EQ(1.0f, lowZ(b));
    EXPECT_FLOAT_EQ(4.0f, lowZ(c));
}

TEST_F(EditManagerSupportTest, RemovalsKeepThePhaseListsAndTheirParameters) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 20));
    auto old = attached(model, Vector3(-1, -1, 0), Vector3(1, 1, 10));
    auto branch = graph::test::makeSupport(Vector3(4, 4, 0), Vector3(5, 5, 10));
    branch->setParentModel(model, false);
    // branch is linked both ways, as the child of old and with old as its parent.
    branch->setParentSupport(old);
    old->addChild(branch);
    support::SupportParam editing;
    editing.postSize = 1.25f;
    // The accepted parameters are set before entering, so they are in force when the phase starts.
    cache->setSupportParam(editing);
    enterSupportEditing();

    // A snapshot support: removed, undone, redone.
    run(new graph::SupportRemoveCommand(Supports{branch}));
    EXPECT_TRUE(old->children().empty()) << "a branch leaves through its parent";
    EXPECT_EQ(Supports{old}, model->supports());
    EXPECT_EQ(Supports{branch}, removed());
    support::SupportParam later = editing;
    later.postSize = 3.0f;
    // A later parameter change, to show undo restores the parameters in force when the removal
    // ran, not the latest ones.
    cache->setEditSupportParam(later);
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(Supports{branch}, old->children());
    EXPECT_TRUE(removed().empty());
    // Undo brings back 1.25, the value in force when the removal ran, not the later 3.0.
    EXPECT_EQ(1.25f, cache->editSupportParam().postSize) << "the removal's parameters are back";
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(Supports{branch}, removed());

    // Clearing a model's supports, over a model without any as well.
    auto bare = addBox(Vector3(30, 30, 0), Vector3(40, 40, 5));
    run(new graph::ModelSupportClearCommand(Models{model, bare}));
    EXPECT_TRUE(model->supports().empty());
    // The new removal follows the earlier one in the removed list: branch, then old. bare adds
    // nothing to the list.
    EXPECT_EQ((Supports{branch, old}), removed());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(Supports{old}, model->supports());
    EXPECT_TRUE(bare->supports().empty());
    // Undoing the clear restores only what the clear removed; branch stays in the removed list
    // from its own earlier removal.
    EXPECT_EQ(Supports{branch}, removed());
}

TEST_F(EditManagerSupportTest, ExtruderOfSupportsIsUndoneToTheirOwnValue) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 20));
    auto follows = attached(model, Vector3(-1, -1, 0), Vector3(1, 1, 10));
    // The child starts with its own ET_RIGHT.
    auto child = graph::test::makeSupport(Vector3(4, 4, 0), Vector3(5, 5, 10), graph::ET_RIGHT);
    follows->addChild(child);
    // The extruder given for the parent is also applied to its child.
    run(new graph::SupportExtruderCommand(Supports{follows}, graph::ET_LEFT));
    EXPECT_EQ(graph::ET_LEFT, follows->extruder());
    EXPECT_EQ(graph::ET_LEFT, child->extruder());
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(graph::ET_NONE, follows->extruder()) << "follows its model again";
    // Undo gives the child ET_NONE, the value its parent had before, not its own earlier ET_RIGHT.
    EXPECT_EQ(graph::ET_NONE, child->extruder()) << "the parent's former value";
    ASSERT_TRUE(edit.redo());
    EXPECT_EQ(graph::ET_LEFT, child->extruder());
}

// --- Phases -----------------------------------------------------------------------

TEST_F(EditManagerSupportTest, APhaseBecomesOneModelEditingStepWhenItChangedSomething) {
    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 10));
    // Model-editing steps made by folding a phase are counted on this stack.
    graph::CommandStack& models = history(graph::RM_MODEL_EDIT);

    // Nothing changed: nothing recorded.
    enterSupportEditing();
    leaveTo(graph::RM_MODEL_EDIT);
    EXPECT_EQ(0u, models.undoCount());

    // Only lifted: a support came and went, the model stays 4 up.
    enterSupportEditing();
    support::SupportParam param;
    param.liftHeight = 4.0f;
    cache->setEditSupportParam(param);
    auto fresh = graph::test::makeSupport(Vector3(-1, -1, 0), Vector3(1, 1, 4));
    fresh->setParentModel(model, false);
    run(new graph::SupportAddCommand(Supports{fresh}, true));
    // Add then remove leave both phase lists empty, but the model stays lifted by 4, and that lift
    // is a change.
    run(new graph::SupportRemoveCommand(Supports{fresh}));
    ASSERT_TRUE(added().empty());
    leaveTo(graph::RM_MODEL_EDIT);
    // Leaving folds the phase into a single model-editing step and empties the support-editing
    // history.
    EXPECT_EQ(1u, models.undoCount());
    EXPECT_FALSE(history(graph::RM_SUPPORT_EDIT).canUndo());
    EXPECT_FLOAT_EQ(4.0f, lowZ(model));
    ASSERT_TRUE(edit.undo());
    EXPECT_FLOAT_EQ(0.0f, lowZ(model));
    ASSERT_TRUE(edit.redo());
    EXPECT_FLOAT_EQ(4.0f, lowZ(model));
}

TEST_F(EditManagerSupportTest, APhaseLeftForThePreviewOrTowersCanStillBeUndone) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 20));
    // The phase is left for the G-code preview or the prime-tower editor first, and only then for
    // model editing.
    for (const graph::RenderMode next : {graph::RM_GCODE_PREVIEW, graph::RM_PRIME_TOWER_EDIT}) {
        SCOPED_TRACE(next);
        enterSupportEditing();
        support::SupportParam param;
        param.postSize = 2.75f;
        auto fresh = graph::test::makeSupport(Vector3(-1, -1, 0), Vector3(1, 1, 10));
        fresh->setParentModel(model, false);
        cache->setEditSupportParam(param);
        // false asks for no lift, so only the support is added.
        run(new graph::SupportAddCommand(Supports{fresh}, false));
        leaveTo(next);
        // Leaving for these modes already takes the editing parameters as the accepted ones:
        // postSize 2.75.
        EXPECT_EQ(2.75f, cache->supportParam().postSize);
        leaveTo(graph::RM_MODEL_EDIT);
        EXPECT_TRUE(model->isHighlightEnabled());
        EXPECT_EQ(Supports{fresh}, model->supports());
        ASSERT_TRUE(edit.undo());
        EXPECT_TRUE(model->supports().empty());
        ASSERT_TRUE(edit.redo());
        EXPECT_EQ(Supports{fresh}, model->supports());
        // Both are cleared so the next pass through the loop starts from a model without supports
        // and with empty histories.
        model->clearSupport();
        Singleton<graph::CommandManager>::instance()->clearAllCommand();
    }
}

TEST_F(EditManagerSupportTest, APhaseWithoutModelsCountsOnlyItsLists) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 20));
    enterSupportEditing();
    // The only model leaves during the phase, and its lists hold nothing, so leaving records no
    // step.
    m_scene->removeModel(model);
    leaveTo(graph::RM_MODEL_EDIT);
    EXPECT_EQ(0u, history(graph::RM_MODEL_EDIT).undoCount());
}

// Undo and redo of a phase hold supports and models in their commands only:
// clearing the scene and the histories leaves nothing behind (LeakSanitizer).
TEST_F(EditManagerSupportTest, APhaseUndoneAndRedoneLeavesNothingBehindAClearedScene) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 20));
    auto old = attached(model, Vector3(-1, -1, 0), Vector3(1, 1, 10));
    // weak_ptrs watch the objects without keeping them alive, so expiry shows that nothing else
    // still holds them.
    std::weak_ptr<Support> watched = old;
    std::weak_ptr<Model> watchedModel = model;
    enterSupportEditing();
    auto fresh = graph::test::makeSupport(Vector3(4, 4, 0), Vector3(5, 5, 10));
    fresh->setParentModel(model, false);
    // fresh is made a child of old, which is then removed, so the commands hold a tree that
    // crosses both lists.
    fresh->setParentSupport(old);
    run(new graph::SupportAddCommand(Supports{fresh}, false));
    run(new graph::SupportRemoveCommand(Supports{old}));
    leaveTo(graph::RM_MODEL_EDIT);
    ASSERT_TRUE(edit.undo());
    ASSERT_TRUE(edit.redo());
    // Two undo/redo rounds, so both the undo and the redo sides of the folded step have held the
    // objects.
    ASSERT_TRUE(edit.undo());
    ASSERT_TRUE(edit.redo());
    old.reset();
    fresh.reset();
    model.reset();
    m_scene->clearModel();
    Singleton<graph::CommandManager>::instance()->clearAllCommand();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(watchedModel.expired());
}

} // namespace
