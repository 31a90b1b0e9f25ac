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

// One segment of the cut: where the plane crosses one source triangle, as
// vertex indices of both halves. Going from start to end follows the positive
// half's new triangle along the cut in its winding.
struct cut_seg_t {
    int face;
    int posStart;
    int posEnd;
    int negStart;
    int negEnd;
};

struct cut_info_t {
    std::unordered_map<int, int> faceSegs; // source triangle -> its segment
    std::vector<cut_seg_t> segs;           // in source triangle order
};

// First step of the plane cut: divides every triangle by the plane into a
// positive half (signed distance 0 or more) and a negative half, each with
// its own vertices welded by exact position, and records the cut segments.
// It closes nothing and computes no normals or boxes. One object, one split.
// O(vertices + faces), one hash per vertex and half.
class PlaneSplit {
public:
    PlaneSplit();

    // `normal` is used as given; with a unit normal in the scene's
    // millimetres the distances are millimetres too.
    void splitMesh(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                   const qxmesh::Vector3& normal, qxmesh::Mesh& pos, qxmesh::Mesh& neg,
                   cut_info_t& info);

private:
    struct Half {
        std::vector<uint32_t> indices;
        std::vector<qxmesh::Vector3> vertices;
        std::unordered_map<qxmesh::Vector3, int, vec3_hash_t> weld;
        std::vector<int> ofSource; // source vertex -> index here, -1 until met
        int vertex(const qxmesh::Vector3& p);
        int sourceVertex(const qxmesh::Mesh& mesh, uint32_t index);
        // Appends the triangle unless two of its corners weld into one.
        void addFace(int a, int b, int c);
    };

    void getProjections(const qxmesh::Mesh& mesh, const qxmesh::Vector3& point,
                        const qxmesh::Vector3& normal);
    void intersectFaces(const qxmesh::Mesh& mesh);
    // One crossed triangle; `v` is the vertex alone on its side, `u` follows
    // it in the triangle's order and `w` follows `u`.
    void intersectFace(const qxmesh::Mesh& mesh, uint32_t v, uint32_t u, uint32_t w, int face);
    void clear();

    std::vector<float> m_projections;
    Half m_pos;
    Half m_neg;
    cut_info_t* m_cutInfo = nullptr;
};

} // namespace graph
