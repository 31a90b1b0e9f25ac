#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

// Reads the geometry of a Wavefront OBJ file (vertex positions and faces)
// into one mesh and writes a mesh list as one OBJ file.
class ObjParser {
public:
    explicit ObjParser(void* userData = nullptr) : m_userData(userData) {}
    ~ObjParser() = default;

    int loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress);
    int saveMesh(const std::string& path, const MeshList& meshes, ProgressCallback progress);

    bool checkFileType(const std::string& path);
    bool openStream(std::fstream& stream, const std::string& path, bool write);
    // First pass: lines, vertex lines and the triangles the face lines make.
    void getStatCount(std::fstream& stream, uint32_t& lines, uint32_t& vertices, uint32_t& faces);
    // Parses the numbers of a vertex line (the text after its "v").
    // False for a coordinate that is not a finite float.
    static bool insertVertex(std::vector<Vector3>& vertices, const char* text);
    // Parses the corners of a face line (the text after its "f") and fans them
    // into triangles. False when a corner is not a vertex number, is 0 or lies
    // before the first vertex; `vertexTotal` is the base of negative numbers.
    static bool insertIndex(std::vector<uint32_t>& indices, const char* text, uint32_t vertexTotal);
    static void generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices);
    uint64_t getInsertLines(const MeshList& meshes);

private:
    void* m_userData;
};

} // namespace qxmesh
