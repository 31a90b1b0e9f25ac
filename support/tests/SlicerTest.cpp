/*
 * Tests of slicing: meshes go through Slicer::doSlice into per-layer, per-model polygon lists, and
 * StlSlicer's facet intersection and chain joining are also called directly. SlcSlicer placing
 * contour models by their matrix is tested too, as are the progress callback, bad facets and a
 * random triangle soup. Polygon coordinates are integers in micrometres, so a 10 mm square has an
 * area of 1e8 square units. Layer planes lie at mid-layer heights, (i + 0.5) * 0.2 mm.
 */
#include "support/src/Slicer.h"
#include "support/src/Polygon.h"
#include "support/src/SlcSlicer.h"
#include "support/src/StlSlicer.h"
#include "support/src/TriMesh.h"

#include "SupportFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using fixtures::moved;
using fixtures::placed;
using support::IntPoint;
using support::Path;
using support::Paths;
using support::SliceData;
using support::StlSlicer;
using support::TriMesh;

const double kPi = 3.14159265358979;

// Each record becomes a TriMesh whose model index is its position in the list. No contour models
// are passed.
SliceData sliceMeshes(const std::vector<support::MeshInfo>& records, float layerHeight = 0.2f) {
    std::vector<TriMesh> meshes;
    for (size_t i = 0; i < records.size(); ++i)
        meshes.emplace_back(records[i], int32_t(i));
    SliceData slices;
    support::Slicer slicer;
    slicer.doSlice(meshes, {}, layerHeight, slices);
    return slices;
}

// Exactly one counter-clockwise square of side `side` mm about the origin.
void expectSquare(const Paths& paths, double side, const std::string& where) {
    ASSERT_EQ(1u, paths.size()) << where;
    EXPECT_EQ(4u, paths[0].size()) << where;
    // Clipper's Area is signed, so a positive expected value checks orientation as well as size.
    // For a 10 mm side this is 1e8 ± 4e4.
    EXPECT_NEAR(side * side * 1e6, ClipperLib::Area(paths[0]), side * 4e3) << where;
}

TEST(SlicerTest, CubesGiveOneCounterClockwiseSquarePerLayer) {
    const struct {
        float height;
        size_t layers;
    } cases[] = {{10.0f, 50}, {10.15f, 51}};
    for (const auto& c : cases) {
        auto cube = qxmesh::Simple3DObject::makeCube(10.0f);
        qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
        // The cube spans z 0 to 10 mm, so scaling z by height / 10 makes it exactly `height` tall.
        m[2][2] = c.height / 10.0f;
        const SliceData slices = sliceMeshes({placed(cube, m)});
        ASSERT_EQ(c.layers, slices.layers.size()) << c.height;
        for (size_t i = 0; i < slices.layers.size(); ++i) {
            ASSERT_EQ(1u, slices.layers[i].models.size());
            EXPECT_EQ(0, slices.layers[i].models[0].modelIndex);
            expectSquare(slices.layers[i].models[0].polygons, 10.0, std::to_string(i));
        }
    }
}

TEST(SlicerTest, APlaneThroughVerticesStaysOneClosedContour) {
    // An octahedron whose four equator vertices lie exactly in the first
    // plane (z = 0.1 mm): they count as above, and the crossings along their
    // edges come out once each.
    auto mesh = std::make_shared<qxmesh::Mesh>();
    mesh->vertices = {{5, 0, 0.1f},  {0, 5, 0.1f}, {-5, 0, 0.1f},
                      {0, -5, 0.1f}, {0, 0, 5.1f}, {0, 0, -4.9f}};
    mesh->indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 1, 0, 5, 2, 1, 5, 3, 2, 5, 0, 3, 5};
    const SliceData slices = sliceMeshes({placed(mesh, qxmesh::Matrix4::identity)});
    ASSERT_FALSE(slices.layers.empty());
    const Paths& first = slices.layers[0].models[0].polygons;
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(4u, first[0].size());
    EXPECT_GT(ClipperLib::Area(first[0]), 0.0);
    // The corners are the vertices themselves (negative millimetres truncate
    // toward zero).
    Path corners = first[0];
    // Sorting makes the comparison independent of which corner the contour starts at.
    std::sort(corners.begin(), corners.end(),
              [](const IntPoint& a, const IntPoint& b) { return support::operator<(a, b); });
    EXPECT_EQ((Path{{-4999, 0}, {0, -4999}, {0, 5000}, {5000, 0}}), corners);
}

TEST(SlicerTest, AFaceLyingInThePlaneGivesNoSegment) {
    // A 10 mm square slab 0.3 mm thick: its top lies exactly in the plane of
    // layer 1 (z = 0.3 mm). Only the eight side facets cut it.
    auto cube = qxmesh::Simple3DObject::makeCube(10.0f);
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    m[2][2] = 0.03f;
    const support::MeshInfo record = placed(cube, m);
    const TriMesh mesh(record, 0);
    // box[5] is the top z in micrometres: 0.3 mm, the plane of layer 1.
    ASSERT_EQ(300, mesh.box[5]);
    std::vector<int32_t> all(mesh.facets.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int32_t(i);
    std::vector<StlSlicer::Segment> segments;
    std::vector<int32_t> facetToSegment(mesh.facets.size(), -1);
    // Every facet is cut with the plane z = 300 µm. facetToSegment keeps -1 for each facet that
    // gives no segment.
    StlSlicer::intersectFacets(mesh.vertices, mesh.facets, all.data(), all.size(), 300, segments,
                               facetToSegment);
    EXPECT_EQ(8u, segments.size());
    EXPECT_EQ(-1, facetToSegment[8]); // the top faces
    EXPECT_EQ(-1, facetToSegment[9]);

    const SliceData slices = sliceMeshes({record});
    // Planes at 0.1 and 0.3 mm. The second coincides with the top, yet the side facets alone still
    // close a full square.
    ASSERT_EQ(2u, slices.layers.size());
    expectSquare(slices.layers[1].models[0].polygons, 10.0, "top layer");
}

TEST(SlicerTest, AFlippedFacetIsJoinedAndOrientedCounterClockwise) {
    for (size_t face = 0; face < 8; ++face) { // each side facet in turn
        auto cube = qxmesh::Simple3DObject::makeCube(10.0f);
        // Swapping two indices reverses this facet's winding, so its segment comes out pointing
        // the other way.
        std::swap(cube->indices[3 * face + 1], cube->indices[3 * face + 2]);
        const SliceData slices = sliceMeshes({placed(cube, qxmesh::Matrix4::identity)});
        ASSERT_EQ(50u, slices.layers.size());
        expectSquare(slices.layers[7].models[0].polygons, 10.0, std::to_string(face));
    }
}

TEST(SlicerTest, OpenChainsCloseWithin50Microns) {
    const struct {
        int64_t gap;
        size_t contours;
    } cases[] = {{0, 1}, {40, 1}, {60, 0}};
    for (const auto& c : cases) {
        // An open square run from (0, gap) round to (0, 0), in two chains
        // given end to end the wrong way round.
        std::vector<StlSlicer::Segment> segments = {{0, 0, 0, 1000, 0},
                                                    {1, 1000, 0, 1000, 1000},
                                                    {2, 1000, 1000, 0, 1000},
                                                    {3, 0, 1000, 0, c.gap}};
        std::vector<std::vector<int32_t>> chains = {{2, 3}, {0, 1}};
        Paths paths;
        const bool added = StlSlicer::connectUnclosedPaths(segments, chains, paths);
        // The return value reports whether a closed contour was added.
        EXPECT_EQ(c.contours == 1, added) << c.gap;
        ASSERT_EQ(c.contours, paths.size()) << c.gap;
        if (c.contours) {
            // The 3% tolerance covers the small area change from the 40 µm gap.
            EXPECT_NEAR(1e6, ClipperLib::Area(paths[0]), 1e6 * 0.03) << c.gap;
        }
    }
    // A chain that only fits reversed is taken backwards.
    std::vector<StlSlicer::Segment> segments = {
        {0, 0, 0, 1000, 0}, {1, 1000, 0, 1000, 1000}, {2, 0, 0, 0, 1000}, {3, 0, 1000, 1000, 1000}};
    // Both chains end at (1000,1000), so the second can only be attached reversed.
    std::vector<std::vector<int32_t>> chains = {{0, 1}, {2, 3}};
    Paths paths;
    ASSERT_TRUE(StlSlicer::connectUnclosedPaths(segments, chains, paths));
    ASSERT_EQ(1u, paths.size());
    EXPECT_DOUBLE_EQ(1e6, ClipperLib::Area(paths[0])); // oriented counter-clockwise
    // Joined chains are emptied as they are consumed.
    EXPECT_TRUE(chains[0].empty() && chains[1].empty());
}

// Area of a layer's section of one model, holes subtracted.
double sectionArea(const SliceData& slices, size_t layer) {
    return fixtures::area(slices.layers[layer].models[0].polygons);
}

TEST(SlicerTest, RoundShapesMatchTheirExactSections) {
    const float r = 10.0f;
    const SliceData sphere =
        sliceMeshes({placed(qxmesh::Simple3DObject::makeSphere(r, 128, 128), moved(0, 0, r))});
    // A sphere of radius 10 mm, lifted by r so it sits on the plate, spans 20 mm: 100 layers.
    ASSERT_EQ(100u, sphere.layers.size());
    // The first and last layers are left out of the area checks.
    for (size_t i = 1; i + 1 < sphere.layers.size(); ++i) {
        const double dz = (double(i) + 0.5) * 0.2 - r;
        const double exact = kPi * (r * r - dz * dz) * 1e6;
        EXPECT_NEAR(exact, sectionArea(sphere, i), exact * 0.01) << "sphere layer " << i;
        EXPECT_EQ(1u, sphere.layers[i].models[0].polygons.size());
    }

    const float ring = 20.0f, tube = 5.0f;
    const SliceData torus = sliceMeshes(
        {placed(qxmesh::Simple3DObject::makeTorus(ring, tube, 96, 192), moved(0, 0, tube))});
    ASSERT_EQ(50u, torus.layers.size());
    for (size_t i = 1; i + 1 < torus.layers.size(); ++i) {
        const double dz = (double(i) + 0.5) * 0.2 - tube;
        // The section is an annulus between radii ring ± w, where w = sqrt(tube² − dz²). Its area
        // π((R+w)² − (R−w)²) reduces to 4πRw. Layer 1: dz = −4.7, w ≈ 1.706, area ≈ 428.7 mm².
        const double exact = 4 * kPi * ring * std::sqrt(tube * tube - dz * dz) * 1e6;
        const Paths& paths = torus.layers[i].models[0].polygons;
        ASSERT_EQ(2u, paths.size()) << i;
        EXPECT_NEAR(exact, sectionArea(torus, i), exact * 0.01) << "torus layer " << i;
        // The outline runs counter-clockwise and the hole clockwise.
        EXPECT_NE(ClipperLib::Orientation(paths[0]), ClipperLib::Orientation(paths[1]));
    }
}

// Builds SLC data with one square layer per entry of `sides`, starting at z 0 with 0.2 mm layers.
// The model is placed by `m`.
support::SlcInfo contourModel(std::vector<float> sides, const qxmesh::Matrix4& m) {
    auto slc = std::make_shared<qxmesh::slc_data_t>();
    slc->minZ = 0.0f;
    slc->layerThickness = 0.2f;
    for (float s : sides) {
        const float e = s / 2;
        // Stored closed, as SLC boundaries are.
        slc->layers.push_back({{{-e, -e}, {e, -e}, {e, e}, {-e, e}, {-e, -e}}});
    }
    support::SlcInfo info;
    info.slc = slc;
    info.matrix = m;
    return info;
}

TEST(SlicerTest, ContourModelsArePlacedByTheirMatrix) {
    const struct {
        float m22, m23;
        // m22 scales z and m23 moves it. A scale of −1 with a 0.6 mm lift maps the 0.6 mm stack
        // back onto 0–0.6 upside down.
        std::vector<double> sides; // per support layer
    } cases[] = {
        {1.0f, 0.0f, {1, 2, 3}},
        {-1.0f, 0.6f, {3, 2, 1}},   // upside down: the layers come in reverse
        {1.0f, 0.2f, {0, 1, 2, 3}}, // raised by one layer: nothing below its bottom
    };
    for (const auto& c : cases) {
        qxmesh::Matrix4 m = moved(5, 0, c.m23);
        m[2][2] = c.m22;
        SliceData slices;
        // The model index 4 is passed here, and the expected results check that every layer entry
        // carries it.
        support::SlcSlicer().doSlice(contourModel({1, 2, 3}, m), 4, 0.2f, slices);
        ASSERT_EQ(c.sides.size(), slices.layers.size());
        for (size_t i = 0; i < c.sides.size(); ++i) {
            ASSERT_EQ(1u, slices.layers[i].models.size());
            EXPECT_EQ(4, slices.layers[i].models[0].modelIndex);
            const Paths& paths = slices.layers[i].models[0].polygons;
            if (c.sides[i] == 0) {
                EXPECT_TRUE(paths.empty()) << i;
                continue;
            }
            ASSERT_EQ(1u, paths.size());
            EXPECT_EQ(4u, paths[0].size()); // the closing point is dropped
            EXPECT_NEAR(c.sides[i] * c.sides[i] * 1e6, ClipperLib::Area(paths[0]), c.sides[i] * 4e3)
                << i;
            // The 5 mm x shift puts the centre at 5000 µm, and half a side is side * 500 µm. For
            // side 2, minX is 4000.
            EXPECT_EQ(5000 - int64_t(c.sides[i] * 500), support::Polygon::aabb(paths[0]).minX);
        }
    }
}

// Progress callback: appends each reported percent to the vector passed as the user pointer.
void record(int percent, void* user) {
    static_cast<std::vector<int>*>(user)->push_back(percent);
}

TEST(SlicerTest, ProgressIsSplitByWeightAndContourModelsCountAfterMeshes) {
    std::vector<TriMesh> meshes;
    meshes.emplace_back(placed(qxmesh::Simple3DObject::makeCube(1.0f), qxmesh::Matrix4::identity),
                        0);
    std::vector<support::SlcInfo> slcs{
        contourModel({1, 1, 1, 1, 1, 1, 1, 1}, qxmesh::Matrix4::identity)};
    std::vector<int> reports;
    SliceData slices;
    support::Slicer slicer;
    // Progress is reported within the range 0 to 100.
    slicer.setProgressCallback(record, &reports, 0, 100);
    slicer.doSlice(meshes, slcs, 0.2f, slices);
    // The exact sequence of percents the callback is expected to receive. The 1 mm cube has five
    // 0.2 mm layers.
    const std::vector<int> want{18, 36, 54, 72, 90, 90};
    EXPECT_EQ(want, reports);
    // The contour model is taller: the layers it adds keep an empty entry for
    // the mesh in front, and it is model 1.
    ASSERT_EQ(8u, slices.layers.size());
    for (const auto& layer : slices.layers) {
        ASSERT_EQ(2u, layer.models.size());
        EXPECT_EQ(0, layer.models[0].modelIndex);
        EXPECT_EQ(1, layer.models[1].modelIndex);
    }
    // Layer 6 is above the cube, so its mesh entry is present but empty.
    EXPECT_TRUE(slices.layers[6].models[0].polygons.empty());
    EXPECT_FALSE(slices.layers[6].models[1].polygons.empty());

    // A mesh below the plate gives no layer: the contour model is still 1.
    std::vector<TriMesh> sunk;
    // The cube is moved 5 mm below the plate.
    sunk.emplace_back(placed(qxmesh::Simple3DObject::makeCube(1.0f), moved(0, 0, -5)), 0);
    SliceData only;
    support::Slicer().doSlice(sunk, slcs, 0.2f, only);
    ASSERT_FALSE(only.layers.empty());
    ASSERT_EQ(1u, only.layers[0].models.size());
    EXPECT_EQ(1, only.layers[0].models[0].modelIndex);
}

TEST(SlicerTest, FacetsNamingMissingVerticesAreSkipped) {
    auto cube = qxmesh::Simple3DObject::makeCube(10.0f);
    // Appends a facet whose third index points past the cube's vertices. The slices must come out
    // as for the plain cube.
    cube->indices.push_back(0);
    cube->indices.push_back(1);
    cube->indices.push_back(99);
    const SliceData slices = sliceMeshes({placed(cube, qxmesh::Matrix4::identity)});
    ASSERT_EQ(50u, slices.layers.size());
    expectSquare(slices.layers[3].models[0].polygons, 10.0, "with a bad face");
}

TEST(SlicerTest, ATriangleSoupSlicesWithoutHarm) {
    // Unwelded, unoriented, overlapping triangles: open chains everywhere.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_real_distribution<float> height(0.0f, 10.0f);
    auto soup = std::make_shared<qxmesh::Mesh>();
    for (uint32_t i = 0; i < 3000; ++i) {
        soup->vertices.emplace_back(coordinate(random), coordinate(random), height(random));
        // Each vertex is used by exactly one triangle, so no edges are shared: 1000 triangles,
        // 3000 vertices.
        soup->indices.push_back(i);
    }
    const SliceData slices = sliceMeshes({placed(soup, qxmesh::Matrix4::identity)});
    // Heights range from 0 to 10 mm, which gives 50 layers of 0.2 mm.
    ASSERT_EQ(50u, slices.layers.size());
    for (const auto& layer : slices.layers)
        for (const Path& path : layer.models[0].polygons)
            EXPECT_GE(path.size(), 3u);
}

} // namespace
