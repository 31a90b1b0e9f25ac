/*
 * Builds and caches the unit meshes drawn for supports. The five-argument initialize rebuilds the
 * tip, post and base frustums through createShape and the ball through makeSphere whenever a
 * radius or the segment count changes, and the one-argument form does the same for the line
 * cuboid. getData hands out the cached shared pointers, so callers share the meshes. The stored
 * sizes are what needUpdate compares against, so zeroing segments, as destory and a failed build
 * do, forces the next call to rebuild.
 */
#include "support/src/SupportMesh.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/base/Maths.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace support {

namespace {

const float kSizeTolerance = 0.001f; // mm; a smaller change keeps the built shapes
const float kDegToRad = 0.017453292f;
// Where the shape builder reports a failure; the log readers know this line.
const int kFailureLine = 58;

// NaN compares false, so a NaN size always counts as changed and forces a rebuild.
bool differs(float a, float b) {
    return !(std::fabs(a - b) <= kSizeTolerance);
}

void addFace(qxmesh::Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const qxmesh::Vector3& n) {
    mesh.indices.push_back(a);
    mesh.indices.push_back(b);
    mesh.indices.push_back(c);
    mesh.normals.push_back(n);
}

} // namespace

SupportMesh::~SupportMesh() {
    destory();
}

bool SupportMesh::needUpdate(float post, float tip, float ball, float base, int32_t n) const {
    return differs(post, postRadius) || differs(tip, tipRadius) || differs(ball, ballRadius) ||
           differs(base, baseRadius) || n != segments;
}

bool SupportMesh::needUpdateCuboid(float half) const {
    return differs(half, halfSide);
}

void SupportMesh::initialize(int32_t type, float post, float tip, float ball, float base,
                             int32_t n) {
    // The type is recorded even when the built shapes are kept.
    lastType = type;
    if (!needUpdate(post, tip, ball, base, n))
        return;
    // Releases only the first four of the five slots before rebuilding them.
    destoryData(4);
    postRadius = post;
    tipRadius = tip;
    ballRadius = ball;
    baseRadius = base;
    segments = n;
    // Radians per segment: 36 segments give 10 degrees, about 0.1745.
    angleStep = (360.0f / float(n)) * kDegToRad;
    try {
        shapes[SDT_TIP] = createShape(TIP, false);
        shapes[SDT_POST] = createShape(CYLINDER, false);
        shapes[SDT_BASE] = createShape(BASE, false);
        shapes[SDT_BALL] = qxmesh::Simple3DObject::makeSphere(ball, n, n);
        ++m_roundBuilds;
    } catch (const std::exception&) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "[%s,%i] Fail In SupportData::initialize()!\n",
                      "src/SupportMesh", kFailureLine);
        // The sizes must not claim shapes that were never built.
        segments = 0;
        throw;
    }
}

void SupportMesh::initialize(float half) {
    lastType = ST_LINE;
    if (!needUpdateCuboid(half))
        return;
    shapes[SDT_LINE].reset();
    halfSide = half;
    shapes[SDT_LINE] = createCuboid();
    ++m_cuboidBuilds;
}

std::shared_ptr<qxmesh::Mesh> SupportMesh::getData(SupportDateType type) const {
    // Out-of-range types give null instead of reading outside shapes.
    if (type < SDT_TIP || type > SDT_LINE)
        return nullptr;
    return shapes[type];
}

void SupportMesh::destory() {
    destoryData(5);
    segments = 0;
    postRadius = tipRadius = baseRadius = 0.0f;
    angleStep = 0.0f;
    halfSide = 0.0f;
}

void SupportMesh::destoryData(int n) {
    for (int i = 0; i < n && i < 5; ++i)
        shapes[i].reset();
}

// Vertex 0 is the top centre at z 1, followed by the top ring; index c = n + 1 is the bottom
// centre at z 0, followed by the bottom ring. For n 8 that is 18 vertices and 32 triangles, 8 per
// cap and 16 on the side, with one normal per triangle; with n 0 only the two centres are made.
std::shared_ptr<qxmesh::Mesh> SupportMesh::createShape(ShapeType shape, bool flip) const {
    auto mesh = std::make_shared<qxmesh::Mesh>(shape == TIP    ? "FrustumConeTip"
                                               : shape == BASE ? "FrustumConeBase"
                                                               : "Cylinder");
    float top = postRadius, bottom = postRadius;
    if (shape == TIP) {
        top = tipRadius;
    } else if (shape == BASE) {
        bottom = baseRadius;
    }
    if (flip)
        std::swap(top, bottom);

    const uint32_t n = segments > 0 ? uint32_t(segments) : 0;
    mesh->vertices.reserve(2 * n + 2);
    mesh->vertices.emplace_back(0.0f, 0.0f, 1.0f);
    for (uint32_t k = 0; k < n; ++k) {
        const float a = float(k) * angleStep;
        mesh->vertices.emplace_back(top * std::cos(a), top * std::sin(a), 1.0f);
    }
    const uint32_t c = n + 1;
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
    for (uint32_t k = 0; k < n; ++k) {
        const float a = float(k) * angleStep;
        mesh->vertices.emplace_back(bottom * std::cos(a), bottom * std::sin(a), 0.0f);
    }

    mesh->indices.reserve(12 * size_t(n));
    mesh->normals.reserve(4 * size_t(n));
    const qxmesh::Vector3 up(0, 0, 1), down(0, 0, -1);
    for (uint32_t k = 1; k < n; ++k)
        addFace(*mesh, 0, k, k + 1, up);
    if (n > 0)
        addFace(*mesh, 0, n, 1, up);
    // The bottom fan winds opposite to the top so its triangles face down.
    for (uint32_t k = 1; k < n; ++k)
        addFace(*mesh, c, c + k + 1, c + k, down);
    if (n > 0)
        addFace(*mesh, c, c + 1, c + n, down);
    // Each side quad becomes two triangles sharing one normal computed from the first.
    auto side = [&](uint32_t a, uint32_t b, uint32_t d, uint32_t e) {
        const auto& v = mesh->vertices;
        const qxmesh::Vector3 normal = qxmesh::Math::calculateFaceNormal(v[a], v[b], v[d]);
        addFace(*mesh, a, b, d, normal);
        addFace(*mesh, a, d, e, normal);
    };
    for (uint32_t k = 1; k < n; ++k)
        side(k, c + k, c + k + 1, k + 1);
    if (n > 0)
        side(n, c + n, c + 1, 1);
    mesh->updateBoundingBox();
    return mesh;
}

std::shared_ptr<qxmesh::Mesh> SupportMesh::createCuboid() const {
    auto mesh = std::make_shared<qxmesh::Mesh>("Cuboid");
    const float a = halfSide;
    mesh->vertices = {{a, -a, 0}, {a, a, 0}, {-a, a, 0}, {-a, -a, 0},
                      {a, -a, 1}, {a, a, 1}, {-a, a, 1}, {-a, -a, 1}};
    // Triangles come in face pairs in the same order as the normals below (minus y, plus y, minus
    // x, plus x, top, bottom), so pushing each normal twice gives one normal per triangle.
    mesh->indices = {0, 4, 3, 3, 4, 7, 2, 6, 5, 2, 5, 1, 2, 7, 6, 2, 3, 7,
                     0, 1, 4, 1, 5, 4, 4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2};
    const qxmesh::Vector3 normals[6] = {{0, -1, 0}, {0, 1, 0}, {-1, 0, 0},
                                        {1, 0, 0},  {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        mesh->normals.push_back(n);
        mesh->normals.push_back(n);
    }
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace support
