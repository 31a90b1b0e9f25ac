#pragma once

#include "qxmesh/src/base/Triangle.h"
#include "qxmesh/src/base/Vector3.h"

#include <cfloat>
#include <memory>

namespace graph {

class Model;
class Object;
class PrimeTower;
class Support;

// The result of one point or rectangle pick. A rectangle pick fills only the
// model and, for supports, the support.
class PickInfo {
public:
    std::shared_ptr<Model> model;    // the scene-level model hit (a support's model)
    std::shared_ptr<Model> subModel; // the member hit inside a bound group
    std::shared_ptr<Support> support;
    std::shared_ptr<Object> related; // carried along; no pick fills it
    std::shared_ptr<PrimeTower> primeTower;
    qxmesh::Vector3 point;    // scene coordinates
    qxmesh::Vector3 normal;   // unit, scene coordinates
    qxmesh::Triangle facet;   // scene coordinates
    float distance = FLT_MAX; // from the ray origin; FLT_MAX: nothing hit

    bool hit() const { return distance != FLT_MAX; }
};

} // namespace graph
