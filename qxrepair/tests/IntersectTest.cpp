/*
 * Checks Intersect's face-against-face, segment-against-triangle and line-against-box tests on
 * small hand-built meshes. The Faces helper appends faces over one shared coordinate array and
 * computes each normal as the face is added, so coordinates must be filled first. An Intersect is
 * then built over those same coordinates. Each pair of faces is tested in both orders, and the
 * test expects the same answer both ways.
 */
#include "qxrepair/src/core/Intersect.h"

#include <gtest/gtest.h>

#include <vector>

namespace qxrepair {
namespace {

// Faces over one coordinate array, with their normals computed.
struct Faces {
    std::vector<Vector3> coords;
    std::vector<Face> faces;

    // Returns a pointer into the vector, so any later emplace_back that reallocates makes earlier
    // pointers dangle; callers adding two faces reserve room first.
    Face* add(int a, int b, int c) {
        faces.emplace_back(a, b, c);
        // The normal is taken from coords at the moment of insertion, so changing coords
        // afterwards leaves a stale normal.
        faces.back().calNormal(coords);
        return &faces.back();
    }
};

TEST(IntersectTest, FaceAgainstFace) {
    // Vertex 0-2: a right triangle in z = 0; the others are the second faces' corners.
    const std::vector<Vector3> coords = {
        {0, 0, 0},        {1, 0, 0},        {0, 1, 0},       // 0-2
        {-1, 0, 0},       {0, -1, 0},                        // 3-4: fan beside 0-2
        {0.8f, 0.4f, 0},  {0.4f, 0.8f, 0},                   // 5-6: fan turned onto 0-2
        {0, 0, 1},                                           // 7: up from edge 0-1
        {0.5f, 0.5f, 0},  {0.5f, -0.5f, 0},                  // 8-9: flat beside edge 0-1
        {0.2f, 0.2f, -1}, {0.4f, 0.2f, 1},  {0.2f, 0.4f, 1}, // 10-12: piercing
        {0.2f, 0.2f, 0},                                     // 13: touching with a corner
        {5, 5, 5},        {6, 5, 5},        {5, 6, 5},       // 14-16: far away
    };
    struct Case {
        const char* what;
        int other[3];
        bool crosses;
    };
    const Case cases[] = {
        {"the same triangle twice", {0, 1, 2}, true},
        {"a flat fan sharing a vertex", {0, 3, 4}, false},
        {"the fan turned to overlap", {0, 5, 6}, true},
        {"a 90 degree edge", {1, 0, 7}, false},
        {"coplanar on the same side of the shared edge", {1, 0, 8}, true},
        {"coplanar on opposite sides of the shared edge", {0, 1, 9}, false},
        {"piercing the inside", {10, 11, 12}, true},
        {"touching the plane with a corner", {13, 11, 12}, false},
        {"far apart", {14, 15, 16}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps the face list at exactly two: the fixed triangle and the
        // case's face.
        Faces f{coords, {}};
        // Without this, adding the second face could reallocate and leave first pointing at freed
        // memory.
        f.faces.reserve(2);
        Face* first = f.add(0, 1, 2);
        Face* second = f.add(c.other[0], c.other[1], c.other[2]);
        const Intersect intersect(f.coords);
        EXPECT_EQ(intersect.testFaceFaceIntersection(first, second), c.crosses);
        // Swapping the arguments must not change the result.
        EXPECT_EQ(intersect.testFaceFaceIntersection(second, first), c.crosses);
    }
}

// Two faces two apart on a flat stretch of a large torus, in one plane up to
// rounding: the plane distances are noise, not a crossing.
TEST(IntersectTest, FacesOfOnePlaneFarOutDoNotCrossByRounding) {
    // Coordinates near 100 have a float spacing of about 8e-6, so plane distances computed from
    // these normals come out as small residues instead of exact zeros.
    Faces f{{{101.130707f, 0, 29.978683f},
             {101.128708f, 0.635419f, 29.978683f},
             {100.751915f, 0.633051f, 29.990526f},
             {101.128708f, -0.635411f, 29.978683f},
             {100.753906f, 0, 29.990526f},
             {100.751915f, -0.633044f, 29.990526f}},
            {}};
    f.faces.reserve(2);
    const Face* first = f.add(0, 1, 2);
    const Face* second = f.add(3, 4, 5);
    const Intersect intersect(f.coords);
    EXPECT_FALSE(intersect.testFaceFaceIntersection(first, second));
}

TEST(IntersectTest, SegmentsLinesAndBoxes) {
    // Only one face is added here, so no reserve is needed to keep the pointer valid.
    Faces f{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}};
    const Face* face = f.add(0, 1, 2);
    const Intersect intersect(f.coords);
    struct Case {
        const char* what;
        Vector3 a, b;
        bool hits;
    };
    // In "along the plane", the line y = 0.2, z = 0 runs straight across the triangle, yet lying
    // in its plane counts as no hit. In "ending inside", an endpoint exactly on the face counts as
    // a hit.
    const Case cases[] = {
        {"ending inside the triangle", {0.2f, 0.2f, 1}, {0.2f, 0.2f, 0}, true},
        {"passing through", {0.2f, 0.2f, 1}, {0.2f, 0.2f, -1}, true},
        {"stopping short", {0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.1f}, false},
        {"beside the triangle", {0.8f, 0.8f, 1}, {0.8f, 0.8f, -1}, false},
        {"along the plane", {-1, 0.2f, 0}, {2, 0.2f, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intersect.intersectionOfSegment2Triangle(c.a, c.b, face), c.hits) << c.what;
    }

    // Growing an empty box by two corners gives the unit cube.
    Box3 box;
    box.add({0, 0, 0});
    box.add({1, 1, 1});
    Vector3 hit;
    // From an origin inside the box, the reported hit is the origin itself.
    EXPECT_TRUE(Intersect::intersectionOfLine2Box(box, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Intersect::intersectionOfLine2Box(box, {-1, 0.5f, 0.5f}, {1, 0, 0}, hit));
    EXPECT_EQ(hit, Vector3(0, 0.5f, 0.5f));
    // Pointing away from the box gives no hit, so the line is treated as starting at its origin.
    EXPECT_FALSE(Intersect::intersectionOfLine2Box(box, {-1, 0.5f, 0.5f}, {-1, 0, 0}, hit));
    // At y = 3 the line misses the box's y range entirely.
    EXPECT_FALSE(Intersect::intersectionOfLine2Box(box, {-1, 3, 0.5f}, {1, 0, 0}, hit));
}

} // namespace
} // namespace qxrepair
