#include "graph/src/CutPlane.h"

#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Ray.h"
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using graph::CutPlane;
using qxmesh::AABB;
using qxmesh::Vector3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The disc's mesh is drawn through display lists, made in the current context.
class CutPlaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        graph::test::resetGraphSingletons();
        ASSERT_TRUE(m_gl.makeCurrent());
        m_plane.setScene(&m_scene);
    }
    void TearDown() override { graph::test::resetGraphSingletons(); }

    graphtest::GlContext m_gl;
    graph::test::RecordingScene m_scene;
    CutPlane m_plane;
};

TEST_F(CutPlaneTest, DiscReachesFiveMillimetresBeyondTheBox) {
    struct Case {
        AABB box;
        bool sized;
        float radius;
    };
    const Case cases[] = {
        {AABB(Vector3(-3, -4, 0), Vector3(3, 4, 0)), true, 10.0f},     // half size (3, 4, 0)
        {AABB(), true, 5.0f},                                          // a point
        {AABB(Vector3(10, 10, 10), Vector3(10, 10, 10)), true, 5.0f},  // a point elsewhere
        {AABB::invalid, false, 5.0f},                                  // nothing picked
        {AABB(Vector3(0, 0, 0), Vector3(FLT_MAX, 1, 1)), false, 5.0f}, // radius overflows
        {AABB(Vector3(kNaN, 0, 0), Vector3(1, 1, 1)), false, 5.0f},
        {AABB(Vector3(0, 0, 0), Vector3(INFINITY, 1, 1)), false, 5.0f},
    };
    for (const Case& c : cases) {
        CutPlane plane(Vector3::unitZ, 0.0f);
        ASSERT_TRUE(plane.setCutAABB(AABB())); // a disc to start from
        const Vector3 center = plane.boxCenter();
        EXPECT_EQ(c.sized, plane.setCutAABB(c.box)) << c.box.max.x;
        EXPECT_FLOAT_EQ(c.radius, plane.discRadius()) << c.box.max.x;
        ASSERT_TRUE(plane.disc().mesh());
        const Vector3 size = plane.disc().mesh()->box.getSize();
        EXPECT_NEAR(2.0f * c.radius, size.x, 1e-3f);
        EXPECT_NEAR(0.2f, size.z, 1e-6f);
        if (!c.sized) {
            EXPECT_EQ(center, plane.boxCenter()) << "a refused box keeps the old placement";
        }
    }
}

TEST_F(CutPlaneTest, NearlyEqualSizeKeepsTheDiscAndOnlyMovesIt) {
    ASSERT_TRUE(m_plane.setCutAABB(AABB(Vector3(-3, -4, 0), Vector3(3, 4, 0))));
    const auto mesh = m_plane.disc().mesh();
    m_scene.resetCounts();
    ASSERT_TRUE(m_plane.setCutAABB(AABB(Vector3(7, 6, 0), Vector3(13.0004f, 14, 0))));
    EXPECT_EQ(mesh, m_plane.disc().mesh());
    EXPECT_EQ(Vector3(10.0002f, 10, 0), m_plane.boxCenter());
    EXPECT_EQ(1, m_scene.rerenders);
    EXPECT_EQ(graph::UT_CUT_PLANE, m_scene.types.back());

    ASSERT_TRUE(m_plane.setCutAABB(AABB(Vector3(-6, -8, 0), Vector3(6, 8, 0))));
    EXPECT_NE(mesh, m_plane.disc().mesh());
    EXPECT_FLOAT_EQ(15.0f, m_plane.discRadius());
}

TEST_F(CutPlaneTest, RedrawsOnlyForRealChanges) {
    m_plane.update(Vector3::unitX, -2.0f);
    m_scene.resetCounts();

    EXPECT_TRUE(m_plane.update(qxmesh::Plane(Vector3::unitX, -2.0f)));
    EXPECT_EQ(0, m_scene.rerenders) << "the same plane again";
    m_plane.setPicked(true);
    m_plane.setPicked(true);
    EXPECT_EQ(1, m_scene.rerenders);
    m_plane.show();
    m_plane.show();
    EXPECT_EQ(2, m_scene.rerenders);
    m_plane.hide();
    EXPECT_EQ(3, m_scene.rerenders);

    // A drawn line of no length gives no normal: refused, the plane stays.
    struct Case {
        Vector3 normal;
        float d;
    };
    const Case refused[] = {{Vector3::zero, 1.0f},
                            {Vector3(kNaN, 0, 1), 0.0f},
                            {Vector3(0, 0, 1), INFINITY},
                            {Vector3(0, INFINITY, 0), 0.0f}};
    for (const Case& c : refused) {
        EXPECT_FALSE(m_plane.update(c.normal, c.d));
        EXPECT_EQ(Vector3::unitX, m_plane.plane().normal);
        EXPECT_EQ(-2.0f, m_plane.plane().d);
    }
    EXPECT_EQ(3, m_scene.rerenders);

    // Detached, nobody is told.
    CutPlane alone;
    alone.show();
    EXPECT_EQ(3, m_scene.rerenders);
}

TEST_F(CutPlaneTest, DiscLiesInThePlaneNearestTheBoxCentre) {
    const Vector3 normal = Vector3(1, 1, 1).normalisedCopy();
    const float d = -5.0f;
    m_plane.update(normal, d);
    ASSERT_TRUE(m_plane.setCutAABB(AABB(Vector3(0, 0, 0), Vector3(20, 10, 4))));
    const qxmesh::Matrix4& m = m_plane.transform();

    // The disc is 0.2 thick: every vertex lies that close to the plane.
    for (const Vector3& v : m_plane.disc().mesh()->vertices) {
        EXPECT_LE(std::fabs(normal.dotProduct(m * v) + d), 0.2f + 1e-4f);
    }
    // Its centre lies by the box centre carried onto the plane (the disc is
    // turned about its own centre, half its thickness above its base).
    const Vector3 boxCenter(10, 5, 2);
    const Vector3 expected = boxCenter - normal * (normal.dotProduct(boxCenter) + d);
    const Vector3 discCenter = m * m_plane.disc().mesh()->box.getCenter();
    EXPECT_LE((expected - discCenter).length(), 0.1f + 1e-4f);
}

TEST_F(CutPlaneTest, PickHitsTheDiscAtItsDistance) {
    graph::PickInfo info;
    const qxmesh::Ray down(Vector3(1, 2, 50), Vector3(0, 0, -1));
    EXPECT_FALSE(m_plane.pointPick(info, down)) << "no disc yet";
    EXPECT_EQ(FLT_MAX, info.distance);

    m_plane.update(Vector3::unitZ, -10.0f); // the plane z = 10
    ASSERT_TRUE(m_plane.setCutAABB(AABB(Vector3(-3, -4, 0), Vector3(3, 4, 20))));
    info.support = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));
    ASSERT_TRUE(m_plane.pointPick(info, down));
    EXPECT_NEAR(50.0f - 10.2f, info.distance, 1e-3f); // the top face of the thin disc
    EXPECT_NEAR(10.2f, info.point.z, 1e-3f);
    EXPECT_NEAR(1.0f, info.normal.z, 1e-5f);
    EXPECT_TRUE(info.support) << "nothing else of the record changes";

    // Beside the disc, and parallel to it.
    graph::PickInfo miss;
    EXPECT_FALSE(m_plane.pointPick(miss, qxmesh::Ray(Vector3(40, 0, 50), Vector3(0, 0, -1))));
    EXPECT_FALSE(m_plane.pointPick(miss, qxmesh::Ray(Vector3(-50, 0, 12.0f), Vector3(1, 0, 0))));
    EXPECT_EQ(FLT_MAX, miss.distance);

    // A plane moved since the last drawing is picked where it is now.
    m_plane.update(Vector3::unitZ, -30.0f);
    ASSERT_TRUE(m_plane.pointPick(info, down));
    EXPECT_NEAR(30.2f, info.point.z, 1e-3f);
}

TEST_F(CutPlaneTest, DiscKeepsItsThicknessOnScreenWhenZoomed) {
    // Seen edge-on from the front through a 4 mm high window of 400 pixels:
    // the 0.2 mm disc covers 20 pixel rows, half as many at a zoom of 2.
    graphtest::Framebuffer fbo(200, 400);
    ASSERT_TRUE(fbo.isValid());
    m_plane.update(Vector3::unitZ, 0.0f);
    ASSERT_TRUE(m_plane.setCutAABB(AABB()));
    m_plane.show();

    auto drawnRows = [&]() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f); // z up on the screen
        glTranslatef(0.0f, 0.0f, -0.1f);     // centre the disc's thickness
        m_plane.render();
        glFinish();
        int rows = 0;
        for (int y = 0; y < fbo.height(); ++y) {
            rows += graphtest::sameRgb(fbo.pixel(100, y), QColor(0, 0, 0)) ? 0 : 1;
        }
        return rows;
    };
    EXPECT_NEAR(20, drawnRows(), 1);
    EXPECT_FALSE(m_plane.isDrawn());

    m_scene.setScale(2.0f, Vector3::zero);
    EXPECT_NEAR(10, drawnRows(), 1);

    m_plane.hide();
    EXPECT_EQ(0, drawnRows());
    fbo.release();
}

} // namespace
