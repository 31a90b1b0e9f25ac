/*
 * Holds a triangle's three corners and keeps its normal in step with them. The corner-only
 * constructor, setVertex and transform each recompute the normal through
 * Math::calculateFaceNormal, while the constructor that takes a normal stores it unchanged. The
 * z-slice test first rejects triangles that are flat in z, then checks the height against a
 * bounding box grown from AABB::invalid by merging each corner.
 */
#include "qxmesh/src/base/Triangle.h"

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix4.h"

#include <cassert>
#include <cmath>

namespace qxmesh {

Triangle::Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2) : vertices{p0, p1, p2} {
    calculateNormal();
}

// The given normal is kept as passed and is not checked against the corners.
Triangle::Triangle(const Vector3& normal_, const Vector3& p0, const Vector3& p1, const Vector3& p2)
    : normal(normal_), vertices{p0, p1, p2} {}

void Triangle::calculateNormal() {
    normal = Math::calculateFaceNormal(vertices[0], vertices[1], vertices[2]);
}

const Vector3& Triangle::getVertex(int index) const {
    assert(index < 3 && index >= 0 && "index < 3 && index >=0");
    return vertices[index];
}

Vector3 Triangle::getVertex(int index) {
    assert(index < 3 && index >= 0 && "index < 3 && index >=0");
    return vertices[index];
}

void Triangle::setVertex(int index, const Vector3& v) {
    assert(index < 3 && index >= 0 && "index < 3 && index >= 0");
    vertices[index] = v;
    calculateNormal();
}

void Triangle::transform(const Matrix4& matrix) {
    for (Vector3& v : vertices)
        v = matrix * v;
    calculateNormal();
}

bool Triangle::parallelXYPlane() const {
    // Each corner's z is compared with corner 0's within 0.001, so z values of 5.0, 5.0008 and
    // 4.9995 count as flat.
    return std::fabs(vertices[1].z - vertices[0].z) <= 0.001f &&
           std::fabs(vertices[2].z - vertices[0].z) <= 0.001f;
}

AABB Triangle::getBoundingBox() const {
    AABB box = AABB::invalid;
    for (const Vector3& v : vertices)
        box.merge(v);
    return box;
}

bool Triangle::intersectsXYPlane(float z) const {
    if (parallelXYPlane())
        return false;
    const AABB box = getBoundingBox();
    // The range is half-open. For a triangle spanning z 0 to 2, z = 0 counts and z = 2 does not,
    // so a slice exactly at a shared top and bottom height is not counted twice.
    return box.min.z <= z && z < box.max.z;
}

} // namespace qxmesh
