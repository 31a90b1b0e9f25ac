/*
 * Writes a mesh list to a .qxm file and reads one back as a single mesh. The file is a 24-byte
 * header holding a magic text and the vertex and index counts, then all vertices as packed floats,
 * then all indices as 32-bit values, copied between memory and disk as they are. save writes
 * through an AtomicFile that is committed only when every write succeeded. load trusts the
 * header's counts only when they match the file's length. Progress is posted once for each chunk
 * of 500 elements.
 */
#include "qxmesh/src/QXMParser.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

// The arrays go between memory and disk with no byte swapping, so these asserts stop a big-endian
// build, or a padded header or vertex, at compile time.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "qxm arrays are little-endian and are copied as they are");
static_assert(sizeof(qxmesh::QXMHeader) == 24, "the header is 24 bytes on disk");
static_assert(sizeof(qxmesh::Vector3) == 12, "a vertex is three packed floats on disk");

namespace qxmesh {

namespace {

const uint64_t kHeaderBytes = 24;
const size_t kChunk = 500; // elements per read or write, one progress report each

// Writes `count` elements of `size` bytes in chunks, reporting after each.
template <typename T>
bool writeChunks(std::fstream& stream, const T* data, size_t count, float total,
                 ProgressTicker& ticker) {
    // With 1203 elements the loop writes 500, then 500, then 203, and after each chunk posts the
    // bytes written so far as a share of `total`.
    for (size_t done = 0; done < count; done += kChunk) {
        const size_t n = std::min(kChunk, count - done);
        if (!stream.write(reinterpret_cast<const char*>(data + done),
                          static_cast<std::streamsize>(n * sizeof(T))))
            return false;
        ticker.post(QXMParser::calcPercent(static_cast<float>(stream.tellp()), total));
    }
    return true;
}

template <typename T>
bool readChunks(std::fstream& stream, T* data, size_t count, float total, ProgressTicker& ticker) {
    for (size_t done = 0; done < count; done += kChunk) {
        const size_t n = std::min(kChunk, count - done);
        if (!stream.read(reinterpret_cast<char*>(data + done),
                         static_cast<std::streamsize>(n * sizeof(T))))
            return false;
        ticker.post(QXMParser::calcPercent(static_cast<float>(stream.tellg()), total));
    }
    return true;
}

} // namespace

QXMParser::~QXMParser() {
    if (m_fileStream.is_open())
        m_fileStream.close();
}

bool QXMParser::isValidFile(const std::string& path) {
    if (path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".QXM")
        return true;
    logAt(LogLevel::Error, "File (%s) Is Not QXM!\n", path.c_str());
    return false;
}

void QXMParser::makeHeader(QXMHeader& header, const MeshList& meshes) {
    // The stream must already be open. Zeroing first leaves the two bytes after the 14-character
    // magic at 0, and save has already checked that the totals fit in 32 bits, so these sums
    // cannot wrap.
    assert(m_fileStream.is_open() && "m_fileStream.is_open()");
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.magic, "#Quillmarch100", 14);
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        header.vertexCount += static_cast<uint32_t>(entry.first->vertices.size());
        header.indexCount += static_cast<uint32_t>(entry.first->indices.size());
    }
}

void QXMParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                                const Matrix4& matrix) {
    meshfile::transformVertices(out, vertices, matrix);
}

void QXMParser::generateNormal(Mesh& mesh) {
    const std::vector<uint32_t>& indices = mesh.indices;
    assert(!mesh.vertices.empty() && !indices.empty() &&
           "!mesh.vertices().empty() && !indices.empty()");
    Mesh::computeFaceNormals(mesh.normals, mesh.vertices, indices);
}

int QXMParser::save(const std::string& path, const MeshList& meshes, ProgressCallback progress,
                    void* userData) {
    ProgressTicker ticker(progress, userData);
    if (!isValidFile(path)) {
        logAt(LogLevel::Error, "Not valid qxm file\n");
        return -1;
    }
    // The counts are 32-bit on disk, and every index must name a vertex of its
    // own mesh: a file that breaks either would be read back as another mesh.
    uint64_t vertexTotal = 0;
    uint64_t indexTotal = 0;
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        const Mesh& mesh = *entry.first;
        // One mesh with an index past its own vertices refuses the whole save before any file is
        // opened.
        if (!meshfile::indicesInRange(mesh.indices, mesh.vertices.size())) {
            logAt(LogLevel::Error,
                  "Mesh has an index beyond its vertices, qxm file(%s) not written\n",
                  path.c_str());
            return -1;
        }
        vertexTotal += mesh.vertices.size();
        indexTotal += mesh.indices.size();
    }
    if (vertexTotal > UINT32_MAX || indexTotal > UINT32_MAX) {
        logAt(LogLevel::Error, "Mesh too large for a qxm file(%s)\n", path.c_str());
        return -1;
    }

    AtomicFile file(path);
    if (!file.open() || !MeshUtils::openFileStream(m_fileStream, file.writePath(), true, true)) {
        logAt(LogLevel::Error, "Fail to open qxm file(%s)\n", path.c_str());
        return -1;
    }
    QXMHeader header;
    makeHeader(header, meshes);
    // Progress counts bytes against the file's final length: 100 vertices and 300 indices give 24
    // + 1200 + 1200 = 2424, so the header alone posts int(24 / 2424 * 100) = 0.
    const float total = static_cast<float>(kHeaderBytes + 12 * vertexTotal + 4 * indexTotal);
    bool ok = static_cast<bool>(
        m_fileStream.write(reinterpret_cast<const char*>(&header), sizeof(header)));
    if (ok)
        ticker.post(calcPercent(static_cast<float>(kHeaderBytes), total));

    std::vector<Vector3> placed;
    for (const auto& entry : meshes) {
        if (!ok || !entry.first)
            continue;
        transformVertex(placed, entry.first->vertices, entry.second);
        ok = writeChunks(m_fileStream, placed.data(), placed.size(), total, ticker);
    }

    std::vector<uint32_t> faces;
    // Offset of this mesh's first vertex in the joined vertex array; with meshes of 8 and 10
    // vertices, index 3 of the second mesh is written as 11. Each index is below its own mesh's
    // vertex count, so adding base keeps it below vertexTotal.
    uint32_t base = 0;
    for (const auto& entry : meshes) {
        if (!ok || !entry.first)
            continue;
        const Mesh& mesh = *entry.first;
        // A matrix with a negative determinant mirrors the mesh and turns its triangles inside
        // out; swapping the second and third corners restores their winding.
        const bool flip = entry.second.determinant() < 0.0f;
        faces.resize(mesh.indices.size());
        const size_t complete = mesh.indices.size() / 3 * 3;
        for (size_t i = 0; i < complete; i += 3) {
            faces[i] = mesh.indices[i] + base;
            faces[i + 1] = mesh.indices[flip ? i + 2 : i + 1] + base;
            faces[i + 2] = mesh.indices[flip ? i + 1 : i + 2] + base;
        }
        for (size_t i = complete; i < faces.size(); ++i)
            faces[i] = mesh.indices[i] + base;
        ok = writeChunks(m_fileStream, faces.data(), faces.size(), total, ticker);
        base += static_cast<uint32_t>(mesh.vertices.size());
    }

    // Closing before the check lets a failed flush count as a failure, and commit() runs only when
    // everything before it succeeded.
    m_fileStream.close();
    ok = ok && !m_fileStream.fail() && file.commit();
    if (!ok) {
        logAt(LogLevel::Error, "Fail to write qxm file(%s)\n", path.c_str());
        return -1;
    }
    ticker.post(100);
    return 0;
}

int QXMParser::load(Mesh& mesh, const std::string& path, ProgressCallback progress,
                    void* userData) {
    ProgressTicker ticker(progress, userData);
    // Reset first, so report() after a failed load never shows an earlier file's counts.
    m_report = MeshLoadReport();
    if (!isValidFile(path)) {
        logAt(LogLevel::Error, "Not valid qxm file\n");
        return -1;
    }
    if (!MeshUtils::openFileStream(m_fileStream, path, true, false)) {
        logAt(LogLevel::Error, "Fail to open qxm file(%s)\n", path.c_str());
        return -1;
    }
    // Cleared only once the file is open, so a bad name or a failed open leaves the caller's mesh
    // as it was.
    mesh.clear();
    m_fileStream.seekg(0, std::ios::end);
    const std::streamoff size = m_fileStream.tellg();
    m_fileStream.seekg(0, std::ios::beg);
    QXMHeader header;
    if (size < static_cast<std::streamoff>(kHeaderBytes) ||
        !m_fileStream.read(reinterpret_cast<char*>(&header), sizeof(header))) {
        logAt(LogLevel::Error, "qxm file(%s) is shorter than its header\n", path.c_str());
        m_fileStream.close();
        return -1;
    }
    const float total = static_cast<float>(size);
    ticker.post(calcPercent(static_cast<float>(m_fileStream.tellg()), total));

    // The counts decide the allocations, so they must describe this very file.
    const uint64_t vertexCount = header.vertexCount;
    const uint64_t indexCount = header.indexCount;
    // Widening to 64 bits keeps 12 * vertexCount from wrapping. Counts of 100 and 300 need exactly
    // 2424 bytes; any other length refuses the file before anything is allocated.
    const uint64_t expected = kHeaderBytes + 12 * vertexCount + 4 * indexCount;
    if (expected != static_cast<uint64_t>(size)) {
        logAt(LogLevel::Error, "qxm file(%s) is %lld bytes long, its counts (%u, %u) need %llu\n",
              path.c_str(), static_cast<long long>(size), header.vertexCount, header.indexCount,
              static_cast<unsigned long long>(expected));
        m_fileStream.close();
        return -1;
    }

    mesh.vertices.resize(vertexCount);
    bool ok = readChunks(m_fileStream, mesh.vertices.data(), mesh.vertices.size(), total, ticker);
    if (ok) {
        mesh.indices.resize(indexCount);
        ok = readChunks(m_fileStream, mesh.indices.data(), mesh.indices.size(), total, ticker);
    }
    m_fileStream.close();
    if (!ok) {
        logAt(LogLevel::Error, "Fail to read qxm file(%s)\n", path.c_str());
        return -1;
    }
    ticker.post(100);
    // A file with empty arrays is read to its end but loads as a failure, with no message.
    if (vertexCount == 0 || indexCount == 0)
        return -1;
    if (!meshfile::indicesInRange(mesh.indices, mesh.vertices.size())) {
        logAt(LogLevel::Error, "qxm file(%s) has an index beyond its %u vertices\n", path.c_str(),
              header.vertexCount);
        return -1;
    }
    m_report.droppedFaces = meshfile::dropUnusableFaces(mesh.vertices, mesh.indices);
    if (m_report.droppedFaces > 0)
        logAt(LogLevel::Warning,
              "qxm file(%s): %llu faces on a vertex that is not a number or lies beyond "
              "%g mm were left out\n",
              path.c_str(), static_cast<unsigned long long>(m_report.droppedFaces),
              double(meshfile::kMaxCoordinate));
    // Dropping faces can leave nothing, and generateNormal asserts a non-empty mesh, so this check
    // must come before it.
    if (mesh.vertices.empty() || mesh.indices.size() < 3)
        return -1;
    generateNormal(mesh);
    return 0;
}

} // namespace qxmesh
