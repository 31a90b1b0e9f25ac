#include "qxmesh/src/ObjParser.h"

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/GluPoly2Tri.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

namespace qxmesh {

using meshfile::skipSpace;
using meshfile::skipWord;

namespace {

const size_t kTextBlock = 1 << 20;

// Whether the file is UTF-16 text, which reads as no line of an OBJ file at
// all: a byte-order mark, or the zero high bytes of ASCII characters in every
// other place (no zero byte stands in UTF-8 or ASCII text).
bool isUtf16Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[512];
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto got = static_cast<size_t>(in.gcount());
    if (got >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)))
        return true;
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < got; ++i)
        if (head[i] == 0)
            ++zeros[i % 2];
    // Little-endian text has its zeros in the odd places, big-endian in the even.
    const size_t pairs = got / 2;
    return pairs > 0 &&
           ((zeros[1] * 2 >= pairs && zeros[0] == 0) || (zeros[0] * 2 >= pairs && zeros[1] == 0));
}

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

namespace {

constexpr unsigned int kWindingOdd = 100130; // GLU_TESS_WINDING_ODD

// Whether every corner of the outline turns the same way about its normal
// (straight corners count as either way).
bool isConvex(const std::vector<Vector3>& points, const Vector3& normal) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = points[(i + n - 1) % n];
        const Vector3& b = points[i];
        const Vector3& c = points[(i + 1) % n];
        if ((b - a).crossProduct(c - b).dotProduct(normal) < 0.0f)
            return false;
    }
    return true;
}

} // namespace

bool ObjParser::Outline::take(const std::vector<Vector3>& vertices,
                              const std::vector<uint32_t>& indices, const Polygon& polygon) {
    // The fan (a, b, c), (a, c, d), ... gives the corners back in order.
    const uint32_t* fan = indices.data() + polygon.start;
    corners.assign({fan[0], fan[1]});
    for (uint32_t t = 0; t + 2 < polygon.corners; ++t)
        corners.push_back(fan[3 * t + 2]);
    points.clear();
    for (uint32_t c : corners) {
        if (c >= vertices.size())
            return false;
        points.push_back(vertices[c]);
    }
    if (!meshfile::verticesFinite(points))
        return false; // its triangles go with the unusable vertex
    // Newell's normal: the polygon runs counter-clockwise about it.
    normal = Vector3(0, 0, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        const Vector3& q = points[(i + 1) % points.size()];
        normal.x += (p.y - q.y) * (p.z + q.z);
        normal.y += (p.z - q.z) * (p.x + q.x);
        normal.z += (p.x - q.x) * (p.y + q.y);
    }
    return true;
}

bool ObjParser::fanFits(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                        const Polygon& polygon, Outline& outline) {
    if (polygon.corners == 4) {
        // The fan (a, b, c), (a, c, d) of a quad fits exactly when both
        // triangles face the same way: b and d lie on either side of a-c.
        const uint32_t* fan = indices.data() + polygon.start;
        const uint32_t a = fan[0], b = fan[1], c = fan[2], d = fan[5];
        const size_t n = vertices.size();
        if (a >= n || b >= n || c >= n || d >= n)
            return false;
        const Vector3 ac = vertices[c] - vertices[a];
        const float turn = (vertices[b] - vertices[a])
                               .crossProduct(ac)
                               .dotProduct(ac.crossProduct(vertices[d] - vertices[a]));
        return turn >= 0.0f; // NaN goes on, to be left out with its vertex
    }
    return outline.take(vertices, indices, polygon) && isConvex(outline.points, outline.normal);
}

void ObjParser::triangulateConcave(const std::vector<Vector3>& vertices,
                                   std::vector<uint32_t>& indices,
                                   const std::vector<Polygon>& polygons) {
    std::unique_ptr<GluPoly2Tri> tess; // made at the first concave polygon
    Outline outline;
    std::vector<double> coords;
    std::vector<double> newVex;
    std::vector<int> triangles;
    for (const Polygon& polygon : polygons) {
        if (!outline.take(vertices, indices, polygon) || isConvex(outline.points, outline.normal))
            continue;
        const std::vector<uint32_t>& corners = outline.corners;
        if (!tess)
            tess = std::make_unique<GluPoly2Tri>(kWindingOdd);
        tess->setNormal(outline.normal.x, outline.normal.y, outline.normal.z);
        coords.clear();
        for (const Vector3& p : outline.points)
            coords.insert(coords.end(), {double(p.x), double(p.y), double(p.z)});
        newVex.clear();
        triangles.clear();
        const std::vector<int> ends = {static_cast<int>(corners.size())};
        const bool failed = tess->getIndex(
            coords.data(), static_cast<unsigned long>(corners.size()), ends, newVex, triangles);
        const bool ownCorners = std::all_of(triangles.begin(), triangles.end(), [&](int k) {
            return k >= 0 && static_cast<size_t>(k) < corners.size();
        });
        if (failed || !newVex.empty() || !ownCorners ||
            triangles.size() != 3 * (corners.size() - 2))
            continue;
        uint32_t* out = indices.data() + polygon.start;
        for (size_t k = 0; k < triangles.size(); ++k)
            out[k] = corners[static_cast<size_t>(triangles[k])];
    }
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
    std::vector<Polygon> polygons; // faces whose fan may cover ground outside them
    Outline outline;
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
        } else if (kind == 'f') {
            const size_t start = mesh.indices.size();
            if (!insertIndex(mesh.indices, p + 1, mesh.vertices.size(), vertexTotal))
                read = false;
            else if (mesh.indices.size() - start > 3) {
                // Most faces of four or more corners are convex, and their
                // fan stands; the others are cut once every vertex is read.
                const Polygon polygon{start,
                                      static_cast<uint32_t>((mesh.indices.size() - start) / 3 + 2)};
                if (!fanFits(mesh.vertices, mesh.indices, polygon, outline))
                    polygons.push_back(polygon);
            }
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
    triangulateConcave(mesh.vertices, mesh.indices, polygons);
    m_report.droppedFaces = meshfile::dropUnusableFaces(mesh.vertices, mesh.indices);
    if (m_report.droppedFaces > 0)
        logAt(LogLevel::Warning,
              "ObjParser: %llu faces on a vertex that is not a number or lies beyond %g mm "
              "were left out (%s)!\n",
              static_cast<unsigned long long>(m_report.droppedFaces),
              double(meshfile::kMaxCoordinate), path.c_str());
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        if (isUtf16Text(path))
            logFailure("the file is UTF-16 text: OBJ files are read as ASCII or UTF-8 text\n");
        else if (!mesh.vertices.empty() && m_report.droppedFaces == 0)
            logFailure("the file holds %llu points but no faces: a point cloud is no model\n",
                       static_cast<unsigned long long>(mesh.vertices.size()));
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
            // Plain vertex numbers: "1//" promises a normal index that is not
            // there, and other slicers refuse the whole file for it.
            text += 'f';
            for (uint32_t c : corner) {
                text += ' ';
                text += std::to_string(base + c + 1);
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
