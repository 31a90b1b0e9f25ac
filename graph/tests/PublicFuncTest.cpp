/*
 * Checks the static helpers of PublicFunc one area per test: path and name strings, trimming,
 * sequence and derived file names, polygon winding and containment, bounding boxes, conversions to
 * and from GL matrices, model-space transforms, screen projection and pick rays, the usable plate
 * size, and flattening of bound model groups. The plate tests build a scene in the Scene singleton
 * and rebuild it per case through resetGraphSingletons, so frameSize and frameCenter read only
 * that case's frame and models. Each table-driven test streams the failing input into the
 * assertion message.
 */
#include "support/DocumentFixtures.h"

#include "graph/src/BaseFrame.h"
#include "graph/src/BindModel.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

using graph::PublicFunc;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

class PublicFuncTest : public graph::test::DocumentTest {};

TEST_F(PublicFuncTest, FileNamePartsUseTheLastDotAndBackslash) {
    // Each row gives a path and the expected extension, file name and directory. Only a backslash
    // counts as a separator, so the forward-slash path is returned whole as both name and
    // directory. The extension is what follows the last dot, lowercased.
    const struct {
        const char* path;
        const char* ext;
        const char* name;
        const char* dir;
    } cases[] = {
        {"Model.STL", "stl", "Model.STL", "Model.STL"},
        {"a.b.Obj", "obj", "a.b.Obj", "a.b.Obj"},
        {"noext", "", "noext", "noext"},
        {"D:\\models\\a.stl", "stl", "a.stl", "D:\\models"},
        {"/home/u/a.stl", "stl", "/home/u/a.stl", "/home/u/a.stl"},
        {"dir\\a.stl", "stl", "a.stl", "dir"},
    };
    // The three getters are independent, so each row is checked against all three.
    for (const auto& c : cases) {
        EXPECT_EQ(c.ext, PublicFunc::getFileExt(c.path)) << c.path;
        EXPECT_EQ(c.name, PublicFunc::getFileName(c.path)) << c.path;
        EXPECT_EQ(c.dir, PublicFunc::getFilePath(c.path)) << c.path;
    }
    // Only ASCII letters change case; the two trailing non-ASCII bytes must come back unchanged
    // from both toLower and toUpper.
    EXPECT_EQ("abc-\xc3\x84", PublicFunc::toLower("ABc-\xc3\x84"));
    EXPECT_EQ("ABC-\xc3\x84", PublicFunc::toUpper("aBc-\xc3\x84"));
}

// Only ASCII space, tab, CR, LF, VT and FF are trimmed, so the 0xa0 bytes survive. All-blank and
// empty input both give an empty result.
TEST_F(PublicFuncTest, TrimRemovesAsciiWhiteSpaceOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b \t", "a b"}, {"   ", ""}, {"", ""}, {"\r\nx\v\f", "x"}, {"\xa0x\xa0", "\xa0x\xa0"}};
    // The std::string overload must trim in place and also return the result, so both the return
    // value and s are compared.
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(c.out, PublicFunc::trim(s));
        EXPECT_EQ(c.out, s);
        // The longest input plus its terminator fits in 32 bytes; the char* overload works inside
        // this buffer and returns a pointer to the trimmed text.
        char buffer[32];
        std::strcpy(buffer, c.in);
        EXPECT_STREQ(c.out, PublicFunc::trim(buffer));
    }
    char left[] = "  x  ";
    EXPECT_STREQ("x  ", PublicFunc::leftTrim(left));
    char right[] = "  x  ";
    EXPECT_STREQ("  x", PublicFunc::rightTrim(right));
    // A null char pointer is passed through as null rather than dereferenced.
    EXPECT_EQ(nullptr, PublicFunc::trim(static_cast<char*>(nullptr)));
}

// A sequence number or a -cut, -bind or -split tag goes before the last extension, as "-N" or
// "-tag". A name without an extension just gets the suffix appended.
TEST_F(PublicFuncTest, DerivedNamesGoBeforeTheExtension) {
    const struct {
        const char* name;
        int sequence;
        const char* sequenced;
        const char* cut;
        const char* bind;
        const char* split;
    } cases[] = {
        {"part.stl", 0, "part.stl", "part-cut.stl", "part-bind.stl", "part-split.stl"},
        {"part.stl", 3, "part-3.stl", "part-cut.stl", "part-bind.stl", "part-split.stl"},
        {"a.b.stl", 1, "a.b-1.stl", "a.b-cut.stl", "a.b-bind.stl", "a.b-split.stl"},
        {"part", 3, "part-3", "part-cut", "part-bind", "part-split"},
    };
    for (const auto& c : cases) {
        // Sequence 0 leaves the name untouched: "part.stl" stays "part.stl".
        EXPECT_EQ(c.sequenced, PublicFunc::makeSequenceName(c.name, c.sequence));
        EXPECT_EQ(c.cut, PublicFunc::makeCutName(c.name));
        EXPECT_EQ(c.bind, PublicFunc::makeBindName(c.name));
        EXPECT_EQ(c.split, PublicFunc::makeSplitName(c.name));
    }
    const struct {
        const char* full;
        const char* name;
        int sequence;
    } back[] = {{"part-3.stl", "part.stl", 3}, {"part-x.stl", "part-x.stl", 0},
                {"part-.stl", "part.stl", 0},  {"part-010.stl", "part.stl", 8},
                {"part.stl", "part.stl", 0},   {"a-b-12", "a-b", 12}};
    // extractSequenceName reverses makeSequenceName. A non-digit suffix such as "-x" keeps the
    // full name with sequence 0, while an empty suffix "part-.stl" drops the hyphen and still
    // gives 0.
    for (const auto& c : back) {
        std::string name;
        // Starting at -1 shows that the call writes sequence even when it finds no number.
        int sequence = -1;
        PublicFunc::extractSequenceName(c.full, name, sequence);
        EXPECT_EQ(c.name, name) << c.full;
        EXPECT_EQ(c.sequence, sequence) << c.full;
    }
}

TEST_F(PublicFuncTest, PolygonTests) {
    // Going (0,0) up to (0,1) then right is clockwise with y up. The first point is repeated at
    // the end to close the ring.
    const std::vector<Vector2> square = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0),
                                         Vector2(0, 0)};
    EXPECT_TRUE(PublicFunc::isPolygonClockwise(square));
    // Two points enclose no area, so they never count as clockwise.
    EXPECT_FALSE(PublicFunc::isPolygonClockwise({Vector2(0, 0), Vector2(1, 1)}));
    // Reversing the closed ring keeps it closed and turns it counter-clockwise.
    std::vector<Vector2> ccw(square.rbegin(), square.rend());
    EXPECT_FALSE(PublicFunc::isPolygonClockwise(ccw));

    EXPECT_TRUE(PublicFunc::isPointInPolygon(Vector2(0.5f, 0.5f), square));
    // Containment must not depend on winding: the centre is inside in both directions.
    EXPECT_TRUE(PublicFunc::isPointInPolygon(Vector2(0.5f, 0.5f), ccw));
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(1.5f, 0.5f), square));
    // Without the repeated first point the closing edge is missing.
    const std::vector<Vector2> open = {Vector2(1, 0), Vector2(0, 0.5f), Vector2(1, 1)};
    std::vector<Vector2> closed = open;
    closed.push_back(open.front());
    // With the closing edge from (1,1) back to (1,0) present, the point at (0.6, 0.4) lies inside
    // the triangle.
    EXPECT_TRUE(PublicFunc::isPointInPolygon(Vector2(0.6f, 0.4f), closed));
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(0.6f, 0.4f), open));
    // A single vertex has no edges, so no point is inside.
    EXPECT_FALSE(PublicFunc::isPointInPolygon(Vector2(0.5f, 0.5f), {Vector2(0, 0)}));
}

TEST_F(PublicFuncTest, BoxesOfNothingAreTheInvalidBox) {
    // With no meshes or models there is nothing to grow the box, so each helper must return
    // AABB::invalid unchanged.
    const qxmesh::AABB none = PublicFunc::calcAABB({}, qxmesh::Matrix4::identity);
    EXPECT_EQ(qxmesh::AABB::invalid.min, none.min);
    EXPECT_EQ(qxmesh::AABB::invalid.max, none.max);
    EXPECT_EQ(qxmesh::AABB::invalid.min, PublicFunc::getModelAABB({}, true).min);
    EXPECT_EQ(qxmesh::AABB::invalid.max, PublicFunc::getSupportAABB({}).max);
}

TEST_F(PublicFuncTest, GlMatrixIsColumnMajorBothWays) {
    qxmesh::Matrix4 m;
    for (int k = 0; k < 16; ++k) {
        // Fills m[r][c] with 4r + c, so every element is distinct and the index order can be
        // checked.
        m[k / 4][k % 4] = float(k);
    }
    double d[16];
    float f[16];
    // Both overloads write column-major: array index 4c + r holds m[r][c].
    PublicFunc::toGLMatrix(m, d);
    PublicFunc::toGLMatrix(m, f);
    EXPECT_EQ(4.0, d[1]);   // element (1, 0)
    EXPECT_EQ(3.0f, f[12]); // element (0, 3): the translation
    // toMatrix reads the same layout back, so the round trip returns m exactly.
    EXPECT_EQ(m, PublicFunc::toMatrix(d));
    EXPECT_EQ(m, PublicFunc::toMatrix(f));
}

TEST_F(PublicFuncTest, PlaneAndNormalFollowTheModelMatrix) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    m[0][0] = 2.0f; // stretch x, then move up 5
    m[2][3] = 5.0f;
    // The plane z = 6 in the scene is z = 1 in the model's own space.
    const qxmesh::Plane local =
        PublicFunc::transformPlane(qxmesh::Plane(Vector3(0, 0, 1), Vector3(0, 0, 6)), m);
    // Any local point with z = 1, here (7, 3, 1), must lie on the mapped plane.
    EXPECT_NEAR(0.0f, local.getDistance(Vector3(7, 3, 1)), 1e-5f);
    // A face slanted in x leans less once x is stretched.
    Vector3 n = PublicFunc::getNormalMatrix(m) * Vector3(1, 0, 1);
    EXPECT_NEAR(0.5f, n.x / n.z, 1e-6f);

    const qxmesh::Ray ray =
        PublicFunc::transformRay(qxmesh::Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), m);
    // The origin (0, 0, 0) is carried by m, picking up only the lift of 5 in z.
    EXPECT_EQ(Vector3(0, 0, 5), ray.origin);
    // The direction's x component comes out as 1.
    EXPECT_NEAR(1.0f, ray.direction.x, 1e-6f);
}

// Identity view and projection over a 200 x 200 viewport: window x = 100 (x + 1).
TEST_F(PublicFuncTest, ProjectedRectangleKeepsOnlyWhatIsAboveThePlate) {
    // Column-major identity, so clip space equals world space and window y is also 100 (y + 1).
    const double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int viewport[4] = {0, 0, 200, 200};
    const struct {
        Vector3 a, b, c;
        float minX, maxX; // window x
        float minY, maxY;
    } cases[] = {
        // Both upper corners and the two crossings of the plate.
        {Vector3(-0.5f, 0, 1), Vector3(0.5f, 0, 1), Vector3(0, 0.8f, -1), 50, 150, 100, 140},
        // The upper corner and two crossings.
        {Vector3(0, 0, 1), Vector3(-0.8f, 0, -1), Vector3(0.8f, 0, -1), 60, 140, 100, 100},
        // Entirely below: nothing.
        {Vector3(0, 0, -1), Vector3(1, 0, -1), Vector3(0, 1, -1), FLT_MAX, -FLT_MAX, FLT_MAX,
         -FLT_MAX},
    };
    for (const auto& c : cases) {
        auto mesh = std::make_shared<qxmesh::Mesh>();
        mesh->vertices = {c.a, c.b, c.c};
        mesh->indices = {0, 1, 2};
        // Each case's expected box is traced from the triangle. Case 1: the edges to (0, 0.8, -1)
        // cross z = 0 at (±0.25, 0.4), giving window y 140. The upper corners give x 50 and 150 at
        // y 100.
        const qxmesh::AABB r = PublicFunc::calcProjectionAABB(
            mesh, qxmesh::Matrix4::identity, qxmesh::Matrix4::identity, projection, viewport);
        EXPECT_NEAR(c.minX, r.min.x, 1e-3f);
        EXPECT_NEAR(c.maxX, r.max.x, 1e-3f);
        EXPECT_NEAR(c.minY, r.min.y, 1e-3f);
        // With every vertex below z = 0, the box stays at its starting extremes: min FLT_MAX and
        // max -FLT_MAX.
        EXPECT_NEAR(c.maxY, r.max.y, 1e-3f);
    }
}

// The same spot of the view gives the same ray wherever the viewport sits in
// the window: the point is in window coordinates.
TEST_F(PublicFuncTest, PickRayGoesThroughTheWindowPoint) {
    const double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    struct Case {
        int left, bottom;
    };
    // The left and bottom offsets, including a negative left, are added to the window point, so
    // every case lands on the same spot of the view.
    for (const Case c : {Case{0, 0}, Case{40, 0}, Case{0, 30}, Case{-20, 55}}) {
        const int viewport[4] = {c.left, c.bottom, 200, 200};
        // The fractions are dropped: 150 across the 200-pixel viewport gives x 150/100 - 1 = 0.5,
        // and 100 gives y 0.
        const Vector2 point(150.7f + float(c.left), 100.2f + float(c.bottom));
        const qxmesh::Ray ray =
            PublicFunc::getRay(point, qxmesh::Matrix4::identity, viewport, projection);
        EXPECT_NEAR(0.5f, ray.origin.x, 1e-5f) << c.left << "," << c.bottom;
        EXPECT_NEAR(0.0f, ray.origin.y, 1e-5f) << c.left << "," << c.bottom;
        // With the identity projection, the ray starts on the near plane z = -1 and points along
        // +z.
        EXPECT_NEAR(-1.0f, ray.origin.z, 1e-5f);
        EXPECT_NEAR(1.0f, ray.direction.z, 1e-5f);
    }
}

// The usable plate of a 200 x 180 frame with a 10 mm gap and the given side space.
TEST_F(PublicFuncTest, UsablePlateShrinksForCopiesAndExtruderSides) {
    struct Case {
        graph::FrameMode mode;
        float side;
        graph::ExtruderType a, b; // extruders of two models
        bool grouped;             // the two models bound into one group
        Vector2 size;
        float centerX;
    };
    const Case cases[] = {
        {graph::FM_NORMAL, 0, graph::ET_LEFT, graph::ET_RIGHT, false, Vector2(200, 180), 0},
        {graph::FM_DUPLICATE, 0, graph::ET_NONE, graph::ET_NONE, false, Vector2(95, 180), 0},
        {graph::FM_MIRROR, 0, graph::ET_NONE, graph::ET_NONE, false, Vector2(95, 180), 0},
        {graph::FM_NORMAL, 10, graph::ET_LEFT, graph::ET_RIGHT, false, Vector2(180, 180), 0},
        {graph::FM_NORMAL, 10, graph::ET_RIGHT, graph::ET_NONE, false, Vector2(190, 180), 5},
        {graph::FM_NORMAL, 10, graph::ET_LEFT, graph::ET_NONE, false, Vector2(190, 180), -5},
        {graph::FM_NORMAL, 10, graph::ET_NONE, graph::ET_NONE, false, Vector2(200, 180), 0},
        // A group counts through its members.
        {graph::FM_NORMAL, 10, graph::ET_LEFT, graph::ET_RIGHT, true, Vector2(180, 180), 0},
        {graph::FM_NORMAL, 10, graph::ET_RIGHT, graph::ET_NONE, true, Vector2(190, 180), 5},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh scene; otherwise models and frame settings from earlier cases
        // would add up.
        graph::test::resetGraphSingletons();
        auto* scene = graph::Singleton<graph::Scene>::instance();
        scene->addFrame(new graph::BaseFrame(Vector3(200, 180, 150), scene));
        // Duplicate and mirror copies split the width around this 10 mm gap: (200 - 10) / 2 = 95.
        scene->setFrameDittoMidSpace(10);
        scene->setFrameMode(c.mode);
        // Side space is taken once for each extruder side in use: both sides give 200 - 2 × 10 =
        // 180. Only the right gives 190 with the centre moved +5, and only the left gives -5.
        scene->setFrameExtruderSideSpace(c.side);
        auto m1 = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
        auto m2 = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
        m1->setExtruder(c.a);
        m2->setExtruder(c.b);
        if (c.grouped) {
            // bindModels joins both boxes into one group; the group's members' extruders decide
            // the sides.
            scene->addModel(PublicFunc::bindModels({m1, m2}));
        } else {
            scene->addModel(m1);
            scene->addModel(m2);
        }
        const Vector2 size = PublicFunc::frameSize();
        EXPECT_EQ(c.size, size) << c.mode << " " << c.side << " " << c.grouped;
        EXPECT_EQ(Vector3(c.centerX, 0, 0), PublicFunc::frameCenter())
            << c.mode << " " << c.side << " " << c.grouped;
    }
}

TEST_F(PublicFuncTest, ASupportOnAnExtruderUsesThatSide) {
    auto* scene = graph::Singleton<graph::Scene>::instance();
    scene->addFrame(new graph::BaseFrame(Vector3(200, 180, 150), scene));
    scene->setFrameExtruderSideSpace(10);
    auto model = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1));
    // The model has no extruder set, but its support is on ET_LEFT, which alone takes the left
    // side space.
    model->addSupport(graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1), graph::ET_LEFT));
    scene->addModel(model);
    EXPECT_EQ(Vector2(190, 180), PublicFunc::frameSize());
    EXPECT_EQ(Vector3(-5, 0, 0), PublicFunc::frameCenter());
}

TEST_F(PublicFuncTest, ModelListsFlattenGroupsOneLevel) {
    auto p = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "p.stl");
    auto q = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "q.stl");
    auto r = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "r.stl");
    auto s = graph::test::makeBoxModel(Vector3(0, 0, 0), Vector3(1, 1, 1), "s.stl");
    const auto qr = PublicFunc::bindModels({q, r});
    const std::vector<graph::ModelPtr> expected = {p, q, r, s};
    // allModels expands each group into its members in place, keeping order: p, then q and r, then
    // s.
    EXPECT_EQ(expected, PublicFunc::allModels({p, qr, s}));
    EXPECT_TRUE(PublicFunc::isBindModel(qr));
    EXPECT_FALSE(PublicFunc::isBindModel(p));
    EXPECT_EQ(nullptr, PublicFunc::modelToBindModel(p));
    EXPECT_EQ(nullptr, PublicFunc::modelToBindModel(nullptr));

    // Binding a group with another model does not nest it: the result holds q, r and p directly,
    // in that order.
    const auto all = PublicFunc::bindModels({qr, p});
    const std::vector<graph::ModelPtr> members = {q, r, p};
    EXPECT_EQ(members, all->models());
}

} // namespace
