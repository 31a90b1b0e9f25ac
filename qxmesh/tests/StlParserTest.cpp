/*
 * Tests STLParser's loading and saving of STL meshes, both the binary layout of an 80-byte header,
 * a facet count and 50-byte records, and the ASCII text form. Inputs are built in memory, written
 * to a temporary directory and loaded, then checked against the welded vertex list, face indices,
 * recomputed normals, the parser's report of dropped and missing faces and text printed to stdout.
 * Write tests read output bytes at fixed offsets or reload them, including through translating and
 * mirroring matrices. The last test drives insertVertex and VertexWeldMap directly.
 */
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/StlWeld.h"

#include "MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unistd.h>

using namespace qxmesh;
using namespace qxtest;

namespace {

int load(const std::string& path, Mesh& mesh, ProgressLog* log = nullptr) {
    STLParser parser(log);
    // The same log goes to the constructor, and record is passed as the callback only when a log
    // is given.
    return parser.loadMesh(mesh, path, log ? &ProgressLog::record : nullptr);
}

int save(const std::string& path, const MeshList& meshes, bool binary, ProgressLog* log = nullptr) {
    STLParser parser(log);
    return parser.saveMesh(path, meshes, binary, log ? &ProgressLog::record : nullptr);
}

// count is written as given, apart from the facets, so tests can store counts that disagree with
// the file's length.
std::string binaryStl(const std::vector<std::array<Vector3, 3>>& facets, int32_t count) {
    std::string bytes(80, '\0');
    appendRaw(bytes, count);
    for (const auto& f : facets) {
        // Each record: a zero normal, three corners and a two-byte attribute, 50 bytes in all.
        for (int k = 0; k < 3; ++k)
            appendRaw(bytes, 0.0f);
        for (const Vector3& v : f)
            appendRaw(bytes, v);
        appendRaw(bytes, uint16_t(0));
    }
    return bytes;
}

// Writes `bytes` to `path` and loads that file with `parser`.
Loaded loadBytes(STLParser& parser, const std::string& path, const std::string& bytes, Mesh& mesh) {
    return loadWritten(path, bytes,
                       [&](const std::string& p) { return parser.loadMesh(mesh, p, nullptr); });
}

const char* kAsciiFacet = "  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n"
                          "      vertex 1 0 0\n      vertex 0 1 0\n    endloop\n  endfacet\n";

} // namespace

TEST(StlParser, TellsAsciiFromBinary) {
    struct Case {
        const char* name;
        std::string text;
        bool binary;
    };
    const std::string facet = kAsciiFacet;
    // A binary file whose header text starts like an ASCII one: its count
    // gives its size, which settles it.
    std::string solidHeader =
        binaryStl({{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}}, 1);
    // The first 21 bytes now read as a solid line and a facet line; the count 1 still matches the
    // 134-byte size, 84 + 50.
    solidHeader.replace(0, 21, "solid x\n facet normal");
    // A start with solid, after optional empty or blank lines or a byte-order mark, counts as
    // ASCII; NUL bytes count against it only when non-NUL bytes follow them, however far into the
    // file.
    const std::vector<Case> cases = {
        {"plain ASCII", "solid x\n" + facet + "endsolid x\n", false},
        {"upper case words", "SOLID x\n" + facet, false},
        {"CR LF line ends", "solid x\r\n  facet normal 0 0 1\r\n", false},
        {"empty line before solid", "\nsolid x\n" + facet, false},
        {"empty line after solid", "solid x\n\n" + facet, false},
        {"blank line after solid", "solid x\n   \t\n" + facet, false},
        {"colour line after solid", "solid x\ncolor 1 0 0\n" + facet, false},
        {"binary header starting with solid",
         "solid exported" + std::string(66, ' ') + std::string(4, '\0') + "\x01\x02", true},
        {"binary header reading solid and facet, count matching the size", solidHeader, true},
        {"solid name longer than a line", "solid " + std::string(2000, 'n') + "\n" + facet, false},
        {"no solid line", facet, true},
        {"empty file", "", true},
        // Windows editors put a byte-order mark before UTF-8 text; some
        // programs pad a text file's end with NUL bytes, also past the part
        // of the file that is looked at first.
        {"byte-order mark before solid", "\xEF\xBB\xBFsolid x\n" + facet, false},
        {"NUL padding after endsolid",
         "solid x\n" + facet + "endsolid x\n" + std::string(100, '\0'), false},
        {"NUL padding beyond the first look",
         "solid x\n" + facet + "endsolid x\n" + std::string(10000, '\0'), false},
        {"DOS end-of-file mark", "solid x\r\n" + facet + "endsolid x\r\n\x1A", false},
        {"NUL bytes with facet bytes after them",
         "solid x\n" + facet + std::string(100, '\0') + "\x01\x02", true},
        {"NUL bytes in the first look, facet bytes further on",
         "solid x\n" + facet + std::string(10000, '\0') + "\x01\x02", true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("detect.stl");
        writeFile(path, c.text);
        STLParser parser;
        EXPECT_EQ(parser.isBinary(path), c.binary) << c.name;
    }
    STLParser parser;
    // A file that cannot be opened is reported as binary.
    EXPECT_TRUE(parser.isBinary(dir.file("missing.stl")));
}

// ASCII files as other programs write them: keyword lines between facets
// (colours, per-facet attributes), CR LF line ends, tabs between the words, a
// byte-order mark before the text and NUL bytes after it.
TEST(StlParser, ReadsAsciiFacetsAmongOtherLines) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Two facets sharing the edge (1,0,0)-(0,1,0), so welding yields four vertices and indices 0 1
    // 2 1 3 2.
    const std::string twoFacets =
        "  facet normal 0 0 1\n    outer loop\n      vertex 0 0 0\n      vertex 1 0 0\n"
        "      vertex 0 1 0\n    endloop\n  endfacet\n  facet normal 0 0 1\n    outer loop\n"
        "      vertex 1 0 0\n      vertex 1 1 0\n      vertex 0 1 0\n    endloop\n  endfacet\n";
    const std::vector<Case> cases = {
        {"colour lines", "solid x\ncolor 0.5 0.5 0.5 1\n  facet normal 0 0 1\n    outer loop\n"
                         "      vertex 0 0 0\n      vertex 1 0 0\n      vertex 0 1 0\n    endloop\n"
                         "  endfacet\ncolor 1 0 0 1\n  facet normal 0 0 1\n    outer loop\n"
                         "      vertex 1 0 0\n      vertex 1 1 0\n      vertex 0 1 0\n"
                         "    endloop\n  endfacet\nendsolid x\n"},
        {"CR LF and tabs", "solid x\r\n\tfacet\tnormal 0 0 1\r\n\t\touter loop\r\n"
                           "\t\t\tvertex\t0\t0\t0\r\n\t\t\tvertex 1\t0 0\r\n"
                           "\t\t\tvertex\t0 1\t0 \r\n\t\tendloop\r\n\tendfacet\r\n"
                           "\tfacet normal 0 0 1\r\n\t\touter loop\r\n\t\t\tvertex 1 0 0\r\n"
                           "\t\t\tvertex 1 1 0\r\n\t\t\tvertex 0 1 0\r\n\t\tendloop\r\n"
                           "\tendfacet\r\nendsolid x\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFsolid x\n" + twoFacets + "endsolid x\n"},
        {"NUL padding", "solid x\n" + twoFacets + "endsolid x\n" + std::string(300, '\0')},
        {"DOS end-of-file mark without endsolid", "solid x\n" + twoFacets + "\x1A"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        STLParser parser;
        ASSERT_EQ(loadBytes(parser, dir.file("other.stl"), c.text, mesh).result, 0);
        EXPECT_EQ(mesh.vertices,
                  (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
        EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
        // Extra keyword lines, padding and marks must leave nothing in the report.
        EXPECT_TRUE(parser.report().empty());
    }
}

// A corner that is no usable point costs its facet, not the file; the
// facets left out are counted for the user.
TEST(StlParser, LeavesOutFacetsWithUnusableCorners) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::array<Vector3, 3> good[] = {{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
                                           {Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}};
    // Wraps every three corner strings in a facet, so a list of 15 gives five facets.
    auto ascii = [](const std::vector<std::string>& corners) {
        std::string text = "solid x\n";
        for (size_t i = 0; i < corners.size(); ++i) {
            if (i % 3 == 0)
                text += " facet normal 0 0 1\n  outer loop\n";
            text += "   vertex " + corners[i] + "\n";
            if (i % 3 == 2)
                text += "  endloop\n endfacet\n";
        }
        return text + "endsolid x\n";
    };
    struct Case {
        const char* name;
        std::string bytes;
        uint64_t dropped;
    };
    // Corners beyond ±1e6 are refused while 1e6 itself is kept; in the ASCII case 1e39 overflows a
    // float and "a b c" is no number, three drops among five facets.
    const std::vector<Case> cases = {
        {"binary NaN",
         binaryStl({good[0], {Vector3(5, 5, 5), Vector3(nan, 0, 0), Vector3(0, 1, 0)}, good[1]}, 3),
         1},
        {"binary infinity and beyond a kilometre",
         binaryStl({{Vector3(0, inf, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
                    good[0],
                    {Vector3(0, 0, 0), Vector3(-2e6f, 0, 0), Vector3(0, 1, 0)},
                    good[1]},
                   4),
         2},
        {"binary at the edge of the range",
         binaryStl({good[0], good[1], {Vector3(0, 0, 0), Vector3(1e6f, 0, 0), Vector3(0, 1, 0)}},
                   3),
         0},
        {"ASCII NaN, overflow and words",
         ascii({"0 0 0", "1 0 0", "0 1 0", "nan 0 0", "1 0 0", "0 1 0", "1 0 0", "1 1 0", "0 1 0",
                "1e39 0 0", "1 1 1", "2 2 2", "a b c", "1 1 1", "2 2 2"}),
         3},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        STLParser parser;
        const Loaded loaded = loadBytes(parser, dir.file("gaps.stl"), c.bytes, mesh);
        ASSERT_EQ(loaded.result, 0);
        const std::string& out = loaded.out;
        expectSound(mesh);
        EXPECT_EQ(parser.report().droppedFaces, c.dropped);
        EXPECT_EQ(parser.report().skippedLines, 0u);
        // Each case is built so its good facets number 3 when nothing is dropped and 2 otherwise.
        EXPECT_EQ(mesh.faceCount(), c.dropped == 0 ? 3u : 2u);
        for (const Vector3& v : mesh.vertices)
            EXPECT_TRUE(std::fabs(v.x) <= 1e6f && std::fabs(v.y) <= 1e6f) << v.x << " " << v.y;
        // The user message appears exactly when something was dropped.
        EXPECT_EQ(out.find("were left out") != std::string::npos, c.dropped > 0) << out;
    }
}

// A facet with a vertex line too many or too few, or one of two numbers,
// costs that facet only: the facets after it keep their own corners.
TEST(StlParser, DamagedAsciiFacetCostsOnlyItself) {
    const auto facet = [](const std::vector<std::string>& corners) {
        std::string text = "  facet normal 0 0 1\n    outer loop\n";
        for (const std::string& c : corners)
            text += "      vertex " + c + "\n";
        return text + "    endloop\n  endfacet\n";
    };
    // before and after share the edge (1,0,0)-(0,1,0), so any corner leaking from the damaged
    // facet would change these four welded vertices.
    const std::string before = facet({"0 0 0", "1 0 0", "0 1 0"});
    const std::string after = facet({"1 0 0", "1 1 0", "0 1 0"});
    struct Case {
        const char* name;
        std::string damaged;
    };
    const std::vector<Case> cases = {
        {"a vertex line too many", facet({"5 5 5", "6 5 5", "5 6 5", "5 5 6"})},
        {"a vertex line too few", facet({"5 5 5", "6 5 5"})},
        {"a vertex of two numbers", facet({"5 5 5", "6 5", "5 6 5"})},
        {"facet lines only, no loop lines",
         "facet normal 0 0 1\nvertex 5 5 5\nvertex 6 5 5\nfacet normal 0 0 1\n"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        STLParser parser;
        // The damaged facet sits between two good ones, so a reader that miscounts its lines would
        // shift the corners of after.
        ASSERT_EQ(loadBytes(parser, dir.file("damaged.stl"),
                            "solid x\n" + before + c.damaged + after + "endsolid x\n", mesh)
                      .result,
                  0);
        EXPECT_EQ(mesh.vertices,
                  (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
        EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
        // In each case exactly one facet is counted as dropped.
        EXPECT_EQ(parser.report().droppedFaces, 1u);
    }
}

TEST(StlParser, ReadsAsciiWithEmptyLinesAsAscii) {
    TempDir dir;
    const std::string path = dir.file("gaps.stl");
    // Empty lines before solid, after it and before endsolid must neither make the file read as
    // binary nor stop the read.
    writeFile(path, "\nsolid gaps\n\n" + std::string(kAsciiFacet) + "\nendsolid gaps\n");
    Mesh mesh;
    ASSERT_EQ(load(path, mesh), 0);
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.vertices[1], Vector3(1, 0, 0));
    // The single normal follows the winding of the three corners.
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0, 1));
}

TEST(StlParser, ReadsAsciiWordsWhateverTheLocale) {
    // The desktop toolkit switches the C library to the user's locale; in a
    // Turkish one the upper case of i is not I, yet "solid" and "endsolid"
    // must still be recognised.
    TempDir dir;
    // Without an installed Turkish locale, localedef builds one in the temporary directory and
    // LOCPATH points the C library at it.
    const char* name = "tr_TR.UTF-8";
    if (!std::setlocale(LC_CTYPE, name)) {
        const std::string make = "localedef -i tr_TR -f UTF-8 " + dir.file(name) + " 2>/dev/null";
        if (std::system(make.c_str()) == 0) {
            ::setenv("LOCPATH", dir.path().c_str(), 1);
            std::setlocale(LC_CTYPE, name);
        }
    }
    // Skip when no locale could be set up where toupper of i differs; the C locale and LOCPATH are
    // restored first so later tests are unaffected.
    if (std::toupper('i') == 'I') {
        std::setlocale(LC_CTYPE, "C");
        ::unsetenv("LOCPATH");
        GTEST_SKIP() << "no locale whose upper case of i differs";
    }
    const std::string path = dir.file("tr.stl");
    // A fourth word on the endsolid line and a vertex line after it must not be read.
    writeFile(path, "solid x\n" + std::string(kAsciiFacet) + "endsolid x y z\nvertex 7 7 7\n");
    STLParser parser;
    const bool binary = parser.isBinary(path);
    Mesh mesh;
    testing::internal::CaptureStdout();
    const int result = load(path, mesh);
    // The output is discarded; only the result and mesh are checked.
    testing::internal::GetCapturedStdout();
    // Restored before checking, so the locale is back to C whichever way the checks go.
    std::setlocale(LC_CTYPE, "C");
    ::unsetenv("LOCPATH");
    EXPECT_FALSE(binary);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mesh.vertices.size(), 3u) << "reading stops at endsolid";
}

TEST(StlParser, WeldsVerticesInOrderOfFirstAppearance) {
    TempDir dir;
    const std::string path = dir.file("weld.stl");
    // Two facets sharing an edge; -0 and 0 weld, as do values 1e-9 apart near 0.
    writeFile(path, binaryStl({{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
                               {Vector3(1, -0.0f, 0), Vector3(1, 1, 0), Vector3(1e-9f, 1, 0)}},
                              2));
    Mesh mesh;
    ASSERT_EQ(load(path, mesh), 0);
    // Facet 1's (1,-0,0) welds to (1,0,0) and (1e-9,1,0) to (0,1,0), leaving four vertices.
    const std::vector<Vector3> expected = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(mesh.vertices, expected);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_FALSE(std::signbit(mesh.vertices[1].y)) << "the first vertex met is kept";
    ASSERT_EQ(mesh.normals.size(), 2u);
    // The file's normals are all zero, so (0,0,1) can only come from the corners: (0,1,0) ×
    // (-1,1,0) = (0,0,1).
    EXPECT_EQ(mesh.normals[1], Vector3(0, 0, 1)) << "normals are recomputed, not read";
}

TEST(StlParser, WeldsFlatGridWhoseKeySumsCollide) {
    // Every vertex of a flat grid along a diagonal has the same x + y: the
    // welding must still tell them apart and find each shared one.
    const int n = 60;
    // Each grid cell gives two facets: 60 × 60 × 2 = 7200 facets over 61 × 61 = 3721 distinct
    // corners.
    std::vector<std::array<Vector3, 3>> facets;
    auto p = [](int i, int j) { return Vector3(float(i), float(j), 0.0f); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            facets.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)});
            facets.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
        }
    TempDir dir;
    const std::string path = dir.file("grid.stl");
    writeFile(path, binaryStl(facets, int32_t(facets.size())));
    Mesh mesh;
    ASSERT_EQ(load(path, mesh), 0);
    EXPECT_EQ(mesh.vertices.size(), size_t((n + 1) * (n + 1)));
    // Every corner must map back exactly to its input position through its index.
    for (size_t f = 0; f < facets.size(); ++f)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(mesh.vertices[mesh.indices[3 * f + k]], facets[f][k]);
}

// A count larger than the file holds is corrected from the file's size; the
// facets the count names beyond the file's end are reported as missing (the
// file was cut short), unless the count is no count at all (0, or 2^31 and
// more).
TEST(StlParser, BinaryCountIsTakenFromTheFileSizeWhenWrong) {
    const std::vector<std::array<Vector3, 3>> two = {
        {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
        {Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 1, 1)}};
    struct Case {
        const char* name;
        int32_t count;
        size_t cut; // bytes removed from the end
        size_t faces;
        uint64_t missing;
        const char* message;
    };
    // The two-facet file is 184 bytes (84 + 2 × 50): cutting 20 leaves 164, room for one whole
    // facet, so count 2 becomes 1 with one missing; count 1000 leaves 998 missing; 0 and -5 become
    // 2 without missing facets; a smaller stored count is trusted and reads one facet.
    const std::vector<Case> cases = {
        {"count 0", 0, 0, 2, 0, "triangle size too large(0), modify it to 2\n"},
        {"count too large", 1000, 0, 2, 998, "triangle size too large(1000), modify it to 2\n"},
        {"negative count", -5, 0, 2, 0, "triangle size too large(-5), modify it to 2\n"},
        {"cut in the second facet", 2, 20, 1, 1, "triangle size too large(2), modify it to 1\n"},
        {"stored count smaller", 1, 0, 1, 0, ""},
        {"count right", 2, 0, 2, 0, ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string bytes = binaryStl(two, c.count);
        bytes.resize(bytes.size() - c.cut);
        const std::string path = dir.file("count.stl");
        writeFile(path, bytes);
        Mesh mesh;
        STLParser parser(nullptr);
        testing::internal::CaptureStdout();
        EXPECT_EQ(parser.loadMesh(mesh, path, nullptr), 0) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(mesh.faceCount(), c.faces) << c.name;
        EXPECT_EQ(parser.report().missingFaces, c.missing) << c.name;
        EXPECT_EQ(parser.report().droppedFaces, 0u) << c.name;
        // The report is non-empty exactly when facets are missing, so correcting 0 or -5 alone
        // leaves it empty.
        EXPECT_EQ(parser.report().empty(), c.missing == 0) << c.name;
        // Cases without a message must print no correction line at all.
        if (*c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << c.name << ": " << out;
        else
            EXPECT_EQ(out.find("too large"), std::string::npos) << c.name;
    }
}

TEST(StlParser, RefusesFilesWithoutAWholeFacet) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string solid = "solid x\n  facet normal 0 0 1\n    outer loop\n";
    // Each must return -1: no facet survives, or the content is not STL.
    const std::vector<Case> cases = {
        {"binary, its only facet on a NaN",
         binaryStl({{Vector3(0, 0, 0), Vector3(nan, 0, 0), Vector3(0, 1, 0)}}, 1)},
        {"binary beyond the welding range",
         binaryStl({{Vector3(0, 0, 0), Vector3(1e20f, 0, 0), Vector3(0, 1, 0)}}, 1)},
        {"ASCII overflowing number", solid + "vertex 0 0 0\nvertex 1e39 0 0\nvertex 0 1 0\n"},
        {"ASCII without vertices", solid + "endloop\nendfacet\nendsolid x\n"},
        {"ASCII without facet lines", "solid x\nvertex 0 0 0\n"},
        {"ASCII of two vertex lines", solid + "vertex 0 0 0\nvertex 1 0 0\n"},
        {"binary without facets", std::string(84, '\0')},
        {"shorter than a header", "abc"},
        // Files of other kinds saved under an STL name.
        {"OBJ text", "v 0 0 0\nv 1 0 0\nv 0 1 0\n" + std::string(200, '#') + "\nf 1 2 3\n"},
        {"3MF package", "PK\x03\x04" + std::string(300, '\x01')},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.file("bad.stl");
        writeFile(path, c.bytes);
        Mesh mesh;
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path, mesh), -1) << c.name;
        testing::internal::GetCapturedStdout();
    }
    Mesh mesh;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load(dir.file("missing.stl"), mesh), -1);
    // Both the missing .stl and a name with another extension fail; the captured output of the two
    // must include the not-STL line.
    EXPECT_EQ(load(dir.file("model.obj"), mesh), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Is Not STL!\n"), std::string::npos);
}

TEST(StlParser, AsciiReaderSkipsLongLinesAndKeepsTrailingIndices) {
    TempDir dir;
    const std::string path = dir.file("long.stl");
    // The 3000-character line is skipped, so its trailing 9 9 9 is not read; the upper-case VERTEX
    // line is read as a fourth corner, and nothing after endsolid is.
    writeFile(path, "solid x\n facet normal 0 0 1\n" + std::string(3000, 'v') +
                        " 9 9 9\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                        "VERTEX 5 5 5\nendsolid with four words\nvertex 7 7 7\n");
    Mesh mesh;
    ProgressLog log;
    ASSERT_EQ(load(path, mesh, &log), 0);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    // Four corners give one full face plus a left-over index, and a normal only for the full face.
    EXPECT_EQ(mesh.indices.size(), 4u) << "an incomplete face keeps its index";
    EXPECT_EQ(mesh.normals.size(), 1u);
    log.expectRisingTo100();
}

TEST(StlParser, WritesTheBinaryLayout) {
    TempDir dir;
    const std::string path = dir.file("cube.stl");
    auto cube = makeCube(2.0f);
    ASSERT_EQ(save(path, single(cube), true), 0);
    const std::string bytes = readFile(path);
    // 84 header and count bytes plus 12 cube faces of 50 bytes each.
    ASSERT_EQ(bytes.size(), 84u + 12u * 50u);
    const std::string title = bytes.substr(0, 42);
    // "kestrovane stl export: %1" then the local time as 20261212 01:05:09.
    EXPECT_EQ(title.substr(0, 25), "kestrovane stl export: %1");
    // The 17 characters after the 25-character prefix are eight date digits, a space, then
    // hh:mm:ss.
    const std::string time = title.substr(25);
    for (size_t k : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 15, 16})
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[k]))) << time;
    EXPECT_EQ(time[8], ' ');
    EXPECT_EQ(time[11], ':');
    EXPECT_EQ(time[14], ':');
    const int hour = std::stoi(time.substr(9, 2));
    EXPECT_TRUE(hour >= 1 && hour <= 12) << "12-hour clock without a marker: " << time;
    // Zeros pad the header from byte 42 up to the count at 80.
    EXPECT_EQ(bytes.substr(42, 38), std::string(38, '\0'));
    EXPECT_EQ(rawAt<uint32_t>(bytes, 80), 12u);
    for (size_t f = 0; f < 12; ++f) {
        // Record f starts at 84 + 50 f: normal, three corners 12 bytes apart, then the zero
        // attribute at +48.
        const size_t at = 84 + 50 * f;
        EXPECT_EQ(rawAt<Vector3>(bytes, at), cube->normals[f]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(rawAt<Vector3>(bytes, at + 12 + 12 * k),
                      cube->vertices[cube->indices[3 * f + k]]);
        EXPECT_EQ(rawAt<uint16_t>(bytes, at + 48), 0u);
    }
}

TEST(StlParser, WritesTheAsciiText) {
    TempDir dir;
    const std::string path = dir.file("tri.stl");
    // Chosen to test number formatting: 12345678 is written without an exponent and 1/3 as
    // 0.33333334, enough digits to read back the same float.
    auto tri = makeTriangle({-1, 0, 0}, {12345678.0f, 0, 0}, {0, 1.0f / 3.0f, 0});
    ASSERT_EQ(save(path, single(tri), false), 0);
    EXPECT_EQ(readFile(path), "solid Kestrovane_EXPORT_STL\n"
                              "  facet normal 0 0 1\n"
                              "    outer loop\n"
                              "      vertex -1 0 0\n"
                              "      vertex 12345678 0 0\n"
                              "      vertex 0 0.33333334 0\n"
                              "    endloop\n"
                              "  endfacet\n"
                              "endsolid Kestrovane_EXPORT_STL\n");
}

TEST(StlParser, WritesEmptyEntriesAsEmptySolids) {
    TempDir dir;
    auto empty = std::make_shared<Mesh>();
    // An empty mesh and a null mesh entry must both contribute no facets.
    const MeshList list = {{empty, Matrix4::identity}, {nullptr, Matrix4::identity}};
    ASSERT_EQ(save(dir.file("a.stl"), list, false), 0);
    EXPECT_EQ(readFile(dir.file("a.stl")),
              "solid Kestrovane_EXPORT_STL\nendsolid Kestrovane_EXPORT_STL\n");
    ASSERT_EQ(save(dir.file("b.stl"), list, true), 0);
    const std::string bytes = readFile(dir.file("b.stl"));
    // The binary file is just the header and a zero count.
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(rawAt<uint32_t>(bytes, 80), 0u);
}

TEST(StlParser, RoundTripsBothKindsThroughTheMatrix) {
    const Matrix4 move(1, 0, 0, 10, 0, 1, 0, -5, 0, 0, 1, 2.5f, 0, 0, 0, 1);
    auto cube = makeCube(3.0f);
    std::vector<Vector3> placed;
    for (const Vector3& v : cube->vertices)
        placed.push_back(move * v);
    TempDir dir;
    for (bool binary : {true, false}) {
        const std::string path = dir.file(binary ? "b.stl" : "a.stl");
        ProgressLog written;
        ASSERT_EQ(save(path, single(cube, move), binary, &written), 0);
        written.expectRisingTo100();
        Mesh mesh;
        ProgressLog read;
        ASSERT_EQ(load(path, mesh, &read), 0);
        read.expectRisingTo100();
        EXPECT_EQ(mesh.vertices.size(), 8u) << binary;
        Mesh expected;
        expected.vertices = placed;
        expected.indices = cube->indices;
        EXPECT_EQ(facePositions(mesh), facePositions(expected)) << binary;
        // A pure translation leaves the face normals unchanged.
        for (size_t f = 0; f < mesh.normals.size(); ++f)
            EXPECT_EQ(mesh.normals[f], cube->normals[f]);
    }
}

TEST(StlParser, MirroringMatrixKeepsFacesOutward) {
    auto cube = makeCube();
    TempDir dir;
    // Each matrix has a negative determinant, the point reflection included, so each flips the
    // winding of every face.
    const Matrix4 mirrors[] = {scaling(-1, 1, 1), scaling(1, -1, 1), scaling(1, 1, -1),
                               scaling(-1, -1, -1)};
    for (const Matrix4& mirror : mirrors) {
        for (bool binary : {true, false}) {
            const std::string path = dir.file("m.stl");
            ASSERT_EQ(save(path, single(cube, mirror), binary), 0);
            Mesh mesh;
            ASSERT_EQ(load(path, mesh), 0);
            ASSERT_EQ(mesh.faceCount(), 12u);
            // The cube's centre under the mirror, used to judge which way each normal points.
            const Vector3 centre = mirror * Vector3(0.5f, 0.5f, 0.5f);
            for (size_t f = 0; f < 12; ++f) {
                const uint32_t* in = &cube->indices[3 * f];
                const uint32_t* out = &mesh.indices[3 * f];
                // Second and third corners swapped.
                EXPECT_EQ(mesh.vertices[out[1]], mirror * cube->vertices[in[2]]);
                EXPECT_EQ(mesh.vertices[out[2]], mirror * cube->vertices[in[1]]);
                const Vector3 c =
                    (mesh.vertices[out[0]] + mesh.vertices[out[1]] + mesh.vertices[out[2]]) / 3.0f;
                // After the swap each recomputed normal must point away from the mirrored centre.
                EXPECT_TRUE(isOutward(mesh.normals[f], c, centre)) << f;
            }
        }
    }
}

TEST(StlParser, FileThatCannotBeOpenedFailsSilently) {
    TempDir dir;
    auto cube = makeCube();
    for (bool binary : {true, false}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(save(dir.file("no/such/folder.stl"), single(cube), binary), -1);
        // Unlike the SLC writer, a failed open prints nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
}

TEST(StlParser, WeldMapGrowsFromAnyFirstGuess) {
    // Every vertex appears twice; the map starts far too small and must grow
    // many times without losing one.
    for (size_t guess : {size_t(0), size_t(1), size_t(5000)}) {
        // Each of the three size hints must end with the same 5000 entries.
        VertexWeldMap map(guess);
        std::vector<Vector3> vertices;
        std::vector<uint32_t> indices;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 5000; ++i)
                ASSERT_TRUE(STLParser::insertVertex(vertices, indices, map,
                                                    Vector3(float(i % 71), float(i / 71), 0.5f)));
        ASSERT_EQ(vertices.size(), 5000u);
        EXPECT_EQ(map.size(), 5000u);
        for (uint32_t i = 0; i < 5000; ++i) {
            // Both passes index vertex i at position i, so new vertices are appended in order of
            // first appearance.
            ASSERT_EQ(indices[i], i);
            ASSERT_EQ(indices[5000 + i], i);
        }
    }
}
