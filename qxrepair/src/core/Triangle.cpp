/*
 * Builds a triangle from three points, either computing its unit normal from the corners or taking
 * one as given, and lets callers read and replace corners and get the corners' bounding box.
 */
#include "qxrepair/src/core/Triangle.h"

#include <algorithm>
#include <cassert>

namespace qxrepair {

Triangle::Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2)
    : m_vertices{p0, p1, p2} {
    calculateNormal();
}

// The given normal is stored as it is, so it need not match the corners.
Triangle::Triangle(const Vector3& normal, const Vector3& p0, const Vector3& p1, const Vector3& p2)
    : m_normal(normal), m_vertices{p0, p1, p2} {}

float Triangle::calculateNormal() {
    // The normal points by the winding P0, P1, P2, so swapping two corners flips it.
    m_normal = (m_vertices[1] - m_vertices[0]).crossProduct(m_vertices[2] - m_vertices[1]);
    return m_normal.normalise();
}

const Vector3& Triangle::getVertex(int nIndex) const {
    assert(nIndex < 3 && nIndex >= 0);
    return m_vertices[nIndex];
}

// With updateNormal false, the stored normal keeps describing the old corners.
void Triangle::setVertex(int nIndex, const Vector3& p, bool updateNormal) {
    assert(nIndex < 3 && nIndex >= 0);
    m_vertices[nIndex] = p;
    if (updateNormal)
        calculateNormal();
}

AABB Triangle::getAxisAlignedBox() const {
    // Each axis takes the smallest and largest of the three corners, starting from the sentinels
    // 1e8 and -1e8.
    Vector3 lo(1e8f, 1e8f, 1e8f);
    Vector3 hi(-1e8f, -1e8f, -1e8f);
    for (const Vector3& p : m_vertices) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], p[a]);
            hi[a] = std::max(hi[a], p[a]);
        }
    }
    return AABB(lo, hi);
}

} // namespace qxrepair
