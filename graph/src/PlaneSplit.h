#pragma once

#include "qxmesh/src/base/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qxmesh {
class Mesh;
}

namespace graph {

// Hash of a position for welding by exact value. -0 is made +0 first, since
// the two compare equal as floats and must meet in one bucket; the bits are
// then mixed, so that the vertices of a flat grid do not crowd into a few
// buckets as a plain sum of the coordinates would.
struct vec3_hash_t {
    size_t operator()(const qxmesh::Vector3& v) const;
};

// The cut plane's own 2-D frame: the plane point as origin and two unit axes
// perpendicular to the normal, right-handed about it, so that a contour
// turning counter-clockwise seen from the side the normal points to has a
// positive area in (x, y). It depends on the plane alone, never on a contour.
struct cut_frame_t {
    qxmesh::Vector3 origin;
    qxmesh::Vector3 axisX;
    qxmesh::Vector3 axisY;
};

cut_frame_t makeCutFrame(const qxmesh::Vector3& point, const qxmesh::Vector3& normal);

// The coordinate of p along one axis of a frame, in double.
double getCoord(const qxmesh::Vector3& p, const qxmesh::Vector3& origin,
                const qxmesh::Vector3& axis);

// One edge of a half's rim: an edge of the half's faces that lies in the cut
// plane and that no face of the half runs the other way, as vertex indices
// of that half, in the direction its face runs it. The rim is what the cap
// of the half has to close.
struct cut_edge_t {
    int from;
    int to;
};

struct cut_info_t {
    cut_frame_t frame;
    // Vertices nearer the plane than this lie on it, and points on the plane
    // nearer each other than this are one point (mm of the mesh).
    float tolerance = 0.0f;
    std::vector<cut_edge_t> posRim;
    std::vector<cut_edge_t> negRim;
};

// First step of the plane cut: divides every triangle by the plane into a
// positive half (signed distance 0 or more) and a negative half, each with
// its own vertices welded by exact position, and finds each half's rim.
//
// The cut chooses one tolerance from the size of the mesh: a vertex nearer
// the plane lies on it (distance 0, so on the positive side), a face with
// all three corners on the plane goes to neither half, and points on the
// plane nearer each other in the plane's frame become one vertex in both
// halves alike, the faces that this makes degenerate being dropped. So the
// rim holds no edge too short for a cap to follow, and no two distinct rim
// points fall on one point of the plane.
//
// It closes nothing and computes no normals or boxes. One object, one split.
// O(vertices + faces), one hash per vertex and half; the merging and the rim
// cost work in the number of faces touching the plane only.
class PlaneSplit {
public:
    PlaneSplit();

    // `normal` is used as given, not normalised.
    void splitMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                   const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg,
                   cut_info_t& info);

private:
    struct Half {
        std::vector<uint32_t> indices;
        std::vector<qxmesh::Vector3> vertices;
        std::unordered_map<qxmesh::Vector3, int, vec3_hash_t> weld;
        std::vector<int> ofSource;    // source vertex -> index here, -1 until met
        std::vector<char> onPlane;    // per vertex here
        std::vector<int> planeVerts;  // the vertices on the plane, as met
        std::vector<size_t> touching; // offsets of faces with a corner on the plane
        int vertex(const qxmesh::Vector3& p, bool inPlane);
        int sourceVertex(const qxmesh::Mesh& mesh, uint32_t index, bool inPlane);
        // Appends the triangle unless two of its corners weld into one.
        void addFace(int a, int b, int c, bool touches);
    };

    void getProjections(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                        const qxmesh::Vector3& normal);
    void intersectFaces(const qxmesh::Mesh& mesh);
    // One crossed triangle; `v` is the vertex alone on its side, `u` follows
    // it in the triangle's order and `w` follows `u`.
    void intersectFace(const qxmesh::Mesh& mesh, uint32_t v, uint32_t u, uint32_t w);
    // A point on the plane, once, with its index in each half (-1 where the
    // half does not hold it).
    struct PlanePoint {
        qxmesh::Vector3 p;
        int index[2];
    };
    struct Groups;
    void mergePlanePoints();
    static std::vector<PlanePoint> collectPlanePoints(Half* const halves[2]);
    // Groups the points nearer each other in the plane's frame than the
    // tolerance; false when no two are. O(p) expected in the point count.
    static bool groupNearPoints(const std::vector<PlanePoint>& points, const cut_frame_t& frame,
                                double tolerance, Groups& groups);
    // Makes each group one vertex of the half; faces left degenerate are
    // marked dropped.
    static void joinGroups(Half& half, int h, const std::vector<PlanePoint>& points,
                           Groups& groups);
    static void findRim(Half& half, std::vector<cut_edge_t>& rim);
    static void dropDegenerate(Half& half);
    void clear();

    std::vector<float> m_projections;
    Half m_pos;
    Half m_neg;
    cut_info_t* m_cutInfo = nullptr;
};

} // namespace graph
