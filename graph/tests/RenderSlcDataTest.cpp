#include "graph/src/RenderSlcData.h"
#include "graph/src/DisplayLists.h"
#include "qxmesh/src/Mesh.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using graph::RenderSlcData;
using qxmesh::slc_data_t;
using qxmesh::Vector2;

typedef slc_data_t::contour_t Contour;

// A closed axis-aligned rectangle, counter-clockwise unless asked otherwise.
Contour rect(float x0, float y0, float x1, float y1, bool clockwise = false) {
    Contour c = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    if (clockwise)
        c = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    return c;
}

std::shared_ptr<slc_data_t> slc(std::vector<slc_data_t::layer_t> layers, float minZ = 0.0f,
                                float thickness = 0.1f) {
    auto data = std::make_shared<slc_data_t>();
    data->minZ = minZ;
    data->layerThickness = thickness;
    data->layers = std::move(layers);
    return data;
}

class RenderSlcDataGl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.makeCurrent()); }
    graphtest::GlContext m_gl;
};

// Each polygon as its contour indices, outer contour first.
std::vector<std::vector<int>> polygonsOf(const graph::LayerPolygonTree& tree) {
    std::vector<std::vector<int>> out;
    for (const graph::LayerPolygon& polygon : tree.polygons) {
        out.emplace_back();
        for (const graph::PolygonItem& item : polygon.items)
            out.back().push_back(item.index);
    }
    return out;
}

TEST_F(RenderSlcDataGl, GroupsContoursIntoOutlinesWithTheirHoles) {
    struct Case {
        const char* name;
        slc_data_t::layer_t contours;
        std::vector<std::vector<int>> polygons;
    };
    const Case cases[] = {
        {"one square", {rect(0, 0, 10, 10)}, {{0}}},
        {"square with a hole", {rect(0, 0, 10, 10), rect(3, 3, 7, 7, true)}, {{0, 1}}},
        {"hole listed first", {rect(3, 3, 7, 7, true), rect(0, 0, 10, 10)}, {{1, 0}}},
        {"clockwise outline", {rect(3, 3, 7, 7), rect(0, 0, 10, 10, true)}, {{1, 0}}},
        {"two squares", {rect(0, 0, 10, 10), rect(20, 0, 30, 10)}, {{0}, {1}}},
        {"hole touching the outline along an edge",
         {rect(0, 0, 10, 10), rect(0, 3, 4, 7, true)},
         {{0, 1}}},
        {"two holes", {rect(5, 1, 9, 9), rect(0, 0, 10, 10), rect(1, 1, 4, 9)}, {{1, 0, 2}}},
        // An island in a hole is an outline of its own, with its own hole.
        {"island in a hole",
         {rect(0, 0, 20, 20), rect(2, 2, 18, 18), rect(4, 4, 16, 16), rect(6, 6, 14, 14)},
         {{0, 1}, {2, 3}}},
        {"two islands in one hole",
         {rect(0, 0, 20, 20), rect(2, 2, 18, 18), rect(4, 4, 8, 8), rect(10, 10, 14, 14)},
         {{0, 1}, {2}, {3}}},
        // Overlapping boxes, but the small square lies outside the L shape.
        {"box inside, contour outside",
         {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}, {0, 0}}, rect(5, 5, 7, 7)},
         {{0}, {1}}},
    };
    for (const Case& c : cases) {
        RenderSlcData data(slc({c.contours}));
        ASSERT_EQ(data.layerPolygons().size(), 1u) << c.name;
        const graph::LayerPolygonTree& tree = data.layerPolygons()[0];
        EXPECT_EQ(polygonsOf(tree), c.polygons) << c.name;
        for (const graph::LayerPolygon& polygon : tree.polygons) {
            // An outline's box holds its holes' boxes.
            const graph::AABB2f& outer = polygon.items.front().aabb;
            EXPECT_EQ(polygon.aabb.minX, outer.minX) << c.name;
            EXPECT_EQ(polygon.aabb.maxY, outer.maxY) << c.name;
        }
    }
}

TEST_F(RenderSlcDataGl, BoxesOfContoursPolygonsAndLayers) {
    RenderSlcData data(
        slc({{rect(1, 2, 5, 4)}, {}, {rect(-1, 0, 2, 3), rect(10, 10, 11, 12)}}, 0.5f, 0.2f));
    const qxmesh::AABB& box = data.aabb();
    EXPECT_FLOAT_EQ(box.min.x, -1.0f);
    EXPECT_FLOAT_EQ(box.min.y, 0.0f);
    EXPECT_FLOAT_EQ(box.max.x, 11.0f);
    EXPECT_FLOAT_EQ(box.max.y, 12.0f);
    EXPECT_FLOAT_EQ(box.min.z, 0.5f);
    EXPECT_FLOAT_EQ(box.max.z, 0.5f + 3 * 0.2f);

    const std::vector<graph::LayerPolygonTree>& layers = data.layerPolygons();
    ASSERT_EQ(layers.size(), 3u);
    const graph::AABB2f& one = layers[0].polygons.at(0).items.at(0).aabb;
    EXPECT_EQ(one.minX, 1.0f);
    EXPECT_EQ(one.minY, 2.0f);
    EXPECT_EQ(one.maxX, 5.0f);
    EXPECT_EQ(one.maxY, 4.0f);
    EXPECT_EQ(layers[0].aabb.maxX, 5.0f);
    // An empty layer: no polygons and the inverted box.
    EXPECT_TRUE(layers[1].polygons.empty());
    EXPECT_EQ(layers[1].aabb.minX, FLT_MAX);
    EXPECT_EQ(layers[1].aabb.maxY, -FLT_MAX);
    EXPECT_EQ(layers[2].aabb.minX, -1.0f);
    EXPECT_EQ(layers[2].aabb.maxY, 12.0f);

    // The sorted list runs from the smallest box diagonal up.
    graph::LayerPolygon sorted;
    data.makeSortedLayerPolygon(sorted, 2);
    ASSERT_EQ(sorted.items.size(), 2u);
    EXPECT_EQ(sorted.items[0].index, 1);
    EXPECT_EQ(sorted.items[1].index, 0);
    EXPECT_FALSE(data.isParent(sorted, 2, 1, 0));
}

// A closed circle of n points (the last repeating the first).
Contour circle(float cx, float cy, float r, int n) {
    Contour c;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    c.push_back(c.front());
    return c;
}

// Lists hold whole layers; a new one starts once more than 20000
// coordinates have gone into the open one.
TEST_F(RenderSlcDataGl, SplitsLayersOverListsByWeight) {
    struct Case {
        int layers;
        int pointsPerLayer; // distinct points of one contour
        size_t lists;
    };
    // 300 coordinates a layer: the list closes after 67 layers (20100).
    const Case cases[] = {{1, 100, 1},
                          {67, 100, 1},
                          {68, 100, 2},
                          // A heavy layer fills a list alone.
                          {2, 7000, 2}};
    for (const Case& c : cases) {
        std::vector<slc_data_t::layer_t> layers(c.layers, {circle(0, 0, 5, c.pointsPerLayer)});
        RenderSlcData data(slc(layers));
        EXPECT_EQ(data.displayLists().size(), c.lists) << c.layers << " x " << c.pointsPerLayer;
        EXPECT_FALSE(data.isUnrenderable());
    }
}

// Seen from above, a slab shows its surface with the holes open, also where
// a hole touches the outline or contours cross.
TEST_F(RenderSlcDataGl, DrawsSlabsWithOpenHoles) {
    const int size = 40;
    graphtest::Framebuffer fbo(size, size);
    ASSERT_TRUE(fbo.isValid());
    struct Case {
        const char* name;
        slc_data_t::layer_t contours;
        int filled; // pixels of 1 x 1 mm
    };
    const Case cases[] = {
        {"square", {rect(0, 0, 20, 20)}, 400},
        {"square with a hole", {rect(0, 0, 20, 20), rect(5, 5, 15, 15, true)}, 300},
        {"hole touching the outline", {rect(0, 0, 20, 20), rect(0, 5, 10, 15, true)}, 300},
        {"hole in the same direction", {rect(0, 0, 20, 20), rect(5, 5, 15, 15)}, 300},
        // A broken file: crossing outlines still draw, their overlap open.
        {"crossing outlines", {rect(0, 0, 20, 20), rect(10, 10, 30, 30)}, 600},
    };
    for (const Case& c : cases) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 30, -10, 30, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glColor3f(1, 1, 1);
        RenderSlcData data(slc({c.contours, c.contours}, 0.0f, 0.2f));
        data.render(); // drawn from the lists made by the constructor
        EXPECT_EQ(fbo.countPixelsNot(QColor(0, 0, 0)), c.filled) << c.name;
    }
}

TEST_F(RenderSlcDataGl, ListsGoWithTheDataOnTheDrawingThread) {
    auto data = std::make_unique<RenderSlcData>(slc({{rect(0, 0, 1, 1)}}));
    const std::vector<unsigned> ids = data->displayLists();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(glIsList(ids[0]));
    data.reset();
    EXPECT_FALSE(glIsList(ids[0]));
    EXPECT_EQ(graph::pendingDisplayListCount(), 0u);
}

} // namespace
