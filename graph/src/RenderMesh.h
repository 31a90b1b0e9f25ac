#pragma once

#include "qxmesh/src/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qxmesh {
class Mesh;
class Matrix4;
class Ray;
struct Vector2;
} // namespace qxmesh

namespace graph {

struct Color;

// Draws one mesh and answers picks against it. A mesh of fewer than
// bufferFaces() faces is drawn through display lists of its faces with their
// normals. A larger one is drawn from two buffer objects, the mesh's own
// vertex and index arrays as they are (a list of 2,000,000 faces takes
// seconds to compile and three times the memory): without normals, which the
// model programs then take from each face's slope on screen (a flat face's
// normal is the same everywhere), which gives the lists' picture within a
// level of rounding. Fixed-function lighting, which cannot do that, gets the
// faces one by one (a driver without the programs).
//
// Lists and buffers belong to the mesh (their ids and a destroy callback are
// stored in it), so render meshes sharing a mesh share them, and they live
// exactly as long as the mesh. They are built in whichever thread's context is
// current when the mesh is first set or drawn; that context shares them with
// the 3-D view's.
class RenderMesh {
public:
    // One ray hit; point and normal in the mesh's own coordinates.
    struct PickResult {
        float distance; // ray parameter, the direction being a unit vector
        uint32_t faceIndex;
        qxmesh::Vector3 point;
        qxmesh::Vector3 normal;
    };

    enum { FACES_PER_LIST = 10000 };
    // Meshes of this many faces or more are drawn from buffer objects.
    static size_t bufferFaces();
    // Tests draw small meshes from buffers; 0 restores the default.
    static void setBufferFacesForTests(size_t faces);
    // The most indices one draw call takes (whole faces): the count of a call
    // is a GLsizei, so a larger mesh is drawn in several calls.
    static size_t indicesPerDraw();
    // Tests split small meshes; 0 restores the default.
    static void setIndicesPerDrawForTests(size_t indices);

    RenderMesh();
    explicit RenderMesh(std::shared_ptr<qxmesh::Mesh> const& mesh);
    ~RenderMesh();

    // Builds the lists or buffers (no drawing) when the mesh has none yet;
    // setting the mesh already held does nothing.
    void setMesh(std::shared_ptr<qxmesh::Mesh> const& mesh);
    const std::shared_ptr<qxmesh::Mesh>& mesh() const { return m_mesh; }
    // Set when OpenGL ran out of memory building the lists or buffers.
    bool isUnrenderable() const { return m_unrenderable; }

    // Builds the lists or buffers again, releasing the old ones, and draws
    // them when execute is set. 0 success, 1 no list id or no context,
    // otherwise the OpenGL error code. Throws std::bad_alloc when OpenGL runs
    // out of memory.
    int generateDisplayList(bool execute);
    // Colour and material come from the caller.
    void render();
    // One colour with its own material state (the nozzle marker).
    void render(Color const& color);

    // The mesh's destroy callback: releases its lists and buffers.
    static void destoryDisplayList(qxmesh::Mesh* mesh);
    static void destoryDisplayList(std::vector<unsigned>& ids);

    // Hits on faces turned towards the ray, nearest first. The ray is in the
    // mesh's coordinates with a unit direction.
    bool pointPick(qxmesh::Ray const& ray, std::vector<PickResult>& results) const;
    // Whether some face, projected to the viewport, meets the rectangle with
    // the two corners (viewport pixels). Depth is not considered.
    bool rectanglePick(qxmesh::Matrix4 const& modelView, double const* projection,
                       int const* viewport, qxmesh::Vector2 const& corner1,
                       qxmesh::Vector2 const& corner2) const;

private:
    int generateBuffers();
    void drawBuffers();
    // Faces with their normals as the lists hold them, for fixed-function
    // lighting, which cannot take normals from the faces' slopes.
    void drawImmediate();

    bool m_unrenderable = false;
    std::shared_ptr<qxmesh::Mesh> m_mesh;
};

bool pickResultComp(const RenderMesh::PickResult& a, const RenderMesh::PickResult& b);

} // namespace graph
