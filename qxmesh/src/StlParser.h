#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

struct _Vertex3;
class ProgressTicker;
class VertexWeldMap;

// Reads ASCII and binary STL into one welded, indexed mesh with recomputed
// face normals; writes a mesh list as one STL solid with the matrices baked in.
class STLParser {
public:
    // The hash of a welding key (defined with the welding map).
    struct HashFunc;

    explicit STLParser(void* userData = nullptr);
    ~STLParser();
    STLParser(const STLParser&) = delete;
    STLParser& operator=(const STLParser&) = delete;

    int loadMesh(Mesh& mesh, const std::string& path, ProgressCallback progress);
    int saveMesh(const std::string& path, const MeshList& meshes, bool binary,
                 ProgressCallback progress);

    // What the last load left out: facets with a corner that is no usable point.
    const MeshLoadReport& report() const { return m_report; }

    bool isSTLFile(const std::string& path);
    // Binary when the facet count of the binary header gives the file's very
    // size (84 + 50 n bytes), else ASCII when the file starts with the word
    // "solid" and its first block is text, else binary. True for a file
    // that cannot be opened (the binary reader then fails).
    bool isBinary(const std::string& path);
    bool openStream(const std::string& path, bool binary, bool write);
    void closeStream();

    int loadAsciiMesh(Mesh& mesh, ProgressCallback progress);
    int loadBinaryMesh(Mesh& mesh, ProgressCallback progress);
    unsigned getAsciiFacetNumber();

    // Welds one vertex: appends its index, and the vertex itself when its key
    // is new. False for a coordinate that is not finite or too large to key.
    static bool insertVertex(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices,
                             VertexWeldMap& map, const Vector3& vertex);
    static void generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices);

    int writeAsciiMesh(const MeshList& meshes, ProgressCallback progress);
    int writeBinaryMesh(const MeshList& meshes, ProgressCallback progress);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                                const Matrix4& matrix);

    static _Vertex3 makeKey(const Vector3& vertex);

private:
    int finishLoad(Mesh& mesh, ProgressTicker& ticker);
    // Whether the open file, taken for binary, is plainly another kind: a
    // ZIP archive, or text that is no ASCII STL.
    bool isOtherFile();
    // Welds the facets whose corners are all usable points, counts the others.
    bool weldFacets(Mesh& mesh, VertexWeldMap& map, Vector3* corners, size_t facets);

    std::fstream m_fileStream;
    void* m_userData;
    MeshLoadReport m_report;
};

} // namespace qxmesh
