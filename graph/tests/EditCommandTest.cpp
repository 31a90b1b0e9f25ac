#include "support/DocumentFixtures.h"

#include "graph/src/BindModel.h"
#include "graph/src/CommandManager.h"
#include "graph/src/CommandStack.h"
#include "graph/src/EditCommand.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/base/Maths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

using graph::CommandManager;
using graph::Model;
using graph::Scene;
using graph::Singleton;
using graph::Support;
using qxmesh::AABB;
using qxmesh::Vector3;

namespace {

typedef std::vector<std::shared_ptr<Model>> Models;

// Everything an edit of whole models may change, for one model.
struct ModelState {
    qxmesh::Matrix4 full;
    Vector3 translation;
    Vector3 scale;
    qxmesh::Matrix3 rotation;
    int extruder = 0;
    std::vector<qxmesh::Matrix4> supportMatrices;
    std::vector<int> supportExtruders;
};

// The document as the commands see it: the scene's list and each model's state.
struct DocumentState {
    std::vector<const Model*> scene;
    std::vector<ModelState> models;
};

DocumentState capture(const Models& models) {
    DocumentState state;
    // Which models are in the scene; a model that comes back comes back at
    // the end, which the tests of the single commands check.
    for (const auto& m : Singleton<Scene>::instance()->getModels()) {
        state.scene.push_back(m.get());
    }
    std::sort(state.scene.begin(), state.scene.end());
    for (const auto& m : models) {
        ModelState s;
        s.full = m->fullTransformedMatrix();
        s.translation = m->translation();
        s.scale = m->scaleFactor();
        s.rotation = m->rotation();
        s.extruder = m->extruder();
        for (const auto& support : m->allSupports()) {
            s.supportMatrices.push_back(support->matrix());
            s.supportExtruders.push_back(support->extruder());
        }
        state.models.push_back(s);
    }
    return state;
}

::testing::AssertionResult same(const DocumentState& a, const DocumentState& b) {
    constexpr float tol = 1e-4f;
    if (a.scene != b.scene) {
        return ::testing::AssertionFailure() << "scene lists differ";
    }
    auto matrixDiff = [&](const qxmesh::Matrix4& p, const qxmesh::Matrix4& q) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (std::fabs(p[r][c] - q[r][c]) > tol) {
                    return true;
                }
            }
        }
        return false;
    };
    for (size_t i = 0; i < a.models.size(); ++i) {
        const ModelState& p = a.models[i];
        const ModelState& q = b.models[i];
        const auto fail = [&](const char* what) {
            return ::testing::AssertionFailure() << "model " << i << ": " << what;
        };
        if (matrixDiff(p.full, q.full)) {
            return fail("placement");
        }
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(p.translation[k] - q.translation[k]) > tol) {
                return fail("translation");
            }
            if (std::fabs(p.scale[k] - q.scale[k]) > tol) {
                return fail("scale");
            }
            for (int j = 0; j < 3; ++j) {
                if (std::fabs(p.rotation[k][j] - q.rotation[k][j]) > tol) {
                    return fail("rotation");
                }
            }
        }
        if (p.extruder != q.extruder || p.supportExtruders != q.supportExtruders) {
            return fail("extruders");
        }
        if (p.supportMatrices.size() != q.supportMatrices.size()) {
            return fail("support count");
        }
        for (size_t k = 0; k < p.supportMatrices.size(); ++k) {
            if (matrixDiff(p.supportMatrices[k], q.supportMatrices[k])) {
                return fail("support placement");
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void expectNear(const Vector3& expected, const Vector3& actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-3f) << what;
}

std::shared_ptr<Support> attachSupport(const std::shared_ptr<Model>& model, const Vector3& min,
                                       const Vector3& max,
                                       graph::ExtruderType extruder = graph::ET_NONE) {
    auto support = graph::test::makeSupport(min, max, extruder);
    support->setParentModel(model, false);
    model->addSupport(support);
    return support;
}

class EditCommandTest : public ::testing::Test {
public:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        scene = Singleton<Scene>::instance();
        // A 10 x 20 x 5 block with a support reaching 3 mm below it, and a
        // taller block beside it on the left extruder.
        a = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(10, 20, 5), "a.stl");
        attachSupport(a, Vector3(2, 2, -3), Vector3(4, 4, 0));
        b = graph::test::makeBoxModel(Vector3(30, 0, 0), Vector3(40, 10, 10), "b.stl");
        b->setExtruder(graph::ET_LEFT);
        b->setInitExtruder(graph::ET_RIGHT);
        scene->addModel(a);
        scene->addModel(b);
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    CommandManager& commands() { return *Singleton<CommandManager>::instance(); }

    Scene* scene = nullptr;
    std::shared_ptr<graph::test::BoxModel> a;
    std::shared_ptr<graph::test::BoxModel> b;
};

TEST_F(EditCommandTest, EveryCommandIsUndoneAndRedoneExactly) {
    using Make = std::function<graph::Command*(EditCommandTest&)>;
    using Check = std::function<void(EditCommandTest&)>;
    struct Case {
        const char* name;
        Make make;
        Check afterStart;
    };
    auto c = std::make_shared<graph::test::BoxModel>(AABB(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    const Case cases[] = {
        {"add", [&](EditCommandTest&) { return new graph::AddCommand({c}); },
         [&](EditCommandTest& t) {
             ASSERT_EQ(3u, t.scene->getModels().size());
             EXPECT_EQ(c, t.scene->getModels().back());
         }},
        {"delete", [](EditCommandTest& t) { return new graph::DeleteCommand({t.a}); },
         [](EditCommandTest& t) {
             ASSERT_EQ(1u, t.scene->getModels().size());
             EXPECT_EQ(t.b, t.scene->getModels().front());
         }},
        {"duplicate", [&](EditCommandTest&) { return new graph::DuplicateCommand({c}); },
         [&](EditCommandTest& t) { EXPECT_EQ(c, t.scene->getModels().back()); }},
        {"move",
         [](EditCommandTest& t) { return new graph::MoveCommand({t.a}, Vector3(10, 0, 0)); },
         [](EditCommandTest& t) {
             expectNear(Vector3(10, 0, 0), t.a->translation(), "translation");
             expectNear(Vector3(12, 2, -3), t.a->supports()[0]->getAABB().min,
                        "support moved along");
         }},
        {"position reset",
         [](EditCommandTest& t) {
             t.a->translate(Vector3(5, 5, 0), true);
             return new graph::PositionResetCommand({t.a});
         },
         [](EditCommandTest& t) { expectNear(Vector3(0, 0, 0), t.a->translation(), "reset"); }},
        {"centre",
         [](EditCommandTest& t) {
             return new graph::PositionCenterCommand({t.a, t.b}, Vector3(0, 0, 0));
         },
         [](EditCommandTest& t) {
             // Common box (0, 0, -3)..(40, 20, 10): centre (20, 10); no height change.
             expectNear(Vector3(-20, -10, 0), t.a->translation(), "a");
             expectNear(Vector3(-20, -10, 0), t.b->translation(), "b");
         }},
        {"platform", [](EditCommandTest& t) { return new graph::PositionPlatformCommand({t.a}); },
         [](EditCommandTest& t) {
             EXPECT_NEAR(0.0f, t.a->allAABB().min.z, 1e-4f);
             expectNear(Vector3(0, 0, 3), t.a->translation(), "raised by the support's depth");
         }},
        {"centre and platform",
         [](EditCommandTest& t) {
             return new graph::PositionCenterAndPlatformCommand({t.b}, Vector3(1, 2, 0));
         },
         [](EditCommandTest& t) { expectNear(Vector3(-34, -3, 0), t.b->translation(), "b"); }},
        {"rotate about x, dropped",
         [](EditCommandTest& t) {
             return new graph::RotateCommand({t.a, t.b}, Vector3(1, 0, 0), qxmesh::Math::halfPi);
         },
         [](EditCommandTest& t) {
             const AABB box = graph::PublicFunc::getModelAABB({t.a, t.b}, true);
             EXPECT_NEAR(0.0f, box.min.z, 1e-3f);
         }},
        {"rotation reset",
         [](EditCommandTest& t) {
             t.a->rotate(Vector3(0, 0, 1), 0.7f, Vector3(9, 3, 0));
             return new graph::RotationResetCommand({t.a});
         },
         [](EditCommandTest& t) {
             for (int r = 0; r < 3; ++r) {
                 for (int k = 0; k < 3; ++k) {
                     EXPECT_NEAR(r == k ? 1.0f : 0.0f, t.a->rotation()[r][k], 1e-5f);
                 }
             }
         }},
        {"scale",
         [](EditCommandTest& t) { return new graph::ScaleCommand({t.a}, Vector3(2, 2, 2)); },
         [](EditCommandTest& t) { expectNear(Vector3(2, 2, 2), t.a->scaleFactor(), "factors"); }},
        {"scale reset",
         [](EditCommandTest& t) {
             t.b->scale(Vector3(2, 1, 1), Vector3(0, 0, 0));
             return new graph::ScaleResetCommand({t.b});
         },
         [](EditCommandTest& t) { expectNear(Vector3(1, 1, 1), t.b->scaleFactor(), "factors"); }},
        {"maximise",
         [](EditCommandTest& t) {
             return new graph::ScaleMaximizeCommand({t.b}, Vector3(100, 100, 50), true, 0.0f);
         },
         [](EditCommandTest& t) { expectNear(Vector3(5, 5, 5), t.b->scaleFactor(), "factors"); }},
        {"mirror", [](EditCommandTest& t) { return new graph::MirrorCommand({t.a}, graph::AT_X); },
         [](EditCommandTest& t) {
             // About the centre of the box with supports, x 0..10: the support
             // at x 2..4 lands at 6..8.
             EXPECT_NEAR(6.0f, t.a->supports()[0]->getAABB().min.x, 1e-4f);
             expectNear(Vector3(1, 1, 1), t.a->scaleFactor(), "a mirror is no scale");
         }},
        {"extruder",
         [](EditCommandTest& t) {
             return new graph::ExtruderCommand({t.a, t.b}, graph::ET_RIGHT);
         },
         [](EditCommandTest& t) {
             EXPECT_EQ(graph::ET_RIGHT, t.a->extruder());
             EXPECT_EQ(graph::ET_RIGHT, t.b->extruder());
         }},
        {"extruder reset",
         [](EditCommandTest& t) { return new graph::ExtruderResetCommand({t.b}); },
         [](EditCommandTest& t) { EXPECT_EQ(graph::ET_RIGHT, t.b->extruder()); }},
        {"single extruder",
         [](EditCommandTest& t) {
             return new graph::ExtruderConvertToSingleCommand({t.a, t.b});
         },
         [](EditCommandTest& t) {
             EXPECT_EQ(graph::ET_RIGHT, t.b->extruder());
             EXPECT_EQ(graph::ET_RIGHT, t.a->supports()[0]->extruder());
         }},
        {"layout",
         [](EditCommandTest& t) {
             return new graph::ModelLayoutCommand({t.a, t.b}, 200, 200, 0, 0, graph::LT_DEFAULT,
                                                  5.0f);
         },
         [](EditCommandTest& t) {
             const AABB box = graph::PublicFunc::getModelAABB({t.a, t.b}, true);
             EXPECT_NEAR(0.0f, box.min.z, 1e-4f);
             EXPECT_NEAR(0.0f, box.getCenter().x, 1e-3f);
             EXPECT_NEAR(0.0f, box.getCenter().y, 1e-3f);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        c->setScene(nullptr);
        const Models all{a, b, c};
        graph::Command* command = k.make(*this);
        const DocumentState before = capture(all);
        ASSERT_TRUE(commands().callCommand(command, true));
        k.afterStart(*this);
        const DocumentState done = capture(all);
        ASSERT_TRUE(commands().undo());
        EXPECT_TRUE(same(before, capture(all))) << "undo";
        ASSERT_TRUE(commands().redo());
        EXPECT_TRUE(same(done, capture(all))) << "redo";
        ASSERT_TRUE(commands().undo());
        EXPECT_TRUE(same(before, capture(all))) << "second undo";
        TearDown();
    }
}

TEST_F(EditCommandTest, DeletedModelsComeBackAtTheEndUnpicked) {
    auto third = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    scene->addModel(third);
    auto* picks = Singleton<graph::PickContainer>::instance();
    picks->setPickMode(graph::PM_ADD);
    picks->addModel(a);
    picks->addModel(b);
    commands().callCommand(new graph::DeleteCommand({a, b}), true);
    EXPECT_TRUE(picks->pickedModels().empty());
    commands().undo();
    EXPECT_EQ((Models{third, a, b}), scene->getModels());
    EXPECT_FALSE(a->isPicked());
    EXPECT_TRUE(picks->pickedModels().empty());
}

TEST_F(EditCommandTest, ARotationDropsByTheDistanceMeasuredAtItsFirstRun) {
    auto* turn = new graph::RotateCommand({b}, Vector3(2, 0, 0), qxmesh::Math::halfPi);
    EXPECT_FALSE(turn->isAboutZ());
    expectNear(Vector3(1, 0, 0), turn->axis(), "unit axis");
    commands().callCommand(turn, true);
    EXPECT_NEAR(0.0f, b->allAABB().min.z, 1e-4f);
    commands().undo();
    // Something else moves the model by 7 in y, which the quarter turn about
    // x makes a height of 7; a redo does not measure the drop again.
    b->translate(Vector3(0, 7, 0), true);
    commands().redo();
    EXPECT_NEAR(7.0f, b->allAABB().min.z, 1e-3f);

    auto* spin = new graph::RotateCommand({b}, Vector3(0, 0, 1), 1.0f);
    EXPECT_TRUE(spin->isAboutZ());
    spin->setDropToPlatform(false);
    commands().callCommand(spin, true);
    EXPECT_NEAR(7.0f, b->allAABB().min.z, 1e-3f) << "a turn about z keeps the height";

    // A zero axis turns about x rather than building a matrix that is no rotation.
    graph::RotateCommand degenerate({b}, Vector3(0, 0, 0), 1.0f);
    expectNear(Vector3(1, 0, 0), degenerate.axis(), "axis");
}

TEST_F(EditCommandTest, RotationResetUndoPutsAnUnevenModelBackInPlace) {
    // The support makes the box with supports uneven: its centre moves when
    // the model turns, so undo must turn back about the point kept at start.
    attachSupport(a, Vector3(10, 20, 0), Vector3(30, 24, 1));
    a->rotate(Vector3(0, 0, 1), 0.9f, Vector3(5, 5, 0));
    const DocumentState before = capture({a});
    commands().callCommand(new graph::RotationResetCommand({a}), true);
    commands().undo();
    EXPECT_TRUE(same(before, capture({a})));
}

TEST_F(EditCommandTest, ScalingKeepsTheBottomCentreAndRefusesFactorsItCouldNotUndo) {
    const AABB box = a->allAABB();
    commands().callCommand(new graph::ScaleCommand({a}, Vector3(2, 2, 2)), true);
    const AABB scaled = a->allAABB();
    expectNear(Vector3(box.getCenter().x, box.getCenter().y, box.min.z),
               Vector3(scaled.getCenter().x, scaled.getCenter().y, scaled.min.z), "anchor");

    for (const float bad : {0.0f, INFINITY, NAN, 1e-39f}) {
        SCOPED_TRACE(bad);
        const DocumentState before = capture({a});
        commands().callCommand(new graph::ScaleCommand({a}, Vector3(1, bad, 1)), true);
        EXPECT_TRUE(same(before, capture({a})));
        commands().undo();
        EXPECT_TRUE(same(before, capture({a})));
        commands().redo();
    }
}

// A 20 mm cube far from the origin, alone or in a group, scaled down to a
// ten-thousandth and back, undone, and grown to the plate: its size stays
// that of its mesh to well under a micrometre, and uniform growth keeps it a
// cube. The box moved along by each step used to drift by 0.15 %.
TEST_F(EditCommandTest, ScaleRoundTripsAndUndoKeepTheMeshSize) {
    const auto sizeOf = [](const Model& m) { return m.aabb().getSize(); };
    const auto expectCube = [&](const Model& m, float edge, const std::string& what) {
        const Vector3 size = sizeOf(m);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(edge, size[k], edge * 2e-6f + 1e-5f) << what << ", axis " << k;
        }
    };
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "group" : "model");
        graph::test::resetGraphSingletons();
        scene = Singleton<Scene>::instance();
        auto cube = graph::test::makeBoxModel(Vector3(90, 90, 0), Vector3(110, 110, 20));
        std::shared_ptr<Model> edited = cube;
        if (grouped) {
            auto other = graph::test::makeBoxModel(Vector3(-60, -60, 0), Vector3(-50, -50, 5));
            edited = std::make_shared<graph::BindModel>(Models{cube, other});
        }
        scene->addModel(edited);

        for (int trip = 1; trip <= 2; ++trip) {
            commands().callCommand(new graph::ScaleCommand({edited}, Vector3(1e-4f, 1e-4f, 1e-4f)),
                                   true);
            commands().callCommand(new graph::ScaleCommand({edited}, Vector3(1e4f, 1e4f, 1e4f)),
                                   true);
            expectCube(*cube, 20, "round trip " + std::to_string(trip));
        }

        const qxmesh::Matrix4 before = cube->fullTransformedMatrix();
        commands().callCommand(new graph::ScaleCommand({edited}, Vector3(1e-4f, 1e-4f, 1e-4f)),
                               true);
        commands().undo();
        const qxmesh::Matrix4 undone = cube->fullTransformedMatrix();
        EXPECT_EQ(0, std::memcmp(&before, &undone, sizeof before))
            << "undo puts the placement back bit for bit";
        expectCube(*cube, 20, "undone");
        commands().redo();
        commands().undo();
        expectCube(*cube, 20, "redone and undone");

        commands().callCommand(new graph::ScaleCommand({edited}, Vector3(0.37f, 2.9f, 1.3f)), true);
        commands().callCommand(new graph::ScaleResetCommand({edited}), true);
        expectCube(*cube, 20, "reset");
        commands().undo();
        commands().undo();

        commands().callCommand(
            new graph::ScaleMaximizeCommand({edited}, Vector3(200, 200, 150), true, 0.0f), true);
        const Vector3 grown = sizeOf(*cube);
        EXPECT_NEAR(grown.x, grown.y, grown.x * 2e-6f) << "uniform growth keeps a cube";
        EXPECT_NEAR(grown.x, grown.z, grown.x * 2e-6f) << "uniform growth keeps a cube";
        commands().undo();
        expectCube(*cube, 20, "maximum undone");
    }
}

TEST_F(EditCommandTest, MaximiseFactors) {
    struct Case {
        const char* name;
        Vector3 available;
        Vector3 size;
        bool uniform;
        float margin;
        bool ok;
        Vector3 factors;
    };
    const Case cases[] = {
        {"uniform", {100, 100, 50}, {10, 20, 5}, true, 0, true, {5, 5, 5}},
        {"per axis", {100, 100, 50}, {10, 20, 5}, false, 0, true, {10, 5, 10}},
        {"negative margin is 0.01",
         {100, 100, 50},
         {10, 20, 5},
         false,
         -1,
         true,
         {9.998f, 4.999f, 10}},
        {"margin in x and y only", {100, 100, 50}, {10, 20, 5}, false, 10, true, {8, 4, 10}},
        {"flat model: height sets no bound", {100, 100, 50}, {10, 20, 0}, true, 0, true, {5, 5, 5}},
        {"flat model per axis keeps its height",
         {100, 100, 50},
         {10, 20, 0},
         false,
         0,
         true,
         {10, 5, 1}},
        {"a point has no bound at all", {100, 100, 50}, {0, 0, 0}, true, 0, false, {}},
        {"margins eat the plate", {100, 100, 50}, {10, 20, 5}, true, 50, false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Vector3 f(-7, -7, -7);
        ASSERT_EQ(k.ok, graph::ScaleMaximizeCommand::maximizeFactors(k.available, k.size, k.uniform,
                                                                     k.margin, f));
        if (k.ok) {
            expectNear(k.factors, f, "factors");
        } else {
            expectNear(Vector3(-7, -7, -7), f, "untouched");
        }
    }

    // A model the factors cannot be found for is left alone, and so is its undo.
    auto point = graph::test::makeBoxModel(Vector3(3, 3, 3), Vector3(3, 3, 3));
    scene->addModel(point);
    const DocumentState before = capture({point});
    commands().callCommand(
        new graph::ScaleMaximizeCommand({point}, Vector3(100, 100, 50), true, 0.0f), true);
    EXPECT_TRUE(same(before, capture({point})));
    commands().undo();
    EXPECT_TRUE(same(before, capture({point})));
}

TEST_F(EditCommandTest, SingleExtruderUndoGivesEverySupportItsOwnExtruder) {
    a->setExtruder(graph::ET_LEFT);
    auto own = a->supports()[0];
    own->setExtruder(graph::ET_LEFT, false);
    auto follows = attachSupport(a, Vector3(6, 6, -3), Vector3(8, 8, 0));
    auto branch = graph::test::makeSupport(Vector3(6, 6, -2), Vector3(7, 7, -1));
    follows->addChild(branch);
    // A branch with an extruder of its own under a support that follows its model.
    branch->setExtruder(graph::ET_LEFT, false);

    commands().callCommand(new graph::ExtruderConvertToSingleCommand({a, b}), true);
    for (const auto& s : a->allSupports()) {
        EXPECT_EQ(graph::ET_RIGHT, s->extruder());
    }
    EXPECT_EQ(graph::ET_RIGHT, b->extruder());
    commands().undo();
    EXPECT_EQ(graph::ET_LEFT, a->extruder());
    EXPECT_EQ(graph::ET_LEFT, own->extruder());
    EXPECT_EQ(graph::ET_NONE, follows->extruder());
    EXPECT_EQ(graph::ET_LEFT, branch->extruder());
    EXPECT_EQ(graph::ET_LEFT, b->extruder());

    // Models already on the right extruder: nothing changes, nothing to redraw.
    b->setExtruder(graph::ET_RIGHT);
    a->clearSupport();
    a->setExtruder(graph::ET_RIGHT);
    a->clearDirtyFlag();
    b->clearDirtyFlag();
    scene->clearUpdateType();
    commands().callCommand(new graph::ExtruderConvertToSingleCommand({a, b}), true);
    EXPECT_EQ(graph::UT_NONE, scene->updateType());
    EXPECT_FALSE(a->dirtyFlag());
}

// A model that fails on its n-th move, as a model would when memory runs out.
class FailingModel : public graph::test::BoxModel {
public:
    using BoxModel::BoxModel;
    int movesLeft = -1; // fails when it reaches 0
    void translate(const Vector3& offset, bool withSupports) override {
        if (movesLeft == 0) {
            throw std::bad_alloc();
        }
        if (movesLeft > 0) {
            --movesLeft;
        }
        BoxModel::translate(offset, withSupports);
    }
};

TEST_F(EditCommandTest, AFailingStartLeavesNoHalfEditAndNoStep) {
    auto failing = std::make_shared<FailingModel>(AABB(Vector3(0, 0, 1), Vector3(5, 5, 6)));
    scene->addModel(failing);
    commands().callCommand(new graph::MoveCommand({a}, Vector3(1, 0, 0)), true);
    commands().undo(); // a redo step that must survive the failure

    const Models all{a, b, failing};
    const DocumentState before = capture(all);
    const struct {
        const char* name;
        std::function<graph::Command*()> make;
        int movesLeft;
    } cases[] = {
        {"move",
         [&] {
             return new graph::MoveCommand({a, b, failing}, Vector3(0, 3, 0));
         },
         0},
        {"layout",
         [&] {
             return new graph::ModelLayoutCommand({a, b, failing}, 200, 200, 0, 0,
                                                  graph::LT_DEFAULT, 5.0f);
         },
         0},
        // The drop after the turn fails: the turn is taken back too.
        {"rotate and drop",
         [&] {
             return new graph::RotateCommand({a, failing}, Vector3(1, 0, 0), 1.0f);
         },
         0},
        {"platform",
         [&] {
             return new graph::PositionPlatformCommand({b, failing});
         },
         0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        failing->movesLeft = k.movesLeft;
        EXPECT_THROW(commands().callCommand(k.make(), true), std::bad_alloc);
        failing->movesLeft = -1;
        EXPECT_TRUE(same(before, capture(all)));
        EXPECT_EQ(0u, commands().commandStack()->undoCount());
        EXPECT_EQ(1u, commands().commandStack()->redoCount());
    }
}

} // namespace
