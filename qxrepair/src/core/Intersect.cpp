/*
 * Decides whether two mesh faces cut each other, choosing a test by how many vertex ids they share
 * and how close to parallel their normals are, and supplies the segment, line and box tests those
 * paths need. Faces with no common vertex go through Moeller's interval test, which falls back to
 * a projected 2D test when they are coplanar. Faces sharing one vertex test the edges opposite it,
 * and faces sharing an edge compare which side of it their third corners lie on. Coordinates come
 * from the vector the Intersect holds by reference, indexed by each face's vertex ids.
 */
#include "qxrepair/src/core/Intersect.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace qxrepair {

namespace {

// The rounding of a point's distance from a plane, relative to the largest
// coordinate involved: a few float epsilons of the three products summed.
constexpr float kPlaneRounding = 1e-6f;

// The two axes kept when a plane of normal n is projected: the largest
// component of n is dropped.
void projectionAxes(const Vector3& n, int& i0, int& i1) {
    // Ties go to the later axis: for n = (0, 0, 1) x and y are kept, and for n = (1, 1, 0) the y
    // component is dropped, keeping x and z.
    const float a[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    if (a[0] > a[1]) {
        if (a[0] > a[2]) {
            i0 = 1;
            i1 = 2;
        } else {
            i0 = 0;
            i1 = 1;
        }
    } else if (a[2] > a[1]) {
        i0 = 0;
        i1 = 1;
    } else {
        i0 = 0;
        i1 = 2;
    }
}

// Whether edge p-p2 meets edge q0-q1 in the projection; touching counts,
// parallel edges never meet.
bool edgeEdge(const Vector3& p, const Vector3& p2, const Vector3& q0, const Vector3& q1, int i0,
              int i1) {
    const float ax = p2[i0] - p[i0];
    const float ay = p2[i1] - p[i1];
    const float bx = q0[i0] - q1[i0];
    const float by = q0[i1] - q1[i1];
    const float cx = p[i0] - q0[i0];
    const float cy = p[i1] - q0[i1];
    // f is zero for parallel edges, so both range checks fail; d and e are the two edge parameters
    // scaled by f, so the edges meet when both lie between 0 and f.
    const float f = ay * bx - ax * by;
    const float d = by * cx - bx * cy;
    if ((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f)) {
        const float e = ax * cy - ay * cx;
        if (f > 0) {
            return e >= 0 && e <= f;
        }
        return e <= 0 && e >= f;
    }
    return false;
}

bool edgeAgainstEdges(const Vector3& p, const Vector3& p2, const Vector3& u0, const Vector3& u1,
                      const Vector3& u2, int i0, int i1) {
    return edgeEdge(p, p2, u0, u1, i0, i1) || edgeEdge(p, p2, u1, u2, i0, i1) ||
           edgeEdge(p, p2, u2, u0, i0, i1);
}

// Strictly inside the projected triangle; a point on an edge is not.
bool pointInTriangle(const Vector3& p, const Vector3& q0, const Vector3& q1, const Vector3& q2,
                     int i0, int i1) {
    const Vector3* q[3] = {&q0, &q1, &q2};
    float d[3];
    // d[k] is the signed value of the line through edge k at p; all three must share a sign, so a
    // zero on any edge leaves the point outside.
    for (int k = 0; k < 3; ++k) {
        const Vector3& from = *q[k];
        const Vector3& to = *q[(k + 1) % 3];
        const float a = to[i1] - from[i1];
        const float b = -(to[i0] - from[i0]);
        const float c = -a * from[i0] - b * from[i1];
        d[k] = a * p[i0] + b * p[i1] + c;
    }
    return d[0] * d[1] > 0 && d[0] * d[2] > 0;
}

// The edge opposite vertex slot s: s = 0 gives 1-2, s = 1 gives 2-0, s = 2 gives 0-1.
std::pair<int, int> oppositeEdge(int s) {
    return {(s + 1) % 3, (s + 2) % 3};
}

// Returns -1 when the face does not hold the id.
int slotOf(const Face* f, int id) {
    for (int k = 0; k < 3; ++k) {
        if (f->v[k] == id) {
            return k;
        }
    }
    return -1;
}

// One triangle's projected interval on the line of the two planes, in the
// division-free form: (a, b, c, x0, x1) from its projections p and distances s.
// False when the triangles are coplanar.
bool lonelyVertex(const float p[3], const float s[3], float& a, float& b, float& c, float& x0,
                  float& x1) {
    // Picks the vertex alone on its side of the other plane; the interval's ends along the planes'
    // line are a + b / x0 and a + c / x1, returned undivided.
    const float s0s1 = s[0] * s[1];
    const float s0s2 = s[0] * s[2];
    auto use = [&](int lone, int o1, int o2) {
        a = p[lone];
        b = (p[o1] - p[lone]) * s[lone];
        c = (p[o2] - p[lone]) * s[lone];
        x0 = s[lone] - s[o1];
        x1 = s[lone] - s[o2];
    };
    if (s0s1 > 0) {
        use(2, 0, 1);
    } else if (s0s2 > 0) {
        use(1, 0, 2);
    } else if (s[1] * s[2] > 0 || s[0] != 0) {
        use(0, 1, 2);
    } else if (s[1] != 0) {
        use(1, 0, 2);
    } else if (s[2] != 0) {
        use(2, 0, 1);
    } else {
        // All three distances are zero: the triangle lies in the other plane.
        return false;
    }
    return true;
}

} // namespace

Box3 Intersect::box(const Face* f) const {
    Box3 b;
    for (int k = 0; k < 3; ++k) {
        b.add(pos(f, k));
    }
    return b;
}

// Compares every pair of slots, so an id repeated within a face can be counted more than once;
// shared needs room for nine.
int Intersect::getSharedVertexCount(const Face* f0, const Face* f1, int* shared) {
    int count = 0;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (f0->v[a] == f1->v[b]) {
                shared[count++] = f0->v[a];
            }
        }
    }
    return count;
}

bool Intersect::testFaceFaceIntersection(const Face* f0, const Face* f1) const {
    assert(f0 != f1 && "f0 != f1");
    // Nine slots, one for each pair of corners compared.
    int shared[9];
    const int d = getSharedVertexCount(f0, f1, shared);
    // The absolute dot product of the stored normals; it is the cosine of the angle between the
    // planes only when both normals have unit length.
    const double c = std::fabs(static_cast<double>(f0->normal.dotProduct(f1->normal)));
    if (d >= 3) {
        return true;
    }
    // With one shared vertex, nearly parallel faces are tested in their common plane, and the
    // others by each face's edge opposite the shared corner against the other face.
    if (d == 1) {
        const int i = slotOf(f0, shared[0]);
        const int j = slotOf(f1, shared[0]);
        if (c > 0.999999) {
            return isShare1PntFaceIntersect(f0->normal, pos(f0, 0), pos(f0, 1), pos(f0, 2),
                                            pos(f1, 0), pos(f1, 1), pos(f1, 2), i, j);
        }
        const auto e0 = oppositeEdge(i);
        if (intersectionOfSegment2Triangle(pos(f0, e0.first), pos(f0, e0.second), f1)) {
            return true;
        }
        const auto e1 = oppositeEdge(j);
        return intersectionOfSegment2Triangle(pos(f1, e1.first), pos(f1, e1.second), f0);
    }
    if (d == 0) {
        // Steep pairs (|cos| below 0.707) where either face lies wholly on one side of, or
        // touches, the other's plane are rejected before the full test.
        if (c < 0.707 && !checkTri2TriDisWhenVertical(f0, f1)) {
            return false;
        }
        return intersectionOfTriangle2Triangle(f0, f1);
    }
    // Two shared vertices: a common edge.
    if (c <= 0.9999) {
        return false;
    }
    const Vector3& a = m_coords[static_cast<size_t>(shared[0])];
    const Vector3& b = m_coords[static_cast<size_t>(shared[1])];
    Vector3 p, q;
    // p and q are the third corners, the ones not on the shared edge.
    for (int k = 0; k < 3; ++k) {
        if (f0->v[k] != shared[0] && f0->v[k] != shared[1]) {
            p = pos(f0, k);
        }
        if (f1->v[k] != shared[0] && f1->v[k] != shared[1]) {
            q = pos(f1, k);
        }
    }
    // The cross products are the normals of triangles a-b-p and a-b-q; a positive dot means p and
    // q are on the same side of the edge. Example: a = (0,0,0), b = (1,0,0), p = (0,1,0), q =
    // (0.5,1,0) gives (0,0,1) twice and true; q = (0.5,-1,0) gives (0,0,-1) and false.
    return (q - a).crossProduct(q - b).dotProduct((p - a).crossProduct(p - b)) > 0;
}

bool Intersect::checkTri2TriDisWhenVertical(const Face* f0, const Face* f1) const {
    // A corner exactly on the plane counts as neither above nor below.
    auto straddles = [&](const Face* plane, const Face* other) {
        const Vector3& n = plane->normal;
        const float offset = n.dotProduct(pos(plane, 0));
        bool above = false, below = false;
        for (int k = 0; k < 3; ++k) {
            const float d = n.dotProduct(pos(other, k)) - offset;
            above = above || d > 0;
            below = below || d < 0;
        }
        return above && below;
    };
    return straddles(f0, f1) && straddles(f1, f0);
}

bool Intersect::intersectionOfTriangle2Triangle(const Face* f0, const Face* f1) const {
    const Vector3 v[3] = {pos(f0, 0), pos(f0, 1), pos(f0, 2)};
    const Vector3 u[3] = {pos(f1, 0), pos(f1, 1), pos(f1, 2)};
    const Vector3& n1 = f0->normal;
    const Vector3& n2 = f1->normal;
    // A distance within the rounding of the dot products is none: without
    // this, two faces of one plane far from the origin (neighbours on a flat
    // stretch of a large model) get distances of rounding noise and intervals
    // that overlap by chance, and a sound mesh loses faces.
    float scale = 1.0f;
    // scale is at least 1, so eps never drops below 1e-6; with coordinates up to 1000, eps is
    // 1e-3.
    for (int k = 0; k < 3; ++k) {
        for (int a = 0; a < 3; ++a) {
            scale = std::max({scale, std::fabs(v[k][a]), std::fabs(u[k][a])});
        }
    }
    const float eps = kPlaneRounding * scale;
    const auto snap = [eps](float d) { return std::fabs(d) < eps ? 0.0f : d; };
    float du[3], dv[3];
    const float d1 = n1.dotProduct(v[0]);
    for (int k = 0; k < 3; ++k) {
        // du[k] is the signed distance of U's corner k from V's plane, zero when within eps.
        du[k] = snap(n1.dotProduct(u[k]) - d1);
    }
    // All three corners strictly on one side: no crossing.
    if (du[0] * du[1] > 0 && du[0] * du[2] > 0) {
        return false;
    }
    const float d2 = n2.dotProduct(u[0]);
    for (int k = 0; k < 3; ++k) {
        dv[k] = snap(n2.dotProduct(v[k]) - d2);
    }
    if (dv[0] * dv[1] > 0 && dv[0] * dv[2] > 0) {
        return false;
    }
    // dir runs along the line where the planes meet; projecting on its largest axis keeps the
    // order of points along that line.
    const Vector3 dir = n1.crossProduct(n2);
    int axis = 0;
    float largest = std::fabs(dir.x);
    if (std::fabs(dir.y) > largest) {
        largest = std::fabs(dir.y);
        axis = 1;
    }
    if (std::fabs(dir.z) > largest) {
        axis = 2;
    }
    const float vp[3] = {v[0][axis], v[1][axis], v[2][axis]};
    const float up[3] = {u[0][axis], u[1][axis], u[2][axis]};
    float a, b, c, x0, x1, d, e, f, y0, y1;
    // Either triangle reporting all distances zero sends the pair to the coplanar test.
    if (!lonelyVertex(vp, dv, a, b, c, x0, x1) || !lonelyVertex(up, du, d, e, f, y0, y1)) {
        return intersectionOfTriangle2TrianlgeInCoplanar(n1, v[0], v[1], v[2], u[0], u[1], u[2]);
    }
    // Each end is multiplied by the same product x0 x1 y0 y1, so after sorting, the intervals
    // overlap exactly when the undivided ones do.
    const float xx = x0 * x1;
    const float yy = y0 * y1;
    const float xxyy = xx * yy;
    float i1[2] = {a * xxyy + b * x1 * yy, a * xxyy + c * x0 * yy};
    float i2[2] = {d * xxyy + e * xx * y1, d * xxyy + f * xx * y0};
    if (i1[0] > i1[1]) {
        std::swap(i1[0], i1[1]);
    }
    if (i2[0] > i2[1]) {
        std::swap(i2[0], i2[1]);
    }
    return !(i1[1] < i2[0] || i2[1] < i1[0]);
}

bool Intersect::intersectionOfTriangle2TrianlgeInCoplanar(Vector3 n, Vector3 v0, Vector3 v1,
                                                          Vector3 v2, Vector3 u0, Vector3 u1,
                                                          Vector3 u2) {
    int i0, i1;
    projectionAxes(n, i0, i1);
    // Any pair of edges meeting in the projection is a crossing.
    if (edgeAgainstEdges(v0, v1, u0, u1, u2, i0, i1) ||
        edgeAgainstEdges(v1, v2, u0, u1, u2, i0, i1) ||
        edgeAgainstEdges(v2, v0, u0, u1, u2, i0, i1)) {
        return true;
    }
    // With no edge crossing, the triangles overlap only if one lies inside the other, which one
    // corner reveals.
    return pointInTriangle(v0, u0, u1, u2, i0, i1) || pointInTriangle(u0, v0, v1, v2, i0, i1);
}

bool Intersect::isShare1PntFaceIntersect(Vector3 n, Vector3 v0, Vector3 v1, Vector3 v2, Vector3 u0,
                                         Vector3 u1, Vector3 u2, int i, int j) {
    int i0, i1;
    projectionAxes(n, i0, i1);
    const Vector3 v[3] = {v0, v1, v2};
    const Vector3 u[3] = {u0, u1, u2};
    // The edge opposite the shared corner against the other triangle's edges
    // and its inside.
    auto crosses = [&](const Vector3* own, int shared, const Vector3* other) {
        // A slot of -1 from a vertex not found yields no crossing.
        if (shared < 0 || shared > 2) {
            return false;
        }
        const auto e = oppositeEdge(shared);
        const Vector3& a = own[e.first];
        const Vector3& b = own[e.second];
        return edgeAgainstEdges(a, b, other[0], other[1], other[2], i0, i1) ||
               pointInTriangle(a, other[0], other[1], other[2], i0, i1) ||
               pointInTriangle(b, other[0], other[1], other[2], i0, i1);
    };
    return crosses(v, i, u) || crosses(u, j, v);
}

bool Intersect::intersectionOfSegment2Triangle(Vector3 a, Vector3 b, const Face* face) const {
    // Cheap rejection when the segment's box misses the face's box.
    const Box3 faceBounds = box(face);
    Box3 segment;
    segment.add(a);
    segment.add(b);
    if (!faceBounds.overlaps(segment)) {
        return false;
    }
    Vector3 hit;
    const Vector3 direction = b - a;
    // The ray from a towards b must enter the face's box, and the entry point must lie within the
    // segment's box, before the exact test runs.
    if (!intersectionOfLine2Box(faceBounds, a, direction, hit)) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (hit[k] < segment.min[k] || hit[k] > segment.max[k]) {
            return false;
        }
    }
    return intersectionOfLine2Triangle(face, a, direction);
}

bool Intersect::intersectionOfLine2Triangle(const Face* face, const Vector3& origin,
                                            const Vector3& direction) const {
    const Vector3& p0 = pos(face, 0);
    const Vector3 e1 = pos(face, 1) - p0;
    const Vector3 e2 = pos(face, 2) - p0;
    const Vector3 p = direction.crossProduct(e2);
    const float det = e1.dotProduct(p);
    const Vector3 s = origin - p0;
    const float u = s.dotProduct(p);
    Vector3 q;
    float v;
    // Moeller-Trumbore without an early division: u and v stay scaled by det and are compared with
    // det, with the inequalities flipped when det is negative.
    if (static_cast<double>(det) > 1e-6) {
        if (u < 0 || u > det) {
            return false;
        }
        q = s.crossProduct(e1);
        v = direction.dotProduct(q);
        if (v < 0 || u + v > det) {
            return false;
        }
    } else if (static_cast<double>(det) < -1e-6) {
        if (u > 0 || u < det) {
            return false;
        }
        q = s.crossProduct(e1);
        v = direction.dotProduct(q);
        if (v > 0 || u + v < det) {
            return false;
        }
    } else {
        return false; // the line runs along the face's plane
    }
    // t is the hit's parameter along direction, so [0, 1] bounds it to the segment from origin to
    // origin + direction.
    const float inv = 1.0f / det;
    const float t = e2.dotProduct(q) * inv;
    if (t < 0 || t > 1) {
        return false;
    }
    const float bu = u * inv;
    const float bv = v * inv;
    return bu >= 0 && bv >= 0 && bu + bv < 1;
}

bool Intersect::intersectionOfLine2Box(const Box3& box, const Vector3& origin,
                                       const Vector3& direction, Vector3& hit) {
    // Each axis on which the origin lies outside gets the box face nearer the origin as the plane
    // to cross.
    bool inside = true;
    bool axisInside[3];
    float candidate[3] = {0, 0, 0};
    for (int a = 0; a < 3; ++a) {
        axisInside[a] = false;
        if (origin[a] < box.min[a]) {
            candidate[a] = box.min[a];
            inside = false;
        } else if (origin[a] > box.max[a]) {
            candidate[a] = box.max[a];
            inside = false;
        } else {
            axisInside[a] = true;
        }
    }
    if (inside) {
        hit = origin;
        return true;
    }
    float t[3];
    for (int a = 0; a < 3; ++a) {
        // Axes already inside, or along which the ray does not move, get -1 and cannot be chosen.
        t[a] =
            !axisInside[a] && direction[a] != 0 ? (candidate[a] - origin[a]) / direction[a] : -1.0f;
    }
    // The largest t is the last face crossed, where the ray enters. Example: box [0,1]^3, origin
    // (-1,0.5,0.5), direction (2,0,0) gives t = 0.5 on x and hit (0,0.5,0.5).
    int plane = 0;
    for (int a = 1; a < 3; ++a) {
        if (t[a] > t[plane]) {
            plane = a;
        }
    }
    // A negative t means the box is behind the origin.
    if (t[plane] < 0) {
        return false;
    }
    for (int a = 0; a < 3; ++a) {
        if (a == plane) {
            hit[a] = candidate[a];
        } else {
            hit[a] = origin[a] + t[plane] * direction[a];
            if (hit[a] < box.min[a] || hit[a] > box.max[a]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace qxrepair
