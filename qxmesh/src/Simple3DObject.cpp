/*
 * Builds primitive meshes (a cube, a cylinder, a torus, a sphere, a square tube and a square tube
 * with a flared foot and a floor), each returned as a new shared Mesh. Most shapes push one unit
 * normal per triangle next to its three indices, so normals[i] belongs to triangle i; the last
 * shape leaves its normals to Mesh::generateNormal. Segment counts below 4 are raised to 4, and
 * every builder updates the bounding box once its vertices are final.
 */
#include "qxmesh/src/Simple3DObject.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Maths.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace qxmesh {

namespace {

const float kTwoPi = 6.2831855f;
const float kPi = 3.1415927f;
const int kMinSegments = 4;

// Pushes a triangle and its normal together, so normals.size() always equals the triangle count;
// that is why reserve sizes the normals by faces.
void addFace(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const Vector3& normal) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
    mesh.normals.push_back(normal);
}

Vector3 faceNormal(const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    Vector3 n = Math::calculateFaceNormal(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]);
    n.normalise();
    return n;
}

void addFace(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    addFace(mesh, a, b, c, faceNormal(mesh, a, b, c));
}

void reserve(Mesh& mesh, size_t vertices, size_t faces) {
    mesh.vertices.reserve(vertices);
    mesh.normals.reserve(faces);
    mesh.indices.reserve(faces * 3);
}

} // namespace

// A failed allocation is logged and rethrown, so the caller still receives std::bad_alloc.
std::shared_ptr<Mesh> Simple3DObject::createMesh() {
    try {
        return std::make_shared<Mesh>();
    } catch (const std::bad_alloc& e) {
        MeshUtils::printLog("src/Simple3DObject", 260, "Exception In makeCylinder, %s\n", e.what());
        throw;
    }
}

// Edge `size`, centred on the z axis with its bottom at z = 0. The twelve normals follow the
// triangles in order, two per side: -Y, +Y, -X, +X, top, bottom. Reordering the indices means
// reordering the normals with them.
std::shared_ptr<Mesh> Simple3DObject::makeCube(float size) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const float e = size / 2;
    mesh->vertices = {{-e, -e, 0}, {e, -e, 0}, {e, -e, size}, {-e, -e, size},
                      {-e, e, 0},  {e, e, 0},  {e, e, size},  {-e, e, size}};
    mesh->indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 3, 7, 4, 0, 3, 4,
                     1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 0, 5, 1, 0, 4, 5};
    mesh->normals = {Vector3::negativeUnitY, Vector3::negativeUnitY, Vector3::unitY,
                     Vector3::unitY,         Vector3::negativeUnitX, Vector3::negativeUnitX,
                     Vector3::unitX,         Vector3::unitX,         Vector3::unitZ,
                     Vector3::unitZ,         Vector3::negativeUnitZ, Vector3::negativeUnitZ};
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<Mesh> Simple3DObject::makeCylinder(float radius, float height, int segments) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const uint32_t n = uint32_t(std::max(segments, kMinSegments));
    // Vertex 0 is the bottom centre, 1..n the bottom rim, n + 1 the top centre and n + 2..2n + 1
    // the top rim, giving 2n + 2 vertices. Two fans plus two triangles per side make 4n faces.
    // With segments 6, the top centre is 7 and the top rim is 8..13.
    reserve(*mesh, 2 * n + 2, 4 * n);
    const float step = kTwoPi / float(n);
    std::vector<Vector3>& v = mesh->vertices;
    v.emplace_back(0.0f, 0.0f, 0.0f);
    for (uint32_t k = 0; k < n; ++k) {
        const float a = step * float(k);
        v.emplace_back(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
    }
    v.emplace_back(0.0f, 0.0f, height);
    for (uint32_t k = 0; k < n; ++k) {
        const float a = step * float(k);
        v.emplace_back(std::cos(a) * radius, std::sin(a) * radius, height);
    }

    // Listed as (0, k + 1, k), which runs clockwise seen from above, so the bottom faces down. The
    // triangle after the loop closes the fan from rim vertex n back to 1.
    for (uint32_t k = 1; k < n; ++k)
        addFace(*mesh, 0, k + 1, k, Vector3::negativeUnitZ);
    addFace(*mesh, 0, 1, n, Vector3::negativeUnitZ);
    for (uint32_t k = 0; k + 1 < n; ++k)
        addFace(*mesh, n + 1, n + 2 + k, n + 3 + k, Vector3::unitZ);
    addFace(*mesh, n + 1, 2 * n + 1, n + 2, Vector3::unitZ);
    // Both halves of a side quad share the normal of the first.
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t top = n + 2 + k;
        const uint32_t bottom = k + 1;
        // At the last side, k = n - 1, the next corners wrap to bottom rim 1 and top rim n + 2.
        // Sharing the normal is exact because the four corners of a side quad lie in one vertical
        // plane.
        const uint32_t nextBottom = k + 1 < n ? k + 2 : 1;
        const uint32_t nextTop = k + 1 < n ? n + 3 + k : n + 2;
        const Vector3 normal = faceNormal(*mesh, top, bottom, nextBottom);
        addFace(*mesh, top, bottom, nextBottom, normal);
        addFace(*mesh, top, nextBottom, nextTop, normal);
    }
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<Mesh> Simple3DObject::makeTorus(float ringRadius, float tubeRadius,
                                                int tubeSegments, int ringSegments) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const uint32_t tubes = uint32_t(std::max(tubeSegments, kMinSegments));
    const uint32_t rings = uint32_t(std::max(ringSegments, kMinSegments));
    // Vertex (i, j) is stored at i * rings + j: tube step i sets the circle's radius u and height
    // z, and ring step j turns that circle about the z axis. With 8 tubes and 16 rings this gives
    // 128 vertices and 256 faces.
    reserve(*mesh, size_t(tubes) * rings, 2 * size_t(tubes) * rings);
    const float tubeStep = kTwoPi / float(tubes);
    const float ringStep = kTwoPi / float(rings);
    // Tube step 0 lies on the inner equator.
    for (uint32_t i = 0; i < tubes; ++i) {
        const float t = tubeStep * float(i);
        const float u = ringRadius - std::cos(t) * tubeRadius;
        const float z = std::sin(t) * tubeRadius;
        for (uint32_t j = 0; j < rings; ++j) {
            const float p = ringStep * float(j);
            mesh->vertices.emplace_back(std::cos(p) * u, std::sin(p) * u, z);
        }
    }
    for (uint32_t i = 0; i < tubes; ++i) {
        const uint32_t row = i * rings;
        // The modulo joins the last row to the first, as (j + 1) % rings joins the last column to
        // the first, so the seam shares its vertices instead of duplicating them.
        const uint32_t nextRow = rings * ((i + 1) % tubes);
        for (uint32_t j = 0; j < rings; ++j) {
            const uint32_t w = (j + 1) % rings;
            addFace(*mesh, row + j, nextRow + w, row + w);
            addFace(*mesh, nextRow + w, row + j, nextRow + j);
        }
    }
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<Mesh> Simple3DObject::makeSphere(float radius, int segments, int stacks) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const uint32_t around = uint32_t(std::max(segments, kMinSegments));
    // Counts the latitude circles between the poles, one fewer than the stacks. With stacks 4
    // there are three circles, at polar angles pi/4, pi/2 and 3pi/4, and each pole is a single
    // vertex.
    const uint32_t rings = uint32_t(std::max(stacks, kMinSegments)) - 1;
    reserve(*mesh, size_t(around) * rings + 2, 2 * size_t(around) * rings);
    std::vector<Vector3>& v = mesh->vertices;
    v.emplace_back(0.0f, 0.0f, radius);
    for (uint32_t m = 0; m < rings; ++m) {
        const float f = (float(m + 1) / float(rings + 1)) * kPi;
        const float sinF = std::sin(f);
        const float cosF = std::cos(f);
        for (uint32_t k = 0; k < around; ++k) {
            const float b = ((float(k) / float(around)) * 2.0f) * kPi;
            v.emplace_back(std::cos(b) * sinF * radius, std::sin(b) * sinF * radius, cosF * radius);
        }
    }
    const uint32_t south = around * rings + 1;
    v.emplace_back(0.0f, 0.0f, -radius);

    // Maps circle m, step k to its vertex index; k % around sends k = around back to step 0, which
    // closes each band.
    auto ring = [around](uint32_t m, uint32_t k) { return 1 + m * around + k % around; };
    // Each cap takes `around` triangles and each band between circles takes two per step, giving 2
    // * around * rings faces in all, which matches the reserve.
    for (uint32_t i = 1; i <= around; ++i)
        addFace(*mesh, 0, ring(0, i - 1), ring(0, i));
    for (uint32_t m = 0; m + 1 < rings; ++m) {
        for (uint32_t k = 0; k < around; ++k) {
            addFace(*mesh, ring(m, k), ring(m + 1, k + 1), ring(m, k + 1));
            addFace(*mesh, ring(m, k), ring(m + 1, k), ring(m + 1, k + 1));
        }
    }
    for (uint32_t i = 1; i <= around; ++i)
        addFace(*mesh, south, ring(rings - 1, i), ring(rings - 1, i - 1));
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<Mesh> Simple3DObject::makeHollowCuboid(float size, float thickness) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const float e = size / 2;
    // A square tube one unit tall whatever `size`, with outer half-width e and inner half-width g.
    // Vertices 0-3 are the outer corners and 4-7 the inner corners at z = 1; 8-11 and 12-15 are
    // the same corners at z = 0.
    const float g = e - thickness;
    mesh->vertices = {{-e, e, 1}, {e, e, 1},   {e, -e, 1}, {-e, -e, 1}, {-g, g, 1}, {g, g, 1},
                      {g, -g, 1}, {-g, -g, 1}, {-e, e, 0}, {e, e, 0},   {e, -e, 0}, {-e, -e, 0},
                      {-g, g, 0}, {g, g, 0},   {g, -g, 0}, {-g, -g, 0}};
    struct Face {
        uint32_t a, b, c;
        Vector3 normal;
    };
    const Vector3 up = Vector3::unitZ, down = Vector3::negativeUnitZ;
    const Face faces[] = {// top ring
                          {0, 4, 1, up},
                          {1, 4, 5, up},
                          {1, 5, 2, up},
                          {2, 5, 6, up},
                          {2, 6, 3, up},
                          {3, 6, 7, up},
                          {3, 7, 0, up},
                          {0, 7, 4, up},
                          // bottom ring
                          {8, 9, 12, down},
                          {9, 13, 12, down},
                          {9, 10, 13, down},
                          {10, 14, 13, down},
                          {10, 11, 14, down},
                          {11, 15, 14, down},
                          {8, 15, 11, down},
                          {8, 12, 15, down},
                          // outer walls
                          {0, 9, 8, Vector3::unitY},
                          {0, 1, 9, Vector3::unitY},
                          {1, 10, 9, Vector3::unitX},
                          {1, 2, 10, Vector3::unitX},
                          {3, 11, 2, Vector3::negativeUnitY},
                          {11, 10, 2, Vector3::negativeUnitY},
                          {3, 0, 8, Vector3::negativeUnitX},
                          {3, 8, 11, Vector3::negativeUnitX},
                          // inner walls face the hole
                          {4, 13, 5, Vector3::negativeUnitY},
                          {13, 4, 12, Vector3::negativeUnitY},
                          {5, 13, 14, Vector3::negativeUnitX},
                          {5, 14, 6, Vector3::negativeUnitX},
                          {6, 15, 7, Vector3::unitY},
                          {6, 14, 15, Vector3::unitY},
                          {7, 12, 4, Vector3::unitX},
                          {7, 15, 12, Vector3::unitX}};
    reserve(*mesh, 16, 32);
    for (const Face& f : faces)
        addFace(*mesh, f.a, f.b, f.c, f.normal);
    mesh->updateBoundingBox();
    return mesh;
}

// Caps the wall at 0.49 of the side so the inner square keeps a positive half-width: size 10 with
// thickness 8 gives a wall of 4.9, leaving an inner half-width of 5 - 4.9 = 0.1.
float Simple3DObject::towerWall(float size, float thickness) {
    return std::min(thickness, size * 0.49f);
}

// Foot height is the side difference times slope, never more than the tower's height: base 20,
// side 10 and slope 0.5 give 5.
float Simple3DObject::towerFootHeight(float size, float baseSize, float height, float slope) {
    return std::min(height, std::fabs(baseSize - size) * slope);
}

std::shared_ptr<Mesh> Simple3DObject::makeHollowCuboidWithBase(float size, float baseSize,
                                                               float height, float baseHeight,
                                                               float thickness) {
    std::shared_ptr<Mesh> mesh = createMesh();
    const float e = size / 2;
    const float f = baseSize / 2;
    const float q = e - thickness;
    // The floor sits 0.1 mm up and must stay below the inner ring at the foot's top.
    // A foot lower than 0.2 mm lowers the floor to half its height; a foot of height
    // 0 (the prime tower when base and tower are one size) becomes 0.2 mm tall, so
    // the floor never meets or cuts through the ring and nothing divides by zero.
    float footTop = baseHeight;
    float floorZ = 0.1f;
    if (!(baseHeight > 0.0f))
        footTop = 2.0f * floorZ;
    else if (baseHeight < 2.0f * floorZ)
        floorZ = baseHeight * 0.5f;
    // Half-width of the floor ring. The inner flare runs parallel to the outer flare, moved in by
    // `thickness`, and this evaluates that line at floorZ. With size 10, baseSize 20, baseHeight 5
    // and thickness 1, k = 5 * -0.1 / 5 + 9 = 8.9. The same line reaches q = 4 at footTop.
    const float k = (f - e) * (-floorZ) / footTop + (f - thickness);

    // Six rings of four corners each, with vertex 4g + c: outer foot bottom, outer at footTop,
    // outer top, floor, inner at footTop, inner top. The corners run (-s,-s), (-s,s), (s,s),
    // (s,-s), an order the index list below depends on.
    const float half[6] = {f, e, e, k, q, q};
    const float z[6] = {0.0f, footTop, height, floorZ, footTop, height};
    reserve(*mesh, 24, 44);
    for (int g = 0; g < 6; ++g) {
        const float s = half[g];
        mesh->vertices.emplace_back(-s, -s, z[g]);
        mesh->vertices.emplace_back(-s, s, z[g]);
        mesh->vertices.emplace_back(s, s, z[g]);
        mesh->vertices.emplace_back(s, -s, z[g]);
    }
    mesh->indices = {
        0,  1,  3,  1,  2,  3,                                                  // bottom
        1,  0,  4,  1,  4,  5,  2,  1,  5,  2,  5,  6,  3,  2,  6,  3,  6,  7,  // outer flare
        0,  3,  7,  0,  7,  4,                                                  //
        5,  4,  8,  5,  8,  9,  6,  5,  9,  6,  9,  10, 7,  6,  10, 7,  10, 11, // outer walls
        4,  7,  11, 4,  11, 8,                                                  //
        12, 14, 13, 12, 15, 14,                                                 // floor
        13, 17, 16, 13, 16, 12, 14, 18, 17, 14, 17, 13, 15, 19, 18, 15, 18, 14, // inner flare
        12, 16, 19, 12, 19, 15,                                                 //
        17, 21, 20, 17, 20, 16, 18, 22, 21, 18, 21, 17, 19, 23, 22, 19, 22, 18, // inner walls
        16, 20, 23, 16, 23, 19,                                                 //
        8,  21, 9,  8,  20, 21, 9,  22, 10, 9,  21, 22, 10, 23, 11, 10, 22, 23, // top ring
        11, 20, 8,  11, 23, 20};
    // Unlike the other shapes, this one pushes no normals of its own and leaves them to
    // Mesh::generateNormal once the indices are set.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace qxmesh
