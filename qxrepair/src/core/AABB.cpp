/*
 * Out-of-line AABB members: the empty-box sentinel, the center, merging and a containment test.
 */
#include "qxrepair/src/core/AABB.h"

#include <algorithm>
#include <cfloat>

namespace qxrepair {

// Merging any box into a copy of this sentinel yields that box, since every min and max loses.
const AABB AABB::invalidAABB(Vector3(FLT_MAX, FLT_MAX, FLT_MAX),
                             Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));

AABB::AABB() : m_min(FLT_MAX, FLT_MAX, FLT_MAX), m_max(FLT_MAX, FLT_MAX, FLT_MAX) {}

Vector3 AABB::getCenter() const {
    return Vector3((m_min.x + m_max.x) * 0.5f, (m_min.y + m_max.y) * 0.5f,
                   (m_min.z + m_max.z) * 0.5f);
}

void AABB::merge(const AABB& other) {
    for (int a = 0; a < 3; ++a) {
        m_max[a] = std::max(m_max[a], other.m_max[a]);
        m_min[a] = std::min(m_min[a], other.m_min[a]);
    }
}

// Example: this [1,2] on each axis inside other [0,3] gives true; swapped gives false.
bool AABB::overlap(const AABB& other) const {
    for (int a = 0; a < 3; ++a)
        if (other.m_min[a] > m_min[a] || m_max[a] > other.m_max[a])
            return false;
    return true;
}

} // namespace qxrepair
