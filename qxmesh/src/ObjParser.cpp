#include "qxmesh/src/ObjParser.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Matrix4.h"

#include <clocale>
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

// Kind of a line once its leading white space is passed: 'v', 'f' or 0.
char lineKind(const char* p) {
    if (std::strlen(p) < 3 || p[1] != ' ')
        return 0;
    if (p[0] == 'v' || p[0] == 'V')
        return 'v';
    if (p[0] == 'f' || p[0] == 'F')
        return 'f';
    return 0;
}

// The number at p as the C library's strtod reads it in the "C" locale (a
// desktop toolkit may switch the process to a decimal comma); 0 when there is
// none, infinity beyond the range of a double.
double parseNumber(const char* p) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(p, nullptr, cLocale);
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
        logText("ObjParser: Unsupport File Type!\n");
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    if (MeshUtils::toUpper(ext) != "OBJ") {
        logText("ObjParser: Unsupport File Type (%s)!\n", ext.c_str());
        return false;
    }
    return true;
}

bool ObjParser::openStream(std::fstream& stream, const std::string& path, bool write) {
    return MeshUtils::openFileStream(stream, path, false, write);
}

void ObjParser::getStatCount(std::fstream& stream, uint32_t& lines, uint32_t& vertices,
                             uint32_t& faces) {
    lines = vertices = faces = 0;
    stream.clear();
    stream.seekg(0, std::ios::beg);
    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    while (meshfile::nextLine(stream, buffer, bad)) {
        ++lines;
        const char* p = skipSpace(buffer);
        const char kind = lineKind(p);
        if (kind == 'v') {
            ++vertices;
        } else if (kind == 'f') {
            uint32_t corners = 0;
            for (p = skipSpace(p + 1); *p != '\0'; p = skipSpace(p)) {
                ++corners;
                p = skipWord(p);
            }
            if (corners >= 3)
                faces += corners - 2;
        }
    }
    stream.clear();
    stream.seekg(0, std::ios::beg);
}

bool ObjParser::insertVertex(std::vector<Vector3>& vertices, const char* text) {
    // Numbers are separated by spaces only; a line that ends before its third
    // number adds nothing.
    float xyz[3];
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            while (*p != '\0' && *p != ' ')
                ++p;
            while (*p == ' ')
                ++p;
            if (*p == '\0')
                return true;
        }
        xyz[i] = static_cast<float>(parseNumber(p));
        if (!std::isfinite(xyz[i]))
            return false;
    }
    vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
    return true;
}

bool ObjParser::insertIndex(std::vector<uint32_t>& indices, const char* text,
                            uint32_t vertexTotal) {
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
        const int64_t index = k > 0 ? k - 1 : k + vertexTotal;
        if (index < 0 || index >= std::numeric_limits<uint32_t>::max()) {
            indices.resize(start);
            return false;
        }
        const uint32_t corner = static_cast<uint32_t>(index);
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
    return true;
}

void ObjParser::generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices) {
    Mesh::computeFaceNormals(normals, vertices, indices);
}

int ObjParser::loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress) {
    if (!checkFileType(path))
        return -1;
    std::fstream stream;
    if (!openStream(stream, path, false))
        return -1;
    uint32_t lines = 0;
    uint32_t vertexTotal = 0;
    uint32_t faceTotal = 0;
    getStatCount(stream, lines, vertexTotal, faceTotal);
    mesh.vertices.reserve(vertexTotal);
    mesh.indices.reserve(static_cast<size_t>(faceTotal) * 3);
    ProgressTicker ticker(progress, m_userData, lines ? 100.0f / static_cast<float>(lines) : 0.0f);

    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    uint32_t lineNumber = 0;
    while (meshfile::nextLine(stream, buffer, bad)) {
        ++lineNumber;
        if (std::strlen(buffer) < 3)
            continue;
        // Leading white space is passed over here as in the counting pass, so
        // that negative face numbers count from the same last vertex.
        const char* p = skipSpace(buffer);
        const char kind = lineKind(p);
        if (kind == 'v' && !insertVertex(mesh.vertices, p + 1)) {
            logText("ObjParser: Bad vertex in line %u (%s)!\n", lineNumber, buffer);
            return -1;
        } else if (kind == 'f' && !insertIndex(mesh.indices, p + 1, vertexTotal)) {
            logText("ObjParser: Bad face in line %u (%s)!\n", lineNumber, buffer);
            return -1;
        }
        ticker.advance();
    }
    stream.close();
    if (bad || mesh.vertices.empty() || mesh.indices.empty())
        return -1;
    if (!meshfile::indicesInRange(mesh.indices, mesh.vertices.size())) {
        logText("ObjParser: Face names a vertex beyond the %lu vertices!\n",
                static_cast<unsigned long>(mesh.vertices.size()));
        return -1;
    }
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
        logText("ObjParser: Fail to write file (%s)!\n", path.c_str());
        return -1;
    }
    ticker.finish();
    return 0;
}

} // namespace qxmesh
