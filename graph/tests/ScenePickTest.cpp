#include "support/SceneGl.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/CutPlane.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Support.h"

#include <gtest/gtest.h>

using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

class ScenePickTest : public graph::test::SceneGlTest {
protected:
    Vector2 screen(const Vector3& scenePoint) const {
        const Vector3 w = m_scene->sceneToViewport(scenePoint);
        return Vector2(std::round(w.x), std::round(w.y));
    }

    // A cut plane lying flat at the height, sized to a box around the origin.
    void attachCutPlane(float height) {
        m_cutPlane.update(Vector3::unitZ, -height);
        ASSERT_TRUE(m_cutPlane.setCutAABB(qxmesh::AABB(Vector3(-20, -20, 0), Vector3(20, 20, 40))));
        m_cutPlane.show();
        m_scene->setCutPlane(&m_cutPlane);
    }

    void TearDown() override {
        m_scene->setCutPlane(nullptr);
        graph::test::SceneGlTest::TearDown();
    }

    graph::CutPlane m_cutPlane;
};

TEST_F(ScenePickTest, NearestModelWinsAndTiesGoToTheEarlierOne) {
    auto back = addBox(Vector3(-10, 40, 0), Vector3(10, 60, 20));
    auto front = addBox(Vector3(-10, -60, 0), Vector3(10, -40, 20));
    graph::PickInfo info;
    ASSERT_TRUE(m_scene->pointPick(info, screen(Vector3(0, -50, 20))));
    EXPECT_EQ(front, info.model);
    EXPECT_NEAR(20.0f, info.point.z, 0.5f);
    EXPECT_NEAR(1.0f, info.normal.z, 1e-5f);
    EXPECT_NEAR((info.point - m_scene->getSceneRay(screen(Vector3(0, -50, 20))).origin).length(),
                info.distance, 1e-3f);

    // The same box twice: the one added first is reported.
    auto twin = addBox(Vector3(-10, -60, 0), Vector3(10, -40, 20));
    ASSERT_TRUE(m_scene->pointPick(info, screen(Vector3(0, -50, 20))));
    EXPECT_EQ(front, info.model);
    (void)back;
    (void)twin;
}

TEST_F(ScenePickTest, CutPlaneCompetesWithTheModels) {
    graph::PickInfo info;
    info.distance = 5.0f;
    attachCutPlane(30.0f);
    // No model: nothing is tried, the record stays as it was.
    EXPECT_FALSE(m_scene->pointPick(info, screen(Vector3(0, 0, 30))));
    EXPECT_EQ(5.0f, info.distance);
    EXPECT_FALSE(m_cutPlane.isPicked());

    auto model = addBox(Vector3(-10, -10, 0), Vector3(10, 10, 20));
    // The plane above the model is nearer: it is reported without a model.
    ASSERT_TRUE(m_scene->pointPick(info, screen(Vector3(0, 0, 20))));
    EXPECT_FALSE(info.model);
    EXPECT_TRUE(m_cutPlane.isPicked());

    // Below the model's top the model is nearer.
    m_cutPlane.update(Vector3::unitZ, -10.0f);
    ASSERT_TRUE(m_scene->pointPick(info, screen(Vector3(0, 0, 20))));
    EXPECT_EQ(model, info.model);
    EXPECT_FALSE(m_cutPlane.isPicked());

    // A ray that meets nothing leaves the plane unpicked.
    m_cutPlane.setPicked(true);
    EXPECT_FALSE(m_scene->pointPick(info, Vector2(2, kHeight - 2)));
    EXPECT_FALSE(m_cutPlane.isPicked());
}

TEST_F(ScenePickTest, OnlyTheFirstCopyIsPickableInMirrorMode) {
    auto model = addBox(Vector3(20, -10, 0), Vector3(30, 10, 20));
    m_manager.setFrameMode(graph::FM_MIRROR);
    m_scene->setFrustum();
    graph::PickInfo info;
    // Where the first copy is drawn (scene coordinates go through its placement).
    ASSERT_TRUE(m_scene->pointPick(info, screen(Vector3(25, 0, 20))));
    EXPECT_EQ(model, info.model);

    // Where the mirrored copy is drawn, x from -80 to -70 on the plate.
    int viewport[4];
    m_scene->getViewport(viewport);
    const Vector3 mirrored = graph::PublicFunc::sceneToViewport(
        Vector3(-75, 0, 20), m_scene->getCameraMatrix() * m_scene->getViewMatrix(),
        m_scene->projectionMatrix(), viewport);
    graph::PickInfo miss;
    EXPECT_FALSE(m_scene->pointPick(miss, Vector2(std::round(mirrored.x), std::round(mirrored.y))));
    EXPECT_FALSE(miss.model);
}

TEST_F(ScenePickTest, SupportsArePickedWithTheirModel) {
    auto model = addBox(Vector3(-10, -10, 10), Vector3(10, 10, 30));
    auto left = addSupport(model, Vector3(-8, -8, 0), Vector3(-4, -4, 10));
    auto right = addSupport(model, Vector3(4, -8, 0), Vector3(8, -4, 10));
    graph::PickInfo info;
    ASSERT_TRUE(m_scene->pointPickSupport(info, screen(Vector3(6, -8, 5))));
    EXPECT_EQ(model, info.model);
    EXPECT_EQ(right, info.support);

    // A rectangle over both supports and nothing else of the model: one
    // record per support, each naming the model.
    const Vector2 a = screen(Vector3(-8, -8, 1));
    const Vector2 b = screen(Vector3(8, -8, 9));
    std::vector<graph::PickInfo> picks;
    EXPECT_TRUE(m_scene->rectanglePickSupport(picks, a, b));
    ASSERT_EQ(2u, picks.size());
    EXPECT_EQ(left, picks[0].support);
    EXPECT_EQ(right, picks[1].support);
    EXPECT_EQ(model, picks[0].model);
    EXPECT_EQ(model, picks[1].model);

    std::vector<graph::PickInfo> models;
    EXPECT_TRUE(m_scene->rectanglePick(models, screen(Vector3(-10, -10, 30)),
                                       screen(Vector3(10, -10, 10))));
    ASSERT_EQ(1u, models.size());
    EXPECT_EQ(model, models[0].model);
    EXPECT_FALSE(models[0].support);
    EXPECT_FALSE(m_scene->rectanglePick(models, Vector2(0, kHeight - 1), Vector2(5, kHeight - 6)));
    EXPECT_TRUE(models.empty());
}

TEST_F(ScenePickTest, TheNearerTowerIsPickedShownOrNot) {
    auto first = m_scene->primeTower(graph::ET_RIGHT);
    auto second = m_scene->primeTower(graph::ET_LEFT);
    for (const auto& tower : {first, second}) {
        tower->setSize(10);
        tower->setBaseSize(10);
        tower->setThickness(1);
        tower->setHeight(20);
    }
    first->setPosition(qxmesh::Vector2(0, 40));
    second->setPosition(qxmesh::Vector2(0, -40));
    graph::PickInfo info;
    // From the front the second tower hides the first.
    m_manager.setViewMode(graph::VM_FRONT);
    ASSERT_TRUE(m_scene->pointPickPrimeTower(info, screen(Vector3(0, -45, 10))));
    EXPECT_EQ(second, info.primeTower);
    EXPECT_FALSE(second->isVisible());
    m_manager.setViewMode(graph::VM_BACK);
    ASSERT_TRUE(m_scene->pointPickPrimeTower(info, screen(Vector3(0, 45, 10))));
    EXPECT_EQ(first, info.primeTower);
    graph::PickInfo miss;
    EXPECT_FALSE(m_scene->pointPickPrimeTower(miss, Vector2(2, 2)));
    EXPECT_FALSE(miss.primeTower);
    EXPECT_EQ(FLT_MAX, miss.distance);
}

TEST_F(ScenePickTest, FrameFacesGiveTheViewsThatLookAtThem) {
    graph::ViewMode view = graph::VM_HOME;
    ASSERT_TRUE(m_scene->pointPickFrame(view, screen(Vector3(0, 0, 200))));
    EXPECT_EQ(graph::VM_TOP, view);
    EXPECT_EQ(5, m_scene->baseFrame()->pickedFace());
    ASSERT_TRUE(m_scene->pointPickFrame(view, screen(Vector3(50, -100, 100))));
    EXPECT_EQ(graph::VM_FRONT, view);
    ASSERT_TRUE(m_scene->pointPickFrame(view, screen(Vector3(-100, 50, 100))));
    EXPECT_EQ(graph::VM_LEFT, view);

    // Empty space: the view stays, the highlighted face goes.
    EXPECT_FALSE(m_scene->pointPickFrame(view, Vector2(1, kHeight - 1)));
    EXPECT_EQ(graph::VM_LEFT, view);
    EXPECT_EQ(0, m_scene->baseFrame()->pickedFace());
}

} // namespace
