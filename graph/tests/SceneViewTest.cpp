#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/Camera.h"
#include "graph/src/Scene.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using graph::Scene;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

const Vector3 kFrame(200.0f, 160.0f, 180.0f);

// A direction through the view rotation alone (no scale, no translation).
Vector3 turned(const Scene& scene, const Vector3& d) {
    const qxmesh::Matrix4& r = scene.viewRotation();
    return Vector3(r[0][0] * d.x + r[0][1] * d.y + r[0][2] * d.z,
                   r[1][0] * d.x + r[1][1] * d.y + r[1][2] * d.z,
                   r[2][0] * d.x + r[2][1] * d.y + r[2][2] * d.z);
}

void expectNear(const Vector3& expected, const Vector3& actual, float tolerance, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

// A scene set up as the program sets it up: a frame, the camera on -y at
// 1000 looking at the origin with z up, an 800 x 600 viewport.
class SceneViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        m_scene.addFrame(new graph::BaseFrame(kFrame, &m_scene));
        auto* camera = new graph::Camera(Vector3::zero, Vector3::zero, Vector3::unitZ);
        camera->setPosition(Vector3(0.0f, -1000.0f, 0.0f));
        camera->setNear(1.0);
        camera->setFar(1000.0);
        m_scene.setCamera(camera);
        m_scene.setViewPort(0, 0, 800, 600);
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    float cameraY() const { return m_scene.camera()->position().y; }

    Scene m_scene;
};

TEST_F(SceneViewTest, PresetViewsTurnTheNamedSideTowardsTheCamera) {
    // The camera looks along +y: the side facing it is turned onto -y, and
    // the screen's up is +z.
    struct Case {
        graph::ViewMode mode;
        Vector3 facing; // scene direction that ends up towards the camera
        Vector3 up;     // scene direction that ends up on the screen's up
    };
    const Case cases[] = {
        {graph::VM_TOP, Vector3(0, 0, 1), Vector3(0, 1, 0)},
        {graph::VM_BOTTOM, Vector3(0, 0, -1), Vector3(0, -1, 0)},
        {graph::VM_FRONT, Vector3(0, -1, 0), Vector3(0, 0, 1)},
        {graph::VM_BACK, Vector3(0, 1, 0), Vector3(0, 0, 1)},
        {graph::VM_LEFT, Vector3(-1, 0, 0), Vector3(0, 0, 1)},
        {graph::VM_RIGHT, Vector3(1, 0, 0), Vector3(0, 0, 1)},
        {static_cast<graph::ViewMode>(42), Vector3(0, -1, 0), Vector3(0, 0, 1)},
    };
    for (const Case& c : cases) {
        // Whatever the view was before.
        m_scene.setView(graph::VM_HOME);
        m_scene.rotate(Vector3(10, 20, 30), Vector3(5, 5, 5), graph::RTS_VIEW);
        m_scene.setScale(3.0f, Vector3(1, 2, 3));
        m_scene.translate(Vector3(7, 0, 9));

        m_scene.setView(c.mode);
        expectNear(Vector3(0, -1, 0), turned(m_scene, c.facing), 1e-5f, "facing");
        expectNear(Vector3(0, 0, 1), turned(m_scene, c.up), 1e-5f, "up");
        EXPECT_FLOAT_EQ(1.0f, m_scene.scaleFactor()) << c.mode;
        EXPECT_EQ(qxmesh::Matrix4::identity, m_scene.viewScale()) << c.mode;
        EXPECT_EQ(0.0f, m_scene.viewTranslation().x) << c.mode;
        EXPECT_EQ(0.0f, m_scene.viewTranslation().y) << c.mode;
    }
}

TEST_F(SceneViewTest, HomeViewLooksDownFromTheFrontLeft) {
    m_scene.setView(graph::VM_HOME);
    // Tilted down by 27 degrees: the plate's normal leans towards the camera.
    const Vector3 up = turned(m_scene, Vector3::unitZ);
    EXPECT_NEAR(std::sin(27.0f * 0.017453292f), -up.y, 1e-5f);
    // Turned by 30 degrees about z: the front left corner comes closer than
    // the front right one.
    const Vector3 right = turned(m_scene, Vector3(1, -1, 0));
    const Vector3 left = turned(m_scene, Vector3(-1, -1, 0));
    EXPECT_LT(left.y, right.y) << "the left corner is the nearer one";
}

TEST_F(SceneViewTest, PresetCameraDistanceDependsOnlyOnTheFrame) {
    m_scene.setView(graph::VM_TOP);
    const float fresh = cameraY();
    m_scene.setScale(4.0f, Vector3(10, 10, 10));
    m_scene.rotate(Vector3(0, 0, 45), Vector3::zero, graph::RTS_WORLD);
    m_scene.setView(graph::VM_TOP);
    EXPECT_EQ(fresh, cameraY());

    // A larger frame sits farther away.
    m_scene.baseFrame()->setFrameSize(kFrame * 2.0f);
    m_scene.setView(graph::VM_TOP);
    EXPECT_LT(cameraY(), fresh);
}

TEST_F(SceneViewTest, FrontViewFillsSeventyPercentOfTheViewHeight) {
    m_scene.setView(graph::VM_FRONT);
    m_scene.setFrustum();
    // The front face of the volume is its nearest and largest outline.
    const float y = -0.5f * kFrame.y;
    const float bottom = m_scene.sceneToViewport(Vector3(0, y, 0)).y;
    const float top = m_scene.sceneToViewport(Vector3(0, y, kFrame.z)).y;
    EXPECT_NEAR(0.7f * 600.0f, top - bottom, 1.0f);
}

TEST_F(SceneViewTest, ZoomIsRefusedBeyondItsLimits) {
    struct Case {
        float factor;
        bool accepted;
    };
    const Case cases[] = {
        {2.0f, true},
        {0.5f, true},
        {1e6f, false},   // the view box would reach beyond 100000
        {0.001f, false}, // the view box would no longer reach in front of the camera axis
        {0.0f, false},
        {-1.0f, false}, // would mirror the view
        {std::numeric_limits<float>::quiet_NaN(), false},
        {std::numeric_limits<float>::infinity(), false},
    };
    for (const Case& c : cases) {
        m_scene.setView(graph::VM_HOME);
        const qxmesh::Matrix4 before = m_scene.viewScale();
        m_scene.scale(c.factor, Vector3::zero);
        if (c.accepted) {
            EXPECT_FLOAT_EQ(c.factor, m_scene.scaleFactor()) << c.factor;
        } else {
            EXPECT_EQ(before, m_scene.viewScale()) << c.factor;
        }
        EXPECT_EQ(c.accepted, m_scene.canScale(Scene::makeScaleMatrix(
                                  Vector3(c.factor, c.factor, c.factor), Vector3::zero)) &&
                                  c.factor > 0.0f && std::isfinite(c.factor))
            << c.factor;
    }
}

TEST_F(SceneViewTest, SetScaleClampsToOneFifthWithoutTheLimitTest) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setScale(0.05f, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(0.2f, m_scene.scaleFactor());
    m_scene.setScale(5000.0f, Vector3::zero);
    EXPECT_FLOAT_EQ(5000.0f, m_scene.scaleFactor());
}

TEST_F(SceneViewTest, ZoomKeepsItsCentreInPlace) {
    m_scene.setView(graph::VM_HOME);
    const Vector3 center(20, -30, 10); // in world space, after the view transform
    const Vector3 scenePoint = m_scene.getViewMatrix().inverse() * center;
    m_scene.scale(1.5f, center);
    expectNear(center, m_scene.getViewMatrix() * scenePoint, 1e-3f, "zoom centre");
}

TEST_F(SceneViewTest, OrthographicRoundTripRestoresTheCameraExactly) {
    m_scene.setView(graph::VM_HOME);
    m_scene.clearUpdateType();
    const float perspective = cameraY();

    m_scene.setProjectionMode(graph::PJ_ORTHOGRAPHIC);
    EXPECT_EQ(graph::UT_VIEW, m_scene.updateType());
    m_scene.setFrustum(); // a drawing pass places the orthographic camera
    EXPECT_NE(perspective, cameraY());
    // The orthographic volume is the view box's height over the fill.
    EXPECT_GT(m_scene.orthoHalfHeight(), 0.0f);
    EXPECT_EQ(0.0, m_scene.projectionMatrix()[11]) << "no perspective division";

    m_scene.setProjectionMode(graph::PJ_PERSPECTIVE);
    EXPECT_EQ(perspective, cameraY());
    m_scene.setFrustum();
    EXPECT_EQ(-1.0, m_scene.projectionMatrix()[11]);

    // Setting the current mode again changes nothing.
    m_scene.clearUpdateType();
    m_scene.setProjectionMode(graph::PJ_PERSPECTIVE);
    EXPECT_EQ(graph::UT_NONE, m_scene.updateType());
}

TEST_F(SceneViewTest, ViewShrunkToNothingKeepsAFiniteProjection) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setViewPort(0, 0, 0, 0);
    int viewport[4];
    m_scene.getViewport(viewport);
    EXPECT_EQ(1, viewport[2]);
    EXPECT_EQ(1, viewport[3]);
    m_scene.setFrustum();
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(std::isfinite(m_scene.projectionMatrix()[i])) << i;
    }
    const Vector3 p = m_scene.viewportToScene(0, 0, 0.5f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(SceneViewTest, RotationsKeepTheirCentreInPlace) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setScale(2.0f, Vector3(3, 4, 5));

    // World space: the centre is a scene point.
    const Vector3 sceneCenter(30, 20, 10);
    const Vector3 before = m_scene.getViewMatrix() * sceneCenter;
    m_scene.rotate(Vector3(0, 0, 40), sceneCenter, graph::RTS_WORLD);
    expectNear(before, m_scene.getViewMatrix() * sceneCenter, 1e-3f, "world");

    // View space: the centre is where a point shows before the translation.
    const Vector3 viewCenter(12, -8, 25);
    const Vector3 shown =
        m_scene.getViewMatrix().inverse() * (viewCenter + m_scene.viewTranslation());
    m_scene.rotate(Vector3(35, 0, 0), viewCenter, graph::RTS_VIEW);
    expectNear(viewCenter + m_scene.viewTranslation(), m_scene.getViewMatrix() * shown, 1e-3f,
               "view");

    // Any other space leaves the rotation alone.
    const qxmesh::Matrix4 r = m_scene.viewRotation();
    m_scene.rotate(Vector3(35, 0, 0), viewCenter, static_cast<graph::RotateSpace>(7));
    EXPECT_EQ(r, m_scene.viewRotation());
}

TEST_F(SceneViewTest, ViewportConversionsRoundTrip) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setFrustum();
    struct Case {
        int x, y;
        float depth;
    };
    const Case cases[] = {{400, 300, 0.5f}, {10, 590, 0.9f}, {799, 0, 0.99f}};
    for (const Case& c : cases) {
        const Vector3 scenePoint = m_scene.viewportToScene(c.x, c.y, c.depth);
        expectNear(Vector3(c.x, c.y, c.depth), m_scene.sceneToViewport(scenePoint), 1e-2f, "scene");
        const Vector3 world = m_scene.viewportToWorld(c.x, c.y, c.depth);
        expectNear(Vector3(c.x, c.y, c.depth), m_scene.worldToViewport(world), 1e-2f, "world");
    }
    // Without a context the depth reads as background.
    EXPECT_EQ(1.0f, m_scene.getViewportDepth(400, 300));
}

TEST_F(SceneViewTest, PlatePointUnderTheCursor) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setFrustum();
    // Looking down onto the plate: the point lies on z = 0 under the cursor.
    float distance = 0.0f;
    const Vector3 onPlate = m_scene.getPointOnXYPlane(Vector2(400, 250), 0.0f, false, &distance);
    EXPECT_NEAR(0.0f, onPlate.z, 1e-4f);
    const Vector3 back = m_scene.sceneToViewport(onPlate);
    EXPECT_NEAR(400.0f, back.x, 0.05f);
    EXPECT_NEAR(250.0f, back.y, 0.05f);
    EXPECT_NEAR((m_scene.viewportToScene(400, 250, 0.0f) - onPlate).length(), distance, 1e-2f);

    // Looking over the horizon: no crossing, the far point.
    m_scene.setView(graph::VM_FRONT);
    m_scene.setFrustum();
    const Vector3 sky = m_scene.getPointOnXYPlane(Vector2(400, 599), 0.0f, false);
    expectNear(m_scene.viewportToScene(400, 599, 1.0f), sky, 1e-2f, "far point");

    // Clamping keeps it on the frame's view box.
    const qxmesh::AABB& box = m_scene.baseFrame()->extentAABB();
    const Vector3 clamped = m_scene.getPointOnXYPlane(Vector2(400, 599), 0.0f, true);
    EXPECT_LE(clamped.y, box.max.y);
    EXPECT_GE(clamped.y, box.min.y);
}

TEST_F(SceneViewTest, VerticalPointIsTheRayPointAboveTheBase) {
    m_scene.setView(graph::VM_HOME);
    m_scene.setFrustum();
    const Vector3 base(10, 20, 0);
    const Vector3 cursor = m_scene.sceneToViewport(Vector3(10, 20, 30));
    const Vector3 p = m_scene.getVertical3DPoint(static_cast<int>(std::lround(cursor.x)),
                                                 static_cast<int>(std::lround(cursor.y)), base);
    // The pixel rounding moves the ray by less than a millimetre here.
    EXPECT_NEAR(30.0f, p.z, 1.0f);
    EXPECT_NEAR(10.0f, p.x, 1.0f);
    EXPECT_NEAR(20.0f, p.y, 1.0f);
}

TEST_F(SceneViewTest, SceneRayStartsAtTheNearPlaneAndPointsIntoTheScene) {
    m_scene.setView(graph::VM_TOP);
    m_scene.setFrustum();
    const qxmesh::Ray ray = m_scene.getSceneRay(Vector2(400, 300));
    EXPECT_NEAR(1.0f, ray.direction.length(), 1e-5f);
    EXPECT_LT(ray.direction.z, -0.99f) << "the top view looks straight down";
}

TEST_F(SceneViewTest, TransformAlongASegmentStaysFiniteForAPoint) {
    const Vector3 p(5, 5, 5);
    const qxmesh::Matrix4 m = graph::makeTransform(p, p, 1.0f, 2.0f);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(std::isfinite(m[i][j])) << i << "," << j;
        }
    }
    // Along x from height 10, dropping 5: centred between 5 and 10 below the start.
    const qxmesh::Matrix4 bar =
        graph::makeTransform(Vector3(0, 0, 10), Vector3(10, 0, 10), 2.0f, 5.0f);
    expectNear(Vector3(-0.2f, 0.0f, 7.5f), bar * Vector3::zero, 1e-5f, "centre");
    EXPECT_FLOAT_EQ(5.0f, bar[2][2]);
    EXPECT_FLOAT_EQ(2.0f, bar[1][1]);
}

} // namespace
