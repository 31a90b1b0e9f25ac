/*
 * Turns a picture into a relief mesh. Type 5 builds a sphere mesh directly. The other types fill
 * flat vertex and index arrays through ReliefImage or Image2Stl, then weld exactly coinciding
 * vertices into a qxmesh::Mesh with face normals and bounds. The refusal reason gathered in `why`
 * is reported whether or not a mesh was made.
 */
#include "graph/src/ModelLoader.h"

#include "graph/src/AnaglyphParam.h"
#include "graph/src/Image2Stl.h"
#include "graph/src/ReliefImage.h"
#include "qxmesh/src/Mesh.h"

#include <QImage>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace graph {

namespace {

// A position's bits, -0 taken as 0: vertices that coincide exactly share a key.
struct VertexKey {
    // Raw bit patterns of x, y, z; equality compares bits, so there is no tolerance and positions
    // differing in the last bit stay apart.
    uint32_t bits[3];
    bool operator==(const VertexKey& o) const {
        return bits[0] == o.bits[0] && bits[1] == o.bits[1] && bits[2] == o.bits[2];
    }
};

struct VertexKeyHash {
    size_t operator()(const VertexKey& k) const {
        // Mixes the three words in x, y, z order by xor then multiply, so (1,2,3) and (3,2,1)
        // usually hash differently.
        uint64_t h = 1469598103934665603ull;
        for (uint32_t b : k.bits)
            h = (h ^ b) * 1099511628211ull;
        return size_t(h);
    }
};

VertexKey keyOf(float x, float y, float z) {
    VertexKey key;
    // Adding 0.0f turns -0.0 into +0.0, so the two zeros share a key; memcpy reads the bits
    // without breaking aliasing rules.
    const float values[3] = {x + 0.0f, y + 0.0f, z + 0.0f};
    std::memcpy(key.bits, values, sizeof key.bits);
    return key;
}

// The builders' arrays as a mesh: a ring's closing vertex repeats its first,
// so the seam is shut by welding the vertices that coincide exactly.
std::shared_ptr<qxmesh::Mesh> weldedMesh(const std::vector<float>& vertices,
                                         const std::vector<uint32_t>& indices) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    std::unordered_map<VertexKey, uint32_t, VertexKeyHash> welded;
    // `vertices` holds xyz triples, so size / 3 is the vertex count.
    welded.reserve(vertices.size() / 3);
    std::vector<uint32_t> newIndex(vertices.size() / 3);
    for (size_t v = 0; v < newIndex.size(); ++v) {
        const float* p = &vertices[v * 3];
        // emplace keeps the first index stored for a key, and the candidate is the current mesh
        // size, so new vertices are numbered in first-seen order: positions A, B, A map to 0, 1, 0
        // and the mesh keeps two vertices.
        const auto [at, added] =
            welded.emplace(keyOf(p[0], p[1], p[2]), uint32_t(mesh->vertices.size()));
        if (added)
            mesh->vertices.emplace_back(p[0], p[1], p[2]);
        newIndex[v] = at->second;
    }
    mesh->indices.reserve(indices.size());
    for (uint32_t index : indices)
        mesh->indices.push_back(newIndex[index]);
    // Normals are worked out after welding, from the final vertices and remapped indices.
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace

std::shared_ptr<qxmesh::Mesh> ModelLoader::getReliefImageMesh(const QImage& image,
                                                              const AnaglyphParam& param,
                                                              qxmesh::ProgressCallback, void*,
                                                              ReliefRefusal* reason) {
    ReliefRefusal why = ReliefRefusal::None;
    std::shared_ptr<qxmesh::Mesh> mesh;
    if (param.type == 5) {
        mesh = ReliefImage::makeReliefImageSphere(image, param.sphereRadius, param.mapMode,
                                                  param.baseThickness, param.reliefRange,
                                                  param.sampleSpacing, param.darkerIsThicker, why);
    } else {
        std::vector<float> vertices;
        std::vector<uint32_t> indices;
        bool made = false;
        // The diameters are halved into radii for the column builders.
        const float top = param.topDiameter * 0.5f, bottom = param.bottomDiameter * 0.5f;
        switch (param.type) {
        case 0:
            made = ReliefImage::makeReliefImage(vertices, indices, image, param.width, param.depth,
                                                param.reliefRange, param.baseThickness,
                                                param.sampleSpacing, param.darkerIsThicker, why);
            break;
        case 1:
        case 2:
            // Types 1 and 2 differ only in the bottom solid thickness, which is 0 for type 1.
            made = ReliefImage::makeReliefImagecolumn(
                vertices, indices, image, top, bottom, param.height, param.reliefRange,
                param.baseThickness, param.type == 2 ? param.bottomSolidThickness : 0.0f,
                param.sampleSpacing, param.darkerIsThicker, true, why);
            break;
        case 3:
            // Type 3 passes the radii in swapped order, the top solid thickness and false for the
            // last flag.
            made = ReliefImage::makeReliefImagecolumn(
                vertices, indices, image, bottom, top, param.height, param.reliefRange,
                param.baseThickness, param.topSolidThickness, param.sampleSpacing,
                param.darkerIsThicker, false, why);
            break;
        default:
            made = Image2Stl::makeSeal(vertices, indices, image, param.width, param.depth,
                                       param.height, param.patternThickness, param.sampleSpacing,
                                       param.darkerIsThicker, why);
            break;
        }
        // When the builder returns false, `mesh` stays null.
        if (made)
            mesh = weldedMesh(vertices, indices);
    }
    if (reason)
        *reason = why;
    return mesh;
}

} // namespace graph
