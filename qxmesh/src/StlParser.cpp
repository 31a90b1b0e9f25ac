#include "qxmesh/src/StlParser.h"

#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/StlWeld.h"
#include "qxmesh/src/base/HashMix.h"
#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix4.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "STL numbers are little-endian and are copied as they are");

namespace qxmesh {

namespace {

const size_t kFacetBytes = 50;
const size_t kHeaderBytes = 84;
const size_t kFacetsPerBlock = 8192;
const size_t kTextBlock = 1 << 20;

// Case-insensitive test that `word` (of `length` bytes) equals `upper`, in
// plain ASCII: the C library's case mapping follows the user's locale, and
// in a Turkish one the upper case of the i in "solid" is not I.
bool wordIs(const char* word, size_t length, const char* upper) {
    const size_t n = std::strlen(upper);
    if (length != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const char c = word[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i])
            return false;
    }
    return true;
}

// Case-insensitive test that the text starts with `upper`.
bool startsWith(const std::string& text, const char* upper) {
    return text.size() >= std::strlen(upper) && wordIs(text.data(), std::strlen(upper), upper);
}

} // namespace

STLParser::STLParser(void* userData) : m_userData(userData) {}

STLParser::~STLParser() {
    closeStream();
}

bool STLParser::isSTLFile(const std::string& path) {
    return path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".STL";
}

bool STLParser::openStream(const std::string& path, bool binary, bool write) {
    return MeshUtils::openFileStream(m_fileStream, path, binary, write);
}

void STLParser::closeStream() {
    if (m_fileStream.is_open())
        m_fileStream.close();
}

int STLParser::loadMesh(Mesh& mesh, const std::string& path, ProgressCallback progress) {
    logText("Begin LoadMesh\n");
    if (!isSTLFile(path)) {
        logText("File (%s) Is Not STL!\n", path.c_str());
        return -1;
    }
    const bool binary = isBinary(path);
    openStream(path, binary, false);
    const int result = binary ? loadBinaryMesh(mesh, progress) : loadAsciiMesh(mesh, progress);
    closeStream();
    logText("Vertex Count: %lu\n", static_cast<unsigned long>(mesh.vertices.size()));
    logText("Triangle Count: %lu\n", static_cast<unsigned long>(mesh.normals.size()));
    return result;
}

std::string STLParser::readLine() {
    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    // A line too long for the buffer is cut, not skipped: a long solid name
    // must not hide the "solid" it begins with.
    while (meshfile::nextLine(m_fileStream, buffer, bad, true)) {
        std::string line(buffer);
        // Empty and blank lines are passed over, so that an ASCII file with
        // an empty line before or after "solid" is still told apart.
        if (!MeshUtils::trim(line).empty())
            return line;
    }
    return std::string();
}

bool STLParser::isBinary(const std::string& path) {
    if (!openStream(path, false, false))
        return true;
    const std::string first = readLine();
    const std::string second = readLine();
    closeStream();
    return !(startsWith(first, "SOLID") && startsWith(second, "FACET"));
}

unsigned STLParser::getAsciiFacetNumber() {
    if (!m_fileStream.is_open())
        return 0;
    m_fileStream.clear();
    m_fileStream.seekg(0, std::ios::beg);
    unsigned count = 0;
    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    while (meshfile::nextLine(m_fileStream, buffer, bad)) {
        const char* p = meshfile::skipSpace(buffer);
        if (std::strlen(p) >= 5 && wordIs(p, 5, "FACET"))
            ++count;
    }
    m_fileStream.clear();
    m_fileStream.seekg(0, std::ios::beg);
    return count;
}

bool STLParser::insertVertex(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices,
                             VertexWeldMap& map, const Vector3& vertex) {
    return map.weld(&vertex, 1, vertices, indices) == 1;
}

static void reportBadVertex(const Vector3& v) {
    logText("STL vertex (%g, %g, %g) is not finite or out of range\n", v.x, v.y, v.z);
}

int STLParser::loadAsciiMesh(Mesh& mesh, ProgressCallback progress) {
    if (!m_fileStream.is_open())
        return -1;
    mesh.clear();
    const unsigned facets = getAsciiFacetNumber();
    if (facets == 0)
        return -1;
    mesh.vertices.reserve(facets / 3);
    mesh.indices.reserve(static_cast<size_t>(facets) * 3);
    VertexWeldMap map(facets / 2);
    ProgressTicker ticker(progress, m_userData, 100.0 / (3.0 * facets));

    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    while (meshfile::nextLine(m_fileStream, buffer, bad)) {
        // The first four words; a line of fewer is of no interest.
        const char* words[4];
        size_t lengths[4];
        int count = 0;
        const char* p = buffer;
        while (count < 4) {
            p = meshfile::skipSpace(p);
            if (*p == '\0')
                break;
            words[count] = p;
            p = meshfile::skipWord(p);
            lengths[count] = static_cast<size_t>(p - words[count]);
            ++count;
        }
        if (count == 4) {
            if (wordIs(words[0], lengths[0], "VERTEX")) {
                const Vector3 v(Math::atof(words[1]), Math::atof(words[2]), Math::atof(words[3]));
                if (!insertVertex(mesh.vertices, mesh.indices, map, v)) {
                    reportBadVertex(v);
                    return -1;
                }
                ticker.advance();
            } else if (wordIs(words[0], lengths[0], "ENDSOLID")) {
                break;
            }
        }
    }
    if (bad)
        return -1;
    return finishLoad(mesh, ticker);
}

int STLParser::loadBinaryMesh(Mesh& mesh, ProgressCallback progress) {
    if (!m_fileStream.is_open())
        return -1;
    mesh.clear();
    m_fileStream.clear();
    m_fileStream.seekg(0, std::ios::end);
    const std::streamoff size = m_fileStream.tellg();
    int32_t stored = 0;
    if (size >= static_cast<std::streamoff>(kHeaderBytes)) {
        m_fileStream.seekg(80, std::ios::beg);
        m_fileStream.read(reinterpret_cast<char*>(&stored), 4);
    }
    int64_t fits =
        size >= static_cast<std::streamoff>(kHeaderBytes) ? (size - kHeaderBytes) / kFacetBytes : 0;
    if (fits > std::numeric_limits<int32_t>::max())
        fits = std::numeric_limits<int32_t>::max();
    int64_t count = stored;
    if (stored <= 0 || stored > fits) {
        logText("triangle size too large(%i), modify it to %i\n", stored, static_cast<int>(fits));
        count = fits;
    }
    if (count == 0 || !m_fileStream)
        return -1;

    // A closed mesh has about half as many vertices as faces.
    reserveLarge(mesh.vertices, static_cast<size_t>(count / 2));
    reserveLarge(mesh.indices, static_cast<size_t>(count) * 3);
    VertexWeldMap map(static_cast<size_t>(count / 2));
    ProgressTicker ticker(progress, m_userData, 100.0 / static_cast<double>(count));

    std::vector<char> block(kFacetsPerBlock * kFacetBytes);
    std::vector<Vector3> corners(kFacetsPerBlock * 3);
    int64_t left = count;
    while (left > 0) {
        const size_t facets = static_cast<size_t>(std::min<int64_t>(left, kFacetsPerBlock));
        m_fileStream.read(block.data(), static_cast<std::streamsize>(facets * kFacetBytes));
        if (!m_fileStream)
            return -1; // the file shrank while it was read
        for (size_t f = 0; f < facets; ++f)
            std::memcpy(&corners[3 * f], block.data() + f * kFacetBytes + 12, 36);
        const size_t welded = map.weld(corners.data(), 3 * facets, mesh.vertices, mesh.indices);
        if (welded < 3 * facets) {
            reportBadVertex(corners[welded]);
            return -1;
        }
        for (size_t f = 0; f < facets; ++f)
            ticker.advance();
        left -= static_cast<int64_t>(facets);
    }
    return finishLoad(mesh, ticker);
}

int STLParser::finishLoad(Mesh& mesh, ProgressTicker& ticker) {
    if (mesh.vertices.empty() || mesh.indices.empty())
        return -1;
    // The vertex array is shrunk to its size (or to the room that fills
    // whole large pages, see reserveLarge).
    if (mesh.vertices.capacity() >
        largeRoomBytes(mesh.vertices.size() * sizeof(Vector3)) / sizeof(Vector3)) {
        std::vector<Vector3> exact;
        reserveLarge(exact, mesh.vertices.size());
        exact.assign(mesh.vertices.begin(), mesh.vertices.end());
        mesh.vertices.swap(exact);
    }
    generateNormals(mesh.normals, mesh.vertices, mesh.indices);
    ticker.finish();
    return 0;
}

void STLParser::generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices) {
    assert(!vertices.empty() && !indices.empty() && "!vertices.empty() && !indices.empty()");
    Mesh::computeFaceNormals(normals, vertices, indices);
}

void STLParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& vertices,
                                const Matrix4& matrix) {
    meshfile::transformVertices(out, vertices, matrix);
}

int STLParser::saveMesh(const std::string& path, const MeshList& meshes, bool binary,
                        ProgressCallback progress) {
    if (meshes.empty())
        return 0;
    if (!isSTLFile(path)) {
        logText("File (%s) Is Not STL!\n", path.c_str());
        return -1;
    }
    AtomicFile file(path);
    if (!file.open() || !openStream(file.writePath(), binary, true))
        return -1;
    int result = binary ? writeBinaryMesh(meshes, progress) : writeAsciiMesh(meshes, progress);
    m_fileStream.close();
    if (result == 0 && (m_fileStream.fail() || !file.commit()))
        result = -1;
    if (result != 0)
        logText("Fail to write STL file(%s)\n", path.c_str());
    return result;
}

namespace {

uint64_t totalFacets(const MeshList& meshes) {
    uint64_t total = 0;
    for (const auto& entry : meshes)
        if (entry.first)
            total += entry.first->indices.size() / 3;
    return total;
}

// Calls emit(corners) for every complete face of every entry, the corners
// being the normal and the three vertices in writing order: placed by the
// entry's matrix, second and third swapped when the matrix mirrors so that
// faces stay outward. False when an entry names a vertex it does not have or
// when emit fails.
template <typename Emit>
bool forEachFacet(const MeshList& meshes, Emit emit) {
    std::vector<Vector3> placed;
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        const Mesh& mesh = *entry.first;
        if (!meshfile::indicesInRange(mesh.indices, mesh.vertices.size()))
            return false;
        STLParser::transformVertex(placed, mesh.vertices, entry.second);
        const bool flip = entry.second.determinant() < 0.0f;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vector3 corners[4];
            corners[1] = placed[mesh.indices[i]];
            corners[2] = placed[mesh.indices[flip ? i + 2 : i + 1]];
            corners[3] = placed[mesh.indices[flip ? i + 1 : i + 2]];
            corners[0] =
                (corners[2] - corners[1]).crossProduct(corners[3] - corners[1]).normalisedCopy();
            if (!emit(corners))
                return false;
        }
    }
    return true;
}

} // namespace

int STLParser::writeAsciiMesh(const MeshList& meshes, ProgressCallback progress) {
    const uint64_t total = totalFacets(meshes);
    ProgressTicker ticker(progress, m_userData, total ? 100.0 / static_cast<double>(total) : 0.0);
    std::string text = "solid Kestrovane_EXPORT_STL\n";
    text.reserve(kTextBlock + 4096);
    const bool ok = forEachFacet(meshes, [&](const Vector3* corners) {
        meshfile::appendPoint(text, "  facet normal ", corners[0]);
        text += "    outer loop\n";
        for (int k = 1; k <= 3; ++k)
            meshfile::appendPoint(text, "      vertex ", corners[k]);
        text += "    endloop\n  endfacet\n";
        if (text.size() >= kTextBlock) {
            if (!m_fileStream.write(text.data(), static_cast<std::streamsize>(text.size())))
                return false;
            text.clear();
        }
        ticker.advance();
        return true;
    });
    text += "endsolid Kestrovane_EXPORT_STL\n";
    if (!ok || !m_fileStream.write(text.data(), static_cast<std::streamsize>(text.size())) ||
        !m_fileStream.flush())
        return -1;
    ticker.finish();
    return 0;
}

int STLParser::writeBinaryMesh(const MeshList& meshes, ProgressCallback progress) {
    const uint64_t facetNum = totalFacets(meshes);
    assert(facetNum <= UINT32_MAX && "facetNum <= UINT32_MAX");
    if (facetNum > UINT32_MAX)
        return -1;
    ProgressTicker ticker(progress, m_userData,
                          facetNum ? 100.0 / static_cast<double>(facetNum) : 0.0);

    char header[kHeaderBytes] = {};
    const std::string title = "kestrovane stl export: %1" + MeshUtils::getTimeString();
    std::memcpy(header, title.data(), std::min<size_t>(title.size(), 80));
    const uint32_t count = static_cast<uint32_t>(facetNum);
    std::memcpy(header + 80, &count, 4);
    if (!m_fileStream.write(header, kHeaderBytes))
        return -1;

    std::vector<char> block;
    block.reserve(kFacetsPerBlock * kFacetBytes);
    const bool ok = forEachFacet(meshes, [&](const Vector3* corners) {
        char record[kFacetBytes] = {}; // the attribute byte count stays 0
        std::memcpy(record, corners, 48);
        block.insert(block.end(), record, record + kFacetBytes);
        if (block.size() >= kFacetsPerBlock * kFacetBytes) {
            if (!m_fileStream.write(block.data(), static_cast<std::streamsize>(block.size())))
                return false;
            block.clear();
        }
        ticker.advance();
        return true;
    });
    if (!ok || !m_fileStream.write(block.data(), static_cast<std::streamsize>(block.size())) ||
        !m_fileStream.flush())
        return -1;
    ticker.finish();
    return 0;
}

} // namespace qxmesh
