#pragma once

#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/SpatialHash.h"
#include "qxrepair/src/core/Vector3.h"

#include <vector>

namespace qxrepair {

// Floating-point intersection tests between faces, segments, lines and boxes.
// Faces are read through the coordinates their vertex ids index; their stored
// normals must be current and their three ids distinct.
class Intersect {
public:
    explicit Intersect(const std::vector<Vector3>& coords) : m_coords(coords) {}

    // Whether two different faces cut each other. Faces that share an edge
    // cross only when they are nearly coplanar and lie on the same side of it;
    // faces sharing one vertex are tested by their opposite edges (or, when
    // coplanar, in the plane); the same triangle twice crosses.
    bool testFaceFaceIntersection(const Face* f0, const Face* f1) const;
    // Moeller's interval-overlap test, without divisions.
    bool intersectionOfTriangle2Triangle(const Face* f0, const Face* f1) const;
    static bool intersectionOfTriangle2TrianlgeInCoplanar(Vector3 n, Vector3 v0, Vector3 v1,
                                                          Vector3 v2, Vector3 u0, Vector3 u1,
                                                          Vector3 u2);
    // Coplanar triangles sharing vertex i of V and j of U.
    static bool isShare1PntFaceIntersect(Vector3 n, Vector3 v0, Vector3 v1, Vector3 v2, Vector3 u0,
                                         Vector3 u1, Vector3 u2, int i, int j);
    // Whether each face has corners strictly on both sides of the other's plane.
    bool checkTri2TriDisWhenVertical(const Face* f0, const Face* f1) const;
    // Whether the segment a-b meets the face (its end points included).
    bool intersectionOfSegment2Triangle(Vector3 a, Vector3 b, const Face* face) const;
    // Whether origin + t * direction meets the face for some t in [0, 1].
    bool intersectionOfLine2Triangle(const Face* face, const Vector3& origin,
                                     const Vector3& direction) const;
    // Woo's ray-box test: where the ray from `origin` enters the box (the
    // origin itself when it starts inside).
    static bool intersectionOfLine2Box(const Box3& box, const Vector3& origin,
                                       const Vector3& direction, Vector3& hit);
    // The vertex ids the faces share, in the order found; returns how many.
    static int getSharedVertexCount(const Face* f0, const Face* f1, int* shared);

private:
    const Vector3& pos(const Face* f, int slot) const {
        return m_coords[static_cast<size_t>(f->v[slot])];
    }
    Box3 box(const Face* f) const;

    const std::vector<Vector3>& m_coords;
};

} // namespace qxrepair
