#pragma once

#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/base/Plane.h"

#include <cstdint>
#include <vector>

namespace qxmesh {

class Mesh;

// Finds the plane a mesh can rest on with its largest flat face downward. Keeps no
// state between calls.
class MeshLevel {
public:
    struct PlaneInfo {
        Plane plane;       // normal of the region's largest face, through its first vertex
        float area = 0.0f; // weight: summed face area, then merged and favoured weights
    };

    // On success replaces the plane's normal and d; on false leaves it as it was.
    static bool getLevelPlane(const Mesh& mesh, const TriAdjacency& adjacency, Plane& plane);

    // Appends one plane per flat region: faces joined across edges while their
    // normals stay within a fraction of a degree of the region's first face.
    static void getPlanes(const Mesh& mesh, const TriAdjacency& adjacency,
                          std::vector<PlaneInfo>& planes);
    // Heaviest first, then drops the planes below the size threshold.
    static void selLargePlanes(std::vector<PlaneInfo>& planes);
    // Gathers the weight of coplanar planes into the heaviest and drops the rest.
    static void mergePlanes(std::vector<PlaneInfo>& planes);
    // Reorders the planes by preference and returns the index of the first one that
    // has every vertex of the mesh behind it; -1 when there is none.
    static int findLevelPlane(const Mesh& mesh, std::vector<PlaneInfo>& planes);

    static float getTriArea(const std::vector<Vector3>& vertices,
                            const std::vector<uint32_t>& indices, uint32_t face);
};

} // namespace qxmesh
