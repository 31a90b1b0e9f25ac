#pragma once

#include "qxrepair/src/core/Vector3.h"

namespace qxrepair {

class AABB {
public:
    // All six values +FLT_MAX.
    AABB();
    AABB(const Vector3& min, const Vector3& max) : m_min(min), m_max(max) {}

    // min +FLT_MAX, max -FLT_MAX on every axis: the start of a box that grows by merging.
    static const AABB invalidAABB;

    const Vector3& getMin() const { return m_min; }
    const Vector3& getMax() const { return m_max; }
    void setMin(const Vector3& v) { m_min = v; }
    void setMax(const Vector3& v) { m_max = v; }
    Vector3 getCenter() const;
    Vector3 getSize() const { return m_max - m_min; }

    void merge(const AABB& other);
    // True when this box lies inside `other` (bounds inclusive).
    bool overlap(const AABB& other) const;

private:
    Vector3 m_min;
    Vector3 m_max;
};

} // namespace qxrepair
