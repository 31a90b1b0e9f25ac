#pragma once

#include "qxmesh/src/base/Vector3.h"

namespace qxmesh {

class AABB;
class Matrix4;

// A triangle with its unit normal along (P1 - P0) x (P2 - P0).
class Triangle {
public:
    Vector3 normal;
    Vector3 vertices[3];

    Triangle() = default;
    Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2);
    Triangle(const Vector3& normal_, const Vector3& p0, const Vector3& p1, const Vector3& p2);

    void calculateNormal();
    const Vector3& getVertex(int index) const;
    Vector3 getVertex(int index);
    void setVertex(int index, const Vector3& v);
    void transform(const Matrix4& matrix);
    bool parallelXYPlane() const;
    AABB getBoundingBox() const;
    bool intersectsXYPlane(float z) const;
};

} // namespace qxmesh
