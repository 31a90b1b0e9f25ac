/*
 * Exercises graph::Model through the BoxModel test fixture, mostly attached to a RecordingScene
 * that counts the redraw and dirty notices it receives. The tests pin down which changes notify
 * the scene and how often, and which raise the revision counter. They also cover what a copy
 * resets and how the sequence enters the full name. Further tests check how translate, scale,
 * rotate, mirror and matrix setters compose and read back as scale and translation, and how the
 * cached box follows changes while a drag holds back recomputation. The last ones cover how
 * supports follow the model, are counted per extruder and leave the pick container when removed.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BindModel.h"
#include "graph/src/PickContainer.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

using graph::test::BoxModel;
using graph::test::RecordingScene;
using qxmesh::Vector3;

namespace {

class ModelTest : public graph::test::DocumentTest {};

// A clean model of the unit box, attached to a recording scene, box computed.
std::shared_ptr<BoxModel> cleanModelIn(RecordingScene& scene) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // Measures the box now, so no case starts with a recomputation already pending.
    model->aabb();
    model->setScene(&scene);
    // Clears the counts left by setScene so each case sees only its own calls.
    scene.resetCounts();
    return model;
}

// Component-wise with tolerance 1e-4, enough for the sine and cosine values of the rotation cases.
void expectNear(const Vector3& expected, const Vector3& actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

// Each case runs op on a clean, measured model and compares three counts; setters that change
// nothing send nothing, while translation redraws even when it moves by zero.
TEST_F(ModelTest, EachChangeNotifiesOnceAndUnchangedValuesNotifyNothing) {
    using graph::Model;
    // rerenders, dirtyTrue and dirtyFalse are the counts the RecordingScene holds after op alone.
    struct Case {
        const char* name;
        std::function<void(Model&)> setup;
        std::function<void(Model&)> op;
        int rerenders;
        int dirtyTrue;
        int dirtyFalse;
    };
    const auto none = [](Model&) {};
    // One support shared by both add calls of its case.
    const auto support = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
    const Case cases[] = {
        {"show when visible", none, [](Model& m) { m.show(); }, 0, 0, 0},
        {"hide", none, [](Model& m) { m.hide(); }, 1, 0, 0},
        {"hover", none, [](Model& m) { m.setStatus(graph::RS_HOVER); }, 1, 0, 0},
        {"hover when hovered", [](Model& m) { m.setStatus(graph::RS_HOVER); },
         [](Model& m) { m.setStatus(graph::RS_HOVER); }, 0, 0, 0},
        {"both bits when one is set", [](Model& m) { m.setStatus(graph::RS_HOVER); },
         [](Model& m) { m.setStatus(graph::RenderStatus(3)); }, 0, 0, 0},
        {"unset a bit not set", none, [](Model& m) { m.unsetStatus(graph::RS_PICKED); }, 0, 0, 0},
        {"reset to the same status", none, [](Model& m) { m.resetStatus(0); }, 0, 0, 0},
        {"highlight off", none, [](Model& m) { m.enableHighlight(false); }, 1, 0, 0},
        {"dirty twice", none,
         [](Model& m) {
             // Only the first call changes the flag, so one dirty notice and no redraw are
             // expected.
             m.setDirtyFlag();
             m.setDirtyFlag();
         },
         0, 1, 0},
        {"attach a clean model", none, [](Model& m) { m.setAttachFlag(true); }, 1, 0, 0},
        {"extruder", none, [](Model& m) { m.setExtruder(graph::ET_LEFT); }, 1, 1, 0},
        {"same extruder", none, [](Model& m) { m.setExtruder(graph::ET_NONE); }, 0, 0, 0},
        {"error", none, [](Model& m) { m.setError(graph::EF_ERROR); }, 1, 0, 0},
        {"display mode", none, [](Model& m) { m.setDisplayMode(graph::DM_EDGES); }, 1, 0, 0},
        {"steep", none, [](Model& m) { m.showSteep(true); }, 1, 0, 0},
        {"silent setters", none,
         [](Model& m) {
             // None of these setters reaches the scene: all three counts stay zero.
             m.setInitExtruder(graph::ET_LEFT);
             m.setClipPlane(3.0f);
             m.setSteepSinValue(0.5f);
             m.setSequence(4);
             m.setName("other.stl");
             m.setLocalFilePath("/tmp/other.stl");
         },
         0, 0, 0},
        {"support added twice", none,
         [&](Model& m) {
             // Adding the same support twice yields one dirty notice and no redraw.
             m.addSupport(support);
             m.addSupport(support);
         },
         0, 1, 0},
        {"box marked twice", none,
         [](Model& m) {
             // The second mark finds the box already pending, so one redraw and one dirty notice
             // in total.
             m.needUpdateAABB();
             m.needUpdateAABB();
         },
         1, 1, 0},
        {"zero translation", none, [](Model& m) { m.translate(Vector3(0, 0, 0), false); }, 1, 1, 0},
        {"translation to where it is", none,
         [](Model& m) { m.setTranslation(m.translation(), true); }, 1, 1, 0},
        {"two translations", none,
         [](Model& m) {
             // Each translation redraws, but the dirty notice comes only once because the flag is
             // already set.
             m.translate(Vector3(1, 0, 0), false);
             m.translate(Vector3(1, 0, 0), false);
         },
         2, 1, 0},
        {"two rotations before the box is read", none,
         [](Model& m) {
             // The second rotation finds the box still unmeasured and adds no redraw; in the next
             // case reading aabb in between brings the count to 2.
             m.rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
             m.rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
         },
         1, 1, 0},
        {"rotations with the box read between", none,
         [](Model& m) {
             m.rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
             m.aabb();
             m.rotate(Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 0));
         },
         2, 1, 0},
        {"scale", none, [](Model& m) { m.scale(Vector3(2, 2, 2), Vector3(0, 0, 0)); }, 1, 1, 0},
        {"mirror on no axis", none,
         [](Model& m) { m.mirror(graph::AxisType(3), Vector3(0, 0, 0)); }, 1, 1, 0},
        {"initial matrix", none, [](Model& m) { m.setInitMatrix(qxmesh::Matrix4::identity); }, 1, 1,
         0},
    };
    // A fresh scene and model per case keep counts from leaking between cases.
    for (const auto& c : cases) {
        RecordingScene scene;
        auto model = cleanModelIn(scene);
        c.setup(*model);
        // Cleared again after setup so only op is measured.
        scene.resetCounts();
        c.op(*model);
        EXPECT_EQ(c.rerenders, scene.rerenders) << c.name;
        EXPECT_EQ(c.dirtyTrue, scene.dirtyTrue) << c.name;
        EXPECT_EQ(c.dirtyFalse, scene.dirtyFalse) << c.name;
        // Every notice a model sends must carry UT_MODEL.
        for (auto type : scene.types) {
            EXPECT_EQ(graph::UT_MODEL, type) << c.name;
        }
        // Detaches the model from the recording scene before both leave scope.
        model->setScene(nullptr);
    }
}

// The revision grows with every change of the model, also one made while
// its box is still to be measured, and with every change of a member of its
// group; what changes nothing about the model leaves it.
TEST_F(ModelTest, EveryChangeGrowsTheRevisionAndOnlyAChange) {
    using Step = std::function<void(graph::Model&)>;
    const Vector3 origin(0, 0, 0);
    const Vector3 up(0, 0, 1);
    // A turn of 0.5 rad about the z axis through the origin, reused as setup and as step.
    const Step turn = [=](graph::Model& m) { m.rotate(up, 0.5f, origin); };
    const auto support = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
    // What is done, and before it (nothing when null).
    const std::tuple<const char*, bool, Step, Step> cases[] = {
        {"translation", true, nullptr,
         [](graph::Model& m) { m.translate(Vector3(1, 0, 0), true); }},
        {"scale", true, nullptr, [=](graph::Model& m) { m.scale(Vector3(2, 2, 2), origin); }},
        {"rotation", true, nullptr, turn},
        {"a second rotation before the box is read", true, turn, turn},
        {"a new shape before the box is read", true, turn,
         [](graph::Model& m) { m.needUpdateAABB(); }},
        {"support added", true, nullptr, [&](graph::Model& m) { m.addSupport(support); }},
        {"extruder", true, nullptr, [](graph::Model& m) { m.setExtruder(graph::ET_LEFT); }},
        {"picked and hovered", false, nullptr,
         [](graph::Model& m) {
             m.setStatus(graph::RS_PICKED);
             m.setStatus(graph::RS_HOVER);
         }},
        {"hidden and shown", false, nullptr,
         [](graph::Model& m) {
             m.hide();
             m.show();
         }},
        {"box read", false, turn, [](graph::Model& m) { m.aabb(); }},
        {"saved", false, [](graph::Model& m) { m.setDirtyFlag(); },
         [](graph::Model& m) { m.clearDirtyFlag(); }},
    };
    // grows says whether revision must rise after op; before runs first and its own effect on the
    // revision is not judged.
    for (const auto& [name, grows, before, op] : cases) {
        SCOPED_TRACE(name);
        RecordingScene scene;
        auto model = cleanModelIn(scene);
        if (before) {
            before(*model);
        }
        // Read after before has run, so only op is measured.
        const unsigned long long was = model->revision();
        op(*model);
        EXPECT_EQ(model->revision() > was, grows);
        model->setScene(nullptr);
    }

    // A BindModel holding one member, with the member pointing back at it as parent.
    auto member = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto group =
        std::make_shared<graph::BindModel>(std::vector<std::shared_ptr<graph::Model>>{member});
    member->setParentModel(group);
    const unsigned long long was = group->revision();
    // Moving the member must raise the group's revision too.
    member->translate(Vector3(1, 0, 0), false);
    EXPECT_GT(group->revision(), was) << "a member moved";
}

TEST_F(ModelTest, WithoutASceneChangesAreKeptButNobodyIsTold) {
    // No scene is attached: the extruder still changes and the dirty flag is still set.
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    model->setExtruder(graph::ET_RIGHT);
    EXPECT_EQ(graph::ET_RIGHT, model->extruder());
    EXPECT_TRUE(model->dirtyFlag());
}

TEST_F(ModelTest, HideSendsTheRedrawBeforeTheFlagChanges) {
    // Records visibility at the moment the redraw is requested, then counts the call as usual.
    struct Watch : RecordingScene {
        graph::Model* model = nullptr;
        bool visibleAtRedraw = false;
        void needRerender(const graph::UpdateType& type) override {
            visibleAtRedraw = model->isVisible();
            RecordingScene::needRerender(type);
        }
    } scene;
    auto model = cleanModelIn(scene);
    scene.model = model.get();
    model->hide();
    // The redraw saw the model still visible; the flag turned false only after it.
    EXPECT_TRUE(scene.visibleAtRedraw);
    EXPECT_FALSE(model->isVisible());
    model->setScene(nullptr);
}

TEST_F(ModelTest, CopyStartsVisibleCleanUnpickedAndUnclipped) {
    RecordingScene scene;
    auto model = cleanModelIn(scene);
    // Gives the source states a copy must not inherit, plus an extruder and a translation it must
    // keep.
    model->hide();
    model->setStatus(graph::RS_PICKED);
    model->setDirtyFlag();
    model->setClipPlane(5.0f);
    model->setExtruder(graph::ET_LEFT);
    model->addSupport(graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0)));
    model->translate(Vector3(3, 0, 0), true);

    // The copy starts visible, unpicked, clean, unclipped, without scene or supports, yet keeps
    // the extruder and the full matrix.
    const BoxModel copy(*model);
    EXPECT_TRUE(copy.isVisible());
    EXPECT_FALSE(copy.isPicked());
    EXPECT_FALSE(copy.dirtyFlag());
    // -FLT_MAX is the unclipped height.
    EXPECT_EQ(-FLT_MAX, copy.clipHeight());
    EXPECT_EQ(nullptr, copy.scene());
    EXPECT_TRUE(copy.supports().empty());
    EXPECT_EQ(graph::ET_LEFT, copy.extruder());
    EXPECT_EQ(model->fullTransformedMatrix(), copy.fullTransformedMatrix());
    model->setScene(nullptr);
}

TEST_F(ModelTest, FullNameInsertsTheSequenceBeforeTheLastDot) {
    const struct {
        const char* name;
        int sequence;
        const char* full;
    } cases[] = {{"cube.stl", 0, "cube.stl"},   {"cube.stl", 1, "cube-1.stl"},
                 {"cube.stl", 2, "cube-2.stl"}, {"a.b.stl", 1, "a.b-1.stl"},
                 {"cube", 3, "cube-3"},         {"cube.stl", -2, "cube.stl"}};
    // Sequence 1 on cube.stl gives cube-1.stl; with two dots only the last counts; with no dot the
    // suffix is appended; sequence 0 or -2 leaves the name as it is.
    for (const auto& c : cases) {
        BoxModel model;
        model.setName(c.name);
        model.setSequence(c.sequence);
        EXPECT_EQ(c.full, model.fullName()) << c.name << " " << c.sequence;
    }
}

// Each case starts from a unit-box model at the identity; `probe` maps through
// the full matrix to `image`.
TEST_F(ModelTest, TransformsComposeOnTheLeftAndKeepTheirParts) {
    using graph::Model;
    // Centre for the scale, rotation and mirror cases, one unit from the probes at x 3.
    const Vector3 c(2, 0, 0);
    struct Case {
        const char* name;
        std::function<void(Model&)> op;
        Vector3 probe;
        Vector3 image;
        Vector3 scale;
        Vector3 translation;
    };
    const Case cases[] = {
        {"translate", [](Model& m) { m.translate(Vector3(1, 2, 3), false); }, Vector3(0, 0, 0),
         Vector3(1, 2, 3), Vector3(1, 1, 1), Vector3(1, 2, 3)},
        {"set translation",
         [](Model& m) {
             m.translate(Vector3(5, 0, 0), false);
             m.setTranslation(Vector3(1, 1, 0), false);
         },
         Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 1, 1), Vector3(1, 1, 0)},
        {"scale twice",
         [&](Model& m) {
             // Two scales by 2 about (2, 0, 0) give factor 4, so probe (3, 0, 0), one unit from
             // the centre, lands at 2 + 4 = 6, while the translation part still reads zero.
             m.scale(Vector3(2, 2, 2), c);
             m.scale(Vector3(2, 2, 2), c);
         },
         Vector3(3, 0, 0), Vector3(6, 0, 0), Vector3(4, 4, 4), Vector3(0, 0, 0)},
        {"set scale back",
         [&](Model& m) {
             m.scale(Vector3(2, 2, 2), c);
             m.scale(Vector3(2, 2, 2), c);
             // setScale sets the factor rather than multiplying it, so 4 back to 1 about the same
             // centre restores the identity image.
             m.setScale(Vector3(1, 1, 1), c);
         },
         Vector3(3, 1, 1), Vector3(3, 1, 1), Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"rotation keeps its centre", [&](Model& m) { m.rotate(Vector3(0, 0, 1), 1.0f, c); }, c, c,
         Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"quarter turn", [&](Model& m) { m.rotate(Vector3(0, 0, 1), float(M_PI / 2), c); },
         Vector3(3, 0, 0), Vector3(2, 1, 0), Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"same rotation again is the identity",
         [&](Model& m) {
             m.rotate(Vector3(0, 0, 1), 1.0f, Vector3(0, 0, 0));
             // Setting the rotation the model already has changes nothing: (1, 0, 0) still lands
             // at (cos 1, sin 1, 0).
             m.setRotation(m.rotation(), c);
         },
         Vector3(1, 0, 0), Vector3(std::cos(1.0f), std::sin(1.0f), 0), Vector3(1, 1, 1),
         Vector3(0, 0, 0)},
        {"mirror x", [&](Model& m) { m.mirror(graph::AT_X, c); }, Vector3(3, 1, 1),
         Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"mirror on no axis", [&](Model& m) { m.mirror(graph::AxisType(3), c); }, Vector3(3, 1, 1),
         Vector3(3, 1, 1), Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"transform",
         [](Model& m) {
             // t scales x by 3 and puts 4 in the y translation slot, so (1, 0, 0) maps to (3, 4,
             // 0) and the parts read scale (3, 1, 1) and translation (0, 4, 0).
             qxmesh::Matrix4 t = qxmesh::Matrix4::identity;
             t[0][0] = 3;
             t[1][3] = 4;
             m.transform(t);
         },
         Vector3(1, 0, 0), Vector3(3, 4, 0), Vector3(3, 1, 1), Vector3(0, 4, 0)},
        {"identity matrix resets the parts",
         [](Model& m) {
             m.translate(Vector3(1, 2, 3), false);
             m.scale(Vector3(2, 2, 2), Vector3(0, 0, 0));
             // Setting the matrix directly replaces what translate and scale built, and the parts
             // read back as identity values.
             m.setTransformedMatrix(qxmesh::Matrix4::identity);
         },
         Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(0, 0, 0)},
        {"initial matrix goes first",
         [](Model& m) {
             qxmesh::Matrix4 init = qxmesh::Matrix4::identity;
             init[0][0] = 2;
             // The initial matrix applies before the transforms: (1, 0, 0) doubles to (2, 0, 0),
             // then moves by 1 to (3, 0, 0).
             m.setInitMatrix(init);
             m.translate(Vector3(1, 0, 0), false);
         },
         Vector3(1, 0, 0), Vector3(3, 0, 0), Vector3(1, 1, 1), Vector3(1, 0, 0)},
        {"projective matrix from a damaged file",
         [](Model& m) {
             // Even with a projective bottom row the origin must map to (5, 0, 0), the translation
             // must read (5, 0, 0), and the box must stay finite and ordered.
             qxmesh::Matrix4 p = qxmesh::Matrix4::identity;
             p[0][3] = 5;
             p[3][2] = 1; // not affine
             m.setTransformedMatrix(p);
         },
         Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(1, 1, 1), Vector3(5, 0, 0)},
        {"setScale on an axis scaled to zero",
         [&](Model& m) {
             // With x scaled to 0, setScale keeps x at 0 while y becomes 2: (3, 1, 1) maps to (2 +
             // 0, 2, 1) = (2, 2, 1).
             m.scale(Vector3(0, 1, 1), c);
             m.setScale(Vector3(1, 2, 1), c);
         },
         Vector3(3, 1, 1), Vector3(2, 2, 1), Vector3(0, 2, 1), Vector3(0, 0, 0)},
    };
    // Besides image and parts, every box must be finite with min.x not above max.x, which covers
    // the zero-scale and projective cases; a quarter turn about (2, 0, 0), for one, sends (3, 0,
    // 0) to (2, 1, 0).
    for (const auto& cs : cases) {
        auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
        cs.op(*model);
        expectNear(cs.image, model->fullTransformedMatrix() * cs.probe, cs.name);
        expectNear(cs.scale, model->scaleFactor(), cs.name);
        expectNear(cs.translation, model->translation(), cs.name);
        const qxmesh::AABB box = model->aabb();
        for (float v : {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z}) {
            EXPECT_TRUE(std::isfinite(v)) << cs.name;
        }
        EXPECT_LE(box.min.x, box.max.x) << cs.name;
    }
}

// Translation and scale move the already measured box instead of dropping it; setting the drag
// flag keeps aabb from remeasuring, so what is read is the carried box.
TEST_F(ModelTest, TranslationAndScaleCarryTheCachedBox) {
    const struct {
        const char* name;
        std::function<void(graph::Model&)> op;
        qxmesh::AABB box;
    } cases[] = {
        {"translate", [](graph::Model& m) { m.translate(Vector3(1, 2, 3), false); },
         qxmesh::AABB(Vector3(1, 2, 3), Vector3(2, 3, 4))},
        {"mirror about x = 2",
         [](graph::Model& m) { m.scale(Vector3(-1, 1, 1), Vector3(2, 0, 0)); },
         qxmesh::AABB(Vector3(3, 0, 0), Vector3(4, 1, 1))},
        {"scale about the origin",
         [](graph::Model& m) { m.scale(Vector3(2, 3, 1), Vector3(0, 0, 0)); },
         qxmesh::AABB(Vector3(0, 0, 0), Vector3(2, 3, 1))},
    };
    for (const auto& c : cases) {
        auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
        // Measures first so there is a cached box to carry; mirroring about x = 2 then sends x to
        // 4 - x, turning [0, 1] into [3, 4].
        model->aabb();
        c.op(*model);
        // Read without recomputation: a drag holds it back.
        graph::Singleton<graph::Scene>::instance()->setDragFlag(true);
        expectNear(c.box.min, model->aabb().min, c.name);
        expectNear(c.box.max, model->aabb().max, c.name);
        graph::Singleton<graph::Scene>::instance()->setDragFlag(false);
    }
}

TEST_F(ModelTest, DuringADragTheBoxFollowsTranslationsEvenAfterARotation) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    model->aabb();
    graph::Singleton<graph::Scene>::instance()->setDragFlag(true);
    // Under the drag the rotation does not remeasure, and the translation shifts the stale unit
    // box to start at (5, 0, 0).
    model->rotate(Vector3(0, 0, 1), 0.3f, Vector3(0, 0, 0));
    model->translate(Vector3(5, 0, 0), false);
    expectNear(Vector3(5, 0, 0), model->aabb().min, "during the drag");
    // Clearing the flag lets the next aabb remeasure the rotated shape.
    graph::Singleton<graph::Scene>::instance()->setDragFlag(false);
    EXPECT_NE(5.0f, model->aabb().min.x); // recomputed once the drag ends
}

TEST_F(ModelTest, MirrorCarriesTheSupportsScaleDoesNot) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto support = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
    support->setParentModel(model, false);
    model->addSupport(support);

    // Scaling leaves the support's own matrix at the identity.
    model->scale(Vector3(2, 2, 2), Vector3(0, 0, 0));
    EXPECT_EQ(qxmesh::Matrix4::identity, support->matrix());

    // Mirroring about x = 2 does reach the support: its point (1, 0, 0) goes to 4 - 1 = 3, the
    // model's factor stays (2, 2, 2), and the support box [0, 1] in x becomes [3, 4].
    model->mirror(graph::AT_X, Vector3(2, 0, 0));
    expectNear(Vector3(3, 0, 0), support->matrix() * Vector3(1, 0, 0), "mirrored support");
    expectNear(Vector3(2, 2, 2), model->scaleFactor(), "scale kept");
    expectNear(Vector3(3, 0, -1), model->supportAABB().min, "support box follows");
}

TEST_F(ModelTest, SupportCountsFollowTheModelForSupportsWithoutExtruder) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    model->setExtruder(graph::ET_LEFT);
    // This support has no extruder of its own, so it counts with the model's left one; the next is
    // explicitly right.
    model->addSupport(graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0)));
    model->addSupport(
        graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0), graph::ET_RIGHT));
    const struct {
        graph::ExtruderType extruder;
        int count;
        bool has;
    } cases[] = {{graph::ET_LEFT, 1, false}, {graph::ET_RIGHT, 1, true}, {graph::ET_NONE, 2, true}};
    // ET_NONE counts both supports, and getSupportInfo must return the same count as
    // getSupportCount for each extruder.
    for (const auto& c : cases) {
        EXPECT_EQ(c.count, model->getSupportCount(c.extruder)) << c.extruder;
        EXPECT_EQ(c.has, model->hasSupport(c.extruder)) << c.extruder;
        qxmesh::MeshList pieces;
        EXPECT_EQ(c.count, model->getSupportInfo(pieces, c.extruder)) << c.extruder;
    }
}

TEST_F(ModelTest, RemovingTheHoveredSupportLeavesNoHoverObject) {
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto a = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
    auto b = graph::test::makeSupport(Vector3(0, 0, -1), Vector3(1, 1, 0));
    a->setParentModel(model, false);
    b->setParentModel(model, false);
    model->addSupport(a);
    model->addSupport(b);
    auto* picks = graph::Singleton<graph::PickContainer>::instance();
    // Support a is both hovered and picked before its removal.
    picks->setHoverObject(a);
    picks->addSupport(a);
    // Removal must clear the hover and the pick entry and unmark a, leaving b as the only support.
    model->removeSupport(a);
    EXPECT_EQ(nullptr, picks->hoverObject());
    EXPECT_TRUE(picks->pickedSupports().empty());
    EXPECT_FALSE(a->isPicked());
    EXPECT_EQ(1u, model->supports().size());

    picks->setHoverObject(b);
    picks->addSupport(b);
    // clearSupport does the same for the last support and resets the support box to the invalid
    // box.
    model->clearSupport();
    EXPECT_EQ(nullptr, picks->hoverObject());
    EXPECT_TRUE(picks->pickedSupports().empty());
    EXPECT_TRUE(model->supports().empty());
    EXPECT_EQ(qxmesh::AABB::invalid.min, model->supportAABB().min);
}

} // namespace
