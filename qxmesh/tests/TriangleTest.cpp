/*
 * Google Test cases for Triangle: the normal derived from the winding of three points, its
 * recomputation after setVertex and transform, the bounding box, the test against a horizontal
 * plane and, in debug builds only, the vertex index assertions. Each expected value is worked out
 * by hand from the case's points.
 */
#include "qxmesh/src/base/Triangle.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"

#include "support/GeometryExpect.h"

#include <gtest/gtest.h>

using namespace qxmesh;

// Expected normals equal the unit cross product (p1 - p0) x (p2 - p0): the last case gives (15, 0,
// 0), scaled to (1, 0, 0); coincident or collinear points expect the zero vector.
TEST(TriangleTest, NormalFollowsWinding) {
    struct Case {
        Vector3 p0, p1, p2;
        Vector3 normal;
    };
    const Case cases[] = {
        {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)},
        {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
        {Vector3(2, 2, 2), Vector3(2, 2, 2), Vector3(2, 2, 2), Vector3(0, 0, 0)},
        {Vector3(0, 0, 0), Vector3(1, 1, 1), Vector3(2, 2, 2), Vector3(0, 0, 0)},
        {Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(0, 0, 5), Vector3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        const Triangle t(c.p0, c.p1, c.p2);
        EXPECT_TRUE(qxtest::near(t.normal, c.normal, 1e-6f));
    }

    // The four-argument form keeps the normal as given.
    const Triangle given(Vector3(9, 9, 9), Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(given.normal, Vector3(9, 9, 9));
    const Triangle empty;
    EXPECT_EQ(empty.normal, Vector3::zero);
    EXPECT_EQ(empty.getVertex(2), Vector3::zero);
}

TEST(TriangleTest, SetVertexAndTransformRecomputeTheNormal) {
    Triangle t(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    t.setVertex(1, Vector3(0, 0, 1));
    EXPECT_EQ(t.getVertex(1), Vector3(0, 0, 1));
    // The vertices are now (0,0,0), (0,0,1), (0,1,0), and (0,0,1) x (0,1,0) = (-1,0,0).
    EXPECT_TRUE(qxtest::near(t.normal, Vector3(-1, 0, 0), 1e-6f));

    // Row 1 becomes y' = -y + 2, a mirror that swaps the winding, so the normal turns to (1, 0, 0)
    // while vertex 2 at y = 1 stays put.
    Matrix4 mirror = Matrix4::identity;
    mirror[1][1] = -1.0f;
    mirror[1][3] = 2.0f;
    t.transform(mirror);
    EXPECT_EQ(t.vertices[1], Vector3(0, 2, 1));
    EXPECT_EQ(t.vertices[2], Vector3(0, 1, 0));
    EXPECT_TRUE(qxtest::near(t.normal, Vector3(1, 0, 0), 1e-6f));

    // Projective matrix: the vertices are divided by w.
    const Matrix4 half(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2);
    // The bottom row gives w = 2, so (2, 0, 0) maps to (1, 0, 0).
    Triangle u(Vector3(2, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, 2));
    u.transform(half);
    EXPECT_EQ(u.vertices[0], Vector3(1, 0, 0));
    EXPECT_EQ(u.vertices[2], Vector3(0, 0, 1));
}

TEST(TriangleTest, BoundingBoxAndHorizontalCut) {
    const Triangle t(Vector3(0, 0, 0), Vector3(1, 0, 2), Vector3(0, 1, 4));
    const AABB box = t.getBoundingBox();
    EXPECT_EQ(box.min, Vector3(0, 0, 0));
    EXPECT_EQ(box.max, Vector3(1, 1, 4));

    struct Case {
        float z;
        bool hit;
    };
    // The cut counts z equal to the box's lowest z (0) but not its highest (4).
    const Case cases[] = {{0.0f, true}, {3.99f, true}, {4.0f, false}, {-0.01f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(t.intersectsXYPlane(c.z), c.hit) << c.z;

    // Heights spread by 0.001 still count as parallel, and a parallel triangle is not reported as
    // cut even at its own height.
    const Triangle flat(Vector3(0, 0, 1), Vector3(1, 0, 1.0005f), Vector3(0, 1, 0.9995f));
    EXPECT_TRUE(flat.parallelXYPlane());
    EXPECT_FALSE(flat.intersectsXYPlane(1.0f));
    EXPECT_FALSE(t.parallelXYPlane());
}

#ifndef NDEBUG
TEST(TriangleDeathTest, VertexIndexIsChecked) {
    Triangle t;
    const Triangle& ct = t;
    EXPECT_DEATH(ct.getVertex(3), "index < 3 && index >=0");
    EXPECT_DEATH(t.getVertex(-1), "index < 3 && index >=0");
    EXPECT_DEATH(t.setVertex(3, Vector3::zero), "index < 3 && index >= 0");
}
#endif
