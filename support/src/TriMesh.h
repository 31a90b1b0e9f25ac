#pragma once

#include <cstdint>
#include <vector>

namespace support {

struct MeshInfo;

// A vertex in integer micrometres.
struct Point3i {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

// A triangle of a TriMesh. `adjacent` holds up to three facets that share an
// edge with this one, in the order found (a slot is not tied to an edge);
// kNoFacet marks an empty slot.
struct TriFacet {
    int32_t vertices[3] = {0, 0, 0};
    int32_t adjacent[3];
    // Set when the mesh's face names a vertex that does not exist: the facet
    // is kept for its position but never cut or paired.
    bool invalid = false;
};

// One mesh model placed on the plate in integer micrometres, with the
// adjacency of consistently wound neighbours. Made by the slice cache for one
// slicing run.
//
// Of a clipped record only the faces that can matter are kept (unless
// `wholeMesh`): those below the clip's top whose box, seen from above, meets
// the clip window or the clip's reference ray (see keepsFace). The slicer
// closes the chains this cuts outside the window (StlSlicer::clippedOutlines).
class TriMesh {
public:
    static const int32_t kNoFacet = INT32_MAX;

    TriMesh(const MeshInfo& record, int32_t modelIndex, bool wholeMesh = false);

    // Whether a face with this box (micrometres) is kept of a clipped mesh:
    // it reaches below the top and meets the window, or meets the reference
    // ray that runs from the window's corner (min x, min y) towards -y.
    bool keepsFace(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY, int32_t minZ) const;

    void convertVertices(const MeshInfo& record, bool wholeMesh = true);
    void generateAABB();
    // Pairs facets that run a shared edge in opposite directions, through a
    // hash of the directed edges still unmatched: O(faces).
    void generateAdjacents();
    void makeAdjacent(int32_t a, int32_t b);

    int32_t modelIndex = 0;
    int32_t box[6]; // min x, y, z, max x, y, z
    // The record's clip in micrometres: min x, y, max x, y, and the top.
    bool clipped = false;
    int32_t clip[5] = {0, 0, 0, 0, 0};
    std::vector<Point3i> vertices;
    std::vector<TriFacet> facets;

private:
    void resetBox();
};

} // namespace support
