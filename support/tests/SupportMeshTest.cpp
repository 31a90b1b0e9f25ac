/*
 * Tests the unit shapes kept by the SupportMesh singleton and the matrices that place them along a
 * support. It also tests how SupportGenerator splits a support path into shape pieces, and the
 * checks that refuse bad parameters or model boxes. The singleton is reset before and after each
 * test, so build counters and cached meshes start empty. getSupportMeshInfo returns pairs of a
 * shared unit mesh and a placement matrix. The tests compare those mesh pointers with getData for
 * the expected shape and apply the matrices to unit vertices. The refusal tests capture standard
 * output to read the printed reason.
 */
#include "support/src/SupportMesh.h"
#include "support/src/RequestCheck.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using qxmesh::Vector3;
using support::SupportGeneratorImpl;
using support::SupportMesh;

class SupportMeshTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps one test's shapes and build counts from leaking into the next.
    void SetUp() override { support::Singleton<SupportMesh>::resetForTests(); }
    void TearDown() override { support::Singleton<SupportMesh>::resetForTests(); }
    SupportMesh& shapes() { return support::Singleton<SupportMesh>::instance(); }
};

void expectNear(const Vector3& want, const Vector3& got, const std::string& what) {
    EXPECT_NEAR(want.x, got.x, 1e-4) << what;
    EXPECT_NEAR(want.y, got.y, 1e-4) << what;
    EXPECT_NEAR(want.z, got.z, 1e-4) << what;
}

// Every edge is used once in each direction: closed and consistently wound.
bool closedAndConsistent(const qxmesh::Mesh& mesh) {
    // Counts each directed edge of every triangle. A closed, consistently wound mesh has each
    // directed edge exactly once, plus its reverse exactly once. An empty mesh fails.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t f = 0; f < mesh.faceCount(); ++f)
        for (int k = 0; k < 3; ++k)
            ++edges[{mesh.indices[3 * f + size_t(k)], mesh.indices[3 * f + size_t(k + 1) % 3]}];
    for (const auto& e : edges)
        if (e.second != 1 || edges.count({e.first.second, e.first.first}) != 1)
            return false;
    return !edges.empty();
}

TEST_F(SupportMeshTest, AllFiveShapesAreClosedAndFaceOutward) {
    // The expected volumes show the sizes: frustum radii 1.0 and 0.3 for the tip, 0.4 as the ball
    // radius, 1.8 for the base, and 16 segments round. The cuboid's size is set separately.
    shapes().initialize(support::ST_TREE, 1.0f, 0.3f, 0.4f, 1.8f, 16);
    shapes().initialize(1.0f);
    const struct {
        support::SupportDateType type;
        const char* name;
        double volume; // of the exact solid; the faceted one is a little smaller
    } cases[] = {
        {support::SDT_TIP, "FrustumConeTip", M_PI / 3 * (1 + 0.09 + 0.3)},
        {support::SDT_POST, "Cylinder", M_PI},
        {support::SDT_BASE, "FrustumConeBase", M_PI / 3 * (1 + 3.24 + 1.8)},
        {support::SDT_BALL, "", 4.0 / 3 * M_PI * 0.064},
        {support::SDT_LINE, "Cuboid", 4.0},
    };
    for (const auto& c : cases) {
        const auto mesh = shapes().getData(c.type);
        ASSERT_NE(nullptr, mesh) << c.type;
        // The ball has an empty expected name, so its name is not checked.
        if (*c.name) {
            EXPECT_EQ(c.name, mesh->name);
        }
        EXPECT_TRUE(closedAndConsistent(*mesh)) << c.type;
        const double v = fixtures::signedVolume(*mesh);
        // Inscribed facets make each solid a little smaller than the exact one: 0.9 allows for 16
        // sides, and 1.0001 allows for float rounding.
        EXPECT_GT(v, c.volume * 0.9) << c.type;
        EXPECT_LE(v, c.volume * 1.0001) << c.type;
        // Each face has one normal.
        EXPECT_EQ(mesh->faceCount(), mesh->normals.size());
    }
    // The round shapes' rims start on +x, top ring first.
    const auto tip = shapes().getData(support::SDT_TIP);
    // 34 = 2 + 2 × 16: the top ring of 16 starts at index 1 and the bottom ring starts at index
    // 18.
    ASSERT_EQ(34u, tip->vertices.size());
    expectNear({0.3f, 0, 1}, tip->vertices[1], "tip top ring");
    expectNear({1.0f, 0, 0}, tip->vertices[18], "tip bottom ring");
}

TEST_F(SupportMeshTest, ShapesAreRebuiltOnlyWhenASizeChangesBeyondTolerance) {
    const struct {
        float second;
        int builds;
    } cases[] = {{1.0005f, 1}, {1.002f, 2}};
    for (const auto& c : cases) {
        // Resetting each case restarts the build counter from zero.
        support::Singleton<SupportMesh>::resetForTests();
        shapes().initialize(0, 1.0f, 0.3f, 0.4f, 1.8f, 16);
        const auto before = shapes().getData(support::SDT_POST);
        shapes().initialize(0, c.second, 0.3f, 0.4f, 1.8f, 16);
        EXPECT_EQ(c.builds, shapes().roundBuilds()) << c.second;
        EXPECT_EQ(c.builds == 1, before == shapes().getData(support::SDT_POST));
        // After a rebuild to 1.002, the old size 1.0 no longer matches, so needUpdate reports
        // true.
        EXPECT_EQ(c.builds == 2, shapes().needUpdate(1.0f, 0.3f, 0.4f, 1.8f, 16));
    }
    // A new segment count alone forces a third build.
    shapes().initialize(0, 1.002f, 0.3f, 0.4f, 1.8f, 12); // segments count too
    EXPECT_EQ(3, shapes().roundBuilds());

    // The cuboid is tracked apart from the round shapes, with the same tolerance: 1.0005 reuses it
    // and 1.002 would rebuild it.
    shapes().initialize(1.0f);
    shapes().initialize(1.0005f);
    EXPECT_EQ(1, shapes().cuboidBuilds());
    EXPECT_TRUE(shapes().needUpdateCuboid(1.002f));

    // After destory the same sizes build everything again; meshes handed out
    // before stay as they were.
    const auto held = shapes().getData(support::SDT_TIP);
    shapes().destory();
    // destory clears every cached shape, so getData returns null.
    EXPECT_EQ(nullptr, shapes().getData(support::SDT_LINE));
    shapes().initialize(0, 1.002f, 0.3f, 0.4f, 1.8f, 12);
    shapes().initialize(1.0f);
    EXPECT_EQ(4, shapes().roundBuilds());
    EXPECT_EQ(2, shapes().cuboidBuilds());
    EXPECT_NE(held, shapes().getData(support::SDT_TIP));
    // The held mesh still has the 12-segment layout: 2 + 2 × 12 = 26 vertices.
    EXPECT_EQ(26u, held->vertices.size());
}

TEST_F(SupportMeshTest, PlacementShearsAndKeepsSectionsHorizontal) {
    const qxmesh::Matrix4 m =
        SupportGeneratorImpl::makeTransformMatrix({2, 0, 10}, {0, 0, 0}, false);
    expectNear({2, 0, 10}, m * Vector3(0, 0, 1), "top");
    expectNear({0, 0, 0}, m * Vector3(0, 0, 0), "bottom");
    // Eight points at 45-degree steps at half height land at z 5 on a radius-1 circle around (1,
    // 0), the axis midpoint. The shape is sheared, not tilted, so sections stay horizontal
    // circles.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * 0.785398f;
        const Vector3 p = m * Vector3(std::cos(a), std::sin(a), 0.5f);
        EXPECT_NEAR(5.0f, p.z, 1e-5);
        EXPECT_NEAR(1.0f, std::hypot(p.x - 1.0f, p.y), 1e-5);
    }
    // Flipped: the unit shape's z 0 end lands on a, its z 1 end on b.
    const qxmesh::Matrix4 f =
        SupportGeneratorImpl::makeTransformMatrix({2, 0, 10}, {0, 1, 4}, true);
    expectNear({2, 0, 10}, f * Vector3(0, 0, 0), "flipped a");
    expectNear({0, 1, 4}, f * Vector3(0, 0, 1), "flipped b");

    // No height: z is stretched by 0.000001 instead of dividing by zero.
    const qxmesh::Matrix4 flat =
        SupportGeneratorImpl::makeTransformMatrix({1, 1, 5}, {1, 1, 5}, false);
    // The z-scale entry takes 0.000001 when both ends coincide.
    EXPECT_FLOAT_EQ(0.000001f, flat[2][2]);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(std::isfinite(flat[r][c]));
}

support::SupportData supportOf(std::vector<Vector3> points, bool tip, bool foot) {
    support::SupportData d;
    d.hasTip = tip;
    d.hasFoot = foot;
    d.points = std::move(points);
    return d;
}

TEST_F(SupportMeshTest, PiecesOfTreeAndPillarSupports) {
    support::SupportParam param;
    const support::SupportGenerator generator;
    using support::SDT_BALL;
    using support::SDT_BASE;
    using support::SDT_POST;
    using support::SDT_TIP;
    // Each case lists the shapes in the order they are returned. Four points give three pieces,
    // starting with a tip. A foot at z 0 becomes a base, while a foot above the plate becomes
    // another tip. Two points give one piece, useBall puts two balls first, and a single point
    // gives nothing.
    const struct {
        const char* what;
        support::SupportData data;
        bool useBall;
        std::vector<support::SupportDateType> shapes;
    } cases[] = {
        {"four points, a tip, no foot",
         supportOf({{0, 0, 10}, {0, 0, 8}, {0, 0, 5}, {0, 0, 2}}, true, false),
         false,
         {SDT_TIP, SDT_POST, SDT_POST}},
        {"standing on the plate",
         supportOf({{0, 0, 10}, {0, 0, 6}, {0, 0, 0}}, true, true),
         false,
         {SDT_TIP, SDT_BASE}},
        {"standing on a model",
         supportOf({{0, 0, 10}, {0, 0, 6}, {0, 0, 3}}, true, true),
         false,
         {SDT_TIP, SDT_TIP}},
        {"two points on a model", supportOf({{0, 0, 10}, {0, 0, 3}}, true, true), false, {SDT_TIP}},
        {"two points without ends",
         supportOf({{0, 0, 10}, {0, 0, 3}}, false, false),
         false,
         {SDT_POST}},
        {"balls at both ends",
         supportOf({{0, 0, 10}, {0, 0, 6}, {0, 0, 3}}, true, true),
         true,
         {SDT_BALL, SDT_BALL, SDT_TIP, SDT_TIP}},
        {"one point", supportOf({{0, 0, 10}}, true, true), false, {}},
    };
    for (const auto& c : cases) {
        param.useBall = c.useBall;
        // Every piece's mesh is the singleton's shared shape, so pointer equality with getData
        // identifies it.
        const qxmesh::MeshList list = generator.getSupportMeshInfo(c.data, param);
        ASSERT_EQ(c.shapes.size(), list.size()) << c.what;
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(shapes().getData(c.shapes[i]), list[i].first) << c.what << " " << i;
    }
}

TEST_F(SupportMeshTest, AFootOnAModelIsATipPointingDown) {
    support::SupportParam param;
    const auto list = support::SupportGenerator().getSupportMeshInfo(
        supportOf({{1, 2, 10}, {1, 2, 3}}, true, true), param);
    ASSERT_EQ(1u, list.size());
    const auto& tip = *list[0].first;
    const qxmesh::Matrix4& m = list[0].second;
    // The narrow ring (z 1 of the unit shape) sits at the foot.
    const Vector3 narrow = m * tip.vertices[1];
    EXPECT_NEAR(3.0f, narrow.z, 1e-5);
    EXPECT_NEAR(param.tipSize / 2, std::hypot(narrow.x - 1, narrow.y - 2), 1e-5);
    // The last vertex lies on the wide ring, which lands at z 10 with radius postSize / 2.
    const Vector3 wide = m * tip.vertices[tip.vertices.size() - 1];
    EXPECT_NEAR(10.0f, wide.z, 1e-5);
    EXPECT_NEAR(param.postSize / 2, std::hypot(wide.x - 1, wide.y - 2), 1e-5);
    // Turned over by a half turn, not mirrored: it still faces outward.
    EXPECT_GT(m.determinant(), 0.0f);
}

TEST_F(SupportMeshTest, LineSupportsAreOneColumn) {
    support::SupportParam param;
    param.type = support::ST_LINE;
    param.postSize = 1.5f;
    // Only the first two points shape the column; the third point adds no piece.
    const auto list = support::SupportGenerator().getSupportMeshInfo(
        supportOf({{4, 0, 10}, {4, 0, 0}, {9, 9, 9}}, false, true), param);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(shapes().getData(support::SDT_LINE), list[0].first);
    // The unit corner (0.75, 0.75, 1) maps to (4.75, 0.75, 10): the top sits at the first point's
    // height and is shifted by its (4, 0).
    expectNear({4.75f, 0.75f, 10}, list[0].second * Vector3(0.75f, 0.75f, 1), "column top");
    // lastType records the type of the latest request.
    EXPECT_EQ(support::ST_LINE, shapes().lastType);
}

TEST_F(SupportMeshTest, FlatPiecesApartInThePlaneGetNoMesh) {
    support::SupportParam param;
    // Four points would give three pieces; dropping the flat piece from (0, 0, 5) to (3, 0, 5)
    // leaves two.
    const support::SupportGenerator generator;
    // A flat slanted middle piece is left out; the rest is drawn.
    EXPECT_EQ(2u,
              generator
                  .getSupportMeshInfo(
                      supportOf({{0, 0, 10}, {0, 0, 5}, {3, 0, 5}, {3, 0, 0}}, true, false), param)
                  .size());
    // Without offset the piece stays, stretched flat.
    EXPECT_EQ(2u, generator
                      .getSupportMeshInfo(
                          supportOf({{1, 1, 5}, {1, 1, 5}, {1, 1, 0}}, false, false), param)
                      .size());
    // A flat, offset line support yields no column at all.
    param.type = support::ST_LINE;
    EXPECT_TRUE(generator.getSupportMeshInfo(supportOf({{0, 0, 5}, {3, 0, 5}}, false, false), param)
                    .empty());
}

// Starts from the default param and applies one change, so each case breaks exactly one rule.
support::SupportParam with(std::function<void(support::SupportParam&)> change) {
    support::SupportParam p;
    change(p);
    return p;
}

TEST_F(SupportMeshTest, BadRequestsAreRefusedWithAReason) {
    // NaN and infinity must fail the same checks as out-of-range values.
    const float nan = std::nanf("");
    const float inf = INFINITY;
    const struct {
        support::SupportParam param;
        const char* reason;
    } cases[] = {
        {with([](auto& p) { p.layerHeight = 0; }), "layer height"},
        {with([nan](auto& p) { p.layerHeight = nan; }), "layer height"},
        {with([](auto& p) { p.spacing = -3.6f; }), "spacing"},
        {with([inf](auto& p) { p.postSize = inf; }), "post size"},
        {with([](auto& p) { p.tipSize = 0; }), "tip size"},
        {with([](auto& p) { p.baseSize = -1; }), "base size"},
        {with([](auto& p) { p.useBall = true, p.ballSize = -1; }), "ball size"},
        {with([](auto& p) { p.overhangAngle = 0; }), "overhang angle"},
        {with([](auto& p) { p.overhangAngle = 90; }), "overhang angle"},
        {with([nan](auto& p) { p.overhangAngle = nan; }), "overhang angle"},
        {with([](auto& p) { p.segments = 2; }), "3 segments"},
    };
    // The support itself is sound, so any refusal comes from the param alone.
    const auto data = supportOf({{0, 0, 10}, {0, 0, 0}}, true, true);
    for (const auto& c : cases) {
        // The reason is printed rather than returned, so standard output is captured around each
        // call.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(support::SupportGenerator().getSupportMeshInfo(data, c.param).empty());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, out.find(c.reason)) << out;
        EXPECT_NE(std::string::npos, out.find("support request refused")) << out;
    }
    // A stored support without a ball keeps -1 as its ball size: that is sound.
    const auto stored = support::SupportParam::fromStored(0, 2.0f, 0.6f, 3.6f, -1.0f);
    // The stored param passes and yields one piece.
    EXPECT_EQ(1u, support::SupportGenerator().getSupportMeshInfo(data, stored).size());
    std::string reason;
    // The default param passes the check, and reason is streamed only if it fails.
    EXPECT_TRUE(support::checkSupportParam(support::SupportParam(), reason)) << reason;
}

TEST(RequestCheckTest, ModelBoxesMustBeFiniteAndWithinReach) {
    const struct {
        float coordinate;
        bool sound;
    } cases[] = {{0, true},         {1999.0f, true}, {-2000.0f, true}, {2001.0f, false},
                 {-2500.0f, false}, {NAN, false},    {INFINITY, false}};
    for (const auto& c : cases) {
        // The bad value goes in turn into the overall box, the first mesh box and the first slice
        // box.
        for (int where = 0; where < 3; ++where) {
            support::ModelInfo models = fixtures::models({fixtures::placed(
                qxmesh::Simple3DObject::makeCube(10), qxmesh::Matrix4::identity)});
            // An empty slice entry is added so slcs[0] exists for the third placement.
            models.slcs.emplace_back();
            qxmesh::AABB& box = where == 0   ? models.box
                                : where == 1 ? models.meshes[0].box
                                             : models.slcs[0].box;
            box.max.x = c.coordinate;
            std::string reason;
            EXPECT_EQ(c.sound, support::checkModelInfo(models, reason))
                << c.coordinate << " " << where;
            // A reason is written exactly when the check refuses.
            EXPECT_EQ(c.sound, reason.empty()) << reason;
            if (!c.sound && where == 2) {
                // A bad box in slcs[0] is reported as "model 1".
                EXPECT_NE(std::string::npos, reason.find("model 1")) << reason;
            }
        }
    }
}

} // namespace
