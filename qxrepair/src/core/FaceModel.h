#pragma once

#include "qxrepair/src/core/AABB.h"

namespace qxrepair {

// Anything that can report the box of its faces in world space.
class FaceModel {
public:
    virtual ~FaceModel() = default;
    virtual AABB getAABB() const = 0;
};

} // namespace qxrepair
