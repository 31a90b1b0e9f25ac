#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

// Welding key of a vertex: each coordinate as (c + 5e-9) * 1e8 truncated to an
// integer, so values closer than 1e-8 near zero (and 0, -0) weld together.
struct _Vertex3 {
    int64_t x;
    int64_t y;
    int64_t z;

    bool operator==(const _Vertex3& o) const { return x == o.x && y == o.y && z == o.z; }
};

class ProgressTicker;
class VertexWeldMap;

// Reads ASCII and binary STL into one welded, indexed mesh with recomputed
// face normals; writes a mesh list as one STL solid with the matrices baked in.
class STLParser {
public:
    // Mixes all bits of the three keys: a plain sum of them would send every
    // vertex of a flat grid with equal x + y into one bucket.
    struct HashFunc {
        uint64_t operator()(const _Vertex3& key) const;
    };

    explicit STLParser(void* userData = nullptr);
    ~STLParser();
    STLParser(const STLParser&) = delete;
    STLParser& operator=(const STLParser&) = delete;

    int loadMesh(Mesh& mesh, const std::string& path, ProgressCallback progress);
    int saveMesh(const std::string& path, const MeshList& meshes, bool binary,
                 ProgressCallback progress);

    bool isSTLFile(const std::string& path);
    bool isBinary(const std::string& path);
    bool openStream(const std::string& path, bool binary, bool write);
    void closeStream();

    int loadAsciiMesh(Mesh& mesh, ProgressCallback progress);
    int loadBinaryMesh(Mesh& mesh, ProgressCallback progress);
    unsigned getAsciiFacetNumber();
    // Next line of the open file, trimmed; blank lines are passed over. The
    // empty text at the end of the file.
    std::string readLine();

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

    std::fstream m_fileStream;
    void* m_userData;
};

// The welding map of one load: open addressing over vertex indices, keys
// recomputed from the stored vertices. Exposed for insertVertex's callers.
class VertexWeldMap {
public:
    explicit VertexWeldMap(size_t expectedVertices = 0);
    // Index of the vertex with this key, or `candidate` after storing it as new.
    uint32_t findOrInsert(const _Vertex3& key, uint64_t hash, const std::vector<Vector3>& vertices,
                          uint32_t candidate, bool& inserted);
    size_t size() const { return m_size; }

private:
    void grow(const std::vector<Vector3>& vertices);

    std::vector<uint64_t> m_slots; // (hash high bits << 32) | vertex index + 1; 0 is empty
    size_t m_mask = 0;
    size_t m_size = 0;
};

} // namespace qxmesh
