#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/Triangle.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qxmesh {

// The one indexed triangle mesh of the system. Face f uses indices 3f..3f+2;
// faces run counter-clockwise seen from outside.
class Mesh {
public:
    typedef void (*DestroyCallback)(Mesh* mesh);

    std::string name;
    AABB box; // cache, refreshed by updateBoundingBox
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals; // one per face
    std::vector<uint32_t> indices;
    std::vector<uint32_t> displayLists; // owned by the renderer
    // Owned by the renderer, which draws large meshes from them: a vertex and
    // an index buffer, and how many indices the index buffer holds (faces that
    // name a missing vertex are left out of it).
    std::vector<uint32_t> bufferObjects;
    size_t bufferIndexCount = 0;
    DestroyCallback destoryCB = nullptr; // run first by the destructor
    Plane maxPlane;                      // lay-flat plane

    Mesh() = default;
    explicit Mesh(const std::string& name_) : name(name_) {}
    // A copy would run the renderer's destroy callback twice on the same lists and buffers.
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    virtual ~Mesh();

    size_t faceCount() const { return indices.size() / 3; }
    // Whether the face exists and names only existing vertices: the algorithms
    // test it before they read a face of a mesh that came from outside.
    bool faceInRange(size_t face) const {
        if (face >= faceCount())
            return false;
        const uint32_t* f = &indices[3 * face];
        return f[0] < vertices.size() && f[1] < vertices.size() && f[2] < vertices.size();
    }

    void clear();
    Triangle getTriangle(size_t face) const;
    void getTriangle(size_t face, Vector3& a, Vector3& b, Vector3& c) const;
    void generateNormal();
    // Unit normals (b - a) x (c - a) for every complete index triple; a
    // degenerate face gets the zero vector. Every index must name a vertex.
    static void computeFaceNormals(std::vector<Vector3>& normals,
                                   const std::vector<Vector3>& vertices,
                                   const std::vector<uint32_t>& indices);
    void updateBoundingBox();
    void centerMesh();
    void platformMesh();
    bool isValid() const { return !vertices.empty() && !indices.empty() && !normals.empty(); }
    void setMaxPlane(const Plane& plane) {
        maxPlane.normal = plane.normal;
        maxPlane.d = plane.d;
    }
    void setMaxPlane(const Vector3& normal, float d) {
        maxPlane.normal = normal;
        maxPlane.d = d;
    }
    void setDestoryCB(DestroyCallback cb) { destoryCB = cb; }
};

// A slice-contour model: layers of closed contours, bottom layer at minZ.
struct slc_data_t {
    typedef std::vector<Vector2> contour_t;
    typedef std::vector<contour_t> layer_t;

    float minZ = 0.0f;
    float layerThickness = 0.0f;
    std::string name;
    std::vector<layer_t> layers;
};

// Meshes with the transforms that place them: the unit the writers take.
typedef std::vector<std::pair<std::shared_ptr<Mesh>, Matrix4>> MeshList;

} // namespace qxmesh
