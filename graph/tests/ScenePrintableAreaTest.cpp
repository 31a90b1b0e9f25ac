/*
 * Checks Scene's printable-area rules against a 200 mm cube frame added in SetUp, so the plate
 * runs from -100 to 100 in x and y. The singletons are reset before and after each test. The cases
 * expect a small tolerance past the plate's edges, one side narrowed by the extruder side space
 * depending on the extruder models use, and a copy's width in duplicate mode. They also cover
 * prime towers leaving the plate or standing on, or within a millimetre of, models, supports or
 * group members. modelOn builds a 1 mm box on a given extruder, used where only the extruder
 * matters.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"

#include <gtest/gtest.h>

using graph::Scene;
using qxmesh::AABB;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

class ScenePrintableAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        scene.addFrame(new graph::BaseFrame(Vector3(200, 200, 200), &scene));
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    graph::ModelPtr modelOn(graph::ExtruderType extruder) {
        auto m = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
        m->setExtruder(extruder);
        return m;
    }

    Scene scene;
};

TEST_F(ScenePrintableAreaTest, BoxesMayExceedThePlateByTheTolerance) {
    const struct {
        const char* name;
        graph::FrameMode mode;
        float gap, side;
        graph::ExtruderType extruder;
        AABB box;
        bool inside;
    } cases[] = {
        {"within the tolerance", graph::FM_NORMAL, 0, 0, graph::ET_NONE,
         AABB(Vector3(-100.002f, -100, 0), Vector3(100, 100, 200.004f)), true},
        {"beyond the left edge", graph::FM_NORMAL, 0, 0, graph::ET_NONE,
         AABB(Vector3(-100.003f, -100, 0), Vector3(100, 100, 200)), false},
        {"beyond the back", graph::FM_NORMAL, 0, 0, graph::ET_NONE,
         AABB(Vector3(0, 0, 0), Vector3(1, 100.003f, 1)), false},
        {"below the plate", graph::FM_NORMAL, 0, 0, graph::ET_NONE,
         AABB(Vector3(0, 0, -0.006f), Vector3(1, 1, 1)), false},
        {"right extruder narrows the left side", graph::FM_NORMAL, 0, 15, graph::ET_RIGHT,
         AABB(Vector3(-85.002f, 0, 0), Vector3(100, 1, 1)), true},
        {"right extruder, past the left limit", graph::FM_NORMAL, 0, 15, graph::ET_RIGHT,
         AABB(Vector3(-85.003f, 0, 0), Vector3(1, 1, 1)), false},
        {"left extruder narrows the right side", graph::FM_NORMAL, 0, 15, graph::ET_LEFT,
         AABB(Vector3(-100, 0, 0), Vector3(85.003f, 1, 1)), false},
        {"duplicate: half width 47.5", graph::FM_DUPLICATE, 10, 0, graph::ET_NONE,
         AABB(Vector3(-47.5f, 0, 0), Vector3(47.5f, 1, 1)), true},
        {"duplicate: wider than a copy", graph::FM_DUPLICATE, 10, 0, graph::ET_NONE,
         AABB(Vector3(-47.5f, 0, 0), Vector3(47.51f, 1, 1)), false},
    };
    // Gap, mode and side space are set for every case, so no case depends on the one before.
    // Edges: 0.002 past passes and 0.003 fails. With side 15 on the right extruder the left limit
    // is -100 + 15 = -85. In duplicate mode with gap 10, each copy gets (200 - 10) / 2 = 95 mm, a
    // half width of 47.5.
    for (const auto& c : cases) {
        scene.setFrameDittoMidSpace(c.gap);
        scene.setFrameMode(c.mode);
        scene.setFrameExtruderSideSpace(c.side);
        // The model list supplies only the extruder; the box tested is c.box.
        EXPECT_EQ(c.inside, scene.isModelInFrame({modelOn(c.extruder)}, c.box)) << c.name;
    }
    // An empty model list fails even for a box well inside the plate.
    EXPECT_FALSE(scene.isModelInFrame({}, AABB(Vector3(0, 0, 0), Vector3(1, 1, 1))));
}

TEST_F(ScenePrintableAreaTest, GroupsNarrowThePlateByTheirMembers) {
    scene.setFrameExtruderSideSpace(15);
    // A right-extruder member makes the whole group narrow the left side.
    const std::vector<graph::ModelPtr> members = {modelOn(graph::ET_RIGHT),
                                                  modelOn(graph::ET_NONE)};
    std::vector<graph::ModelPtr> groups;
    groups.push_back(graph::PublicFunc::bindModels(members));
    float left = 0, right = 0;
    scene.getFrameExtruderSideSpaces(groups, left, right);
    EXPECT_EQ(15.0f, left);
    EXPECT_EQ(0.0f, right);
    // x = -90 lies past the left limit of -100 + 15 = -85.
    EXPECT_FALSE(scene.isModelInFrame(groups, AABB(Vector3(-90, 0, 0), Vector3(1, 1, 1))));
}

TEST_F(ScenePrintableAreaTest, PointsUseTheSceneModels) {
    scene.setFrameExtruderSideSpace(10);
    // The scene's own left-extruder model narrows the right edge to 100 - 10 = 90, while the left
    // edge stays at -100.
    scene.addModel(modelOn(graph::ET_LEFT));
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{Vector2(-100.002f, 0), true},
                 {Vector2(90.002f, 0), true},
                 {Vector2(90.003f, 0), false},
                 {Vector2(0, -100.003f), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, scene.isPointInFrame(c.p)) << c.p.x << " " << c.p.y;
    }
}

TEST_F(ScenePrintableAreaTest, OnThePlatformWithinFiveMicrons) {
    // 0.004 above the plate counts as on it, 0.01 does not.
    auto low = graph::test::makeBoxModel(Vector3(0, 0, 0.004f), Vector3(1, 1, 1));
    auto floating = graph::test::makeBoxModel(Vector3(0, 0, 0.01f), Vector3(1, 1, 1));
    auto supported = graph::test::makeBoxModel(Vector3(0, 0, 2), Vector3(1, 1, 3));
    // The lifted model counts as on the plate through its support reaching z = 0.
    supported->addSupport(graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 2)));
    // An empty list counts as on the platform.
    EXPECT_TRUE(scene.isModelOnPlatform({}));
    EXPECT_TRUE(scene.isModelOnPlatform({low, supported}));
    EXPECT_FALSE(scene.isModelOnPlatform({low, floating}));
}

TEST_F(ScenePrintableAreaTest, TowersMayExceedThePlateByOneMicron) {
    const struct {
        bool visible;
        float x, base;
        bool out;
    } cases[] = {{true, 95.5f, 10, true},
                 {true, 95.0005f, 10, false},
                 {false, 150, 10, false},
                 {true, -95.002f, 10, true}};
    // A base of 10 gives a half width of 5: at x = 95.5 the foot reaches 100.5, which is out. At
    // 95.0005 it reaches 100.0005, within a micron, and -95.002 reaches -100.002, which is out. A
    // hidden tower is never out, even at 150.
    for (const auto& c : cases) {
        auto tower = std::make_shared<graph::PrimeTower>(nullptr);
        tower->setVisible(c.visible);
        tower->setBaseSize(c.base);
        tower->setPosition(Vector2(c.x, 0));
        EXPECT_EQ(c.out, scene.isPrimeTowerOutofFrame(tower)) << c.x;
    }
    EXPECT_FALSE(scene.isPrimeTowerOutofFrame(nullptr));
    // The no-argument form checks the scene's own towers, none out until the left one is shown at
    // y = 120.
    EXPECT_FALSE(scene.isPrimeTowerOutofFrame());
    auto second = scene.primeTower(graph::ET_LEFT);
    second->setVisible(true);
    second->setPosition(Vector2(0, 120));
    EXPECT_TRUE(scene.isPrimeTowerOutofFrame());
}

TEST_F(ScenePrintableAreaTest, TowersKeepAMillimetreClearOfModelsAndTheirSupports) {
    // A 10 mm box from (0, 0) to (10, 10); a support below (30, 0) to (40, 10)
    // of a model lifted above it; a group of two boxes with a gap between them.
    scene.addModel(graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(10, 10, 10)));
    // The support lies in front of the lifted model, y from -20 to 0, so only the support is under
    // the tower at y = -15.
    auto lifted = graph::test::makeBoxModel(Vector3(30, 0, 5), Vector3(40, 10, 10));
    lifted->addSupport(graph::test::makeSupport(Vector3(30, -20, 0), Vector3(40, 0, 5)));
    scene.addModel(lifted);
    scene.addModel(graph::PublicFunc::bindModels(
        {graph::test::makeBoxModel(Vector3(-60, -60, 0), Vector3(-50, -50, 5)),
         graph::test::makeBoxModel(Vector3(-20, -60, 0), Vector3(-10, -50, 5))}));
    const struct {
        const char* what;
        float x, y, size, base;
        bool visible, onModel;
    } cases[] = {
        {"on the box", 5, 5, 6, 6, true, true},
        {"overlapping its corner", -2, -2, 6, 6, true, true},
        {"1.5 mm clear of its left side", -4.5f, 5, 6, 6, true, false},
        {"0.5 mm from its left side", -3.5f, 5, 6, 6, true, true},
        {"a wide foot reaches the box", -5.5f, 5, 4, 10, true, true},
        {"a wide body reaches the box", -5.5f, 5, 10, 4, true, true},
        {"on the support in front of the lifted model", 35, -15, 6, 6, true, true},
        {"in the gap of the group", -35, -55, 6, 6, true, false},
        {"on a member of the group", -55, -55, 6, 6, true, true},
        {"hidden on the box", 5, 5, 6, 6, false, false},
        {"free plate", 60, 60, 6, 6, true, false},
    };
    // At x = -4.5 a 6 mm base ends at -1.5, 1.5 mm clear of the box; at -3.5 it ends at -0.5,
    // inside the millimetre. At -5.5 either a 10 mm base or a 10 mm body reaches -0.5. The group's
    // gap runs from -50 to -20, and a tower at -35 spans -38 to -32.
    for (const auto& c : cases) {
        auto tower = std::make_shared<graph::PrimeTower>(nullptr);
        tower->setVisible(c.visible);
        tower->setSize(c.size);
        tower->setBaseSize(c.base);
        tower->setPosition(Vector2(c.x, c.y));
        EXPECT_EQ(c.onModel, scene.isPrimeTowerOnModel(tower)) << c.what;
        // For every case the error check agrees with the on-model check.
        EXPECT_EQ(c.onModel, scene.isPrimeTowerInError(tower)) << c.what;
    }
    EXPECT_FALSE(scene.isPrimeTowerOnModel(nullptr));

    // The scene asks both slots.
    EXPECT_FALSE(scene.isPrimeTowerOnModel());
    // The left-extruder tower placed over the box makes the scene report a tower on a model, while
    // it stays within the plate.
    auto second = scene.primeTower(graph::ET_LEFT);
    second->setBaseSize(6);
    second->setPosition(Vector2(5, 5));
    second->setVisible(true);
    EXPECT_TRUE(scene.isPrimeTowerOnModel());
    EXPECT_FALSE(scene.isPrimeTowerOutofFrame()) << "on the plate, but on a model";
}

} // namespace
