#pragma once

#include "qxmesh/src/base/Vector3.h"

#include <cfloat>

namespace qxmesh {

// Axis-aligned box. The default box is all zero; accumulation over points
// starts from AABB::invalid. intersect and space look at x and y only.
class AABB {
public:
    Vector3 min;
    Vector3 max;

    static const AABB zero;
    static const AABB invalid;

    constexpr AABB() = default;
    constexpr AABB(const Vector3& min_, const Vector3& max_) : min(min_), max(max_) {}

    Vector3 getCenter() const { return (min + max) * 0.5f; }
    Vector3 getSize() const { return max - min; }
    Vector3 getHalfSize() const { return (max - min) * 0.5f; }

    void merge(const Vector3& point);
    void merge(const AABB& box);
    // True when this box lies inside `other` (bounds included) on all three axes.
    bool overlap(const AABB& other) const;
    // True when the boxes overlap or touch in x and y.
    bool intersect(const AABB& other) const;
    void translate(const Vector3& v);
    // Scales the box about its own centre by a factor per axis.
    void extend(const Vector3& factors);
    // Gap between the boxes in the XY plane: the larger of the x and y gaps, 0 when they touch.
    float space(const AABB& other) const;
};

inline const AABB AABB::zero{};
inline const AABB AABB::invalid{Vector3(FLT_MAX, FLT_MAX, FLT_MAX),
                                Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX)};

} // namespace qxmesh
