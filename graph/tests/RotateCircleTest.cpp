/*
 * Checks the rotation rings: which rings a flag mask shows, the angle of a point in a ring's
 * plane, how an arc's end angle carries on past 0/360, which ring a set of three distances picks,
 * when a ring rebuilds its torus, and how a mouse point maps onto a drawn ring. The rule tests
 * need no OpenGL. The fixture tests make a context current, bind a 200 x 200 framebuffer and set
 * an orthographic view. A ring must be rendered before it can turn a mouse point into an angle:
 * before its first render it finds no point and leaves the angle as it was.
 */
#include "graph/src/RotateCircle.h"
#include "graph/src/Circle.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Ray.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using graph::Circle;
using graph::RotateCircle;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

// Stands for a ring that was not hit in the distance cases, so it never wins against a finite
// distance.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kSize = 200;

// Rings drawn into a 200 x 200 picture with an orthographic view of 100 mm
// across: 2 pixels a millimetre, the origin in the middle.
class RotateCircleTest : public ::testing::Test {
protected:
    // The context must be current before the framebuffer is made. The projection spans 100 mm over
    // kSize pixels, 2 pixels a millimetre, and its depth of ±100 keeps rings turned edge-on or
    // toward the viewer inside the clip volume.
    void SetUp() override {
        ASSERT_TRUE(m_gl.makeCurrent());
        m_fbo = std::make_unique<graphtest::Framebuffer>(kSize, kSize);
        ASSERT_TRUE(m_fbo->isValid());
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-50, 50, -50, 50, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // Releases the framebuffer explicitly at the end of each test.
    void TearDown() override { m_fbo.reset(); }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
};

// Flags 0 show every ring, and only that case makes show() return true. Bit value 1 acts as X
// alone. Every show leaves the rings marked for rerendering, and hide() clears isShown for any
// mask.
TEST(RotateCircleRules, ShowChoosesTheRingsByBits) {
    struct Case {
        int flags;
        bool all, x, y, z;
    };
    const Case cases[] = {
        {0, true, true, true, true},
        {RotateCircle::Z, false, false, false, true},
        {1, false, true, false, false},
        {RotateCircle::X | RotateCircle::Y, false, true, true, false},
    };
    for (const Case& c : cases) {
        RotateCircle rings(30.0f);
        EXPECT_FALSE(rings.isShown()) << "hidden when made";
        EXPECT_EQ(c.all, rings.show(c.flags)) << c.flags;
        EXPECT_EQ(c.x, rings.circle(RotateCircle::X).isShown()) << c.flags;
        EXPECT_EQ(c.y, rings.circle(RotateCircle::Y).isShown()) << c.flags;
        EXPECT_EQ(c.z, rings.circle(RotateCircle::Z).isShown()) << c.flags;
        EXPECT_TRUE(rings.isNeedRerender());
        rings.hide();
        EXPECT_FALSE(rings.isShown());
    }
}

// The results are not one range: straight down gives -90, yet other points below the x axis give
// 180 to 360, for example (10, -10) gives 315. A point 0.0005 off the y axis counts as on it, and
// with y = 0 not above it, so it gets -90.
TEST(RotateCircleRules, AngleOfAPointInTheRingsPlane) {
    struct Case {
        Vector3 point;
        float degrees;
    };
    const Case cases[] = {
        {Vector3(0, 10, 0), 90.0f},       {Vector3(0, -10, 0), -90.0f}, // not 270
        {Vector3(-10, 0, 0), 180.0f},     {Vector3(10, 0, 0), 0.0f},
        {Vector3(10, 10, 0), 45.0f},      {Vector3(10, -10, 0), 315.0f},
        {Vector3(-10, -10, 0), 225.0f},   {Vector3(-10, 10, 0), 135.0f},
        {Vector3(0.0005f, 0, 0), -90.0f}, // on neither side of the y axis, not above it
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.degrees, Circle::getDegreeValue(c.point), 1e-4f)
            << c.point.x << "," << c.point.y;
    }
}

// Each end angle is unwrapped against the one before it. From 350, a step to 5 is taken as +10 and
// returned as 365, then 370. The sweep is the last angle minus the begin angle, reduced into one
// turn: 381 - 20 = 361 reads as 1. From 10, going to 350 gives -10, a negative sweep.
TEST(RotateCircleRules, TheArcGoesOnAcrossTheSeam) {
    struct Case {
        float begin;
        float steps[4];
        float expected[4];
        float sweep; // after the last step
    };
    const Case cases[] = {
        {350.0f, {355.0f, 5.0f, 10.0f, 355.0f}, {355.0f, 365.0f, 370.0f, 355.0f}, 5.0f},
        {10.0f, {5.0f, 355.0f, 350.0f, 5.0f}, {5.0f, -5.0f, -10.0f, 5.0f}, -5.0f},
        {0.0f, {90.0f, 180.0f, 270.0f, 359.0f}, {90.0f, 180.0f, 270.0f, 359.0f}, 359.0f},
        {20.0f, {30.0f, 200.0f, 379.0f, 381.0f}, {30.0f, 200.0f, 379.0f, 381.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        RotateCircle rings(30.0f);
        EXPECT_EQ(c.begin, rings.setBeginAngleArc(c.begin));
        // A newly begun arc covers nothing until an end angle is set.
        EXPECT_EQ(0.0, rings.arc().degree());
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(c.expected[i], rings.setEndAngleArc(c.steps[i]))
                << c.begin << " step " << i;
            EXPECT_FLOAT_EQ(c.expected[i], rings.currentAngle());
        }
        EXPECT_NEAR(c.sweep, rings.arc().degree(), 1e-4) << c.begin;
        EXPECT_EQ(c.begin, rings.beginAngle());
    }
}

// The smallest distance wins, and on a tie the earlier of X, Y, Z wins. Only when all three are
// infinite does nearestRing return NONE.
TEST(RotateCircleRules, EqualDistancesPickXBeforeYBeforeZ) {
    struct Case {
        float x, y, z;
        int ring;
    };
    const Case cases[] = {
        {5, 5, 5, RotateCircle::X},       {kInf, 5, 5, RotateCircle::Y},
        {6, 5, 5, RotateCircle::Y},       {6, 6, 5, RotateCircle::Z},
        {5, 6, 5, RotateCircle::X},       {kInf, kInf, kInf, RotateCircle::NONE},
        {kInf, kInf, 9, RotateCircle::Z},
    };
    for (const Case& c : cases) {
        const float d[3] = {c.x, c.y, c.z};
        EXPECT_EQ(c.ring, RotateCircle::nearestRing(d)) << c.x << " " << c.y << " " << c.z;
    }
}

// The torus is rebuilt only when radius or tube size drift by more than a small tolerance from the
// values of the last build. 20.0005 and 0.5005 keep the mesh, while 20.002 does not. The last
// case, 20.0025, is compared with 20.002, not with 20, so it keeps the mesh.
TEST_F(RotateCircleTest, ASmallRadiusChangeKeepsTheTorus) {
    Circle ring(20.0f, 0.5f, Vector3::zero, graph::Color(0, 0, 1));
    const auto first = ring.circleMesh().mesh();
    ASSERT_TRUE(first);
    struct Case {
        float radius, size;
        bool rebuilt;
    };
    const Case cases[] = {
        {20.0005f, 0.5f, false}, {19.9995f, 0.5005f, false}, {20.002f, 0.5f, true},
        {20.002f, 0.6f, true},   {20.0025f, 0.6f, false},
    };
    auto before = first;
    for (const Case& c : cases) {
        ring.setRadius(c.radius);
        ring.setSize(c.size);
        const auto now = ring.circleMesh().mesh();
        // Compares mesh pointers: a rebuild hands out a new mesh object.
        EXPECT_EQ(c.rebuilt, now != before) << c.radius << " " << c.size;
        before = now;
    }
    // A torus of the stored radius, from its centre out to radius + tube.
    EXPECT_NEAR(20.002f + 0.6f, before->box.max.x, 1e-3f);
}

TEST_F(RotateCircleTest, AngleUnderTheMouseOnADrawnRing) {
    Circle ring(40.0f, 2.0f, Vector3::zero, graph::Color(0, 0, 1));
    Vector3 onRing;
    float angle = 7.0f;
    // Without a render there are no matrices, so the call fails and must leave the angle at 7.
    EXPECT_FALSE(ring.getIntersectPointAndDegree(Vector2(100, 140), onRing, angle))
        << "never drawn: no matrices to read an angle with";
    EXPECT_EQ(7.0f, angle);
    glDisable(GL_LIGHTING);
    // This render stores the matrices that the mouse lookups below depend on.
    ring.render();
    struct Case {
        Vector2 point;
        float degrees;
        Vector3 onRing;
    };
    // Whatever its distance from the centre, the point returned lies on the 40 mm circle in the
    // mouse point's direction, so 45 degrees gives 40 · cos 45° = 28.2843 on each axis.
    const Case cases[] = {
        {Vector2(100, 160), 90.0f, Vector3(0, 40, 0)},  // above the centre, beyond the ring
        {Vector2(100, 70), -90.0f, Vector3(0, -40, 0)}, // below, inside it
        {Vector2(20, 100), 180.0f, Vector3(-40, 0, 0)}, // negative x
        {Vector2(150, 150), 45.0f, Vector3(28.2843f, 28.2843f, 0)},
        {Vector2(150, 50), 315.0f, Vector3(28.2843f, -28.2843f, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ring.getIntersectPointAndDegree(c.point, onRing, angle));
        EXPECT_NEAR(c.degrees, angle, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(c.onRing.x, onRing.x, 1e-3f);
        EXPECT_NEAR(c.onRing.y, onRing.y, 1e-3f);
        EXPECT_NEAR(c.onRing.z, onRing.z, 1e-3f);
    }
    // The ring drawn where the picture says: its top in blue, its middle empty.
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 255), m_fbo->pixel(100, 180)));
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 0), m_fbo->pixel(100, 100)));
}

TEST_F(RotateCircleTest, TheXRingStandsInTheYZPlane) {
    // Seen from +x, the X ring lies flat in the picture; its angles turn
    // about -x as the rotation it drives does.
    glRotatef(-90.0f, 0, 1, 0);
    // The ring is turned -90 about y, as the view is, so in the results below x stays 0 and the
    // ring lies in the yz plane.
    Circle ring(40.0f, 2.0f, Vector3(0, -90, 0), graph::Color(1, 0, 0));
    glDisable(GL_LIGHTING);
    ring.render();
    // The picture's up is the scene's +y, its left the scene's +z.
    struct Case {
        Vector2 point;
        Vector3 onRing;
    };
    const Case cases[] = {
        {Vector2(100, 160), Vector3(0, 40, 0)},
        {Vector2(30, 100), Vector3(0, 0, 40)},
        {Vector2(100, 20), Vector3(0, -40, 0)},
    };
    for (const Case& c : cases) {
        Vector3 onRing;
        float angle = 0.0f;
        ASSERT_TRUE(ring.getIntersectPointAndDegree(c.point, onRing, angle));
        EXPECT_NEAR(c.onRing.x, onRing.x, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(c.onRing.y, onRing.y, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(c.onRing.z, onRing.z, 1e-3f) << c.point.x << "," << c.point.y;
    }
    float distance = 0.0f;
    // A ray from +x straight at the top of the ring hits the outside of its tube.
    ASSERT_TRUE(ring.pointPick(qxmesh::Ray(Vector3(100, 0, 40), Vector3(-1, 0, 0)), distance));
    EXPECT_NEAR(98.0f, distance, 0.05f);
    EXPECT_FALSE(ring.pointPick(qxmesh::Ray(Vector3(100, 0, 0), Vector3(-1, 0, 0)), distance))
        << "the ring's middle is empty";
}

// In this view the ring's plane contains the viewing direction, so rays from the mouse run
// parallel to it and meet it nowhere. Picking still finds the drawn tube, but no angle can be
// read.
TEST_F(RotateCircleTest, ARingSeenEdgeOnKeepsItsAngle) {
    // A view along the ring's plane: the ring's y runs into the picture.
    const double edgeOn[16] = {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    glLoadMatrixd(edgeOn);
    RotateCircle rings(40.0f);
    rings.show(RotateCircle::Z);
    rings.setSize(2.0f);
    rings.render();
    // Pick the ring where it shows, a line across the middle of the picture.
    double projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const int viewport[4] = {0, 0, kSize, kSize};
    // Builds the same edge-on view as the matrix loaded above, in the form pointPick takes as an
    // argument.
    qxmesh::Matrix4 view = qxmesh::Matrix4::identity;
    view[1][1] = 0;
    view[1][2] = 1;
    view[2][1] = -1;
    view[2][2] = 0;
    ASSERT_EQ(RotateCircle::Z, rings.pointPick(Vector2(170, 100), view, projection, viewport));
    rings.setBeginAngleArc(30.0f);
    for (const Vector2& p : {Vector2(170, 100), Vector2(120, 101), Vector2(30, 99)}) {
        Vector3 onRing(1, 2, 3);
        float angle = 5.0f;
        // The lookup fails and must leave the angle untouched rather than write a NaN.
        EXPECT_FALSE(rings.getIntersectPointAndDegree(p, onRing, angle));
        EXPECT_EQ(5.0f, angle);
        // The overload taking a screen point falls back to the begin angle when no point is found,
        // so the arc stays empty.
        const float end = rings.setEndAngleArc(p, onRing);
        EXPECT_EQ(30.0f, end) << "no NaN: the angle stays";
        EXPECT_EQ(0.0, rings.arc().degree());
    }
}

} // namespace
