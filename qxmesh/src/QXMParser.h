#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

// The first 24 bytes of a ".qxm" file.
struct QXMHeader {
    char magic[16];
    uint32_t vertexCount;
    uint32_t indexCount;
};

// The system's own binary mesh format: header, then the vertex and index
// arrays as raw little-endian data. The slicer program reads its models in it.
class QXMParser {
public:
    QXMParser() = default;
    ~QXMParser();
    QXMParser(const QXMParser&) = delete;
    QXMParser& operator=(const QXMParser&) = delete;

    int save(const std::string& path, const MeshList& meshes, ProgressCallback progress,
             void* userData);
    // Faces on a vertex that is no usable point are left out and counted in
    // report(); the rest loads. An index beyond the vertices refuses the file.
    int load(Mesh& mesh, const std::string& path, ProgressCallback progress, void* userData);
    const MeshLoadReport& report() const { return m_report; }

    bool isValidFile(const std::string& path);
    void makeHeader(QXMHeader& header, const MeshList& meshes);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                                const Matrix4& matrix);
    static void generateNormal(Mesh& mesh);
    static int calcPercent(float done, float total) { return static_cast<int>(done / total * 100); }

private:
    std::fstream m_fileStream;
    MeshLoadReport m_report;
};

} // namespace qxmesh
