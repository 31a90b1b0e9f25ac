/*
 * Unit tests of SupportLayout, which turns per-layer model sections into overhang areas (makeArea)
 * and those areas into one-point support paths (makeLayout and its point, thinning and clearing
 * helpers). The small cases feed hand-made slices from slicesOf, with coordinates in microns. The
 * later cases slice real meshes through the ModelSliceData singleton, resetting it before and
 * after so no cache carries over between tests. expectCovered then samples every layer's overhang.
 * It requires either a point on the same layer or a square cleared by a point a few layers below,
 * the same squares that APointClearsTheAreasOfTheLayersAbove measures.
 */
#include "support/src/SupportLayout.h"
#include "support/src/ModelSliceData.h"
#include "support/src/Polygon.h"
#include "support/src/Singleton.h"
#include "support/src/SupportParam.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using fixtures::moved;
using fixtures::placed;
using fixtures::rect;
using support::IntPoint;
using support::LayerData;
using support::Path;
using support::Paths;
using support::SliceData;
using support::SupportLayout;
using support::SupportPath;

// Hand-made slices: per layer, per model, the model's contours.
SliceData slicesOf(const std::vector<std::vector<Paths>>& layers) {
    // Each layer gets one entry per inner vector element, even when its contours are empty, so
    // `{{}}` is a model with no section on that layer and modelIndex is the element's position.
    SliceData slices;
    for (const auto& models : layers) {
        LayerData layer;
        for (size_t j = 0; j < models.size(); ++j) {
            layer.models.emplace_back();
            layer.models.back().modelIndex = int32_t(j);
            layer.models.back().polygons = models[j];
        }
        slices.layers.push_back(layer);
    }
    return slices;
}

// Even-odd count over all rings, so a hole ring inside an outer ring cancels it. PointInPolygon
// returns 1 only for strictly inside, so a point on a boundary is not counted.
bool inArea(const Paths& area, const IntPoint& p) {
    int inside = 0;
    for (const Path& ring : area)
        inside += ClipperLib::PointInPolygon(p, ring) == 1;
    return inside % 2 == 1;
}

TEST(SupportLayoutTest, DerivedValuesOfTheDefaults) {
    SupportLayout layout;
    layout.initParam(support::SupportParam(), {});
    // The twelve derived fields in microns or square microns, with the default parameters and no
    // model boxes. halfSpacing, postRadius and halfRingSpacing are each half of the field before
    // them.
    const int32_t got[] = {layout.layerThickness,  layout.overhangStep, layout.tinyArea,
                           layout.pointSpacing,    layout.halfSpacing,  layout.tipRadius,
                           layout.postWidth,       layout.postRadius,   layout.ringSpacing,
                           layout.halfRingSpacing, layout.bandWidth,    layout.cleanDistance};
    const int32_t want[] = {200, 200, 40000, 3600, 1800, 300, 2000, 1000, 3132, 1566, 2000, 50};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(want[i], got[i]) << i;

    const struct {
        float layerHeight;
        int32_t clean;
    } cleans[] = {{0.1f, 25}, {0.04f, 12}, {0.3f, 50}};
    for (const auto& c : cleans) {
        support::SupportParam p;
        p.layerHeight = c.layerHeight;
        SupportLayout l;
        l.initParam(p, {});
        EXPECT_EQ(c.clean, l.cleanDistance) << c.layerHeight;
    }

    const struct {
        int begin, end;
        int32_t limits[4];
    } stages[] = {
        {10, 20, {10, 11, 17, 20}}, {25, 60, {25, 28, 50, 60}}, {15, 30, {15, 16, 25, 30}}};
    for (const auto& s : stages) {
        SupportLayout l;
        // The four limits never decrease: slicing ends where area building begins, and area
        // building ends where point placing begins. For 10..20 that gives stages 10–11, 11–17 and
        // 17–20.
        l.setProgressCallback(nullptr, nullptr, s.begin, s.end);
        EXPECT_EQ(s.limits[0], l.progressBegin);
        EXPECT_EQ(s.limits[1], l.sliceProgressEnd);
        EXPECT_EQ(s.limits[1], l.areaProgressBegin);
        EXPECT_EQ(s.limits[2], l.areaProgressEnd);
        EXPECT_EQ(s.limits[2], l.pointProgressBegin);
        EXPECT_EQ(s.limits[3], l.progressEnd);
    }

    // Start layers round to the nearest layer and never go below 0.
    SupportLayout starts;
    starts.initParam(support::SupportParam(), {qxmesh::AABB({0, 0, 10.0f}, {1, 1, 11}),
                                               qxmesh::AABB({0, 0, -3}, {1, 1, 1})});
    // The second box starts at z -3, below the plate, and gets layer 0.
    EXPECT_EQ((std::vector<int32_t>{51, 0}), starts.modelStartLayers);
}

TEST(SupportLayoutTest, AreasOfPartsAgainstTheLayerBelow) {
    const Paths square{rect(0, 0, 10000, 10000)};
    // Each case builds two layers and reads the first part of one model on layer 1. The area it
    // expects is in mm², and isolated means nothing stood below that part.
    const struct {
        const char* what;
        SliceData slices;
        size_t model; // of layer 1
        double area;  // of that model's first part, mm^2
        bool isolated;
    } cases[] = {
        {"standing on itself", slicesOf({{square}, {square}}), 0, 0.0, false},
        {"floating", slicesOf({{{}}, {square}}), 0, 100.0, true},
        {"over another model", slicesOf({{square, {}}, {{}, square}}), 1, 0.0, false},
        {"within the overhang angle", slicesOf({{square}, {{rect(0, 0, 10150, 10000)}}}), 0, 0.0,
         false},
    };
    for (const auto& c : cases) {
        SupportLayout layout;
        SupportLayout::SupportArea area;
        layout.makeArea(c.slices, support::SupportParam(), area);
        ASSERT_EQ(2u, area.layers.size()) << c.what;
        // The bottom layer never gets an area, since nothing lies below it.
        EXPECT_TRUE(area.layers[0].empty()) << c.what;
        const auto& part = area.layers[1][c.model].parts.at(0);
        // Expected mm² become µm² (100 mm² = 1e8); fabs ignores the ring's winding, and 1e3 µm² is
        // 0.001 mm².
        EXPECT_NEAR(c.area * 1e6, std::fabs(fixtures::area(part.area)), 1e3) << c.what;
        EXPECT_EQ(c.isolated, part.info.isolated) << c.what;
        EXPECT_EQ(int32_t(c.model), area.layers[1][c.model].modelIndex);
    }
    // One layer gives one empty layer.
    SupportLayout layout;
    SupportLayout::SupportArea area;
    layout.makeArea(slicesOf({{square}}), support::SupportParam(), area);
    ASSERT_EQ(1u, area.layers.size());
    EXPECT_TRUE(area.layers[0].empty());
}

// A layout for some models: the others get no area and no point, yet what
// stands on them needs none.
TEST(SupportLayoutTest, OnlyTheWantedModelsGetAreasAndPoints) {
    const Path square = rect(0, 0, 10000, 10000);
    const Path beside = rect(30000, 0, 40000, 10000);
    // Layer 1: model 0 floats over model 1's square and half beyond it;
    // model 2 floats on its own.
    const SliceData slices =
        slicesOf({{{}, {square}, {}}, {{rect(0, 0, 20000, 10000)}, {}, {beside}}});
    // Only model 0 is wanted. Models 1 and 2 still get an entry with their own modelIndex but no
    // parts, even though model 2 floats.
    SupportLayout layout;
    layout.setWantedModels({0});
    SupportLayout::SupportArea area;
    layout.makeArea(slices, support::SupportParam(), area);
    ASSERT_EQ(2u, area.layers.size());
    ASSERT_EQ(3u, area.layers[1].size());
    ASSERT_EQ(1u, area.layers[1][0].parts.size());
    // Only the half beyond model 1 needs support.
    const Paths& needed = area.layers[1][0].parts[0].area;
    // Model 0 spans x 0..20000. Model 1 holds up x 0..10000, which leaves about 10 × 10 mm = 100
    // mm², well over the 50 mm² bound.
    EXPECT_GT(std::fabs(fixtures::area(needed)), 50e6);
    for (const Path& ring : needed)
        for (const IntPoint& p : ring)
            EXPECT_GE(p.X, 10000);
    for (size_t j : {1u, 2u}) {
        EXPECT_EQ(int32_t(j), area.layers[1][j].modelIndex);
        EXPECT_TRUE(area.layers[1][j].parts.empty()) << j;
    }
    std::vector<SupportPath> paths;
    SupportLayout points;
    points.setWantedModels({0});
    // The same filter applies to points: every path must carry model 0.
    points.makeLayout(slices, support::SupportParam(), {}, paths);
    ASSERT_FALSE(paths.empty());
    for (const SupportPath& p : paths)
        EXPECT_EQ(0, p.modelIndex);
}

TEST(SupportLayoutTest, AWideOverhangSplitsIntoFarRegionAndNearBand) {
    // Ground 40 x 10 mm; above it the same widened by a 1.5 mm strip along
    // y = 10 and a 10 mm wide tongue reaching out 20 mm at its end.
    Paths above;
    // The two rectangles overlap, so the union gives one contour and hence one part, read below as
    // parts.at(0).
    support::Polygon::union_(Paths{rect(0, 0, 40000, 11500), rect(30000, 0, 40000, 30000)}, above);
    SupportLayout layout;
    SupportLayout::SupportArea area;
    layout.makeArea(slicesOf({{{rect(0, 0, 40000, 10000)}}, {above}}), support::SupportParam(),
                    area);
    const Paths& a = area.layers[1][0].parts.at(0).area;
    const struct {
        IntPoint p;
        bool needs;
    } cases[] = {
        {{35000, 20000}, true},  // far region
        {{10000, 11000}, true},  // near band along the ground
        {{29000, 11000}, false}, // the gap between them
        {{35000, 11000}, false}, // the band just beyond the ground, under the far region
        {{10000, 10100}, false}, // self-supporting within the overhang angle
        {{10000, 5000}, false},  // on the ground
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.needs, inArea(a, c.p)) << c.p.X << "," << c.p.Y;
}

qxmesh::Matrix4 box(float sx, float sy, float sz, float x, float y, float z) {
    // The translation matrix gets its diagonal replaced by the scale factors, so the unit cube is
    // stretched to sx × sy × sz and moved by (x, y, z).
    qxmesh::Matrix4 m = moved(x, y, z);
    m[0][0] = sx;
    m[1][1] = sy;
    m[2][2] = sz;
    return m;
}

// One model of two shells: a 4 mm stem from the plate carrying a 40 mm
// plate from z 10 to 12.
SliceData mushroomSlices() {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    const auto cube = qxmesh::Simple3DObject::makeCube(1.0f);
    // Both cubes go into one mesh. Each copy's indices are offset by the vertex count before it,
    // so each shell's faces use their own vertices.
    for (const qxmesh::Matrix4& m : {box(4, 4, 10, 0, 0, 0), box(40, 40, 2, 0, 0, 10)}) {
        const uint32_t base = uint32_t(mesh->vertices.size());
        for (const auto& v : cube->vertices)
            mesh->vertices.push_back(m * v);
        for (uint32_t i : cube->indices)
            mesh->indices.push_back(base + i);
    }
    // Resetting before slicing keeps any earlier cache out. Copying sliceData and resetting again
    // leaves the next test a fresh singleton.
    support::Singleton<support::ModelSliceData>::resetForTests();
    auto& cache = support::Singleton<support::ModelSliceData>::instance();
    cache.sliceModel(fixtures::models({placed(mesh, qxmesh::Matrix4::identity)}),
                     support::SupportParam(), nullptr, nullptr, 0, 100);
    SliceData slices = cache.sliceData;
    support::Singleton<support::ModelSliceData>::resetForTests();
    return slices;
}

TEST(SupportLayoutTest, OnlyTheBottomLayersWithTheFlagThroughMakeLayout) {
    // The model starts at layer 1: with the flag only its layer 0 counts,
    // and layer 0 never needs support.
    const SliceData slices = mushroomSlices();
    // The box starts at the plate, so the flag lets only the bottom layers near z 0 take points,
    // and the plate's underside at z 10 is far above them.
    const std::vector<qxmesh::AABB> boxes{qxmesh::AABB({-20, -20, 0}, {20, 20, 12})};
    const struct {
        bool flag;
        bool points;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        support::SupportParam param;
        param.bottomLayersOnly = c.flag;
        std::vector<SupportPath> paths;
        SupportLayout().makeLayout(slices, param, boxes, paths);
        EXPECT_EQ(c.points, !paths.empty()) << c.flag;
        // makeArea has no boxes: the flag changes nothing there.
        SupportLayout::SupportArea area;
        SupportLayout().makeArea(slices, param, area);
        ASSERT_GT(area.layers.size(), 50u);
        // Layer 50 is 50 × 0.2 = 10 mm, the plate's underside, which is an overhang whatever the
        // flag.
        EXPECT_FALSE(area.layers[50].at(0).parts.at(0).area.empty()) << c.flag;
    }
}

// The x and y of each path's first point, in output order.
std::vector<IntPoint> pointsOf(const std::vector<SupportPath>& paths) {
    std::vector<IntPoint> points;
    for (const auto& p : paths)
        points.emplace_back(p.points.at(0).x, p.points.at(0).y);
    return points;
}

// Counts points within a square of half side `tolerance`, not a circle.
size_t countNear(const std::vector<IntPoint>& points, int64_t x, int64_t y, int64_t tolerance) {
    size_t n = 0;
    for (const IntPoint& p : points)
        n += std::abs(p.X - x) <= tolerance && std::abs(p.Y - y) <= tolerance;
    return n;
}

TEST(SupportLayoutTest, ASquareOverhangGetsCornersAndEvenPointsOnItsRim) {
    SupportLayout layout;
    layout.initParam(support::SupportParam(), {});
    SupportLayout::PartInfo info;
    info.polygons = {rect(-10000, -10000, 10000, 10000)};
    // Marked isolated, as a floating part would be. The returned count must equal the number of
    // paths appended.
    info.isolated = true;
    std::vector<SupportPath> paths;
    const int32_t count = layout.makeSupportPoint(info.polygons, info, paths);
    ASSERT_EQ(size_t(count), paths.size());
    const auto points = pointsOf(paths);
    // The rim ring lies tipRadius inside: 19.4 mm sides, a point at each
    // corner and (1.8 + 19.4) / 3.6 - 1 = 4 between each pair, 3.88 mm apart.
    for (int64_t x : {-9700, 9700})
        for (int64_t y : {-9700, 9700})
            EXPECT_EQ(1u, countNear(points, x, y, 2)) << x << "," << y;
    for (int k = 1; k <= 4; ++k) {
        const int64_t along = -9700 + k * 3880;
        EXPECT_EQ(1u, countNear(points, along, -9700, 3)) << k;
        EXPECT_EQ(1u, countNear(points, along, 9700, 3)) << k;
        EXPECT_EQ(1u, countNear(points, -9700, along, 3)) << k;
        EXPECT_EQ(1u, countNear(points, 9700, along, 3)) << k;
    }
    // Inner rings follow 3.132 mm further in, and the centre is covered.
    size_t rim = 0, firstInner = 0;
    for (const IntPoint& p : points) {
        const int64_t r = std::max(std::abs(p.X), std::abs(p.Y));
        rim += std::abs(r - 9700) <= 3;
        firstInner += std::abs(r - (9700 - 3132)) <= 3;
    }
    // 20 on the rim: the 4 corners plus 4 points between each of the 4 pairs of corners.
    EXPECT_EQ(20u, rim);
    EXPECT_EQ(15u, firstInner); // (1.8 + 4 x 13.136) / 3.6 points on a closed ring
    // The centre point may sit up to 50 µm off (0, 0) in each axis.
    EXPECT_EQ(1u, countNear(points, 0, 0, 50));
    // Points from an area all carry a tip and no foot at this stage.
    for (const auto& p : paths) {
        EXPECT_TRUE(p.hasTip);
        EXPECT_FALSE(p.hasFoot);
    }
}

TEST(SupportLayoutTest, PointsAlongContoursAndPaths) {
    SupportLayout layout;
    layout.initParam(support::SupportParam(), {});
    // Closed contours: 5 mm long gives one point at vertex 0, 8 mm two, the
    // second half way round.
    std::vector<SupportPath> paths;
    // Squares of 1.25 mm and 2 mm sides have perimeters of 5 and 8 mm. The returned count is what
    // each call appended.
    EXPECT_EQ(1, layout.makePolygonSupportPoint(rect(0, 0, 1250, 1250), paths));
    EXPECT_EQ(2, layout.makePolygonSupportPoint(rect(0, 0, 2000, 2000), paths));
    // `paths` accumulates across both calls, so the first square's point at vertex 0 comes first,
    // then the second square's vertex 0 and its opposite corner (2000, 2000).
    EXPECT_EQ((std::vector<IntPoint>{{0, 0}, {0, 0}, {2000, 2000}}), pointsOf(paths));

    // start and end are margins in microns kept clear at each end of the path, and -1 places no
    // point at that end. The middle argument pair is the index range of the whole path.
    const struct {
        const char* what;
        Path path;
        float start, end;
        std::vector<IntPoint> points;
    } cases[] = {
        {"shorter than its margins", {{0, 0}, {400, 0}}, 300, 300, {{200, 0}}},
        // (1.8 + 10 - 0.6) / 3.6 + 1 = 4 points from margin to margin.
        {"both margins",
         {{0, 0}, {4000, 0}, {10000, 0}},
         300,
         300,
         {{300, 0}, {3433, 0}, {6566, 0}, {9699, 0}}},
        // (1.8 + 10) / 3.6 - 1 = 2 points strictly inside.
        {"no margins", {{0, 0}, {10000, 0}}, -1, -1, {{3333, 0}, {6666, 0}}},
        {"start margin only", {{0, 0}, {10000, 0}}, 1000, -1, {{1000, 0}, {4000, 0}, {7000, 0}}},
        {"end margin only", {{0, 0}, {10000, 0}}, -1, 1000, {{3000, 0}, {6000, 0}, {9000, 0}}},
        {"no length", {{5, 5}, {5, 5}}, 300, 300, {}},
    };
    for (const auto& c : cases) {
        std::vector<SupportPath> out;
        const int32_t n =
            layout.makePathSupportPoint(c.path, 0, c.path.size() - 1, c.start, c.end, out);
        EXPECT_EQ(int32_t(out.size()), n) << c.what;
        EXPECT_EQ(c.points, pointsOf(out)) << c.what;
    }
}

TEST(SupportLayoutTest, CornersOfOpenPathsAreTurnsSharperThan170Degrees) {
    SupportLayout layout;
    layout.initParam(support::SupportParam(), {});
    const struct {
        double turn; // angle at the middle vertex, degrees
        bool corner;
    } cases[] = {{169.5, true}, {170.5, false}, {90.0, true}, {180.0, false}};
    for (const auto& c : cases) {
        // `a` is the deflection from straight on. The third vertex sits at that angle from the x
        // axis, so 169.5 degrees deflects by 10.5 and counts as a corner, and 170.5 deflects by
        // 9.5 and does not.
        const double a = (180.0 - c.turn) * 3.14159265358979 / 180.0;
        const Path path{{-10000, 0},
                        {0, 0},
                        {int64_t(std::llround(10000 * std::cos(a))),
                         int64_t(std::llround(10000 * std::sin(a)))}};
        std::vector<SupportPath> out;
        layout.makeOuterPathSupportPoint(path, 0, 2, 300, out);
        // A corner puts a point exactly on the middle vertex, with zero tolerance.
        EXPECT_EQ(c.corner, countNear(pointsOf(out), 0, 0, 0) == 1) << c.turn;
    }
    // Collinear points and a repeated point: no corner and no NaN.
    const Path line{{0, 0}, {3000, 0}, {3000, 0}, {6000, 0}, {9000, 0}};
    std::vector<SupportPath> out;
    // The repeated vertex makes a zero-length segment. The test expects 3 points, all on y = 0,
    // and no corner.
    layout.makeOuterPathSupportPoint(line, 0, 4, 300, out);
    EXPECT_EQ(3u, out.size());
    for (const IntPoint& p : pointsOf(out))
        EXPECT_EQ(0, p.Y);
    // On a closed ring the turn is measured against the chord from the
    // predecessor: a spike (the chord running on past the vertex) is the
    // sharpest corner, where the unclamped cosine gave NaN and no corner.
    out.clear();
    // The ring runs out to (20000, 0) and doubles back, so that vertex must get a point.
    layout.makeOuterPolygonsSupportPoint({{{0, 0}, {10000, 0}, {20000, 0}, {10000, 100}}}, out);
    EXPECT_EQ(1u, countNear(pointsOf(out), 20000, 0, 0));
}

TEST(SupportLayoutTest, ThinningKeepsPointsAtLeastTheDistanceApart) {
    const struct {
        bool thinAreaSections;
        std::vector<IntPoint> kept;
    } cases[] = {{false, {{0, 0}, {3000, 0}}}, {true, {{0, 0}, {1500, 0}, {3000, 0}}}};
    for (const auto& c : cases) {
        support::SupportParam param;
        param.thinAreaSections = c.thinAreaSections;
        SupportLayout layout;
        layout.initParam(param, {});
        // removeOvercloseTailPoints looks only at the last 3 paths, so this first path at x = 1
        // lies outside its reach and must stay as it is.
        std::vector<SupportPath> paths(1); // an older path stays untouched
        paths[0].points.resize(1);
        paths[0].points[0].x = 1;
        for (int64_t x : {0, 1500, 3000}) {
            paths.emplace_back();
            paths.back().points.resize(1);
            paths.back().points[0].x = x;
        }
        // With a 2000 µm distance, 1500 is too close to 0 and is dropped, while 3000 is kept. With
        // thinAreaSections all three stay. The return value counts the tail points kept.
        EXPECT_EQ(int32_t(c.kept.size()), layout.removeOvercloseTailPoints(paths, 3, 2000));
        ASSERT_EQ(c.kept.size() + 1, paths.size());
        EXPECT_EQ(1, paths[0].points[0].x);
        paths.erase(paths.begin());
        EXPECT_EQ(c.kept, pointsOf(paths));
    }
}

TEST(SupportLayoutTest, APointClearsTheAreasOfTheLayersAbove) {
    SupportLayout layout;
    layout.initParam(support::SupportParam(), {});
    SupportLayout::SupportArea area;
    area.layers.resize(13);
    for (auto& layer : area.layers) {
        layer.resize(1);
        layer[0].parts.resize(2);
        layer[0].parts[0].area = {rect(-10000, -10000, 10000, 10000)};
        layer[0].parts[1].area = {rect(-10000, -10000, 10000, 10000)};
        layer[0].parts[1].info.isolated = true;
    }
    std::vector<SupportPath> paths(1);
    paths[0].points.resize(1);
    // The point is default-built at the origin. The areas are 20 × 20 mm = 400 mm² on every one of
    // the 13 layers.
    layout.updateSupportedArea(area, 1, paths, 1);
    for (size_t i = 0; i < area.layers.size(); ++i) {
        const double open = std::fabs(fixtures::area(area.layers[i][0].parts[0].area)) / 1e6;
        const double island = std::fabs(fixtures::area(area.layers[i][0].parts[1].area)) / 1e6;
        // Open parts lose a 5.4 mm square (half side 2700) on layers 2..10, 9 layers. Isolated
        // parts lose a 2 mm square (half side 1000) on layers 2..6, 5 layers. Layers 0, 1, 11 and
        // 12 stay whole.
        const bool big = i >= 2 && i <= 10, small = i >= 2 && i <= 6;
        EXPECT_NEAR(big ? 400 - 5.4 * 5.4 : 400, open, 0.01) << i;
        EXPECT_NEAR(small ? 400 - 4 : 400, island, 0.01) << i;
    }
}

TEST(SupportLayoutTest, RandomSlicesGivePointsOnlyInsideTheirLayers) {
    // Self-crossing random outlines, per layer and model, both ways of
    // handling thin leftovers.
    std::mt19937 random(3);
    std::uniform_int_distribution<int64_t> coordinate(-8000, 8000);
    std::vector<std::vector<Paths>> layers(30);
    for (auto& models : layers) {
        models.resize(2);
        for (Paths& polygons : models) {
            polygons.resize(2);
            for (Path& ring : polygons)
                for (int k = 0; k < 7; ++k)
                    ring.emplace_back(coordinate(random), coordinate(random));
        }
    }
    const SliceData slices = slicesOf(layers);
    for (bool thin : {true, false}) {
        support::SupportParam param;
        param.thinAreaSections = thin;
        std::vector<SupportPath> paths;
        SupportLayout().makeLayout(slices, param, {}, paths);
        EXPECT_FALSE(paths.empty());
        for (const auto& p : paths) {
            // Each path is one point on layers 1..29, never layer 0, and inside the ±8000 range
            // the outlines were drawn from.
            ASSERT_EQ(1u, p.points.size());
            EXPECT_GE(p.points[0].layer, 1);
            EXPECT_LT(p.points[0].layer, 30);
            EXPECT_LE(std::abs(p.points[0].x), 8000);
            EXPECT_LE(std::abs(p.points[0].y), 8000);
        }
    }
}

// --- Coverage on real shapes -------------------------------------------------

struct Shape {
    const char* name;
    std::vector<support::MeshInfo> meshes;
};

// A box 5 mm thick in x, 20 mm wide in y, 20 mm tall, leaning out by `degrees`.
support::MeshInfo leaningWall(float degrees) {
    qxmesh::Matrix4 m = box(5, 20, 20, 0, 0, 0);
    // The off-diagonal entry couples x and z with tan(degrees) × 20, the box's height in mm, so
    // `degrees` sets the slant. The test below expects points at 60 degrees and none at 30.
    m[0][2] = std::tan(degrees * 3.14159265f / 180.0f) * 20.0f;
    return placed(qxmesh::Simple3DObject::makeCube(1.0f), m);
}

// The slices, areas and points of one run, kept together for the checks.
struct Layout {
    SliceData slices;
    SupportLayout::SupportArea area;
    std::vector<SupportPath> paths;
};

// Slices the meshes through a freshly reset singleton and copies the slices out before resetting
// it again. Separate SupportLayout objects with default parameters then build the areas and the
// points, and only makeLayout gets the mesh boxes.
Layout layoutOf(const std::vector<support::MeshInfo>& meshes) {
    support::Singleton<support::ModelSliceData>::resetForTests();
    auto& cache = support::Singleton<support::ModelSliceData>::instance();
    support::ModelInfo models;
    models.meshes = meshes;
    std::vector<qxmesh::AABB> boxes;
    for (const auto& m : meshes)
        boxes.push_back(m.box);
    const support::SupportParam param;
    cache.sliceModel(models, param, nullptr, nullptr, 0, 100);
    Layout l;
    l.slices = cache.sliceData;
    support::Singleton<support::ModelSliceData>::resetForTests();
    SupportLayout().makeArea(l.slices, param, l.area);
    SupportLayout().makeLayout(l.slices, param, boxes, l.paths);
    return l;
}

// Every sampled point of every layer's overhang area lies within the spacing
// of a point of its layer, or in the square a point of a lower layer cleared.
void expectCovered(const Layout& l, const char* name) {
    // Points are bucketed by the layer of their first point. at() rejects a layer beyond the
    // area's layers.
    std::vector<std::vector<support::SupportPoint>> byLayer(l.area.layers.size());
    for (const auto& p : l.paths)
        byLayer.at(size_t(p.points[0].layer)).push_back(p.points[0]);
    // 3600 is the default pointSpacing from the derived values test. slack allows 150 µm beyond a
    // cleared square's edge.
    const double spacing = 3600, slack = 150;
    size_t samples = 0, uncovered = 0;
    for (size_t i = 1; i < l.area.layers.size(); ++i) {
        for (const auto& model : l.area.layers[i]) {
            for (const auto& part : model.parts) {
                if (part.area.empty())
                    continue;
                const support::AABB2i b = support::Polygon::aabb(part.area);
                // The same squares that updateSupportedArea clears: half side 1000 over 5 layers
                // for isolated parts, 2700 over 9 layers otherwise.
                const int64_t half = part.info.isolated ? 1000 : 2700;
                const size_t reach = part.info.isolated ? 5 : 9;
                // A grid, and the area's own corners for strips the grid misses.
                std::vector<IntPoint> candidates;
                // A 250 µm grid within the area's box, plus every ring vertex so strips thinner
                // than the grid are still sampled.
                for (int64_t x = b.minX; x <= b.maxX; x += 250)
                    for (int64_t y = b.minY; y <= b.maxY; y += 250)
                        if (inArea(part.area, IntPoint(x, y)))
                            candidates.emplace_back(x, y);
                for (const Path& ring : part.area)
                    candidates.insert(candidates.end(), ring.begin(), ring.end());
                for (const IntPoint& c : candidates) {
                    const int64_t x = c.X, y = c.Y;
                    {
                        ++samples;
                        bool covered = false;
                        // A same-layer point counts within a circle of the spacing. A lower-layer
                        // point counts within its cleared square.
                        for (const auto& p : byLayer[i])
                            covered =
                                covered || std::hypot(double(p.x - x), double(p.y - y)) <= spacing;
                        // j ≤ i stops the search at layer 0.
                        for (size_t j = 1; j <= reach && j <= i && !covered; ++j)
                            for (const auto& p : byLayer[i - j])
                                covered = covered || (std::abs(p.x - x) <= half + slack &&
                                                      std::abs(p.y - y) <= half + slack);
                        if (!covered && ++uncovered <= 5)
                            ADD_FAILURE() << name << ": layer " << i << " (" << x << ", " << y
                                          << ") has no support";
                    }
                }
            }
        }
    }
    EXPECT_GT(samples, 0u) << name;
    EXPECT_EQ(0u, uncovered) << name << " of " << samples;
}

TEST(SupportLayoutTest, OverhangsOfRealShapesAreCovered) {
    auto cube = qxmesh::Simple3DObject::makeCube(1.0f);
    const Shape shapes[] = {
        {"floating plate", {placed(cube, box(40, 40, 2, 0, 0, 10))}},
        {"disc on a stem",
         {placed(qxmesh::Simple3DObject::makeCylinder(30, 3, 96), moved(0, 0, 10)),
          placed(qxmesh::Simple3DObject::makeCylinder(3, 10, 32), qxmesh::Matrix4::identity)}},
        {"floating sphere",
         {placed(qxmesh::Simple3DObject::makeSphere(10, 64, 64), moved(0, 0, 20))}},
        {"rib over two posts",
         {placed(cube, box(5, 5, 10, -15, 0, 0)), placed(cube, box(5, 5, 10, 15, 0, 0)),
          placed(cube, box(40, 3, 2, 0, 0, 10))}},
        {"wall leaning 60 degrees", {leaningWall(60)}},
    };
    for (const Shape& shape : shapes) {
        const Layout l = layoutOf(shape.meshes);
        EXPECT_FALSE(l.paths.empty()) << shape.name;
        expectCovered(l, shape.name);
        for (const auto& p : l.paths) {
            // Every point faces straight down and names a real model.
            EXPECT_EQ(qxmesh::Vector3(0, 0, -1), p.normal);
            EXPECT_GE(p.modelIndex, 0);
        }
    }
}

TEST(SupportLayoutTest, AWallNeedsPointsOnlyWhenItLeansBeyondTheAngle) {
    // The 30 degree wall supports itself, so it gets no points at all.
    EXPECT_TRUE(layoutOf({leaningWall(30)}).paths.empty());
    const Layout steep = layoutOf({leaningWall(60)});
    ASSERT_FALSE(steep.paths.empty());
    // Across the whole underside: from one side of the wall to the other and
    // from low to high.
    int64_t minY = INT64_MAX, maxY = INT64_MIN;
    int32_t minLayer = INT32_MAX, maxLayer = 0;
    for (const auto& p : steep.paths) {
        minY = std::min(minY, p.points[0].y);
        maxY = std::max(maxY, p.points[0].y);
        minLayer = std::min(minLayer, p.points[0].layer);
        maxLayer = std::max(maxLayer, p.points[0].layer);
    }
    EXPECT_LT(minY, -7000);
    EXPECT_GT(maxY, 7000);
    // At 0.2 mm layers, layer 10 is 2 mm and layer 90 is 18 mm of the 20 mm height.
    EXPECT_LT(minLayer, 10);
    EXPECT_GT(maxLayer, 90);
}

} // namespace
