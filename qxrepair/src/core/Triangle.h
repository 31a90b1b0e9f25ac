/*
 * Declares a triangle that holds three corner points and a normal.
 */
#pragma once

#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

class Triangle {
public:
    Triangle() = default;
    Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2);
    Triangle(const Vector3& normal, const Vector3& p0, const Vector3& p1, const Vector3& p2);

    // normal = normalise((P1 - P0) x (P2 - P1)); returns the length before normalising.
    float calculateNormal();
    const Vector3& getNormal() const { return m_normal; }
    void setNormal(const Vector3& n) { m_normal = n; }
    const Vector3& getVertex(int nIndex) const;
    void setVertex(int nIndex, const Vector3& p, bool updateNormal);
    AABB getAxisAlignedBox() const;

private:
    // Stays in step with the corners only through calculateNormal or setVertex with updateNormal
    // set.
    Vector3 m_normal;
    Vector3 m_vertices[3];
};

} // namespace qxrepair
