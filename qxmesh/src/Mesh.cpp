/*
 * Implements the Mesh members that free its storage, read a face's corners, compute one unit
 * normal per face, and cache and use the bounding box; centerMesh and platformMesh move vertices
 * by the cached box, so updateBoundingBox must run after any vertex change first.
 */
#include "qxmesh/src/Mesh.h"

#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/base/Maths.h"

namespace qxmesh {

Mesh::~Mesh() {
    if (destoryCB)
        destoryCB(this);
}

void Mesh::clear() {
    // Swapping with an empty vector also releases the capacity, which clear would keep.
    std::vector<Vector3>().swap(vertices);
    std::vector<uint32_t>().swap(indices);
    std::vector<Vector3>().swap(normals);
}

Triangle Mesh::getTriangle(size_t face) const {
    // Face 2 reads indices 6 to 8; nothing is range-checked, so callers test faceInRange first.
    const uint32_t* f = &indices[face * 3];
    return Triangle(normals[face], vertices[f[0]], vertices[f[1]], vertices[f[2]]);
}

void Mesh::getTriangle(size_t face, Vector3& a, Vector3& b, Vector3& c) const {
    const uint32_t* f = &indices[face * 3];
    a = vertices[f[0]];
    b = vertices[f[1]];
    c = vertices[f[2]];
}

void Mesh::generateNormal() {
    computeFaceNormals(normals, vertices, indices);
}

void Mesh::computeFaceNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                              const std::vector<uint32_t>& indices) {
    const size_t faces = indices.size() / 3;
    // Filled as they are computed: a resize would first write every normal
    // as zero.
    normals.clear();
    reserveLarge(normals, faces);
    for (size_t i = 0; i < faces; ++i) {
        const uint32_t* f = &indices[i * 3];
        const Vector3& p0 = vertices[f[0]];
        Vector3 n = (vertices[f[1]] - p0).crossProduct(vertices[f[2]] - p0);
        n.normalise();
        normals.push_back(n);
    }
}

void Mesh::updateBoundingBox() {
    // An empty mesh leaves the box invalid.
    box = AABB::invalid;
    for (const Vector3& v : vertices)
        box.merge(v);
}

void Mesh::centerMesh() {
    const Vector3 c = box.getCenter();
    for (Vector3& v : vertices)
        v -= c;
    box.min -= c;
    box.max -= c;
}

void Mesh::platformMesh() {
    // Copied first: box.min.z becomes zero below, and box.max.z must still move by the old value.
    const float z0 = box.min.z;
    for (Vector3& v : vertices)
        v.z -= z0;
    box.min.z -= z0;
    box.max.z -= z0;
}

} // namespace qxmesh
