/*
 * Builds layered contour models from square contours and checks their bounding box, hole-aware
 * point containment, ray picking against layer planes, window-rectangle picking, duplication and
 * drawing. The fixture's model() fills every layer with the same contour list and wraps the data
 * in a RenderSlcData handed to a new SlcModel, so each test starts from a model whose height is
 * layers times 0.2.
 */
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"
#include "support/TopDownView.h"

#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "qxmesh/src/base/Ray.h"

#include <gtest/gtest.h>

#include <cmath>

using graph::SlcModel;
using qxmesh::Vector2;
using qxmesh::Vector3;

namespace {

// A closed square contour, counter-clockwise (an outer contour) or clockwise (a hole).
qxmesh::slc_data_t::contour_t square(float x0, float y0, float x1, float y1, bool hole = false) {
    // Five points with the last repeating the first, so the loop is closed; for x0 < x1 and y0 <
    // y1 the order runs counter-clockwise.
    qxmesh::slc_data_t::contour_t c = {Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1),
                                       Vector2(x0, y1), Vector2(x0, y0)};
    if (hole) {
        // Reversing the whole list keeps the closing point at both ends while turning the loop
        // clockwise, which the model reads as a hole.
        std::reverse(c.begin(), c.end());
    }
    return c;
}

class SlcModelTest : public graph::test::DocumentTest {
protected:
    // `layers` layers of 0.2 from z 0, each holding the given contours.
    std::shared_ptr<SlcModel> model(int layers,
                                    const std::vector<qxmesh::slc_data_t::contour_t>& contours) {
        auto data = std::make_shared<qxmesh::slc_data_t>();
        data->minZ = 0.0f;
        data->layerThickness = 0.2f;
        // assign copies the same contours into each of the layers, so every layer has identical
        // outlines and zero layers leaves the list empty.
        data->layers.assign(layers, contours);
        auto m = std::make_shared<SlcModel>();
        m->setData(std::make_shared<graph::RenderSlcData>(data));
        return m;
    }
};

TEST_F(SlcModelTest, BoxStandsOnTheLayersAndFollowsTheScale) {
    auto m = model(10, {square(0, 0, 2, 3)});
    EXPECT_EQ(0.0f, m->aabb().min.z);
    // Ten layers of 0.2 from z 0 give a top of 2.0.
    EXPECT_NEAR(2.0f, m->aabb().max.z, 1e-5f);
    EXPECT_EQ(Vector3(2, 3, 0), Vector3(m->aabb().max.x, m->aabb().max.y, 0));
    // Scaling z by 2 about the origin doubles the height, 2.0 to 4.0.
    m->scale(Vector3(1, 1, 2), Vector3(0, 0, 0));
    EXPECT_NEAR(4.0f, m->aabb().max.z, 1e-5f);
    // Forcing a recomputation checks that the scale reached the data the box is computed from, not
    // only the cached box.
    m->needUpdateAABB();
    EXPECT_NEAR(4.0f, m->aabb().max.z, 1e-5f); // recomputed from the layers
    EXPECT_EQ(0.0f, m->aabb().min.z);

    // An empty contour model has no extent in x and y, and nothing infinite or NaN.
    auto empty = model(0, {});
    // With no layers the box comes out inverted (min.x above max.x) rather than NaN, and a pick
    // must report no hit.
    const qxmesh::AABB box = empty->calcAABB();
    EXPECT_FALSE(std::isnan(box.min.x) || std::isnan(box.max.z));
    EXPECT_GT(box.min.x, box.max.x);
    graph::PickInfo info;
    EXPECT_FALSE(empty->pointPick(info, qxmesh::Ray(Vector3(0, 0, 5), Vector3(0, 0, -1))));
}

TEST_F(SlcModelTest, HolesCountAgainstOuterContours) {
    const struct {
        const char* name;
        std::vector<qxmesh::slc_data_t::contour_t> contours;
        bool inside;
    } cases[] = {
        {"one outer", {square(0, 0, 10, 10)}, true},
        {"outer and a hole around the point",
         {square(0, 0, 10, 10), square(2, 2, 8, 8, true)},
         false},
        {"two nested outers and a hole",
         {square(0, 0, 10, 10), square(2, 2, 8, 8, true), square(4, 4, 6, 6)},
         true},
        {"outside every contour", {square(6, 6, 10, 10), square(7, 7, 9, 9, true)}, false},
    };
    for (const auto& c : cases) {
        auto m = model(3, c.contours);
        // Layer 1 of 3 is tested; index 3 and -1 lie outside the layer range and must answer false
        // whatever the contours. In the nested case (5,5) lies in the outer, the hole and the
        // inner outer, so two outers against one hole leave it inside.
        EXPECT_EQ(c.inside, m->isPointInPolygons(Vector2(5, 5), 1)) << c.name;
        EXPECT_FALSE(m->isPointInPolygons(Vector2(5, 5), 3)) << c.name;
        EXPECT_FALSE(m->isPointInPolygons(Vector2(5, 5), -1)) << c.name;
    }
}

TEST_F(SlcModelTest, RaysHitLayerPlanes) {
    auto m = model(10, {square(0, 0, 10, 10)});
    graph::PickInfo info;
    // 1.8 is 9 times 0.2, the plane of the tenth layer's base, below the box top of 2.0.
    ASSERT_TRUE(m->pointPick(info, qxmesh::Ray(Vector3(5, 5, 10), Vector3(0, 0, -1))));
    EXPECT_NEAR(1.8f, info.point.z, 1e-5f); // the top layer's plane
    EXPECT_EQ(Vector3(0, 0, 1), info.normal);
    EXPECT_EQ(nullptr, info.support);

    // A horizontal ray runs parallel to the layer planes, and a ray at x 15 falls outside the
    // 0..10 square; neither may hit.
    EXPECT_FALSE(m->pointPick(info, qxmesh::Ray(Vector3(-5, 5, 1), Vector3(1, 0, 0))));
    EXPECT_FALSE(m->pointPick(info, qxmesh::Ray(Vector3(15, 5, 10), Vector3(0, 0, -1))));

    // With the clip plane at 1.9 the same downward ray reports no hit; -FLT_MAX below turns
    // clipping off again.
    m->setClipPlane(1.9f);
    EXPECT_FALSE(m->pointPick(info, qxmesh::Ray(Vector3(5, 5, 10), Vector3(0, 0, -1))));

    m->setClipPlane(-FLT_MAX);
    // After moving the model 100 along x, the ray must be moved with it, and the hit point follows
    // to x 105.
    m->translate(Vector3(100, 0, 0), false);
    ASSERT_TRUE(m->pointPick(info, qxmesh::Ray(Vector3(105, 5, 10), Vector3(0, 0, -1))));
    EXPECT_NEAR(105.0f, info.point.x, 1e-4f);
}

// Identity view and projection over a 200 x 200 viewport: window = 100 (x + 1).
TEST_F(SlcModelTest, RectanglesPickTheContoursNotTheirBox) {
    // Window x is 100(x + 1): the parts map to 20..60 and 140..180, and y -0.5..0.5 to 50..150. So
    // 95..105 lies in the gap inside the overall box, 25..35 falls on the left part, and y
    // 140..160 overlaps the right part only over 140..150.
    auto m = model(2, {square(-0.8f, -0.5f, -0.4f, 0.5f), square(0.4f, -0.5f, 0.8f, 0.5f)});
    const double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int viewport[4] = {0, 0, 200, 200};
    const qxmesh::Matrix4& view = qxmesh::Matrix4::identity;
    const struct {
        Vector2 a, b;
        bool picked;
    } cases[] = {
        {Vector2(95, 95), Vector2(105, 105), false},  // between the two parts
        {Vector2(25, 95), Vector2(35, 105), true},    // on the left part
        {Vector2(145, 140), Vector2(150, 160), true}, // touching the right part
        {Vector2(0, 0), Vector2(5, 5), false},        // outside the box
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.picked, m->rectanglePick(c.a, c.b, view, projection, viewport))
            << c.a.x << " " << c.a.y;
    }
    // The projected box spans both parts, from x -0.8 (window 20) to 0.8 (window 180).
    const qxmesh::AABB window = m->projectionAABB(view, projection, viewport, false);
    EXPECT_NEAR(20.0f, window.min.x, 1e-3f);
    EXPECT_NEAR(180.0f, window.max.x, 1e-3f);
}

TEST_F(SlcModelTest, DuplicatesShareTheContoursAndOwnTheirSupports) {
    auto m = model(3, {square(0, 0, 1, 1)});
    m->setName("part.slc");
    auto s = graph::test::makeSupport(Vector3(0, 0, 0), Vector3(1, 1, 1));
    s->setParentModel(m, false);
    m->addSupport(s);
    // The copy must hold the same contour data, and its support must be a new object whose parent
    // model is the copy.
    const auto copy = std::static_pointer_cast<SlcModel>(m->duplicate());
    EXPECT_EQ(m->data(), copy->data());
    ASSERT_EQ(1u, copy->supports().size());
    EXPECT_NE(s, copy->supports()[0]);
    EXPECT_EQ(graph::ModelPtr(copy), copy->supports()[0]->getParentModel());
    EXPECT_TRUE(graph::PublicFunc::isSlcModel(graph::ModelPtr(copy)));
    EXPECT_EQ(copy, graph::PublicFunc::modelToSlcModel(copy));
}

TEST_F(SlcModelTest, DrawsItsSlabsInTheModelColour) {
    auto m = model(5, {square(-3, -3, 3, 3)});
    // The model is added to the scene before rendering, and a top-down view must be current before
    // render() is called.
    auto* scene = graph::Singleton<graph::Scene>::instance();
    scene->addModel(m);
    graph::test::TopDownView view;
    ASSERT_TRUE(view.isValid());
    m->render(graph::MRM_NORMAL, m->aabb(), graph::CT_NONE, -FLT_MAX, 1.0f, graph::ET_NONE);
    EXPECT_GT(view.pixelsNotBlack(), 0);
    EXPECT_TRUE(graphtest::sameRgb(QColor(0, 0, 0), view.at(5, 5)));
    EXPECT_FALSE(graphtest::sameRgb(QColor(0, 0, 0), view.at(0, 0)));
}

} // namespace
