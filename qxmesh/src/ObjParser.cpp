#include "qxmesh/src/ObjParser.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Matrix4.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace qxmesh {

using meshfile::skipSpace;
using meshfile::skipWord;

namespace {

const size_t kTextBlock = 1 << 20;

// Kind of a line once its leading white space is passed: 'v', 'f' or 0. The
// keyword is one letter followed by white space ("vn", "vt" are others).
char lineKind(const char* p) {
    if (p[0] == '\0' || !meshfile::isSpace(p[1]) || p[2] == '\0')
        return 0;
    if (p[0] == 'v' || p[0] == 'V')
        return 'v';
    if (p[0] == 'f' || p[0] == 'F')
        return 'f';
    return 0;
}

// One face corner: an optional sign and digits; anything after the digits
// ("7/3/5") is a texture or normal reference and is ignored.
bool parseCorner(const char* p, const char* end, int64_t& value) {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || *p < '0' || *p > '9')
        return false;
    value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        if (value < (int64_t(1) << 40)) // far beyond any vertex count, never overflows
            value = value * 10 + (*p - '0');
    if (negative)
        value = -value;
    return true;
}

} // namespace

bool ObjParser::checkFileType(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        logAt(LogLevel::Error, "ObjParser: Unsupport File Type!\n");
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    if (MeshUtils::toUpper(ext) != "OBJ") {
        logAt(LogLevel::Error, "ObjParser: Unsupport File Type (%s)!\n", ext.c_str());
        return false;
    }
    return true;
}

bool ObjParser::openStream(std::fstream& stream, const std::string& path, bool write) {
    return MeshUtils::openFileStream(stream, path, false, write);
}

void ObjParser::getStatCount(std::fstream& stream, uint64_t& lines, uint64_t& vertices,
                             uint64_t& faces) {
    lines = vertices = faces = 0;
    meshfile::LineReader reader(stream);
    reader.rewind();
    const char* line = nullptr;
    size_t length = 0;
    while (reader.next(line, length)) {
        ++lines;
        const char* p = skipSpace(line);
        const char kind = lineKind(p);
        if (kind == 'v') {
            ++vertices;
        } else if (kind == 'f') {
            uint64_t corners = 0;
            for (p = skipSpace(p + 1); *p != '\0'; p = skipSpace(p)) {
                ++corners;
                p = skipWord(p);
            }
            if (corners >= 3)
                faces += corners - 2;
        }
    }
    reader.rewind();
}

bool ObjParser::insertVertex(std::vector<Vector3>& vertices, const char* text) {
    float xyz[3];
    const char* p = text;
    for (float& c : xyz) {
        p = skipSpace(p);
        // "1,5" reads as 1, as the C library would read it.
        if (*p == '\0' || !meshfile::parseFloat(p, c))
            return false;
        p = skipWord(p);
    }
    vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
    return true;
}

bool ObjParser::insertIndex(std::vector<uint32_t>& indices, const char* text, uint64_t readSoFar,
                            uint64_t vertexTotal) {
    const size_t start = indices.size();
    uint32_t first = 0;
    uint32_t previous = 0;
    int corners = 0;
    for (const char* p = skipSpace(text); *p != '\0'; p = skipSpace(p)) {
        const char* end = skipWord(p);
        int64_t k = 0;
        if (!parseCorner(p, end, k) || k == 0) {
            indices.resize(start);
            return false;
        }
        const int64_t index = k > 0 ? k - 1 : k + static_cast<int64_t>(readSoFar);
        if (index < 0 || static_cast<uint64_t>(index) >= vertexTotal) {
            indices.resize(start);
            return false;
        }
        const auto corner = static_cast<uint32_t>(index);
        // Fan from the first corner: (a, b, c), (a, c, d), (a, d, e), ...
        if (corners == 0) {
            first = corner;
        } else if (corners >= 2) {
            indices.push_back(first);
            indices.push_back(previous);
            indices.push_back(corner);
        }
        previous = corner;
        ++corners;
        p = end;
    }
    return corners >= 3;
}

void ObjParser::generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices) {
    Mesh::computeFaceNormals(normals, vertices, indices);
}

int ObjParser::loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress) {
    m_report = MeshLoadReport();
    if (!checkFileType(path))
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, false))
        return -1;
    uint64_t lines = 0;
    uint64_t vertexTotal = 0;
    uint64_t faceTotal = 0;
    getStatCount(stream, lines, vertexTotal, faceTotal);
    if (vertexTotal >= std::numeric_limits<uint32_t>::max()) {
        logAt(LogLevel::Error, "ObjParser: %llu vertices are more than a mesh holds!\n",
              static_cast<unsigned long long>(vertexTotal));
        return -1;
    }
    mesh.vertices.reserve(vertexTotal);
    mesh.indices.reserve(faceTotal * 3);
    ProgressTicker ticker(progress, m_userData, lines ? 100.0 / static_cast<double>(lines) : 0.0);

    meshfile::LineReader reader(stream);
    const char* line = nullptr;
    size_t length = 0;
    uint64_t lineNumber = 0;
    uint64_t firstSkipped = 0;
    while (reader.next(line, length)) {
        ++lineNumber;
        ticker.advance();
        // Leading white space is passed over here as in the counting pass, so
        // that every vertex line of that pass is a vertex here too.
        const char* p = skipSpace(line);
        const char kind = lineKind(p);
        bool read = true;
        if (kind == 'v' && !insertVertex(mesh.vertices, p + 1)) {
            // It keeps its place, so that the faces after it name the
            // vertices they mean; the faces on it go with it.
            mesh.vertices.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
            read = false;
        } else if (kind == 'f' &&
                   !insertIndex(mesh.indices, p + 1, mesh.vertices.size(), vertexTotal)) {
            read = false;
        }
        if (!read && m_report.skippedLines++ == 0)
            firstSkipped = lineNumber;
    }
    stream.close();
    if (reader.bad()) {
        logAt(LogLevel::Error, "ObjParser: Fail to read file (%s)!\n", path.c_str());
        return -1;
    }
    if (m_report.skippedLines > 0)
        logAt(LogLevel::Warning,
              "ObjParser: %llu lines could not be read and were skipped, the first is line "
              "%llu (%s)!\n",
              static_cast<unsigned long long>(m_report.skippedLines),
              static_cast<unsigned long long>(firstSkipped), path.c_str());
    m_report.droppedFaces = meshfile::dropUnusableFaces(mesh.vertices, mesh.indices);
    if (m_report.droppedFaces > 0)
        logAt(LogLevel::Warning,
              "ObjParser: %llu faces on a vertex that is not a number or lies beyond %g mm "
              "were left out (%s)!\n",
              static_cast<unsigned long long>(m_report.droppedFaces),
              double(meshfile::kMaxCoordinate), path.c_str());
    if (mesh.vertices.empty() || mesh.indices.empty())
        return -1;
    generateNormals(mesh.normals, mesh.vertices, mesh.indices);
    ticker.finish();
    return 0;
}

uint64_t ObjParser::getInsertLines(const MeshList& meshes) {
    uint64_t total = 0;
    for (const auto& entry : meshes)
        if (entry.first)
            total += entry.first->indices.size() / 3 + entry.first->vertices.size() +
                     entry.first->normals.size();
    return total;
}

int ObjParser::saveMesh(const std::string& path, const MeshList& meshes,
                        ProgressCallback progress) {
    if (!checkFileType(path))
        return -1;
    for (const auto& entry : meshes)
        if (entry.first &&
            !meshfile::indicesInRange(entry.first->indices, entry.first->vertices.size()))
            return -1;
    AtomicFile file(path);
    std::fstream stream;
    if (!file.open() || !openStream(stream, file.writePath(), true))
        return -1;
    const uint64_t total = getInsertLines(meshes);
    ProgressTicker ticker(progress, m_userData, total ? 100.0 / static_cast<double>(total) : 0.0);

    std::string text = "# solid Kestrovane export OBJ\n\n# begin vertex\n";
    text.reserve(kTextBlock + 256);
    bool ok = true;
    auto flushText = [&](bool force) {
        if (ok && (force || text.size() >= kTextBlock)) {
            ok = static_cast<bool>(
                stream.write(text.data(), static_cast<std::streamsize>(text.size())));
            text.clear();
        }
    };
    std::vector<Vector3> placed;
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        meshfile::transformVertices(placed, entry.first->vertices, entry.second);
        for (const Vector3& v : placed) {
            meshfile::appendPoint(text, "v ", v);
            flushText(false);
            ticker.advance();
        }
    }
    text += "# end vertex\n# begin facet\n";
    uint64_t base = 0;
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        const std::vector<uint32_t>& indices = entry.first->indices;
        const bool flip = entry.second.determinant() < 0.0f;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t corner[3] = {indices[i], indices[flip ? i + 2 : i + 1],
                                        indices[flip ? i + 1 : i + 2]};
            text += "f ";
            for (uint32_t c : corner) {
                text += std::to_string(base + c + 1);
                text += "// ";
            }
            text += '\n';
            flushText(false);
            ticker.advance();
        }
        base += entry.first->vertices.size();
    }
    text += "# end facet\n";
    flushText(true);
    stream.close();
    if (!ok || stream.fail() || !file.commit()) {
        logAt(LogLevel::Error, "ObjParser: Fail to write file (%s)!\n", path.c_str());
        return -1;
    }
    ticker.finish();
    return 0;
}

} // namespace qxmesh
