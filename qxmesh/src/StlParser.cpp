#include "qxmesh/src/StlParser.h"

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/StlWeld.h"
#include "qxmesh/src/base/HashMix.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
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
// How much of a file's start is looked at to tell text from binary.
const size_t kTextSample = 4096;

// A byte of a text file: printable ASCII, white space, or part of a UTF-8
// character (a solid's name may hold one).
bool isTextByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 32 || meshfile::isSpace(c);
}

// A byte that pads a text file's end: NUL, or the end-of-file mark (Ctrl-Z)
// that DOS programs write.
bool isPadding(char c) {
    return c == '\0' || c == '\x1A';
}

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
    logAt(LogLevel::Debug, "Begin LoadMesh\n");
    if (!isSTLFile(path)) {
        logAt(LogLevel::Error, "File (%s) Is Not STL!\n", path.c_str());
        return -1;
    }
    m_report = MeshLoadReport();
    const bool binary = isBinary(path);
    openStream(path, binary, false);
    const int result = binary ? loadBinaryMesh(mesh, progress) : loadAsciiMesh(mesh, progress);
    closeStream();
    if (m_report.droppedFaces > 0)
        logAt(LogLevel::Warning,
              "STL file(%s): %llu facets with a corner missing or too many, or one that is "
              "not a number or lies beyond %g mm, were left out\n",
              path.c_str(), static_cast<unsigned long long>(m_report.droppedFaces),
              double(meshfile::kMaxCoordinate));
    logAt(LogLevel::Debug, "Vertex Count: %lu\n", static_cast<unsigned long>(mesh.vertices.size()));
    logAt(LogLevel::Debug, "Triangle Count: %lu\n",
          static_cast<unsigned long>(mesh.normals.size()));
    return result;
}

bool STLParser::isBinary(const std::string& path) {
    if (!openStream(path, true, false))
        return true;
    char head[kTextSample];
    m_fileStream.read(head, sizeof head);
    const auto got = static_cast<size_t>(m_fileStream.gcount());
    m_fileStream.clear();
    // Whether everything after the sample is padding (true when there is nothing).
    bool paddedTail = true;
    char rest[kTextSample];
    while (paddedTail && m_fileStream.read(rest, sizeof rest).gcount() > 0) {
        const auto n = static_cast<size_t>(m_fileStream.gcount());
        paddedTail = std::all_of(rest, rest + n, isPadding);
    }
    m_fileStream.clear();
    m_fileStream.seekg(0, std::ios::end);
    const auto size = static_cast<uint64_t>(m_fileStream.tellg());
    closeStream();
    // The size settles it whenever the header's count describes this very
    // file, whatever the header's text says: some writers start it with
    // "solid".
    if (got >= kHeaderBytes) {
        uint32_t count = 0;
        std::memcpy(&count, head + 80, 4);
        if (kHeaderBytes + kFacetBytes * uint64_t(count) == size)
            return true;
    }
    // Otherwise by content: ASCII files begin with "solid" (after the byte-order
    // mark some Windows editors write), and a binary file's facets hold bytes
    // no text has.
    const char* p = head;
    const char* end = head + got;
    if (got >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    while (p < end && meshfile::isSpace(*p))
        ++p;
    if (end - p < 5 || !wordIs(p, 5, "SOLID"))
        return true;
    // Some programs pad a text file's end with NUL bytes or end it with a DOS
    // end-of-file mark: padding that runs to the end of the file is no sign
    // of binary facets.
    const char* text = end;
    if (paddedTail)
        while (text > p && isPadding(text[-1]))
            --text;
    for (const char* c = p; c < text; ++c)
        if (!isTextByte(*c))
            return true;
    return false;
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

bool STLParser::weldFacets(Mesh& mesh, VertexWeldMap& map, Vector3* corners, size_t facets) {
    // Facets with an unusable corner go; the rest close up in place.
    size_t kept = 0;
    for (size_t f = 0; f < facets; ++f) {
        const Vector3* c = corners + 3 * f;
        if (meshfile::usablePoint(c[0]) && meshfile::usablePoint(c[1]) &&
            meshfile::usablePoint(c[2])) {
            if (kept != f)
                std::memmove(corners + 3 * kept, c, 3 * sizeof(Vector3));
            ++kept;
        } else {
            ++m_report.droppedFaces;
        }
    }
    // Only a mesh beyond 2^32 vertices stops the welding now.
    return map.weld(corners, 3 * kept, mesh.vertices, mesh.indices) == 3 * kept;
}

int STLParser::loadAsciiMesh(Mesh& mesh, ProgressCallback progress) {
    if (!m_fileStream.is_open())
        return -1;
    mesh.clear();
    // The facet lines only size the arrays; the vertex lines are what is read.
    const unsigned facets = getAsciiFacetNumber();
    mesh.vertices.reserve(facets / 3);
    mesh.indices.reserve(static_cast<size_t>(facets) * 3);
    VertexWeldMap map(facets / 2);
    ProgressTicker ticker(progress, m_userData, facets ? 100.0 / (3.0 * facets) : 0.0);

    // Vertex lines make facets in file order. Where the file has facet lines,
    // the vertex lines between two facet, "endloop" or "endfacet" lines make
    // one facet, and one of more or fewer than three corners is left out and
    // counted, so that a vertex line too many or too few costs its own facet
    // and not every facet after it. A file without facet lines is read three
    // vertex lines at a time.
    const bool framed = facets > 0;
    std::vector<Vector3> corners;
    corners.reserve(4);
    const auto closeFacet = [&]() {
        bool welded = true;
        if (corners.size() == 3)
            welded = weldFacets(mesh, map, corners.data(), 1);
        else if (!corners.empty())
            ++m_report.droppedFaces;
        corners.clear();
        return welded;
    };
    char buffer[meshfile::kLineBuffer];
    bool bad = false;
    while (meshfile::nextLine(m_fileStream, buffer, bad)) {
        // The first four words: a keyword and at most three numbers.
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
        if (count == 0)
            continue;
        if (wordIs(words[0], lengths[0], "VERTEX")) {
            // A word that is no number, or one missing, makes the point unusable.
            float xyz[3];
            for (int k = 0; k < 3; ++k)
                if (k + 1 >= count || !meshfile::parseFloat(words[k + 1], xyz[k]))
                    xyz[k] = std::numeric_limits<float>::quiet_NaN();
            corners.emplace_back(xyz[0], xyz[1], xyz[2]);
            if (!framed && corners.size() == 3 && !closeFacet())
                return -1;
            ticker.advance();
        } else if (framed && (wordIs(words[0], lengths[0], "FACET") ||
                              wordIs(words[0], lengths[0], "ENDLOOP") ||
                              wordIs(words[0], lengths[0], "ENDFACET"))) {
            if (!closeFacet())
                return -1;
        } else if (count == 4 && wordIs(words[0], lengths[0], "ENDSOLID")) {
            break;
        }
    }
    if (bad)
        return -1;
    // Where the file stops in the middle of a facet, its whole triples are
    // facets; one or two vertex lines after them make no face, and their
    // indices stay, as a file that ends in the middle of a facet shows.
    const size_t whole = corners.size() / 3 * 3;
    if (whole > 0 && !weldFacets(mesh, map, corners.data(), whole / 3))
        return -1;
    const Vector3* rest = corners.data() + whole;
    const size_t pending = corners.size() - whole;
    bool usable = true;
    for (size_t k = 0; k < pending; ++k)
        usable = usable && meshfile::usablePoint(rest[k]);
    if (usable && pending > 0 && map.weld(rest, pending, mesh.vertices, mesh.indices) != pending)
        return -1;
    return finishLoad(mesh, ticker);
}

int STLParser::loadBinaryMesh(Mesh& mesh, ProgressCallback progress) {
    if (!m_fileStream.is_open())
        return -1;
    mesh.clear();
    if (isOtherFile())
        return -1;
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
        logAt(LogLevel::Warning, "triangle size too large(%i), modify it to %i\n", stored,
              static_cast<int>(fits));
        count = fits;
        // A file cut short (a download or copy that stopped) holds fewer
        // facets than its header counts: the user is told what is missing. A
        // count of 0 announces nothing, and one of 2^31 or more (a file of
        // 100 GB) is no count but bytes some writer left there.
        const uint64_t announced = stored > 0 ? static_cast<uint64_t>(stored) : 0;
        const uint64_t held =
            size >= static_cast<std::streamoff>(kHeaderBytes)
                ? static_cast<uint64_t>(size - static_cast<std::streamoff>(kHeaderBytes)) /
                      kFacetBytes
                : 0;
        if (announced > held)
            m_report.missingFaces = announced - held;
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
        if (!weldFacets(mesh, map, corners.data(), facets))
            return -1;
        for (size_t f = 0; f < facets; ++f)
            ticker.advance();
        left -= static_cast<int64_t>(facets);
    }
    return finishLoad(mesh, ticker);
}

bool STLParser::isOtherFile() {
    // Whatever the name says: a 3MF package or an OBJ file saved under an STL
    // name would otherwise be read as facets and come in as a few stray
    // triangles far out. Facets of real coordinates always hold bytes that
    // no text has (the count's high bytes to begin with).
    char head[kTextSample];
    m_fileStream.clear();
    m_fileStream.seekg(0, std::ios::beg);
    m_fileStream.read(head, sizeof head);
    const auto got = static_cast<size_t>(m_fileStream.gcount());
    m_fileStream.clear();
    if (got >= 4 && std::memcmp(head, "PK\x03\x04", 4) == 0) {
        logFailure("the file is a ZIP archive (a 3MF file?), not an STL file\n");
        return true;
    }
    if (got > 0 && std::all_of(head, head + got, isTextByte)) {
        logFailure("the file holds text that is no ASCII STL\n");
        return true;
    }
    return false;
}

int STLParser::finishLoad(Mesh& mesh, ProgressTicker& ticker) {
    // Not a single whole facet: nothing to place.
    if (mesh.vertices.empty() || mesh.indices.size() < 3)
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
        logAt(LogLevel::Error, "File (%s) Is Not STL!\n", path.c_str());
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
        logAt(LogLevel::Error, "Fail to write STL file(%s)\n", path.c_str());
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
